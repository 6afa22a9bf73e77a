#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "framework/core/theme_source.h"

namespace gui {
class GButton;
class GComponent;
class GObject;
}  // namespace gui

namespace game::playkit {

// What the play windows' bottom bars share, whatever view class holds them: the
// controls sit higher by the screen offset, the dock under them and the controls with
// theme pages of their own follow the theme.
class BottomBar {
 public:
  // Lifts each control (null is skipped) by ScreenOffsetY(); once, at construction.
  static void Lift(std::initializer_list<gui::GObject*> controls);
  // Follows each part's own "ctrlTheme"; null parts are skipped.
  void Follow(std::initializer_list<gui::GComponent*> parts);
  void Stop() { theme_.Stop(); }
  bool following() const { return theme_.listening(); }

 private:
  ThemeFollower theme_;
};

// The clicks a window adds to buttons it does not own, taken off again when it goes.
class ButtonLinks {
 public:
  // Null buttons are skipped.
  void Add(gui::GButton* button, std::function<void()> onClick);
  // Called by the window's HandleDispose, while the buttons still stand.
  void Clear();
  bool empty() const { return links_.empty(); }

 private:
  struct Link {
    gui::GButton* button;
    uint64_t token;
  };
  std::vector<Link> links_;
};

}  // namespace game::playkit
