#include <gtest/gtest.h>

#include "modes/sudoku/rules/fish_solutions.h"
#include "pattern_step.h"

using namespace game::sudoku;
using namespace sudoku_test;

TEST(XWing, RowAndColumnForms) {
  const struct { const char* what; const char* notes; PatternStep e; } cases[] = {
      {"rows 1 and 4 on columns 2 and 7", "r1c2:5 r1c7:5 r4c2:5 r4c7:5 r7c2:5",
       {{}, {1, 4}, {}, {5}, Map({{"r1c2", {5}}, {"r1c7", {5}}, {"r4c2", {5}}, {"r4c7", {5}}}), {},
        Map({{"r7c2", {5}}})}},
      {"columns 1 and 4 on rows 2 and 7 (row 7 holds three)", "r2c1:3 r7c1:3 r2c4:3 r7c4:3 r7c8:3",
       {{}, {}, {1, 4}, {3}, Map({{"r2c1", {3}}, {"r7c1", {3}}, {"r2c4", {3}}, {"r7c4", {3}}}), {},
        Map({{"r7c8", {3}}})}},
      {"every row form before any column form", "r2c1:3 r7c1:3 r2c4:3 r7c4:3 r7c8:3 r3c5:8 r3c9:8 r8c5:8 r8c9:8 r5c9:8",
       {{}, {3, 8}, {}, {8}, Map({{"r3c5", {8}}, {"r3c9", {8}}, {"r8c5", {8}}, {"r8c9", {8}}}), {},
        Map({{"r5c9", {8}}})}},
      {"a wing without removals is passed over", "r1c2:5 r1c7:5 r4c2:5 r4c7:5 r2c3:6 r2c8:6 r6c3:6 r6c8:6 r9c8:6",
       {{}, {2, 6}, {}, {6}, Map({{"r2c3", {6}}, {"r2c8", {6}}, {"r6c3", {6}}, {"r6c8", {6}}}), {},
        Map({{"r9c8", {6}}})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    XWingSolution s;
    ExpectPattern(s, Board(kEmpty, c.notes), "SUDOKU_S_X_WING", c.e);
  }
}

TEST(Skyscraper, RowAndColumnForms) {
  const struct { const char* what; const char* notes; PatternStep e; } cases[] = {
      // Base in column 1; roofs r1c5 and r5c6 see r2c6 and r6c5.
      {"rows", "r1c1:4 r1c5:4 r5c1:4 r5c6:4 r2c6:4 r6c5:4",
       {{}, {1, 5}, {}, {4}, Map({{"r1c1", {4}}, {"r5c1", {4}}, {"r1c5", {4}}, {"r5c6", {4}}}), {},
        Map({{"r2c6", {4}}, {"r6c5", {4}}})}},
      // Base in row 1; roofs r5c1 and r6c5; r5c9 and r6c9 break the row links.
      {"columns", "r1c1:4 r5c1:4 r1c5:4 r6c5:4 r6c2:4 r5c6:4 r5c9:4 r6c9:4",
       {{}, {}, {1, 5}, {4}, Map({{"r1c1", {4}}, {"r1c5", {4}}, {"r5c1", {4}}, {"r6c5", {4}}}), {},
        Map({{"r6c2", {4}}, {"r5c6", {4}}})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SkyscraperSolution s;
    ExpectPattern(s, Board(kEmpty, c.notes), "SUDOKU_S_SKYSCRAPER", c.e);
  }
}

TEST(StringKite, EndsMeetInABlock) {
  // Row 1 (r1c1, r1c8) and column 2 (r2c2, r7c2) meet in block 1; r7c8 sees both tails.
  StringKiteSolution s;
  ExpectPattern(s, Board(kEmpty, "r1c1:7 r1c8:7 r2c2:7 r7c2:7 r7c8:7"), "SUDOKU_S_STRING_KITE_2",
                {{}, {1}, {2}, {7}, Map({{"r1c1", {7}}, {"r2c2", {7}}, {"r1c8", {7}}, {"r7c2", {7}}}), {},
                 Map({{"r7c8", {7}}})});
}

TEST(TurbotFish, BlockLinkAndRowLinkJoinedByAColumn) {
  // Block 1 (r1c2, r3c3); row 3 is tried first and given up at its second choice;
  // row 7 (r7c2, r7c8) joins through column 2, and r3c8 sees both tails.
  TurbotFishSolution s;
  ExpectPattern(s, Board(kEmpty, "r1c2:6 r3c3:6 r7c2:6 r7c8:6 r3c8:6"), "SUDOKU_S_TURBOT_FISH",
                {{1}, {7}, {}, {6}, Map({{"r1c2", {6}}, {"r7c2", {6}}, {"r3c3", {6}}, {"r7c8", {6}}}), {},
                 Map({{"r3c8", {6}}})});
}

TEST(EmptyRectangle, RowAndColumnForms) {
  const struct { const char* what; const char* notes; PatternStep e; } cases[] = {
      // Row 2 (r2c2, r2c8); block 4 notes 2 off column 2 only in row 5.
      {"rows", "r2c2:2 r2c8:2 r4c2:2 r5c1:2 r5c3:2 r5c8:2",
       {{}, {}, {}, {}, Map({{"r2c2", {2}}, {"r2c8", {2}}}),
        Map({{"r4c2", {2}}, {"r5c1", {2}}, {"r5c3", {2}}}), Map({{"r5c8", {2}}})}},
      // Column 2 (r2c2, r8c2); block 2 notes 9 off row 2 only in column 5.
      {"columns", "r2c2:9 r8c2:9 r1c5:9 r3c5:9 r8c5:9",
       {{}, {}, {}, {}, Map({{"r2c2", {9}}, {"r8c2", {9}}}), Map({{"r1c5", {9}}, {"r3c5", {9}}}),
        Map({{"r8c5", {9}}})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyRectangleSolution s;
    ExpectPattern(s, Board(kEmpty, c.notes), "SUDOKU_S_EMPTY_RECTANGLE", c.e);
  }
}
