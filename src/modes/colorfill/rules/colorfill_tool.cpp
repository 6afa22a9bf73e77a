/*
 * Answers rule and display questions about a ColorFill board from the model held by reference. The
 * model has two sides: the solution (lstColorPointTip over lstGridPointTip) and the play state
 * (lstColorPoint over lstGridPoint). The set-up methods seed the play side, the colour order and
 * the arrow table from the solution and level data; the length and completion queries then compare
 * the two sides. Arrow checks read lstArrow, so SetArrowTip has to run after a level is loaded.
 * The static helpers need no model and work on whatever board or values they are given.
 */
#include "modes/colorfill/rules/colorfill_tool.h"

#include <algorithm>

namespace game::colorfill {

namespace {

// Indexed by the numeric value of ColorType, as is kColors in GetTextColor, so both tables must
// follow the enum's order. If kColorCount grows without a new name here, the code still compiles
// and the extra slot is a null pointer.
constexpr const char* kColorNames[kColorCount] = {"black", "blue", "cyan",   "green1", "green",
                                                  "orange", "pink", "purple", "red",    "yellow"};

// The IsPathColor test comes before the cast so that NONE never becomes an array index.
const char* ColorName(ColorType c) { return IsPathColor(c) ? kColorNames[static_cast<int>(c)] : ""; }

// A list the level doesn't have counts as an empty one.
bool Contains(const std::optional<std::vector<int32_t>>& list, int v) {
  return list && std::find(list->begin(), list->end(), v) != list->end();
}

// Turns a position into a node, or null when it is off the board. Links use a negative value for
// "no neighbour", so callers can pass lastPoint or nextPoint straight in and test the result. The
// pointer refers into the board itself and must not be kept across a resize.
const PointStruct* At(const GridBoard& board, int pos) {
  return pos >= 0 && pos < static_cast<int>(board.size()) ? &board[pos] : nullptr;
}

}  // namespace

ColorFillTool& ColorFillTool::inst() {
  static ColorFillTool tool(ColorFillModel::inst());
  return tool;
}

// ---- set-up ----

void ColorFillTool::SetStartPoint() {
  GridPathModel& m = _colorFillModel;
  // Only the start cells are rewritten below. Other nodes of lstGridPoint keep their colour and
  // links, so the play board has to be reset before this call.
  m.lstColorPoint.Clear();
  for (const auto& [color, path] : m.lstColorPointTip) {
    const int start = GetFirstPoint(path, m.lstGridPointTip);
    if (start < 0) continue;
    // A path holds positions on the solution board; the node's idx is the matching position on the
    // play board.
    const int idx = m.lstGridPointTip[start].idx;
    if (idx < 0 || idx >= static_cast<int>(m.lstGridPoint.size())) continue;
    PointStruct& p = m.lstGridPoint[idx];
    p.colorType = m.lstGridPointTip[start].colorType;
    p.lastPoint = p.nextPoint = -1;
    // The play path now counts one cell, so a colour with a 5-cell solution begins with 4
    // remaining.
    m.lstColorPoint[p.colorType] = {idx};
  }
}

void ColorFillTool::SetColorTipOrder() {
  GridPathModel& m = _colorFillModel;
  m.lstTipOrder.clear();
  // Appends the colours that `pick` accepts and that aren't listed yet. With a lock-only red, a
  // key-only blue and a green touching neither, in that order, the four passes give blue, red,
  // green.
  auto pass = [&](auto&& pick) {
    for (const auto& [color, path] : m.lstColorPointTip)
      if (color != ColorType::NONE && pick(color) &&
          std::find(m.lstTipOrder.begin(), m.lstTipOrder.end(), color) == m.lstTipOrder.end())
        m.lstTipOrder.push_back(color);
  };
  pass([&](ColorType c) { return IsOnlyKeyList(c); });
  pass([&](ColorType c) { return IsKeyAndLockList(c); });
  pass([&](ColorType c) { return IsOnlyLockList(c); });
  // Accepts everything, so it relies on the duplicate test in `pass` to add just the colours left
  // over.
  pass([](ColorType) { return true; });
}

void ColorFillTool::SetPlainTipOrder() {
  GridPathModel& m = _colorFillModel;
  // Replaces the same list that SetColorTipOrder fills, so the call made last decides the order.
  m.lstTipOrder.clear();
  for (const auto& [color, path] : m.lstColorPointTip)
    if (color != ColorType::NONE) m.lstTipOrder.push_back(color);
}

void ColorFillTool::SetArrowTip() {
  GridPathModel& m = _colorFillModel;
  // Cleared before the early return, otherwise a level without arrows would keep those of the
  // previous level.
  m.lstArrow.clear();
  if (!m.levelData || !m.levelData->lstArrowList) return;
  // Keyed by cell idx; if two entries share a cell, the later one wins.
  for (const Arrow& a : *m.levelData->lstArrowList) m.lstArrow[a.idx] = a;
}

// ---- shapes, lengths, completion ----

int ColorFillTool::GetFirstPoint(const std::vector<int32_t>& _lstPoint, const GridBoard& board) const {
  // Positions off the board are skipped. An empty path, or one whose nodes all have a predecessor,
  // ends in -1.
  for (int pos : _lstPoint)
    if (const PointStruct* p = At(board, pos); p && p->lastPoint < 0) return pos;
  return -1;
}

// The order of the tests matters: the start is recognised by its place at the front of the path,
// not by its links, and a node without a successor is an END before its predecessor is looked at.
ShapeType ColorFillTool::GetShapeType(const GridBoard& board, int pos, const std::vector<int32_t>* path) {
  const PointStruct* p = At(board, pos);
  // A path of one cell has no direction yet, so a lone start stays INIT.
  if (!p || !path || path->size() <= 1) return ShapeType::INIT;
  if (path->front() == pos) return ShapeType::START;
  if (p->nextPoint < 0) return ShapeType::END;
  if (p->lastPoint < 0) return ShapeType::INIT;
  const PointStruct* l = At(board, p->lastPoint);
  const PointStruct* n = At(board, p->nextPoint);
  if (!l || !n) return ShapeType::INIT;
  // Compares the two neighbours with each other, not with the node. Around (2,2), neighbours (2,1)
  // and (2,3) share a row and give LINE; (1,2) and (2,3) share neither row nor column and give
  // CORNER.
  return (l->row == n->row || l->col == n->col) ? ShapeType::LINE : ShapeType::CORNER;
}

ShapeType ColorFillTool::GetShapeType(int pos) const {
  const GridPathModel& m = _colorFillModel;
  const PointStruct* p = At(m.lstGridPoint, pos);
  if (!p) return ShapeType::INIT;
  // The path is found through the node's own colour; a colour without a play path gives null and
  // so INIT.
  return GetShapeType(m.lstGridPoint, pos, m.lstColorPoint.Find(p->colorType));
}

int ColorFillTool::GetColorInitLength(ColorType colorType) const {
  const auto* path = _colorFillModel.lstColorPointTip.Find(colorType);
  return path ? static_cast<int>(path->size()) : 0;
}

int ColorFillTool::GetColorCurrCount(ColorType colorType) const {
  const auto* path = _colorFillModel.lstColorPoint.Find(colorType);
  return path ? static_cast<int>(path->size()) : 0;
}

int ColorFillTool::GetColorRemainLength(ColorType colorType) const {
  // A 5-cell solution with 2 cells drawn leaves 3. The result turns negative if the play path is
  // longer than the solution.
  return GetColorInitLength(colorType) - GetColorCurrCount(colorType);
}

bool ColorFillTool::IsColorComplete(ColorType colorType) const {
  // Compares lengths only: another route with the same number of cells also completes the colour.
  return GetColorCurrCount(colorType) == GetColorInitLength(colorType);
}

bool ColorFillTool::IsCompleteLevel() const {
  // Walks the solution's colours, so a model without solution paths counts as complete.
  for (const auto& [color, path] : _colorFillModel.lstColorPointTip)
    if (!IsColorComplete(color)) return false;
  return true;
}

int ColorFillTool::GetGridLimitNum(int index) const {
  const GridPathModel& m = _colorFillModel;
  if (!m.levelData || index < 0 || index >= static_cast<int>(m.levelData->lstGridData.size())) return 0;
  const Grid& g = m.levelData->lstGridData[index];
  if (g.colorType == ColorType::NONE) return 0;
  // pt counts from 0 along the path: in a 6-cell path the cell with pt 2 gives 6 - 2 - 1 = 3, and
  // the last one, pt 5, gives 0.
  return GetColorInitLength(g.colorType) - g.pt - 1;
}

// ---- special cells ----

bool ColorFillTool::PassesOver(ColorType colorType, const std::optional<std::vector<int32_t>>& cells) const {
  const GridPathModel& m = _colorFillModel;
  const auto* path = m.lstColorPointTip.Find(colorType);
  if (!path || !cells) return false;
  for (int pos : *path)
    if (Contains(cells, m.lstGridPointTip[pos].idx)) return true;
  return false;
}

bool ColorFillTool::IsOnlyKeyList(ColorType c) const {
  const auto& d = _colorFillModel.levelData;
  if (!d || !d->lstKeys) return false;
  // With no lock list, PassesOver returns false for it and the key alone decides.
  return PassesOver(c, d->lstKeys) && !PassesOver(c, d->lstLocks);
}

bool ColorFillTool::IsKeyAndLockList(ColorType c) const {
  const auto& d = _colorFillModel.levelData;
  if (!d || !d->lstKeys || !d->lstLocks) return false;
  return PassesOver(c, d->lstKeys) && PassesOver(c, d->lstLocks);
}

bool ColorFillTool::IsOnlyLockList(ColorType c) const {
  const auto& d = _colorFillModel.levelData;
  if (!d || !d->lstLocks) return false;
  return PassesOver(c, d->lstLocks) && !PassesOver(c, d->lstKeys);
}

// Takes a cell idx, not a board position; callers that hold a position go through the node first.
bool ColorFillTool::IsArrowGrid(int index) const { return _colorFillModel.lstArrow.contains(index); }

// In a two-part name the second part is the way out, so LEFT_UP leaves upwards. Rows grow
// downwards. Only the side is tested, not adjacency: from RIGHT_UP at (3,3), a move to (2,3)
// passes and one to (3,4) doesn't.
bool ColorFillTool::ArrowAllowsExit(ArrowType dir, int row, int col, int toRow, int toCol) {
  switch (dir) {
    case ArrowType::UP: case ArrowType::LEFT_UP: case ArrowType::RIGHT_UP: return toRow < row;
    case ArrowType::DOWN: case ArrowType::LEFT_DOWN: case ArrowType::RIGHT_DOWN: return toRow > row;
    case ArrowType::RIGHT: case ArrowType::DOWN_RIGHT: case ArrowType::UP_RIGHT: return toCol > col;
    case ArrowType::LEFT: case ArrowType::DOWN_LEFT: case ArrowType::UP_LEFT: return toCol < col;
  }
  return true;
}

// (row, col) is the arrow cell, (fromRow, fromCol) the head arriving into it.
bool ColorFillTool::ArrowAllowsEntry(ArrowType dir, int row, int col, int fromRow, int fromCol) {
  switch (dir) {
    // A straight arrow limits only the way out, so it may be entered from any side.
    case ArrowType::UP: case ArrowType::DOWN: case ArrowType::RIGHT: case ArrowType::LEFT: return true;
    // entered through the right side: the head lies right of the arrow cell
    case ArrowType::RIGHT_UP: case ArrowType::RIGHT_DOWN: return fromCol > col;
    case ArrowType::LEFT_UP: case ArrowType::LEFT_DOWN: return fromCol < col;
    // The first part of the name is the side of entry. DOWN_RIGHT at (2,2) accepts a head at (3,2)
    // and, through ArrowAllowsExit, lets it go on to (2,3).
    case ArrowType::DOWN_RIGHT: case ArrowType::DOWN_LEFT: return fromRow > row;
    case ArrowType::UP_RIGHT: case ArrowType::UP_LEFT: return fromRow < row;
  }
  return true;
}

bool ColorFillTool::IsRightNextDirection(int lastPoint, int nextPoint) const {
  const GridPathModel& m = _colorFillModel;
  const PointStruct* head = At(m.lstGridPoint, lastPoint);
  const PointStruct* target = At(m.lstGridPoint, nextPoint);
  if (!head || !target) return false;
  auto it = m.lstArrow.find(head->idx);
  // The arrow under the head governs this test; a head on an ordinary cell may leave freely.
  if (it == m.lstArrow.end()) return true;
  return ArrowAllowsExit(it->second.dir, head->row, head->col, target->row, target->col);
}

bool ColorFillTool::IsRightLastDirection(int lastPoint, int nextPoint) const {
  const GridPathModel& m = _colorFillModel;
  const PointStruct* head = At(m.lstGridPoint, lastPoint);
  const PointStruct* target = At(m.lstGridPoint, nextPoint);
  if (!head || !target) return false;
  auto it = m.lstArrow.find(target->idx);
  // Here the arrow under the target governs; an ordinary target may be entered from any side.
  if (it == m.lstArrow.end()) return true;
  return ArrowAllowsEntry(it->second.dir, target->row, target->col, head->row, head->col);
}

bool ColorFillTool::IsArrowRight(int lastPoint, int nextPoint) const {
  const GridPathModel& m = _colorFillModel;
  const PointStruct* head = At(m.lstGridPoint, lastPoint);
  const PointStruct* target = At(m.lstGridPoint, nextPoint);
  if (!head || !target) return false;
  const bool headArrow = IsArrowGrid(head->idx), targetArrow = IsArrowGrid(target->idx);
  if (!headArrow && !targetArrow) return true;
  // Stepping back onto the head's own predecessor is allowed whatever the arrows say; without this
  // a path couldn't be withdrawn across an arrow.
  if (head->colorType == target->colorType && head->lastPoint == nextPoint) return true;
  if (headArrow) return IsRightNextDirection(lastPoint, nextPoint);
  return IsRightLastDirection(lastPoint, nextPoint);
}

// ---- names and colours ----

std::string ColorFillTool::GetGridColorResName(ColorType colorType, ShapeType shapeType, bool isLock) {
  // A lock hides the colour, so it is tested first.
  if (isLock) return "lock";
  if (!IsPathColor(colorType)) return "bottom";
  // The suffix is the number of the ShapeType value, so renumbering that enum changes which images
  // are requested.
  return std::string(ColorName(colorType)) + "_" + std::to_string(static_cast<int>(shapeType));
}

std::string ColorFillTool::GetArrowUrlName(ArrowType type) {
  switch (type) {
    // The four straight arrows share one image, which GetArrowIconRotation turns; the bent ones
    // have their own images and stay at 0.
    case ArrowType::UP: case ArrowType::DOWN: case ArrowType::RIGHT: case ArrowType::LEFT: return ArrowName::STRAIGHT;
    case ArrowType::DOWN_LEFT: return ArrowName::DOWN_LEFT;
    case ArrowType::DOWN_RIGHT: return ArrowName::DOWN_RIGHT;
    case ArrowType::LEFT_DOWN: return ArrowName::LEFT_DOWN;
    case ArrowType::LEFT_UP: return ArrowName::LEFT_UP;
    case ArrowType::RIGHT_DOWN: return ArrowName::RIGHT_DOWN;
    case ArrowType::RIGHT_UP: return ArrowName::RIGHT_UP;
    case ArrowType::UP_LEFT: return ArrowName::UP_LEFT;
    case ArrowType::UP_RIGHT: return ArrowName::UP_RIGHT;
  }
  return ArrowName::STRAIGHT;
}

std::string ColorFillTool::GetColorEffectName(ColorType colorType, int effectCount) {
  if (!IsPathColor(colorType)) return "black";
  return std::string(ColorName(colorType)) + "_fps_" + std::to_string(effectCount);
}

uint32_t ColorFillTool::GetTextColor(ColorType colorType) {
  // Same order as kColorNames: index 8 is "red" there and 0xFC4964 here.
  static constexpr uint32_t kColors[kColorCount] = {0x6E6EF5, 0x12B4DB, 0x02C09B, 0x23AEA9, 0x95AB22,
                                                    0xF48827, 0xEE4288, 0xB059F2, 0xFC4964, 0xC07732};
  return IsPathColor(colorType) ? kColors[static_cast<int>(colorType)] : kPlainTextColor;
}

float ColorFillTool::GetArrowIconRotation(ArrowType type) {
  switch (type) {
    case ArrowType::UP: return 180.0f;
    case ArrowType::RIGHT: return -90.0f;
    case ArrowType::LEFT: return 90.0f;
    default: return 0.0f;
  }
}

// ---- orientation ----

SpriteOrientation ColorFillTool::StartPointOrientation(const GridBoard& board, int pos, int maxCol, int maxRow) {
  const PointStruct* p = At(board, pos);
  const PointStruct* n = p ? At(board, p->nextPoint) : nullptr;
  if (!p || !n) return {};
  // "more than half" of the board's width or height
  const bool right = p->col * 2 > maxCol, low = p->row * 2 > maxRow;
  // The angle follows the direction of the next cell. The mirroring looks across that direction:
  // the column half for vertical moves, the row half for horizontal ones. With maxCol 6, a start
  // in column 4 heading down gets -90 and -1.
  if (n->row > p->row) return {-90.0f, right ? -1.0f : 1.0f};
  if (n->row < p->row) return {90.0f, right ? 1.0f : -1.0f};
  if (n->col > p->col) return {180.0f, low ? 1.0f : -1.0f};
  return {0.0f, low ? -1.0f : 1.0f};
}

SpriteOrientation ColorFillTool::CornerPointOrientation(const GridBoard& board, int pos) {
  const PointStruct* p = At(board, pos);
  const PointStruct* l = p ? At(board, p->lastPoint) : nullptr;
  const PointStruct* n = p ? At(board, p->nextPoint) : nullptr;
  if (!p || !l || !n) return {};
  // Pools both neighbours, so the direction of travel doesn't matter: left-to-below and
  // below-to-left look the same.
  auto has = [&](auto pred) { return pred(*l) || pred(*n); };
  const bool below = has([&](const PointStruct& q) { return q.row > p->row; });
  const bool above = has([&](const PointStruct& q) { return q.row < p->row; });
  const bool right = has([&](const PointStruct& q) { return q.col > p->col; });
  const bool left = has([&](const PointStruct& q) { return q.col < p->col; });
  if (below && right) return {-90.0f, 1.0f};
  if (above && left) return {90.0f, 1.0f};
  if (above && right) return {180.0f, 1.0f};
  // What remains for a true corner is below and left, the image's unturned position.
  return {0.0f, 1.0f};
}

SpriteOrientation ColorFillTool::LinePointOrientation(const GridBoard& board, int pos) {
  const PointStruct* p = At(board, pos);
  const PointStruct* n = p ? At(board, p->nextPoint) : nullptr;
  if (!p || !n) return {};
  // One neighbour is enough, since on a straight piece the other lies on the same row or column.
  return {n->row == p->row ? 0.0f : 90.0f, 1.0f};
}

SpriteOrientation ColorFillTool::EndPointOrientation(const GridBoard& board, int pos) {
  const PointStruct* p = At(board, pos);
  const PointStruct* l = p ? At(board, p->lastPoint) : nullptr;
  if (!p || !l) return {};
  // An end has no successor, so its predecessor gives the direction. The angles match
  // StartPointOrientation for the same travel: downwards is -90 in both, rightwards 180.
  if (l->row < p->row) return {-90.0f, 1.0f};
  if (l->row > p->row) return {90.0f, 1.0f};
  if (l->col < p->col) return {180.0f, 1.0f};
  return {0.0f, 1.0f};
}

SpriteOrientation ColorFillTool::GetOrientation(const GridBoard& board, int pos, int maxCol, int maxRow,
                                                bool mirrorStart) {
  const PointStruct* p = At(board, pos);
  if (!p || p->colorType == ColorType::NONE) return {};
  // Trusts the stored shapeType and doesn't recompute it, so shapes must be refreshed after a path
  // changes and before this is called.
  switch (p->shapeType) {
    case ShapeType::START: {
      SpriteOrientation o = StartPointOrientation(board, pos, maxCol, maxRow);
      // Drops the mirroring but keeps the rotation.
      if (!mirrorStart) o.scaleY = 1.0f;
      return o;
    }
    case ShapeType::CORNER: return CornerPointOrientation(board, pos);
    case ShapeType::LINE: return LinePointOrientation(board, pos);
    case ShapeType::END: return EndPointOrientation(board, pos);
    case ShapeType::INIT: break;
  }
  return {};
}

SpriteOrientation ColorFillTool::GetOrientation(int pos, bool mirrorStart) const {
  const GridPathModel& m = _colorFillModel;
  // Without level data both limits are 0, so a start beyond column or row 0 counts as right or
  // low.
  const int maxCol = m.levelData ? m.levelData->maxCol : 0, maxRow = m.levelData ? m.levelData->maxRow : 0;
  return GetOrientation(m.lstGridPoint, pos, maxCol, maxRow, mirrorStart);
}

}  // namespace game::colorfill
