// A pipe at rest is painted once into a picture and blitted: the picture must be the
// mesh's own pixels wherever it lands, so neighbouring pipes still meet seamlessly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gfx/renderer.h"
#include "platform/gfx/sdl_host.h"
#include "modes/plumber/views/pipe_art.h"

namespace game::plumber {
namespace {

using platform::Matrix2D;

class PipeArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = gfx::SdlHost::Create({.headless = true});
    ASSERT_TRUE(host);
  }
  std::shared_ptr<gfx::Image> Draw(PipeArt& art, const Matrix2D& m) { return Draw({&art}, {m}); }
  std::shared_ptr<gfx::Image> Draw(std::vector<PipeArt*> arts, std::vector<Matrix2D> places) {
    gfx::Renderer& r = *host->renderer();
    r.Clear(platform::Color::White());
    for (size_t i = 0; i < arts.size(); ++i) arts[i]->Draw(r, places[i < places.size() ? i : 0], 1, false);
    auto img = r.ReadPixels();
    host->Present();
    return img;
  }
  std::unique_ptr<gfx::SdlHost> host;
};

// Pixels where two pictures differ by more than `levels` in a channel, and the
// pixels either one paints at all.
std::pair<int, int> Differences(const gfx::Image& a, const gfx::Image& b, int levels) {
  int differ = 0, painted = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      gfx::Rgba8 p = a.At(x, y), q = b.At(x, y);
      const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      differ += d > levels;
      painted += p.r != 255 || p.g != 255 || p.b != 255 || q.r != 255 || q.g != 255 || q.b != 255;
    }
  return {differ, painted};
}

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
      auto want = Draw(mesh, {m}), got = Draw(picture, {m});
      ASSERT_TRUE(want && got);
      // The triangles land on the same pixels: at most an odd pixel on an edge differs.
      auto [differ, painted] = Differences(*want, *got, 24);
      EXPECT_GT(painted, 1000);
      EXPECT_LE(differ, painted / 100) << "type " << static_cast<int>(type) << " at " << m.tx << "," << m.ty;
    }
  }
  // Three pipes in a row at a fraction of a pixel meet as the meshes do: no seam.
  PipeArt a(PipeType::STRAIGHT), b(PipeType::STRAIGHT), c(PipeType::STRAIGHT);
  PipeArt ma(PipeType::STRAIGHT), mb(PipeType::STRAIGHT), mc(PipeType::STRAIGHT);
  std::vector<Matrix2D> row;
  for (int i = 0; i < 3; ++i)
    row.push_back(Matrix2D::Compose({30.4f + 66.67f * static_cast<float>(i) + 33.3f, 90.6f + 33.3f}, 90,
                                    {0.5555f, 0.5555f}, {60, 60}));
  for (PipeArt* p : {&ma, &mb, &mc}) p->SetPictures(false);
  auto want = Draw({&ma, &mb, &mc}, row), got = Draw({&a, &b, &c}, row);
  ASSERT_TRUE(want && got);
  auto [differ, painted] = Differences(*want, *got, 24);
  EXPECT_LE(differ, painted / 100);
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
