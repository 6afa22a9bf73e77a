#pragma once
#include <optional>

#include "progress/seven_reward_record.h"

namespace game {

// The seven-day login calendar's bookkeeping. The profile keeps the index of the next
// day to claim and the day of the year of the last claim; the calendar date of that
// claim is kept beside them ("lastRewardDate") so that days compare as dates.
class SevenRewardTool {
 public:
  static constexpr int kDays = 7;

  static SevenRewardTool& inst();

  // Whether the openers (going home, a stage grid, entering a level) show the reward
  // window. They never do in this game; the calendar below still keeps its rules.
  bool IsGetReward() const { return false; }

  // The index 0..6 of the next day to claim. A stored count outside that range (an
  // older store, the cloud mirror) reads as 0 with a Warning, and the profile's
  // in-memory count is set to 0 (nothing is stored until the next claim).
  int DayIndex() const;
  // Coins of day `index` (0..6).
  static int DayAmount(int index);

  // Today's local calendar date (TimeTool's clock).
  static RewardDate Today();
  // The day number (days since 1970-01-01) of the last claim, or none when there has
  // been none. The stored date counts while its day of the year agrees with the
  // profile's; otherwise (a damaged date, or a day restored from the mirror) the
  // profile's day is taken as this year's when not after today, else last year's.
  std::optional<long long> LastClaimDay() const;
  // No claim yet on today's date. A clock set back before the last claim is not a
  // new day.
  bool IsDueToday() const;

  // Stores a claim made today: the profile's day of the year and day count (the count
  // as it stands, 7 or more wrapping to 0, both mirrored) and today's date.
  void SaveRewardInfo();

 private:
  SevenRewardTool() = default;
};

}  // namespace game
