/*
 * Checks that the play clock counts seconds only while no reason holds it. Play turns a script of
 * words into calls on the clock; the parameterised test then compares seconds and holds with the
 * table row and ticks once more to see whether time moves. The clock there is built with kSolved
 * as a lasting reason, while the last test builds one without.
 */
#include "playkit/play_clock.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using game::playkit::PlayClock;

// One bit per reason, so several can be held at once and compared as one mask.
constexpr unsigned kA = 1u << 0, kB = 1u << 1, kSolved = 1u << 2;

unsigned Reason(char c) { return c == 'A' ? kA : c == 'B' ? kB : kSolved; }

// Words: "+A" holds A, "-A" lifts it, "t" is one second of play, "=40" sets the
// seconds (a continued game). S is the lasting reason.
void Play(PlayClock& clock, const std::string& script) {
  std::istringstream words(script);
  // A word that is neither "t" nor starts with "=" is a hold or a lift: '+' holds, other signs
  // lift.
  for (std::string w; words >> w;) {
    if (w == "t")
      clock.Tick();
    else if (w[0] == '=')
      clock.SetSeconds(static_cast<uint32_t>(std::stoul(w.substr(1))));
    else
      clock.Hold(Reason(w[1]), w[0] == '+');
  }
}

struct Case {
  const char* name;
  const char* script;
  uint32_t seconds;
  unsigned holds;
};

class PlayClockTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlayClockTest, CountsOnlyWhileNothingHolds) {
  const Case& c = GetParam();
  PlayClock clock(kSolved);
  Play(clock, c.script);
  EXPECT_EQ(clock.seconds(), c.seconds);
  EXPECT_EQ(clock.holds(), c.holds);
  EXPECT_EQ(clock.running(), c.holds == 0);
  // The next second counts exactly when nothing holds.
  EXPECT_EQ(clock.Tick(), c.holds == 0);
  // The Tick just above has already moved a free clock on, hence the one extra second.
  EXPECT_EQ(clock.seconds(), c.seconds + (c.holds == 0 ? 1 : 0));
}

// Holds are bits, not counts, so "+A +A -A" runs again. In "t +A t +B t -A t -B t" only the first
// and last ticks find no hold, which gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayClockTest,
    ::testing::Values(Case{"RunsFree", "t t t", 3, 0},
                      Case{"FrozenWhileHeld", "t +A t t t", 1, kA},
                      Case{"LiftingOneLeavesTheOther", "+A +B -A t t", 0, kB},
                      Case{"LiftingTheOtherFirst", "+A +B -B t", 0, kA},
                      Case{"LiftingEveryReasonRuns", "+A +B -A -B t", 1, 0},
                      Case{"NestedHoldsInAnyOrder", "t +A t +B t -A t -B t", 2, 0},
                      Case{"HoldingTwiceNeedsOneLift", "+A +A -A t", 1, 0},
                      Case{"LiftingWhatIsNotHeldChangesNothing", "+A -B t", 0, kA},
                      Case{"LiftingWithNoHoldKeepsRunning", "-B t", 1, 0},
                      Case{"LastingReasonStays", "t +S -S t", 1, kSolved},
                      Case{"LastingReasonOutlivesTheOthers", "+S +A -A -S -B t", 0, kSolved},
                      Case{"ContinuedGameCountsOn", "=40 t +A t", 41, kA}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayClock, WithoutLastingReasonsEveryHoldLifts) {
  PlayClock clock;
  clock.Hold(kSolved, true);
  clock.Hold(kSolved, false);
  EXPECT_TRUE(clock.running());
  EXPECT_TRUE(clock.Tick());
}

}  // namespace
