#pragma once
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "lobby/prefs_def.h"
#include "progress/achievement_manager.h"

namespace game::colorfill {

// The two grid path-filling games, as the rest of the game knows them. Inline, so the
// checks of the meta library, which link no kind, can describe them as the kind does.
inline std::vector<GameInfo> ColorFillGames() {
  return {{.game = GameName::COLOR_FILL, .nameText = &GameText::GAME_COLOR_FILL, .recordKey = PrefsDef::COLOR_FILL,
           .achievement = AchievementCheckID1::ColorFill, .cloudCompared = true, .onHubMenu = true,
           .icon = "ui://Lobby/gameColorFill"},
          {.game = GameName::FILL_ONE_LINE, .nameText = &GameText::GAME_FILL_ONE_LINE, .onHubMenu = true,
           .icon = "ui://Lobby/gameFillOneLine"}};
}

}  // namespace game::colorfill
