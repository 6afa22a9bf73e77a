/*
 * Checks that a sequence plays its tweens, intervals and callbacks at the right times, once, in
 * loops, backwards and nested. Scene builds one two-second timeline and kTimeline lists its state
 * after each quarter-second step; the single-pass and endless-loop tests share both, so a change
 * to one needs the same change in the other. Time moves only through Step, and steps of 0.25 are
 * exact in binary, so item boundaries are hit precisely.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tween/tween.h"

using tween::Ease;
using tween::LoopType;
using tween::Tweener;
using tween::Tweens;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  // The tween list is shared by the whole process, so leftovers from another test would be ticked
  // here and upset Tweens::Count().
  void SetUp() override { Tweens::KillAll(); }
  void TearDown() override { Tweens::KillAll(); }
  static void Step(float dt) { Tweens::Update(dt, dt); }
};

// Holds v by reference, so the float must outlive every update of the tween. The linear ease
// replaces the default one and keeps expected values proportional to time.
Tweener Linear(float& v, float end, float duration) {
  return tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
}

// Expected state after one step; callbacks is the running total, not the number fired in that
// step.
struct Row {
  float x, y, z;
  int callbacks;
};

// x: 0 -> 10 over [0, 1], then -> 20 over [1.5, 2]; y: 0 -> 4 over [0, 0.5] (joined);
// z: 0 -> 1 over [0.25, 0.75] (inserted); a callback at 1.5, after a 0.5 s interval.
const Row kTimeline[] = {
    {2.5f, 2, 0, 0},  {5, 4, 0.5f, 0}, {7.5f, 4, 1, 0}, {10, 4, 1, 0},
    {10, 4, 1, 0},    {10, 4, 1, 1},   {15, 4, 1, 1},   {20, 4, 1, 1},
};

// The values a sequence animates. Build's callbacks capture this, so a Scene must stay in place
// and alive while its sequence is updated.
struct Scene {
  float x = 0, y = 0, z = 0;
  int callbacks = 0, lastCompletes = 0;
  // Starts at a value that x never takes, so a callback that did not run is noticed.
  float xAtCallback = -1;

  // Join starts y together with the preceding x tween. Insert uses an absolute time and ends at
  // 0.75, so it does not move the sequence's end. The last Append therefore starts at 1.5, right
  // after the callback, and the total is 1 + 0.5 + 0.5 = 2.
  tween::Sequence Build() {
    auto seq = tween::NewSequence();
    seq.Append(Linear(x, 10, 1))
        .Join(Linear(y, 4, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([this] {
          ++callbacks;
          xAtCallback = x;
        })
        .Insert(0.25f, Linear(z, 1, 0.5f))
        .Append(Linear(x, 20, 0.5f).OnComplete([this] { ++lastCompletes; }));
    return seq;
  }
};

TEST_F(SequenceTest, ItemsPlayAtTheirTimes) {
  Scene s;
  int completes = 0;
  auto seq = s.Build().OnComplete([&] { ++completes; });
  EXPECT_FLOAT_EQ(seq.Duration(), 2);
  for (size_t i = 0; i < std::size(kTimeline); ++i) {
    Step(0.25f);
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(s.x, kTimeline[i].x);
    EXPECT_FLOAT_EQ(s.y, kTimeline[i].y);
    EXPECT_FLOAT_EQ(s.z, kTimeline[i].z);
    EXPECT_EQ(s.callbacks, kTimeline[i].callbacks);
  }
  EXPECT_FLOAT_EQ(s.xAtCallback, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(SequenceTest, EndlessLoopsReplayTheTimeline) {
  Scene s;
  std::vector<float> xAtLoopEnd;
  auto seq = s.Build().SetLoops(-1).OnStepComplete([&] { xAtLoopEnd.push_back(s.x); });
  for (int loop = 0; loop < 4; ++loop) {
    // Stops one row early: the eighth step reaches the loop's end, where the values have already
    // been rewound and the last row cannot be seen from outside.
    for (size_t i = 0; i + 1 < std::size(kTimeline); ++i) {
      Step(0.25f);
      SCOPED_TRACE(testing::Message() << "loop " << loop << " frame " << i);
      EXPECT_FLOAT_EQ(s.x, kTimeline[i].x);
      EXPECT_FLOAT_EQ(s.y, kTimeline[i].y);
      EXPECT_FLOAT_EQ(s.z, kTimeline[i].z);
      // Each finished loop adds one call, so in loop 2 the count goes from 2 to 3 at frame 5.
      EXPECT_EQ(s.callbacks, loop + kTimeline[i].callbacks);
    }
    Step(0.25f);  // the loop's end: played through, then the next loop starts from the top
    EXPECT_FLOAT_EQ(s.x, 0);
    EXPECT_FLOAT_EQ(s.y, 0);
    EXPECT_FLOAT_EQ(s.z, 0);
  }
  // The step callback runs before the rewind, so it still sees x at 20.
  EXPECT_EQ(xAtLoopEnd, (std::vector<float>{20, 20, 20, 20}));
  EXPECT_EQ(s.lastCompletes, 4);
  EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(SequenceTest, YoyoPlaysBackAndCrossesCallbacksBothWays) {
  float x = 0;
  std::vector<float> seen;
  auto seq = tween::NewSequence()
                 .Append(Linear(x, 10, 1))
                 .InsertCallback(0.5f, [&] { seen.push_back(x); })
                 .SetLoops(2, LoopType::Yoyo);
  // One second forward, then one back. The callback at 0.5 is crossed on the second and sixth
  // steps, with x at 5 both times.
  const float expected[] = {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0};
  for (float e : expected) {
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, e);
  }
  EXPECT_EQ(seen, (std::vector<float>{5, 5}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequenceAndPrependInterval) {
  float x = 0, y = 0;
  auto inner = tween::NewSequence().Append(Linear(x, 10, 0.5f)).Append(Linear(x, 20, 0.5f));
  // The prepended interval shifts what is already there: inner plays from 0.5 to 1.5 and y from
  // 1.5 to 2.
  auto outer = tween::NewSequence().Append(inner).Append(Linear(y, 1, 0.5f)).PrependInterval(0.5f);
  EXPECT_FLOAT_EQ(outer.Duration(), 2);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 0);
  // Time 1.25 is 0.75 into inner: its first tween is done and its second is halfway from 10 to 20.
  Step(0.75f);
  EXPECT_FLOAT_EQ(x, 15);
  Step(0.5f);
  EXPECT_FLOAT_EQ(x, 20);
  EXPECT_FLOAT_EQ(y, 0.5f);
  // The inner sequence is driven by the outer one: pausing it changes nothing.
  inner.Pause();
  Step(0.25f);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_FALSE(outer.IsActive());
}

}  // namespace
