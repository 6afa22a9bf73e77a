#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

using tween::Ease;
using tween::LoopType;
using tween::To;
using tween::Tweener;
using tween::Tweens;

namespace {

// Every test starts and ends with no tween alive in the process-wide list.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::KillAll(); }
  void TearDown() override { Tweens::KillAll(); }
  static void Step(float dt) { Tweens::Update(dt, dt); }
};

// A float that records every write.
struct Probe {
  float value = 0;
  int writes = 0;
  Tweener To(float end, float duration) {
    return tween::To<float>([this] { return value; },
                            [this](float v) {
                              value = v;
                              ++writes;
                            },
                            end, duration);
  }
};

TEST_F(TweenTest, FloatTweenHitsTheEasedValueEveryFrame) {
  struct Case {
    const char* name;
    bool setEase;
    Ease ease;
    std::vector<float> expected;  // after each 0.25 s frame, tweening 10 -> 20 over 1 s
  };
  const Case cases[] = {
      {"Linear", true, Ease::Linear, {12.5f, 15, 17.5f, 20}},
      {"InCubic", true, Ease::InCubic, {10.15625f, 11.25f, 14.21875f, 20}},
      {"default is OutQuad", false, Ease::Linear, {14.375f, 17.5f, 19.375f, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Probe p;
    p.value = 10;
    auto t = p.To(20, 1);
    if (c.setEase) t.SetEase(c.ease);
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Step(0.25f);
      EXPECT_FLOAT_EQ(p.value, c.expected[i]) << "frame " << i;
    }
    EXPECT_EQ(p.writes, 4);
    EXPECT_FALSE(t.IsActive());  // auto-killed once complete
    Step(0.25f);
    EXPECT_EQ(p.writes, 4);
  }
}

TEST_F(TweenTest, IntVectorAndColorInterpolate) {
  int n = 0;
  platform::Vec2 v{0, 0};
  platform::Color c{0, 0, 0, 0};
  To<int>([&] { return n; }, [&](int x) { n = x; }, 10, 1).SetEase(Ease::Linear);
  To<platform::Vec2>([&] { return v; }, [&](platform::Vec2 x) { v = x; }, {4, -8}, 1).SetEase(Ease::Linear);
  To<platform::Color>([&] { return c; }, [&](platform::Color x) { c = x; }, {1, 0.5f, 0.25f, 1}, 1)
      .SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_EQ(n, 3);  // 2.5 rounds away from zero
  EXPECT_EQ(v, (platform::Vec2{1, -2}));
  Step(0.25f);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(v, (platform::Vec2{2, -4}));
  EXPECT_EQ(c, (platform::Color{0.5f, 0.25f, 0.125f, 0.5f}));
  Step(0.5f);
  EXPECT_EQ(n, 10);
  EXPECT_EQ(c, (platform::Color{1, 0.5f, 0.25f, 1}));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  Probe p;
  p.value = 5;
  p.To(10, 1).SetEase(Ease::Linear).SetRelative();
  Step(0.5f);
  EXPECT_FLOAT_EQ(p.value, 10);
  Step(0.5f);
  EXPECT_FLOAT_EQ(p.value, 15);
}

// The start value is read when the delay is over, not when the tween is made.
TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueAtThatMoment) {
  Probe p;
  int starts = 0;
  p.To(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
  Step(0.25f);
  EXPECT_EQ(p.writes, 0);
  EXPECT_EQ(starts, 0);
  p.value = 2;  // something else moved it meanwhile
  Step(0.25f);  // the delay ends exactly here
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(p.value, 2);
  Step(0.25f);
  EXPECT_FLOAT_EQ(p.value, 4);
  Step(0.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(p.value, 10);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // 0 -> 1 over 1 s, two loops, 0.25 s frames
  };
  const Case cases[] = {
      // At an exact loop boundary the next loop has begun.
      {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
      {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
      {LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Probe p;
    int steps = 0, completes = 0;
    auto t = p.To(1, 1).SetEase(Ease::Linear).SetLoops(2, c.type);
    t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Step(0.25f);
      EXPECT_FLOAT_EQ(p.value, c.expected[i]) << "frame " << i;
      EXPECT_EQ(steps, i < 3 ? 0 : i < 7 ? 1 : 2) << "frame " << i;
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopsKeepGoing) {
  Probe p;
  int steps = 0, completes = 0;
  auto t = p.To(1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  for (int i = 0; i < 1001; ++i) Step(0.25f);  // 250 loops and a quarter
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(Tweens::Count(), 1);
  EXPECT_EQ(steps, 250);
  EXPECT_EQ(t.CompletedLoops(), 250);
  EXPECT_EQ(completes, 0);
  EXPECT_FLOAT_EQ(p.value, 0.25f);  // an even loop, going forward again
  EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
  EXPECT_TRUE(std::isinf(t.Duration()));

  // Completing an endless tween finishes the loop it is in.
  t.Complete();
  EXPECT_FLOAT_EQ(p.value, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbackOrder) {
  struct Case {
    float duration;
    float delay;
    int frames;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Zero delay and zero duration finish on the very first update.
      {0, 0, 1, {"start", "update", "step", "complete", "kill"}},
      {0.5f, 0, 2, {"start", "update", "update", "step", "complete", "kill"}},
      {0.5f, 0.25f, 3, {"start", "update", "update", "update", "step", "complete", "kill"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    std::vector<std::string> calls;
    Probe p;
    p.To(1, c.duration)
        .SetDelay(c.delay)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    for (int i = 0; i < c.frames; ++i) Step(0.25f);
    EXPECT_EQ(calls, c.expected);
    EXPECT_FLOAT_EQ(p.value, 1);
    Step(0.25f);
    EXPECT_EQ(calls.size(), c.expected.size());
  }
}

TEST_F(TweenTest, KillCompleteAndRestart) {
  enum Action { KillOnly, KillAndComplete, CompleteOnly, CompleteKeep };
  struct Case {
    const char* name;
    Action action;
    float value;  // right after the action, from 0.5 through 0 -> 1
    int completes, kills;
    bool active;
  };
  const Case cases[] = {
      {"Kill(false)", KillOnly, 0.5f, 0, 1, false},
      {"Kill(true)", KillAndComplete, 1, 1, 1, false},
      {"Complete", CompleteOnly, 1, 1, 1, false},
      {"Complete, auto-kill off", CompleteKeep, 1, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Probe p;
    int completes = 0, kills = 0;
    auto t = p.To(1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    if (c.action == CompleteKeep) t.SetAutoKill(false);
    Step(0.5f);
    switch (c.action) {
      case KillOnly: t.Kill(); break;
      case KillAndComplete: t.Kill(true); break;
      case CompleteOnly:
      case CompleteKeep: t.Complete(); break;
    }
    EXPECT_FLOAT_EQ(p.value, c.value);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(kills, c.kills);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_FALSE(t.IsPlaying());
    int writes = p.writes;
    Step(0.25f);
    EXPECT_EQ(p.writes, writes);

    // Only a tween still alive can play again, from its original start value.
    t.Restart();
    if (c.active) {
      EXPECT_FLOAT_EQ(p.value, 0);
      Step(0.25f);
      EXPECT_FLOAT_EQ(p.value, 0.25f);
      EXPECT_TRUE(t.IsPlaying());
    } else {
      EXPECT_EQ(p.writes, writes);
    }
  }
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillStarts) {
  Probe p;
  p.value = 3;
  std::vector<std::string> calls;
  auto t = p.To(1, 1).SetDelay(5).OnStart([&] { calls.push_back("start"); }).OnComplete([&] {
    calls.push_back("complete");
  });
  Step(0.25f);
  t.Complete();
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
  EXPECT_FLOAT_EQ(p.value, 1);
}

TEST_F(TweenTest, PauseAndPlay) {
  Probe p;
  auto t = p.To(1, 1).SetEase(Ease::Linear);
  Step(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Step(0.25f);
  EXPECT_FLOAT_EQ(p.value, 0.25f);
  t.Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(p.value, 0.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, KillByTargetReachesIntoSequences) {
  int a = 0, b = 0;
  Probe p1, p2, p3;
  p1.To(1, 1).SetTarget(&a);
  p2.To(1, 1).SetTarget(&b);
  auto inner = p3.To(1, 1).SetTarget(&a);
  auto seq = tween::NewSequence().Append(inner);
  EXPECT_TRUE(Tweens::IsTweening(&a));
  EXPECT_EQ(Tweens::Count(), 3);  // the nested tween counts as part of its sequence
  Step(0.25f);
  EXPECT_EQ(Tweens::Kill(&a), 2);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening(&b));
  int w1 = p1.writes, w3 = p3.writes;
  Step(0.25f);
  EXPECT_EQ(p1.writes, w1);
  EXPECT_EQ(p3.writes, w3);
  EXPECT_EQ(p2.writes, 2);
  EXPECT_TRUE(seq.IsActive());  // the sequence itself had no target
  EXPECT_EQ(Tweens::Count(), 2);
}

TEST_F(TweenTest, KillOwner) {
  auto life = std::make_shared<bool>(true);
  Probe p, q;
  int kills = 0;
  p.To(1, 1).SetOwner(life).OnKill([&] { ++kills; });
  q.To(1, 1);
  EXPECT_EQ(Tweens::KillOwner(life), 1);
  EXPECT_EQ(kills, 1);  // killed by hand while the owner lives: an ordinary kill
  EXPECT_EQ(Tweens::Count(), 1);
}

// Killing, completing and making tweens from inside callbacks in the middle of an
// update: run under AddressSanitizer, this fails on any touch of freed state.
TEST_F(TweenTest, KillsAndNewTweensInsideCallbacksDuringUpdateAreSafe) {
  Probe a, b, c, late;
  Tweener tb, tc;
  bool madeLate = false;
  auto ta = a.To(1, 1).OnUpdate([&] {
    tb.Kill();
    tc.Kill(true);
    if (!madeLate) {
      madeLate = true;
      late.To(1, 1).SetEase(Ease::Linear);
    }
  });
  tb = b.To(1, 1);  // made after `ta`, so ticked after it: killed before its first write
  tc = c.To(1, 1);
  // A tween that kills itself from its own setter and then carries on in it, and one
  // whose callback holds its own handle (a cycle its kill must break).
  auto self = std::make_shared<Tweener>();
  float x = 0;
  *self = To<float>([&x] { return x; },
                    [&x, self](float v) {
                      self->Kill();
                      x = v;
                    },
                    1, 1)
              .SetEase(Ease::Linear);
  auto sentinel = std::make_shared<int>(0);
  auto loop = std::make_shared<Tweener>();
  *loop = a.To(1, 1).OnStart([loop, sentinel] { loop->Kill(); });

  Step(0.25f);
  EXPECT_EQ(b.writes, 0);
  EXPECT_FLOAT_EQ(c.value, 1);
  EXPECT_EQ(late.writes, 0);  // made during the update: first ticks next frame
  EXPECT_FALSE(self->IsActive());
  EXPECT_FALSE(loop->IsActive());
  EXPECT_FLOAT_EQ(x, 0.25f);  // the setter ran to its end, once
  EXPECT_EQ(sentinel.use_count(), 1);  // the killed tween let go of its callbacks
  Step(0.25f);
  EXPECT_EQ(late.writes, 1);
  EXPECT_EQ(b.writes, 0);
  EXPECT_FLOAT_EQ(x, 0.25f);

  // Killing everything from a callback, the tween running the callback included.
  ta.OnUpdate([] { Tweens::KillAll(); });
  Step(0.25f);
  EXPECT_EQ(Tweens::Count(), 0);
  EXPECT_FALSE(ta.IsActive());
}

TEST_F(TweenTest, SequenceKilledFromItsOwnChild) {
  Probe p, q;
  auto seq = tween::NewSequence();
  int kills = 0;
  seq.Append(p.To(1, 0.5f).OnComplete([&] { seq.Kill(); })).Append(q.To(1, 0.5f)).OnKill([&] { ++kills; });
  Step(0.75f);
  EXPECT_FLOAT_EQ(p.value, 1);
  EXPECT_EQ(q.writes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, OnlyUntickedTweensJoinASequence) {
  platform::LogCapture log;
  Probe p, q;
  auto running = p.To(1, 1).SetEase(Ease::Linear);
  Step(0.25f);
  auto seq = tween::NewSequence().Append(running);
  EXPECT_TRUE(log.Contains("Append", platform::LogLevel::Error));
  Step(0.25f);
  EXPECT_FLOAT_EQ(p.value, 0.5f);  // still on its own
  EXPECT_FLOAT_EQ(seq.Duration(), 0);

  // Nor can a sequence take items once it has started.
  log.Clear();
  seq.Append(q.To(1, 1));
  EXPECT_TRUE(log.Contains("started", platform::LogLevel::Error));
}

}  // namespace
