/*
 * Checks whether the player can have a hint, lets the game window show it, and takes the price
 * only once it has been given. The direct path shows and charges within one call; the delayed path
 * hands the window a completion action that charges when it is called. Either callback may outlast
 * or destroy the button, so the code that runs afterwards reaches it through a weak handle to
 * alive_ and does without it when it is gone.
 */
#include "progress/hint_button.h"

#include <utility>

#include "framework/langue/game_text.h"
#include "framework/window/game.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "platform/core/log.h"
#include "progress/char_model.h"
#include "progress/coin_tips.h"
#include "shell/notification_center.h"

namespace game {

// One delayed hint under way. The completion action the window holds owns it, so
// when the window drops that action uncalled the hint is over as well.
struct HintButton::Pending {
  bool forceFree = false;
  // Set by the first completion, so calling the action again charges nothing.
  bool done = false;
};

HintButton::HintButton() : alive_(std::make_shared<HintButton*>(this)) {}

// Weak holders find an expired handle or a null pointer once the button is gone.
HintButton::~HintButton() { *alive_ = nullptr; }

void HintButton::OnTipClick() {
  if (calleeDelayInvoke)
    DelayTip(false);
  else
    DirectTip(false);
}

void HintButton::UpdateState() {
  _isFree = CharModel::inst().FreeTipCnt() < kFreeTips;
  OnStateChanged(_isFree);
}

bool HintButton::InvokeTips() {
  auto fn = calleeInvokeTip;
  return fn ? fn() : false;
}

bool HintButton::CanAfford(bool free) { return free || CharModel::inst().gold >= kTipCost; }

// Looks at the free hints and the coins afresh, because both may have changed between the press
// and the completion.
bool HintButton::TakeCharge() {
  CharModel& model = CharModel::inst();
  if (model.FreeTipCnt() < kFreeTips) {
    model.CostFreeTipOnce();
    return true;
  }
  if (model.gold >= kTipCost) {
    model.UseGold(kTipCost);
    CoinTips::Spent(kTipCost);
    return true;
  }
  platform::Log::Warning("hint given but not paid: no free hint left and " + std::to_string(model.gold) +
                         " coins are fewer than " + std::to_string(kTipCost));
  return false;
}

void HintButton::CountCharged() {
  GamePlayMonitor::UseTipOnce();
  if (countMission)
    countMission(MissionCheckType::USE_TIP, 1, GameSltInfo::name,
                 GamePlayMonitor::MissionLevelKey(GameSltInfo::mode, GameSltInfo::num));
}

void HintButton::DirectTip(bool forceFree) {
  // The window's callback may close the window (and this button) while it runs.
  auto invoke = calleeInvokeTip;
  if (forceFree) {
    if (invoke) invoke();
    return;
  }
  UpdateState();
  // Kept in a local because the member may be gone after the callback, and so that the charge
  // matches what CanAfford approved.
  const bool free = _isFree;
  if (!invoke) return;
  if (!CanAfford(free)) {
    CoinTips::NotEnough();
    return;
  }
  std::weak_ptr<HintButton*> self = alive_;
  // False means that no hint was shown, so neither a free hint nor coins are taken.
  if (!invoke()) return;
  CharModel& model = CharModel::inst();
  if (free) {
    model.CostFreeTipOnce();
  } else {
    model.UseGold(kTipCost);
    CoinTips::Spent(kTipCost);
  }
  CountCharged();
  if (auto owner = self.lock(); owner && *owner) (*owner)->UpdateState();
}

void HintButton::DelayTip(bool forceFree) {
  if (delayPending()) return;
  auto invoke = calleeDelayInvoke;
  if (!invoke) return;
  if (!forceFree) {
    UpdateState();
    if (!CanAfford(_isFree)) {
      CoinTips::NotEnough();
      return;
    }
  }
  auto pending = std::make_shared<Pending>();
  pending->forceFree = forceFree;
  // Set before the window is called, since the window may run the completion at once and that
  // clears it again.
  pending_ = pending;
  std::weak_ptr<HintButton*> self = alive_;
  auto completion = [pending, self] {
    if (pending->done) return;
    pending->done = true;
    auto owner = self.lock();
    HintButton* button = owner ? *owner : nullptr;
    // Ends the pending state even if the window keeps the used action. The comparison spares a
    // newer hint, which can have started after DetachHint dropped this one.
    if (button && button->pending_.lock() == pending) button->pending_.reset();
    if (pending->forceFree) return;
    // The hint has been shown already: a failed charge cannot take it back, so the
    // level still counts it as helped; only a paid hint counts for the missions.
    if (TakeCharge())
      CountCharged();
    else
      GamePlayMonitor::UseTipOnce();
    if (button) button->UpdateState();
  };
  invoke(std::move(completion));
}

void HintButton::OfferReminderTip() {
  NotificationCenter& center = NotificationCenter::inst();
  if (!center.showTips()) return;
  // Cleared before the box opens, so the offer is made once whatever the player answers.
  center.setShowTips(false);
  std::weak_ptr<HintButton*> self = alive_;
  Game::ShowConfirmWindow(GameText::NOTIFICATION_5(), [self] {
    auto owner = self.lock();
    HintButton* button = owner ? *owner : nullptr;
    if (!button) return;
    if (button->calleeDelayInvoke)
      button->DelayTip(true);
    else
      button->DirectTip(true);
  });
}

void HintButton::DetachHint() {
  calleeInvokeTip = nullptr;
  calleeDelayInvoke = nullptr;
  // Only the button forgets the hint: a completion action the window still holds can be called and
  // charges as before.
  pending_.reset();
}

}  // namespace game
