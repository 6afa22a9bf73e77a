/*
 * Holds the play state between touches and turns touches and hints into path edits on the shared
 * model. A drag picks a head with OnGridTouchBegin, grows or cuts back its path through
 * OnGridTouchOver, and drops the head with OnTouchEnd. Cells join paths through Fill and leave
 * them through Empty, which keep colours, links and path lists in step and record what changed
 * until TakeChanges hands it over. Hints replay the stored solution through the same fill rule, so
 * locks, arrows and numbers hold for them too. The model must be loaded, and SetUpLevel run,
 * before anything else here.
 */
#include "modes/colorfill/rules/colorfill_play.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game::colorfill {

namespace {

bool Contains(const std::optional<std::vector<int32_t>>& list, int v) {
  return list && std::find(list->begin(), list->end(), v) != list->end();
}

}  // namespace

ColorFillPlay::ColorFillPlay(GridPathModel& model, GridRules rules) : model_(model), tool_(model), rules_(rules) {}

// What was recorded in changes_ before or during the set-up is dropped, so the caller draws the
// whole board once itself. The shapes come last because they are worked out from the cells the
// set-up has just placed.
void ColorFillPlay::SetUpLevel() {
  tool_.SetStartPoint();
  if (rules_ == GridRules::ColorFill) {
    tool_.SetColorTipOrder();
    tool_.SetArrowTip();
  } else {
    tool_.SetPlainTipOrder();
  }
  // A cached value: IsCanFillGrid brings it up to date, and ClearGridNextPoint reads it to notice
  // the moment the locks close.
  _isOpenLock = false;
  _selectGridPoint = -1;
  _currGuideIndex = -1;
  _isUndidInCurrTouch = false;
  _touchState = TouchState::TouchEnd;
  _waitContinueHintColor.clear();
  changes_ = {};
  RefreshShapes();
}

// Cells go out row by row, so the position in the result is the cell index. With 5 columns and
// cells of 100, row 1 column 2 is entry 7 with centre (250, 150).
std::vector<CellCentre> ColorFillPlay::GridCentres(int maxCol, int maxRow, float cellSize) {
  std::vector<CellCentre> out;
  for (int r = 0; r < maxRow; ++r)
    for (int c = 0; c < maxCol; ++c) out.push_back({c * cellSize + cellSize / 2, r * cellSize + cellSize / 2});
  return out;
}

// ---- the fill rule ----

bool ColorFillPlay::IsLock(int index) const {
  const auto& d = model_.levelData;
  // No level or an index off the board counts as a hole, so an unchecked index can be passed in.
  if (!d || index < 0 || index >= static_cast<int>(d->lstGridData.size())) return true;
  return d->lstGridData[index].colorType == ColorType::NONE;
}

bool ColorFillPlay::IsKeyGrid(int index) const { return model_.levelData && Contains(model_.levelData->lstKeys, index); }
bool ColorFillPlay::IsLockGrid(int index) const {
  return model_.levelData && Contains(model_.levelData->lstLocks, index);
}
bool ColorFillPlay::IsLimitNumGrid(int index) const {
  return model_.levelData && Contains(model_.levelData->lstLimitNumList, index);
}
bool ColorFillPlay::IsArrowGrid(int index) const { return tool_.IsArrowGrid(index); }

// The locks are open when every key cell carries a colour, whichever colour it is. A level with no
// key list, or an empty one, has them open from the start.
bool ColorFillPlay::IsOpenLock() const {
  if (!model_.levelData || !model_.levelData->lstKeys) return true;
  for (int key : *model_.levelData->lstKeys) {
    const PointStruct* p = model_.GetPointStruct(key);
    if (!p || p->colorType == ColorType::NONE) return false;
  }
  return true;
}

bool ColorFillPlay::IsLimitNumRight(int index) const {
  if (!IsLimitNumGrid(index)) return true;
  const PointStruct* head = model_.GetPointStruct(_selectGridPoint);
  if (!head) return false;
  // The test runs before the cell is added, hence the 1: a cell with number 3 is accepted while
  // the head's colour has 4 cells left.
  return tool_.GetColorRemainLength(head->colorType) == tool_.GetGridLimitNum(index) + 1;
}

// Tests whether the cell may take the head's colour, but not whether it is next to the head; the
// callers see to the distance. It also refreshes _isOpenLock, which later cuts rely on, so it is
// not a pure query.
bool ColorFillPlay::IsCanFillGrid(int girdIndex) {
  const PointStruct* head = model_.GetPointStruct(_selectGridPoint);
  if (!head || girdIndex < 0 || head->colorType == ColorType::NONE || girdIndex >= model_.cellCount() ||
      IsLock(girdIndex))
    return false;
  const PointStruct* cell = model_.GetPointStruct(girdIndex);
  if (!cell || cell->colorType != ColorType::NONE) return false;
  // While a guide is active, a cell is refused unless the level data gives it the head's own
  // colour. The index was already checked against lstGridData by IsLock.
  if (_currGuideIndex != -1 && model_.levelData->lstGridData[girdIndex].colorType != head->colorType) return false;
  if (tool_.GetColorRemainLength(head->colorType) < 1) return false;
  _isOpenLock = IsOpenLock();
  // This return stands after the lock refresh on purpose: keys and locks do not limit filling in
  // FillOneLine, but a later cut still needs the flag to close them.
  if (rules_ == GridRules::FillOneLine) return true;
  if (IsLockGrid(girdIndex) && !_isOpenLock) return false;
  if (!tool_.IsArrowRight(_selectGridPoint, girdIndex)) return false;
  return IsLimitNumRight(girdIndex);
}

// Steps along rows and columns, with no diagonals: (2, 3) to (3, 4) gives 2.
int ColorFillPlay::GetDistTwoPoint(const PointStruct& a, const PointStruct& b) {
  return std::abs(a.row - b.row) + std::abs(a.col - b.col);
}

// Row and column are read from the solution board, which shares its cell indexes with the play
// board. Without a head the lookup gives null and no cell qualifies.
bool ColorFillPlay::IsNineGrid(int index) const {
  const PointStruct* head = model_.GetTipPoint(_selectGridPoint);
  const PointStruct* cell = model_.GetTipPoint(index);
  return head && cell && std::abs(head->row - cell->row) <= 1 && std::abs(head->col - cell->col) <= 1;
}

// ---- drag steps ----

void ColorFillPlay::Touch(int pos) {
  // Links of -1 may be passed and are dropped. Repeats are fine, since TakeChanges removes them.
  if (pos >= 0) changes_.redraw.push_back(pos);
}

void ColorFillPlay::TouchLocksAndKeys() {
  if (!model_.levelData) return;
  for (const auto* list : {&model_.levelData->lstKeys, &model_.levelData->lstLocks})
    if (*list)
      for (int idx : **list) Touch(idx);
}

std::vector<int32_t>* ColorFillPlay::PathOf(int pos) {
  const PointStruct* p = model_.GetPointStruct(pos);
  return p ? model_.lstColorPoint.Find(p->colorType) : nullptr;
}

int ColorFillPlay::PositionOnPath(int pos) const {
  const PointStruct* p = model_.GetPointStruct(pos);
  const auto* path = p ? model_.lstColorPoint.Find(p->colorType) : nullptr;
  if (!path) return -1;
  auto it = std::find(path->begin(), path->end(), pos);
  return it == path->end() ? -1 : static_cast<int>(it - path->begin());
}

// The cell joins the head's path and becomes the head.
void ColorFillPlay::Fill(int pos) {
  // Nothing is checked here: the head must be a valid index and pos must have passed
  // IsCanFillGrid, next to the head.
  PointStruct& head = model_.lstGridPoint[_selectGridPoint];
  PointStruct& cell = model_.lstGridPoint[pos];
  cell.colorType = head.colorType;
  cell.lastPoint = _selectGridPoint;
  cell.nextPoint = -1;
  head.nextPoint = pos;
  model_.lstColorPoint[cell.colorType].push_back(pos);
  changes_.filled.push_back(pos);
  Touch(pos);
  // The old head now has a next cell, so its drawn shape changes as well.
  Touch(_selectGridPoint);
  // Colouring a key may open the locks, which alters the look of cells far from this one.
  if (IsKeyGrid(pos)) TouchLocksAndKeys();
  _selectGridPoint = pos;
}

void ColorFillPlay::Empty(int pos) {
  PointStruct& cell = model_.lstGridPoint[pos];
  // The list entry goes first, because the path is found by the cell's colour and that is wiped
  // below.
  if (auto* path = model_.lstColorPoint.Find(cell.colorType)) std::erase(*path, pos);
  // The neighbours' links are cleared if they still point here, so the previous cell becomes an
  // open end and can be extended again.
  if (cell.lastPoint >= 0 && model_.lstGridPoint[cell.lastPoint].nextPoint == pos) {
    model_.lstGridPoint[cell.lastPoint].nextPoint = -1;
    Touch(cell.lastPoint);
  }
  if (cell.nextPoint >= 0 && model_.lstGridPoint[cell.nextPoint].lastPoint == pos)
    model_.lstGridPoint[cell.nextPoint].lastPoint = -1;
  cell.lastPoint = cell.nextPoint = -1;
  cell.colorType = ColorType::NONE;
  cell.shapeType = ShapeType::INIT;
  changes_.cut.push_back(pos);
  Touch(pos);
  if (IsKeyGrid(pos)) TouchLocksAndKeys();
  if (_selectGridPoint == pos) _selectGridPoint = -1;  // a lock cascade cut the head away
}

// Picks the step by distance and returns it: 0 for nothing or too far, 1 for the target itself, 2
// for the cell between. The 1 does not confirm a fill, so a caller that needs to know tests the
// target with IsCanFillGrid first, as OnGridTouchOver does.
int ColorFillPlay::CreateNewColorPoint(int _point, float touchScreenX, float touchScreenY) {
  const PointStruct* head = model_.GetPointStruct(_selectGridPoint);
  const PointStruct* target = model_.GetPointStruct(_point);
  if (!head || !target) return 0;
  const int dist = GetDistTwoPoint(*head, *target);
  if (dist > 2) return 0;
  if (dist == 2) return CreateTwoGridPoint(_point, touchScreenX, touchScreenY) ? 2 : 0;
  CreateOneGridPoint(_point);
  return 1;
}

bool ColorFillPlay::CreateOneGridPoint(int _point) {
  if (!IsCanFillGrid(_point)) return false;
  Fill(_point);
  return true;
}

// Adds one cell, the one between head and target, and not the target; a later drag update can then
// reach the target at distance 1. Before SetCellCentres there are no centres and the step does
// nothing.
bool ColorFillPlay::CreateTwoGridPoint(int _point, float touchScreenX, float touchScreenY) {
  if (!model_.GetPointStruct(_selectGridPoint) || !model_.GetPointStruct(_point) || _selectGridPoint < 0 ||
      _selectGridPoint >= static_cast<int>(centres_.size()))
    return false;
  const CellCentre& c = centres_[_selectGridPoint];
  const float dx = std::fabs(touchScreenX - c.x), dy = std::fabs(touchScreenY - c.y);
  // The axis on which the finger is further from the head's centre is tried first, then the other.
  // With the head at (250, 250) and the finger at (330, 280), dx 80 beats dy 30, so the column
  // neighbour comes first.
  if (dx >= dy) return CreateNearXGrid(_point) || CreateNearYGrid(_point);
  return CreateNearYGrid(_point) || CreateNearXGrid(_point);
}

bool ColorFillPlay::CreateNearXGrid(int _point) {
  const PointStruct* head = model_.GetPointStruct(_selectGridPoint);
  const PointStruct* target = model_.GetPointStruct(_point);
  if (!head || !target) return false;
  const int maxCol = model_.levelData->maxCol;
  const int h = _selectGridPoint;
  if (target->col > head->col) {
    // The column check keeps the step in its row: from the last column, h + 1 would be the first
    // cell of the next row.
    if (head->col + 1 < maxCol && IsCanFillGrid(h + 1)) return Fill(h + 1), true;
  } else if (target->col < head->col) {
    if (head->col > 0 && IsCanFillGrid(h - 1)) return Fill(h - 1), true;
  }
  return false;
}

bool ColorFillPlay::CreateNearYGrid(int _point) {
  const PointStruct* head = model_.GetPointStruct(_selectGridPoint);
  const PointStruct* target = model_.GetPointStruct(_point);
  if (!head || !target) return false;
  const int maxCol = model_.levelData->maxCol, maxRow = model_.levelData->maxRow;
  const int h = _selectGridPoint;
  if (target->row > head->row) {
    // One row is maxCol indexes: on a board 5 wide, the cells below and above 7 are 12 and 2.
    if (head->row + 1 < maxRow && IsCanFillGrid(h + maxCol)) return Fill(h + maxCol), true;
  } else if (target->row < head->row) {
    if (head->row > 0 && IsCanFillGrid(h - maxCol)) return Fill(h - maxCol), true;
  }
  return false;
}

// ---- cutting ----

void ColorFillPlay::ClearColorPoint(int _point) {
  const PointStruct* p = model_.GetPointStruct(_point);
  if (!p || p->colorType == ColorType::NONE) return;
  // The head moves here even when nothing follows to be cut. The cut below may clear it again, if
  // closing locks empties this very cell.
  _selectGridPoint = _point;
  if (p->nextPoint >= 0) {
    ClearGridNextPoint(p->nextPoint);
    model_.lstGridPoint[_point].shapeType = tool_.GetShapeType(_point);
    // Counted per call that had something to cut, not per emptied cell.
    ++changes_.clearSounds;
  }
}

void ColorFillPlay::ClearGridNextPoint(int _point) {
  const PointStruct* p = model_.GetPointStruct(_point);
  if (!p || p->colorType == ColorType::NONE) return;
  // Copied because the cell loses its colour once the loop empties it, while the path must still
  // be found.
  const ColorType color = p->colorType;
  int keep = PositionOnPath(_point);
  if (keep < 0) return;
  // On a path of 4 cells, cutting at position 2 keeps 2 cells and empties positions 3 and 2;
  // cutting at position 0 still keeps 1.
  keep = std::max(keep, 1);  // a path keeps its first cell
  // Tail first; a cascade may shorten the path further, so read it afresh each time.
  for (auto* path = model_.lstColorPoint.Find(color); path && static_cast<int>(path->size()) > keep;
       path = model_.lstColorPoint.Find(color)) {
    // The loop ends because Empty takes this cell out of the same path, so a listed cell must
    // carry the colour of the path that lists it.
    Empty(path->back());
    if (_isOpenLock && !IsOpenLock()) {
      // Cleared before the cascade: ClearAllLockGird comes back into this method, and with the
      // flag already false those inner cuts do not start another cascade.
      _isOpenLock = false;
      changes_.locksClosed = true;
      TouchLocksAndKeys();
      ClearAllLockGird();
    }
  }
}

void ColorFillPlay::ClearAllLockGird() {
  if (!model_.levelData || !model_.levelData->lstLocks) return;
  for (int lock : *model_.levelData->lstLocks) {
    // A cut of an earlier lock may already have emptied this one.
    const PointStruct* p = model_.GetPointStruct(lock);
    if (p && p->colorType != ColorType::NONE) ClearGridNextPoint(lock);
  }
}

void ColorFillPlay::ClearAllColor() {
  for (auto& [color, path] : model_.lstColorPoint) {
    while (path.size() > 1) ClearGridNextPoint(path.back());
    if (!path.empty()) {
      model_.lstGridPoint[path.front()].shapeType = ShapeType::INIT;
      Touch(path.front());
    }
  }
  _selectGridPoint = -1;
}

// ---- touch handlers ----

void ColorFillPlay::OnTouchBegin() {
  _touchState = TouchState::TouchBegin;
  _isUndidInCurrTouch = false;
}

void ColorFillPlay::OnTouchEnd() {
  _touchState = TouchState::TouchEnd;
  // The path stays as drawn; without a head, OnGridTouchOver and GetNearestGrid do nothing until
  // the next touch.
  _selectGridPoint = -1;
}

std::optional<CutPlan> ColorFillPlay::OnGridTouchBegin(int index) {
  if (!model_.isCanTouch) return std::nullopt;
  const PointStruct* p = model_.GetPointStruct(index);
  if (!p || p->colorType == ColorType::NONE) return std::nullopt;
  if (_currGuideIndex != -1) {
    const auto& guides = model_.levelData->lstGuide;
    if (guides && _currGuideIndex < static_cast<int>(guides->size()) &&
        (*guides)[_currGuideIndex].guideColor != p->colorType)
      return std::nullopt;
  }
  return StartCut(index);
}

std::optional<CutPlan> ColorFillPlay::StartCut(int index) {
  const PointStruct* p = model_.GetPointStruct(index);
  if (!p || p->colorType == ColorType::NONE) return std::nullopt;
  const int at = PositionOnPath(index);
  const auto* path = PathOf(index);
  if (at < 0 || !path) return std::nullopt;
  // Touching position 2 on a path of 5 cells gives from 4 and to 2. Nothing is emptied yet, since
  // the last cell has nothing after it.
  CutPlan plan{p->colorType, static_cast<int32_t>(path->size()) - 1, at};
  ClearColorPoint(path->back());  // the old head leads until the cut reaches the cell
  return plan;
}

void ColorFillPlay::CutTo(const CutPlan& plan, int position) {
  const auto* path = model_.lstColorPoint.Find(plan.color);
  if (!path || position < 0 || position >= static_cast<int>(path->size())) return;
  ClearColorPoint((*path)[position]);
}

void ColorFillPlay::CutAll(const CutPlan& plan) {
  // From 4 down to 2 runs CutTo for 3 and then 2, one cell each. When from equals to, the loop is
  // skipped and the head set by StartCut is already right.
  for (int v = plan.from - 1; v >= plan.to; --v) CutTo(plan, v);
}

bool ColorFillPlay::Completed() {
  if (!tool_.IsCompleteLevel()) return false;
  // Stops further drags on a finished ColorFill board; OnReset or a new level allows them again.
  if (rules_ == GridRules::ColorFill) model_.isCanTouch = false;
  return true;
}

DragResult ColorFillPlay::OnGridTouchOver(int gridIndex, float touchScreenX, float touchScreenY) {
  DragResult r;
  if (!model_.isCanTouch || _selectGridPoint < 0) return r;
  const PointStruct* node = model_.GetPointStruct(gridIndex);
  const PointStruct* head = model_.GetPointStruct(_selectGridPoint);
  if (!node || !head) return r;
  if (node->colorType != ColorType::NONE) {
    // True when the finger has gone back exactly one cell, to the one before the head. The cut is
    // only planned here; the caller runs it with CutTo or CutAll.
    if (node->colorType == head->colorType && node->nextPoint == _selectGridPoint) {
      const auto* path = PathOf(gridIndex);
      const bool notLast = path && !path->empty() && path->back() != gridIndex;
      r.cutBack = StartCut(gridIndex);
      if (!_isUndidInCurrTouch && notLast) {
        r.countTry = true;
        _isUndidInCurrTouch = true;
      }
    }
  }
  // A coloured cell fails this test, so one update either plans a cut or adds a cell, not both.
  if (IsCanFillGrid(gridIndex)) {
    const int step = CreateNewColorPoint(gridIndex, touchScreenX, touchScreenY);
    if (step >= 1) {
      r.step = step;
      r.completed = Completed();
    }
  }
  return r;
}

int ColorFillPlay::GetNearestGrid(float x, float y, float maxDist) const {
  if (_selectGridPoint < 0) return -1;
  int best = -1;
  float bestDist = 0;
  for (int i = 0; i < static_cast<int>(centres_.size()); ++i) {
    // The head's own cell takes part, so a resting finger finds it again and OnGridTouchOver
    // changes nothing.
    if (IsLock(i) || !IsNineGrid(i)) continue;
    const float d = std::hypot(centres_[i].x - x, centres_[i].y - y);
    if (d > maxDist) continue;
    if (best < 0 || d <= bestDist) best = i, bestDist = d;  // a tie goes to the later cell
  }
  return best;
}

// ---- hints, reset, guide, blink ----

HintResult ColorFillPlay::OnClickHint() {
  HintResult r;
  if (tool_.IsCompleteLevel()) return r;
  ClearAllColor();
  // Raised after the replay, so the first hint, at step 0, shows one colour and the next shows
  // two.
  if (SetTipGrid()) ++model_.tipStep;
  // Must come before Completed, which turns touch off again if this hint finished a ColorFill
  // level.
  model_.isCanTouch = true;
  r.given = true;
  r.completed = Completed();
  return r;
}

bool ColorFillPlay::SetTipGrid() {
  for (int i = 0; i <= model_.tipStep; ++i) {
    ColorType color;
    if (i < static_cast<int>(model_.lstTipOrder.size())) {
      color = model_.lstTipOrder[i];
    } else {
      // With 3 colours in the order and tipStep 3, rounds 0 to 2 replay the order and round 3
      // takes the longest waiting colour. It is removed first so that it can queue again at the
      // back if it still falls short.
      if (_waitContinueHintColor.empty()) return false;
      color = _waitContinueHintColor.front();
      _waitContinueHintColor.erase(_waitContinueHintColor.begin());
    }
    const auto* tip = model_.lstColorPointTip.Find(color);
    if (!tip || tip->size() < 2) return true;
    _selectGridPoint = model_.lstGridPointTip[tip->front()].idx;
    for (size_t j = 1; j < tip->size(); ++j) {
      const int cell = model_.lstGridPointTip[(*tip)[j]].idx;
      // Cells the colour already holds are refused as coloured and merely walked over, so
      // replaying a waiting colour goes on from where it had stopped, for example at a lock that
      // has opened since.
      CreateNewColorPoint(cell, 0, 0);
      _selectGridPoint = cell;  // even when the rule refused it: the replay then stops adding
    }
    if (tool_.GetColorRemainLength(color) > 0 &&
        std::find(_waitContinueHintColor.begin(), _waitContinueHintColor.end(), color) ==
            _waitContinueHintColor.end())
      _waitContinueHintColor.push_back(color);
    _selectGridPoint = -1;
  }
  return true;
}

void ColorFillPlay::OnReset() {
  if (rules_ == GridRules::ColorFill) model_.isCanTouch = true;
  ClearAllColor();
  _waitContinueHintColor.clear();
  _selectGridPoint = -1;
  model_.tipStep = 0;
}

GuideChange ColorFillPlay::CheckGuide() {
  GuideChange g;
  if (!model_.levelData || !model_.levelData->lstGuide) return g;
  const auto& guides = *model_.levelData->lstGuide;
  int index = -1;
  for (int i = 0; i < static_cast<int>(guides.size()); ++i)
    if (!tool_.IsColorComplete(guides[i].guideColor)) {
      index = i;
      break;
    }
  if (index < 0) {
    g.stopCurrent = _currGuideIndex != -1;
    g.index = _currGuideIndex;
    return g;
  }
  g.index = index;
  // The same guide is still due: reporting no start keeps its running animation from beginning
  // again.
  if (index == _currGuideIndex) return g;
  g.stopCurrent = _currGuideIndex != -1;
  g.start = true;
  g.translation = guides[index].guideTranslation;
  _currGuideIndex = index;
  return g;
}

std::vector<int32_t> ColorFillPlay::BlinkHeads() const {
  std::vector<int32_t> out;
  for (ColorType c : model_.lstTipOrder) {
    const auto* path = model_.lstColorPoint.Find(c);
    if (c == ColorType::NONE || !path || path->empty()) continue;
    if (model_.lstGridPoint[path->back()].nextPoint < 0) out.push_back(path->back());
  }
  return out;
}

int ColorFillPlay::SelectBlinkPoint() const {
  for (ColorType c : model_.lstTipOrder) {
    const auto* path = model_.lstColorPoint.Find(c);
    // Finished colours are passed over, unlike in BlinkHeads, which takes them all.
    if (c == ColorType::NONE || !path || path->empty() || tool_.GetColorRemainLength(c) <= 0) continue;
    if (model_.lstGridPoint[path->back()].nextPoint < 0) return path->back();
  }
  return -1;
}

void ColorFillPlay::RefreshShapes() {
  for (int i = 0; i < static_cast<int>(model_.lstGridPoint.size()); ++i) {
    PointStruct& p = model_.lstGridPoint[i];
    p.shapeType = p.colorType == ColorType::NONE ? ShapeType::START : tool_.GetShapeType(i);
  }
}

PlayChanges ColorFillPlay::TakeChanges() {
  // Shapes depend on links that several edits may have changed, so they are settled once here,
  // before the caller draws the reported cells.
  RefreshShapes();
  PlayChanges out = std::move(changes_);
  // Moving empties the lists but leaves the plain flag and counter as they were, so the reset is
  // needed to keep them out of the next report.
  changes_ = {};
  // unique drops only neighbouring repeats, hence the sort: 7, 3, 7 becomes 3, 7. The filled and
  // cut lists keep their order for the animation.
  std::sort(out.redraw.begin(), out.redraw.end());
  out.redraw.erase(std::unique(out.redraw.begin(), out.redraw.end()), out.redraw.end());
  return out;
}

// ---- FillOneLine ----

FillOneLinePlay::FillOneLinePlay(GridPathModel& model, int32_t* tipGridCount)
    : ColorFillPlay(model, GridRules::FillOneLine), tipGridCount_(tipGridCount) {}

std::optional<RevealPlan> FillOneLinePlay::ComputeReveal(ColorType color, int k, int tipGridCount, int length) {
  // With a step of 5, k 2, a count of 5 and length 9, w is 5 and t is min(10, 8) = 8, so positions
  // 6 to 8 are revealed. With length 6, t is 5 and there is nothing to reveal.
  const int w = std::max(k, tipGridCount);
  const int t = std::min(w + FillOneLineDefine::ONCE_TIP_GRID_COUNT, length - 1);
  if (t <= w) return std::nullopt;
  return RevealPlan{color, w, t};
}

std::optional<RevealPlan> FillOneLinePlay::StartHint() {
  // Dropped first, so that after a refused hint RevealNext and FinishHint do nothing.
  reveal_.reset();
  if (tool_.IsCompleteLevel() || model_.lstTipOrder.empty()) return std::nullopt;
  const ColorType color = model_.lstTipOrder.front();  // the step never rises here
  const auto* tip = model_.lstColorPointTip.Find(color);
  if (!tip || tip->size() < 2) return std::nullopt;
  // Counts how far the player's path follows the solution, taking the shared start as matched: 4,
  // 5, 6 against 4, 5, 10 gives 1. It has to be read before ClearAllColor empties that path.
  int k = 0;
  if (const auto* path = model_.lstColorPoint.Find(color))
    while (k + 1 < static_cast<int>(std::min(path->size(), tip->size())) &&
           (*path)[k + 1] == model_.lstGridPointTip[(*tip)[k + 1]].idx)
      ++k;
  auto plan = ComputeReveal(color, k, tipGridCount_ ? *tipGridCount_ : 0, static_cast<int>(tip->size()));
  if (!plan) return std::nullopt;  // nothing to reveal: the board stays as it is
  // Kept beyond this hint, so the next one goes on from here even if the player has undone the
  // cells.
  if (tipGridCount_) *tipGridCount_ = plan->target;
  ClearAllColor();
  _selectGridPoint = model_.lstGridPointTip[tip->front()].idx;
  for (int pos = 1; pos <= plan->shown; ++pos) {
    const int cell = model_.lstGridPointTip[(*tip)[pos]].idx;
    CreateNewColorPoint(cell, 0, 0);
    _selectGridPoint = cell;
  }
  reveal_ = plan;
  // The head is left on solution position shown, where RevealNext continues. It must not be moved
  // between the ticks.
  revealed_ = plan->shown;
  return plan;
}

bool FillOneLinePlay::RevealNext() {
  if (!reveal_ || revealed_ >= reveal_->target) return false;
  const auto* tip = model_.lstColorPointTip.Find(reveal_->color);
  if (!tip || revealed_ + 1 >= static_cast<int>(tip->size())) return false;
  ++revealed_;
  const int cell = model_.lstGridPointTip[(*tip)[revealed_]].idx;
  CreateNewColorPoint(cell, 0, 0);
  _selectGridPoint = cell;
  return true;
}

HintResult FillOneLinePlay::FinishHint() {
  HintResult r;
  if (!reveal_) return r;
  const ColorType color = reveal_->color;
  if (tool_.GetColorRemainLength(color) > 0 &&
      std::find(_waitContinueHintColor.begin(), _waitContinueHintColor.end(), color) == _waitContinueHintColor.end())
    _waitContinueHintColor.push_back(color);
  _selectGridPoint = -1;
  reveal_.reset();
  r.given = true;
  r.completed = tool_.IsCompleteLevel();
  return r;
}

// Hides the base method rather than overriding it: a call through a ColorFillPlay reference runs
// the ColorFill hint instead.
HintResult FillOneLinePlay::OnClickHint() {
  if (!StartHint()) return {};
  while (RevealNext()) {
  }
  return FinishHint();
}

// ---- replays ----

namespace {

// ReplayHints needs this cap because a ColorFill hint on an unfinished level counts as given even
// if it adds no cell. Five colours allow 14 hints.
int HintBound(const GridPathModel& m) { return 2 * static_cast<int>(m.lstColorPointTip.size()) + 4; }

}  // namespace

// Works on its own model, so the level being played is not disturbed. If the level is refused,
// hints is left unwritten.
bool ReplayHints(const LevelData& level, int* hints) {
  ColorFillModel model;
  if (!model.SetLevelData(level)) return false;
  ColorFillPlay play(model);
  play.SetUpLevel();
  int given = 0;
  bool done = false;
  for (int i = 0; i < HintBound(model) && !done; ++i) {
    const HintResult r = play.OnClickHint();
    if (!r.given) break;
    ++given;
    done = r.completed;
  }
  if (hints) *hints = given;
  return done;
}

bool ReplayFillOneLineHints(const LevelData& level, int* hints) {
  FillOneLineModel model;
  if (!model.SetLevelData(level)) return false;
  FillOneLinePlay play(model);
  play.SetUpLevel();
  int given = 0;
  bool done = false;
  // Each hint reveals at least one more cell, so the solution length bounds them.
  for (int i = 0; i <= model.cellCount() && !done; ++i) {
    const HintResult r = play.OnClickHint();
    if (!r.given) break;
    ++given;
    done = r.completed;
  }
  if (hints) *hints = given;
  return done;
}

bool ReplaySolution(const LevelData& level) {
  ColorFillModel model;
  if (!model.SetLevelData(level)) return false;
  ColorFillPlay play(model);
  play.SetUpLevel();
  // Needed because the drag below reads each cell's centre as the finger position.
  play.SetCellCentres(ColorFillPlay::GridCentres(level.maxCol, level.maxRow, ColorFillDefine::ColorFillSize));
  // A colour stopped by a lock is carried on once the others have opened it.
  for (size_t pass = 0; pass <= model.lstTipOrder.size() && !play.tool().IsCompleteLevel(); ++pass)
    for (ColorType color : model.lstTipOrder) {
      if (play.tool().IsColorComplete(color)) continue;
      const auto* tip = model.lstColorPointTip.Find(color);
      if (!tip) continue;
      const auto* path = model.lstColorPoint.Find(color);
      if (!path || path->empty()) continue;
      // Carry on from the head: cutting a path back could empty a key and close the locks.
      play.OnTouchBegin();
      // Touching the path's last cell gives an empty cut, so this just makes that cell the head.
      if (auto cut = play.OnGridTouchBegin(path->back())) play.CutAll(*cut);
      // The path's size is the next solution position: with 3 of 6 cells placed, the drag covers
      // positions 3, 4 and 5.
      for (size_t j = path->size(); j < tip->size(); ++j) {
        const int cell = model.lstGridPointTip[(*tip)[j]].idx;
        const CellCentre c = play.cellCentres()[cell];
        play.OnGridTouchOver(cell, c.x, c.y);
      }
      play.OnTouchEnd();
    }
  return play.tool().IsCompleteLevel();
}

}  // namespace game::colorfill
