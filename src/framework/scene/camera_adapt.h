#pragma once
#include <string>

#include "platform/core/camera.h"
#include "platform/core/object.h"

namespace game {

// On a camera object: widens the view on narrow screens so that at least
// `designWidth` world units fit across; wide enough screens keep the set size.
class CameraAutoAdapt : public platform::Component {
 public:
  float designWidth = 0;
  float designHeight = 0;  // kept with the scene settings; the rule reads the width only

  void Awake() override;
  void Start() override;

 private:
  platform::Ref<platform::Camera> camera_;
};

// The scene object that holds the scene's two cameras (the board of FoldingBlocks
// maps touches through them).
class CameraManager : public platform::Component {
 public:
  // The manager created last; turns null once it is destroyed.
  static inline platform::Ref<CameraManager> inst;

  platform::Ref<platform::Camera> uiCamera;
  platform::Ref<platform::Camera> mainCamera;
  // Template data names the camera objects: a path below the manager, else the name
  // of an active object anywhere. Resolved when the manager is created.
  std::string uiCameraPath;
  std::string mainCameraPath;

  void Awake() override;
};

}  // namespace game
