#pragma once
#include <optional>

#include "framework/core/model_base.h"
#include "progress/daily_data.h"

namespace game {

enum class DailyEvent : int {
  DAILY_VIDEO_UPDATE = 0,
  DAILY_LOGIN = 1,  // argument: the new longest streak (int), or none
  IN_GAME_WATCH_VIDEO_UPDATE = 2,
};

// The counters of the current day and the login-day counts, stored as JSON under
// "dailyData"; the longest streak ever is the integer "consecutiveDay". A new day is
// recognised only by Init, once per launch, by the local calendar date (TimeTool's
// clock). Before Init the reads give 0 and the writes are ignored with a Warning.
class DailyDataModel : public ModelBase {
 public:
  static constexpr int DAILY_VIDEO = 5;  // daily videos after a day reset

  static DailyDataModel& inst();
  // Drops the model (listeners too); the next inst() starts without a record. Tests.
  static void ResetInstance();

  // Loads or creates the record; on a new day resets it, saves it and reports the login.
  void Init();

  int dailyVideoCount() const;
  int TotalLoginDay() const;
  int WatchVideoCntInGame() const;
  int NativeInterstitialDailyCnt() const;
  int fbNativeAdTrapCnt() const;
  int rouletteCoinNotWatchAd() const;
  // Sets the count and saves the record.
  void SetRouletteCoinNotWatchAd(int value);

  void WatchedDailyVideo();
  bool IsShowedScoreAuto() const;
  // Sets the flag without saving.
  void ShowedScoreAuto();
  void WatchOneVideoInGame();
  void OnNativeInterstitialDailyTrap();
  void OnFbNativeAdDailyTrap();
  void SaveDailyData();

  // The record, once Init has run.
  const std::optional<DailyData>& data() const { return _dailyData; }

 private:
  DailyDataModel() = default;
  bool Ready(const char* what) const;
  void DailyLogin();

  std::optional<DailyData> _dailyData;
};

}  // namespace game
