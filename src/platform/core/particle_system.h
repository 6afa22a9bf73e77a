#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace gfx {
class Sprite;
}

namespace platform {

// A value that is either one constant or drawn uniformly between two constants
// each time it is used.
struct MinMaxCurve {
  enum class Mode { Constant, TwoConstants };
  Mode mode = Mode::Constant;
  float constantMin = 0;
  float constantMax = 0;  // the constant itself in Constant mode

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: a number is a constant curve
  static MinMaxCurve Between(float a, float b) {
    MinMaxCurve c;
    c.mode = Mode::TwoConstants;
    c.constantMin = a;
    c.constantMax = b;
    return c;
  }
  // The greatest value the curve can give.
  float Maximum() const { return mode == Mode::Constant ? constantMax : std::max(constantMin, constantMax); }
  // A value for one use; draws from the engine's Random in TwoConstants mode.
  float Sample() const;
};

// A burst of `count` particles `time` seconds into every cycle.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

struct Particle {
  Vec2 position;  // in the system's simulation space
  Vec2 velocity;
  float size = 1;  // diameter
  Color color;
  float age = 0;
  float lifetime = 1;
};

// Emits and simulates small round dots (or copies of a texture) and draws them.
// Units are world units: design pixels when no camera is about, since renderers
// draw through Camera::WorldToTarget. Time is the scaled frame time and every random
// choice comes from the engine's Random, so seeded runs repeat.
//
// A cycle lasts `duration` seconds, after a `startDelay`; a looping system starts the
// next cycle at once, another stops emitting and stops playing once its last particle
// has died.
class ParticleSystem : public Renderable {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  // ---- main
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;  // plays from the first frame each time the object becomes active
  MinMaxCurve startDelay = 0.0f;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  MinMaxCurve startSize = 1.0f;
  Color startColor = Color::White();
  bool fadeOut = false;  // alpha falls to 0 over each particle's life
  Vec2 gravity;          // acceleration, units per second squared
  int maxParticles = 1000;
  bool worldSpace = false;  // particles stay where they were emitted when the object moves

  // ---- emission
  bool emissionEnabled = true;
  MinMaxCurve emissionRateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;

  // ---- shape: a disc of `shapeRadius` around the object; particles leave along
  // `shapeDirection` turned by up to half of `shapeAngle` degrees either way
  // (360: any direction).
  float shapeRadius = 0;
  float shapeAngle = 360;
  Vec2 shapeDirection{0, 1};

  // ---- look
  std::shared_ptr<gfx::Sprite> texture;  // null: a plain round dot
  bool additive = false;

  // ---- control
  // Starts (or, once stopped, restarts) the cycle; does nothing while playing.
  void Play(bool withChildren = true);
  // Emission ends and isPlaying turns false at once; particles already out live on
  // (StopEmitting) or go with it.
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Advances by `dt` seconds, as a frame does.
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Seconds into the current cycle (after the start delay).
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Render(gfx::Renderer& renderer) override;

 private:
  template <class Fn>
  void ForSystems(bool withChildren, Fn fn);
  void BeginCycle();
  void Emit(int count);
  void EmitOver(float from, float to);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool awakePlayPending_ = false;
  bool cycleStarted_ = false;  // delay and bursts are drawn on the first step after Play
  float delayLeft_ = 0;
  float time_ = 0;
  float emitCarry_ = 0;
  std::vector<bool> burstDone_;
};

}  // namespace platform
