/*
 * Plays one folding level on a grid of coloured, free and missing cells. Init builds the grid from
 * levelData; a move then goes through CanFoldBlocks, which lists the mirrored cells, and
 * FoldBlocks, which colours them and pushes the fold for Undo. Grid colours, per-colour ranges,
 * the operation stack and the tip flags describe the same position, so a method that changes one
 * has to keep the others in step. Tip and Reset rebuild colours from their start cells, and
 * whatever alters folds or tip flags recomputes the guide index last.
 */
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace game::foldingblocks {

FoldingBlocksGameModel& FoldingBlocksGameModel::inst() {
  static FoldingBlocksGameModel model;
  return model;
}

// The value is stored before the event goes out, so a listener that reads gameState() sees the new
// state.
void FoldingBlocksGameModel::gameState(GameState state) {
  gameState_ = state;
  SendEvent(FoldingBlocksEvent::GAME_STATE_CHANGE);
}

const FoldingBlocksGridModel* FoldingBlocksGameModel::Cell(int x, int y) const {
  // The column's height is compared further down, since lstGridModel[x] may be read only once x is
  // known to be in range.
  if (x < 0 || y < 0 || x >= static_cast<int>(lstGridModel.size())) return nullptr;
  const auto& column = lstGridModel[static_cast<size_t>(x)];
  if (y >= static_cast<int>(column.size()) || !column[static_cast<size_t>(y)]) return nullptr;
  return &*column[static_cast<size_t>(y)];
}

FoldingBlocksGridModel* FoldingBlocksGameModel::MutableCell(int x, int y) {
  // The const_cast is sound because this method is non-const, so the cell it reaches belongs to a
  // model that may be modified.
  return const_cast<FoldingBlocksGridModel*>(std::as_const(*this).Cell(x, y));
}

// Cells (1, 2) and (3, 2) on a 6 x 6 board give xMin 1, yMin 2, width 2, height 0. An empty list
// leaves the starting bounds, so the same board yields {6, 6, -6, -6}, a range that loops from min
// to max never enter.
FoldingBlocksRange FoldingBlocksGameModel::RangeOf(const std::vector<Position2<int>>& cells) const {
  // Running bounds start at the board's size and at 0, as the level files were made with.
  int xMin = levelData ? levelData->width : 0, yMin = levelData ? levelData->height : 0, xMax = 0, yMax = 0;
  for (Position2<int> p : cells) {
    xMin = std::min(xMin, p.x);
    yMin = std::min(yMin, p.y);
    xMax = std::max(xMax, p.x);
    yMax = std::max(yMax, p.y);
  }
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void FoldingBlocksGameModel::Init() {
  std::string why;
  if (!levelData) {
    why = "no level";
  } else if (!ValidateLevel(*levelData, &why)) {
    // Dropping a refused level makes it look like a missing one, so the levelData checks in the
    // other methods cover both cases.
    levelData.reset();
  }
  if (!levelData) platform::Log::Error("FoldingBlocks model: " + why + ", the board stays empty");
  InitGridModelListAndRangeList();
  lstOperation.clear();
  isGuideLevel = levelData && !levelData->lstGuideData.empty();
  // Needs the emptied stack and the fresh tip flags, as both decide which steps count as done.
  currGuideIndex = GetCurrGuideIndex();
  // Sent last, so listeners find the board, stack and guide index already built.
  gameState(GameState::PLAYING);
}

// Cells start out as nullopt, and those named by neither a start nor a tip list stay that way and
// become holes. Positions index the grid without a bounds check, which relies on ValidateLevel
// having accepted the level.
void FoldingBlocksGameModel::InitGridModelListAndRangeList() {
  lstGridModel.clear();
  lstBlocksRange.clear();
  lstIsTipColor.clear();
  if (!levelData) return;
  const FoldingBlocksLevelData& l = *levelData;
  lstGridModel.assign(static_cast<size_t>(l.width),
                      std::vector<std::optional<FoldingBlocksGridModel>>(static_cast<size_t>(l.height)));
  for (size_t c = 0; c < l.lstStartGrids.size(); ++c) {
    for (Position2<int> p : l.lstStartGrids[c])
      lstGridModel[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)] =
          FoldingBlocksGridModel{p, static_cast<int>(c), true};
    lstBlocksRange.push_back(RangeOf(l.lstStartGrids[c]));
    // One flag is pushed with each range, keeping both lists as long as the number of colours.
    lstIsTipColor.push_back(false);
  }
  for (const auto& tips : l.lstTipGrids)
    for (Position2<int> p : tips)
      lstGridModel[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)] = FoldingBlocksGridModel{p, -1, false};
}

// Mirrors each cell of the colour across the edge of its range and requires every image to be a
// free cell. On a refusal partway through, lstAddedGrid may already hold some positions, so it is
// meaningful only when the result is true.
bool FoldingBlocksGameModel::CanFoldBlocks(int foldColor, Direction foldDirection,
                                           std::vector<Position2<int>>& lstAddedGrid) const {
  lstAddedGrid.clear();
  if (!levelData || foldColor < 0 || foldColor >= ColorCount()) return false;
  // A tipped colour stays as the tip left it (its range then is that of its tip cells only).
  if (lstIsTipColor[static_cast<size_t>(foldColor)]) return false;
  const FoldingBlocksRange& r = lstBlocksRange[static_cast<size_t>(foldColor)];
  const int xMin = r.xMin, xMax = r.xMax(), yMin = r.yMin, yMax = r.yMax();
  const int w = r.width, h = r.height, W = levelData->width, H = levelData->height;
  // The doubled range must stay on the board before any cell is looked at.
  switch (foldDirection) {
    // Rows 1..2 have h = 1 and fold onto rows 3..4, so 2 + 1 + 1 = 4 must be below H. The whole
    // rectangle has to fit, even where its outer cells belong to another colour.
    case Direction::UP: if (!(yMax + h + 1 < H)) return false; break;
    case Direction::DOWN: if (!(yMin - 1 - h >= 0)) return false; break;
    case Direction::LEFT: if (!(xMin - 1 - w >= 0)) return false; break;
    case Direction::RIGHT: if (!(xMax + w + 1 < W)) return false; break;
    default: return false;
  }
  auto mirror = [&](int x, int y) -> Position2<int> {
    switch (foldDirection) {
      // With yMax = 2, row 2 lands on 5 - 2 = 3 and row 1 on 5 - 1 = 4: the row at the edge stays
      // next to it.
      case Direction::UP: return {x, 2 * yMax + 1 - y};
      // With yMin = 3, row 3 lands on 5 - 3 = 2 and row 4 on 5 - 4 = 1.
      case Direction::DOWN: return {x, 2 * yMin - 1 - y};
      case Direction::LEFT: return {2 * xMin - 1 - x, y};
      default: return {2 * xMax + 1 - x, y};
    }
  };
  auto visit = [&](int x, int y) {
    const FoldingBlocksGridModel* from = Cell(x, y);
    // Holes, free cells and other colours inside the rectangle are passed over; true here means
    // "carry on", not "added".
    if (!from || from->color != foldColor) return true;
    const Position2<int> to = mirror(x, y);
    const FoldingBlocksGridModel* target = Cell(to.x, to.y);
    // An image on a hole or on an occupied cell, even one of the same colour, refuses the whole
    // fold.
    if (!target || target->color != -1) return false;
    lstAddedGrid.push_back(to);
    return true;
  };
  const bool vertical = foldDirection == Direction::UP || foldDirection == Direction::DOWN;
  // The scan direction sets the order of lstAddedGrid: row by row from the bottom for vertical
  // folds, column by column from the left for horizontal ones.
  if (vertical) {
    for (int y = yMin; y <= yMax; ++y)
      for (int x = xMin; x <= xMax; ++x)
        if (!visit(x, y)) return false;
  } else {
    for (int x = xMin; x <= xMax; ++x)
      for (int y = yMin; y <= yMax; ++y)
        if (!visit(x, y)) return false;
  }
  return true;
}

// Does not test the fold again, so the list must come from CanFoldBlocks for the same colour and
// direction with no change to the board in between.
void FoldingBlocksGameModel::FoldBlocks(int foldColor, Direction foldDirection,
                                        const std::vector<Position2<int>>& lstAddedGrid) {
  if (foldColor < 0 || foldColor >= ColorCount()) {
    platform::Log::Error("FoldingBlocks model: fold of colour " + std::to_string(foldColor) + ", which the level lacks");
    return;
  }
  FoldingBlocksRange& r = lstBlocksRange[static_cast<size_t>(foldColor)];
  const int w = r.width, h = r.height;
  switch (foldDirection) {
    // The range doubles its rows: 1..2 with h = 1 gets yMax = 2 + 1 + 1 = 4, so rows 1..4. It
    // grows by the full mirror image, whichever cells were really added.
    case Direction::UP: r.SetYMax(r.yMax() + h + 1); break;
    case Direction::DOWN: r.SetYMin(r.yMin - 1 - h); break;
    case Direction::LEFT: r.SetXMin(r.xMin - 1 - w); break;
    case Direction::RIGHT: r.SetXMax(r.xMax() + w + 1); break;
    default: break;
  }
  for (Position2<int> p : lstAddedGrid)
    if (FoldingBlocksGridModel* cell = MutableCell(p.x, p.y)) cell->color = foldColor;
  lstOperation.push_back({foldColor, foldDirection});
  currGuideIndex = GetCurrGuideIndex();
}

// Halves the colour's range along the fold axis, then frees that colour's cells in the strip cut
// off. It relies on each stacked fold having doubled the range, and on Tip erasing the entries of
// the colours it resets.
FoldingBlocksOperationModel FoldingBlocksGameModel::Undo(std::vector<Position2<int>>& lstRemovedGrid,
                                                         FoldingBlocksRange& oldBlocksRange) {
  lstRemovedGrid.clear();
  if (lstOperation.empty()) {
    platform::Log::Error("FoldingBlocks model: undo with nothing to take back");
    return {0, Direction::NONE};
  }
  const FoldingBlocksOperationModel op = lstOperation.back();
  lstOperation.pop_back();
  FoldingBlocksRange& r = lstBlocksRange[static_cast<size_t>(op.operationColor)];
  // Copied before the switch shrinks r; the strip to free lies between the old and the new edge.
  oldBlocksRange = r;
  // Counts cells, unlike width and height, which are one less. Rows 1..4 count 4, so an UP fold is
  // undone by yMax = 4 - 4 / 2 = 2.
  const int rows = r.yMax() + 1 - r.yMin, columns = r.xMax() + 1 - r.xMin;
  switch (op.operationDirection) {
    case Direction::UP: r.SetYMax(r.yMax() - rows / 2); break;
    case Direction::DOWN: r.SetYMin(r.yMin + rows / 2); break;
    case Direction::LEFT: r.SetXMin(r.xMin + columns / 2); break;
    case Direction::RIGHT: r.SetXMax(r.xMax() - columns / 2); break;
    default: break;
  }
  const FoldingBlocksRange& o = oldBlocksRange;
  auto take = [&](int x, int y) {
    FoldingBlocksGridModel* cell = MutableCell(x, y);
    // The strip can also contain holes, free cells and other colours where the folded shape had
    // gaps; those stay untouched.
    if (!cell || cell->color != op.operationColor) return;
    cell->color = -1;
    lstRemovedGrid.push_back({x, y});
  };
  auto rowsOf = [&](int from, int to) {
    for (int y = from; y <= to; ++y)
      for (int x = r.xMin; x <= r.xMax(); ++x) take(x, y);
  };
  auto columnsOf = [&](int from, int to) {
    for (int x = from; x <= to; ++x)
      for (int y = r.yMin; y <= r.yMax(); ++y) take(x, y);
  };
  switch (op.operationDirection) {
    // For an old range of rows 1..4 cut to 1..2 this visits rows 3..4. The x edges are the same in
    // both ranges, since a vertical fold leaves them alone.
    case Direction::UP: rowsOf(r.yMax() + 1, o.yMax()); break;
    case Direction::DOWN: rowsOf(o.yMin, r.yMin - 1); break;
    case Direction::LEFT: columnsOf(o.xMin, r.xMin - 1); break;
    case Direction::RIGHT: columnsOf(r.xMax() + 1, o.xMax()); break;
    default: break;
  }
  currGuideIndex = GetCurrGuideIndex();
  return op;
}

// The pointers lead into lstGridModel and hold until it is rebuilt or cleared. The grouping is a
// snapshot: a cell recoloured later stays in its old list.
std::vector<std::vector<FoldingBlocksGridModel*>> FoldingBlocksGameModel::GetColorGridModelList() {
  std::vector<std::vector<FoldingBlocksGridModel*>> lists(levelData ? levelData->lstStartGrids.size() : 0);
  for (auto& column : lstGridModel)
    for (auto& cell : column)
      if (cell && cell->color >= 0 && cell->color < static_cast<int>(lists.size()))
        lists[static_cast<size_t>(cell->color)].push_back(&*cell);
  return lists;
}

// Expects all cells that colour k holds now. Start cells need no repainting, because folds and
// tips only take cells that were not start cells.
void FoldingBlocksGameModel::ResetColorToStart(const std::vector<FoldingBlocksGridModel*>& cells, int k) {
  std::vector<Position2<int>> starts;
  for (FoldingBlocksGridModel* cell : cells) {
    if (cell->isStart)
      starts.push_back(cell->gridPos);
    else
      cell->color = -1;
  }
  lstBlocksRange[static_cast<size_t>(k)] = RangeOf(starts);
}

void FoldingBlocksGameModel::Reset() {
  const auto lists = GetColorGridModelList();
  // Tipped colours keep their cells, range and flag, so a tip survives a reset.
  for (size_t c = 0; c < lists.size(); ++c)
    if (!lstIsTipColor[c]) ResetColorToStart(lists[c], static_cast<int>(c));
  lstOperation.clear();
  currGuideIndex = GetCurrGuideIndex();
}

int FoldingBlocksGameModel::GetFirstNotStandardColor(
    const std::vector<std::vector<FoldingBlocksGridModel*>>& lstColorGridModel) const {
  if (!levelData) return -1;
  const FoldingBlocksLevelData& l = *levelData;
  for (size_t c = 0; c < lstColorGridModel.size(); ++c) {
    if (lstIsTipColor[c]) continue;
    // Start and tip cells are distinct in a valid level, so an equal count plus every tip cell in
    // this colour means exactly the stored solution. With 2 start and 2 tip cells, a colour
    // holding 5 cells fails on the count alone.
    bool solved = lstColorGridModel[c].size() == l.lstStartGrids[c].size() + l.lstTipGrids[c].size();
    for (Position2<int> p : l.lstTipGrids[c]) {
      if (!solved) break;
      const FoldingBlocksGridModel* cell = Cell(p.x, p.y);
      solved = cell && cell->color == static_cast<int>(c);
    }
    if (!solved) return static_cast<int>(c);
  }
  return -1;
}

// Clears the way for SetTipGrids by returning the tipped colour itself, and each colour lying on
// its tip cells, to their starts. No tip cell is a start cell in a valid level, so all of them are
// free afterwards.
void FoldingBlocksGameModel::ResetConflictColor(
    const std::vector<std::vector<FoldingBlocksGridModel*>>& lstColorGridModel, int tipColor) {
  std::vector<int> reset{tipColor};
  for (Position2<int> p : levelData->lstTipGrids[static_cast<size_t>(tipColor)]) {
    const FoldingBlocksGridModel* cell = Cell(p.x, p.y);
    // Each colour is listed once, however many of the tip cells it covers.
    if (cell && cell->color >= 0 && std::find(reset.begin(), reset.end(), cell->color) == reset.end())
      reset.push_back(cell->color);
  }
  for (int k : reset) {
    ResetColorToStart(lstColorGridModel[static_cast<size_t>(k)], k);
    // Its folds leave the stack wherever they lie, so undo never takes back a fold undone here.
    for (size_t i = lstOperation.size(); i-- > 0;)
      if (lstOperation[i].operationColor == k) lstOperation.erase(lstOperation.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void FoldingBlocksGameModel::SetTipGrids(int tipColor) {
  const auto& tips = levelData->lstTipGrids[static_cast<size_t>(tipColor)];
  for (Position2<int> p : tips)
    if (FoldingBlocksGridModel* cell = MutableCell(p.x, p.y)) cell->color = tipColor;
  // Start cells are left out of this range, which is why CanFoldBlocks must refuse a tipped
  // colour.
  lstBlocksRange[static_cast<size_t>(tipColor)] = RangeOf(tips);
}

bool FoldingBlocksGameModel::Tip() {
  // A full board gives no hint (and so costs nothing), even when it is not the stored solution.
  if (!levelData || CheckGameComplete()) return false;
  const auto lists = GetColorGridModelList();
  const int c = GetFirstNotStandardColor(lists);
  if (c < 0) return false;
  // Has to precede SetTipGrids, which would otherwise paint over the colours that need resetting.
  // The lists taken above are still accurate here because nothing has been recoloured since.
  ResetConflictColor(lists, c);
  SetTipGrids(c);
  lstIsTipColor[static_cast<size_t>(c)] = true;
  // The flag must be set first, since guide steps of a tipped colour are skipped.
  currGuideIndex = GetCurrGuideIndex();
  return true;
}

// Holes do not count. An empty grid reports true, so TryComplete and Tip test levelData as well.
bool FoldingBlocksGameModel::CheckGameComplete() const {
  for (const auto& column : lstGridModel)
    for (const auto& cell : column)
      if (cell && cell->color == -1) return false;
  return true;
}

bool FoldingBlocksGameModel::TryComplete() {
  if (gameState_ == GameState::COMPLETE || !levelData || !CheckGameComplete()) return false;
  // The state changes before the event is sent, so a listener that calls TryComplete again gets
  // false.
  gameState(GameState::COMPLETE);
  return true;
}

// Finds the first guide step not yet done, matching folds in any order and using each fold for one
// step only. With steps 0 UP, 0 UP, 1 LEFT and folds 1 LEFT, 0 UP, the first step takes the second
// fold, the second finds none, and the result is 1. Having all steps done gives the step count,
// and a level without a guide gives -1.
int FoldingBlocksGameModel::GetCurrGuideIndex() const {
  if (!levelData || levelData->lstGuideData.empty()) return -1;
  const auto& steps = levelData->lstGuideData;
  std::vector<char> matched(lstOperation.size(), 0);
  for (size_t i = 0; i < steps.size(); ++i) {
    const FoldingBlocksGuideData& g = steps[i];
    const size_t color = static_cast<size_t>(g.guideColor);
    // A tip replaces the colour's folds, so its steps could no longer be matched and would hold up
    // the guide.
    if (color < lstIsTipColor.size() && lstIsTipColor[color]) continue;
    bool found = false;
    for (size_t k = 0; k < lstOperation.size() && !found; ++k) {
      if (matched[k] || lstOperation[k].operationColor != g.guideColor ||
          lstOperation[k].operationDirection != g.guideDirection)
        continue;
      matched[k] = 1;
      found = true;
    }
    if (!found) return static_cast<int>(i);
  }
  return static_cast<int>(steps.size());
}

void FoldingBlocksGameModel::Dispose() {
  levelData.reset();
  lstGridModel.clear();
  lstBlocksRange.clear();
  lstOperation.clear();
  lstIsTipColor.clear();
  isGuideLevel = false;
  currGuideIndex = -1;
  ModelBase::Dispose();
}

}  // namespace game::foldingblocks
