/*
 * Forwards to the helpers in detail, with a function-local static that makes repeated declaration
 * calls harmless repeats.
 */
#include "modes/moonie/views/moonie_binder.h"

#include "modes/moonie/views/moonie_views.h"

namespace game::moonie {

void MoonieBinder::BindAll() { detail::BindMoonieViews(); }

void MoonieBinder::DeclareBindings() {
  static const bool declared = [] {
    detail::DeclareMoonieViewBindings();
    return true;
  }();
  (void)declared;
}

}  // namespace game::moonie
