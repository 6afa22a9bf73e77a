#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

#include "framework/core/listener_identity.h"

namespace platform {
class Application;
}

namespace game {

using TimerId = uint32_t;  // 0 is never given, so callers may keep 0 for "no timer"

// The game's frame timers: parameterless callbacks after a delay, repeated a
// number of times or for ever, ticked once per frame with the scaled frame time
// (so they stop while the game is paused and follow the time scale).
//
// In one tick every due timer is counted and re-armed first, then the due
// callbacks run in the order the timers were added. A timer fires at most once
// per tick; one removed (by id, owner or callback) by an earlier callback of the
// same tick does not fire; one added during a tick is first counted in the next.
//
// A timer may have an owner (`target`): Remove(owner) drops all of them, which a
// window does in its Dispose. The member-function forms make the object the owner
// and give the callback an identity for Remove(object, method, removeAll).
// Main thread only.
class TimeManager {
 public:
  using Callback = std::function<void()>;

  // Once after `delaySecond`, or every `delaySecond` while `isLoop`.
  static TimerId Add(float delaySecond, Callback callBack, bool isLoop, OwnerKey target = {});
  template <class C, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*>
  static TimerId Add(float delaySecond, C* obj, M method, bool isLoop) {
    return AddRepeat(delaySecond, obj, method, isLoop ? 0 : 1);
  }
  // The loop form takes a bool: a repeat count belongs to AddRepeat.
  template <class I>
    requires std::is_integral_v<I> && (!std::is_same_v<I, bool>)
  static TimerId Add(float, Callback, I, OwnerKey = {}) = delete;
  template <class C, class M, class I>
    requires std::is_integral_v<I> && (!std::is_same_v<I, bool>)
  static TimerId Add(float, C*, M, I) = delete;

  // Every `interval` seconds, `repeatCount` times; 0 (or less) means for ever.
  static TimerId AddRepeat(float interval, Callback callBack, int repeatCount, OwnerKey target = {});
  template <class C, class M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*>
  static TimerId AddRepeat(float interval, C* obj, M method, int repeatCount) {
    return Insert(interval, [obj, method] { std::invoke(method, obj); }, repeatCount, OwnerKey(obj),
                  MethodKey::Of(method));
  }

  // Once, on the next tick.
  static TimerId CallLater(Callback callback, OwnerKey target = {});

  // The timers whose callback is `method` of `obj`: all of them, or only the one
  // added last. Returns how many matched (not how many were removed).
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  static int Remove(C* obj, M method, bool removeAll) {
    return RemoveMethod(OwnerKey(obj), MethodKey::Of(method), removeAll);
  }
  // That timer, if it still exists. True when it did.
  static bool Remove(TimerId timerId);
  // Every timer of `target` (nothing for a null owner). Returns how many.
  static int Remove(OwnerKey target);
  static void ClearInvoke();

  // The per-frame step; a frame time of exactly 0 does nothing.
  static void Update(float deltaTime);
  // Sum of all frame times given to Update.
  static float GetPlayingTime();

  static bool Exists(TimerId timerId);
  static size_t Count();

  // Ticks the timers once per frame of `app` with its scaled frame time. Returns
  // the application's system token (Application::RemoveSystem undoes it).
  static uint64_t Install(platform::Application& app);

 private:
  static TimerId Insert(float interval, Callback callBack, int repeatCount, OwnerKey target,
                        std::optional<MethodKey> method);
  static int RemoveMethod(OwnerKey owner, MethodKey method, bool removeAll);
};

}  // namespace game
