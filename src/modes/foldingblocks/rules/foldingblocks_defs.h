#pragma once

// The enumerations and constants of the folding game; enum values are stored as integers.
namespace game::foldingblocks {

// A fold's side. Rows grow upward: UP is towards larger y.
enum class Direction : int { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
enum class GameState : int { PLAYING = 0, COMPLETE = 1 };
// The model's event keys.
enum class FoldingBlocksEvent : int { GAME_STATE_CHANGE = 0 };

struct FoldingBlocksRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct FoldingBlocksDefine {
  static constexpr const char* FOLDING_BLOCKS_ASSETS = "Prefabs/FoldingBlocks/FoldingBlocksAssets";
  static constexpr float SWIPE_RESPONSE_DISTANCE = 25.0f;  // screen px on one axis before a swipe counts
  static constexpr float ROTATE_TWEEN_TIME = 0.5f;         // s of a fold, undo or refused fold
  static constexpr float RESET_TWEEN_TIME = 0.2f;          // s of each half of the reset's shrink and grow
  static constexpr FoldingBlocksRect GAME_RANGE{-2.9f, -3.6f, 5.8f, 7.5f};  // world units the board fits in
  static constexpr float MAX_GRID_SIZE = 1.5f;             // largest cell in world units
  // Block materials of the asset template; a level's colours are indices below it.
  static constexpr int BLOCK_COLOR_COUNT = 10;
};

}  // namespace game::foldingblocks
