#pragma once
#include <cstdint>
#include <functional>

#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"

namespace game {

class UICoinAchieveFrame;
class UICoinMoveFrame;
class UIUseTipEffectFrame;

// Why coins are paid.
enum class ObtainType : int {
  OT_SEVEN_REWARD = 0,
  OT_ONLINE_REWARD = 1,
  OT_FREE_COIN = 2,
  OT_FINISH_VIDEO = 4,
  OT_SHOP_QUIT_VIDEO = 5,
  OT_GAME_VIDEO = 6,
  OT_THIRD_LOGIN = 7,
  OT_MISSION_REWARD = 8,
  OT_LEVEL_UP = 9,
  OT_ROULETTE = 10,
  NONE = 11,
};

// COIN_ACHIEVE, the one way rewards pay coins: shows "+" and the amount; when it
// closes (by any route) the coins are added to the profile and the coin-fly window
// opens. Arguments: [coins (int), type (ObtainType, or its int value)] or the same
// and a close callback (std::function<void()>), which the receive and close buttons
// run after the close, when the balance has grown already.
//
// The window shows only what the profile will accept (CharModel::AcceptableGold;
// a cut is logged as a Warning). From its creation until it pays, the amount is kept
// in the preferences, so a run that ends while it is open loses nothing: the next
// start-up pays it (PayPendingCoinAchieve).
class CoinAchieveWindow : public WindowExtend {
 public:
  CoinAchieveWindow(int count, ObtainType type, std::function<void()> closeCallback = nullptr);

  // Accepts both argument lists, with the type as ObtainType or int.
  static WindowFactory Factory();

  void OnCloseBtnClick(gui::EventContext& context) override;

  int requested() const { return _requested; }
  // The coins shown and paid.
  int count() const { return _cntAchieve; }
  ObtainType type() const { return _type; }
  bool paid() const { return paid_; }

  UICoinAchieveFrame* _frmAchieve = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void PayOnce();

  int _requested = 0;
  int _cntAchieve = 0;
  ObtainType _type = ObtainType::NONE;
  std::function<void()> _closeCallback;
  int64_t pendingId_ = 0;
  bool paid_ = false;
  bool closing_ = false;
  ThemeFollower theme_;
};

// COIN_MOVE: coins fly to the coin bar with a sound, then the window closes itself.
// Opened only by the pay-out window.
class CoinEffectWindow : public WindowExtend {
 public:
  CoinEffectWindow() = default;
  UICoinMoveFrame* _frmCoinMove = nullptr;

 protected:
  void OnInit() override;
};

// USE_TIP_EFFECT: the hint animation over the whole screen; at its end the window
// closes itself, then runs the callback (when given).
class UseTipEffectWindow : public WindowExtend {
 public:
  explicit UseTipEffectWindow(std::function<void()> completeCallback = nullptr);
  UIUseTipEffectFrame* _frmUseTipEffect = nullptr;

 protected:
  void OnInit() override;

 private:
  std::function<void()> _completeCallback;
};

// Pays every pay-out a window showed in an earlier run but never paid (the run
// ended while it was open) and clears them. Returns the coins paid. Called once at
// start-up, once the profile can be loaded.
int PayPendingCoinAchieve();

// Opens the pay-out window for `coins` given for reason `obtainType` (an ObtainType
// value): the form the finish window's hook takes.
void OpenCoinAchieve(int coins, int obtainType);

// Registers COIN_ACHIEVE, COIN_MOVE and USE_TIP_EFFECT with the "Common" package,
// with the views of the hint button and the coin widgets.
void RegisterCoinWindows();

}  // namespace game
