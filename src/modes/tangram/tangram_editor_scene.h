#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace game::tangram {

class TangramModel;

// The developer scene of the level editor: the engine's start objects the window needs
// (frame timers, the toolkit's loaders and click sound) and TangramEditorManager, which
// loads the packages and opens the editor window.
inline constexpr const char* kTangramEditorScene = "TangramEditor";

// Adds the editor window (TANGRAM_EDITOR) to the "Tangram" package, its scene as the
// kind's editor ("--editor tangram") and its screen to the showcases ("tangram-editor").
// RegisterTangram() calls it; the kind's declareViews also calls
// TangramEditorBinder::DeclareBindings() (views/tangram_editor_views.h).
void RegisterTangramEditor();

class TangramEditorManager : public platform::Component {
 public:
  // The folder the editor reads and writes in ("bundle/Tangram/" inside it); by default
  // the user's data folder / "TangramLevels". Set before the scene starts.
  static std::filesystem::path DefaultFolder();
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path folder();

  void Awake() override;
  void Start() override;
  void Update() override {}
  void OnDestroy() override;

  void OnUILoaded();

 private:
  TangramModel* _modelTangram = nullptr;
  std::vector<std::string> _lstResource;
  int _loadedCount = 0;
  int _packageCount = 0;
  static inline std::optional<std::filesystem::path> folder_;
};

}  // namespace game::tangram
