#pragma once
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"

namespace game::foldingblocks {

// The folding game, as the rest of the game knows it. Inline, so the checks of the
// meta library, which link no kind, can describe it as the kind does.
inline std::vector<GameInfo> FoldingBlocksGames() {
  return {{.game = GameName::FOLDING_BLOCKS, .nameText = &GameText::GAME_FOLDING_BLOCKS, .onHubMenu = true,
           .icon = "ui://Lobby/gameFoldingBlocks"}};
}

}  // namespace game::foldingblocks
