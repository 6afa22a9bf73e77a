/*
 * Maps points between world space and the 640x1136 design canvas, in orthographic or perspective
 * mode. Cameras enter a shared list on construction and leave it on destruction; main() searches
 * that list, and WorldToTarget() uses what it finds. Both projection directions take their scale
 * from pixelsPerUnit(), so they stay inverse to each other.
 */
#include "platform/core/camera.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<Camera*>& Camera::All() {
  static std::vector<Camera*> cameras;
  return cameras;
}

Camera::Camera() { All().push_back(this); }

Camera::~Camera() { std::erase(All(), this); }

Camera* Camera::main() {
  // Construction order decides between several tagged cameras: the earliest active one wins.
  for (Camera* c : All())
    if (c->isActiveAndEnabled() && c->gameObject()->tag == kMainCameraTag) return c;
  return nullptr;
}

float Camera::aspect() const {
  int h = Screen::height();
  return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

float Camera::pixelsPerUnit() const {
  if (!orthographic) {
    // The clamp keeps the half-angle's tangent finite and above zero. At 60 degrees the result is
    // 568 / tan(30°), about 984 pixels per unit at distance 1.
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    return static_cast<float>(kDesignHeight) * 0.5f / std::tan(fov * 3.14159265358979f / 360.0f);
  }
  float size = orthographicSize > 0 ? orthographicSize : 1e-4f;
  return static_cast<float>(kDesignHeight) / (2.0f * size);
}

Vec3 Camera::eye() const { return gameObject() ? gameObject()->transform().position3D() : Vec3{}; }

Matrix2D Camera::worldToScreenMatrix() const {
  // Only the position places the view: a scene camera is never turned or scaled here.
  Vec2 eye = gameObject() ? gameObject()->transform().position() : Vec2{};
  float k = pixelsPerUnit();
  // Read right to left: move the eye to the origin, scale with y flipped, then shift to the canvas
  // centre. With the eye at the origin and k = 100, world (1, 1) becomes (100, -100), then (420,
  // 468).
  return Matrix2D::Translate(kDesignWidth * 0.5f, kDesignHeight * 0.5f) * Matrix2D::Scale(k, -k) *
         Matrix2D::Translate(-eye.x, -eye.y);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  if (!orthographic) {
    Vec3 v = world - eye();
    float k = pixelsPerUnit();
    // A point at or behind the eye has no place on the screen; keep it finite.
    float d = std::abs(v.z) > 1e-6f ? v.z : 1e-6f;
    return {kDesignWidth * 0.5f + k * v.x / d, kDesignHeight * 0.5f - k * v.y / d, v.z};
  }
  Vec2 p = worldToScreenMatrix().Apply({world.x, world.y});
  float z = gameObject() ? gameObject()->transform().localPosition.z : 0.0f;
  return {p.x, p.y, world.z - z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  if (!orthographic) {
    float k = pixelsPerUnit();
    Vec3 e = eye();
    return {e.x + (screen.x - kDesignWidth * 0.5f) * screen.z / k, e.y - (screen.y - kDesignHeight * 0.5f) * screen.z / k,
            e.z + screen.z};
  }
  Vec2 p = worldToScreenMatrix().Inverse().Apply({screen.x, screen.y});
  float z = gameObject() ? gameObject()->transform().localPosition.z : 0.0f;
  return {p.x, p.y, z + screen.z};
}

Vec3 Camera::ScreenToWorldPointOnPlane(Vec2 screen, float planeZ) const {
  // The distance must start from the same z that ScreenToWorldPoint adds back, so that the result
  // lands on planeZ.
  float dist = orthographic ? planeZ - (gameObject() ? gameObject()->transform().localPosition.z : 0.0f)
                            : planeZ - eye().z;
  return ScreenToWorldPoint({screen.x, screen.y, dist});
}

Matrix2D Camera::WorldToTarget() {
  Camera* cam = main();
  return cam ? cam->worldToScreenMatrix() : Matrix2D::Identity();
}

}  // namespace platform
