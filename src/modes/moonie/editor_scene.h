#pragma once

namespace game::moonie {

// The developer scene of the level editor: the engine's start objects the panel needs
// (frame timers, the toolkit's loaders and click sound) and CreateMoonieLevel, which
// shows the panel full screen and takes it away with the scene.
inline constexpr const char* kMoonieEditorScene = "MoonieEditor";

// Adds the scene as the kind's editor ("--editor moonie") and its screen to the
// showcases. RegisterMoonie() calls it.
void RegisterMoonieEditorScene();

}  // namespace game::moonie
