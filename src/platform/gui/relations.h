#pragma once
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/math.h"

namespace gui {

class GObject;

// How an object follows a target (its parent, a sibling, or the root) when the
// target moves or resizes. The edge kinds keep the distance between this object's
// edge and the target's: RightRight keeps this right edge as far from the target's
// right edge as it was.
enum class RelationType {
  LeftLeft, LeftRight, RightLeft, RightRight, CenterCenter,
  TopTop, TopBottom, BottomTop, BottomBottom, MiddleMiddle,
  Width, Height, Size,
};

// "width", "height", "size", "center"/"center-center", "middle"/"middle-middle",
// "left"/"left-left", "right"/"right-right", "top"/"top-top", "bottom"/"bottom-bottom",
// "left-right", "right-left", "top-bottom", "bottom-top". False when unknown.
bool ParseRelationType(std::string_view name, RelationType& out);

// The relations one object has. Owned by the object; targets know their dependents.
class Relations {
 public:
  explicit Relations(GObject* owner) : owner_(owner) {}
  ~Relations();
  Relations(const Relations&) = delete;
  Relations& operator=(const Relations&) = delete;

  void Add(GObject* target, RelationType type, bool usePercent = false);
  void Remove(GObject* target, RelationType type);
  void RemoveTarget(GObject* target);  // every relation to `target`
  void Clear();
  bool empty() const { return items_.empty(); }
  bool Has(const GObject* target, RelationType type) const;

  // The target moved by `dxy` and its size changed by `dsize` (design pixels).
  void TargetChanged(GObject* target, platform::Vec2 dxy, platform::Vec2 dsize);

  // Reads the types of <relation target="" type="width,right" percent="false"/>;
  // the caller resolves `target` (empty: the parent).
  void Setup(const pugi::xml_node& xml, GObject* resolvedTarget);

 private:
  struct Item {
    GObject* target;
    RelationType type;
    bool percent;
  };
  GObject* owner_;
  std::vector<Item> items_;
  bool updating_ = false;  // inside TargetChanged (guards circular relations)
};

}  // namespace gui
