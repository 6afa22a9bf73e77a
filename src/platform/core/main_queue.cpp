/*
 * Collects tasks from other threads under a mutex and runs them, in posting order, on the thread
 * that calls Drain.
 */
#include "platform/core/main_queue.h"

namespace platform {

MainThreadQueue& MainThreadQueue::Instance() {
  static MainThreadQueue queue;
  return queue;
}

void MainThreadQueue::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping the list out lets tasks run unlocked, so a task can call Post itself.
    batch.swap(tasks_);
  }
  for (auto& t : batch) t();
  return batch.size();
}

size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace platform
