#pragma once
#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"

namespace game {

class UICoinBackModalBG;

// Base of the full-screen windows drawn over the themed coin background (title, back
// button, coin bar). Subclasses call OnInit first, then fill the title themselves.
class CoinBackWindow : public WindowExtend {
 public:
  CoinBackWindow();

  UICoinBackModalBG* modalBG() const { return _modalBG; }
  // The coin bar (item "CoinCom"). The meta-game library binds that item to its coin
  // counter, which shows and follows the balance by itself; without that binding it
  // is a plain view.
  gui::GComponent* coinBar() const;

 protected:
  void OnInit() override;
  void HandleDispose() override;
  void RefreshGameTheme() { theme_.Refresh(); }

  UICoinBackModalBG* _modalBG = nullptr;  // a child of the content, behind everything

 private:
  ThemeFollower theme_;
};

}  // namespace game
