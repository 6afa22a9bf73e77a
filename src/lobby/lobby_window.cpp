#include "lobby/lobby_window.h"

#include "framework/core/message.h"
#include "framework/langue/game_text.h"
#include "framework/window/game.h"
#include "framework/window/win_tool.h"
#include "platform/core/application.h"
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
  Listen<LobbyWindow>(MsgType::BACK_MENU_CLICK, &LobbyWindow::OnBackMenuClick);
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

void LobbyWindow::OnBackMenuClick() {
  // Under a page or a cover, back is theirs.
  if (!isTopWindow()) return;
  // Back again cancels the question (the window manager closes dialogs first).
  Game::ShowAskWindow(GameText::_(kQuitQuestion), [] { QuitApplication(); }, nullptr);
}

void LobbyWindow::QuitApplication() {
  if (UIGameLobbyFrame::quitApplication) {
    UIGameLobbyFrame::quitApplication();
  } else if (auto* app = platform::Application::Current()) {
    app->Quit();
  }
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
