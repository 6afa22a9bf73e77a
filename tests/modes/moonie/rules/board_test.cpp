/*
 * Plays the rules of the game without a window, on small boards drawn as text. The tests build on
 * each other: single slides first, then the arithmetic that turns drags, board sizes and guide
 * steps into values, then replays of stored cell lists, and last the hints that cut such a list
 * into portions. Boards carry the state, namely paint and the place of the piece, while a hint
 * object remembers how much of its list was shown. A hint therefore resets the board, restores the
 * cells shown earlier and only then goes on.
 */
#include <gtest/gtest.h>

#include "modes/moonie/rules/moonie_board.h"
#include "moonie_fixture.h"

namespace game::moonie {
namespace {

using namespace testfix;
using Cells = std::vector<MoonieCell>;
using B = MoonieBump;

// S is the start at (3, 2), with x counted to the right and y downwards from the top-left corner.
// The extra cell at (5, 3) can only be entered from (5, 2), that is after a slide to the right.
const std::vector<std::string> kCross = {
    "#######",
    "###.###",
    "#..S..#",
    "###.#.#",
    "#######",
};

// A path begins with the cell the piece stands on, so a blocked slide still gives one cell and
// Moved() asks for more than one. Example: after R, the cells 3 to 5 of the row are painted; L
// then passes five cells, but only (2, 2) and (1, 2) are new.
TEST(MoonieBoard, ASlideRunsToTheWallAndPaintsWhatItEnters) {
  const struct {
    const char* name;
    std::vector<D> before;
    D dir;
    Cells cells;
    int newlyPainted;
  } cases[] = {
      {"right to the wall", {}, R, {{3, 2}, {4, 2}, {5, 2}}, 2},
      {"left to the wall", {}, L, {{3, 2}, {2, 2}, {1, 2}}, 2},
      {"up one cell", {}, U, {{3, 2}, {3, 1}}, 1},
      {"down one cell", {}, DN, {{3, 2}, {3, 3}}, 1},
      {"back over painted cells", {R}, L, {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}, 2},
      {"over painted cells only", {R, L}, R, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, 0},
      {"down a side arm", {R}, DN, {{5, 2}, {5, 3}}, 1},
      {"blocked by a wall next to the piece", {R}, R, {{5, 2}}, 0},
      {"blocked above", {L}, U, {{1, 2}}, 0},
      {"no direction", {}, D::NONE, {{3, 2}}, 0},
  };
  for (const auto& c : cases) {
    MoonieBoard b = Board(kCross);
    for (D d : c.before) b.Swipe(d);
    const int paintedBefore = b.PaintedCount();
    const MoonieCell from = b.Player();
    // Asked before the swipe on the same board: the preview has to name the very cells the slide
    // then takes, and must not paint or move anything itself.
    EXPECT_EQ(b.SlidePath(c.dir), c.cells) << c.name;
    const MoonieSlide s = b.Swipe(c.dir);
    EXPECT_EQ(s.cells, c.cells) << c.name;
    EXPECT_EQ(s.Moved(), c.cells.size() > 1) << c.name;
    EXPECT_EQ(s.newlyPainted, c.newlyPainted) << c.name;
    EXPECT_EQ(b.PaintedCount(), paintedBefore + c.newlyPainted) << c.name;
    EXPECT_EQ(b.Player(), s.Moved() ? c.cells.back() : from) << c.name;
    for (MoonieCell cell : c.cells) EXPECT_TRUE(b.IsPainted(cell)) << c.name;
  }
}

TEST(MoonieBoard, TheBoardIsFullWhenEveryWalkableCellIsPaintedAndResetsToTheStart) {
  MoonieBoard b = Board({"######", "#S...#", "#.##.#", "#....#", "######"});
  EXPECT_EQ(b.WalkableCount(), 10);
  EXPECT_EQ(b.PaintedCount(), 1);
  EXPECT_TRUE(b.IsPainted(b.Start()));
  EXPECT_FALSE(b.IsPainted({0, 0}));
  EXPECT_FALSE(b.IsWalkable({-1, 2}));
  // Painted cells after each swipe: 4, 6, 6, 6, 9, 9, 9, 10. Going back and forth adds nothing,
  // and only the last swipe, which fills (1, 2), reports a full board.
  const D swipes[] = {R, DN, U, DN, L, R, L, U};
  std::vector<bool> fulls;
  for (D d : swipes) fulls.push_back(b.Swipe(d).full);
  EXPECT_EQ(fulls, (std::vector<bool>{false, false, false, false, false, false, false, true}));
  EXPECT_TRUE(b.IsFull());
  b.Reset();
  EXPECT_EQ(b.PaintedCount(), 1);
  EXPECT_EQ(b.Player(), (MoonieCell{1, 1}));
  EXPECT_FALSE(b.IsPainted({1, 2}));
  EXPECT_FALSE(b.Paint({0, 0}));  // walls never take paint
  EXPECT_EQ(b.PaintedCount(), 1);
  std::string error;
  EXPECT_FALSE(MoonieBoard::FromLevel(Level({"###", "#.#", "###"}), &error));
  EXPECT_NE(error.find("start"), std::string::npos);
}

// The differences run from the finger back to where it pressed, so a positive dx means a drag to
// the left. The longer axis decides, equal axes count as vertical, and a length of exactly 10 is
// still no swipe.
TEST(MoonieWindowArithmetic, SwipesCellSizesAndTheGuide) {
  const struct {
    float dx, dy;
    D dir;
  } swipes[] = {
      {11, 0, L},   {-11, 0, R},   {0, 11, U},    {0, -11, DN}, {10, 0, D::NONE}, {0, -10, D::NONE},
      {11, 11, U},  {-11, -11, DN}, {12, -11, L}, {9, -12, DN}, {5, 3, D::NONE},  {10.5f, 10, L},
  };
  for (const auto& s : swipes) EXPECT_EQ(ClassifySwipe(s.dx, s.dy), s.dir) << s.dx << ", " << s.dy;

  // The wall ring is left out: 504 / (w - 2), at most 77, and lowered if h - 2 rows would pass
  // 586. For 10 x 12 that is 63, but 10 rows would need 630, so 586 / 10 = 58.6. For 7 x 9 it is
  // 100.8, cut to 77. Boards without an inner cell give 0.
  const struct {
    int w, h;
    float size;
  } sizes[] = {{10, 8, 63}, {10, 12, 58.6f}, {7, 9, 77}, {3, 3, 77}, {16, 20, 32.555555f}, {2, 9, 0}, {9, 0, 0}, {-4, 5, 0}};
  for (const auto& s : sizes) EXPECT_NEAR(MoonieCellSize(s.w, s.h), s.size, 1e-3) << s.w << " x " << s.h;

  EXPECT_EQ((std::vector<D>{GuideDirection(0), GuideDirection(1), GuideDirection(2), GuideDirection(3), GuideDirection(4),
                            GuideDirection(5)}),
            (std::vector<D>{D::NONE, R, U, L, DN, D::NONE}));
  EXPECT_TRUE(HasFingerGuide(0, 1));
  EXPECT_TRUE(HasFingerGuide(0, 2));
  EXPECT_FALSE(HasFingerGuide(0, 3));
  EXPECT_FALSE(HasFingerGuide(1, 1));
  EXPECT_STREQ(BumpTransition(SlideBump(DN)), "bwlow");
  EXPECT_STREQ(BumpTransition(SlideBump(U)), "up");
  EXPECT_STREQ(BumpTransition(SlideBump(L)), "left");
  EXPECT_STREQ(BumpTransition(SlideBump(R)), "right");
}

// A zigzag whose stored solution turns six times: R, D, L, D, R, D, L.
const std::vector<std::string> kZigzag = {
    "#######", "#S....#", "#####.#", "#.....#", "#.#####", "#.....#", "#####.#", "#.....#", "#######",
};

// 23 cells: the start, four runs of 4 and three drops of 2.
Cells ZigzagSolution() { return CellsOfSwipes(Level(kZigzag), {R, DN, L, DN, R, DN, L}); }

// Step i enters cell i + 1 of the list, because the first cell is where the piece already stands.
struct Turn {
  size_t step;  // index in the replay's steps
  B bump;
  bool pause;
  bool operator==(const Turn&) const = default;
};

// Picks out the steps with a bump, and checks on the way that a step without one never pauses.
std::vector<Turn> Turns(const MoonieReplay& r) {
  std::vector<Turn> out;
  for (size_t i = 0; i < r.steps.size(); ++i)
    if (r.steps[i].bump != B::NONE) out.push_back({i, r.steps[i].bump, r.steps[i].pause});
    else EXPECT_FALSE(r.steps[i].pause);
  return out;
}

// In the reversal case, step 1 enters (3, 1) and ends the run to the right, so it bumps and
// pauses. Step 3 enters the second-to-last cell, where the change to downwards is not counted.
// Step 4 is the last and bumps without a pause, as nothing follows it.
TEST(MoonieReplay, TurnsAreCountedWhereRunsEndAndOnTheLastCell) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    Cells list;
    std::vector<Turn> turns;
  } cases[] = {
      {"one slide: only the last cell", {"######", "#S...#", "######"}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {{2, B::RIGHT, false}}},
      {"the second-to-last cell never turns", {"#####", "#S..#", "#.###", "#####"}, {{3, 1}, {2, 1}, {1, 1}, {1, 2}},
       {{2, B::BELOW, false}}},
      {"a reversal counts",
       {"#####", "#S..#", "#.###", "#####"},
       {{1, 1}, {2, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2}},
       {{1, B::RIGHT, true}, {4, B::BELOW, false}}},
      {"an upward reversal",
       {"####", "#.##", "#.##", "#S.#", "####"},
       {{1, 3}, {1, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 3}},
       {{1, B::UP, true}, {4, B::RIGHT, false}}},
      {"a leftward reversal", {"#####", "#..S#", "##.##", "#####"}, {{3, 1}, {2, 1}, {1, 1}, {2, 1}, {3, 1}},
       {{1, B::LEFT, true}, {3, B::RIGHT, false}}},
      {"two cells: the last cell", {"####", "#S.#", "####"}, {{1, 1}, {2, 1}}, {{0, B::RIGHT, false}}},
  };
  for (const auto& c : cases) {
    MoonieBoard b = Board(c.rows);
    // A list need not begin at the board's start: the second case sets out from (3, 1) while S is
    // at (1, 1).
    b.PlacePlayer(c.list.front());
    const MoonieReplay r = ReplayCells(b, c.list);
    ASSERT_EQ(r.steps.size(), c.list.size() - 1) << c.name;
    EXPECT_EQ(Turns(r), c.turns) << c.name;
    EXPECT_EQ(r.turns, static_cast<int>(c.turns.size())) << c.name;
    EXPECT_EQ(b.Player(), c.list.back()) << c.name;
  }
  MoonieBoard b = Board(kCross);
  EXPECT_TRUE(ReplayCells(b, {{3, 2}}).steps.empty());
  EXPECT_TRUE(ReplayCells(b, {}).steps.empty());
}

TEST(MoonieReplay, HintsShowFiveTurnsAtATimeAndContinueEachOther) {
  const Cells solution = ZigzagSolution();
  ASSERT_EQ(solution.size(), 23u);
  MoonieBoard b = Board(kZigzag);
  MoonieHints hints(solution);
  EXPECT_TRUE(hints.HasMore());

  b.Swipe(R);  // the player's own moves are discarded
  b.Swipe(DN);
  // The fifth turn is step 15, which enters cell 16, (5, 5). Shown() leaves out the start and so
  // holds 16 cells, while the painted count includes it and gives 17.
  const MoonieReplay first = hints.Next(b);
  EXPECT_EQ(Turns(first), (std::vector<Turn>{{3, B::RIGHT, true}, {5, B::BELOW, true}, {9, B::LEFT, true},
                                             {11, B::BELOW, true}, {15, B::RIGHT, true}}));
  EXPECT_TRUE(first.stoppedAtTurnLimit);
  EXPECT_EQ(hints.Shown(), Cells(solution.begin() + 1, solution.begin() + 17));
  EXPECT_EQ(b.Player(), (MoonieCell{5, 5}));
  EXPECT_EQ(b.PaintedCount(), 17);
  EXPECT_EQ(first.newlyPainted, 16);
  EXPECT_FALSE(first.full);
  EXPECT_TRUE(hints.HasMore());

  // Steps are numbered from 0 again in each replay: step 1 enters cell 18 and step 5 the last,
  // cell 22. The 17 restored cells are not counted as newly painted, which leaves 6.
  const MoonieReplay second = hints.Next(b);
  EXPECT_EQ(Turns(second), (std::vector<Turn>{{1, B::BELOW, true}, {5, B::LEFT, false}}));
  EXPECT_FALSE(second.stoppedAtTurnLimit);
  EXPECT_EQ(second.newlyPainted, 6);
  EXPECT_TRUE(second.full);
  EXPECT_EQ(b.Player(), (MoonieCell{1, 7}));
  EXPECT_EQ(hints.Shown().size(), 22u);
  EXPECT_FALSE(hints.HasMore());

  // Shown to its end: a further hint only restores.
  const MoonieReplay third = hints.Next(b);
  EXPECT_TRUE(third.steps.empty());
  EXPECT_TRUE(b.IsFull());
  EXPECT_EQ(b.Player(), (MoonieCell{1, 7}));

  MoonieHints none;
  EXPECT_FALSE(none.HasMore());
  // A list of one cell holds only the start, so there is nothing to show.
  EXPECT_FALSE(MoonieHints({{1, 1}}).HasMore());
  b.Reset();
  EXPECT_TRUE(none.Next(b).steps.empty());
  EXPECT_EQ(b.PaintedCount(), 1);
}

// Does by hand on one board what Next() does in one call on the other: reset, restore, continue. A
// caller that puts time between these parts must end with the same cells, paint and position.
TEST(MoonieReplay, ARestoreThenContinueMatchesTheWholeHint) {
  MoonieBoard whole = Board(kZigzag), split = Board(kZigzag);
  MoonieHints a(ZigzagSolution()), b(ZigzagSolution());
  a.Next(whole);
  b.Next(split);
  a.Next(whole);
  split.Reset();
  EXPECT_EQ(b.Restore(split), 16);
  EXPECT_EQ(split.Player(), (MoonieCell{5, 5}));
  b.Continue(split);
  EXPECT_EQ(a.Shown(), b.Shown());
  EXPECT_EQ(whole.PaintedCount(), split.PaintedCount());
  EXPECT_EQ(whole.Player(), split.Player());
}

TEST(MoonieTryCounter, EveryThirdResetOrFruitlessReplayFeedsTheWheel) {
  MoonieTryCounter t;
  std::vector<bool> resets;
  for (int i = 0; i < 9; ++i) resets.push_back(t.OnReset());
  EXPECT_EQ(resets, (std::vector<bool>{false, false, true, false, false, true, false, false, true}));

  MoonieTryCounter h;
  // The replay count goes 1, stays 1, then 2, and the third fruitless one returns true and sets it
  // back to 0.
  EXPECT_FALSE(h.OnReplay(false));
  EXPECT_FALSE(h.OnReplay(true));  // a replay that paints does not count, nor clear
  EXPECT_FALSE(h.OnReplay(false));
  EXPECT_TRUE(h.OnReplay(false));
  EXPECT_EQ(h.stepNoNum(), 0);
  EXPECT_FALSE(h.OnReplay(false));
  EXPECT_FALSE(h.OnReplay(false));
  // Two fruitless replays are counted at this point. Since the reset clears them, it takes three
  // more to feed the wheel, not one.
  EXPECT_FALSE(h.OnReset());  // a reset press clears the replay count
  EXPECT_FALSE(h.OnReplay(false));
  EXPECT_FALSE(h.OnReplay(false));
  EXPECT_TRUE(h.OnReplay(false));
}

// Legal and full are separate answers: half the ring is made of whole slides but leaves cells
// unpainted. A path that ends at (3, 1) is refused because a slide to the right from the start
// runs on to (4, 1), and a piece cannot stop in between.
TEST(MoonieSolutionReplay, StoredSolutionsArePlayedAsWholeSlides) {
  const std::vector<std::string> rows = {"######", "#S...#", "#.##.#", "#....#", "######"};
  const MoonieLevelData board = Level(rows);
  const struct {
    const char* name;
    Cells path;
    bool legal, full;
    const char* error;
  } cases[] = {
      {"the ring both ways round", CellsOfSwipes(board, {R, DN, L, U}), true, true, ""},
      {"half the ring", CellsOfSwipes(board, {R, DN}), true, false, ""},
      {"start only", {{1, 1}}, true, false, ""},
      {"stops short of the wall", {{1, 1}, {2, 1}, {3, 1}}, false, false, "slide 1 RIGHT from cell 0 stops at (4, 1)"},
      {"turns mid-slide", {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}}, false, false, "is a wall"},
      {"not from the start", {{2, 1}, {3, 1}}, false, false, "not the start"},
      {"empty", {}, false, false, "no stored solution"},
  };
  for (const auto& c : cases) {
    const MoonieSolutionReplay r = ReplaySolution(Level(rows, c.path));
    EXPECT_EQ(r.legal, c.legal) << c.name << ": " << r.error;
    EXPECT_EQ(r.full, c.full) << c.name;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": got \"" << r.error << "\"";
  }
  EXPECT_EQ(ReplaySolution(Level(rows, CellsOfSwipes(board, {R, DN, L, U}))).slides, (std::vector<D>{R, DN, L, U}));
  // Blocked swipes add no cells.
  EXPECT_EQ(CellsOfSwipes(board, {U, L, R}), (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
}

}  // namespace
}  // namespace game::moonie
