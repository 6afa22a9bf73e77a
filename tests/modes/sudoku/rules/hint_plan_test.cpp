#include <gtest/gtest.h>

#include "modes/sudoku/rules/hint_plan.h"
#include "modes/sudoku/rules/solver.h"
#include "platform/core/random.h"
#include "sudoku_fixture.h"

using namespace game::sudoku;
using namespace sudoku_test;
using Kind = HintPlan::Kind;

namespace {

// Row 1 gives 1 (r1c5) and 8 (r1c7); its answer is 547213869.
const char* const kEasy =
    "....1.8......6..3.6..94......5.....7..21...4...1..2.8..1.8.97...56.3......8..5...#"
    "547213869189567432623948571965384127872156943431792685314829756756431298298675314";
// The chain stops on this one after a few steps.
const char* const kStuck =
    "6......89.....64....2.9....5.428...627..6.........5.1.......14.9..5..7....7...9.8#"
    "631427589789356421452891637514289376273164895896735214365978142948512763127643958";

SudokuLevel Level(const char* text) { return *ParseSudokuLevel(text, "fixture"); }

Sudoku Solved(const SudokuLevel& level) {
  Sudoku s(level.code);
  for (int i = 0; i < 81; ++i)
    if (s.Num(i) == 0) s.FillNum(i, level.answer[i]);
  return s;
}

// The board where the hint chain finds nothing more, with the notes it was given.
Sudoku StuckBoard(const SudokuLevel& level) {
  Solver solver;
  EXPECT_FALSE(solver.Solve(Sudoku(level.code), true, true));
  return solver.lstSolution.empty() ? solver.rawSudoku() : solver.lstSolution.back()->solvedSudoku;
}

}  // namespace

TEST(HintPlan, FullCorrectBoardDoesNothing) {
  auto level = Level(kEasy);
  EXPECT_EQ(PlanHint(Solved(level), level.answer).kind, Kind::Nothing);
  Sudoku wrong = Solved(level);
  wrong.GetNode(0)->num = 4;  // full, but r1c1 should be 5
  auto plan = PlanHint(wrong, level.answer);
  EXPECT_EQ(plan.kind, Kind::ClearWrong);
  EXPECT_EQ(plan.wrongDigits, std::vector<int>{0});
}

TEST(HintPlan, WrongNotesAreJudgedWithoutTheWrongDigits) {
  auto level = Level(kEasy);
  Sudoku board(level.code);
  ASSERT_TRUE(board.FillNum(Cell("r1c1"), 9));  // fits the givens, but the answer is 5
  ASSERT_TRUE(board.FillNum(Cell("r2c1"), 1));  // right
  board.FillCandidate(Cell("r1c9"), 9);  // clashes only with the wrong 9
  board.FillCandidate(Cell("r1c2"), 1);  // clashes with the given 1 of r1c5
  board.FillCandidate(Cell("r1c2"), 4);
  ASSERT_TRUE(FindWrongNotes(board).Has(Cell("r1c9"), 9));

  auto plan = PlanHint(board, level.answer);
  EXPECT_EQ(plan.kind, Kind::ClearWrong);
  EXPECT_EQ(plan.wrongDigits, std::vector<int>{Cell("r1c1")});
  EXPECT_EQ(plan.wrongNotes, Map({{"r1c2", {1}}}));
  EXPECT_EQ(plan.step, nullptr);

  ClearWrongDigits(board, plan.wrongDigits);
  RemoveWrongNotes(board, plan.wrongNotes);
  EXPECT_EQ(board.Num(Cell("r1c1")), 0);
  EXPECT_EQ(board.Num(Cell("r2c1")), 1);
  EXPECT_EQ(board.Notes(Cell("r1c2")).ToVector(), std::vector<int>{4});
  EXPECT_TRUE(board.HasCandidate(Cell("r1c9"), 9));
  EXPECT_TRUE(FindWrongNotes(board).empty());
}

TEST(HintPlan, IntuitionStepComesBeforeMissingNotes) {
  auto level = Level(kEasy);
  Sudoku board(level.code);  // no notes at all
  auto plan = PlanHint(board, level.answer);
  ASSERT_EQ(plan.kind, Kind::ShowStep);
  ASSERT_NE(plan.step, nullptr);
  EXPECT_LE(plan.step->solutionType, SolutionType::HIDDEN_SINGLE);
  const int cell = plan.step->chain.elicitIndex;
  EXPECT_EQ(plan.step->chain.elicitNum, level.answer[cell]);
  EXPECT_EQ(plan.step->solvedSudoku.Num(cell), level.answer[cell]);
  EXPECT_EQ(board.Num(cell), 0);
}

TEST(HintPlan, MissingNotesThenTheChainThenTheRandomAnswer) {
  auto level = Level(kStuck);
  Sudoku stuck = StuckBoard(level);
  ASSERT_FALSE(stuck.IsFull());
  EXPECT_EQ(PlanHint(stuck, level.answer).kind, Kind::OfferRandom);

  // One cell without notes and one whose notes keep the answer but lost another digit.
  std::vector<int> empty;
  for (int i = 0; i < 81; ++i)
    if (stuck.Num(i) == 0 && stuck.Notes(i).size() >= 2) empty.push_back(i);
  ASSERT_GE(empty.size(), 2u);
  Sudoku board = stuck;
  board.ClearNode(empty[1]);
  for (int c : board.Notes(empty[0]))
    if (c != level.answer[empty[0]]) {
      board.RemoveCandidate(empty[0], c);
      break;
    }
  auto plan = PlanHint(board, level.answer);
  ASSERT_EQ(plan.kind, Kind::FillMissingNotes);
  EXPECT_EQ(plan.missingNotes, std::vector<int>{empty[1]});
  FillMissingNotes(board, plan.missingNotes);
  EXPECT_TRUE(board.HasCandidate(empty[1], level.answer[empty[1]]));

  // A board whose notes allow a step shows it.
  Sudoku early(level.code);
  early.AutoCandidate();
  plan = PlanHint(early, level.answer);
  ASSERT_EQ(plan.kind, Kind::ShowStep);
  EXPECT_FALSE(plan.step->solvedSudoku.IsEqual(early));
}

TEST(HintPlan, RandomAnswerPlacesTheDigitDirectly) {
  auto level = Level(kStuck);
  Sudoku stuck = StuckBoard(level);
  for (uint64_t seed : {1u, 2u, 3u}) {
    platform::Random::Seed(seed);
    Sudoku board = stuck;
    const int cell = FillRandomAnswer(board, level.answer);
    ASSERT_GE(cell, 0);
    EXPECT_EQ(stuck.Num(cell), 0);
    EXPECT_EQ(board.Num(cell), level.answer[cell]);
    EXPECT_TRUE(board.Notes(cell).empty());
    for (int other : board.GetRelationNodes(cell))  // the placed digit leaves the notes of its units
      EXPECT_FALSE(board.HasCandidate(other, level.answer[cell])) << other;
  }
  // The one empty cell already notes its answer: the digit is placed, not the note toggled.
  const int open = static_cast<int>(level.code.find('.'));
  Sudoku last = Solved(level);
  ASSERT_TRUE(last.ClearNode(open));
  ASSERT_TRUE(last.FillCandidate(open, level.answer[open]));
  EXPECT_EQ(FillRandomAnswer(last, level.answer), open);
  EXPECT_EQ(last.Num(open), level.answer[open]);
  EXPECT_TRUE(last.IsFull());
  EXPECT_EQ(FillRandomAnswer(last, level.answer), -1);
}
