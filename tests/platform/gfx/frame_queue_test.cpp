// The software renderer queues a frame's draws and cuts what later opaque draws
// cover: the picture must be exactly what drawing everything in order gives.
#include <gtest/gtest.h>

#include <memory>

#include "gfx_test_util.h"
#include "platform/gfx/sdl_renderer.h"

namespace gfx {
namespace {

using testing_util::HeadlessTest;
using testing_util::Near;

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// A 100x100 panel: an opaque body, its outer 10 pixels see-through.
std::shared_ptr<Image> Panel(Rgba8 body) {
  auto img = std::make_shared<Image>(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool rim = x < 10 || y < 10 || x >= 90 || y >= 90;
      img->SetPixel(x, y, rim ? Rgba8{body.r, body.g, body.b, 0} : body);
    }
  return img;
}

TEST_F(HeadlessTest, CoveredDrawsAreSkippedAndWhatShowsIsUnchanged) {
  r_->Clear(Color::White());
  r_->FillRect({0, 0, 640, 1136}, Color(1, 0, 0, 0.5f));  // a dim layer
  auto panel = Panel(kGreen);
  // A shadow wholly under the panel's body, then the panel.
  r_->FillRect({120, 120, 60, 60}, Color(0, 0, 0, 0.4f));
  r_->DrawImage(*panel, {}, Matrix2D::Translate(100, 100), {100, 100});
  // A translucent stack over the body keeps its order.
  r_->FillRect({130, 130, 20, 20}, Color(0, 0, 1, 0.5f));
  r_->FillRect({130, 130, 20, 20}, Color(1, 1, 1, 0.5f));
  auto img = r_->ReadPixels();
  ASSERT_TRUE(img);
  EXPECT_TRUE(Near(img->At(50, 50), Rgba8{255, 128, 128, 255}, 2)) << img->At(50, 50);
  EXPECT_TRUE(Near(img->At(104, 104), Rgba8{255, 128, 128, 255}, 2)) << "the rim shows the dim layer";
  EXPECT_TRUE(Near(img->At(160, 160), kGreen, 0)) << img->At(160, 160);
  EXPECT_TRUE(Near(img->At(140, 140), Rgba8{128, 191, 191, 255}, 2)) << img->At(140, 140);
  r_->Present();
  EXPECT_GE(r_->lastFrameStats().drawsHidden, 1) << "the shadow was never drawn";
}

TEST_F(HeadlessTest, AnOpaqueDrawHidesOnlyInsideItsClip) {
  r_->Clear(Color::White());
  r_->FillRect({0, 0, 200, 200}, Color(1, 0, 0, 1));
  r_->PushClip({0, 0, 50, 50});
  r_->FillRect({0, 0, 200, 200}, Color(0, 0, 1, 1));
  r_->PopClip();
  auto img = r_->ReadPixels();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->At(10, 10), kBlue);
  EXPECT_EQ(img->At(100, 100), kRed);
  EXPECT_EQ(img->At(300, 300), kWhite);
}

TEST_F(HeadlessTest, AnImageChangedBetweenTwoDrawsOfAFrameShowsBothVersions) {
  r_->Clear(Color::White());
  auto img = std::make_shared<Image>(10, 10, kRed);
  r_->DrawImage(*img, {}, Matrix2D::Translate(0, 0), {10, 10});
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) img->SetPixel(x, y, kGreen);
  r_->DrawImage(*img, {}, Matrix2D::Translate(50, 0), {10, 10});
  auto shot = r_->ReadPixels();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->At(5, 5), kRed);
  EXPECT_EQ(shot->At(55, 5), kGreen);
}

TEST_F(HeadlessTest, APartlyCoveredMeshShowsWhereItIsNotCovered) {
  r_->Clear(Color::White());
  Vertex tri[3] = {{{0, 0}, Color(0, 0, 1, 1), {}}, {{400, 0}, Color(0, 0, 1, 1), {}}, {{0, 400}, Color(0, 0, 1, 1), {}}};
  r_->DrawMesh(tri, 3, nullptr, 0, Matrix2D::Identity());
  r_->FillRect({0, 0, 100, 100}, Color(1, 0, 0, 1));
  // A mesh wholly under the fill goes.
  Vertex small[3] = {{{10, 10}, Color(0, 1, 0, 1), {}}, {{50, 10}, Color(0, 1, 0, 1), {}}, {{10, 50}, Color(0, 1, 0, 1), {}}};
  r_->DrawMesh(small, 3, nullptr, 0, Matrix2D::Identity());
  r_->FillRect({0, 0, 100, 100}, Color(1, 0, 0, 1));
  auto img = r_->ReadPixels();
  ASSERT_TRUE(img);
  EXPECT_EQ(img->At(50, 50), kRed);
  EXPECT_EQ(img->At(150, 150), kBlue);
  EXPECT_EQ(img->At(350, 350), kWhite);
  r_->Present();
  EXPECT_GE(r_->lastFrameStats().drawsHidden, 2);
}

}  // namespace
}  // namespace gfx
