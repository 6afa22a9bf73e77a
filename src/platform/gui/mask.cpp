/*
 * Paints a component's subtree into an offscreen target, reads the pixels back, scales their alpha
 * by the mask child's alpha and draws the result in place of the subtree. Draw picks the area and
 * calls Render, which runs Passes first into a hashing renderer and paints for real only if the
 * hash or size changed. The state, with mask, target, pictures and signatures, sits in an
 * OffscreenPaint made on first need. Covers and Shows answer the matching hit-test question from
 * geometry and image pixels, without rendering.
 */
#include "platform/gui/mask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gfx/shape.h"
#include "platform/gui/package.h"

namespace gui {
namespace {

// Edges rather than a size, so that intersecting is a plain min and max.
struct Bounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Bounds Of(const Matrix2D& m, Rect r) {
  Rect b = m.ApplyBounds(r);
  return {b.x, b.y, b.x + b.w, b.y + b.h};
}

// Disjoint inputs give crossed edges: 0..10 with 20..30 yields x0 = 20 and x1 = 10, which empty()
// reports.
Bounds Intersect(Bounds a, Bounds b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The right and bottom edges are outside, so neighbouring rects never both claim a point.
bool InRect(Vec2 p, Vec2 size) { return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y; }

// The corners are quarter circles, clamped as GGraph draws them.
bool InRoundRect(Vec2 p, Vec2 size, const GGraph::Corners& radius) {
  if (!InRect(p, size)) return false;
  // No radius may pass half the shorter side: 80 on a 100 by 60 rect becomes 30.
  const float lim = std::min(size.x, size.y) / 2;
  const float w = size.x, h = size.y;
  struct Corner {
    float r;
    Vec2 center;
    bool left, top;
  };
  const float r0 = std::clamp(radius[0], 0.0f, lim), r1 = std::clamp(radius[1], 0.0f, lim);
  const float r2 = std::clamp(radius[2], 0.0f, lim), r3 = std::clamp(radius[3], 0.0f, lim);
  // The order is top left, top right, bottom right, bottom left, matching the indices of radius.
  const Corner corners[4] = {{r0, {r0, r0}, true, true},
                             {r1, {w - r1, r1}, false, true},
                             {r2, {w - r2, h - r2}, false, false},
                             {r3, {r3, h - r3}, true, false}};
  for (const Corner& c : corners) {
    if (c.r <= 0) continue;
    bool inX = c.left ? p.x < c.center.x : p.x > c.center.x;
    bool inY = c.top ? p.y < c.center.y : p.y > c.center.y;
    // Only the square between a corner and its circle's centre needs the circle test, and the
    // clamp keeps these squares from overlapping. With radius 10, point (2,2) is 8 off on both
    // axes: 128 > 100, so it is outside.
    if (inX && inY) {
      float dx = p.x - c.center.x, dy = p.y - c.center.y;
      return dx * dx + dy * dy <= c.r * c.r;
    }
  }
  return true;
}

bool NearSegment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  Vec2 ab = b - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // Clamping t to the ends gives the segment round caps; a segment of no length is tested as a
  // single point.
  float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  Vec2 q = a + ab * t;
  return (p - q).Length() <= halfWidth;
}

bool GraphCovers(const GGraph& g, Vec2 l) {
  switch (g.shape()) {
    case GGraph::Shape::Empty:
      return false;
    case GGraph::Shape::Rect:
      return InRect(l, g.size());
    case GGraph::Shape::RoundRect:
      return InRoundRect(l, g.size(), g.cornerRadius());
    case GGraph::Shape::Line:
      // The line runs from the origin to the size, and counts as at least 1 wide so that a
      // hairline can still cover something.
      return NearSegment(l, {0, 0}, g.size(), std::max(g.lineSize(), 1.0f) / 2);
    default:
      return g.HitTestSelf(l);
  }
}

// Opaque enough to count as covered: the middle of an anti-aliased edge.
constexpr uint8_t kCoverAlpha = 128;

// Takes uv as a fraction of src: with src.x 10 and src.w 20, uv.x 0.5 reads column 20. An empty
// src means the whole image.
bool ImageCovers(const gfx::Image& img, Rect src, Vec2 uv) {
  if (uv.x < 0 || uv.y < 0 || uv.x >= 1 || uv.y >= 1) return false;
  if (src.w <= 0 || src.h <= 0) src = {0, 0, static_cast<float>(img.width()), static_cast<float>(img.height())};
  int x = static_cast<int>(std::floor(src.x + uv.x * src.w));
  int y = static_cast<int>(std::floor(src.y + uv.y * src.h));
  return img.At(x, y).a >= kCoverAlpha;
}

Vec2 Unflip(Vec2 uv, FlipType f) {
  if (f == FlipType::Horizontal || f == FlipType::Both) uv.x = 1 - uv.x;
  if (f == FlipType::Vertical || f == FlipType::Both) uv.y = 1 - uv.y;
  return uv;
}

// Draws nothing: folds every call it is given into one hash, so an offscreen pass can
// tell that its subtree would paint exactly what it painted last time.
class SignatureRenderer final : public gfx::Renderer {
 public:
  explicit SignatureRenderer(Vec2 size) : size_(size) {}
  uint64_t value() const { return h_; }

  // Works on the raw bytes in sequence, so the same values in another order give another hash.
  template <class T>
  void Mix(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) h_ = (h_ ^ p[i]) * 0x100000001B3ull;
  }
  void MixBytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001B3ull;
  }
  // Pixels are not read: a changed image shows in the hash only through its id or version.
  void MixImage(const gfx::Image* img) {
    Mix(img ? img->id() : 0);
    Mix(img ? img->version() : 0);
  }

  Vec2 targetSize() const override { return size_; }
  void Clear(Color c) override {
    // Each kind of call starts with its own number, so that different calls with equal arguments
    // do not hash alike.
    Mix(1);
    Mix(c);
  }
  void DrawSprite(const gfx::Sprite& s, const Matrix2D& m, Vec2 size, Color tint, gfx::BlendMode b) override {
    Mix(2);
    MixImage(s.image.get());
    Mix(s.rect);
    Mix(m);
    Mix(size);
    Mix(tint);
    Mix(b);
  }
  void DrawSpriteSliced(const gfx::Sprite& s, const Matrix2D& m, Vec2 size, Color tint, gfx::BlendMode b) override {
    // Shares the plain sprite's number; the border folded in afterwards tells the two apart.
    DrawSprite(s, m, size, tint, b);
    Mix(s.border);
  }
  void DrawImage(const gfx::Image& img, Rect src, const Matrix2D& m, Vec2 size, Color tint, gfx::BlendMode b) override {
    Mix(3);
    MixImage(&img);
    Mix(src);
    Mix(m);
    Mix(size);
    Mix(tint);
    Mix(b);
  }
  void DrawMesh(const gfx::Vertex* v, int count, const int* idx, int indexCount, const Matrix2D& m,
                const gfx::Image* texture, gfx::BlendMode b) override {
    Mix(4);
    // Contents are hashed rather than addresses, so a buffer refilled in place is noticed.
    if (v && count > 0) MixBytes(v, sizeof(gfx::Vertex) * static_cast<size_t>(count));
    if (idx && indexCount > 0) MixBytes(idx, sizeof(int) * static_cast<size_t>(indexCount));
    Mix(m);
    MixImage(texture);
    Mix(b);
  }
  void DrawPolyline(const Vec2* points, int count, float width, Color start, Color end, const Matrix2D& m,
                    bool closed) override {
    Mix(5);
    if (points && count > 0) MixBytes(points, sizeof(Vec2) * static_cast<size_t>(count));
    Mix(width);
    Mix(start);
    Mix(end);
    Mix(m);
    Mix(closed);
  }
  void FillRect(Rect rect, Color color, const Matrix2D& m, gfx::BlendMode b) override {
    Mix(6);
    Mix(rect);
    Mix(color);
    Mix(m);
    Mix(b);
  }
  void DrawText(std::string_view utf8, const gfx::TextStyle& style, const Matrix2D& m) override {
    Mix(7);
    MixBytes(utf8.data(), utf8.size());
    Mix(style.size);
    Mix(style.color);
    Mix(style.bold);
    Mix(m);
  }
  void DrawShape(const gfx::ShapeDesc& desc, const Matrix2D& m, float alpha, bool grayed, gfx::ShapeHold& hold) override {
    Mix(8);
    Mix(desc.Hash());
    Mix(m);
    Mix(alpha);
    Mix(grayed);
    // A shape still shown by the raster of its earlier scale (it jumped, or the budget
    // was spent): the picture is made again each frame until its own raster is in it.
    static uint64_t carried = 0;
    // The counter is shared and only goes up, so the hash differs from the stored one and Render
    // cannot reuse its picture.
    if (hold.entry && !gfx::ShapeCache::SameTransform(hold.entry->transform, hold.seen)) Mix(++carried);
  }
  void PushClip(Rect rect) override {
    Mix(9);
    Mix(rect);
  }
  void PopClip() override { Mix(10); }
  // No targets: an offscreen component met on the way folds its subtree in instead.
  std::shared_ptr<gfx::RenderTarget> CreateRenderTarget(int, int) override { return nullptr; }
  void SetRenderTarget(gfx::RenderTarget*) override {}
  gfx::RenderTarget* renderTarget() const override { return nullptr; }
  std::shared_ptr<gfx::Image> ReadPixels() override { return nullptr; }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
  const gfx::RenderStats& stats() const override { return stats_; }
  const gfx::RenderStats& lastFrameStats() const override { return stats_; }

 private:
  Vec2 size_;
  uint64_t h_ = 0xcbf29ce484222325ull;
  gfx::RenderStats stats_;
};

// Null when no application is running or it has no host.
gfx::Renderer* CurrentRenderer() {
  platform::Application* app = platform::Application::Current();
  return app && app->host() ? app->host()->renderer() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ GComponent API

OffscreenPaint& GComponent::Offscreen() {
  // Made on first use; the plain getters test offscreen_ instead of calling this, so asking about
  // a mask allocates nothing.
  if (!offscreen_) offscreen_ = std::make_unique<OffscreenPaint>();
  return *offscreen_;
}

// Null removes the mask. A child of another parent is refused and the earlier mask stays.
void GComponent::SetMask(GObject* child, bool reversed) {
  if (child && child->parent() != this) {
    platform::Log::Warning("SetMask: \"" + child->name + "\" is not a child of \"" + name + "\"");
    return;
  }
  // Nothing to remove, so no state is created just to hold an empty mask.
  if (!child && !offscreen_) return;
  OffscreenPaint& o = Offscreen();
  o.mask = child;
  o.reversed = reversed;
  if (!child) o.composed.reset();
  // Painting mode uses the same target, so it goes only when neither feature needs it.
  if (!child && !o.painting) o.target.reset();
}

GObject* GComponent::mask() const { return offscreen_ ? offscreen_->mask : nullptr; }
bool GComponent::reversedMask() const { return offscreen_ && offscreen_->reversed; }

void GComponent::SetPaintingMode(bool on) {
  if (!on && !offscreen_) return;
  OffscreenPaint& o = Offscreen();
  o.painting = on;
  if (!on) {
    // Without this picture Covers goes back to testing the children one by one.
    o.painted.reset();
    if (!o.mask) o.target.reset();
  }
}

bool GComponent::paintingMode() const { return offscreen_ && offscreen_->painting; }
std::shared_ptr<gfx::Image> GComponent::paintingImage() const { return offscreen_ ? offscreen_->painted : nullptr; }

std::shared_ptr<gfx::Image> GComponent::RenderToImage() {
  gfx::Renderer* r = CurrentRenderer();
  if (!r) {
    platform::Log::Warning("RenderToImage: no renderer to draw \"" + name + "\" with");
    return nullptr;
  }
  return RenderToImage(*r);
}

std::shared_ptr<gfx::Image> GComponent::RenderToImage(gfx::Renderer& r) {
  // Rounded up so that a fractional edge still fits: 100.2 needs 101 pixels.
  int w = static_cast<int>(std::ceil(width())), h = static_cast<int>(std::ceil(height()));
  if (w <= 0 || h <= 0) return nullptr;
  std::shared_ptr<gfx::Image> out;  // always a new image: a snapshot stays as taken
  // Identity, alpha 1 and no graying leave out the component's own placement and fading. No
  // signature is passed, so the passes always paint.
  OffscreenPaint::Render(*this, r, Matrix2D::Identity(), w, h, 1, false, out);
  OffscreenPaint& o = Offscreen();
  if (!o.mask && !o.painting) o.target.reset();  // a one-off: keep no target around
  return out;
}

// The children must already be in place, since the mask is looked up by name. An empty name
// removes the mask; an unknown one leaves it as it was.
void GComponent::SetupMask(const pugi::xml_node& xml) {
  if (auto a = xml.attribute("mask")) {
    std::string n = a.as_string();
    if (n.empty()) {
      SetMask(nullptr);
    } else if (GObject* c = FindChild(n)) {
      SetMask(c, PackageFormat::Bool(xml, "reversed", false));
    } else {
      platform::Log::Warning("Package: mask \"" + n + "\" of \"" + name + "\" is not one of its children");
    }
  } else if (xml.attribute("reversed") && mask()) {
    // The attribute came without a mask name: keep the current mask and change only its direction.
    SetMask(mask(), PackageFormat::Bool(xml, "reversed", false));
  }
  if (xml.attribute("paintingMode")) SetPaintingMode(PackageFormat::Bool(xml, "paintingMode", false));
}

// ------------------------------------------------------------------ drawing

// The passes of an offscreen picture, through `r`: the children (inside the
// component's clip) and, alone, the mask child.
void OffscreenPaint::Passes(GComponent& com, gfx::Renderer& r, const Matrix2D& toTarget, Vec2 size, float alpha,
                            bool grayed, const std::function<void()>& between) {
  const Bounds all{0, 0, size.x, size.y};
  RenderState s;
  s.world = toTarget;
  s.alpha = alpha;
  s.grayed = grayed;
  s.clipping = true;
  s.clip = {0, 0, all.x1, all.y1};
  bool draw = true, pushed = false;
  if (com.clip()) {
    Bounds cb = Intersect(Of(toTarget, com.ClipRect()), all);
    // A clip wholly outside the target skips the children, but the steps below still run, because
    // Render takes its pixels in between.
    draw = !cb.empty();
    if (draw) {
      s.clip = {cb.x0, cb.y0, cb.x1 - cb.x0, cb.y1 - cb.y0};
      r.PushClip(s.clip);
      pushed = true;
    }
  }
  if (draw) com.DrawChildren(r, s);
  // Popped before the callback and the mask pass, so the component's clip does not cut the mask.
  if (pushed) r.PopClip();
  if (between) between();
  if (GObject* m = com.mask()) {
    RenderState ms;  // only the mask's own alpha counts
    // The mask is placed like any other child, so the children's matrix is applied on top of the
    // component's.
    ms.world = toTarget * com.ChildrenMatrix();
    ms.clipping = true;
    ms.clip = {0, 0, all.x1, all.y1};
    m->RenderTree(r, ms);
  }
}

std::shared_ptr<gfx::Image> OffscreenPaint::Render(GComponent& com, gfx::Renderer& r, const Matrix2D& toTarget, int w,
                                                   int h, float alpha, bool grayed, std::shared_ptr<gfx::Image>& out,
                                                   uint64_t* signature) {
  // out is both the stored picture and the result. With a signature it may come back untouched;
  // without one it is always repainted. Null means failure.
  OffscreenPaint& o = com.Offscreen();
  const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
  if (signature) {
    // What the passes would draw, folded into a hash: the same as last time, the
    // picture already made is the picture.
    SignatureRenderer sig(size);
    // Size, direction and the presence of a mask change the result without showing in the draws
    // themselves, so they are folded in by hand.
    sig.Mix(w);
    sig.Mix(h);
    sig.Mix(o.reversed);
    sig.Mix(com.mask() != nullptr);
    // The marker separates the children from the mask, so a draw moving from one pass to the other
    // changes the hash.
    Passes(com, sig, toTarget, size, alpha, grayed, [&sig] { sig.Mix(11); });
    // Even the hashing run caches world matrices in target space, so they must be dropped before
    // the early return too.
    GComponent::InvalidateWorld();
    const uint64_t now = sig.value();
    // The picture is checked as well as the hash, since SetMask and SetPaintingMode drop pictures
    // but leave the signatures.
    if (out && out->width() == w && out->height() == h && *signature == now) return out;
    *signature = now;
  }

  // May be another component's target when offscreen pictures nest, so it is put back after the
  // passes.
  gfx::RenderTarget* previous = r.renderTarget();
  auto fresh = [&] {
    // Releases the old target before asking for the new one, so the two never exist together.
    o.target = nullptr;
    o.target = r.CreateRenderTarget(w, h);
    o.targetRenderer = &r;
    return o.target != nullptr;
  };
  auto fail = [&] {
    // The new hash is already stored at this point. Left there, it would match on the next frame
    // and pass off the older picture in out as current.
    if (signature) *signature = 0;
    return nullptr;
  };
  // A target is reused only with the renderer that made it and at exactly this size.
  if (!o.target || o.targetRenderer != &r || o.target->width() != w || o.target->height() != h) {
    if (!fresh()) return fail();
  }
  r.SetRenderTarget(o.target.get());
  if (r.renderTarget() != o.target.get()) {  // a target left from a renderer since gone
    if (!fresh()) return fail();
    r.SetRenderTarget(o.target.get());
    if (r.renderTarget() != o.target.get()) return fail();
  }

  r.Clear(Color::Clear());
  std::shared_ptr<gfx::Image> children, maskPixels;
  GObject* m = com.mask();
  // One target serves both passes: the children's pixels are read out before the mask is drawn,
  // then cleared so that the mask stands alone.
  Passes(com, r, toTarget, size, alpha, grayed, [&] {
    children = r.ReadPixels();
    if (m && children) r.Clear(Color::Clear());
  });
  if (m && children) maskPixels = r.ReadPixels();
  // Restored before the checks below, so a failed read does not leave the caller drawing into this
  // target.
  r.SetRenderTarget(previous);
  // The passes cached world matrices of target space; the next lookups recompute them.
  GComponent::InvalidateWorld();

  // The copy and the loop below index both pictures by the size of out, so a missing or
  // differently sized read cannot be used.
  if (!children || children->width() != w || children->height() != h) return fail();
  if (m && (!maskPixels || maskPixels->width() != w || maskPixels->height() != h)) return fail();
  // An image of the right size is overwritten in place, so whoever holds it from paintingImage()
  // sees the new pixels.
  if (!out || out->width() != w || out->height() != h) out = std::make_shared<gfx::Image>(w, h);
  std::span<uint8_t> dst = out->EditPixels();
  const uint8_t* src = children->data();
  if (!m) {
    std::memcpy(dst.data(), src, dst.size());
    return out;
  }
  const uint8_t* mp = maskPixels->data();
  const bool rev = o.reversed;
  for (size_t i = 0; i + 3 < dst.size(); i += 4) {
    // Only alpha is scaled; colour passes through unchanged. Alpha 200 under mask alpha 128 gives
    // (25600 + 127) / 255 = 100, the 127 rounding to nearest.
    unsigned cover = rev ? 255u - mp[i + 3] : mp[i + 3];
    dst[i] = src[i];
    dst[i + 1] = src[i + 1];
    dst[i + 2] = src[i + 2];
    dst[i + 3] = static_cast<uint8_t>((src[i + 3] * cover + 127) / 255);
  }
  return out;
}

// True means the subtree is dealt with, even if nothing was drawn; false asks the caller to draw
// it directly. offscreen_ must exist. Painting mode goes first and includes the mask, since Passes
// draws it as well.
bool OffscreenPaint::Draw(GComponent& com, gfx::Renderer& r, const RenderState& state) {
  OffscreenPaint& o = *com.offscreen_;
  if (auto* sig = dynamic_cast<SignatureRenderer*>(&r)) {
    // Inside another component's signature pass: this subtree's own draws stand for
    // its picture.
    sig->Mix(12);
    // Either flag can change the final picture while the draws stay the same.
    sig->Mix(o.painting);
    sig->Mix(o.reversed);
    Passes(com, r, state.world, r.targetSize(), state.alpha, state.grayed, [sig] { sig->Mix(13); });
    return true;
  }
  if (o.painting) {
    int w = static_cast<int>(std::ceil(com.width())), h = static_cast<int>(std::ceil(com.height()));
    if (w <= 0 || h <= 0) return true;
    // Painted without placement, alpha or graying, which are applied when the picture is drawn, so
    // moving or fading the component does not repaint it.
    auto img = Render(com, r, Matrix2D::Identity(), w, h, 1, false, o.painted, &o.paintedSignature);
    if (!img) return false;  // no target to paint into: draw directly
    // Grayed into a separate image, so the stored picture keeps its colours.
    std::shared_ptr<gfx::Image> shown = state.grayed ? GrayImage(*img) : img;
    r.DrawImage(*shown, {}, state.world, {static_cast<float>(w), static_cast<float>(h)}, Color{1, 1, 1, state.alpha});
    return true;
  }
  GObject* m = o.mask;
  if (!m) return false;

  const Vec2 ts = r.targetSize();
  Bounds b{0, 0, ts.x, ts.y};
  if (state.clipping)
    b = Intersect(b, {state.clip.x, state.clip.y, state.clip.x + state.clip.w, state.clip.y + state.clip.h});
  if (com.clip()) b = Intersect(b, Of(state.world, com.ClipRect()));
  // A reversed mask shows what lies outside it, so its box is no bound; the component's own rect
  // is, as in Shows.
  if (o.reversed) {
    b = Intersect(b, Of(state.world, {0, 0, com.width(), com.height()}));
  } else {
    // The mask's rect bounds what can show; a little more for its anti-aliased edge.
    Bounds mb = Of(state.world * com.ChildrenMatrix() * m->LocalMatrix(), {0, 0, m->width(), m->height()});
    float pad = 2;
    // A graph's line widens the margin: a line of 4 gives 6 on each side.
    if (const GGraph* g = m->As<GGraph>()) pad += g->lineSize();
    b = Intersect(b, {mb.x0 - pad, mb.y0 - pad, mb.x1 + pad, mb.y1 + pad});
  }
  if (b.empty()) return true;
  // Grown to whole pixels, so the picture goes back one to one: 10.3..20.2 becomes 10..21, 11
  // pixels wide.
  const int x0 = static_cast<int>(std::floor(b.x0)), y0 = static_cast<int>(std::floor(b.y0));
  const int x1 = static_cast<int>(std::ceil(b.x1)), y1 = static_cast<int>(std::ceil(b.y1));
  if (x1 <= x0 || y1 <= y0) return true;
  // The shift puts target pixel (x0, y0) at the picture's origin. Alpha and graying are painted in
  // here, unlike in painting mode, so the final draw adds no tint.
  auto img = Render(com, r, Matrix2D::Translate(static_cast<float>(-x0), static_cast<float>(-y0)) * state.world,
                    x1 - x0, y1 - y0, state.alpha, state.grayed, o.composed, &o.composedSignature);
  if (!img) {
    // Drawing unmasked could show what the mask hides; show nothing instead.
    static bool warned = false;
    // The flag is shared by all components, so the warning appears once rather than every frame.
    if (!warned) platform::Log::Warning("Mask: the renderer could not make a render target");
    warned = true;
    return true;
  }
  r.DrawImage(*img, {}, Matrix2D::Translate(static_cast<float>(x0), static_cast<float>(y0)),
              {static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)});
  return true;
}

// ------------------------------------------------------------------ hit-testing

bool OffscreenPaint::Covers(const GObject& obj, Vec2 parentPoint) {
  // The point is in the parent's space. What is hidden or fully transparent covers nothing,
  // whatever its shape.
  if (!obj.internalVisible() || obj.alpha() <= 0) return false;
  const Vec2 l = obj.LocalMatrix().Inverse().Apply(parentPoint);
  if (const auto* g = obj.As<GGraph>()) return GraphCovers(*g, l);
  if (const auto* img = obj.As<GImage>()) {
    // Passing this test also means width and height are above zero, which the division below
    // needs.
    if (!InRect(l, obj.size())) return false;
    const auto& s = img->sprite();
    if (!s || !s->image) return false;
    Vec2 uv = Unflip({l.x / obj.width(), l.y / obj.height()}, img->flip());
    return ImageCovers(*s->image, s->rect, uv);
  }
  if (const auto* c = obj.As<GComponent>()) {
    // The painted picture already has children, clip and mask in it, so one pixel lookup replaces
    // the recursion. It has one pixel per unit, hence the division by its own size.
    if (c->offscreen_ && c->offscreen_->painting && c->offscreen_->painted) {
      const gfx::Image& p = *c->offscreen_->painted;
      return ImageCovers(p, {}, {l.x / static_cast<float>(p.width()), l.y / static_cast<float>(p.height())});
    }
    // The clip is tested in the component's space, the mask and children in theirs, so the offset
    // comes off in between.
    if (c->clip() && !c->ClipRect().Contains(l)) return false;
    const Vec2 cl = l - c->childrenOffset();
    if (c->offscreen_ && !Shows(*c, cl)) return false;
    // A component's own mask child shapes what is seen but is not content, so it does not count as
    // cover.
    const GObject* inner = c->mask();
    for (auto& child : c->children())
      if (child.get() != inner && Covers(*child, cl)) return true;
    // A component has no surface of its own: gaps between its children are not covered.
    return false;
  }
  if (const auto* ld = obj.As<GLoader>()) {
    // The content is placed by its own transform in the loader's space.
    if (GObject* content = ld->content()) return Covers(*content, l);
    const auto& s = ld->sprite();
    Rect cr = ld->contentRect();
    if (!s || !s->image || cr.w <= 0 || cr.h <= 0) return false;
    Vec2 uv = Unflip({(l.x - cr.x) / cr.w, (l.y - cr.y) / cr.h}, ld->flip());
    return ImageCovers(*s->image, s->rect, uv);
  }
  // Other kinds of object count as their full rect.
  return InRect(l, obj.size());
}

bool OffscreenPaint::Shows(const GComponent& com, Vec2 childrenPoint) {
  const GObject* m = com.offscreen_ ? com.offscreen_->mask : nullptr;
  if (!m) return true;
  const bool covered = Covers(*m, childrenPoint);
  if (!com.offscreen_->reversed) return covered;
  // Adding the offset returns the point to the component's space, where the size limits a reversed
  // mask; otherwise everything outside the mask, however far, would count as shown.
  return !covered && InRect(childrenPoint + com.childrenOffset(), com.size());
}

}  // namespace gui
