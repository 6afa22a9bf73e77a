/*
 * Looks for a step that places one digit, from simple counting. Each search walks units or cells
 * in a fixed order and stops at its first hit, so the same board gives the same hint. A hit marks
 * the checked units in the chain and ends in Place, which records the digit and builds the solved
 * board. Two of the techniques first count by the digits on the board and fall back to notes only
 * when isIntuition is off.
 */
#include "modes/sudoku/rules/single_solutions.h"

#include "modes/sudoku/rules/technique_util.h"

namespace game::sudoku {

bool FullHouseSolution::Search() {
  const Sudoku& s = rawSudoku;
  for (Unit unit : SudokuTool::ScanOrder()) {
    const auto& cells = SudokuTool::UnitCells(unit);
    int filled = 0;
    for (int i : cells)
      if (s.Num(i) != 0) ++filled;
    // Nine filled cells are skipped as well as seven or fewer: exactly one cell must be empty.
    if (filled != 8) continue;
    for (int d = 1; d <= 9; ++d) {
      int count = 0, target = -1;
      for (int i : cells)
        if (s.Num(i) == 0 && s.CanFill(i, d)) {
          ++count;
          target = i;
        }
      // If the missing digit clashes with another unit of the empty cell, no digit counts to 1 and
      // the scan moves on to the next unit.
      if (count != 1) continue;
      chain.SetCheckUnit(unit);
      if (unit.kind == UnitKind::Col) chain.AddElicitCandidate(target, d);
      Place(target, d);
      return true;
    }
  }
  return false;
}

bool NakedSingleSolution::Search() { return IntuitionSolve() || (!isIntuition && CandidateSolve()); }

bool NakedSingleSolution::IntuitionSolve() {
  const Sudoku& s = rawSudoku;
  for (int i = 0; i < 81; ++i) {
    if (s.Num(i) != 0) continue;
    int count = 0, digit = 0;
    for (int d = 1; d <= 9; ++d)
      if (s.CanFill(i, d)) {
        ++count;
        digit = d;
      }
    if (count != 1) continue;
    // All three units are marked because the other eight digits may be ruled out by any mix of
    // them.
    chain.checkBlock = tech::Block(i);
    chain.checkRow = tech::Row(i);
    chain.checkCol = tech::Col(i);
    Place(i, digit);
    return true;
  }
  return false;
}

bool NakedSingleSolution::CandidateSolve() {
  const Sudoku& s = rawSudoku;
  for (Unit unit : SudokuTool::ScanOrder())
    for (int i : SudokuTool::UnitCells(unit)) {
      // The lone note decides by itself here; CanFill is not asked again.
      if (s.Num(i) != 0 || s.Notes(i).size() != 1) continue;
      int d = s.Notes(i)[0];
      chain.SetCheckUnit(unit);
      chain.AddElicitCandidate(i, d);
      Place(i, d);
      return true;
    }
  return false;
}

bool HiddenSingleSolution::Search() { return IntuitionSolve() || (!isIntuition && CandidateSolve()); }

bool HiddenSingleSolution::IntuitionSolve() {
  const Sudoku& s = rawSudoku;
  for (Unit unit : SudokuTool::ScanOrder()) {
    const auto& cells = SudokuTool::UnitCells(unit);
    for (int d = 1; d <= 9; ++d) {
      int count = 0, target = -1;
      for (int i : cells)
        if (s.Num(i) == 0 && s.CanFill(i, d)) {
          ++count;
          target = i;
        }
      // A digit already in the unit counts 0, since CanFill then fails for its empty cells.
      if (count != 1) continue;
      HandleExcludeNumNodes(unit, target, d);
      chain.SetCheckUnit(unit);
      Place(target, d);
      return true;
    }
  }
  return false;
}

// Records why the unit's other empty cells can't take d. With block 1, target 0 and a 5 at cell
// 13, empty cells 9, 10 and 11 each get 13 as reason, and row 2 becomes a key row once. A reason
// that shares both block and row with x is stored once but marks both areas.
void HiddenSingleSolution::HandleExcludeNumNodes(Unit unit, int target, int d) {
  const Sudoku& s = rawSudoku;
  for (int x : SudokuTool::UnitCells(unit)) {
    if (x == target || s.Num(x) != 0) continue;
    for (int y : SudokuTool::BlockCells(tech::Block(x)))
      if (s.Num(y) == d) {
        chain.AddExcludeIndex(x, y);
        chain.AddKeyBlock(tech::Block(x));
      }
    for (int y : SudokuTool::RowCells(tech::Row(x)))
      if (s.Num(y) == d) {
        chain.AddExcludeIndex(x, y);
        chain.AddKeyRow(tech::Row(x));
      }
    for (int y : SudokuTool::ColCells(tech::Col(x)))
      if (s.Num(y) == d) {
        chain.AddExcludeIndex(x, y);
        chain.AddKeyCol(tech::Col(x));
      }
  }
}

bool HiddenSingleSolution::CandidateSolve() {
  const Sudoku& s = rawSudoku;
  for (Unit unit : SudokuTool::ScanOrder()) {
    const auto& cells = SudokuTool::UnitCells(unit);
    for (int d = 1; d <= 9; ++d) {
      int count = 0, target = -1;
      for (int i : cells)
        if (tech::Notes(s, i, d)) {
          ++count;
          target = i;
        }
      if (count != 1) continue;
      chain.SetCheckUnit(unit);
      chain.AddElicitCandidate(target, d);
      Place(target, d);
      return true;
    }
  }
  return false;
}

}  // namespace game::sudoku
