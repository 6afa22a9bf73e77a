#pragma once
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "lobby/prefs_def.h"

namespace game::escape {

// The sliding-block game, as the rest of the game knows it. Inline, so the checks of the
// meta library, which link no kind, can describe it as the kind does.
inline std::vector<GameInfo> EscapeGames() {
  return {{.game = GameName::ESCAPE, .nameText = &GameText::GAME_ESCAPE, .recordKey = PrefsDef::ESCAPE,
           .onHubMenu = true, .icon = "ui://Lobby/gameEscape"}};
}

}  // namespace game::escape
