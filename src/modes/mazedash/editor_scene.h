#pragma once
#include <filesystem>
#include <optional>

#include "platform/core/object.h"

namespace game::mazedash {

// The developer scene of the level editor: the engine's start objects the window needs
// (frame timers, the toolkit's loaders and click sound) and MazeDashEditorManager, which
// writes the configuration, loads the packages and the configuration and opens the
// editor window.
inline constexpr const char* kMazeDashEditorScene = "MazeDashEditor";

// Adds the editor window (MAZE_DASH_EDITOR) to the "MazeDash" package, its scene as the
// kind's editor ("--editor mazedash") and its screen to the showcases. RegisterMazeDash()
// calls it.
void RegisterMazeDashEditorScene();

class MazeDashEditorManager : public platform::Component {
 public:
  // The folder the editor reads and writes in ("bundle/MazeDash/" inside it); by default
  // the user's data folder / "MazeDashLevels". Set before the scene starts.
  static std::filesystem::path DefaultFolder();
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path folder();

  void Awake() override;
  void Start() override;
  void Update() override {}

  void OnUILoaded();

 private:
  int _loadedCount = 0;
  int _packageCount = 0;
  static inline std::optional<std::filesystem::path> folder_;
};

}  // namespace game::mazedash
