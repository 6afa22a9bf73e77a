#include "app/scenes.h"

#include "framework/startup/start_objects.h"
#include "lobby/lobby_start.h"
#include "modes/plumber/editor_scene.h"
#include "platform/core/world.h"

namespace app {

void RegisterScenes(platform::World& world) {
  world.RegisterScene({"Preload", [] { game::BuildPreloadScene(); }, {}});
  world.RegisterScene({"Lobby", [] { game::BuildLobbyScene(); }, {}});
  game::plumber::RegisterPlumberEditorScene(world);
}

}  // namespace app
