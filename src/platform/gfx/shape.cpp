/*
 * Draws vector shapes, going through cached, smooth-edged images where it can. A description
 * becomes points in local units, then coverage in device pixels, then one RGBA image with the
 * stroke laid over the fill. The cache keys these images by description, the turn and scale of the
 * transform (never its translation) and the gray flag, and the caller's hold carries an entry from
 * one draw to the next. Drawing takes one of three paths: plain fills for axis-aligned rects, an
 * image blit, or unsmoothed triangles when no entry can be had. EndFrame marks the frame boundary:
 * it renews the raster budget and makes entries used earlier evictable.
 */
#include "platform/gfx/shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/coverage.h"
#include "platform/gfx/geometry.h"

namespace gfx {
namespace {

constexpr float kPi = 3.14159265358979f;
// Chords of a curve stray at most this far (device pixels) from the true curve.
constexpr float kChordError = 0.05f;

// Chords for an arc of `radians` on a radius of `radiusPx` device pixels.
int ArcSegments(float radiusPx, float radians, int least, int most) {
  // Written as a negated test so that NaN also ends up with the least count.
  if (!(radiusPx > 0)) return least;
  // A chord spanning angle s on radius r strays about r*s*s/8 from the arc; solved for s. Radius
  // 100 gives a step of 0.063, so a quarter circle takes 25 chords.
  float step = std::sqrt(8.0f * kChordError / radiusPx);
  return std::clamp(static_cast<int>(std::ceil(radians / step)), least, most);
}

// The result depends on the order of the calls, so swapped fields hash differently.
void Mix(size_t& h, uint64_t v) { h = (h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2))) * 0x100000001B3ull; }
// Hashing the bit pattern tells 0.0f from -0.0f although they compare equal, which is why
// QuantizeTransform removes negative zeros.
uint32_t Bits(float f) {
  uint32_t u;
  static_assert(sizeof u == sizeof f);
  std::memcpy(&u, &f, sizeof u);
  return u;
}
uint32_t Pack(Rgba8 c) {
  return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
         static_cast<uint32_t>(c.a) << 24;
}

// Twice the signed area of triangle o, a, b; the sign gives the turning direction, and zero means
// the points are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Works for either winding: p is outside only if the three signs disagree. A point on an edge
// gives a zero, which counts as neither sign, so it is inside.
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
  // Twice the signed area of the polygon. Its sign makes the convex corner test below work for
  // both windings.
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
      // A convex corner is an ear only if no other remaining point lies in its triangle; cutting
      // it anyway would cover ground outside a concave polygon.
      for (size_t j = 0; j < m && !inside; ++j) {
        int k = idx[j];
        if (k == ia || k == ib || k == ic) continue;
        inside = InTriangle(pts[static_cast<size_t>(k)], a, b, c);
      }
      if (inside) continue;
      // The indices refer to pts, not to the shrinking idx, so the caller can use the outline as
      // its vertex array unchanged.
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      // The erase made m and the neighbours stale, so the scan starts over on the smaller polygon.
      break;
    }
    if (!clipped) break;  // not simple: leave what is left undrawn
  }
  if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
}

// Fill of the cache keys for shapes without an outline; white times the tint gives the wanted
// colour.
constexpr Rgba8 kWhite{255, 255, 255, 255};
// Frames a shape's transform stays put before it is rasterized for it.
constexpr int kSteadyFrames = 1;

// Whether a cache key made from `d` is `key`; a tinted key has a white fill.
bool SameKey(const ShapeDesc& key, const ShapeDesc& d, bool tinted) {
  // The tinted case compares field by field, leaving out only the fill colour of d, which saves
  // copying d just to whiten it. A new ShapeDesc field that affects the raster has to be added
  // here and in Hash.
  if (!tinted) return key == d;
  return key.fill == kWhite && key.kind == d.kind && key.size == d.size && key.line == d.line &&
         key.lineSize == d.lineSize && key.radius == d.radius && key.points == d.points && key.sides == d.sides &&
         key.startAngle == d.startAngle && key.distances == d.distances;
}

bool AxisAligned(const Matrix2D& m) {
  // Makes the tolerance relative to the scale: at a uniform scale of 2, ref is 4 and b and c may
  // reach 0.0004. Mirrored transforms pass, quarter turns do not.
  const float ref = std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d);
  return std::fabs(m.b) <= 1e-4f * ref && std::fabs(m.c) <= 1e-4f * ref;
}

Color WithAlpha(Rgba8 c, float alpha, bool grayed) {
  Color k = c.ToColor();
  if (grayed) k = Desaturate(k);
  k.a *= alpha;
  return k;
}

// A rect and its outline as fills: the outline lies inside the bounds, four bands
// that do not overlap (so a translucent outline blends once everywhere).
void FillRectShape(Renderer& r, const ShapeDesc& d, const Matrix2D& m, float alpha, bool grayed) {
  const float w = d.size.x, h = d.size.y;
  if (d.filled()) r.FillRect({0, 0, w, h}, WithAlpha(d.fill, alpha, grayed), m);
  if (!d.stroked()) return;
  const Color lc = WithAlpha(d.line, alpha, grayed);
  // Capped at half the size so opposite bands meet instead of overlapping. A 10 by 4 rect with a
  // line of 3 gets ty = 2: top and bottom cover it all and the side bands are skipped.
  const float tx = std::min(d.lineSize, w / 2), ty = std::min(d.lineSize, h / 2);
  r.FillRect({0, 0, w, ty}, lc, m);
  r.FillRect({0, h - ty, w, ty}, lc, m);
  if (h - 2 * ty > 0) {
    r.FillRect({0, ty, tx, h - 2 * ty}, lc, m);
    r.FillRect({w - tx, ty, tx, h - 2 * ty}, lc, m);
  }
}

// Plain triangles, no smoothing: what a shape costs before its raster exists.
void DrawShapeDirect(Renderer& r, const ShapeDesc& d, const Matrix2D& m, float alpha, bool grayed, float ppu) {
  // Scratch buffers that keep their capacity between calls. The outline is reused for the stroke
  // once the fill has been submitted.
  thread_local std::vector<Vec2> outline;
  thread_local std::vector<int> indices;
  thread_local std::vector<Vertex> vertices;
  if (d.filled()) {
    ShapeOutline(d, ppu, outline);
    const Color fill = WithAlpha(d.fill, alpha, grayed);
    vertices.clear();
    // A polygon may be concave, so a fan could spill outside it; it is cut into ears instead.
    if (d.kind == ShapeDesc::Kind::Polygon) {
      Triangulate(outline, indices);
      for (Vec2 p : outline) vertices.push_back({p, fill, {}});
    } else {
      // Star-shaped about the centre: a fan from it.
      indices.clear();
      // The centre is vertex 0 and outline point i is vertex 1 + i. The modulo closes the fan:
      // with four points the last triangle is 0, 4, 1.
      vertices.push_back({{d.size.x / 2, d.size.y / 2}, fill, {}});
      for (Vec2 p : outline) vertices.push_back({p, fill, {}});
      const int n = static_cast<int>(outline.size());
      for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    if (!indices.empty())
      r.DrawMesh(vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                 m);
  }
  if (d.stroked()) {
    bool closed = false;
    ShapeStrokePath(d, ppu, outline, closed);
    const Color lc = WithAlpha(d.line, alpha, grayed);
    if (outline.size() >= 2)
      r.DrawPolyline(outline.data(), static_cast<int>(outline.size()), d.lineSize, lc, lc, m, closed);
  }
}

}  // namespace

// A collision costs only a comparison, since Acquire checks the whole description as well.
size_t ShapeDesc::Hash() const {
  size_t h = static_cast<size_t>(kind) + 1;
  Mix(h, Bits(size.x) | static_cast<uint64_t>(Bits(size.y)) << 32);
  Mix(h, Pack(fill) | static_cast<uint64_t>(Pack(line)) << 32);
  Mix(h, Bits(lineSize));
  for (float r : radius) Mix(h, Bits(r));
  for (Vec2 p : points) Mix(h, Bits(p.x) | static_cast<uint64_t>(Bits(p.y)) << 32);
  Mix(h, static_cast<uint64_t>(sides) | static_cast<uint64_t>(Bits(startAngle)) << 32);
  for (float v : distances) Mix(h, Bits(v));
  return h;
}

Color Desaturate(Color c) {
  // The weights add up to 1, so white and grays keep their brightness; pure red becomes 0.299.
  float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {l, l, l, c.a};
}

Rgba8 Desaturate(Rgba8 c) { return Rgba8::From(Desaturate(c.ToColor())); }

// Points are in local units and the first is not repeated at the end. The scale ppu affects only
// how many chords a curve gets, not where it runs.
void ShapeOutline(const ShapeDesc& d, float ppu, std::vector<Vec2>& out) {
  out.clear();
  const float w = d.size.x, h = d.size.y;
  // Zero, negative and NaN scales all fall back to one pixel per unit.
  if (!(ppu > 0)) ppu = 1;
  switch (d.kind) {
    case ShapeDesc::Kind::Rect:
      out = {{0, 0}, {w, 0}, {w, h}, {0, h}};
      break;
    case ShapeDesc::Kind::RoundRect: {
      // Half the shorter side, so neighbouring arcs cannot overlap: a 40 by 20 rect caps each
      // radius at 10.
      const float lim = std::max(0.0f, std::min(w, h) / 2);
      struct Corner {
        float r;
        Vec2 c;
        float a0;  // degrees where the arc starts, clockwise on screen
      } corners[4] = {
          {std::clamp(d.radius[0], 0.0f, lim), {}, 180},
          {std::clamp(d.radius[1], 0.0f, lim), {}, 270},
          {std::clamp(d.radius[2], 0.0f, lim), {}, 0},
          {std::clamp(d.radius[3], 0.0f, lim), {}, 90},
      };
      // Arc centres, in the order of the radius array: top left, top right, bottom right, bottom
      // left.
      corners[0].c = {corners[0].r, corners[0].r};
      corners[1].c = {w - corners[1].r, corners[1].r};
      corners[2].c = {w - corners[2].r, h - corners[2].r};
      corners[3].c = {corners[3].r, h - corners[3].r};
      for (auto& k : corners) {
        // Without a radius the arc centre is the corner itself, so one point is enough.
        if (k.r <= 0) {
          out.push_back(k.c);
          continue;
        }
        const int seg = ArcSegments(k.r * ppu, kPi / 2, 3, 96);
        // Both ends of the arc are included; the straight sides are the gaps between one arc's end
        // and the next one's start.
        for (int i = 0; i <= seg; ++i) {
          float a = (k.a0 + 90.0f * static_cast<float>(i) / static_cast<float>(seg)) * kPi / 180;
          out.push_back({k.c.x + std::cos(a) * k.r, k.c.y + std::sin(a) * k.r});
        }
      }
      break;
    }
    case ShapeDesc::Kind::Ellipse: {
      const float rx = w / 2, ry = h / 2;
      // The larger radius sets the count, so the flatter parts of a long ellipse are fine enough
      // too.
      const int n = ArcSegments(std::max(std::fabs(rx), std::fabs(ry)) * ppu, 2 * kPi, 16, 512);
      for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({rx + std::cos(a) * rx, ry + std::sin(a) * ry});
      }
      break;
    }
    case ShapeDesc::Kind::Polygon:
      out = d.points;
      break;
    case ShapeDesc::Kind::RegularPolygon: {
      const float rx = w / 2, ry = h / 2;
      const int sides = std::max(3, d.sides);
      for (int i = 0; i < sides; ++i) {
        // Scales the vertex's distance from the centre; vertices beyond the end of the list use 1.
        // With four sides and a start angle of 0, the first vertex is at (w/2, 0) and the second
        // at (w, h/2).
        float k = i < static_cast<int>(d.distances.size()) ? d.distances[static_cast<size_t>(i)] : 1.0f;
        // 0 degrees points up; angles turn clockwise on screen.
        float a = (d.startAngle + 360.0f * static_cast<float>(i) / static_cast<float>(sides) - 90) * kPi / 180;
        out.push_back({rx + std::cos(a) * rx * k, ry + std::sin(a) * ry * k});
      }
      break;
    }
    case ShapeDesc::Kind::Line:
      out = {{0, 0}, {w, h}};
      break;
    case ShapeDesc::Kind::Empty:
      break;
  }
}

void ShapeStrokePath(const ShapeDesc& d, float ppu, std::vector<Vec2>& out, bool& closed) {
  closed = d.kind != ShapeDesc::Kind::Line;
  if (d.kind == ShapeDesc::Kind::Rect) {
    // Inset by half the line, so a stroke spread evenly about the path stays within the bounds,
    // like the bands of FillRectShape. Other kinds are stroked along the outline itself.
    const float k = d.lineSize / 2;
    out = {{k, k}, {d.size.x - k, k}, {d.size.x - k, d.size.y - k}, {k, d.size.y - k}};
    return;
  }
  ShapeOutline(d, ppu, out);
}

ShapeRaster RasterizeShape(const ShapeDesc& d, const Matrix2D& transform, bool grayed, size_t maxPixels) {
  ShapeRaster out;
  // Dropping the translation lets one raster serve the shape wherever it moves.
  const Matrix2D t{transform.a, transform.b, transform.c, transform.d, 0, 0};
  out.transform = t;
  const float det = t.Determinant();
  // A returned raster without an image means there is nothing to blit; this also happens below for
  // empty bounds, too many pixels or a wholly transparent result.
  if (!(det != 0) || !std::isfinite(det) || (!d.filled() && !d.stroked())) return out;
  // The longer of the two transformed unit axes, so curves stay fine along the more stretched
  // direction.
  const float ppu = std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
  thread_local std::vector<Vec2> fill, path;
  thread_local std::vector<Vertex> strokeVerts;
  thread_local std::vector<int> strokeIdx;
  fill.clear();
  strokeVerts.clear();
  strokeIdx.clear();
  if (d.filled()) {
    ShapeOutline(d, ppu, fill);
    for (Vec2& p : fill) p = t.Apply(p);
  }
  if (d.stroked()) {
    bool closed = false;
    ShapeStrokePath(d, ppu, path, closed);
    const Color lc = d.line.ToColor();
    // The stroke is built in local units and transformed afterwards, so its width scales with the
    // shape: a line of 2 at scale 3 is 6 pixels wide.
    detail::BuildPolyline(path.data(), static_cast<int>(path.size()), d.lineSize, lc, lc, closed, strokeVerts,
                          strokeIdx);
    for (Vertex& v : strokeVerts) v.pos = t.Apply(v.pos);
  }
  // The bounds start inside out, so with no points at all the check below fails and no image is
  // made.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  auto grow = [&](Vec2 p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  };
  for (Vec2 p : fill) grow(p);
  for (const Vertex& v : strokeVerts) grow(v.pos);
  if (!(x1 > x0) || !(y1 > y0) || !std::isfinite(x0 + x1 + y0 + y1)) return out;
  // Rounding outwards keeps partly covered edge pixels: x from -1.3 to 4.2 gives an origin of -2
  // and a width of 7.
  const float ox = std::floor(x0), oy = std::floor(y0);
  const double wd = std::ceil(x1) - ox, hd = std::ceil(y1) - oy;
  // Compared as doubles before the casts below, so huge sizes are turned away without overflowing
  // an int.
  if (wd * hd > static_cast<double>(maxPixels)) return out;
  const int W = static_cast<int>(wd), H = static_cast<int>(hd);
  out.origin = {ox, oy};

  // Fill and stroke need separate coverage because their colours differ; the one rasterizer is
  // reset between them.
  CoverageRaster raster;
  thread_local std::vector<uint8_t> fillCover, strokeCover;
  fillCover.clear();
  strokeCover.clear();
  if (!fill.empty()) {
    for (Vec2& p : fill) p = {p.x - ox, p.y - oy};
    raster.Reset(W, H);
    raster.AddPolygon(fill.data(), static_cast<int>(fill.size()));
    raster.Render(fillCover);
  }
  if (!strokeIdx.empty()) {
    raster.Reset(W, H);
    const Vec2 o{ox, oy};
    // All stroke triangles go in before Render, giving the whole stroke a single coverage value
    // per pixel.
    for (size_t i = 0; i + 2 < strokeIdx.size(); i += 3)
      raster.AddTriangle(strokeVerts[static_cast<size_t>(strokeIdx[i])].pos - o,
                         strokeVerts[static_cast<size_t>(strokeIdx[i + 1])].pos - o,
                         strokeVerts[static_cast<size_t>(strokeIdx[i + 2])].pos - o);
    raster.Render(strokeCover);
  }

  // The stroke over the fill, each weighted by its coverage.
  const Rgba8 F = grayed ? Desaturate(d.fill) : d.fill;
  const Rgba8 S = grayed ? Desaturate(d.line) : d.line;
  auto image = std::make_shared<Image>(W, H);
  std::span<uint8_t> px = image->EditPixels();
  bool any = false;
  const size_t n = static_cast<size_t>(W) * H;
  for (size_t i = 0; i < n; ++i) {
    const float cf = fillCover.empty() ? 0.0f : fillCover[i] * (1.0f / 255);
    const float cs = strokeCover.empty() ? 0.0f : strokeCover[i] * (1.0f / 255);
    if (cf == 0 && cs == 0) continue;
    // The fill shows only through what the stroke leaves open. An opaque stroke covering half a
    // pixel over an opaque full fill gives sa = 0.5, fa = 0.5 and a = 1, an even mix of both
    // colours.
    const float sa = cs * S.a * (1.0f / 255), fa = cf * F.a * (1.0f / 255) * (1 - sa);
    const float a = sa + fa;
    if (a <= 0) continue;
    // Dividing by the total alpha stores straight, not premultiplied, colour; the check above
    // keeps a zero out of the division.
    const float ks = sa / a, kf = fa / a;
    uint8_t* p = px.data() + i * 4;
    p[0] = static_cast<uint8_t>(std::lround(S.r * ks + F.r * kf));
    p[1] = static_cast<uint8_t>(std::lround(S.g * ks + F.g * kf));
    p[2] = static_cast<uint8_t>(std::lround(S.b * ks + F.b * kf));
    p[3] = static_cast<uint8_t>(std::lround(a * 255));
    any = any || p[3] > 0;
  }
  if (any) out.image = std::move(image);
  return out;
}

// ------------------------------------------------------------------ cache

ShapeCache::ShapeCache() = default;
ShapeCache::~ShapeCache() = default;

Matrix2D ShapeCache::QuantizeTransform(const Matrix2D& m) {
  // Steps of 1/256 let tiny jitter share a raster: 1.001 becomes 1. Entries below 1/512 in size
  // become 0, so a tiny shape can end up with a zero determinant, which DrawShapeCached skips.
  auto q = [](float v) { return std::round(v * 256.0f) / 256.0f + 0.0f; };  // + 0: no negative zero
  return {q(m.a), q(m.b), q(m.c), q(m.d), 0, 0};
}

bool ShapeCache::Use(const Handle& h, const Matrix2D& transform, bool grayed) {
  // The description is not compared, so the caller has to have matched it. The owner test rejects
  // dropped entries and those of another cache, whose lru position belongs to a different list.
  if (!h || !enabled_ || h->owner != this || !SameTransform(h->transform, transform) || h->grayed != grayed)
    return false;
  h->lastFrame = frame_;
  // Splicing moves the node without invalidating the stored iterator.
  if (h->lru != lru_.begin()) lru_.splice(lru_.begin(), lru_, h->lru);
  return true;
}

bool ShapeCache::Keep(const Handle& h) {
  // Like Use but blind to the transform, for drawing a raster made for an earlier pose while still
  // protecting it from eviction this frame.
  if (!h || !enabled_ || h->owner != this) return false;
  h->lastFrame = frame_;
  if (h->lru != lru_.begin()) lru_.splice(lru_.begin(), lru_, h->lru);
  return true;
}

ShapeCache::Handle ShapeCache::Acquire(const ShapeDesc& desc, size_t descHash, const Matrix2D& transform,
                                       bool grayed, bool deferrable) {
  const Matrix2D t{transform.a, transform.b, transform.c, transform.d, 0, 0};
  size_t key = descHash;
  Mix(key, Bits(t.a) | static_cast<uint64_t>(Bits(t.b)) << 32);
  Mix(key, Bits(t.c) | static_cast<uint64_t>(Bits(t.d)) << 32);
  Mix(key, grayed ? 1 : 2);
  auto [begin, end] = index_.equal_range(key);
  for (auto it = begin; it != end; ++it) {
    const Handle& h = it->second;
    // Different inputs can share a hash, so the key is confirmed in full.
    if (SameTransform(h->transform, t) && h->grayed == grayed && h->desc == desc) {
      Use(h, t, grayed);
      return h;
    }
  }
  // What the raster will cost, roughly: the box with room for the outline.
  const float pad = desc.stroked() ? desc.lineSize : 0;
  // An estimate in device pixels, with the determinant as area scale: 20 by 10 with a line of 1 at
  // scale 2 counts 24 * 14 * 4 = 1344.
  const double area = (std::fabs(desc.size.x) + 2 * pad + 2) * (std::fabs(desc.size.y) + 2 * pad + 2) *
                      std::fabs(static_cast<double>(t.Determinant()));
  if (!enabled_) return nullptr;
  // The first raster of a frame passes whatever its size, or one above the budget could be put off
  // forever. Requests that cannot be deferred ignore the budget but still count towards it.
  if (deferrable && spent_ > 0 && static_cast<double>(spent_) + area > static_cast<double>(budget_))
    return nullptr;
  // The cap keeps an enormous estimate within what the cast can hold.
  spent_ += static_cast<size_t>(std::min(area, 1e12));
  auto h = std::make_shared<Entry>();
  h->desc = desc;
  h->transform = t;
  h->grayed = grayed;
  h->hash = key;
  // The entry is stored even if this yields no image, so a failed shape is not rasterized again
  // while the entry lives.
  h->raster = RasterizeShape(desc, t, grayed);
  h->lastFrame = frame_;
  h->owner = this;
  ++rasterized_;
  lru_.push_front(h);
  h->lru = lru_.begin();
  index_.emplace(key, h);
  // Has to match the amount Drop subtracts.
  if (h->raster.image) bytes_ += static_cast<size_t>(h->raster.image->width()) * h->raster.image->height() * 4;
  Evict();
  return h;
}

void ShapeCache::Drop(const Handle& h) {
  auto [begin, end] = index_.equal_range(h->hash);
  for (auto it = begin; it != end; ++it)
    if (it->second == h) {
      index_.erase(it);
      break;
    }
  // The size has to be read before the image is released below.
  if (h->raster.image) bytes_ -= static_cast<size_t>(h->raster.image->width()) * h->raster.image->height() * 4;
  // Holders may keep the entry alive after this; the null owner makes their next Use or Keep fail.
  h->owner = nullptr;
  h->raster.image.reset();
  // Comes last because Evict and Clear pass a reference to the list's own element, which this
  // destroys.
  lru_.erase(h->lru);
}

// Removes from the least recently used end and stops at the first entry used this frame; those
// ahead of it are at least as recent. The byte limit can therefore be exceeded until the frame
// ends.
void ShapeCache::Evict() {
  while (bytes_ > maxBytes_ && !lru_.empty() && lru_.back()->lastFrame < frame_) Drop(lru_.back());
}

void ShapeCache::EndFrame() {
  // Advanced before Evict, so entries used in the frame just finished can go.
  ++frame_;
  spent_ = 0;
  Evict();
}

void ShapeCache::Clear() {
  while (!lru_.empty()) Drop(lru_.back());
}

void ShapeCache::SetLimits(size_t maxBytes, size_t rasterPixelsPerFrame) {
  maxBytes_ = maxBytes;
  // At least 1; even then one deferrable raster per frame gets through, since Acquire lets the
  // first one pass.
  budget_ = std::max<size_t>(1, rasterPixelsPerFrame);
  Evict();
}

// ------------------------------------------------------------------ drawing

ShapeCache& Renderer::shapes() {
  if (!shapes_) shapes_ = std::make_shared<ShapeCache>();
  return *shapes_;
}

void DrawShapeCached(Renderer& r, const ShapeDesc& d, const Matrix2D& m, float alpha, bool grayed,
                     ShapeHold& hold) {
  if (d.kind == ShapeDesc::Kind::Empty || !(alpha > 0) || (!d.filled() && !d.stroked())) return;
  if (d.kind == ShapeDesc::Kind::Rect && AxisAligned(m)) {
    FillRectShape(r, d, m, alpha, grayed);
    return;
  }
  // Rasterized in the device's pixels, turned and scaled as drawn, so the blit is one
  // to one and smooth edges stay smooth at any angle.
  const Vec2 ps = r.pixelScale();
  // The columns a and c feed device x, b and d device y, so each is scaled by its own axis.
  const Matrix2D device{m.a * ps.x, m.b * ps.y, m.c * ps.x, m.d * ps.y, 0, 0};
  const float det = device.Determinant();
  if (!(det != 0) || !std::isfinite(det)) return;
  const Matrix2D transform = ShapeCache::QuantizeTransform(device);
  if (!(transform.Determinant() != 0)) return;  // too small to see
  // A shape without an outline is one colour: its raster is white coverage, tinted
  // when drawn, so a colour change costs nothing and shapes of any colour share it.
  const bool tinted = !d.stroked();
  // A tinted raster is white and is grayed through its tint, so gray and normal draws share an
  // entry.
  const bool keyGray = grayed && !tinted;
  ShapeCache& cache = r.shapes();
  ShapeCache::Handle& held = hold.entry;
  const bool sameShape = held && SameKey(held->desc, d, tinted) && held->grayed == keyGray;
  // The held entry is tried first, which saves hashing the description when nothing has changed.
  if (!sameShape || !cache.Use(held, transform, keyGray)) {
    // Counts draws in a row with an unchanged transform. After a move the first draw gives 0 and
    // keeps the old raster, the second gives 1 and asks for a new one.
    hold.steady = ShapeCache::SameTransform(hold.seen, transform) ? hold.steady + 1 : 0;
    hold.seen = transform;
    // On the move: the raster made for where it was carries it until it rests.
    const bool moving = hold.steady < kSteadyFrames;
    // The raster it has shows the shape, slightly resampled, while the budget is spent.
    const bool kept = sameShape && cache.Keep(held);
    // Without a usable raster the shape gets one at once, even while moving. Passing kept as
    // deferrable means the budget can refuse only shapes that have something to show meanwhile.
    if (!(moving && kept)) {
      ShapeCache::Handle made;
      if (tinted) {
        ShapeDesc key = d;
        key.fill = kWhite;
        made = cache.Acquire(key, key.Hash(), transform, false, kept);
      } else {
        made = cache.Acquire(d, d.Hash(), transform, keyGray, kept);
      }
      // A refusal leaves the kept raster in place; with nothing kept, the stale handle is cleared.
      if (made || !kept) held = std::move(made);
    }
  }
  // Reached when the cache is disabled, as Acquire otherwise returns an entry for requests that
  // cannot be deferred.
  if (!held) {
    DrawShapeDirect(r, d, m, alpha, grayed, std::max(std::hypot(device.a, device.b), std::hypot(device.c, device.d)));
    return;
  }
  const ShapeRaster& ra = held->raster;
  if (!ra.image) return;
  // An outlined raster already holds its colours, grayed if asked, so only the alpha is left to
  // apply.
  Color tint{1, 1, 1, alpha};
  if (tinted) tint = WithAlpha(d.fill, alpha, grayed);
  // Image pixel q is local point transform^-1(q + origin).
  const Matrix2D to = m * ra.transform.Inverse() * Matrix2D::Translate(ra.origin.x, ra.origin.y);
  r.DrawImage(*ra.image, {}, to, {static_cast<float>(ra.image->width()), static_cast<float>(ra.image->height())}, tint);
}

}  // namespace gfx
