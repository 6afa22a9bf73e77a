#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/gui/events.h"

namespace gfx {
class Renderer;
}

namespace gui {

class GComponent;
class GButton;
class GGraph;
class GGroup;
class GImage;
class GLoader;
class GTextField;
class GRichTextField;
class Controller;
class Relations;
class Gears;
struct PackageItem;
struct BuildContext;
enum class RelationType;

// What the draw traversal hands each object: its transform to the render target,
// the alpha and gray state inherited from its parents, and the clip in force (in
// target coordinates) for culling.
struct RenderState {
  Matrix2D world;
  float alpha = 1;
  bool grayed = false;
  bool clipping = false;
  Rect clip;
};

// The clip (in target coordinates) for a local rect drawn under `state`: the rect's
// bounds through the state's transform, widened right by `padRight`, cut by the clip
// in force. Nothing when no area is left.
std::optional<Rect> TargetClip(const RenderState& state, Rect local, float padRight = 0);
// Whether the local rect (0,0)-(size), drawn axis-aligned through `world`, covers `area`.
bool CoversArea(const Matrix2D& world, Vec2 size, const Rect& area);

// The base of every toolkit object: a rectangle with a transform, a visibility and
// touch state, events, and a place in a parent component.
//
// Transform: (x, y) is where the top-left corner lands in the parent; scale and
// rotation turn about the pivot (0..1 of the size). With pivotAsAnchor, (x, y) is
// where the pivot lands instead.
//
// Lifetime: objects are always held by shared_ptr (make them with Create<T>()); a
// parent owns its children. Dispose() unregisters the object and its subtree at once
// (parent, events, timers, tweens, drag, capture, focus) and frees it at the end of
// the frame; the handlers of a disposed object never run.
class GObject : public std::enable_shared_from_this<GObject> {
 public:
  template <class T = GObject, class... Args>
  static std::shared_ptr<T> Create(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }

  GObject();
  virtual ~GObject();
  GObject(const GObject&) = delete;
  GObject& operator=(const GObject&) = delete;

  std::string name;
  std::string id;  // the id given by the package, if any
  std::any data;   // free for game code

  // ---- geometry
  float x() const { return x_; }
  float y() const { return y_; }
  Vec2 xy() const { return {x_, y_}; }
  void SetX(float v) { SetXY(v, y_); }
  void SetY(float v) { SetXY(x_, v); }
  void SetXY(float x, float y);
  void SetXY(Vec2 p) { SetXY(p.x, p.y); }

  float width() const { return width_; }
  float height() const { return height_; }
  Vec2 size() const { return {width_, height_}; }
  void SetWidth(float w) { SetSize(w, height_); }
  void SetHeight(float h) { SetSize(width_, h); }
  // Clamped to the size limits. With a pivot (not as anchor) the pivot point stays
  // put unless `ignorePivot`.
  void SetSize(float w, float h, bool ignorePivot = false);
  void SetSize(Vec2 s) { SetSize(s.x, s.y); }
  // Size limits; a max of 0 means no limit.
  void SetSizeLimits(float minW, float minH, float maxW, float maxH);
  // The size the package designed (relations measure from it).
  Vec2 initSize() const { return initSize_; }
  void SetInitSize(Vec2 s) { initSize_ = s; }
  float actualWidth() const;   // width * |scaleX|
  float actualHeight() const;  // height * |scaleY|

  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void SetScale(float sx, float sy);
  void SetScale(float s) { SetScale(s, s); }

  Vec2 pivot() const { return {pivotX_, pivotY_}; }
  bool pivotAsAnchor() const { return pivotAsAnchor_; }
  void SetPivot(float px, float py, bool asAnchor = false);

  float rotation() const { return rotation_; }  // degrees, clockwise on screen
  void SetRotation(float degrees);

  // Moves to the middle of the parent (or of the root when unparented).
  void Center(bool restraint = false);

  // ---- look and state
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool visible() const { return visible_; }
  void SetVisible(bool v);
  // Visible, and its group (if any) too.
  bool internalVisible() const;
  bool touchable() const { return touchable_; }
  void SetTouchable(bool t);
  bool grayed() const { return grayed_; }
  void SetGrayed(bool g);
  // Disabled objects are grayed and take no touches.
  bool enabled() const { return !grayed_ && touchable_; }
  virtual void SetEnabled(bool e);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  GGroup* group() const { return group_.get(); }
  void SetGroup(GGroup* group);
  // Kept for callers from batching renderers; nothing to do here.
  void InvalidateBatchingState() {}

  // ---- hierarchy
  GComponent* parent() const { return parent_; }
  // The parent, or for content hosted outside a component (a loader's component)
  // the host object. Transforms, bubbling and stage state follow this chain.
  GObject* displayParent() const;
  // True while the object is under the root.
  bool onStage() const { return onStage_; }
  void RemoveFromParent();
  bool IsDescendantOf(const GObject* ancestor) const;

  // ---- coordinates
  // "Global" is stage (design) space; "root" is GRoot's local space (the same unless
  // the root is moved or scaled).
  Vec2 LocalToGlobal(Vec2 p) const;
  Vec2 GlobalToLocal(Vec2 p) const;
  Vec2 LocalToRoot(Vec2 p) const;
  Vec2 RootToLocal(Vec2 p) const;
  // A local rect to global space (bounding box of its corners).
  Rect LocalToGlobalRect(Rect r) const;
  Rect GlobalToLocalRect(Rect r) const;
  // From this object's space to `target`'s (null: stage).
  Vec2 TransformPoint(Vec2 p, const GObject* target) const;
  const Matrix2D& LocalMatrix() const;
  // Local to stage. Cached until any transform in the tree changes.
  Matrix2D WorldMatrix() const;

  // ---- relations (kept when the target moves or resizes)
  // `target` is the parent, a sibling or the root.
  void AddRelation(GObject* target, RelationType type, bool usePercent = false);
  void RemoveRelation(GObject* target, RelationType type);
  Relations& relations();
  bool hasRelations() const { return relations_ != nullptr; }

  // ---- gears (per-page values driven by a controller; see gear.h)
  Gears& gears();
  bool hasGears() const { return gears_ != nullptr; }

  // ---- dragging
  bool draggable() const { return draggable_; }
  void SetDraggable(bool d);
  // Kept in root coordinates: the object's rect stays inside; along an axis where the
  // rect is thinner than the object (a zero-thickness rect) the object's edge is
  // pinned to the rect's, which locks that axis.
  std::optional<Rect> dragBounds;
  void StartDrag(int touchId = -1);
  void StopDrag();
  bool dragging() const;

  // ---- events
  EventListener onClick;
  EventListener onTouchBegin, onTouchMove, onTouchEnd;
  EventListener onRollOver, onRollOut;
  EventListener onDragStart, onDragMove, onDragEnd;
  EventListener onAddedToStage, onRemovedFromStage;
  EventListener onSizeChanged, onPositionChanged;
  EventListener onFocusIn, onFocusOut;
  // Calls onClick's handlers as a click would (no bubbling, no input event).
  void FireClick();
  // Calls `listener` (one of this object's) with this object as sender and initiator.
  void DispatchEvent(EventListener& listener, std::any data = {});

  // ---- lifetime
  void Dispose();
  bool disposed() const { return disposed_; }
  const platform::LifeToken& lifeToken() const { return life_; }
  std::shared_ptr<GObject> self() { return shared_from_this(); }

  // ---- package
  // The item this object was built from (components, images), or null.
  const std::shared_ptr<PackageItem>& packageItem() const { return packageItem_; }
  void SetPackageItem(std::shared_ptr<PackageItem> item) { packageItem_ = std::move(item); }
  // The URL of packageItem(), or empty.
  std::string resourceURL() const;

  // ---- downcasts (null on mismatch)
  template <class T>
  T* As() { return dynamic_cast<T*>(this); }
  template <class T>
  const T* As() const { return dynamic_cast<const T*>(this); }
  GComponent* asCom();
  GButton* asButton();
  GImage* asImage();
  GGraph* asGraph();
  GLoader* asLoader();
  GGroup* asGroup();
  GTextField* asTextField();
  GRichTextField* asRichTextField();

  // ---- the main text and icon of an object, when it has them (a text field's text,
  // a button's title, a loader's url). Gears and string sources use these.
  virtual std::string text() const { return {}; }
  virtual void SetText(std::string_view) {}
  virtual std::string icon() const { return {}; }
  virtual void SetIcon(std::string_view) {}
  // The tint of objects that have one (graph fill, image, text).
  virtual Color color() const { return Color::White(); }
  virtual void SetColor(Color) {}

  // ---- drawing and hit-testing (the traversal; see RenderTree)
  // Draws this object and what it holds, if visible. `parent` is the parent's state.
  void RenderTree(gfx::Renderer& r, const RenderState& parent);
  // The deepest touchable object under `local` (this object's space), or null.
  virtual GObject* HitTest(Vec2 local);
  // Whether `local` falls on this object's own content (default: its rect).
  virtual bool HitTestSelf(Vec2 local) const;
  // Whether this object, shown and at full alpha under `parentWorld`, paints every
  // pixel of `area` (target coordinates) opaquely, so nothing below it needs drawing.
  // Conservative: false whenever unsure; `depth` bounds how far components look in.
  bool Hides(const Matrix2D& parentWorld, const Rect& area, int depth) const;
  // Visible (group included), touchable and alive.
  bool HitTestable() const;

  // ---- package construction (overridden by each kind; see package.h)
  // Reads the attributes of the element that places this object in a component.
  virtual void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx);
  // Runs once every child of the parent exists (groups, relations, related controllers).
  virtual void SetupAfterAdd(const pugi::xml_node& xml, BuildContext& ctx);

  // ---- hooks for subclasses and the layers built on top (gears, relations, masks)
  // A controller of the parent (or of this component) changed page.
  virtual void HandleControllerChanged(Controller* c);

 protected:
  // Set by SetupBeforeAdd: the element gave a usable size (size, width or height).
  bool sizeFromXml_ = false;
  // Draws the object's own content with `state` (its world matrix and alpha).
  virtual void Draw(gfx::Renderer& r, const RenderState& state);
  // True when everything Draw paints lies inside (0,0)-(size), so the object can be
  // skipped when its rect is outside the clip.
  virtual bool BoundedByRect() const { return true; }
  // Hides() for this kind, once visibility and alpha are known to allow it; `world` is
  // this object's own transform to the target.
  virtual bool HidesArea(const Matrix2D& world, const Rect& area, int depth) const;
  virtual void HandleSizeChanged() {}
  virtual void HandlePositionChanged() {}
  virtual void HandleScaleChanged() {}
  virtual void HandleAlphaChanged() {}
  virtual void HandleVisibleChanged() {}
  virtual void HandleGrayedChanged() {}
  virtual void HandleTouchableChanged() {}
  // Router callbacks that run before the public listeners of the same event.
  virtual void HandleTouchBegin(EventContext&) {}
  virtual void HandleTouchMove(EventContext&) {}
  virtual void HandleTouchEnd(EventContext&) {}
  virtual void HandleClick(EventContext&) {}
  virtual void HandleRollOver(EventContext&) {}
  virtual void HandleRollOut(EventContext&) {}
  // Called from Dispose before the object is detached (subclasses dispose what they own).
  virtual void HandleDispose() {}
  // The object was added to or removed from the stage (before the public events).
  virtual void HandleStageChanged(bool) {}

  // Any local transform change anywhere invalidates every cached world matrix.
  static void InvalidateWorld() { ++transformEpoch_; }
  // Drops every handler of this object's events.
  void ClearListeners();
  // Marks this subtree as on or off the stage and fires the stage events.
  void SetOnStage(bool on);
  void MarkTransformDirty();

 private:
  friend class GComponent;
  friend class GGroup;
  friend class InputRouter;
  friend class Relations;
  friend class GLoader;
  void SetParent(GComponent* p) { parent_ = p; }
  void SetHost(GObject* host) { host_ = host; }
  void NotifyDependents(Vec2 dxy, Vec2 dsize);

  float x_ = 0, y_ = 0;
  float width_ = 0, height_ = 0;
  float minW_ = 0, minH_ = 0, maxW_ = 0, maxH_ = 0;
  Vec2 initSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float pivotX_ = 0, pivotY_ = 0;
  bool pivotAsAnchor_ = false;
  float rotation_ = 0;
  float alpha_ = 1;
  bool visible_ = true, touchable_ = true, grayed_ = false;
  bool draggable_ = false;
  bool disposed_ = false;
  bool onStage_ = false;
  int sortingOrder_ = 0;
  GComponent* parent_ = nullptr;
  GObject* host_ = nullptr;
  platform::Ref<GGroup> group_;  // weak: a group may go first
  std::unique_ptr<Relations> relations_;
  std::unique_ptr<Gears> gears_;
  std::vector<GObject*> dependents_;  // objects with relations to this one
  std::shared_ptr<PackageItem> packageItem_;
  platform::LifeToken life_;

  mutable Matrix2D local_;
  mutable bool localDirty_ = true;
  mutable Matrix2D world_;
  mutable uint64_t worldEpoch_ = 0;
  static inline uint64_t transformEpoch_ = 1;
};

// Frees every object disposed (or detached and dropped) since the last call. The
// stage calls it at the end of each frame; code running without a stage (tests) may
// call it directly.
void FlushDisposed();
// Keeps `obj` alive until the next FlushDisposed (objects detached while events run).
void ReleaseLater(std::shared_ptr<GObject> obj);
// Functions called with each object being disposed (before it is detached).
// Layers that keep their own references to objects register one here.
uint64_t AddDisposeObserver(std::function<void(GObject*)> fn);
void RemoveDisposeObserver(uint64_t token);

}  // namespace gui
