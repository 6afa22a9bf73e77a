#pragma once

namespace platform {
class World;
}

namespace app {

// Every scene of the game, by name.
void RegisterScenes(platform::World& world);

}  // namespace app
