#pragma once
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"

namespace game::block {

// The cell-piece fitting game, as the rest of the game knows it. Inline, so the checks of
// the meta library, which link no kind, can describe it as the kind does.
inline std::vector<GameInfo> BlockGames() {
  return {{.game = GameName::BLOCK, .nameText = &GameText::GAME_BLOCK, .onHubMenu = true,
           .icon = "ui://Lobby/gameBlock"}};
}

}  // namespace game::block
