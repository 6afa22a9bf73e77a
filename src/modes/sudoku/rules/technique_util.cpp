/*
 * Scans units and notes for the patterns that the technique searches build on: digits confined to
 * two cells of a unit, cells seen from two places, and units common to a group of cells. The
 * functions keep no state and work from their arguments alone.
 */
#include "modes/sudoku/rules/technique_util.h"

#include <algorithm>

namespace game::sudoku::tech {

bool FindLink(const Sudoku& s, Unit unit, int d, Link& out) {
  int found = 0;
  out = Link{};
  out.unit = unit;
  for (int i : SudokuTool::UnitCells(unit)) {
    if (!Notes(s, i, d)) continue;
    // A third cell ends the scan with the first two still in out, so callers must go by the return
    // value.
    if (++found > 2) return false;
    (found == 1 ? out.first : out.second) = i;
  }
  return found == 2;
}

std::vector<Link> FindLinks(const Sudoku& s, UnitKind kind, int d) {
  std::vector<Link> out;
  Link link;
  for (int n = 1; n <= 9; ++n)
    if (FindLink(s, {kind, n}, d, link)) out.push_back(link);
  return out;
}

std::vector<int> SeenByBoth(int x, int y, std::initializer_list<int> pattern) {
  std::vector<int> out;
  for (const auto* unit : {&SudokuTool::BlockCells(Block(x)), &SudokuTool::RowCells(Row(x)),
                           &SudokuTool::ColCells(Col(x))})
    for (int i : *unit) {
      if (!Sees(i, y) || std::find(pattern.begin(), pattern.end(), i) != pattern.end()) continue;
      if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    }
  return out;
}

Shared SharedUnits(const std::vector<int>& cells) {
  Shared s;
  if (cells.empty()) return s;
  s = {Block(cells[0]), Row(cells[0]), Col(cells[0])};
  for (int i : cells) {
    // A unit that differs once stays 0, since real unit numbers start at 1 and never match it.
    if (Block(i) != s.block) s.block = 0;
    if (Row(i) != s.row) s.row = 0;
    if (Col(i) != s.col) s.col = 0;
  }
  return s;
}

}  // namespace game::sudoku::tech
