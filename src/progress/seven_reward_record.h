#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The local calendar date of the last seven-day claim, stored as "yyyy-MM-dd" next to
// the profile's day of the year, so a claim on 31 December and one on 1 January (or
// on the same day of another year) are told apart.
struct RewardDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  bool operator==(const RewardDate&) const = default;

  // 1..366.
  int DayOfYear() const;
  // Days since 1970-01-01.
  long long DayNumber() const;
};

// The years a stored date may carry; anything else is a damaged record.
inline constexpr int kRewardDateMinYear = 1970;
inline constexpr int kRewardDateMaxYear = 9999;

bool IsValidRewardDate(int year, int month, int day);
// "yyyy-MM-dd", zero-padded.
std::string DumpRewardDate(const RewardDate& date);
// Exactly "yyyy-MM-dd" of a real calendar date in the years above; otherwise nothing
// (with a Warning naming the text).
std::optional<RewardDate> ParseRewardDate(std::string_view text);

}  // namespace game
