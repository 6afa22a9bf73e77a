#pragma once

namespace game::sudoku {

// Sudoku's record among the game's puzzle kinds (lobby/game_kind.h).
void RegisterSudokuKind();

}  // namespace game::sudoku
