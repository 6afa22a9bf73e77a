#include "app/scenes.h"

#include "framework/startup/start_objects.h"
#include "lobby/lobby_start.h"
#include "lobby/showcase.h"
#include "platform/core/world.h"

namespace app {

void RegisterScenes(platform::World& world) {
  world.RegisterScene({"Preload", [] { game::BuildPreloadScene(); }, {}});
  world.RegisterScene({"Lobby", [] { game::BuildLobbyScene(); }, {}});
  // Each kind's level editor, as its registration gave it.
  for (const game::EditorScene& e : game::EditorScenes()) world.RegisterScene({e.scene, e.build, {}});
}

}  // namespace app
