#include "framework/core/message.h"

namespace game {

detail::ListenerTable<MsgType>& Message::table() {
  // Lives for the whole run and is never torn down, so a static destructor that
  // still removes its listeners at exit finds it intact.
  static auto* t = new detail::ListenerTable<MsgType>();
  return *t;
}

}  // namespace game
