/*
 * Holds the bookkeeping that the techniques share. Solve copies the board, clears the chain and
 * calls the technique's Search, which fills the chain and finishes through Place or HandleChain.
 * Both of these build solvedSudoku from a fresh copy of rawSudoku, so the input board stays
 * available for comparison.
 */
#include "modes/sudoku/rules/solution.h"

#include <algorithm>

namespace game::sudoku {

// Searches linearly instead of sorting or hashing, which is what keeps insertion order.
bool IndexLists::Add(int key, int value) {
  for (Entry& e : entries_)
    if (e.first == key) {
      if (std::find(e.second.begin(), e.second.end(), value) != e.second.end()) return false;
      e.second.push_back(value);
      return true;
    }
  entries_.push_back({key, {value}});
  return true;
}

// The pointer reaches into entries_, so a later Add may invalidate it.
const std::vector<int>* IndexLists::Find(int key) const {
  for (const Entry& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

bool IndexLists::Has(int key, int value) const {
  const std::vector<int>* v = Find(key);
  return v && std::find(v->begin(), v->end(), value) != v->end();
}

bool IndexLists::AnyValue(int value) const {
  for (const Entry& e : entries_)
    if (std::find(e.second.begin(), e.second.end(), value) != e.second.end()) return true;
  return false;
}

void SolutionChain::AddUnique(std::vector<int>& v, int x) {
  if (!Contains(v, x)) v.push_back(x);
}

bool SolutionChain::Contains(const std::vector<int>& v, int x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

void SolutionChain::AddKeyUnit(Unit unit) {
  switch (unit.kind) {
    case UnitKind::Block: AddKeyBlock(unit.number); break;
    case UnitKind::Row: AddKeyRow(unit.number); break;
    case UnitKind::Col: AddKeyCol(unit.number); break;
  }
}

void SolutionChain::SetCheckUnit(Unit unit) {
  switch (unit.kind) {
    case UnitKind::Block: checkBlock = unit.number; break;
    case UnitKind::Row: checkRow = unit.number; break;
    case UnitKind::Col: checkCol = unit.number; break;
  }
}

// Zero means that no unit is set, so a zero argument must not match an unset check field.
bool SolutionChain::IsInCheck(int block, int row, int col) const {
  return (block != 0 && block == checkBlock) || (row != 0 && row == checkRow) || (col != 0 && col == checkCol);
}

bool ISolution::Solve(const Sudoku& sudoku) {
  rawSudoku = sudoku;
  // Without the reset, a reused object would carry highlights over from its previous search.
  chain = SolutionChain();
  if (!rawSudoku.HasCells()) return false;
  return Search();
}

void ISolution::HandleChain() {
  solvedSudoku = rawSudoku;
  for (const auto& [cell, notes] : chain.dicExcludeCandidate.entries())
    for (int d : notes) solvedSudoku.RemoveCandidate(cell, d);
}

void ISolution::Place(int cell, int d) {
  chain.elicitIndex = cell;
  chain.elicitNum = d;
  solvedSudoku = rawSudoku;
  // FillNum also strikes d from the notes of the cells that share a unit.
  solvedSudoku.FillNum(cell, d);
}

}  // namespace game::sudoku
