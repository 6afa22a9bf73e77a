/*
 * Checks how a camera maps world units to design pixels and back, and which camera counts as the
 * main one. Each test gets its own Application and builds cameras through MakeCamera, then asks
 * either that camera or the static lookups. The mapping cases run as a table, each one in both
 * directions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/application.h"
#include "platform/core/camera.h"

using namespace platform;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { app = std::make_unique<Application>(nullptr); }
  void TearDown() override { app.reset(); }

  // The camera stands at z -10, so a point at z 0 has depth 10, the z that the mapping test
  // expects and passes back.
  Camera* MakeCamera(Vec2 at, float size, const char* tag = Camera::kMainCameraTag) {
    GameObject* obj = GameObject::Create("Camera");
    obj->tag = tag;
    obj->transform().localPosition = {at.x, at.y, -10};
    auto* cam = obj->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
  }

  std::unique_ptr<Application> app;
};

struct Mapping {
  Vec2 cameraAt;
  float size;
  Vec2 world;
  Vec2 screen;  // design coordinates
};

class CameraMappingTest : public CameraTest, public ::testing::WithParamInterface<Mapping> {};

TEST_P(CameraMappingTest, MapsWorldToDesignCoordinatesAndBack) {
  const Mapping& m = GetParam();
  Camera* cam = MakeCamera(m.cameraAt, m.size);
  Vec3 s = cam->WorldToScreenPoint({m.world.x, m.world.y, 0});
  EXPECT_NEAR(s.x, m.screen.x, 1e-3);
  EXPECT_NEAR(s.y, m.screen.y, 1e-3);
  EXPECT_NEAR(s.z, 10, 1e-5);  // in front of the camera
  // The third value is the depth in front of the camera, not a world z; 10 leads back to the plane
  // z = 0.
  Vec3 w = cam->ScreenToWorldPoint({m.screen.x, m.screen.y, 10});
  EXPECT_NEAR(w.x, m.world.x, 1e-4);
  EXPECT_NEAR(w.y, m.world.y, 1e-4);
  EXPECT_NEAR(w.z, 0, 1e-5);
}

// The size is half the view height in units, and screen y grows downwards. At 5.68 the point {1,
// 2} lands at 320 + 100 = 420 and 568 - 200 = 368; at 11.36 a unit is only 50 pixels, so {1, 0}
// lands at 370.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMappingTest,
    ::testing::Values(
        // The default size shows 100 design pixels per unit; y goes up in the world.
        Mapping{{0, 0}, 5.68f, {0, 0}, {320, 568}}, Mapping{{0, 0}, 5.68f, {1, 2}, {420, 368}},
        Mapping{{0, 0}, 5.68f, {-3.2f, -5.68f}, {0, 1136}},
        // The view follows the camera and shrinks as the size grows.
        Mapping{{2, 1}, 5.68f, {2, 1}, {320, 568}}, Mapping{{0, 0}, 11.36f, {1, 0}, {370, 568}}));

TEST_F(CameraTest, DefaultSizeGivesAHundredPixelsPerUnit) {
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  EXPECT_NEAR(cam->pixelsPerUnit(), Screen::pixelsPerUnit, 1e-3);
}

TEST_F(CameraTest, MainIsTheActiveCameraTaggedMain) {
  MakeCamera({0, 0}, 5, "UICamera");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* cam = MakeCamera({0, 0}, 5);
  EXPECT_EQ(Camera::main(), cam);
  // Switching off the object and switching off the component are separate ways to lose the main
  // role, so the object is turned on again before the second check.
  cam->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  cam->gameObject()->SetActive(true);
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, WorldRenderersKeepDesignPixelsWithoutAMainCamera) {
  Matrix2D none = Camera::WorldToTarget();
  EXPECT_EQ(none.Apply({12, 34}), Vec2(12, 34));
  MakeCamera({0, 0}, 5.68f);
  Vec2 p = Camera::WorldToTarget().Apply({1, 0});
  EXPECT_NEAR(p.x, 420, 1e-3);
  EXPECT_NEAR(p.y, 568, 1e-3);
}

TEST_F(CameraTest, ADestroyedCameraIsNoLongerMain) {
  Camera* cam = MakeCamera({0, 0}, 5);
  GameObject::Destroy(cam->gameObject());
  // Checked before any Step: the lookup has to skip an object already marked for destruction,
  // though it is not freed yet.
  EXPECT_EQ(Camera::main(), nullptr);
  app->Step(0.02f);  // freed at the end of the frame
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
