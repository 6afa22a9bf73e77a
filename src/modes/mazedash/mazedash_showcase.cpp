// The busiest MazeDash screen, for the screen benchmark and screenshots: the shipped
// level with the most kinds of items, then the most players, then the most cells, with
// its first stored move played.
#include <set>
#include <tuple>
#include <utility>

#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/mazedash/mazedash_init.h"
#include "modes/mazedash/mazedash_window.h"

namespace game::mazedash {
namespace {

MazeDashWindow* Window() { return dynamic_cast<MazeDashWindow*>(WindowManager::Get(WindowId::MAZE_DASH)); }

std::pair<GameMode, int> BusiestLevel() {
  std::pair<GameMode, int> best{GameMode::EASY, 1};
  const auto config = MazeDashIOTool::LoadConfigData();
  if (!config) return best;
  int bestKinds = -1, bestPlayers = -1, bestCells = -1;
  for (int m = 0; m < static_cast<int>(GameMode::DEF); ++m) {
    const auto mode = static_cast<GameMode>(m);
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, GameName::MAZE_DASH);
    if (!info) continue;
    for (int stage = 1; stage <= info->stageNum; ++stage) {
      const auto level = MazeDashIOTool::LoadLevelData(m + 1, stage, &*config);
      if (!level) continue;
      std::set<uint32_t> kinds;
      for (const auto& [cell, item] : level->dicItemData) kinds.insert(item.itemId);
      const int k = static_cast<int>(kinds.size()), p = static_cast<int>(level->lstPlayerData.size());
      const int cells = level->CellCount();
      if (std::make_tuple(k, p, cells) > std::make_tuple(bestKinds, bestPlayers, bestCells)) {
        best = {mode, stage};
        bestKinds = k;
        bestPlayers = p;
        bestCells = cells;
      }
    }
  }
  return best;
}

// Plays the first stored move once the board stands, and is ready when it has ended.
bool FirstMovePlayed(bool& swiped) {
  MazeDashWindow* w = Window();
  if (!w || !w->playFrame()) return false;
  if (!swiped) {
    if (w->model().staAnswer.empty()) return true;
    w->OnSwipe(w->model().staAnswer.back());
    swiped = true;
    return false;
  }
  return !w->IsAnimating();
}

}  // namespace

void RegisterMazeDashShowcases() {
  RegisterShowcase({"mazedash-board", "Preload",
                    [] {
                      const auto [mode, stage] = BusiestLevel();
                      LobbyUtils::JoinGame(stage, mode, GameName::MAZE_DASH, false);
                    },
                    [swiped = false]() mutable { return FirstMovePlayed(swiped); }});
}

}  // namespace game::mazedash
