/*
 * Tests for the lobby helpers that start a stage, find the next one, name games and modes, and
 * queue or cancel notices. A launcher registered for FLOW records the mode and stage found in
 * GameSltInfo, so a started game appears as an entry in starts and no real game runs. The helpers
 * keep their state in statics and singletons, which is why the fixture resets windows, timers and
 * the pending all-passed notice around each test. Most tests first load a catalogue, then change
 * the model or the selection, call a helper and read the result back.
 */
#include "lobby/lobby_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/langue/game_text.h"
#include "framework/time/time_manager.h"
#include "framework/window/window_manager.h"
#include "lobby/lobby_test_support.h"

namespace game {
namespace {

using lobby_test::BriefOf;
using lobby_test::Catalogue;
using lobby_test::Tier;

class LobbyUtilsTest : public lobby_test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    WindowManager::Clear();
    TimeManager::ClearInvoke();
    LobbyUtils::CancelPendingAllPass();
    // The handler reads GameSltInfo when the launch happens, so starts holds what the join wrote
    // there rather than the arguments it was given.
    GameDispatch::Register(GameName::FLOW, [this] {
      starts.push_back({GameSltInfo::mode, GameSltInfo::num});
    });
  }
  void TearDown() override {
    // The pending notice, the timers and the windows are static and outlive this object, so they
    // are dropped again before the base fixture goes down.
    LobbyUtils::CancelPendingAllPass();
    TimeManager::ClearInvoke();
    WindowManager::Clear();
    LobbyTest::TearDown();
  }
  struct Start {
    GameMode mode;
    int num;
    // Lets EXPECT_EQ compare whole vectors of starts, which checks the number and order of
    // launches too.
    bool operator==(const Start&) const = default;
  };
  std::vector<Start> starts;
};

TEST_F(LobbyUtilsTest, NextStageWalksThroughTheTierThenIntoTheNextTierThenFails) {
  Load(Catalogue());  // two 10-stage tiers per game
  struct Case {
    GameMode mode;
    int num;
    std::vector<Start> expected;
    bool failed;
  };
  // With ten stages a tier, EASY 4 leads to EASY 5, EASY 10 rolls over to NORMAL 1, and NORMAL 10
  // has no tier after it, so nothing starts and the failure callback runs.
  const Case cases[] = {
      {GameMode::EASY, 4, {{GameMode::EASY, 5}}, false},
      {GameMode::EASY, 10, {{GameMode::NORMAL, 1}}, false},
      {GameMode::NORMAL, 10, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + "/" + std::to_string(c.num));
    starts.clear();
    // JoinNextStage gets no position as an argument; it works from the current selection, so these
    // three must be set before the call.
    GameSltInfo::name = GameName::FLOW;
    GameSltInfo::mode = c.mode;
    GameSltInfo::num = c.num;
    bool failed = false;
    LobbyUtils::JoinNextStage([&] { failed = true; }, false);
    EXPECT_EQ(starts, c.expected);
    EXPECT_EQ(failed, c.failed);
  }
}

TEST_F(LobbyUtilsTest, JoiningKeepsWhatIsNotGivenAndRecordsTheLastPlay) {
  Load(Catalogue());
  LobbyUtils::JoinGame(3, GameMode::NORMAL, GameName::FLOW, false);
  // Created after the first join, so the line found below can only come from the replay.
  platform::LogCapture log;
  // -1 and the two DEF values mean "not given": the stage, mode and game of the first join stay
  // selected, which is why starts holds NORMAL 3 twice.
  LobbyUtils::JoinGame(-1, GameMode::DEF, GameName::DEF, false);  // the finish window's replay
  EXPECT_EQ(starts, (std::vector<Start>{{GameMode::NORMAL, 3}, {GameMode::NORMAL, 3}}));
  // The log names the level played, not the placeholders.
  EXPECT_TRUE(log.Contains("JoinGame stage 3 mode NORMAL game FLOW", platform::LogLevel::Info));
  EXPECT_EQ(platform::Prefs::GetInt("LAST_PLAY_GAME"), static_cast<int>(GameName::FLOW));
  // Modes are stored by their enum value, counted from zero: EASY is 0 and NORMAL is 1.
  EXPECT_EQ(platform::Prefs::GetInt("LAST_PLAY_MODE"), 1);
  EXPECT_EQ(platform::Prefs::GetInt("LAST_PLAY_STAGE"), 3);
  // The fallback of 1 differs from the expected 0, so a key that was never written fails the
  // check.
  EXPECT_EQ(platform::Prefs::GetInt("lastPlayComplete", 1), 0);
  EXPECT_EQ(platform::Prefs::GetInt("gameName"), static_cast<int>(GameName::FLOW));
  EXPECT_EQ(platform::Prefs::GetInt("gFLOW"), 1);
}

TEST_F(LobbyUtilsTest, StageAvailabilityAndCompletionFollowThePassCounts) {
  LobbyModel& m = Load(Catalogue());
  EXPECT_TRUE(LobbyUtils::IsStageAvailable(GameName::FLOW, GameMode::EASY, 1));
  EXPECT_FALSE(LobbyUtils::IsStageAvailable(GameName::FLOW, GameMode::EASY, 3));
  // Two passed stages open the third; stage 1 needed no pass at all.
  m.SavePassStageNum(GameName::FLOW, GameMode::EASY, 2, true);
  EXPECT_TRUE(LobbyUtils::IsStageAvailable(GameName::FLOW, GameMode::EASY, 3));

  GameMode mode{};
  int level = 0;
  ASSERT_TRUE(LobbyUtils::GetFirstNotPassLevel(GameName::FLOW, mode, level));
  EXPECT_EQ(mode, GameMode::EASY);
  EXPECT_EQ(level, 3);
  m.SavePassStageNum(GameName::FLOW, GameMode::EASY, 10, true);
  ASSERT_TRUE(LobbyUtils::GetFirstNotPassLevel(GameName::FLOW, mode, level));
  EXPECT_EQ(mode, GameMode::NORMAL);
  EXPECT_EQ(level, 1);
  EXPECT_FALSE(LobbyUtils::IsCompleteAllLevel(GameName::FLOW));
  m.SavePassStageNum(GameName::FLOW, GameMode::NORMAL, 10, true);
  EXPECT_TRUE(LobbyUtils::IsCompleteAllLevel(GameName::FLOW));
  // With both tiers passed the lookup still succeeds and settles on the last stage of the last
  // tier, NORMAL 10.
  ASSERT_TRUE(LobbyUtils::GetFirstNotPassLevel(GameName::FLOW, mode, level));
  EXPECT_EQ(mode, GameMode::NORMAL);
  EXPECT_EQ(level, 10);
}

TEST_F(LobbyUtilsTest, GameAndModeNamesComeFromTheTexts) {
  auto cfg = Catalogue();
  // A tier's name in the catalogue selects its text: "Bridges" on FLOW's second tier gives the
  // bridges text for NORMAL.
  BriefOf(cfg, GameName::FLOW)["arrInfos"][1]["name"] = "Bridges";
  BriefOf(cfg, GameName::TANGRAM)["arrInfos"][0]["name"] = "Classic";
  Load(cfg);
  // Two variants that answer with the name of their basic game.
  EXPECT_EQ(LobbyUtils::GetGameName(GameName::ONE_LINE_EXTEND), GameText::GAME_ONE_LINE());
  EXPECT_EQ(LobbyUtils::GetGameName(GameName::TANGRAM_CLASSIC), GameText::GAME_TANGRAM());
  platform::LogCapture log;
  // A game without a name text is not an error to the caller; the warning in the log is the sign
  // of it.
  EXPECT_EQ(LobbyUtils::GetGameName(GameName::FLOW_EXTEND), "");
  EXPECT_TRUE(log.Contains("un handel game name!", platform::LogLevel::Warning));

  EXPECT_EQ(LobbyUtils::GetModeName(GameMode::NORMAL, GameName::FLOW), GameText::GAME_MODE_FLOW_BRIDGES());
  EXPECT_EQ(LobbyUtils::GetModeName(GameMode::EASY, GameName::TANGRAM), GameText::GAME_MODE_EXTEND1());
  EXPECT_EQ(LobbyUtils::GetModeName(GameMode::EASY, GameName::SUDOKU), GameText::GAME_MODE_EASY());
  // Beyond the catalogue's tiers: the master text and a letter.
  EXPECT_EQ(LobbyUtils::GetModeName(GameMode::MODE10, GameName::SUDOKU), GameText::GAME_MODE_MASTER() + "C");
  EXPECT_EQ(LobbyUtils::GetModeName(GameMode::MASTER, GameName::SUDOKU), GameText::GAME_MODE_MASTER() + "A");
}

TEST_F(LobbyUtilsTest, LevelUnlocksQueueTheirNoticesAndARefusedNoticeStaysQueued) {
  auto cfg = Catalogue();
  // Both games get a level and a price, so the checks below show that reaching the level is enough
  // without paying.
  for (GameName g : {GameName::FLOW, GameName::WEAVE_LINE}) {
    BriefOf(cfg, g)["unlockLevel"] = 5;
    BriefOf(cfg, g)["unlockCoin"] = 300;
  }
  LobbyModel& m = Load(cfg);
  CharModel::inst().level = 1;
  EXPECT_EQ(m.GetUnlockState(GameName::FLOW), UnlockState::LOCK);
  EXPECT_EQ(m.GetUnlockState(GameName::WEAVE_LINE), UnlockState::LOCK);
  // Level 6 is past the required 5, but the states change through the check that follows.
  CharModel::inst().level = 6;
  LobbyUtils::CheckLevelGameUnlock();
  EXPECT_EQ(m.GetUnlockState(GameName::FLOW), UnlockState::UNLOCK);
  // The queue keeps the games in the order FLOW, WEAVE_LINE.
  EXPECT_EQ(LobbyUtils::NeedShowGameOpen(), (std::vector<GameName>{GameName::FLOW, GameName::WEAVE_LINE}));
  // A second check adds nothing twice.
  LobbyUtils::CheckLevelGameUnlock();
  EXPECT_EQ(LobbyUtils::NeedShowGameOpen().size(), 2u);
  // The notice window is not registered here: its open is refused and the notice kept.
  EXPECT_FALSE(LobbyUtils::CheckShowGameOpen());
  EXPECT_EQ(LobbyUtils::NeedShowGameOpen().size(), 2u);
}

TEST_F(LobbyUtilsTest, RemoteOrdersKeepOnlyCatalogueGames) {
  // Six numbers go in and three games come out in the order given. Zero counts as a game and
  // stays; -3 is dropped.
  EXPECT_EQ(LobbyUtils::FormateRmtGameOrder({12, -3, 23, 9, 40, 0}),
            (std::vector<GameName>{GameName::SUDOKU, GameName::FLOW, static_cast<GameName>(0)}));
}

TEST_F(LobbyUtilsTest, TheAllPassedNoticeIsCancelledWhenThePlayerMovesOn) {
  Load(Catalogue());
  GameSltInfo::name = GameName::FLOW;
  // The third argument counts tiers from one, so 1 ends up as EASY in the notice. Stage 10 closes
  // the tier, and the true marks a first pass.
  LobbyUtils::OpenFinishWindow(GameName::FLOW, 30, 1, 10, true, 1, 0);
  ASSERT_TRUE(LobbyUtils::pendingAllPass().has_value());
  EXPECT_EQ(LobbyUtils::pendingAllPass()->mode, GameMode::EASY);
  // The notice waits on one timer; the join below must remove both, or it would appear over the
  // next game.
  EXPECT_EQ(TimeManager::Count(), 1u);
  LobbyUtils::JoinGame(1, GameMode::NORMAL, GameName::FLOW, false);
  EXPECT_FALSE(LobbyUtils::pendingAllPass().has_value());
  EXPECT_EQ(TimeManager::Count(), 0u);
  // Not the tier's last stage, or not a first pass: nothing pending.
  LobbyUtils::OpenFinishWindow(GameName::FLOW, 30, 1, 9, true, 1, 0);
  LobbyUtils::OpenFinishWindow(GameName::FLOW, 30, 1, 10, false, 1, 0);
  EXPECT_FALSE(LobbyUtils::pendingAllPass().has_value());
}

TEST_F(LobbyUtilsTest, PassCountsAreRebuiltFromTheRecords) {
  LobbyModel& m = Load(Catalogue());
  // Records count tiers from one as well: 1 is EASY and 2 is NORMAL.
  StageModel::inst().UpdateRecord(GameName::FLOW, 1, 1, 20);
  StageModel::inst().UpdateRecord(GameName::FLOW, 1, 2, 20);
  StageModel::inst().UpdateRecord(GameName::FLOW, 2, 4, 20);
  // A wrong count of 7 is planted so that the rebuild has to replace it, not add to it or keep the
  // larger.
  m.SavePassStageNum(GameName::FLOW, GameMode::EASY, 7, true);
  LobbyUtils::InitAllPassStage();
  EXPECT_EQ(m.GetPassStageNum(GameName::FLOW, GameMode::EASY), 2);
  // The count is the number of recorded stages, not the highest one: a single record for stage 4
  // gives 1.
  EXPECT_EQ(m.GetPassStageNum(GameName::FLOW, GameMode::NORMAL), 1);
}

}  // namespace
}  // namespace game
