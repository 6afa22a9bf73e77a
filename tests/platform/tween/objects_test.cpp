#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/application.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"

using platform::Application;
using platform::GameObject;
using platform::Vec2;
using tween::Ease;
using tween::Tweens;

namespace {

class TweenAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tweens::KillAll();
    Tweens::Install(app);
  }
  void TearDown() override { Tweens::KillAll(); }
  Application app{nullptr};
};

class Marker : public platform::Component {};

// The lifetime rule: a tween of a destroyed object never writes into it again.
// Under AddressSanitizer a single write into the freed transform fails the test.
TEST_F(TweenAppTest, DestroyedOwnerStopsItsTweensWithoutCallbacks) {
  auto* parent = GameObject::Create("parent");
  auto* box = GameObject::Create("box", &parent->transform());
  auto* marker = box->AddComponent<Marker>();
  auto& tr = box->transform();
  int callbacks = 0, writes = 0;
  tween::DOMoveX(tr, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  tween::DOScale(tr, 2, 1).OnComplete([&] { ++callbacks; });
  tween::To<float>([&] { return 0.0f; }, [&](float) { ++writes; }, 1, 1)
      .SetOwner(platform::Ref<Marker>(marker))
      .OnKill([&] { ++callbacks; });
  // Inside a sequence: the object's tween stops, the rest plays on.
  float other = 0;
  int seqCompletes = 0;
  tween::NewSequence()
      .Append(tween::DORotate(tr, 90, 1))
      .Join(tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 2).SetEase(Ease::Linear))
      .OnComplete([&] { ++seqCompletes; });

  app.Step(0.25f);
  EXPECT_FLOAT_EQ(tr.localPosition.x, 25);
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(Tweens::IsTweening(&tr));

  GameObject::Destroy(parent);
  for (int i = 0; i < 10; ++i) app.Step(0.25f);  // freed at the end of the first of these frames
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(Tweens::IsTweening(&tr));  // compares the address only
  EXPECT_FLOAT_EQ(other, 1);
  EXPECT_EQ(seqCompletes, 1);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenAppTest, TimeScaleZeroStopsOnlyScaledTweens) {
  float scaled = 0, unscaled = 0;
  tween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
  tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  app.SetTimeScale(0);
  app.Step(0.25f);
  app.Step(0.25f);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  app.SetTimeScale(0.5f);
  app.Step(0.25f);
  EXPECT_FLOAT_EQ(scaled, 0.125f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenAppTest, InstallTicksOncePerFrameAndFollowsANewApplication) {
  Tweens::Install(app);  // again: still one tick per frame
  float v = 0;
  tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetEase(Ease::Linear);
  app.Step(0.25f);
  EXPECT_FLOAT_EQ(v, 0.25f);

  // A later application (quite possibly at the same address) needs its own Install.
  std::optional<Application> next;
  next.emplace(nullptr);
  Tweens::Install(*next);
  next->Step(0.25f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  next.reset();
  next.emplace(nullptr);
  Tweens::Install(*next);
  next->Step(0.25f);
  EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenAppTest, TransformShortcutsAtHalfTime) {
  auto* parent = GameObject::Create("parent");
  parent->transform().localPosition = {100, 0, 0};
  auto* go = GameObject::Create("box", &parent->transform());
  auto& tr = go->transform();
  tween::DOMove(tr, Vec2{200, 50}, 1).SetEase(Ease::Linear);  // world position
  tween::DOScale(tr, Vec2{3, 0}, 1).SetEase(Ease::Linear);
  tween::DORotate(tr, 90, 1).SetEase(Ease::Linear);
  std::vector<int> shown;
  tween::DOCounter(0, 100, 1, [&](int n) { shown.push_back(n); }).SetEase(Ease::Linear);
  EXPECT_TRUE(Tweens::IsTweening(&tr));
  app.Step(0.25f);  // frames longer than AppConfig::maximumDeltaTime would be cut short
  app.Step(0.25f);
  EXPECT_EQ(tr.position(), (Vec2{150, 25}));
  EXPECT_FLOAT_EQ(tr.localPosition.x, 50);
  EXPECT_FLOAT_EQ(tr.localScale.x, 2);
  EXPECT_FLOAT_EQ(tr.localScale.y, 0.5f);
  EXPECT_FLOAT_EQ(tr.localScale.z, 1);
  EXPECT_FLOAT_EQ(tr.localEulerAngles.z, 45);
  app.Step(0.25f);
  app.Step(0.25f);
  EXPECT_EQ(shown, (std::vector<int>{25, 50, 75, 100}));
  EXPECT_EQ(Tweens::Kill(&tr), 0);  // all finished

  // Kill by the transform as target stops the axis tweens.
  tween::DOMoveY(tr, 0, 1);
  tween::DOScale(tr, 1.0f, 1);
  EXPECT_EQ(Tweens::Kill(&tr), 2);
}

TEST_F(TweenAppTest, LocalPathRunsAtConstantSpeedFromTheCurrentPosition) {
  auto* go = GameObject::Create("walker");
  auto& tr = go->transform();
  tr.localPosition = {10, 0, 0};
  // From (10,0): 30 right, then 40 down: 70 long.
  tween::DOLocalPath(tr, {{40, 0}, {40, 40}}, 1).SetEase(Ease::Linear);
  const Vec2 expected[] = {{27.5f, 0}, {40, 5}, {40, 22.5f}, {40, 40}};
  for (Vec2 e : expected) {
    app.Step(0.25f);
    EXPECT_FLOAT_EQ(tr.localPosition.x, e.x);
    EXPECT_FLOAT_EQ(tr.localPosition.y, e.y);
  }
}

}  // namespace

namespace {

// The fold: a turn of 180 degrees about an edge, stepped by the eased value. Each
// step adds only what the value moved, so the object stays on its arc and lands
// exactly on the mirrored cell.
TEST_F(TweenAppTest, RotateAroundFollowsTheArcAndLandsMirrored) {
  auto* block = GameObject::Create("block");
  auto& tr = block->transform();
  tr.localPosition = {1, 0, -0.02f};
  platform::Vec3 pivot{1.5f, 0, -0.02f};
  tween::DORotateAround(tr, pivot, {0, -1, 0}, 180, 1).SetEase(Ease::Linear);
  app.Step(0.25f);
  app.Step(0.25f);
  platform::Vec3 mid = tr.position3D();
  EXPECT_NEAR(mid.x, 1.5f, 1e-4f);
  EXPECT_NEAR(mid.z, -0.52f, 1e-4f);  // lifted towards the camera
  for (int i = 0; i < 5; ++i) {
    app.Step(0.1f);
    EXPECT_NEAR((tr.position3D() - pivot).Length(), 0.5f, 1e-4f);
  }
  EXPECT_FALSE(tween::Tweens::IsTweening(&tr));
  platform::Vec3 end = tr.position3D();
  EXPECT_NEAR(end.x, 2, 1e-4f);
  EXPECT_NEAR(end.z, -0.02f, 1e-4f);
  // Turned over: its +x now points to -x.
  EXPECT_NEAR(tr.worldRotation().Rotate({1, 0, 0}).x, -1, 1e-4f);
}

}  // namespace
