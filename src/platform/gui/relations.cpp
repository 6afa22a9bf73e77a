/*
 * Keeps an object's position and size tied to other objects by turning a target's move and resize
 * into new coordinates for the owner. Each link is recorded twice, as an item here and as the
 * owner's entry in the target's dependents_, and the methods that add or remove links keep both
 * sides in step. TargetChanged folds the matching items into one new rectangle and only then
 * writes it to the owner, telling the owner's gears about the shift around that write.
 */
#include "platform/gui/relations.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/gui/gear.h"
#include "platform/gui/gobject.h"
#include "platform/gui/package.h"

namespace gui {

// Matching is exact and case-sensitive. For an unknown name out is left untouched, so callers must
// look at the result before reading it.
bool ParseRelationType(std::string_view n, RelationType& out) {
  static const std::pair<std::string_view, RelationType> kNames[] = {
      {"width", RelationType::Width},           {"height", RelationType::Height},
      {"size", RelationType::Size},             {"center", RelationType::CenterCenter},
      {"center-center", RelationType::CenterCenter}, {"middle", RelationType::MiddleMiddle},
      {"middle-middle", RelationType::MiddleMiddle}, {"left", RelationType::LeftLeft},
      {"left-left", RelationType::LeftLeft},    {"right", RelationType::RightRight},
      {"right-right", RelationType::RightRight}, {"top", RelationType::TopTop},
      {"top-top", RelationType::TopTop},        {"bottom", RelationType::BottomBottom},
      {"bottom-bottom", RelationType::BottomBottom}, {"left-right", RelationType::LeftRight},
      {"right-left", RelationType::RightLeft},  {"top-bottom", RelationType::TopBottom},
      {"bottom-top", RelationType::BottomTop},
  };
  for (auto& [name, type] : kNames)
    if (name == n) {
      out = type;
      return true;
    }
  return false;
}

Relations::~Relations() { Clear(); }

// A null target or a pair already present is ignored, so a repeated Add does not change the
// percent flag of the first one.
void Relations::Add(GObject* target, RelationType type, bool usePercent) {
  if (!target || Has(target, type)) return;
  items_.push_back({target, type, usePercent});
  // The owner is listed once per target however many relations it has to it, which is why Remove
  // must check for remaining ones before unlisting it.
  auto& deps = target->dependents_;
  if (std::find(deps.begin(), deps.end(), owner_) == deps.end()) deps.push_back(owner_);
}

void Relations::Remove(GObject* target, RelationType type) {
  // The item goes first, so the test below sees only what is left: removing Width while Height to
  // the same target remains keeps the owner listed.
  std::erase_if(items_, [&](const Item& i) { return i.target == target && i.type == type; });
  if (std::none_of(items_.begin(), items_.end(), [&](const Item& i) { return i.target == target; }) && target)
    std::erase(target->dependents_, owner_);
}

void Relations::RemoveTarget(GObject* target) {
  std::erase_if(items_, [&](const Item& i) { return i.target == target; });
  if (target) std::erase(target->dependents_, owner_);
}

void Relations::Clear() {
  // Each target is dereferenced, so it must still be alive here; a target being destroyed has to
  // be dropped through RemoveTarget beforehand. With two relations to one target, the second erase
  // finds nothing and does no harm.
  for (auto& i : items_) std::erase(i.target->dependents_, owner_);
  items_.clear();
}

bool Relations::Has(const GObject* target, RelationType type) const {
  return std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.target == target && i.type == type; });
}

void Relations::TargetChanged(GObject* target, platform::Vec2 dxy, platform::Vec2 dsize) {
  // Re-entry means objects follow each other in a circle; stop at the first lap.
  if (updating_) return;
  // A parent's own move does not move its children's coordinates.
  bool isParent = owner_->displayParent() == target;
  platform::Vec2 move = isParent ? platform::Vec2{} : dxy;
  float x = owner_->x(), y = owner_->y();
  float w = owner_->width(), h = owner_->height();
  // The target must already have its new size when this is called, since the old one is derived by
  // subtracting the change: 300 wide now with dsize 100 means 200 before.
  platform::Vec2 oldSize = target->size() - dsize;
  // A target that had no extent gives no proportion to scale by, so the ratio falls back to 1 and
  // also avoids a division by zero.
  auto ratio = [](float now, float before) { return before != 0 ? now / before : 1.0f; };
  float rx = ratio(target->width(), oldSize.x), ry = ratio(target->height(), oldSize.y);
  // Percent edges keep their proportion of the parent: the related point (left edge,
  // middle, right edge) scales, not the top-left corner.
  auto pct = [&](const Item& i) { return i.percent && isParent; };
  // Scales the anchored point and then steps back to the corner. With a parent going from 200 to
  // 300, a child at x 150 and 50 wide has its right edge at 200; (150 + 50) * 1.5 - 50 gives x
  // 250, so that edge lands on 300.
  auto Keep = [](float pos, float anchor, float r) { return (pos + anchor) * r - anchor; };
  // Items apply in the order they were added, each to the result of the previous ones, so a Width
  // item ahead of a percent RightRight makes the latter use the new w.
  for (const Item& i : std::vector<Item>(items_)) {
    if (i.target != target) continue;
    switch (i.type) {
      case RelationType::Width:
        // Percent sizes scale with any target, unlike percent positions, which pct allows only for
        // the parent. Without percent the change is added as is.
        w = i.percent ? w * ratio(target->width(), oldSize.x) : w + dsize.x;
        break;
      case RelationType::Height:
        h = i.percent ? h * ratio(target->height(), oldSize.y) : h + dsize.y;
        break;
      case RelationType::Size:
        w = i.percent ? w * ratio(target->width(), oldSize.x) : w + dsize.x;
        h = i.percent ? h * ratio(target->height(), oldSize.y) : h + dsize.y;
        break;
      case RelationType::LeftLeft:
      case RelationType::LeftRight:
        // The second half of the type names the target's edge. Its left edge shifts by the move
        // alone, its right edge by the move plus the growth: a sibling moved by 10 and widened by
        // 30 pushes a LeftRight owner by 40.
        x = pct(i) ? Keep(x, 0, rx) : x + move.x + (i.type == RelationType::LeftRight ? dsize.x : 0);
        break;
      case RelationType::RightLeft:
      case RelationType::RightRight:
        x = pct(i) ? Keep(x, w, rx) : x + move.x + (i.type == RelationType::RightRight ? dsize.x : 0);
        break;
      case RelationType::CenterCenter:
        // The target's centre shifts by half its growth, so a parent 100 wider moves the owner by
        // 50.
        x = pct(i) ? Keep(x, w / 2, rx) : x + move.x + dsize.x / 2;
        break;
      case RelationType::TopTop:
      case RelationType::TopBottom:
        y = pct(i) ? Keep(y, 0, ry) : y + move.y + (i.type == RelationType::TopBottom ? dsize.y : 0);
        break;
      case RelationType::BottomTop:
      case RelationType::BottomBottom:
        y = pct(i) ? Keep(y, h, ry) : y + move.y + (i.type == RelationType::BottomBottom ? dsize.y : 0);
        break;
      case RelationType::MiddleMiddle:
        y = pct(i) ? Keep(y, h / 2, ry) : y + move.y + dsize.y / 2;
        break;
    }
  }
  // Gears keep every page's xy and size in step instead of recording this one.
  Gears* gears = owner_->hasGears() ? &owner_->gears() : nullptr;
  // The differences must be taken before the setters below run, while the owner still holds its
  // old rectangle.
  if (gears) gears->BeginRelationShift({x - owner_->x(), y - owner_->y()}, {w - owner_->width(), h - owner_->height()});
  // The flag covers the writes, so a change that comes back here through a circle of relations
  // returns at the top and does not move the owner again.
  updating_ = true;
  if (w != owner_->width() || h != owner_->height()) owner_->SetSize(w, h, true);
  owner_->SetXY(x, y);
  updating_ = false;
  if (gears) gears->EndRelationShift();
}

void Relations::Setup(const pugi::xml_node& xml, GObject* target) {
  bool percent = PackageFormat::Bool(xml, "percent", false);
  // One element can list several types, and they share the percent flag. An unknown one is logged
  // and skipped while the others still take effect.
  for (const std::string& t : PackageFormat::SplitList(xml.attribute("type").as_string())) {
    RelationType type;
    if (ParseRelationType(t, type))
      Add(target, type, percent);
    else
      platform::Log::Warning("Package: unknown relation type \"" + t + "\" on \"" + owner_->name + "\"");
  }
}

}  // namespace gui
