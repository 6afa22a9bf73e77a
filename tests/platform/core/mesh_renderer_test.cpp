/*
 * Checks which mesh faces a frame draws, in what order and in what colour. Tests place cubes and
 * quads before a camera at z -10 and read the list from MeshRenderer::FrameFaces, which is worked
 * out anew on each call, so moving an object or changing the light shows in the next call. Faces
 * are compared by index, owner or colour, with the farthest expected first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "platform/core/mesh_renderer.h"

using namespace platform;

namespace {

class MeshFacesTest : public ::testing::Test {
 protected:
  void SetUp() override { app = std::make_unique<Application>(nullptr); }
  void TearDown() override {
    app.reset();
    // The light is static and outlives the Application, so a test that changes it would otherwise
    // tint the tests after it.
    MeshRenderer::light = {};
  }

  // The field of view matters only to the perspective camera. Tests pass the returned camera to
  // FrameFaces themselves, so two cameras with the main tag can exist side by side.
  Camera* MakeCamera(bool perspective) {
    GameObject* obj = GameObject::Create("Camera");
    obj->tag = Camera::kMainCameraTag;
    obj->transform().localPosition = {0, 0, -10};
    auto* cam = obj->AddComponent<Camera>();
    cam->orthographic = !perspective;
    cam->fieldOfView = 90;
    return cam;
  }
  MeshRenderer* MakeMesh(Vec3 at, MeshShape shape = MeshShape::Cube, Color color = Color::White()) {
    GameObject* obj = GameObject::Create("mesh");
    obj->transform().localPosition = at;
    auto* r = obj->AddComponent<MeshRenderer>();
    r->mesh = shape;
    r->color = color;
    return r;
  }
  static std::vector<int> FaceIndices(const std::vector<MeshFace>& faces) {
    std::vector<int> out;
    for (auto& f : faces) out.push_back(f.face);
    return out;
  }

  std::unique_ptr<Application> app;
};

// Cube faces: 0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z.
TEST_F(MeshFacesTest, CullsFacesTurnedAwayAndOrdersFarToNear) {
  Camera* ortho = MakeCamera(false);
  MeshRenderer* cube = MakeMesh({1, 0, 0});
  auto faces = MeshRenderer::FrameFaces(ortho);
  // Without perspective the side faces are edge-on to the view, even for a cube off the centre.
  ASSERT_EQ(FaceIndices(faces), std::vector<int>{5});
  // The front face: one unit (100 px) square, one unit right of the centre.
  EXPECT_NEAR(faces[0].corners[0].x, 370, 1e-3f);
  // The cube spans x 0.5 to 1.5, so at 100 pixels per unit from the centre at 320 its edges fall
  // at 370 and 470.
  EXPECT_NEAR(faces[0].corners[2].x, 470, 1e-3f);
  EXPECT_NEAR(std::abs(faces[0].corners[0].y - faces[0].corners[2].y), 100, 1e-3f);

  Camera* persp = MakeCamera(true);
  cube->gameObject()->transform().localPosition = {3, 0, 0};
  // Seen from the left: its left side (further) before its front.
  EXPECT_EQ(FaceIndices(MeshRenderer::FrameFaces(persp)), (std::vector<int>{1, 5}));
  // Below the eye the top comes into view instead of a side.
  cube->gameObject()->transform().localPosition = {0, -3, 0};
  EXPECT_EQ(FaceIndices(MeshRenderer::FrameFaces(persp)), (std::vector<int>{2, 5}));
  // Mirrored: still only the faces towards the eye.
  cube->gameObject()->transform().localScale = {-1, 1, 1};
  // A negative scale reverses the winding of the corners, so culling by winding alone would pick
  // the wrong faces here.
  EXPECT_EQ(FaceIndices(MeshRenderer::FrameFaces(persp)), (std::vector<int>{2, 5}));
  // Turned half over about x: the same two sides of space show.
  cube->gameObject()->transform().localScale = {1, 1, 1};
  cube->gameObject()->transform().RotateAround({0, -3, 0}, {1, 0, 0}, 180);
  // The half turn brings local -y to the top and local +z to the front, hence 3 and 4 in place of
  // 2 and 5.
  EXPECT_EQ(FaceIndices(MeshRenderer::FrameFaces(persp)), (std::vector<int>{3, 4}));
  // Behind the eye or nearer than the near plane: not drawn.
  cube->gameObject()->transform().localPosition = {0, 0, -20};
  EXPECT_TRUE(MeshRenderer::FrameFaces(persp).empty());
  // The cube spans z -10.1 to -9.1, so the eye at -10 is inside it and its front face lies behind
  // the eye.
  cube->gameObject()->transform().localPosition = {0, 0, -9.6f};
  EXPECT_TRUE(MeshRenderer::FrameFaces(persp).empty());
}

TEST_F(MeshFacesTest, QuadShowsOnlyItsFront) {
  Camera* cam = MakeCamera(true);
  MeshRenderer* quad = MakeMesh({0, 0, 0}, MeshShape::Quad);
  EXPECT_EQ(FaceIndices(MeshRenderer::FrameFaces(cam)), std::vector<int>{0});
  quad->gameObject()->transform().RotateAround({0, 0, 0}, {0, 1, 0}, 180);
  EXPECT_TRUE(MeshRenderer::FrameFaces(cam).empty());
  // Turns add up: 180 + 120 = 300 degrees, which leaves the front 60 degrees off the view axis and
  // so still visible.
  quad->gameObject()->transform().RotateAround({0, 0, 0}, {0, 1, 0}, 120);
  EXPECT_EQ(MeshRenderer::FrameFaces(cam).size(), 1u);
  quad->gameObject()->SetActive(false);
  EXPECT_TRUE(MeshRenderer::FrameFaces(cam).empty());
}

// All three meshes sit on the view axis and show one face each, so the owners list has one entry
// per mesh. The faces lie at z 3.5, 0.5 and -2.5, drawn in that order until a priority overrides
// depth.
TEST_F(MeshFacesTest, SortsAcrossRenderersWithPriorityLast) {
  Camera* cam = MakeCamera(true);
  MeshRenderer* nearCube = MakeMesh({0, 0, -2});
  MeshRenderer* tile = MakeMesh({0, 0, 0.5f}, MeshShape::Quad);
  MeshRenderer* farCube = MakeMesh({0, 0, 4});
  auto owners = [&] {
    std::vector<const MeshRenderer*> out;
    for (auto& f : MeshRenderer::FrameFaces(cam)) out.push_back(f.owner);
    return out;
  };
  EXPECT_EQ(owners(), (std::vector<const MeshRenderer*>{farCube, tile, nearCube}));
  farCube->drawPriority = 1;  // a moving block goes over everything else
  EXPECT_EQ(owners(), (std::vector<const MeshRenderer*>{tile, nearCube, farCube}));
}

TEST_F(MeshFacesTest, ShadesEachFaceByTheLight) {
  Camera* cam = MakeCamera(true);
  MeshRenderer::light = {{0, -1, 1}, 0.2f, 0.8f};
  MakeMesh({0, -3, 0}, MeshShape::Cube, Color(1, 0.5f, 0.25f, 0.75f));
  auto faces = MeshRenderer::FrameFaces(cam);
  ASSERT_EQ(FaceIndices(faces), (std::vector<int>{2, 5}));
  // The first number of the light is the base brightness and the second scales the cosine: 0.2 +
  // 0.8 * 0.7071 = 0.766. The direction {0, -1, 1} is not of unit length, so it has to be
  // normalised for this to hold.
  float lit = 0.2f + 0.8f * 0.70710678f;  // both at 45 degrees to the light
  for (auto& f : faces) {
    EXPECT_NEAR(f.color.r, lit, 1e-4f);
    EXPECT_NEAR(f.color.g, 0.5f * lit, 1e-4f);
    EXPECT_NEAR(f.color.b, 0.25f * lit, 1e-4f);
    // Alpha is left out of the shading.
    EXPECT_EQ(f.color.a, 0.75f);
  }
  MeshRenderer::light = {{0, 0, 1}, 0.2f, 0.8f};
  faces = MeshRenderer::FrameFaces(cam);
  EXPECT_NEAR(faces[0].color.r, 0.2f, 1e-4f);  // the top, edge-on to the light
  EXPECT_NEAR(faces[1].color.r, 1.0f, 1e-4f);  // the front, facing it
}

}  // namespace
