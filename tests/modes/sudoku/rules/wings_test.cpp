#include <gtest/gtest.h>

#include "modes/sudoku/rules/wing_solutions.h"
#include "pattern_step.h"

using namespace game::sudoku;
using namespace sudoku_test;

TEST(WWing, TwoWingsJoinedByARowLink) {
  // Row 1 links 1 (r1c1, r1c8); {1,5} wings r6c1 and r4c8 clear 5 from r4c2 and r6c9.
  WWingSolution s;
  ExpectPattern(s, Board(kEmpty, "r1c1:1 r1c8:1 r6c1:15 r4c8:15 r4c2:57 r6c9:58"), "SUDOKU_S_W_WING",
                {{}, {1}, {}, {1, 5},
                 Map({{"r1c1", {1}}, {"r1c8", {1}}, {"r6c1", {1, 5}}, {"r4c8", {1, 5}}}),
                 Map({{"r6c1", {5}}, {"r4c8", {5}}}), Map({{"r4c2", {5}}, {"r6c9", {5}}})});
}

TEST(WWing, BlockLinksAreNotUsed) {
  // The 1s of block 1 (r1c1, r2c3) would join wings r6c1 and r8c3 and clear 5 from
  // r6c3, but they link only through the block.
  WWingSolution s;
  EXPECT_FALSE(s.Solve(Board(kEmpty, "r1c1:1 r2c3:1 r6c1:15 r8c3:15 r6c3:57")));
}

TEST(XYWing, PivotWithWingsOnItsRowAndInItsBlock) {
  // Pivot r1c1 {1,2}; A = r1c5 {1,3} on its row, B = r3c2 {2,3} in its block.
  XYWingSolution s;
  ExpectPattern(s, Board(kEmpty, "r1c1:12 r1c5:13 r3c2:23 r3c5:345 r1c3:345"), "SUDOKU_S_XY_WING",
                {{}, {}, {}, {1, 2, 3}, Map({{"r1c1", {1, 2}}, {"r1c5", {1, 3}}, {"r3c2", {2, 3}}}),
                 Map({{"r1c5", {3}}, {"r3c2", {3}}}), Map({{"r3c5", {3}}, {"r1c3", {3}}})});
}

TEST(XYWing, WingsThatSeeEachOtherFormNothing) {
  // B = r1c2 shares row 1 with A = r1c5; r1c3 would otherwise lose its 3.
  XYWingSolution s;
  EXPECT_FALSE(s.Solve(Board(kEmpty, "r1c1:12 r1c5:13 r1c2:23 r1c3:345")));
}

TEST(XYZWing, PivotBlockOnTheLineOfA) {
  // Pivot r1c1 {1,2,3}; A = r1c5 {1,3}; B = r3c2 {2,3}: 3 leaves r1c3.
  XYZWingSolution s;
  ExpectPattern(s, Board(kEmpty, "r1c1:123 r1c5:13 r3c2:23 r1c3:3456"), "SUDOKU_S_XYZ_WING",
                {{}, {}, {}, {1, 2, 3}, Map({{"r1c1", {1, 2, 3}}, {"r1c5", {1, 3}}, {"r3c2", {2, 3}}}),
                 Map({{"r1c1", {3}}, {"r1c5", {3}}, {"r3c2", {3}}}), Map({{"r1c3", {3}}})});
}
