/*
 * Computes the radar chart's outline in pixels, without touching a view. Compute places one point
 * per attribute around the centre, marks lone spikes as lines, drops points that add no area and
 * returns the rest as a polygon. Offset takes such a polygon and pushes its corners outward to
 * form a rim. Both work from their arguments alone and keep no state between calls.
 */
#include "progress/brain_radar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "progress/brain_model.h"

namespace game::brain_radar {

using platform::Vec2;

namespace {

// Exact comparison is enough here: a value of 0 gives radius 0, and adding zero to the centre
// leaves precisely the centre.
struct PointD {
  double x = 0, y = 0;
  bool operator==(const PointD&) const = default;
};

int ValueOf(const std::map<BrainType, int>& values, BrainType t) {
  auto it = values.find(t);
  return it == values.end() ? 0 : it->second;
}

}  // namespace

Shape Compute(const std::map<BrainType, int>& values, int upperLimit, Vec2 chartSize) {
  if (upperLimit <= 0) {
    int greatest = 0;
    for (const auto& [type, v] : values) greatest = std::max(greatest, v);
    upperLimit = BrainModel::UpperLimitFor(greatest);
  }
  const PointD centre{chartSize.x * 0.5, chartSize.y * 0.5};
  constexpr int kAxes = static_cast<int>(kAxisOrder.size());

  Shape shape;
  std::vector<PointD> points;
  for (int i = 0; i < kAxes; ++i) {
    const int c = ValueOf(values, kAxisOrder[static_cast<size_t>(i)]);
    const int p = ValueOf(values, kAxisOrder[static_cast<size_t>((i + kAxes - 1) % kAxes)]);
    const int n = ValueOf(values, kAxisOrder[static_cast<size_t>((i + 1) % kAxes)]);
    // Starts at -90 degrees, which points up because y grows downward, and steps by -72 degrees,
    // so axis 1 lies at the upper left.
    const double a = -std::numbers::pi / 2 - (2 * std::numbers::pi / kAxes) * i;
    // A value equal to the limit reaches the outer ring; 10 with a limit of 20 lands at 87.5
    // pixels.
    const float rho = static_cast<float>(c) * kAnnulusWidth / static_cast<float>(upperLimit);
    points.push_back({centre.x + rho * std::cos(a), centre.y + rho * std::sin(a)});
    AxisLine& line = shape.lines[static_cast<size_t>(i)];
    // With both neighbours at 0 the spike encloses no area, whatever the other axes hold.
    line.visible = c >= 1 && p == 0 && n == 0;
    if (line.visible) {
      line.width = rho;
      line.rotation = static_cast<float>(a) * 57.29578f;
    }
  }

  // Points where two of (previous, itself, next) sit on the centre add no area.
  for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
    // The count is taken anew because erasing shortens the list, and neighbours are judged among
    // the points still left. Two adjacent spikes with three zeros end as a triangle: both tips and
    // one centre point. A single spike ends with one point, so no polygon is shown.
    const int count = static_cast<int>(points.size());
    if (i >= count) continue;
    const PointD& prev = points[static_cast<size_t>(i == 0 ? count - 1 : i - 1)];
    const PointD& self = points[static_cast<size_t>(i)];
    const PointD& next = points[static_cast<size_t>((i + 1) % count)];
    const int atCentre = (prev == centre) + (self == centre) + (next == centre);
    if (atCentre >= 2) points.erase(points.begin() + i);
  }

  if (points.size() <= 2) return shape;
  shape.polygonVisible = true;
  // The points were made counter-clockwise as seen; reading them backwards gives clockwise order.
  for (auto it = points.rbegin(); it != points.rend(); ++it)
    shape.polygon.push_back({static_cast<float>(it->x), static_cast<float>(it->y)});
  return shape;
}

std::vector<Vec2> Offset(const std::vector<Vec2>& points, float delta) {
  const size_t n = points.size();
  if (n < 3) return points;
  double area2 = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec2& a = points[i];
    const Vec2& b = points[(i + 1) % n];
    area2 += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  if (area2 == 0) return points;
  // The sign of the doubled area tells the winding, so either point order grows outward. For
  // (0,0), (1,0), (1,1), (0,1) it is positive, and the first edge gets the normal (0,-1), away
  // from the square.
  const double side = area2 > 0 ? 1.0 : -1.0;
  // The outward normal of the edge a→b.
  auto normal = [side](const Vec2& a, const Vec2& b, double& nx, double& ny) {
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double len = std::hypot(dx, dy);
    if (len == 0) return false;
    nx = side * dy / len;
    ny = -side * dx / len;
    return true;
  };

  std::vector<Vec2> out;
  out.reserve(n);
  const double limit = 3.0 * delta;
  for (size_t i = 0; i < n; ++i) {
    const Vec2& prev = points[(i + n - 1) % n];
    const Vec2& self = points[i];
    const Vec2& next = points[(i + 1) % n];
    double n1x = 0, n1y = 0, n2x = 0, n2y = 0;
    const bool has1 = normal(prev, self, n1x, n1y);
    const bool has2 = normal(self, next, n2x, n2y);
    if (!has1 && !has2) {
      out.push_back(self);
      continue;
    }
    // A repeated point makes an edge without direction; it borrows the normal of the other edge.
    if (!has1) n1x = n2x, n1y = n2y;
    if (!has2) n2x = n1x, n2y = n1y;
    double mx = n1x + n2x, my = n1y + n2y;
    const double mlen = std::hypot(mx, my);
    double ox = 0, oy = 0;
    if (mlen < 1e-9) {
      // A spike folding back on itself: push its tip along the edge.
      const double dx = static_cast<double>(self.x) - prev.x, dy = static_cast<double>(self.y) - prev.y;
      // This length is not zero: a borrowed normal would equal its partner and could not cancel
      // it, so both edges are real here.
      const double len = std::hypot(dx, dy);
      ox = dx / len * delta;
      oy = dy / len * delta;
    } else {
      mx /= mlen;
      my /= mlen;
      const double cosHalf = mx * n1x + my * n1y;
      // Moving the corner by delta / cosHalf shifts both edges by delta. A right angle with delta
      // 3 moves about 4.24, and sharper corners stop at 9.
      const double len = std::min(limit, delta / std::max(cosHalf, 1e-9));
      ox = mx * len;
      oy = my * len;
    }
    out.push_back({static_cast<float>(self.x + ox), static_cast<float>(self.y + oy)});
  }
  return out;
}

}  // namespace game::brain_radar
