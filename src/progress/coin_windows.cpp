/*
 * Shows coin pay-outs and the coin and hint animations, and makes sure a pay-out survives a run
 * that ends early. CoinAchieveWindow records its coins in a ledger kept in the preferences when it
 * is constructed, pays them when it is disposed and then removes the entry. PayPendingCoinAchieve
 * pays the entries an earlier run left behind. Both sides share the stored ledger and
 * lastPendingId, and the ledger decides whether a window still has something to pay.
 */
#include "progress/coin_windows.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "framework/sound/sound_paths.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "progress/coin_ledger.h"
#include "ui/Lobby/coin_views.h"

namespace game {

using platform::Log;
using platform::Prefs;

namespace {

// Ids stay unique within a run even if the stored list is wiped meanwhile.
int64_t lastPendingId = 0;

// Missing or unreadable text gives an empty ledger whose sequence is 0 again; RecordPending makes
// up for that with lastPendingId.
CoinLedger LoadLedger() {
  const std::string text = Prefs::GetString(PrefsDef::PENDING_COIN_ACHIEVE, "");
  if (text.empty()) return {};
  auto ledger = ParseCoinLedger(text);
  return ledger ? *ledger : CoinLedger{};
}

void StoreLedger(const CoinLedger& ledger) { Prefs::SetString(PrefsDef::PENDING_COIN_ACHIEVE, DumpCoinLedger(ledger)); }

int64_t RecordPending(int coins) {
  CoinLedger ledger = LoadLedger();
  // Takes the larger of the two counters: with a wiped list (0) and a last id of 7 the next id is
  // 8, and after a restart with a stored 12 it is 13.
  const int64_t id = std::max(ledger.seq, lastPendingId) + 1;
  lastPendingId = ledger.seq = id;
  ledger.items.push_back({id, coins});
  StoreLedger(ledger);
  return id;
}

bool IsPending(int64_t id) {
  const CoinLedger ledger = LoadLedger();
  return std::any_of(ledger.items.begin(), ledger.items.end(), [id](const PendingPayout& p) { return p.id == id; });
}

// Only the entry goes; the sequence is stored again unchanged, so the id is not given to a later
// pay-out.
void ForgetPending(int64_t id) {
  CoinLedger ledger = LoadLedger();
  std::erase_if(ledger.items, [id](const PendingPayout& p) { return p.id == id; });
  StoreLedger(ledger);
}

}  // namespace

// ---- the pay-out window

CoinAchieveWindow::CoinAchieveWindow(int count, ObtainType type, std::function<void()> closeCallback)
    : _requested(count), _type(type), _closeCallback(std::move(closeCallback)) {
  SetModal(true);
  // The amount is fixed here, so the text, the ledger entry and the payment all use the same
  // number.
  _cntAchieve = CharModel::inst().AcceptableGold(count);
  if (_cntAchieve != count)
    Log::Warning("pay-out of " + std::to_string(count) + " coins shown as " + std::to_string(_cntAchieve) +
                 ": the profile accepts no more now");
  // Ids start at 1, so a pendingId_ left at 0 tells PayOnce that there is nothing to pay.
  if (_cntAchieve > 0) pendingId_ = RecordPending(_cntAchieve);
}

// Expects an int count, an ObtainType or int, and optionally a callback; other arguments give
// null.
WindowFactory CoinAchieveWindow::Factory() {
  return [](const WindowArgs& args) -> std::shared_ptr<WindowExtend> {
    if (args.size() != 2 && args.size() != 3) return nullptr;
    const int* count = std::any_cast<int>(&args[0]);
    if (!count) return nullptr;
    ObtainType type;
    if (const auto* t = std::any_cast<ObtainType>(&args[1]))
      type = *t;
    else if (const int* i = std::any_cast<int>(&args[1]))
      type = static_cast<ObtainType>(*i);
    else
      return nullptr;
    std::function<void()> callback;
    if (args.size() == 3 && args[2].has_value()) {
      // any_cast matches the exact type, so the caller must wrap a lambda in std::function<void()>
      // before passing it. An empty third argument counts as no callback.
      const auto* fn = std::any_cast<std::function<void()>>(&args[2]);
      if (!fn) return nullptr;
      callback = *fn;
    }
    return gui::GObject::Create<CoinAchieveWindow>(*count, type, std::move(callback));
  };
}

void CoinAchieveWindow::OnInit() {
  WindowExtend::OnInit();
  _frmAchieve = dynamic_cast<UICoinAchieveFrame*>(contentPane());
  if (!_frmAchieve) {
    Log::Error("CoinAchieveWindow: its content is not a UICoinAchieveFrame");
    return;
  }
  theme_.Follow(_frmAchieve->ctrlTheme);
  if (_frmAchieve->txtContent) _frmAchieve->txtContent->SetText("+" + std::to_string(_cntAchieve));
  if (_frmAchieve->btnReceive)
    _frmAchieve->btnReceive->onClick.Add([this](gui::EventContext& c) { OnCloseBtnClick(c); });
}

// closing_ swallows a second click. `keep` holds the window alive through Close and the callback,
// which is moved out first so it can run only once.
void CoinAchieveWindow::OnCloseBtnClick(gui::EventContext&) {
  if (closing_) return;
  closing_ = true;
  auto keep = self();
  auto callback = std::exchange(_closeCallback, nullptr);
  // The close disposes the window, which pays: the callback sees the new balance.
  Close();
  if (callback) callback();
}

void CoinAchieveWindow::PayOnce() {
  if (paid_) return;
  paid_ = true;
  if (pendingId_ == 0) return;
  // PayPendingCoinAchieve may have paid and cleared the entry while this window was open; paying
  // here too would give the coins twice.
  if (!IsPending(pendingId_)) {
    Log::Info("pay-out of " + std::to_string(_cntAchieve) + " coins was paid at start-up already");
    return;
  }
  // Paid before it is forgotten: a run ending in between pays it again rather than never.
  CharModel::inst().AddGold(_cntAchieve);
  ForgetPending(pendingId_);
}

// Payment hangs on disposal rather than on the button, so closing the window another way pays as
// well. The coin animation opens last, after the balance has changed.
void CoinAchieveWindow::HandleDispose() {
  theme_.Stop();
  _frmAchieve = nullptr;
  WindowExtend::HandleDispose();
  PayOnce();
  WindowManager::Open(WindowId::COIN_MOVE);
}

int PayPendingCoinAchieve() {
  CoinLedger ledger = LoadLedger();
  if (ledger.items.empty()) return 0;
  int paid = 0;
  for (const PendingPayout& p : ledger.items) paid += CharModel::inst().AddGold(p.coins);
  Log::Info("paid " + std::to_string(paid) + " coins of " + std::to_string(ledger.items.size()) +
            " pay-out(s) left open in the last run");
  ledger.items.clear();
  // Keeps later ids of this run above the ones just paid, even if the stored list is wiped
  // afterwards.
  lastPendingId = std::max(lastPendingId, ledger.seq);
  StoreLedger(ledger);
  return paid;
}

// The order and types of the arguments must match what CoinAchieveWindow::Factory unpacks; no
// callback is passed.
void OpenCoinAchieve(int coins, int obtainType) {
  WindowManager::Open(WindowId::COIN_ACHIEVE, nullptr, {coins, static_cast<ObtainType>(obtainType)});
}

// ---- the coin-fly window

void CoinEffectWindow::OnInit() {
  WindowExtend::OnInit();
  _frmCoinMove = dynamic_cast<UICoinMoveFrame*>(contentPane());
  SoundTool::inst().PlaySoundEffect(sound_paths::kCoinMove);
  // The end of the animation is what closes this window, so without one it closes at once instead
  // of staying open.
  if (!_frmCoinMove || !_frmCoinMove->coin_anim) {
    Log::Error("CoinEffectWindow: no coin_anim to play");
    Close();
    return;
  }
  // Closes by window id and captures nothing, so the callback holds no pointer to this window.
  _frmCoinMove->coin_anim->Play([] { WindowManager::Close(WindowId::COIN_MOVE); });
}

// ---- the hint animation

UseTipEffectWindow::UseTipEffectWindow(std::function<void()> completeCallback)
    : _completeCallback(std::move(completeCallback)) {
  SetModal(true);
  fitType = FitScreen::FullScreen;
  modalAlpha = 0;
}

void UseTipEffectWindow::OnInit() {
  WindowExtend::OnInit();
  _frmUseTipEffect = dynamic_cast<UIUseTipEffectFrame*>(contentPane());
  // Shared by the normal end and the missing-animation case, so the caller's callback runs either
  // way. `keep` holds the window through Close, and the exchange empties the member so the
  // callback cannot run twice.
  auto finish = [this] {
    auto keep = self();
    auto callback = std::exchange(_completeCallback, nullptr);
    Close();
    if (callback) callback();
  };
  if (!_frmUseTipEffect || !_frmUseTipEffect->tUseTip) {
    Log::Error("UseTipEffectWindow: no tUseTip to play");
    finish();
    return;
  }
  _frmUseTipEffect->tUseTip->Play(finish);
}

// ---- registration

void RegisterCoinWindows() {
  // USE_TIP_EFFECT has two factories so that it can be opened with or without a completion
  // callback.
  WinTool::AddToPackage(
      "Common", &BindCoinViews,
      {
          {WindowId::COIN_ACHIEVE, CoinAchieveWindow::Factory(), ViewClass<UICoinAchieveFrame>(), true},
          {WindowId::COIN_MOVE, WindowClass<CoinEffectWindow>(), ViewClass<UICoinMoveFrame>(), true},
          {WindowId::USE_TIP_EFFECT,
           WindowClasses({WindowClass<UseTipEffectWindow, std::function<void()>>(), WindowClass<UseTipEffectWindow>()}),
           ViewClass<UIUseTipEffectFrame>(), true},
      });
}

}  // namespace game
