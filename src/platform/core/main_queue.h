#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Worker threads hand results to the main thread through this queue; the frame
// loop drains it once per frame, before the per-frame callbacks.
class MainThreadQueue {
 public:
  static MainThreadQueue& Instance();

  void Post(std::function<void()> task);
  // Runs what was posted before the call; tasks posted while draining wait for the next drain.
  size_t Drain();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace platform
