/*
 * Forwards both binder calls to the view list in mazedash_views.cpp, with a static limiting the
 * declaration to one run.
 */
#include "modes/mazedash/views/mazedash_binder.h"

#include "modes/mazedash/views/mazedash_views.h"

namespace game::mazedash {

void MazeDashBinder::BindAll() { detail::BindMazeDashViews(); }

void MazeDashBinder::DeclareBindings() {
  static const bool declared = [] {
    detail::DeclareMazeDashViewBindings();
    return true;
  }();
  (void)declared;
}

}  // namespace game::mazedash
