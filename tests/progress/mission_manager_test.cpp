// Mission counting, claiming, the daily restart and the day and minute routines.
#include <string>
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_play_monitor.h"
#include "lobby/lobby_start.h"
#include "lobby/unlock_windows.h"
#include "ui/Lobby/home_views.h"
#include "lobby/lobby_model.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"
#include "progress/mission_fixture.h"

namespace mission_test {
namespace {

using game::GameMode;
using game::MissionType;

// Both the level and the text must be on the same line, so the tests below pin the severity of a
// message as well as its wording. An empty capture gives false.
bool Logged(const platform::LogCapture& log, platform::LogLevel level, const std::string& part) {
  for (const auto& line : log.lines())
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  return false;
}

// ---- filters

struct FilterCase {
  const char* what;
  MissionCheckType missionType;
  // Written as in the table: ids joined by "|", "0" for every game, "-1" for basic games only and
  // "-2" for extensions only.
  const char* games;
  // Tier and stage joined by "_"; empty means that the mission does not filter by level.
  const char* level;
  MissionCheckType reported;
  GameName game;
  const char* key;
  // 1 when the report must be accepted and 0 when it must be ignored. It is also the number of
  // update messages expected.
  int counted;
};

// Each row loads a table with a single mission and reports one event to it. The mission's own type
// and filters stand on the left of a row, the reported type, game and level key on the right.
TEST_F(MissionTest, EachMissionCountsOnlyWhatItsTypeAndFiltersAccept) {
  // ONE_LINE_EXTEND is the extension of ONE_LINE here.
  lobby_test::Json cfg = lobby_test::Catalogue();
  // The "-1" and "-2" rows tell the two games apart by this link, so it has to be in the catalogue
  // before the lobby model reads it.
  lobby_test::BriefOf(cfg, GameName::ONE_LINE)["extendGame"] = static_cast<int>(GameName::ONE_LINE_EXTEND);
  // SetUp has already loaded the plain catalogue, so the instance is dropped and the changed one
  // goes into a new model.
  game::LobbyModel::ResetInstance();
  ASSERT_TRUE(game::LobbyModel::inst().InitGameCfg(platform::DumpJson(cfg)));
  using T = MissionCheckType;
  // In the specified-level rows, 2_15 differs from 2_5 only in the stage and 1_5 only in the tier,
  // so both parts of the key have to match. The event without a game passes id 0 and an empty key,
  // and still counts for a mission that lists game 3.
  const FilterCase cases[] = {
      {"listed game", T::USE_TIP, "3", "", T::USE_TIP, GameName::PLUMBER, "1_1", 1},
      {"other game", T::USE_TIP, "3", "", T::USE_TIP, GameName::SUDOKU, "1_1", 0},
      {"second listed game", T::USE_TIP, "3|12", "", T::USE_TIP, GameName::SUDOKU, "1_1", 1},
      {"event without a game", T::USE_TIP, "3", "", T::USE_TIP, static_cast<GameName>(0), "", 1},
      {"every game", T::USE_TIP, "0", "", T::USE_TIP, GameName::SUDOKU, "1_1", 1},
      {"other type", T::USE_TIP, "0", "", T::COMPLETE_GAME_ANY_LEVEL, GameName::SUDOKU, "1_1", 0},
      {"basic only, basic game", T::COMPLETE_GAME_ANY_LEVEL, "-1", "", T::COMPLETE_GAME_ANY_LEVEL,
       GameName::ONE_LINE, "1_1", 1},
      {"basic only, extension", T::COMPLETE_GAME_ANY_LEVEL, "-1", "", T::COMPLETE_GAME_ANY_LEVEL,
       GameName::ONE_LINE_EXTEND, "1_1", 0},
      {"extensions only, extension", T::COMPLETE_GAME_ANY_LEVEL, "-2", "", T::COMPLETE_GAME_ANY_LEVEL,
       GameName::ONE_LINE_EXTEND, "1_1", 1},
      {"extensions only, basic game", T::COMPLETE_GAME_ANY_LEVEL, "-2", "", T::COMPLETE_GAME_ANY_LEVEL,
       GameName::ONE_LINE, "1_1", 0},
      {"the level", T::COMPLETE_GAME_SPECIFIED_LEVEL, "0", "2_5", T::COMPLETE_GAME_SPECIFIED_LEVEL,
       GameName::FLOW, "2_5", 1},
      {"a longer level", T::COMPLETE_GAME_SPECIFIED_LEVEL, "0", "2_5", T::COMPLETE_GAME_SPECIFIED_LEVEL,
       GameName::FLOW, "2_15", 0},
      {"another tier", T::COMPLETE_GAME_SPECIFIED_LEVEL, "0", "2_5", T::COMPLETE_GAME_SPECIFIED_LEVEL,
       GameName::FLOW, "1_5", 0},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Resetting drops the missions in memory and DeleteAll the stored record. Every row uses the
    // id "m", so a record left by the row before would be loaded again and the count would not
    // start at 0.
    MissionManager::Reset();
    platform::Prefs::DeleteAll();
    WriteTable({Mission("m", c.missionType, "5-10", c.games, c.level)});
    Init();
    ASSERT_EQ(Count("m"), 0);
    // Listening starts after Init, so only messages caused by the report below are counted.
    MessageCount updates(game::MsgType::MISSION_CHECK_COUNT_UPDATE);
    MissionManager::AddCheckCount(c.reported, 2, c.game, c.key);
    // The amount is 2 so that adding it can be told from counting reports: an accepted row ends at
    // 2 * 1 = 2, an ignored one at 2 * 0 = 0.
    EXPECT_EQ(Count("m"), 2 * c.counted);
    // One accepted report sends one message whatever its amount, and an ignored one sends none.
    EXPECT_EQ(updates.count, c.counted);
  }
}

// The count of 4 is already past the only stage, which needs 3, and must come back as 4 and not be
// cut to the stage's need.
TEST_F(MissionTest, ACountIsStoredAndKeptAcrossALaunch) {
  WriteTable({Mission("tips", MissionCheckType::USE_TIP, "3-10")});
  Init();
  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 4, GameName::SUDOKU, "1_1");
  Relaunch();
  EXPECT_EQ(Count("tips"), 4);
  // Reading the stored text directly shows that the count is in the store and does not come from
  // something left in memory.
  auto stored = game::ParseMissionInfo(Stored("tips"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->checkCount, 4);
}

TEST_F(MissionTest, TheLobbyServicesReachTheMissionsByDefault) {
  WriteTable({Mission("done", MissionCheckType::COMPLETE_GAME_ANY_LEVEL, "1-10"),
              Mission("unlock", MissionCheckType::UNLOCK_MODE, "1-10")});
  // A test that put its own services in and cleared them leaves the missions in place.
  game::LobbyStartServices::initMissions = nullptr;
  // The hook was set to null just above, so the call to initMissions below works only if Clear
  // puts the default back.
  game::LobbyStartServices::Clear();
  game::HomeServices::Clear();
  game::UnlockHooks::Clear();
  game::GamePlayMonitor::RestoreServices();
  game::LobbyStartServices::initMissions();
  ASSERT_TRUE(MissionManager::isInit());
  ASSERT_EQ(MissionModel::inst().dicMissionData.size(), 2u);
  // Both missions stand at 0 of 1 here, so the true result at the end can come only from the two
  // reports in between.
  EXPECT_FALSE(game::HomeServices::HasRewardMission());
  game::GamePlayMonitor::addMissionCheckCount(game::GamePlayMonitor::COMPLETE_GAME_ANY_LEVEL, 1, GameName::FLOW,
                                              "1_1");
  // The hook takes only the game, and each call adds 1 to a mission of type UNLOCK_MODE.
  game::UnlockHooks::modeUnlocked(GameName::FLOW);
  EXPECT_EQ(Count("done"), 1);
  EXPECT_EQ(Count("unlock"), 1);
  EXPECT_TRUE(game::HomeServices::HasRewardMission());
  // A check type no mission knows is refused with an Error line.
  platform::LogCapture log;
  // The monitor takes the check type as a plain number, so a value outside the enum can get this
  // far and has to be refused there.
  game::GamePlayMonitor::addMissionCheckCount(42, 1, GameName::FLOW, "1_1");
  EXPECT_TRUE(log.Contains("check type 42", platform::LogLevel::Error));
}

// ---- initial counts

struct InitialCase {
  const char* what;
  MissionCheckType type;
  const char* games;
  const char* level;
  // The count right after loading, before any event is reported.
  int expected;
};

// The lobby and stage state is set up first and each row then loads a mission without a record.
// Types that can be worked out from that state start at what was reached; minutes, hints and
// finished levels start at 0 because only later events count for them.
TEST_F(MissionTest, AFreshRecordStartsAtTheCountItsTypeHasAlreadyReached) {
  // FLOW: EASY free with 10 stages, NORMAL for 200 coins bought whole, HARD for 300 with its 3 trial stages open.
  lobby_test::Json cfg = lobby_test::Catalogue();
  lobby_test::BriefOf(cfg, GameName::FLOW)["arrInfos"] = platform::Json::array(
      {lobby_test::Tier(0, 10), lobby_test::Tier(1, 10, 200), lobby_test::Tier(2, 10, 300, 3)});
  game::LobbyModel::ResetInstance();
  auto& lobby = game::LobbyModel::inst();
  ASSERT_TRUE(lobby.InitGameCfg(platform::DumpJson(cfg)));
  // NORMAL has all 10 stages open and counts as bought. HARD has only its 3 trial stages open and
  // does not, which is why the UNLOCK_MODE rows expect 1 and not 2.
  lobby.SaveUnlockCount(GameName::FLOW, GameMode::NORMAL, 10, false);
  lobby.SaveUnlockCount(GameName::FLOW, GameMode::HARD, 3, false);
  // SUDOKU: every stage of both tiers passed.
  lobby.SavePassStageNum(GameName::SUDOKU, GameMode::EASY, 10, true);
  lobby.SavePassStageNum(GameName::SUDOKU, GameMode::NORMAL, 10, true);
  // Tier 2, stage 5 of FLOW gets a record, which the rows with key 2_5 rely on; 2_6 has none.
  game::StageModel::inst().UpdateRecord(GameName::FLOW, 2, 5, 30);

  using T = MissionCheckType;
  // The row "12|9" expects 0 although SUDOKU is complete: the mission asks for all selected games
  // together and does not count the complete ones, which would give 1.
  const InitialCase cases[] = {
      {"minutes", T::GAME_MINUTE, "0", "", 0},
      {"login days: today counts", T::LOGIN_DAY, "0", "", 1},
      {"levels without hints", T::COMPLETE_LEVEL_UNUSE_TIP, "0", "", 0},
      {"hints", T::USE_TIP, "0", "", 0},
      {"any level", T::COMPLETE_GAME_ANY_LEVEL, "0", "", 0},
      {"tiers bought whole in the game", T::UNLOCK_MODE, "9", "", 1},
      {"tiers bought in every game", T::UNLOCK_MODE, "0", "", 1},
      {"tiers bought in another game", T::UNLOCK_MODE, "3", "", 0},
      {"a complete game", T::COMPLETE_GAME_ALL_LEVEL, "12", "", 1},
      {"an incomplete game among the selected", T::COMPLETE_GAME_ALL_LEVEL, "12|9", "", 0},
      {"a passed level", T::COMPLETE_GAME_SPECIFIED_LEVEL, "9", "2_5", 1},
      {"a passed level of another game", T::COMPLETE_GAME_SPECIFIED_LEVEL, "3", "2_5", 0},
      {"a level not passed", T::COMPLETE_GAME_SPECIFIED_LEVEL, "9", "2_6", 0},
  };
  for (const InitialCase& c : cases) {
    SCOPED_TRACE(c.what);
    MissionManager::Reset();
    // Only the mission's own record is removed. The unlocks and passes saved above must last
    // through all rows, so the store is not emptied here.
    platform::Prefs::DeleteKey("MissionInfom");
    WriteTable({Mission("m", c.type, "1-10|100-20", c.games, c.level)});
    Init();
    EXPECT_EQ(Count("m"), c.expected);
    // The first stage needs 1, so rows that start at 1 have reached it at once. The index still
    // stays 0, because only a claim moves it.
    EXPECT_EQ(StageIndex("m"), 0);
    // Stored at once.
    auto stored = game::ParseMissionInfo(Stored("m"));
    ASSERT_TRUE(stored);
    // The starting count is written while loading, without waiting for a first event.
    EXPECT_EQ(stored->checkCount, c.expected);
  }
}

// ---- claims

TEST_F(MissionTest, StagesAreClaimedOneAfterTheOther) {
  // A stage is written as need-coins, so "10-50" pays 50 once the count is 10. Two equal missions
  // let single claims and claim-all be compared on the same numbers.
  WriteTable({Mission("one", MissionCheckType::USE_TIP, "10-50|30-100|100-300"),
              Mission("all", MissionCheckType::USE_TIP, "10-50|30-100|100-300")});
  Init();
  // A count of 35 reaches the stages at 10 and 30 but not the one at 100, so each mission has 50 +
  // 100 = 150 to claim.
  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 35, GameName::SUDOKU, "1_1");
  MessageCount claims(game::MsgType::MISSION_STAGE_UPDATE);

  std::vector<int> paid;
  int coins = -1;
  while (MissionManager::TryGetMissionReward("one", coins)) paid.push_back(coins);
  EXPECT_EQ(paid, (std::vector<int>{50, 100}));
  // The third try ends the loop and sets the amount to 0, so a caller does not keep the 100 of the
  // claim before.
  EXPECT_EQ(coins, 0);
  // The index is that of the next stage to claim, so after two claims it is 2.
  EXPECT_EQ(StageIndex("one"), 2);
  EXPECT_FALSE(MissionManager::HasMissionReward("one"));
  // "one" has nothing left, but "all" is still unclaimed, so the flag must stay set in the store
  // and in the model.
  EXPECT_EQ(platform::Prefs::GetInt("AnyMissionReward"), 1);
  EXPECT_TRUE(MissionModel::inst().anyMissionReward);

  int total = 0;
  EXPECT_TRUE(MissionManager::TryGetAllMissionReward(total));
  EXPECT_EQ(total, 150);
  EXPECT_EQ(StageIndex("all"), 2);
  // Two messages come from the single claims of "one" and two from "all": claim-all also sends one
  // for each stage it pays.
  EXPECT_EQ(claims.count, 4);
  EXPECT_FALSE(MissionManager::HasRewardMission());
  EXPECT_FALSE(MissionManager::TryGetAllMissionReward(total));
  // A claim-all with nothing to pay overwrites the earlier 150 with 0.
  EXPECT_EQ(total, 0);

  // The last stage is reached later; once claimed the mission is finished but still counts.
  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 70, GameName::SUDOKU, "1_1");
  // 35 + 70 = 105 passes the need of 100, so the last stage can be claimed for 300.
  EXPECT_TRUE(MissionManager::TryGetMissionReward("one", coins));
  EXPECT_EQ(coins, 300);
  // "one" has no stage left and drops out of the valid list, while "all" stays with its third
  // stage still to claim.
  ASSERT_EQ(MissionManager::GetAllValidMissionData().size(), 1u);
  EXPECT_EQ(MissionManager::GetAllValidMissionData().front()->id, "all");
  MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 1, GameName::SUDOKU, "1_1");
  // 105 + 1 = 106: a finished mission goes on counting.
  EXPECT_EQ(Count("one"), 106);
  EXPECT_FALSE(MissionManager::TryGetMissionReward("one", coins));
  // An unknown id is answered with false, just like a finished mission.
  EXPECT_FALSE(MissionManager::TryGetMissionReward("no such mission", coins));
}

// ---- the daily restart

struct DayCase {
  const char* what;
  // Local date and hour at which the progress is made; the line below holds those of the relaunch.
  int fromY, fromM, fromD, fromH;
  int toY, toM, toD, toH;
  bool dailyKept;
};

// Both missions get a count of 3 on the first date and are loaded again on the second. Only the
// daily one may lose it.
TEST_F(MissionTest, DailyMissionsStartAgainOnANewDayAndOnceMissionsKeepTheirCount) {
  // "The next day" is just one hour later, so the calendar date decides and not 24 hours gone by.
  // The last row has the same day and month in another year, so comparing those two alone would
  // wrongly keep the count.
  const DayCase cases[] = {
      {"later the same day", 2026, 3, 7, 8, 2026, 3, 7, 23, true},
      {"the next day", 2026, 3, 7, 23, 2026, 3, 8, 0, false},
      {"over the year end", 2025, 12, 31, 22, 2026, 1, 1, 1, false},
      {"the same date a year later", 2025, 3, 7, 12, 2026, 3, 7, 12, false},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.what);
    MissionManager::Reset();
    platform::Prefs::DeleteAll();
    WriteTable({Mission("daily", MissionCheckType::USE_TIP, "5-10", "0", "", 1),
                Mission("once", MissionCheckType::USE_TIP, "5-10", "0", "", 0)});
    // The clock has to be set before the missions load and count, because the stored time of the
    // last update is what the relaunch compares with its own day.
    ClockAt(c.fromY, c.fromM, c.fromD, c.fromH);
    Init();
    MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 3, GameName::SUDOKU, "1_1");
    ClockAt(c.toY, c.toM, c.toD, c.toH);
    Relaunch();
    EXPECT_EQ(Count("daily"), c.dailyKept ? 3 : 0);
    EXPECT_EQ(Count("once"), 3);
  }
}

// ---- the day and minute routines

TEST_F(MissionTest, EveryLoginDayMissionCountsEachDayOnce) {
  // The once mission has a second stage at 7, so it is still unfinished after the claim below and
  // its days can be followed further.
  WriteTable({Mission("once", MissionCheckType::LOGIN_DAY, "1-20|7-100", "0", "", 0),
              Mission("daily", MissionCheckType::LOGIN_DAY, "1-10", "0", "", 1)});
  ClockAt(2026, 3, 7, 12);
  Init();
  // Today was already counted on loading; three seconds of frames on the same day must not add it
  // again.
  Run(3);
  EXPECT_EQ(Count("once"), 1);
  EXPECT_EQ(Count("daily"), 1);
  int coins = 0;
  // Claiming moves the stage but leaves the count alone, so the next day continues from 1 to 2.
  EXPECT_TRUE(MissionManager::TryGetMissionReward("once", coins));
  EXPECT_EQ(coins, 20);

  // The next launch: the kept record gains its day, the daily one starts fresh with today in it.
  ClockAt(2026, 3, 8, 9);
  Relaunch();
  Run(3);
  EXPECT_EQ(Count("once"), 2);
  EXPECT_EQ(Count("daily"), 1);

  // Open across midnight: each gains the new day once.
  ClockAt(2026, 3, 9, 0, 1);
  Run(1);
  // The new day is picked up in the first run, and the longer second run shows that it is not
  // added twice.
  Run(5);
  EXPECT_EQ(Count("once"), 3);
  // The daily mission goes from 1 to 2 here: it starts over on loading, not while the game stays
  // open.
  EXPECT_EQ(Count("daily"), 2);
}

TEST_F(MissionTest, PlayMinutesCountOnRunningTimeEvenWhileTheGameIsPaused) {
  WriteTable({Mission("minutes", MissionCheckType::GAME_MINUTE, "1-10|2-20")});
  Init();
  // With the time scale at 0 scaled time stands still, so the minutes below can come only from
  // unscaled time.
  driver_->app().SetTimeScale(0);
  // 59 s are 236 frames of 0.25 s, and four more complete the minute. As 0.25 is exact in binary,
  // no rounding shifts that edge.
  Run(59);
  EXPECT_EQ(Count("minutes"), 0);
  Run(1);
  EXPECT_EQ(Count("minutes"), 1);
  Run(60);
  EXPECT_EQ(Count("minutes"), 2);
}

TEST_F(MissionTest, OnlyTheFirstInitLoadsAndStartsTheRoutines) {
  WriteTable({Mission("minutes", MissionCheckType::GAME_MINUTE, "1-10")});
  Init();
  WriteTable({Mission("minutes", MissionCheckType::GAME_MINUTE, "1-10"),
              Mission("tips", MissionCheckType::USE_TIP, "1-10")});
  // No reset comes before this call, so the new table with two missions must be ignored and the
  // size stays 1.
  Init();
  EXPECT_EQ(MissionModel::inst().dicMissionData.size(), 1u);
  Run(60);
  // A second minute routine started by the second Init would bring this to 2.
  EXPECT_EQ(Count("minutes"), 1);
}

// ---- bad data

TEST_F(MissionTest, AMissingOrUnreadableTableLeavesNoMissions) {
  for (bool present : {false, true}) {
    SCOPED_TRACE(present ? "unreadable" : "missing");
    MissionManager::Reset();
    // With the shipped root left in, its table would be found in place of the missing one and
    // nothing would fail.
    UseRoots(false);
    if (present) WriteText("{\"a\": [1, 2");
    platform::LogCapture log;
    Init();
    EXPECT_TRUE(Logged(log, platform::LogLevel::Error, "load mission data error!!!"));
    EXPECT_TRUE(MissionModel::inst().dicMissionData.empty());
    EXPECT_FALSE(MissionManager::HasRewardMission());
    int coins = 0;
    EXPECT_FALSE(MissionManager::TryGetAllMissionReward(coins));
    // Nothing is left to check afterwards; reporting to an empty set of missions just has to
    // return normally.
    MissionManager::AddCheckCount(MissionCheckType::USE_TIP, 1, GameName::SUDOKU, "1_1");
  }
}

struct BadMission {
  const char* what;
  // The one member of an otherwise valid mission that is replaced by the value, so each row has a
  // single cause of failure.
  const char* member;
  platform::Json value;
  // The level at which the skip must be logged; another level does not pass.
  platform::LogLevel level;
};

TEST_F(MissionTest, AnUnusableMissionIsSkippedAndTheOthersLoad) {
  const BadMission cases[] = {
      {"empty game filter", "specifiedGame", "", platform::LogLevel::Warning},
      {"game filter of words", "specifiedGame", "3|plumber", platform::LogLevel::Warning},
      {"stage list of words", "stageList", "10-50|thirty-100", platform::LogLevel::Warning},
      {"stage without coins", "stageList", "10", platform::LogLevel::Warning},
      {"empty stage list", "stageList", "", platform::LogLevel::Warning},
      {"unknown check type", "checkType", 12, platform::LogLevel::Error},
      {"unknown mission type", "missionType", 2, platform::LogLevel::Warning},
  };
  for (const BadMission& c : cases) {
    SCOPED_TRACE(c.what);
    MissionManager::Reset();
    platform::Json bad = Mission("bad", MissionCheckType::USE_TIP, "1-10");
    bad[c.member] = c.value;
    WriteTable({Mission("first", MissionCheckType::USE_TIP, "1-10"), bad,
                Mission("last", MissionCheckType::USE_TIP, "1-10")});
    platform::LogCapture log;
    Init();
    // The message may name the mission or, for the unknown check type, the number 12, so either
    // text is accepted.
    EXPECT_TRUE(Logged(log, c.level, "bad") || Logged(log, c.level, "missionCheckType=12"));
    std::vector<std::string> ids;
    for (const auto& m : MissionModel::inst().dicMissionData) ids.push_back(m.id);
    // Both neighbours are loaded, so one bad entry does not end the loading and leaves no partial
    // mission behind.
    EXPECT_EQ(ids, (std::vector<std::string>{"first", "last"}));
  }
}

TEST_F(MissionTest, ABrokenProgressRecordStartsAgain) {
  // In turn: no JSON at all, JSON that is not an object, a negative stage index, and a date that
  // does not exist. The last two carry a count of 4 that must be thrown away with the rest of the
  // record.
  const char* records[] = {"not json", "[]", "{\"stageIndex\":-1,\"checkCount\":4,\"checkCountLastUpdateTime\":\"03/07/2026 10:00:00\"}",
                           "{\"stageIndex\":0,\"checkCount\":4,\"checkCountLastUpdateTime\":\"31/02/2026 10:00:00\"}"};
  for (const char* record : records) {
    SCOPED_TRACE(record);
    MissionManager::Reset();
    WriteTable({Mission("login", MissionCheckType::LOGIN_DAY, "1-10|5-20")});
    // The record has to be in place before Init reads it. It also replaces the valid one that the
    // previous pass stored.
    platform::Prefs::SetString("MissionInfologin", record);
    platform::LogCapture log;
    Init();
    EXPECT_TRUE(Logged(log, platform::LogLevel::Warning, "MissionInfo"));
    // The count is 1, today's login as in a new record, and not the 4 from the broken one.
    EXPECT_EQ(Count("login"), 1);
    EXPECT_EQ(StageIndex("login"), 0);
    // The broken text has been replaced in the store, so the next launch can read it.
    EXPECT_TRUE(game::ParseMissionInfo(Stored("login")));
  }
}

TEST_F(MissionTest, ARecordPastTheLastStageIsTakenAsFinished) {
  WriteTable({Mission("tips", MissionCheckType::USE_TIP, "1-10|5-20")});
  // Stage index 7 with a count of 40, for a mission that has only two stages.
  game::MissionInfo info{7, 40, {2026, 3, 7, 10, 0, 0}};
  platform::Prefs::SetString("MissionInfotips", game::DumpMissionInfo(info));
  Init();
  // The index is brought down to 2, the number of stages, which stands for finished. The count is
  // kept, and although 40 is more than either need, nothing can be claimed.
  EXPECT_EQ(StageIndex("tips"), 2);
  EXPECT_EQ(Count("tips"), 40);
  EXPECT_FALSE(MissionManager::HasMissionReward("tips"));
}

// ---- the shipped table

TEST_F(MissionTest, TheShippedTableLoadsEveryMissionWithEnglishTexts) {
  // With no table in the test's own root, the lookup goes on to the shipped one.
  std::filesystem::remove(root_ / "bundle" / "missionData.json");
  platform::Resources::Instance().ClearCache();
  auto raw = platform::Resources::Instance().Load<platform::TextAsset>(game::MissionDefine::DATA_PATH);
  ASSERT_TRUE(raw);
  auto doc = platform::ParseJson(raw->text);
  ASSERT_TRUE(doc && doc->is_object());

  platform::LogCapture log;
  Init();
  // A skipped mission or a broken record logs a warning or an error, so silence at those levels
  // means that every entry was accepted.
  for (const auto& line : log.lines()) EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
  const auto& missions = MissionModel::inst().dicMissionData;
  // The raw table read above gives the expected number, so the test needs no change when missions
  // are added.
  EXPECT_EQ(missions.size(), doc->size());

  using T = MissionCheckType;
  for (T type : {T::GAME_MINUTE, T::LOGIN_DAY, T::COMPLETE_LEVEL_UNUSE_TIP, T::UNLOCK_MODE, T::USE_TIP,
                 T::COMPLETE_GAME_ANY_LEVEL, T::COMPLETE_GAME_ALL_LEVEL, T::COMPLETE_GAME_SPECIFIED_LEVEL}) {
    int once = 0, daily = 0;
    for (const auto& m : missions)
      if (m.checkType == type) ++(m.missionType == MissionType::DAILY ? daily : once);
    // Each type listed here must have at least one mission, be it daily or once.
    EXPECT_GT(once + daily, 0) << "check type " << static_cast<int>(type);
  }
  bool anyDaily = false, anyOnce = false, anyStaged = false;
  game::LangueModel::inst().ChangeLangue("en_US");
  game::LangueModel::inst().Init();
  for (const auto& m : missions) {
    SCOPED_TRACE(m.id);
    anyDaily |= m.missionType == MissionType::DAILY;
    anyOnce |= m.missionType == MissionType::ONCE;
    anyStaged |= m.lstStage.size() > 1;
    EXPECT_NE(m.name(), m.name_t);
    EXPECT_NE(m.desc(), m.desc_t);
    // Both sides are booleans: a placeholder has to be in the English text and in desc_t, or in
    // neither. A text that loses or gains "{1}" fails.
    for (const char* ph : {"{0}", "{1}", "{2}"})
      EXPECT_EQ(m.desc().find(ph) == std::string::npos, m.desc_t.find(ph) == std::string::npos) << ph;
    // Needs must rise strictly, since stages are claimed in order. A mission with one stage skips
    // the loop.
    for (size_t i = 1; i < m.lstStage.size(); ++i) EXPECT_GT(m.lstStage[i].checkCount, m.lstStage[i - 1].checkCount);
    EXPECT_TRUE(MissionModel::inst().Info(m.id));
  }
  // The table has to contain both kinds and a mission with several stages; otherwise the checks
  // above would pass without having tested them.
  EXPECT_TRUE(anyDaily && anyOnce && anyStaged);
}

}  // namespace
}  // namespace mission_test
