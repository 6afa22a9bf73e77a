/*
 * Fills one of the hint button's two callees and remembers which, so that unlinking empties just
 * that one.
 */
#include "playkit/hint_button.h"

#include <utility>

namespace game::playkit {

void HintLink::Direct(UIAdGameTipsCom* button, std::function<bool()> hint) {
  // The old link goes first, while button_ and delayed_ still describe it.
  Unlink();
  button_ = button;
  delayed_ = false;
  if (button_) button_->calleeInvokeTip = std::move(hint);
}

void HintLink::Delayed(UIAdGameTipsCom* button, std::weak_ptr<gui::GObject> owner, std::function<bool()> alive,
                       std::function<void(std::function<void()> charge)> hint) {
  Unlink();
  button_ = button;
  delayed_ = true;
  if (!button_) return;
  button_->calleeDelayInvoke = [owner = std::move(owner), alive = std::move(alive),
                                hint = std::move(hint)](std::function<void()> charge) {
    // The lock keeps the owner alive until `hint` returns. An empty `alive` counts as yes.
    auto keep = owner.lock();
    if (!keep || (alive && !alive())) return;
    hint(std::move(charge));
  };
}

void HintLink::Unlink() {
  // Only the callee this link set: the other may belong to someone else.
  if (button_ && delayed_)
    button_->calleeDelayInvoke = nullptr;
  else if (button_)
    button_->calleeInvokeTip = nullptr;
  button_ = nullptr;
}

}  // namespace game::playkit
