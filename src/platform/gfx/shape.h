#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gfx/renderer.h"

namespace gfx {

// A vector shape in local units: what a UI graph draws. Colours are kept as bytes,
// so two descriptions that would draw the same pixels compare equal.
struct ShapeDesc {
  enum class Kind : uint8_t { Empty, Rect, RoundRect, Ellipse, Polygon, RegularPolygon, Line };
  Kind kind = Kind::Empty;
  Vec2 size;  // a line runs from (0,0) to size
  Rgba8 fill{255, 255, 255, 255};
  Rgba8 line{0, 0, 0, 255};
  float lineSize = 0;  // 0: no outline
  std::array<float, 4> radius{};  // round rect corners: top-left, top-right, bottom-right, bottom-left
  std::vector<Vec2> points;       // polygon, local units
  int sides = 3;                  // regular polygon
  float startAngle = 0;           // degrees, 0 up, clockwise
  std::vector<float> distances;   // regular polygon: 0..1 of the radius per corner (stars)
  bool operator==(const ShapeDesc&) const = default;

  bool stroked() const { return lineSize > 0 && line.a > 0 && kind != Kind::Empty; }
  bool filled() const { return fill.a > 0 && kind != Kind::Empty && kind != Kind::Line; }
  size_t Hash() const;
};

// The outline of a shape in local units, for filling and hit-testing; curves are cut
// into chords fine enough for `pixelsPerUnit` (device pixels per local unit).
void ShapeOutline(const ShapeDesc& d, float pixelsPerUnit, std::vector<Vec2>& out);
// The path its outline stroke follows (a rect's stays inside its bounds); `closed`
// says whether it loops.
void ShapeStrokePath(const ShapeDesc& d, float pixelsPerUnit, std::vector<Vec2>& out, bool& closed);

// Grey of the same lightness, alpha kept (grayed objects).
Color Desaturate(Color c);
Rgba8 Desaturate(Rgba8 c);

// A shape rasterized once with anti-aliased edges: the fill and the stroke drawn over
// it, through `transform` (local units to device pixels: scale, rotation, mirroring;
// no translation). Local point p lands on image pixel transform(p) - origin.
struct ShapeRaster {
  std::shared_ptr<Image> image;
  Matrix2D transform;
  Vec2 origin;
};
// Null image when the shape is empty, covers nothing, or would need a picture larger
// than `maxPixels`.
ShapeRaster RasterizeShape(const ShapeDesc& d, const Matrix2D& transform, bool grayed,
                           size_t maxPixels = size_t{16} << 20);

// Rasterized shapes shared by every draw of one renderer: keyed by description,
// transform and gray state, bounded by bytes, least recently drawn out first (never one
// drawn this frame). Re-rasterizing is paid for within a per-frame budget of pixels;
// past it, Acquire answers null for a deferrable request and the caller shows the raster
// it already has for now. A shape's first raster is never deferred: a screen that opens
// with many shapes pays once, in its first frame, rather than showing rough edges.
struct ShapeEntry {
  ShapeDesc desc;
  Matrix2D transform;
  bool grayed = false;
  size_t hash = 0;
  ShapeRaster raster;
  uint64_t lastFrame = 0;
  const ShapeCache* owner = nullptr;  // null once evicted: a holder must acquire again
  std::list<std::shared_ptr<ShapeEntry>>::iterator lru;
};

// What the drawer of one shape keeps from frame to frame: its cache entry, and how
// long the transform it is drawn with has stayed put. A shape on the move (a pop, a
// spin) is carried by the raster it has, and rasterized anew once it rests.
struct ShapeHold {
  std::shared_ptr<ShapeEntry> entry;
  Matrix2D seen;
  int steady = 0;
};

class ShapeCache {
 public:
  using Entry = ShapeEntry;
  using Handle = std::shared_ptr<Entry>;

  ShapeCache();
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // The raster for (desc, transform, grayed), made now if missing; `descHash` is
  // desc.Hash() and `transform` is quantized (QuantizeTransform). Null when the cache is
  // off, or when `deferrable` and the budget of this frame is spent.
  Handle Acquire(const ShapeDesc& desc, size_t descHash, const Matrix2D& transform, bool grayed,
                 bool deferrable = true);
  // Whether `h` still holds a raster of this cache for exactly these parameters;
  // marks it drawn this frame.
  bool Use(const Handle& h, const Matrix2D& transform, bool grayed);
  // Whether `h` still holds a raster of this cache, whatever it was made for; marks
  // it drawn this frame.
  bool Keep(const Handle& h);
  // Closes the frame's books: the budget starts again, entries over the byte limit go.
  void EndFrame();
  void Clear();

  void SetLimits(size_t maxBytes, size_t rasterPixelsPerFrame);
  // Off: every shape is drawn as plain triangles (the picture before rasterizing).
  void SetEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  size_t bytes() const { return bytes_; }
  size_t entries() const { return lru_.size(); }
  uint64_t rasterized() const { return rasterized_; }  // rasters made, over the cache's life

  // Transforms are kept to a grid (1/256 of a pixel per unit), so float noise does
  // not make a new entry each frame; the translation is dropped.
  static Matrix2D QuantizeTransform(const Matrix2D& m);
  static bool SameTransform(const Matrix2D& a, const Matrix2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
  }

 private:
  void Evict();
  void Drop(const Handle& h);

  std::unordered_multimap<size_t, Handle> index_;
  std::list<Handle> lru_;  // most recently drawn first
  size_t bytes_ = 0;
  size_t maxBytes_ = size_t{32} << 20;
  size_t budget_ = size_t{1} << 19;
  size_t spent_ = 0;
  uint64_t frame_ = 1;
  uint64_t rasterized_ = 0;
  bool enabled_ = true;
};

// What Renderer::DrawShape does by default: `desc` under `m` with its alpha multiplied
// by `alpha`; axis-aligned rects as fills, everything else from the renderer's shape
// cache (or, with the cache off, as plain triangles).
}  // namespace gfx
