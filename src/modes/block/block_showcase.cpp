// The busiest Block screen, for the screen benchmark and screenshots: the shipped level
// with the most pieces, then the most board cells.
#include <tuple>
#include <utility>

#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/block/block_window.h"
#include "modes/block/rules/block_level.h"

namespace game::block {
namespace {

// Gives null for a window of another type, which the readiness check allows for.
BlockWindow* Window() { return dynamic_cast<BlockWindow*>(WindowManager::Get(WindowId::BLOCK_RECT)); }

// Reads the stages of the tiers below DEF and skips a tier without info or a stage that does not
// load. If none loads, the answer stays EASY, stage 1.
std::pair<GameMode, int> BusiestLevel() {
  std::pair<GameMode, int> best{GameMode::EASY, 1};
  int bestPieces = -1, bestCells = -1;
  for (int m = 0; m < static_cast<int>(GameMode::DEF); ++m) {
    const auto mode = static_cast<GameMode>(m);
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, GameName::BLOCK);
    if (!info) continue;
    for (int stage = 1; stage <= info->stageNum; ++stage) {
      const auto level = BlockIOManager::inst().LoadLevelData(m + 1, stage);
      if (!level) continue;
      const int pieces = static_cast<int>(level->lstShape.size()), cells = level->mapWidth * level->mapHeight;
      // Pieces decide and cells only break a tie: 9 pieces on 36 cells beat 8 pieces on 64. On a
      // full tie the earlier stage stays.
      if (std::make_tuple(pieces, cells) > std::make_tuple(bestPieces, bestCells)) {
        best = {mode, stage};
        bestPieces = pieces;
        bestCells = cells;
      }
    }
  }
  return best;
}

}  // namespace

// The first callback enters the stage; the second says when the screen can be measured, which is
// once the play frame and the view of piece 0 exist.
void RegisterBlockShowcases() {
  RegisterShowcase({"block-board", "Preload",
                    [] {
                      const auto [mode, stage] = BusiestLevel();
                      LobbyUtils::JoinGame(stage, mode, GameName::BLOCK, false);
                    },
                    [] {
                      BlockWindow* w = Window();
                      return w && w->playFrame() && w->ShapeView(0) != nullptr;
                    }});
}

}  // namespace game::block
