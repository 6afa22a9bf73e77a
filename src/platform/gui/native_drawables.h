#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/timers.h"

namespace gui {

// Drawables a GGraph hosts (GGraph::SetNativeObject) so scene-style effects are drawn
// in the UI's z-order with the graph's transform: positions are in the graph's local
// pixels, and the graph's alpha and gray state apply.

// A polyline ("line renderer"): coloured from start to end along its length.
class LineStrip : public NativeDrawable {
 public:
  std::vector<Vec2> positions;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float width = 4;
  bool closed = false;  // joins the last point back to the first

  void Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) override;
};

// A drawable that changes over time. It advances once per frame from the toolkit
// timers by the game's scaled frame time (platform::Time::deltaTime; unscaled with
// ignoreTimeScale), from its creation until destroyed; tests and manual drivers turn
// that off with SetAutoAdvance(false) and call Advance themselves.
class AnimatedDrawable : public NativeDrawable {
 public:
  AnimatedDrawable();
  ~AnimatedDrawable() override;
  AnimatedDrawable(const AnimatedDrawable&) = delete;
  AnimatedDrawable& operator=(const AnimatedDrawable&) = delete;

  virtual void Advance(float dt) = 0;
  void SetAutoAdvance(bool on);
  bool autoAdvance() const { return auto_; }
  bool ignoreTimeScale = false;

 protected:
  // Re-registers the frame tick if the timers were cleared (a stage reset).
  void KeepTicking();

 private:
  Timers::Token token_ = 0;
  bool auto_ = true;
};

// A ribbon behind a moving point: AddPosition each time the point moves; a new vertex
// is kept once the point is minVertexDistance from the last one. Vertices fade out
// over `lifetime` seconds: width and colour go from the start values (newest) to the
// end values (oldest), and a vertex older than `lifetime` is dropped.
class Trail : public AnimatedDrawable {
 public:
  float lifetime = 0.5f;
  float minVertexDistance = 4;
  float startWidth = 12, endWidth = 0;
  Color startColor = Color::White();
  Color endColor = Color{1, 1, 1, 0};
  bool emitting = true;  // false: positions are ignored, the rest fades

  void AddPosition(Vec2 p);
  void Clear();
  struct Point {
    Vec2 pos;
    float age = 0;
  };
  // Oldest first; the last entry is the head.
  const std::vector<Point>& points() const { return points_; }

  void Advance(float dt) override;
  void Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) override;

 private:
  std::vector<Point> points_;
  bool headPinned_ = false;  // the last point is a vertex; otherwise it follows the head
  std::vector<gfx::Vertex> verts_;
  std::vector<int> indices_;
};

// A particle system: emits `emissionRate` particles per second for `duration` seconds
// (again and again when looping) after `startDelay`; each lives `lifetime` seconds,
// starts with a speed, size, colour and rotation picked from its range, moves along
// `direction` +- spread/2 and falls with `gravity`. Drawn as a sprite or, without one,
// a round dot. Random picks go through platform::Random (seed it for repeatable runs).
class ParticleEmitter : public AnimatedDrawable {
 public:
  struct Range {
    float min = 0, max = 0;
  };
  struct Settings {
    float duration = 1;
    bool looping = true;
    float startDelay = 0;
    Range lifetime{1, 1};
    float emissionRate = 10;  // per second
    int maxParticles = 1000;
    Range startSpeed{100, 100};                                        // pixels per second
    Range startSize{8, 8};                                             // diameter in pixels
    Color startColorA = Color::White(), startColorB = Color::White();  // picked between
    Range startRotation{0, 0};                                         // degrees
    Range angularVelocity{0, 0};                                       // degrees per second
    float direction = 0;                                               // degrees, 0 up, clockwise
    float spread = 360;                                                // degrees around the direction
    float radius = 0;                     // particles start inside this circle around `origin`
    Vec2 gravity;                         // pixels per second squared (y down)
    float endSizeScale = 1;               // size multiplier reached at the end of life
    float endAlpha = 1;                   // alpha multiplier reached at the end of life
    std::shared_ptr<gfx::Sprite> sprite;  // null: a round dot
    gfx::BlendMode blend = gfx::BlendMode::Normal;
    bool playOnAwake = true;
  };
  struct Particle {
    Vec2 pos, velocity;
    float age = 0, lifetime = 1;
    float size = 1;
    float rotation = 0, spin = 0;
    Color color;
  };

  ParticleEmitter();
  explicit ParticleEmitter(Settings s);

  Settings settings;
  Vec2 origin;  // where particles are born, in the graph's pixels

  void Play();  // (re)starts the run from its start delay
  // Stops emitting; `clear` also drops the living particles (finishing at once).
  void Stop(bool clear = false);
  void Emit(int count);  // a burst, whether playing or not
  void Clear();
  // Playing: the run is on or particles are still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return static_cast<float>(time_); }

  // Called once each time a run ends: a non-looping run over and its last particle
  // gone, or Stop(true). The emitter may be destroyed from inside it.
  std::function<void()> onFinished;
  // onFinished hides or disposes `host` (usually the hosting graph; weakly held).
  void HideWhenDone(GObject* host);
  void DisposeWhenDone(GObject* host);

  void Advance(float dt) override;
  void Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) override;

 private:
  void Spawn();
  void Finish();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  double time_ = 0;     // since Play
  double pending_ = 0;  // fractional particles owed
  std::vector<gfx::Vertex> verts_;
  std::vector<int> indices_;
};

// Triangles with per-vertex colours and uvs, optionally textured. Missing colours are
// white, missing uvs 0; empty indices take the vertices three at a time.
class MeshDrawable : public NativeDrawable {
 public:
  std::vector<Vec2> vertices;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;  // 0..1 across the texture
  std::vector<int> indices;
  std::shared_ptr<gfx::Image> texture;
  gfx::BlendMode blend = gfx::BlendMode::Normal;

  void Draw(gfx::Renderer& r, const Matrix2D& world, float alpha, bool grayed) override;

 private:
  std::vector<gfx::Vertex> verts_;
};

}  // namespace gui
