#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

// A list of callbacks bound to a control (a click, a value change). Invoke walks
// the callbacks present when it starts and skips any removed meanwhile; one added
// during Invoke first runs on the next call. Safe to change from inside a callback.
template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;
  using Token = uint64_t;

  Token AddListener(Fn fn) {
    auto e = std::make_shared<Entry>();
    e->token = next_++;
    e->fn = std::move(fn);
    entries_.push_back(e);
    return e->token;
  }
  bool RemoveListener(Token token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if ((*it)->token == token) {
        (*it)->removed = true;
        entries_.erase(it);
        return true;
      }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }
  size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (!e->removed) e->fn(args...);
  }

 private:
  struct Entry {
    Token token = 0;
    Fn fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Token next_ = 1;
};

}  // namespace platform::ui
