// The busiest Moonie screen, for the screen benchmark and screenshots: the shipped
// level with the most walkable cells, then the most cells, with its first slide of the
// stored solution played so the trail and the paint show.
#include <tuple>
#include <utility>

#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/moonie/moonie_init.h"
#include "modes/moonie/moonie_manager.h"
#include "modes/moonie/moonie_window.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/views/moonie_views.h"
#include "platform/gui/transition.h"

namespace game::moonie {
namespace {

MooniePlayWindow* Window() { return dynamic_cast<MooniePlayWindow*>(WindowManager::Get(WindowId::MOONIE)); }

std::pair<GameMode, int> BusiestLevel() {
  std::pair<GameMode, int> best{GameMode::EASY, 1};
  std::tuple<int, int> bestSize{-1, -1};
  for (int m = 0; m < static_cast<int>(GameMode::DEF); ++m) {
    const auto mode = static_cast<GameMode>(m);
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, GameName::MOONIE);
    if (!info) continue;
    for (int stage = 1; stage <= info->stageNum; ++stage) {
      const auto level = LoadLevel(m, stage);
      if (!level) continue;
      const std::tuple<int, int> size{level->WalkableCount(), level->Width() * level->Height()};
      if (size > bestSize) {
        best = {mode, stage};
        bestSize = size;
      }
    }
  }
  return best;
}

// The first slide of the stored solution once the board stands; ready when it ended.
bool FirstSlidePlayed(bool& swiped) {
  MooniePlayWindow* w = Window();
  if (!w || !w->board()) return false;
  if (!swiped) {
    if (w->onMove() || (w->frame()->tStartGame && w->frame()->tStartGame->playing())) return false;  // still opening
    const auto& level = MoonieModel::inst().levelData;
    const auto cells = level ? level->Solution() : std::vector<MoonieCell>{};
    if (cells.size() < 2) return true;
    w->Swipe(StepDirection(cells[0], cells[1]));
    swiped = true;
    return false;
  }
  return !w->onMove();
}

}  // namespace

void RegisterMoonieShowcases() {
  RegisterShowcase({"moonie-board", "Preload",
                    [] {
                      const auto [mode, stage] = BusiestLevel();
                      LobbyUtils::JoinGame(stage, mode, GameName::MOONIE, false);
                    },
                    [swiped = false]() mutable { return FirstSlidePlayed(swiped); }});
}

}  // namespace game::moonie
