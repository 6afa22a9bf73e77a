#pragma once
#include "framework/core/listener_identity.h"
#include "framework/core/theme_source.h"
#include "framework/window/coin_back_window.h"

namespace game {

class UISettingWindow;

// The settings page of the lobby (SETTING): login, sound, invite, rate, language and
// notification bars over the coin background. It has no close control of its own:
// the lobby closes it when another page is chosen, and the back key closes it.
class SettingWindow : public CoinBackWindow {
 public:
  SettingWindow() { closeOnBack = true; }

  UISettingWindow* uiPanel = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void RefreshSound();
  void RefreshRate();
  void RefreshNotification();
  ThemeFollower barTheme_;
  ListenerToken muteToken_ = 0;
};

}  // namespace game
