#pragma once
#include <vector>

#include "platform/core/application.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {

// An orthographic camera over the world. World space has y pointing up and is
// measured in units; the camera's object position is the centre of the view and
// `orthographicSize` is half the visible height. At the default size one unit is
// 100 design pixels. Screen points are design coordinates (origin top-left, y down),
// the space Input reports touches in; z of a screen point is the distance in front
// of the camera.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  Camera();
  ~Camera() override;

  float orthographicSize = static_cast<float>(kDesignHeight) / (2.0f * Screen::pixelsPerUnit);
  // Perspective mode: the camera looks along +z from its position, `fieldOfView` is
  // the vertical angle in degrees over the design height; points nearer than
  // `nearClipPlane` or beyond `farClipPlane` are not drawn.
  bool orthographic = true;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // The first active and enabled camera whose object is tagged "MainCamera"; null
  // when there is none.
  static Camera* main();

  // Screen width over height.
  float aspect() const;
  // Design pixels per world unit (in perspective: at unit distance).
  float pixelsPerUnit() const;
  // The camera's position in the world.
  Vec3 eye() const;
  // World space to design coordinates in orthographic mode (y flips: a quad drawn through it turns
  // upside down unless the drawer flips it back).
  Matrix2D worldToScreenMatrix() const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The world point on the plane z = `planeZ` seen at a screen point (the screen
  // point's own z is ignored).
  Vec3 ScreenToWorldPointOnPlane(Vec2 screen, float planeZ) const;

  // What world-space renderers draw through: the main camera's matrix, or identity
  // when there is no main camera (the world is then laid out in design pixels, as
  // every renderer without a camera has it).
  static Matrix2D WorldToTarget();

 private:
  static std::vector<Camera*>& All();
};

}  // namespace platform
