#pragma once
#include "lobby/lobby_defs.h"

namespace game {

// The level being played or about to be played. Every puzzle kind reads its level
// from here: files and records use mode + 1 and num. Never reset during a run.
struct GameSltInfo {
  static inline GameName name = static_cast<GameName>(0);  // 0 before the first selection
  static inline GameMode mode = GameMode::EASY;            // 0-based tier
  static inline int num = 0;                               // 1-based stage; 0 before the first selection
};

}  // namespace game
