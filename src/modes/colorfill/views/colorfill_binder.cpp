/*
 * Forwards the package's binding calls to the view code, and lets the declarations run only once
 * per process.
 */
#include "modes/colorfill/views/colorfill_binder.h"

#include "modes/colorfill/views/colorfill_views.h"

namespace game::colorfill {

void ColorFillBinder::BindAll() { detail::BindColorFillViews(); }

void ColorFillBinder::DeclareBindings() {
  static const bool declared = [] {
    detail::DeclareColorFillViewBindings();
    return true;
  }();
  (void)declared;
}

}  // namespace game::colorfill
