/*
 * Looks for four cells at the corners of a rectangle that could end up holding only two digits a
 * and b, which could then be swapped to give a second solution. Since a proper puzzle has one
 * solution, notes that would lead there can be removed. Search picks two floor cells, FindUnique
 * finds the opposite pair, and CheckUnique tries the types in turn. Each type builds its own local
 * chain and hands it to Finish only when it removes something, so a failed try leaves the member
 * chain untouched.
 */
#include "modes/sudoku/rules/unique_solution.h"

#include <algorithm>
#include <set>

#include "modes/sudoku/rules/technique_util.h"

namespace game::sudoku {

using tech::Block;
using tech::Col;
using tech::Row;

namespace {

bool In(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The units shared by two cells in the order block, row, column.
std::vector<Unit> SharedOf(int c1, int c2) {
  std::vector<Unit> out;
  if (Block(c1) == Block(c2)) out.push_back({UnitKind::Block, Block(c1)});
  if (Row(c1) == Row(c2)) out.push_back({UnitKind::Row, Row(c1)});
  if (Col(c1) == Col(c2)) out.push_back({UnitKind::Col, Col(c1)});
  return out;
}

}  // namespace

bool UniqueSolution::Search() {
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 9; ++b) {
      std::vector<int> floor;
      // Indices are collected in ascending order, so every pair below has x before y and is tried
      // once.
      for (int i = 0; i < 81; ++i)
        if (tech::NotesExactly(rawSudoku, i, a, b)) floor.push_back(i);
      for (size_t i = 0; i < floor.size(); ++i)
        for (size_t j = i + 1; j < floor.size(); ++j) {
          const int x = floor[i], y = floor[j];
          if (Row(x) != Row(y) && Col(x) != Col(y)) continue;
          // Finish has filled chain by the time this returns true, so HandleChain must come after
          // it. The first hit ends the whole search.
          if (FindUnique(x, y, a, b)) {
            HandleChain();
            return true;
          }
        }
    }
  return false;
}

bool UniqueSolution::FindUnique(int x, int y, int a, int b) {
  const Sudoku& s = rawSudoku;
  const bool sameRow = Row(x) == Row(y);
  const int floorLine = sameRow ? Row(x) : Col(x);
  int roofs = 0;
  Rect found{x, y, -1, -1, a, b};
  for (int line = 1; line <= 9; ++line) {
    if (line == floorLine) continue;
    const int c1 = sameRow ? SudokuTool::GetNodeIndex(line, Col(x)) : SudokuTool::GetNodeIndex(Row(x), line);
    const int c2 = sameRow ? SudokuTool::GetNodeIndex(line, Col(y)) : SudokuTool::GetNodeIndex(Row(y), line);
    // A line with just one filled cell passes here but fails below, because tech::Notes is false
    // for a filled cell.
    if (s.Num(c1) != 0 && s.Num(c2) != 0) continue;
    // CheckValidPair: both note a or b, one of them both.
    auto some = [&](int c) { return tech::Notes(s, c, a) || tech::Notes(s, c, b); };
    auto both = [&](int c) { return tech::Notes(s, c, a) && tech::Notes(s, c, b); };
    if (!some(c1) || !some(c2) || (!both(c1) && !both(c2))) continue;
    // A second line that qualifies gives up on this floor pair altogether, even if the first line
    // alone would have led to a removal.
    if (++roofs > 1) return false;
    found.c1 = c1;
    found.c2 = c2;
  }
  return roofs == 1 && CheckUnique(found);
}

bool UniqueSolution::CheckUnique(const Rect& r) {
  // The corners may lie in one, two or four blocks. Only with two does swapping a and b leave each
  // block with the same digits; with four, every block would change and the swap would not give a
  // second solution.
  const std::set<int> blocks{Block(r.x), Block(r.y), Block(r.c1), Block(r.c2)};
  if (blocks.size() != 2) return false;
  const Sudoku& s = rawSudoku;
  const bool exact1 = tech::NotesExactly(s, r.c1, r.a, r.b), exact2 = tech::NotesExactly(s, r.c2, r.a, r.b);
  // With both roofs at exactly {a, b} there is no further note to reason from.
  if (exact1 && exact2) return false;
  // The order matters: the first type that removes something wins, and the later ones are not
  // tried.
  return FindUniqueType1(r) || FindUniqueType23(r) || FindUniqueType4(r);
}

// The type doubles as a one-based index into kNames, so it must be 1 to 4 and the names must stay
// in that order.
bool UniqueSolution::Finish(SolutionChain&& found, int type) {
  static const char* const kNames[] = {"SUDOKU_S_UNIQUE_RECTANGLE_TYPE_1", "SUDOKU_S_UNIQUE_RECTANGLE_TYPE_2",
                                       "SUDOKU_S_UNIQUE_RECTANGLE_TYPE_3", "SUDOKU_S_UNIQUE_RECTANGLE_TYPE_4"};
  uniqueType = type;
  solutionName = kNames[type - 1];
  chain = std::move(found);
  return true;
}

// One roof is already down to {a, b} like the floor. If the other also took a or b, the four cells
// could be swapped, so both digits leave it. With a = 1, b = 2 and roofs {1, 2} and {1, 2, 6}, the
// second roof keeps only 6.
bool UniqueSolution::FindUniqueType1(const Rect& r) {
  const Sudoku& s = rawSudoku;
  auto more = [&](int c) {
    return tech::Notes(s, c, r.a) && tech::Notes(s, c, r.b) && s.Notes(c).size() > 2;
  };
  int roof = -1, other = -1;
  if (tech::NotesExactly(s, r.c1, r.a, r.b) && more(r.c2)) {
    roof = r.c1, other = r.c2;
  } else if (tech::NotesExactly(s, r.c2, r.a, r.b) && more(r.c1)) {
    roof = r.c2, other = r.c1;
  } else {
    return false;
  }
  SolutionChain found;
  found.AddElicitCandidate(std::vector<int>{r.a, r.b});
  for (int c : {r.x, r.y, roof}) {
    found.AddElicitCandidate(c, r.a);
    found.AddElicitCandidate(c, r.b);
  }
  for (int d : {r.a, r.b})
    if (tech::Notes(s, other, d)) found.AddExcludeCandidate(other, d);
  return Finish(std::move(found), UniqueType::TYPE_1);
}

// Both roofs hold a, b and something more, and at least one of them must take an extra digit to
// avoid the swap. One extra digit overall gives type 2; several give type 3, where the roofs act
// as one cell in a subset.
bool UniqueSolution::FindUniqueType23(const Rect& r) {
  const Sudoku& s = rawSudoku;
  auto qualifies = [&](int c) {
    return tech::Notes(s, c, r.a) && tech::Notes(s, c, r.b) && s.Notes(c).size() > 2;
  };
  if (!qualifies(r.c1) || !qualifies(r.c2)) return false;
  SolutionChain found;
  found.AddElicitCandidate(std::vector<int>{r.a, r.b});
  for (int c : {r.x, r.y, r.c1, r.c2}) {
    found.AddElicitCandidate(c, r.a);
    found.AddElicitCandidate(c, r.b);
  }
  std::vector<int> extra;
  for (int c : {r.c1, r.c2})
    for (int d : s.Notes(c))
      if (d != r.a && d != r.b && !In(extra, d)) extra.push_back(d);
  const auto units = SharedOf(r.c1, r.c2);
  // Roofs {1, 2, 7} and {1, 2, 7} over a floor of {1, 2} leave extra = {7}. One roof must be 7, so
  // 7 leaves the other cells of each unit the roofs share.
  if (extra.size() == 1) {
    const int e = extra[0];
    for (Unit unit : units) {
      bool removed = false;
      for (int i : SudokuTool::UnitCells(unit))
        if (i != r.c1 && i != r.c2 && tech::Notes(s, i, e)) {
          found.AddExcludeCandidate(i, e);
          removed = true;
        }
      // Only a unit that lost a note is marked as key, though the roofs may share two.
      if (removed) found.AddKeyUnit(unit);
    }
    if (found.dicExcludeCandidate.empty()) return false;
    for (int c : {r.c1, r.c2})
      if (tech::Notes(s, c, e)) found.AddKeyCandidate(c, e);
    return Finish(std::move(found), UniqueType::TYPE_2);
  }
  // Removals from each shared unit gather in the same chain, and a unit may settle on a different
  // digit set from the one before.
  for (Unit unit : units)
    if (CheckSubsets(found, r, unit, extra)) found.AddKeyUnit(unit);
  if (found.dicExcludeCandidate.empty()) return false;
  return Finish(std::move(found), UniqueType::TYPE_3);
}

// Tries the extra digits alone, then with one and two digits added, up to four in all. The walk
// goes deep first: for {3, 5} it tries {3, 5}, {3, 5, 1}, {3, 5, 1, 2} and the other sets of four
// with 1 before it reaches {3, 5, 2}.
bool UniqueSolution::CheckSubsets(SolutionChain& found, const Rect& r, Unit unit,
                                  const std::vector<int>& extra) const {
  if (extra.size() > 4) return false;
  auto attempt = [&](const std::vector<int>& digits) {
    std::vector<int> cells;
    return FindSubsets(r, unit, digits, cells) && HandleSubsets(found, cells, digits);
  };
  if (attempt(extra)) return true;
  if (extra.size() >= 4) return false;
  for (int d1 = 1; d1 <= 9; ++d1) {
    if (In(extra, d1)) continue;
    std::vector<int> one = extra;
    one.push_back(d1);
    if (attempt(one)) return true;
    if (one.size() >= 4) continue;
    for (int d2 = 1; d2 <= 9; ++d2) {
      if (In(one, d2)) continue;
      std::vector<int> two = one;
      two.push_back(d2);
      if (attempt(two)) return true;
    }
  }
  return false;
}

// C1 and C2 act as one cell holding the extra digits.
bool UniqueSolution::FindSubsets(const Rect& r, Unit unit, const std::vector<int>& digits,
                                 std::vector<int>& cells) const {
  const Sudoku& s = rawSudoku;
  std::vector<bool> noted(digits.size(), false);
  std::vector<int> pure;
  bool mixed = false;
  for (int i : SudokuTool::UnitCells(unit)) {
    if (i == r.c1 || i == r.c2 || s.Num(i) != 0) continue;
    int inSet = 0;
    for (int c : s.Notes(i)) {
      auto it = std::find(digits.begin(), digits.end(), c);
      if (it == digits.end()) continue;
      ++inSet;
      noted[it - digits.begin()] = true;
    }
    // A cell with just one of the digits is no member of the subset, but it has already marked
    // that digit as noted.
    if (inSet < 2) continue;
    if (inSet == s.Notes(i).size())
      pure.push_back(i);
    else
      mixed = true;
  }
  if (std::find(noted.begin(), noted.end(), false) != noted.end()) return false;
  // The two roofs fill one place of the subset, so n digits need n - 1 further cells: {3, 5, 8}
  // needs two. A cell with two or more of the digits and a foreign note rejects the whole set.
  if (mixed || pure.size() != digits.size() - 1) return false;
  cells = pure;
  cells.push_back(r.c1);
  cells.push_back(r.c2);
  return true;
}

bool UniqueSolution::HandleSubsets(SolutionChain& found, const std::vector<int>& cells,
                                   const std::vector<int>& digits) const {
  const Sudoku& s = rawSudoku;
  // The units come from the subset cells themselves, so if they all share a block as well as a
  // line, both are cleared.
  tech::Shared sh = tech::SharedUnits(cells);
  std::vector<Unit> units;
  if (sh.block > 0) units.push_back({UnitKind::Block, sh.block});
  if (sh.row > 0) units.push_back({UnitKind::Row, sh.row});
  if (sh.col > 0) units.push_back({UnitKind::Col, sh.col});
  bool removed = false;
  for (Unit unit : units)
    for (int i : SudokuTool::UnitCells(unit)) {
      if (s.Num(i) != 0 || In(cells, i)) continue;
      for (int c : s.Notes(i))
        if (In(digits, c)) {
          found.AddExcludeCandidate(i, c);
          removed = true;
        }
    }
  // Nothing has been added to found at this point, so CheckSubsets can go on to the next digit set
  // with the same chain.
  if (!removed) return false;
  for (int i : cells)
    for (int c : s.Notes(i))
      if (In(digits, c)) found.AddKeyCandidate(i, c);
  return true;
}

bool UniqueSolution::FindUniqueType4(const Rect& r) {
  const Sudoku& s = rawSudoku;
  auto both = [&](int c) { return tech::Notes(s, c, r.a) && tech::Notes(s, c, r.b); };
  auto some = [&](int c) { return tech::Notes(s, c, r.a) || tech::Notes(s, c, r.b); };
  if (!((both(r.c1) && some(r.c2)) || (both(r.c2) && some(r.c1)))) return false;
  SolutionChain found;
  found.AddElicitCandidate(std::vector<int>{r.a, r.b});
  // Only the floor is marked here; the roofs are marked in HandleLockedCandidates once the locked
  // digit is known.
  for (int c : {r.x, r.y}) {
    found.AddElicitCandidate(c, r.a);
    found.AddElicitCandidate(c, r.b);
  }
  for (Unit unit : SharedOf(r.c1, r.c2))
    if (HandleLockedCandidates(found, r, unit)) {
      found.AddKeyUnit(unit);
      return Finish(std::move(found), UniqueType::TYPE_4);
    }
  return false;
}

// If a digit is noted in both roofs and nowhere else in the unit, one roof must hold it. The other
// digit in the second roof would then complete the swappable rectangle, so it leaves both roofs.
// With 1 locked and a floor of {1, 2}, the roofs lose 2.
bool UniqueSolution::HandleLockedCandidates(SolutionChain& found, const Rect& r, Unit unit) const {
  const Sudoku& s = rawSudoku;
  auto locked = [&](int d) {
    if (!tech::Notes(s, r.c1, d) || !tech::Notes(s, r.c2, d)) return false;
    for (int i : SudokuTool::UnitCells(unit))
      if (i != r.c1 && i != r.c2 && tech::Notes(s, i, d)) return false;
    return true;
  };
  const bool la = locked(r.a), lb = locked(r.b);
  // With both digits locked neither can be singled out for removal, so the unit yields nothing.
  if (la && lb) return false;
  for (auto [lock, other] : {std::pair{r.a, r.b}, std::pair{r.b, r.a}}) {
    if (!(lock == r.a ? la : lb)) continue;
    if (!s.CanFill(r.c1, other) || !s.CanFill(r.c2, other)) continue;
    bool removed = false;
    for (int c : {r.c1, r.c2})
      if (tech::Notes(s, c, other)) removed = true;
    if (!removed) continue;
    for (int c : {r.c1, r.c2}) found.AddElicitCandidate(c, lock);
    for (int c : {r.c1, r.c2})
      if (tech::Notes(s, c, other)) found.AddExcludeCandidate(c, other);
    return true;
  }
  return false;
}

}  // namespace game::sudoku
