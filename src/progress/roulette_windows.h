#pragma once
#include <functional>

#include "framework/core/listener_identity.h"
#include "framework/window/window_extend.h"
#include "progress/roulette_define.h"
#include "progress/roulette_model.h"
#include "progress/roulette_proxy.h"

namespace game {

class UIRouletteFrame;
class UIRoulette2Frame;
class UIRoulette3Frame;
class UIRouletteFrameBase;
class UIRouletteRewardFrame;

// Plays a wheel's spin and the landing on `slot`, then runs `landed`. A wheel
// without one of these transitions (or without its view) goes on without that
// animation, with a Warning, so the draw is still paid.
void PlayRouletteSpin(UIRouletteFrameBase* view, int slot, float delay, OwnerKey owner,
                      std::function<void()> landed);

// ROULETTE: the first wheel. Its first spin ever lands on FIRST_REWARD; after the
// day's coin prizes without a video it lands on the no-video slot; otherwise it
// draws. The prize goes through ROULETTE_REWARD, opened 0.5 s after the landing.
class RouletteWindow : public WindowExtend {
 public:
  static constexpr float kRewardDelay = 0.5f;
  RouletteWindow();

  void OnStartRoulette();
  void OnBackClick();
  // One more spin (the bus message REWARD_ROULETTE_COUNT).
  void OnRewardRouletteCount();
  // The slot of the current or last spin, -1 before the first.
  int lastSlot() const { return lastSlot_; }
  bool spinning() const { return spinning_; }
  UIRouletteFrame* view() const { return _frmRoulette; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  int ChooseSlot();

  bool _canVideoReward = false;
  UIRouletteFrame* _frmRoulette = nullptr;
  bool spinning_ = false;
  int lastSlot_ = -1;
};

// ROULETTE_REWARD: the first wheel's prize, with the slot index. Closing it takes
// the prize without a video; its button takes a prize that needs no video and
// otherwise says that no video is available.
class RouletteRewardWindow : public WindowExtend {
 public:
  explicit RouletteRewardWindow(int rewardIndex);

  void OnRewardBtnClick();
  void OnCloseBtnClick(gui::EventContext& context) override;
  void OnVideoClose(bool reward);
  // Pays the prize once: a hint through the hint-use animation and FREE_USE_TIP,
  // coins through the pay-out window.
  void RewardHandle(bool isAdReward);
  void CloseHandle();
  void RefreshGameTheme() {}  // the views follow the theme themselves

  int rewardIndex() const { return _rewardIndex; }
  const RouletteRewardStruct& rewardStruct() const { return _rewardStruct; }
  UIRouletteRewardFrame* view() const { return _frmRouletteReward; }

 protected:
  void OnInit() override;

 private:
  int _rewardIndex = 0;
  RouletteRewardStruct _rewardStruct;
  bool _isRouletteCountReward = false;
  bool paid_ = false;
  UIRouletteRewardFrame* _frmRouletteReward = nullptr;
};

// ROULETTE2: the second wheel. It spins when the model's slot changes (REWARD_UPDATE)
// and grants one extra spin after a coin prize.
class Roulette2Window : public WindowExtend {
 public:
  static constexpr float kSpinDelay = 1.0f;
  static constexpr float kRewardDelay = 0.5f;
  Roulette2Window();

  void OnStartRouletteClick();
  void ShowRouletteReward();
  void ShowRewardConfirm();
  void OnRouletteRewardUpdate() { ShowRouletteReward(); }
  void OnRewardRouletteCountUpdate();
  UIRoulette2Frame* view() const { return _frmRoulette2; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  RouletteModel* _modelRoulette = nullptr;
  UIRoulette2Frame* _frmRoulette2 = nullptr;
  Roulette2Controller _roulette2Controller;
};

// ROULETTE3: the third wheel. It draws as it opens, spins by itself, pays and closes.
class Roulette3Window : public WindowExtend {
 public:
  static constexpr float kSpinDelay = 1.0f;
  static constexpr float kRewardDelay = 0.5f;
  Roulette3Window();

  void ShowRouletteReward();
  void ShowRewardConfirm();
  void OnRouletteRewardUpdate() { ShowRouletteReward(); }
  UIRoulette3Frame* view() const { return _frmRoulette3; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  RouletteModel* _modelRoulette = nullptr;
  UIRoulette3Frame* _frmRoulette3 = nullptr;
  Roulette3Controller _roulette3Controller;
};

// The resets the way home and the level start make (the lobby's reset hooks).
void ResetRouletteVideoCount();  // notWatchAdCount = 0
void ResetRouletteTryCount();    // tryCount = 0 (sends TRY_COUNT_UPDATE)

// Registers the four wheel windows and the wheel views ("Lobby" and "Common").
void RegisterRouletteWindows();

}  // namespace game
