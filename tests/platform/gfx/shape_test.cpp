// Shapes: the coverage rasterizer, the cached rasters against plain triangles, and
// the cache's sharing, bounds and budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gfx_test_util.h"
#include "platform/gfx/coverage.h"
#include "platform/gfx/sdl_renderer.h"
#include "platform/gfx/shape.h"

namespace gfx {
namespace {

using testing_util::HeadlessTest;

std::vector<int> Row(const std::vector<uint8_t>& cover, int w, int y) {
  return {cover.begin() + y * w, cover.begin() + (y + 1) * w};
}

TEST(CoverageRasterTest, EachPixelGetsTheShareOfItsAreaInside) {
  CoverageRaster raster;
  std::vector<uint8_t> cover;

  // A rect from x = 1.5 to 3.25 over whole rows: half, full, a quarter.
  raster.Reset(5, 2);
  const Vec2 rect[] = {{1.5f, 0}, {3.25f, 0}, {3.25f, 2}, {1.5f, 2}};
  raster.AddPolygon(rect, 4);
  raster.Render(cover);
  EXPECT_EQ(Row(cover, 5, 0), (std::vector<int>{0, 128, 255, 64, 0}));
  EXPECT_EQ(Row(cover, 5, 1), Row(cover, 5, 0));

  // A ring: the inner square turns the other way and cancels the outer one.
  raster.Reset(8, 8);
  const Vec2 outer[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
  const Vec2 inner[] = {{2, 2}, {2, 6}, {6, 6}, {6, 2}};
  raster.AddPolygon(outer, 4);
  raster.AddPolygon(inner, 4);
  raster.Render(cover);
  EXPECT_EQ(cover[1 * 8 + 1], 255);
  EXPECT_EQ(cover[4 * 8 + 4], 0);
  EXPECT_EQ(cover[7 * 8 + 4], 255);

  // Triangles of either turn unite where they overlap, neither cancelling nor adding up.
  raster.Reset(4, 4);
  raster.AddTriangle({0, 0}, {4, 0}, {0, 4});
  raster.AddTriangle({0, 0}, {0, 4}, {4, 0});  // the same, turned the other way
  raster.AddTriangle({4, 4}, {4, 0}, {0, 4});
  raster.Render(cover);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(cover[static_cast<size_t>(i)], 255) << i;

  // A diagonal edge through a pixel's corners covers half of it; paths outside the
  // grid cover nothing and do no harm.
  raster.Reset(2, 2);
  raster.AddTriangle({0, 0}, {2, 2}, {0, 2});
  const Vec2 far[] = {{-50, -50}, {-40, -50}, {-40, -40}};
  raster.AddPolygon(far, 3);
  raster.Render(cover);
  EXPECT_NEAR(cover[0], 128, 2);
  EXPECT_EQ(cover[1], 0);
  EXPECT_EQ(cover[2], 255);
  EXPECT_NEAR(cover[3], 128, 2);
}

ShapeDesc Round(float w, float h, float radius, Rgba8 fill) {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::RoundRect;
  d.size = {w, h};
  d.fill = fill;
  d.radius = {radius, radius, radius, radius};
  return d;
}

struct ShapeCase {
  std::string name;
  ShapeDesc desc;
  float rotation = 0;  // degrees about the shape's middle
};

std::vector<ShapeCase> ShapeCases() {
  const Rgba8 teal{62, 185, 174, 255}, orange{245, 166, 35, 255}, dark{51, 51, 51, 255};
  std::vector<ShapeCase> out;
  out.push_back({"round_rect", Round(120, 80, 20, teal)});
  ShapeDesc outlined = Round(120, 80, 24, orange);
  outlined.line = dark;
  outlined.lineSize = 6;
  out.push_back({"round_rect_outlined", outlined});
  ShapeDesc ellipse;
  ellipse.kind = ShapeDesc::Kind::Ellipse;
  ellipse.size = {110, 70};
  ellipse.fill = teal;
  out.push_back({"ellipse", ellipse});
  ShapeDesc concave;
  concave.kind = ShapeDesc::Kind::Polygon;
  concave.size = {100, 100};
  concave.fill = orange;
  concave.points = {{0, 0}, {100, 0}, {100, 100}, {50, 40}, {0, 100}};
  out.push_back({"concave_polygon", concave});
  ShapeDesc star;
  star.kind = ShapeDesc::Kind::RegularPolygon;
  star.size = {100, 100};
  star.fill = teal;
  star.sides = 10;
  star.distances = {1, 0.45f, 1, 0.45f, 1, 0.45f, 1, 0.45f, 1, 0.45f};
  star.line = dark;
  star.lineSize = 3;
  out.push_back({"star_outlined", star});
  ShapeDesc rect;
  rect.kind = ShapeDesc::Kind::Rect;
  rect.size = {100, 60};
  rect.fill = orange;
  out.push_back({"turned_rect", rect, 30});
  ShapeDesc line;
  line.kind = ShapeDesc::Kind::Line;
  line.size = {120, 50};
  line.line = dark;
  line.lineSize = 8;
  out.push_back({"line", line});
  return out;
}

class ShapeDrawTest : public HeadlessTest, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  // The shape drawn over a grey ground at (40, 40), read back.
  std::shared_ptr<Image> Draw(bool cached) {
    const ShapeCase& c = GetParam();
    r_->shapes().SetEnabled(cached);
    r_->Clear(Color::Rgb(0x808080));
    const Vec2 mid = c.desc.size * 0.5f;
    Matrix2D m = Matrix2D::Compose({40 + mid.x, 40 + mid.y}, c.rotation, {1, 1}, mid);
    ShapeHold held;
    r_->DrawShape(c.desc, m, 1, false, held);
    auto img = r_->ReadPixels();
    r_->Present();
    r_->shapes().SetEnabled(true);
    return img;
  }
};

TEST_P(ShapeDrawTest, TheRasterIsThePlainShapeWithItsEdgesBlended) {
  auto plain = Draw(false), smooth = Draw(true);
  ASSERT_TRUE(plain && smooth);
  const ShapeDesc& d = GetParam().desc;
  const Rgba8 ground{128, 128, 128, 255};
  std::vector<Rgba8> inks = {ground};
  if (d.filled()) inks.push_back(d.fill);
  if (d.stroked()) inks.push_back(d.line);
  int edges = 0, blended = 0, plainBlended = 0;
  for (int y = 2; y < 300; ++y)
    for (int x = 2; x < 300; ++x) {
      // Away from the edges (the plain picture is the same all around), both agree.
      bool uniform = true;
      const Rgba8 p = plain->At(x, y);
      for (int dy = -2; dy <= 2 && uniform; ++dy)
        for (int dx = -2; dx <= 2 && uniform; ++dx) uniform = plain->At(x + dx, y + dy) == p;
      const Rgba8 q = smooth->At(x, y);
      if (uniform) {
        ASSERT_TRUE(testing_util::Near(p, q, 1)) << "at " << x << "," << y << ": " << p << " vs " << q;
        continue;
      }
      // On them, the raster's pixel lies between the colours that meet there.
      ++edges;
      auto between = [&](uint8_t Rgba8::*ch) {
        int lo = 255, hi = 0;
        for (const Rgba8& k : inks) {
          lo = std::min<int>(lo, k.*ch);
          hi = std::max<int>(hi, k.*ch);
        }
        return q.*ch >= lo - 1 && q.*ch <= hi + 1;
      };
      ASSERT_TRUE(between(&Rgba8::r) && between(&Rgba8::g) && between(&Rgba8::b))
          << "at " << x << "," << y << ": " << q;
      auto mix = [&](Rgba8 c) {
        return std::none_of(inks.begin(), inks.end(), [&](const Rgba8& k) { return testing_util::Near(k, c, 4); });
      };
      blended += mix(q);
      plainBlended += mix(p);
    }
  EXPECT_GT(edges, 0);
  // Smoothed: where plain triangles give only the shape's own colours, curved and
  // slanted edges now mix them.
  EXPECT_EQ(plainBlended, 0);
  EXPECT_GE(blended, 16) << edges << " edge pixels";
}

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeDrawTest, ::testing::ValuesIn(ShapeCases()),
                         [](const auto& info) { return info.param.name; });

TEST(ShapeCacheTest, OneRasterServesEveryDrawOfTheSameShape) {
  ShapeCache cache;
  const ShapeDesc a = Round(100, 60, 12, {255, 255, 255, 255});
  auto h1 = cache.Acquire(a, a.Hash(), Matrix2D::Identity(), false);
  auto h2 = cache.Acquire(a, a.Hash(), Matrix2D::Identity(), false);
  ASSERT_TRUE(h1 && h1->raster.image);
  EXPECT_EQ(h1, h2);
  EXPECT_EQ(cache.rasterized(), 1u);
  // Another scale or the gray state is another raster; the same again is not.
  auto big = cache.Acquire(a, a.Hash(), Matrix2D::Scale(2, 2), false);
  ASSERT_TRUE(big && big->raster.image);
  EXPECT_EQ(big->raster.image->width(), 2 * h1->raster.image->width());
  cache.Acquire(a, a.Hash(), Matrix2D::Identity(), true);
  EXPECT_EQ(cache.rasterized(), 3u);
  EXPECT_TRUE(cache.Use(h1, Matrix2D::Identity(), false));
  EXPECT_FALSE(cache.Use(h1, Matrix2D::Scale(2, 2), false));
  // A handle of another cache is no handle of this one.
  ShapeCache other;
  EXPECT_FALSE(other.Use(h1, Matrix2D::Identity(), false));
}

TEST_F(HeadlessTest, FillColoursShareARasterAndOutlineColoursDoNot) {
  Renderer& r = *r_;
  ShapeCache& cache = r.shapes();
  r.Clear(Color::White());
  ShapeDesc d = Round(80, 80, 16, {255, 0, 0, 255});
  ShapeHold held;
  r.DrawShape(d, Matrix2D::Translate(10, 10), 1, false, held);
  const uint64_t first = cache.rasterized();
  d.fill = {0, 0, 255, 255};
  r.DrawShape(d, Matrix2D::Translate(10, 10), 1, false, held);
  ShapeHold other;
  r.DrawShape(d, Matrix2D::Translate(200, 10), 0.5f, true, other);  // faded and grey: tinted too
  EXPECT_EQ(cache.rasterized(), first);
  EXPECT_EQ(held.entry, other.entry);
  // The faded grey blue over white: (0.114 * 255) / 2 + 255 / 2.
  auto img = r.ReadPixels();
  ASSERT_TRUE(img);
  EXPECT_TRUE(testing_util::Near(img->At(240, 50), Rgba8{142, 142, 142, 255}, 3)) << img->At(240, 50);
  d.line = {0, 0, 0, 255};
  d.lineSize = 4;
  r.DrawShape(d, Matrix2D::Translate(10, 10), 1, false, held);
  d.line = {255, 255, 255, 255};
  r.DrawShape(d, Matrix2D::Translate(10, 10), 1, false, held);
  EXPECT_EQ(cache.rasterized(), first + 2);
}

TEST_F(HeadlessTest, AShapeOnTheMoveIsCarriedByItsRasterAndRasterizedAgainAtRest) {
  SdlRenderer& r = *r_;
  ShapeCache& cache = r.shapes();
  const ShapeDesc d = Round(100, 100, 20, {255, 0, 0, 255});
  ShapeHold hold;
  auto frame = [&](float degrees) {
    r.DrawShape(d, Matrix2D::Compose({200, 200}, degrees, {1, 1}, {50, 50}), 1, false, hold);
    r.Present();
  };
  frame(0);
  const uint64_t first = cache.rasterized();
  for (int i = 1; i <= 20; ++i) frame(static_cast<float>(i) * 3);  // a spin
  EXPECT_EQ(cache.rasterized(), first) << "no raster while it turns";
  frame(60);
  frame(60);
  EXPECT_EQ(cache.rasterized(), first + 1) << "one for where it came to rest";
  frame(60);
  EXPECT_EQ(cache.rasterized(), first + 1);
}

TEST_F(HeadlessTest, ABusyFirstFrameIsSmoothAndARasterOverBudgetWaitsBehindTheOldOne) {
  SdlRenderer& r = *r_;
  ShapeCache& cache = r.shapes();
  cache.SetLimits(size_t{32} << 20, 60 * 60);  // less than one shape's raster per frame
  r.Clear(Color::White());
  std::vector<ShapeHold> holds(12);
  auto drawAll = [&](float scale) {
    for (size_t i = 0; i < holds.size(); ++i) {
      // Twelve different looks: none shares a raster with another.
      const ShapeDesc d = Round(60, 60 - static_cast<float>(i), 12, {255, 0, 0, 255});
      r.DrawShape(d, Matrix2D::Translate(10 + 70 * static_cast<float>(i % 6), 10 + 80 * static_cast<float>(i / 6)) *
                         Matrix2D::Scale(scale, scale),
                  1, false, holds[i]);
    }
  };
  const uint64_t before = cache.rasterized();
  drawAll(1);
  EXPECT_EQ(cache.rasterized(), before + holds.size()) << "every shape's first raster is made at once";
  // A rasterized round corner has partly covered pixels; plain triangles have none.
  auto img = r.ReadPixels();
  ASSERT_TRUE(img);
  int partial = 0;
  for (int x = 360; x < 368; ++x)  // the last shape's top left corner
    for (int y = 90; y < 98; ++y)
      if (img->At(x, y).g > 10 && img->At(x, y).g < 245) ++partial;
  EXPECT_GT(partial, 0) << "the last shape's corner is smooth";
  r.Present();
  // Resized at rest: over the budget the old rasters carry the shapes for a frame.
  drawAll(1.1f);
  r.Present();
  drawAll(1.1f);
  const uint64_t resized = cache.rasterized();
  EXPECT_LT(resized, before + 2 * holds.size()) << "the budget paces the new rasters";
  img = r.ReadPixels();
  ASSERT_TRUE(img);
  EXPECT_TRUE(testing_util::Near(img->At(10 + 70 * 5 + 33, 10 + 80 + 30), Rgba8{255, 0, 0, 255}, 3))
      << "a shape waiting for its raster is still drawn";
  for (int i = 0; i < 20; ++i) {
    r.Present();
    drawAll(1.1f);
  }
  EXPECT_EQ(cache.rasterized(), before + 2 * holds.size()) << "each gets its new raster in turn";
}

TEST(ShapeCacheTest, BytesAreBoundedAndTheLeastRecentlyDrawnGoFirst) {
  ShapeCache cache;
  const ShapeDesc a = Round(64, 64, 8, {255, 255, 255, 255});
  const ShapeDesc b = Round(64, 63, 8, {255, 255, 255, 255});
  const ShapeDesc c = Round(64, 62, 8, {255, 255, 255, 255});
  cache.SetLimits(size_t{64} * 64 * 4 * 2 + 100, size_t{1} << 20);  // room for two
  auto ha = cache.Acquire(a, a.Hash(), Matrix2D::Identity(), false);
  auto hb = cache.Acquire(b, b.Hash(), Matrix2D::Identity(), false);
  cache.EndFrame();
  EXPECT_TRUE(cache.Use(ha, Matrix2D::Identity(), false));  // a drawn again, b not
  cache.EndFrame();
  auto hc = cache.Acquire(c, c.Hash(), Matrix2D::Identity(), false);
  EXPECT_EQ(cache.entries(), 2u);
  EXPECT_LE(cache.bytes(), size_t{64} * 64 * 4 * 2 + 100);
  EXPECT_TRUE(cache.Use(ha, Matrix2D::Identity(), false));
  EXPECT_FALSE(cache.Use(hb, Matrix2D::Identity(), false)) << "b went";
  EXPECT_FALSE(hb->raster.image);
  // What is drawn in the frame stays, even over the limit, until the frame ends.
  cache.SetLimits(1, size_t{1} << 20);
  EXPECT_TRUE(cache.Use(hc, Matrix2D::Identity(), false));
  EXPECT_EQ(cache.entries(), 2u);
  cache.EndFrame();
  EXPECT_EQ(cache.entries(), 0u);
}

TEST(ShapeCacheTest, RasterizingWaitsForTheNextFrameOnceTheFramesBudgetIsSpent) {
  ShapeCache cache;
  cache.SetLimits(size_t{32} << 20, 100 * 100);
  const ShapeDesc a = Round(90, 90, 8, {255, 255, 255, 255});
  const ShapeDesc b = Round(90, 89, 8, {255, 255, 255, 255});
  ASSERT_TRUE(cache.Acquire(a, a.Hash(), Matrix2D::Identity(), false));  // the first always gets made
  EXPECT_FALSE(cache.Acquire(b, b.Hash(), Matrix2D::Identity(), false));
  EXPECT_TRUE(cache.Acquire(b, b.Hash(), Matrix2D::Scale(2, 2), false, /*deferrable=*/false))
      << "a shape with nothing to show yet is made at once";
  EXPECT_TRUE(cache.Acquire(a, a.Hash(), Matrix2D::Identity(), false)) << "made ones cost nothing";
  cache.EndFrame();
  EXPECT_TRUE(cache.Acquire(b, b.Hash(), Matrix2D::Identity(), false));
}

}  // namespace
}  // namespace gfx
