#pragma once
#include <optional>

#include "framework/window/window_id.h"
#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_model.h"

namespace game::colorfill {

// The start-up the game dispatcher runs each time a level of one of the two grid path
// games is chosen: the UI package, then the level of the selection (tier + 1, stage,
// from the folder of the selected game) into the model, then the play window through
// GameDispatch::OpenLevel, which refuses a level that is missing or malformed: no
// window, the stage grid again, no record touched. One object per game, kept between
// levels.
class GridPathMain {
 public:
  static constexpr int PRELOAD_COUNT = 1;

  GridPathMain(const char* package, WindowId window, GridPathModel& model)
      : package_(package), window_(window), model_(model) {}
  virtual ~GridPathMain() = default;

  void LoadData();
  // The level read for the selection: into the model, or refused (false).
  bool OnLoadLevelDataCompleted(const std::optional<LevelData>& levelData);
  // Opens the window anew through the dispatcher; false when the level was refused.
  bool OnLoadComplete(int classId, int levelId, int gameName);

  int loadCount = 0;

 protected:
  // What the game's window cannot use of a read level; ColorFill drops guides it has no
  // animation for.
  virtual void Prepare(LevelData&) const {}

 private:
  const char* package_;
  WindowId window_;
  GridPathModel& model_;
};

class ColorFillMain : public GridPathMain {
 public:
  static ColorFillMain& inst();
  ColorFillMain() : GridPathMain("ColorFill", WindowId::COLORFILL_MAIN, ColorFillModel::inst()) {}

 protected:
  void Prepare(LevelData& level) const override;
};

class FillOneLineMain : public GridPathMain {
 public:
  static FillOneLineMain& inst();
  FillOneLineMain() : GridPathMain("FillOneLine", WindowId::FILL_ONE_LINE, FillOneLineModel::inst()) {}
};

// Keeps the guide entries whose transition the play frame has ("tzhiying1" to
// "tzhiying4"); each other one is dropped with a Warning naming the level.
void KeepKnownGuides(LevelData& level);

}  // namespace game::colorfill
