/*
 * Moves a group's members, looked up afresh among its siblings, by the group's own displacement.
 */
#include "platform/gui/ggroup.h"

#include "platform/gui/gcomponent.h"

namespace gui {

GGroup::GGroup() = default;

std::vector<GObject*> GGroup::members() const {
  std::vector<GObject*> out;
  if (!parent()) return out;
  for (auto& c : parent()->children())
    if (c->group() == this) out.push_back(c.get());
  return out;
}

void GGroup::HandlePositionChanged() {
  Vec2 d = xy() - lastXY_;
  // Without this, the next move would add the old distance again.
  lastXY_ = xy();
  if (d.x == 0 && d.y == 0) return;
  for (GObject* m : members()) m->SetXY(m->xy() + d);
}

}  // namespace gui
