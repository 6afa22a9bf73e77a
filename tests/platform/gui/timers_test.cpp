/*
 * Drives the shared Timers instance by hand and checks when callbacks fire, how often, and what
 * cancels them. Time advances only by the seconds given to Tick, so each case fixes its own frame
 * lengths.
 */
#include "platform/gui/timers.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui_test_support.h"

namespace gui {
namespace {

using testing::GuiTest;

TEST_F(GuiTest, RepeatingTimerFiresItsCountThenGoes) {
  int fired = 0;
  auto t = Timers::inst().Add(0.1f, 3, [&] { ++fired; });
  for (int i = 0; i < 10; ++i) Timers::inst().Tick(0.1f);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(Timers::inst().Exists(t));
}

TEST_F(GuiTest, TimerWaitsForItsIntervalAndForeverOnesKeepGoing) {
  int fired = 0;
  // A count of 0 repeats without end. Two ticks reach 0.2 s, short of 0.25; the third passes it,
  // and ten full intervals then bring the total to 11.
  auto t = Timers::inst().Add(0.25f, 0, [&] { ++fired; });
  Timers::inst().Tick(0.1f);
  Timers::inst().Tick(0.1f);
  EXPECT_EQ(fired, 0);
  Timers::inst().Tick(0.1f);
  EXPECT_EQ(fired, 1);
  for (int i = 0; i < 10; ++i) Timers::inst().Tick(0.25f);
  EXPECT_EQ(fired, 11);
  EXPECT_TRUE(Timers::inst().Remove(t));
  Timers::inst().Tick(1);
  EXPECT_EQ(fired, 11);
}

TEST_F(GuiTest, TimerRemovedByAnEarlierCallbackOfTheSameTickDoesNotFire) {
  std::vector<int> order;
  // Declared before the first callback, which captures it by reference and reads the token only at
  // the tick, after it is assigned.
  Timers::Token second = 0;
  Timers::inst().Add(0.1f, 1, [&] {
    order.push_back(1);
    Timers::inst().Remove(second);
  });
  second = Timers::inst().Add(0.1f, 1, [&] { order.push_back(2); });
  Timers::inst().Tick(0.1f);
  Timers::inst().Tick(0.1f);
  EXPECT_EQ(order, (std::vector<int>{1}));
}

TEST_F(GuiTest, TimerAddedDuringATickFirstRunsOnTheNext) {
  int updates = 0, later = 0;
  Timers::inst().AddUpdate([&] {
    if (updates++ == 0) Timers::inst().CallLater([&] { ++later; });
  });
  Timers::inst().Tick(0.02f);
  EXPECT_EQ(later, 0);
  Timers::inst().Tick(0.02f);
  EXPECT_EQ(later, 1);
  Timers::inst().Tick(0.02f);
  EXPECT_EQ(later, 1);  // once
  EXPECT_EQ(updates, 3);
}

TEST_F(GuiTest, DisposingTheOwnerCancelsItsTimers) {
  auto* box = AddBox(nullptr, "box", {0, 0}, {10, 10});
  int fired = 0;
  auto t = Timers::inst().Add(0.1f, 0, [&] { ++fired; }, box);
  Timers::inst().AddUpdate([&] { ++fired; }, box);
  // Dispose alone must cancel both timers; the flush comes only after the checks.
  box->Dispose();
  Timers::inst().Tick(0.5f);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(Timers::inst().Exists(t));
  FlushDisposed();
}

}  // namespace
}  // namespace gui
