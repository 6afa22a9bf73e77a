/*
 * Scan-converts filled outlines into 8-bit coverage. After Reset sets the grid, the Add calls
 * reduce contours and triangles to downward edges that remember their direction, and Render sweeps
 * those edges row by row, turning nonzero-winding spans into a running sum per pixel. Edges pile
 * up until the next Reset, so one Render covers everything added since.
 */
#include "platform/gfx/coverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gfx {
namespace {

constexpr int kSubRows = 16;
constexpr float kSubWeight = 1.0f / kSubRows;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void CoverageRaster::Reset(int width, int height) {
  w_ = std::max(0, width);
  h_ = std::max(0, height);
  edges_.clear();
}

void CoverageRaster::AddEdge(Vec2 a, Vec2 b) {
  if (!Finite(a) || !Finite(b) || a.y == b.y) return;  // horizontal edges cross no sub-row
  // Stored edges run from smaller to larger y, which the sweep and its division by y1 - y0 rely
  // on; the sign keeps the original direction.
  if (a.y < b.y) edges_.push_back({a.x, a.y, b.x, b.y, 1});
  else edges_.push_back({b.x, b.y, a.x, a.y, -1});
}

void CoverageRaster::AddPolygon(const Vec2* points, int count) {
  if (!points || count < 3) return;
  for (int i = 0; i < count; ++i) AddEdge(points[i], points[(i + 1) % count]);
}

void CoverageRaster::AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
  float turn = Cross(a, b, c);
  if (!(turn != 0)) return;  // degenerate (or not finite)
  // With equal turns two overlapping triangles wind to 2, still nonzero; opposite turns would sum
  // to 0 and leave a hole.
  if (turn < 0) std::swap(b, c);
  AddEdge(a, b);
  AddEdge(b, c);
  AddEdge(c, a);
}

void CoverageRaster::Render(std::vector<uint8_t>& out) {
  out.assign(static_cast<size_t>(w_) * h_, 0);
  if (w_ == 0 || h_ == 0 || edges_.empty()) return;
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  // A span ending at the right border has ib equal to w_ and writes ib + 1, hence two extra slots.
  delta_.assign(static_cast<size_t>(w_) + 2, 0.0f);
  active_.clear();
  const float fw = static_cast<float>(w_);
  size_t next = 0;
  // Edges wholly above the grid never matter.
  while (next < edges_.size() && edges_[next].y1 <= 0) ++next;

  auto addSpan = [&](float xa, float xb) {
    xa = std::clamp(xa, 0.0f, fw);
    xb = std::clamp(xb, 0.0f, fw);
    if (xb <= xa) return;
    // Prefix-sum form of a span's per-pixel overlap: a ramp up at xa, down at xb.
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    float fa = xa - static_cast<float>(ia), fb = xb - static_cast<float>(ib);
    // For 1.25 to 3.5 the slots from 1 on get +0.75, +0.25, -0.5, -0.5; summed, they give pixels
    // 1, 2 and 3 shares of 0.75, 1 and 0.5, each times kSubWeight.
    delta_[static_cast<size_t>(ia)] += (1 - fa) * kSubWeight;
    delta_[static_cast<size_t>(ia) + 1] += fa * kSubWeight;
    delta_[static_cast<size_t>(ib)] -= (1 - fb) * kSubWeight;
    delta_[static_cast<size_t>(ib) + 1] -= fb * kSubWeight;
  };

  for (int row = 0; row < h_; ++row) {
    const float top = static_cast<float>(row), bottom = top + 1;
    while (next < edges_.size() && edges_[next].y0 < bottom) active_.push_back(static_cast<int>(next++));
    std::erase_if(active_, [&](int e) { return edges_[static_cast<size_t>(e)].y1 <= top; });
    if (active_.empty()) {
      if (next >= edges_.size()) break;
      continue;
    }
    for (int k = 0; k < kSubRows; ++k) {
      const float sy = top + (static_cast<float>(k) + 0.5f) * kSubWeight;
      crossings_.clear();
      for (int e : active_) {
        const Edge& d = edges_[static_cast<size_t>(e)];
        // Half-open in y, so a vertex shared by two stacked edges counts once and the winding
        // stays balanced.
        if (sy < d.y0 || sy >= d.y1) continue;
        float x = d.x0 + (sy - d.y0) * (d.x1 - d.x0) / (d.y1 - d.y0);
        crossings_.push_back({x, d.winding});
      }
      if (crossings_.size() < 2) continue;
      std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      // Across a ring the sum runs 1, 0, 1, 0, giving two spans with the hole between them.
      int winding = 0;
      float start = 0;
      for (const Crossing& c : crossings_) {
        const int before = winding;
        winding += c.winding;
        if (before == 0 && winding != 0) start = c.x;
        else if (before != 0 && winding == 0) addSpan(start, c.x);
      }
    }
    uint8_t* dst = out.data() + static_cast<size_t>(row) * w_;
    float sum = 0;
    for (int i = 0; i < w_; ++i) {
      sum += delta_[static_cast<size_t>(i)];
      float c = std::clamp(sum, 0.0f, 1.0f);
      dst[i] = static_cast<uint8_t>(c * 255.0f + 0.5f);
    }
    // Deltas belong to one row; leftovers would bleed into the next.
    std::fill(delta_.begin(), delta_.end(), 0.0f);
  }
}

}  // namespace gfx
