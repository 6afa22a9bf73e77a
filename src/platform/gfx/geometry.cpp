#include "platform/gfx/geometry.h"

#include <cmath>

namespace gfx::detail {
namespace {

constexpr float kMiterLimit = 2.0f;  // miter length / half-width beyond which a join is bevelled

Vec2 Normal(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  float len = d.Length();
  return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A pair of vertices across the line; consecutive pairs are joined by a quad.
class Strip {
 public:
  Strip(std::vector<Vertex>& v, std::vector<int>& i) : v_(v), i_(i) {}
  void Section(Vec2 left, Vec2 right, const Color& c) {
    int base = static_cast<int>(v_.size());
    v_.push_back({left, c, {}});
    v_.push_back({right, c, {}});
    if (started_) {
      int pl = base - 2, pr = base - 1;
      i_.insert(i_.end(), {pl, pr, base, pr, base + 1, base});
    }
    started_ = true;
  }

 private:
  std::vector<Vertex>& v_;
  std::vector<int>& i_;
  bool started_ = false;
};

}  // namespace

void BuildPolyline(const Vec2* points, int count, float width, Color start, Color end, bool closed,
                   std::vector<Vertex>& vertices, std::vector<int>& indices) {
  if (!points || count < 2 || !(width > 0)) return;
  // Drop repeated points (they have no direction); done in place over a small copy.
  thread_local std::vector<Vec2> pts;
  pts.clear();
  for (int k = 0; k < count; ++k)
    if (pts.empty() || (points[k] - pts.back()).Length() > 1e-4f) pts.push_back(points[k]);
  if (closed && pts.size() > 2 && (pts.front() - pts.back()).Length() <= 1e-4f) pts.pop_back();
  const int n = static_cast<int>(pts.size());
  if (n < 2) return;
  if (n < 3) closed = false;

  const int segments = closed ? n : n - 1;
  thread_local std::vector<float> along;  // distance from the first point
  along.assign(static_cast<size_t>(n) + 1, 0.0f);
  for (int s = 0; s < segments; ++s) along[s + 1] = along[s] + (pts[(s + 1) % n] - pts[s]).Length();
  const float total = along[segments];
  const float hw = width * 0.5f;

  Strip strip(vertices, indices);
  auto join = [&](int k, float t) {
    const Color c = Lerp(start, end, t);
    Vec2 p = pts[k];
    Vec2 nPrev = Normal(pts[(k + n - 1) % n], p);
    Vec2 nNext = Normal(p, pts[(k + 1) % n]);
    Vec2 m = nPrev + nNext;
    float mLen = m.Length();
    if (mLen > 1e-4f) {
      m = m / mLen;
      float cosHalf = Dot(m, nNext);
      if (cosHalf > 1.0f / kMiterLimit) {
        Vec2 off = m * (hw / cosHalf);
        strip.Section(p + off, p - off, c);
        return;
      }
    }
    // Bevel: the quad between the two sections fills the outer wedge.
    strip.Section(p + nPrev * hw, p - nPrev * hw, c);
    strip.Section(p + nNext * hw, p - nNext * hw, c);
  };

  if (!closed) {
    Vec2 n0 = Normal(pts[0], pts[1]);
    strip.Section(pts[0] + n0 * hw, pts[0] - n0 * hw, start);
    for (int k = 1; k < n - 1; ++k) join(k, total > 0 ? along[k] / total : 0);
    Vec2 n1 = Normal(pts[n - 2], pts[n - 1]);
    strip.Section(pts[n - 1] + n1 * hw, pts[n - 1] - n1 * hw, end);
    return;
  }
  // Closed: every point is a join; the loop ends where it began, in the end colour.
  for (int k = 0; k < n; ++k) join(k, total > 0 ? along[k] / total : 0);
  Vec2 p0 = pts[0];
  Vec2 nPrev = Normal(pts[n - 1], p0), nNext = Normal(p0, pts[1]);
  Vec2 m = nPrev + nNext;
  float mLen = m.Length();
  if (mLen > 1e-4f && Dot(m / mLen, nNext) > 1.0f / kMiterLimit) {
    m = m / mLen;
    Vec2 off = m * (hw / Dot(m, nNext));
    strip.Section(p0 + off, p0 - off, end);
  } else {
    strip.Section(p0 + nPrev * hw, p0 - nPrev * hw, end);
  }
}

}  // namespace gfx::detail
