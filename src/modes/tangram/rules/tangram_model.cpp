/*
 * Keeps which piece lies where in the level being played and decides whether a dragged piece may
 * land. The functions chain: RawTargetPos gives a raw offset, GetAroundPos turns it into ordered
 * candidates, and FindLanding returns the first that CanPlaceShape accepts, for PlaceShape to
 * record. The rules read the model live, so selectIndex must name the dragged piece before a test.
 * Overlap is judged on slightly shrunk copies, which lets neighbours share an edge.
 */
#include "modes/tangram/rules/tangram_model.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "modes/tangram/rules/tangram_defs.h"

namespace game::tangram {

namespace {

// Sums of decimal offsets come out a hair off: a piece 0.1 from its answer must pass.
constexpr double kGuideSlack = 1e-9;

// A polygon with its bounds and its shrunk copy, made only when a test needs it.
struct Shrunk {
  // `known`: the shrunk copy when it was made before.
  Shrunk(const geom::Polygon& p, double distance, const std::vector<geom::Polygon>* known = nullptr)
      : polygon(p), by(distance), bounds(geom::GetBounds(p)), parts_(known) {}

  const geom::Polygon& polygon;
  double by;
  geom::Bounds bounds;

  // Points into own_ once the copy is made, so a Shrunk must not be copied after this call.
  // `polygon` is a reference, so the source has to outlive the object too.
  const std::vector<geom::Polygon>& Parts() {
    if (!parts_) {
      own_ = geom::Offset(polygon, by);
      parts_ = &own_;
    }
    return *parts_;
  }

 private:
  const std::vector<geom::Polygon>* parts_;
  std::vector<geom::Polygon> own_;
};

// Each shrunk copy lies at least 0.049 inside its polygon's bounds, so bounds that share
// less than twice that on an axis cannot hold overlapping copies.
bool BoundsApart(const geom::Bounds& a, const geom::Bounds& b) {
  // A little under 0.049 + 0.049 = 0.098, so rounding never skips a pair that could overlap.
  // Bounds sharing 0.05 on an axis are apart; a gap gives a negative share and is apart as well.
  constexpr double kMargin = 0.09;
  const double x = std::min(a.min.x + a.width, b.min.x + b.width) - std::max(a.min.x, b.min.x);
  const double y = std::min(a.min.y + a.height, b.min.y + b.height) - std::max(a.min.y, b.min.y);
  return x < kMargin || y < kMargin;
}

bool Overlap(Shrunk& a, Shrunk& b) {
  if (BoundsApart(a.bounds, b.bounds)) return false;
  const std::vector<geom::Polygon>& p1 = a.Parts();
  const std::vector<geom::Polygon>& p2 = b.Parts();
  // A piece thinner than its shrink has no inside left to overlap. (A drag never places
  // one: its container shrink, a little deeper, vanishes too.)
  if (p1.empty() || p2.empty()) return false;
  // Crossing outlines settle most overlaps. Without a crossing, one piece may still lie wholly
  // inside the other, or exactly on it: the unequal shrinks then nest instead of coinciding, and
  // the containment tests below catch it.
  for (const geom::Polygon& q1 : p1)
    for (const geom::Polygon& q2 : p2)
      if (geom::EdgesIntersect(q1, q2)) return true;
  for (const geom::Polygon& q2 : p2)
    if (geom::Contains(a.polygon, q2)) return true;
  for (const geom::Polygon& q1 : p1)
    if (geom::Contains(b.polygon, q1)) return true;
  return false;
}

}  // namespace

// ---- model ----

TangramModel& TangramModel::inst() {
  static TangramModel model;
  return model;
}

// Leaves levelData alone, so the level is assigned first and Init called after it.
void TangramModel::Init() {
  dicPlacedPolygon.clear();
  lstTipPlacedShape.clear();
  selectIndex = -1;
  currGuideIndex = 0;
}

void TangramModel::Dispose() {
  if (levelData) levelData->Dispose();
  levelData.reset();
  dicPlacedPolygon.clear();
  lstTipPlacedShape.clear();
  selectIndex = -1;
  currGuideIndex = 0;
}

bool TangramModel::IsTipPlaced(int index) const {
  return std::find(lstTipPlacedShape.begin(), lstTipPlacedShape.end(), index) != lstTipPlacedShape.end();
}

int TangramModel::FirstUnplacedShape() const {
  const int n = ShapeCount();
  for (int i = 0; i < n; ++i)
    if (!IsPlaced(i)) return i;
  return n;
}

// Once all pieces are placed currGuideIndex equals ShapeCount(), which no valid index matches, so
// a guide level then offers nothing to pick.
bool TangramModel::CanPick(int index) const {
  if (index < 0 || index >= ShapeCount() || IsTipPlaced(index)) return false;
  return !IsGuideLevel() || index == currGuideIndex;
}

bool TangramModel::PlaceShape(int index, geom::Polygon polygon) {
  if (index < 0 || index >= ShapeCount()) return false;  // no such piece: nothing to place
  const bool fromTray = !IsPlaced(index);
  dicPlacedPolygon[index] = std::move(polygon);
  RefreshGuideIndex();
  return fromTray;
}

// Erasing an index that is not there does nothing. The guide index is not touched here; in
// TipHandle the PlaceShape that follows sets it.
void TangramModel::SetShapeUnplaced(int index) {
  dicPlacedPolygon.erase(index);
  std::erase(lstTipPlacedShape, index);
}

TangramModel::Tip TangramModel::TipHandle() {
  Tip tip;
  const int index = FirstUnplacedShape();
  // Also returns index -1 when no level is loaded or the piece has no answer offset.
  if (!levelData || index >= ShapeCount() || index >= static_cast<int>(levelData->lstStandardPos.size())) return tip;
  tip.index = index;
  tip.offset = levelData->lstStandardPos[static_cast<size_t>(index)];
  tip.polygon = levelData->AnswerPolygon(index);
  for (const auto& [placed, polygon] : dicPlacedPolygon)
    if (TangramModelProxy::IsShapeOverlap(tip.polygon, polygon)) tip.sentBack.push_back(placed);
  // Done after the scan, because SetShapeUnplaced erases from the map the loop above walks.
  for (int placed : tip.sentBack) SetShapeUnplaced(placed);
  PlaceShape(index, tip.polygon);
  lstTipPlacedShape.push_back(index);
  return tip;
}

std::vector<int> TangramModel::ResetHandle() {
  std::vector<int> back;
  // The indices are gathered first, since erasing inside this loop would invalidate its iterator.
  for (const auto& entry : dicPlacedPolygon)
    if (!IsTipPlaced(entry.first)) back.push_back(entry.first);
  for (int index : back) dicPlacedPolygon.erase(index);
  RefreshGuideIndex();
  return back;
}

// ---- rules ----

TangramModelProxy& TangramModelProxy::inst() {
  static TangramModelProxy proxy(TangramModel::inst());
  return proxy;
}

bool TangramModelProxy::CanPlaceShape(const geom::Polygon& polygon) const {
  const TangramModel& m = *_modelTangram;
  if (!m.levelData || !m.levelData->canPlaceContainer || polygon.size() < 3) return false;
  const TangramLevelData& l = *m.levelData;
  if (l.IsGuideLevel()) {
    // Guide levels compare with the selected piece's own answer, so a valid selection is required.
    // Other levels accept -1 here and then skip no placed piece below.
    if (m.selectIndex < 0 || m.selectIndex >= static_cast<int>(l.lstStandardPos.size())) return false;
    const geom::Point at = geom::GetBounds(polygon).min;
    const geom::Point answer = l.lstStandardPos[static_cast<size_t>(m.selectIndex)];
    // With a tolerance of 0.1, an answer at 3 and a piece at 3.1 differ by 0.10000000000000009 in
    // doubles; the slack lets that through.
    const double limit = TangramDefine::GUIDE_TOLERANCE + kGuideSlack;
    if (std::fabs(at.x - answer.x) > limit || std::fabs(at.y - answer.y) > limit) return false;
  }
  // A piece thinner than the shrink leaves nothing to fit: it cannot be placed.
  const std::vector<geom::Polygon> inner = geom::Offset(polygon, TangramDefine::CONTAINER_OFFSET);
  if (inner.empty()) return false;
  for (const geom::Polygon& part : inner)
    if (!geom::Contains(l.canPlaceContainer->vertices, part)) return false;
  Shrunk moving(polygon, TangramDefine::OVERLAP_OFFSET_1);
  for (const auto& [index, placed] : m.dicPlacedPolygon) {
    // A piece being moved is still stored at its old place, which must not block the new one.
    if (index == m.selectIndex) continue;
    if (BoundsApart(moving.bounds, geom::GetBounds(placed))) continue;
    // A placed piece's shrink is made once while it stays where it is: a drag tries
    // many places against the same pieces.
    PlacedShrink& cached = _placedShrink[index];
    // Compared by content, so moving a piece or loading another level needs no clearing of the
    // cache. A new entry starts with an empty polygon and is filled on first use.
    if (cached.polygon != placed) {
      cached.polygon = placed;
      cached.parts = geom::Offset(placed, TangramDefine::OVERLAP_OFFSET_2);
    }
    Shrunk other(placed, TangramDefine::OVERLAP_OFFSET_2, &cached.parts);
    if (Overlap(moving, other)) return false;
  }
  return true;
}

bool TangramModelProxy::IsShapeOverlap(const geom::Polygon& polygon1, const geom::Polygon& polygon2) {
  Shrunk a(polygon1, TangramDefine::OVERLAP_OFFSET_1);
  Shrunk b(polygon2, TangramDefine::OVERLAP_OFFSET_2);
  return Overlap(a, b);
}

bool TangramModelProxy::IsGameFinish() const {
  // PlaceShape stores only valid indices, one entry per piece, so comparing counts is enough.
  return static_cast<int>(_modelTangram->dicPlacedPolygon.size()) >= _modelTangram->ShapeCount();
}

void TangramModelProxy::RandomShapeHandle(int) const {}

std::optional<geom::Point> TangramModelProxy::FindLanding(const std::vector<geom::Point>& candidates,
                                                          const geom::Polygon& piece) const {
  for (geom::Point offset : candidates)
    if (CanPlaceShape(geom::Translate(piece, offset))) return offset;
  return std::nullopt;
}

// ---- snapping ----

geom::Point RawTargetPos(geom::Point touch, geom::Point boardTopLeft, double viewWidth, double viewHeight,
                         double gridWidth, double gridHeight) {
  // Across, half the view width is taken off: touch 500, corner 100, width 200 and 100 pixels a
  // unit give (500 - 100 - 100) / 100 = 3. Down, the whole height is taken off, as the finger is
  // below the bottom edge.
  return {(touch.x - boardTopLeft.x - viewWidth / 2) / gridWidth,
          (touch.y - TangramDefine::TOUCH_LIFT - boardTopLeft.y - viewHeight) / gridHeight};
}

std::vector<geom::Point> GetAroundPos(geom::Point targetPos, const geom::Polygon& piece, double pieceWidth,
                                      double pieceHeight, const std::vector<geom::Point>* basePoints,
                                      int columnCount, int lineCount) {
  std::vector<geom::Point> out;
  if (basePoints) {
    std::vector<double> lengths;  // beside `out`, ascending
    for (geom::Point b : *basePoints) {
      int best = -1;
      double bestLength = 0;
      for (size_t i = 0; i < piece.size(); ++i) {
        const double dx = b.x - targetPos.x - piece[i].x, dy = b.y - targetPos.y - piece[i].y;
        // Written as a negated "less than" so that a NaN distance is skipped too.
        if (!(std::fabs(dx) < TangramDefine::SNAP_DISTANCE && std::fabs(dy) < TangramDefine::SNAP_DISTANCE)) continue;
        const double length = dx * dx + dy * dy;
        // Squared length is enough for ranking: dx -0.3 and dy -0.1 give 0.10. The strict
        // comparison keeps the earlier vertex on a tie.
        if (best < 0 || length < bestLength) best = static_cast<int>(i), bestLength = length;
      }
      if (best < 0) continue;
      // Inserting after equal lengths keeps base point order. `at` gives the slot in both lists,
      // so `out` is filled before the insert into `lengths` invalidates it.
      const auto at = std::upper_bound(lengths.begin(), lengths.end(), bestLength);
      out.insert(out.begin() + (at - lengths.begin()), {b.x - piece[static_cast<size_t>(best)].x, b.y - piece[static_cast<size_t>(best)].y});
      lengths.insert(at, bestLength);
    }
  }
  const double tx = std::nearbyint(targetPos.x), ty = std::nearbyint(targetPos.y);
  out.push_back({tx, ty});
  // The board's middle in whole cells, as the counts halve in integers.
  const double middleX = columnCount / 2, middleY = lineCount / 2;
  // With 10 columns the middle is 5: a piece 4 wide at 2 has its centre at 4 and steps right,
  // while at 3 its centre is 5 and it steps left.
  const double sx = tx + pieceWidth / 2 < middleX ? 1 : -1;
  const double sy = ty + pieceHeight / 2 < middleY ? 1 : -1;
  // From (2, 2) with both steps 1 the order begins (3, 3), (2, 3), (3, 2). Nothing is clipped to
  // the board; CanPlaceShape turns down what does not fit.
  for (geom::Point d : {geom::Point{sx, sy}, geom::Point{0, sy}, geom::Point{sx, 0}, geom::Point{-sx, sy},
                        geom::Point{sx, -sy}, geom::Point{-sx, 0}, geom::Point{0, -sy}, geom::Point{-sx, -sy}})
    out.push_back({tx + d.x, ty + d.y});
  return out;
}

}  // namespace game::tangram
