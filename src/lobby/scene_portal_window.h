#pragma once
#include "framework/core/message.h"
#include "framework/window/window_extend.h"

namespace game {

class UIScenePortalFrame;

// LB_LOADING_SCENE: a full-screen cover for scene loads. Nothing opens it (scene
// loads show the toolkit's wait cover); it listens to the load progress without
// showing it, and a click closes it.
class ScenePortalWindow : public WindowExtend {
 public:
  ScenePortalWindow();
  UIScenePortalFrame* frmPortal = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  ListenerToken progressToken_ = 0;
  uint64_t clickToken_ = 0;
};

// Registers the portal window and the Lobby views without behaviour of their own.
void RegisterLobbyPlainWindows();
// Declares what those views bind, for the package checks.
void DeclareLobbyPlainBindings();

}  // namespace game
