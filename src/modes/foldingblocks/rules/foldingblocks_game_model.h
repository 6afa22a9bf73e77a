#pragma once
#include <optional>
#include <vector>

#include "framework/core/model_base.h"
#include "framework/core/position.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"

// The rules of a folding level being played: folds, undo, reset, tips, guide steps.
namespace game::foldingblocks {

// One board cell.
struct FoldingBlocksGridModel {
  Position2<int> gridPos;
  int color = -1;  // colour index, -1 = free
  bool isStart = false;
  bool operator==(const FoldingBlocksGridModel&) const = default;
};

// One entry of the undo stack.
struct FoldingBlocksOperationModel {
  int operationColor = 0;
  Direction operationDirection = Direction::NONE;
  bool operator==(const FoldingBlocksOperationModel&) const = default;
};

// A colour's cells' rectangle, inclusive: xMax() = xMin + width is the last column
// covered, so a single cell has width 0. Setting a min edge keeps the opposite edge;
// setting a max edge keeps the min.
struct FoldingBlocksRange {
  int xMin = 0, yMin = 0, width = 0, height = 0;
  int xMax() const { return xMin + width; }
  int yMax() const { return yMin + height; }
  void SetXMin(int v) { width = xMax() - v; xMin = v; }
  void SetYMin(int v) { height = yMax() - v; yMin = v; }
  void SetXMax(int v) { width = v - xMin; }
  void SetYMax(int v) { height = v - yMin; }
  // The centre in cell units: (xMin + width / 2, yMin + height / 2).
  float CenterX() const { return xMin + width / 2.0f; }
  float CenterY() const { return yMin + height / 2.0f; }
  bool operator==(const FoldingBlocksRange&) const = default;
};

class FoldingBlocksGameModel : public ModelBase {
 public:
  FoldingBlocksGameModel() = default;
  // The one model of the game; tests and tools may make their own.
  static FoldingBlocksGameModel& inst();

  // Set before Init; only a level that passed ValidateLevel.
  std::optional<FoldingBlocksLevelData> levelData;
  std::vector<std::vector<std::optional<FoldingBlocksGridModel>>> lstGridModel;  // [x][y]; empty = hole
  std::vector<FoldingBlocksRange> lstBlocksRange;                                // per colour
  std::vector<FoldingBlocksOperationModel> lstOperation;                         // undo stack, top last
  std::vector<bool> lstIsTipColor;                                               // per colour
  bool isGuideLevel = false;
  int currGuideIndex = -1;

  GameState gameState() const { return gameState_; }
  // Stores and always sends GAME_STATE_CHANGE, even for the same value.
  void gameState(GameState state);

  // Builds the board from levelData; state PLAYING (event sent); the guide index. A
  // missing or invalid levelData logs an Error and leaves an empty board.
  void Init();
  // Whether `foldColor` can fold that way; `lstAddedGrid` gets the cells it would cover.
  // Never for a tipped colour.
  bool CanFoldBlocks(int foldColor, Direction foldDirection, std::vector<Position2<int>>& lstAddedGrid) const;
  // Performs a fold CanFoldBlocks accepted, with its list (positions off the board or at
  // holes are skipped).
  void FoldBlocks(int foldColor, Direction foldDirection, const std::vector<Position2<int>>& lstAddedGrid);
  // Takes back the top fold: the freed cells, the colour's range before the undo, and the
  // popped entry. On an empty stack it logs an Error and returns {0, NONE}, changing nothing.
  FoldingBlocksOperationModel Undo(std::vector<Position2<int>>& lstRemovedGrid, FoldingBlocksRange& oldBlocksRange);
  // Every colour not placed by a tip back to its start cells; the undo stack emptied.
  void Reset();
  // Places the first unsolved colour at its solution (resetting the colours in its way).
  // False, changing nothing, when no free cell is left.
  bool Tip();
  bool CheckGameComplete() const;
  // Sets COMPLETE when the board is full and the state is still PLAYING; true only that
  // once, so however many paths reach a full board (a fold's end, a tip) it completes once.
  bool TryComplete();
  void Dispose() override;

  // Cell (x, y), null outside the board or at a hole.
  const FoldingBlocksGridModel* Cell(int x, int y) const;
  int ColorCount() const { return static_cast<int>(lstBlocksRange.size()); }
  int GuideStepCount() const { return levelData ? static_cast<int>(levelData->lstGuideData.size()) : 0; }

  // Steps other descriptions name.
  void InitGridModelListAndRangeList();
  std::vector<std::vector<FoldingBlocksGridModel*>> GetColorGridModelList();
  // The first colour neither tipped nor at its stored solution, -1 when none.
  int GetFirstNotStandardColor(const std::vector<std::vector<FoldingBlocksGridModel*>>& lstColorGridModel) const;
  void ResetConflictColor(const std::vector<std::vector<FoldingBlocksGridModel*>>& lstColorGridModel, int tipColor);
  void SetTipGrids(int tipColor);
  int GetCurrGuideIndex() const;

 private:
  FoldingBlocksGridModel* MutableCell(int x, int y);
  // Colour k back to its start cells (they make its new range), the rest of it freed.
  void ResetColorToStart(const std::vector<FoldingBlocksGridModel*>& cells, int k);
  FoldingBlocksRange RangeOf(const std::vector<Position2<int>>& cells) const;

  GameState gameState_ = GameState::PLAYING;
};

}  // namespace game::foldingblocks
