/*
 * Runs the three wheels from spin to payment. The first wheel chooses its slot itself and hands it
 * to a separate prize window, while the other two spin when the shared model reports a slot and
 * pay it themselves. PlayRouletteSpin chains spin, landing and a callback for all of them, and a
 * short timer then leads to the prize. Coins go through the pay-out window, hints through a
 * confirm window and the FREE_USE_TIP message. Timers and listeners are registered under the
 * window as owner, so disposal can remove them.
 */
#include "progress/roulette_windows.h"

#include <any>
#include <string>
#include <utility>

#include "framework/core/message.h"
#include "framework/langue/game_text.h"
#include "framework/time/time_manager.h"
#include "framework/window/game.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/transition.h"
#include "progress/coin_windows.h"
#include "progress/daily_data_model.h"
#include "ui/Lobby/roulette_views.h"

namespace game {

namespace {

using Fn = std::function<void()>;

// Coins through the pay-out window; `done` runs after it has closed.
void PayCoins(int coins, Fn done) {
  // The callback is appended only when there is one, so the pay-out window gets two or three
  // arguments.
  WindowArgs args{coins, ObtainType::OT_ROULETTE};
  if (done) args.emplace_back(std::move(done));
  WindowManager::Open(WindowId::COIN_ACHIEVE, nullptr, std::move(args));
}

// A won hint: the hint-use animation first, then the game windows take it.
void OpenUseTipEffect() {
  // Wrapping the lambda in Fn gives the argument the std::function type instead of the closure's
  // own type.
  WindowManager::Open(WindowId::USE_TIP_EFFECT, nullptr, {Fn([] { Message::Send(MsgType::FREE_USE_TIP); })});
}

// The result points into a static table and stays valid after the window has gone; an index
// outside 0 to 5 gives null.
const RouletteRewardStruct* SlotOf(const RouletteDefine::Table& table, int index, const char* wheel) {
  if (index >= 0 && index < RouletteDefine::SLOT_COUNT) return &table[static_cast<size_t>(index)];
  platform::Log::Warning(std::string(wheel) + ": no slot " + std::to_string(index) + "; nothing is paid");
  return nullptr;
}

}  // namespace

void PlayRouletteSpin(UIRouletteFrameBase* view, int slot, float delay, OwnerKey owner, Fn landed) {
  // Both animations are looked up first and each may be missing on its own: a null view simply
  // yields two nulls, and `landed` is still reached.
  gui::Transition* landing = view ? view->LandingOf(slot) : nullptr;
  gui::Transition* spin = view ? view->Spin() : nullptr;
  // Landing names count from one, so slot 4 is reported as "rotate_over5".
  if (!landing)
    platform::Log::Warning("Roulette: no landing \"rotate_over" + std::to_string(slot + 1) +
                           "\"; the prize is paid without it");
  auto land = [landing, landed = std::move(landed)] {
    if (landing)
      landing->Play(landed);
    else if (landed)
      landed();
  };
  if (spin) {
    spin->Play(1, delay, std::move(land));
    return;
  }
  platform::Log::Warning("Roulette: no spin \"rotate_star\"; going on without it");
  // Without a spin the delay is still kept, by a timer under `owner` that the window's disposal
  // removes. With no delay the landing starts inside this call.
  if (delay > 0)
    TimeManager::Add(delay, std::move(land), false, owner);
  else
    land();
}

// ---- the first wheel

RouletteWindow::RouletteWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void RouletteWindow::OnInit() {
  WindowExtend::OnInit();
  _frmRoulette = dynamic_cast<UIRouletteFrame*>(contentPane());
  if (!_frmRoulette) platform::Log::Error("RouletteWindow: its content is not a UIRouletteFrame");
  // The flag is shared through the model, so a grant from an earlier opening has to be cleared or
  // this one would get no extra spin.
  RouletteModel::inst().SetRewardedRouletteCount(false);
  if (_frmRoulette && _frmRoulette->btnBack) _frmRoulette->btnBack->onClick.Add([this] { OnBackClick(); });
  if (_frmRoulette && _frmRoulette->btnStartRoulette)
    _frmRoulette->btnStartRoulette->onClick.Add([this] { OnStartRoulette(); });
  // Registered with this as owner, which is what RemoveOwner in HandleDispose goes by.
  Message::AddListener(MsgType::REWARD_ROULETTE_COUNT, [this] { OnRewardRouletteCount(); }, this);
}

void RouletteWindow::HandleDispose() {
  // The reward timer captures this, so it must not outlive the window.
  TimeManager::Remove(OwnerKey(this));
  Message::RemoveOwner(this);
  WindowExtend::HandleDispose();
}

void RouletteWindow::OnBackClick() { WindowManager::Close(WindowId::ROULETTE); }

// The cases are tried in order: the very first spin, then the daily limit, then the weighted draw.
// Both fixed cases give slot 4. With two coin prizes already taken without a video today the count
// reaches the limit of 2, and no draw is made.
int RouletteWindow::ChooseSlot() {
  platform::Preferences& prefs = platform::Preferences::Current();
  if (!prefs.HasKey(PrefsDef::IS_FIRST_ROULETTE_REWARD)) {
    // Only the key's presence is tested here, not its value. It is written before the wheel turns,
    // so closing the window during the first spin still uses up the fixed result.
    prefs.SetInt(PrefsDef::IS_FIRST_ROULETTE_REWARD, 0);
    return RouletteDefine::FIRST_REWARD;
  }
  if (DailyDataModel::inst().rouletteCoinNotWatchAd() >= RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT)
    return RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_REWARD;
  return RouletteDefine::Draw(RouletteDefine::REWARD_LIST);
}

void RouletteWindow::OnStartRoulette() {
  if (spinning_) return;  // one spin at a time, whatever reaches the button
  // Stays set through the spin, the landing and the half-second wait, so a direct call cannot
  // start a second draw while a prize is pending.
  spinning_ = true;
  if (_frmRoulette && _frmRoulette->btnStartRoulette) _frmRoulette->btnStartRoulette->SetEnabled(false);
  const int slot = ChooseSlot();
  lastSlot_ = slot;
  // The slot is captured by value, so the prize window gets exactly the slot the wheel landed on.
  PlayRouletteSpin(_frmRoulette, slot, 0, this, [this, slot] {
    TimeManager::Add(
        kRewardDelay,
        [this, slot] {
          // This allows a new spin in code, but the button stays disabled until
          // OnRewardRouletteCount enables it.
          spinning_ = false;
          WindowManager::Open(WindowId::ROULETTE_REWARD, nullptr, {slot});
        },
        false, this);
  });
}

void RouletteWindow::OnRewardRouletteCount() {
  if (!_frmRoulette) return;
  // Page 1 is the state with the extra spin granted; the model's flag was set just before this
  // message was sent by the prize callback.
  if (_frmRoulette->ctrlRewardRouletteCount) _frmRoulette->ctrlRewardRouletteCount->SetSelectedIndex(1);
  if (_frmRoulette->btnStartRoulette) _frmRoulette->btnStartRoulette->SetEnabled(true);
}

// ---- the first wheel's prize

RouletteRewardWindow::RouletteRewardWindow(int rewardIndex) : _rewardIndex(rewardIndex) {
  // A bad index leaves the default struct, whose type is NOTHING, so the window can still open and
  // close without paying.
  if (const RouletteRewardStruct* s = SlotOf(RouletteDefine::REWARD_LIST, rewardIndex, "RouletteRewardWindow"))
    _rewardStruct = *s;
  SetModal(true);
  fitType = FitScreen::Center;
}

void RouletteRewardWindow::OnInit() {
  WindowExtend::OnInit();
  _frmRouletteReward = dynamic_cast<UIRouletteRewardFrame*>(contentPane());
  if (!_frmRouletteReward) {
    platform::Log::Error("RouletteRewardWindow: its content is not a UIRouletteRewardFrame");
    return;
  }
  // The slot index doubles as the page number, so a controller with fewer pages keeps its current
  // page.
  if (_frmRouletteReward->ctrlRewardType && _rewardIndex >= 0 &&
      _rewardIndex < _frmRouletteReward->ctrlRewardType->pageCount())
    _frmRouletteReward->ctrlRewardType->SetSelectedIndex(_rewardIndex);
  if (_frmRouletteReward->btnReward) _frmRouletteReward->btnReward->onClick.Add([this] { OnRewardBtnClick(); });
}

void RouletteRewardWindow::OnRewardBtnClick() {
  const RouletteRewardStruct& r = _rewardStruct;
  // A hint needs no video when the video adds nothing: Tip(1, 1) passes with 1 <= 1 and is paid
  // here, while Tip(0, 1) fails and gets the notice. A NOTHING slot matches neither branch, so the
  // button does nothing for it.
  if (r.rewardType == RouletteRewardType::USE_TIP && r.adRewardCount <= r.rewardCount) {
    RewardHandle(false);
    CloseHandle();
  } else if (r.rewardType == RouletteRewardType::USE_TIP || r.rewardType == RouletteRewardType::ADD_COIN) {
    // These need a video, and there is none to show.
    Game::ShowConfirmWindow(GameText::COMMON_6(), nullptr);
  }
}

// Closing takes the smaller prize: slot 0 pays 10 coins instead of 40, and slot 4 pays no hint.
void RouletteRewardWindow::OnCloseBtnClick(gui::EventContext&) {
  RewardHandle(false);
  CloseHandle();
}

// Pass true only for a video that earned its reward; false has the same effect as closing.
void RouletteRewardWindow::OnVideoClose(bool reward) {
  RewardHandle(reward);
  CloseHandle();
}

void RouletteRewardWindow::RewardHandle(bool isAdReward) {
  if (paid_) return;  // a second close or click in the same frame pays nothing more
  // Set before anything is opened, so a call that comes back in while paying is already turned
  // away.
  paid_ = true;
  RouletteModel& model = RouletteModel::inst();
  DailyDataModel& daily = DailyDataModel::inst();
  const RouletteRewardStruct& r = _rewardStruct;
  switch (r.rewardType) {
    case RouletteRewardType::USE_TIP:
      // Tip(1, 1) gives its hint either way; Tip(0, 1) gives it only with a video.
      if (r.rewardCount > 0 || (isAdReward && r.adRewardCount >= 1))
        Game::ShowConfirmWindow(GameText::COMMON_10(), &OpenUseTipEffect);
      // A hint taken with a video resets a daily count that has reached its limit, so the first
      // wheel draws again. Without a video only the session count rises.
      if (!isAdReward)
        ++model.notWatchAdCount;
      else if (daily.rouletteCoinNotWatchAd() >= RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT)
        daily.SetRouletteCoinNotWatchAd(0);
      break;
    case RouletteRewardType::ADD_COIN: {
      // Coins without a video move the day towards the limit ChooseSlot checks. Coins with a video
      // earn an extra spin, but once per opening, since the flag is set when the spin is granted.
      if (!isAdReward)
        daily.SetRouletteCoinNotWatchAd(daily.rouletteCoinNotWatchAd() + 1);
      else if (!model.rewardedRouletteCount())
        _isRouletteCountReward = true;
      const bool extraSpin = _isRouletteCountReward;
      // Runs after this window has gone: it keeps only what it needs.
      PayCoins(isAdReward ? r.adRewardCount : r.rewardCount, [extraSpin] {
        // CloseHandle also closes the wheel when there is no extra spin, so the Opened check below
        // allows for a wheel that has already gone.
        if (extraSpin) {
          // The flag is set before the message, so code reacting to the message already sees the
          // extra spin as granted.
          RouletteModel::inst().SetRewardedRouletteCount(true);
          Message::Send(MsgType::REWARD_ROULETTE_COUNT);
        } else if (WindowManager::Opened(WindowId::ROULETTE)) {
          WindowManager::Close(WindowId::ROULETTE);
        }
      });
      if (!isAdReward) ++model.notWatchAdCount;
      break;
    }
    case RouletteRewardType::NOTHING:
      if (!isAdReward) ++model.notWatchAdCount;
      break;
  }
}

void RouletteRewardWindow::CloseHandle() {
  // Copied before Close, because members should not be read once this window has been closed.
  // RewardHandle must have run by now, as it decides this value.
  const bool keepWheel = _isRouletteCountReward;
  WindowManager::Close(WindowId::ROULETTE_REWARD);
  if (!keepWheel && WindowManager::Opened(WindowId::ROULETTE)) WindowManager::Close(WindowId::ROULETTE);
}

// ---- the second wheel

Roulette2Window::Roulette2Window() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void Roulette2Window::OnInit() {
  WindowExtend::OnInit();
  _modelRoulette = &RouletteModel::inst();
  _frmRoulette2 = dynamic_cast<UIRoulette2Frame*>(contentPane());
  if (!_frmRoulette2) platform::Log::Error("Roulette2Window: its content is not a UIRoulette2Frame");
  if (_frmRoulette2 && _frmRoulette2->btnBack)
    _frmRoulette2->btnBack->onClick.Add([this](gui::EventContext& ctx) { OnCloseBtnClick(ctx); });
  if (_frmRoulette2 && _frmRoulette2->btnStartRoulette)
    _frmRoulette2->btnStartRoulette->onClick.Add([this] { OnStartRouletteClick(); });
  // Both listeners have to be in place before the controller call at the end, which sends an
  // event.
  _modelRoulette->AddListener(RouletteEvent::REWARD_UPDATE, [this] { OnRouletteRewardUpdate(); }, this);
  _modelRoulette->AddListener(RouletteEvent::REWARD_ROULETTE_COUNT_UPDATE, [this] { OnRewardRouletteCountUpdate(); },
                              this);
  // Clears the extra-spin flag, and the resulting event puts the view on page 0 and enables the
  // start button.
  _roulette2Controller.Roulette2WindowOpenedHandle();
}

void Roulette2Window::HandleDispose() {
  TimeManager::Remove(OwnerKey(this));
  // The listeners are removed from the same model they were added to; the null pointer then makes
  // any later handler return early.
  if (_modelRoulette) _modelRoulette->RemoveOwner(this);
  _modelRoulette = nullptr;
  WindowExtend::HandleDispose();
}

void Roulette2Window::OnStartRouletteClick() { _roulette2Controller.StartRoulette(); }

void Roulette2Window::OnRewardRouletteCountUpdate() {
  if (!_frmRoulette2 || !_modelRoulette) return;
  // Page 0 is a fresh opening and page 1 one with its extra spin granted; the button is enabled in
  // both cases.
  if (_frmRoulette2->ctrlRewardRouletteCount)
    _frmRoulette2->ctrlRewardRouletteCount->SetSelectedIndex(_modelRoulette->rewardedRouletteCount() ? 1 : 0);
  if (_frmRoulette2->btnStartRoulette) _frmRoulette2->btnStartRoulette->SetEnabled(true);
}

void Roulette2Window::ShowRouletteReward() {
  if (!_modelRoulette) return;
  if (_frmRoulette2 && _frmRoulette2->btnStartRoulette) _frmRoulette2->btnStartRoulette->SetEnabled(false);
  // The slot is not captured: ShowRewardConfirm reads rewardIndex again, so the model must keep it
  // unchanged until the prize is paid. The spin starts after 1 s, and the prize follows 0.5 s
  // after the landing.
  PlayRouletteSpin(_frmRoulette2, _modelRoulette->rewardIndex(), kSpinDelay, this, [this] {
    TimeManager::Add(kRewardDelay, [this] { ShowRewardConfirm(); }, false, this);
  });
}

void Roulette2Window::ShowRewardConfirm() {
  if (!_modelRoulette) return;
  const RouletteRewardStruct* r = SlotOf(RouletteDefine::REWARD_LIST2, _modelRoulette->rewardIndex(), "Roulette2Window");
  if (!r) return;
  if (r->rewardType == RouletteRewardType::USE_TIP) {
    Game::ShowConfirmWindow(GameText::COMMON_10(), [] { Message::Send(MsgType::FREE_USE_TIP); });
    Close();
  } else if (r->rewardType == RouletteRewardType::ADD_COIN) {
    PayCoins(r->rewardCount, nullptr);
    // The first coin prize of an opening grants the extra spin and keeps the wheel open; the next
    // one finds the flag set and closes it. A hint closes the wheel at once.
    if (!_modelRoulette->rewardedRouletteCount())
      _roulette2Controller.RewardRouletteCount();
    else
      Close();
  }
}

// ---- the third wheel

Roulette3Window::Roulette3Window() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void Roulette3Window::OnInit() {
  WindowExtend::OnInit();
  _modelRoulette = &RouletteModel::inst();
  _frmRoulette3 = dynamic_cast<UIRoulette3Frame*>(contentPane());
  if (!_frmRoulette3) platform::Log::Error("Roulette3Window: its content is not a UIRoulette3Frame");
  _modelRoulette->AddListener(RouletteEvent::REWARD_UPDATE, [this] { OnRouletteRewardUpdate(); }, this);
  // This must stay last: it draws immediately, and the REWARD_UPDATE it causes starts the spin,
  // which needs the listener, the model and the view set above.
  _roulette3Controller.Roulette3WindowOpenedHandle();
}

void Roulette3Window::HandleDispose() {
  TimeManager::Remove(OwnerKey(this));
  if (_modelRoulette) _modelRoulette->RemoveOwner(this);
  _modelRoulette = nullptr;
  WindowExtend::HandleDispose();
}

void Roulette3Window::ShowRouletteReward() {
  if (!_modelRoulette) return;
  // As with the second wheel, the slot is read here for the landing and again for the payment, so
  // both must see the same stored index.
  PlayRouletteSpin(_frmRoulette3, _modelRoulette->rewardIndex(), kSpinDelay, this, [this] {
    TimeManager::Add(kRewardDelay, [this] { ShowRewardConfirm(); }, false, this);
  });
}

void Roulette3Window::ShowRewardConfirm() {
  if (!_modelRoulette) return;
  const RouletteRewardStruct* r = SlotOf(RouletteDefine::REWARD_LIST3, _modelRoulette->rewardIndex(), "Roulette3Window");
  if (!r) return;
  if (r->rewardType == RouletteRewardType::ADD_COIN) {
    // The plain count is paid, so slot 5 gives 100 coins. No callback is passed, because the wheel
    // closes right here instead of waiting for the pay-out window.
    PayCoins(r->rewardCount, nullptr);
    Close();
  } else if (r->rewardType == RouletteRewardType::USE_TIP) {
    Game::ShowConfirmWindow(GameText::COMMON_10(), [] { Message::Send(MsgType::FREE_USE_TIP); });
    Close();
  }
}

// ---- hooks and registration

void ResetRouletteVideoCount() { RouletteModel::inst().notWatchAdCount = 0; }
// Goes through the setter so that listeners hear of the reset; the video count above is a plain
// field and changes silently.
void ResetRouletteTryCount() { RouletteModel::inst().SetTryCount(0); }

// The prize window is registered with an int constructor argument, which has to match the slot
// that the first wheel passes to Open.
void RegisterRouletteWindows() {
  WinTool::AddToPackage("Common", &BindRouletteCommonViews, {});
  WinTool::AddToPackage(
      "Lobby", &BindRouletteLobbyViews,
      {
          {WindowId::ROULETTE, WindowClass<RouletteWindow>(), ViewClass<UIRouletteFrame>(), true},
          {WindowId::ROULETTE2, WindowClass<Roulette2Window>(), ViewClass<UIRoulette2Frame>(), true},
          {WindowId::ROULETTE3, WindowClass<Roulette3Window>(), ViewClass<UIRoulette3Frame>(), true},
          {WindowId::ROULETTE_REWARD, WindowClass<RouletteRewardWindow, int>(), ViewClass<UIRouletteRewardFrame>(),
           true},
      });
}

}  // namespace game
