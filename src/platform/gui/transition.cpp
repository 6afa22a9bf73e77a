/*
 * Plays a timeline of property changes, sounds, shakes and nested transitions on a component and
 * its children. Setup and AddItem build a list sorted by start time; Start measures it and starts
 * an endless tween that serves as the clock. Each clock update goes through Tick (delay and time
 * scale), Run (passes) and Advance (items), where Begin fixes an item's two ends and ApplyAt
 * writes the value between them. Hooks and setters can stop, restart or destroy the transition in
 * mid-loop, so the loops compare alive_ and generation_ after such calls and leave when either has
 * changed.
 */
#include "platform/gui/transition.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/ui_config.h"

namespace gui {

using platform::Log;
using A = TransitionAction;
using F = PackageFormat;

namespace {

struct ActionName {
  A action;
  const char* name;
};
// Read in both directions, by ParseTransitionAction and TransitionActionName. An action without a
// row here cannot be loaded from XML and prints as "?".
constexpr ActionName kActions[] = {
    {A::XY, "XY"},       {A::Size, "Size"},         {A::Scale, "Scale"},           {A::Pivot, "Pivot"},
    {A::Rotation, "Rotation"}, {A::Alpha, "Alpha"}, {A::Color, "Color"},           {A::Visible, "Visible"},
    {A::Controller, "Controller"}, {A::Sound, "Sound"}, {A::Transition, "Transition"}, {A::Shake, "Shake"},
};

bool IsVector(A a) { return a == A::XY || a == A::Size || a == A::Scale || a == A::Pivot; }
bool IsScalar(A a) { return a == A::Rotation || a == A::Alpha; }
// The actions that may have an end value. Shake also lasts for a time but is left out, because it
// has only an amplitude and ApplyAt handles it separately.
bool Tweenable(A a) { return IsVector(a) || IsScalar(a) || a == A::Color; }

Vec2 GetVec(const GObject& t, A a) {
  switch (a) {
    case A::XY: return t.xy();
    case A::Size: return t.size();
    case A::Scale: return {t.scaleX(), t.scaleY()};
    case A::Pivot: return t.pivot();
    default: return {};
  }
}

void SetVec(GObject& t, A a, Vec2 v) {
  switch (a) {
    case A::XY: t.SetXY(v); break;
    case A::Size: t.SetSize(v); break;
    case A::Scale: t.SetScale(v.x, v.y); break;
    // The current anchor mode is passed back in, so animating the pivot leaves that setting as it
    // was.
    case A::Pivot: t.SetPivot(v.x, v.y, t.pivotAsAnchor()); break;
    default: break;
  }
}

// Any action other than Rotation is taken as Alpha, so callers check IsScalar first.
float GetScalar(const GObject& t, A a) { return a == A::Rotation ? t.rotation() : t.alpha(); }

void SetScalar(GObject& t, A a, float v) {
  if (a == A::Rotation) t.SetRotation(v);
  else t.SetAlpha(v);
}

Color Lerp(const Color& a, const Color& b, float k) {
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

// Sounds of every transition share one source, so they overlap like click sounds.
audio::AudioSource& SoundSource() {
  // Created on first use and never deleted, so no destructor runs for it at process exit.
  static auto* source = new audio::AudioSource();
  return *source;
}

// "x,y" with either part possibly empty (kept), or one number for both.
bool ParseVec(std::string_view text, TransitionValue& v) {
  size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    float n;
    if (!F::ParseFloat(text, n)) return false;
    v.x = v.y = n;
    v.hasX = v.hasY = true;
    return true;
  }
  std::string_view a = F::Trim(text.substr(0, comma)), b = F::Trim(text.substr(comma + 1));
  // The flags record which parts were given. "10," sets x to 10 with hasX true and hasY false, and
  // the missing y is later filled from the target's current value.
  v.hasX = v.hasY = false;
  if (!a.empty()) {
    if (!F::ParseFloat(a, v.x)) return false;
    v.hasX = true;
  }
  if (!b.empty()) {
    if (!F::ParseFloat(b, v.y)) return false;
    v.hasY = true;
  }
  return true;
}

// Reads one end ("start", "end" or "value") of an item of type `a`; false when absent.
bool ReadEnd(const pugi::xml_node& x, const char* attr, A a, TransitionValue& v, const std::string& where) {
  // A malformed value also returns false, but with a warning, so a caller that tries a second
  // attribute name goes on to it in both cases.
  auto at = x.attribute(attr);
  if (!at) return false;
  std::string_view text = at.as_string();
  bool ok = true;
  if (IsVector(a) || a == A::Shake) {
    ok = ParseVec(text, v);
  } else if (IsScalar(a)) {
    ok = F::ParseFloat(text, v.x);
    // Scalars live in x, so hasX doubles as their "was given" flag.
    v.hasX = ok;
  } else if (a == A::Color) {
    ok = F::ColorAttr(x, attr, v.color);
    v.hasColor = ok;
  } else if (a == A::Visible) {
    v.flag = at.as_bool(true);
  } else {
    v.text = std::string(F::Trim(text));
  }
  if (!ok) Log::Warning("Transition " + where + ": bad " + attr + " \"" + std::string(text) + "\"");
  return ok;
}

}  // namespace

bool ParseTransitionAction(std::string_view name, TransitionAction& out) {
  for (const auto& a : kActions)
    if (name == a.name) {
      out = a.action;
      return true;
    }
  return false;
}

const char* TransitionActionName(TransitionAction action) {
  for (const auto& a : kActions)
    if (a.action == action) return a.name;
  return "?";
}

// Compares against the name of each ease from 0 to InOutBounce, so it relies on the enum being
// contiguous with InOutBounce last. On failure `out` is untouched, which lets Setup keep the
// item's default ease.
bool ParseEase(std::string_view name, tween::Ease& out) {
  for (int i = 0; i <= static_cast<int>(tween::Ease::InOutBounce); ++i) {
    auto e = static_cast<tween::Ease>(i);
    if (name == tween::EaseName(e)) {
      out = e;
      return true;
    }
  }
  return false;
}

// ------------------------------------------------------------------ Transition

Transition::Transition(GComponent* owner) : owner_(owner), ownerRef_(owner) {}

// The flag goes down first: the ticker and stage callbacks hold their own copy of alive_ and
// return on it before touching any member, including the kill callback that KillTicker may set
// off.
Transition::~Transition() {
  *alive_ = false;
  KillTicker();
  RemoveStageHooks();
}

// The owner may already be gone. Its events went with it, so then only the tokens are cleared.
void Transition::RemoveStageHooks() {
  if (GComponent* o = ownerRef_.get()) {
    if (addedToken_) o->onAddedToStage.Remove(addedToken_);
    if (removedToken_) o->onRemovedFromStage.Remove(removedToken_);
  }
  addedToken_ = removedToken_ = 0;
}

// Ends the transition for good without calling onComplete_ or any hook. Raising generation_ makes
// an Advance or Halt still on the stack return at its next check. A second call does nothing.
void Transition::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  playing_ = false;
  ++generation_;
  KillTicker();
  onComplete_ = nullptr;
  hooks_.clear();
  RemoveStageHooks();
}

// ---- building

void Transition::AddItem(TransitionItem item) {
  // Inserting during a play would invalidate the Entry references held by Advance and Halt, and
  // shift the indices stored in Entry::previous.
  if (playing_) {
    Log::Warning("Transition \"" + name + "\": AddItem while playing; ignored");
    return;
  }
  Entry e;
  e.item = std::move(item);
  // Inserts after items of equal time, so ties keep the order they were added in: with items at 0,
  // 1 and 1, a new one at 1 goes last. Advance's early exit and the search in Prepare both depend
  // on this order.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), e.item.time,
                             [](float t, const Entry& x) { return t < x.item.time; });
  entries_.insert(at, std::move(e));
}

// A faulty item is reported and skipped while the rest still load. Negative times and durations
// become 0.
void Transition::Setup(const pugi::xml_node& xml) {
  name = xml.attribute("name").as_string();
  std::string where = (owner_ ? owner_->name : std::string("?")) + "." + name;
  SetTimeScale(F::Float(xml, "timeScale", 1));
  SetIgnoreEngineTimeScale(F::Bool(xml, "ignoreEngineTimeScale", false));
  for (pugi::xml_node x : xml.children()) {
    if (x.type() != pugi::node_element) continue;
    if (std::string_view(x.name()) != "item") {
      Log::Warning("Transition " + where + ": unknown element <" + x.name() + ">");
      continue;
    }
    TransitionItem it;
    std::string type = x.attribute("type").as_string();
    if (!ParseTransitionAction(type, it.type)) {
      Log::Warning("Transition " + where + ": unknown item type \"" + type + "\"");
      continue;
    }
    it.time = std::max(0.0f, F::Float(x, "time", 0));
    it.target = x.attribute("target").as_string();
    it.duration = std::max(0.0f, F::Float(x, "duration", 0));
    if (auto e = x.attribute("ease"); e && !ParseEase(e.as_string(), it.ease))
      Log::Warning("Transition " + where + ": unknown ease \"" + std::string(e.as_string()) + "\"");
    it.label = x.attribute("label").as_string();
    it.endLabel = x.attribute("endLabel").as_string();
    switch (it.type) {
      case A::Controller:
        it.controller = x.attribute("controller").as_string();
        if (!ReadEnd(x, "page", it.type, it.start, where)) ReadEnd(x, "value", it.type, it.start, where);
        // -1 means no index. A page given as text takes precedence over the index when the item is
        // applied.
        it.start.index = F::Int(x, "index", -1);
        break;
      case A::Sound:
        if (!ReadEnd(x, "sound", it.type, it.start, where)) ReadEnd(x, "value", it.type, it.start, where);
        it.start.volume = F::Float(x, "volume", 1);
        break;
      case A::Transition:
        if (!ReadEnd(x, "transition", it.type, it.start, where)) ReadEnd(x, "value", it.type, it.start, where);
        it.start.times = F::Int(x, "times", 1);
        break;
      case A::Shake:
        it.start.x = F::Float(x, "amplitude", 4);
        it.start.hasX = true;
        break;
      default:
        if (!ReadEnd(x, "value", it.type, it.start, where)) ReadEnd(x, "start", it.type, it.start, where);
        // Only tweenable types read an end, so an "end" on, say, a Visible item is ignored.
        it.hasEnd = Tweenable(it.type) && ReadEnd(x, "end", it.type, it.end, where);
        if (it.hasEnd && it.duration <= 0) {
          // No time to tween in: the end value is set at once.
          it.start = it.end;
          it.hasEnd = false;
        }
        it.percent = F::Bool(x, "percent", false);
        it.relative = F::Bool(x, "relative", false);
        break;
    }
    AddItem(std::move(it));
  }
  // Must come after the items are added: if the owner is already on stage this starts playing at
  // once, and AddItem refuses items during a play.
  if (F::Bool(xml, "autoPlay", false)) SetAutoPlay(true, F::Int(xml, "times", 1), F::Float(xml, "delay", 0));
}

// True for items that ApplyAt moves frame by frame. A nested transition may have a length too, but
// it runs on its own ticker and is only started and stopped from here.
bool Transition::Timed(const Entry& e) const { return e.length > 0 && e.item.type != A::Transition; }

// How long an item holds the timeline open. A nested transition of 2 seconds played 3 times counts
// as 6; one with a negative count loops endlessly and counts as 0, so it does not keep its parent
// from finishing.
double Transition::ItemLength(Entry& e) {
  const TransitionItem& it = e.item;
  if (it.type == A::Shake) return it.duration;
  if (it.type == A::Transition) {
    Transition* n = it.start.times > 0 ? Nested(e) : nullptr;
    return n ? static_cast<double>(n->totalDuration()) * it.start.times : 0.0;
  }
  return Tweenable(it.type) && it.tweened() ? it.duration : 0.0;
}

// The latest end of any item, not the sum: items at 0 lasting 1 and at 0.5 lasting 2 give 2.5.
// When transitions nest each other in a circle, the inner call meets measuring_ and contributes 0,
// which ends the recursion.
float Transition::totalDuration() const {
  if (measuring_) return 0;  // a transition nesting itself through others
  measuring_ = true;
  auto* self = const_cast<Transition*>(this);  // resolving targets caches them
  double total = 0;
  for (Entry& e : self->entries_) total = std::max(total, e.item.time + self->ItemLength(e));
  measuring_ = false;
  return static_cast<float>(total);
}

// ---- playing

void Transition::Play(Callback onComplete) { Start(false, 1, 0, std::move(onComplete)); }
void Transition::Play(int times, float delay, Callback onComplete) { Start(false, times, delay, std::move(onComplete)); }
void Transition::PlayReverse(Callback onComplete) { Start(true, 1, 0, std::move(onComplete)); }
void Transition::PlayReverse(int times, float delay, Callback onComplete) {
  Start(true, times, delay, std::move(onComplete));
}

// Common entry of all the Play variants. The first check refuses a disposed transition and one
// whose owner has been destroyed.
void Transition::Start(bool reverse, int times, float delay, Callback onComplete) {
  if (disposed_ || (owner_ && !ownerRef_)) return;
  // Transitions that start each other at time 0 would never return.
  static int depth = 0;
  // Counts Start calls currently on the stack, across all transitions. 17 may be active at once;
  // the 18th is refused with a warning.
  if (depth > 16) {
    Log::Warning("Transition \"" + name + "\": nested plays go too deep; not played");
    return;
  }
  ++depth;
  // Lowers the count on every way out of the function, including the early return below.
  struct Leave {
    ~Leave() { --depth; }
  } leave;

  // A restart drops the old play where it stands: its onComplete_ is overwritten without being
  // called, and the new generation makes an Advance further up the stack give up.
  if (playing_) {
    playing_ = false;
    ++generation_;
    auto alive = alive_;
    Halt(false);
    if (!*alive || disposed_) return;
  }
  playing_ = true;
  reverse_ = reverse;
  // Any negative count becomes -1, which is endless, and 0 is raised to one pass.
  times_ = times < 0 ? -1 : std::max(times, 1);
  passes_ = 0;
  delayLeft_ = std::max(0.0f, delay);
  elapsed_ = 0;
  ++generation_;
  onComplete_ = std::move(onComplete);
  Prepare();
  ResetPass();
  StartTicker();
  // Without a delay the first frame is applied now, so items at time 0 take effect before Play
  // returns. The ticker has to be running before this, since Run may reach the end and Finish then
  // kills it.
  if (delayLeft_ <= 0) Run(0);
}

// Runs at every start, because SetValues and SetTarget may have changed lengths or targets since
// the last play.
void Transition::Prepare() {
  length_ = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    e.length = ItemLength(e);
    length_ = std::max(length_, e.item.time + e.length);
    e.previous = -1;
    // Finds the nearest earlier item on the same track, meaning the same type, target and, for
    // controllers, the same controller name. With Visible items for one target at 0, 1 and 2, the
    // third links to the second and the first keeps -1. Begin needs the link to undo instants in
    // reverse.
    for (size_t j = i; j-- > 0;) {
      const Entry& p = entries_[j];
      // Targets set through SetTarget are compared as objects, the others by name. A set target
      // never matches a named one, even when both lead to the same object.
      bool sameTarget = p.chosen == e.chosen && (e.chosen ? p.target.get() == e.target.get() : p.item.target == e.item.target);
      if (p.item.type == e.item.type && sameTarget &&
          (e.item.type != A::Controller || p.item.controller == e.item.controller)) {
        e.previous = static_cast<int>(j);
        break;
      }
    }
    // The origin of relative positions is taken once per play, not per pass, so repeats do not
    // drift. From (100, 50), a relative start of (10, 0) gives (110, 50) in every pass.
    if (e.item.type == A::XY && e.item.relative)
      if (GObject* t = Target(e)) e.base = t->xy();
  }
}

void Transition::ResetPass() {
  for (Entry& e : entries_) e.state = State::Idle;
}

// The callback is moved to a local first, so that it outlives the transition if Halt or the
// callback itself destroys it. It is skipped when Halt led to disposal or destruction.
void Transition::Stop(bool setToComplete, bool processCallback) {
  if (!playing_) return;
  playing_ = false;
  ++generation_;
  KillTicker();
  Callback cb = std::move(onComplete_);
  onComplete_ = nullptr;
  auto alive = alive_;
  Halt(setToComplete);
  if (!*alive || disposed_) return;
  if (processCallback && cb) cb();
}

// The natural end. Advance has already brought every item to Done, so no Halt is needed. The
// callback comes last because it may replay or destroy the transition.
void Transition::Finish() {
  playing_ = false;
  ++generation_;
  KillTicker();
  Callback cb = std::move(onComplete_);
  onComplete_ = nullptr;
  if (cb) cb();
}

// Winds the items down after the caller has cleared playing_ and raised generation_. Without
// `complete`, values stay where they are, shake offsets are taken off and started nested
// transitions stop. With it, the items are taken to their final values in play order. Label hooks
// do not fire in either mode.
void Transition::Halt(bool complete) {
  auto alive = alive_;
  const uint64_t gen = generation_;
  auto still = [&] { return *alive && generation_ == gen && !disposed_; };
  const size_t n = entries_.size();
  for (size_t k = 0; k < n; ++k) {
    // Jumping to the end of a reversed play goes back through the items.
    Entry& e = entries_[complete && reverse_ ? n - 1 - k : k];
    bool nested = e.item.type == A::Transition;
    if (!complete) {
      EndShake(e);
      if (nested && e.state != State::Idle)
        if (Transition* t = Nested(e); t && t->playing()) t->Stop(false, false);
      if (!still()) return;
      continue;
    }
    // A nested transition that was never started is not played now; only one still running is sent
    // to its own end.
    if (nested) {
      if (e.state != State::Idle)
        if (Transition* t = Nested(e); t && t->playing()) t->Stop(true, false);
    } else {
      // An item the play had not reached has no resolved ends yet, so Begin must run before
      // ApplyAt. Passing live as false keeps skipped sounds silent.
      if (e.state == State::Idle) Begin(e, reverse_, false);
      if (!still()) return;
      // The final value of a reversed play is the item's start, p = 0.
      if (Timed(e)) ApplyAt(e, reverse_ ? 0 : 1);
      EndShake(e);
    }
    e.state = State::Done;
    if (!still()) return;
  }
}

void Transition::StartTicker() {
  KillTicker();
  tickerClock_ = 0;
  auto alive = alive_;
  // An endless one-second loop: its loop count plus its place in the loop is the clock,
  // exact however long it runs.
  ticker_ = tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
                .SetEase(tween::Ease::Linear)
                .SetLoops(-1)
                .SetUpdate(ignoreEngineTimeScale_)
                .SetTarget(this);
  if (owner_) ticker_.SetOwner(owner_->lifeToken());
  ticker_.OnUpdate([this, alive] {
    if (!*alive) return;
    // With 2 loops completed and 0.25 into the next, the clock reads 2.25; if it last read 1.95,
    // this frame's step is 0.3.
    double clock = ticker_.CompletedLoops() + static_cast<double>(ticker_.Elapsed(false));
    double dt = clock - tickerClock_;
    tickerClock_ = clock;
    Tick(dt);
  });
  ticker_.OnKill([this, alive] {
    // killingTicker_ marks a kill made by KillTicker, whose callers do their own winding down.
    // Without it, Stop would be handled a second time here.
    if (!*alive || killingTicker_) return;
    // Killed from outside (Tweens::KillAll): the timeline stops where it is.
    ticker_ = {};
    if (!playing_) return;
    playing_ = false;
    ++generation_;
    onComplete_ = nullptr;
    Halt(false);
  });
}

void Transition::KillTicker() {
  if (!ticker_) return;
  killingTicker_ = true;
  ticker_.Kill();
  killingTicker_ = false;
  ticker_ = {};
}

// The time scale applies to the delay as well as to the timeline.
void Transition::Tick(double dt) {
  if (!playing_ || disposed_) return;
  dt *= timeScale_;
  if (dt <= 0 && delayLeft_ > 0) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time left over from the delay goes into the timeline: with 0.1 of delay left and a step of
    // 0.25, playing starts 0.15 in.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  Run(dt);
}

// One long frame can cover several passes. With length 1 and 2.3 elapsed in an endless play, two
// passes are run to their end and a third advances to 0.3, so the hooks of each pass still fire.
void Transition::Run(double dt) {
  elapsed_ += std::max(0.0, dt);
  for (;;) {
    // Stopping at length_ lets every item reach its end before the next pass resets it. In reverse
    // the position runs from length_ down to 0.
    double at = std::min(elapsed_, length_);
    // False means the play was stopped, restarted or destroyed inside the call, so this must
    // return without touching a member.
    if (!Advance(reverse_ ? length_ - at : at)) return;
    if (elapsed_ < length_) return;
    ++passes_;
    // Endless plays have times_ at -1 and never get in here.
    if (times_ >= 0 && passes_ >= times_) {
      Finish();
      return;
    }
    ResetPass();
    if (length_ <= 0) {
      elapsed_ = 0;  // a timeline of instants plays one pass per frame
      return;
    }
    elapsed_ -= length_;
  }
}

// Brings every item up to timeline position `at`, starting and finishing those the frame passed
// over. Returns false once outside code has ended or replaced this play.
bool Transition::Advance(double at) {
  auto alive = alive_;
  const uint64_t gen = generation_;
  auto still = [&] { return *alive && generation_ == gen && !disposed_; };
  const size_t n = entries_.size();
  if (!reverse_) {
    for (size_t i = 0; i < n; ++i) {
      Entry& e = entries_[i];
      if (e.state == State::Done) continue;
      const double t0 = e.item.time;
      if (at < t0) break;  // in time order
      if (e.state == State::Idle) {
        // Set before Begin, which can call out: Halt stops a nested transition only if its item is
        // no longer Idle.
        e.state = State::Running;
        Begin(e, false, true);
        if (!still()) return false;
        // The gap is in this timeline's time, while Tick expects time before scaling. At scale 2,
        // an item at 1.0 reached at position 1.5 gives 0.5 / 2 = 0.25, to which the nested
        // transition applies its own scale.
        if (e.item.type == A::Transition) {
          // Catch the nested timeline up to where this frame ends.
          if (Transition* t = Nested(e); t && t->playing() && at > t0 && timeScale_ > 0) t->Tick((at - t0) / timeScale_);
          if (!still()) return false;
        }
        bool timed = Timed(e);
        if (!timed) e.state = State::Done;
        if (!FireHook(e.item.label)) return false;
        if (!timed) {
          if (!FireHook(e.item.endLabel)) return false;
          continue;
        }
      }
      // Only timed items get this far, since the others are Done as soon as they begin, so len is
      // above 0 and can be divided by.
      const double len = e.length;
      if (at >= t0 + len) {
        // An item ends exactly on p = 1, even if a single frame jumped over all of it.
        ApplyAt(e, 1);
        EndShake(e);
        e.state = State::Done;
        if (!still() || !FireHook(e.item.endLabel)) return false;
      } else {
        ApplyAt(e, (at - t0) / len);
        if (!still()) return false;
      }
    }
    return true;
  }
  // The mirror image: an item begins at its end time t1 with p = 1 and is done at its start time
  // t0 with p = 0. An item at 1 with length 2 is at p = 0.75 at position 2.5.
  for (size_t i = n; i-- > 0;) {
    Entry& e = entries_[i];
    if (e.state == State::Done) continue;
    const double t0 = e.item.time, t1 = t0 + e.length;
    // No early exit here, because the list is sorted by start and not by end. At position 2.5 an
    // item spanning 1 to 2 is not due yet, but one before it spanning 0 to 3 is.
    if (at > t1) continue;
    if (e.state == State::Idle) {
      e.state = State::Running;
      Begin(e, true, true);
      if (!still()) return false;
      if (e.item.type == A::Transition) {
        if (Transition* t = Nested(e); t && t->playing() && at < t1 && timeScale_ > 0) t->Tick((t1 - at) / timeScale_);
        if (!still()) return false;
      }
      bool timed = Timed(e);
      if (!timed) e.state = State::Done;
      // The labels swap roles in reverse: endLabel fires on entering the item and label on leaving
      // it.
      if (!FireHook(e.item.endLabel)) return false;
      if (!timed) {
        if (!FireHook(e.item.label)) return false;
        continue;
      }
    }
    if (at <= t0) {
      ApplyAt(e, 0);
      EndShake(e);
      e.state = State::Done;
      if (!still() || !FireHook(e.item.label)) return false;
    } else {
      ApplyAt(e, (at - t0) / e.length);
      if (!still()) return false;
    }
  }
  return true;
}

// ---- items

GObject* Transition::Target(Entry& e) {
  // A target given through SetTarget is final: if it is destroyed the item has no target, and the
  // name is not tried. A target found by name is cached and looked up again once it is gone. An
  // empty name means the owner.
  if (e.chosen || e.target) return e.target.get();
  GComponent* o = ownerRef_.get();
  if (!o) return nullptr;
  GObject* found = e.item.target.empty() ? o : o->FindChild(e.item.target);
  if (!found) {
    if (!e.warned)
      Log::Warning("Transition \"" + name + "\" of \"" + o->name + "\": no target \"" + e.item.target + "\"");
    e.warned = true;
    return nullptr;
  }
  e.target = Ref<GObject>(found);
  return found;
}

Transition* Transition::Nested(Entry& e) {
  GObject* t = Target(e);
  GComponent* com = t ? t->asCom() : nullptr;
  Transition* n = com ? com->FindTransition(e.item.start.text) : nullptr;
  // Playing itself from its own timeline would restart it each time, so a direct self-reference
  // counts as not found.
  if (n == this) n = nullptr;
  if (!n && t && !e.warnedNested) {
    Log::Warning("Transition \"" + name + "\": \"" + t->name + "\" has no transition \"" + e.item.start.text + "\"");
    e.warnedNested = true;
  }
  return n;
}

// Prepares an item when the play reaches it. Timed items only get their two ends resolved here and
// ApplyAt does the writing; instants are applied on the spot. `live` is false when Halt jumps to
// the end, and then no sound or nested transition starts.
void Transition::Begin(Entry& e, bool reverse, bool live) {
  GObject* t = Target(e);
  if (!t) return;
  const TransitionItem& it = e.item;
  if (it.type == A::Sound) {
    if (live) PlaySound(e, it.start);
    return;
  }
  if (it.type == A::Transition) {
    if (!live) return;
    if (Transition* n = Nested(e)) {
      if (reverse) n->PlayReverse(it.start.times, 0);
      else n->Play(it.start.times, 0);
    }
    return;
  }
  if (it.type == A::Shake) {
    e.shake = {};
    return;
  }
  if (Timed(e)) {
    // Turns a written value into a position. With percent, 0.5 across a parent 800 wide is 400,
    // and a relative item adds its base to that. A part that was not given takes the current
    // value, at both ends alike, so an axis missing from both stays still.
    auto resolve = [&](const TransitionValue& v, Vec2 cur) {
      Vec2 scale{1, 1}, add{0, 0};
      if (it.type == A::XY && it.percent) scale = t->parent() ? t->parent()->size() : GRoot::inst().size();
      if (it.type == A::XY && it.relative) add = e.base;
      return Vec2{v.hasX ? v.x * scale.x + add.x : cur.x, v.hasY ? v.y * scale.y + add.y : cur.y};
    };
    if (IsVector(it.type)) {
      Vec2 cur = GetVec(*t, it.type);
      e.fromV = resolve(it.start, cur);
      e.toV = resolve(it.end, cur);
    } else if (IsScalar(it.type)) {
      float cur = GetScalar(*t, it.type);
      e.fromF = it.start.hasX ? it.start.x : cur;
      e.toF = it.end.hasX ? it.end.x : cur;
    } else {
      Color cur = t->color();
      e.fromC = it.start.hasColor ? it.start.color : cur;
      e.toC = it.end.hasColor ? it.end.color : cur;
    }
    return;
  }
  // An instant. Going back it restores what the item before it on its track had set.
  if (reverse && e.previous >= 0) {
    // A tweened predecessor left its end value behind, any other its start value. It is also
    // passed as the source, so that its own percent, relative and base settings are used instead
    // of this item's.
    const Entry& p = entries_[static_cast<size_t>(e.previous)];
    ApplyInstant(e, p, p.item.tweened() && Tweenable(p.item.type) ? p.item.end : p.item.start);
  } else {
    // Going forward, or with nothing earlier on the track, the item's own value applies.
    ApplyInstant(e, e, it.start);
  }
}

// Writes `v` to the target of `e`, interpreted by the settings of `source`. The two differ only
// when a reversed play restores an earlier item.
void Transition::ApplyInstant(Entry& e, const Entry& source, const TransitionValue& v) {
  GObject* t = Target(e);
  if (!t) return;
  const TransitionItem& it = source.item;
  switch (it.type) {
    case A::XY:
    case A::Size:
    case A::Scale:
    case A::Pivot: {
      Vec2 cur = GetVec(*t, it.type);
      Vec2 scale{1, 1}, add{0, 0};
      if (it.type == A::XY && it.percent) scale = t->parent() ? t->parent()->size() : GRoot::inst().size();
      if (it.type == A::XY && it.relative) add = source.base;
      SetVec(*t, it.type, {v.hasX ? v.x * scale.x + add.x : cur.x, v.hasY ? v.y * scale.y + add.y : cur.y});
      break;
    }
    case A::Rotation:
    case A::Alpha:
      if (v.hasX) SetScalar(*t, it.type, v.x);
      break;
    case A::Color:
      if (v.hasColor) t->SetColor(v.color);
      break;
    case A::Visible:
      t->SetVisible(v.flag);
      break;
    case A::Controller: {
      GComponent* com = t->asCom();
      Controller* c = com ? com->GetController(it.controller) : nullptr;
      if (!c) break;
      // A page text wins over the index. With neither given, the controller is left alone.
      if (!v.text.empty()) c->SetSelectedPage(v.text);
      else if (v.index >= 0) c->SetSelectedIndex(v.index);
      break;
    }
    default:
      break;
  }
}

// Writes the item's value at progress p, where 0 is its start and 1 its end in either direction of
// play.
void Transition::ApplyAt(Entry& e, double p) {
  GObject* t = Target(e);
  if (!t) return;
  const TransitionItem& it = e.item;
  p = std::clamp(p, 0.0, 1.0);
  if (it.type == A::Shake) {
    Vec2 offset;
    if (p < 1) {
      // The range shrinks linearly: amplitude 4 at p = 0.75 gives at most 1 either way on each
      // axis.
      float fade = static_cast<float>(1 - p);
      offset = {NextRandom() * it.start.x * fade, NextRandom() * it.start.x * fade};
    }
    // Last frame's offset is taken off before the new one goes on, so a shake never accumulates
    // and other movement of the target during the shake is kept.
    t->SetXY(t->xy() - e.shake + offset);
    e.shake = offset;
    return;
  }
  float k = tween::Evaluate(it.ease, static_cast<float>(p));
  if (IsVector(it.type)) SetVec(*t, it.type, e.fromV + (e.toV - e.fromV) * k);
  else if (IsScalar(it.type)) SetScalar(*t, it.type, e.fromF + (e.toF - e.fromF) * k);
  else if (it.type == A::Color) t->SetColor(Lerp(e.fromC, e.toC, k));
}

void Transition::EndShake(Entry& e) {
  if (e.shake == Vec2{}) return;
  Vec2 offset = e.shake;
  // Cleared before the target moves, so a call that comes back here through SetXY finds nothing
  // left to take off.
  e.shake = {};
  if (GObject* t = Target(e)) t->SetXY(t->xy() - offset);
}

void Transition::PlaySound(Entry& e, const TransitionValue& v) {
  if (!UIConfig::buttonSoundEnabled || v.text.empty()) return;
  if (e.clipPath != v.text) {
    // The path is stored even if loading fails, so a missing sound is tried and reported once, not
    // on each play.
    e.clipPath = v.text;
    e.clip = platform::Resources::Instance().Load<audio::AudioClip>(v.text);
    if (!e.clip) Log::Warning("Transition \"" + name + "\": cannot load sound \"" + v.text + "\"");
  }
  if (e.clip) SoundSource().PlayOneShot(e.clip, v.volume * UIConfig::buttonSoundVolumeScale);
}

float Transition::NextRandom() {
  // xorshift: cheap, and the same jiggle every run.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // Maps the low 24 bits to -1 through 1; that many bits fit a float exactly. The state must never
  // be 0, since the shifts above would then yield 0 for ever.
  return static_cast<float>(random_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2 - 1;
}

// Returns true when the caller may go on, which includes having no hook for the label. False means
// the hook stopped, restarted, disposed or destroyed this transition.
bool Transition::FireHook(const std::string& label) {
  if (label.empty()) return true;
  auto it = hooks_.find(label);
  if (it == hooks_.end() || !it->second) return true;
  auto alive = alive_;
  const uint64_t gen = generation_;
  Callback fn = it->second;  // the hook may replace or clear itself
  fn();
  return *alive && generation_ == gen && !disposed_;
}

// ---- run-time changes

void Transition::SetHook(std::string_view label, Callback fn) {
  if (disposed_) return;
  // Each label holds one hook: a new function replaces the old one and an empty function removes
  // it.
  if (fn) hooks_[std::string(label)] = std::move(fn);
  else if (auto it = hooks_.find(label); it != hooks_.end()) hooks_.erase(it);
}

void Transition::ClearHooks() { hooks_.clear(); }

// Returns the first match in time order and looks only at `label`, not `endLabel`. The pointer
// holds until the next AddItem, which may move the entries.
Transition::Entry* Transition::Find(std::string_view label) {
  for (Entry& e : entries_)
    if (e.item.label == label) return &e;
  Log::Warning("Transition \"" + name + "\" has no item labelled \"" + std::string(label) + "\"");
  return nullptr;
}

// Sorts the values by kind, so order matters only within a kind, and a Vec2 counts as two numbers.
// An item already under way keeps the ends Begin resolved; new ones are picked up when it next
// begins. Returns true whenever the label exists.
bool Transition::SetValues(std::string_view label, const std::vector<Arg>& values) {
  Entry* e = Find(label);
  if (!e) return false;
  std::vector<float> nums;
  std::vector<std::string> texts;
  std::vector<Color> colors;
  std::vector<bool> flags;
  for (const Arg& a : values) {
    if (auto* f = std::get_if<float>(&a)) nums.push_back(*f);
    else if (auto* v = std::get_if<Vec2>(&a)) nums.insert(nums.end(), {v->x, v->y});
    else if (auto* s = std::get_if<std::string>(&a)) texts.push_back(*s);
    else if (auto* c = std::get_if<Color>(&a)) colors.push_back(*c);
    else if (auto* b = std::get_if<bool>(&a)) flags.push_back(*b);
  }
  TransitionItem& it = e->item;
  auto setVec = [](TransitionValue& v, float x, float y) {
    v.x = x;
    v.y = y;
    v.hasX = v.hasY = true;
  };
  auto number = [&](size_t i, float& out) {
    if (i >= nums.size()) return false;
    out = nums[i];
    return true;
  };
  switch (it.type) {
    case A::XY:
    case A::Size:
    case A::Scale:
    case A::Pivot:
      // One number sets both parts of the start, two or three set the start only, and the end
      // needs four.
      if (nums.size() == 1) setVec(it.start, nums[0], nums[0]);
      if (nums.size() >= 2) setVec(it.start, nums[0], nums[1]);
      if (nums.size() >= 4) setVec(it.end, nums[2], nums[3]);
      break;
    case A::Rotation:
    case A::Alpha:
      if (number(0, it.start.x)) it.start.hasX = true;
      if (number(1, it.end.x)) it.end.hasX = true;
      break;
    case A::Color:
      if (colors.size() >= 1) {
        it.start.color = colors[0];
        it.start.hasColor = true;
      }
      if (colors.size() >= 2) {
        it.end.color = colors[1];
        it.end.hasColor = true;
      }
      break;
    case A::Visible:
      if (!flags.empty()) it.start.flag = flags[0];
      else if (!nums.empty()) it.start.flag = nums[0] != 0;
      break;
    case A::Controller:
      if (!texts.empty()) {
        it.start.text = texts[0];
        // Page and index replace each other. A leftover text would win over a new index, so the
        // branch below clears it.
        it.start.index = -1;
      } else if (!nums.empty()) {
        it.start.text.clear();
        it.start.index = static_cast<int>(nums[0]);
      }
      break;
    case A::Sound:
      if (!texts.empty()) it.start.text = texts[0];
      number(0, it.start.volume);
      break;
    case A::Transition:
      if (!texts.empty()) {
        it.start.text = texts[0];
        // Lets a wrong new name be reported even if the old one already was.
        e->warnedNested = false;
      }
      if (!nums.empty()) it.start.times = static_cast<int>(nums[0]);
      break;
    case A::Shake:
      if (number(0, it.start.x)) it.start.hasX = true;
      // The length in use was measured by Prepare, so a new duration counts from the next start,
      // while the amplitude above takes effect at once.
      if (nums.size() >= 2) it.duration = std::max(0.0f, nums[1]);
      break;
  }
  return true;
}

bool Transition::SetTarget(std::string_view label, GObject* target) {
  Entry* e = Find(label);
  if (!e) return false;
  // Must run while the entry still points to the old target; otherwise the offset would be taken
  // off the new one.
  EndShake(*e);
  // Null goes back to finding the target by the item's name.
  e->chosen = target != nullptr;
  e->target = target ? Ref<GObject>(target) : Ref<GObject>();
  e->warned = e->warnedNested = false;
  return true;
}

// Zero or below freezes the timeline. Advance tests for this before it divides by the scale.
void Transition::SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

void Transition::SetIgnoreEngineTimeScale(bool ignore) {
  ignoreEngineTimeScale_ = ignore;
  if (ticker_) ticker_.SetUpdate(ignore);
}

// The stage handlers are added once and stay when auto-play is switched off; they read autoPlay_
// and the stored count and delay at each event, so later calls only need to change those. Leaving
// the stage stops the play without its callback.
void Transition::SetAutoPlay(bool on, int times, float delay) {
  autoPlay_ = on;
  autoPlayTimes_ = times;
  autoPlayDelay_ = delay;
  GComponent* o = ownerRef_.get();
  if (!on || !o || disposed_) return;
  if (!addedToken_) {
    auto alive = alive_;
    addedToken_ = o->onAddedToStage.Add([this, alive] {
      if (*alive && autoPlay_) Play(autoPlayTimes_, autoPlayDelay_);
    });
    removedToken_ = o->onRemovedFromStage.Add([this, alive] {
      if (*alive && autoPlay_) Stop(false, false);
    });
  }
  // An owner already on stage has had its added event, so the first play starts from here.
  if (o->onStage() && !playing_) Play(autoPlayTimes_, autoPlayDelay_);
}

// ------------------------------------------------------------------ package

void ReadTransitionSection(GComponent& com, const pugi::xml_node& xml, BuildContext& ctx) {
  auto t = std::make_unique<Transition>(&com);
  t->Setup(xml);
  if (t->name.empty()) Log::Warning("Package: a <transition> without a name in \"" + ctx.path + "\"");
  else if (com.FindTransition(t->name)) Log::Warning("Package: transition \"" + t->name + "\" defined twice in \"" + ctx.path + "\"");
  // Names are looked up among the children `com` has now, so they must be built before this
  // section is read. A miss is only reported, and the transition is added all the same.
  for (int i = 0; i < t->numItems(); ++i) {
    const std::string& target = t->item(i).target;
    if (!target.empty() && !com.FindChild(target))
      Log::Warning("Package: transition \"" + t->name + "\" in \"" + ctx.path + "\" targets no child \"" + target +
                   "\"");
  }
  com.AddTransition(std::move(t));
}

}  // namespace gui
