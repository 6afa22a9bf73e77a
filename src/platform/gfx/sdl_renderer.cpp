#include "platform/gfx/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/host.h"
#include "platform/core/log.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/image_events.h"
#include "platform/gfx/pixel_ops.h"
#include "platform/gfx/shape.h"

namespace gfx {
namespace {

// At 45 frames a second: images and strings unused for ~30 s give their textures back,
// prepared copies after ~5 s.
constexpr uint64_t kImageIdleFrames = 45 * 30;
constexpr uint64_t kTextIdleFrames = 45 * 30;
constexpr uint64_t kPreparedIdleFrames = 45 * 5;
constexpr uint64_t kSweepEvery = 64;
constexpr size_t kPreparedBudgetPixels = size_t{8} << 20;
// Copies of one source region at one size kept before the idle ones are recycled;
// an alpha fade then refills one texture instead of making one per frame.
constexpr size_t kFamilySize = 4;
// Pixels prepared per frame before further draws use SDL's own (slower) scaling and
// tinting for the rest of the frame, so an animation that changes every copy each
// frame (particles shrinking, a crowd fading) costs no more than drawing it directly.
constexpr size_t kPreparePixelsPerFrame = size_t{2} << 20;
// The software renderer's filtered rotation costs ~4x the nearest one: a picture on
// the move turns with it, one that holds still gets a smooth copy of its own.
constexpr SDL_ScaleMode kSoftwareRotateScale = SDL_ScaleModeNearest;
// Steps a device pixel is cut into for the keys of turned copies.
constexpr float kTurnGrid = 64;
// Turned copies larger than this keep SDL's own rotation.
constexpr int kMaxTurnedPixels = 1 << 20;

constexpr Rgba8 kWhite{255, 255, 255, 255};

// Textures are kept in the layout the usual screens have (XRGB8888, alpha on top):
// the software renderer's blits and blends are only fast when source and target
// channels line up. Our pixels are RGBA bytes, so red and blue swap on upload.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Clip {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

SDL_BlendMode ToSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Normal: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint8_t Mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// SDL's multiply is dst*src + dst*(1-srcA); with premultiplied src that is exactly
// dst * lerp(1, colour, alpha), which is what BlendMode::Multiply means.
SDL_Color ForBlend(const Color& c, BlendMode blend) {
  SDL_Color out{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  if (blend == BlendMode::Multiply) {
    out.r = Mul255(out.r, out.a);
    out.g = Mul255(out.g, out.a);
    out.b = Mul255(out.b, out.a);
  }
  return out;
}

bool AllOpaque(const uint8_t* rgba, int w, int h, size_t stride) {
  for (int y = 0; y < h; ++y) {
    const uint8_t* p = rgba + static_cast<size_t>(y) * stride + 3;
    for (int x = 0; x < w; ++x, p += 4)
      if (*p != 255) return false;
  }
  return true;
}

// A large rect of full alpha inside a picture that has some transparency (a panel's
// body inside its rounded, soft edges): grown from the middle, first across and then
// down, or first down and then across, whichever is larger. Empty when the middle is
// not opaque or the rect would be small.
RectI OpaqueCore(const uint8_t* rgba, int w, int h, size_t stride) {
  auto solid = [&](int x, int y) { return rgba[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4 + 3] == 255; };
  const int cx = w / 2, cy = h / 2;
  if (w < 8 || h < 8 || !solid(cx, cy)) return {};
  auto rowSolid = [&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      if (!solid(x, y)) return false;
    return true;
  };
  auto colSolid = [&](int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      if (!solid(x, y)) return false;
    return true;
  };
  // Across first.
  int x0 = cx, x1 = cx + 1;
  while (x0 > 0 && solid(x0 - 1, cy)) --x0;
  while (x1 < w && solid(x1, cy)) ++x1;
  int y0 = cy, y1 = cy + 1;
  while (y0 > 0 && rowSolid(y0 - 1, x0, x1)) --y0;
  while (y1 < h && rowSolid(y1, x0, x1)) ++y1;
  RectI wide{x0, y0, x1 - x0, y1 - y0};
  // Down first.
  y0 = cy;
  y1 = cy + 1;
  while (y0 > 0 && solid(cx, y0 - 1)) --y0;
  while (y1 < h && solid(cx, y1)) ++y1;
  x0 = cx;
  x1 = cx + 1;
  while (x0 > 0 && colSolid(x0 - 1, y0, y1)) --x0;
  while (x1 < w && colSolid(x1, y0, y1)) ++x1;
  RectI tall{x0, y0, x1 - x0, y1 - y0};
  RectI best = wide.w * wide.h >= tall.w * tall.h ? wide : tall;
  // Splitting a blit costs a few calls; only worth it for a good part of a big picture.
  const long area = static_cast<long>(best.w) * best.h;
  if (area < 4096 || area * 4 < static_cast<long>(w) * h) return {};
  return best;
}

uint32_t Pack(Rgba8 c) {
  return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
         static_cast<uint32_t>(c.a) << 24;
}

struct PreparedKey {
  uint64_t source = 0;
  int32_t sx = 0, sy = 0, sw = 0, sh = 0, dw = 0, dh = 0;
  uint32_t flags = 0;  // 1 flip x, 2 flip y, 4 premultiplied, 8 turned (see `turn`)
  uint32_t tint = 0;
  // A turned copy: the unit square's x and y edges in device pixels (A, B, C, D) in
  // 1/kTurnGrid steps, and where its origin falls inside the copy's first pixel.
  std::array<int32_t, 6> turn{};
  bool operator==(const PreparedKey&) const = default;
  bool SameFamily(const PreparedKey& o) const {
    return source == o.source && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && dw == o.dw &&
           dh == o.dh && flags == o.flags;
  }
};

struct PreparedKeyHash {
  size_t operator()(const PreparedKey& k) const noexcept {
    uint64_t h = k.source * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
    mix(static_cast<uint32_t>(k.sx) | static_cast<uint64_t>(static_cast<uint32_t>(k.sy)) << 32);
    mix(static_cast<uint32_t>(k.sw) | static_cast<uint64_t>(static_cast<uint32_t>(k.sh)) << 32);
    mix(static_cast<uint32_t>(k.dw) | static_cast<uint64_t>(static_cast<uint32_t>(k.dh)) << 32);
    mix(k.flags | static_cast<uint64_t>(k.tint) << 32);
    for (size_t i = 0; i < k.turn.size(); i += 2)
      mix(static_cast<uint32_t>(k.turn[i]) | static_cast<uint64_t>(static_cast<uint32_t>(k.turn[i + 1])) << 32);
    return static_cast<size_t>(h ^ (h >> 31));
  }
};

struct Prepared {
  PreparedKey key;
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  uint64_t version = 0;
  uint64_t lastFrame = 0;
  bool opaque = false;
  RectI core;  // a rect of the copy with full alpha (software renderer)
};

// A base texture (an image's pixels or a rendered string) and its prepared copies.
struct Source {
  uint64_t id = 0;
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  uint64_t version = 0;
  uint64_t lastFrame = 0;
  bool failed = false;  // too large for the device; reported once
  bool opaque = false;  // every pixel has full alpha
  RectI core;           // a rect of it with full alpha, when large (software renderer)
  std::vector<std::unique_ptr<Prepared>> prepared;
};

struct TextKey {
  std::string text;
  int px = 0;
  bool bold = false;
};
struct TextKeyView {
  std::string_view text;
  int px = 0;
  bool bold = false;
};
struct TextHash {
  using is_transparent = void;
  size_t operator()(const TextKeyView& k) const noexcept {
    return std::hash<std::string_view>{}(k.text) ^ (static_cast<size_t>(k.px) * 0x9E3779B97F4A7C15ull) ^
           (k.bold ? 0x5bd1e995u : 0u);
  }
  size_t operator()(const TextKey& k) const noexcept { return (*this)(TextKeyView{k.text, k.px, k.bold}); }
};
struct TextEq {
  using is_transparent = void;
  static TextKeyView View(const TextKey& k) { return {k.text, k.px, k.bold}; }
  static TextKeyView View(const TextKeyView& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    TextKeyView x = View(a), y = View(b);
    return x.px == y.px && x.bold == y.bold && x.text == y.text;
  }
};

struct TextEntry {
  std::string text;
  int px = 0;
  bool bold = false;
  Source source;
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;  // the CPU copy; kept on the software renderer for tinted copies
};

// What a textured draw reads from.
struct TexRef {
  Source* source = nullptr;
  detail::PixelView pixels;  // data is null once the CPU copy is gone
  uint64_t version = 0;
};

}  // namespace

struct SdlRenderer::Impl {
  struct Target final : RenderTarget {
    Impl* owner = nullptr;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::vector<Clip> clips;
    int width() const override { return w; }
    int height() const override { return h; }
    ~Target() override {
      if (owner) owner->ForgetTarget(this);
    }
  };

  SDL_Renderer* r = nullptr;
  bool software = false;
  int maxTexW = 0, maxTexH = 0;
  uint64_t frame = 1;
  RenderStats stats, last;
  detail::ImageWatch watch = 0;
  std::vector<uint64_t> dead;

  std::unordered_map<uint64_t, Source> images;
  std::unordered_map<PreparedKey, Prepared*, PreparedKeyHash> prepared;
  // Turned draws without a copy yet, by the frame they were last asked for.
  std::unordered_map<PreparedKey, uint64_t, PreparedKeyHash> turnSeen;
  size_t preparedPixels = 0;
  size_t preparedThisFrame = 0;
  std::vector<uint8_t> prepScratch;
  std::vector<uint8_t> uploadScratch;

  std::list<TextEntry> texts;  // most recently used first
  std::unordered_map<TextKey, std::list<TextEntry>::iterator, TextHash, TextEq> textIndex;
  size_t textPixels = 0, maxTexts = 2048, maxTextPixels = size_t{8} << 20;
  detail::RasterizedText raster;

  std::unordered_set<Target*> targets;
  Target* current = nullptr;
  std::vector<Clip> screenClips;
  std::vector<Clip>* clips = &screenClips;
  bool clipEmpty = false;
  bool warnedClipUnderflow = false, warnedUnbalanced = false, warnedIndices = false;
  float scaleX = 1, scaleY = 1;  // logical units to device pixels on the current target
  int targetW = platform::kDesignWidth, targetH = platform::kDesignHeight;

  std::vector<SDL_Vertex> sdlVerts;
  std::vector<Vertex> meshVerts;
  std::vector<int> meshIdx;

  explicit Impl(SDL_Renderer* renderer) : r(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0) {
      software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
      maxTexW = info.max_texture_width;
      maxTexH = info.max_texture_height;
    }
    watch = detail::WatchImageDeaths();
    UpdateScale();
  }

  ~Impl() {
    DropQueue();
    detail::UnwatchImageDeaths(watch);
    if (current) SDL_SetRenderTarget(r, nullptr);
    for (Target* t : targets) {
      if (t->tex) SDL_DestroyTexture(t->tex);
      t->tex = nullptr;
      t->owner = nullptr;
    }
    DropAllTextures();
  }

  // ---- caches ----

  void DestroyPrepared(Prepared& p) {
    prepared.erase(p.key);
    Guard(p.tex);
    if (p.tex) SDL_DestroyTexture(p.tex);
    preparedPixels -= static_cast<size_t>(p.w) * p.h;
    p.tex = nullptr;
  }

  void DestroySource(Source& s) {
    for (auto& p : s.prepared) DestroyPrepared(*p);
    s.prepared.clear();
    Guard(s.tex);
    if (s.tex) SDL_DestroyTexture(s.tex);
    s.tex = nullptr;
  }

  void DropAllTextures() {
    for (auto& [id, s] : images) DestroySource(s);
    images.clear();
    for (auto& e : texts) DestroySource(e.source);
    texts.clear();
    textIndex.clear();
    textPixels = 0;
  }

  bool FitsDevice(int w, int h) const { return (maxTexW <= 0 || w <= maxTexW) && (maxTexH <= 0 || h <= maxTexH); }

  // RGBA bytes into a texture of kTextureFormat.
  void Upload(SDL_Texture* t, const uint8_t* rgba, int w, int h, size_t stride) {
    Guard(t);
    const size_t row = static_cast<size_t>(w) * 4;
    uploadScratch.resize(row * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
      const uint8_t* src = rgba + static_cast<size_t>(y) * stride;
      uint8_t* dst = uploadScratch.data() + static_cast<size_t>(y) * row;
      for (int x = 0; x < w; ++x, src += 4, dst += 4) {
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
        dst[3] = src[3];
      }
    }
    SDL_UpdateTexture(t, nullptr, uploadScratch.data(), static_cast<int>(row));
  }

  SDL_Texture* NewTexture(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, kTextureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }

  SDL_Texture* BaseTexture(TexRef& t) {
    Source& s = *t.source;
    s.lastFrame = frame;
    if (s.tex && (s.version == t.version || !t.pixels.data)) return s.tex;
    if (!t.pixels.data || s.failed) return s.tex;
    if (s.tex && (s.w != t.pixels.width || s.h != t.pixels.height)) {
      Guard(s.tex);
      SDL_DestroyTexture(s.tex);
      s.tex = nullptr;
    }
    if (!s.tex) {
      if (!FitsDevice(t.pixels.width, t.pixels.height) || !(s.tex = NewTexture(t.pixels.width, t.pixels.height))) {
        platform::Log::Error("Renderer: cannot make a " + std::to_string(t.pixels.width) + "x" +
                             std::to_string(t.pixels.height) + " texture: " + SDL_GetError());
        s.failed = true;
        return nullptr;
      }
      s.w = t.pixels.width;
      s.h = t.pixels.height;
    }
    Upload(s.tex, t.pixels.data, t.pixels.width, t.pixels.height, t.pixels.stride);
    s.version = t.version;
    if (software) {
      s.opaque = AllOpaque(t.pixels.data, t.pixels.width, t.pixels.height, t.pixels.stride);
      s.core = s.opaque ? RectI{} : OpaqueCore(t.pixels.data, t.pixels.width, t.pixels.height, t.pixels.stride);
    }
    ++stats.textureUploads;
    return s.tex;
  }

  // Null when the copy cannot be made now; `deferrable` copies also wait for the next
  // frame once this frame's preparing budget is spent.
  Prepared* PreparedTexture(TexRef& t, const PreparedKey& key, bool deferrable = true) {
    Source& s = *t.source;
    s.lastFrame = frame;
    const size_t area = static_cast<size_t>(key.dw) * key.dh;
    const bool overBudget = deferrable && preparedThisFrame + area > kPreparePixelsPerFrame;
    Prepared* p = nullptr;
    if (auto it = prepared.find(key); it != prepared.end()) {
      p = it->second;
      p->lastFrame = frame;
      if (p->version == t.version || !t.pixels.data) return p;
      if (overBudget) return nullptr;
    } else {
      if (!t.pixels.data || overBudget) return nullptr;
      size_t family = 0;
      Prepared* idle = nullptr;
      for (auto& q : s.prepared) {
        if (!q->key.SameFamily(key)) continue;
        ++family;
        if (q->lastFrame < frame && (!idle || q->lastFrame < idle->lastFrame)) idle = q.get();
      }
      if (family >= kFamilySize && idle) {
        prepared.erase(idle->key);
        p = idle;
      } else {
        s.prepared.push_back(std::make_unique<Prepared>());
        p = s.prepared.back().get();
      }
      p->key = key;
      prepared[key] = p;
    }
    detail::CopyJob job;
    job.sx = key.sx;
    job.sy = key.sy;
    job.sw = key.sw;
    job.sh = key.sh;
    job.dw = key.dw;
    job.dh = key.dh;
    job.flipX = key.flags & 1;
    job.flipY = key.flags & 2;
    job.premultiply = key.flags & 4;
    job.tint = {static_cast<uint8_t>(key.tint), static_cast<uint8_t>(key.tint >> 8),
                 static_cast<uint8_t>(key.tint >> 16), static_cast<uint8_t>(key.tint >> 24)};
    if (key.flags & 8) {
      // Copy pixel point o shows unit-square point M^-1 (o - f), at source sx + s*sw, sy + t*sh.
      const float A = key.turn[0] / kTurnGrid, B = key.turn[1] / kTurnGrid;
      const float C = key.turn[2] / kTurnGrid, D = key.turn[3] / kTurnGrid;
      const float fx = key.turn[4] / kTurnGrid, fy = key.turn[5] / kTurnGrid;
      const float det = A * D - B * C;
      if (det == 0) return nullptr;
      const float i00 = D / det, i01 = -C / det, i10 = -B / det, i11 = A / det;
      job.affine = true;
      job.a = key.sw * i00;
      job.b = key.sw * i01;
      job.c = key.sh * i10;
      job.d = key.sh * i11;
      job.tx = key.sx - job.a * fx - job.b * fy;
      job.ty = key.sy - job.c * fx - job.d * fy;
    }
    detail::PreparePixels(t.pixels, job, prepScratch);
    preparedThisFrame += area;
    if (p->tex && (p->w != key.dw || p->h != key.dh)) {
      Guard(p->tex);
      SDL_DestroyTexture(p->tex);
      preparedPixels -= static_cast<size_t>(p->w) * p->h;
      p->tex = nullptr;
    }
    if (!p->tex) {
      if (!FitsDevice(key.dw, key.dh) || !(p->tex = NewTexture(key.dw, key.dh))) {
        prepared.erase(p->key);
        std::erase_if(s.prepared, [p](const auto& q) { return q.get() == p; });
        return nullptr;
      }
      p->w = key.dw;
      p->h = key.dh;
      preparedPixels += static_cast<size_t>(p->w) * p->h;
    }
    Upload(p->tex, prepScratch.data(), key.dw, key.dh, static_cast<size_t>(key.dw) * 4);
    p->opaque = AllOpaque(prepScratch.data(), key.dw, key.dh, static_cast<size_t>(key.dw) * 4);
    p->core = p->opaque ? RectI{} : OpaqueCore(prepScratch.data(), key.dw, key.dh, static_cast<size_t>(key.dw) * 4);
    ++stats.textureUploads;
    p->version = t.version;
    p->lastFrame = frame;
    if (preparedPixels > kPreparedBudgetPixels) TrimPrepared();
    return p;
  }

  // Over budget: free the least recently used copies not drawn this frame.
  void TrimPrepared() {
    std::vector<std::pair<uint64_t, Prepared*>> idle;
    auto collect = [&](Source& s) {
      for (auto& p : s.prepared)
        if (p->lastFrame < frame) idle.emplace_back(p->lastFrame, p.get());
    };
    for (auto& [id, s] : images) collect(s);
    for (auto& e : texts) collect(e.source);
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::unordered_set<Prepared*> gone;
    for (auto& [when, p] : idle) {
      if (preparedPixels <= kPreparedBudgetPixels * 3 / 4) break;
      DestroyPrepared(*p);
      gone.insert(p);
    }
    if (gone.empty()) return;
    auto prune = [&](Source& s) { std::erase_if(s.prepared, [&](const auto& p) { return gone.count(p.get()) > 0; }); };
    for (auto& [id, s] : images) prune(s);
    for (auto& e : texts) prune(e.source);
    std::erase_if(turnSeen, [&](const auto& kv) { return kv.second + 2 < frame; });
  }

  TexRef ImageRef(const Image& img) {
    Source& s = images[img.id()];
    s.id = img.id();
    return {&s, {img.data(), img.width(), img.height(), img.stride()}, img.version()};
  }

  TextEntry* TextFor(std::string_view utf8, int px, bool bold) {
    if (auto it = textIndex.find(TextKeyView{utf8, px, bold}); it != textIndex.end()) {
      texts.splice(texts.begin(), texts, it->second);
      return &*it->second;
    }
    if (!detail::RasterizeText(utf8, px, bold, raster)) return nullptr;
    ++stats.textRasterized;
    TextEntry& e = texts.emplace_front();
    e.text.assign(utf8);
    e.px = px;
    e.bold = bold;
    e.w = raster.width;
    e.h = raster.height;
    e.pixels = std::move(raster.rgba);
    raster.rgba.clear();
    e.source.id = detail::NextSourceId();
    textIndex.emplace(TextKey{e.text, px, bold}, texts.begin());
    textPixels += static_cast<size_t>(e.w) * e.h;
    EnforceTextLimits();
    return texts.empty() ? nullptr : &texts.front();
  }

  void EvictText(std::list<TextEntry>::iterator it) {
    if (auto k = textIndex.find(TextKeyView{it->text, it->px, it->bold}); k != textIndex.end()) textIndex.erase(k);
    textPixels -= static_cast<size_t>(it->w) * it->h;
    DestroySource(it->source);
    texts.erase(it);
  }

  void EnforceTextLimits() {
    while (texts.size() > 1 && (texts.size() > maxTexts || textPixels > maxTextPixels))
      EvictText(std::prev(texts.end()));
  }

  TexRef TextRef(TextEntry& e) {
    return {&e.source, {e.pixels.empty() ? nullptr : e.pixels.data(), e.w, e.h, static_cast<size_t>(e.w) * 4}, 1};
  }

  void Sweep() {
    for (auto it = images.begin(); it != images.end();) {
      if (it->second.lastFrame + kImageIdleFrames < frame) {
        DestroySource(it->second);
        it = images.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = texts.begin(); it != texts.end();) {
      auto next = std::next(it);
      if (it->source.lastFrame + kTextIdleFrames < frame) EvictText(it);
      it = next;
    }
    auto prune = [&](Source& s) {
      std::erase_if(s.prepared, [&](const std::unique_ptr<Prepared>& p) {
        if (p->lastFrame + kPreparedIdleFrames >= frame) return false;
        DestroyPrepared(*p);
        return true;
      });
    };
    for (auto& [id, s] : images) prune(s);
    for (auto& e : texts) prune(e.source);
    std::erase_if(turnSeen, [&](const auto& kv) { return kv.second + 2 < frame; });
  }

  void DrainDeadImages() {
    detail::TakeDeadImages(watch, dead);
    for (uint64_t id : dead) {
      auto it = images.find(id);
      if (it == images.end()) continue;
      DestroySource(it->second);
      images.erase(it);
    }
  }

  // ---- targets, scale and clips ----

  void UpdateScale() {
    if (current) {
      scaleX = scaleY = 1;
      targetW = current->w;
      targetH = current->h;
      return;
    }
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    if (lw <= 0 || lh <= 0) SDL_GetRendererOutputSize(r, &lw, &lh);
    targetW = lw;
    targetH = lh;
    SDL_RenderGetScale(r, &scaleX, &scaleY);
    if (!(scaleX > 0)) scaleX = 1;
    if (!(scaleY > 0)) scaleY = 1;
  }

  bool letterboxed() const {
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    return !current && lw > 0;
  }

  Clip Bounds() const { return {0, 0, targetW, targetH}; }

  void ApplyClip() {
    if (clips->empty()) {
      clipEmpty = false;
      SDL_RenderSetClipRect(r, nullptr);
      return;
    }
    const Clip& c = clips->back();
    clipEmpty = c.empty();
    if (clipEmpty) return;  // draws are skipped; SDL has no empty clip of its own
    SDL_Rect rect{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    SDL_RenderSetClipRect(r, &rect);
  }

  // Whether a box in target coordinates touches the visible area.
  bool Visible(float x0, float y0, float x1, float y1) const {
    Clip c = clips->empty() ? Bounds() : clips->back();
    return x1 > c.x0 && y1 > c.y0 && x0 < c.x1 && y0 < c.y1;
  }

  // ---- the software frame queue
  //
  // On the software renderer every pixel costs, and a UI paints many that it later
  // hides (a window's shadow under its body, the screen under a dialog's panel). So
  // there, draws are queued and run only when the target's picture is needed (the
  // frame's end, a switch of target, a read-back). Walking back from the last draw,
  // the part of each draw that later opaque draws cover is cut away first. Fills and
  // one-to-one copies are cut and hide what lies below; any other draw runs whole
  // unless it is hidden entirely.
  struct Op {
    enum class Kind : uint8_t { Fill, Copy, Call } kind = Kind::Fill;
    RectI dst;            // device pixels
    RectI hides;          // device pixels it paints opaquely (w == 0: none)
    bool clipped = false;
    SDL_Rect clip{};      // SDL's clip rect in force (target units)
    RectI deviceClip;     // the same in device pixels, for the cutting
    SDL_Color color{};    // Fill
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // Fill and Copy
    SDL_Texture* tex = nullptr;                 // Copy: one to one from (sx, sy) at dst's corner
    int sx = 0, sy = 0;
    RectI core;           // Copy: the part of dst copied without blending
    int call = -1;        // Call: index into calls
    int fragBegin = 0, fragEnd = 0;
  };
  static constexpr size_t kMaxOps = 8192;
  static constexpr size_t kMaxHiders = 16;  // opaque rects kept while cutting
  static constexpr int kMaxFragments = 24;  // pieces a draw may be cut into
  std::vector<Op> ops;
  std::vector<std::function<void()>> calls;
  std::vector<RectI> frags, hiders, work, next;
  std::unordered_set<SDL_Texture*> queuedTex;
  bool flushing = false;

  static bool Empty(const RectI& a) { return a.w <= 0 || a.h <= 0; }
  static RectI Intersect(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? RectI{x0, y0, x1 - x0, y1 - y0} : RectI{};
  }
  static bool Contains(const RectI& outer, const RectI& in) {
    return in.x >= outer.x && in.y >= outer.y && in.x + in.w <= outer.x + outer.w && in.y + in.h <= outer.y + outer.h;
  }
  // a minus b, as up to four rects appended to `out`.
  static void Subtract(const RectI& a, const RectI& b, std::vector<RectI>& out) {
    const RectI k = Intersect(a, b);
    if (Empty(k)) {
      out.push_back(a);
      return;
    }
    if (k.y > a.y) out.push_back({a.x, a.y, a.w, k.y - a.y});
    if (k.y + k.h < a.y + a.h) out.push_back({a.x, k.y + k.h, a.w, a.y + a.h - k.y - k.h});
    if (k.x > a.x) out.push_back({a.x, k.y, k.x - a.x, k.h});
    if (k.x + k.w < a.x + a.w) out.push_back({k.x + k.w, k.y, a.x + a.w - k.x - k.w, k.h});
  }

  int DevX(float v) const { return static_cast<int>(std::lround(v * scaleX)); }
  int DevY(float v) const { return static_cast<int>(std::lround(v * scaleY)); }
  // Device pixels back to target units, as SnappedRect gives them.
  SDL_FRect Logical(const RectI& d) const {
    return {ToLogicalX(d.x), ToLogicalY(d.y),
            scaleX == 1.0f ? static_cast<float>(d.w) : (static_cast<float>(d.w) + 0.25f) / scaleX,
            scaleY == 1.0f ? static_cast<float>(d.h) : (static_cast<float>(d.h) + 0.25f) / scaleY};
  }
  // Device pixels of a box in target units, grown to whole pixels (and one more when
  // scaled, since SDL rounds on its own).
  RectI DeviceBounds(float x0, float y0, float x1, float y1) const {
    const int pad = scaleX == 1.0f && scaleY == 1.0f ? 0 : 1;
    const int X0 = static_cast<int>(std::floor(x0 * scaleX)) - pad, Y0 = static_cast<int>(std::floor(y0 * scaleY)) - pad;
    const int X1 = static_cast<int>(std::ceil(x1 * scaleX)) + pad, Y1 = static_cast<int>(std::ceil(y1 * scaleY)) + pad;
    return {X0, Y0, X1 - X0, Y1 - Y0};
  }

  Op NewOp(Op::Kind kind, RectI dst) {
    Op op;
    op.kind = kind;
    op.dst = dst;
    const Clip c = clips->empty() ? Bounds() : clips->back();
    op.clipped = !clips->empty();
    op.clip = {c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
    op.deviceClip = {DevX(static_cast<float>(c.x0)), DevY(static_cast<float>(c.y0)),
                     DevX(static_cast<float>(c.x1)) - DevX(static_cast<float>(c.x0)),
                     DevY(static_cast<float>(c.y1)) - DevY(static_cast<float>(c.y0))};
    return op;
  }

  void Queue(Op&& op) {
    if (op.tex) queuedTex.insert(op.tex);
    ops.push_back(std::move(op));
    if (ops.size() >= kMaxOps) Flush();
  }

  void QueueFill(RectI dst, SDL_Color c, SDL_BlendMode blend) {
    Op op = NewOp(Op::Kind::Fill, dst);
    op.color = c;
    op.blend = blend;
    if (blend == SDL_BLENDMODE_NONE || (blend == SDL_BLENDMODE_BLEND && c.a == 255)) op.hides = dst;
    Queue(std::move(op));
  }

  // `core` is relative to dst; with blend NONE the whole copy hides what is below.
  void QueueCopy(SDL_Texture* tex, int sx, int sy, RectI dst, SDL_BlendMode blend, RectI core = {}) {
    Op op = NewOp(Op::Kind::Copy, dst);
    op.tex = tex;
    op.sx = sx;
    op.sy = sy;
    op.blend = blend;
    if (blend == SDL_BLENDMODE_NONE) {
      op.hides = dst;
    } else if (blend == SDL_BLENDMODE_BLEND && !Empty(core)) {
      op.core = {dst.x + core.x, dst.y + core.y, core.w, core.h};
      op.hides = op.core;
    }
    Queue(std::move(op));
  }

  // Any other drawing, run whole at its turn; `bounds` in device pixels. The call sets
  // every piece of SDL state it relies on (the clip aside).
  void Emit(RectI bounds, std::function<void()> call, SDL_Texture* tex = nullptr) {
    if (!software) {
      call();
      return;
    }
    Op op = NewOp(Op::Kind::Call, bounds);
    op.call = static_cast<int>(calls.size());
    op.tex = tex;
    calls.push_back(std::move(call));
    Queue(std::move(op));
  }

  // A texture about to change or go: draws that read it run first.
  void Guard(SDL_Texture* t) {
    if (t && !ops.empty() && !flushing && queuedTex.count(t)) Flush();
  }

  void Flush() {
    if (ops.empty() || flushing) return;
    flushing = true;
    const bool scaled = scaleX != 1.0f || scaleY != 1.0f;
    frags.clear();
    hiders.clear();
    for (size_t i = ops.size(); i-- > 0;) {
      Op& op = ops[i];
      // What may show: the draw inside its clip (a pixel wider when scaled: SDL clips exactly).
      RectI vc = op.deviceClip;
      if (scaled) vc = {vc.x - 1, vc.y - 1, vc.w + 2, vc.h + 2};
      work.clear();
      if (RectI v = Intersect(op.dst, vc); !Empty(v)) work.push_back(v);
      for (const RectI& h : hiders) {
        if (work.empty()) break;
        next.clear();
        for (const RectI& w : work) Subtract(w, h, next);
        if (static_cast<int>(next.size()) > kMaxFragments) break;  // too cut up: keep it whole
        work.swap(next);
      }
      op.fragBegin = static_cast<int>(frags.size());
      frags.insert(frags.end(), work.begin(), work.end());
      op.fragEnd = static_cast<int>(frags.size());
      if (Empty(op.hides) || work.empty()) continue;
      // What it hides: inside its clip (a pixel narrower when scaled, to be sure).
      RectI hc = op.deviceClip;
      if (scaled) hc = {hc.x + 1, hc.y + 1, hc.w - 2, hc.h - 2};
      const RectI h = Intersect(op.hides, hc);
      if (Empty(h)) continue;
      bool covered = false;
      for (const RectI& o : hiders) covered = covered || Contains(o, h);
      if (covered) continue;
      std::erase_if(hiders, [&](const RectI& o) { return Contains(h, o); });
      hiders.push_back(h);
      if (hiders.size() > kMaxHiders) {
        auto smallest = std::min_element(hiders.begin(), hiders.end(), [](const RectI& a, const RectI& b) {
          return static_cast<long>(a.w) * a.h < static_cast<long>(b.w) * b.h;
        });
        hiders.erase(smallest);
      }
    }
    bool haveClip = false;
    SDL_Rect lastClip{};
    bool lastClipped = false;
    for (const Op& op : ops) {
      if (op.fragEnd == op.fragBegin) {
        ++stats.drawsHidden;
        continue;
      }
      if (!haveClip || op.clipped != lastClipped ||
          (op.clipped && std::memcmp(&op.clip, &lastClip, sizeof lastClip) != 0)) {
        SDL_RenderSetClipRect(r, op.clipped ? &op.clip : nullptr);
        haveClip = true;
        lastClipped = op.clipped;
        lastClip = op.clip;
      }
      switch (op.kind) {
        case Op::Kind::Fill: {
          SDL_SetRenderDrawBlendMode(r, op.blend);
          SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
          for (int k = op.fragBegin; k < op.fragEnd; ++k) {
            SDL_FRect f = Logical(frags[static_cast<size_t>(k)]);
            SDL_RenderFillRectF(r, &f);
          }
          break;
        }
        case Op::Kind::Copy: {
          SDL_SetTextureColorMod(op.tex, 255, 255, 255);
          SDL_SetTextureAlphaMod(op.tex, 255);
          auto copy = [&](const RectI& p, SDL_BlendMode mode) {
            if (Empty(p)) return;
            SDL_SetTextureBlendMode(op.tex, mode);
            SDL_Rect from{op.sx + p.x - op.dst.x, op.sy + p.y - op.dst.y, p.w, p.h};
            SDL_FRect to = Logical(p);
            SDL_RenderCopyF(r, op.tex, &from, &to);
          };
          for (int k = op.fragBegin; k < op.fragEnd; ++k) {
            const RectI f = frags[static_cast<size_t>(k)];
            if (Empty(op.core)) {
              copy(f, op.blend);
              continue;
            }
            // The opaque core is copied, only the rest blended.
            copy(Intersect(f, op.core), SDL_BLENDMODE_NONE);
            next.clear();
            Subtract(f, op.core, next);
            for (const RectI& rest : next) copy(rest, op.blend);
          }
          break;
        }
        case Op::Kind::Call:
          calls[static_cast<size_t>(op.call)]();
          break;
      }
    }
    ops.clear();
    calls.clear();
    queuedTex.clear();
    flushing = false;
    ApplyClip();
  }

  void DropQueue() {
    ops.clear();
    calls.clear();
    queuedTex.clear();
  }

  void ForgetTarget(Target* t) {
    if (current == t) {
      DropQueue();  // what was queued for it will never show
      SDL_SetRenderTarget(r, nullptr);
      current = nullptr;
      clips = &screenClips;
      UpdateScale();
      ApplyClip();
    }
    if (t->tex) SDL_DestroyTexture(t->tex);
    t->tex = nullptr;
    targets.erase(t);
  }

  // The software renderer truncates each coordinate it is given; handing it values
  // just past whole device pixels makes edges land where we rounded them.
  float ToLogicalX(int devicePx) const {
    if (scaleX == 1.0f) return static_cast<float>(devicePx);
    return (static_cast<float>(devicePx) + std::copysign(0.25f, static_cast<float>(devicePx))) / scaleX;
  }
  float ToLogicalY(int devicePx) const {
    if (scaleY == 1.0f) return static_cast<float>(devicePx);
    return (static_cast<float>(devicePx) + std::copysign(0.25f, static_cast<float>(devicePx))) / scaleY;
  }
  SDL_FRect SnappedRect(float x0, float y0, float x1, float y1, int* w = nullptr, int* h = nullptr) const {
    int X0 = static_cast<int>(std::lround(x0 * scaleX)), X1 = static_cast<int>(std::lround(x1 * scaleX));
    int Y0 = static_cast<int>(std::lround(y0 * scaleY)), Y1 = static_cast<int>(std::lround(y1 * scaleY));
    if (w) *w = X1 - X0;
    if (h) *h = Y1 - Y0;
    float lx = ToLogicalX(X0), ly = ToLogicalY(Y0);
    float lw = scaleX == 1.0f ? static_cast<float>(X1 - X0) : (static_cast<float>(X1 - X0) + 0.25f) / scaleX;
    float lh = scaleY == 1.0f ? static_cast<float>(Y1 - Y0) : (static_cast<float>(Y1 - Y0) + 0.25f) / scaleY;
    return {lx, ly, lw, lh};
  }

  // ---- drawing ----

  void SetTextureState(SDL_Texture* t, BlendMode blend, Rgba8 tint) {
    SDL_SetTextureBlendMode(t, ToSdl(blend));
    if (blend == BlendMode::Multiply) {  // premultiplied copy: scale colour by alpha as well
      SDL_SetTextureColorMod(t, Mul255(tint.r, tint.a), Mul255(tint.g, tint.a), Mul255(tint.b, tint.a));
    } else {
      SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    }
    SDL_SetTextureAlphaMod(t, tint.a);
  }

  // The whole source, premultiplied, for Multiply draws that keep their tint as modulation.
  SDL_Texture* PremultipliedWhole(TexRef& t) {
    PreparedKey key{t.source->id, 0, 0, t.pixels.width, t.pixels.height, t.pixels.width, t.pixels.height, 4,
                    Pack(kWhite)};
    Prepared* p = PreparedTexture(t, key, false);
    return p ? p->tex : nullptr;
  }

  SDL_Texture* TextureFor(TexRef& t, BlendMode blend) {
    return blend == BlendMode::Multiply ? PremultipliedWhole(t) : BaseTexture(t);
  }

  void DrawTextured(TexRef& t, RectI src, const Matrix2D& m, Vec2 size, Rgba8 tint, BlendMode blend) {
    if (clipEmpty || src.w <= 0 || src.h <= 0) return;
    if (tint.a == 0 && blend != BlendMode::None) return;
    const float A = m.a * size.x, B = m.b * size.x, C = m.c * size.y, D = m.d * size.y;
    const float det = A * D - B * C;
    if (det == 0 || !std::isfinite(det)) return;
    const float xs[4] = {m.tx, m.tx + A, m.tx + C, m.tx + A + C};
    const float ys[4] = {m.ty, m.ty + B, m.ty + D, m.ty + B + D};
    const float bx0 = *std::min_element(xs, xs + 4), by0 = *std::min_element(ys, ys + 4);
    const float bx1 = *std::max_element(xs, xs + 4), by1 = *std::max_element(ys, ys + 4);
    if (!Visible(bx0, by0, bx1, by1)) return;
    const RectI bounds = DeviceBounds(bx0, by0, bx1, by1);
    const float scaleRef = std::max(std::fabs(A) + std::fabs(B), std::fabs(C) + std::fabs(D));
    const bool axis = std::fabs(B) <= 1e-4f * scaleRef && std::fabs(C) <= 1e-4f * scaleRef;
    if (axis) {
      DrawAxisAligned(t, src, m.tx, m.ty, A, D, tint, blend);
      return;
    }
    if (software && DrawTurnedCopy(t, src, m.tx, m.ty, A, B, C, D, tint, blend)) return;
    const float n0 = std::sqrt(A * A + B * B), n1 = std::sqrt(C * C + D * D);
    if (std::fabs(A * C + B * D) <= 1e-3f * n0 * n1) {
      DrawRotated(t, src, m.tx, m.ty, A, B, n0, n1, det < 0, tint, blend, bounds);
      return;
    }
    DrawQuadGeometry(t, src, m.tx, m.ty, A, B, C, D, tint, blend, bounds);
  }

  void DrawAxisAligned(TexRef& t, RectI src, float tx, float ty, float A, float D, Rgba8 tint, BlendMode blend) {
    const bool flipX = A < 0, flipY = D < 0;
    float x0 = tx, x1 = tx + A, y0 = ty, y1 = ty + D;
    if (flipX) std::swap(x0, x1);
    if (flipY) std::swap(y0, y1);
    SDL_Rect s{src.x, src.y, src.w, src.h};
    auto sane = [](float v) { return std::fabs(v) < 1e6f; };  // snapping works in int pixels
    if (software && sane(x0 * scaleX) && sane(x1 * scaleX) && sane(y0 * scaleY) && sane(y1 * scaleY)) {
      int w = 0, h = 0;
      SDL_FRect dst = SnappedRect(x0, y0, x1, y1, &w, &h);
      if (w <= 0 || h <= 0) return;
      const bool plain =
          w == src.w && h == src.h && !flipX && !flipY && tint == kWhite && blend != BlendMode::Multiply;
      SDL_Texture* tex = nullptr;
      const SDL_Rect* from = &s;
      bool opaque = false;
      RectI core;  // in the drawn copy's pixels
      if (plain) {
        tex = BaseTexture(t);
        opaque = t.source->opaque;
        const RectI& k = t.source->core;
        // The part of the texture's core inside the drawn region.
        const int kx0 = std::max(k.x, src.x), ky0 = std::max(k.y, src.y);
        const int kx1 = std::min(k.x + k.w, src.x + src.w), ky1 = std::min(k.y + k.h, src.y + src.h);
        if (k.w > 0 && kx1 > kx0 && ky1 > ky0) core = {kx0 - src.x, ky0 - src.y, kx1 - kx0, ky1 - ky0};
      } else {
        PreparedKey key{t.source->id, src.x, src.y, src.w, src.h, w, h,
                        (flipX ? 1u : 0u) | (flipY ? 2u : 0u) | (blend == BlendMode::Multiply ? 4u : 0u),
                        Pack(tint)};
        Prepared* p = PreparedTexture(t, key);
        if (p) {
          tex = p->tex;
          from = nullptr;
          opaque = p->opaque;
          core = p->core;
        } else {
          // Not prepared this frame: SDL scales, mirrors and tints (the picture is the same).
          tex = TextureFor(t, blend);
          if (!tex) return;
          SDL_RendererFlip flip =
              static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
          Emit(DeviceBounds(x0, y0, x1, y1), [this, tex, blend, tint, s, dst, flip] {
            SetTextureState(tex, blend, tint);
            SDL_RenderCopyExF(r, tex, &s, &dst, 0, nullptr, flip);
          }, tex);
          ++stats.drawCalls;
          return;
        }
      }
      if (!tex) return;
      const RectI at{static_cast<int>(std::lround(x0 * scaleX)), static_cast<int>(std::lround(y0 * scaleY)), w, h};
      // Blending an opaque copy changes nothing, and a plain copy is several times
      // faster; so is copying the opaque core of a panel and blending only its edges.
      const BlendMode mode = blend == BlendMode::Normal && opaque ? BlendMode::None : blend;
      const bool split = mode == BlendMode::Normal && core.w > 0 && core.w * 4 >= w && core.h * 4 >= h;
      QueueCopy(tex, from ? s.x : 0, from ? s.y : 0, at, ToSdl(mode), split ? core : RectI{});
      ++stats.drawCalls;
      return;
    }
    SDL_Texture* tex = TextureFor(t, blend);
    if (!tex) return;
    SetTextureState(tex, blend, tint);
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (!flipX && !flipY) {
      SDL_RenderCopyF(r, tex, &s, &dst);
    } else {
      SDL_RendererFlip flip =
          static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
      SDL_RenderCopyExF(r, tex, &s, &dst, 0, nullptr, flip);
    }
    ++stats.drawCalls;
  }

  // A turned picture that holds still: a copy resampled smoothly at exactly its place
  // on the device, blitted one to one. False (SDL's own rotation draws it) for the
  // first frame at a new place, for a picture on the move, and when too large.
  bool DrawTurnedCopy(TexRef& t, RectI src, float tx, float ty, float A, float B, float C, float D, Rgba8 tint,
                      BlendMode blend) {
    if (blend == BlendMode::None || !t.pixels.data) return false;
    const float dA = A * scaleX, dB = B * scaleY, dC = C * scaleX, dD = D * scaleY;
    const float ox = tx * scaleX, oy = ty * scaleY;
    const float xs[4] = {ox, ox + dA, ox + dC, ox + dA + dC};
    const float ys[4] = {oy, oy + dB, oy + dD, oy + dB + dD};
    const float fx0 = *std::min_element(xs, xs + 4), fy0 = *std::min_element(ys, ys + 4);
    const float fx1 = *std::max_element(xs, xs + 4), fy1 = *std::max_element(ys, ys + 4);
    if (!(std::fabs(fx0) < 1e6f && std::fabs(fx1) < 1e6f && std::fabs(fy0) < 1e6f && std::fabs(fy1) < 1e6f))
      return false;
    const int X0 = static_cast<int>(std::floor(fx0)), Y0 = static_cast<int>(std::floor(fy0));
    const int w = static_cast<int>(std::ceil(fx1)) - X0, h = static_cast<int>(std::ceil(fy1)) - Y0;
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxTurnedPixels) return false;
    auto q = [](float v) { return static_cast<int32_t>(std::lround(v * kTurnGrid)); };
    PreparedKey key{t.source->id, src.x, src.y, src.w, src.h, w, h,
                    8u | (blend == BlendMode::Multiply ? 4u : 0u), Pack(tint)};
    key.turn = {q(dA), q(dB), q(dC), q(dD), q(ox - static_cast<float>(X0)), q(oy - static_cast<float>(Y0))};
    if (!prepared.contains(key)) {
      // Made only for a picture seen at this very place in the frame before.
      auto [it, fresh] = turnSeen.try_emplace(key, frame);
      const bool steady = !fresh && it->second + 1 >= frame;
      it->second = frame;
      if (!steady) return false;
    }
    Prepared* p = PreparedTexture(t, key);
    if (!p || !p->tex) return false;
    const BlendMode mode = blend == BlendMode::Normal && p->opaque ? BlendMode::None : blend;
    const bool split = mode == BlendMode::Normal && p->core.w > 0 && p->core.w * 4 >= w && p->core.h * 4 >= h;
    QueueCopy(p->tex, 0, 0, {X0, Y0, w, h}, ToSdl(mode), split ? p->core : RectI{});
    ++stats.drawCalls;
    return true;
  }

  // Rotation, scale and (with `mirrored`) a flip: the unit quad's x edge is (A, B)
  // with length n0, its y edge has length n1.
  void DrawRotated(TexRef& t, RectI src, float tx, float ty, float A, float B, float n0, float n1, bool mirrored,
                   Rgba8 tint, BlendMode blend, RectI bounds) {
    const double angle = std::atan2(B, A) * 180.0 / 3.14159265358979323846;
    const float cs = A / n0, sn = B / n0;
    // SDL flips inside the rect, then turns the rect about its top-left corner; a
    // vertical flip moves the image's origin to the rect's bottom-left.
    float ox = tx, oy = ty;
    if (mirrored) {
      ox += sn * n1;
      oy -= cs * n1;
    }
    SDL_FRect dst{ox, oy, n0, n1};
    SDL_FPoint center{0, 0};
    SDL_Rect s{src.x, src.y, src.w, src.h};
    const SDL_Rect* from = &s;
    SDL_Texture* tex = nullptr;
    Rgba8 mod = tint;
    if (software && (tint != kWhite || blend == BlendMode::Multiply)) {
      // Tint baked in: SDL's modulated blit after a rotation is its slowest path.
      PreparedKey key{t.source->id, src.x, src.y, src.w, src.h, src.w, src.h,
                      blend == BlendMode::Multiply ? 4u : 0u, Pack(tint)};
      if (Prepared* p = PreparedTexture(t, key)) {
        tex = p->tex;
        from = nullptr;
        mod = kWhite;
      }
    }
    if (!tex) tex = TextureFor(t, blend);
    if (!tex) return;
    const bool whole = from == nullptr;
    Emit(bounds, [this, tex, blend, mod, whole, s, dst, angle, center, mirrored] {
      SetTextureState(tex, blend, mod);
      if (software) SDL_SetTextureScaleMode(tex, kSoftwareRotateScale);
      SDL_RenderCopyExF(r, tex, whole ? nullptr : &s, &dst, angle, &center, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
      if (software) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }, tex);
    ++stats.drawCalls;
  }

  void DrawQuadGeometry(TexRef& t, RectI src, float tx, float ty, float A, float B, float C, float D, Rgba8 tint,
                        BlendMode blend, RectI bounds) {
    SDL_Texture* tex = TextureFor(t, blend);
    if (!tex) return;
    const float iw = 1.0f / static_cast<float>(t.pixels.width), ih = 1.0f / static_cast<float>(t.pixels.height);
    const float u0 = src.x * iw, v0 = src.y * ih, u1 = (src.x + src.w) * iw, v1 = (src.y + src.h) * ih;
    SDL_Color c = ForBlend(tint.ToColor(), blend);
    std::array<SDL_Vertex, 4> v{{
        {{tx, ty}, c, {u0, v0}},
        {{tx + A, ty + B}, c, {u1, v0}},
        {{tx + A + C, ty + B + D}, c, {u1, v1}},
        {{tx + C, ty + D}, c, {u0, v1}},
    }};
    Emit(bounds, [this, tex, blend, v] {
      SetTextureState(tex, blend, kWhite);  // the tint rides on the vertex colours
      static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(r, tex, v.data(), 4, kQuad, 6);
    }, tex);
    ++stats.drawCalls;
  }

  void DrawMeshImpl(const Vertex* v, int n, const int* idx, int ni, const Matrix2D& m, TexRef* tex,
                    BlendMode blend) {
    if (clipEmpty || !v || n < 3) return;
    if (idx) {
      if (ni < 3) return;
      ni -= ni % 3;
      for (int k = 0; k < ni; ++k) {
        if (idx[k] < 0 || idx[k] >= n) {
          if (!warnedIndices) platform::Log::Warning("Renderer: mesh index out of range; mesh skipped");
          warnedIndices = true;
          return;
        }
      }
    } else {
      n -= n % 3;
    }
    sdlVerts.resize(static_cast<size_t>(n));
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int k = 0; k < n; ++k) {
      Vec2 p = m.Apply(v[k].pos);
      sdlVerts[k].position = {p.x, p.y};
      sdlVerts[k].color = ForBlend(v[k].color, blend);
      sdlVerts[k].tex_coord = {v[k].uv.x, v[k].uv.y};
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    if (!Visible(minX, minY, maxX, maxY)) return;
    SDL_Texture* t = nullptr;
    if (tex) {
      t = TextureFor(*tex, blend);
      if (!t) return;
    }
    auto draw = [this, t, blend](const SDL_Vertex* verts, int count, const int* indices, int indexCount) {
      if (t) SetTextureState(t, blend, kWhite);
      else SDL_SetRenderDrawBlendMode(r, ToSdl(blend));
      SDL_RenderGeometry(r, t, verts, count, indices, indexCount);
    };
    ++stats.drawCalls;
    if (!software) {
      draw(sdlVerts.data(), n, idx, idx ? ni : 0);
      return;
    }
    // Queued: the call keeps its own copy of the triangles.
    std::vector<int> indices(idx ? idx : nullptr, idx ? idx + ni : nullptr);
    Emit(DeviceBounds(minX, minY, maxX, maxY),
         [draw, verts = sdlVerts, indices = std::move(indices)] {
           draw(verts.data(), static_cast<int>(verts.size()), indices.empty() ? nullptr : indices.data(),
                static_cast<int>(indices.size()));
         },
         t);
  }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>(renderer)) {}
SdlRenderer::~SdlRenderer() = default;

SDL_Renderer* SdlRenderer::sdl() const { return impl_->r; }
bool SdlRenderer::software() const { return impl_->software; }

Vec2 SdlRenderer::targetSize() const {
  return {static_cast<float>(impl_->targetW), static_cast<float>(impl_->targetH)};
}

Vec2 SdlRenderer::pixelScale() const { return {impl_->scaleX, impl_->scaleY}; }

void SdlRenderer::Clear(Color color) {
  Impl& d = *impl_;
  SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  if (d.current) {  // targets hold premultiplied colour (see ReadPixels)
    c.r = Mul255(c.r, c.a);
    c.g = Mul255(c.g, c.a);
    c.b = Mul255(c.b, c.a);
  }
  d.DropQueue();  // all of it would be painted over
  if (d.letterboxed()) {
    // Clearing fills the whole window; the bars stay black and only the design area takes the colour.
    SDL_SetRenderDrawColor(d.r, 0, 0, 0, 255);
    SDL_RenderClear(d.r);
    SDL_RenderSetClipRect(d.r, nullptr);
    SDL_SetRenderDrawBlendMode(d.r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d.r, c.r, c.g, c.b, c.a);
    SDL_FRect all{0, 0, static_cast<float>(d.targetW), static_cast<float>(d.targetH)};
    SDL_RenderFillRectF(d.r, &all);
    d.ApplyClip();
    d.stats.drawCalls += 2;
    return;
  }
  SDL_SetRenderDrawColor(d.r, c.r, c.g, c.b, c.a);
  SDL_RenderClear(d.r);
  ++d.stats.drawCalls;
}

namespace {
RectI RoundRect(Rect r, int maxW, int maxH) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  x0 = std::clamp(x0, 0, maxW);
  x1 = std::clamp(x1, 0, maxW);
  y0 = std::clamp(y0, 0, maxH);
  y1 = std::clamp(y1, 0, maxH);
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void SdlRenderer::DrawSprite(const Sprite& sprite, const Matrix2D& m, Vec2 size, Color tint, BlendMode blend) {
  if (!sprite.image) return;
  const Image& img = *sprite.image;
  TexRef t = impl_->ImageRef(img);
  impl_->DrawTextured(t, RoundRect(sprite.rect, img.width(), img.height()), m, size, Rgba8::From(tint), blend);
}

void SdlRenderer::DrawImage(const Image& image, Rect src, const Matrix2D& m, Vec2 size, Color tint,
                            BlendMode blend) {
  if (image.width() <= 0) return;
  if (src.w <= 0 || src.h <= 0) src = {0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())};
  TexRef t = impl_->ImageRef(image);
  impl_->DrawTextured(t, RoundRect(src, image.width(), image.height()), m, size, Rgba8::From(tint), blend);
}

void SdlRenderer::DrawSpriteSliced(const Sprite& sprite, const Matrix2D& m, Vec2 size, Color tint,
                                   BlendMode blend) {
  if (!sprite.image) return;
  const SliceBorder& b = sprite.border;
  if (b.empty()) {
    DrawSprite(sprite, m, size, tint, blend);
    return;
  }
  Impl& d = *impl_;
  const Image& img = *sprite.image;
  RectI src = RoundRect(sprite.rect, img.width(), img.height());
  if (src.w <= 0 || src.h <= 0 || size.x == 0 || size.y == 0) return;
  // Mirroring by negative size folds into the matrix so the slicing works on positive sizes.
  Matrix2D mm = m * Matrix2D::Scale(size.x < 0 ? -1.0f : 1.0f, size.y < 0 ? -1.0f : 1.0f);
  const float W = std::fabs(size.x), H = std::fabs(size.y);
  int l = std::clamp(static_cast<int>(std::lround(b.left)), 0, src.w);
  int rr = std::clamp(static_cast<int>(std::lround(b.right)), 0, src.w - l);
  int t = std::clamp(static_cast<int>(std::lround(b.top)), 0, src.h);
  int bb = std::clamp(static_cast<int>(std::lround(b.bottom)), 0, src.h - t);
  float dl = static_cast<float>(l), dr = static_cast<float>(rr), dt = static_cast<float>(t),
        db = static_cast<float>(bb);
  if (dl + dr > W) {
    float k = W / (dl + dr);
    dl *= k;
    dr *= k;
  }
  if (dt + db > H) {
    float k = H / (dt + db);
    dt *= k;
    db *= k;
  }
  const int sxs[4] = {src.x, src.x + l, src.x + src.w - rr, src.x + src.w};
  const int sys[4] = {src.y, src.y + t, src.y + src.h - bb, src.y + src.h};
  const float dxs[4] = {0, dl, W - dr, W};
  const float dys[4] = {0, dt, H - db, H};
  TexRef ref = d.ImageRef(img);
  Rgba8 tint8 = Rgba8::From(tint);
  const float scaleRef = std::fabs(mm.a) + std::fabs(mm.b) + std::fabs(mm.c) + std::fabs(mm.d);
  if (d.software && std::fabs(mm.b) <= 1e-4f * scaleRef && std::fabs(mm.c) <= 1e-4f * scaleRef) {
    // Each cell becomes its own prepared copy, resampled inside the cell only.
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        RectI cell{sxs[i], sys[j], sxs[i + 1] - sxs[i], sys[j + 1] - sys[j]};
        Vec2 csize{dxs[i + 1] - dxs[i], dys[j + 1] - dys[j]};
        if (cell.w <= 0 || cell.h <= 0 || csize.x <= 0 || csize.y <= 0) continue;
        d.DrawTextured(ref, cell, mm * Matrix2D::Translate(dxs[i], dys[j]), csize, tint8, blend);
      }
    return;
  }
  // One mesh, so the cells share edges exactly. The middle spans sample half a texel
  // in from their ends: filtering then never pulls the border's colour into them.
  Vertex v[36];
  int idx[54];
  int nv = 0, ni = 0;
  const float iw = 1.0f / static_cast<float>(img.width()), ih = 1.0f / static_cast<float>(img.height());
  auto span = [](const int* s, int k, bool before, bool after, float* a, float* b) {
    *a = static_cast<float>(s[k]);
    *b = static_cast<float>(s[k + 1]);
    if (k != 1) return;
    if (*b - *a <= 1.0f) {
      *a = *b = 0.5f * (*a + *b);
      return;
    }
    if (before) *a += 0.5f;
    if (after) *b -= 0.5f;
  };
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (sxs[i + 1] <= sxs[i] || sys[j + 1] <= sys[j] || dxs[i + 1] <= dxs[i] || dys[j + 1] <= dys[j]) continue;
      float u0, u1, v0, v1;
      span(sxs, i, l > 0, rr > 0, &u0, &u1);
      span(sys, j, t > 0, bb > 0, &v0, &v1);
      const int base = nv;
      v[nv++] = {{dxs[i], dys[j]}, tint, {u0 * iw, v0 * ih}};
      v[nv++] = {{dxs[i + 1], dys[j]}, tint, {u1 * iw, v0 * ih}};
      v[nv++] = {{dxs[i + 1], dys[j + 1]}, tint, {u1 * iw, v1 * ih}};
      v[nv++] = {{dxs[i], dys[j + 1]}, tint, {u0 * iw, v1 * ih}};
      for (int k : {0, 1, 2, 0, 2, 3}) idx[ni++] = base + k;
    }
  d.DrawMeshImpl(v, nv, idx, ni, mm, &ref, blend);
}

void SdlRenderer::DrawMesh(const Vertex* vertices, int count, const int* indices, int indexCount, const Matrix2D& m,
                           const Image* texture, BlendMode blend) {
  if (texture) {
    if (texture->width() <= 0) return;
    TexRef t = impl_->ImageRef(*texture);
    impl_->DrawMeshImpl(vertices, count, indices, indexCount, m, &t, blend);
  } else {
    impl_->DrawMeshImpl(vertices, count, indices, indexCount, m, nullptr, blend);
  }
}

void SdlRenderer::DrawPolyline(const Vec2* points, int count, float width, Color start, Color end,
                               const Matrix2D& m, bool closed) {
  Impl& d = *impl_;
  d.meshVerts.clear();
  d.meshIdx.clear();
  detail::BuildPolyline(points, count, width, start, end, closed, d.meshVerts, d.meshIdx);
  if (d.meshIdx.empty()) return;
  d.DrawMeshImpl(d.meshVerts.data(), static_cast<int>(d.meshVerts.size()), d.meshIdx.data(),
                 static_cast<int>(d.meshIdx.size()), m, nullptr, BlendMode::Normal);
}

void SdlRenderer::FillRect(Rect rect, Color color, const Matrix2D& m, BlendMode blend) {
  Impl& d = *impl_;
  if (d.clipEmpty || rect.w == 0 || rect.h == 0) return;
  if (color.a <= 0 && blend != BlendMode::None) return;
  const float scaleRef = std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d);
  if (std::fabs(m.b) <= 1e-4f * scaleRef && std::fabs(m.c) <= 1e-4f * scaleRef) {
    float x0 = m.a * rect.x + m.tx, x1 = m.a * (rect.x + rect.w) + m.tx;
    float y0 = m.d * rect.y + m.ty, y1 = m.d * (rect.y + rect.h) + m.ty;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    if (!d.Visible(x0, y0, x1, y1)) return;
    SDL_Color c = ForBlend(color, blend);
    // Opaque and normal: a plain fill gives the same pixels, and the software
    // renderer fills several times faster than it blends.
    const SDL_BlendMode mode = ToSdl(blend == BlendMode::Normal && c.a == 255 ? BlendMode::None : blend);
    if (d.software && std::fabs(x0) < 1e6f && std::fabs(x1) < 1e6f && std::fabs(y0) < 1e6f && std::fabs(y1) < 1e6f) {
      // A thin line keeps a pixel when a small window rounds its edges together.
      const int X0 = d.DevX(x0), Y0 = d.DevY(y0);
      const int X1 = std::max(d.DevX(x1), X0 + 1), Y1 = std::max(d.DevY(y1), Y0 + 1);
      d.QueueFill({X0, Y0, X1 - X0, Y1 - Y0}, c, mode);
      ++d.stats.drawCalls;
      return;
    }
    // The same for the GPU: at least one device pixel across, about its middle.
    const float minW = 1.0f / d.scaleX, minH = 1.0f / d.scaleY;
    if (x1 - x0 < minW) {
      const float mid = (x0 + x1) / 2;
      x0 = mid - minW / 2;
      x1 = mid + minW / 2;
    }
    if (y1 - y0 < minH) {
      const float mid = (y0 + y1) / 2;
      y0 = mid - minH / 2;
      y1 = mid + minH / 2;
    }
    SDL_FRect f{x0, y0, x1 - x0, y1 - y0};
    SDL_SetRenderDrawBlendMode(d.r, mode);
    SDL_SetRenderDrawColor(d.r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(d.r, &f);
    ++d.stats.drawCalls;
    return;
  }
  Vertex v[4] = {{{rect.x, rect.y}, color, {}},
                 {{rect.x + rect.w, rect.y}, color, {}},
                 {{rect.x + rect.w, rect.y + rect.h}, color, {}},
                 {{rect.x, rect.y + rect.h}, color, {}}};
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  d.DrawMeshImpl(v, 4, kQuad, 6, m, nullptr, blend);
}

void SdlRenderer::DrawText(std::string_view utf8, const TextStyle& style, const Matrix2D& m) {
  Impl& d = *impl_;
  if (utf8.empty() || !(style.size > 0) || style.color.a <= 0 || d.clipEmpty) return;
  // Rasterise at the device's pixel size so text stays sharp in a scaled window.
  const float deviceScale = d.current ? 1.0f : 0.5f * (d.scaleX + d.scaleY);
  const int px = std::max(1, static_cast<int>(std::lround(style.size * deviceScale)));
  TextEntry* e = d.TextFor(utf8, px, style.bold);
  if (!e) return;
  const float k = style.size / static_cast<float>(px);
  TexRef t = d.TextRef(*e);
  d.DrawTextured(t, {0, 0, e->w, e->h}, m, {e->w * k, e->h * k}, Rgba8::From(style.color), BlendMode::Normal);
  if (!d.software && e->source.tex && !e->pixels.empty()) {
    e->pixels.clear();  // the GPU never needs the CPU copy again
    e->pixels.shrink_to_fit();
  }
}

void SdlRenderer::PushClip(Rect rect) {
  Impl& d = *impl_;
  Clip c{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
         static_cast<int>(std::lround(rect.x + rect.w)), static_cast<int>(std::lround(rect.y + rect.h))};
  Clip outer = d.clips->empty() ? d.Bounds() : d.clips->back();
  c.x0 = std::max(c.x0, outer.x0);
  c.y0 = std::max(c.y0, outer.y0);
  c.x1 = std::min(c.x1, outer.x1);
  c.y1 = std::min(c.y1, outer.y1);
  d.clips->push_back(c);
  d.ApplyClip();
}

void SdlRenderer::PopClip() {
  Impl& d = *impl_;
  if (d.clips->empty()) {
    if (!d.warnedClipUnderflow) platform::Log::Warning("Renderer: PopClip without PushClip");
    d.warnedClipUnderflow = true;
    return;
  }
  d.clips->pop_back();
  d.ApplyClip();
}

std::shared_ptr<RenderTarget> SdlRenderer::CreateRenderTarget(int width, int height) {
  Impl& d = *impl_;
  d.Flush();  // the new target is cleared through SDL's own target switch
  if (width <= 0 || height <= 0 || !d.FitsDevice(width, height)) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(d.r, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!tex) {
    platform::Log::Error(std::string("Renderer: cannot make a render target: ") + SDL_GetError());
    return nullptr;
  }
  auto t = std::make_shared<Impl::Target>();
  t->owner = &d;
  t->tex = tex;
  t->w = width;
  t->h = height;
  d.targets.insert(t.get());
  // Start transparent, whatever the driver leaves in new memory.
  SDL_Texture* previous = SDL_GetRenderTarget(d.r);
  SDL_SetRenderTarget(d.r, tex);
  SDL_SetRenderDrawColor(d.r, 0, 0, 0, 0);
  SDL_RenderClear(d.r);
  SDL_SetRenderTarget(d.r, previous);
  d.UpdateScale();
  d.ApplyClip();
  return t;
}

void SdlRenderer::SetRenderTarget(RenderTarget* target) {
  Impl& d = *impl_;
  auto* t = dynamic_cast<Impl::Target*>(target);
  if (target && (!t || t->owner != &d || !t->tex)) {
    platform::Log::Warning("Renderer: SetRenderTarget with a target of another renderer");
    return;
  }
  if (t == d.current) return;
  d.Flush();
  SDL_SetRenderTarget(d.r, t ? t->tex : nullptr);
  d.current = t;
  d.clips = t ? &t->clips : &d.screenClips;
  d.UpdateScale();
  d.ApplyClip();
}

RenderTarget* SdlRenderer::renderTarget() const { return impl_->current; }

std::shared_ptr<Image> SdlRenderer::ReadPixels() {
  Impl& d = *impl_;
  d.Flush();
  ++d.stats.readbacks;
  int w = 0, h = 0;
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(d.r, &lw, &lh);
  const bool screenLetterboxed = !d.current && lw > 0;
  if (d.current) {
    w = d.current->w;
    h = d.current->h;
  } else {
    SDL_GetRendererOutputSize(d.r, &w, &h);
    // Read the whole window, bars included, rather than guess the viewport's rounding.
    if (screenLetterboxed) SDL_RenderSetViewport(d.r, nullptr);
  }
  std::shared_ptr<Image> out;
  if (w > 0 && h > 0) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(d.r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) == 0) {
      if (d.current) {
        detail::Unpremultiply(px.data(), static_cast<size_t>(w) * h);
      } else {
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
      }
      out = std::make_shared<Image>(w, h, std::move(px));
    } else {
      platform::Log::Error(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
    }
  }
  if (screenLetterboxed) {
    SDL_RenderSetLogicalSize(d.r, lw, lh);
    d.UpdateScale();
    d.ApplyClip();
  }
  return out;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& png) {
  auto img = ReadPixels();
  if (!img || !img->SavePng(png)) {
    platform::Log::Error("Renderer: cannot save screenshot " + png.string());
    return false;
  }
  return true;
}

const RenderStats& SdlRenderer::stats() const { return impl_->stats; }
const RenderStats& SdlRenderer::lastFrameStats() const { return impl_->last; }

void SdlRenderer::Present() {
  Impl& d = *impl_;
  d.Flush();
  if (d.current) SetRenderTarget(nullptr);
  if (!d.screenClips.empty()) {
    if (!d.warnedUnbalanced) platform::Log::Warning("Renderer: clip stack not empty at the end of the frame");
    d.warnedUnbalanced = true;
    d.screenClips.clear();
    d.ApplyClip();
  }
  SDL_RenderPresent(d.r);
  d.preparedThisFrame = 0;
  d.last = d.stats;
  d.stats = {};
  ++d.frame;
  d.DrainDeadImages();
  if (d.frame % kSweepEvery == 0) d.Sweep();
  shapes().EndFrame();
}

void SdlRenderer::OutputChanged() {
  impl_->Flush();
  impl_->UpdateScale();
  impl_->ApplyClip();
}

void SdlRenderer::DeviceReset() {
  Impl& d = *impl_;
  d.DropQueue();
  d.DropAllTextures();
  for (Impl::Target* t : d.targets) {
    if (t->tex) SDL_DestroyTexture(t->tex);
    t->tex = SDL_CreateTexture(d.r, kTextureFormat, SDL_TEXTUREACCESS_TARGET, t->w, t->h);
  }
  if (d.current) SDL_SetRenderTarget(d.r, d.current->tex);
  d.UpdateScale();
  d.ApplyClip();
}

void SdlRenderer::SetTextCacheLimits(size_t maxEntries, size_t maxPixels) {
  impl_->maxTexts = std::max<size_t>(1, maxEntries);
  impl_->maxTextPixels = maxPixels;
  impl_->EnforceTextLimits();
}

size_t SdlRenderer::cachedImageTextures() const {
  size_t n = 0;
  for (auto& [id, s] : impl_->images) n += s.tex ? 1 : 0;
  return n;
}
size_t SdlRenderer::cachedTexts() const { return impl_->texts.size(); }
size_t SdlRenderer::cachedPreparedTextures() const { return impl_->prepared.size(); }

}  // namespace gfx
