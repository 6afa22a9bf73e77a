/*
 * Keeps an object's child list and carries adding, removal, hit tests, drawing, controller changes
 * and disposal through it. The list has two runs, ordinary children first and those with a
 * non-zero sortingOrder after them, with sortedChildren_ marking the border. An added child gets
 * its parent before it is told of the stage, and a removed one loses its parent before it is told
 * it left. Drawing walks the list upwards and hit tests walk it downwards, both applying the
 * offset, clip and mask. Disposal, stage and controller changes run over a copy, since handlers
 * may alter the list.
 */
#include "platform/gui/gcomponent.h"

#include <algorithm>

#include "platform/gfx/renderer.h"
#include "platform/gui/mask.h"
#include "platform/gui/package.h"
#include "platform/gui/scroll_pane.h"

namespace gui {

GComponent::GComponent() = default;

GComponent::~GComponent() {
  // Children outliving this component (held elsewhere) must not point back at it.
  for (auto& c : children_) c->parent_ = nullptr;
}

// ---- children

int GComponent::InsertPosition(const GObject* child, int index) const {
  // With 5 children of which 2 are sorted, ordinary is 3: an ordinary child asked for index 9 goes
  // to 3, just below the sorted run.
  int ordinary = numChildren() - sortedChildren_;
  if (child->sortingOrder() == 0) return std::clamp(index, 0, ordinary);
  // A sorted child ignores the index. The <= puts it after those of equal order, so among equals
  // the one added last is drawn on top.
  int pos = ordinary;
  while (pos < numChildren() && children_[static_cast<size_t>(pos)]->sortingOrder() <= child->sortingOrder()) ++pos;
  return pos;
}

void GComponent::Insert(std::shared_ptr<GObject> child, int index) {
  // The position must be taken before the counter goes up, because InsertPosition expects a count
  // that does not yet include the new child.
  int pos = InsertPosition(child.get(), index);
  if (child->sortingOrder() != 0) ++sortedChildren_;
  children_.insert(children_.begin() + pos, std::move(child));
}

// Needs a valid index and a child whose sortingOrder is still the one it was inserted with, or the
// counter drifts. The returned pointer keeps the child alive once the list has let go of it.
std::shared_ptr<GObject> GComponent::Detach(int index) {
  auto sp = children_[static_cast<size_t>(index)];
  children_.erase(children_.begin() + index);
  if (sp->sortingOrder() != 0) --sortedChildren_;
  return sp;
}

GObject* GComponent::AddChild(GObject* child) { return AddChildAt(child, numChildren()); }

GObject* GComponent::AddChildAt(GObject* child, int index) {
  if (!child) return nullptr;
  // A cycle would make every walk up or down the tree endless. The refusals here still return the
  // child, so a non-null result does not prove that it was added.
  if (child == this || IsDescendantOf(child)) {
    platform::Log::Warning("AddChild: \"" + child->name + "\" cannot go inside itself");
    return child;
  }
  if (child->disposed()) {
    platform::Log::Warning("AddChild: \"" + child->name + "\" is disposed");
    return child;
  }
  // The list shares ownership, so the raw pointer must lead back to an existing shared_ptr.
  // Holding it here also keeps the child alive while the old parent lets it go.
  std::shared_ptr<GObject> sp = child->weak_from_this().lock();
  if (!sp) {
    platform::Log::Error("AddChild: \"" + child->name + "\" was not made by GObject::Create");
    return child;
  }
  // Adding a child that is already here only moves it: AddChild passes numChildren(), which is
  // clamped, so the child ends on top of the ordinary ones.
  if (child->parent_ == this) {
    SetChildIndex(child, index);
    return child;
  }
  if (child->parent_) child->parent_->RemoveChild(child);
  Insert(sp, index);
  child->parent_ = this;
  InvalidateWorld();
  if (onStage()) child->SetOnStage(true);
  return child;
}

std::shared_ptr<GObject> GComponent::RemoveChild(GObject* child, bool dispose) {
  int i = GetChildIndex(child);
  if (i < 0) return nullptr;
  return RemoveChildAt(i, dispose);
}

std::shared_ptr<GObject> GComponent::RemoveChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return nullptr;
  auto sp = Detach(index);
  // The mask is a plain pointer into the child list, so it has to go together with the child.
  if (offscreen_ && offscreen_->mask == sp.get()) offscreen_->mask = nullptr;
  sp->parent_ = nullptr;
  InvalidateWorld();
  // Detached objects live at least to the end of the frame, so a handler that removed
  // its own object can finish.
  ReleaseLater(sp);
  if (sp->onStage()) sp->SetOnStage(false);
  if (dispose) {
    sp->Dispose();
    return nullptr;
  }
  return sp;
}

void GComponent::RemoveChildren(int begin, int end, bool dispose) {
  if (end < 0 || end > numChildren()) end = numChildren();
  // Going backwards keeps the lower indices valid. The check against numChildren() is repeated
  // because leaving the stage or disposal can run handlers that remove further children.
  for (int i = end - 1; i >= begin && i < numChildren(); --i) RemoveChildAt(i, dispose);
}

GObject* GComponent::GetChildAt(int index) const {
  if (index < 0 || index >= numChildren()) {
    platform::Log::Warning("GetChildAt: index " + std::to_string(index) + " out of range in component \"" + name +
                           "\"");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)].get();
}

GObject* GComponent::FindChild(std::string_view n) const {
  for (auto& c : children_)
    if (c->name == n) return c.get();
  return nullptr;
}

GObject* GComponent::GetChild(std::string_view n) const {
  GObject* o = FindChild(n);
  if (!o) WarnMissing("child", n);
  return o;
}

GObject* GComponent::GetChildById(std::string_view i) const {
  for (auto& c : children_)
    if (c->id == i) return c.get();
  return nullptr;
}

// For "panel.btnOk" the first round finds "panel" here and the second finds "btnOk" inside it. A
// part that is not a component leaves com null, and the next round warns with the rest of the
// path. An empty path gives null without a warning.
GObject* GComponent::GetChildByPath(std::string_view path) const {
  const GComponent* com = this;
  GObject* found = nullptr;
  while (!path.empty()) {
    size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    if (!com) {
      WarnMissing("child", path);
      return nullptr;
    }
    found = com->FindChild(part);
    if (!found) {
      com->WarnMissing("child", part);
      return nullptr;
    }
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
    com = found->As<GComponent>();
  }
  return found;
}

int GComponent::GetChildIndex(const GObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void GComponent::SetChildIndex(GObject* child, int index) {
  int cur = GetChildIndex(child);
  if (cur < 0) return;
  if (child->sortingOrder() != 0) return;  // sorted children keep their order's place
  auto sp = Detach(cur);
  // The index counts the list without the child, as it was detached first.
  Insert(std::move(sp), index);
  InvalidateWorld();
}

int GComponent::SetChildIndexBefore(GObject* child, int index) {
  int cur = GetChildIndex(child);
  if (cur < 0) return -1;
  // Taking the child out moves the later ones down by one. In [a, b, c, d], moving b below index 3
  // gives target 2 and the result [a, c, b, d].
  int target = cur < index ? index - 1 : index;
  SetChildIndex(child, target);
  return GetChildIndex(child);
}

void GComponent::SwapChildren(GObject* a, GObject* b) {
  int ia = GetChildIndex(a), ib = GetChildIndex(b);
  // Sorted children are refused, since a swap could break the ascending order or carry one across
  // the border of the two runs.
  if (ia < 0 || ib < 0 || a->sortingOrder() != 0 || b->sortingOrder() != 0) return;
  std::swap(children_[static_cast<size_t>(ia)], children_[static_cast<size_t>(ib)]);
}

// Detach would not do here: the child already carries its new order, so whether it was counted
// must be judged by oldOrder. A child going back to order 0 ends on top of the ordinary ones.
void GComponent::ChildSortingChanged(GObject* child, int oldOrder) {
  int cur = GetChildIndex(child);
  if (cur < 0) return;
  auto sp = children_[static_cast<size_t>(cur)];
  children_.erase(children_.begin() + cur);
  if (oldOrder != 0) --sortedChildren_;
  Insert(std::move(sp), numChildren());
}

// ---- controllers and transitions

Controller* GComponent::AddController(std::unique_ptr<Controller> c) {
  if (!c) return nullptr;
  // The owner is what HandleControllerChanged compares to tell this component's controllers from
  // its parent's.
  c->SetOwner(this);
  controllers_.push_back(std::move(c));
  return controllers_.back().get();
}

Controller* GComponent::FindController(std::string_view n) const {
  for (auto& c : controllers_)
    if (c->name == n) return c.get();
  return nullptr;
}

Controller* GComponent::GetController(std::string_view n) const {
  Controller* c = FindController(n);
  if (!c) WarnMissing("controller", n);
  return c;
}

Controller* GComponent::GetControllerAt(int index) const {
  if (index < 0 || index >= static_cast<int>(controllers_.size())) return nullptr;
  return controllers_[static_cast<size_t>(index)].get();
}

Transition* GComponent::AddTransition(std::unique_ptr<Transition> t) {
  if (!t) return nullptr;
  transitions_.push_back(std::move(t));
  return transitions_.back().get();
}

Transition* GComponent::FindTransition(std::string_view n) const {
  for (auto& t : transitions_)
    if (t->name == n) return t.get();
  return nullptr;
}

Transition* GComponent::GetTransition(std::string_view n) const {
  Transition* t = FindTransition(n);
  if (!t) WarnMissing("transition", n);
  return t;
}

void GComponent::WarnMissing(std::string_view what, std::string_view missing) const {
  std::string url = resourceURL();
  platform::Log::Warning("Component \"" + name + "\"" + (url.empty() ? "" : " (" + url + ")") + " has no " +
                         std::string(what) + " named \"" + std::string(missing) + "\"");
}

void GComponent::SetScrollPane(std::unique_ptr<ScrollPane> pane) { scrollPane_ = std::move(pane); }

void GComponent::SetChildrenOffset(Vec2 offset) {
  if (offset == childrenOffset_) return;
  childrenOffset_ = offset;
  InvalidateWorld();
}

// ---- package hooks

void GComponent::ConstructExtension(const pugi::xml_node&, BuildContext&) {}
void GComponent::ConstructFromXML(const pugi::xml_node&) {}

// Attributes left out keep what the component already has. The controller pages come last, and a
// pair without "=" is skipped while an unknown controller name is logged by GetController.
void GComponent::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  GObject::SetupBeforeAdd(xml, ctx);
  if (numChildren() > 0) SetupMask(xml);  // inline components read theirs once built
  if (xml.attribute("opaque")) SetOpaque(PackageFormat::Bool(xml, "opaque", opaque_));
  if (xml.attribute("clip")) SetClip(PackageFormat::Bool(xml, "clip", clip_));
  // controllers="c1=page,c2=page" picks pages of this instance's own controllers.
  if (auto a = xml.attribute("controllers")) {
    for (const std::string& pair : PackageFormat::SplitList(a.as_string())) {
      size_t eq = pair.find('=');
      if (eq == std::string::npos) continue;
      if (Controller* c = GetController(pair.substr(0, eq))) c->SetSelectedPage(pair.substr(eq + 1));
    }
  }
}

// ---- overrides

GObject* GComponent::HitTest(Vec2 local) {
  if (!HitTestable()) return nullptr;
  bool inside = local.x >= 0 && local.y >= 0 && local.x < width() && local.y < height();
  if (clip_ && !ClipRect().Contains(local)) return nullptr;
  // The clip rect is tested in local space, the children in shifted space: with an offset of (0,
  // -50), a touch at y 10 is tested at y 60.
  Vec2 cl = local - childrenOffset_;
  if (offscreen_ && !OffscreenPaint::Shows(*this, cl)) return nullptr;
  GObject* maskChild = mask();
  // Top-most first, so the child drawn last wins. The mask child is passed over because it is not
  // drawn as a child either.
  for (int i = numChildren() - 1; i >= 0; --i) {
    GObject* c = children_[static_cast<size_t>(i)].get();
    if (!c->visible() || c == maskChild) continue;
    if (GObject* hit = c->HitTest(c->LocalMatrix().Inverse().Apply(cl))) return hit;
  }
  // The component itself answers only when no child took the touch. The right and bottom edges are
  // outside, so neighbours that touch do not share a point.
  return opaque_ && inside ? this : nullptr;
}

void GComponent::HandleControllerChanged(Controller* c) {
  if (c && c->owner() == this) {
    // Children react to their parent's controllers; copy, a gear may re-parent.
    auto copy = children_;
    for (auto& child : copy)
      if (!child->disposed()) child->HandleControllerChanged(c);
  }
  // This object's own gears: on the parent's controllers, or on its own.
  GObject::HandleControllerChanged(c);
}

// Width 100 with margins of 10 left and 20 right gives x 10 and width 70.
Rect GComponent::ClipRect() const {
  return {clipMargin.left, clipMargin.top, width() - clipMargin.left - clipMargin.right,
          height() - clipMargin.top - clipMargin.bottom};
}

void GComponent::Draw(gfx::Renderer& r, const RenderState& state) {
  if (offscreen_ && OffscreenPaint::Draw(*this, r, state)) return;
  if (!clip_) {
    DrawChildren(r, state);
    return;
  }
  // Axis-aligned clip of the (possibly turned) rect's bounds in target space.
  std::optional<Rect> clip = TargetClip(state, ClipRect());
  // No clip rect means that nothing can show, so the children are skipped.
  if (!clip) return;
  RenderState s = state;
  s.clipping = true;
  s.clip = *clip;
  r.PushClip(s.clip);
  DrawChildren(r, s);
  r.PopClip();
}

void GComponent::DrawChildren(gfx::Renderer& r, const RenderState& state, int first) {
  if (children_.empty()) return;
  GObject* maskChild = mask();  // drawn only into the mask pass
  const size_t from = static_cast<size_t>(std::clamp(first, 0, numChildren()));
  // Without an offset the state can be passed on as it is, which saves a copy and a matrix
  // product.
  if (childrenOffset_.x == 0 && childrenOffset_.y == 0) {
    for (size_t i = from; i < children_.size(); ++i)
      if (children_[i].get() != maskChild) children_[i]->RenderTree(r, state);
    return;
  }
  RenderState s = state;
  s.world = state.world * ChildrenMatrix();
  for (size_t i = from; i < children_.size(); ++i)
    if (children_[i].get() != maskChild) children_[i]->RenderTree(r, s);
}

// Answers -1 whenever hiding cannot be shown. Painting through offscreen_ is not judged, a clip
// rect that does not cover the area rules its children out, and depth shrinks by one per level to
// bound the search.
int GComponent::TopHidingChild(const Matrix2D& world, const Rect& area, int depth) const {
  if (depth <= 0 || offscreen_) return -1;
  if (clip_) {
    const Rect k = ClipRect();
    if (!CoversArea(world * Matrix2D::Translate(k.x, k.y), {k.w, k.h}, area)) return -1;
  }
  const Matrix2D inner = world * ChildrenMatrix();
  for (int i = numChildren() - 1; i >= 0; --i)
    if (children_[static_cast<size_t>(i)]->Hides(inner, area, depth - 1)) return i;
  return -1;
}

bool GComponent::HidesArea(const Matrix2D& world, const Rect& area, int depth) const {
  return TopHidingChild(world, area, depth) >= 0;
}

// Children go first, while this component's controllers and transitions still exist.
void GComponent::HandleDispose() {
  auto copy = children_;
  for (auto& c : copy) c->Dispose();
  for (auto& c : controllers_) c->onChanged.Clear();
  for (auto& t : transitions_) t->Dispose();
}

void GComponent::HandleStageChanged(bool on) {
  auto copy = children_;
  // A handler run for an earlier child may have moved this one elsewhere, where its new parent
  // decides its stage state.
  for (auto& c : copy)
    if (c->parent() == this) c->SetOnStage(on);
}

}  // namespace gui
