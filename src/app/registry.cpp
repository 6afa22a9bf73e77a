#include "app/registry.h"

#include "app/flow_seam.h"
#include "framework/core/common_components.h"
#include "framework/scene/scene_components.h"
#include "framework/window/framework_windows.h"
#include "ui/Preload/preload_views.h"

namespace app {

void RegisterGame() {
  game::RegisterCommonComponentTypes();
  game::RegisterSceneComponentTypes();
  game::RegisterPreloadWindows();
  game::RegisterFrameworkWindows();
  InstallFlowSeam();
}

}  // namespace app
