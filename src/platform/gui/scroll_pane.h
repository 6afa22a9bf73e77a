#pragma once
#include <functional>

#include <pugixml.hpp>

#include "platform/core/math.h"
#include "platform/gui/events.h"
#include "platform/tween/tween.h"

namespace gui {

class GComponent;
class GObject;

enum class ScrollType { Horizontal, Vertical, Both };

// Makes a component's children scroll inside it. The viewport is the owner's rect
// minus its margins (GComponent::clipMargin); the content is the owner's children,
// shifted through GComponent::SetChildrenOffset and clipped to the viewport.
//
// A touch on the owner that travels more than UIConfig::touchDragSensitivity along a
// scrolling axis becomes a drag: the pending click is cancelled and the content follows
// the finger (pulled past an edge with half the travel when bouncebackEffect is on).
// On release the content keeps going and slows down (inertia), then springs back
// inside the edges. Motion runs on a tween in unscaled time; a touch stops it.
//
// Positions are in content pixels: posY 0 shows the top of the content, maxPos().y
// its bottom. The content size is set by the owner (lists) or measured from the
// children's bounds.
class ScrollPane {
 public:
  ScrollPane(GComponent* owner, ScrollType type);
  ~ScrollPane();
  ScrollPane(const ScrollPane&) = delete;
  ScrollPane& operator=(const ScrollPane&) = delete;

  // Gives `owner` a scroll pane (replacing any) and returns it.
  static ScrollPane* Install(GComponent* owner, ScrollType type);

  GComponent* owner() const { return owner_; }
  ScrollType scrollType() const { return type_; }
  void SetScrollType(ScrollType t);
  bool scrollsX() const { return type_ != ScrollType::Vertical; }
  bool scrollsY() const { return type_ != ScrollType::Horizontal; }

  // ---- geometry
  Vec2 viewSize() const;
  float viewWidth() const { return viewSize().x; }
  float viewHeight() const { return viewSize().y; }
  // The set size, or the bounds of the owner's visible children.
  Vec2 contentSize() const;
  void SetContentSize(Vec2 size);
  // Back to measuring the children.
  void UseChildrenBounds();
  // A shift of the whole content inside the viewport (lists align short content).
  Vec2 alignOffset() const { return alignOffset_; }
  void SetAlignOffset(Vec2 offset);
  // The furthest position on each axis (content minus viewport, at least 0).
  Vec2 maxPos() const;

  // ---- position. The getters give the position shown, which may lie past an edge
  // while the content is pulled or springs back; the setters keep inside the edges.
  Vec2 pos() const { return pos_; }
  float posX() const { return pos_.x; }
  float posY() const { return pos_.y; }
  void SetPos(Vec2 p, bool animated = false);
  void SetPosX(float v, bool animated = false) { SetPos({v, TargetPos().y}, animated); }
  void SetPosY(float v, bool animated = false) { SetPos({TargetPos().x, v}, animated); }
  // 0..1 of the scrollable range (0 when the content fits).
  float percX() const;
  float percY() const;
  void SetPercX(float v, bool animated = false);
  void SetPercY(float v, bool animated = false);
  void ScrollTop(bool animated = false) { SetPosY(0, animated); }
  void ScrollBottom(bool animated = false) { SetPosY(maxPos().y, animated); }
  void ScrollLeft(bool animated = false) { SetPosX(0, animated); }
  void ScrollRight(bool animated = false) { SetPosX(maxPos().x, animated); }
  // Scrolls as little as needed to show `rect` (content space), or puts its top-left
  // at the viewport's top-left with `setFirst`.
  void ScrollToView(Rect rect, bool animated = false, bool setFirst = false);
  // The same for an object inside the owner (a child or deeper).
  void ScrollToView(const GObject* obj, bool animated = false, bool setFirst = false);
  // Whether any part of the object lies inside the viewport now.
  bool IsChildInView(const GObject* obj) const;
  // The rect of an object inside the owner in content space.
  Rect ContentRectOf(const GObject* obj) const;

  // ---- touch
  bool touchEffect = true;        // drags scroll
  bool bouncebackEffect = true;   // pulls past the edges and springs back
  bool inertiaEnabled = true;     // keeps moving after a release
  // Releases settle on whole pages (pageSize, the viewport unless set).
  bool pageMode = false;
  Vec2 pageSize() const;
  void SetPageSize(Vec2 size) { pageSize_ = size; }
  // Velocity kept per 1/60 s while gliding; lower stops sooner.
  float decelerationRate = 0.967f;

  bool isDragged() const { return dragging_; }
  // A glide, spring-back or animated scroll is running.
  bool isMoving() const;
  // Stops a glide or an animated scroll where it is now.
  void StopMotion();
  // Ends the current drag without a glide (the position stays).
  void CancelDragging();

  // onScroll: after every change of position. onScrollEnd: when the content comes to
  // rest after a drag, a glide or an animated scroll.
  EventListener onScroll, onScrollEnd;

  // The owner changed its size or content: re-clamps (unless dragged or moving) and
  // re-applies the offset.
  void Refresh();
  // Called before onScroll on every change of position (lists fill their rows here).
  void SetScrollHandler(std::function<void()> fn) { scrollHandler_ = std::move(fn); }

 private:
  enum class Curve { Ease, Glide };
  void HandleTouchBegin(EventContext& ctx);
  void HandleTouchMove(EventContext& ctx);
  void HandleTouchEnd(EventContext& ctx);
  void Release();
  void SetPosInternal(Vec2 p);
  void ApplyOffset();
  Vec2 Clamp(Vec2 p) const;
  Vec2 TargetPos() const;
  Vec2 Local(const EventContext& ctx) const;
  void TrackVelocity(Vec2 delta);
  void Animate(Vec2 to, float duration, Curve curve, bool springAfter);
  void MotionStep(float t);
  void MotionDone();
  void FireScrollEnd();

  GComponent* owner_;
  ScrollType type_;
  bool fixedContent_ = false;
  Vec2 content_;
  Vec2 alignOffset_;
  Vec2 pageSize_;
  Vec2 pos_;
  std::function<void()> scrollHandler_;
  uint64_t beginToken_ = 0, moveToken_ = 0, endToken_ = 0, sizeToken_ = 0;

  // The touch being followed.
  int touchId_ = -1;
  bool dragging_ = false;
  Vec2 touchStart_, lastTouch_, posAtStart_, dragStartPos_;
  Vec2 velocity_, pendingDelta_;
  double lastMoveTime_ = 0;
  bool velocitySampled_ = false;

  // The running motion.
  tween::Tweener tween_;
  float progress_ = 0;
  Vec2 from_, to_;
  float glideK_ = 0, duration_ = 0;
  Curve curve_ = Curve::Ease;
  bool springAfter_ = false;
};

// Reads the pane's switches from a package element: bounce, touchEffect, inertia,
// pageMode, pageSize.
void SetupScrollPane(ScrollPane& pane, const pugi::xml_node& xml);

}  // namespace gui
