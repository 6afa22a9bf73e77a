/*
 * Shifts a bar's controls by the screen offset, ties its themed parts to the theme, and pairs each
 * borrowed button with the token that takes its click off again.
 */
#include "playkit/bottom_bar.h"

#include <utility>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "playkit/screen_offset.h"

namespace game::playkit {

void BottomBar::Lift(std::initializer_list<gui::GObject*> controls) {
  // Subtracted from the present y, so a second call lifts again: 900 with an offset of 30 gives
  // 870, then 840.
  const float offset = ScreenOffsetY();
  for (gui::GObject* o : controls)
    if (o) o->SetY(o->y() - offset);
}

void BottomBar::Follow(std::initializer_list<gui::GComponent*> parts) {
  for (gui::GComponent* part : parts)
    if (part) theme_.Follow(part->GetController("ctrlTheme"));
}

void ButtonLinks::Add(gui::GButton* button, std::function<void()> onClick) {
  if (!button) return;
  links_.push_back({button, button->onClick.Add(std::move(onClick))});
}

void ButtonLinks::Clear() {
  for (const Link& l : links_)
    if (l.token) l.button->onClick.Remove(l.token);
  links_.clear();
}

}  // namespace game::playkit
