/*
 * Keeps the board's cells, digits and notes, and the tables that map units to cells. A valid code
 * builds 81 cells, each knowing its row, column and block; edits then go through index checks and
 * leave givens alone. CanFill is the common rule test: it looks for the digit in the cell's three
 * units, and note amendment, automatic notes and the legal count all rest on it. Placing a digit
 * updates notes across the board, while clearing one does not bring removed notes back.
 */
#include "modes/sudoku/rules/sudoku.h"

#include <algorithm>

#include "platform/core/log.h"

namespace game::sudoku {

using platform::Log;

bool CandidateList::Contains(int c) const {
  for (int i = 0; i < n_; ++i)
    if (v_[i] == c) return true;
  return false;
}

bool CandidateList::Add(int c) {
  // The range and duplicate tests also cap the list at nine entries, so the write below stays
  // inside v_.
  if (c < 1 || c > 9 || Contains(c)) return false;
  v_[n_++] = static_cast<int8_t>(c);
  return true;
}

bool CandidateList::Remove(int c) {
  for (int i = 0; i < n_; ++i)
    if (v_[i] == c) {
      // Closes the gap: removing 5 from 2, 5, 7 copies 7 into slot 1 and the size drops to 2.
      std::copy(v_.begin() + i + 1, v_.begin() + n_, v_.begin() + i);
      --n_;
      return true;
    }
  return false;
}

// Order matters here, unlike in Sudoku::IsEqual. Sizes are compared first so that std::equal
// doesn't read past the other list's notes.
bool CandidateList::operator==(const CandidateList& o) const {
  return n_ == o.n_ && std::equal(begin(), end(), o.begin());
}

SudokuNode::SudokuNode(int index, int num, bool isRaw)
    : num(num),
      isRaw(isRaw),
      index(index),
      row(SudokuTool::GetNodeRow(index)),
      col(SudokuTool::GetNodeCol(index)),
      block(SudokuTool::GetNodeBlock(index)) {}

namespace {

// Slot 0 of each table stays unused, as unit numbers start at 1.
struct Tables {
  std::array<std::array<int, 9>, 10> rows{}, cols{}, blocks{};
  std::array<Unit, 27> scan{};
  Tables() {
    std::array<int, 10> fill{};
    for (int i = 0; i < 81; ++i) {
      int r = SudokuTool::GetNodeRow(i), c = SudokuTool::GetNodeCol(i), b = SudokuTool::GetNodeBlock(i);
      rows[r][c - 1] = i;
      cols[c][r - 1] = i;
      // fill counts the cells already put in each block, and rising i keeps them in index order.
      // Cell 40 is row 5, column 5, so block 5; it follows 30, 31, 32 and 39 and lands in slot 4.
      blocks[b][fill[b]++] = i;
    }
    for (int n = 1; n <= 9; ++n) {
      scan[n - 1] = {UnitKind::Block, n};
      // Rows take slots 9 to 17 and columns 18 to 26, behind the blocks in 0 to 8.
      scan[n + 8] = {UnitKind::Row, n};
      scan[n + 17] = {UnitKind::Col, n};
    }
  }
};

// Built once on first use and kept until the program ends, so references to the tables can be
// held.
const Tables& T() {
  static const Tables t;
  return t;
}

}  // namespace

const std::array<int, 9>& SudokuTool::RowCells(int row) { return T().rows[row]; }
const std::array<int, 9>& SudokuTool::ColCells(int col) { return T().cols[col]; }
const std::array<int, 9>& SudokuTool::BlockCells(int block) { return T().blocks[block]; }
const std::array<Unit, 27>& SudokuTool::ScanOrder() { return T().scan; }

const std::array<int, 9>& SudokuTool::UnitCells(Unit unit) {
  switch (unit.kind) {
    case UnitKind::Block: return BlockCells(unit.number);
    case UnitKind::Row: return RowCells(unit.number);
    case UnitKind::Col: break;
  }
  return ColCells(unit.number);
}

int SudokuTool::UnitOf(int index, UnitKind kind) {
  switch (kind) {
    case UnitKind::Block: return GetNodeBlock(index);
    case UnitKind::Row: return GetNodeRow(index);
    case UnitKind::Col: break;
  }
  return GetNodeCol(index);
}

// Tests only for distinct digits 1 to 9, not for nine cells. An empty list would pass, which is
// why the callers below rule it out first.
bool SudokuTool::IsFullHouse(const std::vector<const SudokuNode*>& cells) {
  bool seen[10] = {};
  for (const SudokuNode* n : cells) {
    if (n->num < 1 || n->num > 9 || seen[n->num]) return false;
    seen[n->num] = true;
  }
  return true;
}

bool SudokuTool::IsBlockFullHouse(const Sudoku& s, int block) {
  auto cells = s.GetBlockNodes(block);
  return !cells.empty() && IsFullHouse(cells);
}
bool SudokuTool::IsRowFullHouse(const Sudoku& s, int row) {
  auto cells = s.GetRowNodes(row);
  return !cells.empty() && IsFullHouse(cells);
}
bool SudokuTool::IsColFullHouse(const Sudoku& s, int col) {
  auto cells = s.GetColNodes(col);
  return !cells.empty() && IsFullHouse(cells);
}

Sudoku::Sudoku(std::string_view code) { SetSudokuCode(code); }

bool Sudoku::SetSudokuCode(std::string_view code) {
  if (code.size() != 81) {
    Log::Error("@Sudoku error sudoku code,beacause of the code length!");
    return false;
  }
  // The whole code is checked before any member changes; this is what leaves the board intact on
  // refusal.
  for (size_t i = 0; i < code.size(); ++i)
    if (code[i] != '.' && (code[i] < '1' || code[i] > '9')) {
      Log::Error("@Sudoku error sudoku code, bad character at " + std::to_string(i) + "!");
      return false;
    }
  sudokuCode_ = std::string(code);
  // Accepting a code drops all digits and notes of the player, and pointers from GetNode no longer
  // hold.
  _lstNode.clear();
  _lstNode.reserve(81);
  for (int i = 0; i < 81; ++i) {
    char ch = code[i];
    _lstNode.emplace_back(i, ch == '.' ? 0 : ch - '0', ch != '.');
  }
  return true;
}

const SudokuNode* Sudoku::GetNode(int index) const {
  if (index < 0 || index >= static_cast<int>(_lstNode.size())) return nullptr;
  return &_lstNode[index];
}

SudokuNode* Sudoku::GetNode(int index) {
  if (index < 0 || index >= static_cast<int>(_lstNode.size())) return nullptr;
  return &_lstNode[index];
}

// A null cells pointer stands for a unit number outside 1 to 9 and gives an empty list, as does a
// board without cells.
std::vector<const SudokuNode*> Sudoku::UnitNodes(const std::array<int, 9>* cells) const {
  std::vector<const SudokuNode*> out;
  if (!cells || _lstNode.empty()) return out;
  for (int i : *cells) out.push_back(&_lstNode[i]);
  return out;
}

std::vector<const SudokuNode*> Sudoku::GetRowNodes(int row) const {
  return UnitNodes(row >= 1 && row <= 9 ? &SudokuTool::RowCells(row) : nullptr);
}
std::vector<const SudokuNode*> Sudoku::GetColNodes(int col) const {
  return UnitNodes(col >= 1 && col <= 9 ? &SudokuTool::ColCells(col) : nullptr);
}
std::vector<const SudokuNode*> Sudoku::GetBlockNodes(int block) const {
  return UnitNodes(block >= 1 && block <= 9 ? &SudokuTool::BlockCells(block) : nullptr);
}

bool Sudoku::IsEqual(const Sudoku& other) const {
  if (sudokuCode_ != other.sudokuCode_ || _lstNode.size() != other._lstNode.size()) return false;
  for (size_t i = 0; i < _lstNode.size(); ++i) {
    const SudokuNode& a = _lstNode[i];
    const SudokuNode& b = other._lstNode[i];
    if (a.isRaw != b.isRaw || a.num != b.num || a.lstCandidate.size() != b.lstCandidate.size()) return false;
    // One direction is enough: the sizes match and neither list holds duplicates. Note order is
    // ignored.
    for (int c : b.lstCandidate)
      if (!a.lstCandidate.Contains(c)) return false;
  }
  return true;
}

// The cell's own digit is skipped, so a filled cell can be tested for clashes too. It doesn't
// report whether the cell is empty or a given.
bool Sudoku::CanFill(int index, int d) const {
  const SudokuNode* n = GetNode(index);
  if (!n) return false;
  for (const auto* unit : {&SudokuTool::BlockCells(n->block), &SudokuTool::RowCells(n->row),
                           &SudokuTool::ColCells(n->col)})
    for (int i : *unit)
      if (i != index && _lstNode[i].num == d) return false;
  return true;
}

bool Sudoku::FillNum(int index, int d) {
  SudokuNode* n = GetNode(index);
  if (!n) return false;
  if (n->isRaw) {
    Log::Warning("@Sudoku raw node can not fill num!");
    return false;
  }
  // Setting the same digit again counts as no change. A different one overwrites the player's
  // digit, and a clash with other cells is not refused.
  if (n->num == d || d < 1 || d > 9) return false;
  n->num = d;
  // Must follow the assignment, since the pass reads the new digit to clear this cell's notes and
  // strike it from its peers.
  AmendCandidate();
  return true;
}

void Sudoku::AmendCandidate() {
  for (SudokuNode& n : _lstNode) {
    if (n.num > 0) {
      n.ClearCandidate();
      continue;
    }
    // Runs backwards because a removal shifts the later notes down; going forwards would skip the
    // note after each removed one.
    for (int k = n.lstCandidate.size() - 1; k >= 0; --k) {
      int c = n.lstCandidate[k];
      if (!CanFill(n.index, c)) n.RemoveCandidate(c);
    }
  }
}

bool Sudoku::FillCandidate(int index, int c) {
  SudokuNode* n = GetNode(index);
  if (!n) return false;
  if (n->isRaw) {
    Log::Warning("@Sudoku raw node can not fill candidate!");
    return false;
  }
  if (n->num >= 1) {
    Log::Warning("@Sudoku num node can not fill candidate!");
    return false;
  }
  // A note that clashes with a placed digit is accepted; only a repeat or a value outside 1 to 9
  // returns false.
  return n->lstCandidate.Add(c);
}

bool Sudoku::RemoveCandidate(int index, int c) {
  SudokuNode* n = GetNode(index);
  if (!n) return false;
  if (n->isRaw) {
    Log::Warning("@Sudoku raw node can not remove candidate!");
    return false;
  }
  if (n->num >= 1) {
    Log::Warning("@Sudoku num node can not remove candidate!");
    return false;
  }
  return n->lstCandidate.Remove(c);
}

bool Sudoku::HasCandidate(int index, int c) const {
  const SudokuNode* n = GetNode(index);
  return n && !n->isRaw && n->num == 0 && n->lstCandidate.Contains(c);
}

// Decides for ClearNode as well, so givens and cells that are already blank report no change.
bool Sudoku::CanClear(int index) const {
  const SudokuNode* n = GetNode(index);
  if (!n || n->isRaw) return false;
  return n->num != 0 || !n->lstCandidate.empty();
}

bool Sudoku::ClearNode(int index) {
  if (!CanClear(index)) return false;
  SudokuNode* n = GetNode(index);
  n->num = 0;
  n->ClearCandidate();
  return true;
}

void Sudoku::Reset() {
  for (int i = 0; i < static_cast<int>(_lstNode.size()); ++i) ClearNode(i);
}

void Sudoku::AutoCandidate(int index) {
  SudokuNode* n = GetNode(index);
  if (!n) return;
  // Old notes go first, so the result depends on the placed digits alone. A filled cell ends up
  // without notes.
  n->ClearCandidate();
  if (n->num != 0) return;
  for (int d = 1; d <= 9; ++d)
    if (CanFill(index, d)) n->AddCandidate(d);
}

void Sudoku::AutoCandidate() {
  for (int i = 0; i < static_cast<int>(_lstNode.size()); ++i) AutoCandidate(i);
}

// Says only that no cell is empty; clashing digits still count as full.
bool Sudoku::IsFull() const {
  if (_lstNode.empty()) return false;
  return std::all_of(_lstNode.begin(), _lstNode.end(), [](const SudokuNode& n) { return n.num != 0; });
}

int Sudoku::GetRelation(int a, int b) const {
  const SudokuNode* x = GetNode(a);
  const SudokuNode* y = GetNode(b);
  if (!x || !y) return 0;
  int bits = 0;
  // Two empty cells both hold 0, so the digit has to be at least 1 to count as shared. Empty cells
  // 0 and 1 share row 1 and block 1, which gives 4 + 16 = 20.
  if (x->num >= 1 && y->num >= 1 && x->num == y->num) bits |= 1 << NodeRelation::SAME_NUM;
  if (x->row == y->row) bits |= 1 << NodeRelation::SAME_ROW;
  if (x->col == y->col) bits |= 1 << NodeRelation::SAME_COL;
  if (x->block == y->block) bits |= 1 << NodeRelation::SAME_BLOCK;
  return bits;
}

std::vector<int> Sudoku::GetRelationNodes(int index) const {
  std::vector<int> out;
  const SudokuNode* n = GetNode(index);
  if (!n) return out;
  for (const SudokuNode& o : _lstNode)
    if (o.row == n->row || o.col == n->col || o.block == n->block) out.push_back(o.index);
  return out;
}

int Sudoku::GetRemainNumCnt(int d) const {
  int held = 0;
  for (const SudokuNode& n : _lstNode)
    if (n.num == d) ++held;
  // Clashing digits count as well, so ten cells holding d give -1.
  return 9 - held;
}

int Sudoku::GetLegalNumCnt(int d) const {
  int legal = 0;
  for (const SudokuNode& n : _lstNode)
    if (n.num == d && CanFill(n.index, d)) ++legal;
  return legal;
}

}  // namespace game::sudoku
