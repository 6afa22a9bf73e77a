#include <gtest/gtest.h>

#include "modes/sudoku/rules/unique_solution.h"
#include "pattern_step.h"

using namespace game::sudoku;
using namespace sudoku_test;

// Floor r1c1 and r1c4 {1,2} in blocks 1 and 2; the roof is row 2 unless noted.
TEST(UniqueRectangle, Types) {
  const struct { const char* what; const char* notes; int type; PatternStep e; } cases[] = {
      {"type 1", "r1c1:12 r1c4:12 r2c1:12 r2c4:125", 1,
       {{}, {}, {}, {1, 2}, Map({{"r1c1", {1, 2}}, {"r1c4", {1, 2}}, {"r2c1", {1, 2}}}), {},
        Map({{"r2c4", {1, 2}}})}},
      {"type 2", "r1c1:12 r1c4:12 r2c1:127 r2c4:127 r2c7:78", 2,
       {{}, {2}, {}, {1, 2}, Map({{"r1c1", {1, 2}}, {"r1c4", {1, 2}}, {"r2c1", {1, 2}}, {"r2c4", {1, 2}}}),
        Map({{"r2c1", {7}}, {"r2c4", {7}}}), Map({{"r2c7", {7}}})}},
      {"type 3", "r1c1:12 r1c4:12 r2c1:123 r2c4:124 r2c7:34 r2c9:35", 3,
       {{}, {2}, {}, {1, 2}, Map({{"r1c1", {1, 2}}, {"r1c4", {1, 2}}, {"r2c1", {1, 2}}, {"r2c4", {1, 2}}}),
        Map({{"r2c7", {3, 4}}, {"r2c1", {3}}, {"r2c4", {4}}}), Map({{"r2c9", {3}}})}},
      {"type 4", "r1c1:12 r1c4:12 r2c1:125 r2c4:126 r2c8:29", 4,
       {{}, {2}, {}, {1, 2}, Map({{"r1c1", {1, 2}}, {"r1c4", {1, 2}}, {"r2c1", {1}}, {"r2c4", {1}}}), {},
        Map({{"r2c1", {2}}, {"r2c4", {2}}})}},
      // Nothing else notes 7 in row 2, so type 2 removes nothing; the step is type 4 and
      // keeps none of type 2's highlights.
      {"type 2 without removals goes on to type 4", "r1c1:12 r1c4:12 r2c1:127 r2c4:127 r2c8:29", 4,
       {{}, {2}, {}, {1, 2}, Map({{"r1c1", {1, 2}}, {"r1c4", {1, 2}}, {"r2c1", {1}}, {"r2c4", {1}}}), {},
        Map({{"r2c1", {2}}, {"r2c4", {2}}})}},
      // Rows 2 and 3 both make a roof for the row-1 floor, so that floor gives up; the
      // column floor r1c1, r2c1 then finds type 1 with its roof in column 4.
      {"two roofs give up that floor", "r1c1:12 r1c4:12 r2c1:12 r2c4:125 r3c1:123 r3c4:23", 1,
       {{}, {}, {}, {1, 2}, Map({{"r1c1", {1, 2}}, {"r2c1", {1, 2}}, {"r1c4", {1, 2}}}), {},
        Map({{"r2c4", {1, 2}}})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UniqueSolution s;
    ExpectPattern(s, Board(kEmpty, c.notes), ("SUDOKU_S_UNIQUE_RECTANGLE_TYPE_" + std::to_string(c.type)).c_str(),
                  c.e);
    EXPECT_EQ(s.uniqueType, c.type);
  }
}

TEST(UniqueRectangle, NoStep) {
  const struct { const char* what; const char* notes; } cases[] = {
      {"four blocks", "r1c1:12 r1c5:12 r5c1:12 r5c5:123"},
      {"roof of two bivalue cells", "r1c1:12 r1c4:12 r2c1:12 r2c4:12"},
      {"type 4 with both digits locked", "r1c1:12 r1c4:12 r2c1:125 r2c4:126"},
  };
  for (const auto& c : cases) {
    UniqueSolution s;
    EXPECT_FALSE(s.Solve(Board(kEmpty, c.notes))) << c.what;
  }
}
