#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class Component;
class AsyncLoad;
class SceneLoad;

// What a suspended routine waits for. The scheduler checks it each frame.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until } kind = Kind::None;
  double until = 0;           // Seconds: scaled time; RealSeconds: unscaled time
  uint64_t frame = 0;         // the frame in which the wait began
  std::function<bool()> predicate;
};

// A coroutine the engine resumes frame by frame:
//   Routine Blink(...) { for (;;) { co_await WaitSeconds(0.5f); ... } }
// Start it with Component::StartRoutine; it never runs on its own.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// Shared state of one started routine: lets the starter stop it or see it finish.
struct RoutineState {
  uint64_t id = 0;
  bool finished = false;  // ran to its end, or was stopped
  bool stopped = false;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool valid() const { return static_cast<bool>(state_); }
  bool finished() const { return !state_ || state_->finished; }
  uint64_t id() const { return state_ ? state_->id : 0; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Awaitables. Each suspends the routine at least until the next frame (EndOfFrame:
// until after this frame has been drawn).
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitSeconds(float seconds);          // scaled time (0 while time scale is 0)
detail::WaitAwaiter WaitSecondsRealtime(float seconds);  // unscaled time
detail::WaitAwaiter EndOfFrame();
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncLoad> load);
detail::WaitAwaiter WaitFor(std::shared_ptr<SceneLoad> load);
detail::WaitAwaiter WaitFor(RoutineHandle other);

}  // namespace platform
