#include "lobby/lobby_window.h"

#include "framework/core/message.h"
#include "framework/window/win_tool.h"
#include "ui/Lobby/home_views.h"

namespace game {

LobbyWindow::LobbyWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void LobbyWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIGameLobbyFrame*>(contentPane());
  Message::AddListener(MsgType::LB_PLAY_GAME_FADE_OUT, this, &LobbyWindow::OnPlayGameFadeOut);
  listening_ = true;
  // The player taps the shell's menu drawn over this frame, never the frame itself.
  if (_uiPanel) _uiPanel->SetTouchable(false);
}

void LobbyWindow::OnShown() {
  WindowExtend::OnShown();
  Message::Send(MsgType::LOBBY_SHOW);
  if (LobbyWindowServices::showMyMenu) {
    // The shell's menu is the lobby screen now. It is drawn below the windows so that
    // every dialog and cover opened over the lobby shows on top of it; this window
    // gives it the screen: nothing of it is drawn and it holds back no touch.
    SetModal(false);
    SetTouchable(false);
    if (_uiPanel) _uiPanel->SetVisible(false);
  }
  LobbyWindowServices::ShowMyMenu(true);
}

void LobbyWindow::OnPlayGameFadeOut(const std::any&) {
  if (_uiPanel) _uiPanel->SetTouchable(false);
}

void LobbyWindow::HandleDispose() {
  if (listening_) Message::RemoveListener(MsgType::LB_PLAY_GAME_FADE_OUT, this, &LobbyWindow::OnPlayGameFadeOut);
  listening_ = false;
  _uiPanel = nullptr;
  WindowExtend::HandleDispose();
  LobbyWindowServices::ShowMyMenu(false);
}

void RegisterHomeWindows() {
  WinTool::AddToPackage("Lobby", [] { BindHomeViews(); },
                        {{WindowId::LOBBY, WindowClass<LobbyWindow>(), ViewClass<UIGameLobbyFrame>(), true}});
}

}  // namespace game
