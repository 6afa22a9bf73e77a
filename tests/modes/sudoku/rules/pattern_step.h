/*
 * Runs one technique on a board and compares the reported chain and the resulting board with a
 * hand-written step.
 */
#pragma once
// Exact expectations for the note-removing techniques that set no check unit.
#include <gtest/gtest.h>

#include <vector>

#include "modes/sudoku/rules/solution.h"
#include "sudoku_fixture.h"

namespace sudoku_test {

struct PatternStep {
  std::vector<int> keyBlock, keyRow, keyCol;
  std::vector<int> digits;
  IndexLists elicit, key, exclude;
};

// A failed Solve returns from this helper alone, so the calling test carries on.
inline void ExpectPattern(game::sudoku::ISolution& s, const Sudoku& board, const char* name,
                          const PatternStep& e) {
  ASSERT_TRUE(s.Solve(board));
  EXPECT_EQ(s.solutionName, name);
  EXPECT_FALSE(s.canElicitNum);
  EXPECT_EQ(s.chain.elicitIndex, -1);
  // Unit numbers start at 1 and 0 means unset, so a sum of 0 shows that none is set.
  EXPECT_EQ(s.chain.checkBlock + s.chain.checkRow + s.chain.checkCol, 0);
  EXPECT_EQ(s.chain.lstKeyBlock, e.keyBlock);
  EXPECT_EQ(s.chain.lstKeyRow, e.keyRow);
  EXPECT_EQ(s.chain.lstKeyCol, e.keyCol);
  EXPECT_EQ(s.chain.lstElicitCandidate, e.digits);
  EXPECT_EQ(s.chain.dicElicitCandidate, e.elicit);
  EXPECT_EQ(s.chain.dicKeyCandidate, e.key);
  EXPECT_EQ(s.chain.dicExcludeCandidate, e.exclude);
  // Every note of the input board must survive unless listed in exclude, so both a missed and a
  // surplus removal fail.
  for (int i = 0; i < 81; ++i)
    for (int c : board.Notes(i))
      EXPECT_EQ(s.solvedSudoku.HasCandidate(i, c), !e.exclude.Has(i, c)) << i << ":" << c;
}

}  // namespace sudoku_test
