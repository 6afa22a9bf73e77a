#pragma once
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "lobby/prefs_def.h"

namespace game::plumber {

// The games Plumber plays, as the rest of the game knows them. Inline, so the checks of
// the meta library, which link no kind, can describe them as the kind does.
inline std::vector<GameInfo> PlumberGames() {
  return {{.game = GameName::PLUMBER, .nameText = &GameText::GAME_PLUMBER, .recordKey = PrefsDef::PLUMBER,
          .cloudCompared = true, .onHubMenu = true,
           .icon = "ui://Lobby/gamePlumber"}};
}

// Plumber's record among the game's puzzle kinds (lobby/game_kind.h).
void RegisterPlumberKind();

}  // namespace game::plumber
