#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The counters of one calendar day and the login-day counts, stored as one JSON
// text. Members are written in declaration order.
struct DailyData {
  int dayOfYear = 1;  // local day of the year (1..366) of the last reset
  int dailyVideo = 0;
  int consecutiveDay = 1;
  int totalDay = 0;
  bool isShowedScoreAuto = false;
  int inGameWatchVideoCnt = 0;
  int adNativeInterstitialTrapCnt = 0;
  int fbNativeAdTrapCnt = 0;
  int rouletteCoinNotWatchAd = 0;
  // The year of dayOfYear, so the last reset is a calendar date. 0 in records
  // written before the year was kept.
  int year = 0;
  bool operator==(const DailyData&) const = default;
};

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(int year, int month, int day);
// The same for the `dayOfYear`-th day of `year` (1 is 1 January).
long long DaysFromYearDay(int year, int dayOfYear);

std::string DumpDailyData(const DailyData& data);
// Reads a stored record. Nothing (with a Warning) when the text is no JSON object or
// its day is not a day of the year; missing counters read as 0, negative ones as 0.
std::optional<DailyData> ParseDailyData(std::string_view text);

// Whole days from the record's last reset to today (`todayYear`, `todayDayOfYear`).
// A record without a year is taken as this year's when its day is not after today,
// else as last year's.
long long DaysSinceReset(const DailyData& data, int todayYear, int todayDayOfYear);

}  // namespace game
