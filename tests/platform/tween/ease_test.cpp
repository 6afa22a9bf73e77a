/*
 * Checks the easing curves in three ways: against values computed by hand, at and beyond the ends
 * of the time range, and through the symmetries that tie the In, Out and InOut forms together. The
 * symmetry checks compare Evaluate with itself, so they would miss an error shared by a whole
 * family; the table of known points pins the actual shapes.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using tween::Ease;
using tween::Evaluate;

namespace {

// Kept by hand: an ease that is not listed here skips the endpoint and clamping checks.
const std::vector<Ease> kAll = {
    Ease::Linear,     Ease::InQuad,    Ease::OutQuad,      Ease::InOutQuad,  Ease::InCubic,
    Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,
    Ease::InSine,     Ease::OutSine,   Ease::InOutSine,    Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,  Ease::InBack,    Ease::OutBack,      Ease::InOutBack,  Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
};

// One sample of a curve. The expected value is a double, so the closed forms keep their precision
// until the comparison with its 1e-5 tolerance.
struct Point {
  Ease ease;
  float t;
  double expected;
};

// Values worked out from the curves' closed forms.
const Point kPoints[] = {
    {Ease::Linear, 0.3f, 0.3},
    {Ease::InQuad, 0.5f, 0.25},
    {Ease::OutQuad, 0.5f, 0.75},
    {Ease::InOutQuad, 0.25f, 0.125},
    {Ease::InOutQuad, 0.75f, 0.875},
    {Ease::InCubic, 0.5f, 0.125},
    {Ease::OutCubic, 0.5f, 0.875},
    {Ease::InOutCubic, 0.25f, 0.0625},
    {Ease::InQuart, 0.5f, 0.0625},
    {Ease::OutQuart, 0.5f, 0.9375},
    {Ease::InOutQuart, 0.25f, 0.03125},
    {Ease::InSine, 0.5f, 1 - std::sqrt(0.5)},
    {Ease::OutSine, 0.5f, std::sqrt(0.5)},
    {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5)) / 2},
    {Ease::InExpo, 0.5f, 1.0 / 32},
    {Ease::OutExpo, 0.5f, 1 - 1.0 / 32},
    {Ease::InOutExpo, 0.25f, 1.0 / 64},
    {Ease::InBack, 0.5f, 2.70158 / 8 - 1.70158 / 4},  // dips below 0
    {Ease::OutBack, 0.5f, 1 - 2.70158 / 8 + 1.70158 / 4},  // overshoots 1
    {Ease::InElastic, 0.5f, -1.0 / 64},  // -2^-5 * sin(pi/6)
    {Ease::OutElastic, 0.5f, 1 + 1.0 / 64},
    {Ease::OutBounce, 0.5f, 0.765625},  // second bounce: 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75
    {Ease::InBounce, 0.5f, 0.234375},
    {Ease::OutBounce, 0.2f, 7.5625 * 0.04},  // first arc
    {Ease::OutBounce, 1.0f, 1.0},
};

TEST(Ease, KnownPoints) {
  for (const auto& p : kPoints)
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5) << tween::EaseName(p.ease) << " at " << p.t;
}

// Compares exactly, with no tolerance, so that a finished tween lands on its end value. Back and
// Elastic may leave the 0 to 1 range midway, yet they too must give exactly 0 and 1 here, and hold
// those values for times outside the range.
TEST(Ease, EveryEaseIsExactAtBothEndsAndClampsOutside) {
  for (Ease e : kAll) {
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << tween::EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << tween::EaseName(e);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << tween::EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f) << tween::EaseName(e);
  }
}

// Out is In played backwards, and InOut is In on the first half, Out on the second.
TEST(Ease, FamiliesMirrorEachOther) {
  // Each row must be ordered In, Out, InOut, because the checks below pick the curves by index.
  // Linear has no such family and is left out.
  const Ease families[][3] = {
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},       {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : families) {
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      // For OutQuad at 0.3 this expects 1 - 0.7^2 = 0.51.
      EXPECT_NEAR(Evaluate(f[1], t), 1 - Evaluate(f[0], 1 - t), 1e-5) << tween::EaseName(f[1]) << " at " << t;
    }
    // The two halves have to meet in the middle, and this holds for Back and Elastic as well.
    EXPECT_NEAR(Evaluate(f[2], 0.5f), 0.5, 1e-5) << tween::EaseName(f[2]);
    // Back and Elastic scale their curve for the InOut halves, so only the plain ones match exactly.
    if (f[0] != Ease::InBack && f[0] != Ease::InElastic) {
      // The first half runs In at double speed and half height: InOutQuad at 0.2 is 0.4^2 / 2 =
      // 0.08.
      EXPECT_NEAR(Evaluate(f[2], 0.2f), Evaluate(f[0], 0.4f) / 2, 1e-5) << tween::EaseName(f[2]);
      // The second half runs Out from local time 2 * 0.8 - 1 = 0.6, giving 0.5 + 0.84 / 2 = 0.92
      // for InOutQuad.
      EXPECT_NEAR(Evaluate(f[2], 0.8f), 0.5 + Evaluate(f[1], 0.6f) / 2, 1e-5) << tween::EaseName(f[2]);
    }
  }
}

}  // namespace
