/*
 * Turns points, particles and raw triangles into coloured vertices and hands them to the renderer
 * in one call per drawable. Timed effects are driven by a tick registered at construction, which
 * calls Advance with the frame time; their Draw registers it again if the timers have dropped it.
 * Advance changes the simulation state, while Draw only reads it and rebuilds the mesh in scratch
 * vectors kept between frames. An emitter's run goes from Play through Advance, which spawns and
 * ages particles, to Finish, whose callback may delete the emitter and so must stay the last step.
 */
#include "platform/gui/native_drawables.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/core/random.h"
#include "platform/gui/gimage.h"
#include "platform/gui/ref.h"

namespace gui {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kDotSegments = 12;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Only the tint is desaturated here; the Draw methods with a texture also swap the image for a
// gray one.
Color Shade(Color c, float alpha, bool grayed) {
  if (grayed) c = Desaturate(c);
  c.a *= alpha;
  return c;
}

// A range whose max does not exceed its min gives min without drawing a random number, so fixed
// settings do not shift a seeded sequence.
float Pick(ParticleEmitter::Range r) { return r.max > r.min ? platform::Random::Range(r.min, r.max) : r.min; }

}  // namespace

// ------------------------------------------------------------------ LineStrip

void LineStrip::Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) {
  if (positions.size() < 2 || width <= 0) return;
  Color a = Shade(startColor, alpha, grayed), b = Shade(endColor, alpha, grayed);
  // With one visible end the strip still shows a fade, so both ends must be transparent to skip
  // it.
  if (a.a <= 0 && b.a <= 0) return;
  r.DrawPolyline(positions.data(), static_cast<int>(positions.size()), width, a, b, world, closed);
}

// ------------------------------------------------------------------ AnimatedDrawable

AnimatedDrawable::AnimatedDrawable() { KeepTicking(); }

// The tick holds a bare this pointer, so it has to go before the object does.
AnimatedDrawable::~AnimatedDrawable() {
  if (token_) Timers::inst().Remove(token_);
}

void AnimatedDrawable::SetAutoAdvance(bool on) {
  auto_ = on;
  if (!on && token_) {
    Timers::inst().Remove(token_);
    token_ = 0;
  }
  KeepTicking();
}

// Asking Exists as well as token_ lets a stale token be replaced after a timer reset. The
// constructor comes through here while Advance is still pure virtual, so this may only register
// the call, never make it.
void AnimatedDrawable::KeepTicking() {
  if (!auto_ || (token_ && Timers::inst().Exists(token_))) return;
  token_ = Timers::inst().AddUpdate(
      [this] { Advance(ignoreTimeScale ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime()); });
}

// ------------------------------------------------------------------ Trail

void Trail::AddPosition(Vec2 p) {
  if (!emitting) return;
  if (points_.empty()) {
    points_.push_back({p, 0});
    headPinned_ = true;
    return;
  }
  // Distance from the last kept vertex decides whether the head becomes one.
  const Vec2 last = headPinned_ ? points_.back().pos : points_[points_.size() - 2].pos;
  // With a distance of 4 and a kept vertex at x=0, a move to 3 appends a loose head. A move to 5
  // is measured from 0 again, overwrites that head and pins it, and the next move appends a new
  // point.
  const bool far = (p - last).Length() >= minVertexDistance;
  if (headPinned_) {
    points_.push_back({p, 0});
    headPinned_ = far;
  } else {
    points_.back() = {p, 0};
    headPinned_ = far;
  }
}

void Trail::Clear() {
  points_.clear();
  headPinned_ = false;
}

void Trail::Advance(float dt) {
  if (dt <= 0 || points_.empty()) return;
  for (auto& p : points_) p.age += dt;
  // Points are stored oldest first and the head enters with age 0, so ages never rise along the
  // vector and cutting the front up to the first living point drops every expired one.
  auto firstAlive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < lifetime; });
  points_.erase(points_.begin(), firstAlive);
  // A loose head needs a kept vertex before it, because AddPosition reads the entry at size - 2; a
  // sole survivor therefore becomes the kept vertex.
  if (points_.size() <= 1) headPinned_ = !points_.empty();
}

void Trail::Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) {
  KeepTicking();
  const size_t n = points_.size();
  if (n < 2) return;
  verts_.resize(n * 2);
  indices_.clear();
  Vec2 normal{0, -1};
  for (size_t i = 0; i < n; ++i) {
    // Inner points take their direction from both neighbours, which smooths the corners; the two
    // ends use their single neighbour.
    Vec2 d = points_[std::min(i + 1, n - 1)].pos - points_[i > 0 ? i - 1 : 0].pos;
    float len = d.Length();
    // Points that coincide have no direction and keep the previous normal, which avoids a division
    // by zero.
    if (len > 1e-4f) normal = {-d.y / len, d.x / len};
    float t = lifetime > 0 ? std::clamp(points_[i].age / lifetime, 0.0f, 1.0f) : 1.0f;
    float half = Lerp(startWidth, endWidth, t) / 2;
    Color c = Shade(Lerp(startColor, endColor, t), alpha, grayed);
    verts_[i * 2] = {points_[i].pos + normal * half, c, {}};
    verts_[i * 2 + 1] = {points_[i].pos - normal * half, c, {}};
  }
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    // Each pair of neighbouring points spans a quad of two triangles: 3 points give 6 vertices and
    // 12 indices.
    int a = i * 2;
    indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  r.DrawMesh(verts_.data(), static_cast<int>(verts_.size()), indices_.data(), static_cast<int>(indices_.size()), world);
}

// ------------------------------------------------------------------ ParticleEmitter

ParticleEmitter::ParticleEmitter() : ParticleEmitter(Settings{}) {}

ParticleEmitter::ParticleEmitter(Settings s) : settings(std::move(s)) {
  if (settings.playOnAwake) Play();
}

void ParticleEmitter::Play() {
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  pending_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  if (clear) {
    particles_.clear();
    // The callback may delete the emitter here, so nothing may follow.
    Finish();
  }
}

bool ParticleEmitter::isEmitting() const { return playing_ && emitting_ && time_ >= settings.startDelay; }

// Does not end the run by itself: Advance finishes it once emission is over and no particle is
// left.
void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Emit(int count) {
  // The cap counts living particles: with 998 alive and a maximum of 1000, Emit(5) adds 2.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
  const Settings& s = settings;
  Particle p;
  float angle = (s.direction + (s.spread > 0 ? platform::Random::Range(-s.spread / 2, s.spread / 2) : 0)) * kPi / 180;
  // The y axis points down, so 0 degrees gives (0, -1), up, and 90 gives (1, 0), right.
  Vec2 dir{std::sin(angle), -std::cos(angle)};
  p.velocity = dir * Pick(s.startSpeed);
  p.pos = origin;
  if (s.radius > 0) {
    float a = platform::Random::Range(0.0f, 2 * kPi);
    // The square root spreads births evenly over the disc's area; a plain random distance would
    // crowd them at the centre.
    float d = s.radius * std::sqrt(platform::Random::Value());
    p.pos += Vec2{std::cos(a), std::sin(a)} * d;
  }
  // The floor keeps Draw's division of age by lifetime valid.
  p.lifetime = std::max(Pick(s.lifetime), 1e-3f);
  p.size = Pick(s.startSize);
  p.rotation = Pick(s.startRotation);
  p.spin = Pick(s.angularVelocity);
  p.color =
      s.startColorA == s.startColorB ? s.startColorA : Lerp(s.startColorA, s.startColorB, platform::Random::Value());
  particles_.push_back(p);
}

void ParticleEmitter::Finish() {
  // The test makes the callback fire once per run, and clearing the flags before it lets the
  // callback start a new run with Play.
  if (!playing_) return;
  playing_ = false;
  emitting_ = false;
  if (onFinished) {
    auto cb = onFinished;  // the callback may destroy this emitter
    cb();
  }
}

void ParticleEmitter::HideWhenDone(GObject* host) {
  // The weak reference lets the host go before the run ends. Setting onFinished replaces a
  // callback set earlier, so this and DisposeWhenDone exclude each other.
  Ref<GObject> ref(host);
  onFinished = [ref] {
    if (GObject* h = ref.get()) h->SetVisible(false);
  };
}

void ParticleEmitter::DisposeWhenDone(GObject* host) {
  Ref<GObject> ref(host);
  onFinished = [ref] {
    if (GObject* h = ref.get()) h->Dispose();
  };
}

void ParticleEmitter::Advance(float dt) {
  if (dt <= 0 || (!playing_ && particles_.empty())) return;
  const Settings& s = settings;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += s.gravity * dt;
    p.pos += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (playing_) {
    const double before = time_;
    time_ += dt;
    if (emitting_) {
      const double start = s.startDelay, end = start + s.duration;
      // Only the part of the step inside the emission window counts. With a delay of 0.5 s and 10
      // particles per second, a step from 0.4 to 0.6 s owes (0.6 - 0.5) * 10 = 1 particle.
      const double from = std::max(before, start);
      const double to = s.looping ? time_ : std::min(time_, end);
      if (to > from) pending_ += (to - from) * s.emissionRate;
      // A hair of slack so 10 steps of 0.1 s at 10/s make 10 particles, not 9.
      constexpr double kSlack = 1e-6;
      while (pending_ >= 1 - kSlack && static_cast<int>(particles_.size()) < s.maxParticles) {
        Spawn();
        pending_ -= 1;
      }
      pending_ = std::clamp(pending_, 0.0, 1.0);  // no backlog once full
      if (!s.looping && time_ >= end - kSlack) emitting_ = false;
    }
    if (!emitting_ && particles_.empty()) Finish();  // may destroy this emitter: nothing after
  }
}

void ParticleEmitter::Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) {
  KeepTicking();
  if (particles_.empty()) return;
  const Settings& s = settings;
  const gfx::Sprite* sprite = s.sprite && s.sprite->image ? s.sprite.get() : nullptr;
  verts_.clear();
  indices_.clear();
  Vec2 uv0, uv1;
  if (sprite) {
    // Sprite rects are in pixels of the whole image: x 32 and width 16 in a 64 pixel wide image
    // give u from 0.5 to 0.75.
    const float iw = 1.0f / static_cast<float>(sprite->image->width());
    const float ih = 1.0f / static_cast<float>(sprite->image->height());
    uv0 = {sprite->rect.x * iw, sprite->rect.y * ih};
    uv1 = {(sprite->rect.x + sprite->rect.w) * iw, (sprite->rect.y + sprite->rect.h) * ih};
  }
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    const float half = p.size * Lerp(1, s.endSizeScale, t) / 2;
    Color c = p.color;
    c.a *= Lerp(1, s.endAlpha, t);
    c = Shade(c, alpha, grayed);
    if (half <= 0 || c.a <= 0) continue;
    const int base = static_cast<int>(verts_.size());
    if (sprite) {
      const float rad = p.rotation * kPi / 180, cs = std::cos(rad) * half, sn = std::sin(rad) * half;
      // Corners of the turned square, clockwise from the top-left.
      const Vec2 ux{cs, sn}, uy{-sn, cs};
      verts_.push_back({p.pos - ux - uy, c, uv0});
      verts_.push_back({p.pos + ux - uy, c, {uv1.x, uv0.y}});
      verts_.push_back({p.pos + ux + uy, c, uv1});
      verts_.push_back({p.pos - ux + uy, c, {uv0.x, uv1.y}});
      indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
      // A dot is a fan: one centre vertex and 12 on the rim, where the modulo joins the last
      // triangle back to the first rim vertex.
      verts_.push_back({p.pos, c, {}});
      for (int k = 0; k < kDotSegments; ++k) {
        float a = 2 * kPi * static_cast<float>(k) / kDotSegments;
        verts_.push_back({p.pos + Vec2{std::cos(a), std::sin(a)} * half, c, {}});
      }
      for (int k = 0; k < kDotSegments; ++k)
        indices_.insert(indices_.end(), {base, base + 1 + k, base + 1 + (k + 1) % kDotSegments});
    }
  }
  if (indices_.empty()) return;
  const gfx::Image* tex = nullptr;
  // Owns the gray copy until DrawMesh has returned, since tex is only a raw pointer.
  std::shared_ptr<gfx::Image> gray;
  if (sprite) {
    tex = sprite->image.get();
    if (grayed) tex = (gray = GrayImage(*sprite->image)).get();
  }
  r.DrawMesh(verts_.data(), static_cast<int>(verts_.size()), indices_.data(), static_cast<int>(indices_.size()), world,
             tex, s.blend);
}

// ------------------------------------------------------------------ MeshDrawable

void MeshDrawable::Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) {
  if (vertices.empty()) return;
  verts_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    // The vertex count rules: short colour or uv lists are filled up with defaults and surplus
    // entries are ignored.
    Color c = i < colors.size() ? colors[i] : Color::White();
    verts_[i] = {vertices[i], Shade(c, alpha, grayed), i < uvs.size() ? uvs[i] : Vec2{}};
  }
  const gfx::Image* tex = texture.get();
  std::shared_ptr<gfx::Image> gray;
  if (tex && grayed) tex = (gray = GrayImage(*texture)).get();
  r.DrawMesh(verts_.data(), static_cast<int>(verts_.size()), indices.empty() ? nullptr : indices.data(),
             static_cast<int>(indices.size()), world, tex, blend);
}

}  // namespace gui
