/*
 * Forwards the package's view binding and its binding declarations to the detail functions,
 * declaring once per process.
 */
#include "modes/block/views/block_binder.h"

#include "modes/block/views/block_views.h"

namespace game::block {

void BlockBinder::BindAll() { detail::BindBlockViews(); }

void BlockBinder::DeclareBindings() {
  static const bool declared = [] {
    detail::DeclareBlockViewBindings();
    return true;
  }();
  (void)declared;
}

}  // namespace game::block
