#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace gfx {

using platform::Color;
using platform::Matrix2D;
using platform::Rect;
using platform::Vec2;

// One pixel as stored: straight (non-premultiplied) alpha, bytes in R, G, B, A order.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  static Rgba8 From(const Color& c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// CPU pixels. Renderers upload an Image lazily and re-upload when its version changes,
// so whoever edits pixels must go through EditPixels/SetPixel/MarkChanged.
// The id is unique for the life of the process (never reused).
class Image : public platform::Asset {
 public:
  Image(int width, int height, Rgba8 fill = {});
  // `rgba` holds width*height*4 bytes, rows top to bottom; a wrong size yields an empty image.
  Image(int width, int height, std::vector<uint8_t> rgba);
  ~Image() override;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Decoders are safe on any thread (they touch no renderer). On failure they return
  // null and, when `error` is given, say why.
  static std::shared_ptr<Image> DecodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);
  static std::shared_ptr<Image> DecodeSvg(std::span<const uint8_t> bytes, std::string* error = nullptr);
  // Picks the decoder by file extension (".svg" or anything SDL_image reads, PNG first of all).
  static std::shared_ptr<Image> Decode(std::span<const uint8_t> bytes, std::string_view extension,
                                       std::string* error = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  const uint8_t* data() const { return pixels_.data(); }
  size_t stride() const { return static_cast<size_t>(width_) * 4; }

  Rgba8 At(int x, int y) const;  // transparent outside the image
  void SetPixel(int x, int y, Rgba8 p);
  // Writable pixels; counts as a change (bumps the version) whether or not they are written.
  std::span<uint8_t> EditPixels();
  void MarkChanged() { ++version_; }

  std::shared_ptr<Image> Clone() const;
  bool SavePng(const std::filesystem::path& file) const;
  // Every pixel has full alpha (an empty image has none); worked out once per version.
  bool opaque() const;

 private:
  int width_ = 0, height_ = 0;
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
  mutable uint64_t opaqueVersion_ = 0;
  mutable bool opaque_ = false;
};

// Insets of a 9-slice sprite, in source pixels: corners keep their size, edges and
// the middle stretch.
struct SliceBorder {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool operator==(const SliceBorder&) const = default;
  bool empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

// A region of an Image. The pivot is a hint for whoever places the sprite (scene
// renderers); the draw calls themselves map the rect onto (0,0)-(size).
class Sprite : public platform::Asset {
 public:
  std::shared_ptr<Image> image;
  Rect rect;                // source pixels, top-left origin
  Vec2 pivot{0.5f, 0.5f};   // 0..1 of the rect, from the top-left
  SliceBorder border;
  float pixelsPerUnit = 100;

  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Image> image, std::string name = {});
  Vec2 size() const { return {rect.w, rect.h}; }
};

struct Vertex {
  Vec2 pos;
  Color color;
  Vec2 uv;  // 0..1 across the whole texture
};

// Normal: source over. Additive: dst + src*alpha. Multiply: dst * lerp(1, src, alpha).
// None: the source replaces what is there, alpha included.
enum class BlendMode { Normal, Additive, Multiply, None };

struct TextStyle {
  float size = 24;  // pixels (design units) of the font's em
  Color color;  // white unless set
  bool bold = false;
};

// Text metrics of DejaVu Sans (bold: DejaVu Sans Bold), in design units for the given
// size. Work without a renderer. MeasureText gives the width of one line and the
// height of its line box (the same as LineHeight).
Vec2 MeasureText(std::string_view utf8, float size, bool bold = false);
float LineHeight(float size, bool bold = false);
float Ascent(float size, bool bold = false);  // from the top of the line box to the baseline

// Counted from the last Present (or from creation).
struct RenderStats {
  int drawCalls = 0;       // backend draw calls made
  int textureUploads = 0;  // textures created or refilled, of any kind
  int textRasterized = 0;  // strings rendered by the font engine (cache misses)
  int drawsHidden = 0;     // draws skipped whole: later opaque draws covered them (software)
  int readbacks = 0;       // pictures read back from a target or the screen
};

// An offscreen surface to paint into; see Renderer::SetRenderTarget.
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

// Immediate-mode drawing in design coordinates (origin top-left, y down, 640x1136 on
// the screen; a render target's own pixels while one is set). Every draw takes a
// local-to-target matrix; local quads span (0,0)-(size).
class ShapeCache;
struct ShapeDesc;
struct ShapeHold;
class Renderer;

// The default of Renderer::DrawShape (shape.h).
void DrawShapeCached(Renderer& r, const ShapeDesc& desc, const Matrix2D& m, float alpha, bool grayed,
                     ShapeHold& hold);

class Renderer {
 public:
  Renderer() = default;
  virtual ~Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Shapes rasterized once for this renderer's draws (see shape.h); made on first use.
  ShapeCache& shapes();
  // Device pixels per design unit on the current target: a scaled window's screen
  // has its scale, a render target 1.
  virtual Vec2 pixelScale() const { return {1, 1}; }

  virtual Vec2 targetSize() const = 0;
  // Fills the whole current target, ignoring clips.
  virtual void Clear(Color color) = 0;

  // The sprite's rect drawn onto local (0,0)-(size); negative sizes or scales mirror.
  virtual void DrawSprite(const Sprite& sprite, const Matrix2D& m, Vec2 size, Color tint = Color::White(),
                          BlendMode blend = BlendMode::Normal) = 0;
  // As DrawSprite, with the sprite's border kept unscaled (shrunk only when `size`
  // is smaller than the borders together).
  virtual void DrawSpriteSliced(const Sprite& sprite, const Matrix2D& m, Vec2 size,
                                Color tint = Color::White(), BlendMode blend = BlendMode::Normal) = 0;
  // `src` in image pixels; an empty rect means the whole image.
  virtual void DrawImage(const Image& image, Rect src, const Matrix2D& m, Vec2 size,
                         Color tint = Color::White(), BlendMode blend = BlendMode::Normal) = 0;
  // Triangles; `indices` may be null (then every three vertices make one). Vertex
  // colours multiply the texture when there is one.
  virtual void DrawMesh(const Vertex* vertices, int count, const int* indices, int indexCount,
                        const Matrix2D& m, const Image* texture = nullptr,
                        BlendMode blend = BlendMode::Normal) = 0;
  // A line `width` wide through the points (mitred joins, bevelled where sharp),
  // coloured from `start` to `end` along its length.
  virtual void DrawPolyline(const Vec2* points, int count, float width, Color start, Color end,
                            const Matrix2D& m, bool closed = false) = 0;
  virtual void FillRect(Rect rect, Color color, const Matrix2D& m = Matrix2D::Identity(),
                        BlendMode blend = BlendMode::Normal) = 0;
  // One line of text with the top-left of its line box at local (0,0).
  virtual void DrawText(std::string_view utf8, const TextStyle& style, const Matrix2D& m) = 0;
  // A vector shape, its alpha multiplied by `alpha`; `hold` is the caller's, kept
  // from one frame to the next (see shape.h).
  virtual void DrawShape(const ShapeDesc& desc, const Matrix2D& m, float alpha, bool grayed, ShapeHold& hold) {
    DrawShapeCached(*this, desc, m, alpha, grayed, hold);
  }

  // Clip rectangles in target coordinates; each one intersects the one below it.
  // Every target keeps its own stack.
  virtual void PushClip(Rect rect) = 0;
  virtual void PopClip() = 0;

  // A new target starts transparent. What is drawn into it is kept premultiplied, so
  // Normal blending composes correctly over transparency; Additive adds colour only
  // where something already covers the target.
  virtual std::shared_ptr<RenderTarget> CreateRenderTarget(int width, int height) = 0;
  // Null draws to the screen.
  virtual void SetRenderTarget(RenderTarget* target) = 0;
  virtual RenderTarget* renderTarget() const = 0;
  // The current target's pixels with straight alpha. The screen reads as opaque, at
  // its output size (a window's letterbox bars included).
  virtual std::shared_ptr<Image> ReadPixels() = 0;
  virtual bool SaveScreenshot(const std::filesystem::path& png) = 0;

  virtual const RenderStats& stats() const = 0;           // this frame so far
  virtual const RenderStats& lastFrameStats() const = 0;  // the frame before the last Present

 private:
  // Shared, not unique, so the class needs no out-of-line destructor here: the core
  // layer sees only this header.
  std::shared_ptr<ShapeCache> shapes_;
};

}  // namespace gfx
