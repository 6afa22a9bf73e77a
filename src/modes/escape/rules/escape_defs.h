#pragma once

// The enumerations and constants of the Escape files; enum values are stored as integers.
namespace game::escape {

// A block's axis.
enum class MoveDirection : int { Vertical = 3, Horizontal = 12 };
// One move of one block.
enum class EscapeDirection : int { None = 0, Up = 1, Left = 2, Right = 3, Down = 4 };
enum class EscapeColor : int { Red = 0, Green = 1, Yellow = 2 };

struct EscapeDef {
  static constexpr int BLOCK_EDGE = 100;                    // px per cell
  static constexpr float BLOCK_MOVE_PER_DURATION = 0.5f;    // s per cell of a released block's snap
  static constexpr float GUIDE_MOVE_PER_DURATION = 0.5f;    // s per cell of the guide arrow
  static constexpr float FINISH_MOVE_PER_DURATION = 0.1f;   // s per cell of the red block leaving
};

}  // namespace game::escape
