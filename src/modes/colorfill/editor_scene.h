#pragma once
#include "platform/core/object.h"

namespace game::colorfill {

// The developer scene of the level editor: the engine's start objects the window needs
// (frame timers, the toolkit's loaders and click sound) and the ColorFillEditor start
// object, which opens the editor window once the "ColorFill" package is in.
inline constexpr const char* kColorFillEditorScene = "ColorFillEditor";

// Adds the editor window (COLORFILL_EDIT) to the "ColorFill" package, its scene as the
// kind's editor ("--editor colorfill") and its screen to the showcases. RegisterColorFill()
// calls it.
void RegisterColorFillEditor();

class ColorFillEditor : public platform::Component {
 public:
  static constexpr int PRELOAD_COUNT = 1;

  void Awake() override;
  void Start() override;
  void Update() override {}

  void OnLoadComplete();
  void ShowMainWindow();

  int loadCount = 0;
};

}  // namespace game::colorfill
