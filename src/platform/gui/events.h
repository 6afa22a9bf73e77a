#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/gui/ref.h"

namespace gui {

using platform::Color;
using platform::Matrix2D;
using platform::Rect;
using platform::Vec2;

class GObject;

// The pointer behind an event, in stage (design) coordinates.
struct InputEvent {
  Vec2 position;
  int touchId = 0;  // 0 for the mouse and the first finger
  int button = 0;
};

// What a handler receives. `sender` is the object whose listener runs, `initiator`
// the object the event is about (the hit object of a touch, for bubbling events).
class EventContext {
 public:
  GObject* sender = nullptr;
  GObject* initiator = nullptr;
  const InputEvent* inputEvent = nullptr;
  std::any data;

  // Bubbling stops after the current object's handlers.
  void StopPropagation() { stopped_ = true; }
  bool isPropagationStopped() const { return stopped_; }
  // Cancels the default behaviour of the event (a drag start, for one).
  void PreventDefault() { prevented_ = true; }
  bool isDefaultPrevented() const { return prevented_; }
  // From a touch-begin handler: the sender keeps getting touch-move and touch-end of
  // this touch wherever the pointer goes.
  void CaptureTouch() { capture_ = 1; }
  void UncaptureTouch() { capture_ = -1; }

  Vec2 position() const { return inputEvent ? inputEvent->position : Vec2{}; }
  int touchId() const { return inputEvent ? inputEvent->touchId : -1; }

 private:
  friend class InputRouter;
  bool stopped_ = false;
  bool prevented_ = false;
  int capture_ = 0;  // +1 capture, -1 release, set by the handler just called
};

// A list of handlers. Dispatch walks the handlers present when it starts, skipping
// any removed meanwhile; a handler added during dispatch first runs on the next call.
// Removing, clearing and adding are safe from inside a handler.
class EventListener {
 public:
  using Handler = std::function<void(EventContext&)>;
  using Token = uint64_t;

  EventListener() = default;
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  // Takes a handler with or without the context parameter. Returns a token for Remove.
  template <class F>
  Token Add(F&& fn) {
    return AddHandler(Wrap(std::forward<F>(fn)), false);
  }
  // Runs once, on the next call, then removes itself.
  template <class F>
  Token AddOnce(F&& fn) {
    return AddHandler(Wrap(std::forward<F>(fn)), true);
  }
  bool Remove(Token token);
  void Clear();
  bool empty() const;
  size_t size() const;  // live handlers

  void Call(EventContext& context);
  void Call();  // with an empty context

 private:
  template <class F>
  static Handler Wrap(F&& fn) {
    if constexpr (std::is_invocable_v<F&, EventContext&>) {
      return Handler(std::forward<F>(fn));
    } else {
      static_assert(std::is_invocable_v<F&>, "a handler takes EventContext& or nothing");
      return [f = std::forward<F>(fn)](EventContext&) mutable { f(); };
    }
  }
  Token AddHandler(Handler fn, bool once);

  struct Entry {
    Token token;
    Handler fn;
    bool once;
    bool removed = false;
  };
  struct Impl {
    std::vector<std::shared_ptr<Entry>> entries;
    Token next = 1;
    int dispatching = 0;
    bool dirty = false;  // removed entries wait for the end of dispatch
    void Compact();
  };
  // Shared so a dispatch survives the listener being cleared (or its owner freed) inside a handler.
  std::shared_ptr<Impl> impl_;
};

// Routes pointer input to toolkit objects: hit-test, bubbling touch-begin/end and
// click, captured touch-move, roll-over/out, dragging, focus.
//
// - Touch-begin bubbles from the hit object up to the root.
// - Touch-move reaches only the objects that captured the touch.
// - Touch-end bubbles from the object the touch began on, then reaches the capturers
//   outside that chain.
// - A click goes to the nearest common ancestor of the object the touch began on and
//   the one it ended on (or to the first when the touch ended within
//   UIConfig::clickTolerance of its start), and bubbles from there. A drag that
//   starts cancels the click; so does CancelClick.
// - Roll-over and roll-out go to each object the mouse pointer (touch 0) enters or
//   leaves; they do not bubble.
class InputRouter {
 public:
  static InputRouter& inst();

  // Feeds one frame's pointer events in order (positions in stage coordinates).
  void Process(const std::vector<platform::PointerEvent>& events);
  void PointerDown(int touchId, Vec2 position);
  void PointerMove(int touchId, Vec2 position);
  void PointerUp(int touchId, Vec2 position);
  void PointerCancel(int touchId);

  // The last known position of a touch (the mouse when -1 or unknown).
  Vec2 touchPosition(int touchId = -1) const;
  bool touchDown(int touchId) const;
  bool anyTouchDown() const;
  // The object the touch began on (null when up or gone).
  GObject* touchTarget(int touchId) const;
  // The object under the mouse pointer after the last event.
  GObject* hoverTarget() const;

  // Scroll panes and gestures call it when they take a touch over.
  void CancelClick(int touchId);

  // Dragging (see GObject::draggable). StartDrag with touchId -1 uses the touch that is
  // down, if any; a drag started without a touch follows touch 0.
  void StartDrag(GObject* obj, int touchId = -1);
  void StopDrag(GObject* obj);
  GObject* dragging(int touchId = 0) const;
  bool IsDragging(const GObject* obj) const;

  // Keyboard focus (text inputs). Fires onFocusOut / onFocusIn.
  GObject* focus() const;
  void SetFocus(GObject* obj);

  // Drops every reference to `obj` and its subtree (dispose).
  void Forget(GObject* obj);
  // Forgets every touch, hover, drag and focus without firing events.
  void Reset();

  // Lets another consumer of the same pointer (the scene UI) take touches it draws
  // above the toolkit: a touch the filter refuses at its begin never reaches toolkit
  // objects, nor do its moves, end or click. Kept across Reset; null lets every touch in.
  using TouchFilter = std::function<bool(int touchId, Vec2 position)>;
  void SetTouchFilter(TouchFilter filter) { filter_ = std::move(filter); }

 private:
  InputRouter() = default;
  struct Touch {
    int id = 0;
    bool down = false;
    Vec2 position, downPosition;
    Ref<GObject> target;
    std::vector<Ref<GObject>> captures;
    bool clickCancelled = false;
    Ref<GObject> dragCandidate;
    Ref<GObject> dragging;
    Vec2 dragStartPointer, dragStartXY;
  };
  Touch& TouchFor(int id);
  const Touch* FindTouch(int id) const;
  GObject* HitTest(Vec2 position) const;
  void UpdateHover(Vec2 position);
  void BeginDrag(Touch& t, GObject* obj, bool fireStart);
  void MoveDrag(Touch& t);
  void EndDrag(Touch& t, bool fireEnd);
  void Bubble(GObject* from, int kind, const InputEvent& ev, Touch* t, GObject* initiator);
  void Deliver(GObject* obj, int kind, EventContext& ctx, Touch* t);
  // Touch end to the chain the touch began in, then to capturers outside it.
  void EndTouch(GObject* began, const std::vector<Ref<GObject>>& captures, const InputEvent& ev);

  std::deque<Touch> touches_;  // stable addresses while handlers run
  std::vector<Ref<GObject>> hover_;  // deepest first
  Vec2 mouse_;
  Ref<GObject> focus_;
  TouchFilter filter_;
};

// Tracks one finger swiped across an object. The host captures the touch on begin;
// onMove reports every move with `delta` and the `offset` travelled since the begin
// (or since the last ResetOffset, which lets a handler act in steps); onEnd reports
// the release, onAction also fires then when the offset reached actionDistance.
class SwipeGesture {
 public:
  explicit SwipeGesture(GObject* host);
  ~SwipeGesture();
  SwipeGesture(const SwipeGesture&) = delete;
  SwipeGesture& operator=(const SwipeGesture&) = delete;

  float actionDistance = 50;
  bool enabled = true;

  EventListener onBegin, onMove, onEnd, onAction;

  bool active() const { return touchId_ >= 0; }
  Vec2 startPosition() const { return start_; }
  Vec2 position() const { return last_; }
  Vec2 delta() const { return delta_; }
  Vec2 offset() const { return last_ - origin_; }
  // Measures the offset afresh from the current position.
  void ResetOffset() { origin_ = last_; }

 private:
  void Fire(EventListener& listener, EventContext& from);
  Ref<GObject> host_;
  uint64_t beginToken_ = 0, moveToken_ = 0, endToken_ = 0;
  int touchId_ = -1;
  Vec2 start_, origin_, last_, delta_;
};

}  // namespace gui
