#pragma once
#include <vector>

#include "modes/sudoku/rules/sudoku.h"
#include "modes/sudoku/rules/sudoku_level.h"

namespace game::sudoku {

class SudokuWindow;
class UISudokuWindow;
class UISudokuPlayFrame;
class UISudokuGuideFrame;

// The tutorial of EASY stages 1 and 2: opens the board unit by unit and moves on when
// the open units are solved. A unit counts as solved only when it holds the answer's
// digits, so a unit of nine different but wrong digits does not lock the player out
// of fixing it. Steps are the page index of the play frame's ctrlTip.
class SudokuGuideProxy {
 public:
  // Next steps of stage 1 for a board: the step to be in, or kOver once the last
  // unit is solved.
  static constexpr int kOver = -1;
  static int Level1Target(const Sudoku& sudoku, const SudokuAnswer& answer);
  // A unit holds the answer's digits in every cell.
  static bool IsBlockSolved(const Sudoku& sudoku, const SudokuAnswer& answer, int block);
  static bool IsRowSolved(const Sudoku& sudoku, const SudokuAnswer& answer, int row);
  static bool IsColSolved(const Sudoku& sudoku, const SudokuAnswer& answer, int col);

  SudokuGuideProxy(SudokuWindow* window, int level, int stage, const SudokuAnswer& answer);

  // Both ctrlTip controllers to step 0, nothing open.
  void Reset();
  // Checks the step for the board (after every recorded state).
  void Guide(const Sudoku& sudoku);
  void Dispose();
  // The cell's block, row or column is open.
  bool IsEnabled(int index) const;
  int step() const;
  // A step change waits for its transition.
  bool changing() const { return changing_; }

  std::vector<int> lstEnableBlock, lstEnableRow, lstEnableCol;

 private:
  void CheckLevel1();
  void CheckLevel2();
  // The hole, both steps' pages.
  void ShowStep(int step);
  // Plays the play frame's transition tG<transition> backwards, then enters `step`.
  void ChangeTo(int step, int transition);
  void EnterLevel1Step(int step);
  void ClearTouchArea();
  static void AddUnique(std::vector<int>& list, int value);

  Sudoku _sudoku;
  SudokuWindow* _window = nullptr;
  UISudokuWindow* _uiPanel = nullptr;
  UISudokuPlayFrame* _frmPlay = nullptr;
  UISudokuGuideFrame* _frmGuide = nullptr;
  int level_ = 0;
  int stage_ = 0;
  SudokuAnswer answer_{};
  bool changing_ = false;
  unsigned serial_ = 0;  // tells a transition's end that the steps were reset meanwhile
};

}  // namespace game::sudoku
