/*
 * Checks the geometry of the radar chart without any window: Compute turns attribute values, a
 * limit and a chart size into either a polygon or a single axis line, and Offset widens a polygon
 * for its rim. The tests use y pointing down, as on screen, so a rotation of -90 degrees points
 * up. Values scale to value / limit of kAnnulusWidth, measured from the chart's centre. The last
 * test passes Compute's polygon on to Offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "progress/brain_radar.h"

namespace game::brain_radar {
namespace {

using platform::Vec2;

// A square chart with its centre at (200, 200), which the expected coordinates below rely on.
constexpr Vec2 kChart{400, 400};
constexpr Vec2 kCentre{200, 200};

float Dist(Vec2 a, Vec2 b) { return (a - b).Length(); }

TEST(BrainRadarTest, AllZeroDrawsNothing) {
  const Shape s = Compute({}, 5, kChart);
  EXPECT_FALSE(s.polygonVisible);
  EXPECT_TRUE(s.polygon.empty());
  for (const AxisLine& l : s.lines) EXPECT_FALSE(l.visible);
}

// One value spans no area, so it is drawn as a line with a length of 4/10 of the ring. Attributes
// missing from the map count as 0.
TEST(BrainRadarTest, LogicAloneIsAnUpwardLineAndNoPolygon) {
  const Shape s = Compute({{BrainType::LOGIC, 4}}, 10, kChart);
  EXPECT_FALSE(s.polygonVisible);
  ASSERT_TRUE(s.lines[0].visible);
  EXPECT_NEAR(s.lines[0].rotation, -90.0f, 1e-3);
  EXPECT_NEAR(s.lines[0].width, kAnnulusWidth * 4 / 10, 1e-4);
  for (size_t i = 1; i < s.lines.size(); ++i) EXPECT_FALSE(s.lines[i].visible) << i;
}

// Each axis alone points its own way: up, then counter-clockwise as seen (y down).
TEST(BrainRadarTest, EachLoneAxisPointsItsWay) {
  struct Case {
    BrainType type;
    size_t axis;
    float degrees;
  };
  // Each axis lies 72 degrees beyond the one before: -90 - 72 * axis. The angles are compared as
  // plain numbers, so -378 must not be wrapped to -18.
  const Case cases[] = {{BrainType::LOGIC, 0, -90},
                        {BrainType::CREATIVE, 1, -162},
                        {BrainType::DIGITAL, 2, -234},
                        {BrainType::IMAGINATION, 3, -306},
                        {BrainType::ANALYSIS, 4, -378}};
  for (const Case& c : cases) {
    const Shape s = Compute({{c.type, 10}}, 10, kChart);
    ASSERT_TRUE(s.lines[c.axis].visible) << c.axis;
    EXPECT_NEAR(s.lines[c.axis].rotation, c.degrees, 1e-3) << c.axis;
    EXPECT_NEAR(s.lines[c.axis].width, kAnnulusWidth, 1e-4) << c.axis;
  }
}

// Counts the corners by position, so their order does not matter here. LOGIC lies at (200, 25) and
// CREATIVE 87.5 from the centre, at about (117, 173). The three zero axes in a row add a single
// centre point, not three.
TEST(BrainRadarTest, LogicAndCreativeMakeATriangleWithTheCentre) {
  const Shape s = Compute({{BrainType::LOGIC, 10}, {BrainType::CREATIVE, 5}}, 10, kChart);
  for (const AxisLine& l : s.lines) EXPECT_FALSE(l.visible);
  ASSERT_TRUE(s.polygonVisible);
  ASSERT_EQ(s.polygon.size(), 3u);
  int atCentre = 0, up = 0, upLeft = 0;
  for (Vec2 p : s.polygon) {
    if (Dist(p, kCentre) < 1e-3f) ++atCentre;
    if (std::abs(p.x - 200) < 1e-3f && std::abs(p.y - (200 - kAnnulusWidth)) < 1e-3f) ++up;
    if (p.x < 200 && p.y < 200 && std::abs(Dist(p, kCentre) - kAnnulusWidth / 2) < 1e-3f) ++upLeft;
  }
  EXPECT_EQ(atCentre, 1);
  EXPECT_EQ(up, 1);
  EXPECT_EQ(upLeft, 1);
}

// A full profile: five points on their axes at value/limit of the ring, given in the
// reverse of the axis order.
TEST(BrainRadarTest, KnownProfileGivesPointsOnTheirAxes) {
  const std::map<BrainType, int> values{{BrainType::LOGIC, 20},
                                        {BrainType::DIGITAL, 10},
                                        {BrainType::CREATIVE, 4},
                                        {BrainType::ANALYSIS, 16},
                                        {BrainType::IMAGINATION, 8}};
  const Shape s = Compute(values, 20, kChart);
  for (const AxisLine& l : s.lines) EXPECT_FALSE(l.visible);
  ASSERT_TRUE(s.polygonVisible);
  ASSERT_EQ(s.polygon.size(), 5u);
  // Drawing order: ANALYSIS, IMAGINATION, DIGITAL, CREATIVE, LOGIC.
  const struct {
    float radius;
    bool right, below;
  } want[] = {{175 * 16 / 20.0f, true, false},
              {175 * 8 / 20.0f, true, true},
              {175 * 10 / 20.0f, false, true},
              {175 * 4 / 20.0f, false, false},
              {175.0f, false, false}};
  for (size_t i = 0; i < 5; ++i) {
    const Vec2 p = s.polygon[i];
    EXPECT_NEAR(Dist(p, kCentre), want[i].radius, 1e-3) << i;
    // LOGIC lies on the vertical through the centre, where rounding decides whether x is above or
    // below 200. It gets a closeness check instead, and the two flags in its row are not used.
    if (i == 4) {
      EXPECT_NEAR(p.x, 200, 1e-3);
      continue;
    }
    EXPECT_EQ(p.x > 200, want[i].right) << i;
    EXPECT_EQ(p.y > 200, want[i].below) << i;
  }
  // LOGIC and DIGITAL's neighbours are 72 degrees apart as seen from the centre.
  const Vec2 a = s.polygon[4] - kCentre, b = s.polygon[3] - kCentre;
  // The dot product over both lengths gives the cosine of the angle between LOGIC and CREATIVE; 72
  // degrees is a fifth of the full circle.
  const float cosAB = (a.x * b.x + a.y * b.y) / (a.Length() * b.Length());
  EXPECT_NEAR(std::acos(cosAB) * 180 / 3.14159265f, 72.0f, 1e-2);
}

// DIGITAL is left out and lies between CREATIVE and IMAGINATION. Its corner falls to the centre
// instead of vanishing, otherwise the outline would cut straight across the empty axis.
TEST(BrainRadarTest, OneZeroAxisBetweenTwoValuesKeepsTheCentreAsADent) {
  const Shape s = Compute({{BrainType::LOGIC, 5}, {BrainType::CREATIVE, 5}, {BrainType::IMAGINATION, 5},
                           {BrainType::ANALYSIS, 5}},
                          5, kChart);
  ASSERT_TRUE(s.polygonVisible);
  ASSERT_EQ(s.polygon.size(), 5u);
  int atCentre = 0;
  for (Vec2 p : s.polygon) atCentre += Dist(p, kCentre) < 1e-3f;
  EXPECT_EQ(atCentre, 1);
}

// With a limit of 0 there is nothing to divide by, so the limit for the value 3 is used, which is
// 5. The line is 175 * 3 / 5 = 105 long.
TEST(BrainRadarTest, NoLimitYetUsesTheLimitOfTheGreatestValue) {
  const Shape s = Compute({{BrainType::LOGIC, 3}}, 0, kChart);
  ASSERT_TRUE(s.lines[0].visible);
  EXPECT_NEAR(s.lines[0].width, kAnnulusWidth * 3 / 5, 1e-4);
}

TEST(BrainRadarTest, ChartCentreIsHalfItsSize) {
  const Shape s = Compute({{BrainType::LOGIC, 5}, {BrainType::CREATIVE, 5}}, 5, {300, 500});
  ASSERT_TRUE(s.polygonVisible);
  int atCentre = 0;
  for (Vec2 p : s.polygon) atCentre += Dist(p, {150, 250}) < 1e-3f;
  EXPECT_EQ(atCentre, 1);
}

// ---- polygon offset

TEST(BrainRadarOffsetTest, SquareGrowsOnEverySideWhicheverItsWinding) {
  const std::vector<Vec2> cw{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Vec2> ccw{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  for (const auto& square : {cw, ccw}) {
    // Every side moves outwards by 3, which puts the corners at -3 and 13. If the direction
    // depended on the winding, one of the two squares would shrink.
    const auto out = Offset(square, 3);
    ASSERT_EQ(out.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(out[i].x, square[i].x == 0 ? -3 : 13, 1e-4) << i;
      EXPECT_NEAR(out[i].y, square[i].y == 0 ? -3 : 13, 1e-4) << i;
    }
  }
}

// Moving both edges of this narrow tip by 3 would make them meet about 300 away, as its half angle
// is only about 0.6 degrees. The limit keeps the corner within 9, and it must still move outwards.
TEST(BrainRadarOffsetTest, SharpSpikeIsHeldWithinThreeTimesTheOffset) {
  const std::vector<Vec2> spike{{0, 0}, {100, 1}, {0, 2}};
  const auto out = Offset(spike, 3);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_LE(Dist(out[1], spike[1]), 9.0f + 1e-3f);
  EXPECT_GT(out[1].x, spike[1].x);
}

// Two points or a flat line have no inside, hence no outward direction. The input must come back
// unchanged, which the exact comparison demands.
TEST(BrainRadarOffsetTest, TooFewPointsOrNoAreaStayAsTheyAre) {
  const std::vector<Vec2> two{{0, 0}, {5, 5}};
  EXPECT_EQ(Offset(two, 3), two);
  const std::vector<Vec2> flat{{0, 0}, {5, 0}, {10, 0}};
  EXPECT_EQ(Offset(flat, 3), flat);
}

TEST(BrainRadarOffsetTest, RadarPolygonRimLiesOutsideEveryPoint) {
  // ANALYSIS reaches only 35 between LOGIC at 175 and IMAGINATION at 157.5, so the polygon has an
  // inward corner there and the rim is tested on a dent as well.
  const Shape s = Compute({{BrainType::LOGIC, 10}, {BrainType::DIGITAL, 6}, {BrainType::CREATIVE, 8},
                           {BrainType::ANALYSIS, 2}, {BrainType::IMAGINATION, 9}},
                          10, kChart);
  const auto rim = Offset(s.polygon, kRimOffset);
  ASSERT_EQ(rim.size(), s.polygon.size());
  for (size_t i = 0; i < rim.size(); ++i) {
    EXPECT_GT(Dist(rim[i], kCentre), Dist(s.polygon[i], kCentre)) << i;
    EXPECT_GE(Dist(rim[i], s.polygon[i]), kRimOffset - 1e-3f) << i;
    EXPECT_LE(Dist(rim[i], s.polygon[i]), 3 * kRimOffset + 1e-3f) << i;
  }
}

}  // namespace
}  // namespace game::brain_radar
