#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/core/global_data.h"
#include "lobby/lobby_defs.h"
#include "progress/mission_manager.h"

namespace game {

// What the hint button of every game window decides: whether the player may have a
// hint and what it costs. The game window decides whether a hint can be shown and
// shows it, through one of two callbacks:
// - calleeInvokeTip: shows a hint at once; true when one was shown (nothing is
//   charged otherwise);
// - calleeDelayInvoke: starts a hint that takes time and calls the completion action
//   it is given once the hint has been given. It takes precedence when both are set.
// The first FREE_TIP_CNT hints of an installation are free, later ones cost
// GAME_TIPS_COST coins. A charged hint is counted for the level (play monitor) and
// for the missions (USE_TIP). The view (UIAdGameTipsCom) derives from this and shows
// the free or paid page in OnStateChanged.
class HintButton {
 public:
  static constexpr int kFreeTips = GlobalData::FREE_TIP_CNT;
  static constexpr int kTipCost = GlobalData::GAME_TIPS_COST;

  HintButton();
  virtual ~HintButton();
  HintButton(const HintButton&) = delete;
  HintButton& operator=(const HintButton&) = delete;

  DelegateDef::calleeVoid2Bool calleeInvokeTip;
  DelegateDef::calleeDelayInvoke calleeDelayInvoke;

  // The click: the delayed form when its callback is set, else the direct one.
  void OnTipClick();
  // `forceFree` gives a hint without any charge or counting.
  void DirectTip(bool forceFree);
  // One delayed hint at a time: a press while one is under way does nothing. The
  // price is taken when the window completes the hint, from what is left then.
  void DelayTip(bool forceFree);
  // Recomputes the free state from the stored count of free hints used.
  void UpdateState();
  // The result of calleeInvokeTip, false without one.
  bool InvokeTips();

  bool isFree() const { return _isFree; }
  // A delayed hint was started and has neither completed nor been dropped by the
  // window (a completion action that is discarded uncalled ends it too).
  bool delayPending() const { return !pending_.expired(); }

  // When the player came from the free-hint reminder: clears that flag and offers
  // one hint free in a message box. Nothing otherwise.
  void OfferReminderTip();

  // Where charged hints are counted for the missions (tests replace it).
  static inline std::function<void(MissionCheckType, int, GameName, const std::string&)> countMission =
      &MissionManager::AddCheckCount;

 protected:
  // After every UpdateState.
  virtual void OnStateChanged(bool /*isFree*/) {}
  // Drops both callbacks and any delayed hint under way (the view's dispose).
  void DetachHint();

 private:
  struct Pending;
  // The price of one hint that was given: a free hint while any is left, else the
  // coins. False (with a Warning) when neither is there any more.
  static bool TakeCharge();
  static bool CanAfford(bool free);
  static void CountCharged();

  bool _isFree = false;
  std::weak_ptr<Pending> pending_;
  // Lets the reminder's box and the completions know whether this button still lives.
  std::shared_ptr<HintButton*> alive_;
};

}  // namespace game
