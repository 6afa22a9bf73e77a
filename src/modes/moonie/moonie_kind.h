#pragma once
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"

namespace game::moonie {

// The slide-and-paint game, as the rest of the game knows it. Inline, so the checks of the
// meta library, which link no kind, can describe it as the kind does.
inline std::vector<GameInfo> MoonieGames() {
  return {{.game = GameName::MOONIE, .nameText = &GameText::GAME_MOONIE, .onHubMenu = true,
           .icon = "ui://Lobby/gameMoonie"}};
}

}  // namespace game::moonie
