/*
 * Keeps the state of a rectangle in the object tree (position, size, pivot, look, stage state) and
 * turns changes to it into matrix invalidation, hooks, gear updates, relation updates and events.
 * Geometry setters store the new value before telling anyone, so callbacks read the new state.
 * World matrices are cached against one shared epoch that a transform change bumps, and drawing
 * refills those caches on its way down. Dispose cuts an object's ties at once but parks its memory
 * in a shared list that FlushDisposed empties, so handlers still on the stack do not lose their
 * object.
 */
#include "platform/gui/gobject.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/gear.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package.h"
#include "platform/gui/relations.h"
#include "platform/gui/timers.h"
#include "platform/tween/tween.h"

namespace gui {

namespace {

// Objects waiting for the end of the frame: disposed ones, and detached ones whose
// last owner may let go while their handlers still run.
std::vector<std::shared_ptr<GObject>>& Graveyard() {
  static std::vector<std::shared_ptr<GObject>> g;
  return g;
}

std::map<uint64_t, std::function<void(GObject*)>>& DisposeObservers() {
  static std::map<uint64_t, std::function<void(GObject*)>> m;
  return m;
}
uint64_t g_nextObserver = 1;

}  // namespace

void ReleaseLater(std::shared_ptr<GObject> obj) {
  if (obj) Graveyard().push_back(std::move(obj));
}

void FlushDisposed() {
  // Freeing may dispose or release more (destructors of views); loop until quiet.
  for (int round = 0; round < 8 && !Graveyard().empty(); ++round) {
    // Swapping the list out first matters because destructors can call ReleaseLater, which would
    // otherwise push into the vector being cleared. Anything added meanwhile is handled in the
    // next round; what is left after eight rounds waits for the next call.
    std::vector<std::shared_ptr<GObject>> batch;
    batch.swap(Graveyard());
    batch.clear();
  }
}

// Tokens count up from 1 and are not handed out again after removal, so an old token cannot remove
// a newer observer.
uint64_t AddDisposeObserver(std::function<void(GObject*)> fn) {
  uint64_t t = g_nextObserver++;
  DisposeObservers()[t] = std::move(fn);
  return t;
}

void RemoveDisposeObserver(uint64_t token) { DisposeObservers().erase(token); }

// ------------------------------------------------------------------ GObject

GObject::GObject() : life_(std::make_shared<bool>(true)) {}

GObject::~GObject() {
  *life_ = false;
  // Relations hold raw pointers both ways; drop them so neither side dangles.
  // RemoveTarget erases from dependents_, so walk a detached list.
  std::vector<GObject*> dependents;
  // After the swap dependents_ is empty, so whatever RemoveTarget erases there cannot disturb this
  // loop.
  dependents.swap(dependents_);
  for (GObject* d : dependents)
    if (d->relations_) d->relations_->RemoveTarget(this);
  relations_.reset();
}

GObject* GObject::displayParent() const { return parent_ ? static_cast<GObject*>(parent_) : host_; }

// Bumping the shared epoch outdates the cached world matrix of descendants without walking the
// subtree. Their local matrices stay valid.
void GObject::MarkTransformDirty() {
  localDirty_ = true;
  InvalidateWorld();
}

// The early return also ends feedback between objects whose relations would set the same position
// again. The delta is taken before x_ and y_ are overwritten, because dependents adjust by the
// difference, not by the new position.
void GObject::SetXY(float x, float y) {
  if (x == x_ && y == y_) return;
  Vec2 d{x - x_, y - y_};
  x_ = x;
  y_ = y;
  MarkTransformDirty();
  HandlePositionChanged();
  if (gears_) gears_->PropertyChanged(GearType::XY);
  NotifyDependents(d, {});
  if (!onPositionChanged.empty()) DispatchEvent(onPositionChanged);
}

// The minimum is applied before the maximum, so the maximum wins a conflict: min 50 and max 30
// give 30. The comparison with the current size comes after clamping, so a request that clamps
// back to the same size notifies nobody.
void GObject::SetSize(float w, float h, bool ignorePivot) {
  if (minW_ > 0) w = std::max(w, minW_);
  if (maxW_ > 0) w = std::min(w, maxW_);
  if (minH_ > 0) h = std::max(h, minH_);
  if (maxH_ > 0) h = std::min(h, maxH_);
  if (w == width_ && h == height_) return;
  float dw = w - width_, dh = h - height_;
  width_ = w;
  height_ = h;
  Vec2 dxy;
  // An anchored pivot needs no correction, since x and y already name the pivot's place.
  // Otherwise, with x 10, pivot 0.5 and width going from 100 to 140, x moves by -20 to -10, and
  // the pivot stays at 60 (10 + 50, then -10 + 70).
  if (!ignorePivot && !pivotAsAnchor_ && (pivotX_ != 0 || pivotY_ != 0)) {
    // Keep the pivot where it is on screen.
    dxy = {-pivotX_ * dw, -pivotY_ * dh};
    x_ += dxy.x;
    y_ += dxy.y;
    HandlePositionChanged();
  }
  MarkTransformDirty();
  HandleSizeChanged();
  if (gears_) {
    gears_->PropertyChanged(GearType::Size);
    if (dxy != Vec2{}) gears_->PropertyChanged(GearType::XY);
  }
  // The pivot shift and the size change go out in one call, so a dependent sees them as a single
  // step.
  NotifyDependents(dxy, {dw, dh});
  if (!onSizeChanged.empty()) DispatchEvent(onSizeChanged);
}

void GObject::SetSizeLimits(float minW, float minH, float maxW, float maxH) {
  minW_ = minW;
  minH_ = minH;
  maxW_ = maxW;
  maxH_ = maxH;
  // Runs the current size through the new limits; a size already within them returns early there.
  SetSize(width_, height_);
}

float GObject::actualWidth() const { return width_ * std::fabs(scaleX_); }
float GObject::actualHeight() const { return height_ * std::fabs(scaleY_); }

void GObject::SetScale(float sx, float sy) {
  if (sx == scaleX_ && sy == scaleY_) return;
  scaleX_ = sx;
  scaleY_ = sy;
  MarkTransformDirty();
  HandleScaleChanged();
  // Scale has no gear type of its own here; it is reported under Size.
  if (gears_) gears_->PropertyChanged(GearType::Size);
}

// x_ and y_ are left alone, so switching asAnchor with a nonzero pivot makes the object appear
// somewhere else: the same numbers now place the pivot instead of the corner.
void GObject::SetPivot(float px, float py, bool asAnchor) {
  if (px == pivotX_ && py == pivotY_ && asAnchor == pivotAsAnchor_) return;
  pivotX_ = px;
  pivotY_ = py;
  pivotAsAnchor_ = asAnchor;
  MarkTransformDirty();
}

void GObject::SetRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  MarkTransformDirty();
  if (gears_) gears_->PropertyChanged(GearType::Look);
}

void GObject::Center(bool restraint) {
  Vec2 area;
  if (parent_) {
    area = parent_->size();
  } else {
    area = GRoot::inst().size();
  }
  // Rounding keeps the position on whole units: a 101 wide object in an 800 wide parent gets
  // 349.5, rounded to 350. The anchor offset is added after rounding, so with an anchored pivot of
  // 0.5 x becomes 400.5.
  float nx = std::round((area.x - actualWidth()) / 2);
  float ny = std::round((area.y - actualHeight()) / 2);
  if (pivotAsAnchor_) {
    nx += pivotX_ * actualWidth();
    ny += pivotY_ * actualHeight();
  }
  SetXY(nx, ny);
  if (restraint) {
    GObject* target = parent_ ? static_cast<GObject*>(parent_) : &GRoot::inst();
    AddRelation(target, RelationType::CenterCenter);
    AddRelation(target, RelationType::MiddleMiddle);
  }
}

void GObject::SetAlpha(float a) {
  a = std::clamp(a, 0.0f, 1.0f);
  if (a == alpha_) return;
  alpha_ = a;
  HandleAlphaChanged();
  if (gears_) gears_->PropertyChanged(GearType::Look);
}

void GObject::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  HandleVisibleChanged();
}

// Follows the chain of nested groups, but does not ask the parents.
bool GObject::internalVisible() const {
  GGroup* g = group_.get();
  return visible_ && (!g || g->internalVisible());
}

void GObject::SetTouchable(bool t) {
  if (t == touchable_) return;
  touchable_ = t;
  HandleTouchableChanged();
  if (gears_) gears_->PropertyChanged(GearType::Look);
}

void GObject::SetGrayed(bool g) {
  if (g == grayed_) return;
  grayed_ = g;
  HandleGrayedChanged();
  if (gears_) gears_->PropertyChanged(GearType::Look);
}

// Overwrites both flags, so enabling also undoes a separate SetTouchable(false) or
// SetGrayed(true).
void GObject::SetEnabled(bool e) {
  SetGrayed(!e);
  SetTouchable(e);
}

void GObject::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  int old = sortingOrder_;
  // Stored before the parent is told, so the parent can read the new order from the child and gets
  // the old one as an argument.
  sortingOrder_ = order;
  if (parent_) parent_->ChildSortingChanged(this, old);
}

void GObject::SetGroup(GGroup* group) { group_ = platform::Ref<GGroup>(group); }

void GObject::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(this);
}

bool GObject::IsDescendantOf(const GObject* ancestor) const {
  if (!ancestor) return false;
  // The walk starts at the display parent, so an object is not its own descendant, while content
  // hosted by a loader counts as being below that loader.
  for (GObject* p = displayParent(); p; p = p->displayParent())
    if (p == ancestor) return true;
  return false;
}

void GObject::SetOnStage(bool on) {
  if (on == onStage_) return;
  onStage_ = on;
  HandleStageChanged(on);
  // The hook may have disposed the object, in which case no public stage event follows.
  if (disposed_) return;
  if (on) {
    if (!onAddedToStage.empty()) DispatchEvent(onAddedToStage);
  } else {
    if (!onRemovedFromStage.empty()) DispatchEvent(onRemovedFromStage);
  }
}

// ---- transforms

const Matrix2D& GObject::LocalMatrix() const {
  if (localDirty_) {
    // With x 100, width 40 and pivot 0.5, pos is 120 for a plain pivot and 100 for an anchored
    // one. Without rotation or scale the corner then lands at 100 or at 80.
    Vec2 pivotPx{pivotX_ * width_, pivotY_ * height_};
    Vec2 pos = pivotAsAnchor_ ? Vec2{x_, y_} : Vec2{x_ + pivotPx.x, y_ + pivotPx.y};
    if (rotation_ == 0 && scaleX_ == 1 && scaleY_ == 1)
      local_ = Matrix2D::Translate(pos.x - pivotPx.x, pos.y - pivotPx.y);
    else
      local_ = Matrix2D::Compose(pos, rotation_, {scaleX_, scaleY_}, pivotPx);
    localDirty_ = false;
  }
  return local_;
}

// worldEpoch_ starts at 0 and the shared epoch at 1, so a new object computes its matrix on first
// use. Children of a component also pass through its ChildrenMatrix; hosted content hangs directly
// on the host's matrix.
Matrix2D GObject::WorldMatrix() const {
  if (worldEpoch_ == transformEpoch_) return world_;
  Matrix2D m = LocalMatrix();
  if (parent_) {
    m = parent_->WorldMatrix() * parent_->ChildrenMatrix() * m;
  } else if (host_) {
    m = host_->WorldMatrix() * m;
  }
  world_ = m;
  worldEpoch_ = transformEpoch_;
  return m;
}

Vec2 GObject::LocalToGlobal(Vec2 p) const { return WorldMatrix().Apply(p); }
Vec2 GObject::GlobalToLocal(Vec2 p) const { return WorldMatrix().Inverse().Apply(p); }

Vec2 GObject::LocalToRoot(Vec2 p) const {
  Vec2 g = LocalToGlobal(p);
  GRoot& root = GRoot::inst();
  // The root returns the point untouched, which avoids the rounding of a trip through its matrix
  // and back.
  return this == &root ? p : root.GlobalToLocal(g);
}

Vec2 GObject::RootToLocal(Vec2 p) const {
  GRoot& root = GRoot::inst();
  if (this == &root) return p;
  return GlobalToLocal(root.LocalToGlobal(p));
}


Rect GObject::LocalToGlobalRect(Rect r) const { return WorldMatrix().ApplyBounds(r); }

// padRight is added after the transform, so it is in target units and does not scale. Bounds from
// 10 to 60 with a padding of 5 reach 65; a clip from 0 to 50 cuts that to 10 to 50, a width of 40.
// Rects that merely touch the clip leave nothing.
std::optional<Rect> TargetClip(const RenderState& state, Rect local, float padRight) {
  Rect b = state.world.ApplyBounds(local);
  float x0 = b.x, y0 = b.y, x1 = b.x + b.w + padRight, y1 = b.y + b.h;
  if (state.clipping) {
    x0 = std::max(x0, state.clip.x);
    y0 = std::max(y0, state.clip.y);
    x1 = std::min(x1, state.clip.x + state.clip.w);
    y1 = std::min(y1, state.clip.y + state.clip.h);
  }
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect GObject::GlobalToLocalRect(Rect r) const { return WorldMatrix().Inverse().ApplyBounds(r); }

Vec2 GObject::TransformPoint(Vec2 p, const GObject* target) const {
  Vec2 g = LocalToGlobal(p);
  return target ? target->GlobalToLocal(g) : g;
}

// ---- relations

void GObject::AddRelation(GObject* target, RelationType type, bool usePercent) {
  if (!target || target == this) return;
  relations().Add(target, type, usePercent);
}

void GObject::RemoveRelation(GObject* target, RelationType type) {
  // Tests relations_ directly, because relations() would create an empty set just to remove from
  // it.
  if (relations_) relations_->Remove(target, type);
}

Relations& GObject::relations() {
  if (!relations_) relations_ = std::make_unique<Relations>(this);
  return *relations_;
}

Gears& GObject::gears() {
  if (!gears_) gears_ = std::make_unique<Gears>(this);
  return *gears_;
}

void GObject::NotifyDependents(Vec2 dxy, Vec2 dsize) {
  if (dependents_.empty()) return;
  auto copy = dependents_;  // a dependent may drop its relation while it adjusts
  // The pointer is looked up in the live list before it is dereferenced: a dependent that an
  // earlier one caused to be removed is still in the copy, but may no longer exist.
  for (GObject* d : copy)
    if (std::find(dependents_.begin(), dependents_.end(), d) != dependents_.end() && d->relations_)
      d->relations_->TargetChanged(this, dxy, dsize);
}

// ---- dragging

void GObject::SetDraggable(bool d) {
  if (d == draggable_) return;
  draggable_ = d;
  if (!d) StopDrag();
}

// The state of a running drag lives in the router; this class holds just the draggable flag.
void GObject::StartDrag(int touchId) { InputRouter::inst().StartDrag(this, touchId); }
void GObject::StopDrag() { InputRouter::inst().StopDrag(this); }
bool GObject::dragging() const { return InputRouter::inst().IsDragging(this); }

// ---- events

void GObject::FireClick() {
  if (disposed_) return;
  // Holds the object through both calls, since a handler may drop its last owner. HandleClick may
  // also dispose it, hence the second check before the public listeners.
  auto keep = weak_from_this().lock();
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  HandleClick(ctx);
  if (disposed_) return;
  onClick.Call(ctx);
}

void GObject::DispatchEvent(EventListener& listener, std::any data) {
  if (disposed_) return;
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  ctx.data = std::move(data);
  listener.Call(ctx);
}

// ---- lifetime

void GObject::Dispose() {
  if (disposed_) return;
  std::shared_ptr<GObject> keep = weak_from_this().lock();
  // Set before anything else runs, so a nested Dispose returns at once and DispatchEvent stays
  // silent from here on.
  disposed_ = true;
  *life_ = false;
  if (!DisposeObservers().empty()) {
    // Iterates over a copy, so an observer can add or remove observers while running. One removed
    // during the pass is still called for this object.
    auto observers = DisposeObservers();
    for (auto& [token, fn] : observers) fn(this);
  }
  HandleDispose();

  InputRouter::inst().Forget(this);
  Timers::inst().RemoveOwner(this);
  tween::Tweens::Kill(this);

  // Copied because RemoveTarget erases from dependents_ during the walk.
  for (GObject* d : std::vector<GObject*>(dependents_))
    if (d->relations_) d->relations_->RemoveTarget(this);
  if (relations_) relations_->Clear();
  group_ = {};

  ClearListeners();

  // This may release the parent's share of the object, so `keep` must still be held here. It moves
  // to the graveyard last; if no shared_ptr owns the object it is null, and ReleaseLater ignores
  // it.
  if (parent_) parent_->RemoveChild(this);
  host_ = nullptr;
  ReleaseLater(std::move(keep));
}

void GObject::ClearListeners() {
  // The list is written by hand: a listener added to GObject has to be added here too, or its
  // handlers outlive Dispose.
  for (EventListener* l : {&onClick, &onTouchBegin, &onTouchMove, &onTouchEnd, &onRollOver, &onRollOut,
                           &onDragStart, &onDragMove, &onDragEnd, &onAddedToStage, &onRemovedFromStage,
                           &onSizeChanged, &onPositionChanged, &onFocusIn, &onFocusOut})
    l->Clear();
}

std::string GObject::resourceURL() const { return packageItem_ ? packageItem_->url() : std::string(); }

// ---- downcasts

GComponent* GObject::asCom() { return dynamic_cast<GComponent*>(this); }
// The casts are defined here because dynamic_cast needs complete types, and the header merely
// forward-declares these.
GButton* GObject::asButton() { return dynamic_cast<GButton*>(this); }
GImage* GObject::asImage() { return dynamic_cast<GImage*>(this); }
GGraph* GObject::asGraph() { return dynamic_cast<GGraph*>(this); }
GLoader* GObject::asLoader() { return dynamic_cast<GLoader*>(this); }
GGroup* GObject::asGroup() { return dynamic_cast<GGroup*>(this); }
GTextField* GObject::asTextField() { return dynamic_cast<GTextField*>(this); }
GRichTextField* GObject::asRichTextField() { return dynamic_cast<GRichTextField*>(this); }

// ---- drawing and hit-testing

void GObject::RenderTree(gfx::Renderer& r, const RenderState& parent) {
  if (!visible_) return;
  if (GGroup* g = group_.get(); g && !g->internalVisible()) return;
  // Alpha multiplies down the tree (0.5 inside 0.5 draws at 0.25), so a fully transparent object
  // skips its whole subtree.
  float a = parent.alpha * alpha_;
  if (a <= 0.0f) return;
  RenderState s;
  s.world = parent.world * LocalMatrix();
  s.alpha = a;
  s.grayed = parent.grayed || grayed_;
  s.clipping = parent.clipping;
  s.clip = parent.clip;
  // The traversal starts at the stage with the identity, so this is the world matrix.
  world_ = s.world;
  // Fills the cache that WorldMatrix reads. For both to agree, the `parent.world` passed in must
  // already include a component's ChildrenMatrix.
  worldEpoch_ = transformEpoch_;
  // Culling comes after the cache is filled, so a culled object still has a current matrix.
  // Touching edges count as outside: with a clip from 0 to 100, an object starting at 100 is
  // skipped.
  if (s.clipping && BoundedByRect()) {
    Rect b = s.world.ApplyBounds({0, 0, width_, height_});
    const Rect& k = s.clip;
    if (b.x + b.w <= k.x || b.y + b.h <= k.y || b.x >= k.x + k.w || b.y >= k.y + k.h) return;  // culled
  }
  Draw(r, s);
}

void GObject::Draw(gfx::Renderer&, const RenderState&) {}

bool GObject::Hides(const Matrix2D& parentWorld, const Rect& area, int depth) const {
  // Looks at this object's own alpha; alpha inherited from the parents is for the caller to rule
  // out.
  if (!visible_ || alpha_ < 1 || disposed_) return false;
  if (GGroup* g = group_.get(); g && !g->internalVisible()) return false;
  return HidesArea(parentWorld * LocalMatrix(), area, depth);
}

bool GObject::HidesArea(const Matrix2D&, const Rect&, int) const { return false; }

bool CoversArea(const Matrix2D& world, Vec2 size, const Rect& area) {
  // The skew tolerance is relative to the matrix's size: a plain scale of 2 gives ref 4 and allows
  // 0.0004. Writing !(ref > 0) rejects NaN as well as zero. A quarter turn is refused too,
  // although its edges are axis-aligned, because its weight sits in b and c.
  const float ref = std::fabs(world.a) + std::fabs(world.b) + std::fabs(world.c) + std::fabs(world.d);
  if (!(ref > 0) || std::fabs(world.b) > 1e-4f * ref || std::fabs(world.c) > 1e-4f * ref) return false;
  // With the slack, bounds from 0.4 to 99.6 still cover an area from 0 to 100.
  const Rect b = world.ApplyBounds({0, 0, size.x, size.y});
  // Half a pixel of slack: a fill's edges are rounded to whole pixels.
  return b.x <= area.x + 0.5f && b.y <= area.y + 0.5f && b.x + b.w >= area.x + area.w - 0.5f &&
         b.y + b.h >= area.y + area.h - 0.5f;
}

bool GObject::HitTestable() const {
  return touchable_ && !disposed_ && internalVisible();
}

GObject* GObject::HitTest(Vec2 local) {
  if (!HitTestable()) return nullptr;
  return HitTestSelf(local) ? this : nullptr;
}

bool GObject::HitTestSelf(Vec2 local) const {
  // The right and bottom edges are outside, so two objects laid side by side do not both claim
  // their shared edge.
  return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_;
}

void GObject::HandleControllerChanged(Controller* c) {
  // An override has to call this version if the object's gears are to keep following the
  // controller.
  if (gears_) gears_->ControllerChanged(c);
}

// ---- package setup

void GObject::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext&) {
  using F = PackageFormat;
  if (auto a = xml.attribute("name")) name = a.as_string();
  if (auto a = xml.attribute("id")) id = a.as_string();
  Vec2 v;
  float nx = F::Float(xml, "x", x_), ny = F::Float(xml, "y", y_);
  if (F::Pair(xml, "xy", v)) {
    nx = v.x;
    ny = v.y;
  }
  // Sizes are never negative; a bad one keeps the size the object already has.
  constexpr float kMaxSize = 1e9f;
  Vec2 minS, maxS;
  bool hasMin = F::PairIn(xml, "minSize", minS, 0, kMaxSize);
  bool hasMax = F::PairIn(xml, "maxSize", maxS, 0, kMaxSize);
  // Limits go in before the size, so the size read below is clamped by them.
  if (hasMin || hasMax) SetSizeLimits(minS.x, minS.y, maxS.x, maxS.y);
  // NaN marks a missing attribute, as 0 is a valid size. With width 50 and no height, the height
  // stays as it is and sizeFromXml_ becomes true. A usable "size" pair overrides both.
  float w = F::FloatIn(xml, "width", NAN, 0, kMaxSize), h = F::FloatIn(xml, "height", NAN, 0, kMaxSize);
  sizeFromXml_ = !std::isnan(w) || !std::isnan(h);
  if (std::isnan(w)) w = width_;
  if (std::isnan(h)) h = height_;
  if (F::PairIn(xml, "size", v, 0, kMaxSize)) {
    w = v.x;
    h = v.y;
    sizeFromXml_ = true;
  }
  // The pivot is ignored because the position is set explicitly further down. initSize_ then
  // records the size after clamping, not the raw attribute.
  SetSize(w, h, true);
  initSize_ = size();
  if (F::Pair(xml, "pivot", v)) SetPivot(v.x, v.y, F::Bool(xml, "anchor", false));
  SetXY(nx, ny);
  if (F::Pair(xml, "scale", v)) SetScale(v.x, v.y);
  if (xml.attribute("rotation")) SetRotation(F::Float(xml, "rotation"));
  if (xml.attribute("alpha")) SetAlpha(F::Float(xml, "alpha", 1));
  if (xml.attribute("visible")) SetVisible(F::Bool(xml, "visible", true));
  if (xml.attribute("touchable")) SetTouchable(F::Bool(xml, "touchable", true));
  if (xml.attribute("grayed")) SetGrayed(F::Bool(xml, "grayed", false));
  // Read after touchable and grayed, so it overrides them: enabled="true" with touchable="false"
  // ends up touchable in this class's SetEnabled.
  if (xml.attribute("enabled")) SetEnabled(F::Bool(xml, "enabled", true));
  if (xml.attribute("sortingOrder")) SetSortingOrder(F::Int(xml, "sortingOrder"));
  if (xml.attribute("draggable")) SetDraggable(F::Bool(xml, "draggable"));
  if (auto a = xml.attribute("data")) data = std::string(a.as_string());
}

void GObject::SetupAfterAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  if (auto a = xml.attribute("group")) {
    GObject* g = ctx.Sibling(a.as_string());
    // A missing sibling and one that is not a group end the same way: a warning, and the object
    // keeps the group it had.
    if (auto* group = g ? g->asGroup() : nullptr)
      SetGroup(group);
    else
      platform::Log::Warning("Package: no group \"" + std::string(a.as_string()) + "\" for \"" + name + "\" in " +
                             ctx.path);
  }
}

}  // namespace gui
