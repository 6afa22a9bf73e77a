#include <gtest/gtest.h>

#include <vector>

#include "colorfill_fixture.h"
#include "modes/colorfill/rules/colorfill_play.h"

namespace game::colorfill {
namespace {

using namespace testfix;

// 4 × 4, one snake of 16 cells.
const std::vector<int> kSnake = {0, 1, 2, 3, 7, 6, 5, 4, 8, 9, 10, 11, 15, 14, 13, 12};

struct OneLineFixture {
  explicit OneLineFixture(const LevelData& level) : play(model) {
    loaded = model.SetLevelData(level);
    play.SetUpLevel();
  }
  std::vector<int32_t> Path(ColorType c) const {
    const auto* p = model.lstColorPoint.Find(c);
    return p ? *p : std::vector<int32_t>{};
  }
  // The player draws these cells after the colour's head, as the window's drag does.
  void Draw(ColorType c, const std::vector<int>& cells) {
    play._selectGridPoint = Path(c).back();
    for (int cell : cells) play.CreateNewColorPoint(cell, 0, 0);
    play._selectGridPoint = -1;
  }
  FillOneLineModel model;
  FillOneLinePlay play;
  bool loaded = false;
};

std::vector<int32_t> Prefix(size_t n) { return {kSnake.begin(), kSnake.begin() + n}; }

TEST(FillOneLineHints, RevealCountsFollowTheCorrectBeginningAndThePreviousHint) {
  struct Case {
    int k, tipGridCount, length;
    int shown, target;  // -1: nothing to reveal
  };
  const Case cases[] = {
      {0, 0, 16, 0, 5},   {5, 5, 16, 5, 10},  {6, 0, 16, 6, 11},  {0, 10, 16, 10, 15}, {3, 7, 16, 7, 12},
      {13, 0, 16, 13, 15}, {15, 0, 16, -1, -1}, {2, 15, 16, -1, -1}, {0, 0, 2, 0, 1},    {0, 0, 1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.k) + " " + std::to_string(c.tipGridCount) + " " + std::to_string(c.length));
    auto plan = FillOneLinePlay::ComputeReveal(BK, c.k, c.tipGridCount, c.length);
    ASSERT_EQ(plan.has_value(), c.shown >= 0);
    if (plan) {
      EXPECT_EQ(*plan, (RevealPlan{BK, c.shown, c.target}));
    }
  }
}

// Each hint puts back the player's correct beginning (or the last hint's reach) at
// once and reveals five more cells one by one.
TEST(FillOneLineHints, HintsRevealFiveMoreCellsEachTime) {
  OneLineFixture f(MakeLevel(4, 4, {{BK, kSnake}}));
  ASSERT_TRUE(f.loaded);
  // A fresh board: nothing at once, cells 1..5 one by one.
  auto plan = f.play.StartHint();
  ASSERT_TRUE(plan);
  EXPECT_EQ(*plan, (RevealPlan{BK, 0, 5}));
  EXPECT_EQ(f.Path(BK), Prefix(1));
  for (size_t n = 2; n <= 6; ++n) {
    ASSERT_TRUE(f.play.RevealNext());
    EXPECT_EQ(f.Path(BK), Prefix(n));
  }
  EXPECT_FALSE(f.play.RevealNext());
  HintResult r = f.play.FinishHint();
  EXPECT_TRUE(r.given);
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(f.play._waitContinueHintColor, std::vector<ColorType>{BK});
  EXPECT_EQ(f.model.tipGridCount, 5);
  EXPECT_EQ(f.model.tipStep, 0);  // never raised
  // The second: 1..5 at once, then 6..10.
  plan = f.play.StartHint();
  EXPECT_EQ(*plan, (RevealPlan{BK, 5, 10}));
  EXPECT_EQ(f.Path(BK), Prefix(6));
  f.play.FinishHint();  // stopped early: the board keeps what was added
  // A reset keeps the reach: the next hint restores it at once.
  f.play.OnReset();
  EXPECT_EQ(f.Path(BK), Prefix(1));
  plan = f.play.StartHint();
  EXPECT_EQ(*plan, (RevealPlan{BK, 10, 15}));
  EXPECT_EQ(f.Path(BK), Prefix(11));
  while (f.play.RevealNext()) {
  }
  r = f.play.FinishHint();
  EXPECT_TRUE(r.completed);
  EXPECT_TRUE(f.play._waitContinueHintColor.empty());  // the reset emptied it; a finished colour is not queued
  EXPECT_FALSE(f.play.OnClickHint().given);  // complete
}

TEST(FillOneLineHints, APlayersCorrectBeginningIsKept) {
  OneLineFixture f(MakeLevel(4, 4, {{BK, kSnake}}));
  f.Draw(BK, {1, 2, 3, 7, 6, 5, 9});  // right up to cell 5, then off the solution
  auto plan = f.play.StartHint();
  ASSERT_TRUE(plan);
  EXPECT_EQ(*plan, (RevealPlan{BK, 6, 11}));
  EXPECT_EQ(f.Path(BK), Prefix(7));
  int hints = 0;
  EXPECT_TRUE(ReplayFillOneLineHints(MakeLevel(4, 4, {{BK, kSnake}}), &hints));
  EXPECT_EQ(hints, 3);
}

// Hints only ever reveal the first colour; once it is revealed to its end there is
// nothing to add, and the hint gives nothing and clears nothing.
TEST(FillOneLineHints, NothingToRevealLeavesTheBoardAlone) {
  //   0 1 2 3   BLACK along the top, BLUE along the bottom
  //   4 5 6 7
  OneLineFixture f(MakeLevel(4, 2, {{BK, {0, 1, 2, 3}}, {BL, {4, 5, 6, 7}}}));
  ASSERT_TRUE(f.play.OnClickHint().given);
  EXPECT_EQ(f.Path(BK), (std::vector<int32_t>{0, 1, 2, 3}));
  f.Draw(BL, {5, 6});
  EXPECT_FALSE(f.play.StartHint());
  const HintResult r = f.play.OnClickHint();
  EXPECT_FALSE(r.given);
  EXPECT_EQ(f.Path(BK), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(f.Path(BL), (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(f.model.tipGridCount, 3);
}

// FillOneLine plays keys, locks, arrows and numbers as plain cells, yet taking a key back
// while the locks count as open still cuts the paths through locks.
TEST(FillOneLineRules, SpecialCellsArePlainButLocksStillReclose) {
  LevelData d = MakeLevel(4, 2, {{BK, {0, 1, 2, 3}}, {BL, {4, 5, 6, 7}}});
  d.lstKeys = std::vector<int32_t>{2};
  d.lstLocks = std::vector<int32_t>{5};
  d.lstArrowList = std::vector<Arrow>{{6, ArrowType::LEFT}};
  d.lstLimitNumList = std::vector<int32_t>{7};
  OneLineFixture f(d);
  f.Draw(BL, {5, 6, 7});  // a closed lock, an arrow left the wrong way, a number
  EXPECT_EQ(f.Path(BL), (std::vector<int32_t>{4, 5, 6, 7}));
  f.Draw(BK, {1, 2, 3});  // the last fill check sees the key coloured: locks open
  EXPECT_TRUE(f.play._isOpenLock);
  EXPECT_TRUE(f.play.tool().IsCompleteLevel());
  f.model.isCanTouch = true;
  auto cut = f.play.StartCut(1);
  ASSERT_TRUE(cut);
  f.play.CutAll(*cut);
  EXPECT_EQ(f.Path(BK), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(f.Path(BL), std::vector<int32_t>{4});
}

}  // namespace
}  // namespace game::colorfill
