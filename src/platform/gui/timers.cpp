/*
 * Keeps a list of repeating, per-frame and one-shot callbacks and fires the due ones from Tick.
 * While a Tick is running, removals only mark their entries, and the outermost Tick erases the
 * marked ones when it ends, so indices stay valid while callbacks add or remove timers. Queries
 * skip marked entries, so a removed timer looks gone at once.
 */
#include "platform/gui/timers.h"

#include <algorithm>

namespace gui {

Timers& Timers::inst() {
  static Timers timers;
  return timers;
}

// Tokens count up from 1, so 0 can report that an empty callback was refused.
Timers::Token Timers::Push(Entry e) {
  if (!e.fn) return 0;
  e.token = next_++;
  entries_.push_back(std::make_shared<Entry>(std::move(e)));
  return entries_.back()->token;
}

Timers::Token Timers::Add(float interval, int repeat, Callback fn, const void* owner) {
  return Push(Entry{0, std::max(interval, 0.0f), std::max(repeat, 0), 0, false, owner, std::move(fn)});
}

Timers::Token Timers::AddUpdate(Callback fn, const void* owner) {
  return Push(Entry{0, 0, 0, 0, true, owner, std::move(fn)});
}

Timers::Token Timers::CallLater(Callback fn, const void* owner) {
  return Push(Entry{0, 0, 1, 0, true, owner, std::move(fn)});
}

bool Timers::Remove(Token token) {
  for (auto& e : entries_)
    if (e->token == token && !e->removed) {
      e->removed = true;
      if (ticking_ == 0) std::erase_if(entries_, [](auto& x) { return x->removed; });
      return true;
    }
  return false;
}

bool Timers::Exists(Token token) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](auto& e) { return e->token == token && !e->removed; });
}

int Timers::RemoveOwner(const void* owner) {
  if (!owner) return 0;
  int n = 0;
  for (auto& e : entries_)
    if (e->owner == owner && !e->removed) {
      e->removed = true;
      ++n;
    }
  if (n && ticking_ == 0) std::erase_if(entries_, [](auto& x) { return x->removed; });
  return n;
}

void Timers::Clear() {
  for (auto& e : entries_) e->removed = true;
  if (ticking_ == 0) entries_.clear();
}

size_t Timers::size() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->removed; }));
}

void Timers::Tick(float dt) {
  ++ticking_;
  size_t n = entries_.size();  // timers added by callbacks wait for the next tick
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    std::shared_ptr<Entry> e = entries_[i];
    if (e->removed) continue;
    if (!e->everyFrame) {
      // With interval 1 and dt 2.5 the entry fires once and keeps 1 second of carry, which makes
      // it due again on the next tick.
      e->elapsed += dt;
      if (e->elapsed < e->interval) continue;
      // One firing per tick: a long frame does not replay missed intervals.
      e->elapsed = e->interval > 0 ? std::min(e->elapsed - e->interval, e->interval) : 0;
    }
    // Marked before the call, so during its last firing a timer already counts as gone and Remove
    // on its token returns false.
    if (e->repeat > 0 && --e->repeat == 0) e->removed = true;
    e->fn();
  }
  if (--ticking_ == 0) std::erase_if(entries_, [](auto& x) { return x->removed; });
}

}  // namespace gui
