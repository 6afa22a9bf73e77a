/*
 * Turns the daily record into JSON text and back, and does the calendar arithmetic behind "how
 * many days since the last reset". Each date becomes a running day number, so a distance across a
 * year's end is a plain subtraction. Because that distance rests on the stored date, parsing
 * refuses a record whose day or year is out of range, while a negative counter is merely raised to
 * 0.
 */
#include "progress/daily_data.h"

#include <algorithm>

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace game {

// 1 January 1970 gives y 1969, era 4, yoe 369, mp 10, doy 306 and doe 135080; 4 * 146097 + 135080
// - 719468 is 0.
long long DaysFromCivil(int year, int month, int day) {
  // Counts in eras of 400 years starting 1 March, so leap days fall at the end.
  long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
  // Division truncates toward zero, so negative years are shifted by 399 first to keep yoe within
  // 0..399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = (month + 9) % 12;
  // With March as month 0, the fraction gives the days before the month: April (mp 1) gives 155 /
  // 5 = 31.
  const long long doy = (153 * mp + 2) / 5 + day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

long long DaysFromYearDay(int year, int dayOfYear) { return DaysFromCivil(year, 1, 1) + dayOfYear - 1; }

std::string DumpDailyData(const DailyData& d) {
  platform::Json j = platform::Json::object();
  j["dayOfYear"] = d.dayOfYear;
  j["dailyVideo"] = d.dailyVideo;
  j["consecutiveDay"] = d.consecutiveDay;
  j["totalDay"] = d.totalDay;
  j["isShowedScoreAuto"] = d.isShowedScoreAuto;
  j["inGameWatchVideoCnt"] = d.inGameWatchVideoCnt;
  j["adNativeInterstitialTrapCnt"] = d.adNativeInterstitialTrapCnt;
  j["fbNativeAdTrapCnt"] = d.fbNativeAdTrapCnt;
  j["rouletteCoinNotWatchAd"] = d.rouletteCoinNotWatchAd;
  j["year"] = d.year;
  return platform::DumpJson(j);
}

std::optional<DailyData> ParseDailyData(std::string_view text) {
  auto doc = platform::ParseJson(text, "dailyData");
  if (!doc) return std::nullopt;
  if (!doc->is_object()) {
    platform::Log::Warning("dailyData: not a JSON object");
    return std::nullopt;
  }
  const platform::Json& j = *doc;
  DailyData d;
  d.dayOfYear = platform::JsonInt(j, "dayOfYear", 0);
  // A missing day reads as 0 and is refused here too.
  if (d.dayOfYear < 1 || d.dayOfYear > 366) {
    platform::Log::Warning("dailyData: day of the year " + std::to_string(d.dayOfYear) + " out of range");
    return std::nullopt;
  }
  auto count = [&](std::string_view key) { return std::max(0, platform::JsonInt(j, key, 0)); };
  d.dailyVideo = count("dailyVideo");
  d.consecutiveDay = count("consecutiveDay");
  d.totalDay = count("totalDay");
  d.isShowedScoreAuto = platform::JsonBool(j, "isShowedScoreAuto", false);
  d.inGameWatchVideoCnt = count("inGameWatchVideoCnt");
  d.adNativeInterstitialTrapCnt = count("adNativeInterstitialTrapCnt");
  d.fbNativeAdTrapCnt = count("fbNativeAdTrapCnt");
  d.rouletteCoinNotWatchAd = count("rouletteCoinNotWatchAd");
  // Years outside this range are no date this game was played on.
  d.year = platform::JsonInt(j, "year", 0);
  // Year 0 passes, since it marks a record without a year, which DaysSinceReset resolves.
  if (d.year != 0 && (d.year < 1970 || d.year > 9999)) {
    platform::Log::Warning("dailyData: year " + std::to_string(d.year) + " out of range");
    return std::nullopt;
  }
  return d;
}

long long DaysSinceReset(const DailyData& data, int todayYear, int todayDayOfYear) {
  int year = data.year;
  // Day 360 without a year, read on day 3 of 2024, is taken as 2023 and gives 8 days.
  if (year == 0) year = data.dayOfYear <= todayDayOfYear ? todayYear : todayYear - 1;
  return DaysFromYearDay(todayYear, todayDayOfYear) - DaysFromYearDay(year, data.dayOfYear);
}

}  // namespace game
