// The Block placement rules on small drawn boards: ranges and indexes, where a piece may
// lie, the nearest legal place a drag snaps to, and the tip and reset operations.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "block_fixture.h"
#include "modes/block/rules/block_model.h"

namespace game::block {
namespace {

using namespace testfix;

// 4 x 3, two cells outside the figure. The answer:
//   0 0 1 #
//   0 1 1 1
//   # 2 2 #
BlockLevelData Board() {
  return Level({"...#", "....", "#..#"},
               {{{"XX", "X."}, 0, 0}, {{".X.", "XXX"}, 1, 0}, {{"XX"}, 1, 2}});
}

class BlockRules : public ::testing::Test {
 protected:
  void Enter(BlockLevelData l, int mode = 2, int level = 1) { model_.Enter(mode, level, std::move(l)); }
  void SetUp() override { Enter(Board()); }
  BlockModel model_;
  BlockModelProxy proxy_{model_};
};

TEST_F(BlockRules, IndexesRangesAndTheGuideLevel) {
  EXPECT_EQ(proxy_.GetMapIndex(3, 2), 11);
  EXPECT_EQ(proxy_.GetMapIndex(0, 1), 4);
  int column = -9, line = -9;
  proxy_.GetColumnAndLine(7, column, line);
  EXPECT_EQ(column, 3);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(proxy_.GetColumnAndLine(8), (BlockGridPos{0, 2}));

  const struct {
    int x, y, w, h;
    bool in;
  } ranges[] = {{0, 0, 4, 3, true}, {3, 2, 1, 1, true}, {3, 0, 2, 1, false}, {2, 0, 2, 1, true},
                {0, 1, 1, 3, false}, {-1, 0, 1, 1, false}, {0, -1, 1, 1, false}};
  for (const auto& r : ranges)
    EXPECT_EQ(proxy_.IsShapeInRange(r.x, r.y, r.w, r.h), r.in) << r.x << "," << r.y << " " << r.w << "x" << r.h;

  const struct {
    int mode, level;
    bool guide;
  } guides[] = {{1, 1, true}, {1, 2, false}, {2, 1, false}, {11, 1, false}, {1, 11, false}, {0, 1, false}};
  for (const auto& g : guides) {
    model_.mode = g.mode;
    model_.level = g.level;
    EXPECT_EQ(proxy_.IsGuideLevel(), g.guide) << g.mode << "_" << g.level;
  }
}

TEST_F(BlockRules, OverlapComparesCoveredCellsOnly) {
  // Piece 0's empty box cell (1, 1) is a cell of piece 1 at its answer.
  EXPECT_FALSE(proxy_.IsShapeOverlap(0, 0, 1, 1));
  EXPECT_TRUE(proxy_.IsShapeOverlap(0, 0, 2, 4));   // (0, 1)
  EXPECT_TRUE(proxy_.IsShapeOverlap(2, 4, 0, 0));
  EXPECT_FALSE(proxy_.IsShapeOverlap(2, 9, 1, 1));
  EXPECT_EQ(proxy_.GetShapeCells(1, 1), (std::vector<int>{2, 5, 6, 7}));
}

TEST_F(BlockRules, CanPlaceShapeFollowsRangeFigureAndOtherPieces) {
  const struct {
    const char* what;
    std::map<int, int> placed;  // piece -> map index
    int column, line, piece;
    bool ok;
  } cases[] = {
      {"at its answer", {}, 0, 0, 0, true},
      {"left of the board", {}, -1, 0, 0, false},
      {"above the board", {}, 0, -1, 0, false},
      {"two wide at the last column", {}, 3, 1, 2, false},
      {"box past the right edge", {}, 3, 1, 0, false},
      {"box past the bottom", {}, 0, 2, 0, false},
      {"an empty box cell outside the figure", {}, 2, 1, 0, true},
      {"a covered cell outside the figure", {}, 2, 0, 0, false},
      {"a covered cell outside the figure, bottom left", {}, 0, 2, 2, false},
      {"an empty box cell on another piece", {{1, 1}}, 0, 0, 0, true},
      {"a covered cell on another piece", {{1, 1}}, 1, 1, 2, false},
      {"under a piece that lies elsewhere", {{0, 0}}, 1, 0, 2, false},
      {"its own entry is skipped", {{1, 1}}, 1, 0, 1, true},
      {"its own entry, others counted", {{1, 1}, {0, 6}}, 1, 0, 1, false},
      {"an unknown piece", {}, 0, 0, 3, false},
      {"no piece", {}, 0, 0, -1, false},
  };
  for (const auto& c : cases) {
    model_.dicPlacedShape = c.placed;
    EXPECT_EQ(proxy_.CanPlaceShape(c.column, c.line, c.piece), c.ok) << c.what;
    EXPECT_EQ(proxy_.CanPlaceShape(BlockGridPos{c.column, c.line}, c.piece), c.ok) << c.what;
  }
}

TEST_F(BlockRules, TheGuideLevelAcceptsOnlyTheAnswer) {
  Enter(Board(), 1, 1);
  ASSERT_TRUE(proxy_.IsGuideLevel());
  EXPECT_TRUE(proxy_.CanPlaceShape(0, 0, 0));
  EXPECT_FALSE(proxy_.CanPlaceShape(2, 1, 0));  // legal elsewhere, not here
  model_.dicPlacedShape = {{2, 5}};             // nothing else is tested: not even overlap
  EXPECT_TRUE(proxy_.CanPlaceShape(1, 0, 1));
  // Column 5 of line -1 has the answer's index 1, but lies off the board.
  EXPECT_FALSE(proxy_.CanPlaceShape(5, -1, 1));
  EXPECT_FALSE(proxy_.CanPlaceShape(-3, 1, 1));
  EXPECT_FALSE(proxy_.CanPlaceShape(-1, -1, 1));
  // The nearest place is always the answer, when it lies within the window.
  model_.dicPlacedShape.clear();
  EXPECT_EQ(proxy_.GetNearestCanPlacePos(1.0f, 1.0f, 0), (BlockGridPos{0, 0}));
  EXPECT_EQ(proxy_.GetNearestCanPlacePos(2.5f, 1.0f, 0), (BlockGridPos{}));
}

TEST_F(BlockRules, NearestPlaceBreaksTiesBySmallerColumnThenLine) {
  const struct {
    std::vector<std::string> board;
    float x, y;
    BlockGridPos want;
  } cases[] = {
      // (1, 0), (0, 1) and (1, 1) all lie 0.5 away: column 0 wins though its line is larger.
      {{"#.", ".."}, 0.5f, 0.5f, {0, 1}},
      {{"#.", "#."}, 1.0f, 0.5f, {1, 0}},
      {{"..", ".."}, 0.4f, 0.6f, {0, 1}},
      {{"..", ".."}, 1.6f, -0.4f, {1, 0}},
      // Two columns and two lines at most, on either side; the board only.
      {{"#####."}, 3.0f, 0.0f, {5, 0}},
      {{"#####."}, 7.0f, 2.0f, {5, 0}},
      {{"#####."}, 2.9f, 0.0f, {}},
      {{"#####."}, 5.0f, 2.01f, {}},
      {{"#####."}, 5.0f, -2.01f, {}},
      {{"######"}, 3.0f, 0.0f, {}},
  };
  for (const auto& c : cases) {
    Enter(Level(c.board, {{{"X"}, 0, 0}}));
    model_.levelData.lstShape[0].tipPos = 1;  // not read off the guide level
    EXPECT_EQ(proxy_.GetNearestCanPlacePos(c.x, c.y, 0), c.want) << c.board[0] << " " << c.x << "," << c.y;
  }
}

TEST_F(BlockRules, NearestPlaceSkipsIllegalCells) {
  // Piece 2 from (0, 0): (0, 0) itself is legal. With piece 0 at its answer, (0, 0) and
  // both places at distance 1 touch it, so (1, 1) at distance 2 wins.
  EXPECT_EQ(proxy_.GetNearestCanPlacePos(0.0f, 0.0f, 2), (BlockGridPos{0, 0}));
  model_.dicPlacedShape = {{0, 0}};
  EXPECT_EQ(proxy_.GetNearestCanPlacePos(0.0f, 0.0f, 2), (BlockGridPos{1, 1}));
  EXPECT_EQ(proxy_.GetNearestCanPlacePos(0.2f, 0.0f, 5), (BlockGridPos{}));
}

TEST_F(BlockRules, GameFinishCountsPlacedPiecesOnly) {
  EXPECT_FALSE(proxy_.IsGameFinish());
  model_.dicPlacedShape = {{0, 0}, {1, 0}};
  EXPECT_FALSE(proxy_.IsGameFinish());
  model_.dicPlacedShape[2] = 0;  // all on one cell: coverage is not checked
  EXPECT_TRUE(proxy_.IsGameFinish());
}

TEST_F(BlockRules, SelectPlaceAndUnplaceKeepTheRecords) {
  proxy_.PlaceShape(1, {1, 0});
  proxy_.PlaceShape(0, {0, 0});
  EXPECT_EQ(model_.dicPlacedShape, (std::map<int, int>{{0, 0}, {1, 1}}));
  EXPECT_EQ(proxy_.GetUnplaceShapeIndex(), 2);
  proxy_.SelectShape(0);
  EXPECT_EQ(model_.selectShapeIndex, 0);
  EXPECT_EQ(model_.dicPlacedShape, (std::map<int, int>{{1, 1}}));
  EXPECT_EQ(proxy_.GetUnplaceShapeIndex(), 0);
  proxy_.SetShapeUnplace(1);
  EXPECT_TRUE(model_.dicPlacedShape.empty());
  proxy_.PlaceShape(7, {0, 0});  // unknown pieces are not recorded
  EXPECT_TRUE(model_.dicPlacedShape.empty());
}

TEST_F(BlockRules, TipSendsOverlappingPiecesBackAndResetKeepsTipPieces) {
  // The player put piece 1 on piece 0's answer and piece 2 on its own.
  proxy_.PlaceShape(1, {0, 0});
  proxy_.PlaceShape(2, {1, 2});
  BlockTipResult tip = proxy_.TipShape();
  EXPECT_EQ(tip.shapeIndex, 0);
  EXPECT_EQ(tip.sentBack, (std::vector<int>{1}));
  EXPECT_EQ(model_.dicPlacedShape, (std::map<int, int>{{0, 0}, {2, 9}}));
  EXPECT_EQ(model_.lstTipPlacedShape, (std::vector<int>{0}));

  proxy_.PlaceShape(1, {1, 0});
  const std::vector<int> back = proxy_.ResetShapes();
  EXPECT_EQ(back, (std::vector<int>{1, 2}));
  EXPECT_EQ(model_.dicPlacedShape, (std::map<int, int>{{0, 0}}));
  EXPECT_EQ(model_.lstTipPlacedShape, (std::vector<int>{0}));

  // Tips go on in piece order until the board is full; then a tip does nothing.
  EXPECT_EQ(proxy_.TipShape().shapeIndex, 1);
  tip = proxy_.TipShape();
  EXPECT_EQ(tip.shapeIndex, 2);
  EXPECT_TRUE(tip.sentBack.empty());
  EXPECT_TRUE(proxy_.IsGameFinish());
  EXPECT_EQ(proxy_.ResetShapes(), std::vector<int>{});
  tip = proxy_.TipShape();
  EXPECT_EQ(tip.shapeIndex, -1);
  EXPECT_EQ(model_.dicPlacedShape, (std::map<int, int>{{0, 0}, {1, 1}, {2, 9}}));
  EXPECT_EQ(model_.lstTipPlacedShape, (std::vector<int>{0, 1, 2}));
}

TEST_F(BlockRules, EnteringALevelStartsItsRecordsAfresh) {
  proxy_.SelectShape(2);
  proxy_.PlaceShape(1, {1, 0});
  (void)proxy_.TipShape();
  Enter(Board(), 3, 4);
  EXPECT_EQ(model_.mode, 3);
  EXPECT_EQ(model_.level, 4);
  EXPECT_EQ(model_.selectShapeIndex, -1);
  EXPECT_TRUE(model_.dicPlacedShape.empty());
  EXPECT_TRUE(model_.lstTipPlacedShape.empty());
  proxy_.PlaceShape(1, {1, 0});
  model_.Dispose();
  EXPECT_TRUE(model_.dicPlacedShape.empty());
  EXPECT_EQ(&BlockModelProxy::inst().model(), &BlockModel::inst());
}

}  // namespace
}  // namespace game::block
