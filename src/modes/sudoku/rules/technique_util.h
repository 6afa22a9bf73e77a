#pragma once
#include <initializer_list>
#include <vector>

#include "modes/sudoku/rules/sudoku.h"

// Small helpers shared by the technique searches.
namespace game::sudoku::tech {

inline int Row(int i) { return SudokuTool::GetNodeRow(i); }
inline int Col(int i) { return SudokuTool::GetNodeCol(i); }
inline int Block(int i) { return SudokuTool::GetNodeBlock(i); }

inline bool Sees(int a, int b) { return Row(a) == Row(b) || Col(a) == Col(b) || Block(a) == Block(b); }

// An empty cell whose notes hold d.
inline bool Notes(const Sudoku& s, int i, int d) { return s.Num(i) == 0 && s.Notes(i).Contains(d); }

// The notes of cell i are exactly {d, e}.
inline bool NotesExactly(const Sudoku& s, int i, int d, int e) {
  return s.Num(i) == 0 && s.Notes(i).size() == 2 && s.Notes(i).Contains(d) && s.Notes(i).Contains(e);
}

// A unit with exactly two empty cells noting d: those two, in unit order.
struct Link {
  int first = -1, second = -1;
  Unit unit{UnitKind::Row, 0};
};
bool FindLink(const Sudoku& s, Unit unit, int d, Link& out);
// The link units of one kind for d, in unit order.
std::vector<Link> FindLinks(const Sudoku& s, UnitKind kind, int d);

// Cells of x's block, then x's row, then x's column that also lie in a unit of y, once
// each, leaving out the pattern cells.
std::vector<int> SeenByBoth(int x, int y, std::initializer_list<int> pattern);

// Block, row and column shared by every cell (0 where they differ).
struct Shared {
  int block = 0, row = 0, col = 0;
};
Shared SharedUnits(const std::vector<int>& cells);

}  // namespace game::sudoku::tech
