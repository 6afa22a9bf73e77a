#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/math.h"
#include "platform/gui/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace audio {
class AudioClip;
}

namespace gui {

class GObject;
class GComponent;
struct BuildContext;

// What an item of a transition changes on its target.
enum class TransitionAction {
  XY,          // position; may be a fraction of the parent's size or an offset
  Size,
  Scale,
  Pivot,
  Rotation,    // degrees
  Alpha,
  Color,       // GObject::SetColor
  Visible,     // instant only
  Controller,  // selects a page of one of the target's controllers; instant only
  Sound,       // plays a resource through audio; instant only
  Transition,  // plays one of the target's own transitions
  Shake,       // jiggles the position for `duration` seconds
};

// "XY", "Size", ... as written in packages; false for an unknown name.
bool ParseTransitionAction(std::string_view name, TransitionAction& out);
const char* TransitionActionName(TransitionAction action);
// A tween::Ease by its EaseName ("Linear", "OutQuad", ...); false for an unknown name.
bool ParseEase(std::string_view name, tween::Ease& out);

// One end of an item. Which fields count depends on the action:
//   XY, Size, Scale, Pivot: x and y; a part not given (hasX/hasY false) keeps the
//     value the target has when the item starts.
//   Rotation, Alpha: x (hasX false: the current value).   Shake: x = amplitude.
//   Color: color (hasColor false: the current colour).    Visible: flag.
//   Controller: text = page name, or index when text is empty.
//   Sound: text = resource path, volume.                  Transition: text = name, times.
struct TransitionValue {
  float x = 0, y = 0;
  bool hasX = false, hasY = false;
  platform::Color color = platform::Color::White();
  bool hasColor = false;
  bool flag = true;
  std::string text;
  int index = -1;
  int times = 1;
  float volume = 1;
};

// One keyframe of a timeline: at `time`, set `start` on the target at once, or (with
// `hasEnd` and a duration) tween from `start` to `end` over `duration` seconds.
struct TransitionItem {
  float time = 0;
  std::string target;  // a child of the owner by name; empty: the owner itself
  TransitionAction type = TransitionAction::XY;
  float duration = 0;
  tween::Ease ease = tween::Ease::OutQuad;
  bool hasEnd = false;
  TransitionValue start, end;
  // Hooks: `label` runs when the timeline passes `time`, `endLabel` when it passes
  // time + duration (both directions).
  std::string label, endLabel;
  std::string controller;  // Controller: which controller of the target
  // XY: values are fractions of the target's parent size / offsets from where the
  // target stood when the transition started playing.
  bool percent = false, relative = false;

  bool tweened() const { return hasEnd && duration > 0; }
};

// A named, keyframed animation of a component and its children (components keep
// them and look them up with GetTransition).
//
// Time runs on the transition's own tween (tween::Tweens), in scaled time unless
// ignoreEngineTimeScale, times timeScale. A pass plays every item once, in time
// order; Play(times) plays `times` passes (-1: until stopped). PlayReverse plays the
// passes backwards: tweens run from end to start, and an instant item restores the
// value the item before it on the same track (same target, action and controller)
// had set, or sets its own when it is the first.
//
// Lifetime: disposing the owner stops everything at once: no further writes and no
// callbacks. Callbacks may play or stop this transition (or dispose the owner); the
// timeline stops touching anything the moment they do.
class Transition {
 public:
  using Callback = std::function<void()>;
  using Arg = std::variant<float, bool, std::string, platform::Color, platform::Vec2>;

  explicit Transition(GComponent* owner);
  virtual ~Transition();
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  std::string name;
  GComponent* owner() const { return owner_; }

  // ---- building
  // Items are kept in time order (equal times in the order added). Ignored while playing.
  void AddItem(TransitionItem item);
  int numItems() const { return static_cast<int>(entries_.size()); }
  const TransitionItem& item(int index) const { return entries_.at(static_cast<size_t>(index)).item; }
  // Reads a <transition> element (see docs/ui-packages.md).
  void Setup(const pugi::xml_node& xml);
  // The end of the last item; a nested transition counts for its own length times its
  // times (nothing when it loops for ever).
  float totalDuration() const;

  // ---- playing
  // Starts from the beginning (a transition already playing is stopped where it is and
  // its onComplete dropped). With no delay the items at time 0 apply at once.
  void Play(Callback onComplete = {});
  void Play(int times, float delay, Callback onComplete = {});
  void PlayReverse(Callback onComplete = {});
  void PlayReverse(int times, float delay, Callback onComplete = {});
  // Stops; with setToComplete every item not yet finished jumps to its end (its start
  // when reversed), without hooks or sounds; processCallback then runs onComplete.
  void Stop(bool setToComplete = true, bool processCallback = false);
  bool playing() const { return playing_; }
  bool reversed() const { return reverse_; }

  // ---- run-time changes
  // Runs `fn` when the timeline passes an item labelled `label` (or its endLabel).
  // An empty `fn` removes the hook.
  void SetHook(std::string_view label, Callback fn);
  void ClearHooks();
  // Changes the values of the first item labelled `label`, in order:
  //   XY, Size, Scale, Pivot: start x, start y, end x, end y (a Vec2 counts as two)
  //   Rotation, Alpha: start, end.   Color: start, end.   Visible: flag.
  //   Controller: page name or index.   Sound: path, volume.   Transition: name, times.
  //   Shake: amplitude, duration.
  // A running item picks them up the next time it starts. False (with a Warning) when
  // no item has that label.
  template <class... A>
  bool SetValue(std::string_view label, const A&... values) {
    return SetValues(label, {ToArg(values)...});
  }
  bool SetValues(std::string_view label, const std::vector<Arg>& values);
  // Points the first item labelled `label` at another object (null: back to its name).
  bool SetTarget(std::string_view label, GObject* target);

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale);
  bool ignoreEngineTimeScale() const { return ignoreEngineTimeScale_; }
  void SetIgnoreEngineTimeScale(bool ignore);

  // An autoPlay transition plays (autoPlayTimes, autoPlayDelay) whenever its owner is
  // added to the stage and stops where it is when the owner leaves it.
  bool autoPlay() const { return autoPlay_; }
  int autoPlayTimes() const { return autoPlayTimes_; }
  float autoPlayDelay() const { return autoPlayDelay_; }
  void SetAutoPlay(bool on, int times = 1, float delay = 0);

  // Called when the owner is disposed: stop and drop every callback.
  virtual void Dispose();
  bool disposed() const { return disposed_; }

 private:
  enum class State { Idle, Running, Done };
  struct Entry {
    TransitionItem item;
    Ref<GObject> target;       // resolved lazily from item.target
    bool chosen = false;       // SetTarget picked the object: the name no longer counts
    State state = State::Idle;
    double length = 0;         // how long it lasts on the timeline this play
    int previous = -1;         // the item before it on the same track, or -1
    platform::Vec2 base;       // XY relative: where the target stood at Play
    platform::Vec2 fromV, toV;
    float fromF = 0, toF = 0;
    platform::Color fromC, toC;
    platform::Vec2 shake;      // offset a shake has added to the position
    std::shared_ptr<audio::AudioClip> clip;
    std::string clipPath;
    bool warned = false, warnedNested = false;
  };

  static Arg ToArg(float v) { return v; }
  static Arg ToArg(double v) { return static_cast<float>(v); }
  static Arg ToArg(int v) { return static_cast<float>(v); }
  static Arg ToArg(bool v) { return v; }
  static Arg ToArg(const char* v) { return std::string(v); }
  static Arg ToArg(std::string_view v) { return std::string(v); }
  static Arg ToArg(const std::string& v) { return v; }
  static Arg ToArg(platform::Color v) { return v; }
  static Arg ToArg(platform::Vec2 v) { return v; }

  void Start(bool reverse, int times, float delay, Callback onComplete);
  void Prepare();
  void ResetPass();
  void Tick(double dt);
  void Run(double dt);
  bool Advance(double at);
  void Finish();
  void Halt(bool complete);
  double ItemLength(Entry& e);
  bool Timed(const Entry& e) const;
  void RemoveStageHooks();
  void StartTicker();
  void KillTicker();
  Entry* Find(std::string_view label);

  GObject* Target(Entry& e);
  // The item starts: tweens read their ends; instants apply. `live` false (a jump
  // to the end) skips sounds and nested plays.
  void Begin(Entry& e, bool reverse, bool live);
  void ApplyAt(Entry& e, double p);
  void ApplyInstant(Entry& e, const Entry& source, const TransitionValue& v);
  void EndShake(Entry& e);
  void PlaySound(Entry& e, const TransitionValue& v);
  Transition* Nested(Entry& e);
  bool FireHook(const std::string& label);
  float NextRandom();

  GComponent* owner_;
  Ref<GComponent> ownerRef_;  // turns null once the owner is disposed
  std::vector<Entry> entries_;
  std::map<std::string, Callback, std::less<>> hooks_;
  Callback onComplete_;
  tween::Tweener ticker_;
  double tickerClock_ = 0;  // the ticker's time at its last update
  bool killingTicker_ = false;

  bool playing_ = false;
  bool reverse_ = false;
  bool disposed_ = false;
  int times_ = 1;
  int passes_ = 0;
  double delayLeft_ = 0;
  double elapsed_ = 0;  // into the current pass
  double length_ = 0;   // of one pass, fixed when play starts
  uint64_t generation_ = 0;  // changes whenever a play starts or stops
  float timeScale_ = 1;
  bool ignoreEngineTimeScale_ = false;
  bool autoPlay_ = false;
  int autoPlayTimes_ = 1;
  float autoPlayDelay_ = 0;
  uint64_t addedToken_ = 0, removedToken_ = 0;
  uint32_t random_ = 0x2545F491u;
  mutable bool measuring_ = false;  // guards totalDuration against transitions nesting each other
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The <transition> element of a component: registered for Phase::AfterChildren.
void ReadTransitionSection(GComponent& com, const pugi::xml_node& xml, BuildContext& ctx);

}  // namespace gui
