/*
 * Splits the registration of package Common's views into a common part and a window part;
 * declaring also covers the framework lobby.
 */
#include "ui/Common/common_binder.h"

#include "ui/Common/common_views.h"
#include "ui/Common/lobby_langue_select.h"
#include "ui/Common/window_views.h"

namespace game {

void CommonBinder::BindAll() {
  detail::BindCommonViews();
  detail::BindWindowViews();
}

void DeclareCommonBindings() {
  detail::DeclareCommonViewBindings();
  detail::DeclareWindowViewBindings();
  detail::DeclareFrameworkLobbyBindings();
}

}  // namespace game
