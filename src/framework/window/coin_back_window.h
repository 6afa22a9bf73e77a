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

 protected:
  void OnInit() override;
  void HandleDispose() override;
  void RefreshGameTheme() { theme_.Refresh(); }

  UICoinBackModalBG* _modalBG = nullptr;  // a child of the content, behind everything

 private:
  ThemeFollower theme_;
};

}  // namespace game
