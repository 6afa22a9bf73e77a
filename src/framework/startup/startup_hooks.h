#pragma once
#include <functional>

namespace game {

// Start-up services of the layers above the framework (daily data, the profile,
// names, notifications, the ad broker and rate prompt). Each layer sets its own at
// registration; an unset one is skipped, so the framework starts on its own.
struct StartupHooks {
  static inline std::function<void()> initDailyData;
  // The profile's first-start flag, on the very first start only.
  static inline std::function<void()> markFirstAwake;
  static inline std::function<void()> initBetaUser;
  // Stores what a first start decides for later starts (nothing to unlock for an
  // older player); run before the first-start marker is written.
  static inline std::function<void()> settleFirstStart;
  static inline std::function<void()> initNpc;
  // Pays what the previous run had promised but not yet paid (a pay-out left open).
  static inline std::function<void()> payPendingRewards;
  static inline std::function<void()> notificationInit;
  // On pause (not on resume) and at quit.
  static inline std::function<void()> notificationCheck;
  static inline std::function<void()> hideAllAds;
  // The rate prompt may be offered again.
  static inline std::function<void()> resetRatePrompt;

  static void Reset() {
    initDailyData = markFirstAwake = initBetaUser = settleFirstStart = initNpc = payPendingRewards = nullptr;
    notificationInit = notificationCheck = hideAllAds = resetRatePrompt = nullptr;
  }
  static void Run(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace game
