#include <gtest/gtest.h>

#include "modes/sudoku/rules/locked_subsets.h"
#include "sudoku_fixture.h"

using namespace game::sudoku;
using namespace sudoku_test;

namespace {

struct Step {
  const char* name;
  int checkBlock, checkRow, checkCol;
  std::vector<int> keyBlock, keyRow, keyCol;
  std::vector<int> digits;
  IndexLists elicit, exclude;
};

void ExpectStep(ISolution& s, const Sudoku& board, const Step& e) {
  ASSERT_TRUE(s.Solve(board));
  EXPECT_EQ(s.solutionName, e.name);
  EXPECT_FALSE(s.canElicitNum);
  EXPECT_EQ(s.chain.elicitIndex, -1);
  EXPECT_EQ(s.chain.elicitNum, -1);
  EXPECT_EQ(s.chain.checkBlock, e.checkBlock);
  EXPECT_EQ(s.chain.checkRow, e.checkRow);
  EXPECT_EQ(s.chain.checkCol, e.checkCol);
  EXPECT_EQ(s.chain.lstKeyBlock, e.keyBlock);
  EXPECT_EQ(s.chain.lstKeyRow, e.keyRow);
  EXPECT_EQ(s.chain.lstKeyCol, e.keyCol);
  EXPECT_EQ(s.chain.lstElicitCandidate, e.digits);
  EXPECT_EQ(s.chain.dicElicitCandidate, e.elicit);
  EXPECT_EQ(s.chain.dicExcludeCandidate, e.exclude);
  EXPECT_TRUE(s.chain.dicKeyCandidate.empty());
  // solvedSudoku is the board without exactly the exclude notes.
  for (int i = 0; i < 81; ++i)
    for (int c : board.Notes(i))
      EXPECT_EQ(s.solvedSudoku.HasCandidate(i, c), !e.exclude.Has(i, c)) << i << ":" << c;
}

}  // namespace

TEST(LockedCandidates, Type1PointsAlongTheRowAndSkipsPatternsWithoutRemovals) {
  // Block 1: the 1s of row 1 remove nothing; the 4s of row 2 point at r2c5 and r2c9.
  LockedCandidatesSolution s;
  ExpectStep(s, Board(kEmpty, "r1c1:1 r1c2:1 r2c1:49 r2c3:4 r2c5:47 r2c9:4"),
             {"SUDOKU_S_LOCKED_CANDIDATE_TYPE_1", 1, 0, 0, {}, {2}, {}, {4},
              Map({{"r2c1", {4}}, {"r2c3", {4}}}), Map({{"r2c5", {4}}, {"r2c9", {4}}})});
}

TEST(LockedCandidates, Type2ClaimsTheBlockFromTheRow) {
  // Block 1 notes 6 in three rows (no pattern there); row 1 holds its 6s in block 1.
  LockedCandidatesSolution s;
  ExpectStep(s, Board(kEmpty, "r1c1:6 r1c2:6 r2c1:6 r3c3:6"),
             {"SUDOKU_S_LOCKED_CANDIDATE_TYPE_2", 0, 1, 0, {1}, {}, {}, {6},
              Map({{"r1c1", {6}}, {"r1c2", {6}}}), Map({{"r2c1", {6}}, {"r3c3", {6}}})});
}

TEST(LockedCandidates, BlocksComeBeforeRows) {
  // A pointing pattern in block 9 wins over the claiming one of row 1.
  LockedCandidatesSolution s;
  ExpectStep(s, Board(kEmpty, "r1c1:6 r1c2:6 r2c1:6 r3c3:6 r9c7:2 r9c8:2 r9c1:2 r7c2:2"),
             {"SUDOKU_S_LOCKED_CANDIDATE_TYPE_1", 9, 0, 0, {}, {9}, {}, {2},
              Map({{"r9c7", {2}}, {"r9c8", {2}}}), Map({{"r9c1", {2}}})});
}

TEST(Subsets, NakedPairSharingRowAndBlockClearsBoth) {
  SubsetsSolution s;
  ExpectStep(s, Board(kEmpty, "r1c1:38 r1c2:38 r2c3:89 r1c5:35"),
             {"SUDOKU_S_NAKED_PAIR", 1, 0, 0, {1}, {1}, {}, {3, 8},
              Map({{"r1c1", {3, 8}}, {"r1c2", {3, 8}}}), Map({{"r2c3", {8}}, {"r1c5", {3}}})});
}

TEST(Subsets, HiddenPairInARowAlsoClearsItsBlock) {
  // Rows 2 and 3 note everything, so blocks 1 to 3 hold no subset; in row 1 only
  // r1c1 and r1c2 note 1 and 2.
  Sudoku board = Board(Rows({"..9"}), "r1c1:12345678 r1c2:12345678 r1c4:345678 r1c5:345678 r1c6:345678 "
                                      "r1c7:345678 r1c8:345678 r1c9:345678");
  for (int i = 9; i < 27; ++i)
    for (int d = 1; d <= 9; ++d) board.FillCandidate(i, d);
  SubsetsSolution s;
  ExpectStep(s, board,
             {"SUDOKU_S_HIDDEN_PAIR", 0, 1, 0, {1}, {}, {}, {1, 2}, Map({{"r1c1", {1, 2}}, {"r1c2", {1, 2}}}),
              Map({{"r1c1", {3, 4, 5, 6, 7, 8}}, {"r1c2", {3, 4, 5, 6, 7, 8}}, {"r2c1", {1, 2}}, {"r2c2", {1, 2}},
                   {"r2c3", {1, 2}}, {"r3c1", {1, 2}}, {"r3c2", {1, 2}}, {"r3c3", {1, 2}}})});
}

TEST(Subsets, TriplesAndQuadruplesInRowFive) {
  // Every other cell notes 1 to 9, so no unit but row 5 holds a subset.
  const struct { const char* notes; Step e; } cases[] = {
      {"r5c1:12 r5c4:23 r5c7:13 r5c2:456789 r5c3:456789 r5c5:456789 r5c6:456789 r5c8:456789 r5c9:3456789",
       {"SUDOKU_S_NAKED_TRIPLE", 0, 5, 0, {}, {5}, {}, {1, 2, 3},
        Map({{"r5c1", {1, 2}}, {"r5c4", {2, 3}}, {"r5c7", {1, 3}}}), Map({{"r5c9", {3}}})}},
      {"r5c1:12 r5c4:23 r5c7:34 r5c8:14 r5c2:56789 r5c3:56789 r5c5:56789 r5c6:56789 r5c9:456789",
       {"SUDOKU_S_NAKED_QUADRUPLE", 0, 5, 0, {}, {5}, {}, {1, 2, 3, 4},
        Map({{"r5c1", {1, 2}}, {"r5c4", {2, 3}}, {"r5c7", {3, 4}}, {"r5c8", {1, 4}}}), Map({{"r5c9", {4}}})}},
      // Depth first: the triple {1,2,3} is tried before the pair {4,5} of r5c2 and r5c5.
      {"r5c1:12 r5c2:45 r5c5:45 r5c4:23 r5c7:13 r5c3:6789 r5c6:6789 r5c8:6789 r5c9:346789",
       {"SUDOKU_S_NAKED_TRIPLE", 0, 5, 0, {}, {5}, {}, {1, 2, 3},
        Map({{"r5c1", {1, 2}}, {"r5c4", {2, 3}}, {"r5c7", {1, 3}}}), Map({{"r5c9", {3}}})}},
      {"r5c1:127 r5c4:238 r5c7:139 r5c2:456789 r5c3:456789 r5c5:456789 r5c6:456789 r5c8:456789 r5c9:456789",
       {"SUDOKU_S_HIDDEN_TRIPLE", 0, 5, 0, {}, {}, {}, {1, 2, 3},
        Map({{"r5c1", {1, 2}}, {"r5c4", {2, 3}}, {"r5c7", {1, 3}}}),
        Map({{"r5c1", {7}}, {"r5c4", {8}}, {"r5c7", {9}}})}},
      {"r5c1:127 r5c4:238 r5c7:349 r5c8:147 r5c2:56789 r5c3:56789 r5c5:56789 r5c6:56789 r5c9:56789",
       {"SUDOKU_S_HIDDEN_QUADRUPLE", 0, 5, 0, {}, {}, {}, {1, 2, 3, 4},
        Map({{"r5c1", {1, 2}}, {"r5c4", {2, 3}}, {"r5c7", {3, 4}}, {"r5c8", {1, 4}}}),
        Map({{"r5c1", {7}}, {"r5c4", {8}}, {"r5c7", {9}}, {"r5c8", {7}}})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.e.name);
    Sudoku board = Board(kEmpty, c.notes);
    NoteRest(board, "123456789");
    SubsetsSolution s;
    ExpectStep(s, board, c.e);
  }
}

TEST(Subsets, SubsetWithoutRemovalsIsPassedOver) {
  // The naked triple of row 5 with nothing to remove: no step anywhere.
  Sudoku board = Board(kEmpty, "r5c1:12 r5c4:23 r5c7:13 r5c2:456789 r5c3:456789 r5c5:456789 r5c6:456789 "
                               "r5c8:456789 r5c9:456789");
  NoteRest(board, "123456789");
  SubsetsSolution s;
  EXPECT_FALSE(s.Solve(board));
}
