/*
 * Gives each direction an upper-case label for messages; NONE and values outside the enumeration
 * become "NULL".
 */
#include "modes/moonie/rules/moonie_defs.h"

namespace game::moonie {

const char* DirectionName(MoveDirection dir) {
  switch (dir) {
    case MoveDirection::UP: return "UP";
    case MoveDirection::DOWN: return "DOWN";
    case MoveDirection::RIGHT: return "RIGHT";
    case MoveDirection::LEFT: return "LEFT";
    default: return "NULL";
  }
}

}  // namespace game::moonie
