/*
 * Drives the tween shortcuts for UI objects with a hand-turned clock and checks the values they
 * leave halfway and at the end, their callbacks, and what happens when the object is disposed or
 * null. A test typically puts a fresh object on the stage, starts a tween of one second and calls
 * Step with fractions of that second. Where exact values are compared the easing is linear, so
 * half the time means half the distance. The tween list is shared between tests, so the fixture
 * empties it before and after each one.
 */
#include "platform/gui/gtween.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/core/log.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"

namespace gui {
namespace {

class GTweenTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // A tween left over from elsewhere would upset the tests that expect Count() to be zero.
    tween::Tweens::KillAll();
  }
  void TearDown() override {
    GuiTest::TearDown();
    tween::Tweens::KillAll();
  }
  // A black 40x40 box at (10,20) on the stage.
  static GGraph* Box() {
    auto g = GObject::Create<GGraph>();
    g->DrawRect(40, 40, 0, Color::Black(), Color::Black());
    g->SetXY(10, 20);
    GRoot::inst().AddChild(g);
    // The local reference ends here and the stage keeps the box alive, so the plain pointer holds
    // until the box is disposed and flushed.
    return g.get();
  }
  static void Step(float dt) { tween::Tweens::Update(dt, dt); }
};

TEST_F(GTweenTest, ShortcutsReachTheirValues) {
  using Make = std::function<tween::Tweener(GObject*)>;
  using Read = std::function<Vec2(GObject&)>;
  // One reader type serves all properties: a single number such as alpha or rotation goes in x,
  // with y left at 0.
  struct Row {
    const char* name;
    Make make;
    Read read;
    Vec2 mid, end;
  };
  const Read xy = [](GObject& o) { return o.xy(); };
  const Read scale = [](GObject& o) { return Vec2{o.scaleX(), o.scaleY()}; };
  const Row rows[] = {
      {"TweenMove", [](GObject* o) { return TweenMove(o, {110, 220}, 1); }, xy, {60, 120}, {110, 220}},
      {"TweenMoveX", [](GObject* o) { return TweenMoveX(o, 110, 1); }, xy, {60, 20}, {110, 20}},
      {"TweenMoveY", [](GObject* o) { return TweenMoveY(o, 220, 1); }, xy, {10, 120}, {10, 220}},
      {"TweenScale xy", [](GObject* o) { return TweenScale(o, Vec2{2, 3}, 1); }, scale, {1.5f, 2}, {2, 3}},
      {"TweenScale", [](GObject* o) { return TweenScale(o, 3.0f, 1); }, scale, {2, 2}, {3, 3}},
      {"TweenFade", [](GObject* o) { return TweenFade(o, 0, 1); }, [](GObject& o) { return Vec2{o.alpha(), 0}; },
       {0.5f, 0}, {0, 0}},
      {"TweenRotate", [](GObject* o) { return TweenRotate(o, 90, 1); },
       [](GObject& o) { return Vec2{o.rotation(), 0}; }, {45, 0}, {90, 0}},
      {"TweenResize", [](GObject* o) { return TweenResize(o, {80, 60}, 1); }, [](GObject& o) { return o.size(); },
       {60, 50}, {80, 60}},
      {"TweenColor", [](GObject* o) { return TweenColor(o, Color{1, 0.5f, 0, 1}, 1); },
       [](GObject& o) { return Vec2{o.color().r, o.color().g}; }, {0.5f, 0.25f}, {1, 0.5f}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    GGraph* box = Box();
    int completed = 0;
    // Linear easing makes the midpoint a plain average: x goes from 10 to 110, so it is 60 after
    // half a second.
    r.make(box).SetEase(tween::Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_TRUE(tween::Tweens::IsTweening(box));
    Step(0.5f);
    Vec2 mid = r.read(*box);
    EXPECT_NEAR(mid.x, r.mid.x, 1e-4);
    EXPECT_NEAR(mid.y, r.mid.y, 1e-4);
    Step(0.5f);
    Vec2 end = r.read(*box);
    EXPECT_NEAR(end.x, r.end.x, 1e-4);
    EXPECT_NEAR(end.y, r.end.y, 1e-4);
    EXPECT_EQ(completed, 1);
    // The next row needs a box at its starting values, so this one goes.
    box->Dispose();
  }
}

TEST_F(GTweenTest, PathMovesAtAConstantSpeedFromWhereTheObjectStands) {
  GGraph* box = Box();
  box->SetXY(0, 0);
  // The box stands at (0,0), which is not in the list, so the first leg runs from there to
  // (100,0).
  TweenMovePath(box, {{100, 0}, {100, 300}}, 1).SetEase(tween::Ease::Linear);
  // 400 px in all: the corner is a quarter of the way.
  const std::pair<float, Vec2> rows[] = {{0.125f, {50, 0}}, {0.125f, {100, 0}}, {0.25f, {100, 100}}, {0.5f, {100, 300}}};
  // The times are increments: they add up to 0.125, 0.25, 0.5 and 1, which is 50, 100, 200 and 400
  // px along the path. At 200 px, 100 went right and 100 down.
  for (auto& [dt, want] : rows) {
    Step(dt);
    EXPECT_NEAR(box->x(), want.x, 1e-3);
    EXPECT_NEAR(box->y(), want.y, 1e-3);
  }
}

TEST_F(GTweenTest, CounterShowsTheNumberInTheText) {
  struct Row {
    const char* format;
    const char* mid;
    const char* end;
  };
  // The number goes into each {} of the format, so x{}/{} reads x50/50 halfway.
  const Row rows[] = {{"{}", "50", "100"}, {"{} pts", "50 pts", "100 pts"}, {"x{}/{}", "x50/50", "x100/100"},
                      {"", "50", "100"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.format);
    auto text = GObject::Create<GTextField>();
    GRoot::inst().AddChild(text);
    TweenCounter(text.get(), 0, 100, 1, r.format).SetEase(tween::Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(text->text(), r.mid);
    Step(0.5f);
    EXPECT_EQ(text->text(), r.end);
  }
}

TEST_F(GTweenTest, TweensDieWithTheirObject) {
  GGraph* box = Box();
  // A weak pointer shows when the object is freed without keeping it alive itself.
  std::weak_ptr<GObject> weak = box->self();
  int updates = 0, completed = 0;
  tween::Tweener move = TweenMove(box, {200, 200}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
  TweenFade(box, 0, 1);
  Step(0.25f);
  EXPECT_EQ(updates, 1);
  box->Dispose();
  // Comes before the expiry check so that no disposed object is still held for later release.
  FlushDisposed();
  ASSERT_TRUE(weak.expired());  // freed: a later write would be a use after free
  EXPECT_FALSE(move.IsActive());
  // Longer than the 0.75 s that were left, so a surviving move would both update and complete
  // here.
  Step(1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tween::Tweens::Count(), 0);

  // The object is the target too: killing by target stops its tweens.
  GGraph* other = Box();
  TweenRotate(other, 90, 1);
  TweenScale(other, 2.0f, 1);
  EXPECT_EQ(tween::Tweens::Kill(other), 2);
  Step(1);
  // The tweens were killed before their first step, so the rotation still has its starting value.
  EXPECT_FLOAT_EQ(other->rotation(), 0);
}

TEST_F(GTweenTest, NullObjectGivesAnEmptyHandle) {
  // Set up before the call, as the warning is logged while the tween is being made.
  platform::LogCapture log;
  tween::Tweener t = TweenMove(nullptr, {1, 1}, 1);
  // The handle tests false, and the chained calls on it below must still be accepted.
  EXPECT_FALSE(t);
  t.SetEase(tween::Ease::Linear).OnComplete([] {});  // harmless
  EXPECT_TRUE(log.Contains("TweenMove", platform::LogLevel::Warning));
  EXPECT_EQ(tween::Tweens::Count(), 0);
}

}  // namespace
}  // namespace gui
