#pragma once
#include "framework/window/window_extend.h"

namespace game {

class UIAchievementFrame;
class UIAchievementRewardMoveFrame;

// LB_ACHIEVEMENT: the achievement list. Its view builds and refreshes itself; the
// window only closes on the back button.
class AchievementWindow : public WindowExtend {
 public:
  AchievementWindow() = default;
  UIAchievementFrame* frmAchievement = nullptr;

 protected:
  void OnInit() override;
};

// ACHIEVEMENT_REWARD_MOVE: the coin flight after a payment; closes itself when done.
class AchievementEffectWindow : public WindowExtend {
 public:
  static constexpr const char* COIN_SOUND = "Sound/Common/coin_move";
  AchievementEffectWindow() = default;
  UIAchievementRewardMoveFrame* frmRewardMove = nullptr;

 protected:
  void OnInit() override;
};

// Adds these windows and their views to the "Lobby" and "Common" packages.
void RegisterAchievementWindows();

}  // namespace game
