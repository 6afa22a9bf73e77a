#pragma once
// Random finger and back-key input over the whole design screen, repeatable from a seed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define E2E_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define E2E_MONKEY_SANITIZED 1
#endif
#endif
#ifdef E2E_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include "platform/core/application.h"
#include "platform/testing/driver.h"

namespace e2e {

struct MonkeyEvent {
  enum class Type { Tap, Drag, Back } type = Type::Tap;
  platform::Vec2 from{}, to{};
  int steps = 0;  // drag moves
  int wait = 0;   // frames after the event

  std::string Describe() const {
    std::ostringstream s;
    switch (type) {
      case Type::Tap: s << "tap " << from.x << ' ' << from.y; break;
      case Type::Drag: s << "drag " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " in " << steps; break;
      case Type::Back: s << "key back"; break;
    }
    s << ", wait " << wait;
    return s.str();
  }
};

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : rng_(seed) {}

  MonkeyEvent Next() {
    MonkeyEvent e;
    const int roll = Int(0, 99);
    // Back rarely, so a run stays a while on each screen it reaches.
    e.type = roll < 2 ? MonkeyEvent::Type::Back : roll < 22 ? MonkeyEvent::Type::Drag : MonkeyEvent::Type::Tap;
    e.from = Point();
    if (e.type == MonkeyEvent::Type::Drag) {
      // Short swipes scroll and turn; long ones cross the screen.
      e.to = Int(0, 1) ? Point() : Clamp(e.from + platform::Vec2{Float(-120, 120), Float(-120, 120)});
      e.steps = Int(1, 3);
    }
    // Mostly none: the release frame already lets the screen answer.
    e.wait = Int(0, 9) < 8 ? 0 : Int(1, 3);
    return e;
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  // Design pixels, so the same seed plays the same on any window.
  static void Play(platform::Driver& driver, const MonkeyEvent& e) {
    switch (e.type) {
      case MonkeyEvent::Type::Tap: driver.Tap(e.from); break;
      case MonkeyEvent::Type::Drag: driver.Drag(e.from, e.to, e.steps); break;
      case MonkeyEvent::Type::Back: driver.PressKey(platform::Key::Escape); break;
    }
    if (e.wait > 0) driver.Step(e.wait);
  }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float Float(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  platform::Vec2 Point() {
    return {Float(0, static_cast<float>(platform::Screen::designWidth)),
            Float(0, static_cast<float>(platform::Screen::designHeight))};
  }
  static platform::Vec2 Clamp(platform::Vec2 p) {
    return {std::clamp(p.x, 0.0f, static_cast<float>(platform::Screen::designWidth - 1)),
            std::clamp(p.y, 0.0f, static_cast<float>(platform::Screen::designHeight - 1))};
  }
  std::mt19937_64 rng_;
};

// Says which event a run was at when the process dies (a sanitizer report) or stops
// moving (a hang, ended here); the run's seed and that index replay it.
class MonkeyWatch {
 public:
  MonkeyWatch(const std::string& run, uint64_t seed, std::chrono::seconds hang) : hang_(hang) {
    std::snprintf(where_, sizeof where_, "%s, seed %llu", run.c_str(), static_cast<unsigned long long>(seed));
    index_ = -1;
#ifdef E2E_MONKEY_SANITIZED
    __sanitizer_set_death_callback(&MonkeyWatch::Say);
#endif
    thread_ = std::thread([this] { Watch(); });
  }
  ~MonkeyWatch() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
#ifdef E2E_MONKEY_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
  }
  MonkeyWatch(const MonkeyWatch&) = delete;
  MonkeyWatch& operator=(const MonkeyWatch&) = delete;

  void At(int index) {
    {
      std::lock_guard lock(mutex_);
      since_ = std::chrono::steady_clock::now();
    }
    index_ = index;
  }

 private:
  static void Say() { std::fprintf(stderr, "monkey: %s, at event %d\n", where_, index_.load()); }
  void Watch() {
    std::unique_lock lock(mutex_);
    since_ = std::chrono::steady_clock::now();
    while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return done_; })) {
      if (std::chrono::steady_clock::now() - since_ < hang_) continue;
      std::fprintf(stderr, "monkey: hang, no event done in %lld s\n", static_cast<long long>(hang_.count()));
      Say();
      std::abort();
    }
  }

  static inline char where_[160] = {};
  static inline std::atomic<int> index_{-1};
  std::chrono::seconds hang_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::chrono::steady_clock::time_point since_{};
  bool done_ = false;
  std::thread thread_;
};

}  // namespace e2e
