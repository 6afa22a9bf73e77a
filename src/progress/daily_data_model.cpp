/*
 * Holds the one daily record in memory, loads it from the preferences at launch and writes it back
 * as a whole when it is saved. Init compares the stored date with today: the same day leaves the
 * counters alone, any other distance resets them, saves and then reports the login. The methods
 * that change a counter first ask Ready whether a record exists, and those that send an event save
 * before sending it, so listeners meet the stored state.
 */
#include "progress/daily_data_model.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/time/time_tool.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace game {
namespace {

using platform::Prefs;

std::unique_ptr<DailyDataModel>& Slot() {
  static std::unique_ptr<DailyDataModel> s;
  return s;
}

}  // namespace

DailyDataModel& DailyDataModel::inst() {
  auto& s = Slot();
  if (!s) s.reset(new DailyDataModel());
  return *s;
}

// A reference taken from inst() earlier dangles after this call.
void DailyDataModel::ResetInstance() { Slot().reset(); }

bool DailyDataModel::Ready(const char* what) const {
  if (_dailyData) return true;
  platform::Log::Warning(std::string("daily data not loaded yet: ") + what + " ignored");
  return false;
}

void DailyDataModel::Init() {
  const DateTime today = TimeTool::GetDatetimeFromUtcsecond(TimeTool::UtcSecond());
  // A fresh record falls through to the reset below with a distance of 0, so its streak stays at
  // the initial 1 while totalDay goes from 0 to 1.
  if (!Prefs::HasKey(PrefsDef::DAILY_DATA)) {
    DailyData fresh;
    fresh.dayOfYear = today.dayOfYear;
    fresh.year = today.year;
    _dailyData = fresh;
  } else {
    _dailyData = ParseDailyData(Prefs::GetString(PrefsDef::DAILY_DATA));
    if (!_dailyData) {
      platform::Log::Warning("dailyData unreadable, starting a new record");
      DailyData fresh;
      fresh.dayOfYear = today.dayOfYear;
      fresh.year = today.year;
      // Returning here keeps a second launch on the same day from resetting counters, raising
      // totalDay or sending the login event again.
      _dailyData = fresh;
    } else if (DaysSinceReset(*_dailyData, today.year, today.dayOfYear) == 0) {
      if (_dailyData->year == 0) {
        // Keep the year from now on so a launch a year later is a new day.
        _dailyData->year = today.year;
        SaveDailyData();
      }
      return;
    }
  }

  DailyData& d = *_dailyData;
  // Must be computed before dayOfYear and year are overwritten below.
  const long long days = DaysSinceReset(d, today.year, today.dayOfYear);
  // A clock set back (days < 0) keeps the streak, like a same-day relaunch.
  if (days == 1) {
    // Exactly one day later the streak grows, for example from 4 to 5, also from 31 December to 1
    // January.
    d.consecutiveDay += 1;
  } else if (days >= 2) {
    d.consecutiveDay = 0;
  }
  d.totalDay += 1;
  d.isShowedScoreAuto = false;
  d.fbNativeAdTrapCnt = 0;
  d.rouletteCoinNotWatchAd = 0;
  // Storing today's date marks the reset as done: the next launch today finds a distance of 0.
  d.dayOfYear = today.dayOfYear;
  d.year = today.year;
  // This counter holds the videos left and runs down from 5, unlike inGameWatchVideoCnt, which
  // counts up from 0.
  d.dailyVideo = DAILY_VIDEO;
  d.inGameWatchVideoCnt = 0;
  d.adNativeInterstitialTrapCnt = 0;
  SaveDailyData();
  DailyLogin();
}

void DailyDataModel::DailyLogin() {
  const int streak = _dailyData->consecutiveDay;
  // The preference holds the longest streak and only a strictly greater one replaces it: with 7
  // stored, a streak of 8 is written and sent, while 7 sends the event without an argument.
  if (Prefs::GetInt(PrefsDef::CONSECUTIVE_DAY, 0) < streak) {
    Prefs::SetInt(PrefsDef::CONSECUTIVE_DAY, streak);
    SendEvent(DailyEvent::DAILY_LOGIN, streak);
  } else {
    SendEvent(DailyEvent::DAILY_LOGIN);
  }
}

int DailyDataModel::dailyVideoCount() const { return _dailyData ? _dailyData->dailyVideo : 0; }
int DailyDataModel::TotalLoginDay() const { return _dailyData ? _dailyData->totalDay : 0; }
int DailyDataModel::WatchVideoCntInGame() const { return _dailyData ? _dailyData->inGameWatchVideoCnt : 0; }
int DailyDataModel::NativeInterstitialDailyCnt() const {
  return _dailyData ? _dailyData->adNativeInterstitialTrapCnt : 0;
}
int DailyDataModel::fbNativeAdTrapCnt() const { return _dailyData ? _dailyData->fbNativeAdTrapCnt : 0; }
int DailyDataModel::rouletteCoinNotWatchAd() const { return _dailyData ? _dailyData->rouletteCoinNotWatchAd : 0; }

void DailyDataModel::SetRouletteCoinNotWatchAd(int value) {
  if (!Ready("rouletteCoinNotWatchAd")) return;
  _dailyData->rouletteCoinNotWatchAd = value;
  SaveDailyData();
}

void DailyDataModel::WatchedDailyVideo() {
  if (!Ready("WatchedDailyVideo")) return;
  // Stops at 0; the save and the event follow even when nothing was left to take off.
  _dailyData->dailyVideo = std::max(0, _dailyData->dailyVideo - 1);
  SaveDailyData();
  SendEvent(DailyEvent::DAILY_VIDEO_UPDATE);
}

bool DailyDataModel::IsShowedScoreAuto() const { return _dailyData && _dailyData->isShowedScoreAuto; }

void DailyDataModel::ShowedScoreAuto() {
  // The flag stays in memory until another change saves the whole record.
  if (Ready("ShowedScoreAuto")) _dailyData->isShowedScoreAuto = true;
}

void DailyDataModel::WatchOneVideoInGame() {
  if (!Ready("WatchOneVideoInGame")) return;
  _dailyData->inGameWatchVideoCnt += 1;
  SaveDailyData();
  SendEvent(DailyEvent::IN_GAME_WATCH_VIDEO_UPDATE);
}

void DailyDataModel::OnNativeInterstitialDailyTrap() {
  if (!Ready("OnNativeInterstitialDailyTrap")) return;
  _dailyData->adNativeInterstitialTrapCnt += 1;
  SaveDailyData();
}

void DailyDataModel::OnFbNativeAdDailyTrap() {
  if (!Ready("OnFbNativeAdDailyTrap")) return;
  _dailyData->fbNativeAdTrapCnt += 1;
  SaveDailyData();
}

void DailyDataModel::SaveDailyData() {
  if (!Ready("SaveDailyData")) return;
  Prefs::SetString(PrefsDef::DAILY_DATA, DumpDailyData(*_dailyData));
}

}  // namespace game
