/*
 * Forwards both calls to the view functions; a function-local static makes the declarations run
 * once, however often they are requested.
 */
#include "modes/foldingblocks/views/foldingblocks_binder.h"

#include "modes/foldingblocks/views/foldingblocks_views.h"

namespace game::foldingblocks {

void FoldingBlocksBinder::BindAll() { detail::BindFoldingBlocksViews(); }

void FoldingBlocksBinder::DeclareBindings() {
  static const bool declared = [] {
    detail::DeclareFoldingBlocksViewBindings();
    return true;
  }();
  (void)declared;
}

}  // namespace game::foldingblocks
