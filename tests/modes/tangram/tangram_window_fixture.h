#pragma once
// The Tangram window booted headless with the real packages (see the kind window
// fixture). Levels are the shipped packs or written into the test's own resource root;
// pieces are dragged by pointer paths from where they stand to where the finger drops
// them for a given offset.
#include "support/kind_window_test.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/tangram/rules/tangram_defs.h"
#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/rules/tangram_model.h"
#include "modes/tangram/tangram_init.h"
#include "modes/tangram/tangram_manager.h"
#include "modes/tangram/tangram_window.h"
#include "modes/tangram/views/tangram_views.h"
#include "platform/testing/driver.h"

namespace tangram_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::tangram;

inline geom::Polygon Rect(double x, double y, double w, double h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

// A level of pieces given in board coordinates at their answers: each is stored in its
// own coordinates with its answer offset.
inline TangramLevelData MakeLevel(int columns, int lines, const geom::Polygon& container,
                                  const std::vector<geom::Polygon>& answers, std::vector<geom::Point> basePoints = {}) {
  TangramLevelData level;
  level.columnCount = columns;
  level.lineCount = lines;
  level.canPlaceContainer = TangramPolygon{container, 0};
  for (const geom::Polygon& a : answers) {
    const geom::Bounds b = geom::GetBounds(a);
    level.lstPolygon.push_back({geom::Translate(a, {-b.min.x, -b.min.y}), 0});
    level.lstStandardPos.push_back(b.min);
  }
  if (!basePoints.empty()) level.basePoint = std::move(basePoints);
  return level;
}

class TangramWindowTest : public test_support::KindWindowTest {
 protected:
  void RegisterKindWindows() override { RegisterTangram(); }
  void ResetKind() override {
    TangramManager::inst().Dispose();
    TangramModel::inst().Dispose();
  }

  void WriteLevel(GameName game, GameMode mode, int stage, const TangramLevelData& level) {
    WriteResource(TangramIOManager::LevelPath(game, static_cast<int>(mode) + 1, stage) + ".json", level.ToJson());
  }
  TangramWindow* Join(GameName game, GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, game, false);
    Step(0.5f);
    return Window();
  }
  TangramWindow* Play(const TangramLevelData& level, GameName game = GameName::TANGRAM,
                      GameMode mode = GameMode::NORMAL, int stage = 3) {
    WriteLevel(game, mode, stage, level);
    return Join(game, mode, stage);
  }

  static TangramWindow* Window() { return dynamic_cast<TangramWindow*>(WindowManager::Get(WindowId::TANGRAM)); }
  static TangramModel& Model() { return TangramModel::inst(); }

  // The middle of piece `index`'s view on the stage, where a finger picks it up.
  static platform::Vec2 PieceOnStage(int index) {
    TangramWindow* w = Window();
    UITangramShapeFrame* view = w->ShapeView(index);
    return view->LocalToGlobal({view->width() / 2, view->height() / 2});
  }
  // Where the finger lets go for the piece's top-left to come to `offset` (board units),
  // before any snapping.
  static platform::Vec2 FingerFor(int index, geom::Point offset) {
    TangramWindow* w = Window();
    UITangramShapeFrame* view = w->ShapeView(index);
    const platform::Vec2 topLeft = w->BoardToPlayFrame(offset);
    const platform::Vec2 touch{topLeft.x + view->width() / 2,
                               topLeft.y + view->height() + static_cast<float>(TangramDefine::TOUCH_LIFT)};
    return w->playFrame()->LocalToGlobal(touch);
  }
  // Drags piece `index` from where it stands so that it would land at `offset`.
  void DragPiece(int index, geom::Point offset) {
    const platform::Vec2 from = PieceOnStage(index), to = FingerFor(index, offset);
    driver_->DragThrough({from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to}, 4, 2);
    Step(0.2f);
  }
};

}  // namespace tangram_test
