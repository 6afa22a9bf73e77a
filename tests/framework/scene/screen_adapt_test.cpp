/*
 * Checks how cameras, unit conversion and the UI root adapt to different screens. Most tests first
 * create an application with a chosen screen and keep it alive while the code under test reads
 * that screen. The stage tests work on the shared GRoot instead and put it back afterwards. The
 * last test builds cameras from a JSON template and follows them from creation through the first
 * step to destruction.
 */
#include <gtest/gtest.h>

#include "framework/scene/camera_adapt.h"
#include "framework/scene/scene_components.h"
#include "framework/scene/screen_adapt.h"
#include "platform/core/json.h"
#include "platform/core/prefab.h"
#include "platform/gui/groot.h"
#include "framework/scene/scene_test_support.h"

namespace game {
namespace {

using platform::Camera;
using platform::GameObject;
using testing_support::AppWithScreen;

// The size is half the visible height in world units, so the visible width is 2 * size * width /
// height.
struct AdaptCase {
  int width, height;
  float size, designWidth;
  float expected;
};

class CameraAutoAdaptTest : public ::testing::TestWithParam<AdaptCase> {};

TEST_P(CameraAutoAdaptTest, WidensTheViewOnlyWhenTheDesignWidthDoesNotFit) {
  const AdaptCase& c = GetParam();
  auto app = AppWithScreen(c.width, c.height);
  GameObject* obj = GameObject::Create("Main Camera");
  auto* cam = obj->AddComponent<Camera>();
  cam->orthographicSize = c.size;
  obj->AddComponent<CameraAutoAdapt>()->designWidth = c.designWidth;
  EXPECT_FLOAT_EQ(cam->orthographicSize, c.size);  // not before the object starts
  // The first step starts the component, and that is when it compares the widths.
  app->Step(0.02f);
  EXPECT_NEAR(cam->orthographicSize, c.expected, 1e-3);
}

// At 720 by 1280 a size of 5 shows 10 * 720 / 1280 = 5.625 units across, less than 6.4, so the
// size grows to 6.4 * 1280 / 720 / 2 = 5.6889. In landscape about 17.8 units are visible and the
// size stays as it was.
INSTANTIATE_TEST_SUITE_P(Cases, CameraAutoAdaptTest,
                         ::testing::Values(AdaptCase{720, 1280, 5, 6.4f, 5.6889f},    // 9:16
                                           AdaptCase{1080, 2340, 5, 6.4f, 6.9333f},   // taller still
                                           AdaptCase{1536, 2048, 5, 6.4f, 5},         // 3:4 fits 7.5 across
                                           AdaptCase{1280, 720, 5, 6.4f, 5}));        // landscape

struct DpCase {
  float dpi;  // 0: the platform cannot tell
  float w, h;
  SizeInt dp;
  int pix2dp;  // of the width
};

class UnitCvtTest : public ::testing::TestWithParam<DpCase> {};

TEST_P(UnitCvtTest, ConvertsPixelsAtTheScreenDensity) {
  const DpCase& c = GetParam();
  auto app = AppWithScreen(720, 1280, c.dpi);
  EXPECT_EQ(UnitCvtUtil::Size2DP({c.w, c.h}), c.dp);
  EXPECT_EQ(UnitCvtUtil::Pix2DP(c.w), c.pix2dp);
}

// The formula is pixels * 160 / dpi. At 480 dpi 323 pixels are 107.67, which Size2DP rounds to 108
// and Pix2DP cuts to 107; at 320 dpi 99 pixels are 49.5, giving 50 and 49.
INSTANTIATE_TEST_SUITE_P(Cases, UnitCvtTest,
                         ::testing::Values(DpCase{480, 321, 100, {107, 33}, 107},
                                           DpCase{480, 323, 101, {108, 34}, 107},  // rounds; Pix2DP truncates
                                           DpCase{320, 99, 3, {50, 2}, 49},
                                           DpCase{0, 99, 3, {99, 3}, 99}));  // 160 when unknown

class StageAdaptTest : public ::testing::Test {
 protected:
  // The root is one object shared by the tests, so a shifted or narrowed stage would leak into the
  // next one. Position and size are set by hand after Reset.
  void TearDown() override {
    gui::GRoot& root = gui::GRoot::inst();
    root.Reset();
    root.SetXY(0, 0);
    root.SetSize(platform::kDesignWidth, platform::kDesignHeight);
  }
};

TEST_F(StageAdaptTest, UiSizesBecomePixelsThroughTheContentScale) {
  gui::GRoot::inst().SetContentScaleFactor(1.5f);
  platform::Vec2 px = UnitCvtUtil::UiSize2ActualPix({300, 50});
  EXPECT_FLOAT_EQ(px.x, 450);
  EXPECT_FLOAT_EQ(px.y, 75);
}

TEST_F(StageAdaptTest, ACutoutKeepsTheStageBesideItAfterEveryResize) {
  gui::GRoot& root = gui::GRoot::inst();
  // The cutout is taken from the left of the 640 wide stage: x becomes 40 and the width 640 - 40 =
  // 600, while the height stays whole.
  ScreenAdaptUtil::AdaptCutoutScreen(40);
  EXPECT_EQ(ScreenAdaptUtil::adaptedCutoutSize(), 40);
  EXPECT_FLOAT_EQ(root.x(), 40);
  EXPECT_FLOAT_EQ(root.width(), 600);
  EXPECT_FLOAT_EQ(root.height(), 1136);

  root.SetContentScaleFactor(3);
  // Plants a wrong size, so the checks below pass only if the resize handler computes the stage
  // again.
  root.SetSize(1, 1);
  root.DispatchEvent(root.onStageResized);
  EXPECT_FLOAT_EQ(root.x(), 40);
  EXPECT_FLOAT_EQ(root.width(), 200);   // ceil(600 / 3)
  EXPECT_FLOAT_EQ(root.height(), 379);  // ceil(1136 / 3)
  EXPECT_FLOAT_EQ(root.scaleX(), 3);
}

TEST(ScreenAdaptUtilTest, WidthIsMatchedOnlyOnScreensTwiceAsWideAsTall) {
  {
    // The ratio 1.9 is just under the limit, and exactly 2.0 below counts as wide enough. The
    // block ends this application before the next one is created.
    auto app = AppWithScreen(1900, 1000);
    EXPECT_FALSE(ScreenAdaptUtil::AdaptWidthAspect());
  }
  auto app = AppWithScreen(2000, 1000);
  EXPECT_TRUE(ScreenAdaptUtil::AdaptWidthAspect());
  EXPECT_TRUE(ScreenAdaptUtil::matchWidth());
}

TEST(CameraManagerTest, ATemplateNamesItsTwoCameras) {
  auto app = AppWithScreen(720, 1280);
  // Must come before Instantiate, which has to find the component types by their names in the
  // JSON.
  RegisterSceneComponentTypes();
  auto desc = platform::ParseJson(R"({
    "name": "Cameras",
    "components": [{"type": "CameraManager", "uiCamera": "Ui Camera", "mainCamera": "Main Camera"}],
    "children": [
      {"name": "Main Camera", "tag": "MainCamera",
       "components": [{"type": "Camera", "orthographicSize": 5}, {"type": "CameraAutoAdapt", "designWidth": 6.4}]},
      {"name": "Ui Camera", "components": [{"type": "Camera", "orthographicSize": 3}]}
    ]
  })");
  ASSERT_TRUE(desc);
  GameObject* obj = platform::Instantiate(*desc, nullptr, "test");
  // The manager and both cameras are linked as soon as Instantiate returns, before any step has
  // run.
  ASSERT_TRUE(CameraManager::inst);
  EXPECT_EQ(CameraManager::inst->gameObject(), obj);
  ASSERT_TRUE(CameraManager::inst->mainCamera);
  ASSERT_TRUE(CameraManager::inst->uiCamera);
  EXPECT_EQ(CameraManager::inst->mainCamera.get(), Camera::main());
  EXPECT_FLOAT_EQ(CameraManager::inst->uiCamera->orthographicSize, 3);
  app->Step(0.02f);
  EXPECT_NEAR(CameraManager::inst->mainCamera->orthographicSize, 5.6889f, 1e-3);
  GameObject::Destroy(obj);
  // Destroying the object clears the shared pointer at once, without waiting for a step.
  EXPECT_FALSE(CameraManager::inst);
}

}  // namespace
}  // namespace game
