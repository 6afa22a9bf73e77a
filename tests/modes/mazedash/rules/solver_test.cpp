/*
 * Runs the solver on small drawn and random boards and checks its answers by playing them back
 * through ReplayAnswer. SolveLevel works on a level alone and returns moves, while
 * AchieveAnsterStep works on a loaded model and leaves its result in that level's stored answer.
 * The plain search serves as the reference for the one that remembers failed states. Budgets and
 * malformed records cover the paths that end without a solution.
 */
#include <gtest/gtest.h>

#include "mazedash_fixture.h"

namespace game::mazedash {
namespace {

using namespace testfix;

TEST(MazeDashSolver, FindsTheFirstSolutionInDirectionOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool solved;
    std::vector<D> moves;
  };
  // The portal row shows why order matters: DOWN covers (1,0), RIGHT enters the portal at (1,2),
  // comes out at (0,1) and slides on to (0,3), and DOWN ends on (1,3). Starting RIGHT instead
  // strands (1,0) and (1,1). In the last row either first swipe cuts off the other end.
  const Case cases[] = {
      {"one swipe right", {"a..."}, true, {R}},
      {"only a start upward", {"...", "a##"}, true, {U, R}},
      {"through a portal", {"aT..", "..T."}, true, {DN, R, DN}},
      {"no way to cover the far end", {".a."}, false, {}},
  };
  for (const Case& c : cases) {
    for (bool memo : {true, false}) {
      const MazeDashSolveResult r = SolveLevel(MakeStandardConfigData(), Level(c.rows), {.memo = memo});
      EXPECT_EQ(r.solved, c.solved) << c.name;
      EXPECT_FALSE(r.budgetExceeded) << c.name;
      EXPECT_EQ(r.moves, c.moves) << c.name;
    }
    // The editor's entry writes the level's stack, first move on top, or clears it.
    Game g(Level(c.rows, {DN, DN, DN}));
    EXPECT_EQ(AchieveAnsterStep(g.model), c.solved) << c.name;
    // The level started with three DOWN moves, which no case expects, so a match proves the old
    // answer was replaced or emptied.
    EXPECT_EQ(g.model.levelData()->AnswerMoves(), c.moves) << c.name;
    if (c.solved) {
      const MazeDashReplay replay = ReplayAnswer(*g.model.configData(), *g.model.levelData());
      EXPECT_TRUE(replay.wins) << c.name << ": " << replay.error;
    }
  }
}

TEST(MazeDashSolver, MemoryOfFailedStatesKeepsTheSameFirstSolution) {
  std::mt19937 rng(7);
  const MazeDashConfigData config = MakeStandardConfigData();
  int compared = 0, solved = 0;
  int64_t plainNodes = 0, memoNodes = 0;
  for (int round = 0; round < 150; ++round) {
    const MazeDashLevelData level = RandomLevel(rng, 1 + round % 2, 3, 4);
    if (!ValidateLevel(level, config).empty()) continue;
    const MazeDashSolveResult plain = SolveLevel(config, level, {.nodeBudget = 200000, .memo = false});
    // Without a finished plain search there is no reference to compare with, so the round is
    // dropped.
    if (plain.budgetExceeded) continue;
    const MazeDashSolveResult memo = SolveLevel(config, level, {.nodeBudget = 200000, .memo = true});
    // The remembering search gets the same budget and may only skip work, so it must finish
    // wherever the plain one did.
    ASSERT_FALSE(memo.budgetExceeded) << "round " << round;
    ASSERT_EQ(memo.solved, plain.solved) << "round " << round;
    ASSERT_EQ(memo.moves, plain.moves) << "round " << round;
    EXPECT_LE(memo.nodes, plain.nodes) << "round " << round;
    if (memo.solved) {
      MazeDashLevelData answered = level;
      answered.SetAnswer(memo.moves);
      const MazeDashReplay replay = ReplayAnswer(config, answered);
      ASSERT_TRUE(replay.wins) << "round " << round << ": " << replay.error;
    }
    ++compared;
    solved += memo.solved;
    plainNodes += plain.nodes;
    memoNodes += memo.nodes;
  }
  // Guards against a run where nearly all rounds were skipped and the checks above proved little.
  EXPECT_GT(compared, 80);
  EXPECT_GT(solved, 10);
  EXPECT_LT(compared - solved, compared);  // both outcomes are met
  EXPECT_LT(memoNodes, plainNodes);
}

TEST(MazeDashSolver, RunningOutOfNodesIsAFailure) {
  // This board is solvable by UP, RIGHT, so the small budget alone causes the failure.
  const MazeDashSolveResult r = SolveLevel(MakeStandardConfigData(), Level({"...", "a##"}), {.nodeBudget = 2});
  EXPECT_FALSE(r.solved);
  EXPECT_TRUE(r.budgetExceeded);
  EXPECT_TRUE(r.moves.empty());
  Game g(Level({"...", "a##"}, {U, R}));
  EXPECT_FALSE(AchieveAnsterStep(g.model, {.nodeBudget = 2}));
  // Even the correct answer stored beforehand is dropped when the search gives up.
  EXPECT_TRUE(g.model.levelData()->staAnswer.empty());
  // Refused records are no solution either.
  MazeDashLevelData bad = Level({"a.."});
  bad.colCount = 0;
  EXPECT_FALSE(SolveLevel(MakeStandardConfigData(), bad).solved);
}

TEST(MazeDashSolver, StoredAnswerMustWinExactlyAtItsLastMove) {
  struct Case {
    const char* name;
    std::vector<D> moves;
    bool wins;
    int wonAt;
    const char* error;
  };
  // Moves count from 1, and -1 means the board was never won. RIGHT, UP, RIGHT fails at once
  // because the start has a wall on its right.
  const Case cases[] = {
      {"the solution", {U, R}, true, 2, ""},
      {"a move after the win", {U, R, L}, false, 2, "won after move 2"},
      {"stops short", {U}, false, -1, "uncovered"},
      {"a move that does nothing", {R, U, R}, false, -1, "moves nothing"},
      {"no answer", {}, false, -1, "uncovered"},
  };
  for (const Case& c : cases) {
    const MazeDashReplay r = ReplayAnswer(MakeStandardConfigData(), Level({"...", "a##"}, c.moves));
    EXPECT_EQ(r.wins, c.wins) << c.name;
    EXPECT_EQ(r.wonAtMove, c.wonAt) << c.name;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
  }
}

}  // namespace
}  // namespace game::mazedash
