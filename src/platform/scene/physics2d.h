#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform::ui {

// A 2D shape on an object, in the object's local space (offset from its origin),
// carried into world space by its Transform (position, rotation, scale).
class Collider2D : public Component {
 public:
  Vec2 offset;
  ~Collider2D() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual bool OverlapPoint(Vec2 world) const = 0;
  // The distance along the unit `dir` from `origin` at which the ray enters the
  // shape (0 when it starts inside), with the surface normal there.
  virtual std::optional<float> Cast(Vec2 origin, Vec2 dir, float maxDistance, Vec2* normal) const = 0;
  // World z of the object (sum of local z up the hierarchy): lower is nearer the camera.
  float worldZ() const;

  static const std::vector<Collider2D*>& All();
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  bool OverlapPoint(Vec2 world) const override;
  std::optional<float> Cast(Vec2 origin, Vec2 dir, float maxDistance, Vec2* normal) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool OverlapPoint(Vec2 world) const override;
  std::optional<float> Cast(Vec2 origin, Vec2 dir, float maxDistance, Vec2* normal) const override;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point, normal;
  float distance = 0;
  float fraction = 0;  // distance / the ray's length (0 for an unbounded ray)
  explicit operator bool() const { return collider != nullptr; }
};

// Queries over the enabled colliders of active objects, in the Transforms' world
// space. A layer mask selects objects by GameObject::layer (bit 1 << layer).
class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = 1e30f;

  // The collider over `point` with the lowest world z (ties: the one enabled last).
  static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
  // Every collider over `point`, lowest z first.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
  // The first collider the ray meets (a zero direction tests the origin point only).
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              uint32_t layerMask = kAllLayers);
  // Every collider the ray meets, nearest first (then lowest z).
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              uint32_t layerMask = kAllLayers);
};

}  // namespace platform::ui
