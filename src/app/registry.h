#pragma once

namespace app {

// Everything the layers register before the first scene: window packages and
// their windows, object-template component types, the play-flow services.
void RegisterGame();

}  // namespace app
