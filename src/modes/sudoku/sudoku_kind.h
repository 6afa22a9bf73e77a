#pragma once
#include <functional>
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "lobby/prefs_def.h"
#include "progress/achievement_manager.h"

namespace game::sudoku {

// The games Sudoku plays, as the rest of the game knows them. Inline, so the checks of the
// meta library, which link no kind, can describe it as the kind does.
inline std::vector<GameInfo> SudokuGames() {
  return {{.game = GameName::SUDOKU, .nameText = &GameText::GAME_SUDOKU, .recordKey = PrefsDef::SUDOKU,
          .achievement = AchievementCheckID1::Sudoku, .cloudCompared = true, .onHubMenu = true,
           .icon = "ui://Lobby/gameSudoku"}};
}

// Sudoku's record among the game's puzzle kinds (lobby/game_kind.h).
void RegisterSudokuKind(std::function<void(GameName)> start);

}  // namespace game::sudoku
