// The busiest Tangram screen, for the screen benchmark and screenshots: the shipped
// level with the most pieces (then the largest board), with half of them placed at
// their answers by free tips, so placed pieces, the tray and the container all show.
#include <tuple>
#include <utility>

#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/tangram/rules/tangram_level.h"
#include "modes/tangram/tangram_init.h"
#include "modes/tangram/tangram_window.h"

namespace game::tangram {
namespace {

TangramWindow* Window() { return dynamic_cast<TangramWindow*>(WindowManager::Get(WindowId::TANGRAM)); }

std::pair<GameMode, int> BusiestLevel() {
  std::pair<GameMode, int> best{GameMode::EASY, 1};
  std::tuple<int, int> bestSize{-1, -1};
  for (int m = 0; m < static_cast<int>(GameMode::DEF); ++m) {
    const auto mode = static_cast<GameMode>(m);
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, GameName::TANGRAM);
    if (!info) continue;
    for (int stage = 1; stage <= info->stageNum; ++stage) {
      const auto level = TangramIOManager::inst().LoadLevelData(GameName::TANGRAM, m + 1, stage);
      if (!level) continue;
      const std::tuple<int, int> size{level->ShapeCount(), level->columnCount * level->lineCount};
      if (size > bestSize) {
        best = {mode, stage};
        bestSize = size;
      }
    }
  }
  return best;
}

bool HalfPlaced(bool& placed) {
  TangramWindow* w = Window();
  if (!w || !w->playFrame() || w->shapeCount() == 0) return false;
  if (!placed) {
    placed = true;
    for (int i = 0; i < w->shapeCount() / 2; ++i) w->OnFreeUseTip();
    return false;
  }
  return true;
}

}  // namespace

void RegisterTangramShowcases() {
  RegisterShowcase({"tangram-board", "Preload",
                    [] {
                      const auto [mode, stage] = BusiestLevel();
                      LobbyUtils::JoinGame(stage, mode, GameName::TANGRAM, false);
                    },
                    [placed = false]() mutable { return HalfPlaced(placed); }});
}

}  // namespace game::tangram
