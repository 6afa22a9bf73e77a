#include "platform/gui/ggraph.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/gui/package.h"

namespace gui {

namespace {

constexpr float kPi = 3.14159265358979f;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Ear clipping: triangles of a simple polygon, convex or not.
void Triangulate(const std::vector<Vec2>& pts, std::vector<int>& out) {
  out.clear();
  int n = static_cast<int>(pts.size());
  if (n < 3) return;
  float area = 0;
  for (int i = 0; i < n; ++i) {
    const Vec2& a = pts[static_cast<size_t>(i)];
    const Vec2& b = pts[static_cast<size_t>((i + 1) % n)];
    area += a.x * b.y - b.x * a.y;
  }
  float sign = area >= 0 ? 1.0f : -1.0f;
  std::vector<int> idx(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
  int guard = n * n;
  while (idx.size() > 3 && guard-- > 0) {
    bool clipped = false;
    size_t m = idx.size();
    for (size_t i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Vec2 a = pts[static_cast<size_t>(ia)], b = pts[static_cast<size_t>(ib)], c = pts[static_cast<size_t>(ic)];
      if (Cross(a, b, c) * sign <= 0) continue;  // reflex (or flat) corner
      bool inside = false;
      for (size_t j = 0; j < m && !inside; ++j) {
        int k = idx[j];
        if (k == ia || k == ib || k == ic) continue;
        inside = InTriangle(pts[static_cast<size_t>(k)], a, b, c);
      }
      if (inside) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: leave what is left undrawn
  }
  if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
}

bool InPolygon(const std::vector<Vec2>& pts, Vec2 p) {
  bool in = false;
  size_t n = pts.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2& a = pts[i];
    const Vec2& b = pts[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

int ArcSegments(float radius) { return std::clamp(static_cast<int>(radius / 2), 3, 16); }

}  // namespace

Color Desaturate(Color c) {
  float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {l, l, l, c.a};
}

GGraph::GGraph() = default;

void GGraph::DrawRect(float w, float h, float lineSize, Color lineColor, Color fillColor) {
  shape_ = Shape::Rect;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  fill_ = fillColor;
  SetSize(w, h);
  dirty_ = true;
}

void GGraph::DrawRoundRect(float w, float h, Color fillColor, Corners radius, float lineSize, Color lineColor) {
  shape_ = Shape::RoundRect;
  radius_ = radius;
  fill_ = fillColor;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  dirty_ = true;
}

void GGraph::DrawEllipse(float w, float h, Color fillColor, float lineSize, Color lineColor) {
  shape_ = Shape::Ellipse;
  fill_ = fillColor;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  dirty_ = true;
}

void GGraph::DrawPolygon(float w, float h, std::vector<Vec2> points, Color fillColor, float lineSize,
                         Color lineColor) {
  shape_ = Shape::Polygon;
  points_ = std::move(points);
  fill_ = fillColor;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  dirty_ = true;
}

void GGraph::DrawRegularPolygon(float w, float h, int sides, Color fillColor, float startAngle,
                                std::vector<float> distances, float lineSize, Color lineColor) {
  shape_ = Shape::RegularPolygon;
  sides_ = std::max(3, sides);
  startAngle_ = startAngle;
  distances_ = std::move(distances);
  fill_ = fillColor;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  dirty_ = true;
}

void GGraph::DrawLine(float w, float h, float lineSize, Color lineColor) {
  shape_ = Shape::Line;
  lineSize_ = lineSize;
  lineColor_ = lineColor;
  SetSize(w, h);
  dirty_ = true;
}

void GGraph::Clear() {
  shape_ = Shape::Empty;
  dirty_ = true;
}

void GGraph::SetColor(Color c) {
  fill_ = c;
  builtAlpha_ = -1;
}

void GGraph::SetLine(float size, Color color) {
  lineSize_ = size;
  lineColor_ = color;
  dirty_ = true;
}

void GGraph::Outline(std::vector<Vec2>& out) const {
  out.clear();
  float w = width(), h = height();
  switch (shape_) {
    case Shape::Rect:
      out = {{0, 0}, {w, 0}, {w, h}, {0, h}};
      break;
    case Shape::RoundRect: {
      float lim = std::min(w, h) / 2;
      // Corner centres and the angle each arc starts at (clockwise on screen).
      struct C {
        float r;
        Vec2 c;
        float a0;
      } corners[4] = {
          {std::clamp(radius_[0], 0.0f, lim), {0, 0}, 180},
          {std::clamp(radius_[1], 0.0f, lim), {w, 0}, 270},
          {std::clamp(radius_[2], 0.0f, lim), {w, h}, 0},
          {std::clamp(radius_[3], 0.0f, lim), {0, h}, 90},
      };
      corners[0].c = {corners[0].r, corners[0].r};
      corners[1].c = {w - corners[1].r, corners[1].r};
      corners[2].c = {w - corners[2].r, h - corners[2].r};
      corners[3].c = {corners[3].r, h - corners[3].r};
      for (auto& k : corners) {
        if (k.r <= 0) {
          out.push_back(k.c);
          continue;
        }
        int seg = ArcSegments(k.r);
        for (int i = 0; i <= seg; ++i) {
          float a = (k.a0 + 90.0f * i / seg) * kPi / 180;
          out.push_back({k.c.x + std::cos(a) * k.r, k.c.y + std::sin(a) * k.r});
        }
      }
      break;
    }
    case Shape::Ellipse: {
      float rx = w / 2, ry = h / 2;
      int n = std::clamp(static_cast<int>((rx + ry) * kPi / 6), 16, 96);
      for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        out.push_back({rx + std::cos(a) * rx, ry + std::sin(a) * ry});
      }
      break;
    }
    case Shape::Polygon:
      out = points_;
      break;
    case Shape::RegularPolygon: {
      float rx = w / 2, ry = h / 2;
      for (int i = 0; i < sides_; ++i) {
        float d = i < static_cast<int>(distances_.size()) ? distances_[static_cast<size_t>(i)] : 1.0f;
        // 0 degrees points up; angles turn clockwise on screen.
        float a = (startAngle_ + 360.0f * i / sides_ - 90) * kPi / 180;
        out.push_back({rx + std::cos(a) * rx * d, ry + std::sin(a) * ry * d});
      }
      break;
    }
    case Shape::Line:
      out = {{0, 0}, {w, h}};
      break;
    case Shape::Empty:
      break;
  }
}

void GGraph::Rebuild() {
  dirty_ = false;
  builtAlpha_ = -1;
  fillPoints_.clear();
  fillIndices_.clear();
  Outline(outline_);
  if (shape_ == Shape::Line || shape_ == Shape::Empty) return;
  if (shape_ == Shape::Polygon) {
    fillPoints_ = outline_;
    Triangulate(fillPoints_, fillIndices_);
  } else if (shape_ != Shape::Rect) {
    // Star-shaped about the centre: a fan from it.
    fillPoints_.push_back({width() / 2, height() / 2});
    fillPoints_.insert(fillPoints_.end(), outline_.begin(), outline_.end());
    int n = static_cast<int>(outline_.size());
    for (int i = 0; i < n; ++i) fillIndices_.insert(fillIndices_.end(), {0, 1 + i, 1 + (i + 1) % n});
  }
  if (shape_ == Shape::Rect && lineSize_ > 0) {
    // Keep a rect's outline inside its bounds.
    float h = lineSize_ / 2;
    outline_ = {{h, h}, {width() - h, h}, {width() - h, height() - h}, {h, height() - h}};
  }
}

void GGraph::Draw(gfx::Renderer& r, const RenderState& state) {
  if (shape_ != Shape::Empty) {
    if (dirty_) Rebuild();
    Color fill = state.grayed ? Desaturate(fill_) : fill_;
    fill.a *= state.alpha;
    if (fill.a > 0) {
      if (shape_ == Shape::Rect) {
        r.FillRect({0, 0, width(), height()}, fill, state.world);
      } else if (!fillIndices_.empty()) {
        if (builtAlpha_ != state.alpha || builtGray_ != state.grayed || vertices_.size() != fillPoints_.size()) {
          vertices_.resize(fillPoints_.size());
          for (size_t i = 0; i < fillPoints_.size(); ++i) vertices_[i] = {fillPoints_[i], fill, {}};
          builtAlpha_ = state.alpha;
          builtGray_ = state.grayed;
        }
        r.DrawMesh(vertices_.data(), static_cast<int>(vertices_.size()), fillIndices_.data(),
                   static_cast<int>(fillIndices_.size()), state.world);
      }
    }
    if (lineSize_ > 0 && outline_.size() >= 2) {
      Color lc = state.grayed ? Desaturate(lineColor_) : lineColor_;
      lc.a *= state.alpha;
      if (lc.a > 0)
        r.DrawPolyline(outline_.data(), static_cast<int>(outline_.size()), lineSize_, lc, lc, state.world,
                       shape_ != Shape::Line);
    }
  }
  if (native_) native_->Draw(r, state.world, state.alpha, state.grayed);
}

bool GGraph::HitTestSelf(Vec2 local) const {
  if (!GObject::HitTestSelf(local)) return false;
  switch (shape_) {
    case Shape::Ellipse: {
      float rx = width() / 2, ry = height() / 2;
      if (rx <= 0 || ry <= 0) return false;
      float dx = (local.x - rx) / rx, dy = (local.y - ry) / ry;
      return dx * dx + dy * dy <= 1;
    }
    case Shape::Polygon:
    case Shape::RegularPolygon: {
      std::vector<Vec2> pts;
      Outline(pts);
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
    std::vector<float> v = F::FloatList(a.as_string());
    if (v.size() == 1) radius_ = {v[0], v[0], v[0], v[0]};
    else if (v.size() == 4) radius_ = {v[0], v[1], v[2], v[3]};
  }
  if (auto a = xml.attribute("points")) {
    std::vector<float> v = F::FloatList(a.as_string());
    points_.clear();
    for (size_t i = 0; i + 1 < v.size(); i += 2) points_.push_back({v[i], v[i + 1]});
  }
  sides_ = std::max(3, F::Int(xml, "sides", sides_));
  startAngle_ = F::Float(xml, "startAngle", startAngle_);
  if (auto a = xml.attribute("distances")) distances_ = F::FloatList(a.as_string());
  dirty_ = true;
  builtAlpha_ = -1;
}

void GGraph::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  GObject::SetupBeforeAdd(xml, ctx);
  SetupShape(xml);
}

}  // namespace gui
