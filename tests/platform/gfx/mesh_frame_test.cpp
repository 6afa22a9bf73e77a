#include <gtest/gtest.h>

#include <memory>

#include "gfx_test_util.h"
#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "platform/core/mesh_renderer.h"

using namespace platform;

namespace {

// A headless frame of the world through the software renderer, read back before it
// is presented.
std::shared_ptr<gfx::Image> Frame(Application& app) {
  std::shared_ptr<gfx::Image> shot;
  app.OnNextDraw([&](gfx::Renderer& r) { shot = r.ReadPixels(); });
  app.Step(1.0f / 60);
  return shot;
}

bool IsRed(gfx::Rgba8 p) { return p.r > 150 && p.g < 10 && p.b < 10; }
bool IsGrey(gfx::Rgba8 p) { return p.r > 60 && p.r == p.g && p.g == p.b; }
bool IsBlack(gfx::Rgba8 p) { return p.r < 5 && p.g < 5 && p.b < 5; }

TEST(MeshFrame, CubeOverTileInPerspectiveAndAfterAFold) {
  Application app(gfx::SdlHost::Create({.headless = true}));
  ASSERT_NE(app.host(), nullptr);
  GameObject* camObj = GameObject::Create("Camera");
  camObj->tag = Camera::kMainCameraTag;
  camObj->transform().localPosition = {0, 0, -10};
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = false;
  // Made before the tile: only the depth order can put it on top.
  GameObject* cube = GameObject::Create("cube");
  cube->transform().localPosition = {0, 0, -0.5f};
  cube->AddComponent<MeshRenderer>()->color = Color(1, 0, 0);
  GameObject* tile = GameObject::Create("tile");
  tile->transform().localScale = {4, 4, 1};
  auto* tileMesh = tile->AddComponent<MeshRenderer>();
  tileMesh->mesh = MeshShape::Quad;
  tileMesh->color = Color(0.5f, 0.5f, 0.5f);

  float k = cam->pixelsPerUnit();  // at unit distance
  auto shot = Frame(app);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(IsRed(shot->At(320, 568))) << shot->At(320, 568).r;
  EXPECT_TRUE(IsGrey(shot->At(static_cast<int>(320 + 1.5f * k / 10), 568)));
  EXPECT_TRUE(IsBlack(shot->At(static_cast<int>(320 + 2.5f * k / 10), 568)));
  EXPECT_TRUE(IsBlack(shot->At(320, static_cast<int>(568 - 2.5f * k / 10))));

  // Folded over its right edge: now one cell to the right, the tile shows where it was.
  cube->transform().RotateAround({0.5f, 0, -0.5f}, {0, -1, 0}, 180);
  shot = Frame(app);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(IsGrey(shot->At(320, 568)));
  EXPECT_TRUE(IsRed(shot->At(static_cast<int>(320 + 1.0f * k / 9), 568)));
  // The cube's side shows (shaded apart from its front), the face beyond it does not.
  gfx::Rgba8 side = shot->At(static_cast<int>(320 + 0.52f * k / 9.5f), 568);
  EXPECT_TRUE(side.r > 20 && side.g < 10);
  EXPECT_NE(side.r, shot->At(static_cast<int>(320 + 1.0f * k / 9), 568).r);
}

}  // namespace
