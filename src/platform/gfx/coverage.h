#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace gfx {

using platform::Vec2;

// Anti-aliased coverage of filled paths on a pixel grid, nonzero winding: each pixel
// gets the share of its area inside the paths (16 sub-rows a pixel, exact across).
// Pixel (i, j) spans [i, i+1) x [j, j+1). Paths may reach outside the grid.
class CoverageRaster {
 public:
  void Reset(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }

  // A closed contour (any orientation; contours of opposite turn cancel where they
  // overlap, which is how a ring is made).
  void AddPolygon(const Vec2* points, int count);
  // A triangle turned to the positive orientation, so that triangles overlapping one
  // another unite (a wide line's mesh).
  void AddTriangle(Vec2 a, Vec2 b, Vec2 c);

  // Coverage 0..255 for each pixel, rows top to bottom; `out` is resized to w*h.
  void Render(std::vector<uint8_t>& out);

 private:
  struct Edge {
    float x0, y0, x1, y1;  // y0 < y1
    int winding;           // +1 going down, -1 going up
  };
  void AddEdge(Vec2 a, Vec2 b);

  int w_ = 0, h_ = 0;
  std::vector<Edge> edges_;
  std::vector<float> delta_;
  struct Crossing {
    float x;
    int winding;
  };
  std::vector<Crossing> crossings_;
  std::vector<int> active_;
};

}  // namespace gfx
