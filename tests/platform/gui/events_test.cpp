/*
 * Checks how events are delivered, from a single listener list up to gestures built on touches.
 * The listener tests change the list while it is being called. The routing tests send pointer
 * input through the shared InputRouter to two nested boxes and a separate one, and compare a log
 * of which object was told and in what order. They cover bubbling, capture, clicks, rollover and
 * objects disposed in the middle of a dispatch. The last test follows a swipe across offset
 * resets.
 */
#include "platform/gui/events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"

namespace gui {
namespace {

using testing::GuiTest;

// ------------------------------------------------------------------ EventListener

TEST(EventListenerTest, HandlerRemovedDuringDispatchIsSkippedAndOneAddedWaits) {
  EventListener l;
  std::vector<std::string> calls;
  // Declared ahead of the handlers because the first one captures it by reference; the real token
  // is only known after the third Add.
  EventListener::Token third = 0;
  bool added = false;
  l.Add([&] {
    calls.push_back("first");
    l.Remove(third);
    // Without this guard the second Call would add another "late" handler. The repeated Remove of
    // a token already gone does no harm.
    if (!added) {
      added = true;
      l.Add([&] { calls.push_back("late"); });
    }
  });
  l.Add([&](EventContext&) { calls.push_back("second"); });
  third = l.Add([&] { calls.push_back("third"); });

  l.Call();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  l.Call();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));
}

TEST(EventListenerTest, ClearInsideAHandlerStopsTheRestAndOnceHandlersRunOnce) {
  EventListener l;
  int once = 0, after = 0;
  l.AddOnce([&] { ++once; });
  // Clears the list from inside the dispatch: the third handler is skipped in this Call, and the
  // next Call finds nothing to run.
  l.Add([&] { l.Clear(); });
  l.Add([&] { ++after; });
  l.Call();
  l.Call();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(l.empty());
}

TEST(EventListenerTest, RemoveByTokenAndEmptyReflectLiveHandlers) {
  EventListener l;
  int a = 0;
  auto t = l.Add([&] { ++a; });
  EXPECT_EQ(l.size(), 1u);
  EXPECT_TRUE(l.Remove(t));
  // A token works once; removing it again reports false.
  EXPECT_FALSE(l.Remove(t));
  l.Call();
  EXPECT_EQ(a, 0);
  EXPECT_TRUE(l.empty());
}

// ------------------------------------------------------------------ touch routing

class RoutingTest : public GuiTest {
 protected:
  // The points used below follow from this layout: (170, 170) is in inner and outer, (120, 120) in
  // outer only, and (450, 150) in other.
  void SetUp() override {
    GuiTest::SetUp();
    outer = AddBox(nullptr, "outer", {100, 100}, {200, 200});
    inner = AddBox(outer, "inner", {50, 50}, {50, 50});  // stage 150..200
    other = AddBox(nullptr, "other", {400, 100}, {100, 100});
  }
  // Logs "tag:sender<initiator", where the sender is the object whose handler runs and the
  // initiator the one the event came from, or "-" if there is none. The tag is captured by value
  // because the handler runs long after this call has returned.
  void Record(GObject* o, EventListener& l, std::string tag) {
    l.Add([this, tag](EventContext& ctx) {
      log.push_back(tag + ":" + ctx.sender->name + "<" + (ctx.initiator ? ctx.initiator->name : "-"));
    });
    (void)o;
  }
  GComponent *outer = nullptr, *inner = nullptr, *other = nullptr;
  std::vector<std::string> log;
};

TEST_F(RoutingTest, TouchBeginBubblesFromTheHitObjectToTheRoot) {
  // The casts give the three pointers one type, which the braced list needs.
  for (GObject* o : {static_cast<GObject*>(inner), static_cast<GObject*>(outer), static_cast<GObject*>(&GRoot::inst())})
    Record(o, o->onTouchBegin, "begin");
  InputRouter::inst().PointerDown(0, {170, 170});
  EXPECT_EQ(log, (std::vector<std::string>{"begin:inner<inner", "begin:outer<inner", "begin:GRoot<inner"}));
}

TEST_F(RoutingTest, StopPropagationEndsBubblingAfterTheCurrentObject) {
  // Added before the recorder on the same object, yet "begin:inner" is still logged: stopping ends
  // the climb to the parents, not the remaining handlers of this object.
  inner->onTouchBegin.Add([](EventContext& ctx) { ctx.StopPropagation(); });
  Record(inner, inner->onTouchBegin, "begin");
  Record(outer, outer->onTouchBegin, "begin");
  Record(inner, inner->onClick, "click");
  Record(outer, outer->onClick, "click");
  inner->onClick.Add([](EventContext& ctx) { ctx.StopPropagation(); });
  Tap({170, 170});
  EXPECT_EQ(log, (std::vector<std::string>{"begin:inner<inner", "click:inner<inner"}));
}

TEST_F(RoutingTest, MovesReachOnlyCapturersWhereverThePointerGoes) {
  // Capturing at the start of the touch makes the later move and the end go to inner, wherever the
  // pointer is. Its parent did not capture and hears nothing of the move.
  inner->onTouchBegin.Add([](EventContext& ctx) { ctx.CaptureTouch(); });
  Record(inner, inner->onTouchMove, "move");
  Record(outer, outer->onTouchMove, "move");
  Record(inner, inner->onTouchEnd, "end");
  Record(other, other->onTouchMove, "move");
  auto& r = InputRouter::inst();
  r.PointerDown(0, {170, 170});
  r.PointerMove(0, {450, 150});  // over `other`, far outside inner
  r.PointerUp(0, {600, 600});
  EXPECT_EQ(log, (std::vector<std::string>{"move:inner<inner", "end:inner<inner"}));
}

TEST_F(RoutingTest, UncapturedObjectsGetNoMoves) {
  Record(inner, inner->onTouchMove, "move");
  InputRouter::inst().PointerDown(0, {170, 170});
  // Still inside inner, so being under the pointer is not enough to get moves.
  InputRouter::inst().PointerMove(0, {175, 175});
  InputRouter::inst().PointerUp(0, {175, 175});
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutingTest, EveryClickHandlerRunsInOrderAndFireClickRunsThemWithoutInput) {
  std::vector<int> order;
  std::vector<bool> hadInput;
  for (int i = 0; i < 3; ++i)
    inner->onClick.Add([&, i](EventContext& ctx) {
      order.push_back(i);
      // FireClick supplies no input event, so a click handler must be ready for a null inputEvent.
      hadInput.push_back(ctx.inputEvent != nullptr);
    });
  Tap({170, 170});
  inner->FireClick();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(hadInput, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(RoutingTest, ClickGoesToTheCommonAncestorOfWhereTheTouchBeganAndEnded) {
  auto* left = AddBox(outer, "left", {0, 0}, {40, 40});      // stage 100..140
  auto* right = AddBox(outer, "right", {150, 150}, {40, 40});  // stage 250..290
  Record(left, left->onClick, "click");
  Record(right, right->onClick, "click");
  Record(outer, outer->onClick, "click");
  auto& r = InputRouter::inst();
  r.PointerDown(0, {110, 110});
  // Pressed in left and released in right: their nearest common ancestor is outer, which is both
  // sender and initiator of the click.
  r.PointerUp(0, {260, 260});
  EXPECT_EQ(log, (std::vector<std::string>{"click:outer<outer"}));
  log.clear();
  // Ending off the object but within the tolerance still clicks it.
  r.PointerDown(0, {138, 120});
  // 5 past left's edge at 140, and 7 from the press.
  r.PointerUp(0, {145, 120});
  ASSERT_FALSE(log.empty());
  // Only the first entry is compared, as the click may go on to bubble to outer.
  EXPECT_EQ(log.front(), "click:left<left");
}

TEST_F(RoutingTest, NoClickWhenTheTouchEndsOutsideEveryCommonAncestor) {
  Record(inner, inner->onClick, "click");
  Record(other, other->onClick, "click");
  auto& r = InputRouter::inst();
  r.PointerDown(0, {170, 170});
  r.PointerUp(0, {450, 150});
  // Only the root holds both; inner and other get nothing.
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutingTest, DisposingTheSenderInsideItsClickHandlerIsSafe) {
  int second = 0, outerClicks = 0;
  // Two ways to watch the object: the Ref must be empty as soon as it is disposed, while the
  // weak_ptr has to be expired only after the flush.
  Ref<GObject> weak(inner);
  std::weak_ptr<GObject> alive = inner->self();
  inner->onClick.Add([](EventContext& ctx) { ctx.sender->Dispose(); });
  inner->onClick.Add([&] { ++second; });
  outer->onClick.Add([&] { ++outerClicks; });
  Tap({170, 170});
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(weak);
  EXPECT_EQ(outer->numChildren(), 0);
  EXPECT_EQ(outerClicks, 1);  // the rest of the chain is still told

  // From here on inner points to a destroyed object and must not be used.
  FlushDisposed();
  EXPECT_TRUE(alive.expired());
  Tap({170, 170});  // the spot now belongs to outer
  EXPECT_EQ(outerClicks, 2);
  EXPECT_EQ(second, 0);
}

TEST_F(RoutingTest, DisposingAnAncestorInsideAChildHandlerSilencesTheWholeSubtree) {
  int innerLate = 0, outerClicks = 0;
  // Disposes the parent of the object being told. Unlike in the test before, the next link of the
  // chain is itself gone, so outer gets no click either.
  inner->onClick.Add([this] { outer->Dispose(); });
  inner->onClick.Add([&] { ++innerLate; });
  outer->onClick.Add([&] { ++outerClicks; });
  Tap({170, 170});
  EXPECT_EQ(innerLate, 0);
  EXPECT_EQ(outerClicks, 0);
  EXPECT_EQ(GRoot::inst().FindChild("outer"), nullptr);
  FlushDisposed();
}

TEST_F(RoutingTest, RollOverAndOutFollowTheMouseWithoutBubbling) {
  Record(outer, outer->onRollOver, "over");
  Record(outer, outer->onRollOut, "out");
  Record(inner, inner->onRollOver, "over");
  Record(inner, inner->onRollOut, "out");
  Record(other, other->onRollOver, "over");
  auto& r = InputRouter::inst();
  r.PointerMove(0, {120, 120});  // outer only
  r.PointerMove(0, {170, 170});  // into inner: outer stays entered
  r.PointerMove(0, {450, 150});  // out of both, into other
  // Leaving goes from the inside out, and before anything new is entered. The initiator of an
  // "out" is the object the pointer has moved to, hence "out:inner<other".
  EXPECT_EQ(log, (std::vector<std::string>{"over:outer<outer", "over:inner<inner", "out:inner<other",
                                           "out:outer<other", "over:other<other"}));
}

TEST_F(RoutingTest, UntouchableAndHiddenObjectsLetTouchesThrough) {
  Record(inner, inner->onTouchBegin, "begin");
  Record(outer, outer->onTouchBegin, "begin");
  inner->SetTouchable(false);
  InputRouter::inst().PointerDown(0, {170, 170});
  InputRouter::inst().PointerUp(0, {170, 170});
  inner->SetTouchable(true);
  // Hiding the parent takes inner out of reach too, although it is touchable again. The second
  // press therefore logs nothing, and the one entry comes from the first.
  outer->SetVisible(false);
  InputRouter::inst().PointerDown(0, {170, 170});
  InputRouter::inst().PointerUp(0, {170, 170});
  EXPECT_EQ(log, (std::vector<std::string>{"begin:outer<outer"}));
}

// ------------------------------------------------------------------ SwipeGesture

TEST_F(RoutingTest, SwipeReportsOffsetsAResetAndTheActionAtTheEnd) {
  SwipeGesture swipe(other);
  swipe.actionDistance = 50;
  std::vector<float> offsets;
  int actions = 0, ends = 0;
  float endOffset = 0;
  swipe.onMove.Add([&] {
    // Recorded before a possible reset, so the list shows the offset that triggered it. Both 30
    // and 40 reach the limit of 25 and restart the count.
    offsets.push_back(swipe.offset().x);
    if (swipe.offset().x >= 25) swipe.ResetOffset();
  });
  swipe.onEnd.Add([&] {
    ++ends;
    endOffset = swipe.offset().x;
  });
  swipe.onAction.Add([&] { ++actions; });
  auto& r = InputRouter::inst();
  r.PointerDown(0, {410, 150});
  r.PointerMove(0, {440, 150});  // +30: reset here
  r.PointerMove(0, {480, 150});  // +40 since the reset
  r.PointerUp(0, {600, 150});    // off the host: still ours, +120 since the last reset
  EXPECT_EQ(offsets, (std::vector<float>{30, 40}));
  EXPECT_EQ(ends, 1);
  // Measured from the second reset at x = 480 to the release at 600. That exceeds the action
  // distance of 50, so the action fires along with the end.
  EXPECT_FLOAT_EQ(endOffset, 120);
  EXPECT_EQ(actions, 1);

  r.PointerDown(0, {410, 150});
  r.PointerUp(0, {420, 150});  // too short for an action
  // A travel of 10 still ends the gesture, so the end handler runs again while the action count
  // stays.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace gui
