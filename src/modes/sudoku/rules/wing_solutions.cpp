/*
 * Searches for three wing patterns, in each of which at least one of several cells must hold a
 * certain digit, so that a cell seeing them all cannot. Every Search enumerates candidate cells
 * and passes them to a checking method, which collects the removals in a local chain. A pattern
 * without removals is dropped and the search goes on; the first useful one is moved into chain
 * before HandleChain runs, and ends the search.
 */
#include "modes/sudoku/rules/wing_solutions.h"

namespace game::sudoku {

using tech::Block;
using tech::Col;
using tech::Link;
using tech::Row;

namespace {

// Filled cells are left out. The wing methods index into the notes, so they rely on the exact
// count asked for here.
std::vector<int> CellsWithNoteCount(const Sudoku& s, int count) {
  std::vector<int> out;
  for (int i = 0; i < 81; ++i)
    if (s.Num(i) == 0 && s.Notes(i).size() == count) out.push_back(i);
  return out;
}

// A cell sees itself, so this is false for two equal cells as well.
bool NoUnitShared(int a, int b) { return !tech::Sees(a, b); }
bool LineShared(int a, int b) { return Row(a) == Row(b) || Col(a) == Col(b); }

}  // namespace

bool WWingSolution::Search() {
  // All digits are tried on rows before any on columns, which decides the pattern reported when
  // several exist.
  for (UnitKind lines : {UnitKind::Row, UnitKind::Col})
    for (int d = 1; d <= 9; ++d)
      if (FindWing(lines, d)) return true;
  return false;
}

bool WWingSolution::FindWing(UnitKind lines, int d) {
  for (const Link& link : tech::FindLinks(rawSudoku, lines, d))
    if (CheckWing(link, d)) return true;
  return false;
}

bool WWingSolution::CheckWing(const Link& link, int d) {
  // Row form looks along each end's column, the column form along its row; then its block.
  const UnitKind cross = link.unit.kind == UnitKind::Row ? UnitKind::Col : UnitKind::Row;
  // Lists the {d, e} cells that see one end of the link. A cell on both the crossing line and the
  // block is listed twice, which only repeats a try with the same outcome.
  auto wings = [&](int end, int e) {
    std::vector<int> out;
    for (const auto* unit : {&SudokuTool::UnitCells({cross, SudokuTool::UnitOf(end, cross)}),
                             &SudokuTool::BlockCells(Block(end))})
      for (int i : *unit)
        if (i != end && tech::NotesExactly(rawSudoku, i, d, e)) out.push_back(i);
    return out;
  };
  for (int e = 1; e <= 9; ++e) {
    if (e == d) continue;
    auto w1s = wings(link.first, e);
    if (w1s.empty()) continue;
    auto w2s = wings(link.second, e);
    if (w2s.empty()) continue;
    for (int w1 : w1s)
      for (int w2 : w2s)
        if (HandleWing(link, w1, w2, d, e)) return true;
  }
  return false;
}

// One end of the link must be d, so the wing beside that end cannot be d and must be e. Whichever
// end it is, one of the wings holds e, and e leaves the cells that both see.
bool WWingSolution::HandleWing(const Link& link, int w1, int w2, int d, int e) {
  SolutionChain found;
  for (int i : tech::SeenByBoth(w1, w2, {link.first, link.second, w1, w2}))
    if (tech::Notes(rawSudoku, i, e)) found.AddExcludeCandidate(i, e);
  if (found.dicExcludeCandidate.empty()) return false;
  found.AddElicitCandidate(d);
  found.AddElicitCandidate(e);
  // The ends are two different cells on one line, so exactly one of these two conditions holds.
  if (Row(link.first) == Row(link.second)) found.AddKeyRow(Row(link.first));
  if (Col(link.first) == Col(link.second)) found.AddKeyCol(Col(link.first));
  found.AddElicitCandidate(link.first, d);
  found.AddElicitCandidate(link.second, d);
  found.AddElicitCandidate(w1, d);
  found.AddElicitCandidate(w1, e);
  found.AddElicitCandidate(w2, d);
  found.AddElicitCandidate(w2, e);
  found.AddKeyCandidate(w1, e);
  found.AddKeyCandidate(w2, e);
  chain = std::move(found);
  HandleChain();
  return true;
}

bool XYWingSolution::Search() {
  auto v = CellsWithNoteCount(rawSudoku, 2);
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      for (size_t k = 0; k < n; ++k)
        if (k != i && k != j && FindXYWing(v[i], v[j], v[k])) return true;
    }
  return false;
}

bool XYWingSolution::FindXYWing(int p, int a, int b) {
  // IsWing: the wings see each other not at all; A leaves the pivot's block along a line.
  if (!NoUnitShared(a, b) || Block(p) == Block(a) || !LineShared(p, a) || !tech::Sees(p, b)) return false;
  const CandidateList& pn = rawSudoku.Notes(p);
  const CandidateList& an = rawSudoku.Notes(a);
  const CandidateList& bn = rawSudoku.Notes(b);
  int x = 0, y = 0, z = 0;
  // The pivot is {x, y}, A is {x, z} and B is {y, z}; the second pass swaps x and y. Pivot {1, 2},
  // A {2, 5} and B {1, 5} fail with px = 1 and match with px = 2, giving z = 5. Whichever digit
  // the pivot takes, one wing is left with z.
  for (int order : {0, 1}) {
    const int px = pn[order], py = pn[1 - order];
    for (int c = 1; c <= 9 && z == 0; ++c)
      if (c != px && c != py && an.Contains(px) && an.Contains(c) && bn.Contains(py) && bn.Contains(c)) {
        x = px, y = py, z = c;
      }
    if (z != 0) break;
  }
  if (z == 0) return false;
  SolutionChain found;
  for (int i : tech::SeenByBoth(a, b, {p, a, b}))
    if (tech::Notes(rawSudoku, i, z)) found.AddExcludeCandidate(i, z);
  if (found.dicExcludeCandidate.empty()) return false;
  found.AddElicitCandidate(std::vector<int>{x, y, z});
  found.AddElicitCandidate(p, x);
  found.AddElicitCandidate(p, y);
  found.AddElicitCandidate(a, x);
  found.AddElicitCandidate(a, z);
  found.AddElicitCandidate(b, y);
  found.AddElicitCandidate(b, z);
  found.AddKeyCandidate(a, z);
  found.AddKeyCandidate(b, z);
  chain = std::move(found);
  HandleChain();
  return true;
}

bool XYZWingSolution::Search() {
  auto pivots = CellsWithNoteCount(rawSudoku, 3);
  auto wings = CellsWithNoteCount(rawSudoku, 2);
  // Again each pair is tried both ways round, since the first wing must share a line with the
  // pivot and the second its block.
  for (int p : pivots)
    for (size_t i = 0; i < wings.size(); ++i)
      for (size_t j = 0; j < wings.size(); ++j)
        if (i != j && FindXYZWing(p, wings[i], wings[j])) return true;
  return false;
}

bool XYZWingSolution::FindXYZWing(int p, int a, int b) {
  // B shares the pivot's block and A does not see B, so A is sure to lie outside that block.
  if (!NoUnitShared(a, b) || Block(b) != Block(p) || !LineShared(p, a)) return false;
  const CandidateList& pn = rawSudoku.Notes(p);
  const CandidateList& an = rawSudoku.Notes(a);
  const CandidateList& bn = rawSudoku.Notes(b);
  int x = 0, y = 0, z = 0;
  // Tries each assignment of the pivot's three notes, with x shared with A, y with B and z with
  // both. Pivot {1, 4, 7}, A {1, 7} and B {4, 7} give x = 1, y = 4, z = 7.
  for (int i = 0; i < 3 && z == 0; ++i)
    for (int j = 0; j < 3 && z == 0; ++j)
      for (int k = 0; k < 3 && z == 0; ++k) {
        if (i == j || j == k || i == k) continue;
        if (an.Contains(pn[i]) && an.Contains(pn[k]) && bn.Contains(pn[j]) && bn.Contains(pn[k]))
          x = pn[i], y = pn[j], z = pn[k];
      }
  if (z == 0) return false;
  SolutionChain found;
  // The pivot may itself be z, so a cell must see all three to lose it. Those cells lie in the
  // pivot's block on the line it shares with A; A's other line does not cross that block, so
  // scanning both is harmless.
  for (const auto* line : {&SudokuTool::RowCells(Row(a)), &SudokuTool::ColCells(Col(a))})
    for (int i : *line)
      if (i != p && i != a && i != b && Block(i) == Block(b) && tech::Notes(rawSudoku, i, z))
        found.AddExcludeCandidate(i, z);
  if (found.dicExcludeCandidate.empty()) return false;
  found.AddElicitCandidate(std::vector<int>{x, y, z});
  found.AddElicitCandidate(p, x);
  found.AddElicitCandidate(p, y);
  found.AddElicitCandidate(p, z);
  found.AddElicitCandidate(a, x);
  found.AddElicitCandidate(a, z);
  found.AddElicitCandidate(b, y);
  found.AddElicitCandidate(b, z);
  found.AddKeyCandidate(p, z);
  found.AddKeyCandidate(a, z);
  found.AddKeyCandidate(b, z);
  chain = std::move(found);
  HandleChain();
  return true;
}

}  // namespace game::sudoku
