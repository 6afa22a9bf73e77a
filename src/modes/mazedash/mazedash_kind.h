#pragma once
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "lobby/prefs_def.h"

namespace game::mazedash {

// The sliding-snake game, as the rest of the game knows it. Inline, so the checks of the
// meta library, which link no kind, can describe it as the kind does.
inline std::vector<GameInfo> MazeDashGames() {
  return {{.game = GameName::MAZE_DASH, .nameText = &GameText::GAME_MAZE_DASH, .recordKey = PrefsDef::MAZE_DASH,
           .cloudCompared = true, .onHubMenu = true, .icon = "ui://Lobby/gameMazeDash"}};
}

}  // namespace game::mazedash
