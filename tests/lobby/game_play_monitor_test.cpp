/*
 * Checks what happens between solving a level and the finish window. GameStart and CompleteGame
 * work on the level chosen in GameSltInfo: a first solve is recorded, adds to the pass count,
 * reports missions and pays experience, while a replay does none of this. Either way the finish
 * window is asked for about a second later through TimeManager, unless the level is left first.
 * RecordPass does the bookkeeping alone, with time and hints given by the caller, and schedules no
 * window.
 */
#include "lobby/game_play_monitor.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/core/message.h"
#include "framework/time/time_manager.h"
#include "framework/window/window_manager.h"
#include "lobby/lobby_test_support.h"
#include "lobby/lobby_utils.h"

namespace game {
namespace {

using lobby_test::Catalogue;
using lobby_test::Tier;

class PlayMonitorTest : public lobby_test::LobbyTest {
 protected:
  using Count = std::tuple<int, GameName, std::string>;
  void SetUp() override {
    LobbyTest::SetUp();
    WindowManager::Clear();
    TimeManager::ClearInvoke();
    // The hook collects the reports instead of passing them to the missions. It holds this
    // fixture, so TearDown has to restore the services before the fixture is gone. The amount is
    // checked to be 1 here and is left out of the stored tuple.
    GamePlayMonitor::addMissionCheckCount = [this](int type, int count, GameName g, const std::string& key) {
      EXPECT_EQ(count, 1);
      counts.emplace_back(type, g, key);
    };
    auto cfg = Catalogue();
    // The two tiers have 10 and 20 stages. The test that completes the game depends on these
    // sizes.
    lobby_test::BriefOf(cfg, GameName::FLOW)["arrInfos"] = platform::Json::array({Tier(0, 10), Tier(1, 20)});
    lobby_test::BriefOf(cfg, GameName::FLOW)["expPerLevel"] = 7;
    Load(cfg);
    // This is the level that CompleteGame picks up. The mode counts from 1 in records and mission
    // keys, so NORMAL with stage 15 appears as 2_15.
    GameSltInfo::name = GameName::FLOW;
    GameSltInfo::mode = GameMode::NORMAL;
    GameSltInfo::num = 15;
  }
  void TearDown() override {
    // Pending work is cancelled before the timers and windows are cleared, so no delayed finish of
    // one test can open in the next.
    GamePlayMonitor::CancelPendingFinish();
    LobbyUtils::CancelPendingAllPass();
    GamePlayMonitor::RestoreServices();
    TimeManager::ClearInvoke();
    WindowManager::Clear();
    LobbyTest::TearDown();
  }
  // The finish window is not registered in these tests: its open shows as the
  // window layer's warning once the second is up.
  static bool FinishOpensAfterASecond() {
    platform::LogCapture log;
    // The window must not have been asked for after 0.5 seconds, and must have been after 1.1. An
    // early open therefore makes the result false as well.
    TimeManager::Update(0.5f);
    if (log.Contains("FINISH")) return false;
    TimeManager::Update(0.6f);
    // The literal is split because F is a hex digit: written in one piece, it would be read as
    // part of the escape before it.
    return log.Contains("Window not regist\xEF\xBC\x9A" "FINISH", platform::LogLevel::Warning);
  }
  std::vector<Count> counts;
};

TEST_F(PlayMonitorTest, AFirstSolveRecordsCountsThePassAndTheMissionsAndPaysExperience) {
  const int exp0 = CharModel::inst().exp;
  const int lv0 = CharModel::inst().level;
  GamePlayMonitor::GameStart();
  GamePlayMonitor::CompleteGame();
  EXPECT_TRUE(StageModel::inst().GetRecord(GameName::FLOW, 2, 15).has_value());
  EXPECT_EQ(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::NORMAL), 1);
  // On a first solve without a hint the types 3, 6 and 9 are reported, in this order. The
  // comparison is exact, so an extra or repeated report fails too.
  EXPECT_EQ(counts, (std::vector<Count>{{3, GameName::FLOW, "2_15"}, {6, GameName::FLOW, "2_15"},
                                        {9, GameName::FLOW, "2_15"}}));
  // Either value may be the one that moves, because a level up can carry the experience back to
  // where it was.
  EXPECT_TRUE(CharModel::inst().exp != exp0 || CharModel::inst().level != lv0) << "experience was paid";
  EXPECT_TRUE(FinishOpensAfterASecond());
}

TEST_F(PlayMonitorTest, AHintKeepsTheNoHintMissionAndCompletingTheGameCountsItsMission) {
  // All 10 stages of EASY and 19 of the 20 of NORMAL are stored as passed, so solving stage 20
  // completes the game.
  LobbyModel::inst().SavePassStageNum(GameName::FLOW, GameMode::EASY, 10, true);
  LobbyModel::inst().SavePassStageNum(GameName::FLOW, GameMode::NORMAL, 19, true);
  GamePlayMonitor::GameStart();
  GamePlayMonitor::UseTipOnce();
  GameSltInfo::num = 20;
  GamePlayMonitor::CompleteGame();
  // Type 3 is missing because a hint was used, and type 7 appears because this pass was the last
  // one open.
  EXPECT_EQ(counts, (std::vector<Count>{{6, GameName::FLOW, "2_20"}, {7, GameName::FLOW, "2_20"},
                                        {9, GameName::FLOW, "2_20"}}));
}

TEST_F(PlayMonitorTest, AReplayChangesNothingButStillShowsTheFinish) {
  GamePlayMonitor::GameStart();
  GamePlayMonitor::CompleteGame();
  // The finish of the first solve has to fire here. If it were still waiting, the check at the end
  // couldn't tell it from the replay's own.
  ASSERT_TRUE(FinishOpensAfterASecond());
  counts.clear();
  const int exp = CharModel::inst().exp, level = CharModel::inst().level, gold = CharModel::inst().gold;
  GamePlayMonitor::GameStart();
  GamePlayMonitor::CompleteGame();
  EXPECT_TRUE(counts.empty());
  EXPECT_EQ(LobbyModel::inst().GetPassStageNum(GameName::FLOW, GameMode::NORMAL), 1);
  EXPECT_EQ(CharModel::inst().exp, exp);
  EXPECT_EQ(CharModel::inst().level, level);
  EXPECT_EQ(CharModel::inst().gold, gold);
  EXPECT_TRUE(FinishOpensAfterASecond());
}

TEST_F(PlayMonitorTest, LeavingBeforeTheSecondIsUpDropsTheFinish) {
  GamePlayMonitor::GameStart();
  GamePlayMonitor::CompleteGame();
  ASSERT_TRUE(GamePlayMonitor::finishPending());
  // Leaving drops the waiting finish at once. The last check then lets the time run out to be sure
  // that no timer was left behind.
  LobbyUtils::LeaveLevel();
  EXPECT_FALSE(GamePlayMonitor::finishPending());
  EXPECT_FALSE(FinishOpensAfterASecond());
}

// The pieces a kind with its own clock and hint count uses (Sudoku does).
TEST_F(PlayMonitorTest, APassKeepsTheGivenTimeAndHintsAndPaysTheLevelUpCoins) {
  struct Case {
    int tips;
  } cases[] = {{0}, {2}};
  // The counter goes up before use, so the two rounds play stages 4 and 5. Each round needs a
  // stage that hasn't been passed.
  int stage = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tips " << c.tips);
    counts.clear();
    ++stage;
    CharModel& profile = CharModel::inst();
    // Level 1 needs 5 experience and pays 40 coins. A pass of FLOW is set to give 7, which is
    // enough to reach level 2. Level and experience are set back in each round, so both rounds
    // level up.
    profile.dicLevelData["1"] = {1, 5, 40};
    profile.maxLevel = 2;
    profile.level = 1;
    profile.exp = 0;
    // Gold isn't set back between rounds, so the payment is measured as a difference.
    const int gold = profile.gold;
    ASSERT_TRUE(GamePlayMonitor::IsFirstPass(GameName::FLOW, GameMode::EASY, stage));
    const auto pass = GamePlayMonitor::RecordPass({GameName::FLOW, GameMode::EASY, stage, 321, c.tips});
    EXPECT_TRUE(pass.firstPass);
    // The result holds the level and experience from before the payment, which is what a caller
    // needs to show the change, since the profile has moved on by now.
    EXPECT_EQ(pass.oldLevel, 1);
    EXPECT_EQ(pass.oldExp, 0);
    EXPECT_EQ(static_cast<int>(profile.level), 2);
    EXPECT_EQ(profile.gold - gold, 40);
    EXPECT_EQ(StageModel::inst().GetRecord(GameName::FLOW, 1, stage)->t, 321);
    EXPECT_FALSE(GamePlayMonitor::IsFirstPass(GameName::FLOW, GameMode::EASY, stage));
    const std::string key = "1_" + std::to_string(stage);
    std::vector<Count> expected;
    // Only the round without hints reports type 3. The others come in both rounds, since two hints
    // don't make it less of a first pass.
    if (c.tips == 0) expected.emplace_back(3, GameName::FLOW, key);
    expected.emplace_back(6, GameName::FLOW, key);
    expected.emplace_back(9, GameName::FLOW, key);
    EXPECT_EQ(counts, expected);
    EXPECT_FALSE(GamePlayMonitor::finishPending()) << "the finish window is the caller's";
  }
}

}  // namespace
}  // namespace game
