#pragma once

// The cell codes of the Moonie level files; values are stored as integers.
namespace game::moonie {

enum class LatticeType : int { NO_WALK = 1, CAN_WALK = 2, PLAYER_POS = 9 };

}  // namespace game::moonie
