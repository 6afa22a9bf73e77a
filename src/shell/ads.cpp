/*
 * Counts ad opportunities and paces video requests by the frame time that Update adds up, while
 * both video queries answer false.
 */
#include "shell/ads.h"

#include "platform/core/log.h"

namespace game {

AdsAll& AdsAll::Instance() {
  static AdsAll ads;
  return ads;
}

void AdsAll::ShowInterstitial() { ++opportunities_; }

bool AdsAll::ShowVideo() {
  RequestVideo();
  if (showTips)
    showTips(NO_VIDEO_TIPS, NO_VIDEO_TIPS_SEC);
  else
    platform::Log::Info(std::string("AdsAll: ") + NO_VIDEO_TIPS);
  return false;
}

bool AdsAll::CheckVideoAvailable() {
  RequestVideo();
  return false;
}

void AdsAll::RequestVideo() {
  // The timer starts above the limit, so calls at 0, 3 and 6 seconds count two requests, at 0 and
  // 6.
  if (timeRequestVideo_ < MAX_TIME_REQUEST_VIDEO) return;
  timeRequestVideo_ = 0;
  ++videoRequests_;
}

void AdsAll::Update(float deltaTime) {
  if (deltaTime > 0) timeRequestVideo_ += deltaTime;
}

// `showTips` is static, so it survives the reset.
void AdsAll::Reset() { *this = AdsAll(); }

MyAds& MyAds::GetInstance() {
  static MyAds ads;
  return ads;
}

}  // namespace game
