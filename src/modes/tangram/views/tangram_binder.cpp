/*
 * Forwards the package's binding and declaring to the functions in tangram_views, and runs the
 * declaring once per process.
 */
#include "modes/tangram/views/tangram_binder.h"

#include "modes/tangram/views/tangram_views.h"

namespace game::tangram {

void TangramBinder::BindAll() { detail::BindTangramViews(); }

void TangramBinder::DeclareBindings() {
  static const bool declared = [] {
    detail::DeclareTangramViewBindings();
    return true;
  }();
  (void)declared;
}

}  // namespace game::tangram
