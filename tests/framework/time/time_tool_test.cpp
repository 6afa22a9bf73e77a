/*
 * Checks TimeTool under a fixed clock and chosen time zones: the UTC second, the local calendar,
 * day boundaries and the placeholder formats. ZoneTest changes the TZ variable and the now
 * function, which outlive a single test, so its TearDown restores the zone and hands TimeTool an
 * empty function. A test picks its zone before it asks for local time. SecondFormatTest needs
 * neither and runs one body over a table of FormatCase rows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "framework/time/time_tool.h"

namespace game {
namespace {

using namespace std::chrono;

// Runs a test in a given time zone (POSIX rules, so no zone database is needed).
class ZoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    // The C library may keep the zone it read last, so changing the variable alone need not reach
    // local time conversions.
    tzset();
    TimeTool::SetNowFunction({});
  }
  // POSIX offsets count westward: "CST-8" is eight hours ahead of UTC and "EST5EDT" five hours
  // behind it in winter.
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  static void ClockAt(int64_t secondsSinceEpoch, int millis = 0) {
    // Captured by value, because the function is called after ClockAt has returned.
    TimeTool::SetNowFunction([=] {
      return system_clock::time_point(seconds(secondsSinceEpoch) + milliseconds(millis));
    });
  }
  // Empty when TZ was unset before the test, which is not the same as TZ set to an empty text:
  // TearDown then removes the variable.
  std::optional<std::string> saved_;
};

constexpr int64_t k2023_11_14_22_13_20Z = 1700000000;

TEST_F(ZoneTest, UtcSecondIsUtcWhateverTheLocalZone) {
  ClockAt(k2023_11_14_22_13_20Z, 999);
  for (const char* tz : {"UTC0", "CST-8", "EST5EDT,M3.2.0,M11.1.0", "NZST-12"}) {
    Zone(tz);
    EXPECT_EQ(TimeTool::UtcSecond(), 1700000000u) << tz;  // truncated, not rounded
  }
}

TEST_F(ZoneTest, UtcSecondBeforeTheEpochIsZero) {
  ClockAt(-50);
  // A plain cast of -50 to 32 unsigned bits would give 4294967246 instead.
  EXPECT_EQ(TimeTool::UtcSecond(), 0u);
}

TEST_F(ZoneTest, DateTimeIsTheLocalCalendarOfTheInstant) {
  Zone("CST-8");
  DateTime dt = TimeTool::GetDatetimeFromUtcsecond(k2023_11_14_22_13_20Z);
  EXPECT_EQ(dt.year, 2023);
  EXPECT_EQ(dt.month, 11);
  EXPECT_EQ(dt.day, 15);  // 06:13 the next morning in UTC+8
  EXPECT_EQ(dt.hour, 6);
  EXPECT_EQ(dt.minute, 13);
  EXPECT_EQ(dt.second, 20);
  // Counted from 1: 304 days to the end of October plus 15.
  EXPECT_EQ(dt.dayOfYear, 319);
  Zone("UTC0");
  EXPECT_EQ(TimeTool::UtcsecondToMDYHMS(k2023_11_14_22_13_20Z, "yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
  // Quoted text and the character after a backslash are copied as they stand; hour 22 becomes 10
  // with PM.
  EXPECT_EQ(TimeTool::UtcsecondToMDYHMS(k2023_11_14_22_13_20Z, "M/d/yy h:mm tt 'at' \\y"), "11/14/23 10:13 PM at y");
}

TEST_F(ZoneTest, DayBoundariesAreLocal) {
  Zone("CST-8");
  // 15:30 UTC is 23:30 local; 16:30 UTC is 00:30 of the next local day.
  uint32_t lateEvening = 1699975800;  // 2023-11-14 15:30:00Z
  uint32_t afterMidnight = lateEvening + 3600;
  uint32_t earlyMorning = 1699893000;  // 2023-11-13 16:30:00Z = 11-14 00:30 local
  EXPECT_FALSE(TimeTool::IsSameDay(lateEvening, afterMidnight));
  // These two are 23 hours apart yet share a local day, while the pair above is one hour apart and
  // does not.
  EXPECT_TRUE(TimeTool::IsSameDay(earlyMorning, lateEvening));
  Zone("UTC0");
  EXPECT_TRUE(TimeTool::IsSameDay(lateEvening, afterMidnight));
  EXPECT_FALSE(TimeTool::IsSameDay(earlyMorning, lateEvening));
}

TEST(TimeToolTest, SameDayNeedsTheSameYearAndDayOfYear) {
  DateTime a;
  a.year = 2023;
  a.dayOfYear = 100;
  DateTime b = a;
  b.hour = 23;
  EXPECT_TRUE(TimeTool::IsSameDay(a, b));
  b.year = 2024;
  EXPECT_FALSE(TimeTool::IsSameDay(a, b));
  b.year = 2023;
  b.dayOfYear = 101;
  EXPECT_FALSE(TimeTool::IsSameDay(a, b));
}

struct FormatCase {
  const char* form;
  uint32_t second;
  const char* text;
  const char* expected;
};

class SecondFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SecondFormatTest, WritesTwoDigitNumbersIntoTheText) {
  const FormatCase& c = GetParam();
  std::string form = c.form;
  // An unknown form falls through to DHM. The largest unit is not capped, so 3725 is 62:05 in
  // MMSS, and units below the smallest are cut: 90061 is 1 day, 1 hour, 1 minute and 1 second, and
  // DHM drops the second.
  std::string got = form == "MMSS"  ? TimeTool::FormatSecondToMMSS(c.second, c.text)
                    : form == "HMS" ? TimeTool::FormatSecondToHMS(c.second, c.text)
                    : form == "HM"  ? TimeTool::FormatSecondToHM(c.second, c.text)
                                    : TimeTool::FormatSecondToDHM(c.second, c.text);
  EXPECT_EQ(got, c.expected) << c.form << " " << c.second;
}

INSTANTIATE_TEST_SUITE_P(Forms, SecondFormatTest,
                         ::testing::Values(FormatCase{"MMSS", 3725, "{0}:{1}", "62:05"},
                                           FormatCase{"MMSS", 7, "{0}:{1}", "00:07"},
                                           FormatCase{"MMSS", 7500, "{0}:{1}", "125:00"},
                                           FormatCase{"MMSS", 0, "{1}s {0}m", "00s 00m"},
                                           FormatCase{"HMS", 3725, "{0}:{1}:{2}", "01:02:05"},
                                           FormatCase{"HMS", 360000, "{0}:{1}:{2}", "100:00:00"},
                                           FormatCase{"HM", 3725, "{0}h{1}", "01h02"},
                                           FormatCase{"DHM", 90061, "{0}d {1}:{2}", "01d 01:01"},
                                           FormatCase{"DHM", 86399, "{0}d {1}:{2}", "00d 23:59"}),
                         // Stable names (the default would print the case's pointers).
                         [](const ::testing::TestParamInfo<FormatCase>& info) {
                           // GoogleTest needs unique names, which the index ensures; the first row
                           // becomes MMSS_3725_0.
                           return std::string(info.param.form) + "_" + std::to_string(info.param.second) + "_" +
                                  std::to_string(info.index);
                         });

}  // namespace
}  // namespace game
