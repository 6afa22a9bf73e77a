#include "app/registry.h"

#include "framework/core/common_components.h"
#include "framework/scene/scene_components.h"
#include "framework/window/framework_windows.h"
#include "lobby/lobby_utils.h"
#include "progress/progress_services.h"
#include "shell/shell_services.h"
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
}

}  // namespace app
