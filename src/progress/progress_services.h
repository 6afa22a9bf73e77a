#pragma once

namespace game {

// Fills the framework's start-up hooks with the profile, daily data and names, and
// makes the profile the owner of the visual theme. A second call (a new session in
// one process) drops the models loaded before, so they read the current store.
void RegisterProgressServices();

}  // namespace game
