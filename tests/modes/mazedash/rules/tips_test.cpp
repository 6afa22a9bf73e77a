#include <gtest/gtest.h>

#include "mazedash_fixture.h"

namespace game::mazedash {
namespace {

using namespace testfix;

// A board with room to wander off, and its solver answer.
MazeDashLevelData OpenLevel() {
  MazeDashLevelData l = Level({"a...", "....", "...."});
  l.SetAnswer(SolveLevel(MakeStandardConfigData(), l).moves);
  return l;
}

struct TipGame : Game {
  using Game::Game;
  // A swipe as the window makes it: computed, played back, then the bookkeeping.
  MazeDashSwipeEnd Play(D d) {
    Swipe(d);
    return tips.OnSwipeFinished(d);
  }
  MazeDashTips tips{model};
};

TEST(MazeDashTips, TipReturnsToTheLastOnSolutionStateAndPlaysTipStepMoves) {
  const MazeDashLevelData level = OpenLevel();
  const std::vector<D> answer = level.AnswerMoves();
  ASSERT_GE(answer.size(), 3u);
  TipGame g(level);
  const auto start = g.model.lstPlayerModel;

  // Two swipes off the stored answer: neither is matched, nothing is backed up.
  D off = answer[0] == R ? DN : R;
  MazeDashSwipeEnd end = g.Play(off);
  EXPECT_FALSE(end.onSolution);
  end = g.Play(answer[0]);  // once off the answer, even its next move is not matched
  EXPECT_FALSE(end.onSolution);
  EXPECT_EQ(g.model.standardOperationCount, 0);
  EXPECT_EQ(g.model.operationCount, 2);

  ASSERT_TRUE(g.tips.BeginTip());
  EXPECT_EQ(g.model.lstPlayerModel, start);
  EXPECT_EQ(g.model.operationCount, 0);
  EXPECT_FALSE(g.tips.TipButtonEnabled());
  EXPECT_FALSE(g.tips.AcceptsPlayerSwipe());

  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(g.tips.NextAutoMove(), answer[i]);
    end = g.Play(*g.tips.NextAutoMove());
    EXPECT_TRUE(end.onSolution);
    EXPECT_TRUE(end.guideChanged);
    // Only the tip's last move takes a backup and gives the button back.
    EXPECT_EQ(end.backedUp, i == 1);
    EXPECT_EQ(end.tipButtonEnabled, i == 1);
    EXPECT_EQ(g.tips.AcceptsPlayerSwipe(), i == 1);
  }
  EXPECT_FALSE(g.tips.NextAutoMove());
  EXPECT_EQ(g.model.standardOperationCount, 2);
  EXPECT_EQ(g.model.guideStep, 2);
  EXPECT_EQ(g.model.staAnswer.back(), answer[2]);

  // The new backup is the state after those two moves.
  const auto afterTwo = g.model.lstPlayerModel;
  g.Play(g.model.staAnswer.back() == R ? L : R);
  g.tool.ResetModel();
  EXPECT_EQ(g.model.lstPlayerModel, afterTwo);
}

TEST(MazeDashTips, TipDoesNothingOnASolvedLevelOrWithoutAnAnswer) {
  const MazeDashLevelData level = OpenLevel();
  TipGame g(level);
  for (D d : level.AnswerMoves()) g.Play(d);
  ASSERT_TRUE(g.tool.IsGameEnd());
  const auto solved = g.model.lstPlayerModel;
  EXPECT_FALSE(g.tips.BeginTip());
  EXPECT_EQ(g.model.lstPlayerModel, solved);
  EXPECT_EQ(g.model.tipStepCount, 0);
  EXPECT_FALSE(g.tips.AcceptsPlayerSwipe());

  // Solved off the answer, the backup still holds moves: the tip must not undo the win.
  TipGame h(Level({"a.", ".."}, {R, DN, L}));
  for (D d : {DN, R, U}) h.Play(d);
  ASSERT_TRUE(h.tool.IsGameEnd());
  ASSERT_FALSE(h.model.staAnswerTemp.empty());
  const auto won = h.model.lstPlayerModel;
  EXPECT_FALSE(h.tips.BeginTip());
  EXPECT_EQ(h.model.lstPlayerModel, won);

  TipGame none(Level({"a...", "...."}));
  EXPECT_FALSE(none.tips.BeginTip());
  EXPECT_TRUE(none.tips.TipButtonEnabled());
  EXPECT_TRUE(none.tips.AcceptsPlayerSwipe());
}

TEST(MazeDashTips, ResetStartsTheCountsAgain) {
  TipGame g(OpenLevel());
  const auto start = g.model.lstPlayerModel;
  g.Play(*g.model.staAnswer.rbegin());
  ASSERT_EQ(g.model.standardOperationCount, 1);
  ASSERT_TRUE(g.tips.ResetLevel());
  EXPECT_EQ(g.model.lstPlayerModel, start);
  EXPECT_EQ(g.model.standardOperationCount, 0);
  EXPECT_EQ(g.model.guideStep, 0);
  EXPECT_EQ(g.model.staAnswer, g.model.levelData()->staAnswer);
  EXPECT_EQ(g.model.lstPlayerModelTemp, start);
}

TEST(MazeDashStuckGuide, CounterChoosesTheGuideAndStopsGrowing) {
  struct Case {
    int counter;
    MazeDashStuckGuide guide;
    int afterReset, afterTip;
    bool raisesTry;
  };
  using G = MazeDashStuckGuide;
  const Case cases[] = {
      {0, G::RESET, 1, 1, false}, {2, G::RESET, 3, 3, false}, {3, G::TIP, 3, 4, true},
      {4, G::TIP, 4, 5, true},    {5, G::NONE, 5, 5, true},   {9, G::NONE, 9, 9, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MazeDashFailGuide::GuideFor(c.counter), c.guide) << c.counter;
    EXPECT_EQ(MazeDashFailGuide::AfterReset(c.counter), c.afterReset) << c.counter;
    EXPECT_EQ(MazeDashFailGuide::AfterTipPress(c.counter), c.afterTip) << c.counter;
    EXPECT_EQ(MazeDashFailGuide::RaisesTryCount(c.counter), c.raisesTry) << c.counter;
  }
  EXPECT_STREQ(MazeDashFailGuide::PREF_KEY, "ShowMazeDashFailGuide");
}

TEST(MazeDashStuckGuide, ShownOnlyWhenNoSwipeChangesAnything) {
  Game g(Level({".a."}));
  EXPECT_EQ(MazeDashFailGuide::GuideAfterSwipe(g.model, 0), MazeDashStuckGuide::NONE);
  g.Swipe(R);  // the left end can no longer be reached
  ASSERT_FALSE(g.tool.IsGameEnd());
  EXPECT_TRUE(g.tool.IsStuck());
  EXPECT_EQ(MazeDashFailGuide::GuideAfterSwipe(g.model, 0), MazeDashStuckGuide::RESET);
  EXPECT_EQ(MazeDashFailGuide::GuideAfterSwipe(g.model, 3), MazeDashStuckGuide::TIP);
  EXPECT_EQ(MazeDashFailGuide::GuideAfterSwipe(g.model, 5), MazeDashStuckGuide::NONE);
  // A wall that would still break counts as something to do.
  Game w(Level({"aB.", "##."}));
  EXPECT_FALSE(w.tool.IsStuck());
}

}  // namespace
}  // namespace game::mazedash
