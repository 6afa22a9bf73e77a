/*
 * Simulates and draws one particle emitter per component. Play and Stop set flags, on this system
 * or on those in its whole subtree; Update then calls Simulate, which ages and moves the live
 * particles, runs the emission clock and, through EmitOver and Emit, adds new ones. Emission can
 * end while particles remain, and Update keeps simulating until the last has died. Render reads
 * the same list and turns it into sprites or one mesh of dots.
 */
#include "platform/core/particle_system.h"

#include <cmath>

#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "platform/core/random.h"
// Only the drawing interface: its calls are virtual, so core still links without gfx.
#include "platform/gfx/renderer.h"

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
// A zero-length cycle would loop forever within one frame.
constexpr float kShortestCycle = 1e-3f;

}  // namespace

float MinMaxCurve::Sample() const {
  if (mode == Mode::Constant || constantMin == constantMax) return constantMax;
  return Random::Range(constantMin, constantMax);
}

// ------------------------------------------------------------------ control

template <class Fn>
void ParticleSystem::ForSystems(bool withChildren, Fn fn) {
  if (!withChildren || !gameObject()) {
    fn(*this);
    return;
  }
  gameObject()->Walk([&](GameObject& o) {
    if (o.destroyed()) return;
    for (auto& c : o.components())
      if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()); ps && !ps->destroyed()) fn(*ps);
  });
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) {
    ps.awakePlayPending_ = false;
    // A system still playing is left alone, so Play doesn't restart it; that includes one that has
    // finished emitting but has particles alive.
    if (ps.playing_) return;
    ps.playing_ = ps.emitting_ = true;
    ps.cycleStarted_ = false;
    ps.time_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& ps) {
    ps.awakePlayPending_ = false;
    ps.playing_ = ps.emitting_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) ps.particles_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
  // Decided on the first update: a system added from code is configured after
  // AddComponent has already enabled it.
  awakePlayPending_ = true;
}

void ParticleSystem::OnDisable() { Stop(false, StopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() {
  if (awakePlayPending_) {
    awakePlayPending_ = false;
    if (playOnAwake) {
      particles_.clear();
      // Play skips a system that is already playing, so the flag is lowered to force a fresh
      // start.
      playing_ = false;
      Play(false);
    }
  }
  if (playing_ || !particles_.empty()) Simulate(Time::deltaTime());
}

// ------------------------------------------------------------------ simulation

void ParticleSystem::BeginCycle() {
  // Drawn here rather than in Play, so settings made right after the component was
  // added (when it already played on awake) still count.
  cycleStarted_ = true;
  delayLeft_ = std::max(startDelay.Sample(), 0.0f);
  time_ = 0;
  emitCarry_ = 0;
  burstDone_.assign(bursts.size(), false);
}

void ParticleSystem::Simulate(float dt) {
  // Written this way round so that NaN, as well as a negative step, becomes 0.
  if (!(dt > 0)) dt = 0;
  std::erase_if(particles_, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  for (auto& p : particles_) {
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }

  if (playing_ && emitting_) {
    if (!cycleStarted_) BeginCycle();
    float left = dt;
    if (delayLeft_ > 0) {
      float d = std::min(delayLeft_, left);
      delayLeft_ -= d;
      left -= d;
    }
    float cycle = std::max(duration, kShortestCycle);
    // A long frame is cut at the cycle ends. When looping with a cycle of 1 s, `time_` at 0.75 and
    // 0.5 s left, it emits over 0.75 to 1, resets the bursts, then emits over 0 to 0.25.
    while (left > 0 && emitting_) {
      bool ends = left >= cycle - time_;
      float step = ends ? cycle - time_ : left;
      EmitOver(time_, time_ + step);
      time_ = ends ? cycle : time_ + step;
      left -= step;
      if (!ends) break;
      if (looping) {
        time_ = 0;
        burstDone_.assign(bursts.size(), false);
      } else {
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitOver(float from, float to) {
  if (!emissionEnabled) return;
  float rate = emissionRateOverTime.Sample();
  if (rate > 0) {
    // The fraction is carried over so that low rates still emit: 10 per second over 0.25 s gives
    // 2.5, so 2 now and 0.5 kept; the next such step reaches 3.
    emitCarry_ += rate * (to - from);
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  if (burstDone_.size() != bursts.size()) burstDone_.resize(bursts.size(), false);
  for (size_t i = 0; i < bursts.size(); ++i) {
    // `from` isn't compared, so a burst added late with an earlier time still goes off in this
    // step, once per cycle.
    if (burstDone_[i] || bursts[i].time > to) continue;
    burstDone_[i] = true;
    Emit(bursts[i].count);
  }
}

void ParticleSystem::Emit(int count) {
  // What exceeds the cap is dropped, not postponed: with 95 alive of 100, a burst of 10 adds 5.
  count = std::min(count, maxParticles - particleCount());
  if (count <= 0 || !gameObject()) return;
  const Matrix2D m = gameObject()->transform().worldMatrix();
  const float base = std::atan2(shapeDirection.y, shapeDirection.x);
  const float spread = std::clamp(shapeAngle, 0.0f, 360.0f) * kPi / 180.0f;
  for (int k = 0; k < count; ++k) {
    Particle p;
    if (shapeRadius > 0) {
      // The square root spreads points evenly by area: a value of 0.25 lands at half the radius,
      // which encloses a quarter of the disc.
      float r = shapeRadius * std::sqrt(Random::Value());
      float a = Random::Range(0.0f, 2 * kPi);
      p.position = {r * std::cos(a), r * std::sin(a)};
    }
    float angle = spread > 0 ? base + Random::Range(-spread * 0.5f, spread * 0.5f) : base;
    float speed = startSpeed.Sample();
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    if (worldSpace) {
      p.position = m.Apply(p.position);
      // The emitter's transform is applied once at birth, so these particles don't follow it
      // later. Velocity takes only the linear part, since it must not pick up the translation.
      p.velocity = {m.a * p.velocity.x + m.c * p.velocity.y, m.b * p.velocity.x + m.d * p.velocity.y};
    }
    p.size = startSize.Sample();
    p.color = startColor;
    p.lifetime = startLifetime.Sample();
    // Lifetimes of 0 or less are discarded, which also keeps the division by lifetime in Render
    // away from zero.
    if (p.lifetime > 0) particles_.push_back(p);
  }
}

// ------------------------------------------------------------------ drawing

void ParticleSystem::Render(gfx::Renderer& renderer) {
  if (particles_.empty()) return;
  const Matrix2D view = Camera::WorldToTarget();
  const Matrix2D m = worldSpace ? view : view * gameObject()->transform().worldMatrix();
  // The root of the area scale gives one factor for both axes, so dots stay round: scaling by 2
  // and 8 gives 4.
  const float scale = std::sqrt(std::fabs(m.Determinant()));
  // Dots share one mesh: a single draw call however many there are.
  static std::vector<gfx::Vertex> verts;
  static std::vector<int> idx;
  verts.clear();
  idx.clear();
  for (const Particle& p : particles_) {
    Color c = p.color;
    if (fadeOut) c.a *= 1.0f - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Vec2 at = m.Apply(p.position);
    float r = 0.5f * p.size * scale;
    if (r <= 0 || c.a <= 0) continue;
    if (texture) {
      // Textures go one quad each (square: particle sprites are made square).
      renderer.DrawSprite(*texture, Matrix2D::Translate(at.x - r, at.y - r), {2 * r, 2 * r}, c,
                          additive ? gfx::BlendMode::Additive : gfx::BlendMode::Normal);
      continue;
    }
    int first = static_cast<int>(verts.size());
    // Bigger dots get more sides: a radius of 4 gives 10, and 48 or more gives the full 32.
    int segments = std::clamp(static_cast<int>(r * 0.5f) + 8, 8, 32);
    verts.push_back({at, c, {}});
    for (int s = 0; s < segments; ++s) {
      float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      verts.push_back({{at.x + r * std::cos(a), at.y + r * std::sin(a)}, c, {}});
    }
    for (int s = 0; s < segments; ++s) {
      idx.push_back(first);
      idx.push_back(first + 1 + s);
      idx.push_back(first + 1 + (s + 1) % segments);
    }
  }
  if (idx.empty()) return;
  renderer.DrawMesh(verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()),
                    Matrix2D::Identity(), nullptr, additive ? gfx::BlendMode::Additive : gfx::BlendMode::Normal);
}

}  // namespace platform
