// The solver: the shapes a colour reaches, the solutions it counts (checked against
// every game the model can play on small boards), and that its answers replay.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "fb_fixture.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/rules/foldingblocks_solver.h"

namespace game::foldingblocks {
namespace {

using namespace testfix;
using Rows = std::vector<std::string>;
using Cells = std::vector<Position2<int>>;
using Folds = std::vector<Direction>;
constexpr Direction U = Direction::UP, D = Direction::DOWN, L = Direction::LEFT, R = Direction::RIGHT;

// Shape lists are compared whole, so order counts as well as content. The expected rows run depth
// first: the start shape, then each fold followed at once by what grows from it, with directions
// tried up, down, left, right. For "aAaa" that gives the start (1, 0), then L, then L R, then R.
TEST(FoldingBlocksSolver, ReachableShapesFoldAgainstBoundsHolesAndOtherStarts) {
  const struct {
    const char* what;
    Rows level;
    int color;
    // Cells stand sorted by x, then y; the folds are the ones that lead from the start cell to
    // them.
    std::vector<FoldingBlocksShape> shapes;
  } cases[] = {
      {"the bound stops a second fold", {"Aaa"}, 0, {{{{0, 0}}, {}}, {{{0, 0}, {1, 0}}, {R}}}},
      {"both sides, then doubled", {"aAaa"}, 0,
       {{{{1, 0}}, {}}, {{{0, 0}, {1, 0}}, {L}}, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {L, R}}, {{{1, 0}, {2, 0}}, {R}}}},
      {"another colour's start blocks", {"aAaB"}, 0, {{{{1, 0}}, {}}, {{{0, 0}, {1, 0}}, {L}}, {{{1, 0}, {2, 0}}, {R}}}},
      {"a hole blocks", {"a#", "Aa"}, 0, {{{{0, 0}}, {}}, {{{0, 0}, {0, 1}}, {U}}, {{{0, 0}, {1, 0}}, {R}}}},
      // Two ways to the square: it is listed once, with the first way found.
      {"one shape by two ways", {"aa", "Aa"}, 0,
       {{{{0, 0}}, {}}, {{{0, 0}, {0, 1}}, {U}}, {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {U, R}}, {{{0, 0}, {1, 0}}, {R}}}},
      {"a colour the level lacks", {"Aa"}, 1, {}},
      {"the other colour", {"aAaB"}, 1, {{{{3, 0}}, {}}, {{{2, 0}, {3, 0}}, {L}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReachableShapes(Level(c.level), c.color), c.shapes) << c.what;
  // A board without columns yields an empty list, not even the start shape.
  FoldingBlocksLevelData bad = Level({"Aa"});
  bad.width = 0;
  EXPECT_TRUE(ReachableShapes(bad, 0).empty());
}

TEST(FoldingBlocksSolver, FindsAShapeByItsCellsWithFoldsThatReplay) {
  // Rows are written top first, so the start is (1, 1). Left and right together widen it from 1 to
  // 4 columns, down and up do the same for rows: 1, 2, 4, 8, 16 cells in four folds.
  const FoldingBlocksLevelData level = Level({"aaaa", "aaaa", "aAaa", "aaaa"});
  // (3, 3) is put first on purpose: the cells wanted need not come in sorted order.
  const Cells want{{3, 3}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1},
                   {0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}};
  const auto shape = FindReachableShape(level, 0, want);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->cells.size(), 16u);
  EXPECT_EQ(shape->folds.size(), 4u);
  FoldingBlocksGameModel m;
  Start(m, level);
  for (Direction d : shape->folds) ASSERT_TRUE(Fold(m, 0, d));
  EXPECT_TRUE(m.CheckGameComplete());

  // Each fold doubles the cell count, so only 1, 2, 4, 8 and so on can occur.
  EXPECT_FALSE(FindReachableShape(level, 0, {{1, 1}, {1, 2}, {1, 3}}));  // three cells: never
  EXPECT_FALSE(FindReachableShape(level, 0, {{1, 1}, {4, 1}}));          // off the board
  EXPECT_FALSE(FindReachableShape(level, 1, {{1, 1}}));
  // The start cell by itself is a reachable shape that takes no folds.
  EXPECT_EQ(FindReachableShape(level, 0, {{1, 1}}), (FoldingBlocksShape{{{1, 1}}, {}}));
}

TEST(FoldingBlocksSolver, CountsAndSolvesSmallLevels) {
  const struct {
    const char* what;
    Rows level;
    // Counts different full boards, not fold orders. In "two ways" colour 0 goes up while colour 1
    // goes down, or colour 0 goes right while colour 1 goes left: 2.
    int solutions;
  } cases[] = {
      {"one fold", {"Aa"}, 1},
      {"the bound leaves a cell", {"Aaa"}, 0},
      {"three cells cannot come of folds", {"aAa"}, 0},
      {"two folds", {"aAaa"}, 1},
      // Colour 1 has no room; colour 0 cannot fold over it, and its right folds stop short.
      {"no fold reaches the last cell", {"BAaa"}, 0},
      // Each colour can take either free cell.
      {"two ways", {"aB", "Ab"}, 2},
      {"the tips are not the only solution", {"AbaB"}, 1},
      {"a single cell", {"A"}, 1},
  };
  for (const auto& c : cases) {
    const FoldingBlocksLevelData level = Level(c.level);
    EXPECT_EQ(CountSolutions(level, 10), c.solutions) << c.what;
    // The second argument caps the count, so "two ways" gives 1 here.
    EXPECT_EQ(CountSolutions(level, 1), std::min(c.solutions, 1)) << c.what;
    const auto solved = Solve(level);
    ASSERT_EQ(solved.has_value(), c.solutions > 0) << c.what;
    if (!solved) continue;
    ASSERT_EQ(solved->size(), level.lstStartGrids.size()) << c.what;
    FoldingBlocksGameModel m;
    Start(m, level);
    // Index k is the colour. The shapes share no cell and keep off the other colours' starts, so
    // replaying one colour completely before the next cannot block a fold.
    for (size_t k = 0; k < solved->size(); ++k)
      for (Direction d : (*solved)[k].folds) ASSERT_TRUE(Fold(m, static_cast<int>(k), d)) << c.what;
    EXPECT_TRUE(m.CheckGameComplete()) << c.what;
  }
  FoldingBlocksLevelData bad = Level({"Aa"});
  // One start list and no tip list no longer match, so there is nothing to count or solve.
  bad.lstTipGrids.clear();
  EXPECT_EQ(CountSolutions(bad, 5), 0);
  EXPECT_FALSE(Solve(bad));
}

// Every full board the model can reach by any folds in any order, by search over its states.
std::set<Rows> FullBoardsByPlay(const FoldingBlocksLevelData& level) {
  FoldingBlocksGameModel m;
  Start(m, level);
  // The board alone can serve as the key: without tips, a colour's cells also fix its range, and
  // the order of earlier folds has no effect on which folds are possible next.
  std::set<Rows> seen, full;
  // A std::function, because the lambda has to call itself by name.
  std::function<void()> walk = [&] {
    const Rows now = Board(m);
    // Different fold orders often meet in the same board; it is expanded once. This return comes
    // before any fold, so it leaves the model as the caller had it.
    if (!seen.insert(now).second) return;
    if (m.CheckGameComplete()) full.insert(now);
    for (int c = 0; c < m.ColorCount(); ++c)
      for (Direction d : {U, D, L, R}) {
        Cells added;
        if (!m.CanFoldBlocks(c, d, added)) continue;
        m.FoldBlocks(c, d, added);
        walk();
        Cells removed;
        FoldingBlocksRange old;
        // The one model is shared by the whole recursion. Every fold made inside walk() has been
        // undone by now, so the top of the stack is the fold made above, and the next direction
        // starts from `now` again.
        m.Undo(removed, old);
      }
  };
  walk();
  return full;
}

TEST(FoldingBlocksSolver, CountsAsManySolutionsAsPlayReachesFullBoards) {
  std::mt19937 rng(7);
  int solvable = 0, several = 0, tried = 0;
  // Only boards that pass validation count towards the 120.
  while (tried < 120) {
    // At most 5 x 4 cells and three colours, which keeps the exhaustive search short.
    const int w = 1 + static_cast<int>(rng() % 5), h = 1 + static_cast<int>(rng() % 4);
    Rows rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), 'a'));
    for (auto& r : rows)
      for (char& ch : r)
        if (rng() % 7 == 0) ch = '#';
    const int colors = 1 + static_cast<int>(rng() % 3);
    // A later colour can land on an earlier one's start and erase it; the validation below drops
    // such boards.
    for (int c = 0; c < colors; ++c) rows[rng() % static_cast<unsigned>(h)][rng() % static_cast<unsigned>(w)] = static_cast<char>('A' + c);
    const FoldingBlocksLevelData level = Level(rows);
    if (!ValidateLevel(level)) continue;
    ++tried;
    const int byPlay = static_cast<int>(FullBoardsByPlay(level).size());
    // The cap must stay above the number of full boards, or the two counts would differ for that
    // reason alone.
    EXPECT_EQ(CountSolutions(level, 1000), byPlay) << ::testing::PrintToString(rows);
    EXPECT_EQ(Solve(level).has_value(), byPlay > 0) << ::testing::PrintToString(rows);
    solvable += byPlay > 0;
    // A board with several solutions is counted in both totals.
    several += byPlay > 1;
  }
  // The seed's boards include solvable ones and ones with several solutions.
  EXPECT_GT(solvable, 10);
  EXPECT_GT(several, 3);
}

}  // namespace
}  // namespace game::foldingblocks
