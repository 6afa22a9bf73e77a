#pragma once
#include <vector>

// Plane geometry of simple polygons in doubles (no screen): offsets, containment and
// overlap for the piece-fitting kinds. Offsets come from Clipper, on coordinates scaled
// to integers (kScale units per unit), so every test is exact on that grid. Results do
// not depend on a polygon's vertex order (clockwise or not) or on its first vertex.
namespace geom {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
using Polygon = std::vector<Point>;  // vertices in order; closed implicitly

// Integer grid of the exact tests: 1e-6 units.
inline constexpr double kScale = 1e6;

struct Bounds {
  Point min;
  double width = 0, height = 0;
};

// Axis-aligned bounds; all zero for no vertices.
Bounds GetBounds(const Polygon& polygon);
Polygon Translate(const Polygon& polygon, Point by);
// Unsigned area (shoelace).
double Area(const Polygon& polygon);

// The polygon moved out (distance > 0) or in (< 0) by |distance| on every side, corners
// kept sharp. A shrink can split a polygon with a thin neck into several, and a polygon
// thinner than twice the distance vanishes: the result is then empty.
std::vector<Polygon> Offset(const Polygon& polygon, double distance);

enum class Where { Outside, Inside, OnEdge };
Where Locate(Point point, const Polygon& polygon);

// Segments ab and cd share at least one point (touching and collinear overlap count).
bool SegmentsIntersect(Point a, Point b, Point c, Point d);
// Some edge of one polygon meets some edge of the other.
bool EdgesIntersect(const Polygon& a, const Polygon& b);
// Every point of `inner` lies inside `outer` or on its edge.
bool Contains(const Polygon& outer, const Polygon& inner);

}  // namespace geom
