#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gui {

// The toolkit's timers, ticked once per frame by the stage with unscaled time (UI
// keeps moving while the game's time scale is 0).
//
// A timer removed (or its owner disposed) by an earlier callback of the same tick
// does not fire; a timer added during a tick first counts in the next one.
class Timers {
 public:
  using Token = uint64_t;
  using Callback = std::function<void()>;

  static Timers& inst();

  // Fires every `interval` seconds, `repeat` times (0: until removed). An `owner`
  // (any object; toolkit objects remove theirs on Dispose) lets RemoveOwner cancel it.
  Token Add(float interval, int repeat, Callback fn, const void* owner = nullptr);
  // Every tick.
  Token AddUpdate(Callback fn, const void* owner = nullptr);
  // Once, at the next tick.
  Token CallLater(Callback fn, const void* owner = nullptr);
  bool Remove(Token token);
  bool Exists(Token token) const;
  int RemoveOwner(const void* owner);
  void Clear();
  size_t size() const;  // live timers

  void Tick(float dt);

 private:
  Timers() = default;
  struct Entry {
    Token token;
    float interval;
    int repeat;  // remaining, 0 for ever
    float elapsed = 0;
    bool everyFrame;
    const void* owner;
    Callback fn;
    bool removed = false;
  };
  Token Push(Entry e);
  std::vector<std::shared_ptr<Entry>> entries_;
  Token next_ = 1;
  int ticking_ = 0;
};

}  // namespace gui
