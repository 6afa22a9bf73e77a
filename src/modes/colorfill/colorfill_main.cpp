/*
 * Takes a chosen level from the lobby's selection to an open play window. LoadData requests the UI
 * package, OnLoadComplete asks the dispatcher to open the window, and the dispatcher's callback
 * reads the level, lets Prepare adjust it and hands it to the model. A false from the loader or
 * the model travels back through that callback as a refusal.
 */
#include "modes/colorfill/colorfill_main.h"

#include <algorithm>
#include <string>

#include "framework/window/ui_tool.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "platform/core/log.h"

namespace game::colorfill {

ColorFillMain& ColorFillMain::inst() {
  static ColorFillMain main;
  return main;
}

FillOneLineMain& FillOneLineMain::inst() {
  static FillOneLineMain main;
  return main;
}

// The selection is copied into locals and captured by value, so the callback loads the level
// chosen at this moment even if GameSltInfo changes before the package is ready.
void GridPathMain::LoadData() {
  const int classId = static_cast<int>(GameSltInfo::mode) + 1;
  const int levelId = GameSltInfo::num;
  const int gameName = static_cast<int>(GameSltInfo::name);
  const std::string package = package_;
  UITool::LoadUIPackage(
      package, [this, classId, levelId, gameName] { OnLoadComplete(classId, levelId, gameName); }, true,
      [package] { GameDispatch::RefuseLevel("the " + package + " UI package did not load", true); });
}

bool GridPathMain::OnLoadComplete(int classId, int levelId, int gameName) {
  // The count is not reset here; with PRELOAD_COUNT at 1, the first call already passes the check
  // and so do later ones.
  ++loadCount;
  if (loadCount < PRELOAD_COUNT) return false;
  return GameDispatch::OpenLevel(window_, [this, classId, levelId, gameName] {
    // The loader names a missing or malformed file in its own Error line.
    return OnLoadLevelDataCompleted(ColorFillLoadTool::inst().LoadLevelData(classId, levelId, gameName));
  });
}

bool GridPathMain::OnLoadLevelDataCompleted(const std::optional<LevelData>& levelData) {
  if (!levelData) return false;
  // A copy, since Prepare may edit the level and the argument is const.
  LevelData level = *levelData;
  Prepare(level);
  return model_.SetLevelData(level);
}

void ColorFillMain::Prepare(LevelData& level) const { KeepKnownGuides(level); }

void KeepKnownGuides(LevelData& level) {
  if (!level.lstGuide) return;
  const std::string where = "ColorFill level " + std::to_string(level.level) + "_" + std::to_string(level.stage);
  const auto& names = UIColorFillPlayFrame::kGuideNames;
  const size_t before = level.lstGuide->size();
  std::erase_if(*level.lstGuide, [&](const ColorFillGuideStruct& g) {
    if (std::find(names.begin(), names.end(), g.guideTranslation) != names.end()) return false;
    platform::Log::Warning(where + ": no guide animation \"" + g.guideTranslation + "\"; that guide step is skipped");
    return true;
  });
  // With nothing dropped, the guide stays as it was read, and its colours are not checked.
  if (level.lstGuide->size() == before) return;
  // Once its last colour is done the guide keeps holding the board to that colour, so a
  // guide that no longer leads through every colour would leave the others untouchable.
  for (const Grid& g : level.lstGridData) {
    // Cells without a colour need no guide step. If the board has colours 0, 1 and 2 and the
    // remaining steps cover 0 and 1, the first cell of colour 2 discards the whole guide.
    if (g.colorType == ColorType::NONE) continue;
    const bool led = std::any_of(level.lstGuide->begin(), level.lstGuide->end(),
                                 [&](const ColorFillGuideStruct& s) { return s.guideColor == g.colorType; });
    if (!led) {
      platform::Log::Warning(where + ": the guide no longer leads through every colour; played without it");
      level.lstGuide.reset();
      return;
    }
  }
}

}  // namespace game::colorfill
