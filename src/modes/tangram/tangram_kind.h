#pragma once
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "lobby/prefs_def.h"

namespace game::tangram {

// The three polygon-piece sets, as the rest of the game knows them. Inline, so the checks
// of the meta library, which link no kind, can describe them as the kind does.
inline std::vector<GameInfo> TangramGames() {
  return {{.game = GameName::TANGRAM, .nameText = &GameText::GAME_TANGRAM, .recordKey = PrefsDef::TANGRAM,
           .onHubMenu = true, .icon = "ui://Lobby/gameTangram"},
          {.game = GameName::TANGRAM_SHAPES, .nameText = &GameText::GAME_TANGRAM_SHAPES, .onHubMenu = true,
           .icon = "ui://Lobby/gameTangramShapes"},
          // The classic set goes by its base game's name.
          {.game = GameName::TANGRAM_CLASSIC, .nameText = &GameText::GAME_TANGRAM,
           .icon = "ui://Lobby/gameTangramClassic"}};
}

}  // namespace game::tangram
