#pragma once
#include <map>
#include <vector>

#include "modes/block/rules/block_level.h"

// The state of the Block level being played and the placement rules over it.
namespace game::block {

// A board cell as column (0 = left) and line (0 = top); (-1, -1) is "none".
struct BlockGridPos {
  int column = -1;
  int line = -1;
  bool Found() const { return column != -1 && line != -1; }
  bool operator==(const BlockGridPos&) const = default;
};

class BlockModel {
 public:
  BlockModel() = default;
  // The one model of the game; tests and tools may make their own.
  static BlockModel& inst();

  // Takes a checked level (ValidateLevel): a refused level must never get here.
  // `mode` is the tier plus one, `level` the stage; then Init.
  void Enter(int mode, int level, BlockLevelData data);
  // Empty placement records.
  void Init();
  void Dispose();

  int mode = 0;
  int level = 0;
  BlockLevelData levelData;
  int selectShapeIndex = -1;
  std::map<int, int> dicPlacedShape;  // piece index -> map index of its box's top-left cell
  std::vector<int> lstTipPlacedShape;  // pieces a tip placed, in the order they were tipped
};

// What a tip did: the piece it placed (-1 when every piece was already on the board)
// and the placed pieces it sent back to the tray first, in piece order.
struct BlockTipResult {
  int shapeIndex = -1;
  std::vector<int> sentBack;
};

class BlockModelProxy {
 public:
  explicit BlockModelProxy(BlockModel& model) : _model(model) {}
  static BlockModelProxy& inst();  // on BlockModel::inst()
  BlockModel& model() { return _model; }
  const BlockModel& model() const { return _model; }

  bool IsShapeInRange(int shapeX, int shapeY, int shapeWidth, int shapeHeight) const;
  int GetMapIndex(int column, int line) const;
  void GetColumnAndLine(int mapIndex, int& column, int& line) const;
  BlockGridPos GetColumnAndLine(int mapIndex) const;
  // Stage 1 of the EASY tier ("1_1").
  bool IsGuideLevel() const;
  // On the guide level only the piece's answer cell; otherwise the piece inside the
  // map, its covered cells on the figure and off every other placed piece (its own
  // entry is skipped). An unknown piece is never placeable.
  bool CanPlaceShape(int placeColumn, int placeLine, int shapeIndex) const;
  bool CanPlaceShape(BlockGridPos pos, int shapeIndex) const { return CanPlaceShape(pos.column, pos.line, shapeIndex); }
  // True when a covered cell of piece 1 with its top-left at map index 1 is a covered
  // cell of piece 2 at map index 2.
  bool IsShapeOverlap(int shapeIndex1, int mapGridIndex1, int shapeIndex2, int mapGridIndex2) const;
  // As many placed pieces as pieces; the figure's coverage is not checked.
  bool IsGameFinish() const;

  // The legal place nearest to the fractional cell `pos` among the cells within two
  // columns and two lines of it; ties go to the smaller column, then the smaller line.
  // (-1, -1) when there is none.
  BlockGridPos GetNearestCanPlacePos(float posX, float posY, int shapeIndex) const;
  // Map indexes of the piece's covered cells with its top-left at `mapIndex`, in lstGrid order.
  std::vector<int> GetShapeCells(int shapeIndex, int mapIndex) const;
  // The first piece not on the board, -1 when all are placed.
  int GetUnplaceShapeIndex() const;

  // -- state changes the window makes --
  // Picks a piece up: it is selected and leaves the board.
  void SelectShape(int shapeIndex);
  // Stores the piece at the cell (no rule is checked: the window has checked it).
  void PlaceShape(int shapeIndex, BlockGridPos pos);
  void SetShapeUnplace(int shapeIndex);
  // The first unplaced piece goes to its answer: the placed pieces it would overlap
  // there leave the board first; it is recorded as tip-placed.
  BlockTipResult TipShape();
  // Every placed piece not placed by a tip leaves the board; returns them in piece order.
  std::vector<int> ResetShapes();

 private:
  const BlockShapeData* Shape(int shapeIndex) const;
  BlockModel& _model;
};

}  // namespace game::block
