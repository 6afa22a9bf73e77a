#include "app/registry.h"

#include "framework/core/common_components.h"
#include "framework/scene/scene_components.h"
#include "framework/window/framework_windows.h"
#include "lobby/finish_window.h"
#include "lobby/game_mode_window.h"
#include "lobby/lobby_utils.h"
#include "lobby/lobby_window.h"
#include "progress/progress_services.h"
#include "shell/hub/my_main_all.h"
#include "shell/shell_services.h"
#include "ui/Lobby/top_bar_views.h"
#include "ui/Preload/preload_views.h"

namespace app {

void RegisterGame() {
  game::RegisterCommonComponentTypes();
  game::RegisterSceneComponentTypes();
  game::RegisterPreloadWindows();
  game::RegisterFrameworkWindows();
  game::LobbyUtils::Install();
  game::RegisterProgressServices();
  game::RegisterShellServices();
  game::RegisterHomeWindows();
  game::RegisterModeWindows();
  game::RegisterFinishWindows();
  game::RegisterTopBarWindows();
  game::RegisterHub();
}

}  // namespace app
