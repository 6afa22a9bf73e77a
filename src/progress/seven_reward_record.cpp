/*
 * Checks, prints and parses the calendar date of a claim, and turns it into day numbers through
 * DaysFromCivil, with ParseRewardDate using the same range check that callers can use on plain
 * numbers.
 */
#include "progress/seven_reward_record.h"

#include <cstdio>

#include "platform/core/log.h"
#include "progress/daily_data.h"

namespace game {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1..12, since it indexes the table; IsValidRewardDate tests the month before it
// calls this.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The digits of text[from, from + n) as a number, or -1.
int Digits(std::string_view text, size_t from, size_t n) {
  int v = 0;
  for (size_t i = from; i < from + n; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

// 1 March 2024 lies 31 + 29 = 60 days after 1 January, so it is day 61.
int RewardDate::DayOfYear() const { return static_cast<int>(DayNumber() - DaysFromCivil(year, 1, 1)) + 1; }

long long RewardDate::DayNumber() const { return DaysFromCivil(year, month, day); }

bool IsValidRewardDate(int year, int month, int day) {
  if (year < kRewardDateMinYear || year > kRewardDateMaxYear) return false;
  if (month < 1 || month > 12) return false;
  return day >= 1 && day <= DaysInMonth(year, month);
}

std::string DumpRewardDate(const RewardDate& date) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buf;
}

std::optional<RewardDate> ParseRewardDate(std::string_view text) {
  // The length is tested first, so the two index reads stay inside the text.
  const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-';
  // A wrong shape or a non-digit gives -1, which the range check below refuses.
  const int year = shaped ? Digits(text, 0, 4) : -1;
  const int month = shaped ? Digits(text, 5, 2) : -1;
  const int day = shaped ? Digits(text, 8, 2) : -1;
  if (!IsValidRewardDate(year, month, day)) {
    std::string shown(text.substr(0, 24));
    platform::Log::Warning("seven-day reward: unreadable claim date \"" + shown + "\"");
    return std::nullopt;
  }
  return RewardDate{year, month, day};
}

}  // namespace game
