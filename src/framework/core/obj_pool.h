#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace game {

// Reusable objects (cells, shadows, lines of a game view). T is usually a
// shared_ptr to a view. The last object stored is the first one taken again.
template <class T>
class ObjPool {
 public:
  using New = std::function<T()>;
  using Reset = std::function<void(T&)>;

  explicit ObjPool(New funNew, Reset actReset = {}) : _funNew(std::move(funNew)), _actReset(std::move(actReset)) {}

  // A stored object, reset, or a new one (not reset) when the pool is empty.
  T Get() {
    if (_stack.empty()) return _funNew();
    T t = std::move(_stack.back());
    _stack.pop_back();
    if (_actReset) _actReset(t);
    return t;
  }
  // No check for duplicates: storing one object twice hands it out twice.
  void Store(T t) { _stack.push_back(std::move(t)); }
  // The stored objects, oldest first (to dispose them all).
  const std::vector<T>& GetAll() const { return _stack; }
  // Forgets the stored objects without disposing them.
  void Clear() { _stack.clear(); }
  size_t size() const { return _stack.size(); }

 private:
  New _funNew;
  Reset _actReset;
  std::vector<T> _stack;
};

}  // namespace game
