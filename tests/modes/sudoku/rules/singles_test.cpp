/*
 * Checks the techniques that place a digit: full house, naked single and hidden single. Each test
 * solves a small board and compares the cell, the digit, the unit named as the reason and the
 * supporting evidence. Where several steps are possible, the expected one fixes the scan order.
 * The singles take a flag: with true they work from the placed digits alone, with false they can
 * also fall back on the notes.
 */
#include <gtest/gtest.h>

#include "modes/sudoku/rules/single_solutions.h"
#include "sudoku_fixture.h"

using namespace game::sudoku;
using namespace sudoku_test;

namespace {

// The check fields hold unit numbers from 1 to 9, with 0 for a unit that is not part of the
// reason. The elicit lists stay empty when the digit was found without notes.
struct Expect {
  const char* cell;
  int digit;
  int checkBlock, checkRow, checkCol;
  IndexLists elicit;
};

// Needs a solution whose Solve has already succeeded, as it reads the results and does not run the
// search.
void ExpectPlaced(const ISolution& s, const Expect& e) {
  EXPECT_EQ(s.chain.elicitIndex, Cell(e.cell));
  EXPECT_EQ(s.chain.elicitNum, e.digit);
  EXPECT_EQ(s.chain.checkBlock, e.checkBlock);
  EXPECT_EQ(s.chain.checkRow, e.checkRow);
  EXPECT_EQ(s.chain.checkCol, e.checkCol);
  EXPECT_EQ(s.chain.dicElicitCandidate, e.elicit);
  EXPECT_TRUE(s.canElicitNum);
  // The step is applied on the copy only.
  EXPECT_EQ(s.solvedSudoku.Num(Cell(e.cell)), e.digit);
  EXPECT_EQ(s.rawSudoku.Num(Cell(e.cell)), 0);
}

}  // namespace

// In the last case both r1c9 and r9c9 complete a unit. Block 9 lacks just the 7 and is scanned
// before row 1, so r9c9 is the step.
TEST(FullHouse, FirstUnitInScanOrder) {
  const struct { const char* what; std::string code; Expect e; } cases[] = {
      {"row", Rows({"12345678."}), {"r1c9", 9, 0, 1, 0, {}}},
      {"column records the digit as a note",
       Rows({"...1.....", "...2.....", "...3.....", "...4.....", "...5.....", "...6.....", "...7.....", "...8....."}),
       {"r9c4", 9, 0, 0, 4, Map({{"r9c4", {9}}})}},
      {"block 9 before row 1",
       Rows({"12345678.", ".", ".", ".", ".", ".", "......123", "......456", "......89."}),
       {"r9c9", 7, 9, 0, 0, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FullHouseSolution s;
    ASSERT_TRUE(s.Solve(Sudoku(c.code)));
    EXPECT_EQ(s.solutionName, "SUDOKU_S_FULL_HOUSE");
    ExpectPlaced(s, c.e);
  }
  // Two open cells in row 1 are one too many for a full house.
  FullHouseSolution none;
  EXPECT_FALSE(none.Solve(Sudoku(Rows({"1234567.."}))));
}

TEST(NakedSingle, DigitsTakeTheLowestCellAndAllThreeUnits) {
  // r5c5 sees 1-4 in its row, 5 and 6 in its column, 7 and 8 in its block.
  const std::string code = Rows({"....5....", ".", ".", "...7.....", "12.....34", ".....8...", ".", ".", "....6...."});
  // The lone note 3 in r1c1 would be a naked single by notes. Both modes must still pick r5c5, so
  // the digit search comes first even when notes are allowed.
  for (bool intuition : {true, false}) {
    NakedSingleSolution s(intuition);
    // The digit search ignores notes.
    ASSERT_TRUE(s.Solve(Board(code, "r1c1:3")));
    ExpectPlaced(s, {"r5c5", 9, 5, 5, 5, {}});
  }
}

// Index order would pick r1c4 (3) before r3c1 (18), but the scan goes block by block. The two
// notes of r2c2 rule that cell out.
TEST(NakedSingle, NotesTakeTheFirstCellInBlockOrder) {
  // r3c1 (block 1) wins over the lower index r1c4 (block 2).
  const Sudoku board = Board(kEmpty, "r1c4:2 r3c1:7 r2c2:12");
  NakedSingleSolution s(false);
  ASSERT_TRUE(s.Solve(board));
  ExpectPlaced(s, {"r3c1", 7, 1, 0, 0, Map({{"r3c1", {7}}})});
  NakedSingleSolution intuition(true);
  EXPECT_FALSE(intuition.Solve(board));
}

TEST(HiddenSingle, DigitsRecordEveryExclusion) {
  // Block 1: the 1s of rows 2 and 3 and of columns 2 and 3 leave r1c1.
  HiddenSingleSolution s(true);
  ASSERT_TRUE(s.Solve(Sudoku(Rows({".", "....1....", "......1..", ".", ".1.......", ".", ".", "..1......"}))));
  ExpectPlaced(s, {"r1c1", 1, 1, 0, 0, {}});
  IndexLists excluded;
  const int r2 = Cell("r2c5"), r3 = Cell("r3c7"), c2 = Cell("r5c2"), c3 = Cell("r8c3");
  // Each closed cell of block 1 is paired with the 1s that see it: r2c1 just with r2c5 along its
  // row, r2c2 with both r2c5 and r5c2.
  for (auto [x, ys] : std::vector<std::pair<const char*, std::vector<int>>>{
           {"r1c2", {c2}}, {"r1c3", {c3}}, {"r2c1", {r2}}, {"r2c2", {r2, c2}}, {"r2c3", {r2, c3}},
           {"r3c1", {r3}}, {"r3c2", {r3, c2}}, {"r3c3", {r3, c3}}})
    for (int y : ys) excluded.Add(Cell(x), y);
  EXPECT_EQ(s.chain.dicExcludeIndex, excluded);
  EXPECT_EQ(s.chain.lstKeyBlock, std::vector<int>{});
  EXPECT_EQ(s.chain.lstKeyRow, (std::vector<int>{2, 3}));
  EXPECT_EQ(s.chain.lstKeyCol, (std::vector<int>{2, 3}));
  // The digits that do the excluding count as elicit nodes, and the cells they close count as
  // exclude nodes.
  EXPECT_TRUE(s.chain.IsElicitNode(c2));
  EXPECT_TRUE(s.chain.IsExcludeNode(Cell("r3c3")));
}

TEST(HiddenSingle, DigitInBlockAndColumnIsListedOnceAndKeysBoth) {
  // Row 1: r1c7 and r1c9 are kept from 5 by r3c7, r1c7 through its block and its column.
  HiddenSingleSolution s(true);
  ASSERT_TRUE(s.Solve(Sudoku(Rows({"1234.6.8.", ".", "......5.."}))));
  ExpectPlaced(s, {"r1c5", 5, 0, 1, 0, {}});
  // The 5 in r3c7 shares both block 3 and column 7 with r1c7, yet is listed there once; both units
  // still become keys.
  EXPECT_EQ(s.chain.dicExcludeIndex, Map({{"r1c7", {Cell("r3c7")}}, {"r1c9", {Cell("r3c7")}}}));
  EXPECT_EQ(s.chain.lstKeyBlock, std::vector<int>{3});
  EXPECT_EQ(s.chain.lstKeyRow, std::vector<int>{});
  EXPECT_EQ(s.chain.lstKeyCol, std::vector<int>{7});
}

TEST(HiddenSingle, NotesWhenTheDigitsShowNothing) {
  // In block 1 the note 3 appears in r2c2 alone, while 1 and 2 each occur in several cells. So 3
  // is placed although r2c2 also notes 2.
  const Sudoku board = Board(kEmpty, "r1c1:12 r1c2:12 r2c2:23");
  HiddenSingleSolution s(false);
  ASSERT_TRUE(s.Solve(board));
  ExpectPlaced(s, {"r2c2", 3, 1, 0, 0, Map({{"r2c2", {3}}})});
  EXPECT_TRUE(s.chain.dicExcludeIndex.empty());
  HiddenSingleSolution intuition(true);
  EXPECT_FALSE(intuition.Solve(board));
}
