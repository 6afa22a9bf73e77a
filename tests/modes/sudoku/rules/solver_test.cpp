#include <gtest/gtest.h>

#include "modes/sudoku/rules/brute_force.h"
#include "modes/sudoku/rules/solver.h"
#include "modes/sudoku/rules/sudoku_level.h"
#include "platform/core/log.h"
#include "sudoku_fixture.h"

using namespace game::sudoku;
using namespace sudoku_test;

namespace {

// Puzzles in the level format, from a singles-only one to one the chain cannot finish.
const char* const kLevels[] = {
    "....1.8......6..3.6..94......5.....7..21...4...1..2.8..1.8.97...56.3......8..5...#"
    "547213869189567432623948571965384127872156943431792685314829756756431298298675314",
    "...........7.16..42...5.7398.6....7..5...9..8..38...5...2....614.....3.7.3.......#"
    "549273186387916524261458739826145973754329618193867452972534861415682397638791245",
    "4..7.5..89.1....6.8...6.4....48.........2.1.....4.7..9.2.6.15......8..72..8...6..#"
    "462735918951248763873169425194856237785923146236417859327691584619584372548372691",
    "....163.....9...15.9.....7...1.5.....8...2..134..6...2.2.1..6.8..7....9.5..2.....#"
    "754816329836927415192543876271358964685492731349761582923174658417685293568239147",
    "8..2..9...3..641..9....84.7..5..1.......5...2...7...4........7.4....98..1...2...5#"
    "814275936237964158956318427325641789749853612681792543593186274472539861168427395",
    "6......89.....64....2.9....5.428...627..6.........5.1.......14.9..5..7....7...9.8#"
    "631427589789356421452891637514289376273164895896735214365978142948512763127643958",
};

// The step contradicts the solution: a wrong digit, or the solution digit's note taken
// from an empty cell.
void ExpectSound(const ISolution& step, const SudokuAnswer& answer) {
  const Sudoku& b = step.solvedSudoku;
  for (int i = 0; i < 81; ++i) {
    if (b.Num(i) != 0) {
      EXPECT_EQ(b.Num(i), answer[i]) << step.solutionName << " cell " << i;
    } else if (step.rawSudoku.Notes(i).Contains(answer[i])) {
      EXPECT_TRUE(b.Notes(i).Contains(answer[i])) << step.solutionName << " cell " << i;
    }
  }
}

}  // namespace

TEST(Solver, HintsNeverContradictTheSolution) {
  for (const char* text : kLevels) {
    auto level = ParseSudokuLevel(text, "fixture");
    ASSERT_TRUE(level);
    auto grid = BruteForce::GridOf(level->code);
    ASSERT_EQ(BruteForce::CountSolutions(*grid), 1) << text;
    EXPECT_EQ(*BruteForce::SolveFirst(*grid), level->answer);

    Solver solver;
    const bool full = solver.Solve(Sudoku(level->code), true, true);
    ASSERT_FALSE(solver.lstSolution.empty());
    EXPECT_EQ(full, solver.lstSolution.back()->solvedSudoku.IsFull());
    const Sudoku* board = &solver.rawSudoku();
    for (const auto& step : solver.lstSolution) {
      EXPECT_TRUE(step->rawSudoku.IsEqual(*board));  // each step starts where the last ended
      ExpectSound(*step, level->answer);
      // Every technique, not only the first that applies, is sound on this board.
      for (int type = 1; type <= SolutionType::MAX; ++type) {
        std::unique_ptr<ISolution> other;
        if (Solver::TrySolve(step->rawSudoku, type, other, false)) {
          EXPECT_EQ(other->solutionType, type);
          ExpectSound(*other, level->answer);
        }
      }
      board = &step->solvedSudoku;
    }
  }
}

TEST(Solver, FirstTechniqueInOrderWins) {
  // Row 1 is a full house; r5c5 is also a naked single, yet type 1 is the step.
  Sudoku board(Rows({"12345678.", ".", ".", "...7", "..4...123", ".....8", ".", ".", "....6"}));
  Solver solver;
  ASSERT_TRUE(solver.Solve(board, false, true));
  ASSERT_EQ(solver.lstSolution.size(), 1u);
  EXPECT_EQ(solver.lstSolution[0]->solutionType, SolutionType::FULL_HOUSE);
  EXPECT_EQ(solver.lstSolution[0]->chain.elicitIndex, Cell("r1c9"));
  // The board passed in is left as it was.
  EXPECT_EQ(board.Num(Cell("r1c9")), 0);
  EXPECT_TRUE(board.Notes(Cell("r2c2")).empty());
}

TEST(Solver, IntuitionLeavesNotesAloneWhileTheChainReadsThem) {
  // No single shows from the digits; r9c9 holds the one note 4.
  Sudoku board = Board(kEmpty, "r9c9:4 r9c8:45");
  Solver solver;
  EXPECT_FALSE(solver.TryIntuitionSolve(board));
  EXPECT_TRUE(solver.lstSolution.empty());
  ASSERT_TRUE(solver.Solve(board, false, false));
  EXPECT_EQ(solver.lstSolution[0]->solutionType, SolutionType::NAKED_SINGLE);
  EXPECT_EQ(solver.lstSolution[0]->chain.elicitIndex, Cell("r9c9"));
  // With the notes recomputed the empty board offers no step at all.
  EXPECT_FALSE(solver.Solve(board, false, true));
}

TEST(Solver, UnknownTypeIsLoggedAndNotFound) {
  for (int type : {0, 15, -1}) {
    platform::LogCapture log;
    std::unique_ptr<ISolution> solution = Solver::MakeSolution(1, false);
    EXPECT_FALSE(Solver::TrySolve(Sudoku(kEmpty), type, solution, false));
    EXPECT_EQ(solution, nullptr);
    EXPECT_TRUE(log.Contains("@Solver un handle solution type!" + std::to_string(type)));
  }
  for (int type = 1; type <= SolutionType::MAX; ++type) {
    auto s = Solver::MakeSolution(type, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->solutionType, type);
    EXPECT_EQ(s->canElicitNum, type <= SolutionType::HIDDEN_SINGLE);
  }
}
