#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {

class Camera;

// The unit meshes a MeshRenderer draws, centred on the object's origin: a cube of
// side 1, or a square of side 1 in the xy plane facing -z (towards the camera; it
// is not seen from behind).
enum class MeshShape { Cube, Quad };

// One face of a mesh as the frame draws it: its corners in design pixels, in order
// round the face, the shaded colour and its distance from the eye.
struct MeshFace {
  const class MeshRenderer* owner = nullptr;
  int face = 0;  // index among its mesh's faces
  Vec2 corners[4];
  Color color;
  float depth = 0;
};

// A 3D mesh through the main camera (orthographic or perspective), flat shaded by one
// directional light, faces turned away from the eye left out. The faces of every mesh
// renderer are drawn together, far to near (the painter's order), when the first mesh
// renderer of the frame comes up in the render order; `drawPriority` puts a group of
// them (moving pieces, say) after all the ones of a lower priority.
class MeshRenderer : public Renderable {
 public:
  MeshRenderer();
  ~MeshRenderer() override;

  MeshShape mesh = MeshShape::Cube;
  Color color;  // the tint; alpha as given
  int drawPriority = 0;

  // The light shared by all mesh renderers: `direction` is where the light travels.
  // A face shows ambient + diffuse * cos(angle to the light) of its tint.
  struct Light {
    Vec3 direction{0.35f, -0.5f, 1.0f};
    float ambient = 0.45f;
    float diffuse = 0.55f;
  };
  static Light light;

  void Render(gfx::Renderer& renderer) override;

  // The faces the frame would draw through `camera` (null: design pixels, looking
  // along +z), in drawing order.
  static std::vector<MeshFace> FrameFaces(const Camera* camera);

 private:
  static std::vector<MeshRenderer*>& All();
  uint64_t drawnFrame_ = UINT64_MAX;  // the frame another renderer drew this one's faces in
};

}  // namespace platform
