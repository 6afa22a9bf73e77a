#include "platform/geometry/geometry.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace geom {
namespace {

using Int = std::int64_t;
using Wide = __int128;

// Integer point on the kScale grid.
struct IPoint {
  Int x = 0, y = 0;
  bool operator==(const IPoint&) const = default;
};

// Grid coordinates stay within 2^60 so that doubled coordinates and their differences
// fit 64 bits and Clipper takes them; boards are far smaller (Clipper's fast path
// holds up to about 1073 units).
constexpr double kMaxScaled = double(Int(1) << 60);

Int ToGrid(double v) {
  if (std::isnan(v)) return 0;
  double s = std::nearbyint(v * kScale);
  return static_cast<Int>(std::clamp(s, -kMaxScaled, kMaxScaled));
}

IPoint ToGrid(Point p) { return {ToGrid(p.x), ToGrid(p.y)}; }

struct IBox {
  Int minX = 0, minY = 0, maxX = -1, maxY = -1;
  bool Overlaps(const IBox& o) const {
    return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
  }
  bool Holds(const IBox& o) const {
    return minX <= o.minX && o.maxX <= maxX && minY <= o.minY && o.maxY <= maxY;
  }
};

IBox EdgeBox(IPoint a, IPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

struct IPolygon {
  std::vector<IPoint> pts;
  IBox box;
};

IPolygon ToGrid(const Polygon& polygon) {
  IPolygon out;
  out.pts.reserve(polygon.size());
  for (const Point& p : polygon) out.pts.push_back(ToGrid(p));
  if (!out.pts.empty()) {
    out.box = {out.pts[0].x, out.pts[0].y, out.pts[0].x, out.pts[0].y};
    for (const IPoint& p : out.pts) {
      out.box.minX = std::min(out.box.minX, p.x);
      out.box.maxX = std::max(out.box.maxX, p.x);
      out.box.minY = std::min(out.box.minY, p.y);
      out.box.maxY = std::max(out.box.maxY, p.y);
    }
  }
  return out;
}

// Sign of the cross product (b - a) x (c - a): > 0 on one side, 0 collinear.
int Orient(IPoint a, IPoint b, IPoint c) {
  const Wide v = (Wide(b.x) - a.x) * (Wide(c.y) - a.y) - (Wide(b.y) - a.y) * (Wide(c.x) - a.x);
  return (v > 0) - (v < 0);
}

// c lies on the closed segment ab (given collinear).
bool WithinBox(IPoint a, IPoint b, IPoint c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) &&
         std::min(a.y, b.y) <= c.y && c.y <= std::max(a.y, b.y);
}

bool OnSegment(IPoint a, IPoint b, IPoint c) { return Orient(a, b, c) == 0 && WithinBox(a, b, c); }

// c lies on segment ab but is neither of its ends.
bool StrictlyOnSegment(IPoint a, IPoint b, IPoint c) {
  return !(c == a) && !(c == b) && OnSegment(a, b, c);
}

bool Intersect(IPoint a, IPoint b, IPoint c, IPoint d) {
  if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
      std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
    return false;
  int o1 = Orient(a, b, c), o2 = Orient(a, b, d);
  int o3 = Orient(c, d, a), o4 = Orient(c, d, b);
  if (o1 * o2 < 0 && o3 * o4 < 0) return true;
  return (o1 == 0 && WithinBox(a, b, c)) || (o2 == 0 && WithinBox(a, b, d)) ||
         (o3 == 0 && WithinBox(c, d, a)) || (o4 == 0 && WithinBox(c, d, b));
}

// The open segments cross at one point, each passing to the other's far side.
bool CrossProperly(IPoint a, IPoint b, IPoint c, IPoint d) {
  return Orient(a, b, c) * Orient(a, b, d) < 0 && Orient(c, d, a) * Orient(c, d, b) < 0;
}

// Winding number with the boundary reported apart; works for either orientation.
Where Locate(IPoint p, const std::vector<IPoint>& pts) {
  const size_t n = pts.size();
  if (n == 0) return Where::Outside;
  int winding = 0;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const IPoint a = pts[j], b = pts[i];
    if (OnSegment(a, b, p)) return Where::OnEdge;
    if (a.y <= p.y) {
      if (b.y > p.y && Orient(a, b, p) > 0) ++winding;
    } else if (b.y <= p.y && Orient(a, b, p) < 0) {
      --winding;
    }
  }
  return winding != 0 ? Where::Inside : Where::Outside;
}

Where Locate(IPoint p, const IPolygon& polygon) {
  const IBox& b = polygon.box;
  if (p.x < b.minX || p.x > b.maxX || p.y < b.minY || p.y > b.maxY) return Where::Outside;
  return Locate(p, polygon.pts);
}

// Rotates to the smallest vertex (y, then x) and fixes the turning direction, so equal
// shapes come out as equal vertex lists whatever Clipper started from.
void Normalize(ClipperLib::Path& path) {
  if (path.empty()) return;
  if (!ClipperLib::Orientation(path)) std::reverse(path.begin(), path.end());
  auto lowest = std::min_element(path.begin(), path.end(), [](const auto& a, const auto& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
  });
  std::rotate(path.begin(), lowest, path.end());
}

}  // namespace

Bounds GetBounds(const Polygon& polygon) {
  if (polygon.empty()) return {};
  double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
  for (const Point& p : polygon) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {{minX, minY}, maxX - minX, maxY - minY};
}

Polygon Translate(const Polygon& polygon, Point by) {
  Polygon out;
  out.reserve(polygon.size());
  for (const Point& p : polygon) out.push_back({p.x + by.x, p.y + by.y});
  return out;
}

double Area(const Polygon& polygon) {
  const size_t n = polygon.size();
  if (n < 3) return 0;
  // Relative to the first vertex, so far-off polygons keep their precision.
  double twice = 0;
  const Point o = polygon[0];
  for (size_t i = 1; i + 1 < n; ++i) {
    const Point a{polygon[i].x - o.x, polygon[i].y - o.y};
    const Point b{polygon[i + 1].x - o.x, polygon[i + 1].y - o.y};
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

std::vector<Polygon> Offset(const Polygon& polygon, double distance) {
  // Farther than any board reaches: no sensible outline, and Clipper's range would break.
  if (polygon.size() < 3 || !(std::abs(distance) <= 1e9)) return {};
  ClipperLib::Path path;
  path.reserve(polygon.size());
  for (const Point& p : polygon) {
    IPoint q = ToGrid(p);
    path.emplace_back(q.x, q.y);
  }
  // Miters up to 10 times the distance: square and 45-degree corners (2.6 times) stay
  // sharp and exact; only needle-thin spikes get squared off.
  ClipperLib::ClipperOffset offset(10.0);
  offset.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths solution;
  try {
    offset.Execute(solution, distance * kScale);
  } catch (const ClipperLib::clipperException&) {
    return {};  // coordinates beyond Clipper's range after the offset
  }

  std::vector<ClipperLib::Path> outers;
  for (ClipperLib::Path& p : solution) {
    // A grown notch can close into a hole; a shrink of a simple polygon has none.
    // The callers fill offsets as outlines, so holes are left out.
    if (p.size() < 3 || !ClipperLib::Orientation(p)) continue;
    Normalize(p);
    outers.push_back(std::move(p));
  }
  std::sort(outers.begin(), outers.end(), [](const auto& a, const auto& b) {
    return a[0].Y != b[0].Y ? a[0].Y < b[0].Y : a[0].X < b[0].X;
  });
  std::vector<Polygon> result;
  result.reserve(outers.size());
  for (const ClipperLib::Path& p : outers) {
    Polygon& out = result.emplace_back();
    out.reserve(p.size());
    for (const auto& q : p) out.push_back({double(q.X) / kScale, double(q.Y) / kScale});
  }
  return result;
}

Where Locate(Point point, const Polygon& polygon) {
  return Locate(ToGrid(point), ToGrid(polygon));
}

bool SegmentsIntersect(Point a, Point b, Point c, Point d) {
  return Intersect(ToGrid(a), ToGrid(b), ToGrid(c), ToGrid(d));
}

bool EdgesIntersect(const Polygon& a, const Polygon& b) {
  if (a.empty() || b.empty()) return false;
  const IPolygon pa = ToGrid(a), pb = ToGrid(b);
  if (!pa.box.Overlaps(pb.box)) return false;
  const size_t na = pa.pts.size(), nb = pb.pts.size();
  for (size_t i = 0, h = na - 1; i < na; h = i++) {
    const IPoint p = pa.pts[h], q = pa.pts[i];
    if (!EdgeBox(p, q).Overlaps(pb.box)) continue;
    for (size_t j = 0, k = nb - 1; j < nb; k = j++)
      if (Intersect(p, q, pb.pts[k], pb.pts[j])) return true;
  }
  return false;
}

bool Contains(const Polygon& outer, const Polygon& inner) {
  if (inner.empty()) return true;
  if (outer.size() < 3) return false;
  const IPolygon po = ToGrid(outer), pi = ToGrid(inner);
  if (!po.box.Holds(pi.box)) return false;
  const size_t no = po.pts.size(), ni = pi.pts.size();

  std::vector<Where> where(ni);
  for (size_t i = 0; i < ni; ++i) {
    where[i] = Locate(pi.pts[i], po.pts);
    if (where[i] == Where::Outside) return false;
  }
  // The boundary of `inner` inside the closed `outer` is enough, since a simple outer
  // has no holes. An inner edge leaves `outer` only by crossing an outer edge, or at
  // a place where it touches the boundary: an outer vertex on it, or its own ends on
  // the boundary. So split each edge at those places and check between them.
  std::vector<IPoint> cuts;
  for (size_t i = 0; i < ni; ++i) {
    const IPoint a = pi.pts[i], b = pi.pts[(i + 1) % ni];
    if (a == b) continue;
    cuts.clear();
    const IBox eb = EdgeBox(a, b);
    for (size_t j = 0, k = no - 1; j < no; k = j++) {
      const IPoint c = po.pts[k], d = po.pts[j];
      if (!eb.Overlaps(EdgeBox(c, d))) continue;
      if (CrossProperly(a, b, c, d)) return false;
      if (StrictlyOnSegment(a, b, c)) cuts.push_back(c);
    }
    const bool aInside = where[i] == Where::Inside;
    const bool bInside = where[(i + 1) % ni] == Where::Inside;
    if (cuts.empty() && (aInside || bInside)) continue;
    // Order the cuts along the edge, then test each piece's midpoint on a doubled grid
    // (exact, as midpoints of grid points are half-integers).
    const bool alongX = a.x != b.x;
    const bool up = alongX ? a.x < b.x : a.y < b.y;
    std::sort(cuts.begin(), cuts.end(), [&](IPoint u, IPoint v) {
      Int cu = alongX ? u.x : u.y, cv = alongX ? v.x : v.y;
      return up ? cu < cv : cu > cv;
    });
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    cuts.insert(cuts.begin(), a);
    cuts.push_back(b);
    std::vector<IPoint> doubled;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      const bool fromInside = (k == 0 && aInside);
      const bool toInside = (k + 2 == cuts.size() && bInside);
      if (fromInside || toInside) continue;
      if (doubled.empty()) {
        doubled.reserve(no);
        for (const IPoint& p : po.pts) doubled.push_back({2 * p.x, 2 * p.y});
      }
      const IPoint mid{cuts[k].x + cuts[k + 1].x, cuts[k].y + cuts[k + 1].y};
      if (Locate(mid, doubled) == Where::Outside) return false;
    }
  }
  return true;
}

}  // namespace geom
