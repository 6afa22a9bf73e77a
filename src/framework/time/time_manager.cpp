#include "framework/time/time_manager.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace game {

namespace {

struct TimerStruct {
  TimerId timerId = 0;
  float timerDelay = 0;
  TimeManager::Callback callBack;
  int repeatCount = 0;  // firings left; 0 or less: for ever
  OwnerKey target;
  float curTime = 0;  // time left until the next firing
  std::optional<MethodKey> method;
  // Fired for the last time this tick: still removable until its callback has run.
  bool finished = false;
  bool cancelled = false;
};

struct State {
  // Ids only grow, so the map's order is the order of adding.
  std::map<TimerId, std::shared_ptr<TimerStruct>> timers;
  TimerId lastId = 0;
  float playingTime = 0;
  bool ticking = false;
};

// Never destroyed: process-wide owners of timers (the cloud-save mirror) remove
// theirs from their own destructors at exit, after function statics would be gone.
State& S() {
  static State* s = new State;
  return *s;
}

void Drop(std::map<TimerId, std::shared_ptr<TimerStruct>>::iterator it) {
  it->second->cancelled = true;
  S().timers.erase(it);
}

}  // namespace

TimerId TimeManager::Insert(float interval, Callback callBack, int repeatCount, OwnerKey target,
                            std::optional<MethodKey> method) {
  auto& s = S();
  auto t = std::make_shared<TimerStruct>();
  t->timerId = ++s.lastId;
  t->timerDelay = interval;
  t->callBack = std::move(callBack);
  t->repeatCount = repeatCount;
  t->target = target;
  t->curTime = interval;
  t->method = method;
  s.timers.emplace(t->timerId, t);
  return t->timerId;
}

TimerId TimeManager::Add(float delaySecond, Callback callBack, bool isLoop, OwnerKey target) {
  return Insert(delaySecond, std::move(callBack), isLoop ? 0 : 1, target, std::nullopt);
}

TimerId TimeManager::AddRepeat(float interval, Callback callBack, int repeatCount, OwnerKey target) {
  return Insert(interval, std::move(callBack), repeatCount, target, std::nullopt);
}

TimerId TimeManager::CallLater(Callback callback, OwnerKey target) {
  return Insert(0.001f, std::move(callback), 1, target, std::nullopt);
}

int TimeManager::RemoveMethod(OwnerKey owner, MethodKey method, bool removeAll) {
  auto& timers = S().timers;
  std::vector<TimerId> found;
  for (auto& [id, t] : timers)
    if (t->method && t->target == owner && *t->method == method) found.push_back(id);
  if (removeAll) {
    for (TimerId id : found) Drop(timers.find(id));
  } else if (!found.empty()) {
    Drop(timers.find(found.back()));  // the one added last
  }
  return static_cast<int>(found.size());
}

bool TimeManager::Remove(TimerId timerId) {
  auto& timers = S().timers;
  auto it = timers.find(timerId);
  if (it == timers.end()) return false;
  Drop(it);
  return true;
}

int TimeManager::Remove(OwnerKey target) {
  if (!target) return 0;
  auto& timers = S().timers;
  int n = 0;
  for (auto it = timers.begin(); it != timers.end();) {
    if (it->second->target == target) {
      auto next = std::next(it);
      Drop(it);
      it = next;
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

void TimeManager::ClearInvoke() {
  auto& timers = S().timers;
  for (auto& [id, t] : timers) t->cancelled = true;
  timers.clear();
}

void TimeManager::Update(float deltaTime) {
  auto& s = S();
  if (deltaTime == 0) return;
  if (s.ticking) {
    platform::Log::Warning("@TimeManager Update called from a timer callback: ignored");
    return;
  }
  s.playingTime += deltaTime;

  std::vector<std::shared_ptr<TimerStruct>> due;
  for (auto& [id, t] : s.timers) {
    t->curTime -= deltaTime;
    if (t->curTime > 0) continue;
    due.push_back(t);
    if (t->repeatCount > 0 && --t->repeatCount == 0) {
      t->finished = true;
      continue;
    }
    t->curTime += t->timerDelay;
    if (t->curTime < 0) t->curTime = 0;
  }

  // Finished timers stay in the table until their callback runs, so an earlier
  // callback can still cancel them; whatever is left (after an exception) goes.
  struct Sweep {
    State& s;
    ~Sweep() {
      s.ticking = false;
      std::erase_if(s.timers, [](const auto& kv) { return kv.second->finished; });
    }
  } sweep{s};
  s.ticking = true;
  for (auto& t : due) {
    if (t->cancelled) continue;
    if (t->finished) s.timers.erase(t->timerId);
    t->callBack();
  }
}

float TimeManager::GetPlayingTime() { return S().playingTime; }

bool TimeManager::Exists(TimerId timerId) { return S().timers.count(timerId) != 0; }

size_t TimeManager::Count() { return S().timers.size(); }

uint64_t TimeManager::Install(platform::Application& app) {
  platform::Application* a = &app;
  return app.AddSystem([a] { Update(a->deltaTime()); });
}

}  // namespace game
