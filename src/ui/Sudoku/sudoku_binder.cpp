/*
 * Runs both sudoku binders in turn and declares the bindings of the sudoku views.
 */
#include "ui/Sudoku/sudoku_binder.h"

#include "ui/Sudoku/sudoku_views.h"
#include "ui/Sudoku/tip_views.h"

namespace game::sudoku {

void SudokuBinder::BindAll() {
  detail::BindSudokuViews();
  BindTipViews();
}

void SudokuBinder::DeclareAll() { detail::DeclareSudokuViewBindings(); }

}  // namespace game::sudoku
