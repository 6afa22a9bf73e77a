/*
 * Turns the active cubes and quads into flat-shaded screen faces and draws them as one mesh. The
 * constructor and destructor keep a shared list of renderers, and the first one asked to Render in
 * a frame does the work for the whole list. FrameFaces runs AddFaces on each active renderer,
 * which transforms, culls, projects and shades its faces, then sorts the result so that later
 * faces paint over earlier ones. Render finally splits each face into two triangles in that order.
 */
#include "platform/core/mesh_renderer.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "platform/gfx/renderer.h"

namespace platform {

namespace {

struct UnitFace {
  Vec3 normal, u, v;  // corners at (normal + ±u ± v) / 2, u x v = normal
};

constexpr UnitFace kCubeFaces[] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};
constexpr UnitFace kQuadFace = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};

struct View {
  const Camera* cam;
  bool perspective;
  Vec3 eye;
  // With no camera, world coordinates pass straight through as screen coordinates.
  Vec3 Project(Vec3 world) const { return cam ? cam->WorldToScreenPoint(world) : world; }
};

void AddFaces(const MeshRenderer& r, const View& view, std::vector<MeshFace>& out) {
  const UnitFace* faces = r.mesh == MeshShape::Cube ? kCubeFaces : &kQuadFace;
  int count = r.mesh == MeshShape::Cube ? 6 : 1;
  float centreOffset = r.mesh == MeshShape::Cube ? 0.5f : 0.0f;
  Mat4 m = r.gameObject()->transform().worldMatrix3D();
  // A negative determinant means the scale mirrors the mesh, which reverses the corner winding and
  // would point the cross product inwards. A scale of (-1, 1, 1) gives -1 here and turns it back
  // out.
  float mirror = m.Determinant3() < 0 ? -1.0f : 1.0f;
  Vec3 toLight = (-MeshRenderer::light.direction).Normalized();
  for (int f = 0; f < count; ++f) {
    const UnitFace& uf = faces[f];
    Vec3 c = uf.normal * centreOffset;
    Vec3 h = uf.u * 0.5f, k = uf.v * 0.5f;
    Vec3 world[4] = {m.ApplyPoint(c - h - k), m.ApplyPoint(c + h - k), m.ApplyPoint(c + h + k),
                     m.ApplyPoint(c - h + k)};
    Vec3 normal = (Vec3::Cross(world[1] - world[0], world[3] - world[0]) * mirror).Normalized();
    if (normal == Vec3{}) continue;  // flattened to nothing
    Vec3 centre = (world[0] + world[2]) * 0.5f;
    Vec3 toEye = view.perspective ? view.eye - centre : Vec3{0, 0, -1};
    if (Vec3::Dot(normal, toEye) <= 0) continue;
    MeshFace face;
    face.owner = &r;
    face.face = f;
    // One corner outside the near and far planes drops the whole face; nothing is cut at the
    // plane.
    bool clipped = false;
    for (int i = 0; i < 4; ++i) {
      Vec3 s = view.Project(world[i]);
      if (view.perspective && (s.z < view.cam->nearClipPlane || s.z > view.cam->farClipPlane)) clipped = true;
      face.corners[i] = {s.x, s.y};
    }
    if (clipped) continue;
    face.depth = view.perspective ? (centre - view.eye).Length() : view.Project(centre).z;
    // With ambient 0.45 and diffuse 0.55, a face square to the light gets 1.0, one at 60 degrees
    // 0.725, and one turned away stays at 0.45 because its negative cosine is raised to 0.
    float lit = std::clamp(MeshRenderer::light.ambient +
                               MeshRenderer::light.diffuse * std::max(0.0f, Vec3::Dot(normal, toLight)),
                           0.0f, 1.0f);
    face.color = {r.color.r * lit, r.color.g * lit, r.color.b * lit, r.color.a};
    out.push_back(face);
  }
}

}  // namespace

MeshRenderer::Light MeshRenderer::light;

std::vector<MeshRenderer*>& MeshRenderer::All() {
  // Built on first use, so a renderer constructed during static initialisation still finds the
  // list.
  static std::vector<MeshRenderer*> all;
  return all;
}

MeshRenderer::MeshRenderer() { All().push_back(this); }

MeshRenderer::~MeshRenderer() { std::erase(All(), this); }

std::vector<MeshFace> MeshRenderer::FrameFaces(const Camera* camera) {
  View view{camera, camera && !camera->orthographic, camera ? camera->eye() : Vec3{}};
  std::vector<MeshFace> faces;
  for (const MeshRenderer* r : All())
    if (r->isActiveAndEnabled()) AddFaces(*r, view, faces);
  // Priority first, then far to near; equal faces keep the renderers' creation order.
  std::stable_sort(faces.begin(), faces.end(), [](const MeshFace& a, const MeshFace& b) {
    if (a.owner->drawPriority != b.owner->drawPriority) return a.owner->drawPriority < b.owner->drawPriority;
    return a.depth > b.depth;
  });
  return faces;
}

void MeshRenderer::Render(gfx::Renderer& renderer) {
  // Every mesh renderer is asked in turn; the first of a frame draws them all and
  // tells the others, which skip their turn of that frame.
  uint64_t frame = Time::frameCount();
  if (drawnFrame_ == frame) return;
  for (MeshRenderer* r : All())
    if (r != this) r->drawnFrame_ = frame;

  std::vector<MeshFace> faces = FrameFaces(Camera::main());
  if (faces.empty()) return;
  std::vector<gfx::Vertex> verts;
  std::vector<int> indices;
  verts.reserve(faces.size() * 4);
  indices.reserve(faces.size() * 6);
  for (const MeshFace& f : faces) {
    // Indices count from this face's first vertex: the second face starts at 4 and yields 4, 5, 6
    // and 4, 6, 7.
    int base = static_cast<int>(verts.size());
    for (const Vec2& p : f.corners) verts.push_back({p, f.color, {}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
  renderer.DrawMesh(verts.data(), static_cast<int>(verts.size()), indices.data(), static_cast<int>(indices.size()),
                    Matrix2D::Identity());
}

}  // namespace platform
