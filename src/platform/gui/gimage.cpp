/*
 * Draws a sprite into an object's box, whole, mirrored or cut down by a fill. GImage::Draw gets
 * the sprite and tint to use from SpriteLookFor, folds the flip into the matrix, then branches on
 * the fill method: the whole sprite, a cropped strip, or a triangle fan built by
 * RadialFillPolygon. Gray copies live in two static caches keyed by image id and version, so
 * pixels are converted once and reused until the image changes or the cache is emptied. SetupLook
 * reads the same settings from a package element.
 */
#include "platform/gui/gimage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/log.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/package.h"

namespace gui {

namespace {

constexpr float kPi = 3.14159265358979f;
// Applies to each cache separately. A full cache is emptied outright; copies still held through a
// shared_ptr stay alive, and the others are made again on demand.
constexpr size_t kGrayCacheLimit = 64;

struct GrayEntry {
  uint64_t version;
  std::shared_ptr<gfx::Image> image;
};

std::map<uint64_t, GrayEntry>& GrayImages() {
  static std::map<uint64_t, GrayEntry> m;
  return m;
}

using SpriteKey = std::tuple<uint64_t, uint64_t, float, float, float, float, float, float, float, float>;
// The rect and border are in the key because two sprites can cut different pieces from one image,
// or slice the same piece differently. With the version there too, edited pixels miss the old
// entry.
std::map<SpriteKey, std::shared_ptr<gfx::Sprite>>& GraySprites() {
  static std::map<SpriteKey, std::shared_ptr<gfx::Sprite>> m;
  return m;
}

// Reads the origin against the method, as one number means different things: 1 is Right, Bottom,
// TopRight or RadialBottom. Text starting with a digit is taken as the number itself; an empty or
// unknown name gives 0, the method's first origin.
int ParseOrigin(FillMethod method, const std::string& s) {
  if (s.empty()) return 0;
  if (std::isdigit(static_cast<unsigned char>(s[0]))) return std::atoi(s.c_str());
  switch (method) {
    case FillMethod::Horizontal: return s == "right" ? FillOrigin::Right : FillOrigin::Left;
    case FillMethod::Vertical: return s == "bottom" ? FillOrigin::Bottom : FillOrigin::Top;
    case FillMethod::Radial90:
      if (s == "topRight") return FillOrigin::TopRight;
      if (s == "bottomLeft") return FillOrigin::BottomLeft;
      if (s == "bottomRight") return FillOrigin::BottomRight;
      return FillOrigin::TopLeft;
    default:
      if (s == "bottom") return FillOrigin::RadialBottom;
      if (s == "left") return FillOrigin::RadialLeft;
      if (s == "right") return FillOrigin::RadialRight;
      return FillOrigin::RadialTop;
  }
}

}  // namespace

std::shared_ptr<gfx::Image> GrayImage(const gfx::Image& image) {
  auto& cache = GrayImages();
  auto it = cache.find(image.id());
  if (it != cache.end() && it->second.version == image.version()) return it->second.image;
  if (cache.size() >= kGrayCacheLimit) cache.clear();
  auto gray = image.Clone();
  auto px = gray->EditPixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    // One weighted brightness goes into the three colour bytes, and the fourth, alpha, is left
    // alone. Pure red (255, 0, 0) gives 0.299 * 255 = 76.2, stored as 76.
    auto l = static_cast<uint8_t>(std::lround(0.299f * px[i] + 0.587f * px[i + 1] + 0.114f * px[i + 2]));
    px[i] = px[i + 1] = px[i + 2] = l;
  }
  cache[image.id()] = {image.version(), gray};
  return gray;
}

std::shared_ptr<gfx::Sprite> GraySprite(const gfx::Sprite& s) {
  if (!s.image) return nullptr;
  SpriteKey key{s.image->id(), s.image->version(), s.rect.x, s.rect.y, s.rect.w, s.rect.h,
                s.border.left, s.border.top, s.border.right, s.border.bottom};
  auto& cache = GraySprites();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (cache.size() >= kGrayCacheLimit) cache.clear();
  auto g = std::make_shared<gfx::Sprite>(s);
  g->image = GrayImage(*s.image);
  cache[key] = g;
  return g;
}

SpriteLook SpriteLookFor(const gfx::Sprite& s, Color color, const RenderState& state) {
  SpriteLook look;
  look.sprite = &s;
  if (state.grayed) {
    look.gray = GraySprite(s);
    if (look.gray) look.sprite = look.gray.get();
  }
  // The tint is desaturated along with the pixels, because a coloured tint over gray pixels would
  // bring colour back.
  look.tint = state.grayed ? Desaturate(color) : color;
  look.tint.a *= state.alpha;
  return look;
}

void DrawWholeSprite(gfx::Renderer& r, const gfx::Sprite& s, const Matrix2D& m, Vec2 size, Color tint) {
  if (!s.border.empty())
    r.DrawSpriteSliced(s, m, size, tint);
  else
    r.DrawSprite(s, m, size, tint);
}

FlipType ReadFlip(const pugi::xml_node& xml, FlipType def) {
  std::string flip = PackageFormat::String(xml, "flip");
  if (flip == "horizontal") return FlipType::Horizontal;
  if (flip == "vertical") return FlipType::Vertical;
  if (flip == "both") return FlipType::Both;
  return def;
}

// The right-hand matrix acts first: it mirrors about the origin, and the translation then moves
// the box back over itself. With a width of 100, x = 10 goes to -10 and then to 90.
Matrix2D FlipMatrix(FlipType flip, Vec2 size) {
  switch (flip) {
    case FlipType::Horizontal: return Matrix2D::Translate(size.x, 0) * Matrix2D::Scale(-1, 1);
    case FlipType::Vertical: return Matrix2D::Translate(0, size.y) * Matrix2D::Scale(1, -1);
    case FlipType::Both: return Matrix2D::Translate(size.x, size.y) * Matrix2D::Scale(-1, -1);
    case FlipType::None: break;
  }
  return Matrix2D::Identity();
}

// Puts the centre first, then points on the rect's edge in sweep order. y grows downwards, so
// rising angles turn clockwise, with 0 pointing right. For a 100x100 Radial360 from the top,
// clockwise, at 0.25: c is (50,50), a0 is -90 and the sweep is 90 with one corner inside it,
// giving (50,50), (50,0), (100,0), (100,50). A zero amount or size leaves `out` empty.
void RadialFillPolygon(FillMethod method, int origin, bool clockwise, float amount, Vec2 size,
                       std::vector<Vec2>& out) {
  out.clear();
  float w = size.x, h = size.y;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || w <= 0 || h <= 0) return;
  Vec2 c;
  float a0 = 0, span = 360;
  switch (method) {
    case FillMethod::Radial90:
      span = 90;
      switch (origin) {
        case FillOrigin::TopRight: c = {w, 0}; a0 = clockwise ? 90 : 180; break;
        case FillOrigin::BottomLeft: c = {0, h}; a0 = clockwise ? -90 : 0; break;
        case FillOrigin::BottomRight: c = {w, h}; a0 = clockwise ? 180 : 270; break;
        default: c = {0, 0}; a0 = clockwise ? 0 : 90; break;
      }
      break;
    case FillMethod::Radial180:
      span = 180;
      switch (origin) {
        case FillOrigin::RadialBottom: c = {w / 2, h}; a0 = clockwise ? 180 : 360; break;
        case FillOrigin::RadialLeft: c = {0, h / 2}; a0 = clockwise ? -90 : 90; break;
        case FillOrigin::RadialRight: c = {w, h / 2}; a0 = clockwise ? 90 : 270; break;
        default: c = {w / 2, 0}; a0 = clockwise ? 0 : 180; break;
      }
      break;
    default:
      c = {w / 2, h / 2};
      switch (origin) {
        case FillOrigin::RadialBottom: a0 = 90; break;
        case FillOrigin::RadialLeft: a0 = 180; break;
        case FillOrigin::RadialRight: a0 = 0; break;
        default: a0 = -90; break;
      }
      break;
  }
  float sweep = span * amount;
  float dir = clockwise ? 1.0f : -1.0f;
  // Between two consecutive angles the boundary is one straight edge, so adding the
  // rect's corners that fall inside the sweep makes the fan exact.
  std::vector<float> rel = {0, sweep};
  for (Vec2 k : {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}}) {
    Vec2 d = k - c;
    if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f) continue;
    float ang = std::atan2(d.y, d.x) * 180 / kPi;
    // Measures the corner's angle from the start in the direction of travel, wrapped into 0 to
    // 360. Corners on either end of the sweep are left out, as `rel` already holds both ends.
    float r = std::fmod(dir * (ang - a0), 360.0f);
    if (r < 0) r += 360;
    if (r > 1e-3f && r < sweep - 1e-3f) rel.push_back(r);
  }
  std::sort(rel.begin(), rel.end());
  out.push_back(c);
  for (float r : rel) {
    float a = (a0 + dir * r) * kPi / 180;
    Vec2 d{std::cos(a), std::sin(a)};
    // Cuts the ray at the nearest edge it heads for. The 1e-6 limits skip an axis it barely moves
    // along: for Radial180 from the top, c.y is 0, and a d.y rounded to just below 0 would give t
    // = 0 and collapse the point onto c.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (w - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (h - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    out.push_back({c.x + d.x * t, c.y + d.y * t});
  }
}

// ------------------------------------------------------------------ GImage

GImage::GImage() = default;

void GImage::SetSprite(std::shared_ptr<gfx::Sprite> sprite) {
  sprite_ = std::move(sprite);
  if (sprite_ && width() == 0 && height() == 0) SetSize(sprite_->size());
}

void GImage::SetFillAmount(float a) { fillAmount_ = std::clamp(a, 0.0f, 1.0f); }

void GImage::Draw(gfx::Renderer& r, const RenderState& state) {
  if (!sprite_ || !sprite_->image || width() <= 0 || height() <= 0) return;
  SpriteLook look = SpriteLookFor(*sprite_, color_, state);
  if (look.tint.a <= 0) return;
  const gfx::Sprite* s = look.sprite;
  const Color tint = look.tint;
  // The fill strips below are placed inside the flipped space, so the filled side mirrors too: a
  // Left fill under a horizontal flip grows from the right.
  Matrix2D m = flip_ == FlipType::None ? state.world : state.world * FlipMatrix(flip_, size());
  float w = width(), h = height();
  switch (fillMethod_) {
    case FillMethod::None:
      DrawWholeSprite(r, *s, m, size(), tint);
      return;
    case FillMethod::Horizontal: {
      if (fillAmount_ <= 0) return;
      float vw = w * fillAmount_;
      Rect src = s->rect;
      src.w *= fillAmount_;
      float x0 = 0;
      // Keeps the far end of both box and sprite. At 0.25, with a box 100 wide and a sprite 40
      // wide, vw is 25 and x0 is 75, while the source is 10 wide and starts 30 in.
      if (fillOrigin_ == FillOrigin::Right) {
        x0 = w - vw;
        src.x += s->rect.w - src.w;
      }
      r.DrawImage(*s->image, src, m * Matrix2D::Translate(x0, 0), {vw, h}, tint);
      return;
    }
    case FillMethod::Vertical: {
      if (fillAmount_ <= 0) return;
      float vh = h * fillAmount_;
      Rect src = s->rect;
      src.h *= fillAmount_;
      float y0 = 0;
      if (fillOrigin_ == FillOrigin::Bottom) {
        y0 = h - vh;
        src.y += s->rect.h - src.h;
      }
      r.DrawImage(*s->image, src, m * Matrix2D::Translate(0, y0), {w, vh}, tint);
      return;
    }
    default:
      DrawRadial(r, *s, m, tint);
      return;
  }
}

// A fill leaves part of the box undrawn, and a translucent tint or image shows what lies behind.
// The flip needs no check, as it maps the box onto itself.
bool GImage::HidesArea(const Matrix2D& world, const Rect& area, int) const {
  return sprite_ && sprite_->image && fillMethod_ == FillMethod::None && color_.a >= 1 && sprite_->image->opaque() &&
         CoversArea(world, size(), area);
}

void GImage::DrawRadial(gfx::Renderer& r, const gfx::Sprite& s, const Matrix2D& m, Color tint) {
  static thread_local std::vector<Vec2> fan;
  RadialFillPolygon(fillMethod_, fillOrigin_, clockwise_, fillAmount_, size(), fan);
  if (fan.size() < 3) return;
  float iw = static_cast<float>(s.image->width()), ih = static_cast<float>(s.image->height());
  float w = width(), h = height();
  auto vertex = [&](Vec2 p) {
    Vec2 uv{(s.rect.x + p.x / w * s.rect.w) / iw, (s.rect.y + p.y / h * s.rect.h) / ih};
    return gfx::Vertex{p, tint, uv};
  };
  mesh_.clear();
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    mesh_.push_back(vertex(fan[0]));
    mesh_.push_back(vertex(fan[i]));
    mesh_.push_back(vertex(fan[i + 1]));
  }
  r.DrawMesh(mesh_.data(), static_cast<int>(mesh_.size()), nullptr, 0, m, s.image.get());
}

void GImage::SetupLook(const pugi::xml_node& xml) {
  using F = PackageFormat;
  F::ColorAttr(xml, "color", color_);
  flip_ = ReadFlip(xml, flip_);
  std::string fill = F::String(xml, "fill");
  if (!fill.empty()) {
    if (fill == "horizontal") fillMethod_ = FillMethod::Horizontal;
    else if (fill == "vertical") fillMethod_ = FillMethod::Vertical;
    else if (fill == "radial90") fillMethod_ = FillMethod::Radial90;
    else if (fill == "radial180") fillMethod_ = FillMethod::Radial180;
    else if (fill == "radial360") fillMethod_ = FillMethod::Radial360;
    else if (fill == "none") fillMethod_ = FillMethod::None;
    else platform::Log::Warning("Package: unknown fill \"" + fill + "\" of \"" + name + "\"");
  }
  // Has to follow the fill attribute, as the name is read against the method: "right" is 1 for a
  // horizontal fill but 3 for a radial360 one.
  if (xml.attribute("fillOrigin")) fillOrigin_ = ParseOrigin(fillMethod_, F::String(xml, "fillOrigin"));
  if (xml.attribute("fillAmount")) SetFillAmount(F::Float(xml, "fillAmount", 1));
  clockwise_ = F::Bool(xml, "clockwise", clockwise_);
}

void GImage::SetupBeforeAdd(const pugi::xml_node& xml, BuildContext& ctx) {
  GObject::SetupBeforeAdd(xml, ctx);
  SetupLook(xml);
}

}  // namespace gui
