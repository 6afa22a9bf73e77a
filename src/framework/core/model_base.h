#pragma once
#include <any>
#include <cstddef>
#include <typeindex>
#include <utility>

#include "framework/core/listener_identity.h"

namespace game {

// Base of the models. Each model has its own listener table keyed by its own event
// enumeration (CharEvent on CharModel, SoundEvent on SoundTool, ...); values of two
// enumerations with the same number are different keys.
//
// Listener identity, order and removal during a send work as on Message:
//   CharModel::inst().AddListener(CharEvent::GOLDEN_UPDATE, this, &CoinBar::OnGold);
//   CharModel::inst().RemoveListener(CharEvent::GOLDEN_UPDATE, this, &CoinBar::OnGold);
// Dispose (or ClearAllEventListener) during a send stops the remaining listeners.
class ModelBase {
 public:
  using Handler = detail::AnyHandler;

  ModelBase() = default;
  virtual ~ModelBase() = default;
  ModelBase(const ModelBase&) = delete;
  ModelBase& operator=(const ModelBase&) = delete;

  template <class E, class C, class M>
    requires std::is_enum_v<E> && MemberHandler<C, M>
  void AddListener(E modelEvent, C* owner, M method) {
    table_.AddMethod(KeyOf(modelEvent), OwnerKey(owner), MethodKey::Of(method), detail::BindMember(owner, method));
  }
  template <class E, class C, class M>
    requires std::is_enum_v<E> && MemberHandler<C, M>
  void RemoveListener(E modelEvent, C* owner, M method) {
    table_.RemoveMethod(KeyOf(modelEvent), OwnerKey(owner), MethodKey::Of(method));
  }

  template <class E, class F>
    requires std::is_enum_v<E> && CallableHandler<F>
  ListenerToken AddListener(E modelEvent, F&& fn, OwnerKey owner = {}) {
    return table_.AddCallable(KeyOf(modelEvent), owner, detail::BindCallable(std::forward<F>(fn)));
  }
  template <class E>
    requires std::is_enum_v<E>
  void RemoveListener(E modelEvent, ListenerToken token) {
    table_.RemoveToken(KeyOf(modelEvent), token);
  }

  // Every listener of `owner` on this model. Returns the count.
  int RemoveOwner(OwnerKey owner) { return table_.RemoveOwner(owner); }

  // Calls the listeners of `modelEvent` with `param`. The model may be destroyed
  // by a listener; the send then stops.
  template <class E>
    requires std::is_enum_v<E>
  void SendEvent(E modelEvent, const std::any& param = {}) {
    table_.Send(KeyOf(modelEvent), param);
  }

  template <class E>
    requires std::is_enum_v<E>
  bool HasListeners(E modelEvent) const {
    return table_.Has(KeyOf(modelEvent));
  }
  template <class E>
    requires std::is_enum_v<E>
  size_t ListenerCount(E modelEvent) const {
    return table_.Count(KeyOf(modelEvent));
  }

  void ClearAllEventListener() { table_.Clear(); }
  virtual void Dispose() { ClearAllEventListener(); }

 private:
  using Key = std::pair<std::type_index, long long>;
  template <class E>
  static Key KeyOf(E e) {
    return {std::type_index(typeid(E)), static_cast<long long>(e)};
  }
  detail::ListenerTable<Key> table_;
};

}  // namespace game
