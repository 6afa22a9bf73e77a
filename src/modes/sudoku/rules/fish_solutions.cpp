/*
 * Finds notes to remove for one digit at a time, using strong links on rawSudoku. Each Search
 * walks the digits, and for some techniques both line directions, gathers links and hands them to
 * helpers that test their geometry. A pattern counts only if it removes at least one note: then
 * chain is filled, HandleChain is called and the search ends with true. Otherwise the next
 * combination is tried, so the loop order decides which of several patterns is reported.
 */
#include "modes/sudoku/rules/fish_solutions.h"

namespace game::sudoku {

using tech::Block;
using tech::Col;
using tech::Link;
using tech::Row;

namespace {

// Links whose two cells lie in different blocks.
std::vector<Link> CrossBlockLinks(const Sudoku& s, UnitKind kind, int d) {
  // CheckRect depends on this filter: with p and q in one block, its target would fall inside the
  // very block being examined.
  std::vector<Link> out;
  for (const Link& l : tech::FindLinks(s, kind, d))
    if (Block(l.first) != Block(l.second)) out.push_back(l);
  return out;
}

// d as exclude note in every cell seen by both x and y that notes it.
bool ExcludeSeenByBoth(const Sudoku& s, SolutionChain& chain, int x, int y, int d,
                       std::initializer_list<int> pattern) {
  bool removed = false;
  for (int i : tech::SeenByBoth(x, y, pattern))
    if (tech::Notes(s, i, d)) {
      chain.AddExcludeCandidate(i, d);
      removed = true;
    }
  return removed;
}

void AddKeyLine(SolutionChain& chain, UnitKind kind, int n) { chain.AddKeyUnit({kind, n}); }

}  // namespace

bool XWingSolution::Search() {
  for (UnitKind lines : {UnitKind::Row, UnitKind::Col})
    for (int d = 1; d <= 9; ++d)
      if (FindWing(lines, d)) return true;
  return false;
}

// Two parallel links whose ends lie in the same two cover units form a rectangle, and d must take
// one of its diagonals. Each cover unit thus gets its d from one of the two lines. If d = 5 is
// noted in rows 2 and 7 only at columns 3 and 8, all other 5s in columns 3 and 8 can go.
bool XWingSolution::FindWing(UnitKind lines, int d) {
  const UnitKind cover = lines == UnitKind::Row ? UnitKind::Col : UnitKind::Row;
  auto links = tech::FindLinks(rawSudoku, lines, d);
  for (size_t i = 0; i < links.size(); ++i)
    for (size_t j = i + 1; j < links.size(); ++j) {
      const Link &a = links[i], &b = links[j];
      // IsRectangle: the other coordinate of first with first, second with second.
      if (SudokuTool::UnitOf(a.first, cover) != SudokuTool::UnitOf(b.first, cover) ||
          SudokuTool::UnitOf(a.second, cover) != SudokuTool::UnitOf(b.second, cover))
        continue;
      // Built apart from chain, so a rectangle that removes nothing leaves chain untouched.
      SolutionChain found;
      for (int corner : {a.first, a.second})
        for (int c : SudokuTool::UnitCells({cover, SudokuTool::UnitOf(corner, cover)})) {
          int line = SudokuTool::UnitOf(c, lines);
          // On the two link lines the cover unit meets only the corners, which must keep their
          // notes.
          if (line == a.unit.number || line == b.unit.number) continue;
          if (tech::Notes(rawSudoku, c, d)) found.AddExcludeCandidate(c, d);
        }
      if (found.dicExcludeCandidate.empty()) continue;
      found.AddElicitCandidate(d);
      AddKeyLine(found, lines, a.unit.number);
      AddKeyLine(found, lines, b.unit.number);
      for (int c : {a.first, a.second, b.first, b.second}) found.AddElicitCandidate(c, d);
      chain = std::move(found);
      HandleChain();
      return true;
    }
  return false;
}

bool SkyscraperSolution::Search() {
  for (UnitKind lines : {UnitKind::Row, UnitKind::Col})
    for (int d = 1; d <= 9; ++d)
      if (FindSkyscraper(lines, d)) return true;
  return false;
}

bool SkyscraperSolution::FindSkyscraper(UnitKind lines, int d) {
  auto links = tech::FindLinks(rawSudoku, lines, d);
  for (size_t i = 0; i < links.size(); ++i)
    for (size_t j = i + 1; j < links.size(); ++j)
      if (CheckSkyscraper(links[i], links[j], d)) return true;
  return false;
}

// Needs exactly one pair of ends lined up across the links. Those base cells see each other and
// cannot both hold d, so at least one roof cell does, and cells seeing both roofs lose it. With
// links r1c2-r1c6 and r5c2-r5c4 the base is column 2, the roofs are r1c6 and r5c4, and d goes from
// r4c6 or r3c4, for example. When both pairs line up the shape is FindWing's rectangle and is
// refused here.
bool SkyscraperSolution::CheckSkyscraper(const Link& a, const Link& b, int d) {
  const UnitKind cross = a.unit.kind == UnitKind::Row ? UnitKind::Col : UnitKind::Row;
  auto at = [&](int cell) { return SudokuTool::UnitOf(cell, cross); };
  int baseA, baseB, roofA, roofB;
  if (at(a.first) == at(b.first) && at(a.second) != at(b.second)) {
    baseA = a.first, baseB = b.first, roofA = a.second, roofB = b.second;
  } else if (at(a.second) == at(b.second) && at(a.first) != at(b.first)) {
    baseA = a.second, baseB = b.second, roofA = a.first, roofB = b.first;
  } else {
    return false;
  }
  SolutionChain found;
  if (!ExcludeSeenByBoth(rawSudoku, found, roofA, roofB, d, {baseA, baseB, roofA, roofB})) return false;
  found.AddElicitCandidate(d);
  AddKeyLine(found, a.unit.kind, a.unit.number);
  AddKeyLine(found, b.unit.kind, b.unit.number);
  for (int c : {baseA, baseB, roofA, roofB}) found.AddElicitCandidate(c, d);
  chain = std::move(found);
  HandleChain();
  return true;
}

bool StringKiteSolution::Search() {
  for (int d = 1; d <= 9; ++d)
    if (FindStringKite(d)) return true;
  return false;
}

bool StringKiteSolution::FindStringKite(int d) {
  auto rows = tech::FindLinks(rawSudoku, UnitKind::Row, d);
  if (rows.empty()) return false;
  auto cols = tech::FindLinks(rawSudoku, UnitKind::Col, d);
  if (cols.empty()) return false;
  for (const Link& r : rows)
    for (const Link& c : cols)
      if (CheckStringKite(r, c, d)) return true;
  return false;
}

// Tries the pairings of one row end a with one column end b until both lie in one block. They
// cannot both hold d there, so d is in a2 or b2. With r1c2-r1c6 and r2c3-r7c3, a is r1c2 and b is
// r2c3 in block 1, and d leaves r7c6, which sees both far ends.
bool StringKiteSolution::CheckStringKite(const Link& row, const Link& col, int d) {
  for (int ra : {0, 1})
    for (int cb : {0, 1}) {
      int a = ra ? row.second : row.first, a2 = ra ? row.first : row.second;
      int b = cb ? col.second : col.first, b2 = cb ? col.first : col.second;
      // If a and b were one cell, it could hold d alone and leave both far ends without it, so the
      // conclusion would not hold.
      if (a == b || a2 == b2) return false;
      if (Block(a) != Block(b)) continue;
      SolutionChain found;
      if (!ExcludeSeenByBoth(rawSudoku, found, a2, b2, d, {a, b, a2, b2})) return false;
      found.AddElicitCandidate(d);
      found.AddKeyRow(Row(a));
      found.AddKeyCol(Col(b));
      for (int c : {a, b, a2, b2}) found.AddElicitCandidate(c, d);
      chain = std::move(found);
      HandleChain();
      return true;
    }
  return false;
}

bool TurbotFishSolution::Search() {
  for (int d = 1; d <= 9; ++d)
    if (FindTurbotFish(d)) return true;
  return false;
}

bool TurbotFishSolution::FindTurbotFish(int d) {
  auto blocks = tech::FindLinks(rawSudoku, UnitKind::Block, d);
  if (blocks.empty()) return false;
  auto lines = CrossBlockLinks(rawSudoku, UnitKind::Row, d);
  auto cols = CrossBlockLinks(rawSudoku, UnitKind::Col, d);
  // Row and column links can share one list because CheckTurbotFish works out from the cells how
  // the links meet.
  lines.insert(lines.end(), cols.begin(), cols.end());
  for (const Link& b : blocks)
    for (const Link& l : lines)
      if (CheckTurbotFish(b, l, d)) return true;
  return false;
}

// Joins a block link to a line link through ends a and b that share a row or column. As d cannot
// be in both, a2 or b2 holds it, and a cell seen by both of those loses it.
bool TurbotFishSolution::CheckTurbotFish(const Link& block, const Link& line, int d) {
  for (int ba : {0, 1})
    for (int lb : {0, 1}) {
      int a = ba ? block.second : block.first, a2 = ba ? block.first : block.second;
      int b = lb ? line.second : line.first, b2 = lb ? line.first : line.second;
      if (a == b || a2 == b2) return false;
      const bool sameRow = Row(a) == Row(b), sameCol = Col(a) == Col(b);
      if (!sameRow && !sameCol) continue;
      SolutionChain found;
      if (!ExcludeSeenByBoth(rawSudoku, found, a2, b2, d, {a, b, a2, b2})) return false;
      found.AddElicitCandidate(d);
      found.AddKeyBlock(Block(a));
      if (sameRow)
        found.AddKeyCol(Col(b));
      else
        found.AddKeyRow(Row(b));
      for (int c : {a, b, a2, b2}) found.AddElicitCandidate(c, d);
      chain = std::move(found);
      HandleChain();
      return true;
    }
  return false;
}

bool EmptyRectangleSolution::Search() {
  for (UnitKind lines : {UnitKind::Row, UnitKind::Col})
    for (int d = 1; d <= 9; ++d)
      if (FindRect(lines, d)) return true;
  return false;
}

bool EmptyRectangleSolution::FindRect(UnitKind lines, int d) {
  // CheckRect treats p and q differently, since only p's crossing unit is searched, so both orders
  // are tried.
  for (const Link& l : CrossBlockLinks(rawSudoku, lines, d))
    if (CheckRect(lines, l.first, l.second, d) || CheckRect(lines, l.second, l.first, d)) return true;
  return false;
}

// Row form: p and q share a row; the blocks of p's column are searched. The column form
// swaps rows and columns throughout.
bool EmptyRectangleSolution::CheckRect(UnitKind lines, int p, int q, int d) {
  // In the row form, if p lacks d then q holds it and clears q's column, target included. If p
  // holds d, its column is cleared, block k must place d on the one remaining row, and target on
  // that row loses it as well. Target loses d either way.
  const Sudoku& s = rawSudoku;
  const UnitKind cross = lines == UnitKind::Row ? UnitKind::Col : UnitKind::Row;
  const int pCross = SudokuTool::UnitOf(p, cross);  // p's column in the row form
  // The three blocks along p's column (row form) or p's row (column form), in order.
  const int first = lines == UnitKind::Row ? (pCross - 1) / 3 + 1 : (pCross - 1) / 3 * 3 + 1;
  // For pCross 5 the row form starts at 4 / 3 + 1 = 2 and visits blocks 2, 5 and 8; the column
  // form starts at 4 / 3 * 3 + 1 = 4 and visits 4, 5 and 6.
  const int step = lines == UnitKind::Row ? 3 : 1;
  for (int k = first; k < first + 3 * step; k += step) {
    if (k == Block(p)) continue;
    int line = 0;
    bool single = true, any = false;
    for (int i : SudokuTool::BlockCells(k)) {
      // Notes on p's crossing unit do not count, because they vanish in the case where p holds d.
      if (SudokuTool::UnitOf(i, cross) == pCross || !tech::Notes(s, i, d)) continue;
      const int at = SudokuTool::UnitOf(i, lines);
      if (any && at != line) single = false;
      line = at;
      any = true;
    }
    // With no note left over there is no line to point along, and with notes on two lines the
    // block does not force d onto either.
    if (!any || !single) continue;
    const int qCross = SudokuTool::UnitOf(q, cross);
    const int target = lines == UnitKind::Row ? SudokuTool::GetNodeIndex(line, qCross)
                                              : SudokuTool::GetNodeIndex(qCross, line);
    if (!tech::Notes(s, target, d)) continue;
    // Replaced only now, when target is known to lose a note.
    chain = SolutionChain();
    chain.AddExcludeCandidate(target, d);
    chain.AddElicitCandidate(p, d);
    chain.AddElicitCandidate(q, d);
    for (int i : SudokuTool::BlockCells(k))
      if (tech::Notes(s, i, d)) chain.AddKeyCandidate(i, d);
    HandleChain();
    return true;
  }
  return false;
}

}  // namespace game::sudoku
