#pragma once
#include <vector>

// Plane geometry of simple polygons in doubles (no screen): offsets, containment and
// overlap for the piece-fitting kinds. Offsets come from Clipper, on coordinates scaled
// to integers (kScale units per unit), so every test is exact on that grid. Results do
// not depend on a polygon's vertex order (clockwise or not) or on its first vertex.
// Level data is checked before it gets here; still, a NaN coordinate counts as 0 and
// coordinates beyond 1e12 units are clamped, so nothing here crashes or throws.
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
// kept sharp (mitred up to 10 times the distance, so square and 45-degree corners stay
// exact). A shrink can split a polygon with a thin neck into several, and a polygon
// thinner than twice the distance vanishes: the result is then empty (also for fewer
// than 3 vertices, or a distance beyond 1e9). A growth that closes a notch into a hole
// gives the outer outline only. Vertices lie on the kScale grid; each outline turns the
// same way and starts at its topmost (then leftmost) vertex, and the outlines come in
// that vertex's order, so equal shapes give equal lists.
std::vector<Polygon> Offset(const Polygon& polygon, double distance);

enum class Where { Outside, Inside, OnEdge };
Where Locate(Point point, const Polygon& polygon);

// Segments ab and cd share at least one point (touching and collinear overlap count).
bool SegmentsIntersect(Point a, Point b, Point c, Point d);
// Some edge of one polygon meets some edge of the other (touching counts). Polygons
// apart, or one wholly inside the other without touching, give false.
bool EdgesIntersect(const Polygon& a, const Polygon& b);
// Every point of `inner` lies inside the simple polygon `outer` or on its edge (so an
// edge between two inside vertices that leaves a concave outer is not contained).
// True for an empty `inner`; false when `outer` has fewer than 3 vertices.
bool Contains(const Polygon& outer, const Polygon& inner);

}  // namespace geom
