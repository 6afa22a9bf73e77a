#pragma once
#include <vector>

#include "platform/gui/gobject.h"

namespace gui {

// A named set of siblings (members name it with SetGroup or group="..." in a
// package). Hiding the group hides every member; moving it moves them. It draws
// nothing and takes no touches.
class GGroup : public GObject {
 public:
  GGroup();
  // The members: siblings whose group is this one.
  std::vector<GObject*> members() const;

  GObject* HitTest(Vec2) override { return nullptr; }

 protected:
  void Draw(gfx::Renderer&, const RenderState&) override {}
  void HandlePositionChanged() override;

 private:
  Vec2 lastXY_;
};

}  // namespace gui
