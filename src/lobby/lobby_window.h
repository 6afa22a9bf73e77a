#pragma once
#include <any>
#include <functional>

#include "framework/window/window_extend.h"

namespace game {

class UIGameLobbyFrame;

// What the lobby window asks of the shell: its menu (the lobby the player taps)
// shown while the window lives. Unset: nothing happens.
struct LobbyWindowServices {
  // Refreshes the menu's coin count from the profile, then shows (true) or hides it.
  static inline std::function<void(bool)> showMyMenu;
  static void ShowMyMenu(bool show) {
    if (showMyMenu) showMyMenu(show);
  }
};

// The collection's bottom window in the "Lobby" scene: keeps the lobby frame on screen
// with touches off, announces LOBBY_SHOW each time it is shown, and keeps the shell's
// menu up for as long as it lives. Back on it asks whether to quit.
class LobbyWindow : public WindowExtend {
 public:
  static constexpr const char* kQuitQuestion = "要退出游戏吗？";

  LobbyWindow();

  UIGameLobbyFrame* uiPanel() const { return _uiPanel; }
  void OnPlayGameFadeOut(const std::any&);
  void OnBackMenuClick();
  // Ends the run (UIGameLobbyFrame::quitApplication when set, for tests).
  static void QuitApplication();

 protected:
  void OnInit() override;
  void OnShown() override;
  void HandleDispose() override;

 private:
  UIGameLobbyFrame* _uiPanel = nullptr;
  bool listening_ = false;
};

// Registers the "Lobby" package's home views and the lobby window (the lead calls it).
void RegisterHomeWindows();

}  // namespace game
