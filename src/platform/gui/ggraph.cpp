/*
 * Keeps a vector shape's parameters, copies them into one descriptor, and uses that for drawing
 * and for hit-testing polygons. The Draw calls, the colour and line setters and the XML setup
 * write the plain members first and then call Changed(), which rebuilds desc_. Draw and the
 * polygon hit test read desc_, not the members, so a member changed without Changed() has no
 * effect there.
 */
#include "platform/gui/ggraph.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/gui/package.h"

namespace gui {

namespace {

// Even-odd test: a ray runs from p towards larger x, and each edge it crosses flips the result. In
// a square from (0,0) to (10,10), the point (5,5) crosses only the edge at x = 10, so it is
// inside.
bool InPolygon(const std::vector<Vec2>& pts, Vec2 p) {
  bool in = false;
  size_t n = pts.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2& a = pts[i];
    const Vec2& b = pts[j];
    // The first comparison admits only edges whose ends lie on different sides of p.y, so
    // horizontal edges never reach the division by b.y - a.y.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

GGraph::GGraph() = default;

void GGraph::DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor) {
  shape_ = Shape::Rect;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  fill_ = fillColor;
  // Must come before Changed(), which copies size() into the descriptor.
  SetSize(w, h);
  Changed();
}

void GGraph::DrawRoundRect(float w, float h, Color fillColor, Corners radius, float lineSize, Color lineColor) {
  shape_ = Shape::RoundRect;
  radius_ = radius;
  fill_ = fillColor;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  Changed();
}

void GGraph::DrawEllipse(float w, float h, Color fillColor, float lineSize, Color lineColor) {
  shape_ = Shape::Ellipse;
  fill_ = fillColor;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  Changed();
}

void GGraph::DrawPolygon(float w, float h, std::vector<Vec2> points, Color fillColor, float lineSize,
                         Color lineColor) {
  shape_ = Shape::Polygon;
  points_ = std::move(points);
  fill_ = fillColor;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  Changed();
}

void GGraph::DrawRegularPolygon(float w, float h, int sides, Color fillColor, float startAngle,
                                std::vector<float> distances, float lineSize, Color lineColor) {
  shape_ = Shape::RegularPolygon;
  // Fewer than three sides encloses no area, so the count is raised to 3.
  sides_ = std::max(3, sides);
  startAngle_ = startAngle;
  distances_ = std::move(distances);
  fill_ = fillColor;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  Changed();
}

void GGraph::DrawLine(float w, float h, float lineSize, Color lineColor) {
  shape_ = Shape::Line;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  Changed();
}

void GGraph::Clear() {
  shape_ = Shape::Empty;
  Changed();
}

void GGraph::SetColor(Color c) {
  fill_ = c;
  Changed();
}

void GGraph::SetLine(float size, Color color) {
  lineSize_ = size;
  lineColor_ = color;
  Changed();
}

// Copies every parameter whatever the kind, so values left from an earlier shape stay in the
// descriptor. A negative line size becomes 0.
void GGraph::Changed() {
  desc_.kind = shape_;
  desc_.size = size();
  desc_.fill = gfx::Rgba8::From(fill_);
  desc_.line = gfx::Rgba8::From(lineColor_);
  desc_.lineSize = std::max(0.0f, lineSize_);
  desc_.radius = radius_;
  desc_.points = points_;
  desc_.sides = std::max(3, sides_);
  desc_.startAngle = startAngle_;
  desc_.distances = distances_;
}

void GGraph::Draw(gfx::Renderer& r, const RenderState& state) {
  if (shape_ != Shape::Empty) r.DrawShape(desc_, state.world, state.alpha, state.grayed, raster_);
  // Drawn after the shape, so it lands on top, and also when the shape is Empty.
  if (native_) native_->Draw(r, state.world, state.alpha, state.grayed);
}

// Only a plain rectangle with an opaque fill qualifies; other shapes can leave parts of their box
// uncovered.
bool GGraph::HidesArea(const Matrix2D& world, const Rect& area, int) const {
  return shape_ == Shape::Rect && fill_.a >= 1 && CoversArea(world, size(), area);
}

bool GGraph::HitTestSelf(Vec2 local) const {
  if (!GObject::HitTestSelf(local)) return false;
  switch (shape_) {
    case Shape::Ellipse: {
      float rx = width() / 2, ry = height() / 2;
      if (rx <= 0 || ry <= 0) return false;
      // Scales the offset from the centre by the radii, which turns the ellipse into a unit
      // circle. At 100 by 50, (90,25) gives 0.64 and hits, while (90,45) gives 1.28 and misses.
      float dx = (local.x - rx) / rx, dy = (local.y - ry) / ry;
      return dx * dx + dy * dy <= 1;
    }
    case Shape::Polygon:
    case Shape::RegularPolygon: {
      std::vector<Vec2> pts;
      gfx::ShapeOutline(desc_, 1, pts);
      return pts.size() >= 3 && InPolygon(pts, local);
    }
    default:
      return true;
  }
}

void GGraph::SetupShape(const pugi::xml_node& xml) {
  using F = PackageFormat;
  std::string s = F::String(xml, "shape", "");
  if (!s.empty()) {
    if (s == "rect") shape_ = Shape::Rect;
    else if (s == "roundRect" || s == "roundrect") shape_ = Shape::RoundRect;
    else if (s == "ellipse" || s == "circle") shape_ = Shape::Ellipse;
    else if (s == "polygon") shape_ = Shape::Polygon;
    else if (s == "regularPolygon" || s == "regularpolygon") shape_ = Shape::RegularPolygon;
    else if (s == "line") shape_ = Shape::Line;
    else if (s == "empty") shape_ = Shape::Empty;
    else platform::Log::Warning("Package: unknown shape \"" + s + "\" of \"" + name + "\"");
  }
  F::ColorAttr(xml, "fill", fill_);
  F::ColorAttr(xml, "lineColor", lineColor_);
  lineSize_ = F::Float(xml, "lineSize", lineSize_);
  if (auto a = xml.attribute("radius")) {
    // One number applies to all four corners; any count other than one or four leaves radius_
    // unchanged.
    std::vector<float> v = F::FloatList(a.as_string());
    if (v.size() == 1) radius_ = {v[0], v[0], v[0], v[0]};
    else if (v.size() == 4) radius_ = {v[0], v[1], v[2], v[3]};
  }
  if (auto a = xml.attribute("points")) {
    std::vector<float> v = F::FloatList(a.as_string());
    points_.clear();
    // Takes the numbers in x, y pairs; of five numbers, the first four make two points and the
    // fifth is dropped.
    for (size_t i = 0; i + 1 < v.size(); i += 2) points_.push_back({v[i], v[i + 1]});
  }
  sides_ = std::max(3, F::Int(xml, "sides", sides_));
  startAngle_ = F::Float(xml, "startAngle", startAngle_);
  if (auto a = xml.attribute("distances")) distances_ = F::FloatList(a.as_string());
  Changed();
}

void GGraph::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  // The base setup runs first because SetupShape ends in Changed(), which reads the object's size.
  GObject::SetupBeforeAdd(xml, ctx);
  SetupShape(xml);
}

}  // namespace gui
