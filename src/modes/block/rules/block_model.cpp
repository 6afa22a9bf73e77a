/*
 * Keeps the play state of one level and applies the placement rules to it. BlockModel holds the
 * level, the selected piece, the tipped pieces and a map from piece index to the map index of its
 * box's top-left cell; BlockModelProxy reads and changes that shared state. Enter comes first; a
 * drag then runs SelectShape, GetNearestCanPlacePos and PlaceShape. PlaceShape does not test the
 * rules, so the place must come from a query made beforehand.
 */
#include "modes/block/rules/block_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace game::block {

// ---- model ----

BlockModel& BlockModel::inst() {
  static BlockModel model;
  return model;
}

// The data is not checked here and should have passed ValidateLevel. Init then drops the old
// placements and tips, whose indexes would mean other pieces in the new level.
void BlockModel::Enter(int mode_, int level_, BlockLevelData data) {
  mode = mode_;
  level = level_;
  levelData = std::move(data);
  Init();
}

void BlockModel::Init() {
  selectShapeIndex = -1;
  dicPlacedShape.clear();
  lstTipPlacedShape.clear();
}

// Leaves mode, level and levelData alone, so the record stays readable until the next Enter.
void BlockModel::Dispose() {
  selectShapeIndex = -1;
  dicPlacedShape = {};
  lstTipPlacedShape = {};
}

// ---- rules ----

BlockModelProxy& BlockModelProxy::inst() {
  // Asking for the model here builds it before the proxy, so at exit the proxy is destroyed first.
  static BlockModelProxy proxy(BlockModel::inst());
  return proxy;
}

// Gives null for -1 and for indexes past the list. The pointer does not outlive the next Enter,
// which replaces the list.
const BlockShapeData* BlockModelProxy::Shape(int shapeIndex) const {
  const auto& shapes = _model.levelData.lstShape;
  if (shapeIndex < 0 || static_cast<size_t>(shapeIndex) >= shapes.size()) return nullptr;
  return &shapes[shapeIndex];
}

// The sums are one past the last cell, hence <=: on a map 5 wide, a piece 2 wide fits at column 3
// (3 + 2 = 5) but not at 4.
bool BlockModelProxy::IsShapeInRange(int shapeX, int shapeY, int shapeWidth, int shapeHeight) const {
  const BlockLevelData& l = _model.levelData;
  return shapeX >= 0 && shapeY >= 0 && shapeX + shapeWidth <= l.mapWidth && shapeY + shapeHeight <= l.mapHeight;
}

int BlockModelProxy::GetMapIndex(int column, int line) const { return column + _model.levelData.mapWidth * line; }

void BlockModelProxy::GetColumnAndLine(int mapIndex, int& column, int& line) const {
  const int w = _model.levelData.mapWidth;
  // Before a level is entered the width is 0; this avoids the division and gives -1, -1.
  if (w <= 0) {
    column = line = -1;
    return;
  }
  column = mapIndex % w;
  line = mapIndex / w;
}

BlockGridPos BlockModelProxy::GetColumnAndLine(int mapIndex) const {
  BlockGridPos p;
  GetColumnAndLine(mapIndex, p.column, p.line);
  return p;
}

bool BlockModelProxy::IsGuideLevel() const {
  return std::to_string(_model.mode) + "_" + std::to_string(_model.level) == BlockDefine::GUIDE_LEVEL;
}

std::vector<int> BlockModelProxy::GetShapeCells(int shapeIndex, int mapIndex) const {
  std::vector<int> out;
  const BlockShapeData* s = Shape(shapeIndex);
  if (!s || s->width <= 0) return out;
  int column = 0, line = 0;
  GetColumnAndLine(mapIndex, column, line);
  for (size_t i = 0; i < s->lstGrid.size(); ++i)
    if (s->lstGrid[i] != 0)
      out.push_back(GetMapIndex(column + static_cast<int>(i) % s->width, line + static_cast<int>(i) / s->width));
  return out;
}

// Compares covered cells, not boxes, so one piece may fill the empty corner of another's box.
bool BlockModelProxy::IsShapeOverlap(int shapeIndex1, int mapGridIndex1, int shapeIndex2, int mapGridIndex2) const {
  const std::vector<int> a = GetShapeCells(shapeIndex1, mapGridIndex1);
  const std::vector<int> b = GetShapeCells(shapeIndex2, mapGridIndex2);
  for (int c : a)
    if (std::find(b.begin(), b.end(), c) != b.end()) return true;
  return false;
}

bool BlockModelProxy::CanPlaceShape(int placeColumn, int placeLine, int shapeIndex) const {
  const BlockShapeData* s = Shape(shapeIndex);
  if (!s) return false;
  const BlockLevelData& l = _model.levelData;
  if (IsGuideLevel()) {
    // The cell must lie on the board too, or a column past the edge would alias the
    // answer's index on the next line.
    return placeColumn >= 0 && placeColumn < l.mapWidth && placeLine >= 0 && placeLine < l.mapHeight &&
           GetMapIndex(placeColumn, placeLine) == s->tipPos;
  }
  // Must come before the cell tests: cells of a box past the right edge would wrap to the next
  // line and be judged there.
  if (!IsShapeInRange(placeColumn, placeLine, s->width, s->height)) return false;
  const int at = GetMapIndex(placeColumn, placeLine);
  for (int cell : GetShapeCells(shapeIndex, at))
    if (static_cast<size_t>(cell) >= l.lstMapGrid.size() ||
        l.lstMapGrid[cell] != static_cast<int>(BlockMapGridState::CAN_PLACE))
      return false;
  // The piece itself is skipped, so its present place does not block a move.
  for (const auto& [other, otherAt] : _model.dicPlacedShape)
    if (other != shapeIndex && IsShapeOverlap(shapeIndex, at, other, otherAt)) return false;
  return true;
}

bool BlockModelProxy::IsGameFinish() const {
  // Counts are enough: the map has one entry per piece and PlaceShape ignores unknown indexes.
  return _model.dicPlacedShape.size() >= _model.levelData.lstShape.size();
}

BlockGridPos BlockModelProxy::GetNearestCanPlacePos(float posX, float posY, int shapeIndex) const {
  BlockGridPos result;
  float best = std::numeric_limits<float>::max();
  const BlockLevelData& l = _model.levelData;
  for (int column = 0; column < l.mapWidth; ++column)
    for (int line = 0; line < l.mapHeight; ++line) {
      const float dx = posX - static_cast<float>(column), dy = posY - static_cast<float>(line);
      // The limit is per axis and inclusive: from x = 3.0, columns 1 to 5 are tried.
      if (std::fabs(dx) > 2.0f || std::fabs(dy) > 2.0f) continue;
      const float d = dx * dx + dy * dy;
      // The cheap distance test spares the rule check for cells that could not win. Strict < keeps
      // the first of equals: at x = 2.5, columns 2 and 3 are equally far and 2 stays.
      if (d < best && CanPlaceShape(column, line, shapeIndex)) {
        best = d;
        result = {column, line};
      }
    }
  return result;
}

// The lowest free index wins, so tips follow tray order.
int BlockModelProxy::GetUnplaceShapeIndex() const {
  const int n = static_cast<int>(_model.levelData.lstShape.size());
  for (int i = 0; i < n; ++i)
    if (!_model.dicPlacedShape.contains(i)) return i;
  return -1;
}

// ---- state changes ----

void BlockModelProxy::SelectShape(int shapeIndex) {
  // Picking a piece up also takes it off the board, so a drop that finds no place leaves it
  // unplaced.
  _model.selectShapeIndex = shapeIndex;
  _model.dicPlacedShape.erase(shapeIndex);
}

// Replaces an earlier place of the same piece and leaves the selection for the caller to clear.
void BlockModelProxy::PlaceShape(int shapeIndex, BlockGridPos pos) {
  if (!Shape(shapeIndex)) return;
  _model.dicPlacedShape[shapeIndex] = GetMapIndex(pos.column, pos.line);
}

void BlockModelProxy::SetShapeUnplace(int shapeIndex) { _model.dicPlacedShape.erase(shapeIndex); }

BlockTipResult BlockModelProxy::TipShape() {
  BlockTipResult out;
  out.shapeIndex = GetUnplaceShapeIndex();
  if (out.shapeIndex < 0) return out;
  const int tipPos = _model.levelData.lstShape[out.shapeIndex].tipPos;
  // Collected first and erased afterwards, because erasing inside the loop would invalidate the
  // iterator it stands on.
  for (const auto& [other, otherAt] : _model.dicPlacedShape)
    if (IsShapeOverlap(out.shapeIndex, tipPos, other, otherAt)) out.sentBack.push_back(other);
  for (int i : out.sentBack) _model.dicPlacedShape.erase(i);
  _model.dicPlacedShape[out.shapeIndex] = tipPos;
  auto& tips = _model.lstTipPlacedShape;
  // A tipped piece can leave the board and be tipped again; the search keeps it listed once.
  if (std::find(tips.begin(), tips.end(), out.shapeIndex) == tips.end()) tips.push_back(out.shapeIndex);
  return out;
}

// Tipped pieces stay: with 0, 1 and 2 placed and 1 tipped, 0 and 2 come off and are returned.
std::vector<int> BlockModelProxy::ResetShapes() {
  std::vector<int> out;
  const auto& tips = _model.lstTipPlacedShape;
  for (const auto& [i, at] : _model.dicPlacedShape)
    if (std::find(tips.begin(), tips.end(), i) == tips.end()) out.push_back(i);
  for (int i : out) _model.dicPlacedShape.erase(i);
  return out;
}

}  // namespace game::block
