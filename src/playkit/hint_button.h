#pragma once
#include <functional>
#include <memory>

// The hint button's view, bound by the meta-game's "Common" binder.
#include "ui/Lobby/coin_views.h"

namespace gui {
class GObject;
}

namespace game::playkit {

// Ties a play window's hint to the shared hint button and unties it when the window
// goes, so a button that outlives the window never calls into it.
class HintLink {
 public:
  HintLink() = default;
  HintLink(const HintLink&) = delete;
  HintLink& operator=(const HintLink&) = delete;

  // A hint shown at once; `hint` answers whether one was shown.
  void Direct(UIAdGameTipsCom* button, std::function<bool()> hint);
  // A hint that takes time: `hint` gets the charge, to run only when a hint is given.
  // It is not called once `owner` is gone or `alive` answers false.
  void Delayed(UIAdGameTipsCom* button, std::weak_ptr<gui::GObject> owner, std::function<bool()> alive,
               std::function<void(std::function<void()> charge)> hint);
  // Called by the window's HandleDispose, while the button still stands.
  void Unlink();

  UIAdGameTipsCom* button() const { return button_; }

 private:
  UIAdGameTipsCom* button_ = nullptr;
  bool delayed_ = false;
};

}  // namespace game::playkit
