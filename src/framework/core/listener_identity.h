#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Identity of listeners and timer callbacks. A std::function cannot be compared,
// so a listener is known by its owner and, for member functions, by the member
// function pointer; a lambda is known by the token it was given when added.

namespace game {

// The owner of a listener or timer: the address of the complete object, so an
// owner registered through a derived pointer is found again through a base
// pointer (RemoveOwner(this) from a base class's Dispose).
class OwnerKey {
 public:
  constexpr OwnerKey() = default;
  constexpr OwnerKey(std::nullptr_t) {}  // NOLINT: implicit on purpose
  template <class T>
  OwnerKey(const T* p) : p_(Normalize(p)) {}  // NOLINT: implicit on purpose

  const void* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const OwnerKey&) const = default;

 private:
  template <class T>
  static const void* Normalize(const T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<const void*>(p);
    else
      return static_cast<const void*>(p);
  }
  const void* p_ = nullptr;
};

// A member function pointer as a comparable value: its type and its bytes.
class MethodKey {
 public:
  template <class M>
  static MethodKey Of(M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    static_assert(sizeof(M) <= kSize, "member function pointer larger than expected");
    MethodKey k;
    k.type_ = &typeid(M);
    std::memcpy(k.bytes_.data(), &method, sizeof(M));
    return k;
  }
  bool operator==(const MethodKey& o) const { return *type_ == *o.type_ && bytes_ == o.bytes_; }

 private:
  static constexpr size_t kSize = 4 * sizeof(void*);
  MethodKey() = default;
  const std::type_info* type_ = nullptr;
  std::array<unsigned char, kSize> bytes_{};
};

// Returned when a lambda is added; removes exactly that listener.
using ListenerToken = uint64_t;

// A handler of a member function, with or without the one argument.
template <class C, class M>
concept MemberHandler = std::is_member_function_pointer_v<M> &&
                        (std::is_invocable_v<M, C*, const std::any&> || std::is_invocable_v<M, C*>);

// A callable handler, with or without the one argument.
template <class F>
concept CallableHandler = !std::is_member_function_pointer_v<std::decay_t<F>> &&
                          (std::is_invocable_v<F&, const std::any&> || std::is_invocable_v<F&>);

namespace detail {

using AnyHandler = std::function<void(const std::any&)>;

template <class C, class M>
AnyHandler BindMember(C* obj, M method) {
  if constexpr (std::is_invocable_v<M, C*, const std::any&>)
    return [obj, method](const std::any& a) { std::invoke(method, obj, a); };
  else
    return [obj, method](const std::any&) { std::invoke(method, obj); };
}

template <class F>
AnyHandler BindCallable(F&& fn) {
  if constexpr (std::is_invocable_v<F&, const std::any&>)
    return AnyHandler(std::forward<F>(fn));
  else
    return [f = std::forward<F>(fn)](const std::any&) mutable { f(); };
}

struct ListenerEntry {
  ListenerToken token = 0;
  OwnerKey owner;
  std::optional<MethodKey> method;  // empty for lambdas: they match by token only
  AnyHandler fn;
  bool removed = false;  // set when removed, so a running send skips it
};

// Ordered listener lists per key. A send walks a snapshot of the list taken when
// it begins; a listener removed meanwhile is skipped, one added meanwhile waits
// for the next send. The snapshot keeps entries alive, so the table (or the
// object holding it) may go away during a send.
template <class Key>
class ListenerTable {
 public:
  ListenerTable() = default;
  ListenerTable(const ListenerTable&) = delete;
  ListenerTable& operator=(const ListenerTable&) = delete;
  ~ListenerTable() { Clear(); }

  // An (owner, method) listener is held once per key: adding it again moves it to the end.
  ListenerToken AddMethod(const Key& key, OwnerKey owner, MethodKey method, AnyHandler fn) {
    RemoveMethod(key, owner, method);
    return Append(key, owner, method, std::move(fn));
  }
  ListenerToken AddCallable(const Key& key, OwnerKey owner, AnyHandler fn) {
    return Append(key, owner, std::nullopt, std::move(fn));
  }

  bool RemoveMethod(const Key& key, OwnerKey owner, MethodKey method) {
    return RemoveIf(key, [&](const ListenerEntry& e) { return e.method && e.owner == owner && *e.method == method; });
  }
  bool RemoveToken(const Key& key, ListenerToken token) {
    return RemoveIf(key, [&](const ListenerEntry& e) { return e.token == token; });
  }
  // Every listener of `owner`, under every key. Returns how many were removed.
  int RemoveOwner(OwnerKey owner) {
    if (!owner) return 0;
    int n = 0;
    for (auto it = table_.begin(); it != table_.end();) {
      auto& list = it->second;
      for (auto& e : list)
        if (e->owner == owner) {
          e->removed = true;
          ++n;
        }
      std::erase_if(list, [](const auto& e) { return e->removed; });
      it = list.empty() ? table_.erase(it) : std::next(it);
    }
    return n;
  }

  void Clear() {
    for (auto& [key, list] : table_)
      for (auto& e : list) e->removed = true;
    table_.clear();
  }

  void Send(const Key& key, const std::any& param) {
    auto it = table_.find(key);
    if (it == table_.end()) return;
    auto snapshot = it->second;  // only locals from here on: a listener may destroy the table
    for (auto& e : snapshot)
      if (!e->removed) e->fn(param);
  }

  bool Has(const Key& key) const { return table_.count(key) != 0; }
  size_t Count(const Key& key) const {
    auto it = table_.find(key);
    return it == table_.end() ? 0 : it->second.size();
  }
  size_t KeyCount() const { return table_.size(); }

 private:
  ListenerToken Append(const Key& key, OwnerKey owner, std::optional<MethodKey> method, AnyHandler fn) {
    auto e = std::make_shared<ListenerEntry>();
    e->token = nextToken_++;
    e->owner = owner;
    e->method = method;
    e->fn = std::move(fn);
    table_[key].push_back(e);
    return e->token;
  }

  template <class Pred>
  bool RemoveIf(const Key& key, Pred pred) {
    auto it = table_.find(key);
    if (it == table_.end()) return false;
    bool any = false;
    for (auto& e : it->second)
      if (pred(*e)) {
        e->removed = true;
        any = true;
      }
    std::erase_if(it->second, [](const auto& e) { return e->removed; });
    if (it->second.empty()) table_.erase(it);  // a key lives only while it has listeners
    return any;
  }

  std::map<Key, std::vector<std::shared_ptr<ListenerEntry>>> table_;
  ListenerToken nextToken_ = 1;
};

}  // namespace detail
}  // namespace game
