#pragma once
#include <cstddef>
#include <deque>
#include <optional>

namespace game::playkit {

// The undo/redo history of a board: every step pushes the state after it. Undo and
// redo move the cursor; a new step after an undo drops the steps that were undone.
// With a capacity, the oldest states go first; 0 keeps every state.
template <class State>
class History {
 public:
  explicit History(size_t capacity = 0) : capacity_(capacity) {}

  void Clear() {
    states_.clear();
    cursor_ = -1;
  }
  // Drops everything and keeps `state` as the only entry.
  void Restart(const State& state) {
    Clear();
    Push(state);
  }
  void Push(const State& state) {
    states_.erase(states_.begin() + (cursor_ + 1), states_.end());
    states_.push_back(state);
    if (capacity_ > 0 && states_.size() > capacity_) states_.pop_front();
    cursor_ = static_cast<int>(states_.size()) - 1;
  }

  bool CanUndo() const { return cursor_ > 0; }
  bool CanRedo() const { return cursor_ + 1 < static_cast<int>(states_.size()); }
  // The state before the current one, which becomes current; nothing at the start.
  std::optional<State> Undo() {
    if (!CanUndo()) return std::nullopt;
    return states_[static_cast<size_t>(--cursor_)];
  }
  // The state after the current one, which becomes current; nothing at the end.
  std::optional<State> Redo() {
    if (!CanRedo()) return std::nullopt;
    return states_[static_cast<size_t>(++cursor_)];
  }

  // -1 while empty.
  int cursor() const { return cursor_; }
  int size() const { return static_cast<int>(states_.size()); }
  size_t capacity() const { return capacity_; }
  const State* current() const { return cursor_ < 0 ? nullptr : &states_[static_cast<size_t>(cursor_)]; }

 private:
  std::deque<State> states_;
  int cursor_ = -1;
  size_t capacity_;
};

}  // namespace game::playkit
