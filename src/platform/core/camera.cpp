#include "platform/core/camera.h"

#include <algorithm>

namespace platform {

std::vector<Camera*>& Camera::All() {
  static std::vector<Camera*> cameras;
  return cameras;
}

Camera::Camera() { All().push_back(this); }

Camera::~Camera() { std::erase(All(), this); }

Camera* Camera::main() {
  for (Camera* c : All())
    if (c->isActiveAndEnabled() && c->gameObject()->tag == kMainCameraTag) return c;
  return nullptr;
}

float Camera::aspect() const {
  int h = Screen::height();
  return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

float Camera::pixelsPerUnit() const {
  float size = orthographicSize > 0 ? orthographicSize : 1e-4f;
  return static_cast<float>(kDesignHeight) / (2.0f * size);
}

Matrix2D Camera::worldToScreenMatrix() const {
  // Only the position places the view: a scene camera is never turned or scaled here.
  Vec2 eye = gameObject() ? gameObject()->transform().position() : Vec2{};
  float k = pixelsPerUnit();
  return Matrix2D::Translate(kDesignWidth * 0.5f, kDesignHeight * 0.5f) * Matrix2D::Scale(k, -k) *
         Matrix2D::Translate(-eye.x, -eye.y);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 p = worldToScreenMatrix().Apply({world.x, world.y});
  float z = gameObject() ? gameObject()->transform().localPosition.z : 0.0f;
  return {p.x, p.y, world.z - z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 p = worldToScreenMatrix().Inverse().Apply({screen.x, screen.y});
  float z = gameObject() ? gameObject()->transform().localPosition.z : 0.0f;
  return {p.x, p.y, z + screen.z};
}

Matrix2D Camera::WorldToTarget() {
  Camera* cam = main();
  return cam ? cam->worldToScreenMatrix() : Matrix2D::Identity();
}

}  // namespace platform
