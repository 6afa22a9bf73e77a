/*
 * Shows the seven-day calendar and turns a press into a paid claim. OnInit checks the content,
 * fills the day buttons, attaches the listeners and asks for the mask prefab, which OnMaskLoaded
 * lays over the double button. Obtain and the frame's close button lead to Claim(1), a successful
 * video result to Claim(2). Claim takes the day from SevenRewardTool, opens the coin window with
 * the amount, raises the profile's count and has the tool store it. HandleDispose takes the
 * listeners and the mask copy away again.
 */
#include "progress/seven_reward_window.h"

#include <string>

#include "framework/core/message.h"
#include "framework/core/text_tool.h"
#include "framework/langue/game_text.h"
#include "framework/resource/asset_manager.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "platform/scene/rect_transform.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/daily_data_model.h"
#include "progress/seven_reward_tool.h"
#include "shell/rmt_cfg.h"
#include "ui/Lobby/reward_views.h"

namespace game {
SevenRewardWindow::SevenRewardWindow() { SetModal(true); }

void SevenRewardWindow::OnInit() {
  WindowExtend::OnInit();
  // The other methods rely on this pointer; with the wrong content it stays null, and the setup
  // below is skipped.
  _frmSevenDayReward = dynamic_cast<UISevenDayReward*>(contentPane());
  if (!_frmSevenDayReward) {
    platform::Log::Error("SevenRewardWindow: its content is not a UISevenDayReward");
    return;
  }
  InitView();
  InitControl();
  LoadMaskButton();
}

void SevenRewardWindow::InitView() {
  _lstRewardButton.clear();
  // Null buttons are kept in the list, so that a position in it remains the day index.
  for (UIBtnDayReward* b : _frmSevenDayReward->btnDays) _lstRewardButton.push_back(b);
  SetRewardButtonState();
  SetVideoState();
  theme_.Follow(_frmSevenDayReward->ctrlTheme);
  for (UIBtnDayReward* b : _lstRewardButton)
    if (b) theme_.Follow(b->ctrlTheme);
  if (_frmSevenDayReward->btnDouble) theme_.Follow(_frmSevenDayReward->btnDouble->ctrlTheme);
}

void SevenRewardWindow::InitControl() {
  // The callbacks capture `this`, so their tokens are kept for RemoveControl to detach them.
  if (gui::GButton* b = _frmSevenDayReward->btnObtain) obtainClick_ = b->onClick.Add([this] { OnClickObtain(); });
  if (gui::GButton* b = _frmSevenDayReward->btnDouble) doubleClick_ = b->onClick.Add([this] { OnClickDouble(); });
  videoToken_ = Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, [this](const std::any& a) { SetVideoState(a); });
}

// Also works when OnInit stopped early: the view pointer is then null and the video token 0, so
// neither is used.
void SevenRewardWindow::RemoveControl() {
  if (_frmSevenDayReward) {
    if (gui::GButton* b = _frmSevenDayReward->btnObtain) b->onClick.Remove(obtainClick_);
    if (gui::GButton* b = _frmSevenDayReward->btnDouble) b->onClick.Remove(doubleClick_);
  }
  obtainClick_ = doubleClick_ = 0;
  if (videoToken_) Message::RemoveListener(MsgType::AD_VIDEO_STATE_CHANGE, videoToken_);
  videoToken_ = 0;
  theme_.Stop();
}

void SevenRewardWindow::SetRewardButtonState() {
  const int d = SevenRewardTool::inst().DayIndex();
  for (size_t i = 0; i < _lstRewardButton.size(); ++i) {
    UIBtnDayReward* b = _lstRewardButton[i];
    if (!b) continue;
    const int day = static_cast<int>(i);
    // Days up to and including the one about to be claimed show as received. With d = 2, buttons
    // 0, 1 and 2 are "received" and 3 to 6 "unreceived".
    if (b->rewardState) b->rewardState->SetSelectedPage(day <= d ? "received" : "unreceived");
    // The index counts from 0 but the label from 1, so index 2 reads as day 3.
    if (b->txtDay) b->txtDay->SetText(TextTool::Format(GameText::SEVEN_REWARD_1(), {std::to_string(day + 1)}));
    if (b->txtRewardNum) b->txtRewardNum->SetText("+" + std::to_string(SevenRewardTool::DayAmount(day)));
  }
}

// The message's value is ignored: whatever the video state, both buttons end up enabled.
void SevenRewardWindow::SetVideoState(const std::any&) {
  if (!_frmSevenDayReward) return;
  if (gui::GButton* b = _frmSevenDayReward->btnObtain) b->SetEnabled(true);
  if (gui::GButton* b = _frmSevenDayReward->btnDouble) b->SetEnabled(true);
}

void SevenRewardWindow::RefreshGameTheme() { theme_.Refresh(); }

// Closing by the frame's button claims the single amount, so the day is not lost.
void SevenRewardWindow::OnCloseBtnClick(gui::EventContext&) { OnClickObtain(); }

void SevenRewardWindow::OnClickObtain() { Claim(1); }

// Pays nothing by itself; the doubled amount comes through OnVideoClose(true). The daily trap is
// reported while its count is below the limit from RmtCfg.
void SevenRewardWindow::OnClickDouble() {
  _canVideoReward = false;
  DailyDataModel& daily = DailyDataModel::inst();
  if (daily.fbNativeAdTrapCnt() < RmtCfg::inst().FbNativeAdTrapCount()) daily.OnFbNativeAdDailyTrap();
}

// A false result leaves the window open and unclaimed, so the single reward can still be taken.
void SevenRewardWindow::OnVideoClose(bool param) {
  _canVideoReward = param;
  if (param) Claim(2);
}

void SevenRewardWindow::Claim(int times) {
  // The obtain button and the frame's close button may both fire before the close.
  if (claimed_) return;
  // Set before any window call, so a second press during the steps below returns at once.
  claimed_ = true;
  SevenRewardTool& tool = SevenRewardTool::inst();
  if (!tool.IsDueToday()) {
    platform::Log::Warning("seven-day reward already claimed today; nothing paid");
    WindowManager::Close(windowId);
    return;
  }
  // Tested before the count or the date changes, so a refusal here leaves the calendar as it was.
  if (!WindowManager::IsRegistered(WindowId::COIN_ACHIEVE) || WindowManager::Opened(WindowId::COIN_ACHIEVE) ||
      WindowManager::Opening(WindowId::COIN_ACHIEVE)) {
    // Without the pay-out window the coins could not arrive: keep the day for later.
    platform::Log::Warning("seven-day reward: the coin window cannot open now; the day stays unclaimed");
    // Lifts the guard so that the player can press again once the coin window is free.
    claimed_ = false;
    return;
  }
  // Read before the count is raised, because it picks the amount. For d = 6 and times = 2, twice
  // the amount of index 6 is paid, the count becomes 7, and the save below wraps it to 0.
  const int d = tool.DayIndex();
  WindowManager::Open(WindowId::COIN_ACHIEVE, nullptr, {times * SevenRewardTool::DayAmount(d), ObtainType::OT_SEVEN_REWARD});
  CharModel::inst().rewardDayCount = d + 1;
  SaveRewardInfo();
  WindowManager::Close(windowId);
}

void SevenRewardWindow::SaveRewardInfo() { SevenRewardTool::inst().SaveRewardInfo(); }

void SevenRewardWindow::LoadMaskButton() {
  AssetManager::LoadPrefab(MASK_BUTTON_PREFAB,
                           [this](std::shared_ptr<platform::ObjectTemplate> prefab, const std::string&) {
                             OnMaskLoaded(std::move(prefab));
                           });
}

void SevenRewardWindow::OnMaskLoaded(std::shared_ptr<platform::ObjectTemplate> prefab) {
  // The load may bring no prefab, and a window without its view has nothing to cover.
  if (!prefab || !_frmSevenDayReward) return;
  // Kept as a member, so the template stays alive while the window uses it.
  _maskBtnPrefab = std::move(prefab);
  UIBtnDouble* target = _frmSevenDayReward->btnDouble;
  if (!target || !platform::World::Current()) return;
  platform::GameObject* copy = platform::Instantiate(_maskBtnPrefab.get());
  if (!copy) return;
  // Lets HandleDispose find the copy and destroy it.
  maskCopy_ = platform::Ref<platform::GameObject>(copy);
  if (platform::Transform* btn = copy->transform().Find("btnMask")) {
    // The engine's y axis points up.
    btn->localPosition = {target->x(), -target->y(), 0};
    if (auto* rect = btn->gameObject()->GetComponent<platform::ui::RectTransform>())
      rect->SetSize({target->width(), target->height()});
  } else {
    platform::Log::Warning(std::string(MASK_BUTTON_PREFAB) + " has no child btnMask");
  }
  auto holder = gui::GObject::Create<gui::GGraph>();
  holder->name = "btnMaskHolder";
  // The holder takes no touches itself, so it does not get in the way of the button.
  holder->SetTouchable(false);
  maskHolder = holder.get();
  _frmSevenDayReward->AddChild(holder);
}

// Gives up the window's share of the template; the copy made from it stays until HandleDispose.
void SevenRewardWindow::DisposeView() {
  _maskBtnPrefab.reset();
}

void SevenRewardWindow::HandleDispose() {
  // Runs before the base class disposes the window, since it still reaches for the view's buttons.
  RemoveControl();
  if (platform::GameObject* copy = maskCopy_.get()) platform::GameObject::Destroy(copy);
  maskCopy_ = {};
  WindowExtend::HandleDispose();
}

void RegisterSevenRewardWindows() {
  WinTool::AddToPackage("Lobby", &BindSevenRewardViews,
                        {{WindowId::LB_SEVENT_REWARD, WindowClass<SevenRewardWindow>(), ViewClass<UISevenDayReward>(),
                          true}});
}

}  // namespace game
