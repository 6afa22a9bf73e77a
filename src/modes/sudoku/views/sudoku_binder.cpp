/*
 * Forwards to the two view files, so that one BindAll call registers both sets of view classes.
 */
#include "modes/sudoku/views/sudoku_binder.h"

#include "modes/sudoku/views/sudoku_views.h"
#include "modes/sudoku/views/tip_views.h"

namespace game::sudoku {

void SudokuBinder::BindAll() {
  detail::BindSudokuViews();
  BindTipViews();
}

void SudokuBinder::DeclareAll() { detail::DeclareSudokuViewBindings(); }

}  // namespace game::sudoku
