// A pipe at rest is painted once into a picture and blitted: the picture must be the
// mesh's own pixels wherever it lands, so neighbouring pipes still meet seamlessly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/gfx/renderer.h"
#include "platform/gfx/sdl_host.h"
#include "ui/Plumber/pipe_art.h"

namespace game::plumber {
namespace {

using platform::Matrix2D;

class PipeArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = gfx::SdlHost::Create({.headless = true});
    ASSERT_TRUE(host);
  }
  std::shared_ptr<gfx::Image> Draw(PipeArt& art, const Matrix2D& m) {
    gfx::Renderer& r = *host->renderer();
    r.Clear(platform::Color::White());
    art.Draw(r, m, 1, false);
    auto img = r.ReadPixels();
    host->Present();
    return img;
  }
  std::unique_ptr<gfx::SdlHost> host;
};

TEST_F(PipeArtTest, APipeAtRestLooksTheSameFromItsPictureAsFromItsMesh) {
  const Matrix2D places[] = {
      Matrix2D::Compose({40, 40}, 0, {0.55f, 0.55f}),
      Matrix2D::Compose({40.3f, 60.7f}, 90, {0.55f, 0.55f}, {60, 60}),
      Matrix2D::Compose({200.5f, 100.25f}, 180, {1.2f, 1.2f}, {60, 60}),
      Matrix2D::Compose({100, 300}, 270, {0.8f, 0.8f}, {60, 60}),
  };
  for (PipeType type : {PipeType::KNEED, PipeType::TMODE, PipeType::START}) {
    PipeArt mesh(type), picture(type);
    mesh.SetPictures(false);
    mesh.SetColor(PipeColor::RED);
    picture.SetColor(PipeColor::RED);
    for (const Matrix2D& m : places) {
      auto want = Draw(mesh, m), got = Draw(picture, m);
      ASSERT_TRUE(want && got);
      int worst = 0;
      for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 420; ++x) {
          gfx::Rgba8 a = want->At(x, y), b = got->At(x, y);
          worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
      EXPECT_LE(worst, 2) << "type " << static_cast<int>(type) << " at " << m.tx << "," << m.ty;
    }
  }
}

TEST_F(PipeArtTest, APictureIsPaintedOncePerLookAndTurningDrawsTheMesh) {
  PipeArt art(PipeType::STRAIGHT);
  art.SetColor(PipeColor::BLUE);
  const Matrix2D rest = Matrix2D::Compose({50, 50}, 90, {0.5f, 0.5f}, {60, 60});
  for (int i = 0; i < 3; ++i) Draw(art, rest);
  EXPECT_EQ(art.picturesPainted(), 1);
  Draw(art, Matrix2D::Compose({50, 50}, 45, {0.5f, 0.5f}, {60, 60}));  // mid-turn
  EXPECT_EQ(art.picturesPainted(), 1);
  Draw(art, Matrix2D::Compose({50, 50}, 180, {0.5f, 0.5f}, {60, 60}));
  EXPECT_EQ(art.picturesPainted(), 2);
  art.BlendTo(PipeColor::RED);
  art.SetBlend(0.5f);
  Draw(art, Matrix2D::Compose({50, 50}, 180, {0.5f, 0.5f}, {60, 60}));  // blending: the mesh
  EXPECT_EQ(art.picturesPainted(), 2);
  art.SetBlend(1);
  Draw(art, Matrix2D::Compose({50, 50}, 180, {0.5f, 0.5f}, {60, 60}));
  EXPECT_EQ(art.picturesPainted(), 3);
}

}  // namespace
}  // namespace game::plumber
