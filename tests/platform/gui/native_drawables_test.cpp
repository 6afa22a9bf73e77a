/*
 * Tests what a graph can draw natively: particle emitters, trails, line strips and meshes. The
 * first half checks the simulation without a renderer: auto-advance is off, so the tests' own
 * Advance calls are the clock and results can be counted in ticks. The second half boots a
 * headless application, puts a drawable into a graph on a white stage and probes pixels of
 * captured frames. Graphs added later must cover the drawable, which shows that it takes its place
 * in the normal drawing order.
 */
#include "platform/gui/native_drawables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "gui_test_support.h"
#include "platform/core/application.h"
#include "platform/core/random.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"

namespace gui {
namespace {

using gfx::Rgba8;

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};

using testing::Str;
bool Near(Rgba8 p, Rgba8 q, int tol = 16) { return testing::NearRgb(p, q, tol); }

// ---- simulation (no renderer)

ParticleEmitter::Settings Burst(float rate, float duration, bool looping, float lifetime) {
  ParticleEmitter::Settings s;
  s.emissionRate = rate;
  s.duration = duration;
  s.looping = looping;
  // Both ends of the range are equal, so no chance is involved and the number of live particles
  // can be worked out.
  s.lifetime = {lifetime, lifetime};
  return s;
}

void Simulate(AnimatedDrawable& d, float seconds, float step = 0.1f) {
  // Rounded, because a float quotient can come out just under the whole number and cutting it off
  // would lose a tick.
  for (int i = 0, n = static_cast<int>(std::lround(seconds / step)); i < n; ++i) d.Advance(step);
}

class NativeDrawableTest : public testing::GuiTest {};

TEST_F(NativeDrawableTest, EmitterFollowsItsRunSettings) {
  struct Case {
    const char* what;
    ParticleEmitter::Settings settings;
    float seconds;
    int alive;
    bool playing;
  };
  auto delayed = Burst(10, 1, false, 5);
  // Emission begins at 0.5 s, so at 1.0 s it has run for half a second at 10/s, which gives 5.
  delayed.startDelay = 0.5f;
  auto capped = Burst(100, 1, false, 5);
  // The rate would give 100 particles in the second; the limit stops it at 7.
  capped.maxParticles = 7;
  // A run counts as playing while particles are alive, even when emission is over: after 3 s the
  // burst of one second still has its 10, whose lifetime is 5. With a lifetime of 0.45 they are
  // all gone by about 1.5 s, so at 2 s the run has ended.
  const Case cases[] = {
      {"one second at 10/s", Burst(10, 1, false, 5), 1.0f, 10, true},
      {"emission stops after the duration", Burst(10, 1, false, 5), 3.0f, 10, true},
      {"looping keeps emitting", Burst(10, 1, true, 5), 3.0f, 30, true},
      // Ages 0, 0.1 .. 0.4 are left.
      {"particles die after their lifetime", Burst(10, 1, true, 0.45f), 3.0f, 5, true},
      {"a run ends when its last particle dies", Burst(10, 1, false, 0.45f), 2.0f, 0, false},
      {"start delay holds emission back", delayed, 0.5f, 0, true},
      {"then emission starts", delayed, 1.0f, 5, true},
      {"no more than maxParticles", capped, 1.0f, 7, true},
  };
  for (const Case& c : cases) {
    ParticleEmitter e(c.settings);
    e.SetAutoAdvance(false);
    Simulate(e, c.seconds);
    EXPECT_EQ(e.particleCount(), c.alive) << c.what;
    EXPECT_EQ(e.isPlaying(), c.playing) << c.what;
  }
}

TEST_F(NativeDrawableTest, EmitterPicksFromItsRangesAndRepeatsWithTheSameSeed) {
  ParticleEmitter::Settings s = Burst(50, 1, false, 10);
  s.startSpeed = {50, 100};
  s.startSize = {4, 9};
  s.startColorA = Color{1, 0, 0, 1};
  s.startColorB = Color{0, 0, 1, 1};
  s.direction = 90;  // to the right
  s.spread = 60;
  auto sample = [&](uint64_t seed) {
    // The random source is shared, so it is seeded right before each emitter is made; a run then
    // depends on nothing drawn earlier.
    platform::Random::Seed(seed);
    ParticleEmitter e(s);
    e.SetAutoAdvance(false);
    Simulate(e, 0.5f);
    // Returned by value, as the emitter ends with this call.
    return e.particles();
  };
  auto a = sample(7), b = sample(7), c = sample(8);
  // 50 a second for half a second.
  ASSERT_EQ(a.size(), 25u);
  ASSERT_EQ(b.size(), a.size());
  bool allSame = true, anyDiffers = false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto& p = a[i];
    allSame = allSame && p.pos == b[i].pos && p.size == b[i].size;
    // The size check keeps the index in range should the other seed give fewer particles.
    anyDiffers = anyDiffers || (i < c.size() && !(p.pos == c[i].pos));
    EXPECT_GE(p.size, 4);
    EXPECT_LE(p.size, 9);
    float speed = p.velocity.Length();
    EXPECT_GE(speed, 50 - 1e-3f);
    EXPECT_LE(speed, 100 + 1e-3f);
    // Within 30 degrees of straight right.
    EXPECT_GT(p.velocity.x, 0);
    // The spread of 60 is the full angle, 30 to either side. The extra half degree absorbs
    // rounding: at 80 px/s to the right, up to about 47 px/s up or down passes.
    EXPECT_LE(std::abs(p.velocity.y), p.velocity.x * std::tan(30.5f * 3.14159265f / 180)) << i;
    // The colour lies on the line from red to blue, so the two always add up to 1; picking the
    // channels separately would break that.
    EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-4f);
    EXPECT_EQ(p.color.g, 0);
  }
  EXPECT_TRUE(allSame);
  EXPECT_TRUE(anyDiffers);
}

TEST_F(NativeDrawableTest, GravityPullsParticlesDown) {
  // With a rate of 0 the particle from Emit is the only one, so index 0 below stays the same
  // particle.
  ParticleEmitter::Settings s = Burst(0, 1, false, 10);
  s.startSpeed = {0, 0};
  s.gravity = {0, 200};
  ParticleEmitter e(s);
  e.SetAutoAdvance(false);
  e.Emit(1);
  // Starting from 0 makes the first comparison demand a move downwards; after that each step must
  // be longer than the one before.
  float lastY = 0, lastStep = 0;
  for (int i = 0; i < 5; ++i) {
    e.Advance(0.1f);
    ASSERT_EQ(e.particleCount(), 1);
    const auto& p = e.particles()[0];
    EXPECT_EQ(p.pos.x, 0);
    EXPECT_GT(p.pos.y - lastY, lastStep) << "falls faster and faster";
    lastStep = p.pos.y - lastY;
    lastY = p.pos.y;
  }
}

TEST_F(NativeDrawableTest, FinishedRunHidesOrDisposesItsHostOnce) {
  for (bool dispose : {false, true}) {
    // This reference keeps the host in memory after it is disposed, so its state can still be read
    // below.
    auto host = GObject::Create<GGraph>();
    GRoot::inst().AddChild(host);
    // The last particle is born by 0.5 s and lives 0.25 s, so the run is still going at 0.6 s and
    // over at 1.6 s.
    auto e = std::make_shared<ParticleEmitter>(Burst(10, 0.5f, false, 0.25f));
    e->SetAutoAdvance(false);
    if (dispose)
      e->DisposeWhenDone(host.get());
    else
      e->HideWhenDone(host.get());
    // The call above left its action in onFinished. The wrapper below keeps a copy and runs it
    // after counting; replacing it outright would leave the host untouched.
    auto cb = e->onFinished;
    int finished = 0;
    e->onFinished = [&, cb] {
      ++finished;
      cb();
    };
    host->SetNativeObject(e);
    Simulate(*e, 0.6f);
    EXPECT_EQ(finished, 0) << "particles still alive";
    Simulate(*e, 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_EQ(host->disposed(), dispose);
    // Hiding clears the flag, while disposing leaves it set, so here it equals dispose.
    EXPECT_EQ(host->visible(), dispose);
    e->Play();
    e->Stop(true);
    EXPECT_EQ(finished, 2) << "Stop(true) ends the new run at once";
  }
}

TEST_F(NativeDrawableTest, TrailKeepsSpacedVerticesAndDropsOldOnes) {
  Trail t;
  t.SetAutoAdvance(false);
  t.minVertexDistance = 10;
  t.lifetime = 2;
  // Moving right 4 px a tick: 0 and then a vertex every 12 px; the head follows between.
  for (int i = 0; i <= 9; ++i) {
    t.AddPosition({static_cast<float>(i * 4), 0});
    t.Advance(0.1f);
  }
  // Positions 4 and 8 are closer than 10 to the vertex at 0, so 12 is the next to stay, and so on
  // up to 36.
  std::vector<float> xs;
  for (auto& p : t.points()) xs.push_back(p.pos.x);
  EXPECT_EQ(xs, (std::vector<float>{0, 12, 24, 36}));
  // Just 4 px past the vertex at 36, so it is a fifth point that serves as the moving head.
  t.AddPosition({40, 0});
  EXPECT_EQ(t.points().size(), 5u);
  EXPECT_EQ(t.points().back().pos.x, 40) << "the head is where the point is";
  t.AddPosition({44, 0});
  EXPECT_EQ(t.points().size(), 5u) << "the head moved, no new vertex";
  // Standing still, the oldest vertices go first, then all of them.
  t.Advance(1.5f);
  xs.clear();
  for (auto& p : t.points()) xs.push_back(p.pos.x);
  EXPECT_EQ(xs, (std::vector<float>{24, 36, 44}));
  t.Advance(0.6f);
  EXPECT_TRUE(t.points().empty());
}

// ---- drawing (headless application, software renderer)

class NativeDrawingTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    testing::AddWhiteBackground();
  }
  void TearDown() override {
    GuiTest::TearDown();
    driver.reset();
  }
  // The caller keeps its own reference to the drawable, so a test can go on changing it while it
  // is on the stage.
  static GGraph* Host(Vec2 xy, std::shared_ptr<NativeDrawable> d) {
    auto g = GObject::Create<GGraph>();
    g->SetXY(xy);
    g->SetNativeObject(std::move(d));
    GRoot::inst().AddChild(g);
    return g.get();
  }
  // Covers what was added before it, so call it after Host.
  static GGraph* Cover(Rect r, Color c) {
    auto g = GObject::Create<GGraph>();
    g->SetXY(r.x, r.y);
    g->DrawRect(r.w, r.h, 0, Color::Black(), c);
    GRoot::inst().AddChild(g);
    return g.get();
  }
  std::unique_ptr<platform::HeadlessDriver> driver;
};

TEST_F(NativeDrawingTest, LineStripIsDrawnInUiOrderWithItsColours) {
  auto line = std::make_shared<LineStrip>();
  line->positions = {{0, 0}, {300, 0}};
  line->width = 10;
  line->startColor = Color::Rgb(0xFF0000);
  line->endColor = Color::Rgb(0x0000FF);
  auto* host = Host({100, 100}, line);
  host->SetScale(1, 2);                             // the graph's transform applies: 20 px thick
  Cover({300, 80, 100, 40}, Color::Rgb(0x00FF00));  // above the line's last part
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // The second probe is 195 px along a line of 300, about 65% of the way to blue, so b is near
  // 166. It stops just short of the green cover at x 300.
  Rgba8 start = shot->At(105, 100), end = shot->At(295, 100);
  EXPECT_GT(start.r, 200) << Str(start);
  EXPECT_LT(start.b, 60) << Str(start);
  EXPECT_GT(end.b, 150) << Str(end);
  // 8 px below the middle is inside the scaled half width of 10 but outside the unscaled 5; 15 px,
  // probed next, is outside both.
  EXPECT_TRUE(Near(shot->At(200, 108), shot->At(200, 100), 24)) << "scaled to 20 px thick";
  EXPECT_TRUE(Near(shot->At(200, 115), kWhite));
  EXPECT_TRUE(Near(shot->At(350, 100), kGreen)) << "the later graph covers it";
}

TEST_F(NativeDrawingTest, TrailNarrowsAndFadesTowardsItsTail) {
  auto trail = std::make_shared<Trail>();
  trail->SetAutoAdvance(false);
  trail->lifetime = 1;
  trail->minVertexDistance = 5;
  trail->startWidth = 30;
  trail->endWidth = 2;
  trail->startColor = Color::Rgb(0x0000FF);
  trail->endColor = Color::Rgb(0x0000FF, 0);
  Host({100, 300}, trail);
  for (int i = 0; i <= 20; ++i) {
    // Steps of 15 px are above the minimum distance, so each one leaves a vertex. The 21 ticks
    // take 0.945 s, which keeps even the oldest below the lifetime of 1.
    trail->AddPosition({static_cast<float>(i * 15), 0});
    trail->Advance(0.045f);
  }
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // Near the head: wide and solid. Near the tail: thin and faint.
  EXPECT_TRUE(Near(shot->At(390, 310), kBlue, 40)) << Str(shot->At(390, 310));
  // Both of these probes are 10 px below the middle: inside the half width of about 15 near the
  // head, outside the narrow tail.
  EXPECT_TRUE(Near(shot->At(115, 310), kWhite)) << Str(shot->At(115, 310));
  Rgba8 tail = shot->At(115, 300), head = shot->At(390, 300);
  // Solid blue has no red, so red measures how much of the white ground shows through.
  EXPECT_GT(tail.r, head.r + 100) << "tail " << Str(tail) << ", head " << Str(head);
}

TEST_F(NativeDrawingTest, ParticlesAreDrawnAsDotsAndTickWithScaledTime) {
  ParticleEmitter::Settings s = Burst(0, 1, true, 100);
  s.startSpeed = {100, 100};
  s.direction = 90;
  s.spread = 0;
  s.startSize = {20, 20};
  s.startColorA = s.startColorB = Color::Rgb(0xFF0000);
  auto e = std::make_shared<ParticleEmitter>(s);
  e->Emit(1);
  Host({100, 500}, e);
  Cover({0, 560, 640, 60}, Color::Rgb(0x00FF00));

  // The stage advances it each frame by the scaled frame time.
  driver->Step(9);
  // Read after the steps, so that it is the frame time the application really used.
  const float frame = platform::Time::deltaTime();
  ASSERT_GT(frame, 0);
  ASSERT_EQ(e->particleCount(), 1);
  const float x = e->particles()[0].pos.x;
  // 100 px a second for nine frames, with about one frame either way allowed.
  EXPECT_NEAR(x, 9 * frame * 100, 100 * frame * 1.01f);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // The position is read again after the capture, in case that frame moved the particle.
  const int px = 100 + static_cast<int>(e->particles()[0].pos.x);
  EXPECT_TRUE(Near(shot->At(px, 500), kRed)) << Str(shot->At(px, 500));
  EXPECT_TRUE(Near(shot->At(px, 515), kWhite));

  driver->app().SetTimeScale(0);
  const float frozen = e->particles()[0].pos.x;
  driver->Step(5);
  EXPECT_EQ(e->particles()[0].pos.x, frozen) << "scaled time stands still";
  e->ignoreTimeScale = true;
  driver->Step(5);
  EXPECT_GT(e->particles()[0].pos.x, frozen) << "unless told to ignore it";
  driver->app().SetTimeScale(1);

  // Moved into the covered band: the later graph hides it.
  e->origin = {0, 80};
  // Removes the old dot, so the particle emitted next is the one being tested.
  e->Clear();
  e->Emit(1);
  shot = driver->Capture();
  EXPECT_TRUE(Near(shot->At(100, 580), kGreen)) << Str(shot->At(100, 580));
}

TEST_F(NativeDrawingTest, MeshDrawsColoursAndTextures) {
  auto tri = std::make_shared<MeshDrawable>();
  // No indices are given here, so the three vertices are taken in order as one triangle.
  tri->vertices = {{0, 0}, {100, 0}, {0, 100}};
  tri->colors = {Color::Rgb(0xFF0000), Color::Rgb(0xFF0000), Color::Rgb(0xFF0000)};
  Host({50, 700}, tri);

  auto quad = std::make_shared<MeshDrawable>();
  auto tex = std::make_shared<gfx::Image>(2, 1);
  tex->SetPixel(0, 0, kBlue);
  tex->SetPixel(1, 0, kGreen);
  quad->texture = tex;
  // The corners run round the quad, and the two index triples share the diagonal from corner 0 to
  // corner 2.
  quad->vertices = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  quad->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  quad->indices = {0, 1, 2, 0, 2, 3};
  auto* quadHost = Host({300, 700}, quad);

  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(Near(shot->At(70, 720), kRed)) << Str(shot->At(70, 720));
  // Local (90,90) adds up to 180, past the slanted side where x + y is 100, though still within
  // the bounding box.
  EXPECT_TRUE(Near(shot->At(140, 790), kWhite)) << "beyond the diagonal";
  // A tenth of the way across falls in the left texel, nine tenths in the right one; both are well
  // away from the border at the middle.
  EXPECT_TRUE(Near(shot->At(310, 725), kBlue)) << Str(shot->At(310, 725));
  EXPECT_TRUE(Near(shot->At(390, 725), kGreen)) << Str(shot->At(390, 725));

  quadHost->SetGrayed(true);
  shot = driver->Capture();
  Rgba8 g = shot->At(390, 725);
  // Equal channels mean gray at whatever brightness, so the test does not depend on how green is
  // weighted.
  EXPECT_TRUE(std::abs(g.r - g.g) < 8 && std::abs(g.g - g.b) < 8) << "grayed: " << Str(g);
}

}  // namespace
}  // namespace gui
