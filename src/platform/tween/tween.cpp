/*
 * Keeps a process-wide list of running tweens and advances them on Tweens::Update, writing eased
 * values through setters and firing callbacks on the way. Handles share ownership of a Node: a
 * TweenerNode drives one value, a SequenceNode owns child nodes and places them on its own
 * timeline. Control runs from Update through Tick to Goto, which splits a step at loop boundaries
 * and has Render write each state. Setters and callbacks may kill tweens, so Goto checks Alive
 * before going on, and a kill just marks the node and queues it. Sweep empties that queue when the
 * outermost Busy scope ends, so code that can kill or call back must hold one.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace tween {
namespace detail {
namespace {

using platform::Log;

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Through a copy, so a callback may replace itself or kill its tween while it runs.
void Call(const std::function<void()>& fn) {
  if (!fn) return;
  auto copy = fn;
  copy();
}

}  // namespace

// ------------------------------------------------------------------ registry

// Killed tweens keep their functions until no tween code is on the stack, so a
// setter or callback that kills its own tween never has itself destroyed under it.
// Releasing them then breaks cycles such as a callback capturing its own handle.
struct Registry {
  // Killed nodes stay in here, inactive, until Sweep erases them, so readers have to test `active`
  // or Live().
  std::vector<std::shared_ptr<Node>> live;      // top-level tweens, in creation order
  std::vector<std::shared_ptr<Node>> snapshot;  // what the running Update ticks
  std::vector<std::shared_ptr<Node>> dead;      // killed, waiting for Release
  // Number of Busy scopes open now; Sweep runs when it falls back to 0.
  int busy = 0;
  bool updating = false;
  platform::Application* app = nullptr;
  std::weak_ptr<int> installed;  // expires when the app's system (and so the app) is gone
  uint64_t systemToken = 0;
};

// Never destroyed: tweens may still hold callbacks into objects torn down at exit.
Registry& R() {
  static Registry* r = new Registry;
  return *r;
}

void Sweep();

// Scope guard for everything that may run callbacks or kill. Scopes nest: a Kill made inside a
// callback of Update opens a second one, and its end leaves the count at 1, so nothing is released
// until Update itself is done.
struct Busy {
  Busy() { ++R().busy; }
  ~Busy() {
    if (--R().busy == 0) Sweep();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

// ------------------------------------------------------------------ Node

class Node : public std::enable_shared_from_this<Node> {
 public:
  virtual ~Node() = default;

  // settings
  double delay = 0;
  int loops = 1;      // as set; -1 for ever
  int playLoops = 1;  // in force: Complete on an endless tween ends it after the current loop
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  const void* target = nullptr;
  // Tells a tween without an owner from one whose owner is gone; `owner` alone is empty or expired
  // in both cases.
  bool hasOwner = false;
  std::weak_ptr<bool> owner;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // state
  bool active = true;
  bool playing = true;
  bool started = false;   // OnStart has run and the start value is read
  bool complete = false;
  bool locked = false;    // has ticked or been nested: delay, loops and items are fixed
  Node* parent = nullptr;  // the sequence driving this one (it owns us)
  double delayElapsed = 0;
  double position = 0;  // past the delay, over all loops
  int loop = 0;

  virtual double LoopDuration() const = 0;
  // A zero-length loop counts as one even when set to endless, which keeps Total finite and Goto
  // from stepping through loops that take no time.
  int Loops() const { return LoopDuration() > 0 ? playLoops : 1; }
  // Three loops of 0.5 s give 1.5; endless loops give infinity, which Goto can still clamp
  // against.
  double Total() const {
    int n = Loops();
    return n < 0 ? kEndless : LoopDuration() * n;
  }
  bool Nested() const { return parent != nullptr; }
  // An owner is dead when its token has expired or when the flag it shares has been set to false.
  bool OwnerDead() const {
    if (!hasOwner) return false;
    auto life = owner.lock();
    return !life || !*life;
  }
  // For queries: unlike Alive it changes nothing, so it needs no Busy scope.
  bool Live() const { return active && !OwnerDead(); }
  // Checked before every write and after every callback.
  bool Alive() {
    if (!active) return false;
    if (OwnerDead()) {
      // Finding the owner dead also retires the node, so Alive has a side effect and belongs
      // inside a Busy scope.
      Drop();
      return false;
    }
    return true;
  }

  void Tick(double dt) {
    // Alive comes first so that a paused tween whose owner has died is still dropped. Nested nodes
    // are moved by their sequence through Goto and never by time.
    if (!Alive() || !playing || complete || Nested()) return;
    locked = true;
    if (delayElapsed < delay) {
      delayElapsed += dt;
      if (delayElapsed < delay) return;
      // With a delay of 0.5, 0.4 already waited and a step of 0.25, the wait reaches 0.65 and 0.15
      // is played in this same tick.
      dt = delayElapsed - delay;  // the rest of the frame goes into the tween
      delayElapsed = delay;
    }
    Goto(position + dt);
    // Tested again after Goto because OnComplete may have killed the tween, or restarted it, which
    // clears `complete` and spares it from auto-kill.
    if (active && complete && autoKill) Kill(false);
  }

  // Moves to `to` (past the delay, over all loops), writing and calling back on the way.
  void Goto(double to) {
    if (!Alive()) return;
    locked = true;
    const double d = LoopDuration();
    const int n = Loops();
    const double total = Total();
    to = std::clamp(to, 0.0, total);
    // Runs once in the node's life, since Rewind and Restart leave `started` set. Begin comes
    // before OnStart, so a change OnStart makes to the value does not move the start point.
    if (!started) {
      started = true;
      Begin();
      if (!Alive()) return;
      Call(onStart);
      if (!Alive()) return;
    }
    if (to >= position) {
      // At an exact loop boundary the next loop has begun.
      while (d > 0 && (n < 0 || loop + 1 < n) && to >= (loop + 1) * d) {
        // Each boundary crossed is played in full, so a long step skips no loop. With d = 1, three
        // loops and a move from 0.5 to 2.25, loops 0 and 1 are each rendered at 1.0 with their
        // OnStepComplete, and the code below then renders loop 2 at 0.25. The last loop's end is
        // left to that code too.
        position = (loop + 1) * d;
        Render(loop, 1.0);
        if (!Alive()) return;
        Call(onStepComplete);
        if (!Alive()) return;
        ++loop;
        // Has to follow the increment and come before the next Render: a sequence puts its
        // children back here so that they can play again.
        NewLoop();
        if (!Alive()) return;
      }
      position = to;
      const bool end = n >= 0 && to >= total;
      // The end is set to exactly 1.0, free of rounding, and a zero-length tween goes straight to
      // its end value.
      double frac = end || d <= 0 ? 1.0 : std::clamp((to - loop * d) / d, 0.0, 1.0);
      Render(loop, frac);
      if (!Alive()) return;
      Call(onUpdate);
      if (!Alive()) return;
      // Going to the end a second time writes the value and calls OnUpdate, but does not repeat
      // the completion callbacks.
      if (end && !complete) {
        // Set before the callbacks, so they see the tween as complete and a Restart made in
        // OnComplete is not overwritten afterwards.
        complete = true;
        Call(onStepComplete);
        if (!Alive()) return;
        Call(onComplete);
      }
    } else {
      // Backwards (a yoyo sequence playing us in reverse): no loop or end events.
      complete = false;
      int k = 0;
      if (d > 0) {
        // An exact boundary belongs to the loop that ends there.
        k = std::max(0, static_cast<int>(std::ceil(to / d)) - 1);
        if (n >= 0) k = std::min(k, n - 1);
      }
      loop = k;
      position = to;
      Render(k, d > 0 ? std::clamp((to - k * d) / d, 0.0, 1.0) : 0.0);
      if (!Alive()) return;
      Call(onUpdate);
    }
  }

  // Back to the start value, without callbacks.
  void Rewind() {
    // A tween that has not started has written nothing, so there is nothing to put back.
    if (!started || !Alive()) return;
    complete = false;
    loop = 0;
    position = 0;
    RewindContent();
  }

  void Complete() {
    if (!Alive()) return;
    locked = true;
    // Makes Total finite: an endless tween in loop 2 gets three loops and ends with the current
    // one. `loops` keeps the setting so that Restart can bring it back.
    if (playLoops < 0) playLoops = loop + 1;
    delayElapsed = delay;
    Goto(Total());
    // A nested node gets here through Kill(true), which goes on to kill it itself.
    if (active && complete && autoKill && !Nested()) Kill(false);
  }

  void Restart() {
    if (!Alive() || Nested()) return;
    // Writes the start value only if the tween had started; the resets below apply either way, so
    // the delay is waited out again in both cases.
    Rewind();
    if (!Alive()) return;
    playLoops = loops;
    delayElapsed = 0;
    position = 0;
    loop = 0;
    complete = false;
    playing = true;
  }

  void Kill(bool withComplete) {
    if (!active) return;
    if (OwnerDead()) {
      Drop();
      return;
    }
    if (withComplete && !complete) {
      Complete();
      // Complete has already killed an auto-kill tween by now; going on would call OnKill twice.
      if (!active) return;
    }
    // Cleared before the children and OnKill run, so a Kill made from one of those callbacks
    // returns at once. Children are killed first, so their OnKill comes before the sequence's own.
    active = false;
    playing = false;
    KillChildren(false);
    Call(onKill);
    R().dead.push_back(shared_from_this());
  }

  // The owner is gone: stop without a single callback.
  void Drop() {
    if (!active) return;
    active = false;
    playing = false;
    KillChildren(true);
    R().dead.push_back(shared_from_this());
  }

  // Dropping the functions destroys what they captured, which may run destructors that kill
  // further tweens. May run more than once on a node, as a child can be released both from the
  // dead list and by its sequence.
  virtual void Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  }

  virtual void ForEachChild(const std::function<void(Node&)>&) {}

 protected:
  virtual void Begin() {}
  // Writes the state at `frac` (0..1) of loop `loop`.
  virtual void Render(int loop, double frac) = 0;
  virtual void NewLoop() {}
  virtual void RewindContent() = 0;
  virtual void KillChildren(bool /*silent*/) {}
};

void Sweep() {
  auto& r = R();
  if (r.dead.empty()) return;
  // Holds the count above 0 so that Busy scopes opened by destructors during Release do not start
  // a second Sweep inside this one.
  ++r.busy;
  while (!r.dead.empty()) {
    std::vector<std::shared_ptr<Node>> dead;
    // Works on a list of its own, because Release can add to r.dead; the outer loop then takes
    // those in another round.
    dead.swap(r.dead);
    std::erase_if(r.live, [](const std::shared_ptr<Node>& n) { return !n->active; });
    for (auto& n : dead) n->Release();
    dead.clear();
  }
  --r.busy;
}

// ------------------------------------------------------------------ tweener

class TweenerNode final : public Node {
 public:
  std::unique_ptr<ValueBase> value;
  double duration = 0;
  Ease ease = Ease::OutQuad;
  bool relative = false;

  double LoopDuration() const override { return duration; }
  void Release() override {
    Node::Release();
    value->Release();
  }

 protected:
  void Begin() override { value->Begin(relative); }
  void Render(int k, double frac) override {
    // Odd loops are mirrored before easing, so the way back retraces the same curve: fraction 0.25
    // is eased as 0.75.
    if (loopType == LoopType::Yoyo && k % 2 == 1) frac = 1.0 - frac;
    float t = Evaluate(ease, static_cast<float>(frac));
    // From 10 to 20, an eased 0.5 in loop 2 gives t = 2.5 and writes 35.
    if (loopType == LoopType::Incremental) t += static_cast<float>(k);
    value->Apply(t);
  }
  // Goes through the setter like any other write, so the setter may kill this tween or its
  // sequence.
  void RewindContent() override { Render(0, 0.0); }
};

// ------------------------------------------------------------------ sequence

class SequenceNode final : public Node {
 public:
  struct Item {
    double time = 0;
    std::shared_ptr<Node> tween;    // either a tween
    std::function<void()> callback;  // or a callback
  };
  std::vector<Item> items;
  // End of the timeline, counting each child's delay and all its loops, and any intervals.
  double duration = 0;
  double lastStart = 0;  // where Join places the next item
  // Starting at -1 and not 0 lets a callback placed at time 0 fire, as Move takes only times
  // greater than the cursor.
  double cursor = -1;    // last timeline position played in this loop; -1 before the first

  double LoopDuration() const override { return duration; }

  void Release() override {
    Node::Release();
    for (auto& it : items)
      if (it.tween) it.tween->Release();
    items.clear();
  }

  void ForEachChild(const std::function<void(Node&)>& fn) override {
    for (auto& it : items)
      if (it.tween) fn(*it.tween);
  }

  bool Add(double time, const std::shared_ptr<Node>& child, const char* what) {
    if (!active || locked) {
      Log::Error(std::string("Tween: ") + what + " on a sequence that has started or was killed; ignored");
      return false;
    }
    if (!child) return false;
    // A sequence that contained itself would own itself and send Walk into endless recursion.
    bool cycle = child.get() == this;
    for (Node* p = parent; p; p = p->parent) cycle = cycle || p == child.get();
    if (cycle || child->locked || child->started || !child->active) {
      Log::Error(std::string("Tween: ") + what +
                 " needs a live tween that has not ticked and is in no other sequence; ignored");
      return false;
    }
    // An infinite child would make the sequence's own duration infinite, and nothing could be
    // appended after it.
    if (child->loops < 0) {
      Log::Warning("Tween: endless loops inside a sequence play once");
      child->loops = child->playLoops = 1;
    }
    child->parent = this;
    // Freezes the child's delay and loops, which the duration computed below depends on.
    child->locked = true;
    // From here the item list owns the child; left in `live` it would also be counted and searched
    // as a top-level tween.
    std::erase(R().live, child);
    items.push_back({time, child, {}});
    // A child at 1 with a delay of 0.5 and two loops of 1 s ends at 3.5. The maximum matters for
    // Insert and Join, whose items may end before the timeline does.
    duration = std::max(duration, time + child->delay + child->Total());
    lastStart = time;
    return true;
  }

  void AddCallback(double time, std::function<void()> fn) {
    if (!active || locked) {
      Log::Error("Tween: callback added to a sequence that has started or was killed; ignored");
      return;
    }
    items.push_back({time, nullptr, std::move(fn)});
    duration = std::max(duration, time);
    lastStart = time;
  }

 protected:
  void Begin() override {
    // Done once, at the start, as no item can be added after that. The sort must be stable to keep
    // the order of adding among items at equal times.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.time < b.time; });
  }

  void Render(int k, double frac) override {
    double at = frac * duration;
    if (loopType == LoopType::Yoyo && k % 2 == 1) at = duration - at;
    Move(at);
  }

  void NewLoop() override {
    // A yoyo loop begins where the last one ended, so its children and cursor stay put. Otherwise
    // everything is rewound and the cursor reset, which lets the callbacks fire again.
    if (loopType != LoopType::Yoyo) RewindContent();
  }

  void RewindContent() override {
    // Latest first, so when two tweens drive one value the start value of the earlier one is
    // written last and stays.
    for (size_t i = items.size(); i-- > 0;) {
      if (items[i].tween) items[i].tween->Rewind();
      if (!Alive()) return;
    }
    cursor = -1;
  }

  void KillChildren(bool silent) override {
    // The list cannot change under this loop even if a child's OnKill reaches the sequence: it is
    // already inactive, so Add refuses, and Sweep waits for the Busy scope.
    for (auto& it : items) {
      if (!it.tween) continue;
      if (silent)
        it.tween->Drop();
      else
        it.tween->Kill(false);
    }
  }

 private:
  // Plays the timeline from `cursor` to `to`. Forward, items go in time order (in the
  // order added at equal times), so a callback sees the tweens before it finished and
  // the later of two tweens on one value wins. Backward, the tweens left behind are
  // rewound latest first, the rest are placed in the forward order (the same winner
  // as going forward), and then the callbacks passed fire, latest first.
  void Move(double to) {
    const double from = cursor;
    const size_t n = items.size();
    if (to >= from) {
      for (size_t i = 0; i < n; ++i) {
        Item& it = items[i];
        if (!it.tween) {
          // The range leaves out `from` and includes `to`, so steps that meet at a callback's time
          // fire it once.
          if (it.time > from && it.time <= to) Call(it.callback);
        } else {
          Place(it, to);
        }
        if (!Alive()) return;
      }
    } else {
      for (size_t i = n; i-- > 0;) {
        if (items[i].tween && Before(items[i], to)) Place(items[i], to);
        if (!Alive()) return;
      }
      for (size_t i = 0; i < n; ++i) {
        if (items[i].tween && !Before(items[i], to)) Place(items[i], to);
        if (!Alive()) return;
      }
      for (size_t i = n; i-- > 0;) {
        const Item& it = items[i];
        // Leaving out `from` keeps a callback at the very end from firing again when a yoyo turns
        // round there; one at 0 fires on the way back and not again as the next loop sets off.
        if (!it.tween && it.time >= to && it.time < from) Call(it.callback);
        if (!Alive()) return;
      }
    }
    cursor = to;
  }

  // Whether `at` lies ahead of the child's start, its delay included: with time 1 and delay 0.5,
  // 1.2 is before and 1.5 is not.
  static bool Before(const Item& it, double at) { return at - it.time - it.tween->delay < 0; }

  // Puts a child where the timeline position `at` has it.
  static void Place(Item& it, double at) {
    Node& c = *it.tween;
    // A child killed on its own is skipped while the rest of the timeline plays on.
    if (!c.active) return;
    double rel = at - it.time - c.delay;
    if (rel < 0) {
      if (c.started && (c.position > 0 || c.complete)) c.Rewind();
      return;
    }
    double local = std::min(rel, c.Total());
    // A finished child is left alone, so it does not write or call OnUpdate on every step. The
    // last test is for zero-length children: after a rewind their position already equals `local`
    // (both 0), and only the cleared `complete` shows that they must play again.
    if (!c.started || local != c.position || (local >= c.Total() && !c.complete)) c.Goto(local);
  }
};

Tweener MakeTweener(std::unique_ptr<ValueBase> value, float duration) {
  auto node = std::make_shared<TweenerNode>();
  node->value = std::move(value);
  // Negative and NaN durations both become 0.
  node->duration = duration > 0 ? duration : 0;
  if (!node->value->Valid()) {
    Log::Error("Tween: To needs both a getter and a setter");
    // The caller still gets a handle, but to a node that is inactive and in no list, so it never
    // ticks.
    node->active = false;
    node->value->Release();
    return Tweener(node);
  }
  R().live.push_back(node);
  return Tweener(node);
}

namespace {

// These casts are unchecked: the node must come from MakeTweener here and from NewSequence below,
// which the handle types ensure.
TweenerNode& AsTweener(const std::shared_ptr<Node>& n) { return static_cast<TweenerNode&>(*n); }
SequenceNode& AsSequence(const std::shared_ptr<Node>& n) { return static_cast<SequenceNode&>(*n); }

void Walk(Node& n, const std::function<void(Node&)>& fn) {
  fn(n);
  n.ForEachChild([&](Node& c) { Walk(c, fn); });
}

// Compares the shared control blocks, not the pointers, so it also works once a tween's weak
// reference has expired.
bool SameOwner(const Node& n, const platform::LifeToken& token) {
  return n.hasOwner && !n.owner.owner_before(token) && !token.owner_before(n.owner);
}

}  // namespace
}  // namespace detail

using detail::Busy;
using detail::R;

// ------------------------------------------------------------------ handles

void Tween::Kill(bool complete) const {
  if (!node_) return;
  Busy busy;
  node_->Kill(complete);
}

void Tween::Complete() const {
  if (!node_ || node_->Nested()) return;
  Busy busy;
  node_->Complete();
}

void Tween::Pause() const {
  if (node_ && !node_->Nested()) node_->playing = false;
}

void Tween::Play() const {
  if (node_ && !node_->Nested() && node_->active) node_->playing = true;
}

void Tween::Restart() const {
  if (!node_ || node_->Nested()) return;
  Busy busy;
  node_->Restart();
}

bool Tween::IsActive() const { return node_ && node_->Live(); }
bool Tween::IsPlaying() const { return IsActive() && node_->playing && !node_->complete; }
bool Tween::IsComplete() const { return node_ && node_->complete; }

float Tween::Elapsed(bool includeLoops) const {
  if (!node_) return 0;
  // At the end `loop` stays on the last index, so three loops of 1 s give 3 - 2 = 1 for the
  // current loop, not 0.
  double p = includeLoops ? node_->position : node_->position - node_->loop * node_->LoopDuration();
  return static_cast<float>(std::max(0.0, p));
}

float Tween::Duration(bool includeLoops) const {
  if (!node_) return 0;
  return static_cast<float>(includeLoops ? node_->Total() : node_->LoopDuration());
}

int Tween::CompletedLoops() const {
  if (!node_) return 0;
  // `loop` stops at 2 in a finished three-loop tween, hence the full count here.
  return node_->complete ? node_->Loops() : node_->loop;
}

// ------------------------------------------------------------------ settings

namespace {
bool Settable(const std::shared_ptr<detail::Node>& n, const char* what) {
  if (!n) return false;
  if (n->locked) {
    platform::Log::Warning(std::string("Tween: ") + what + " after the tween has started or joined a sequence; ignored");
    return false;
  }
  return true;
}
}  // namespace

// The setter templates are defined here and not in the header, so they exist just for the types
// instantiated explicitly below.
template <class Self>
Self& TweenSettings<Self>::SetDelay(float seconds) {
  if (Settable(node_, "SetDelay")) node_->delay = seconds > 0 ? seconds : 0;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenSettings<Self>::SetLoops(int loops, LoopType type) {
  if (Settable(node_, "SetLoops")) {
    // Below 0 becomes -1 and 0 becomes 1.
    node_->loops = node_->playLoops = loops < 0 ? -1 : std::max(loops, 1);
    node_->loopType = type;
  }
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenSettings<Self>::SetUpdate(bool unscaledTime) {
  // Has no effect on a tween inside a sequence, which follows the sequence's clock; the same goes
  // for its auto-kill setting.
  if (node_) node_->unscaled = unscaledTime;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenSettings<Self>::SetTarget(const void* target) {
  if (node_) node_->target = target;
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenSettings<Self>::SetOwner(platform::LifeToken owner) {
  if (node_) {
    node_->hasOwner = true;
    node_->owner = owner;
  }
  return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenSettings<Self>::SetAutoKill(bool autoKill) {
  if (node_) node_->autoKill = autoKill;
  return static_cast<Self&>(*this);
}

// Killed tweens take no new callbacks: Release may already have run, and a callback capturing its
// own handle would then form a cycle that nothing breaks.
#define PC_TWEEN_CALLBACK(Name, field)                                  \
  template <class Self>                                                 \
  Self& TweenSettings<Self>::Name(std::function<void()> fn) {           \
    if (node_ && node_->active) node_->field = std::move(fn);           \
    return static_cast<Self&>(*this);                                   \
  }
PC_TWEEN_CALLBACK(OnStart, onStart)
PC_TWEEN_CALLBACK(OnUpdate, onUpdate)
PC_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
PC_TWEEN_CALLBACK(OnComplete, onComplete)
PC_TWEEN_CALLBACK(OnKill, onKill)
#undef PC_TWEEN_CALLBACK

template class TweenSettings<Tweener>;
template class TweenSettings<Sequence>;

Tweener& Tweener::SetEase(Ease ease) {
  if (node_) detail::AsTweener(node_).ease = ease;
  return *this;
}

Tweener& Tweener::SetRelative(bool relative) {
  // Begin has already added the start value to the end value once the tween has started, so a
  // later change could not be applied.
  if (node_ && !node_->started) detail::AsTweener(node_).relative = relative;
  return *this;
}

// ------------------------------------------------------------------ sequence

Sequence NewSequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  // It ticks from the next Update like any tween, so one still empty by then is locked, and later
  // additions are refused.
  R().live.push_back(node);
  return Sequence(node);
}

Sequence& Sequence::Append(const Tween& t) {
  if (node_) detail::AsSequence(node_).Add(detail::AsSequence(node_).duration, t.node_, "Append");
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  if (node_) detail::AsSequence(node_).Add(detail::AsSequence(node_).lastStart, t.node_, "Join");
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& t) {
  if (node_) detail::AsSequence(node_).Add(std::max(0.0f, time), t.node_, "Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!node_ || !Settable(node_, "AppendInterval")) return *this;
  auto& s = detail::AsSequence(node_);
  // Taken before the duration grows: after an interval of 1 on a 2 s timeline, Join places at 2
  // and Append at 3.
  s.lastStart = s.duration;
  s.duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!node_ || !Settable(node_, "PrependInterval")) return *this;
  auto& s = detail::AsSequence(node_);
  double by = std::max(0.0f, seconds);
  // Shifts the items, the end and the Join point by the same amount, so their places relative to
  // each other hold.
  for (auto& it : s.items) it.time += by;
  s.duration += by;
  s.lastStart += by;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (node_) detail::AsSequence(node_).AddCallback(detail::AsSequence(node_).duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
  if (node_) detail::AsSequence(node_).AddCallback(std::max(0.0f, time), std::move(fn));
  return *this;
}

// ------------------------------------------------------------------ manager

void Tweens::Update(float dt, float unscaledDt) {
  auto& r = R();
  if (r.updating) {
    platform::Log::Warning("Tween: Tweens::Update called from inside a tween; ignored");
    return;
  }
  Busy busy;
  r.updating = true;
  // Ticks may create, nest or kill tweens and so change `live`; the copy keeps the loop valid and
  // the nodes alive. A tween nested earlier in this pass is caught by the Nested test below.
  r.snapshot = r.live;
  const double scaled = dt > 0 ? dt : 0, unscaled = unscaledDt > 0 ? unscaledDt : 0;
  for (auto& n : r.snapshot)
    if (n->active && !n->Nested()) n->Tick(n->unscaled ? unscaled : scaled);
  // Must come before `busy` goes out of scope, so that Sweep is not left with nodes still held by
  // the copy.
  r.snapshot.clear();
  r.updating = false;
}

void Tweens::Install(platform::Application& app) {
  auto& r = R();
  // The address alone is not enough: a new application may sit where a destroyed one was, and then
  // the marker has expired.
  if (r.app == &app && !r.installed.expired()) return;
  if (r.app && !r.installed.expired()) r.app->RemoveSystem(r.systemToken);
  // The system's function holds the one lasting reference, so `installed` expires when that
  // function is destroyed, and r.app is not touched after that.
  auto marker = std::make_shared<int>(0);
  r.installed = marker;
  r.app = &app;
  platform::Application* a = &app;
  r.systemToken = app.AddSystem([a, marker] { Tweens::Update(a->deltaTime(), a->unscaledDeltaTime()); });
}

void Tweens::KillAll(bool complete) {
  Busy busy;
  // A copy, as OnKill may create tweens; those are not in it and survive.
  auto all = R().live;
  for (auto& n : all) n->Kill(complete);
}

int Tweens::Kill(const void* target, bool complete) {
  // Null is the target of tweens that were given none, so it must not match them.
  if (!target) return 0;
  Busy busy;
  // Matches are gathered first, since the callbacks run by Kill may change the lists being walked.
  std::vector<std::shared_ptr<detail::Node>> hits;
  for (auto& n : R().live)
    detail::Walk(*n, [&](detail::Node& x) {
      if (x.active && x.target == target) hits.push_back(x.shared_from_this());
    });
  int killed = 0;
  for (auto& n : hits)
    if (n->active) {
      // Checked as active just before, because an earlier kill may have taken this one along: a
      // sequence and its child with the same target count as one.
      n->Kill(complete);
      ++killed;
    }
  return killed;
}

int Tweens::KillOwner(const platform::LifeToken& owner) {
  if (!owner) return 0;
  Busy busy;
  std::vector<std::shared_ptr<detail::Node>> hits;
  for (auto& n : R().live)
    detail::Walk(*n, [&](detail::Node& x) {
      if (x.active && detail::SameOwner(x, owner)) hits.push_back(x.shared_from_this());
    });
  int killed = 0;
  for (auto& n : hits)
    if (n->active) {
      // Unlike the drop after an owner's death, this runs OnKill as long as the owner is still
      // alive.
      n->Kill(false);
      ++killed;
    }
  return killed;
}

bool Tweens::IsTweening(const void* target) {
  if (!target) return false;
  bool found = false;
  for (auto& n : R().live)
    detail::Walk(*n, [&](detail::Node& x) {
      if (x.target == target && x.Live() && !x.complete) found = true;
    });
  return found;
}

int Tweens::Count() {
  // Tweens whose owner has died stay listed until a later tick drops them, so Live is tested and
  // not just `active`.
  int count = 0;
  for (auto& n : R().live)
    if (n->Live() && !n->Nested()) ++count;
  return count;
}

}  // namespace tween
