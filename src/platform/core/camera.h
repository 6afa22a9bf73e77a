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

  // The first active and enabled camera whose object is tagged "MainCamera"; null
  // when there is none.
  static Camera* main();

  // Screen width over height.
  float aspect() const;
  // Design pixels per world unit.
  float pixelsPerUnit() const;
  // World space to design coordinates (y flips: a quad drawn through it turns
  // upside down unless the drawer flips it back).
  Matrix2D worldToScreenMatrix() const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  // What world-space renderers draw through: the main camera's matrix, or identity
  // when there is no main camera (the world is then laid out in design pixels, as
  // every renderer without a camera has it).
  static Matrix2D WorldToTarget();

 private:
  static std::vector<Camera*>& All();
};

}  // namespace platform
