#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"

namespace platform {
class Application;
}

namespace tween {

// How a tween with several loops goes round: Restart jumps back to the start,
// Yoyo runs every other loop backwards, Incremental carries on from where the last
// loop ended (a sequence treats Incremental as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

// What can be tweened: a value type with Lerp (t may leave 0..1, for overshooting
// eases and for Incremental loops) and Add (for relative end values). Specialize it
// for another type to tween that type with To.
template <class T>
struct ValueTraits;

template <>
struct ValueTraits<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float a, float b) { return a + b; }
};
template <>
struct ValueTraits<int> {  // rounded to the nearest whole number
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
  }
  static int Add(int a, int b) { return a + b; }
};
template <>
struct ValueTraits<platform::Vec2> {
  static platform::Vec2 Lerp(platform::Vec2 a, platform::Vec2 b, float t) { return a + (b - a) * t; }
  static platform::Vec2 Add(platform::Vec2 a, platform::Vec2 b) { return a + b; }
};
template <>
struct ValueTraits<platform::Vec3> {
  static platform::Vec3 Lerp(platform::Vec3 a, platform::Vec3 b, float t) { return a + (b - a) * t; }
  static platform::Vec3 Add(platform::Vec3 a, platform::Vec3 b) { return a + b; }
};
template <>
struct ValueTraits<platform::Color> {  // component-wise, alpha included; not clamped
  static platform::Color Lerp(const platform::Color& a, const platform::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static platform::Color Add(const platform::Color& a, const platform::Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
  }
};

class Tweener;

namespace detail {
class Node;
class ValueBase;
Tweener MakeTweener(std::unique_ptr<ValueBase> value, float duration);

// The typed half of a tweener: reads the start value, writes interpolated values.
class ValueBase {
 public:
  virtual ~ValueBase() = default;
  virtual bool Valid() const = 0;
  virtual void Begin(bool relative) = 0;
  // `t` is the eased progress plus the number of finished loops for Incremental loops.
  virtual void Apply(float t) = 0;
  virtual void Release() = 0;  // drops the getter and setter (and what they captured)
};

template <class T>
class Value final : public ValueBase {
 public:
  Value(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), start_(end), end_(end) {}
  bool Valid() const override { return static_cast<bool>(get_) && static_cast<bool>(set_); }
  void Begin(bool relative) override {
    start_ = get_();
    if (relative) end_ = ValueTraits<T>::Add(start_, end_);
  }
  void Apply(float t) override { set_(ValueTraits<T>::Lerp(start_, end_, t)); }
  void Release() override {
    get_ = nullptr;
    set_ = nullptr;
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_, end_;
};
}  // namespace detail

// A handle to a tween or sequence. Handles are cheap to copy and share the tween;
// the tween runs whether or not any handle is kept, until it completes (and
// auto-kills) or is killed. Every call on an empty handle or a killed tween is a
// harmless no-op.
class Tween {
 public:
  Tween() = default;
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const Tween& o) const { return node_ == o.node_; }

  // Stops the tween for good. With `complete` it first jumps to the end (as Complete).
  void Kill(bool complete = false) const;
  // Jumps to the end value: OnStart (if it had not started), OnUpdate, OnStepComplete,
  // OnComplete; then auto-kill applies. With endless loops it finishes the current loop.
  void Complete() const;
  void Pause() const;
  void Play() const;
  // Back to the start value and the start of the delay, playing. The start value read
  // when the tween first started is kept. No effect once killed.
  void Restart() const;

  bool IsActive() const;    // not killed (a completed tween with auto-kill off stays active)
  bool IsPlaying() const;   // active, not paused, not complete
  bool IsComplete() const;
  // Time played past the delay; with `includeLoops` false, inside the current loop.
  float Elapsed(bool includeLoops = true) const;
  // One loop, or all loops (infinite for endless loops); the delay is not counted.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

 protected:
  explicit Tween(std::shared_ptr<detail::Node> node) : node_(std::move(node)) {}
  std::shared_ptr<detail::Node> node_;

  friend class Sequence;
  friend class Tweens;
};

// Settings shared by tweeners and sequences; each returns the handle for chaining.
// Delay and loops are fixed once the tween ticks or joins a sequence (later calls are
// ignored with a warning); the rest may change at any time.
template <class Self>
class TweenSettings : public Tween {
 public:
  Self& SetDelay(float seconds);
  // `loops` = -1 repeats for ever. A tween of zero duration plays once.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: advance by unscaled time (keeps running at timeScale 0).
  Self& SetUpdate(bool unscaledTime);
  // Any pointer, as identity for Tweens::Kill(target) and Tweens::IsTweening.
  Self& SetTarget(const void* target);
  // Once the owner is destroyed the tween is dropped: no further setter writes and no
  // callbacks, not even OnKill. A null token counts as a dead owner.
  Self& SetOwner(platform::LifeToken owner);
  template <class T>
  Self& SetOwner(const platform::Ref<T>& ref) {
    T* p = ref.get();
    return SetOwner(p ? p->lifeToken() : platform::LifeToken{});
  }
  template <class T>
    requires requires(const T* p) { p->lifeToken(); }
  Self& SetOwner(const T* object) {
    return SetOwner(object ? object->lifeToken() : platform::LifeToken{});
  }
  // true (the default): killed once complete. false: stays, can be restarted.
  Self& SetAutoKill(bool autoKill);

  Self& OnStart(std::function<void()> fn);         // once, when the delay is over
  Self& OnUpdate(std::function<void()> fn);        // after every write
  Self& OnStepComplete(std::function<void()> fn);  // at the end of every loop
  Self& OnComplete(std::function<void()> fn);      // at the end of the last loop
  Self& OnKill(std::function<void()> fn);          // when killed, by hand or by auto-kill

 protected:
  using Tween::Tween;
};

// A tween of one value from its start (read when it starts) to an end value.
class Tweener : public TweenSettings<Tweener> {
 public:
  Tweener() = default;
  Tweener& SetEase(Ease ease);  // default OutQuad
  // The end value is an offset added to the start value.
  Tweener& SetRelative(bool relative = true);

 private:
  using TweenSettings<Tweener>::TweenSettings;
  friend Tweener detail::MakeTweener(std::unique_ptr<detail::ValueBase>, float);
};

// Tweens whatever `getter`/`setter` reach from the getter's value (read when the tween
// starts, after its delay) to `end` over `duration` seconds. T is taken from `end`:
// To<float>(...) when passing a literal such as 1.
template <class T>
Tweener To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
           T end, float duration) {
  return detail::MakeTweener(std::make_unique<detail::Value<T>>(std::move(getter), std::move(setter), end), duration);
}

// A timeline of tweens and callbacks, played as one tween. Tweens added to it are
// driven by it (they no longer tick on their own, and Pause/Play/Restart/Complete
// on them are ignored; Kill still stops them). Items may only be added before the
// sequence first ticks, and only tweens that have not ticked yet can be added.
class Sequence : public TweenSettings<Sequence> {
 public:
  Sequence() = default;  // an empty handle; NewSequence() makes a sequence

  Sequence& Append(const Tween& t);              // at the end of the timeline
  Sequence& Join(const Tween& t);                // at the start of the last added item
  Sequence& Insert(float time, const Tween& t);  // at `time`
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);      // shifts everything later
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float time, std::function<void()> fn);

 private:
  using TweenSettings<Sequence>::TweenSettings;
  friend Sequence NewSequence();
};

Sequence NewSequence();

extern template class TweenSettings<Tweener>;
extern template class TweenSettings<Sequence>;

// Every live tween of the process.
class Tweens {
 public:
  // Advances every live tween by `dt` (or `unscaledDt` for SetUpdate(true) tweens).
  // Tweens made during this call first tick in the next one; kills are safe at any time.
  static void Update(float dt, float unscaledDt);
  // Ticks Update every frame of `app` with its deltaTime/unscaledDeltaTime. Calling it
  // again for the same application does nothing; for another one, it moves there.
  static void Install(platform::Application& app);

  static void KillAll(bool complete = false);
  // Kills the tweens with this target, inside sequences too. Returns how many.
  static int Kill(const void* target, bool complete = false);
  static int KillOwner(const platform::LifeToken& owner);
  // Whether any active, unfinished tween has this target.
  static bool IsTweening(const void* target);
  // Active top-level tweens and sequences (tweens inside a sequence are not counted).
  static int Count();
};

}  // namespace tween
