/*
 * Exercises single pipes with no board or solver around them. Each test builds a PipeModel from
 * type, cell index, rotation and colour, acts on it, and reads the outcome from its public fields,
 * its open exits, a refresh sink and listeners. Sinks and listeners have to be attached before the
 * call under test, since the counts are checked straight after it. The last test covers the two
 * free functions that work out how far and how long a drawn pipe turns to catch up with its model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/plumber/rules/pipe_model.h"
#include "plumber_fixture.h"

namespace game::plumber {
namespace {

using namespace testfix;

// Directions 0 to 3 are up, right, down, left, that is, clockwise from the top. Letters come out
// in that order whatever the rotation, so an elbow open to the left and the top reads "UL", never
// "LU".
std::string Exits(const PipeModel& p) {
  std::string s;
  const char* names = "URDL";
  for (int d = 0; d < 4; ++d)
    if (p.IsExitOpen(d)) s += names[d];
  return s;
}

struct CountingSink : RefreshSink {
  int requests = 0;
  void RequestRefresh() override { ++requests; }
};

TEST(PlumberPipe, ExitsFollowTheRotation) {
  struct Case {
    PipeType type;
    int rot;
    const char* exits;
  };
  // Each quarter turn moves every exit one step clockwise. The T at 0 is closed on the right, at
  // 90 at the bottom, at 180 on the left and at 270 at the top. A straight pipe repeats after 180,
  // and the DEFAULT type opens nowhere.
  const Case cases[] = {
      {S, 0, "UD"},   {S, 90, "RL"},   {S, 180, "UD"},   {S, 270, "RL"},
      {K, 0, "UR"},   {K, 90, "RD"},   {K, 180, "DL"},   {K, 270, "UL"},
      {T, 0, "UDL"},  {T, 90, "URL"},  {T, 180, "URD"},  {T, 270, "RDL"},
      {SRC, 0, "D"},  {SRC, 90, "L"},  {SRC, 180, "U"},  {SRC, 270, "R"},
      {SNK, 0, "D"},  {SNK, 90, "L"},  {SNK, 180, "U"},  {SNK, 270, "R"},
      {PipeType::DEFAULT, 90, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PipeTypeName(c.type)) + " " + std::to_string(c.rot));
    PipeModel p(c.type, 0, static_cast<float>(c.rot), W);
    EXPECT_EQ(Exits(p), c.exits);
    EXPECT_EQ(p.rotation, static_cast<float>(c.rot));
    // Other exits are listed clockwise after the entry and never include it.
    for (int e = 0; e < 4; ++e) {
      if (!p.IsExitOpen(e)) continue;
      std::vector<int> others = p.GetOtherExits(e);
      EXPECT_EQ(others.size() + 1, std::string(c.exits).size());
      // The formula gives the clockwise distance from the entry. For a T at 0 entered from the
      // left (3), up (0) is 1 step away and down (2) is 3 steps, so up must be listed first.
      for (size_t i = 1; i < others.size(); ++i) EXPECT_LT((others[i - 1] - e + 4) % 4, (others[i] - e + 4) % 4);
    }
  }
}

// Only whole quarters of the turn move the exits: 45 changes the rotation to 135 but leaves "RD"
// open. Full circles drop out, so 450 is five quarters and acts as one, and 810 is nine and does
// the same. Even a turn of 0 sends its event and asks for a refresh.
TEST(PlumberPipe, TurnsMoveExitsByWholeQuarterTurnsAndAlwaysReport) {
  struct Case {
    float turn;
    float rotation;
    const char* exits;
  };
  // An elbow at 90 opens right and down.
  const Case cases[] = {
      {90, 180, "DL"}, {360, 90, "RD"}, {450, 180, "DL"}, {45, 135, "RD"}, {0, 90, "RD"}, {810, 180, "DL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    PipeModel p(K, 3, 90, W);
    CountingSink sink;
    p.SetRefreshSink(&sink);
    std::vector<float> rotated;
    p.AddListener([&](PlumberEvent e, const PipeModel&, float arg) {
      if (e == PlumberEvent::PIPE_ROTATE) rotated.push_back(arg);
    });
    p.RotatePipe(c.turn);
    EXPECT_EQ(p.rotation, c.rotation);
    EXPECT_EQ(Exits(p), c.exits);
    EXPECT_EQ(sink.requests, 1);
    // Listeners get the turn as it was passed in, so 450 arrives as 450 and not reduced to 90.
    EXPECT_EQ(rotated, std::vector<float>{c.turn});
    // With false as second argument the pipe turns without asking the sink for a refresh, so the
    // count stays at 1.
    p.RotatePipe(c.turn, false);
    EXPECT_EQ(sink.requests, 1);
  }
}

TEST(PlumberPipe, AbsoluteTurnsGoClockwise) {
  PipeModel p(K, 0, 270, W);
  p.SetRotation(90);
  EXPECT_EQ(p.rotation, 90.0f);
  EXPECT_EQ(Exits(p), "RD");
  p.RotatePipe(90);
  // Reset returns to the rotation given at construction, here 270, not to 0.
  p.ResetRotation();
  EXPECT_EQ(p.rotation, 270.0f);
  EXPECT_EQ(Exits(p), "UL");
}

// Water colours join by their primaries: a pipe already PURPLE stays PURPLE when red
// arrives, and all three primaries make CYAN.
TEST(PlumberPipe, ColoursMixByTheirPrimaries) {
  // The event count shows how many colours the pipe took. It holds at most two different ones:
  // red, blue, green stays PURPLE with 2 events because green finds no slot. A repeated colour or
  // WHITE raises no event, but red after PURPLE does, although the result looks the same.
  struct Case {
    std::vector<PipeColor> added;
    PipeColor result;
    int events;
  };
  const Case cases[] = {
      {{R}, R, 1},         {{R, B}, PU, 2},    {{R, G}, Y, 2},     {{B, G}, C, 2},    {{R, B, G}, PU, 2},
      {{R, R}, R, 1},      {{PU, R}, PU, 2},   {{Y, R}, Y, 2},     {{PU, G}, C, 2},   {{Y, B}, C, 2},
      {{C, B, R}, C, 2},   {{W}, W, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    PipeModel p(S, 0, 0, W);
    int events = 0;
    p.AddListener([&](PlumberEvent e, const PipeModel&, float) { events += e == PlumberEvent::PIPE_COLOR_CHANGE; });
    for (PipeColor a : c.added) p.AddColor(a);
    EXPECT_EQ(p.pipeColor, c.result);
    EXPECT_EQ(events, c.events);
    for (PipeColor a : {R, B, G}) EXPECT_EQ(MixColor(a, a), a);
  }
}

TEST(PlumberPipe, ClearColorKeepsTheColourOfSourcesAndSinks) {
  PipeModel src(SRC, 0, 0, B), pipe(S, 1, 0, W);
  pipe.AddColor(R);
  // Counting begins after red was added, so both events counted below come from the two ClearColor
  // calls.
  int events = 0;
  auto count = [&](PlumberEvent e, const PipeModel&, float) { events += e == PlumberEvent::PIPE_COLOR_CHANGE; };
  src.AddListener(count);
  pipe.AddListener(count);
  src.ClearColor();
  pipe.ClearColor();
  EXPECT_EQ(src.pipeColor, B);
  EXPECT_EQ(pipe.pipeColor, W);
  EXPECT_EQ(events, 2);
  // The slots are empty again: the next colour is taken.
  EXPECT_TRUE(pipe.AddColor(G));
  EXPECT_EQ(pipe.pipeColor, G);
}

TEST(PlumberPipe, ListenerRemovedDuringASendIsSkipped) {
  PipeModel p(S, 0, 0, W);
  int first = 0, second = 0;
  // Captured by reference below, because the first listener is registered before the second one's
  // token exists.
  PipeModel::Events::Token t2 = 0;
  p.AddListener([&](PlumberEvent, const PipeModel& m, float) {
    ++first;
    // Listeners receive a const pipe, but p itself is not const, so casting is legal here. The
    // second send removes the same token again, which must do no harm.
    const_cast<PipeModel&>(m).RemoveListener(t2);
  });
  t2 = p.AddListener([&](PlumberEvent, const PipeModel&, float) { ++second; });
  p.SendEvent(PlumberEvent::ONE_PIPE_ROTATE_OVER);
  p.SendEvent(PlumberEvent::ONE_PIPE_ROTATE_OVER);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

// The drawn pipe only turns clockwise, so going from 90 to 0 takes 270 degrees and 0.3 seconds.
// Time counts whole quarters: 315 degrees are three and a half, yet also take 0.3.
TEST(PlumberPipe, ViewTurnsTakeATenthPerQuarter) {
  struct Case {
    float model, view, turn, seconds;
  };
  const Case cases[] = {{90, 0, 90, 0.1f}, {0, 90, 270, 0.3f}, {180, 180, 0, 0}, {0, 45, 315, 0.3f}};
  for (const Case& c : cases) {
    EXPECT_EQ(ViewTurn(c.model, c.view), c.turn);
    EXPECT_FLOAT_EQ(TurnSeconds(ViewTurn(c.model, c.view)), c.seconds);
  }
}

}  // namespace
}  // namespace game::plumber
