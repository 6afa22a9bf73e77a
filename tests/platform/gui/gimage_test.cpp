/*
 * Checks the polygon that RadialFillPolygon writes for a radially filled 100x100 box. Each table
 * row is judged by area and by two points, one that must lie in the triangle fan around the first
 * vertex and one that must not. Area alone could not tell a clockwise sweep from its mirror image.
 */
#include "platform/gui/gimage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace gui {
namespace {

// Shoelace sum: the modulo joins the last vertex back to the first, and fabs makes the result the
// same for either winding.
float FanArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2;
}

struct RadialCase {
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;  // of a 100x100 box
  Vec2 inside, outside;
};

TEST(RadialFillTest, FanCoversTheSweptShareOfTheBox) {
  const RadialCase cases[] = {
      {FillMethod::Radial360, FillOrigin::RadialTop, true, 0.25f, 2500, {70, 30}, {30, 30}},
      {FillMethod::Radial360, FillOrigin::RadialTop, false, 0.25f, 2500, {30, 30}, {70, 30}},
      {FillMethod::Radial360, FillOrigin::RadialTop, true, 0.75f, 7500, {20, 80}, {10, 40}},
      {FillMethod::Radial360, FillOrigin::RadialTop, true, 1.0f, 10000, {10, 10}, {-1, -1}},
      {FillMethod::Radial180, FillOrigin::RadialTop, true, 0.5f, 5000, {90, 50}, {10, 50}},
      {FillMethod::Radial180, FillOrigin::RadialLeft, true, 0.5f, 5000, {50, 10}, {50, 90}},
      {FillMethod::Radial90, FillOrigin::TopLeft, true, 0.5f, 5000, {90, 50}, {50, 90}},
      {FillMethod::Radial90, FillOrigin::BottomRight, false, 0.5f, 5000, {50, 10}, {10, 50}},
  };
  for (const auto& c : cases) {
    std::vector<Vec2> fan;
    RadialFillPolygon(c.method, c.origin, c.clockwise, c.amount, {100, 100}, fan);
    ASSERT_GE(fan.size(), 3u);
    EXPECT_NEAR(FanArea(fan), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
    // Inside test: the point lies in one of the fan's triangles.
    auto inFan = [&](Vec2 p) {
      for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vec2 a = fan[0], b = fan[i], d = fan[i + 1];
        float s1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        float s2 = (d.x - b.x) * (p.y - b.y) - (d.y - b.y) * (p.x - b.x);
        float s3 = (a.x - d.x) * (p.y - d.y) - (a.y - d.y) * (p.x - d.x);
        // Three cross products of one sign mean inside. Both signs are accepted because the
        // winding follows the fill direction, and a zero, a point on an edge, counts as inside.
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
      }
      return false;
    };
    EXPECT_TRUE(inFan(c.inside)) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_FALSE(inFan(c.outside)) << static_cast<int>(c.method) << " " << c.amount;
  }
  // A zero amount must leave the vector empty, not holding a degenerate fan.
  std::vector<Vec2> none;
  RadialFillPolygon(FillMethod::Radial360, 0, true, 0, {100, 100}, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace gui
