/*
 * Keeps the state of the seven-day calendar, which is split between the profile (next index, day
 * of the year) and the preferences (full date). LastClaimDay joins the two into one day number,
 * and IsDueToday compares that with today. A claimer raises the profile's count first and then
 * calls SaveRewardInfo, which wraps and stores it.
 */
#include "progress/seven_reward_tool.h"

#include <string>

#include "framework/core/global_data.h"
#include "framework/time/time_tool.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "progress/char_model.h"
#include "progress/daily_data.h"

namespace game {

SevenRewardTool& SevenRewardTool::inst() {
  static SevenRewardTool tool;
  return tool;
}

int SevenRewardTool::DayIndex() const {
  CharModel& profile = CharModel::inst();
  const int d = profile.rewardDayCount;
  if (d >= 0 && d < kDays) return d;
  platform::Log::Warning("seven-day reward: day count " + std::to_string(d) + " out of range, using 0");
  profile.rewardDayCount = 0;
  return 0;
}

int SevenRewardTool::DayAmount(int index) {
  // An index outside the table pays 0 instead of reading past it.
  if (index < 0 || index >= kDays) return 0;
  return GlobalData::DAY_REWARD[static_cast<size_t>(index)];
}

RewardDate SevenRewardTool::Today() {
  const DateTime now = TimeTool::GetDatetimeFromUtcsecond(TimeTool::UtcSecond());
  return RewardDate{now.year, now.month, now.day};
}

std::optional<long long> SevenRewardTool::LastClaimDay() const {
  const int lastDay = CharModel::inst().lastRewardDay;
  if (lastDay == 0) return std::nullopt;  // never claimed
  if (lastDay < 0 || lastDay > 366) {
    platform::Log::Warning("seven-day reward: last claim day " + std::to_string(lastDay) +
                           " out of range, taken as no claim");
    return std::nullopt;
  }
  if (platform::Prefs::HasKey(PrefsDef::LAST_REWARD_DATE)) {
    const auto date = ParseRewardDate(platform::Prefs::GetString(PrefsDef::LAST_REWARD_DATE));
    if (date && date->DayOfYear() == lastDay) return date->DayNumber();
  }
  const RewardDate today = Today();
  // With a last day of 365 and today the 3rd day of 2025, 365 > 3, so the claim is placed in 2024.
  const int year = lastDay <= today.DayOfYear() ? today.year : today.year - 1;
  return DaysFromYearDay(year, lastDay);
}

bool SevenRewardTool::IsDueToday() const {
  const auto last = LastClaimDay();
  // No known claim counts as due; otherwise today must be strictly later, so the same date gives
  // false.
  return !last || Today().DayNumber() > *last;
}

void SevenRewardTool::SaveRewardInfo() {
  CharModel& profile = CharModel::inst();
  int next = profile.rewardDayCount;
  // Claiming index 6 leaves a count of 7, which is stored as 0 and starts the calendar again.
  if (next >= kDays || next < 0) next = 0;
  const RewardDate today = Today();
  // The date first: listeners of the profile's events may already ask IsDueToday.
  platform::Prefs::SetString(PrefsDef::LAST_REWARD_DATE, DumpRewardDate(today));
  profile.UpdateLastRewardTime(today.DayOfYear(), true);
  profile.UpdateRewardDayCount(next, true);
}

}  // namespace game
