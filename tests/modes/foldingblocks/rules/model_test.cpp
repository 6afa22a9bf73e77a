// FoldingBlocksGameModel: folds against bounds, holes and occupied cells, undo, reset,
// tips and their conflicts, guide steps, completion and the state event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "fb_fixture.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "platform/core/log.h"

namespace game::foldingblocks {
namespace {

using namespace testfix;
using Rows = std::vector<std::string>;
using Cells = std::vector<Position2<int>>;
constexpr Direction U = Direction::UP, D = Direction::DOWN, L = Direction::LEFT, R = Direction::RIGHT;

TEST(FoldingBlocksModel, InitBuildsTheBoardTheRangesAndSendsTheState) {
  FoldingBlocksGameModel m;
  int sent = 0;
  m.AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, [&](const std::any&) { ++sent; });
  m.gameState(GameState::COMPLETE);
  // An L of colour 0 with a cell of colour 1 inside its rectangle.
  Start(m, Level({"AB#a", "AAaa"}));
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(m.gameState(), GameState::PLAYING);
  EXPECT_EQ(Board(m), (Rows{"AB#.", "AA.."}));
  EXPECT_EQ(m.lstBlocksRange, (std::vector<FoldingBlocksRange>{{0, 0, 1, 1}, {1, 1, 0, 0}}));
  EXPECT_EQ(m.lstIsTipColor, (std::vector<bool>{false, false}));
  EXPECT_TRUE(m.lstOperation.empty());
  EXPECT_FALSE(m.isGuideLevel);
  EXPECT_EQ(m.currGuideIndex, -1);
  EXPECT_EQ(m.Cell(2, 1), nullptr);
  EXPECT_EQ(m.Cell(4, 0), nullptr);
  EXPECT_EQ(m.Cell(0, -1), nullptr);
  ASSERT_NE(m.Cell(3, 1), nullptr);
  EXPECT_EQ(*m.Cell(3, 1), (FoldingBlocksGridModel{{3, 1}, -1, false}));

  // The same value again still tells the listeners.
  m.gameState(GameState::PLAYING);
  EXPECT_EQ(sent, 3);
}

TEST(FoldingBlocksModel, RangeEdgesMoveAsTheRecordSays) {
  FoldingBlocksRange r{3, 0, 1, 1};
  r.SetXMax(6);
  EXPECT_EQ(r, (FoldingBlocksRange{3, 0, 3, 1}));
  r.SetXMin(1);
  EXPECT_EQ(r, (FoldingBlocksRange{1, 0, 5, 1}));
  r.SetYMin(-1);
  EXPECT_EQ(r, (FoldingBlocksRange{1, -1, 5, 2}));
  r.SetYMax(4);
  EXPECT_EQ(r, (FoldingBlocksRange{1, -1, 5, 5}));
  EXPECT_FLOAT_EQ(r.CenterX(), 3.5f);
  EXPECT_FLOAT_EQ(r.CenterY(), 1.5f);
}

TEST(FoldingBlocksModel, FoldsAgainstBoundsHolesAndOccupiedCells) {
  const struct {
    const char* what;
    Rows level;
    std::vector<std::pair<int, Direction>> before;  // folds made first, each must pass
    int color;
    Direction direction;
    bool folds;
    Cells added;  // in scan order; on a refusal what was found before the fault
    Rows after;
  } cases[] = {
      {"single cell right", {"Aaa"}, {}, 0, R, true, {{1, 0}}, {"Aa."}},
      // Columns 0..1 now: a second fold needs 1 + 1 + 1 < 3.
      {"right past the edge", {"Aaa"}, {{0, R}}, 0, R, false, {}, {"Aa."}},
      {"left at the edge", {"Aaa"}, {}, 0, L, false, {}, {"A.."}},
      {"up on one row", {"Aaa"}, {}, 0, U, false, {}, {"A.."}},
      {"none", {"Aaa"}, {}, 0, Direction::NONE, false, {}, {"A.."}},
      {"not a direction", {"Aaa"}, {}, 0, static_cast<Direction>(7), false, {}, {"A.."}},
      {"a colour the level lacks", {"Aaa"}, {}, 1, R, false, {}, {"A.."}},
      {"up", {"a", "a", "A"}, {}, 0, U, true, {{0, 1}}, {".", "a", "A"}},
      {"up twice", {"a", "a", "a", "A"}, {{0, U}}, 0, U, true, {{0, 3}, {0, 2}}, {"a", "a", "a", "A"}},
      {"up past the top", {"a", "a", "A"}, {{0, U}}, 0, U, false, {}, {".", "a", "A"}},
      {"down", {"A", "a"}, {}, 0, D, true, {{0, 0}}, {"A", "a"}},
      {"down at the bottom", {"A", "a"}, {{0, D}}, 0, D, false, {}, {"A", "a"}},
      {"left", {"aaA"}, {}, 0, L, true, {{1, 0}}, {".aA"}},
      // Only the colour's own cells are mirrored: the hole beside colour 1 is no fault.
      {"an L right, scanning columns", {"AB#a", "AAaa"}, {}, 0, R, true, {{3, 0}, {3, 1}, {2, 0}}, {"AB#a", "AAaa"}},
      {"an L up, scanning rows", {"aa", "a#", "AB", "AA"}, {}, 0, U, true, {{0, 3}, {1, 3}, {0, 2}},
       {"aa", "a#", "AB", "AA"}},
      // Inside the bounds, but one mirrored cell is a hole.
      {"down onto a hole", {"AA", "a#"}, {}, 0, D, false, {{0, 0}}, {"AA", ".#"}},
      {"right onto a hole", {"A#a"}, {}, 0, R, false, {}, {"A#."}},
      {"right onto another colour", {"aABb"}, {}, 0, R, false, {}, {".AB."}},
      {"left onto another colour", {"aABb"}, {}, 1, L, false, {}, {".AB."}},
      {"onto a folded cell of another colour", {"AaBb"}, {{1, L}}, 0, R, false, {}, {"AbB."}},
      {"left beside another colour", {"aABb"}, {}, 0, L, true, {{0, 0}}, {"aAB."}},
  };
  for (const auto& c : cases) {
    FoldingBlocksGameModel m;
    Start(m, Level(c.level));
    for (auto [color, d] : c.before) ASSERT_TRUE(Fold(m, color, d)) << c.what;
    const auto ranges = m.lstBlocksRange;
    const auto ops = m.lstOperation;
    Cells added{{9, 9}};
    EXPECT_EQ(m.CanFoldBlocks(c.color, c.direction, added), c.folds) << c.what;
    EXPECT_EQ(added, c.added) << c.what;
    if (c.folds) m.FoldBlocks(c.color, c.direction, added);
    EXPECT_EQ(Board(m), c.after) << c.what;
    if (!c.folds) {
      EXPECT_EQ(m.lstBlocksRange, ranges) << c.what;
      EXPECT_EQ(m.lstOperation, ops) << c.what;
    } else {
      EXPECT_EQ(m.lstOperation.back(), (FoldingBlocksOperationModel{c.color, c.direction})) << c.what;
    }
  }
}

TEST(FoldingBlocksModel, AFoldDoublesTheRangeOnItsSideAndUndoHalvesIt) {
  FoldingBlocksGameModel m;
  Rows rows(8, "aaaaaaaa");
  rows[4][3] = 'A';  // (3, 3)
  Start(m, Level(rows));
  const std::vector<std::pair<Direction, FoldingBlocksRange>> steps = {
      {U, {3, 3, 0, 1}}, {L, {2, 3, 1, 1}}, {D, {2, 1, 1, 3}}, {R, {2, 1, 3, 3}}};
  std::vector<FoldingBlocksRange> seen{m.lstBlocksRange[0]};
  for (auto [d, range] : steps) {
    ASSERT_TRUE(Fold(m, 0, d));
    EXPECT_EQ(m.lstBlocksRange[0], range);
    seen.push_back(range);
  }
  int covered = 0;
  for (const std::string& r : Board(m)) covered += static_cast<int>(std::count_if(r.begin(), r.end(), ::isalpha));
  EXPECT_EQ(covered, 16);
  for (size_t i = steps.size(); i-- > 0;) {
    Cells removed;
    FoldingBlocksRange old;
    EXPECT_EQ(m.Undo(removed, old), (FoldingBlocksOperationModel{0, steps[i].first}));
    EXPECT_EQ(old, seen[i + 1]);
    EXPECT_EQ(m.lstBlocksRange[0], seen[i]);
    EXPECT_EQ(removed.size(), size_t{1} << i);
  }
  FoldingBlocksGameModel fresh;
  Start(fresh, Level(rows));
  EXPECT_EQ(Board(m), Board(fresh));
  EXPECT_TRUE(m.lstOperation.empty());
}

TEST(FoldingBlocksModel, UndoFreesOnlyItsColoursCellsOfTheCutHalf) {
  FoldingBlocksGameModel m;
  // Colour 0 covers columns 3..4 with colour 1 inside its rectangle at (4, 1); colour 1
  // folds onto (5, 1) first, then colour 0 right onto columns 5..6.
  Start(m, Level({"###ABba", "###AAaa"}));
  ASSERT_TRUE(Fold(m, 1, R));
  ASSERT_TRUE(Fold(m, 0, R));
  ASSERT_EQ(Board(m), (Rows{"###ABba", "###AAaa"}));
  ASSERT_EQ(m.lstBlocksRange[0], (FoldingBlocksRange{3, 0, 3, 1}));
  Cells removed{{9, 9}};
  FoldingBlocksRange old;
  EXPECT_EQ(m.Undo(removed, old), (FoldingBlocksOperationModel{0, R}));
  EXPECT_EQ(old, (FoldingBlocksRange{3, 0, 3, 1}));
  EXPECT_EQ(m.lstBlocksRange[0], (FoldingBlocksRange{3, 0, 1, 1}));
  EXPECT_EQ(m.lstBlocksRange[0].xMax(), 4);
  EXPECT_EQ(removed, (Cells{{5, 0}, {6, 0}, {6, 1}}));
  EXPECT_EQ(Board(m), (Rows{"###ABb.", "###AA.."}));
  EXPECT_EQ(m.lstOperation, (std::vector<FoldingBlocksOperationModel>{{1, R}}));
}

TEST(FoldingBlocksModel, UndoOnAnEmptyStackChangesNothing) {
  FoldingBlocksGameModel m;
  Start(m, Level({"Aa"}));
  platform::LogCapture log;
  Cells removed;
  FoldingBlocksRange old;
  EXPECT_EQ(m.Undo(removed, old), (FoldingBlocksOperationModel{0, Direction::NONE}));
  EXPECT_TRUE(removed.empty());
  EXPECT_EQ(Board(m), (Rows{"A."}));
  EXPECT_TRUE(log.Contains("undo with nothing to take back", platform::LogLevel::Error));
}

// Random boards and random moves: every undo gives back the board, ranges and stack from
// before its fold, and a reset the start.
TEST(FoldingBlocksModel, RandomFoldsAndUndosReturnToTheSameBoard) {
  std::mt19937 rng(20270101);
  int folds = 0, undos = 0;
  for (int round = 0; round < 40; ++round) {
    const int w = 2 + static_cast<int>(rng() % 7), h = 2 + static_cast<int>(rng() % 7);
    Rows rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), 'a'));
    for (auto& r : rows)
      for (char& ch : r)
        if (rng() % 8 == 0) ch = '#';
    const int colors = 1 + static_cast<int>(rng() % 4);
    for (int c = 0; c < colors; ++c) rows[rng() % static_cast<unsigned>(h)][rng() % static_cast<unsigned>(w)] = static_cast<char>('A' + c);
    const FoldingBlocksLevelData level = Level(rows);
    if (!ValidateLevel(level)) continue;  // a colour overwritten by a later one
    FoldingBlocksGameModel m;
    Start(m, level);
    const Rows start = Board(m);
    const auto startRanges = m.lstBlocksRange;
    struct Snapshot {
      Rows board;
      std::vector<FoldingBlocksRange> ranges;
      std::vector<FoldingBlocksOperationModel> ops;
    };
    std::vector<Snapshot> history;
    for (int step = 0; step < 60; ++step) {
      if (!history.empty() && rng() % 3 == 0) {
        Cells removed;
        FoldingBlocksRange old;
        const FoldingBlocksRange before = m.lstBlocksRange[static_cast<size_t>(m.lstOperation.back().operationColor)];
        const FoldingBlocksOperationModel op = m.Undo(removed, old);
        EXPECT_EQ(old, before);
        EXPECT_EQ(Board(m), history.back().board);
        EXPECT_EQ(m.lstBlocksRange, history.back().ranges);
        EXPECT_EQ(m.lstOperation, history.back().ops);
        for (Position2<int> p : removed) EXPECT_EQ(m.Cell(p.x, p.y)->color, -1);
        EXPECT_GE(op.operationColor, 0);
        history.pop_back();
        ++undos;
        continue;
      }
      const Snapshot now{Board(m), m.lstBlocksRange, m.lstOperation};
      const int c = static_cast<int>(rng() % static_cast<unsigned>(colors));
      const Direction d = static_cast<Direction>(1 + rng() % 4);
      Cells added;
      if (!m.CanFoldBlocks(c, d, added)) {
        EXPECT_EQ(Board(m), now.board);
        continue;
      }
      const size_t before = m.GetColorGridModelList()[static_cast<size_t>(c)].size();
      m.FoldBlocks(c, d, added);
      EXPECT_EQ(m.GetColorGridModelList()[static_cast<size_t>(c)].size(), 2 * before);
      history.push_back(now);
      ++folds;
    }
    m.Reset();
    EXPECT_EQ(Board(m), start);
    EXPECT_EQ(m.lstBlocksRange, startRanges);
    EXPECT_TRUE(m.lstOperation.empty());
  }
  // The seed gives the test something to do.
  EXPECT_GT(folds, 100);
  EXPECT_GT(undos, 50);
}

// 9 x 1: colour 0 at 0 (tip 1), colour 1 at 2 (tip 3), a hole, colour 2 at 5 (tips 6..8).
FoldingBlocksLevelData Row9() { return Level({"AaBb#Cccc"}); }

TEST(FoldingBlocksModel, ATipResetsTheColoursInItsWayAndDropsTheirFoldsFromDeepInTheStack) {
  FoldingBlocksGameModel m;
  Start(m, Row9());
  ASSERT_TRUE(Fold(m, 2, R));
  ASSERT_TRUE(Fold(m, 1, L));  // onto colour 0's tip cell
  ASSERT_TRUE(Fold(m, 2, R));
  ASSERT_EQ(Board(m), (Rows{"AbB.#Cccc"}));

  ASSERT_TRUE(m.Tip());
  EXPECT_EQ(Board(m), (Rows{"AaB.#Cccc"}));
  EXPECT_EQ(m.lstIsTipColor, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(m.lstOperation, (std::vector<FoldingBlocksOperationModel>{{2, R}, {2, R}}));
  EXPECT_EQ(m.lstBlocksRange[1], (FoldingBlocksRange{2, 0, 0, 0}));
  // The folds left undo as they were made.
  Cells removed;
  FoldingBlocksRange old;
  EXPECT_EQ(m.Undo(removed, old), (FoldingBlocksOperationModel{2, R}));
  EXPECT_EQ(removed, (Cells{{7, 0}, {8, 0}}));
  EXPECT_EQ(Board(m), (Rows{"AaB.#Cc.."}));

  // Tips go on in colour order: colour 0 is tipped, colour 1 is not at its solution.
  ASSERT_TRUE(m.Tip());
  EXPECT_EQ(Board(m), (Rows{"AaBb#Cc.."}));
  // Colour 2 resets to its start before its tip, and its last fold leaves the stack.
  ASSERT_TRUE(m.Tip());
  EXPECT_EQ(Board(m), (Rows{"AaBb#Cccc"}));
  EXPECT_TRUE(m.lstOperation.empty());
  EXPECT_TRUE(m.CheckGameComplete());
}

TEST(FoldingBlocksModel, ATipSkipsColoursAtTheirSolutionAndResetsItsOwnOtherFolds) {
  FoldingBlocksGameModel m;
  // Colour 0 at its solution by its own fold; colour 1 folded right, short of its three
  // tip cells (which no folds reach: a tip places them all the same).
  Start(m, Level({"aAbBb"}));
  ASSERT_TRUE(Fold(m, 0, L));
  ASSERT_TRUE(Fold(m, 1, R));
  ASSERT_EQ(Board(m), (Rows{"aA.Bb"}));
  ASSERT_TRUE(m.Tip());
  EXPECT_EQ(Board(m), (Rows{"aAbBb"}));
  EXPECT_EQ(m.lstIsTipColor, (std::vector<bool>{false, true}));
  EXPECT_EQ(m.lstOperation, (std::vector<FoldingBlocksOperationModel>{{0, L}}));
}

TEST(FoldingBlocksModel, ATippedColourNeverFolds) {
  FoldingBlocksGameModel m;
  // Colour 0 has no tip cells: its tip puts it back on its start cell, and its range is
  // that of no cells, which the bound test alone would let fold up or right.
  Start(m, Level({"AbBb"}));
  ASSERT_TRUE(Fold(m, 0, R));
  ASSERT_TRUE(m.Tip());
  ASSERT_EQ(Board(m), (Rows{"A.B."}));
  ASSERT_EQ(m.lstIsTipColor, (std::vector<bool>{true, false}));
  for (Direction d : {U, D, L, R}) {
    Cells added;
    EXPECT_FALSE(m.CanFoldBlocks(0, d, added)) << static_cast<int>(d);
    EXPECT_TRUE(added.empty());
  }
  EXPECT_TRUE(Fold(m, 1, L));  // the other colour still folds
  EXPECT_EQ(Board(m), (Rows{"AbB."}));
}

TEST(FoldingBlocksModel, TipOnAFullBoardGivesNothingAndChangesNothing) {
  const struct {
    const char* what;
    Rows level;
    std::vector<std::pair<int, Direction>> folds;
  } cases[] = {
      {"the stored solution", {"AaBb"}, {{0, R}, {1, R}}},
      // Full another way than the file's tips.
      {"another solution", {"AbaB"}, {{0, R}, {1, L}}},
  };
  for (const auto& c : cases) {
    FoldingBlocksGameModel m;
    Start(m, Level(c.level));
    for (auto [color, d] : c.folds) ASSERT_TRUE(Fold(m, color, d)) << c.what;
    ASSERT_TRUE(m.CheckGameComplete()) << c.what;
    const Rows board = Board(m);
    const auto ops = m.lstOperation;
    const auto ranges = m.lstBlocksRange;
    EXPECT_FALSE(m.Tip()) << c.what;
    EXPECT_EQ(Board(m), board) << c.what;
    EXPECT_EQ(m.lstOperation, ops) << c.what;
    EXPECT_EQ(m.lstBlocksRange, ranges) << c.what;
    EXPECT_EQ(m.lstIsTipColor, (std::vector<bool>{false, false})) << c.what;
  }
}

TEST(FoldingBlocksModel, ResetKeepsTippedColoursAsTheTipLeftThem) {
  FoldingBlocksGameModel m;
  Start(m, Row9());
  ASSERT_TRUE(Fold(m, 1, L));
  ASSERT_TRUE(m.Tip());  // colour 0, resetting colour 1
  ASSERT_TRUE(Fold(m, 1, R));
  ASSERT_TRUE(Fold(m, 2, R));
  ASSERT_EQ(Board(m), (Rows{"AaBb#Cc.."}));
  const FoldingBlocksRange tipped = m.lstBlocksRange[0];
  m.Reset();
  EXPECT_EQ(Board(m), (Rows{"AaB.#C..."}));
  EXPECT_EQ(m.lstBlocksRange[0], tipped);
  EXPECT_EQ(m.lstBlocksRange[1], (FoldingBlocksRange{2, 0, 0, 0}));
  EXPECT_EQ(m.lstBlocksRange[2], (FoldingBlocksRange{5, 0, 0, 0}));
  EXPECT_EQ(m.lstIsTipColor, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(m.lstOperation.empty());
}

TEST(FoldingBlocksModel, GuideStepsMatchFoldsInAnyOrderAndSkipTippedColours) {
  // Colour 0 folds right twice along the bottom row, colour 1 up the left column.
  const FoldingBlocksLevelData level = Level({"b###", "B###", "Aaaa"}, {{0, R}, {1, U}, {0, R}});
  FoldingBlocksGameModel m;
  Start(m, level);
  EXPECT_TRUE(m.isGuideLevel);
  EXPECT_EQ(m.GuideStepCount(), 3);
  EXPECT_EQ(m.currGuideIndex, 0);
  ASSERT_TRUE(Fold(m, 1, U));
  EXPECT_EQ(m.currGuideIndex, 0);  // step 0 is still not made
  ASSERT_TRUE(Fold(m, 0, R));
  EXPECT_EQ(m.currGuideIndex, 2);  // both first steps matched; one fold cannot match two steps
  ASSERT_TRUE(Fold(m, 0, R));
  EXPECT_EQ(m.currGuideIndex, 3);
  EXPECT_TRUE(m.CheckGameComplete());

  Cells removed;
  FoldingBlocksRange old;
  m.Undo(removed, old);
  EXPECT_EQ(m.currGuideIndex, 2);
  m.Undo(removed, old);
  EXPECT_EQ(m.currGuideIndex, 0);  // undoing a matched fold makes its step current again
  m.Reset();
  EXPECT_EQ(m.currGuideIndex, 0);

  ASSERT_TRUE(m.Tip());  // colour 0: steps 0 and 2 are skipped from now on
  EXPECT_EQ(m.currGuideIndex, 1);
  ASSERT_TRUE(Fold(m, 1, U));
  EXPECT_EQ(m.currGuideIndex, 3);
  EXPECT_EQ(m.GetCurrGuideIndex(), m.currGuideIndex);

  // A folded colour that the guide does not name matches nothing.
  FoldingBlocksGameModel other;
  Start(other, Level({"b###", "B###", "Aaaa"}, {{1, U}}));
  ASSERT_TRUE(Fold(other, 0, R));
  EXPECT_EQ(other.currGuideIndex, 0);

  FoldingBlocksGameModel plain;
  Start(plain, Level({"Aa"}));
  ASSERT_TRUE(Fold(plain, 0, R));
  EXPECT_FALSE(plain.isGuideLevel);
  EXPECT_EQ(plain.currGuideIndex, -1);
}

TEST(FoldingBlocksModel, CompletionIsReachedOnce) {
  FoldingBlocksGameModel m;
  int sent = 0;
  m.AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, [&](const std::any&) { ++sent; });
  Start(m, Level({"AaBb"}));
  ASSERT_EQ(sent, 1);
  EXPECT_FALSE(m.TryComplete());
  ASSERT_TRUE(Fold(m, 0, R));
  EXPECT_FALSE(m.CheckGameComplete());
  ASSERT_TRUE(m.Tip());  // colour 0 is at its solution: the tip places colour 1
  EXPECT_TRUE(m.CheckGameComplete());
  EXPECT_TRUE(m.TryComplete());
  EXPECT_EQ(m.gameState(), GameState::COMPLETE);
  EXPECT_FALSE(m.TryComplete());
  EXPECT_FALSE(m.Tip());
  EXPECT_EQ(sent, 2);
  // Only a new start plays again.
  Start(m, Level({"AaBb"}));
  EXPECT_EQ(m.gameState(), GameState::PLAYING);
  EXPECT_EQ(sent, 3);
}

TEST(FoldingBlocksModel, InitRefusesALevelThatFailsTheChecksAndDisposeDropsAll) {
  FoldingBlocksGameModel m;
  FoldingBlocksLevelData bad = Level({"AaB"});
  bad.lstTipGrids[0].push_back({2, 0});
  platform::LogCapture log;
  Start(m, bad);
  EXPECT_TRUE(log.Contains("FoldingBlocks model: tip cell (2, 0) of colour 0 is named twice", platform::LogLevel::Error));
  EXPECT_FALSE(m.levelData);
  EXPECT_TRUE(m.lstGridModel.empty());
  Cells added;
  EXPECT_FALSE(m.CanFoldBlocks(0, R, added));
  EXPECT_FALSE(m.Tip());

  int sent = 0;
  m.AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, [&](const std::any&) { ++sent; });
  Start(m, Level({"Aa"}, {{0, R}}));
  ASSERT_TRUE(Fold(m, 0, R));
  m.Dispose();
  EXPECT_FALSE(m.levelData);
  EXPECT_TRUE(m.lstGridModel.empty());
  EXPECT_TRUE(m.lstBlocksRange.empty());
  EXPECT_TRUE(m.lstOperation.empty());
  EXPECT_FALSE(m.HasListeners(FoldingBlocksEvent::GAME_STATE_CHANGE));
  m.gameState(GameState::PLAYING);
  EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace game::foldingblocks
