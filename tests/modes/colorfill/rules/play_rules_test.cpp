#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "colorfill_fixture.h"
#include "modes/colorfill/rules/colorfill_play.h"

namespace game::colorfill {
namespace {

using namespace testfix;

// 5 × 3: BLACK along the top with a key at 2; BLUE along the middle with locks at 7
// and 9; RED along the bottom with a lock at 12.
//    0  1  2k  3  4
//    5  6  7L  8  9L
//   10 11 12L 13 14
LevelData LockLevel() {
  LevelData d = MakeLevel(5, 3, {{BK, {0, 1, 2, 3, 4}}, {BL, {5, 6, 7, 8, 9}}, {RD, {10, 11, 12, 13, 14}}});
  d.lstKeys = std::vector<int32_t>{2};
  d.lstLocks = std::vector<int32_t>{7, 9, 12};
  return d;
}

// The fill rule checks in a fixed order; the lock state is recomputed only by a check
// that gets past the head, the cell, the guide and the remaining length.
TEST(ColorFillPlayRules, FillRuleChecksInOrder) {
  // 4 × 3: BLACK on the top row with a key at 2, BLUE below it with a lock at 6,
  // RED on the bottom row with a RIGHT arrow at 9 and a number cell at 10; 7 is a hole.
  //   0 1 2k 3
  //   4 5 6L 7h
  //   8 9> 10# 11
  LevelData d = MakeLevel(4, 3, {{BK, {0, 1, 2, 3}}, {BL, {4, 5, 6}}, {RD, {8, 9, 10, 11}}});
  d.lstKeys = std::vector<int32_t>{2};
  d.lstLocks = std::vector<int32_t>{6};
  d.lstArrowList = std::vector<Arrow>{{9, ArrowType::RIGHT}};
  d.lstLimitNumList = std::vector<int32_t>{10};  // 1 cell follows it: taken with 2 left
  struct Case {
    const char* name;
    std::function<void(PlayFixture&)> setUp;
    int head;
    int cell;
    bool allowed;
    bool locksRecomputed;
  };
  const Case cases[] = {
      {"no head", [](PlayFixture&) {}, -1, 1, false, false},
      {"negative index", [](PlayFixture&) {}, 0, -1, false, false},
      {"past the board", [](PlayFixture&) {}, 0, 12, false, false},
      {"a hole", [](PlayFixture& f) { f.Drag(BK, {1, 2, 3}); }, 3, 7, false, false},
      {"head without colour", [](PlayFixture&) {}, 1, 2, false, false},
      {"a coloured cell", [](PlayFixture&) {}, 0, 4, false, false},
      {"guide: another colour's cell", [](PlayFixture& f) { f.Drag(BK, {1}); f.play._currGuideIndex = 0; }, 1, 5,
       false, false},
      {"no guide: another colour's cell", [](PlayFixture& f) { f.Drag(BK, {1}); }, 1, 5, true, true},
      {"guide: the head's own cell", [](PlayFixture& f) { f.play._currGuideIndex = 0; }, 0, 1, true, true},
      {"nothing left to place", [](PlayFixture& f) { f.Drag(BK, {1, 2, 3}); }, 1, 5, false, false},
      {"lock, key empty", [](PlayFixture& f) { f.Drag(BL, {5}); }, 5, 6, false, true},
      {"lock, key coloured", [](PlayFixture& f) { f.Drag(BK, {1, 2}); f.Drag(BL, {5}); }, 5, 6, true, true},
      {"arrow entered from the left", [](PlayFixture&) {}, 8, 9, true, true},
      {"arrow left upwards", [](PlayFixture& f) { f.Drag(RD, {9}); }, 9, 5, false, true},
      {"arrow left to the right onto the number cell", [](PlayFixture& f) { f.Drag(RD, {9}); }, 9, 10, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFixture f(d);
    ASSERT_TRUE(f.loaded);
    c.setUp(f);
    f.play._selectGridPoint = c.head;
    const bool stale = !f.play.IsOpenLock();
    f.play._isOpenLock = stale;
    EXPECT_EQ(f.play.IsCanFillGrid(c.cell), c.allowed);
    EXPECT_EQ(f.play._isOpenLock, c.locksRecomputed ? !stale : stale);
  }
}

// A straight arrow fixes only the way out; a corner arrow is entered through its first
// side and left through its second.
TEST(ColorFillPlayRules, ArrowsAreEnteredAndLeftByTheirSides) {
  // 3 × 3, one path from the centre; the arrow sits on the centre cell 4.
  const LevelData d = MakeLevel(3, 3, {{BK, {4, 1, 0, 3, 6, 7, 8, 5, 2}}});
  struct Case {
    ArrowType dir;
    const char* entry;  // sides of the arrow cell the head may come from
    const char* exit;   // sides the path may leave through
  };
  const Case cases[] = {
      {ArrowType::UP, "UDLR", "U"},        {ArrowType::DOWN, "UDLR", "D"},      {ArrowType::RIGHT, "UDLR", "R"},
      {ArrowType::LEFT, "UDLR", "L"},      {ArrowType::DOWN_LEFT, "D", "L"},    {ArrowType::DOWN_RIGHT, "D", "R"},
      {ArrowType::LEFT_DOWN, "L", "D"},    {ArrowType::LEFT_UP, "L", "U"},      {ArrowType::RIGHT_DOWN, "R", "D"},
      {ArrowType::RIGHT_UP, "R", "U"},     {ArrowType::UP_LEFT, "U", "L"},      {ArrowType::UP_RIGHT, "U", "R"},
  };
  const std::pair<char, int> sides[] = {{'U', 1}, {'D', 7}, {'L', 3}, {'R', 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    PlayFixture f(d);
    f.model.lstArrow[4] = {4, c.dir};
    const ColorFillTool& tool = f.play.tool();
    for (const auto& [side, cell] : sides) {
      SCOPED_TRACE(side);
      EXPECT_EQ(tool.IsArrowRight(cell, 4), std::string(c.entry).find(side) != std::string::npos);
      EXPECT_EQ(tool.IsArrowRight(4, cell), std::string(c.exit).find(side) != std::string::npos);
    }
    // An arrow head is judged by its exit only, even towards another arrow cell.
    f.model.lstArrow[1] = {1, ArrowType::DOWN};
    EXPECT_EQ(tool.IsArrowRight(4, 1), std::string(c.exit).find('U') != std::string::npos);
  }
  // Going back onto the cell the head came from is always allowed.
  PlayFixture f(d);
  f.model.lstArrow[1] = {1, ArrowType::RIGHT};
  f.play._selectGridPoint = 4;
  ASSERT_TRUE(f.play.CreateOneGridPoint(1));  // entered from below: a straight arrow takes any entry
  EXPECT_FALSE(f.play.IsCanFillGrid(0));      // but it is left only to the right
  EXPECT_TRUE(f.play.tool().IsArrowRight(1, 4));
}

// A number cell is taken only as the cell after which exactly its number of cells
// remain for the head's colour.
TEST(ColorFillPlayRules, NumberCellNeedsTheExactRemainingLength) {
  //   0 1 2 3
  //   4 5 6 7      path 0 1 2 3 7 6 5 4; 5 is a number cell showing 1
  LevelData d = MakeLevel(4, 2, {{BK, {0, 1, 2, 3, 7, 6, 5, 4}}});
  d.lstLimitNumList = std::vector<int32_t>{5};
  PlayFixture f(d);
  EXPECT_EQ(f.play.tool().GetGridLimitNum(5), 1);
  EXPECT_EQ(f.play.tool().GetGridLimitNum(0), 7);
  EXPECT_EQ(f.play.tool().GetGridLimitNum(99), 0);
  f.Drag(BK, {1});
  f.play._selectGridPoint = 1;  // 6 cells left: the number needs 2
  EXPECT_FALSE(f.play.IsCanFillGrid(5));
  f.Drag(BK, {2, 3, 7, 6});
  f.play._selectGridPoint = 6;  // 2 left
  EXPECT_TRUE(f.play.IsCanFillGrid(5));
  f.Drag(BK, {5, 4});
  EXPECT_TRUE(f.play.tool().IsCompleteLevel());
  EXPECT_FALSE(f.model.isCanTouch);  // the win locks the board
}

// A target two cells away (a diagonal neighbour) adds the cell in between along the
// axis the finger is farther along, the other one when that cell cannot be taken.
TEST(ColorFillPlayRules, DiagonalStepTakesTheFartherAxisFirst) {
  //   0 1 2        BLACK from the centre 4; BLUE holds 5 and 2
  //   3 4 5
  //   6 7 8
  const LevelData d = MakeLevel(3, 3, {{BK, {4, 1, 0, 3, 6, 7, 8}}, {BL, {5, 2}}});
  struct Case {
    int target;
    float dx, dy;  // finger offset from the head's centre, towards the target
    int added;
  };
  const Case cases[] = {
      {0, 100, 40, 3}, {0, 40, 100, 1}, {0, 70, 70, 3},  // equal: horizontal first
      {6, 100, 40, 3}, {6, 40, 100, 7},
      {8, 40, 100, 7}, {8, 100, 40, 7},  // 5 is BLUE's: the vertical neighbour instead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
    PlayFixture f(d);
    f.play._selectGridPoint = 4;
    const CellCentre h = f.Centre(4), t = f.Centre(c.target);
    const float x = h.x + (t.x > h.x ? c.dx : -c.dx), y = h.y + (t.y > h.y ? c.dy : -c.dy);
    EXPECT_EQ(f.play.CreateNewColorPoint(c.target, x, y), 2);
    EXPECT_EQ(f.Path(BK), (std::vector<int32_t>{4, c.added}));
    EXPECT_EQ(f.play._selectGridPoint, c.added);
    EXPECT_EQ(f.model.lstGridPoint[c.target].colorType, NO);  // taken by a later step
  }
  // Neither neighbour can be taken: nothing, result 0.
  PlayFixture f(d);
  f.play._selectGridPoint = 5;
  ASSERT_TRUE(f.play.CreateOneGridPoint(2));  // BLUE complete
  f.play._selectGridPoint = 5;
  EXPECT_EQ(f.play.CreateNewColorPoint(7, 0, 0), 0);  // 4 is BLACK's, and BLUE has no cell left for 8
  f.play._selectGridPoint = 4;
  EXPECT_EQ(f.play.CreateNewColorPoint(4, 0, 0), 1);  // distance 0: a refused one-cell step
  EXPECT_EQ(f.Path(BK), std::vector<int32_t>{4});
}

// Emptying the only key while the locks are open closes them and cuts back every path
// through a lock; a lock already emptied by an earlier cut is passed over.
TEST(ColorFillPlayRules, TakingBackTheKeyCutsEveryPathThroughALock) {
  PlayFixture f(LockLevel());
  f.Drag(BK, {1, 2, 3});
  f.Drag(BL, {6, 7, 8, 9});
  f.Drag(RD, {11, 12, 13, 14});
  ASSERT_EQ(f.Path(BL).size(), 5u);
  ASSERT_EQ(f.Path(RD).size(), 5u);
  (void)f.play.TakeChanges();
  f.play.OnTouchBegin();
  auto cut = f.play.OnGridTouchBegin(1);
  ASSERT_TRUE(cut);
  EXPECT_EQ(*cut, (CutPlan{BK, 3, 1}));
  EXPECT_EQ(f.play._selectGridPoint, 3);  // the old head leads until the cut reaches 1
  f.play.CutAll(*cut);
  const PlayChanges ch = f.play.TakeChanges();
  EXPECT_EQ(ch.cut, (std::vector<int32_t>{3, 2, 9, 8, 7, 14, 13, 12}));
  EXPECT_TRUE(ch.locksClosed);
  EXPECT_EQ(ch.clearSounds, 2);
  for (int lock : {7, 9, 12, 2}) EXPECT_TRUE(std::binary_search(ch.redraw.begin(), ch.redraw.end(), lock)) << lock;
  EXPECT_EQ(f.Path(BK), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(f.Path(BL), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(f.Path(RD), (std::vector<int32_t>{10, 11}));
  EXPECT_EQ(f.model.lstGridPoint[6].nextPoint, -1);
  EXPECT_EQ(f.model.lstGridPoint[6].shapeType, ShapeType::END);
  EXPECT_EQ(f.model.lstGridPoint[7].shapeType, ShapeType::START);  // empty cells draw as START
  EXPECT_FALSE(f.play._isOpenLock);
  EXPECT_EQ(f.play._selectGridPoint, 1);
  // The drag goes on from 1: the key opens the locks again.
  f.play.OnGridTouchOver(2, f.Centre(2).x, f.Centre(2).y);
  f.play.OnTouchEnd();
  f.Drag(BL, {7});
  EXPECT_EQ(f.Path(BL), (std::vector<int32_t>{5, 6, 7}));
}

TEST(ColorFillPlayRules, APathKeepsItsFirstCell) {
  PlayFixture f(LockLevel());
  f.Drag(BK, {1, 2, 3});
  f.play.ClearGridNextPoint(0);
  EXPECT_EQ(f.Path(BK), std::vector<int32_t>{0});
  EXPECT_EQ(f.model.lstGridPoint[0].colorType, BK);
  f.Drag(BK, {1, 2});
  f.Drag(BL, {6, 7});
  f.play.ClearAllColor();
  EXPECT_EQ(f.Path(BK), std::vector<int32_t>{0});
  EXPECT_EQ(f.Path(BL), std::vector<int32_t>{5});
  EXPECT_EQ(f.play._selectGridPoint, -1);
}

// While one cut runs, the finger going back starts another on the same path; the
// later steps that reach past the shortened path do nothing, and the try counter
// rises once per touch.
TEST(ColorFillPlayRules, OverlappingCutsStayInsideThePath) {
  LevelData d = MakeLevel(10, 1, {{BK, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}});
  PlayFixture f(d);
  f.Drag(BK, {1, 2, 3, 4, 5, 6, 7, 8});
  f.play.OnTouchBegin();
  auto first = f.play.OnGridTouchBegin(2);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, (CutPlan{BK, 8, 2}));
  // The old head 8 still leads: the finger over 7 is a step back.
  DragResult back = f.play.OnGridTouchOver(7, f.Centre(7).x, f.Centre(7).y);
  ASSERT_TRUE(back.cutBack);
  EXPECT_TRUE(back.countTry);
  EXPECT_EQ(*back.cutBack, (CutPlan{BK, 8, 7}));
  f.play.CutTo(*first, 5);  // the first cut moves on
  f.play.CutTo(*back.cutBack, 7);  // past the path's end now: nothing
  EXPECT_EQ(f.Path(BK), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  f.play.CutAll(*first);
  f.play.CutAll(*back.cutBack);
  EXPECT_EQ(f.Path(BK), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(f.play._selectGridPoint, 2);
  DragResult again = f.play.OnGridTouchOver(1, f.Centre(1).x, f.Centre(1).y);
  ASSERT_TRUE(again.cutBack);
  EXPECT_FALSE(again.countTry);  // once per touch
  f.play.CutAll(*again.cutBack);
  EXPECT_EQ(f.Path(BK), (std::vector<int32_t>{0, 1}));
  // A new touch counts again.
  f.play.OnTouchEnd();
  f.play.OnTouchBegin();
  auto head = f.play.OnGridTouchBegin(1);
  ASSERT_TRUE(head);
  EXPECT_EQ(*head, (CutPlan{BK, 1, 1}));  // touching the head cuts nothing
  DragResult next = f.play.OnGridTouchOver(0, f.Centre(0).x, f.Centre(0).y);
  EXPECT_TRUE(next.countTry);
  f.play.CutAll(*next.cutBack);
  EXPECT_EQ(f.Path(BK), std::vector<int32_t>{0});
}

TEST(ColorFillPlayRules, TipOrderPutsKeyColoursFirst) {
  //   row 0 BLACK, lock at 2     (lock only)
  //   row 1 BLUE, key 5, lock 6  (key and lock)
  //   row 2 CYAN, key 9          (key only)
  //   row 3 GREEN                (neither)
  LevelData d = MakeLevel(4, 4, {{BK, {0, 1, 2, 3}}, {BL, {4, 5, 6, 7}}, {CY, {8, 9, 10, 11}}, {GR, {12, 13, 14, 15}}});
  d.lstKeys = std::vector<int32_t>{5, 9};
  d.lstLocks = std::vector<int32_t>{2, 6};
  PlayFixture f(d);
  EXPECT_EQ(f.model.lstTipOrder, (std::vector<ColorType>{CY, BL, BK, GR}));
  EXPECT_TRUE(ReplayHints(d));
  EXPECT_TRUE(ReplaySolution(d));
  // FillOneLine keeps the order of first appearance.
  PlayFixture plain(d, GridRules::FillOneLine);
  EXPECT_EQ(plain.model.lstTipOrder, (std::vector<ColorType>{BK, BL, CY, GR}));
}

// Each hint clears the board and replays one more colour of the tip order; a colour a
// closed lock stopped waits, and is replayed once the tip order is used up.
TEST(ColorFillPlayRules, HintsReplayTheTipOrderAndTheWaitingColours) {
  //   0 1k 2L 3     BLACK: its lock needs BLUE's key
  //   4 5k 6L 7     BLUE
  LevelData d = MakeLevel(4, 2, {{BK, {0, 1, 2, 3}}, {BL, {4, 5, 6, 7}}});
  d.lstKeys = std::vector<int32_t>{1, 5};
  d.lstLocks = std::vector<int32_t>{2, 6};
  PlayFixture f(d);
  ASSERT_EQ(f.model.lstTipOrder, (std::vector<ColorType>{BK, BL}));
  struct Expect {
    std::vector<int32_t> black, blue;
    std::vector<ColorType> waiting;
    int tipStep;
    bool completed;
  };
  const Expect steps[] = {
      {{0, 1}, {4}, {BK}, 1, false},
      {{0, 1}, {4, 5, 6, 7}, {BK}, 2, false},
      {{0, 1, 2, 3}, {4, 5, 6, 7}, {}, 3, true},
  };
  for (const Expect& e : steps) {
    SCOPED_TRACE(e.tipStep);
    const HintResult r = f.play.OnClickHint();
    EXPECT_TRUE(r.given);
    EXPECT_EQ(r.completed, e.completed);
    EXPECT_EQ(f.Path(BK), e.black);
    EXPECT_EQ(f.Path(BL), e.blue);
    EXPECT_EQ(f.play._waitContinueHintColor, e.waiting);
    EXPECT_EQ(f.model.tipStep, e.tipStep);
    EXPECT_EQ(f.play._selectGridPoint, -1);
  }
  EXPECT_FALSE(f.play.OnClickHint().given);  // nothing left to hint
  int hints = 0;
  EXPECT_TRUE(ReplayHints(d, &hints));
  EXPECT_EQ(hints, 3);
  // A reset sends the next hint back to the first colour.
  f.model.isCanTouch = true;
  f.play.OnReset();
  EXPECT_EQ(f.model.tipStep, 0);
  EXPECT_TRUE(f.play._waitContinueHintColor.empty());
  f.play.OnClickHint();
  EXPECT_EQ(f.Path(BL), std::vector<int32_t>{4});
}

}  // namespace
}  // namespace game::colorfill
