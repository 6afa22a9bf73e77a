/*
 * Fills the settings page, wires its bars and keeps them in step with the stored state. Presses
 * don't redraw anything directly: they change the sound or notification state, and the messages
 * that follow call the Refresh methods. OnInit registers those listeners last, and HandleDispose
 * removes them together with the theme links.
 */
#include "framework/window/setting_window.h"

#include "framework/core/message.h"
#include "framework/langue/game_text.h"
#include "framework/langue/langue_def.h"
#include "framework/langue/langue_model.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"

namespace game {

void SettingWindow::OnInit() {
  // The base runs first, as the background and the content pane used below come from it.
  CoinBackWindow::OnInit();
  if (_modalBG) {
    // The background is shared with other windows of this base, so the page puts in its own title
    // and hides the back button.
    if (_modalBG->txtTitle) _modalBG->txtTitle->SetText(GameText::COMMON_8());
    if (_modalBG->btnBack) _modalBG->btnBack->SetVisible(false);
  }
  uiPanel = dynamic_cast<UISettingWindow*>(contentPane());
  UISettingBtnFrame* bars = uiPanel ? uiPanel->frmBtn : nullptr;
  // Stops before any listener or theme link is made; HandleDispose copes with that, since the
  // token is still 0.
  if (!bars) {
    platform::Log::Error("SettingWindow: its content is not a UISettingWindow with its bars");
    return;
  }
  if (uiPanel->imgBangs) uiPanel->imgBangs->SetHeight(0);
  if (bars->barLangue && bars->barLangue->txtLangue)
    bars->barLangue->txtLangue->SetText(LangueDef::GetLangueName(LangueModel::inst().langueCode()));
  // The first drawing is done by hand, because the listeners added below only hear later changes.
  RefreshSound();
  RefreshRate();
  RefreshNotification();
  // One follower serves the controllers of all six bars, so a single Stop in HandleDispose
  // releases them.
  if (bars->barLogin) barTheme_.Follow(bars->barLogin->ctrlTheme);
  if (bars->barSound) barTheme_.Follow(bars->barSound->ctrlTheme);
  if (bars->barInvite) barTheme_.Follow(bars->barInvite->ctrlTheme);
  if (bars->barRate) barTheme_.Follow(bars->barRate->ctrlTheme);
  if (bars->barLangue) barTheme_.Follow(bars->barLangue->ctrlTheme);
  if (bars->barNotification) barTheme_.Follow(bars->barNotification->ctrlTheme);

  if (bars->barSound && bars->barSound->btnSound)
    bars->barSound->btnSound->onClick.Add([] { SoundTool::inst().SwitchMute(); });
  // The language list opens over this page, which stays open until a new language closes every
  // window.
  if (bars->barLangue && bars->barLangue->btnLangue)
    bars->barLangue->btnLangue->onClick.Add([] { WindowManager::Open(WindowId::LANGUE); });
  if (bars->barNotification && bars->barNotification->btnNotification)
    bars->barNotification->btnNotification->onClick.Add([] { FlowHooks::SwitchNotification(); });
  // The rate and invite bars do nothing when pressed.

  muteToken_ = SoundTool::inst().AddListener(SoundEvent::MUTE_UPDATE, [this] { RefreshSound(); });
  // Registered with this as owner, so RemoveOwner can drop both message listeners in one call.
  Message::AddListener(MsgType::IS_SCORED, [this] { RefreshRate(); }, this);
  Message::AddListener(MsgType::NOTIFICATION_SWITCH, [this] { RefreshNotification(); }, this);
}

void SettingWindow::RefreshSound() {
  UISoundBar* bar = uiPanel && uiPanel->frmBtn ? uiPanel->frmBtn->barSound : nullptr;
  // Page 0 is the muted state and page 1 the sounding one. The null checks let a listener call
  // this even when the view lacks the bar.
  if (bar && bar->ctrlState) bar->ctrlState->SetSelectedIndex(SoundTool::inst().IsMute() ? 0 : 1);
}

// Both bars always show their "on" state, whatever is stored.
void SettingWindow::RefreshRate() {
  UIRateBar* bar = uiPanel && uiPanel->frmBtn ? uiPanel->frmBtn->barRate : nullptr;
  if (bar && bar->ctrlState) bar->ctrlState->SetSelectedIndex(1);
}

void SettingWindow::RefreshNotification() {
  UINotificationBar* bar = uiPanel && uiPanel->frmBtn ? uiPanel->frmBtn->barNotification : nullptr;
  if (bar && bar->ctrlState) bar->ctrlState->SetSelectedIndex(1);
}

void SettingWindow::HandleDispose() {
  // The sound listener has its own token and is not covered by RemoveOwner below. Both must go
  // before the window does, as their handlers capture this.
  if (muteToken_) SoundTool::inst().RemoveListener(SoundEvent::MUTE_UPDATE, muteToken_);
  muteToken_ = 0;
  Message::RemoveOwner(this);
  barTheme_.Stop();
  CoinBackWindow::HandleDispose();
}

}  // namespace game
