#pragma once
#include <functional>
#include <string>

namespace game {

// The ad broker. No ad network is connected: an interstitial opportunity shows
// nothing, and a video request is answered with the "no video" note.
class AdsAll {
 public:
  static constexpr const char* NO_VIDEO_TIPS = "No Video available! Check Wifi";
  static constexpr float NO_VIDEO_TIPS_SEC = 2.0f;
  static constexpr float MAX_TIME_REQUEST_VIDEO = 5.0f;  // between two video requests

  static AdsAll& Instance();

  // One interstitial chance; nothing is shown without a network.
  void ShowInterstitial();
  // No video is ever loaded here: shows the note and makes a paced request. The
  // reward is never paid, so the caller's action is simply not repeated.
  // Returns whether a video was shown (always false).
  bool ShowVideo();
  // False, after a paced request.
  bool CheckVideoAvailable();
  // A request at most every MAX_TIME_REQUEST_VIDEO seconds of frame time.
  void RequestVideo();
  // The per-frame step (frame time in seconds).
  void Update(float deltaTime);

  int interstitialOpportunities() const { return opportunities_; }
  int videoRequests() const { return videoRequests_; }

  // Where the broker's short notes go (the shell's toast); unset: the log.
  static inline std::function<void(const std::string& text, float seconds)> showTips;

  // Run state back to a fresh start (tests).
  void Reset();

 private:
  int opportunities_ = 0;
  int videoRequests_ = 0;
  float timeRequestVideo_ = 100.0f;  // the first request goes out at once
};

// The shell's own promotion slots; none exist yet, so hiding them does nothing.
class MyAds {
 public:
  static MyAds& GetInstance();
  void HideAll() {}
};

}  // namespace game
