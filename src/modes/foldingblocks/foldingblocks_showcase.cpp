// The busiest FoldingBlocks screen, for the screen benchmark and screenshots: the
// shipped level with the most board cells, then the largest rectangle, caught in the
// middle of the fold that turns the most blocks.
#include <tuple>
#include <utility>
#include <vector>

#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/showcase.h"
#include "modes/foldingblocks/foldingblocks_game_holder.h"
#include "modes/foldingblocks/foldingblocks_init.h"
#include "modes/foldingblocks/foldingblocks_manager.h"
#include "modes/foldingblocks/foldingblocks_window.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"

namespace game::foldingblocks {
namespace {

FoldingBlocksGameWindow* Window() {
  return dynamic_cast<FoldingBlocksGameWindow*>(WindowManager::Get(WindowId::FOLDING_BLOCKS_GAME));
}

int CellCount(const FoldingBlocksLevelData& level) {
  int cells = 0;
  for (const auto& list : level.lstStartGrids) cells += static_cast<int>(list.size());
  for (const auto& list : level.lstTipGrids) cells += static_cast<int>(list.size());
  return cells;
}

std::pair<GameMode, int> BusiestLevel() {
  std::pair<GameMode, int> best{GameMode::EASY, 1};
  std::tuple<int, int> bestSize{-1, -1};
  for (int m = 0; m < static_cast<int>(GameMode::DEF); ++m) {
    const auto mode = static_cast<GameMode>(m);
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, GameName::FOLDING_BLOCKS);
    if (!info) continue;
    for (int stage = 1; stage <= info->stageNum; ++stage) {
      const auto level = LoadLevel(m, stage);
      if (!level) continue;
      const std::tuple<int, int> size{CellCount(*level), level->width * level->height};
      if (size > bestSize) {
        best = {mode, stage};
        bestSize = size;
      }
    }
  }
  return best;
}

// The legal fold that turns the most blocks (the first such by colour, then direction);
// false when none is.
bool StartLargestFold(FoldingBlocksGameHolder& holder) {
  const FoldingBlocksGameModel& model = FoldingBlocksGameModel::inst();
  std::vector<Position2<int>> added;
  int bestColor = -1;
  size_t bestCount = 0;
  Direction bestDirection = Direction::NONE;
  for (int color = 0; color < model.ColorCount(); ++color)
    for (Direction d : {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT})
      if (model.CanFoldBlocks(color, d, added) && added.size() > bestCount) {
        bestColor = color;
        bestDirection = d;
        bestCount = added.size();
      }
  if (bestColor < 0) return false;
  holder.TryFoldBlocks(bestColor, bestDirection);
  return true;
}

// Whether the holder has built its tiles (before its first frame).
bool Built(const FoldingBlocksGameHolder& holder) {
  const FoldingBlocksGameModel& model = FoldingBlocksGameModel::inst();
  if (!model.levelData) return false;
  for (int x = 0; x < model.levelData->width; ++x)
    for (int y = 0; y < model.levelData->height; ++y)
      if (model.Cell(x, y)) return holder.TileAt(x, y) != nullptr;
  return false;
}

// Ready once the board stands and its first fold is held half-way, so that every
// frame measured draws the turning blocks.
bool FoldHeld(bool& started) {
  FoldingBlocksGameWindow* w = Window();
  FoldingBlocksGameHolder* holder = w ? w->holder() : nullptr;
  if (!holder || !Built(*holder)) return false;
  if (!started) {
    started = true;
    if (!StartLargestFold(*holder)) return true;  // nothing folds: the board as it stands
  }
  const tween::Tween& fold = holder->runningAnimation();
  if (!fold.IsActive()) return true;
  if (fold.Elapsed() < fold.Duration() * 0.5f) return false;
  fold.Pause();
  return true;
}

}  // namespace

void RegisterFoldingBlocksShowcases() {
  RegisterShowcase({"foldingblocks-board", "Preload",
                    [] {
                      const auto [mode, stage] = BusiestLevel();
                      LobbyUtils::JoinGame(stage, mode, GameName::FOLDING_BLOCKS, false);
                    },
                    [started = false]() mutable { return FoldHeld(started); }});
}

}  // namespace game::foldingblocks
