/*
 * Checks the rules' cell tools and the live board model on small hand-drawn boards. A board is
 * drawn as rows of characters, turned into a map and then into a flat cell list, in which -1 is
 * empty and any other value is the index of the block standing there. The tool tests work mostly
 * on that list, while the model tests load a map, move or place blocks, and read back both the
 * blocks' own cells and the shared list, which have to agree. The placement table runs on one
 * model, so the order of its cases matters.
 */
#include <gtest/gtest.h>

#include "escape_fixture.h"

namespace game::escape {
namespace {

using namespace testfix;
using Cellv = std::vector<int>;

// Rows and columns count from 1 while cell indexes count from 0: cell 13 on a 6-wide board is row
// 13 / 6 + 1 = 3, column 13 % 6 + 1 = 2. GetIndex has to undo GetRowCol, so each case is checked
// both ways.
TEST(EscapeTool, CellArithmeticAndKeys) {
  struct Case {
    int index, width, row, col;
  };
  for (const Case& c : {Case{13, 6, 3, 2}, Case{0, 6, 1, 1}, Case{5, 6, 1, 6}, Case{35, 6, 6, 6}, Case{7, 1, 8, 1},
                        Case{9, 4, 3, 2}}) {
    EXPECT_EQ(EscapeTool::GetRowCol(c.index, c.width), (EscapeTool::RowCol{c.row, c.col})) << c.index;
    EXPECT_EQ(EscapeTool::GetIndex(c.row, c.col, c.width), c.index) << c.index;
  }
  EXPECT_EQ(EscapeTool::GetMapKey({-1, 0, 0, 12, -1}), "-1|0|0|12|-1");
  EXPECT_EQ(EscapeTool::GetMapKey({}), "");
  // Keys of different boards differ even where digits could run together.
  EXPECT_NE(EscapeTool::GetMapKey({1, 11}), EscapeTool::GetMapKey({11, 1}));

  // None is its own opposite; the other four are listed both ways round.
  const std::pair<D, D> mutex[] = {{D::None, D::None}, {D::Up, D::Down}, {D::Down, D::Up}, {D::Left, D::Right},
                                   {D::Right, D::Left}};
  for (auto [d, opposite] : mutex) EXPECT_EQ(EscapeTool::GetMutexDirection(d), opposite);
}

TEST(EscapeTool, TheWayOutIsClearOnlyWithoutAnotherBlockInBetween) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int mapOut;
    bool clear;
  };
  // The stretch that must be free runs from the red block up to and including the exit cell. With
  // red on 12,13 and the exit at 17 that is 14 to 17, so a block on 16 or on 17 itself closes it.
  // With red on 14,15 a block on 12 is behind it and ignored, until the exit moves to 12 and the
  // same block is in the way.
  const Case cases[] = {
      {"free row to the right", {"......", "......", "00....", "......"}, 17, true},
      {"a block on cell 16", {"......", "......", "00..1.", "....1."}, 17, false},
      {"a block on the exit cell", {"......", "......", "00...1", ".....1"}, 17, false},
      {"blocks behind the red one do not count", {"......", "......", "1.00..", "1....."}, 17, true},
      {"exit on the left, blocked", {"......", "......", "1.00..", "1....."}, 12, false},
      {"exit on the left, free", {"......", "......", "..00..", "1....."}, 12, true},
      {"vertical, exit at the bottom, blocked", {"..0...", "..0...", "......", "..11.."}, 20, false},
      {"vertical, exit at the bottom, free", {"..0...", "..0...", "......", "...11."}, 20, true},
      {"vertical, exit at the top", {"..1...", "..1...", "..0...", "..0..."}, 2, false},
      {"an exit off the red block's line counts as clear", {"......", "......", "001...", "..1..."}, 5, true},
  };
  for (const Case& c : cases) {
    const EscapeMap m = Board(c.rows, c.mapOut);
    EXPECT_EQ(EscapeTool::CanEscape(Cells(m), 0, m), c.clear) << c.name;
  }
  // A board without its red block is never clear.
  const EscapeMap m = Board({"00...."}, 5);
  EXPECT_FALSE(EscapeTool::CanEscape({-1, -1, -1, -1, -1, -1}, 0, m));
}

TEST(EscapeTool, OneCellMovesGoAlongTheAxisIntoEmptyCellsOnly) {
  // 4 x 3: horizontal 0 on 4,5; vertical 1 on 3,7; horizontal 2 on 9,10.
  const EscapeMap m = Board({"...1", "00.1", ".22."}, 7);
  const Cellv start = Cells(m);
  struct Case {
    int index;
    D dir;
    bool moves;
    Cellv after;
  };
  // Every case starts from the same cells. A move fills the cell ahead and empties the one at the
  // back: 0 going right turns 4,5 into 5,6.
  const Case cases[] = {
      {0, D::Right, true, {-1, -1, -1, 1, -1, 0, 0, 1, -1, 2, 2, -1}},
      {0, D::Left, false, {}},   // board's edge
      {0, D::Up, false, {}},     // across its axis
      {1, D::Down, true, {-1, -1, -1, -1, 0, 0, -1, 1, -1, 2, 2, 1}},
      {1, D::Up, false, {}},     // board's edge
      {1, D::Left, false, {}},   // across its axis
      {2, D::Left, true, {-1, -1, -1, 1, 0, 0, -1, 1, 2, 2, -1, -1}},
      {2, D::Right, true, {-1, -1, -1, 1, 0, 0, -1, 1, -1, -1, 2, 2}},
      {2, D::None, false, {}},
      {7, D::Right, false, {}},  // no such block
  };
  for (const Case& c : cases) {
    Cellv cells = start;
    // Block 7 does not exist, so 7 % 3 = 1 lends it block 1's axis. That keeps the subscript
    // inside cellData and leaves the refusal to the cell list, where nothing holds a 7.
    EXPECT_EQ(EscapeTool::MoveOneCell(cells, 4, 3, c.index, m.cellData[c.index % 3].direction, c.dir), c.moves)
        << c.index << " " << static_cast<int>(c.dir);
    // A refused move must leave the list exactly as it was, not half changed.
    EXPECT_EQ(cells, c.moves ? c.after : start) << c.index << " " << static_cast<int>(c.dir);
  }
  // Into a taken cell: 0 right twice runs into 1.
  Cellv cells = start;
  ASSERT_TRUE(EscapeTool::MoveOneCell(cells, 4, 3, 0, H, D::Right));
  EXPECT_FALSE(EscapeTool::MoveOneCell(cells, 4, 3, 0, H, D::Right));
  // A list that does not fit the sizes moves nothing.
  Cellv shortList = {0, 0, -1};
  // Three cells are given where a 4 x 3 board needs twelve.
  EXPECT_FALSE(EscapeTool::MoveOneCell(shortList, 4, 3, 0, H, D::Right));
}

TEST(EscapeTool, FreeSpanIsTheRunOfEmptyAndOwnCellsAroundTheBlock) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int index;
    Cellv span;
  };
  // The spans fit a walk from the start of the block's line: a foreign block met before the wanted
  // one drops the cells gathered so far, and one met after it ends the walk. In "4.1.00" the
  // blocks on 0 and 2 leave 3, 4, 5.
  const Case cases[] = {
      {"vertical 1,7 with 13 empty and 19 taken",
       {".1....", ".1....", "......", ".22...", "......", "......"}, 1, {1, 7, 13}},
      {"row walk stops at the next block", {"......", "3.00.4", "3....4"}, 0, {7, 8, 9, 10}},
      {"an earlier block empties the list", {"4.1.00", "4.1..."}, 0, {3, 4, 5}},
      {"whole line free", {"......", "..00..", "......"}, 0, {6, 7, 8, 9, 10, 11}},
      {"no room at all", {"1002", "1..2"}, 0, {1, 2}},
      {"column walk covers the height", {".", "1", "1", ".", "2", "2"}, 1, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    const EscapeMap m = Board(c.rows, 0);
    EscapeModel model;
    model.InitEscapeData(m, 1, 1);
    EXPECT_EQ(model.GetRectIndxs(c.index), c.span) << c.name;
  }
  EscapeModel model;
  model.InitEscapeData(Board({"00."}, 2), 1, 1);
  EXPECT_TRUE(model.GetRectIndxs(9).empty());
}

TEST(EscapeTool, AReleasedBlockSettlesOnceDraggedMoreThanAThirdPastABoundary) {
  struct Case {
    float from, by;  // first cell and drag, in cells
    int settles;     // cells from the start of the line
  };
  // This is not plain rounding, as the direction of the drag decides. From 3, a drag of -1.4 ends
  // at 1.6 and settles on 1, while from 0 a drag of 1.4 ends at 1.4 and settles on 2.
  const Case cases[] = {
      {0, 0.3f, 0}, {0, 0.4f, 1}, {0, 1.3f, 1}, {0, 1.4f, 2},      // toward higher cells
      {3, -0.3f, 3}, {3, -0.4f, 2}, {3, -1.3f, 2}, {3, -1.4f, 1},  // toward lower cells
      {2, 0, 2},                                                     // not moved
  };
  for (const Case& c : cases) {
    const float start = c.from * EscapeDef::BLOCK_EDGE;
    EXPECT_EQ(EscapeTool::SnapCell(start + c.by * EscapeDef::BLOCK_EDGE, start), c.settles) << c.from << " " << c.by;
  }
}

TEST(EscapeModel, LoadingBuildsBlocksColoursAndCells) {
  // Listed out of index order: level order is the list's.
  EscapeMap m = Board({"1.....", "1.....", ".00..2", ".....2"}, 17);
  std::swap(m.cellData[0], m.cellData[2]);
  EscapeModel model;
  model.InitEscapeData(m, 3, 12);
  EXPECT_EQ(model.level, 3);
  EXPECT_EQ(model.stage, 12);
  EXPECT_EQ(model.escaperIndex, 0);
  EXPECT_EQ(model.escaperDirection, H);
  std::vector<int> order;
  for (const Escaper* e : model.GetEscapers()) order.push_back(e->index);
  // The swap above put block 2 first, so code that looks a block up by its place in this list
  // would get the wrong one; GetEscaper goes by index.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(model.GetEscaper(0)->color, EscapeColor::Red);
  EXPECT_EQ(model.GetEscaper(1)->color, EscapeColor::Green);
  EXPECT_EQ(model.GetEscaper(2)->color, EscapeColor::Green);
  // Nothing has moved yet, so the raw and the current cells are both those of the map.
  EXPECT_EQ(model.GetEscaper(0)->rawBlockIdxs, (Cellv{13, 14}));
  EXPECT_EQ(model.GetEscaper(1)->curBlockIdxs, (Cellv{0, 6}));
  EXPECT_EQ(model.GetEscaper(5), nullptr);
  EXPECT_EQ(model.GetFirstBlockIndex(2), 17);
  EXPECT_EQ(model.GetFirstBlockIndex(5), -1);
  Cellv cells(24, -1);
  cells[0] = cells[6] = 1;
  cells[13] = cells[14] = 0;
  cells[17] = cells[23] = 2;
  EXPECT_EQ(model.GetMapInfo(), cells);
  EXPECT_EQ(model.RawMapKey(), EscapeTool::GetMapKey(cells));
  // Block 2 stands on 17, the exit cell itself.
  EXPECT_FALSE(model.CanEscape());

  // A horizontal block that is not red is yellow.
  model.InitEscapeData(Board({"00.11.", "......"}, 5), 1, 1);
  EXPECT_EQ(model.GetEscaper(1)->color, EscapeColor::Yellow);
  // After Clear there is no red block and no cell list, and CanEscape still has to answer, with
  // false.
  model.Clear();
  EXPECT_TRUE(model.GetEscapers().empty());
  EXPECT_TRUE(model.GetMapInfo().empty());
  EXPECT_EQ(model.escaperIndex, -1);
  EXPECT_FALSE(model.CanEscape());
}

TEST(EscapeModel, MovesPlacementsAndReset) {
  EscapeModel model;
  model.InitEscapeData(Board({"......", "......", "00..1.", "....1.", "......", "......"}, 17), 1, 1);
  // Reset returns whether it had anything to undo, so a second Reset in a row gives false.
  EXPECT_FALSE(model.Reset());  // untouched
  EXPECT_FALSE(model.CanEscape());

  EXPECT_FALSE(model.MoveEscaper(1, D::Left));  // across its axis
  EXPECT_FALSE(model.MoveEscaper(9, D::Down));  // no such block
  // Block 1 holds 16,22 in the red block's row. One cell down puts it on 22,28, which frees 16 and
  // with it the way to 17.
  ASSERT_TRUE(model.MoveEscaper(1, D::Down));
  EXPECT_EQ(model.GetEscaper(1)->curBlockIdxs, (Cellv{22, 28}));
  EXPECT_EQ(model.GetMapInfo()[16], -1);
  EXPECT_EQ(model.GetMapInfo()[28], 1);
  EXPECT_TRUE(model.CanEscape());
  EXPECT_TRUE(model.Reset());
  EXPECT_EQ(model.GetEscaper(1)->curBlockIdxs, (Cellv{16, 22}));
  EXPECT_FALSE(model.CanEscape());
  EXPECT_FALSE(model.Reset());

  // A block moved away and back is the start again.
  ASSERT_TRUE(model.MoveEscaper(0, D::Right));
  ASSERT_TRUE(model.MoveEscaper(0, D::Left));
  EXPECT_FALSE(model.Reset());

  // Placing a released block: only on cells of its free span (12..15 for the red block).
  struct Case {
    int index, offset;
    bool placed;
    Cellv cells;
  };
  // Offsets count from the first cell of the free span, and each case starts where the last one
  // left the board. Block 1 can use 4 to 34 down its column, so offset 4 gives 28,34, while 5
  // would need a cell below the board and leaves it there.
  const Case cases[] = {
      {0, 2, true, {14, 15}}, {0, 0, true, {12, 13}}, {0, 3, false, {12, 13}}, {0, -1, false, {12, 13}},
      {1, 0, true, {4, 10}},  {1, 4, true, {28, 34}}, {1, 5, false, {28, 34}}, {7, 0, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.PlaceEscaper(c.index, c.offset), c.placed) << c.index << "@" << c.offset;
    // Block 7 has no cells to compare; its case checks the refusal alone.
    if (const Escaper* e = model.GetEscaper(c.index)) {
      EXPECT_EQ(e->curBlockIdxs, c.cells) << c.index << "@" << c.offset;
    }
  }
  EXPECT_EQ(model.GetMapInfo()[34], 1);
  EXPECT_EQ(model.GetMapInfo()[10], -1);
  EXPECT_TRUE(model.Reset());
}

}  // namespace
}  // namespace game::escape
