#pragma once

namespace game::sudoku {

// The "Sudoku" package's binder: registers every view class of the package for its
// item before the package's items are built.
class SudokuBinder {
 public:
  static void BindAll();
  // Declares what the play window's views bind, for the package checks (the tip
  // window's views declare theirs with DeclareTipViewBindings).
  static void DeclareAll();
};

}  // namespace game::sudoku
