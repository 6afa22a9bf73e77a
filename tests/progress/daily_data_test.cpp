/*
 * Checks how DailyDataModel turns the local date of a launch into a login streak, a total of login
 * days and fresh counters for the day. A launch is played by dropping the instance, setting the
 * clock and calling Init, which compares today with the stored record. Records pass from one
 * launch to the next as JSON text under PrefsDef::DAILY_DATA, and some tests write that text by
 * hand to play damaged or older records. The day arithmetic beneath the streak is checked on its
 * own at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/prefs_def.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "progress/daily_data.h"
#include "progress_fixture.h"

namespace game::test {
namespace {

using platform::LogCapture;
using platform::LogLevel;

struct Launch {
  int year, month, day;
  // Expected after Init. The first record has a streak of 1, the next calendar day adds one, and
  // any other change of date gives 0, not 1.
  int consecutive, total;
  // DAILY_LOGIN: -1 none sent, 0 sent without argument, n > 0 sent with n.
  int login;
};

struct StreakCase {
  const char* name;
  std::vector<Launch> launches;
  int longest;  // the stored longest streak at the end
};

class DailyStreakTest : public ProgressTest, public ::testing::WithParamInterface<StreakCase> {};

// Each launch is a new process: the model is loaded afresh from the store.
TEST_P(DailyStreakTest, CountsLoginDaysByCalendarDate) {
  for (const Launch& l : GetParam().launches) {
    SCOPED_TRACE(std::to_string(l.year) + "-" + std::to_string(l.month) + "-" + std::to_string(l.day));
    DailyDataModel::ResetInstance();
    ClockAtLocalNoon(l.year, l.month, l.day);
    DailyDataModel& m = DailyDataModel::inst();
    // Must listen before Init, because the login event is sent from within it.
    EventLog logins(m, DailyEvent::DAILY_LOGIN);
    m.Init();
    ASSERT_TRUE(m.data().has_value());
    EXPECT_EQ(m.data()->consecutiveDay, l.consecutive);
    EXPECT_EQ(m.TotalLoginDay(), l.total);
    if (l.login < 0) {
      EXPECT_EQ(logins.count(), 0u);
    } else {
      ASSERT_EQ(logins.count(), 1u);
      // A streak of 0 is announced without an argument, so lastInt() has to be empty then rather
      // than 0.
      EXPECT_EQ(logins.lastInt(), l.login > 0 ? std::optional<int>(l.login) : std::nullopt);
    }
    // Init has to save by itself: the next launch in the list knows only what is in the store.
    auto stored = ParseDailyData(Store().GetString(PrefsDef::DAILY_DATA));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, *m.data());
  }
  // The longest streak has its own key and outlives a break: in NextDayThenAGap the current streak
  // ends at 0 while this stays 2.
  EXPECT_EQ(Store().GetInt(PrefsDef::CONSECUTIVE_DAY), GetParam().longest);
}

// The cases sit where comparing bare day numbers goes wrong. 28 February to 1 March 2028 is day 59
// to day 61, a gap, so the streak falls to 0; 31 December 2028 to 1 January 2029 is day 366 to day
// 1, yet consecutive. A clock set back breaks the streak but still adds a login day, total 1 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyStreakTest,
    ::testing::Values(
        StreakCase{"FirstLaunch", {{2026, 7, 19, 1, 1, 1}}, 1},
        StreakCase{"SameDayTwice", {{2026, 7, 19, 1, 1, 1}, {2026, 7, 19, 1, 1, -1}}, 1},
        StreakCase{"NextDayThenAGap",
                   {{2026, 7, 19, 1, 1, 1}, {2026, 7, 20, 2, 2, 2}, {2026, 7, 22, 0, 3, 0}},
                   2},
        StreakCase{"AcrossTheYearEnd", {{2026, 12, 31, 1, 1, 1}, {2027, 1, 1, 2, 2, 2}}, 2},
        StreakCase{"TwoDaysAcrossTheYearEnd", {{2026, 12, 30, 1, 1, 1}, {2027, 1, 1, 0, 2, 0}}, 1},
        StreakCase{"AYearLaterOnTheSameDay", {{2026, 7, 19, 1, 1, 1}, {2027, 7, 19, 0, 2, 0}}, 1},
        StreakCase{"ThroughALeapDay",
                   {{2028, 2, 28, 1, 1, 1}, {2028, 2, 29, 2, 2, 2}, {2028, 3, 1, 3, 3, 3}},
                   3},
        StreakCase{"OverALeapDay", {{2028, 2, 28, 1, 1, 1}, {2028, 3, 1, 0, 2, 0}}, 1},
        StreakCase{"LeapYearEnd", {{2028, 12, 31, 1, 1, 1}, {2029, 1, 1, 2, 2, 2}}, 2},
        StreakCase{"ClockSetBack", {{2026, 7, 20, 1, 1, 1}, {2026, 7, 19, 1, 2, 0}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Shares the fixture of the parameterised test but has no parameter itself, so GetParam() must not
// be called here.
TEST_F(DailyStreakTest, LocalDateDecidesNotTheUtcDate) {
  // 20:00 UTC on 31 December is already 1 January nine hours east.
  ClockAtLocalNoon(2026, 12, 31);
  DailyDataModel::inst().Init();
  DailyDataModel::ResetInstance();
  // timegm reads the fields as UTC, which fixes the instant whatever zone the process runs in.
  // Months count from 0, so 11 is December.
  TimeTool::SetNowFunction([] {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 31;
    tm.tm_hour = 20;
    return std::chrono::system_clock::from_time_t(timegm(&tm));
  });
  DailyDataModel::inst().Init();
  // Local time is already 05:00 on 1 January. Going by the UTC date, this launch would repeat day
  // 365 of 2026 and leave the streak at 1.
  EXPECT_EQ(DailyDataModel::inst().data()->year, 2027);
  EXPECT_EQ(DailyDataModel::inst().data()->dayOfYear, 1);
  EXPECT_EQ(DailyDataModel::inst().data()->consecutiveDay, 2);
}

TEST_F(DailyStreakTest, FirstRecordIsStoredMemberByMember) {
  ClockAtLocalNoon(2026, 7, 19);  // day 200
  DailyDataModel::inst().Init();
  auto j = platform::ParseJson(Store().GetString(PrefsDef::DAILY_DATA));
  ASSERT_TRUE(j && j->is_object());
  std::vector<std::string> keys;
  for (const auto& [k, v] : j->items()) keys.push_back(k);
  // The comparison is sensitive to order as well as names, so adding, renaming or moving a member
  // of the stored record fails here.
  EXPECT_EQ(keys, (std::vector<std::string>{"dayOfYear", "dailyVideo", "consecutiveDay", "totalDay",
                                            "isShowedScoreAuto", "inGameWatchVideoCnt",
                                            "adNativeInterstitialTrapCnt", "fbNativeAdTrapCnt",
                                            "rouletteCoinNotWatchAd", "year"}));
  // 181 days up to the end of June, plus 19.
  EXPECT_EQ((*j)["dayOfYear"], 200);
  EXPECT_EQ((*j)["dailyVideo"], DailyDataModel::DAILY_VIDEO);
  EXPECT_EQ((*j)["year"], 2026);
}

TEST_F(DailyStreakTest, NewDayResetsTheDayCounters) {
  ClockAtLocalNoon(2026, 3, 1);
  DailyDataModel& m = DailyDataModel::inst();
  m.Init();
  // Moves each counter off its starting value, so that the reset below can be seen. The daily
  // videos count down from DAILY_VIDEO, the others up from 0.
  m.WatchedDailyVideo();
  m.WatchOneVideoInGame();
  m.OnNativeInterstitialDailyTrap();
  m.OnFbNativeAdDailyTrap();
  m.SetRouletteCoinNotWatchAd(2);
  m.ShowedScoreAuto();
  EXPECT_EQ(m.dailyVideoCount(), DailyDataModel::DAILY_VIDEO - 1);
  EXPECT_EQ(m.WatchVideoCntInGame(), 1);
  EXPECT_EQ(m.NativeInterstitialDailyCnt(), 1);
  EXPECT_EQ(m.fbNativeAdTrapCnt(), 1);
  EXPECT_EQ(m.rouletteCoinNotWatchAd(), 2);
  EXPECT_TRUE(m.IsShowedScoreAuto());

  // Stored counters survive a relaunch on the same day (the score flag is not saved).
  DailyDataModel::ResetInstance();
  DailyDataModel::inst().Init();
  EXPECT_EQ(DailyDataModel::inst().WatchVideoCntInGame(), 1);
  EXPECT_EQ(DailyDataModel::inst().rouletteCoinNotWatchAd(), 2);
  EXPECT_FALSE(DailyDataModel::inst().IsShowedScoreAuto());

  DailyDataModel::ResetInstance();
  ClockAtLocalNoon(2026, 3, 2);
  // Fetched anew, since m was bound to the instance that existed before the resets.
  DailyDataModel& next = DailyDataModel::inst();
  next.Init();
  EXPECT_EQ(next.dailyVideoCount(), DailyDataModel::DAILY_VIDEO);
  EXPECT_EQ(next.WatchVideoCntInGame(), 0);
  EXPECT_EQ(next.NativeInterstitialDailyCnt(), 0);
  EXPECT_EQ(next.fbNativeAdTrapCnt(), 0);
  EXPECT_EQ(next.rouletteCoinNotWatchAd(), 0);
}

TEST_F(DailyStreakTest, DailyVideosStopAtZero) {
  ClockAtLocalNoon(2026, 3, 1);
  DailyDataModel& m = DailyDataModel::inst();
  m.Init();
  // Attached after Init, so only the updates sent by the calls below are counted.
  EventLog updates(m, DailyEvent::DAILY_VIDEO_UPDATE);
  // One call more than there are videos: the count stays at 0 instead of going to -1, but the
  // extra call still sends its update.
  for (int i = 0; i < DailyDataModel::DAILY_VIDEO + 1; ++i) m.WatchedDailyVideo();
  EXPECT_EQ(m.dailyVideoCount(), 0);
  EXPECT_EQ(updates.count(), static_cast<size_t>(DailyDataModel::DAILY_VIDEO + 1));
  EXPECT_EQ(ParseDailyData(Store().GetString(PrefsDef::DAILY_DATA))->dailyVideo, 0);
}

// Without a loaded record the setters drop their value with a warning and the getters answer 0.
// Nothing may reach the store, as a write at this point could replace the record of earlier days.
TEST_F(DailyStreakTest, BeforeInitReadsZeroAndWritesNothing) {
  DailyDataModel& m = DailyDataModel::inst();
  LogCapture log;
  m.WatchOneVideoInGame();
  m.SetRouletteCoinNotWatchAd(3);
  EXPECT_EQ(m.WatchVideoCntInGame(), 0);
  EXPECT_EQ(m.TotalLoginDay(), 0);
  EXPECT_FALSE(Store().HasKey(PrefsDef::DAILY_DATA));
  EXPECT_TRUE(log.Contains("daily data not loaded", LogLevel::Warning));
}

class UnreadableDailyTest : public ProgressTest, public ::testing::WithParamInterface<const char*> {};

// A record that cannot be read counts as a first launch, not as a gap: the streak starts at 1
// rather than 0, and the total starts again at 1.
TEST_P(UnreadableDailyTest, StartsAFreshRecordWithAWarning) {
  Store().SetString(PrefsDef::DAILY_DATA, GetParam());
  ClockAtLocalNoon(2026, 5, 5);
  LogCapture log;
  DailyDataModel& m = DailyDataModel::inst();
  m.Init();
  EXPECT_TRUE(log.Contains("dailyData unreadable", LogLevel::Warning));
  EXPECT_EQ(m.data()->consecutiveDay, 1);
  EXPECT_EQ(m.TotalLoginDay(), 1);
  EXPECT_EQ(m.dailyVideoCount(), DailyDataModel::DAILY_VIDEO);
  // Init has replaced the bad text, so the next launch finds a readable record.
  EXPECT_EQ(ParseDailyData(Store().GetString(PrefsDef::DAILY_DATA)), m.data());
}

// Well-formed JSON is refused too when it is not an object, or when one member has the wrong type
// or lies out of range, such as day 0, day 400 or a negative year.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableDailyTest,
                         ::testing::Values("not json", "", "[1,2]", "{\"dayOfYear\":0}", "{\"dayOfYear\":400}",
                                           "{\"dayOfYear\":\"x\"}", "{\"dayOfYear\":5,\"year\":-2}"));

// Records written before the year was kept: the last day is read as the latest date
// with that day of the year not after today.
struct LegacyCase {
  int lastDayOfYear;
  int year, month, day;  // today
  int consecutive;
  int total;
};

class LegacyDailyTest : public ProgressTest, public ::testing::WithParamInterface<LegacyCase> {};

// The stored record holds a streak of 3 and a total of 10, so a login on the following day gives 4
// and 11. The saved record then carries a year, so the date need not be inferred again.
TEST_P(LegacyDailyTest, ReadsARecordWithoutAYear) {
  const LegacyCase& c = GetParam();
  Store().SetString(PrefsDef::DAILY_DATA, "{\"dayOfYear\":" + std::to_string(c.lastDayOfYear) +
                                              ",\"dailyVideo\":1,\"consecutiveDay\":3,\"totalDay\":10}");
  ClockAtLocalNoon(c.year, c.month, c.day);
  DailyDataModel& m = DailyDataModel::inst();
  m.Init();
  EXPECT_EQ(m.data()->consecutiveDay, c.consecutive);
  EXPECT_EQ(m.TotalLoginDay(), c.total);
  EXPECT_EQ(ParseDailyData(Store().GetString(PrefsDef::DAILY_DATA))->year, c.year);
}

// On 1 January 2027, day 365 of 2027 is still to come, so it is read as 31 December 2026, which
// was yesterday. Day 364 is then two days back and breaks the streak. Day 60 of 2026 is 1 March
// itself, so nothing is added.
INSTANTIATE_TEST_SUITE_P(Cases, LegacyDailyTest,
                         ::testing::Values(LegacyCase{365, 2027, 1, 1, 4, 11},  // 31 Dec 2026
                                           LegacyCase{364, 2027, 1, 1, 0, 11},
                                           LegacyCase{59, 2026, 3, 1, 4, 11},  // 28 Feb 2026
                                           LegacyCase{60, 2026, 3, 1, 3, 10}));  // today: unchanged

struct NextDay {
  int y1, m1, d1, y2, m2, d2;
};

class CivilDaysTest : public ::testing::TestWithParam<NextDay> {};

TEST_P(CivilDaysTest, NeighbouringDatesAreOneDayApart) {
  const NextDay& c = GetParam();
  EXPECT_EQ(DaysFromCivil(c.y2, c.m2, c.d2) - DaysFromCivil(c.y1, c.m1, c.d1), 1);
}

// The first pair crosses from -1 to 0. The year 2100 has no 29 February, being divisible by 100
// but not by 400, while 2000 has one.
INSTANTIATE_TEST_SUITE_P(Cases, CivilDaysTest,
                         ::testing::Values(NextDay{1969, 12, 31, 1970, 1, 1}, NextDay{2026, 12, 31, 2027, 1, 1},
                                           NextDay{2028, 2, 28, 2028, 2, 29}, NextDay{2028, 2, 29, 2028, 3, 1},
                                           NextDay{2100, 2, 28, 2100, 3, 1}, NextDay{2000, 2, 29, 2000, 3, 1},
                                           NextDay{2026, 4, 30, 2026, 5, 1}));

TEST(CivilDaysTest, YearDayMatchesTheCalendarDate) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  // 31 days of January plus 29 make day 60 the leap day.
  EXPECT_EQ(DaysFromYearDay(2028, 60), DaysFromCivil(2028, 2, 29));
  EXPECT_EQ(DaysFromYearDay(2026, 365), DaysFromCivil(2026, 12, 31));
  // Day 366 of a year with 365 days is not refused or clamped; it runs on into 1 January of the
  // next year.
  EXPECT_EQ(DaysFromYearDay(2026, 366), DaysFromCivil(2027, 1, 1));
}

}  // namespace
}  // namespace game::test
