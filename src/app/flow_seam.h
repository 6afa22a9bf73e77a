#pragma once

namespace app {

// Scene loading and the two lobby hand-overs the framework calls (FlowHooks), as
// the lobby layer will own them: until the lobby exists, the "Lobby" scene is a
// placeholder that announces itself like the lobby window does.
void InstallFlowSeam();

// Shows the modal wait cover and loads `scene` asynchronously on the core object,
// reporting progress and completion on the bus.
void LoadScene(const char* scene);

}  // namespace app
