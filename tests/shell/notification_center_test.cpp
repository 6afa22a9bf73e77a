/*
 * Checks how NotificationCenter loads its stored preferences, schedules the new-game reminder and
 * reacts to taps. A typical test writes Prefs, builds a center, calls Init, raises an event
 * (CheckNotification, a tap or a PRELOAD_FINISH message) and then compares Prefs, the pending
 * reminders and the center's getters. Prefs have to be written before Init, because that is where
 * the center reads them. Answers about the lobby come from the static NotificationLobbyHooks,
 * which the fixture clears around each test. The parameterized suites run one body over rows of
 * named cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "shell/notification_center.h"
#include "shell_fixture.h"

namespace game {
namespace {

using platform::Prefs;

constexpr uint32_t kDay = 86400;
// 1700006400 is 19676 whole days of 86400 seconds, so it is midnight UTC. Noon leaves twelve hours
// on either side, which the day cases below rely on.
constexpr uint32_t kNoon = 1700006400 + kDay / 2;  // 12:00 UTC of a day

class NotificationTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Must follow ShellTest::SetUp, which sets the clock to 1700000000, 22:13:20 UTC on the day
    // before.
    SetNow(kNoon);
    NotificationLobbyHooks::Clear();
  }
  void TearDown() override {
    // The hooks are static and tests store lambdas that capture their locals by reference, so none
    // may outlive the test body.
    NotificationLobbyHooks::Clear();
    ShellTest::TearDown();
  }
};

struct StoredCase {
  const char* name;
  // An empty optional leaves the key unwritten, as on a first start, which differs from a stored
  // 0.
  std::optional<int> sw;
  std::optional<std::string> lastNewGame;
  bool expectOn;
  uint32_t expectNewGame;  // 0: the current time
  bool expectWarning;
};

class NotificationStoredTest : public NotificationTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(NotificationStoredTest, InitReadsTheStoredValues) {
  const auto& c = GetParam();
  if (c.sw) Prefs::SetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, *c.sw);
  if (c.lastNewGame) Prefs::SetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC, *c.lastNewGame);
  Prefs::SetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT, 2);
  Prefs::SetString(PrefsDef::LAST_GET_FREE_TIPS_UTC, "12345");
  platform::LogCapture log;
  NotificationCenter center;
  center.Init();
  EXPECT_EQ(center.openLocalNotification(), c.expectOn);
  // The clock stands still in this test, so a center that falls back to the current time reports
  // exactly kNoon.
  EXPECT_EQ(center.lastNotiNewGameUtc(), c.expectNewGame ? c.expectNewGame : kNoon);
  EXPECT_EQ(center.notiDailyFreeTipsCnt(), 2);
  EXPECT_EQ(center.lastGetFreeTipsUtc(), 12345u);
  EXPECT_EQ(log.Contains("LastNotiNewGameUtc", platform::LogLevel::Warning), c.expectWarning);
}

// A missing switch means on, but a stored 2 reads as off: only 1 is taken as on. The time "12ab"
// is not cut down to 12; it is replaced by the current time with a warning, while a missing time
// is replaced silently.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotificationStoredTest,
    ::testing::Values(StoredCase{"fresh", std::nullopt, std::nullopt, true, 0, false},
                      StoredCase{"off", 0, std::string("1000"), false, 1000, false},
                      StoredCase{"onlyOneIsOn", 2, std::string("1000"), false, 1000, false},
                      StoredCase{"unreadableTime", 1, std::string("12ab"), true, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationTest, SwitchStoresSendsAndCancelsWhenOff) {
  NotificationCenter center;
  center.Init();
  std::vector<bool> sent;
  auto token = Message::AddListener(MsgType::NOTIFICATION_SWITCH, [&](const std::any& a) {
    // The type check turns a payload that is not a bool into false, so the true expected at the
    // end can only come from a real bool.
    sent.push_back(AnyArg<bool>(a, true) && a.type() == typeid(bool));
  });
  // Relies on the switch being on in an empty store; it leaves one reminder for the switch to
  // cancel.
  center.CheckNotification();
  ASSERT_EQ(platform::LocalNotifications::Pending().size(), 1u);

  center.SwitchNotification();
  EXPECT_FALSE(center.openLocalNotification());
  EXPECT_EQ(Prefs::GetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, -1), 0);
  EXPECT_TRUE(platform::LocalNotifications::Pending().empty());

  center.SwitchNotification();
  EXPECT_EQ(Prefs::GetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, -1), 1);
  // The listener writes to a local vector by reference, so it has to go before the test returns.
  Message::RemoveListener(MsgType::NOTIFICATION_SWITCH, token);
  EXPECT_EQ(sent, (std::vector<bool>{false, true}));
}

TEST_F(NotificationTest, PauseReArmsTheNewGameReminder) {
  NotificationCenter center;
  center.Init();
  // Moves the clock away from the time Init fell back to, so the value stored below must come from
  // CheckNotification.
  SetNow(kNoon + 600);
  center.CheckNotification();
  EXPECT_EQ(Prefs::GetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC), std::to_string(kNoon + 600));
  auto pending = platform::LocalNotifications::Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].id, static_cast<int>(NotificationId::NewGame));
  EXPECT_EQ(pending[0].fireUtc, kNoon + 600 + NotificationCenter::kNewGameIntervalSec);

  // A second pause replaces the reminder rather than adding one.
  SetNow(kNoon + 900);
  center.CheckNotification();
  pending = platform::LocalNotifications::Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].fireUtc, kNoon + 900 + NotificationCenter::kNewGameIntervalSec);
}

TEST_F(NotificationTest, PauseWithTheSwitchOffChangesNothing) {
  Prefs::SetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, 0);
  Prefs::SetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC, "1000");
  Prefs::SetString(PrefsDef::LAST_GET_FREE_TIPS_UTC, "1000");
  Prefs::SetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT, 3);
  NotificationCenter center;
  center.Init();
  // With the switch on, this call would store the current time, restart the count (1000 lies on
  // another day) and schedule a reminder. Each check below rules out one of these effects.
  center.CheckNotification();
  EXPECT_EQ(Prefs::GetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC), "1000");
  EXPECT_EQ(center.notiDailyFreeTipsCnt(), 3);
  EXPECT_TRUE(platform::LocalNotifications::Pending().empty());
}

struct DayCase {
  const char* name;
  uint32_t lastFreeTips;
  int expectCount;
};
class NotificationDayTest : public NotificationTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(NotificationDayTest, FreeTipsCountRestartsOnAnotherDayInMemoryOnly) {
  Prefs::SetString(PrefsDef::LAST_GET_FREE_TIPS_UTC, std::to_string(GetParam().lastFreeTips));
  Prefs::SetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT, 3);
  NotificationCenter center;
  center.Init();
  center.CheckNotification();
  EXPECT_EQ(center.notiDailyFreeTipsCnt(), GetParam().expectCount);
  // The restart is not written back: Prefs keeps the old 3 even where the getter already gives 0.
  EXPECT_EQ(Prefs::GetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT), 3);
}

// Eleven hours before noon is 01:00 of the same day, so the count stays 3. Thirteen hours before
// is 23:00 of the previous day, so it restarts although fewer than 24 hours have passed: the
// calendar day decides.
INSTANTIATE_TEST_SUITE_P(Cases, NotificationDayTest,
                         ::testing::Values(DayCase{"sameDayMorning", kNoon - 11 * 3600, 3},
                                           DayCase{"previousEvening", kNoon - 13 * 3600, 0},
                                           DayCase{"never", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ArmCase {
  const char* name;
  uint32_t sinceLast;
  bool reArmed;
};
class NotificationArmTest : public NotificationTest, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(NotificationArmTest, FirstLobbyShowReArmsOnlyAfterTheInterval) {
  Prefs::SetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC, std::to_string(kNoon - GetParam().sinceLast));
  int checks = 0;
  NotificationLobbyHooks::checkShowGameOpen = [&] { ++checks; };
  NotificationCenter center;
  center.Init();
  Message::Send(MsgType::PRELOAD_FINISH);
  uint32_t expect = GetParam().reArmed ? kNoon : kNoon - GetParam().sinceLast;
  EXPECT_EQ(Prefs::GetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC), std::to_string(expect));
  EXPECT_EQ(checks, 1);

  // Later ones in the same run do nothing.
  SetNow(kNoon + 2 * kDay);
  Message::Send(MsgType::PRELOAD_FINISH);
  // In the atTheInterval case the stored time is by now the interval plus two days old, so age
  // alone would re-arm it; what prevents that is the earlier PRELOAD_FINISH.
  EXPECT_EQ(Prefs::GetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC), std::to_string(expect));
  EXPECT_EQ(checks, 1);
}

// The bound is exclusive: an age equal to the interval leaves the stored time alone, one second
// more replaces it with kNoon.
INSTANTIATE_TEST_SUITE_P(Cases, NotificationArmTest,
                         ::testing::Values(ArmCase{"atTheInterval", NotificationCenter::kNewGameIntervalSec, false},
                                           ArmCase{"pastTheInterval", NotificationCenter::kNewGameIntervalSec + 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationTest, FreshInstallDoesNotReArmOnItsFirstStart) {
  NotificationCenter center;
  center.Init();
  SetNow(kNoon + 5);
  Message::Send(MsgType::PRELOAD_FINISH);
  // Init used kNoon for the missing time in memory only, and five seconds later the interval has
  // not passed, so the key is still absent.
  EXPECT_FALSE(Prefs::HasKey(PrefsDef::LAST_NOTI_NEW_GAME_UTC));
  EXPECT_TRUE(center.hasEnterGame());
}

TEST_F(NotificationTest, FreeTipsTapBeforeTheLobbyEntersTheLastGameAtItsFirstUnpassedStage) {
  std::vector<std::string> joined;
  NotificationLobbyHooks::lastPlayGame = [] { return GameName::FLOW; };
  NotificationLobbyHooks::lastPlayMode = [] { return GameMode::NORMAL; };
  NotificationLobbyHooks::stageCount = [](GameName, GameMode) { return 10; };
  // Stages 1 to 3 are passed, which makes 4 the first open one of 10.
  NotificationLobbyHooks::hasPassed = [](GameName, GameMode, int s) { return s <= 3; };
  // Shares the list with joinGame, so the final comparison also proves that entering a game takes
  // the place of this check.
  NotificationLobbyHooks::checkShowGameOpen = [&] { joined.push_back("check"); };
  NotificationLobbyHooks::joinGame = [&](GameName g, GameMode m, int s) {
    joined.push_back(GameNameKey(g) + " " + GameModeKey(m) + " " + std::to_string(s));
  };
  NotificationCenter center;
  center.Init();
  center.OnNotificationClick(NotifyData(NotificationId::FreeTips, ""));
  EXPECT_TRUE(center.showTips());
  EXPECT_EQ(Prefs::GetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT), 1);
  EXPECT_EQ(Prefs::GetString(PrefsDef::LAST_GET_FREE_TIPS_UTC), std::to_string(kNoon));
  EXPECT_TRUE(joined.empty());  // waits for the lobby

  Message::Send(MsgType::PRELOAD_FINISH);
  EXPECT_EQ(joined, (std::vector<std::string>{"FLOW NORMAL 4"}));
  EXPECT_FALSE(center.enterLastGame());
}

TEST_F(NotificationTest, TapWhileAwayFromTheLobbyIsDropped) {
  NotificationLobbyHooks::isInLobby = [] { return false; };
  NotificationCenter center;
  center.Init();
  // From here on a tap is no longer held for the lobby to open, as in the previous test; isInLobby
  // decides whether it counts.
  Message::Send(MsgType::PRELOAD_FINISH);
  center.OnNotificationClick(NotifyData(NotificationId::FreeTips, ""));
  EXPECT_FALSE(center.showTips());
  EXPECT_FALSE(Prefs::HasKey(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT));
}

TEST_F(NotificationTest, NewGameTapInTheLobbyStartsALeastPlayedGameWithStages) {
  // FLOW and SUDOKU are least played; only SUDOKU has stages; its EASY tier is done.
  NotificationLobbyHooks::isInLobby = [] { return true; };
  NotificationLobbyHooks::passCount = [](GameName g) { return g == GameName::FLOW || g == GameName::SUDOKU ? 0 : 5; };
  NotificationLobbyHooks::stageCount = [](GameName g, GameMode m) {
    if (g == GameName::FLOW) return 0;
    // EASY and NORMAL get two stages each, later modes none.
    return m <= GameMode::NORMAL ? 2 : 0;
  };
  NotificationLobbyHooks::hasPassed = [](GameName g, GameMode m, int) {
    return g == GameName::SUDOKU && m == GameMode::EASY;
  };
  std::vector<std::string> joined;
  NotificationLobbyHooks::joinGame = [&](GameName g, GameMode m, int s) {
    joined.push_back(GameNameKey(g) + " " + GameModeKey(m) + " " + std::to_string(s));
  };
  NotificationCenter center;
  center.Init();
  Message::Send(MsgType::PRELOAD_FINISH);
  // Fixes the random sequence so that a choice among equally played games repeats from run to run.
  platform::Random::Seed(7);
  center.OnNotificationClick(NotifyData(NotificationId::NewGame, ""));
  // Both EASY stages of SUDOKU count as passed, so the search moves on to NORMAL and takes its
  // first stage.
  EXPECT_EQ(joined, (std::vector<std::string>{"SUDOKU NORMAL 1"}));
}

}  // namespace
}  // namespace game
