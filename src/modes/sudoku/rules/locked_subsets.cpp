/*
 * Finds steps in which a few cells of one unit tie down one digit or a small set of digits. Both
 * searches walk the units in ScanOrder, read a pattern from the notes, build chain and stop at the
 * first pattern that removes a note. Failed attempts also write chain and solutionName, so these
 * describe a step only after Search has returned true.
 */
#include "modes/sudoku/rules/locked_subsets.h"

#include <algorithm>

#include "modes/sudoku/rules/technique_util.h"
#include "platform/core/log.h"

namespace game::sudoku {

namespace {

bool In(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Exclude notes of `digits` in the empty cells of `unit` outside `pattern`; the unit
// becomes a key unit when it loses a note.
bool ExcludeInUnit(const Sudoku& s, SolutionChain& chain, Unit unit, const std::vector<int>& pattern,
                   const std::vector<int>& digits) {
  bool removed = false;
  for (int i : SudokuTool::UnitCells(unit)) {
    // Pattern cells are passed over because the digits must end up in them.
    if (s.Num(i) != 0 || In(pattern, i)) continue;
    for (int c : s.Notes(i))
      if (In(digits, c)) {
        chain.AddExcludeCandidate(i, c);
        removed = true;
      }
  }
  if (removed) chain.AddKeyUnit(unit);
  return removed;
}

// Clears the digits from each unit that all the cells share, where a number above 0 marks a shared
// unit. Two cells in row 4 and block 5 clear the rest of both.
bool ExcludeInShared(const Sudoku& s, SolutionChain& chain, const std::vector<int>& cells,
                     const std::vector<int>& digits) {
  tech::Shared sh = tech::SharedUnits(cells);
  bool removed = false;
  if (sh.block > 0) removed |= ExcludeInUnit(s, chain, {UnitKind::Block, sh.block}, cells, digits);
  if (sh.row > 0) removed |= ExcludeInUnit(s, chain, {UnitKind::Row, sh.row}, cells, digits);
  if (sh.col > 0) removed |= ExcludeInUnit(s, chain, {UnitKind::Col, sh.col}, cells, digits);
  return removed;
}

}  // namespace

bool LockedCandidatesSolution::Search() {
  for (Unit unit : SudokuTool::ScanOrder())
    for (int d = 1; d <= 9; ++d) {
      // Must be new on each pass, as CheckCandidates appends to lstIndex.
      LockedCandidates lc;
      if (!CheckCandidates(unit, d, lc)) continue;
      if (!HandleLockedCandidates(lc)) continue;
      // Set only now, because HandleLockedCandidates starts a new chain.
      chain.SetCheckUnit(unit);
      return true;
    }
  return false;
}

// Succeeds when the cells of the unit that note d lie in one block and also on one row or column.
// If block 1 notes d only at r1c1 and r1c3, the result is block 1 and row 1, and d can leave the
// rest of row 1.
bool LockedCandidatesSolution::CheckCandidates(Unit unit, int d, LockedCandidates& out) const {
  out.type = unit.kind == UnitKind::Block ? TYPE_1 : TYPE_2;
  out.candidate = d;
  for (int i : SudokuTool::UnitCells(unit))
    if (tech::Notes(rawSudoku, i, d)) out.lstIndex.push_back(i);
  tech::Shared sh = tech::SharedUnits(out.lstIndex);
  out.block = sh.block;
  out.row = sh.row;
  out.col = sh.col;
  return !out.lstIndex.empty() && out.block > 0 && (out.row > 0 || out.col > 0);
}

bool LockedCandidatesSolution::HandleLockedCandidates(const LockedCandidates& lc) {
  if (lc.type == TYPE_1) {
    solutionName = "SUDOKU_S_LOCKED_CANDIDATE_TYPE_1";
  } else if (lc.type == TYPE_2) {
    solutionName = "SUDOKU_S_LOCKED_CANDIDATE_TYPE_2";
  } else {
    platform::Log::Error("@LockedCandidatesSolution error locked candidates type!");
    return false;
  }
  chain = SolutionChain();
  chain.AddElicitCandidate(lc.candidate);
  for (int i : lc.lstIndex) chain.AddElicitCandidate(i, lc.candidate);
  const std::vector<int> digit{lc.candidate};
  // The searched unit itself loses nothing, since its cells noting d are all in the pattern;
  // removals come from the other units shared.
  if (lc.block > 0) ExcludeInUnit(rawSudoku, chain, {UnitKind::Block, lc.block}, lc.lstIndex, digit);
  if (lc.row > 0) ExcludeInUnit(rawSudoku, chain, {UnitKind::Row, lc.row}, lc.lstIndex, digit);
  if (lc.col > 0) ExcludeInUnit(rawSudoku, chain, {UnitKind::Col, lc.col}, lc.lstIndex, digit);
  HandleChain();
  return !chain.dicExcludeCandidate.empty();
}

bool SubsetsSolution::Search() {
  for (Unit unit : SudokuTool::ScanOrder()) {
    if (!CheckSubsets(unit)) continue;
    chain.SetCheckUnit(unit);
    HandleChain();
    return true;
  }
  return false;
}

// D lists the unit's noted digits in the order they are met. Larger sets are tried before the next
// pair, so pairs do not all come first: D = {2, 5, 7, 9} gives 2 5, 2 5 7, 2 5 7 9, 2 5 9, then 2
// 7.
bool SubsetsSolution::CheckSubsets(Unit unit) {
  std::vector<int> D;
  for (int i : SudokuTool::UnitCells(unit)) {
    if (rawSudoku.Num(i) != 0) continue;
    for (int c : rawSudoku.Notes(i))
      if (!In(D, c)) D.push_back(c);
  }
  const int n = static_cast<int>(D.size());
  if (n < 2) return false;
  auto attempt = [&](std::vector<int> set) {
    Subsets subset;
    return FindSubsets(unit, set, subset) && HandleSubsets(subset);
  };
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      if (attempt({D[i], D[j]})) return true;
      for (int k = j + 1; k < n; ++k) {
        if (attempt({D[i], D[j], D[k]})) return true;
        for (int l = k + 1; l < n; ++l)
          if (attempt({D[i], D[j], D[k], D[l]})) return true;
      }
    }
  return false;
}

// Sorts the cells that note any of the k digits into pure ones, with no other note, and mixed
// ones. Exactly k pure cells make a naked set; k cells in total make a hidden one. For digits 3
// and 8, cells noting 38, 38 and 358 are naked and the third loses 3 and 8, while 38 and 358 alone
// are hidden and the 5 goes.
bool SubsetsSolution::FindSubsets(Unit unit, const std::vector<int>& digits, Subsets& out) const {
  const Sudoku& s = rawSudoku;
  std::vector<int> pure, mixed;
  std::vector<bool> noted(digits.size(), false);
  for (int i : SudokuTool::UnitCells(unit)) {
    if (s.Num(i) != 0) continue;
    bool any = false, all = true;
    for (int c : s.Notes(i)) {
      auto it = std::find(digits.begin(), digits.end(), c);
      if (it == digits.end()) {
        all = false;
      } else {
        any = true;
        noted[it - digits.begin()] = true;
      }
    }
    if (!any) continue;
    (all ? pure : mixed).push_back(i);
  }
  // Sets built by CheckSubsets pass this, as each of their digits was met in a note of the same
  // unit.
  if (std::find(noted.begin(), noted.end(), false) != noted.end()) return false;
  const size_t k = digits.size();
  out.lstCandidate = digits;
  // Tested first, so k pure cells without any mixed one count as naked.
  if (pure.size() == k) {
    out.isHidden = false;
    out.lstIndex = pure;
    return true;
  }
  if (pure.size() + mixed.size() == k) {
    out.isHidden = true;
    out.lstIndex = pure;
    out.lstIndex.insert(out.lstIndex.end(), mixed.begin(), mixed.end());
    return true;
  }
  return false;
}

bool SubsetsSolution::HandleSubsets(const Subsets& subset) {
  static const char* const kNaked[] = {"SUDOKU_S_NAKED_PAIR", "SUDOKU_S_NAKED_TRIPLE", "SUDOKU_S_NAKED_QUADRUPLE"};
  static const char* const kHidden[] = {"SUDOKU_S_HIDDEN_PAIR", "SUDOKU_S_HIDDEN_TRIPLE",
                                        "SUDOKU_S_HIDDEN_QUADRUPLE"};
  const size_t count = subset.lstIndex.size();
  if (count < 2 || count > 4) {
    platform::Log::Error("@SubsetsSolution error subsets!");
    return false;
  }
  solutionName = (subset.isHidden ? kHidden : kNaked)[count - 2];
  chain = SolutionChain();
  chain.AddElicitCandidate(subset.lstCandidate);
  // Only hidden sets lose notes in this loop. Cells of a naked set have no other digits, so their
  // removals come from ExcludeInShared alone.
  for (int i : subset.lstIndex)
    for (int c : rawSudoku.Notes(i)) {
      if (In(subset.lstCandidate, c))
        chain.AddElicitCandidate(i, c);
      else
        chain.AddExcludeCandidate(i, c);
    }
  ExcludeInShared(rawSudoku, chain, subset.lstIndex, subset.lstCandidate);
  return !chain.dicExcludeCandidate.empty();
}

}  // namespace game::sudoku
