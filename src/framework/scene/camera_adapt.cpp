/*
 * Fits a camera's view to the screen width and finds a scene's two cameras by path. The width rule
 * runs once, in Start, on the camera fetched in Awake, so later changes of screen size are not
 * followed.
 */
#include "framework/scene/camera_adapt.h"

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace game {

void CameraAutoAdapt::Awake() { camera_ = gameObject()->GetComponent<platform::Camera>(); }

void CameraAutoAdapt::Start() {
  platform::Camera* cam = camera_.get();
  if (!cam) {
    platform::Log::Warning("CameraAutoAdapt: no camera on " + gameObject()->name);
    return;
  }
  // Guards the division below against a zero height.
  int h = platform::Screen::height();
  if (h <= 0) return;
  float aspect = static_cast<float>(platform::Screen::width()) / static_cast<float>(h);
  // orthographicSize is half the visible height, so the visible width is aspect * 2 * size. With
  // designWidth 10, size 5 and a 1000x2000 screen, aspect is 0.5 and the width 5, so size becomes
  // 10 / 0.5 * 0.5 = 10. The size only ever grows.
  if (aspect * 2 * cam->orthographicSize < designWidth) cam->orthographicSize = designWidth / aspect * 0.5f;
}

namespace {

platform::Camera* ResolveCamera(platform::GameObject& owner, const std::string& path) {
  if (path.empty()) return nullptr;
  platform::GameObject* obj = nullptr;
  if (platform::Transform* t = owner.transform().Find(path)) obj = t->gameObject();
  // Searched only when nothing lies at the path below the owner. A child found there without a
  // camera ends in the warning, not in this wider search.
  if (!obj) obj = platform::GameObject::Find(path);
  platform::Camera* cam = obj ? obj->GetComponent<platform::Camera>() : nullptr;
  if (!cam) platform::Log::Warning("CameraManager: no camera at '" + path + "'");
  return cam;
}

}  // namespace

void CameraManager::Awake() {
  inst = this;
  // A camera that is already set is kept, and its path is then ignored.
  if (!uiCamera) uiCamera = ResolveCamera(*gameObject(), uiCameraPath);
  if (!mainCamera) mainCamera = ResolveCamera(*gameObject(), mainCameraPath);
}

}  // namespace game
