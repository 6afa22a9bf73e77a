#include "modes/plumber/views/pipe_art.h"

#include "platform/gfx/picture.h"

#include <algorithm>
#include <cmath>

namespace game::plumber {

using platform::Color;
using platform::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMid = PipeArt::kCell / 2;
constexpr float kShell = 24;      // half-width of the steel tube
constexpr float kChannel = 14;    // half-width of the water inside it
constexpr float kShadow = 7;      // how far the soft shadow reaches past the tube
constexpr float kFlange = 30;     // half-width of the collar at each open end
constexpr float kFlangeDepth = 9;
constexpr float kRim = 44;        // radius of a source's or sink's steel rim
constexpr int kArcSteps = 20;
constexpr int kRingSteps = 48;

using Ink = PipeArt::Ink;
using Stop = PipeArt::Stop;

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Tone(Color c, float t) {
  if (t < 0) return {c.r * (1 + t), c.g * (1 + t), c.b * (1 + t), c.a};
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// A symmetric cross-section: `half` stops from the left edge to the middle and on,
// given as (fraction of the half-width, tone); the feather fades both edges out.
std::vector<Stop> Profile(Ink ink, float halfWidth, float feather, std::initializer_list<std::pair<float, float>> tones,
                          float alpha = 1) {
  std::vector<Stop> s;
  const auto first = *tones.begin();
  const auto last = *(tones.end() - 1);
  s.push_back({first.first * halfWidth - feather, ink, first.second, 0});
  for (const auto& [f, t] : tones) s.push_back({f * halfWidth, ink, t, alpha});
  s.push_back({last.first * halfWidth + feather, ink, last.second, 0});
  return s;
}

std::vector<Stop> SteelStops(float f) {
  return Profile(Ink::Steel, kShell, f,
                 {{-1, -0.5f}, {-0.72f, 0.02f}, {-0.45f, 0.45f}, {-0.2f, 0.12f}, {0.35f, -0.05f}, {0.75f, -0.22f},
                  {1, -0.5f}});
}

std::vector<Stop> ChannelStops(float f) {
  return Profile(Ink::Water, kChannel, f,
                 {{-1, -0.42f}, {-0.62f, -0.02f}, {-0.4f, 0.55f}, {-0.2f, 0.1f}, {0.4f, -0.04f}, {1, -0.38f}});
}

std::vector<Stop> ShadowStops() {
  return {{-kShell - kShadow, Ink::Shadow, 0, 0}, {-kShell + 2, Ink::Shadow, 0, 0.24f},
          {kShell - 2, Ink::Shadow, 0, 0.24f}, {kShell + kShadow, Ink::Shadow, 0, 0}};
}

}  // namespace

Color WaterColor(PipeColor c) {
  switch (c) {
    case PipeColor::WHITE: return Color::Rgb(0xD6DEE8);
    case PipeColor::RED: return Color::Rgb(0xF2453D);
    case PipeColor::BLUE: return Color::Rgb(0x2F7BF5);
    case PipeColor::PURPLE: return Color::Rgb(0xA64DE8);
    case PipeColor::GREEN: return Color::Rgb(0x25C05A);
    case PipeColor::YELLOW: return Color::Rgb(0xFFC61F);
    case PipeColor::CYAN: return Color::Rgb(0x18D0DC);
  }
  return Color::Rgb(0xD6DEE8);
}

std::pair<PipeColor, PipeColor> Primaries(PipeColor c) {
  if (!IsBlendColor(c)) return {c, c};
  const int v = static_cast<int>(c);
  const int low = v & -v;  // the lowest primary bit
  return {static_cast<PipeColor>(low), static_cast<PipeColor>(v - low)};
}

PipeArt::PipeArt(PipeType type) : type_(type) {}

void PipeArt::SetColor(PipeColor c) {
  from_ = to_ = c;
  blend_ = 1;
  colorsDirty_ = true;
}

void PipeArt::BlendTo(PipeColor c) {
  if (c == to_) return;
  // A blend under way starts again from the end it is nearer to.
  if (blend_ >= 0.5f) from_ = to_;
  to_ = c;
  blend_ = from_ == to_ ? 1.0f : 0.0f;
  colorsDirty_ = true;
}

void PipeArt::SetBlend(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t == blend_) return;
  blend_ = t;
  colorsDirty_ = true;
}

Color PipeArt::shownWater() const { return Mix(WaterColor(from_), WaterColor(to_), blend_); }

// ---- geometry

void PipeArt::Band(const Path& path, const Path& normals, const std::vector<Stop>& stops) {
  if (path.size() < 2 || stops.size() < 2) return;
  const int base = static_cast<int>(verts_.size());
  const int m = static_cast<int>(stops.size());
  for (size_t i = 0; i < path.size(); ++i)
    for (const Stop& s : stops)
      verts_.push_back({{path[i].x + normals[i].x * s.offset, path[i].y + normals[i].y * s.offset}, s.ink, s.tone,
                        s.alpha});
  for (int i = 0; i + 1 < static_cast<int>(path.size()); ++i)
    for (int j = 0; j + 1 < m; ++j) {
      const int a = base + i * m + j, b = a + 1, c = a + m + 1, d = a + m;
      indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }
}

void PipeArt::Segment(Vec2 a, Vec2 b, const std::vector<Stop>& stops) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return;
  const Vec2 n{-dy / len, dx / len};
  Band({a, b}, {n, n}, stops);
}

void PipeArt::Arc(Vec2 centre, float radius, float fromDeg, float toDeg, const std::vector<Stop>& stops) {
  Path path, normals;
  for (int k = 0; k <= kArcSteps; ++k) {
    const float t = (fromDeg + (toDeg - fromDeg) * k / kArcSteps) * kPi / 180;
    const Vec2 n{std::cos(t), std::sin(t)};
    normals.push_back(n);
    path.push_back({centre.x + n.x * radius, centre.y + n.y * radius});
  }
  Band(path, normals, stops);
}

void PipeArt::Rings(Vec2 centre, const std::vector<Stop>& stops, float fromDeg, float toDeg) {
  const int steps = std::max(4, static_cast<int>(kRingSteps * std::fabs(toDeg - fromDeg) / 360));
  Path path, normals;
  for (int k = 0; k <= steps; ++k) {
    const float t = (fromDeg + (toDeg - fromDeg) * k / steps) * kPi / 180;
    normals.push_back({std::cos(t), std::sin(t)});
    path.push_back(centre);
  }
  Band(path, normals, stops);
}

void PipeArt::Flange(Vec2 end, Vec2 out) {
  const float f = feather_;
  const Vec2 inner{end.x - out.x * kFlangeDepth, end.y - out.y * kFlangeDepth};
  Segment(inner, end,
          Profile(Ink::Flange, kFlange, f,
                  {{-1, -0.45f}, {-0.6f, 0.28f}, {-0.25f, 0.1f}, {0.45f, -0.08f}, {1, -0.45f}}));
  // A dark line where two collars meet, and a softer one on the inner edge.
  Segment({end.x - out.x * 1.5f, end.y - out.y * 1.5f}, end,
          {{-kFlange, Ink::Shadow, 0, 0.4f}, {kFlange, Ink::Shadow, 0, 0.4f}});
  Segment(inner, {inner.x + out.x * 1.2f, inner.y + out.y * 1.2f},
          {{-kFlange, Ink::Shadow, 0, 0.22f}, {kFlange, Ink::Shadow, 0, 0.22f}});
}

void PipeArt::Tank(bool source) {
  const float f = feather_;
  const Vec2 c{kMid, kMid};
  Rings(c, {{kRim + 9, Ink::Shadow, 0, 0}, {kRim - 2, Ink::Shadow, 0, 0.3f}, {kRim - 6, Ink::Shadow, 0, 0.3f}});
  Rings(c, {{kRim + f, Ink::Steel, -0.5f, 0},
            {kRim, Ink::Steel, -0.5f, 1},
            {kRim - 3, Ink::Steel, 0.4f, 1},
            {kRim - 6, Ink::Steel, -0.05f, 1},
            {kRim - 8, Ink::Steel, -0.45f, 1}});
  const float body = kRim - 8;
  if (source) {
    // A full reservoir, lighter at its heart, with a white arrow to its outlet.
    // Each inner ring fades in over the one around it: meshes have no smooth edges of
    // their own, and a colour that changes at a triangle edge shows its steps.
    Rings(c, {{body + f, Ink::Water, -0.32f, 0}, {body, Ink::Water, -0.32f, 1}, {body - 5, Ink::Water, 0, 1},
              {14, Ink::Water, 0.2f, 1}, {0, Ink::Water, 0.32f, 1}});
    Rings(c, {{body - 3, Ink::White, 0, 0}, {body - 6, Ink::White, 0, 0.5f}, {body - 10, Ink::White, 0, 0}}, 200, 250);
    const std::vector<Stop> arm{{-3.5f - f, Ink::White, 0, 0}, {-3.5f, Ink::White, 0, 0.96f},
                                {3.5f, Ink::White, 0, 0.96f}, {3.5f + f, Ink::White, 0, 0}};
    Segment({kMid - 14, kMid - 5}, {kMid + 1.5f, kMid + 11}, arm);
    Segment({kMid - 1.5f, kMid + 11}, {kMid + 14, kMid - 5}, arm);
    return;
  }
  // A drain: a ring of the colour it wants around a dark well, whose centre shows the
  // primaries that make it.
  Rings(c, {{body + f, Ink::Water, -0.3f, 0}, {body, Ink::Water, -0.3f, 1}, {body - 3, Ink::Water, 0.12f, 1},
            {27, Ink::Water, -0.12f, 1}, {25, Ink::Water, -0.4f, 1}});
  Rings(c, {{25 + f, Ink::Hole, 0.3f, 0}, {25, Ink::Hole, 0.3f, 1}, {19, Ink::Hole, 0, 1}, {0, Ink::Hole, -0.4f, 1}});
  const auto dot = [&](Ink ink) {
    return std::vector<Stop>{{11 + f, ink, -0.25f, 0}, {11, ink, -0.25f, 1}, {5, ink, 0.1f, 1}, {0, ink, 0.25f, 1}};
  };
  Rings(c, dot(Ink::PrimaryA), 90, 270);
  Rings(c, dot(Ink::PrimaryB), -90, 90);
}

void PipeArt::Build(float feather) {
  feather_ = feather;
  verts_.clear();
  indices_.clear();
  const float f = feather;
  const Vec2 top{kMid, 0}, bottom{kMid, kCell}, left{0, kMid}, right{kCell, kMid}, centre{kMid, kMid};
  const Vec2 up{0, -1}, down{0, 1}, toLeft{-1, 0}, toRight{1, 0};
  switch (type_) {
    case PipeType::STRAIGHT:
      Segment(top, bottom, ShadowStops());
      Segment(top, bottom, SteelStops(f));
      Flange(top, up);
      Flange(bottom, down);
      Segment(top, bottom, ChannelStops(f));
      break;
    case PipeType::KNEED: {
      // A quarter circle about the corner between its two exits.
      const Vec2 corner{kCell, 0};
      Arc(corner, kMid, 180, 90, ShadowStops());
      Arc(corner, kMid, 180, 90, SteelStops(f));
      Flange(top, up);
      Flange(right, toRight);
      Arc(corner, kMid, 180, 90, ChannelStops(f));
      break;
    }
    case PipeType::TMODE:
      // The branch meets the through pipe at the edge of its water.
      Segment(top, bottom, ShadowStops());
      Segment(left, centre, ShadowStops());
      Segment(top, bottom, SteelStops(f));
      Segment(left, centre, SteelStops(f));
      Flange(top, up);
      Flange(bottom, down);
      Flange(left, toLeft);
      Segment(top, bottom, ChannelStops(f));
      Segment(left, {kMid - kChannel + 1, kMid}, ChannelStops(f));
      break;
    case PipeType::START:
    case PipeType::END:
      Segment(centre, bottom, ShadowStops());
      Segment(centre, bottom, SteelStops(f));
      Flange(bottom, down);
      Segment(centre, bottom, ChannelStops(f));
      Tank(type_ == PipeType::START);
      break;
    case PipeType::DEFAULT: break;
  }
  out_.assign(verts_.size(), gfx::Vertex{});
  colorsDirty_ = true;
}

void PipeArt::Recolor(float alpha) {
  const auto [a, b] = Primaries(to_);
  const Color inks[] = {Color::Rgb(0x0E1622), Color::Rgb(0xB9C3CE), Color::Rgb(0x98A4B3), shownWater(),
                        Color::Rgb(0x262C37), WaterColor(a),           WaterColor(b),           Color::White()};
  for (size_t i = 0; i < verts_.size(); ++i) {
    const ArtVertex& v = verts_[i];
    Color c = Tone(inks[static_cast<int>(v.ink)], v.tone);
    c.a = v.alpha * alpha;
    out_[i] = {v.pos, c, {}};
  }
  outAlpha_ = alpha;
  colorsDirty_ = false;
}

platform::Matrix2D PipeArt::PictureMatrix(platform::Vec2 origin, int quarters, float scale) {
  using platform::Matrix2D;
  // Turned about the cell's middle, scaled to device pixels, then moved so the shaded
  // edges (which may reach a little past the cell) start at the picture's corner.
  return Matrix2D::Translate(origin.x, origin.y) * Matrix2D::Scale(scale, scale) *
         Matrix2D::Translate(kMid, kMid) * Matrix2D::Rotate(90.0f * static_cast<float>(quarters)) *
         Matrix2D::Translate(-kMid, -kMid);
}

bool PipeArt::DrawPicture(gfx::Renderer& r, const platform::Matrix2D& world, float alpha, float scale) {
  using platform::Matrix2D;
  int quarters = 0;
  if (!pictures_ || blend_ < 1 || !gfx::QuarterTurn(world, quarters)) return false;
  // Painted in the device's pixels, so the blit is one to one.
  const platform::Vec2 ps = r.pixelScale();
  if (ps.x != ps.y) return false;
  const float s = scale * ps.x;
  if (!(s > 0)) return false;
  // Where the turned art's origin lands on the device; its fraction of a pixel is
  // painted into the picture, so the picture's pixels are the target's and
  // neighbouring pipes meet without a seam.
  const Matrix2D turn = PictureMatrix({0, 0}, quarters, s);
  const Matrix2D at = Matrix2D::Scale(ps.x, ps.y) * world * turn.Inverse();
  if (at.a < 0 || at.d < 0) return false;  // mirrored: the mesh draws it
  auto fraction = [](float v) { return v - std::floor(v); };
  const platform::Vec2 frac{fraction(at.tx), fraction(at.ty)};
  if (!picture_.image || picture_.color != to_ || picture_.scale != s || picture_.quarters != quarters ||
      picture_.fraction != frac) {
    if (colorsDirty_ || outAlpha_ != 1) Recolor(1);
    if (out_.empty()) return true;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const gfx::Vertex& v : out_) {
      platform::Vec2 p = turn.Apply(v.pos);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    // A pixel to spare on every side.
    const platform::Vec2 origin{1 - std::floor(x0) + frac.x, 1 - std::floor(y0) + frac.y};
    const int w = static_cast<int>(std::ceil(x1 + origin.x)) + 1;
    const int h = static_cast<int>(std::ceil(y1 + origin.y)) + 1;
    const Matrix2D paint = Matrix2D::Translate(origin.x, origin.y) * turn;
    auto image = gfx::PaintPicture(r, w, h, [&](gfx::Renderer& target) {
      target.DrawMesh(out_.data(), static_cast<int>(out_.size()), indices_.data(), static_cast<int>(indices_.size()),
                      paint);
    });
    if (!image) return false;  // no target (a renderer that only looks): the mesh draws
    picture_.image = std::move(image);
    picture_.origin = origin;
    picture_.color = to_;
    picture_.scale = s;
    picture_.quarters = quarters;
    picture_.fraction = frac;
    ++picturesPainted_;
  }
  const gfx::Image& img = *picture_.image;
  r.DrawImage(img, {}, world * PictureMatrix(picture_.origin, quarters, s).Inverse(),
              {static_cast<float>(img.width()), static_cast<float>(img.height())}, Color{1, 1, 1, alpha});
  return true;
}

void PipeArt::Draw(gfx::Renderer& r, const platform::Matrix2D& world, float alpha, bool) {
  const float scale = std::sqrt(std::fabs(world.Determinant()));
  if (!(scale > 0) || alpha <= 0) return;
  // About one screen pixel of soft edge, in local pixels.
  const float feather = std::clamp(1.0f / scale, 0.3f, 4.0f);
  if (feather_ < 0 || std::fabs(feather - feather_) > 0.15f * feather_) {
    Build(feather);
    picture_.image.reset();
  }
  if (DrawPicture(r, world, alpha, scale)) return;
  if (colorsDirty_ || alpha != outAlpha_) Recolor(alpha);
  if (out_.empty()) return;
  r.DrawMesh(out_.data(), static_cast<int>(out_.size()), indices_.data(), static_cast<int>(indices_.size()), world);
}

}  // namespace game::plumber
