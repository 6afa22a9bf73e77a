/*
 * Checks how long a particle effect lasts and that the ender components destroy or hide it at that
 * time. Effects are built from short setups, one system on the root and the others on children;
 * their length is compared directly, or an ender is added and the application is stepped in fixed
 * frames until the effect should be over. Both enders go through the same parameterized tests and
 * differ only in the expected end state and log text. The last test builds an effect from a JSON
 * template instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/scene/particle_auto.h"
#include "framework/scene/scene_components.h"
#include "platform/core/application.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/particle_system.h"
#include "platform/core/prefab.h"

namespace game {
namespace {

using platform::GameObject;
using platform::MinMaxCurve;
using platform::ParticleSystem;

constexpr float kFrame = 0.02f;

// The defaults describe a system that emits for one second with particles living one second,
// without delay or loop.
struct SystemSetup {
  MinMaxCurve delay = 0.0f;
  float duration = 1;
  MinMaxCurve lifetime = 1.0f;
  MinMaxCurve rate = 10.0f;
  bool looping = false;
  bool emission = true;
  bool activeChild = true;  // on an active child (the first one goes on the root)
};

class ParticleAutoTest : public ::testing::Test {
 protected:
  // A fresh application for each test; the fixture's objects live in its world and move on only
  // when it is stepped.
  void SetUp() override { app = std::make_unique<platform::Application>(nullptr); }
  void TearDown() override { app.reset(); }

  // The root carries the first system; every other one sits on a child of its own.
  GameObject* MakeEffect(const std::vector<SystemSetup>& systems) {
    // The name turns up again in the error line that the looping test expects.
    GameObject* root = GameObject::Create("Sparkle");
    for (size_t i = 0; i < systems.size(); ++i) {
      const SystemSetup& s = systems[i];
      GameObject* at = i == 0 ? root : GameObject::Create("Part" + std::to_string(i), &root->transform());
      auto* ps = at->AddComponent<ParticleSystem>();
      ps->startDelay = s.delay;
      ps->duration = s.duration;
      ps->startLifetime = s.lifetime;
      ps->emissionRateOverTime = s.rate;
      ps->looping = s.looping;
      ps->emissionEnabled = s.emission;
      // Done last, after the system on the child has been set up.
      if (!s.activeChild) at->SetActive(false);
    }
    return root;
  }
  void RunFor(float seconds) {
    // Rounds instead of truncating, so a quotient just below a whole number doesn't lose a frame:
    // 0.9 s is 45 frames.
    int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) app->Step(kFrame);
  }

  std::unique_ptr<platform::Application> app;
};

struct LengthCase {
  const char* what;
  std::vector<SystemSetup> systems;
  float length;
};

class ParticleLengthTest : public ParticleAutoTest, public ::testing::WithParamInterface<LengthCase> {};

// A system that emits over time ends at delay + max(duration, lifetime); with a rate of zero it
// ends at delay + lifetime. The latest end counts. An emitting loop on an active object gives -1,
// while a system with emission off or on an inactive child is left out.
TEST_P(ParticleLengthTest, IsTheLatestEndOfTheEmittingSystems) {
  GameObject* fx = MakeEffect(GetParam().systems);
  EXPECT_NEAR(ParticleSystemLength(*fx), GetParam().length, 1e-5) << GetParam().what;
}

SystemSetup SystemOf(MinMaxCurve delay, float duration, MinMaxCurve lifetime, MinMaxCurve rate) {
  SystemSetup s;
  s.delay = delay;
  s.duration = duration;
  s.lifetime = lifetime;
  s.rate = rate;
  return s;
}
SystemSetup Looping(bool emission = true, bool active = true) {
  SystemSetup s;
  s.looping = true;
  s.emission = emission;
  s.activeChild = active;
  return s;
}
SystemSetup Root() {  // an empty root: no emission, never counts
  SystemSetup s;
  s.emission = false;
  s.duration = 99;
  return s;
}

// Worked values: a delay of 0.5, duration 2 and life 1 give 2.5, but 1.5 once the rate is zero.
// For the curves the larger constant counts whatever its position: 0.6 + max(2, 3) = 3.6. Among
// several, 1 + 1.5 = 2.5 beats 1, and the root's 99 is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleLengthTest,
    ::testing::Values(
        LengthCase{"no systems", {}, 0},
        LengthCase{"duration longer than life", {SystemOf(0.5f, 2, 1.0f, 10.0f)}, 2.5f},
        LengthCase{"life longer than duration", {SystemOf(0.0f, 1, 3.0f, 10.0f)}, 3},
        LengthCase{"nothing over time: life only", {SystemOf(0.5f, 2, 1.0f, 0.0f)}, 1.5f},
        LengthCase{"curve maxima", {SystemOf(MinMaxCurve::Between(0.6f, 0.2f), 2, MinMaxCurve::Between(1, 3), 5.0f)}, 3.6f},
        LengthCase{"the latest of several", {Root(), SystemOf(0.0f, 1, 1.0f, 5.0f), SystemOf(1.0f, 1.5f, 1.0f, 5.0f)}, 2.5f},
        LengthCase{"a looping system", {Root(), SystemOf(0.0f, 1, 1.0f, 5.0f), Looping()}, -1},
        LengthCase{"looping with emission off", {SystemOf(0.0f, 1, 2.0f, 5.0f), Looping(false)}, 2},
        LengthCase{"looping on an inactive child", {SystemOf(0.0f, 1, 2.0f, 5.0f), Looping(true, false)}, 2}));

enum class Kind { Destroy, Hide };

// `error` is the start of the line logged for a looping effect; the object's name follows it.
struct EndCase {
  Kind kind;
  const char* error;
};

class ParticleAutoEndTest : public ParticleAutoTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Both components derive from ParticleAutoEnd, so the tests can add either one without knowing
  // which.
  ParticleAutoEnd* AddEnder(GameObject* obj) {
    if (GetParam().kind == Kind::Destroy) return obj->AddComponent<ParticleAutoDestory>();
    return obj->AddComponent<ParticleAutoHide>();
  }
  // Destroyed for the one, inactive but kept for the other.
  void ExpectEnded(const platform::Ref<GameObject>& obj) {
    // The Ref turns false once its object is destroyed, where a raw pointer would dangle.
    if (GetParam().kind == Kind::Destroy) {
      EXPECT_FALSE(obj);
    } else {
      ASSERT_TRUE(obj);
      EXPECT_FALSE(obj->activeSelf());
    }
  }
};

TEST_P(ParticleAutoEndTest, WithoutSystemsEndsRightAfterStarting) {
  platform::Ref<GameObject> fx = MakeEffect({});
  AddEnder(fx.get());
  app->Step(kFrame);
  app->Step(kFrame);
  ExpectEnded(fx);
}

TEST_P(ParticleAutoEndTest, EndsWhenTheLongestSystemHasFinished) {
  // The first system ends at 0.25 + max(0.5, 0.75) = 1.0 s, the second at 0.2 s. The effect must
  // still be there at 0.9 s and be over at 1.1 s.
  platform::Ref<GameObject> fx = MakeEffect({SystemOf(0.25f, 0.5f, 0.75f, 10.0f), SystemOf(0.0f, 0.3f, 0.2f, 0.0f)});
  AddEnder(fx.get());
  RunFor(0.9f);
  ASSERT_TRUE(fx);
  EXPECT_TRUE(fx->activeSelf());
  RunFor(0.2f);
  ExpectEnded(fx);
}

TEST_P(ParticleAutoEndTest, ALoopingSystemIsReportedAndTheObjectKept) {
  platform::LogCapture log;
  platform::Ref<GameObject> fx = MakeEffect({SystemOf(0.0f, 1, 1.0f, 5.0f), Looping()});
  AddEnder(fx.get());
  // Far beyond the 1 s of the system that doesn't loop, so an ender that merely skipped the loop
  // would have acted by now.
  RunFor(5);
  ASSERT_TRUE(fx);
  EXPECT_TRUE(fx->activeSelf());
  EXPECT_TRUE(log.Contains(std::string(GetParam().error) + "Sparkle", platform::LogLevel::Error));
}

TEST_P(ParticleAutoEndTest, ALoopingSystemWithEmissionOffDoesNotHoldTheEffect) {
  platform::LogCapture log;
  platform::Ref<GameObject> fx = MakeEffect({SystemOf(0.0f, 0.5f, 0.5f, 5.0f), Looping(false)});
  AddEnder(fx.get());
  RunFor(0.7f);
  ExpectEnded(fx);
  // These words occur in the messages of both enders.
  EXPECT_FALSE(log.Contains("loop particle", platform::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Components, ParticleAutoEndTest,
                         ::testing::Values(EndCase{Kind::Destroy, "can auto destory loop particle:"},
                                           EndCase{Kind::Hide, "can auto hide loop particle:"}));

TEST_F(ParticleAutoTest, AnEffectTemplateCarriesItsSystemsAndEndsItself) {
  // Makes the component types known by name; the template below needs this for
  // "ParticleAutoDestory".
  RegisterSceneComponentTypes();
  auto desc = platform::ParseJson(R"({
    "name": "Shine",
    "components": [
      {"type": "ParticleSystem", "looping": false, "duration": 0.4, "startDelay": [0.1, 0.3],
       "startLifetime": 0.2, "emissionRateOverTime": 50, "startColor": "#F5A623", "sortingOrder": 7},
      {"type": "ParticleAutoDestory"}
    ],
    "children": [
      {"name": "Glow", "components": [{"type": "ParticleSystem", "looping": true, "emissionEnabled": false}]}
    ]
  })");
  ASSERT_TRUE(desc);
  platform::Ref<GameObject> fx = platform::Instantiate(*desc, nullptr, "test");
  ASSERT_TRUE(fx);
  auto* ps = fx->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->startDelay.mode, MinMaxCurve::Mode::TwoConstants);
  EXPECT_FLOAT_EQ(ps->startDelay.Maximum(), 0.3f);
  EXPECT_EQ(ps->sortingOrder, 7);
  EXPECT_EQ(ps->startColor, platform::Color::Rgb(0xF5A623));
  // 0.3 + max(0.4, 0.2) = 0.7, taking the larger delay. The looping child has emission off and
  // doesn't count.
  EXPECT_NEAR(ParticleSystemLength(*fx.get()), 0.7f, 1e-5);
  RunFor(0.4f);
  // The delay is at most 0.3 s, so at 0.4 s the system has been emitting 50 particles a second for
  // about 0.1 s or more.
  EXPECT_GT(ps->particleCount(), 0);
  RunFor(0.4f);
  // At 0.8 s the effect is past its 0.7 s and gone. `ps` went with it, so only the Ref may still
  // be read here.
  EXPECT_FALSE(fx);
}

}  // namespace
}  // namespace game
