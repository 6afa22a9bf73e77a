/*
 * Plays timelines from a fixture package, and a few built or changed in code, and compares object
 * properties, hooks and completion callbacks after a known number of frames. Play applies what is
 * due at time 0 at once; everything later advances only when Step calls tween::Tweens::Update. The
 * fixture resets the shared tween list around each test and keeps the components it creates alive.
 * Most cases use the "Slide" item, whose "tMove" moves "img" for half a second and then fades it
 * for another half.
 */
#include "platform/gui/transition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui_test_support.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_test_support.h"
#include "platform/core/log.h"
#include "platform/gui/ggraph.h"
#include "platform/tween/tween.h"

namespace gui {
namespace {

// Four frames make 0.5 s and eight make 1 s, which is where the frame counts in the tables below
// come from.
constexpr float kFrame = 0.125f;  // exact in binary, so frame sums land on item times

// The fixture package Ui/Transitions: components whose timelines are stepped by hand
// through tween::Tweens::Update.
class TransitionTest : public testing::GuiTest {
 protected:
  // Tweens live in static state, so any left from elsewhere are killed before the first step. The
  // fixture roots are switched on before the package is added, because it is looked up by a
  // relative path.
  void SetUp() override {
    GuiTest::SetUp();
    tween::Tweens::KillAll();
    roots.Use();
    ASSERT_NE(UIPackage::AddPackage("Ui/Transitions"), nullptr);
  }
  // The kept references go before the flush, so that this fixture no longer holds the disposed
  // components when they are released. The resource roots are put back last.
  void TearDown() override {
    GuiTest::TearDown();
    kept.clear();
    FlushDisposed();
    tween::Tweens::KillAll();
    roots.Restore();
  }

  // An item of the package, on the stage or held off it.
  GComponent* Make(std::string_view item, bool onStage = true) {
    auto com = UIPackage::CreateObject<GComponent>("Transitions", item);
    EXPECT_NE(com, nullptr) << item;
    if (!com) return nullptr;
    if (onStage) GRoot::inst().AddChild(com);
    // Callers get a raw pointer; this reference keeps the component alive while it is off the
    // stage, for instance between RemoveChild and a second AddChild.
    kept.push_back(com);
    return com.get();
  }
  // Passes the scaled and the unscaled frame time separately, so a test can freeze one and let the
  // other run. Zero frames do nothing, which table rows for frame 0 rely on.
  static void Step(int frames = 1, float dt = kFrame, float unscaledDt = kFrame) {
    for (int i = 0; i < frames; ++i) tween::Tweens::Update(dt, unscaledDt);
  }

  std::vector<std::shared_ptr<GComponent>> kept;
  testing::FixtureRoots roots;
};

TEST_F(TransitionTest, TwoItemTimelineSteppedFrameByFrame) {
  GComponent* slide = Make("Slide");
  GObject* img = slide->GetChild("img");
  Transition* t = slide->GetTransition("tMove");
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->totalDuration(), 1.0f);
  img->SetXY(30, 30);  // the first item starts from its own start value
  int completed = 0;
  t->Play([&] { ++completed; });

  // The move runs 0..0.5 s, the fade 0.5..1 s, both Linear.
  struct Row {
    int frame;
    float x, alpha;
    bool playing;
  };
  const Row rows[] = {{0, 0, 1, true},      {1, 25, 1, true},      {2, 50, 1, true},    {4, 100, 1, true},
                      {5, 100, 0.75f, true}, {6, 100, 0.5f, true}, {8, 100, 0, false}, {12, 100, 0, false}};
  int frame = 0;
  for (const Row& r : rows) {
    // Rows give absolute frames in rising order, so only the difference is stepped. At frame 1 the
    // move has run 0.125 of 0.5 s, x = 25; at frame 5 the fade has done a quarter, alpha = 0.75.
    Step(r.frame - frame);
    frame = r.frame;
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_FLOAT_EQ(img->x(), r.x);
    EXPECT_FLOAT_EQ(img->y(), 0);
    EXPECT_FLOAT_EQ(img->alpha(), r.alpha);
    EXPECT_EQ(t->playing(), r.playing);
  }
  // Still one after frame 12, four frames past the end.
  EXPECT_EQ(completed, 1);
}

TEST_F(TransitionTest, HooksFireOnceWhenTheTimelinePassesTheirLabels) {
  GComponent* slide = Make("Slide");
  Transition* t = slide->GetTransition("tMove");
  std::vector<std::pair<std::string, int>> fired;
  int frame = 0;
  // The hook copies label, which dies with each loop pass, but refers to frame, so it records the
  // frame current when it fires.
  for (std::string label : {"go", "fade", "faded"})
    t->SetHook(label, [&fired, &frame, label] { fired.emplace_back(label, frame); });
  t->Play();
  // The counter is raised before the step, so a hook fired inside the fourth step sees 4. "go"
  // fired within Play, when the counter was still 0.
  for (frame = 1; frame <= 12; ++frame) Step();
  using Fired = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(fired, (Fired{{"go", 0}, {"fade", 4}, {"faded", 8}}));

  t->ClearHooks();
  fired.clear();
  t->Play();
  Step(10);
  EXPECT_TRUE(fired.empty());
}

TEST_F(TransitionTest, PlayReverseRunsTheTimelineBackwards) {
  GComponent* slide = Make("Slide");
  GObject* img = slide->GetChild("img");
  Transition* t = slide->GetTransition("tMove");
  t->Play();
  // Without arguments Stop jumps to the end state, so no frames need stepping to prepare the
  // reverse run.
  t->Stop();  // at the end: moved and faded out
  ASSERT_FLOAT_EQ(img->x(), 100);
  ASSERT_FLOAT_EQ(img->alpha(), 0);

  std::vector<std::pair<std::string, int>> fired;
  int frame = 0;
  for (std::string label : {"go", "fade", "faded"})
    t->SetHook(label, [&fired, &frame, label] { fired.emplace_back(label, frame); });
  int completed = 0;
  t->PlayReverse([&] { ++completed; });
  EXPECT_TRUE(t->reversed());
  struct Row {
    int frame;
    float x, alpha;
  };
  const Row rows[] = {{0, 100, 0}, {2, 100, 0.5f}, {4, 100, 1}, {6, 50, 1}, {8, 0, 1}};
  for (const Row& r : rows) {
    // Playing backwards, the fade comes first: at frame 2 alpha is halfway up at 0.5, at frame 4
    // it is 1, and only then does x go from 100 to 0, passing 50 at frame 6.
    while (frame < r.frame) {
      // Raised before the step, so that hooks record the frame they fire in.
      ++frame;
      Step();
    }
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_FLOAT_EQ(img->x(), r.x);
    EXPECT_FLOAT_EQ(img->alpha(), r.alpha);
  }
  EXPECT_FALSE(t->playing());
  EXPECT_EQ(completed, 1);
  using Fired = std::vector<std::pair<std::string, int>>;
  // A label at time t is passed at 1 - t: "faded" moves from frame 8 to 0, "go" from 0 to 8, and
  // "fade" in the middle stays at 4.
  EXPECT_EQ(fired, (Fired{{"faded", 0}, {"fade", 4}, {"go", 8}}));
}

TEST_F(TransitionTest, PlayTimesRunsThatManyPassesAndMinusOneForEver) {
  struct Row {
    int times, frames;
    bool playing;
    int completions, starts;
  };
  // One pass is 8 frames; a pass begins (hook "go") at each whole second.
  const Row rows[] = {
      {1, 8, false, 1, 1}, {3, 23, true, 0, 3}, {3, 24, false, 1, 3}, {-1, 200, true, 0, 200 / 8 + 1},
  };
  // Three passes need 24 frames, so at 23 the third has begun but nothing is complete. The endless
  // row has 25 passes behind it at frame 200 and starts the 26th in that same frame, hence 200 / 8
  // + 1.
  for (const Row& r : rows) {
    SCOPED_TRACE("times " + std::to_string(r.times) + ", frames " + std::to_string(r.frames));
    GComponent* slide = Make("Slide");
    Transition* t = slide->GetTransition("tMove");
    int completions = 0, starts = 0;
    t->SetHook("go", [&] { ++starts; });
    t->Play(r.times, 0, [&] { ++completions; });
    Step(r.frames);
    EXPECT_EQ(t->playing(), r.playing);
    EXPECT_EQ(completions, r.completions);
    EXPECT_EQ(starts, r.starts);
    if (r.times < 0) {
      Step(1);
      EXPECT_FLOAT_EQ(slide->GetChild("img")->x(), 25);  // one frame into a fresh pass
    }
    // Ends the endless row, which would otherwise go on running during the next ones.
    t->Stop(false);
  }
}

TEST_F(TransitionTest, StopJumpsToTheEndOrHaltsWhereItIs) {
  struct Row {
    bool setToComplete, processCallback;
    float x, alpha;
    int completions;
  };
  const Row rows[] = {
      {true, false, 100, 0, 0}, {true, true, 100, 0, 1}, {false, false, 50, 1, 0}, {false, true, 50, 1, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("setToComplete ") + (r.setToComplete ? "true" : "false") + ", processCallback " +
                 (r.processCallback ? "true" : "false"));
    GComponent* slide = Make("Slide");
    GObject* img = slide->GetChild("img");
    Transition* t = slide->GetTransition("tMove");
    int completions = 0, fades = 0;
    t->SetHook("fade", [&] { ++fades; });
    t->Play([&] { ++completions; });
    // Two frames put the move at its midpoint, x = 50, with the fade not yet begun, so a halt
    // leaves alpha at 1 while a jump to the end gives 100 and 0.
    Step(2);
    ASSERT_FLOAT_EQ(img->x(), 50);
    t->Stop(r.setToComplete, r.processCallback);
    EXPECT_FALSE(t->playing());
    EXPECT_FLOAT_EQ(img->x(), r.x);
    EXPECT_FLOAT_EQ(img->alpha(), r.alpha);
    EXPECT_EQ(completions, r.completions);
    EXPECT_EQ(fades, 0);  // a jump passes no hooks
    // Eight more frames would carry an unstopped timeline past its end, so unchanged values prove
    // that nothing is still running.
    Step(8);
    EXPECT_FLOAT_EQ(img->x(), r.x);
    EXPECT_FLOAT_EQ(img->alpha(), r.alpha);
    EXPECT_EQ(completions, r.completions);
  }
}

TEST_F(TransitionTest, ControllerPagesAndVisibilityFollowTheTimelineBothWays) {
  GComponent* panel = Make("Panel");
  GObject* badge = panel->GetChild("badge");
  Controller* state = panel->GetController("state");
  Transition* t = panel->GetTransition("tShow");
  ASSERT_NE(state, nullptr);
  ASSERT_FALSE(badge->visible());
  ASSERT_EQ(state->selectedPage(), "a");
  std::vector<std::string> pages;
  // Records each page change, so a page set twice or passed through unasked would show up in the
  // list.
  state->onChanged.Add([&] { pages.push_back(state->selectedPage()); });

  t->Play();
  // Items at time 0 take effect inside Play, before any step.
  EXPECT_TRUE(badge->visible());
  EXPECT_EQ(state->selectedPage(), "b");
  Step(3);
  EXPECT_EQ(state->selectedPage(), "b");
  Step(1);
  EXPECT_EQ(state->selectedPage(), "c");
  EXPECT_TRUE(badge->visible());
  Step(4);
  EXPECT_FALSE(badge->visible());
  EXPECT_FALSE(t->playing());
  EXPECT_EQ(pages, (std::vector<std::string>{"b", "c"}));

  // Backwards each instant restores what the item before it on its track set.
  t->PlayReverse();
  // The hide at 1 s is the first thing undone, at once, which makes the badge visible again.
  EXPECT_TRUE(badge->visible());
  EXPECT_EQ(state->selectedPage(), "c");
  Step(4);
  EXPECT_EQ(state->selectedPage(), "b");
  Step(4);
  EXPECT_FALSE(t->playing());
  // The items at time 0 have nothing before them on their tracks, so the hidden badge and page "a"
  // from before the first play do not come back.
  EXPECT_TRUE(badge->visible());
  EXPECT_EQ(state->selectedPage(), "b");
  EXPECT_EQ(pages, (std::vector<std::string>{"b", "c", "b"}));
}

TEST_F(TransitionTest, NestedTransitionPlaysItsTimesInsideTheParentsTimeline) {
  GComponent* outer = Make("Outer");
  auto* inner = outer->GetChild<GComponent>("inner");
  ASSERT_NE(inner, nullptr);
  Transition* spin = inner->GetTransition("tSpin");
  Transition* nest = outer->GetTransition("tNest");
  ASSERT_NE(spin, nullptr);
  ASSERT_NE(nest, nullptr);
  // The nested item starts at 0.25 s and lasts two runs of 0.5 s, 1.25 s in all, which is frame
  // 10.
  EXPECT_FLOAT_EQ(nest->totalDuration(), 0.25f + 2 * 0.5f);

  int completed = 0;
  nest->Play([&] { ++completed; });
  EXPECT_FALSE(spin->playing());
  struct Row {
    int frame;
    bool spinning;
    float rotation;
  };
  // The spin starts at 0.25 s and runs 0.5 s twice.
  const Row rows[] = {{2, true, 0}, {3, true, 22.5f}, {4, true, 45}, {8, true, 45}, {10, false, 90}};
  int frame = 0;
  // The spin turns 90 degrees in four frames, starting at frame 2. Frame 3 is a quarter of the
  // way, 22.5. The second run begins at frame 6, so frame 8 shows 45 again, and frame 10 ends both
  // timelines at 90.
  for (const Row& r : rows) {
    Step(r.frame - frame);
    frame = r.frame;
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(spin->playing(), r.spinning);
    EXPECT_FLOAT_EQ(inner->rotation(), r.rotation);
  }
  EXPECT_FALSE(nest->playing());
  EXPECT_EQ(completed, 1);

  // Stopping the parent at its end finishes the nested one too.
  nest->Play();
  // One frame into the first spin, so the jump to 90 below has to come from stopping the parent.
  Step(3);
  ASSERT_TRUE(spin->playing());
  nest->Stop(true);
  EXPECT_FALSE(spin->playing());
  EXPECT_FLOAT_EQ(inner->rotation(), 90);
}

TEST_F(TransitionTest, AutoPlayRunsWhileTheOwnerIsOnTheStage) {
  GComponent* blink = Make("Blink", false);
  GObject* dot = blink->GetChild("dot");
  Transition* t = blink->GetTransition("tLoop");
  ASSERT_TRUE(t->autoPlay());
  EXPECT_EQ(t->autoPlayTimes(), -1);
  // Creating the component is not enough to start an automatic transition; entering the stage is.
  EXPECT_FALSE(t->playing());
  Step(2);
  EXPECT_FLOAT_EQ(dot->alpha(), 1);

  GRoot::inst().AddChild(blink);
  EXPECT_TRUE(t->playing());
  Step(2);
  EXPECT_FLOAT_EQ(dot->alpha(), 0.5f);

  GRoot::inst().RemoveChild(blink);
  EXPECT_FALSE(t->playing());
  Step(2);
  // Leaving the stage halts the transition where it is: alpha stays at 0.5 and is neither reset
  // nor run to its end.
  EXPECT_FLOAT_EQ(dot->alpha(), 0.5f);

  GRoot::inst().AddChild(blink);  // from the start again
  EXPECT_TRUE(t->playing());
  EXPECT_FLOAT_EQ(dot->alpha(), 1);
  // Two passes of 0.5 s are over at 1 s, and 0.25 s into the third shows the same 0.5 as in the
  // first.
  Step(10);  // 1.25 s: into its third pass
  EXPECT_TRUE(t->playing());
  EXPECT_FLOAT_EQ(dot->alpha(), 0.5f);
}

TEST_F(TransitionTest, DisposingTheOwnerMidPlayStopsEveryWriteAndCallback) {
  for (bool fromHook : {false, true}) {
    SCOPED_TRACE(fromHook ? "disposed by its own hook" : "disposed between frames");
    GComponent* slide = Make("Slide");
    kept.clear();  // the stage holds it alone, so it is freed at the flush
    std::weak_ptr<GObject> weak = slide->self();
    Transition* t = slide->GetTransition("tMove");
    int hooks = 0, completions = 0;
    t->SetHook("go", [&] { ++hooks; });
    // Copies the slide pointer and fromHook, and in the second round disposes the owner while its
    // own timeline is in the middle of an update.
    t->SetHook("fade", [&hooks, slide, fromHook] {
      ++hooks;
      if (fromHook) slide->Dispose();
    });
    t->SetHook("faded", [&] { ++hooks; });
    t->Play([&] { ++completions; });
    Step(2);
    // Two frames have passed only "go". Two more reach "fade" at 0.5 s, which disposes the owner,
    // so the hook count is 2 in this round and 1 in the other.
    if (fromHook) Step(2);
    else slide->Dispose();
    int hooksAtDispose = hooks;
    EXPECT_EQ(hooksAtDispose, fromHook ? 2 : 1);
    // From here on slide and t no longer point at live objects, so the checks below use only the
    // counters, the weak pointer and the tween count.
    FlushDisposed();
    EXPECT_TRUE(weak.expired());  // freed: a later write would be a use after free
    Step(16);
    EXPECT_EQ(hooks, hooksAtDispose);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tween::Tweens::Count(), 0);
  }
}

TEST_F(TransitionTest, OnCompleteMayPlayTheSameTransitionAgain) {
  GComponent* slide = Make("Slide");
  GObject* img = slide->GetChild("img");
  Transition* t = slide->GetTransition("tMove");
  int runs = 0;
  // The callback refers to itself by reference, so it must outlive the transition's last use of
  // it. The first two completions start another pass and the third does not, which ends the chain
  // at frame 24.
  std::function<void()> again = [&] {
    ++runs;
    if (runs < 3) {
      t->Play(again);
      EXPECT_FLOAT_EQ(img->x(), 0);  // restarted at once
      EXPECT_FLOAT_EQ(img->alpha(), 0);  // the fade item has not started yet
    }
  };
  t->Play(again);
  Step(8);
  EXPECT_EQ(runs, 1);
  // The callback ran inside the eighth step, and finishing that step must not clear the state of
  // the pass it started.
  EXPECT_TRUE(t->playing());
  Step(8);
  EXPECT_EQ(runs, 2);
  Step(8);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(t->playing());
  Step(8);
  EXPECT_EQ(runs, 3);
}

TEST_F(TransitionTest, HookMayStopOrReplayItsTransition) {
  enum class Action { Halt, Complete, Replay };
  struct Row {
    const char* name;
    Action action;
    bool playing;
    float x, alpha;
    int completions;
  };
  const Row rows[] = {{"stop where it is", Action::Halt, false, 100, 1, 0},
                      {"stop at the end with the callback", Action::Complete, false, 100, 0, 1},
                      {"play again", Action::Replay, true, 0, 1, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    GComponent* slide = Make("Slide");
    GObject* img = slide->GetChild("img");
    Transition* t = slide->GetTransition("tMove");
    int completions = 0, fades = 0;
    // Runs in the middle of the step that passes 0.5 s. Only the first fade replays, so the second
    // pass can run through to its end.
    t->SetHook("fade", [&, t] {
      ++fades;
      if (r.action == Action::Halt) t->Stop(false);
      if (r.action == Action::Complete) t->Stop(true, true);
      if (r.action == Action::Replay && fades == 1) t->Play();
    });
    t->Play([&] { ++completions; });
    Step(4);  // the fade item starts at 0.5 s
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(t->playing(), r.playing);
    // For the replay this must be 0: Play wrote the start value inside the hook, and the rest of
    // the old pass may not put 100 over it.
    EXPECT_FLOAT_EQ(img->x(), r.x);
    EXPECT_FLOAT_EQ(img->alpha(), r.alpha);
    EXPECT_EQ(completions, r.completions);
    Step(2);
    if (!r.playing) {
      EXPECT_FLOAT_EQ(img->alpha(), r.alpha);
    } else {
      EXPECT_FLOAT_EQ(img->x(), 50);  // the replayed pass goes on; its old callback is dropped
    }
    // Enough frames for a replayed pass to finish, so a late call of the dropped callback would be
    // counted.
    Step(16);
    EXPECT_EQ(completions, r.completions);
    t->Stop(false);
  }
}

TEST_F(TransitionTest, EveryTweenKindReachesItsValues) {
  using Read = std::function<Vec2(GObject&)>;
  struct Row {
    const char* transition;
    // Packs the property under test into two numbers so that one comparison serves every row; a
    // single value leaves the other part constant.
    Read read;
    Vec2 mid, end;
  };
  const Read xy = [](GObject& o) { return o.xy(); };
  // The box starts at (10,20), 40x40, black, in a 400x200 component.
  const Row rows[] = {
      {"tSize", [](GObject& o) { return o.size(); }, {60, 50}, {80, 60}},
      {"tScale", [](GObject& o) { return Vec2{o.scaleX(), o.scaleY()}; }, {1.5f, 2}, {2, 3}},
      {"tPivot", [](GObject& o) { return o.pivot(); }, {0.5f, 0.25f}, {1, 0.5f}},
      {"tRotation", [](GObject& o) { return Vec2{o.rotation(), 0}; }, {90, 0}, {180, 0}},
      {"tColor", [](GObject& o) { return Vec2{o.color().r, o.color().a}; }, {0.5f, 1}, {1, 1}},
      {"tPercent", xy, {100, 25}, {200, 50}},
      {"tRelative", xy, {25, 15}, {40, 10}},
      {"tKeepX", xy, {10, 50}, {10, 80}},
      {"tEase", xy, {25, 0}, {100, 0}},  // InQuad: a quarter of the way at half time
  };
  // Mid values are taken after four of eight frames. "tPercent" ends at 50% of 400 and 25% of 200,
  // (200, 50). "tRelative" adds (30, -10) to (10, 20), giving (25, 15) halfway and (40, 10) at the
  // end. "tEase" squares the half: 0.25 * 100 = 25.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.transition);
    // A fresh component for each row, because the relative and single axis moves depend on where
    // the box stands at the start.
    GComponent* kinds = Make("Kinds");
    GObject* box = kinds->GetChild("box");
    Transition* t = kinds->GetTransition(r.transition);
    ASSERT_NE(t, nullptr);
    t->Play();
    Step(4);
    Vec2 mid = r.read(*box);
    EXPECT_NEAR(mid.x, r.mid.x, 1e-4);
    EXPECT_NEAR(mid.y, r.mid.y, 1e-4);
    Step(4);
    Vec2 end = r.read(*box);
    EXPECT_NEAR(end.x, r.end.x, 1e-4);
    EXPECT_NEAR(end.y, r.end.y, 1e-4);
    EXPECT_FALSE(t->playing());
  }
}

TEST_F(TransitionTest, ShakeJigglesWithinItsAmplitudeAndPutsTheTargetBack) {
  for (bool stopEarly : {false, true}) {
    SCOPED_TRACE(stopEarly ? "stopped mid-shake" : "played to the end");
    GComponent* kinds = Make("Kinds");
    GObject* box = kinds->GetChild("box");
    Transition* t = kinds->GetTransition("tShake");
    t->Play();
    bool moved = false;
    // Seven steps of 1/16 s reach 0.4375 s, and the two after the loop reach 0.5625 s, when the
    // shake has to be over. The early case stops after three.
    for (int i = 0; i < (stopEarly ? 3 : 7); ++i) {
      Step(1, 1.0f / 16, 1.0f / 16);
      Vec2 d = box->xy() - Vec2{10, 20};
      EXPECT_LE(std::fabs(d.x), 5.0f);
      EXPECT_LE(std::fabs(d.y), 5.0f);
      // Collected over all steps, so a single frame without an offset does not fail the test.
      moved = moved || d != Vec2{};
    }
    EXPECT_TRUE(moved);
    if (stopEarly) t->Stop(false);
    else Step(2, 1.0f / 16, 1.0f / 16);
    EXPECT_FALSE(t->playing());
    // The shake adds an offset to the position, so ending it has to take the offset off again,
    // after an early halt as well as at the end.
    EXPECT_NEAR(box->x(), 10, 1e-4);
    EXPECT_NEAR(box->y(), 20, 1e-4);
  }
}

TEST_F(TransitionTest, SetValueAndSetTargetChangeItemsAtRunTime) {
  GComponent* slide = Make("Slide");
  GObject* img = slide->GetChild("img");
  GObject* other = slide->GetChild("other");
  Transition* t = slide->GetTransition("tMove");
  // The numbers are the start and the vector is the end, so two frames into the move img is
  // halfway between (10, 20) and (210, 40), at (110, 30).
  ASSERT_TRUE(t->SetValue("go", 10, 20, Vec2{210, 40}));
  ASSERT_TRUE(t->SetValue("fade", 0.5f, 0.25f));
  t->Play();
  Step(2);
  EXPECT_EQ(img->xy(), (Vec2{110, 30}));
  t->Stop();
  EXPECT_EQ(img->xy(), (Vec2{210, 40}));
  EXPECT_FLOAT_EQ(img->alpha(), 0.25f);

  ASSERT_TRUE(t->SetTarget("go", other));
  // Moved away from the end value, so a write to the former target would be noticed.
  img->SetXY(0, 0);
  t->Play();
  t->Stop();
  EXPECT_EQ(other->xy(), (Vec2{210, 40}));
  EXPECT_EQ(img->xy(), (Vec2{0, 0}));

  // A chosen target that goes away is skipped; null goes back to the named child.
  other->Dispose();
  t->Play();
  Step(2);
  EXPECT_EQ(img->xy(), (Vec2{0, 0}));
  ASSERT_TRUE(t->SetTarget("go", nullptr));
  t->Play();
  EXPECT_EQ(img->xy(), (Vec2{10, 20}));

  // The capture has to exist before the call whose warning it checks. An unknown label changes
  // nothing and returns false.
  platform::LogCapture log;
  EXPECT_FALSE(t->SetValue("nothing", 1));
  EXPECT_TRUE(log.Contains("nothing", platform::LogLevel::Warning));
}

TEST_F(TransitionTest, DelayAndTimeScales) {
  struct Row {
    const char* name;
    float delay, timeScale;
    bool ignoreEngineTimeScale;
    float scaledDt;
    int frames;
    float x;
  };
  const Row rows[] = {
      {"a delay writes nothing before it ends", 0.25f, 1, false, kFrame, 1, 30},
      {"the frame past the delay counts", 0.25f, 1, false, kFrame, 3, 25},
      {"timeScale speeds it up", 0, 2, false, kFrame, 1, 50},
      {"engine time scale 0 freezes it", 0, 1, false, 0, 4, 0},
      {"unless it ignores the engine time scale", 0, 1, true, 0, 1, 25},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    GComponent* slide = Make("Slide");
    GObject* img = slide->GetChild("img");
    // Neither 0 nor any expected moving value, so x = 30 after a step proves that the delayed play
    // has not written its start value yet.
    img->SetXY(30, 30);
    Transition* t = slide->GetTransition("tMove");
    t->SetTimeScale(r.timeScale);
    t->SetIgnoreEngineTimeScale(r.ignoreEngineTimeScale);
    t->Play(1, r.delay);
    // Three frames are 0.375 s; less the 0.25 s delay that leaves 0.125 s and x = 25. A time scale
    // of 2 doubles one frame to 0.25 s, x = 50. With scaled time at 0 the start value is written
    // but never advances.
    Step(r.frames, r.scaledDt, kFrame);
    EXPECT_FLOAT_EQ(img->x(), r.x);
    EXPECT_TRUE(t->playing());
    t->Stop(false);
  }
}

TEST_F(TransitionTest, SoundItemPlaysThroughAudioUnlessButtonSoundsAreOff) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "pc_transition_XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer, and
  // tmpl holds the real directory name afterwards.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  std::filesystem::path dir = tmpl;
  std::filesystem::create_directories(dir / "Sound");
  {
    auto bytes = audio::test::MakeWav({});
    // The stream closes at the end of this block, so the file is complete before the sound is
    // loaded.
    std::ofstream f(dir / "Sound/pop.wav", std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  auto& res = platform::Resources::Instance();
  // The temporary directory goes in front and the existing roots stay behind it, so the fixture
  // package can still be found.
  std::vector<std::filesystem::path> dirs{dir};
  for (auto& r : res.roots()) dirs.push_back(r);
  res.SetRoots(dirs);
  audio::RegisterAudioLoaders();
  auto& sys = audio::AudioSystem::Instance();
  ASSERT_TRUE(sys.Init(true));
  sys.SetVolume(1);
  sys.SetMute(false);

  GComponent* slide = Make("Slide");
  auto owned = std::make_unique<Transition>(slide);
  owned->name = "tSound";
  TransitionItem pop;
  // Two frames in, so the first step of each round can show that nothing sounds early.
  pop.time = 0.25f;
  pop.type = TransitionAction::Sound;
  pop.start.text = "Sound/pop";
  pop.start.volume = 0.5f;
  owned->AddItem(pop);
  Transition* t = slide->AddTransition(std::move(owned));

  auto loudest = [&] {
    float v = 0;
    // Effect channels are numbered from 1 up to and including kEffectChannels.
    for (int ch = 1; ch <= audio::AudioSystem::kEffectChannels; ++ch) v = std::max(v, sys.channelVolume(ch));
    return v;
  };
  struct Row {
    bool enabled;
    int sounding;
  };
  UIConfig::buttonSoundVolumeScale = 0.5f;
  for (const Row& r : {Row{true, 1}, Row{false, 0}}) {
    SCOPED_TRACE(r.enabled ? "button sounds on" : "button sounds off");
    UIConfig::buttonSoundEnabled = r.enabled;
    sys.Update(1);  // whatever played before has ended
    t->Play();
    Step(1);
    EXPECT_EQ(sys.busyEffectChannels(), 0);
    Step(1);
    EXPECT_EQ(sys.busyEffectChannels(), r.sounding);
    if (r.sounding) {
      // The item's volume of 0.5 times the button sound scale of 0.5 gives 0.25; the master volume
      // of 1 leaves it unchanged.
      EXPECT_NEAR(loudest(), 0.25f, 1.0f / 128);
    }
  }
  // These settings are static and would carry over into later tests.
  UIConfig::buttonSoundEnabled = true;
  UIConfig::buttonSoundVolumeScale = 1;
  sys.Shutdown();
  res.ClearCache();
  std::filesystem::remove_all(dir);
}

TEST_F(TransitionTest, PackageProblemsAreWarningsNotFailures) {
  // Starts before the package is added, so warnings raised while loading are caught too.
  platform::LogCapture log;
  UIPackage* pkg = UIPackage::AddPackageFromText(R"(
    <package name="Broken">
      <component name="C" size="10,10">
        <graph name="a" size="10,10" shape="rect"/>
        <transition name="t1">
          <item type="Wobble" target="a"/>
          <item type="XY" target="ghost" start="0,0" end="1,1" duration="1"/>
          <item type="Alpha" target="a" start="1" end="0" duration="1" ease="Quadratic"/>
        </transition>
      </component>
    </package>)",
                                                 "Ui/Broken");
  ASSERT_NE(pkg, nullptr);
  auto c = UIPackage::CreateObject<GComponent>("Broken", "C");
  ASSERT_NE(c, nullptr);
  Transition* t = c->GetTransition("t1");
  ASSERT_NE(t, nullptr);
  // The item of unknown type is dropped, while the one whose target is missing keeps its place.
  // The Alpha item is therefore at index 1, where its ease is read below.
  EXPECT_EQ(t->numItems(), 2);
  EXPECT_TRUE(log.Contains("Wobble", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("ghost", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("Quadratic", platform::LogLevel::Warning));
  GRoot::inst().AddChild(c);
  t->Play();
  Step(8);  // the missing target is skipped; the rest plays
  EXPECT_FLOAT_EQ(c->GetChild("a")->alpha(), 0);
  EXPECT_EQ(t->item(1).ease, tween::Ease::OutQuad);  // the default stands
}

}  // namespace
}  // namespace gui
