#include "platform/geometry/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <string>

namespace geom {
namespace {

const double kRoot2 = std::sqrt(2.0);

// The same outline with other first vertices and in the other direction: every
// result must hold for all of them.
std::vector<Polygon> Variants(const Polygon& p) {
  std::vector<Polygon> out;
  for (int reversed = 0; reversed < 2; ++reversed) {
    Polygon base = p;
    if (reversed) std::reverse(base.begin(), base.end());
    for (size_t start = 0; start < base.size(); ++start) {
      Polygon v = base;
      std::rotate(v.begin(), v.begin() + start, v.end());
      out.push_back(v);
    }
  }
  return out;
}

// Equal outlines up to the first vertex and direction, to the grid's precision.
bool SameOutline(const Polygon& a, const Polygon& b) {
  if (a.size() != b.size()) return false;
  for (const Polygon& v : Variants(b)) {
    bool same = true;
    for (size_t i = 0; i < a.size() && same; ++i)
      same = std::abs(a[i].x - v[i].x) < 2 / kScale && std::abs(a[i].y - v[i].y) < 2 / kScale;
    if (same) return true;
  }
  return false;
}

std::string Show(const std::vector<Polygon>& polygons) {
  std::string s;
  for (const Polygon& p : polygons) {
    s += "[";
    for (const Point& q : p) s += " (" + std::to_string(q.x) + ", " + std::to_string(q.y) + ")";
    s += " ]";
  }
  return s;
}

const Polygon kUnit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// L of three unit cells: one reflex corner at (1, 1).
const Polygon kEll = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// Square with a 45-degree wedge cut out of its bottom: a 45-degree corner at (2, 2)
// and a 315-degree one at (1, 1).
const Polygon kWedged = {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {1, 2}, {0, 2}};
const Polygon kTriangle = {{0, 0}, {2, 0}, {0, 2}};
// U open at the top: arms x in [0, 1] and [2, 3], joined below y = 2.
const Polygon kCup = {{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}};
// The same with a pointed bottom to the gap, down to (1.5, 2.5).
const Polygon kVCup = {{0, 0}, {1, 0}, {1, 2}, {1.5, 2.5}, {2, 2}, {2, 0}, {3, 0}, {3, 3}, {0, 3}};

TEST(GeometryTest, BoundsTranslationAndArea) {
  const Bounds b = GetBounds(Translate(kEll, {3.5, -1}));
  EXPECT_EQ(b.min, (Point{3.5, -1}));
  EXPECT_DOUBLE_EQ(b.width, 2);
  EXPECT_DOUBLE_EQ(b.height, 2);
  const Bounds none = GetBounds({});
  EXPECT_EQ(none.min, (Point{}));
  EXPECT_EQ(none.width, 0);

  struct Case {
    const Polygon* polygon;
    double area;
  };
  const Case cases[] = {{&kUnit, 1}, {&kEll, 3}, {&kWedged, 3.5}, {&kTriangle, 2}, {&kCup, 7}};
  for (const Case& c : cases)
    for (const Polygon& v : Variants(*c.polygon)) {
      EXPECT_DOUBLE_EQ(Area(v), c.area);
      EXPECT_DOUBLE_EQ(Area(Translate(v, {1000.25, -300.5})), c.area);
    }
  EXPECT_EQ(Area({{0, 0}, {1, 1}}), 0);
}

// Offsets keep corners sharp and exact, for convex and concave outlines, square and
// 45-degree corners, shrinking and growing, whatever the vertex order.
TEST(GeometryTest, OffsetsAreExactOnEverySide) {
  const double d = 0.05, e = d * (1 + kRoot2);
  struct Case {
    const char* name;
    Polygon polygon;
    double distance;
    Polygon expected;
  };
  const Case cases[] = {
      {"square in", kUnit, -d, {{d, d}, {1 - d, d}, {1 - d, 1 - d}, {d, 1 - d}}},
      {"square out", kUnit, 0.01, {{-0.01, -0.01}, {1.01, -0.01}, {1.01, 1.01}, {-0.01, 1.01}}},
      {"triangle in", kTriangle, -d, {{d, d}, {2 - e, d}, {d, 2 - e}}},
      {"triangle out", kTriangle, d, {{-d, -d}, {2 + e, -d}, {-d, 2 + e}}},
      {"ell in", kEll, -0.1,
       {{0.1, 0.1}, {1.9, 0.1}, {1.9, 0.9}, {0.9, 0.9}, {0.9, 1.9}, {0.1, 1.9}}},
      {"ell out", kEll, 0.1,
       {{-0.1, -0.1}, {2.1, -0.1}, {2.1, 1.1}, {1.1, 1.1}, {1.1, 2.1}, {-0.1, 2.1}}},
      {"square with a mid-edge and a repeated vertex",
       {{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}}, -d,
       {{d, d}, {1 - d, d}, {1 - d, 1 - d}, {d, 1 - d}}},
      {"wedged in", kWedged, -d,
       {{d, d}, {2 - d, d}, {2 - d, 2 - e}, {1 - d, 1 - e}, {1 - d, 2 - d}, {d, 2 - d}}},
  };
  for (const Case& c : cases) {
    std::vector<Polygon> first;
    for (const Polygon& v : Variants(Translate(c.polygon, {7, 3}))) {
      const std::vector<Polygon> got = Offset(v, c.distance);
      ASSERT_EQ(got.size(), 1u) << c.name;
      EXPECT_TRUE(SameOutline(got[0], Translate(c.expected, {7, 3}))) << c.name << Show(got);
      // The same vertex list whatever the input's order.
      if (first.empty()) first = got;
      EXPECT_EQ(got, first) << c.name;
    }
  }
}

TEST(GeometryTest, ShrinkSplitsAtThinNecksAndRemovesThinPieces) {
  const Polygon sliver = {{0, 0}, {3, 0}, {3, 0.09}, {0, 0.09}};
  EXPECT_TRUE(Offset(sliver, -0.05).empty());
  EXPECT_EQ(Offset(sliver, -0.04).size(), 1u);
  const Polygon needle = {{0, 0}, {3, 0}, {0, 0.05}};
  EXPECT_TRUE(Offset(needle, -0.05).empty());

  // Two unit squares joined by a neck 0.08 high.
  const Polygon dumbbell = {{0, 0}, {1, 0}, {1, 0.46}, {2, 0.46}, {2, 0}, {3, 0},
                            {3, 1},  {2, 1}, {2, 0.54}, {1, 0.54}, {1, 1}, {0, 1}};
  for (const Polygon& v : Variants(dumbbell)) {
    const std::vector<Polygon> parts = Offset(v, -0.05);
    ASSERT_EQ(parts.size(), 2u) << Show(parts);
    EXPECT_NEAR(Area(parts[0]) + Area(parts[1]), 2 * 0.9 * 0.9, 1e-9);
  }
  // A room reached through a slot 0.02 wide: grown, the slot closes and the room
  // would be a hole; the outline alone is left.
  const Polygon room = {{0, 0}, {1.49, 0}, {1.49, 1}, {1, 1}, {1, 2},  {2, 2},
                        {2, 1}, {1.51, 1}, {1.51, 0}, {3, 0}, {3, 3}, {0, 3}};
  const std::vector<Polygon> grown = Offset(room, 0.05);
  ASSERT_EQ(grown.size(), 1u) << Show(grown);
  EXPECT_TRUE(SameOutline(grown[0], {{-0.05, -0.05}, {3.05, -0.05}, {3.05, 3.05}, {-0.05, 3.05}}));
  EXPECT_TRUE(Offset({{0, 0}, {1, 1}}, -0.05).empty());
  EXPECT_TRUE(Offset({}, 0.05).empty());
}

TEST(GeometryTest, LocateSeparatesBoundaryFromInsideAndOutside) {
  struct Case {
    const Polygon* polygon;
    Point point;
    Where where;
  };
  const Polygon diamond = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
  const Case cases[] = {
      {&kUnit, {0.5, 0.5}, Where::Inside},
      {&kUnit, {1, 0.5}, Where::OnEdge},
      {&kUnit, {1, 1}, Where::OnEdge},
      {&kUnit, {1.000001, 0.5}, Where::Outside},
      {&kUnit, {0.999999, 0.5}, Where::Inside},
      // Level with vertices: the ray must not count them twice.
      {&diamond, {0.5, 1}, Where::Inside},
      {&diamond, {-0.5, 1}, Where::Outside},
      {&diamond, {2.5, 1}, Where::Outside},
      {&diamond, {0, 1}, Where::OnEdge},
      {&diamond, {0.5, 0.5}, Where::OnEdge},
      {&kCup, {1.5, 1}, Where::Outside},
      {&kCup, {1.5, 2}, Where::OnEdge},
      {&kCup, {1.5, 2.5}, Where::Inside},
      {&kCup, {0.5, 2}, Where::Inside},
      {&kCup, {2.5, 1}, Where::Inside},
      {&kCup, {-1, 2}, Where::Outside},
      {&kVCup, {1.5, 2}, Where::Outside},
      {&kVCup, {1.5, 2.5}, Where::OnEdge},
      {&kVCup, {1.5, 2.6}, Where::Inside},
      {&kWedged, {1.2, 1.8}, Where::Outside},
      {&kWedged, {1.8, 1.2}, Where::Inside},
      {&kWedged, {1.5, 1.5}, Where::OnEdge},
  };
  for (const Case& c : cases)
    for (const Polygon& v : Variants(*c.polygon))
      EXPECT_EQ(Locate(c.point, v), c.where) << c.point.x << ", " << c.point.y;
  EXPECT_EQ(Locate({0, 0}, {}), Where::Outside);
}

TEST(GeometryTest, SegmentsIntersectCountsTouchingAndOverlap) {
  struct Case {
    Point a, b, c, d;
    bool meet;
  };
  const Case cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},          // cross
      {{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},          // shared end
      {{0, 0}, {2, 0}, {1, 0}, {1, 1}, true},          // T
      {{0, 0}, {2, 0}, {1, 0}, {3, 0}, true},          // collinear overlap
      {{0, 0}, {1, 0}, {1, 0}, {2, 0}, true},          // collinear, end to end
      {{0, 0}, {1, 0}, {1.000001, 0}, {2, 0}, false},  // collinear, apart
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},         // parallel
      {{0, 0}, {2, 0}, {1, 0.000001}, {1, 1}, false},  // just above
      {{0, 0}, {2, 2}, {0, 2}, {0.999999, 1.000001}, false},
      {{-900, -900}, {900, 900}, {-900, 900}, {900, -900}, true},
      {{0, 0}, {0, 0}, {0, 0}, {1, 1}, true},          // a point on a segment
  };
  for (const Case& c : cases) {
    // Either order of segments and of their ends.
    EXPECT_EQ(SegmentsIntersect(c.a, c.b, c.c, c.d), c.meet);
    EXPECT_EQ(SegmentsIntersect(c.b, c.a, c.d, c.c), c.meet);
    EXPECT_EQ(SegmentsIntersect(c.c, c.d, c.a, c.b), c.meet);
  }
}

TEST(GeometryTest, EdgesIntersectAndContainment) {
  struct Case {
    const char* name;
    Polygon outer, inner;
    bool edgesMeet, contained;
  };
  const Case cases[] = {
      {"same", kUnit, kUnit, true, true},
      {"shrunk", kUnit, Offset(kUnit, -0.05)[0], false, true},
      {"on the edge", kCup, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, true},
      {"out by 0.1", kCup, Translate(kUnit, {-0.1, 0}), true, false},
      {"beside", kUnit, Translate(kUnit, {1, 0}), true, false},
      {"apart", kUnit, Translate(kUnit, {1.5, 0}), false, false},
      {"around", Offset(kUnit, -0.05)[0], kUnit, false, false},
      // Vertices in both arms, edges across the gap.
      {"across the cup", kCup, {{0.5, 1}, {2.5, 1}, {2.5, 1.5}, {0.5, 1.5}}, true, false},
      // Along the gap's bottom, touching its corners: inside.
      {"cup bottom", kCup, {{0.5, 2}, {2.5, 2}, {2.5, 2.5}, {0.5, 2.5}}, true, true},
      // Corners on the arms' inner edges, the edge between them over the gap.
      {"bridge", kCup, {{1, 1}, {2, 1}, {2, 2.5}, {1, 2.5}}, true, false},
      // Through the gap's two corners, both vertices inside.
      {"through corners", kCup, {{0.5, 2}, {2.5, 2}, {1.5, 2.5}}, true, true},
      // Through the two corners of the pointed gap: between them it runs outside.
      {"through pointed corners", kVCup, {{0.5, 2}, {2.5, 2}, {2.5, 2.8}, {0.5, 2.8}}, true, false},
      {"below pointed corners", kVCup, {{0.5, 2}, {1, 2}, {1.5, 2.5}, {2, 2}, {2.5, 2}, {1.5, 2.8}},
       true, true},
      {"over corners", kCup, {{0.5, 2.5}, {1.5, 1.5}, {2.5, 2.5}}, true, false},
      {"wedge fill", kWedged, {{1, 1}, {2, 2}, {1, 2}}, true, false},
      {"beside wedge", kWedged, {{1, 1}, {2, 2}, {2, 1}}, true, true},
      {"triangle in wedged", kWedged, Offset(kTriangle, -0.05)[0], false, true},
      {"empty inner", kUnit, {}, false, true},
  };
  for (const Case& c : cases)
    for (const Polygon& outer : Variants(c.outer))
      for (const Polygon& inner : Variants(c.inner)) {
        EXPECT_EQ(EdgesIntersect(outer, inner), c.edgesMeet) << c.name;
        EXPECT_EQ(EdgesIntersect(inner, outer), c.edgesMeet) << c.name;
        EXPECT_EQ(Contains(outer, inner), c.contained) << c.name;
      }
  EXPECT_FALSE(Contains({}, kUnit));
}

TEST(GeometryTest, AbsurdNumbersNeitherCrashNorThrow) {
  const double nan = std::nan(""), huge = 1e300;
  EXPECT_TRUE(Offset(kUnit, nan).empty());
  EXPECT_TRUE(Offset(kUnit, huge).empty());
  EXPECT_EQ(Locate({nan, nan}, kUnit), Where::OnEdge);  // read as (0, 0)
  const Polygon vast = {{-huge, -huge}, {huge, -huge}, {huge, huge}, {-huge, huge}};
  const std::vector<Polygon> shrunk = Offset(vast, -1);
  ASSERT_EQ(shrunk.size(), 1u);
  EXPECT_TRUE(Contains(vast, shrunk[0]));
  EXPECT_TRUE(Contains(vast, kUnit));
  EXPECT_FALSE(Contains(kUnit, vast));
  EXPECT_TRUE(EdgesIntersect(vast, {{0, 0}, {huge, 0}, {0, 1}}));
  EXPECT_EQ(Offset(vast, 1e8).size(), 1u);
}

// Junk of every kind (self-crossing, repeated, huge, infinite, NaN) gives answers,
// never a crash, a throw or undefined behaviour; the symmetric tests stay symmetric.
TEST(GeometryTest, RandomJunkIsHandled) {
  std::mt19937 rng(3);
  const double specials[] = {0, -0.0, 1e-300, 1e300, -1e300, std::nan(""), INFINITY, -INFINITY, 1e12, 2e12};
  auto number = [&] {
    return rng() % 6 ? 0.5 * int(rng() % 9) - 1 : specials[rng() % std::size(specials)];
  };
  auto polygon = [&] {
    Polygon p(rng() % 7);
    for (Point& q : p) q = {number(), number()};
    return p;
  };
  for (int round = 0; round < 3000; ++round) {
    const Polygon a = polygon(), b = polygon();
    EXPECT_EQ(EdgesIntersect(a, b), EdgesIntersect(b, a));
    (void)Contains(a, b);
    (void)Locate({number(), number()}, a);
    (void)Area(a);
    (void)GetBounds(a);
    if (a.size() >= 2 && b.size() >= 2) {
      EXPECT_EQ(SegmentsIntersect(a[0], a[1], b[0], b[1]), SegmentsIntersect(b[1], b[0], a[1], a[0]));
    }
    for (const Polygon& part : Offset(a, rng() % 2 ? -0.05 : 0.01)) {
      EXPECT_GE(part.size(), 3u);
      for (const Point& q : part) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    }
  }
}

// The combinations the piece-fitting rules make of these operations: a piece fits
// when its copy shrunk by 0.05 lies in the container; two pieces overlap when their
// copies shrunk by 0.049 and 0.051 meet or one holds the other.
bool Fits(const Polygon& container, const Polygon& piece) {
  const std::vector<Polygon> shrunk = Offset(piece, -0.05);
  return !shrunk.empty() && Contains(container, shrunk[0]);
}
bool Overlap(const Polygon& a, const Polygon& b) {
  const std::vector<Polygon> pa = Offset(a, -0.049), pb = Offset(b, -0.051);
  if (pa.empty() || pb.empty()) return false;
  return EdgesIntersect(pa[0], pb[0]) || Contains(a, pb[0]) || Contains(b, pa[0]);
}

TEST(GeometryTest, PieceFittingTolerances) {
  const Polygon square2 = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_TRUE(Fits(kCup, Translate(kUnit, {0, 0})));
  EXPECT_TRUE(Fits(kCup, Translate(kUnit, {2, 2})));
  EXPECT_TRUE(Fits(kCup, Translate(kUnit, {0, 1.5})));
  EXPECT_FALSE(Fits(kCup, Translate(kUnit, {-0.1, 0})));
  EXPECT_FALSE(Fits(kCup, Translate(kUnit, {0.1, 0})));  // into the gap
  EXPECT_FALSE(Fits(kCup, Translate(square2, {0.5, 0.5})));
  EXPECT_TRUE(Fits(kCup, {{0, 3}, {3, 2}, {3, 3}}));
  EXPECT_FALSE(Fits(kCup, {{0, 3}, {3, 1}, {3, 3}}));

  struct Case {
    Polygon a, b;
    bool overlap;
  };
  const Case cases[] = {
      {kUnit, Translate(kUnit, {1, 0}), false},
      {kUnit, Translate(kUnit, {1, 1}), false},
      {kUnit, Translate(kUnit, {0.8, 0}), true},
      {kUnit, Translate(kUnit, {0.8, 0.8}), true},
      {square2, Translate(kUnit, {0.5, 0.5}), true},
      {square2, kUnit, true},
      {kTriangle, Translate(kTriangle, {0, 0}), true},
      {kTriangle, {{2, 0}, {2, 2}, {0, 2}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlap(c.a, c.b), c.overlap);
    EXPECT_EQ(Overlap(c.b, c.a), c.overlap);
  }
}

}  // namespace
}  // namespace geom
