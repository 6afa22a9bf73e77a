/*
 * Scrolls a component's children by shifting their common offset, driven by touches, by code or by
 * a running tween. Position changes pass through SetPosInternal, which stores the position,
 * applies the offset and then notifies listeners. A touch is first only tracked, becomes a drag
 * once it passes the threshold, and on release turns into a page snap, a spring back, a glide or
 * nothing. One tween slot serves the animated motions, so starting one replaces the last, and pos_
 * may lie outside the valid range only during a drag or motion or until the touch that interrupted
 * it ends.
 */
#include "platform/gui/scroll_pane.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "platform/gui/ui_config.h"
#include "platform/tween/ease.h"

namespace gui {

namespace {

// Only one pane follows a given drag: the innermost that started first.
ScrollPane* g_draggingPane = nullptr;

constexpr float kPullFactor = 0.5f;      // content moves half the finger's travel past an edge
constexpr float kSpringDuration = 0.3f;  // back inside the edges
constexpr float kScrollDuration = 0.3f;  // animated SetPos
constexpr float kMinGlideSpeed = 40;     // px/s; slower releases just stop
constexpr float kStopSpeed = 20;         // px/s; a glide ends here
constexpr float kMaxGlide = 2.5f;        // s
constexpr float kStillTime = 0.1f;       // s without moving before a release: no glide
constexpr float kOvershoot = 0.12f;      // of the viewport, the most a glide runs past an edge
constexpr float kPageFlickSpeed = 300;   // px/s that turns a page regardless of distance

float Len(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

// The pane works entirely through the owner's events, so the owner must outlive it. The tokens are
// kept so that the destructor removes exactly these handlers and leaves those of another pane on
// the same owner alone.
ScrollPane::ScrollPane(GComponent* owner, ScrollType type) : owner_(owner), type_(type) {
  owner_->SetClip(true);
  owner_->SetOpaque(true);  // drags may start between the children
  beginToken_ = owner_->onTouchBegin.Add([this](EventContext& ctx) { HandleTouchBegin(ctx); });
  moveToken_ = owner_->onTouchMove.Add([this](EventContext& ctx) { HandleTouchMove(ctx); });
  endToken_ = owner_->onTouchEnd.Add([this](EventContext& ctx) { HandleTouchEnd(ctx); });
  sizeToken_ = owner_->onSizeChanged.Add([this] { Refresh(); });
  ApplyOffset();
}

ScrollPane::~ScrollPane() {
  // Otherwise the global would keep pointing at a dead pane and HandleTouchMove would refuse to
  // start a drag in any other.
  if (g_draggingPane == this) g_draggingPane = nullptr;
  tween_.Kill();
  // The owner's events outlive this pane when it is replaced.
  owner_->onTouchBegin.Remove(beginToken_);
  owner_->onTouchMove.Remove(moveToken_);
  owner_->onTouchEnd.Remove(endToken_);
  owner_->onSizeChanged.Remove(sizeToken_);
}

ScrollPane* ScrollPane::Install(GComponent* owner, ScrollType type) {
  if (!owner) return nullptr;
  // The new pane is constructed, with its handlers registered, before it is handed to the owner.
  owner->SetScrollPane(std::make_unique<ScrollPane>(owner, type));
  return owner->scrollPane();
}

void ScrollPane::SetScrollType(ScrollType t) {
  if (t == type_) return;
  type_ = t;
  Refresh();
}

// ---- geometry

Vec2 ScrollPane::viewSize() const {
  const auto& m = owner_->clipMargin;
  return {std::max(0.0f, owner_->width() - m.left - m.right), std::max(0.0f, owner_->height() - m.top - m.bottom)};
}

Vec2 ScrollPane::contentSize() const {
  // A fixed size wins over the children until UseChildrenBounds is called.
  if (fixedContent_) return content_;
  Vec2 s;
  for (auto& c : owner_->children()) {
    if (!c->visible()) continue;
    const Matrix2D& m = c->LocalMatrix();
    // All four corners are transformed because a rotated or scaled child can reach furthest with
    // any of them. The maximum starts at zero, so parts at negative coordinates do not enlarge the
    // content.
    for (Vec2 p : {Vec2{0, 0}, Vec2{c->width(), 0}, Vec2{0, c->height()}, Vec2{c->width(), c->height()}}) {
      Vec2 q = m.Apply(p);
      s.x = std::max(s.x, q.x);
      s.y = std::max(s.y, q.y);
    }
  }
  return s;
}

void ScrollPane::SetContentSize(Vec2 size) {
  // Switching from children bounds to a fixed size counts as a change even when the stored size is
  // equal, since the effective size may differ.
  bool changed = !fixedContent_ || size != content_;
  fixedContent_ = true;
  content_ = size;
  if (changed) Refresh();
}

void ScrollPane::UseChildrenBounds() {
  fixedContent_ = false;
  Refresh();
}

void ScrollPane::SetAlignOffset(Vec2 offset) {
  if (offset == alignOffset_) return;
  alignOffset_ = offset;
  ApplyOffset();
}

Vec2 ScrollPane::maxPos() const {
  Vec2 c = contentSize(), v = viewSize();
  // An axis that does not scroll, or whose content fits the view, gets 0. Content 1000 high in a
  // view 400 high can scroll to 600.
  return {scrollsX() ? std::max(0.0f, c.x - v.x) : 0.0f, scrollsY() ? std::max(0.0f, c.y - v.y) : 0.0f};
}

Vec2 ScrollPane::Clamp(Vec2 p) const {
  Vec2 m = maxPos();
  return {std::clamp(p.x, 0.0f, m.x), std::clamp(p.y, 0.0f, m.y)};
}

Vec2 ScrollPane::pageSize() const {
  Vec2 v = viewSize();
  // A page dimension that is zero or negative means one viewport on that axis.
  return {pageSize_.x > 0 ? pageSize_.x : v.x, pageSize_.y > 0 ? pageSize_.y : v.y};
}

// ---- position

Vec2 ScrollPane::TargetPos() const {
  // A second call during an animated scroll keeps the other axis's destination.
  return isMoving() && !springAfter_ && curve_ == Curve::Ease ? to_ : pos_;
}

void ScrollPane::SetPos(Vec2 p, bool animated) {
  // The target is clamped first, so code can never place the content past an edge. A drag in
  // progress is dropped, or the next finger move would overwrite the new position.
  Vec2 target = Clamp(p);
  if (dragging_) CancelDragging();
  if (animated) {
    if (target == pos_) {
      StopMotion();
      return;
    }
    Animate(target, kScrollDuration, Curve::Ease, false);
    return;
  }
  StopMotion();
  SetPosInternal(target);
}

float ScrollPane::percX() const {
  float m = maxPos().x;
  // The clamp matters while content is pulled past an edge, where the plain quotient would leave 0
  // to 1. Content that cannot scroll reports 0.
  return m > 0 ? std::clamp(pos_.x / m, 0.0f, 1.0f) : 0.0f;
}

float ScrollPane::percY() const {
  float m = maxPos().y;
  return m > 0 ? std::clamp(pos_.y / m, 0.0f, 1.0f) : 0.0f;
}

void ScrollPane::SetPercX(float v, bool animated) { SetPosX(maxPos().x * std::clamp(v, 0.0f, 1.0f), animated); }
void ScrollPane::SetPercY(float v, bool animated) { SetPosY(maxPos().y * std::clamp(v, 0.0f, 1.0f), animated); }

Rect ScrollPane::ContentRectOf(const GObject* obj) const {
  if (!obj) return {};
  if (obj->parent() == owner_) {
    const Matrix2D& m = obj->LocalMatrix();
    Vec2 a = m.Apply({0, 0}), b = m.Apply({obj->width(), obj->height()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
  Rect g = obj->LocalToGlobalRect({0, 0, obj->width(), obj->height()});
  Rect l = owner_->GlobalToLocalRect(g);
  // The owner's local space includes the scroll offset, so it is subtracted to get content
  // coordinates that do not depend on the current position. The direct-child branch gets there
  // from the child's own matrix.
  Vec2 off = owner_->childrenOffset();
  return {l.x - off.x, l.y - off.y, l.w, l.h};
}

void ScrollPane::ScrollToView(Rect rect, bool animated, bool setFirst) {
  Vec2 v = viewSize();
  Vec2 p = TargetPos();
  auto axis = [&](float start, float extent, float view, float& pos) {
    // With setFirst the start is aligned to the view's start; otherwise the view moves just
    // enough. At position 100 with a view of 200, an item at 280 that is 50 long ends at 330, so
    // the position becomes 130. An item at least as long as the view is shown from its start.
    if (setFirst) {
      pos = start;
    } else if (start < pos) {
      pos = start;
    } else if (start + extent > pos + view) {
      pos = extent >= view ? start : start + extent - view;
    }
  };
  if (scrollsX()) axis(rect.x, rect.w, v.x, p.x);
  if (scrollsY()) axis(rect.y, rect.h, v.y, p.y);
  SetPos(p, animated);
}

void ScrollPane::ScrollToView(const GObject* obj, bool animated, bool setFirst) {
  if (!obj || !owner_->IsAncestorOf(obj)) return;
  ScrollToView(ContentRectOf(obj), animated, setFirst);
}

bool ScrollPane::IsChildInView(const GObject* obj) const {
  if (!obj) return false;
  Rect r = ContentRectOf(obj);
  Vec2 v = viewSize();
  // Any overlap counts as in view, while a child that merely touches the border does not.
  return r.x + r.w > pos_.x && r.x < pos_.x + v.x && r.y + r.h > pos_.y && r.y < pos_.y + v.y;
}

void ScrollPane::Refresh() {
  // A drag or tween may legitimately be past an edge, so its position is not clamped here; its own
  // ending brings it back inside. Otherwise a shrunken content or grown view pulls the position
  // in.
  if (!dragging_ && !isMoving()) {
    Vec2 c = Clamp(pos_);
    if (c != pos_) {
      SetPosInternal(c);
      return;
    }
  }
  ApplyOffset();
}

// The position is deliberately not clamped, because pulls and overshoots need to go past the
// edges; callers that want it inside clamp beforehand. An unchanged position notifies nobody.
void ScrollPane::SetPosInternal(Vec2 p) {
  if (!scrollsX()) p.x = 0;
  if (!scrollsY()) p.y = 0;
  if (p == pos_) return;
  pos_ = p;
  ApplyOffset();
  if (scrollHandler_) scrollHandler_();
  // Checked after the handler has run, since that callback may have disposed the owner.
  if (!owner_->disposed()) owner_->DispatchEvent(onScroll);
}

void ScrollPane::ApplyOffset() {
  const auto& m = owner_->clipMargin;
  // Whole pixels: text and sprites stay sharp while the content glides.
  owner_->SetChildrenOffset({std::round(m.left + alignOffset_.x - pos_.x), std::round(m.top + alignOffset_.y - pos_.y)});
}

// ---- touch

Vec2 ScrollPane::Local(const EventContext& ctx) const { return owner_->GlobalToLocal(ctx.position()); }

void ScrollPane::HandleTouchBegin(EventContext& ctx) {
  // A touch whose end never came here (its capture was dropped): start afresh.
  if (touchId_ >= 0 && (touchId_ == ctx.touchId() || !InputRouter::inst().touchDown(touchId_))) CancelDragging();
  // Only one finger is followed at a time; further touches are ignored until this one ends.
  if (!touchEffect || touchId_ >= 0) return;
  if (isMoving()) {
    // A touch catches the gliding content; that tap is not a click.
    StopMotion();
    InputRouter::inst().CancelClick(ctx.touchId());
  }
  touchId_ = ctx.touchId();
  touchStart_ = lastTouch_ = Local(ctx);
  // dragStartPos_ keeps the position at touch-down for page snapping, while posAtStart_ is reset
  // when the drag passes the threshold.
  posAtStart_ = dragStartPos_ = pos_;
  velocity_ = pendingDelta_ = {};
  velocitySampled_ = false;
  lastMoveTime_ = platform::Time::unscaledTime();
  ctx.CaptureTouch();
}

void ScrollPane::HandleTouchMove(EventContext& ctx) {
  if (ctx.touchId() != touchId_ || !touchEffect) return;
  Vec2 p = Local(ctx);
  if (!dragging_) {
    Vec2 d = p - touchStart_;
    float th = UIConfig::touchDragSensitivity;
    // Only travel along an axis that scrolls counts, so a sideways swipe over a vertical pane does
    // not start a drag here.
    bool go = (scrollsX() && std::fabs(d.x) > th) || (scrollsY() && std::fabs(d.y) > th);
    if (!go || (g_draggingPane && g_draggingPane != this)) return;
    if (InputRouter::inst().dragging(touchId_)) return;  // an object is being dragged instead
    dragging_ = true;
    g_draggingPane = this;
    InputRouter::inst().CancelClick(touchId_);
    // Measure from here so the content does not jump by the threshold.
    touchStart_ = lastTouch_ = p;
    posAtStart_ = pos_;
    lastMoveTime_ = platform::Time::unscaledTime();
    return;
  }
  // The position is derived from the whole travel since the drag began, not added up per move, so
  // rounding and pulled stretches do not accumulate. A finger moving up by 30 raises the position
  // by 30.
  Vec2 raw = posAtStart_ - (p - touchStart_);
  Vec2 m = maxPos();
  // Past an edge only part of the travel counts: with a limit of 500, a raw 560 becomes 530.
  // Without the bounce effect it stays at 500.
  auto pull = [&](float v, float hi) {
    if (v < 0) return bouncebackEffect ? v * kPullFactor : 0.0f;
    if (v > hi) return bouncebackEffect ? hi + (v - hi) * kPullFactor : hi;
    return v;
  };
  Vec2 next{scrollsX() ? pull(raw.x, m.x) : pos_.x, scrollsY() ? pull(raw.y, m.y) : pos_.y};
  // The previous point minus the new one gives the velocity the sign of the scroll position, not
  // of the finger.
  TrackVelocity(lastTouch_ - p);
  lastTouch_ = p;
  SetPosInternal(next);
}

void ScrollPane::TrackVelocity(Vec2 delta) {
  if (!scrollsX()) delta.x = 0;
  if (!scrollsY()) delta.y = 0;
  bool clocked = platform::Application::Current() != nullptr;
  double now = platform::Time::unscaledTime();
  // Several moves in one frame count as one sample; without a running clock (bare
  // tests) every move counts as a 60 Hz frame.
  float dt = clocked ? static_cast<float>(now - lastMoveTime_) : 1.0f / 60.0f;
  if (clocked && dt <= 0) {
    // Dividing by a zero interval would be meaningless, so the travel waits and is added to the
    // next sample that has a time step.
    pendingDelta_ += delta;
    return;
  }
  delta += pendingDelta_;
  pendingDelta_ = {};
  // The floor on the interval tames very short steps: 10 px in 1 ms counts as 2400 px/s, not
  // 10000.
  Vec2 v = delta / std::max(dt, 1.0f / 240.0f);
  // The newest sample weighs most, so 1000 followed by 500 gives 650. The first sample is taken
  // whole, as blending it with zero would make it too slow.
  velocity_ = velocitySampled_ ? velocity_ * 0.3f + v * 0.7f : v;
  velocitySampled_ = true;
  lastMoveTime_ = now;
}

void ScrollPane::HandleTouchEnd(EventContext& ctx) {
  if (ctx.touchId() != touchId_) return;
  touchId_ = -1;
  if (dragging_) {
    dragging_ = false;
    if (g_draggingPane == this) g_draggingPane = nullptr;
    if (platform::Application::Current() && platform::Time::unscaledTime() - lastMoveTime_ > kStillTime)
      velocity_ = {};  // the finger rested before letting go
    Release();
  } else if (Clamp(pos_) != pos_ && !isMoving()) {
    Animate(Clamp(pos_), kSpringDuration, Curve::Ease, false);
  }
}

// Ends the drag without snapping, gliding or dispatching an event; the position stays where it is
// and the caller decides what follows.
void ScrollPane::CancelDragging() {
  if (g_draggingPane == this) g_draggingPane = nullptr;
  dragging_ = false;
  touchId_ = -1;
  velocity_ = {};
}

void ScrollPane::Release() {
  Vec2 inside = Clamp(pos_);
  if (pageMode) {
    Vec2 page = pageSize(), m = maxPos(), target = pos_;
    auto snap = [&](float pos, float start, float v, float size, float hi) {
      if (size <= 0) return std::clamp(pos, 0.0f, hi);
      float startPage = std::round(start / size);
      float p = std::round(pos / size);
      // A fast flick takes the next page in its direction even after a short drag. With pages of
      // 300 and a start at 0, releasing at 100 returns to 0 when slow, but at 400 px/s gives
      // floor(0.33) + 1, so page 1 at 300.
      if (std::fabs(v) > kPageFlickSpeed) p = v > 0 ? std::floor(pos / size) + 1 : std::ceil(pos / size) - 1;
      p = std::clamp(p, startPage - 1, startPage + 1);  // a flick turns one page
      // The last page can be shorter than a full step, so the result is still held to the scroll
      // limit.
      return std::clamp(p * size, 0.0f, hi);
    };
    if (scrollsX()) target.x = snap(pos_.x, dragStartPos_.x, velocity_.x, page.x, m.x);
    if (scrollsY()) target.y = snap(pos_.y, dragStartPos_.y, velocity_.y, page.y, m.y);
    if (target == pos_) FireScrollEnd();
    else Animate(target, kSpringDuration, Curve::Ease, false);
    return;
  }
  if (inside != pos_) {
    Animate(inside, kSpringDuration, Curve::Ease, false);
    return;
  }
  float speed = Len(velocity_);
  if (!inertiaEnabled || speed < kMinGlideSpeed) {
    FireScrollEnd();
    return;
  }
  // Velocity decays as v·e^(−k·t): the glide covers v/k·(1 − vStop/v) in ln(v/vStop)/k.
  float k = -60.0f * std::log(std::clamp(decelerationRate, 0.5f, 0.999f));
  // With a rate of 0.95, k is about 3.08; a release at 1000 px/s then lasts ln(50) / 3.08, about
  // 1.27 s, and travels about 318 px. The minimum glide speed lies above the stop speed, so the
  // logarithm is positive.
  float duration = std::min(kMaxGlide, std::log(speed / kStopSpeed) / k);
  float travel = (1.0f - std::exp(-k * duration)) / k;  // per unit of velocity
  Vec2 end = pos_ + velocity_ * travel;
  Vec2 m = maxPos(), v = viewSize();
  bool overshoot = false;
  auto limit = [&](float& e, float hi, float view) {
    if (e >= 0 && e <= hi) return;
    float edge = e < 0 ? 0.0f : hi;
    // With a limit of 600 and a view of 400, an end at 900 is cut to 648, as 48 is the most
    // allowed. The overshoot flag then makes the motion spring back to 600.
    float past = bouncebackEffect ? std::min(std::fabs(e - edge), view * kOvershoot) : 0.0f;
    e = e < 0 ? -past : hi + past;
    overshoot = overshoot || past > 0;
  };
  if (scrollsX()) limit(end.x, m.x, v.x);
  if (scrollsY()) limit(end.y, m.y, v.y);
  if (end != pos_ + velocity_ * travel) {
    // Cut short at an edge: arrive there sooner, still slowing down.
    float full = Len(velocity_ * travel), part = Len(end - pos_);
    duration *= full > 0 ? std::clamp(part / full, 0.2f, 1.0f) : 1.0f;
  }
  if (end == pos_) {  // against an edge already
    FireScrollEnd();
    return;
  }
  // MotionStep reads this to shape the curve, so it has to be set before the glide starts.
  glideK_ = k;
  Animate(end, duration, Curve::Glide, overshoot);
}

// ---- motion

bool ScrollPane::isMoving() const { return tween_.IsPlaying(); }

void ScrollPane::StopMotion() {
  tween_.Kill();
  tween_ = {};
  springAfter_ = false;
}

void ScrollPane::Animate(Vec2 to, float duration, Curve curve, bool springAfter) {
  tween_.Kill();
  from_ = pos_;
  to_ = to;
  curve_ = curve;
  // The lower bound keeps a zero or tiny duration from reaching the tween and the glide formula.
  duration_ = std::max(duration, 0.01f);
  springAfter_ = springAfter;
  progress_ = 0;
  // The tween only runs a linear progress from 0 to 1; MotionStep applies the curve, so one tween
  // drives both axes in step.
  tween_ = tween::To<float>([this] { return progress_; }, [this](float t) { MotionStep(t); }, 1.0f, duration_)
               .SetEase(tween::Ease::Linear)
               .SetUpdate(true)
               .SetTarget(this)
               .SetOwner(owner_)
               .OnComplete([this] { MotionDone(); });
}

void ScrollPane::MotionStep(float t) {
  progress_ = t;
  float f;
  if (curve_ == Curve::Glide) {
    float kt = glideK_ * duration_;
    // Dividing by the value at t = 1 makes the decay reach exactly 1 at the end, so the content
    // lands on to_ even when the duration was shortened. A zero exponent would give 0 / 0 and
    // falls back to linear.
    f = kt > 0 ? (1.0f - std::exp(-kt * t)) / (1.0f - std::exp(-kt)) : t;
  } else {
    f = tween::Evaluate(tween::Ease::OutCubic, t);
  }
  SetPosInternal(from_ + (to_ - from_) * f);
}

void ScrollPane::MotionDone() {
  // The finished tween is let go first, so isMoving is false for the listeners of the end event
  // unless a new motion starts below.
  tween_ = {};
  // The limits are read again because content or view may have changed during the motion, so even
  // one without overshoot can end outside. The end event then waits until the spring has finished.
  Vec2 inside = Clamp(pos_);
  if (springAfter_ || inside != pos_) {
    springAfter_ = false;
    if (inside != pos_) {
      Animate(inside, kSpringDuration, Curve::Ease, false);
      return;
    }
  }
  FireScrollEnd();
}

void ScrollPane::FireScrollEnd() {
  if (!owner_->disposed()) owner_->DispatchEvent(onScrollEnd);
}

void SetupScrollPane(ScrollPane& pane, const pugi::xml_node& xml) {
  using F = PackageFormat;
  // The current values serve as fallbacks, so an attribute that is absent leaves the pane's
  // setting as it was.
  pane.bouncebackEffect = F::Bool(xml, "bounce", pane.bouncebackEffect);
  pane.touchEffect = F::Bool(xml, "touchEffect", pane.touchEffect);
  pane.inertiaEnabled = F::Bool(xml, "inertia", pane.inertiaEnabled);
  pane.pageMode = F::Bool(xml, "pageMode", pane.pageMode);
  Vec2 page;
  if (F::Pair(xml, "pageSize", page)) pane.SetPageSize(page);
}

}  // namespace gui
