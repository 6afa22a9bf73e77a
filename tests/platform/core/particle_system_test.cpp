/*
 * Checks particle emission, lifetime, motion and the play state by stepping an Application through
 * simulated time. MakeSystem creates a system whose settings may still be changed until the first
 * Step, RunFor advances the clock in fixed frames, and the tests then compare particle counts with
 * rate times time. Counts from a rate allow a difference of one, because a particle may fall just
 * before or after a frame boundary; burst counts are exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/particle_system.h"
#include "platform/core/random.h"

using namespace platform;

namespace {

constexpr float kFrame = 0.02f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Application>(nullptr);
    // Curves and shapes draw from one shared generator, so each test starts it from the same seed.
    Random::Seed(5);
  }
  void TearDown() override { app.reset(); }

  // A system that keeps every particle for the length of a test.
  ParticleSystem* MakeSystem(float rate, bool playOnAwake = true) {
    auto* ps = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->emissionRateOverTime = rate;
    // Longer than any run here, so the particle count equals the number emitted unless a test
    // shortens it.
    ps->startLifetime = 100.0f;
    ps->duration = 1;
    return ps;
  }
  void RunFor(float seconds) {
    // Rounded, because a float quotient can land just under the whole number and truncation would
    // drop a frame.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) app->Step(kFrame);
  }

  std::unique_ptr<Application> app;
};

struct RateCase {
  float rate;
  float seconds;
};

class EmissionRateTest : public ParticleSystemTest, public ::testing::WithParamInterface<RateCase> {};

// A rate of 7.5 for 4 seconds has to give about 30, so fractions of a particle must carry over
// from frame to frame. At rate 0 the system still counts as playing.
TEST_P(EmissionRateTest, EmitsRateTimesElapsedTime) {
  auto [rate, seconds] = GetParam();
  ParticleSystem* ps = MakeSystem(rate);
  RunFor(seconds);
  EXPECT_NEAR(ps->particleCount(), rate * seconds, 1.0);
  EXPECT_TRUE(ps->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, EmissionRateTest,
                         ::testing::Values(RateCase{10, 1}, RateCase{45, 2}, RateCase{7.5f, 4}, RateCase{0, 2}));

TEST_F(ParticleSystemTest, NothingIsEmittedDuringTheStartDelay) {
  ParticleSystem* ps = MakeSystem(10);
  ps->startDelay = 1.0f;
  RunFor(0.9f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  RunFor(0.6f);
  // 1.5 seconds have passed, of which 1 was delay: 0.5 * 10 = 5.
  EXPECT_NEAR(ps->particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, AOneShotStopsEmittingAfterItsDuration) {
  ParticleSystem* ps = MakeSystem(10);
  ps->looping = false;
  RunFor(3);
  // Only the first second emits, since the duration is 1; the other two add nothing.
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // its particles still live
}

TEST_F(ParticleSystemTest, AOneShotStopsPlayingOnceItsLastParticleDied) {
  ParticleSystem* ps = MakeSystem(10);
  ps->looping = false;
  ps->startLifetime = 0.5f;
  // Emission ended at 1.0 s, and particles born after 0.7 s are still alive at 1.2 s. The last one
  // dies by 1.5 s, before the next check at 1.6 s.
  RunFor(1.2f);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  RunFor(0.4f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsInEveryCycle) {
  ParticleSystem* ps = MakeSystem(0);
  ps->bursts = {{0, 5}};
  RunFor(2.5f);
  // Cycles start at 0, 1 and 2 seconds, so 3 * 5 = 15; the half cycle at the end adds no burst.
  EXPECT_EQ(ps->particleCount(), 15);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, SwitchedOffEmissionEmitsNothingButStillPlays) {
  ParticleSystem* ps = MakeSystem(50);
  ps->bursts = {{0, 5}};
  // The switch covers both the rate and the bursts, which is why both are set.
  ps->emissionEnabled = false;
  RunFor(1.5f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanMaxParticles) {
  ParticleSystem* ps = MakeSystem(100);
  ps->maxParticles = 20;
  // 100 particles would be due and none dies in this time, so only the cap can hold the count at
  // 20.
  RunFor(1);
  EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleSystemTest, StartValuesComeFromTheirCurves) {
  ParticleSystem* ps = MakeSystem(50);
  ps->startLifetime = MinMaxCurve::Between(10, 20);
  ps->startSize = 0.25f;
  RunFor(1);
  ASSERT_GT(ps->particleCount(), 10);
  float lo = 1e9f, hi = -1e9f;
  for (const Particle& p : ps->particles()) {
    EXPECT_GE(p.lifetime, 10);
    EXPECT_LE(p.lifetime, 20);
    EXPECT_EQ(p.size, 0.25f);
    lo = std::min(lo, p.lifetime);
    hi = std::max(hi, p.lifetime);
  }
  EXPECT_GT(hi - lo, 1);  // drawn, not one value
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirSpeedAndFallWithGravity) {
  ParticleSystem* ps = MakeSystem(0);
  ps->bursts = {{0, 1}};
  ps->shapeDirection = {1, 0};
  ps->shapeAngle = 0;
  ps->startSpeed = 2.0f;
  ps->gravity = {0, -10};
  RunFor(1);
  ASSERT_EQ(ps->particleCount(), 1);
  Vec2 p = ps->particles()[0].position;
  EXPECT_NEAR(p.x, 2, 0.1);
  EXPECT_NEAR(p.y, -5, 0.2);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsTheSameEffect) {
  auto run = [&] {
    Random::Seed(42);
    ParticleSystem* ps = MakeSystem(30);
    ps->startSpeed = MinMaxCurve::Between(1, 4);
    ps->shapeRadius = 2;
    RunFor(0.5f);
    std::vector<float> xs;
    // Folds both coordinates into one number, so a difference in either axis normally shows.
    for (const Particle& p : ps->particles()) xs.push_back(p.position.x + 7 * p.position.y);
    // Otherwise this system would go on emitting through the second run and take numbers from the
    // shared generator.
    GameObject::Destroy(ps->gameObject());
    return xs;
  };
  std::vector<float> first = run();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(run(), first);
}

struct StopCase {
  ParticleSystem::StopBehavior behavior;
  bool keepsParticles;
};

class StopTest : public ParticleSystemTest, public ::testing::WithParamInterface<StopCase> {};

// The particles live for 100 seconds, so after Stop the count either stays as it was or is zero.
// Play then adds 0.5 * 20 = 10 to whatever is left, without clearing kept particles.
TEST_P(StopTest, StopEndsEmissionAndPlayRestarts) {
  ParticleSystem* ps = MakeSystem(20);
  RunFor(1);
  int before = ps->particleCount();
  ASSERT_GT(before, 0);
  ps->Stop(true, GetParam().behavior);
  EXPECT_FALSE(ps->isPlaying());
  RunFor(1);
  EXPECT_EQ(ps->particleCount(), GetParam().keepsParticles ? before : 0);
  ps->Play();
  RunFor(0.5f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_NEAR(ps->particleCount(), (GetParam().keepsParticles ? before : 0) + 10, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StopTest,
                         ::testing::Values(StopCase{ParticleSystem::StopBehavior::StopEmitting, true},
                                           StopCase{ParticleSystem::StopBehavior::StopEmittingAndClear, false}));

TEST_F(ParticleSystemTest, ClearRemovesTheParticlesButKeepsPlaying) {
  ParticleSystem* ps = MakeSystem(20);
  RunFor(1);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  RunFor(0.5f);
  EXPECT_NEAR(ps->particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeWaitsForPlayWhichReachesChildren) {
  // The flag is set after AddComponent and still has to count, so the decision to start must come
  // later than the creation.
  ParticleSystem* parent = MakeSystem(10, false);
  auto* child = GameObject::Create("Child", &parent->gameObject()->transform())->AddComponent<ParticleSystem>();
  child->playOnAwake = false;
  child->emissionRateOverTime = 10.0f;
  RunFor(1);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);
  // Only the parent is told to play; the child's particles prove that the call went down the
  // hierarchy.
  parent->Play();
  RunFor(1);
  EXPECT_NEAR(parent->particleCount(), 10, 1);
  EXPECT_NEAR(child->particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, ReactivatingPlaysAgainFromTheStart) {
  ParticleSystem* ps = MakeSystem(10);
  ps->startDelay = 0.5f;
  RunFor(1.5f);
  ASSERT_NEAR(ps->particleCount(), 10, 1);
  ps->gameObject()->SetActive(false);
  // No Step in between: deactivating drops the particles at once.
  EXPECT_EQ(ps->particleCount(), 0);
  ps->gameObject()->SetActive(true);
  RunFor(0.4f);
  EXPECT_EQ(ps->particleCount(), 0);  // the start delay again
  RunFor(0.6f);
  // One second since reactivation, less 0.5 of delay, leaves 0.5 * 10 = 5.
  EXPECT_NEAR(ps->particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, ScaledTimeDrivesTheSimulation) {
  ParticleSystem* ps = MakeSystem(10);
  app->SetTimeScale(0);
  RunFor(1);
  EXPECT_EQ(ps->particleCount(), 0);
  app->SetTimeScale(2);
  RunFor(1);
  // At scale 2 one second of frames counts as two: 2 * 10 = 20.
  EXPECT_NEAR(ps->particleCount(), 20, 1);
}

}  // namespace
