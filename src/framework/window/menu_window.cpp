/*
 * Builds the pause menu from its view and wires each button to a window, sound or flow action.
 * OnInit does the set-up in one pass and ends by sending MENU_OPEN; HandleDispose sends the
 * matching MENU_CLOSE and drops the sound listener. The mute icons are never set by the button
 * itself: SwitchMute changes the sound state, and the listener redraws them.
 */
#include "framework/window/menu_window.h"

#include "framework/core/message.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/gui/gimage.h"
#include "ui/Common/window_views.h"

namespace game {

MenuWindow::MenuWindow() {
  SetModal(true);
  closeOnBack = true;  // back resumes
}

std::string MenuWindow::ColorPage(int game) {
  // Numbers without a colour of their own, including the 0 that FlowHooks::CurrentGame gives when
  // no game is known, fall to "blue".
  switch (game) {
    case kGameOneLine: return "green";
    case kGameColorFill: return "red";
    case kGamePlumber: return "plumber";
    default: return "blue";
  }
}

void MenuWindow::OnInit() {
  WindowExtend::OnInit();
  frmMenu = dynamic_cast<UIMenuFrame*>(contentPane());
  if (!frmMenu) {
    platform::Log::Error("MenuWindow: its content is not a UIMenuFrame");
    return;
  }
  if (frmMenu->jinchang) frmMenu->jinchang->Play();
  RefreshMuteIcons();
  ApplyColor(ColorPage(FlowHooks::CurrentGame()));

  // A view may lack some of the buttons, so each is checked before its handler is added.
  auto bind = [](UIBtnMenuSelect* btn, auto fn) {
    if (btn) btn->onClick.Add(fn);
  };
  // The id is copied so that the close handlers hold no pointer to this window.
  const WindowId id = windowId;
  auto closeMenu = [id] { WindowManager::Close(id); };
  bind(frmMenu->btnResume, closeMenu);
  if (frmMenu->frmBg && frmMenu->frmBg->btnClose) frmMenu->frmBg->btnClose->onClick.Add(closeMenu);
  bind(frmMenu->btnSound, [] { SoundTool::inst().SwitchMute(); });
  ShowHelp(FlowHooks::HelpOfCurrentGame());
  // The sweep disposes this window too: the handlers touch nothing of it afterwards.
  bind(frmMenu->btnLevelSelect, [] {
    WindowManager::CloseAllWindow();
    FlowHooks::OpenGameStage(FlowHooks::kModeDef, FlowHooks::kGameDef);
  });
  bind(frmMenu->btnHome, [] {
    WindowManager::CloseAllWindow();
    FlowHooks::GoToLobby();
  });
  // The listener captures this, so its token is kept for HandleDispose to remove it.
  muteToken_ = SoundTool::inst().AddListener(SoundEvent::MUTE_UPDATE, [this] { RefreshMuteIcons(); });

  // Reached only when the content was right; after the early return above the flag stays false and
  // no MENU_CLOSE follows. The message goes last, so listeners find the menu complete.
  announced_ = true;
  Message::Send(MsgType::MENU_OPEN);
}

void MenuWindow::ShowHelp(std::function<void()> help) {
  UIBtnMenuSelect* btn = frmMenu->btnHelp;
  if (!btn) return;
  if (help) {
    // Like level select and home: every window goes, then the kind's tutorial.
    btn->onClick.Add([help = std::move(help)] {
      WindowManager::CloseAllWindow();
      help();
    });
    return;
  }
  // Nothing to teach: no Help, and the rows below it close the gap.
  const float gap = frmMenu->btnSound ? frmMenu->btnSound->y() - btn->y() : 0.0f;
  // With Help at y 100 and sound at y 180 the gap is 80: sound moves to 100, and a level select at
  // 260 moves to 180. The gap is measured before any row moves; without a sound button it is 0 and
  // nothing shifts.
  btn->SetVisible(false);
  for (UIBtnMenuSelect* below : {frmMenu->btnSound, frmMenu->btnLevelSelect, frmMenu->btnHome})
    if (below) below->SetY(below->y() - gap);
}

void MenuWindow::RefreshMuteIcons() {
  UIBtnMenuSelect* btn = frmMenu ? frmMenu->btnSound : nullptr;
  if (!btn) return;
  const bool mute = SoundTool::inst().IsMute();
  if (btn->icon_sound_open) btn->icon_sound_open->SetVisible(!mute);
  if (btn->icon_sound_close) btn->icon_sound_close->SetVisible(mute);
}

void MenuWindow::ApplyColor(const std::string& page) {
  if (frmMenu->frmBg && frmMenu->frmBg->ctrlState) frmMenu->frmBg->ctrlState->SetSelectedPage(page);
  for (UIBtnMenuSelect* btn :
       {frmMenu->btnResume, frmMenu->btnHelp, frmMenu->btnSound, frmMenu->btnLevelSelect, frmMenu->btnHome}) {
    if (btn && btn->btnSelect && btn->btnSelect->colorType) btn->btnSelect->colorType->SetSelectedPage(page);
  }
}

void MenuWindow::HandleDispose() {
  // Only a menu that announced itself announces its end.
  if (announced_) {
    announced_ = false;
    Message::Send(MsgType::MENU_CLOSE);
  }
  // 0 means no listener was added, as when OnInit stopped early.
  if (muteToken_) SoundTool::inst().RemoveListener(SoundEvent::MUTE_UPDATE, muteToken_);
  muteToken_ = 0;
  WindowExtend::HandleDispose();
}

}  // namespace game
