#pragma once
#include <functional>

namespace game {

// The shell's rate prompt: asked at most once per run, and only while the stored
// "_isRate" is 0 and the device is online.
class MyRate {
 public:
  static constexpr const char* stringratee = "_isRate";

  static MyRate& GetInstance();

  // The stored preference "_isRate" (0: the player may be asked).
  static int _isRate();
  static void Set_isRate(int value);

  bool _isCanShowRate() const;
  // Shows the prompt when it may be shown. Returns whether it was.
  bool Show();
  bool shownThisRun() const { return isRateOnThisSection_; }

  // Network reachability of the device; unset: offline.
  static inline std::function<bool()> networkReachable;

  void Reset() { isRateOnThisSection_ = false; }  // a new run (tests)

 private:
  bool isRateOnThisSection_ = false;
};

// Device facts of the platform.
struct PlatformTool {
  static constexpr int BANGS_HEIGHT = 60;
  // No notch on any supported screen.
  static bool hasBangs() { return false; }
};

}  // namespace game
