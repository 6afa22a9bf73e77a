#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "literal_solver.h"
#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_solver.h"
#include "moonie_fixture.h"

namespace game::moonie {
namespace {

using namespace testfix;
using Cells = std::vector<MoonieCell>;

TEST(MoonieSolver, BoardsWithAKnownAnswer) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool solved;
    int routes;
    Cells path;
    std::optional<MoonieCell> unreachable;
  };
  const Case cases[] = {
      // Down first: of the two full sequences the one branching down wins.
      {"first full leaf, down before right", {"####", "#S.#", "#..#", "####"}, true, 0, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}, {}},
      // The right branch paints more than the down one; going back left passes only
      // painted cells, so the cell below the start needs a route.
      {"a leftover cell reached by a route",
       {"######", "#S...#", "#.####", "######"},
       true,
       1,
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2}},
       {}},
      // The piece never stops above the side cell.
      {"cell no slide can reach",
       {"#######", "#S...##", "###.###", "#######"},
       false,
       0,
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
       MoonieCell{3, 2}},
      {"start boxed in with a cell elsewhere", {"#####", "#S#.#", "#####"}, false, 0, {{1, 1}}, MoonieCell{3, 1}},
      {"start alone", {"###", "#S#", "###"}, true, 0, {{1, 1}}, {}},
      // The best leaf (up, right, down, left) leaves (1, 2) and (1, 3): the shortest route
      // to the first of them in column order passes only (1, 2), then one to (1, 3).
      {"two leftover cells, one route each",
       {"######", "##...#", "#.S#.#", "#.#..#", "######"},
       true,
       2,
       {{2, 2}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}, {4, 3}, {4, 2}, {4, 1}, {3, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 3}},
       {}},
  };
  for (const Case& c : cases) {
    const MoonieSolveResult r = FindPath(Level(c.rows));
    EXPECT_TRUE(r.error.empty()) << c.name << ": " << r.error;
    EXPECT_EQ(r.solved, c.solved) << c.name;
    EXPECT_EQ(r.routes, c.routes) << c.name;
    EXPECT_EQ(r.path, c.path) << c.name;
    EXPECT_EQ(r.unreachable, c.unreachable) << c.name;
  }
}

TEST(MoonieSolver, RefusesGridsItCannotSearch) {
  MoonieSolverGrid open = MoonieSolverGrid::FromLevel(Level({"####", "#S.#", "####"}));
  open.type[1 * 4 + 3] = 2;  // a hole in the ring
  EXPECT_NE(FindPath(open).error.find("outer ring"), std::string::npos);
  MoonieSolverGrid noStart = MoonieSolverGrid::FromLevel(Level({"####", "#S.#", "####"}));
  noStart.start = {0, 0};
  EXPECT_FALSE(FindPath(noStart).error.empty());
  EXPECT_FALSE(FindPath(MoonieSolverGrid{}).solved);
  EXPECT_FALSE(FindPath(MoonieLevelData{}).error.empty());
}

// The same answer as the enumeration written out as defined, on seeded random boards:
// full leaves, leftovers with routes, unreachable cells and painted cells at the start.
TEST(MoonieSolver, MatchesTheLiteralEnumeration) {
  struct Case {
    int w, h, walls, boards;
    unsigned seed;
    bool paintSome;
    int shortestStart;
  };
  const Case cases[] = {
      {4, 4, 10, 40, 1, false, 100}, {5, 5, 20, 80, 2, false, 100}, {6, 5, 25, 80, 3, false, 100},
      {6, 6, 30, 80, 4, false, 100}, {7, 6, 35, 60, 5, false, 100}, {7, 7, 40, 50, 6, false, 100},
      {8, 7, 35, 40, 10, false, 100}, {8, 8, 40, 40, 11, false, 100},
      {6, 6, 25, 60, 7, true, 1000}, {7, 5, 30, 60, 8, true, 1000}, {6, 6, 20, 40, 9, false, 4},
  };
  int full = 0, routed = 0, failed = 0;
  for (const Case& c : cases) {
    std::mt19937 rng(c.seed);
    for (int i = 0; i < c.boards; ++i) {
      const MoonieLevelData level = RandomLevel(rng, c.w, c.h, c.walls);
      MoonieSolverGrid grid = MoonieSolverGrid::FromLevel(level);
      if (c.paintSome)
        for (size_t k = 0; k < grid.painted.size(); ++k) grid.painted[k] = grid.type[k] == 2 && rng() % 4 == 0;
      const literal::Result ref = literal::FindPath(grid, c.shortestStart);
      const MoonieSolveResult got = FindPath(grid, {.shortestRouteStart = c.shortestStart});
      const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + " seed " + std::to_string(c.seed) +
                               " board " + std::to_string(i) + "\n" + level.ToJson();
      ASSERT_EQ(got.solved, ref.solved) << name;
      ASSERT_EQ(got.path, ref.path) << name;
      ASSERT_EQ(got.unreachable.has_value(), ref.failedTarget) << name;
      if (ref.failedTarget) {
        EXPECT_EQ(*got.unreachable, ref.target) << name;
      }
      if (ref.solved && !c.paintSome) {
        MoonieLevelData solved = level;
        solved.SetSolution(got.path);
        const MoonieSolutionReplay replay = ReplaySolution(solved);
        EXPECT_TRUE(replay.legal && replay.full) << name << "\n" << replay.error;
      }
      full += got.solved && got.routes == 0;
      routed += got.routes > 0;
      failed += !got.solved;
    }
  }
  // The boards must reach every part of the search, or the comparison proves little.
  EXPECT_GT(full, 20);
  EXPECT_GT(routed, 20);
  EXPECT_GT(failed, 20);
}

}  // namespace
}  // namespace game::moonie
