/*
 * Turns raw pointer events into touch, click, hover, drag and focus events on the UI tree, and
 * holds the listener lists that carry them. InputRouter keeps a record per touch id; a press
 * hit-tests the stage, bubbles from the object hit up to the top and may leave captors and a drag
 * candidate, which later moves and the release then serve. Any handler may dispose objects, change
 * listeners or feed back into the router, so objects are held by shared pointers during dispatch
 * and touch records are looked up again afterwards. SwipeGesture builds on this by capturing one
 * touch on its host.
 */
#include "platform/gui/events.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"
#include "platform/gui/ui_config.h"

namespace gui {

// ------------------------------------------------------------------ EventListener

EventListener::Token EventListener::AddHandler(Handler fn, bool once) {
  // Token 0 stands for "no handler", which Remove refuses; an empty function is not stored.
  if (!fn) return 0;
  if (!impl_) impl_ = std::make_shared<Impl>();
  Token t = impl_->next++;
  // Each entry has its own allocation, so a handler that adds others while running can grow the
  // vector without moving the entry in use.
  impl_->entries.push_back(std::make_shared<Entry>(Entry{t, std::move(fn), once}));
  return t;
}

bool EventListener::Remove(Token token) {
  if (!impl_ || token == 0) return false;
  for (auto& e : impl_->entries) {
    if (e->token == token && !e->removed) {
      // Removal just marks the entry while a Call is under way: erasing would shift the indices
      // its loop walks. The outermost Call compacts on its way out.
      e->removed = true;
      impl_->dirty = true;
      if (impl_->dispatching == 0) impl_->Compact();
      return true;
    }
  }
  return false;
}

void EventListener::Clear() {
  if (!impl_) return;
  for (auto& e : impl_->entries) e->removed = true;
  impl_->dirty = true;
  if (impl_->dispatching == 0) impl_->Compact();
}

bool EventListener::empty() const { return size() == 0; }

size_t EventListener::size() const {
  if (!impl_) return 0;
  // Marked entries can linger during a dispatch, so live ones are counted: three entries with one
  // removed midway give 2.
  return static_cast<size_t>(
      std::count_if(impl_->entries.begin(), impl_->entries.end(), [](auto& e) { return !e->removed; }));
}

void EventListener::Impl::Compact() {
  if (!dirty) return;
  std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return e->removed; });
  dirty = false;
}

void EventListener::Call(EventContext& context) {
  if (!impl_ || impl_->entries.empty()) return;
  std::shared_ptr<Impl> impl = impl_;  // survives a Clear or the owner going away
  // A depth rather than a flag, because a handler may Call the same listener again; the inner call
  // must not compact under the outer loop.
  ++impl->dispatching;
  size_t n = impl->entries.size();  // later additions wait for the next call
  for (size_t i = 0; i < n && i < impl->entries.size(); ++i) {
    std::shared_ptr<Entry> e = impl->entries[i];
    if (e->removed) continue;
    // A one-shot entry is marked before it runs, so a nested Call from inside its handler does not
    // run it a second time.
    if (e->once) {
      e->removed = true;
      impl->dirty = true;
    }
    e->fn(context);
  }
  if (--impl->dispatching == 0) impl->Compact();
}

void EventListener::Call() {
  EventContext ctx;
  Call(ctx);
}

// ------------------------------------------------------------------ InputRouter

namespace {

enum Kind { kBegin, kMove, kEnd, kClick, kOver, kOut };

EventListener& ListenerFor(GObject* o, int kind) {
  switch (kind) {
    case kBegin: return o->onTouchBegin;
    case kMove: return o->onTouchMove;
    case kEnd: return o->onTouchEnd;
    case kClick: return o->onClick;
    case kOver: return o->onRollOver;
    default: return o->onRollOut;
  }
}

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// The chain from `o` up to the top, kept alive while handlers run.
std::vector<std::shared_ptr<GObject>> ChainOf(GObject* o) {
  // Deepest object first; a null start gives an empty chain.
  std::vector<std::shared_ptr<GObject>> chain;
  for (; o; o = o->displayParent()) chain.push_back(o->shared_from_this());
  return chain;
}

bool Contains(const std::vector<Ref<GObject>>& v, const GObject* o) {
  for (auto& r : v)
    if (r.get() == o) return true;
  return false;
}

// Child-space position of `obj` (its x/y space) to root space and back.
Vec2 ParentSpaceToRoot(const GObject& obj, Vec2 p) {
  // An object's xy excludes the container's childrenOffset, so it is added before going up to root
  // space. RootToParentSpace undoes the two steps in reverse order.
  GObject* parent = obj.displayParent();
  if (!parent) return p;
  if (auto* com = dynamic_cast<GComponent*>(parent)) p += com->childrenOffset();
  return parent->LocalToRoot(p);
}
Vec2 RootToParentSpace(const GObject& obj, Vec2 p) {
  GObject* parent = obj.displayParent();
  if (!parent) return p;
  Vec2 local = parent->RootToLocal(p);
  if (auto* com = dynamic_cast<GComponent*>(parent)) local -= com->childrenOffset();
  return local;
}

}  // namespace

InputRouter& InputRouter::inst() {
  static InputRouter router;
  return router;
}

// Finds the record for this id or makes one. Records stay after the finger lifts, with down false,
// so the last position can still be read.
InputRouter::Touch& InputRouter::TouchFor(int id) {
  for (auto& t : touches_)
    if (t.id == id) return t;
  touches_.push_back(Touch{});
  touches_.back().id = id;
  return touches_.back();
}

const InputRouter::Touch* InputRouter::FindTouch(int id) const {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

GObject* InputRouter::HitTest(Vec2 position) const { return GRoot::inst().HitTestStage(position); }

void InputRouter::Process(const std::vector<platform::PointerEvent>& events) {
  for (const auto& e : events) {
    switch (e.type) {
      case platform::PointerEvent::Type::Down: PointerDown(e.fingerId, e.position); break;
      case platform::PointerEvent::Type::Move: PointerMove(e.fingerId, e.position); break;
      case platform::PointerEvent::Type::Up: PointerUp(e.fingerId, e.position); break;
      case platform::PointerEvent::Type::Cancel: PointerCancel(e.fingerId); break;
    }
  }
}

void InputRouter::Deliver(GObject* obj, int kind, EventContext& ctx, Touch* t) {
  if (obj->disposed()) return;
  ctx.sender = obj;
  // A handler asks for capture through ctx.capture_: above zero adds obj to the touch's captors
  // once, below zero releases it, zero changes nothing. The request is then reset, since the same
  // context goes on to the next object in the chain. Without a touch, as for end, click and hover
  // events, the request is dropped.
  auto applyCapture = [&] {
    if (ctx.capture_ != 0 && t) {
      if (ctx.capture_ > 0) {
        if (!Contains(t->captures, obj)) t->captures.emplace_back(obj);
      } else {
        std::erase_if(t->captures, [obj](const Ref<GObject>& r) { return r.get() == obj || !r; });
      }
    }
    ctx.capture_ = 0;
  };
  ctx.capture_ = 0;
  switch (kind) {
    case kBegin: obj->HandleTouchBegin(ctx); break;
    case kMove: obj->HandleTouchMove(ctx); break;
    case kEnd: obj->HandleTouchEnd(ctx); break;
    case kClick: obj->HandleClick(ctx); break;
    case kOver: obj->HandleRollOver(ctx); break;
    default: obj->HandleRollOut(ctx); break;
  }
  // Applied once for the object's own handler and once more after its listeners, so a request from
  // either counts. The object may have been disposed in between, in which case its listeners are
  // skipped.
  applyCapture();
  if (obj->disposed()) return;
  ListenerFor(obj, kind).Call(ctx);
  applyCapture();
}

void InputRouter::Bubble(GObject* from, int kind, const InputEvent& ev, Touch* t, GObject* initiator) {
  if (!from) return;
  // The chain is fixed before the first handler runs, so reparenting during the bubble does not
  // change who is visited; objects disposed meanwhile are skipped by Deliver.
  auto chain = ChainOf(from);
  EventContext ctx;
  ctx.initiator = initiator;
  ctx.inputEvent = &ev;
  for (auto& o : chain) {
    Deliver(o.get(), kind, ctx, t);
    if (ctx.isPropagationStopped()) break;
  }
}

void InputRouter::PointerDown(int touchId, Vec2 position) {
  if (touchId == 0) mouse_ = position;
  // A press the filter refuses still drops focus and updates hover, but its record is left up and
  // empty, so the moves and release that follow find no touch down and deliver no touch events.
  if (filter_ && !filter_(touchId, position)) {
    Touch& t = TouchFor(touchId);
    t.down = false;
    t.target = {};
    t.captures.clear();
    t.dragCandidate = {};
    t.dragging = {};
    if (focus_) SetFocus(nullptr);
    if (touchId == 0) UpdateHover(position);
    return;
  }
  GObject* hit = HitTest(position);
  if (touchId == 0) UpdateHover(position);

  Touch& t = TouchFor(touchId);
  t.down = true;
  t.position = t.downPosition = position;
  t.target = Ref<GObject>(hit);
  t.captures.clear();
  t.clickCancelled = false;
  t.dragCandidate = {};
  t.dragging = {};

  // Pressing the focused object or something inside it keeps the focus; pressing elsewhere, or on
  // nothing, drops it before the touch begins to bubble.
  if (GObject* f = focus_.get(); f && (!hit || (hit != f && !hit->IsDescendantOf(f)))) SetFocus(nullptr);
  if (!hit) return;

  auto keep = hit->shared_from_this();
  InputEvent ev{position, touchId, 0};
  Bubble(hit, kBegin, ev, &TouchFor(touchId), hit);

  // The deepest draggable object under the touch may follow it once it travels.
  Touch& again = TouchFor(touchId);
  if (!again.down) return;  // a handler ended the touch
  for (GObject* o = hit; o; o = o->displayParent()) {
    if (o->disposed()) break;
    if (o->draggable()) {
      again.dragCandidate = Ref<GObject>(o);
      break;
    }
  }
}

void InputRouter::PointerMove(int touchId, Vec2 position) {
  if (touchId == 0) {
    mouse_ = position;
    UpdateHover(position);
  }
  Touch* tp = nullptr;
  for (auto& t : touches_)
    if (t.id == touchId) tp = &t;
  if (!tp || !tp->down) return;
  tp->position = position;
  InputEvent ev{position, touchId, 0};

  if (!tp->dragging) {
    if (GObject* cand = tp->dragCandidate.get();
        cand && Distance(position, tp->downPosition) > UIConfig::touchDragSensitivity) {
      // Cleared before the attempt, so a drag refused by onDragStart is not tried again on every
      // further move of this touch.
      tp->dragCandidate = {};
      BeginDrag(*tp, cand, true);
      tp = &TouchFor(touchId);
    }
  }
  // The move that starts a drag also passes through here, but BeginDrag took the current pointer
  // as its start. With a sensitivity of 10, a press at 100 that reaches 112 starts from 112, so
  // the object does not jump by the distance already travelled.
  if (tp->dragging) {
    MoveDrag(*tp);
    tp = &TouchFor(touchId);
  }

  // Captured objects follow the touch wherever it goes.
  std::vector<std::shared_ptr<GObject>> capturers;
  // Moves do not bubble: an object gets onTouchMove by having captured the touch. The captors are
  // copied first because their handlers may capture or release.
  for (auto& r : tp->captures)
    if (GObject* o = r.get()) capturers.push_back(o->shared_from_this());
  EventContext ctx;
  ctx.inputEvent = &ev;
  ctx.initiator = tp->target.get();
  for (auto& o : capturers) {
    // Captors are independent of each other, so one stopping propagation must not mark the event
    // stopped for the next.
    ctx.stopped_ = false;
    Deliver(o.get(), kMove, ctx, &TouchFor(touchId));
  }
}

void InputRouter::PointerUp(int touchId, Vec2 position) {
  if (touchId == 0) mouse_ = position;
  Touch* tp = nullptr;
  for (auto& t : touches_)
    if (t.id == touchId) tp = &t;
  if (!tp || !tp->down) {
    if (touchId == 0) UpdateHover(position);
    return;
  }
  tp->position = position;
  tp->down = false;
  InputEvent ev{position, touchId, 0};

  if (tp->dragging) {
    // Brings the object to the release position before onDragEnd fires.
    MoveDrag(*tp);
    EndDrag(TouchFor(touchId), true);
  }
  tp = &TouchFor(touchId);
  tp->dragCandidate = {};

  GObject* endHit = HitTest(position);
  std::shared_ptr<GObject> keepEnd = endHit ? endHit->shared_from_this() : nullptr;
  GObject* began = tp->target.get();
  std::shared_ptr<GObject> keepBegan = began ? began->shared_from_this() : nullptr;
  // Taken out of the record before any end handler runs, so the list being walked cannot be
  // changed by them.
  std::vector<Ref<GObject>> captures = std::move(tp->captures);
  tp->captures.clear();
  bool clickCancelled = tp->clickCancelled;

  EndTouch(began, captures, ev);

  if (!clickCancelled && began && !began->disposed()) {
    GObject* clickTarget = nullptr;
    // A small travel clicks the object pressed, even if another now lies under the pointer. After
    // a longer one the click goes to the nearest ancestor shared by the press and release objects:
    // pressed on a button's icon and released on its label, the button gets it.
    if (Distance(position, TouchFor(touchId).downPosition) <= UIConfig::clickTolerance) {
      clickTarget = began;
    } else if (endHit && !endHit->disposed()) {
      for (GObject* o = began; o; o = o->displayParent())
        if (o == endHit || endHit->IsDescendantOf(o)) {
          clickTarget = o;
          break;
        }
    }
    if (clickTarget) Bubble(clickTarget, kClick, ev, nullptr, clickTarget);
  }
  TouchFor(touchId).target = {};
  if (touchId == 0) UpdateHover(position);
}

void InputRouter::PointerCancel(int touchId) {
  Touch* tp = nullptr;
  for (auto& t : touches_)
    if (t.id == touchId) tp = &t;
  if (!tp || !tp->down) return;
  // Ends the touch as a release does, with onDragEnd and onTouchEnd, but neither moves the dragged
  // object nor makes a click.
  tp->down = false;
  if (tp->dragging) EndDrag(*tp, true);
  tp = &TouchFor(touchId);
  InputEvent ev{tp->position, touchId, 0};
  GObject* began = tp->target.get();
  std::shared_ptr<GObject> keep = began ? began->shared_from_this() : nullptr;
  std::vector<Ref<GObject>> captures = std::move(tp->captures);
  tp->captures.clear();
  tp->target = {};
  tp->dragCandidate = {};
  EndTouch(began, captures, ev);
}

void InputRouter::EndTouch(GObject* began, const std::vector<Ref<GObject>>& captures, const InputEvent& ev) {
  if (began) Bubble(began, kEnd, ev, nullptr, began);
  EventContext ctx;
  ctx.inputEvent = &ev;
  ctx.initiator = began;
  for (auto& r : captures) {
    GObject* o = r.get();
    // Captors that are the pressed object or one of its ancestors belong to the bubble above;
    // telling them here as well would end the touch twice for them.
    if (!o || (began && (o == began || began->IsDescendantOf(o)))) continue;
    auto keep = o->shared_from_this();
    ctx.stopped_ = false;
    Deliver(o, kEnd, ctx, nullptr);
  }
}

void InputRouter::UpdateHover(Vec2 position) {
  GObject* hit = HitTest(position);
  auto chain = ChainOf(hit);  // deepest first
  // hover_ takes the new chain before any handler runs, so hoverTarget is already current inside
  // them. Objects in both chains hear nothing; those left get roll-out deepest first, then those
  // entered get roll-over outermost first.
  std::vector<Ref<GObject>> old = std::move(hover_);
  hover_.clear();
  for (auto& o : chain) hover_.emplace_back(o.get());

  InputEvent ev{position, 0, 0};
  EventContext ctx;
  ctx.inputEvent = &ev;
  ctx.initiator = hit;
  for (auto& r : old) {
    GObject* o = r.get();
    if (!o || Contains(hover_, o)) continue;
    auto keep = o->shared_from_this();
    Deliver(o, kOut, ctx, nullptr);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (Contains(old, it->get())) continue;
    Deliver(it->get(), kOver, ctx, nullptr);
  }
}

// A negative id, or one with no record, gives the mouse position, which touch 0 also updates.
Vec2 InputRouter::touchPosition(int touchId) const {
  if (touchId >= 0)
    if (const Touch* t = FindTouch(touchId)) return t->position;
  return mouse_;
}

bool InputRouter::touchDown(int touchId) const {
  const Touch* t = FindTouch(touchId);
  return t && t->down;
}

bool InputRouter::anyTouchDown() const {
  return std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.down; });
}

GObject* InputRouter::touchTarget(int touchId) const {
  const Touch* t = FindTouch(touchId);
  return t && t->down ? t->target.get() : nullptr;
}

GObject* InputRouter::hoverTarget() const { return hover_.empty() ? nullptr : hover_.front().get(); }

void InputRouter::CancelClick(int touchId) {
  // The mark lasts until the next press with this id resets it.
  for (auto& t : touches_)
    if (t.id == touchId) t.clickCancelled = true;
}

// ---- dragging

void InputRouter::BeginDrag(Touch& t, GObject* obj, bool fireStart) {
  // Copied because the handler of onDragStart may change the touch records; the record is looked
  // up again by id afterwards.
  int id = t.id;
  Vec2 pointer = t.position;
  if (fireStart) {
    auto keep = obj->shared_from_this();
    InputEvent ev{pointer, id, 0};
    EventContext ctx;
    ctx.sender = ctx.initiator = obj;
    ctx.inputEvent = &ev;
    obj->onDragStart.Call(ctx);
    if (ctx.isDefaultPrevented() || obj->disposed()) return;
  }
  Touch& again = TouchFor(id);
  // One drag per object: a second touch takes it over.
  for (auto& other : touches_)
    if (&other != &again && other.dragging.get() == obj) other.dragging = {};
  again.dragging = Ref<GObject>(obj);
  again.dragStartPointer = pointer;
  // Read after onDragStart, so a handler that repositions the object sets where the drag starts
  // from.
  again.dragStartXY = obj->xy();
  // A touch that has dragged does not click when released.
  again.clickCancelled = true;
}

void InputRouter::MoveDrag(Touch& t) {
  GObject* obj = t.dragging.get();
  if (!obj) return;
  // Both pointer positions are converted to the space of the object's xy and subtracted, so
  // offsets cancel and scale is respected: where one parent unit spans two global units, a pointer
  // travel of 20 moves the object by 10.
  Vec2 from = RootToParentSpace(*obj, GRoot::inst().GlobalToLocal(t.dragStartPointer));
  Vec2 to = RootToParentSpace(*obj, GRoot::inst().GlobalToLocal(t.position));
  Vec2 xy = t.dragStartXY + (to - from);

  if (obj->dragBounds) {
    const Rect& b = *obj->dragBounds;
    Vec2 anchor = obj->pivotAsAnchor() ? Vec2{obj->pivot().x * obj->actualWidth(), obj->pivot().y * obj->actualHeight()}
                                       : Vec2{};
    Vec2 tl = ParentSpaceToRoot(*obj, xy - anchor);
    // Stepping one unit along each axis measures how long a parent unit is in root space: a width
    // of 50 under a scale of 2 takes up 100 of the bounds.
    Vec2 unitX = ParentSpaceToRoot(*obj, xy - anchor + Vec2{1, 0}) - tl;
    Vec2 unitY = ParentSpaceToRoot(*obj, xy - anchor + Vec2{0, 1}) - tl;
    float w = obj->actualWidth() * unitX.Length();
    float h = obj->actualHeight() * unitY.Length();
    // The far edge is limited first and the near edge last, so an object larger than its bounds
    // rests against the left and top. With bounds from 0 to 100 and a width of 120, x becomes -20
    // and then 0.
    if (tl.x + w > b.x + b.w) tl.x = b.x + b.w - w;
    if (tl.x < b.x) tl.x = b.x;
    if (tl.y + h > b.y + b.h) tl.y = b.y + b.h - h;
    if (tl.y < b.y) tl.y = b.y;
    xy = RootToParentSpace(*obj, tl) + anchor;
  }
  if (xy == obj->xy()) return;
  auto keep = obj->shared_from_this();
  obj->SetXY(xy);
  InputEvent ev{t.position, t.id, 0};
  EventContext ctx;
  ctx.sender = ctx.initiator = obj;
  ctx.inputEvent = &ev;
  obj->onDragMove.Call(ctx);
}

void InputRouter::EndDrag(Touch& t, bool fireEnd) {
  GObject* obj = t.dragging.get();
  // Cleared before the handler runs, so IsDragging no longer reports this touch's drag during
  // onDragEnd.
  t.dragging = {};
  if (!obj || !fireEnd) return;
  auto keep = obj->shared_from_this();
  InputEvent ev{t.position, t.id, 0};
  EventContext ctx;
  ctx.sender = ctx.initiator = obj;
  ctx.inputEvent = &ev;
  obj->onDragEnd.Call(ctx);
}

void InputRouter::StartDrag(GObject* obj, int touchId) {
  if (!obj || obj->disposed()) return;
  Touch* tp = nullptr;
  for (auto& t : touches_)
    if ((touchId < 0 || t.id == touchId) && t.down) {
      tp = &t;
      break;
    }
  if (!tp) {
    platform::Log::Warning("StartDrag: no touch is down to drag \"" + obj->name + "\" with");
    return;
  }
  // Drops the pending candidate, so later travel of this touch does not start a drag of its own;
  // onDragStart can still refuse the one begun here.
  tp->dragCandidate = {};
  BeginDrag(*tp, obj, true);
}

void InputRouter::StopDrag(GObject* obj) {
  for (auto& t : touches_) {
    // The object stays where it is and onDragEnd is not fired.
    if (t.dragging.get() == obj) t.dragging = {};
    if (t.dragCandidate.get() == obj) t.dragCandidate = {};
  }
}

GObject* InputRouter::dragging(int touchId) const {
  const Touch* t = FindTouch(touchId);
  return t ? t->dragging.get() : nullptr;
}

bool InputRouter::IsDragging(const GObject* obj) const {
  return obj && std::any_of(touches_.begin(), touches_.end(), [obj](const Touch& t) { return t.dragging.get() == obj; });
}

// ---- focus

GObject* InputRouter::focus() const { return focus_.get(); }

void InputRouter::SetFocus(GObject* obj) {
  GObject* old = focus_.get();
  if (old == obj) return;
  // Stored before onFocusOut, so its handlers see the new focus and may move it again; the check
  // below then keeps onFocusIn from an object that no longer has it.
  focus_ = Ref<GObject>(obj);
  if (old) old->DispatchEvent(old->onFocusOut);
  if (obj && !obj->disposed() && focus_.get() == obj) obj->DispatchEvent(obj->onFocusIn);
}

void InputRouter::Forget(GObject* obj) {
  // Matches the object, everything beneath it and references that are already empty. All are
  // dropped silently: no end, roll-out or focus event is sent.
  auto gone = [obj](const Ref<GObject>& r) {
    GObject* o = r.get();
    return !o || o == obj || o->IsDescendantOf(obj);
  };
  for (auto& t : touches_) {
    if (gone(t.target)) t.target = {};
    if (gone(t.dragging)) t.dragging = {};
    if (gone(t.dragCandidate)) t.dragCandidate = {};
    std::erase_if(t.captures, gone);
  }
  std::erase_if(hover_, gone);
  if (gone(focus_)) focus_ = {};
}

void InputRouter::Reset() {
  // Drops the records without events; the mouse position and the filter are kept.
  touches_.clear();
  hover_.clear();
  focus_ = {};
}

// ------------------------------------------------------------------ SwipeGesture

SwipeGesture::SwipeGesture(GObject* host) : host_(host) {
  if (!host) return;
  beginToken_ = host->onTouchBegin.Add([this](EventContext& ctx) {
    // One touch at a time: further touches are ignored while a swipe is active.
    if (!enabled || active()) return;
    touchId_ = ctx.touchId();
    start_ = origin_ = last_ = ctx.position();
    delta_ = {};
    // Needed for the moves to arrive, since the router sends them to captors; it also brings the
    // release here when it happens off the host.
    ctx.CaptureTouch();
    Fire(onBegin, ctx);
  });
  moveToken_ = host->onTouchMove.Add([this](EventContext& ctx) {
    if (!active() || ctx.touchId() != touchId_) return;
    Vec2 p = ctx.position();
    // The step since the last event, not since the start: positions 10, 14 and 20 give 4 and then
    // 6.
    delta_ = p - last_;
    last_ = p;
    Fire(onMove, ctx);
  });
  endToken_ = host->onTouchEnd.Add([this](EventContext& ctx) {
    if (!active() || ctx.touchId() != touchId_) return;
    Vec2 p = ctx.position();
    delta_ = p - last_;
    last_ = p;
    // The id is given up before onEnd and onAction fire, while delta_ and last_ keep the final
    // step for their listeners.
    touchId_ = -1;
    Fire(onEnd, ctx);
    if (offset().Length() >= actionDistance) Fire(onAction, ctx);
  });
}

SwipeGesture::~SwipeGesture() {
  // The handlers hold this, so they must leave the host before the gesture is gone; the host
  // itself may have gone first.
  if (GObject* h = host_.get()) {
    h->onTouchBegin.Remove(beginToken_);
    h->onTouchMove.Remove(moveToken_);
    h->onTouchEnd.Remove(endToken_);
  }
}

void SwipeGesture::Fire(EventListener& listener, EventContext& from) {
  // Listeners get a fresh context with the host as sender, so stopping or capturing in it does not
  // carry over to the touch event behind it.
  EventContext ctx;
  ctx.sender = ctx.initiator = host_.get();
  ctx.inputEvent = from.inputEvent;
  listener.Call(ctx);
}

}  // namespace gui
