#pragma once
#include <memory>

#include "platform/core/object.h"

namespace game::plumber {

class UIPlumberEditorFrame;

// The developer scene of the level editor: the engine's start objects the panel needs
// (frame timers, the toolkit's loaders and click sound) and the panel itself, full screen.
inline constexpr const char* kPlumberEditorScene = "PlumberEditor";
// Adds it as the kind's editor ("--editor plumber").
void RegisterPlumberEditorScene();

// The editor scene's start object: binds the "Plumber" package's views when the scene's
// objects are made, shows the panel when it starts, and takes it away with the scene.
class PlmberEidtorInit : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override {}
  void OnDestroy() override;

  UIPlumberEditorFrame* frame() const { return frame_.get(); }

 private:
  std::shared_ptr<UIPlumberEditorFrame> frame_;
};

}  // namespace game::plumber
