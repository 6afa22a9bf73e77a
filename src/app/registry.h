#pragma once

namespace app {

// Everything the layers register before the first scene: window packages and
// their windows, object-template component types, the play-flow services.
void RegisterGame();
// Each puzzle kind's Register<Package>(), in the order the build lists the kinds
// (generated).
void RegisterKinds();

}  // namespace app
