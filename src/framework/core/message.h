#pragma once
#include <any>
#include <cstddef>
#include <string>
#include <utility>

#include "framework/core/listener_identity.h"
#include "framework/core/msg_type.h"

namespace game {

// The one argument of a message or model event is a std::any: empty for "none",
// otherwise the value the sender passed (bool, int, std::string, a record...).
// Text is always sent as std::string. Reads the argument as T, or `def` when it is
// empty or holds another type.
template <class T>
T AnyArg(const std::any& param, T def = T{}) {
  if (const T* v = std::any_cast<T>(&param)) return *v;
  return def;
}

// The static message bus between components that do not know each other.
//
// Listeners of a key are called synchronously, in the order they were added. A
// member-function listener is identified by (object, member function): adding it
// again does not duplicate it but moves it to the end, and RemoveListener with the
// same pair removes it:
//   Message::AddListener(MsgType::BACK_MENU_CLICK, this, &GameWindow::OnBack);
//   Message::RemoveListener(MsgType::BACK_MENU_CLICK, this, &GameWindow::OnBack);
// A member function may take `const std::any&` or nothing.
// A lambda has no identity of its own: it gets a token, and may name an owner so
// that RemoveOwner(owner) drops it together with the owner's other listeners.
//
// During a send, a listener removed by an earlier one is not called, and one added
// meanwhile is first called by the next send. An exception from a listener stops
// the send and reaches the sender. Main thread only.
class Message {
 public:
  using Handler = detail::AnyHandler;

  template <class C, class M>
    requires MemberHandler<C, M>
  static void AddListener(MsgType key, C* owner, M method) {
    table().AddMethod(key, OwnerKey(owner), MethodKey::Of(method), detail::BindMember(owner, method));
  }
  template <class C, class M>
    requires MemberHandler<C, M>
  static void RemoveListener(MsgType key, C* owner, M method) {
    table().RemoveMethod(key, OwnerKey(owner), MethodKey::Of(method));
  }

  template <class F>
    requires CallableHandler<F>
  static ListenerToken AddListener(MsgType key, F&& fn, OwnerKey owner = {}) {
    return table().AddCallable(key, owner, detail::BindCallable(std::forward<F>(fn)));
  }
  static void RemoveListener(MsgType key, ListenerToken token) { table().RemoveToken(key, token); }

  // Every listener of `owner` under every key (for a window's Dispose). Returns the count.
  static int RemoveOwner(OwnerKey owner) { return table().RemoveOwner(owner); }

  static void Send(MsgType key, const std::any& param = {}) { table().Send(key, param); }
  // A text literal travels as std::string, so listeners read one type for text.
  template <size_t N>
  static void Send(MsgType key, const char (&text)[N]) {
    Send(key, std::any(std::string(text)));
  }

  // True while `key` has at least one listener.
  static bool HasListeners(MsgType key) { return table().Has(key); }
  static size_t ListenerCount(MsgType key) { return table().Count(key); }

 private:
  static detail::ListenerTable<MsgType>& table();
};

}  // namespace game
