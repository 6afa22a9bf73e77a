// The exact tests against Clipper's boolean operations on random outlines cut along
// grid lines and diagonals, on a half-unit grid, so that touching edges, shared
// vertices and edges through vertices come up all the time.
#include <polyclipping/clipper.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "platform/geometry/geometry.h"

namespace geom {
namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

IntPoint ToClipper(Point p) {
  return {static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
          static_cast<ClipperLib::cInt>(std::llround(p.y * kScale))};
}
Path ToClipper(const Polygon& polygon) {
  Path path;
  for (const Point& p : polygon) path.push_back(ToClipper(p));
  return path;
}
Polygon FromClipper(const Path& path) {
  Polygon polygon;
  for (const IntPoint& p : path) polygon.push_back({double(p.X) / kScale, double(p.Y) / kScale});
  return polygon;
}

// A walk of random cells, each next to the one before, whole or one of its four
// diagonal halves. Half-unit cells, so the outlines meet in every way.
std::vector<Polygon> RandomCells(std::mt19937& rng, int span, int maxCells) {
  std::vector<Polygon> cells;
  const int count = 1 + int(rng() % unsigned(maxCells));
  int cx = int(rng() % unsigned(span)), cy = int(rng() % unsigned(span));
  for (int i = 0; i < count; ++i) {
    const double x = 0.5 * cx, y = 0.5 * cy;
    const Point c[4] = {{x, y}, {x + 0.5, y}, {x + 0.5, y + 0.5}, {x, y + 0.5}};
    const int cut = int(rng() % 8);
    Polygon& cell = cells.emplace_back();
    for (int k = 0; k < 4; ++k)
      if (k != cut) cell.push_back(c[k]);  // cut 4 and up: the whole cell
    const int step = int(rng() % 4);
    cx = std::clamp(cx + (step == 0) - (step == 1), 0, span - 1);
    cy = std::clamp(cy + (step == 2) - (step == 3), 0, span - 1);
  }
  return cells;
}

// The union of the cells when it is one simple outline (not apart, holed or pinched),
// in a random direction from a random first vertex, now and then with a vertex in
// mid-edge.
std::optional<Polygon> Outline(std::mt19937& rng, const std::vector<Polygon>& cells) {
  ClipperLib::Clipper clipper;
  clipper.StrictlySimple(true);
  for (const Polygon& cell : cells) clipper.AddPath(ToClipper(cell), ClipperLib::ptSubject, true);
  Paths result;
  clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  if (result.size() != 1) return std::nullopt;
  Polygon outline = FromClipper(result[0]);
  if (rng() % 2) std::reverse(outline.begin(), outline.end());
  std::rotate(outline.begin(), outline.begin() + rng() % outline.size(), outline.end());
  if (rng() % 3 == 0) {
    const Point a = outline[0], b = outline[1];
    outline.insert(outline.begin() + 1, Point{(a.x + b.x) / 2, (a.y + b.y) / 2});
  }
  return outline;
}

Polygon RandomOutline(std::mt19937& rng, int span, int maxCells) {
  for (;;)
    if (std::optional<Polygon> outline = Outline(rng, RandomCells(rng, span, maxCells))) return *outline;
}

double AreaOf(ClipperLib::ClipType op, const Polygon& subject, const Polygon& clip) {
  ClipperLib::Clipper clipper;
  clipper.AddPath(ToClipper(subject), ClipperLib::ptSubject, true);
  clipper.AddPath(ToClipper(clip), ClipperLib::ptClip, true);
  Paths result;
  clipper.Execute(op, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  double area = 0;
  for (const Path& p : result) area += ClipperLib::Area(p);
  return std::abs(area) / (kScale * kScale);
}

std::string Show(const Polygon& p) {
  std::string s;
  for (const Point& q : p) s += "(" + std::to_string(q.x) + "," + std::to_string(q.y) + ")";
  return s;
}

TEST(GeometryOracleTest, LocateAgreesWithClipper) {
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    const Polygon outline = RandomOutline(rng, 6, 12);
    const Path path = ToClipper(outline);
    for (int k = 0; k < 20; ++k) {
      const Point p{0.25 * int(rng() % 14) - 0.25, 0.25 * int(rng() % 14) - 0.25};
      const int expected = ClipperLib::PointInPolygon(ToClipper(p), path);
      const Where want = expected < 0 ? Where::OnEdge : expected ? Where::Inside : Where::Outside;
      ASSERT_EQ(Locate(p, outline), want) << Show(outline) << " at " << p.x << "," << p.y;
    }
  }
}

// Contained exactly when nothing of the inner outline is left outside the outer one;
// the outlines meet or one holds the other whenever they share some area.
TEST(GeometryOracleTest, ContainmentAndMeetingAgreeWithClipper) {
  std::mt19937 rng(11);
  int contained = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::vector<Polygon> cells = RandomCells(rng, 6, 16);
    const std::optional<Polygon> whole = Outline(rng, cells);
    if (!whole) continue;
    const Polygon& outer = *whole;
    // Inner: a triangle over the outline, a stretch of the same walk (often inside)
    // now and then moved half a cell, or an unrelated outline.
    Polygon inner;
    const int kind = int(rng() % 8);
    if (kind < 3) {
      // A triangle on grid points, its long edges across the outline's notches.
      const Bounds b = GetBounds(outer);
      auto corner = [&] {
        return Point{b.min.x + 0.5 * int(rng() % unsigned(1 + 2 * b.width)),
                     b.min.y + 0.5 * int(rng() % unsigned(1 + 2 * b.height))};
      };
      inner = {corner(), corner(), corner()};
      if (Area(inner) == 0) continue;
    } else if (kind < 7) {
      const size_t from = rng() % cells.size(), to = from + 1 + rng() % (cells.size() - from);
      const std::optional<Polygon> part =
          Outline(rng, std::vector<Polygon>(cells.begin() + long(from), cells.begin() + long(to)));
      if (!part) continue;
      const int shift = int(rng() % 6);
      inner = Translate(*part, {shift == 0 ? 0.5 : shift == 1 ? -0.5 : 0, shift == 2 ? 0.5 : 0});
    } else {
      inner = RandomOutline(rng, 6, 3);
    }
    const bool expected = AreaOf(ClipperLib::ctDifference, inner, outer) < 1e-9;
    const bool got = Contains(outer, inner);
    ASSERT_EQ(got, expected) << "outer " << Show(outer) << " inner " << Show(inner);
    (got ? contained : refused)++;

    const bool share = AreaOf(ClipperLib::ctIntersection, inner, outer) > 1e-9;
    const bool meet = EdgesIntersect(outer, inner);
    ASSERT_EQ(meet, EdgesIntersect(inner, outer));
    if (share) {
      ASSERT_TRUE(meet || got || Contains(inner, outer)) << Show(outer) << " " << Show(inner);
    }
    for (const Point& p : inner) {
      if (Locate(p, outer) == Where::OnEdge) {
        ASSERT_TRUE(meet) << Show(outer) << " " << Show(inner);
      }
    }
  }
  // Both answers came up often enough for the comparison to mean something.
  EXPECT_GT(contained, 100);
  EXPECT_GT(refused, 100);
}

// Shrinking never leaves the outline, keeps every side at the distance, and gives
// the same vertices whatever the input's first vertex and direction.
TEST(GeometryOracleTest, ShrinkStaysInsideAtTheDistance) {
  std::mt19937 rng(5);
  for (int round = 0; round < 300; ++round) {
    const Polygon outline = RandomOutline(rng, 6, 12);
    const double d = 0.05;
    const std::vector<Polygon> shrunk = Offset(outline, -d);
    Polygon other = outline;
    std::reverse(other.begin(), other.end());
    std::rotate(other.begin(), other.begin() + rng() % other.size(), other.end());
    ASSERT_EQ(Offset(other, -d), shrunk) << Show(outline);
    ASSERT_FALSE(shrunk.empty()) << Show(outline);  // half-unit cells are thick enough
    for (const Polygon& part : shrunk) {
      ASSERT_TRUE(Contains(outline, part)) << Show(outline);
      ASSERT_FALSE(EdgesIntersect(outline, part)) << Show(outline);
      // Every vertex of the shrunk copy keeps d from the outline and lies on a side
      // moved in by d (corners stay sharp, so not d from the outline's vertices).
      for (const Point& p : part) {
        double nearest = 1e9, onSide = 1e9;
        for (size_t i = 0; i < outline.size(); ++i) {
          const Point a = outline[i], b = outline[(i + 1) % outline.size()];
          const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
          const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
          const double t = std::clamp(along, 0.0, 1.0);
          nearest = std::min(nearest, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
          const double fromLine = std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(len2);
          onSide = std::min(onSide, std::abs(fromLine - d));
        }
        ASSERT_GT(nearest, d - 3 / kScale) << Show(outline) << " at " << p.x << "," << p.y;
        ASSERT_LT(onSide, 3 / kScale) << Show(outline) << " at " << p.x << "," << p.y;
      }
    }
  }
}

}  // namespace
}  // namespace geom
