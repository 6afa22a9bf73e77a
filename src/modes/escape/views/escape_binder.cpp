/*
 * Forwards the package's view binding and declaration to detail.
 */
#include "modes/escape/views/escape_binder.h"

#include "modes/escape/views/escape_views.h"

namespace game::escape {

void EscapeBinder::BindAll() { detail::BindEscapeViews(); }

void EscapeBinder::DeclareBindings() {
  // A static's initialiser runs once, even across threads.
  static const bool declared = [] {
    detail::DeclareEscapeViewBindings();
    return true;
  }();
  (void)declared;
}

}  // namespace game::escape
