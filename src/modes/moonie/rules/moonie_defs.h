#pragma once
#include <compare>

// The cell codes of the Moonie level files, the swipe directions and the cell address
// every Moonie piece shares.
namespace game::moonie {

enum class LatticeType : int { NO_WALK = 1, CAN_WALK = 2, PLAYER_POS = 9 };

// NONE is a hint replay (the play window's NULL: that name is the C library's macro).
enum class MoveDirection : int { NONE = 0, UP = 1, DOWN = 2, RIGHT = 3, LEFT = 4 };

// x is the column (0 at the left), y the row (0 at the top); up is y - 1.
struct MoonieCell {
  int x = 0;
  int y = 0;
  auto operator<=>(const MoonieCell&) const = default;
};

// One step in `dir`; NONE stays put.
constexpr MoonieCell Step(MoonieCell c, MoveDirection dir) {
  switch (dir) {
    case MoveDirection::UP: return {c.x, c.y - 1};
    case MoveDirection::DOWN: return {c.x, c.y + 1};
    case MoveDirection::RIGHT: return {c.x + 1, c.y};
    case MoveDirection::LEFT: return {c.x - 1, c.y};
    default: return c;
  }
}

// The direction of one orthogonal step from `a` to `b`; NONE when they are not neighbours.
constexpr MoveDirection StepDirection(MoonieCell a, MoonieCell b) {
  if (a.x == b.x && b.y == a.y - 1) return MoveDirection::UP;
  if (a.x == b.x && b.y == a.y + 1) return MoveDirection::DOWN;
  if (a.y == b.y && b.x == a.x + 1) return MoveDirection::RIGHT;
  if (a.y == b.y && b.x == a.x - 1) return MoveDirection::LEFT;
  return MoveDirection::NONE;
}

const char* DirectionName(MoveDirection dir);

}  // namespace game::moonie
