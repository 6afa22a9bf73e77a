/*
 * Holds the playable board twice over: as a list of blocks with their cells, and as one flat cell
 * list that answers what stands where. EscapeTool works on plain cell lists and keeps no state, so
 * the search can use it on boards of its own. InitEscapeData fills the blocks, derives the cell
 * list from them and remembers the start key; moves, placements and Reset then have to leave both
 * forms in agreement. RefrehMapInfo is the step from blocks to cells, and FindCells is the step
 * back. Free spans, the exit test and the keys are read from the cell list.
 */
#include "modes/escape/rules/escape_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game::escape {

// ---- EscapeTool ----

EscapeTool::RowCol EscapeTool::GetRowCol(int index, int width) { return {index / width + 1, index % width + 1}; }

// Undoes GetRowCol: on a board 6 wide, index 14 is row 3, column 3, and (3 - 1) * 6 + (3 - 1)
// gives 14 again. A column outside 1 to width lands silently in a neighbouring row, so callers
// check the range first.
int EscapeTool::GetIndex(int row, int col, int width) { return (row - 1) * width + (col - 1); }

std::string EscapeTool::GetMapKey(const std::vector<int>& cells) {
  // The solver makes one key per board it reaches: digits go straight into the string.
  std::string key;
  key.reserve(cells.size() * 3);
  // A 32-bit int needs at most a sign and ten digits, so the conversion cannot run out of room and
  // its error code is not read.
  char digits[12];
  for (size_t i = 0; i < cells.size(); ++i) {
    // Without the separator the lists {1, 11} and {11, 1} would both read 111.
    if (i) key += '|';
    const auto end = std::to_chars(digits, digits + sizeof digits, cells[i]).ptr;
    key.append(digits, end);
  }
  return key;
}

bool EscapeTool::CanEscape(const std::vector<int>& cells, int escaperIndex, const EscapeMap& map) {
  const int width = map.width;
  if (width <= 0) return false;
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (cells[i] != escaperIndex) continue;
    if (first < 0) first = i;
    last = i;
  }
  // A board without its red block cannot be won; never report it as clear.
  if (first < 0) return false;
  // Taking the exit into the range covers the gap whichever side of the block it lies on. With
  // width 6, the red block on 12 and 13 and the exit at 17, the range is 12 to 17, so the loop
  // walks row 3 from column 1 to 6 and wants each cell empty or red.
  const int a = std::min({first, last, map.mapOut});
  const int b = std::max({first, last, map.mapOut});
  const RowCol ra = GetRowCol(a, width), rb = GetRowCol(b, width);
  auto clear = [&](int cell) {
    // An exit outside the cell list counts as blocked rather than being read.
    if (cell < 0 || cell >= static_cast<int>(cells.size())) return false;
    return cells[cell] == -1 || cells[cell] == escaperIndex;
  };
  if (ra.row == rb.row) {
    for (int col = ra.col; col <= rb.col; ++col)
      if (!clear(GetIndex(ra.row, col, width))) return false;
    return true;
  }
  if (ra.col == rb.col) {
    for (int row = ra.row; row <= rb.row; ++row)
      if (!clear(GetIndex(row, ra.col, width))) return false;
    return true;
  }
  return true;
}

EscapeDirection EscapeTool::GetMutexDirection(EscapeDirection direction) {
  switch (direction) {
    case EscapeDirection::Up: return EscapeDirection::Down;
    case EscapeDirection::Down: return EscapeDirection::Up;
    case EscapeDirection::Left: return EscapeDirection::Right;
    case EscapeDirection::Right: return EscapeDirection::Left;
    default: return EscapeDirection::None;
  }
}

std::vector<int> EscapeTool::FindCells(const std::vector<int>& cells, int index) {
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i)
    if (cells[i] == index) out.push_back(i);
  return out;
}

bool EscapeTool::MoveOneCell(std::vector<int>& cells, int width, int height, int index, MoveDirection axis,
                             EscapeDirection direction) {
  const bool vertical = axis == MoveDirection::Vertical;
  const bool fits = vertical ? direction == EscapeDirection::Up || direction == EscapeDirection::Down
                             : direction == EscapeDirection::Left || direction == EscapeDirection::Right;
  // The size check is what lets the row and column tests below vouch for the target: a cell inside
  // the board is then also inside the list.
  if (!fits || width <= 0 || static_cast<int>(cells.size()) != width * height) return false;
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    if (cells[i] != index) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) return false;
  const RowCol f = GetRowCol(first, width), l = GetRowCol(last, width);
  int target = -1, vacated = -1;
  // A one-cell move changes just two entries, the cell ahead of the block and the one at its tail;
  // this relies on the block being contiguous. On a board 6 wide, a block on 13 and 14 going right
  // takes 15 and gives up 13.
  switch (direction) {
    case EscapeDirection::Up:
      if (f.row > 1) target = first - width, vacated = last;
      break;
    case EscapeDirection::Left:
      if (f.col > 1) target = first - 1, vacated = last;
      break;
    case EscapeDirection::Right:
      if (l.col < width) target = last + 1, vacated = first;
      break;
    case EscapeDirection::Down:
      if (l.row < height) target = last + width, vacated = first;
      break;
    default: break;
  }
  // The target is still -1 when the edge of the board stopped the move. Nothing has been written
  // up to here, so a refused move leaves the board as it was.
  if (target < 0 || cells[target] != -1) return false;
  cells[target] = index;
  cells[vacated] = -1;
  return true;
}

std::vector<int> EscapeTool::FreeSpan(const std::vector<int>& cells, int width, int height, int index,
                                      MoveDirection axis) {
  if (width <= 0 || static_cast<int>(cells.size()) != width * height) return {};
  int first = -1;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i)
    if (cells[i] == index) {
      first = i;
      break;
    }
  if (first < 0) return {};
  const RowCol rc = GetRowCol(first, width);
  const bool vertical = axis == MoveDirection::Vertical;
  const int length = vertical ? height : width;
  std::vector<int> span;
  bool seen = false;
  // Another block before the own cells throws away the run so far; one after them ends it. For
  // block 5 in a row reading -1, 2, -1, 5, 5, -1 the first cell is dropped at the 2, and columns 3
  // to 6 remain.
  for (int k = 1; k <= length; ++k) {
    const int cell = vertical ? GetIndex(k, rc.col, width) : GetIndex(rc.row, k, width);
    const int v = cells[cell];
    if (v == -1) {
      span.push_back(cell);
    } else if (v == index) {
      span.push_back(cell);
      seen = true;
    } else if (seen) {
      break;
    } else {
      span.clear();
    }
  }
  return span;
}

int EscapeTool::SnapCell(float position, float firstCellPosition) {
  const double edge = EscapeDef::BLOCK_EDGE;
  // A block released exactly where it began has no drag direction, so it is rounded to its own
  // cell instead of going through the thresholds.
  if (position == firstCellPosition) return static_cast<int>(std::lround(firstCellPosition / edge));
  const double a = position / edge;
  // Floor, not truncation, keeps the fraction in 0 to 1 for positions just before the start of the
  // line.
  int b = static_cast<int>(std::floor(a));
  const double frac = a - b;
  // The two limits mirror each other, since the fraction is measured from the lower boundary.
  // Counted in cells, from 2 a release at 2.3 stays on 2 and one at 2.4 goes to 3; from 3 a
  // release at 2.7 stays on 3 and one at 2.6 goes to 2.
  if (position > firstCellPosition ? frac > 0.35 : frac >= 0.65) ++b;
  return b;
}

// ---- EscapeModel ----

EscapeModel& EscapeModel::inst() {
  static EscapeModel model;
  return model;
}

void EscapeModel::InitEscapeData(const EscapeMap& m, int lvl, int stg) {
  map = m;
  level = lvl;
  stage = stg;
  escaperIndex = -1;
  _dicEscaper.clear();
  for (const auto& c : map.cellData) {
    Escaper e;
    e.index = c.idx;
    e.escape = c.escape;
    e.rawBlockIdxs = c.data;
    e.curBlockIdxs = c.data;
    e.direction = c.direction;
    e.color = c.escape ? EscapeColor::Red
                       : (c.direction == MoveDirection::Horizontal ? EscapeColor::Yellow : EscapeColor::Green);
    if (c.escape) {
      escaperIndex = c.idx;
      escaperDirection = c.direction;
    }
    _dicEscaper.push_back(std::move(e));
  }
  RefrehMapInfo();
  // The key can only be taken once the cell list has been rebuilt; Reset compares against it.
  _rawMapKey = EscapeTool::GetMapKey(_mapInfo);
}

// Starts from an empty board, so cells a block has left need no clearing. Cells out of range are
// passed over, and where two blocks claim one cell the later in level order wins.
void EscapeModel::RefrehMapInfo() {
  const int count = std::max(0, map.CellCount());
  _mapInfo.assign(static_cast<size_t>(count), -1);
  for (const auto& e : _dicEscaper)
    for (int cell : e.curBlockIdxs)
      if (cell >= 0 && cell < count) _mapInfo[cell] = e.index;
}

std::vector<Escaper*> EscapeModel::GetEscapers() {
  std::vector<Escaper*> out;
  for (auto& e : _dicEscaper) out.push_back(&e);
  return out;
}

std::vector<const Escaper*> EscapeModel::GetEscapers() const {
  std::vector<const Escaper*> out;
  for (const auto& e : _dicEscaper) out.push_back(&e);
  return out;
}

Escaper* EscapeModel::GetEscaper(int index) {
  for (auto& e : _dicEscaper)
    if (e.index == index) return &e;
  return nullptr;
}

const Escaper* EscapeModel::GetEscaper(int index) const {
  for (const auto& e : _dicEscaper)
    if (e.index == index) return &e;
  return nullptr;
}

std::vector<int> EscapeModel::GetRectIndxs(int index) const {
  const Escaper* e = GetEscaper(index);
  if (!e) return {};
  return EscapeTool::FreeSpan(_mapInfo, map.width, map.height, index, e->direction);
}

bool EscapeModel::CanEscape() const {
  if (escaperIndex < 0) return false;
  return EscapeTool::CanEscape(_mapInfo, escaperIndex, map);
}

bool EscapeModel::Reset() {
  // Taken before the blocks go back, as the answer concerns the board as the player left it. A
  // block moved away and returned to its start counts as no change.
  const std::string key = EscapeTool::GetMapKey(_mapInfo);
  for (auto& e : _dicEscaper) e.curBlockIdxs = e.rawBlockIdxs;
  RefrehMapInfo();
  return key != _rawMapKey;
}

int EscapeModel::GetFirstBlockIndex(int index) const {
  const Escaper* e = GetEscaper(index);
  return e && !e->curBlockIdxs.empty() ? e->curBlockIdxs.front() : -1;
}

void EscapeModel::Clear() {
  map = EscapeMap{};
  _dicEscaper.clear();
  _mapInfo.clear();
  _rawMapKey.clear();
  escaperIndex = -1;
}

bool EscapeModel::MoveEscaper(int index, EscapeDirection direction) {
  Escaper* e = GetEscaper(index);
  if (!e) return false;
  std::vector<int> cells = _mapInfo;
  if (!EscapeTool::MoveOneCell(cells, map.width, map.height, index, e->direction, direction)) return false;
  _mapInfo = std::move(cells);
  // Here the cell list changes first and the block's cells are read back from it, which also keeps
  // them in increasing order. PlaceEscaper goes the other way round.
  e->curBlockIdxs = EscapeTool::FindCells(_mapInfo, index);
  return true;
}

bool EscapeModel::PlaceEscaper(int index, int lineOffset) {
  Escaper* e = GetEscaper(index);
  if (!e || e->curBlockIdxs.empty()) return false;
  const bool vertical = e->direction == MoveDirection::Vertical;
  const int length = vertical ? map.height : map.width;
  const int n = e->CellCount();
  // Must come before the indices are computed, because a cell past the end of a row would turn
  // into one of the next row.
  if (lineOffset < 0 || lineOffset + n > length) return false;
  // The first cell fixes the row or column the block stays on. With width 6, a horizontal block on
  // 13 and 14 placed at offset 3 stays in row 3 and gets cells 15 and 16.
  const auto rc = EscapeTool::GetRowCol(e->curBlockIdxs.front(), map.width);
  std::vector<int> target;
  for (int k = 0; k < n; ++k)
    target.push_back(vertical ? EscapeTool::GetIndex(lineOffset + 1 + k, rc.col, map.width)
                              : EscapeTool::GetIndex(rc.row, lineOffset + 1 + k, map.width));
  // The span ends at the nearest block on either side, so a block cannot be put down beyond
  // another one. It includes the block's own cells, so the new place may overlap the old.
  const std::vector<int> span = GetRectIndxs(index);
  for (int cell : target)
    if (std::find(span.begin(), span.end(), cell) == span.end()) return false;
  e->curBlockIdxs = std::move(target);
  RefrehMapInfo();
  return true;
}

}  // namespace game::escape
