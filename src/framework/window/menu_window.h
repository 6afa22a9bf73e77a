#pragma once
#include <functional>
#include <string>

#include "framework/core/listener_identity.h"
#include "framework/window/window_extend.h"

namespace game {

class UIMenuFrame;

// The in-game pause menu (MENU): resume, help, sound, level select and home, coloured
// after the game being played. MENU_OPEN goes out once it is built and MENU_CLOSE when
// it is disposed, however it closed, so game windows can hold their clocks meanwhile.
class MenuWindow : public WindowExtend {
 public:
  // Game numbers with a colour of their own.
  static constexpr int kGameOneLine = 1;
  static constexpr int kGameColorFill = 2;
  static constexpr int kGamePlumber = 3;

  MenuWindow();

  UIMenuFrame* frmMenu = nullptr;

  // The colour page for a game: "green", "red", "plumber", else "blue".
  static std::string ColorPage(int game);

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  // Help plays the tutorial of the game's kind; without one it is not shown.
  void ShowHelp(std::function<void()> help);
  void RefreshMuteIcons();
  void ApplyColor(const std::string& page);
  ListenerToken muteToken_ = 0;
  bool announced_ = false;
};

}  // namespace game
