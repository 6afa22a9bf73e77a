/*
 * Forwards to the two view sources of this mode; BindAll repeats its work on each call, while
 * DeclareBindings runs its declarations once per process.
 */
#include "modes/plumber/views/plumber_binder.h"

#include "modes/plumber/views/pipe_views.h"
#include "modes/plumber/views/plumber_views.h"

namespace game::plumber {

void PlumberBinder::BindAll() {
  detail::BindPlumberViews();
  detail::BindPipeViews();
}

void PlumberBinder::DeclareBindings() {
  static const bool declared = [] {
    detail::DeclarePlumberViewBindings();
    detail::DeclarePipeViewBindings();
    return true;
  }();
  (void)declared;
}

}  // namespace game::plumber
