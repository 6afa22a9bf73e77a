#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/gobject.h"
#include "platform/gui/transition.h"

namespace gfx {
class Image;
}

namespace gui {

struct OffscreenPaint;
class ScrollPane;

// An object that holds children, controllers and transitions.
//
// Children are drawn in list order (later on top). Children with a non-zero
// sortingOrder are kept after the others, in ascending order; AddChildAt and
// SetChildIndex place ordinary children among the ordinary ones only.
//
// Lookups by name (GetChild, GetController, GetTransition) return null and log a
// Warning naming the component and the missing name; Find* do the same lookups
// silently, for optional parts.
class GComponent : public GObject {
 public:
  GComponent();
  ~GComponent() override;

  // ---- children
  GObject* AddChild(GObject* child);
  GObject* AddChild(const std::shared_ptr<GObject>& child) { return AddChild(child.get()); }
  // `index` is clamped to the ordinary children (0: at the bottom).
  GObject* AddChildAt(GObject* child, int index);
  GObject* AddChildAt(const std::shared_ptr<GObject>& child, int index) { return AddChildAt(child.get(), index); }
  // Returns the child (kept alive at least until the end of the frame) unless disposed.
  std::shared_ptr<GObject> RemoveChild(GObject* child, bool dispose = false);
  std::shared_ptr<GObject> RemoveChildAt(int index, bool dispose = false);
  // Removes children [begin, end); end -1: to the last.
  void RemoveChildren(int begin = 0, int end = -1, bool dispose = false);

  int numChildren() const { return static_cast<int>(children_.size()); }
  GObject* GetChildAt(int index) const;
  GObject* GetChild(std::string_view name) const;
  // Typed lookup: null (with a Warning) when missing or of another kind.
  template <class T>
  T* GetChild(std::string_view name) const {
    GObject* o = FindChild(name);
    if (!o) {
      WarnMissing("child", name);
      return nullptr;
    }
    T* t = dynamic_cast<T*>(o);
    if (!t) WarnMissing("child of the wanted kind", name);
    return t;
  }
  GObject* FindChild(std::string_view name) const;
  GObject* GetChildById(std::string_view id) const;
  // "panel.btnOk": names through nested components.
  GObject* GetChildByPath(std::string_view path) const;
  const std::vector<std::shared_ptr<GObject>>& children() const { return children_; }

  int GetChildIndex(const GObject* child) const;  // -1 when not a child
  void SetChildIndex(GObject* child, int index);
  // Moves `child` just below the child now at `index`; returns its new index.
  int SetChildIndexBefore(GObject* child, int index);
  void SwapChildren(GObject* a, GObject* b);
  bool IsAncestorOf(const GObject* obj) const { return obj && obj->IsDescendantOf(this); }

  // ---- controllers and transitions
  Controller* AddController(std::unique_ptr<Controller> c);
  Controller* GetController(std::string_view name) const;
  Controller* FindController(std::string_view name) const;
  Controller* GetControllerAt(int index) const;
  const std::vector<std::unique_ptr<Controller>>& controllers() const { return controllers_; }
  Transition* AddTransition(std::unique_ptr<Transition> t);
  Transition* GetTransition(std::string_view name) const;
  Transition* FindTransition(std::string_view name) const;
  const std::vector<std::unique_ptr<Transition>>& transitions() const { return transitions_; }

  // ---- touch and clipping
  // Opaque: the whole rect takes touches, not only the children's.
  bool opaque() const { return opaque_; }
  void SetOpaque(bool o) { opaque_ = o; }
  // Children are cut to the rect (inset by clipMargin); touches outside it miss them.
  bool clip() const { return clip_; }
  void SetClip(bool c) { clip_ = c; }
  struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  Margin clipMargin;
  // Shifts every child as drawn and hit-tested (scroll panes scroll through it).
  Vec2 childrenOffset() const { return childrenOffset_; }
  void SetChildrenOffset(Vec2 offset);
  // The children-space to local transform (translation by childrenOffset).
  Matrix2D ChildrenMatrix() const { return Matrix2D::Translate(childrenOffset_.x, childrenOffset_.y); }
  // The scroll pane of a component whose children scroll (null when they do not);
  // see scroll_pane.h. Setting one replaces the old.
  ScrollPane* scrollPane() const { return scrollPane_.get(); }
  void SetScrollPane(std::unique_ptr<ScrollPane> pane);

  // ---- masks and painting mode (mask.cpp)
  // `child` (one of the children; null removes the mask) is not drawn itself: the
  // other children show only inside its shape (an alpha image, a graph, a component),
  // or only outside it within the component's rect when `reversed`. Touches where the
  // children do not show miss them. Can be swapped at any time.
  void SetMask(GObject* child, bool reversed = false);
  GObject* mask() const;
  bool reversedMask() const;
  // The children are drawn into paintingImage() at the component's size each frame the
  // component is drawn, and the component is shown from it.
  void SetPaintingMode(bool on);
  bool paintingMode() const;
  // Null until first drawn in painting mode; the same image while the size stays.
  std::shared_ptr<gfx::Image> paintingImage() const;
  // A new snapshot of the children (mask applied) at the component's size, without the
  // parents' transform or alpha. Uses the current application's renderer unless given
  // one; null when nothing can draw.
  std::shared_ptr<gfx::Image> RenderToImage();
  std::shared_ptr<gfx::Image> RenderToImage(gfx::Renderer& r);
  // Reads mask="child", reversed and paintingMode from a component element once the
  // children exist.
  void SetupMask(const pugi::xml_node& xml);

  // ---- package hooks
  // Reads extension data from the item element (<component extension="Button" mode="check">)
  // once children, controllers and transitions exist. Kinds such as GButton override it.
  virtual void ConstructExtension(const pugi::xml_node& itemXml, BuildContext& ctx);
  // The constructed-from-package hook: runs once the whole view is built (children,
  // controllers, transitions, extension), before the instance's own attributes are
  // applied. View classes bind their children here.
  virtual void ConstructFromXML(const pugi::xml_node& itemXml);
  void SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) override;

  // ---- overrides
  GObject* HitTest(Vec2 local) override;
  void HandleControllerChanged(Controller* c) override;

  // Logs the missing-part Warning used by the lookups.
  void WarnMissing(std::string_view what, std::string_view name) const;

 protected:
  void Draw(gfx::Renderer& r, const RenderState& state) override;
  bool BoundedByRect() const override { return clip_; }
  // Draws the children (inside any clip already pushed), from child `first` on.
  void DrawChildren(gfx::Renderer& r, const RenderState& state, int first = 0);
  bool HidesArea(const Matrix2D& world, const Rect& area, int depth) const override;
  // The top-most child that hides `area` under `world` (this component's transform),
  // or -1.
  int TopHidingChild(const Matrix2D& world, const Rect& area, int depth) const;
  // The clip rect in local space (size minus clipMargin).
  Rect ClipRect() const;
  void HandleDispose() override;
  void HandleStageChanged(bool onStage) override;
  // A child's sortingOrder changed from `oldOrder`.
  void ChildSortingChanged(GObject* child, int oldOrder);

 private:
  friend class GObject;
  friend struct OffscreenPaint;
  OffscreenPaint& Offscreen();
  // Where a child goes: among the ordinary children at `index` (clamped), or by its
  // sortingOrder among the sorted ones.
  int InsertPosition(const GObject* child, int index) const;
  void Insert(std::shared_ptr<GObject> child, int index);
  std::shared_ptr<GObject> Detach(int index);

  std::vector<std::shared_ptr<GObject>> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  bool opaque_ = false;
  bool clip_ = false;
  Vec2 childrenOffset_;
  int sortedChildren_ = 0;  // how many children at the end have a non-zero sortingOrder
  std::unique_ptr<OffscreenPaint> offscreen_;  // mask and painting mode, when used
  std::unique_ptr<ScrollPane> scrollPane_;
};

}  // namespace gui
