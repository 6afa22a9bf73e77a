#include "platform/gui/scroll_pane.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui_test_support.h"
#include "platform/gui/ggraph.h"
#include "platform/tween/tween.h"

namespace gui {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A 300x400 viewport at the stage's origin over a 300x2000 column of content. Input
// goes straight to the router (no application clock: each move counts as a 60 Hz
// frame) and tweens are stepped by hand.
class ScrollPaneTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    tween::Tweens::KillAll();
    box = AddBox(nullptr, "box", {0, 0}, {300, 400});
    content = GObject::Create<GGraph>();
    content->DrawRect(300, 2000, 0, Color::Black(), Color::Rgb(0x3EB9AE));
    box->AddChild(content);
    pane = ScrollPane::Install(box, ScrollType::Vertical);
    pane->onScrollEnd.Add([this] { ++scrollEnds; });
  }
  void TearDown() override {
    tween::Tweens::KillAll();
    GuiTest::TearDown();
  }

  // Presses at `from`, moves in `steps` equal moves to `to`, releases there.
  static void DragBy(Vec2 from, Vec2 to, int steps) {
    auto& in = InputRouter::inst();
    in.PointerDown(0, from);
    for (int i = 1; i <= steps; ++i) in.PointerMove(0, from + (to - from) * (static_cast<float>(i) / steps));
    in.PointerUp(0, to);
  }
  // Steps tweens until the pane rests (or `limit` frames), recording posY each frame.
  std::vector<float> Settle(int limit = 400) {
    std::vector<float> ys;
    for (int i = 0; i < limit && pane->isMoving(); ++i) {
      tween::Tweens::Update(kFrame, kFrame);
      ys.push_back(pane->posY());
    }
    return ys;
  }

  GComponent* box = nullptr;
  std::shared_ptr<GGraph> content;
  ScrollPane* pane = nullptr;
  int scrollEnds = 0;
};

TEST_F(ScrollPaneTest, PositionIsClampedAndMovesTheChildrenThroughTheMargins) {
  box->clipMargin = {10, 20, 10, 20};
  pane->Refresh();
  EXPECT_EQ(pane->viewSize(), Vec2(280, 360));
  EXPECT_EQ(pane->contentSize(), Vec2(300, 2000));  // measured from the children
  EXPECT_EQ(pane->maxPos(), Vec2(0, 1640));
  EXPECT_TRUE(box->clip());

  pane->SetPosY(500);
  EXPECT_EQ(pane->posY(), 500);
  EXPECT_EQ(box->childrenOffset(), Vec2(10, 20 - 500));
  EXPECT_NEAR(pane->percY(), 500.0f / 1640.0f, 1e-5);
  // Stage point (50, 100) now shows content row 100 - 20 + 500.
  EXPECT_EQ(content->GlobalToLocal({50, 100}), Vec2(40, 580));

  pane->SetPosY(99999);
  EXPECT_EQ(pane->posY(), 1640);
  pane->SetPosY(-50);
  EXPECT_EQ(pane->posY(), 0);
  pane->SetPosX(100);  // a vertical pane does not move sideways
  EXPECT_EQ(pane->posX(), 0);
  pane->SetPercY(0.5f);
  EXPECT_EQ(pane->posY(), 820);
  pane->ScrollBottom();
  EXPECT_EQ(pane->posY(), 1640);
  pane->ScrollTop();
  EXPECT_EQ(pane->posY(), 0);

  // Touches in the margin miss the content.
  EXPECT_EQ(GRoot::inst().HitTestStage({50, 10}), &GRoot::inst());
  EXPECT_EQ(GRoot::inst().HitTestStage({50, 100}), content.get());

  // Content that shrinks pulls the position back inside.
  pane->SetPosY(1600);
  content->SetSize(300, 1000);
  pane->Refresh();
  EXPECT_EQ(pane->posY(), 640);
}

TEST_F(ScrollPaneTest, ScrollToViewMovesAsLittleAsNeeded) {
  struct Case {
    const char* what;
    Rect rect;
    bool setFirst;
    float expected;
  };
  const Case cases[] = {
      {"above the view", {0, 100, 300, 50}, false, 100},
      {"below the view", {0, 1000, 300, 50}, false, 1050 - 400},
      {"already in view", {0, 600, 300, 50}, false, 500},
      {"in view, set first", {0, 600, 300, 50}, true, 600},
      {"taller than the view", {0, 1000, 300, 600}, false, 1000},
      {"set first near the end", {0, 1900, 300, 50}, true, 1600},
  };
  for (const Case& c : cases) {
    pane->SetPosY(500);
    pane->ScrollToView(c.rect, false, c.setFirst);
    EXPECT_EQ(pane->posY(), c.expected) << c.what;
  }
  // By object: a child further down the content.
  auto marker = GObject::Create<GGraph>();
  marker->DrawRect(20, 20, 0, Color::Black(), Color::White());
  marker->SetXY(10, 1200);
  box->AddChild(marker);
  pane->SetPosY(0);
  EXPECT_FALSE(pane->IsChildInView(marker.get()));
  pane->ScrollToView(marker.get());
  EXPECT_EQ(pane->posY(), 1220 - 400);
  EXPECT_TRUE(pane->IsChildInView(marker.get()));
}

TEST_F(ScrollPaneTest, AnimatedScrollTweensToTheTargetAndEnds) {
  std::vector<float> seen;
  pane->onScroll.Add([&] { seen.push_back(pane->posY()); });
  pane->SetPosY(800, true);
  EXPECT_EQ(pane->posY(), 0);  // nothing moves before the first frame
  EXPECT_TRUE(pane->isMoving());
  std::vector<float> ys = Settle();
  ASSERT_GE(ys.size(), 5u);
  EXPECT_EQ(ys.back(), 800);
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i], ys[i - 1]);
  EXPECT_GT(ys[ys.size() / 2], 0);
  EXPECT_LT(ys[ys.size() / 2], 800);
  EXPECT_EQ(seen.size(), ys.size());
  EXPECT_EQ(scrollEnds, 1);
  EXPECT_FALSE(pane->isMoving());
}

TEST_F(ScrollPaneTest, DragFollowsTheFingerThenGlidesAndSlowsDown) {
  // 20 px per move: the first crosses the threshold, the next nine scroll 180 px.
  DragBy({150, 300}, {150, 100}, 10);
  EXPECT_FALSE(pane->isDragged());
  EXPECT_EQ(pane->posY(), 180);
  ASSERT_TRUE(pane->isMoving());
  std::vector<float> ys = Settle();
  ASSERT_GT(ys.size(), 30u);
  EXPECT_FALSE(pane->isMoving());
  std::vector<float> steps;
  for (size_t i = 1; i < ys.size(); ++i) {
    EXPECT_GE(ys[i], ys[i - 1]) << "frame " << i;
    steps.push_back(ys[i] - ys[i - 1]);
  }
  // It slows down: late steps are shorter than early ones.
  EXPECT_GT(steps[1], 4 * steps[steps.size() - 2]);
  EXPECT_GT(ys.back(), 180 + 300);  // a 1200 px/s release carries far
  EXPECT_LE(ys.back(), pane->maxPos().y);
  EXPECT_EQ(scrollEnds, 1);
}

TEST_F(ScrollPaneTest, GlidesPastAnEdgeOnlyWithBounceAndComeBackToIt) {
  for (bool bounce : {true, false}) {
    SCOPED_TRACE(bounce ? "bounce" : "no bounce");
    pane->bouncebackEffect = bounce;
    pane->SetPosY(1400);
    scrollEnds = 0;
    DragBy({150, 300}, {150, 100}, 10);
    std::vector<float> ys = Settle();
    ASSERT_FALSE(ys.empty());
    float peak = *std::max_element(ys.begin(), ys.end());
    if (bounce) {
      EXPECT_GT(peak, 1600);
      EXPECT_LE(peak, 1600 + 0.12f * 400 + 0.5f);  // runs past by a little only
    } else {
      EXPECT_EQ(peak, 1600);
    }
    // Up to the peak, then back down, never below the edge again.
    size_t top = static_cast<size_t>(std::max_element(ys.begin(), ys.end()) - ys.begin());
    for (size_t i = 1; i <= top; ++i) EXPECT_GE(ys[i], ys[i - 1]);
    for (size_t i = top + 1; i < ys.size(); ++i) {
      EXPECT_LE(ys[i], ys[i - 1]);
      EXPECT_GE(ys[i], 1600);
    }
    EXPECT_EQ(pane->posY(), 1600);
    EXPECT_EQ(scrollEnds, 1);
  }
}

TEST_F(ScrollPaneTest, PullPastTheTopHalvesTheTravelAndSpringsBack) {
  auto& in = InputRouter::inst();
  in.PointerDown(0, {150, 100});
  for (int i = 1; i <= 5; ++i) in.PointerMove(0, {150, 100.0f + 20.0f * static_cast<float>(i)});
  EXPECT_TRUE(pane->isDragged());
  EXPECT_EQ(pane->posY(), -40);  // 80 px past the threshold, half of it shown
  in.PointerUp(0, {150, 200});
  std::vector<float> ys = Settle();
  ASSERT_FALSE(ys.empty());
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i], ys[i - 1]);
  EXPECT_EQ(pane->posY(), 0);
  EXPECT_EQ(scrollEnds, 1);

  pane->bouncebackEffect = false;
  in.PointerDown(0, {150, 100});
  for (int i = 1; i <= 5; ++i) in.PointerMove(0, {150, 100.0f + 20.0f * static_cast<float>(i)});
  EXPECT_EQ(pane->posY(), 0);
  in.PointerUp(0, {150, 200});
}

TEST_F(ScrollPaneTest, DragsMoveOnlyTheScrollingAxes) {
  content->SetSize(1000, 2000);
  struct Case {
    ScrollType type;
    Vec2 expected;
  };
  // A diagonal drag up-left by 100 px each way; the first 20 px cross the threshold.
  const Case cases[] = {{ScrollType::Vertical, {0, 80}}, {ScrollType::Horizontal, {80, 0}}, {ScrollType::Both, {80, 80}}};
  for (const Case& c : cases) {
    pane->SetScrollType(c.type);
    pane->inertiaEnabled = false;
    pane->SetPos({0, 0});
    DragBy({250, 300}, {150, 200}, 5);
    EXPECT_EQ(pane->pos(), c.expected) << static_cast<int>(c.type);
  }
}

TEST_F(ScrollPaneTest, ADragCancelsTheClickAndATouchCatchesTheGlide) {
  auto button = GObject::Create<GComponent>();
  button->SetOpaque(true);
  button->SetSize(300, 100);
  button->SetXY(0, 200);
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  box->AddChild(button);

  Tap({150, 250});
  EXPECT_EQ(clicks, 1);
  // A wobble under the threshold is still a tap and scrolls nothing.
  DragBy({150, 250}, {150, 244}, 3);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(pane->posY(), 0);

  DragBy({150, 290}, {150, 210}, 4);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(pane->posY(), 60);
  ASSERT_TRUE(pane->isMoving());
  tween::Tweens::Update(kFrame, kFrame);
  float caught = pane->posY();
  // The button is still under the finger; the tap stops the glide without clicking.
  Tap({150, 150});
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(pane->isMoving());
  tween::Tweens::Update(kFrame, kFrame);
  EXPECT_EQ(pane->posY(), caught);
  Tap({150, 150});
  EXPECT_EQ(clicks, 3);
}

TEST_F(ScrollPaneTest, PageModeSettlesOnWholePages) {
  pane->pageMode = true;  // pages of the viewport: 400 px
  struct Case {
    const char* what;
    float start, perMove;
    int moves;
    float expected;
  };
  // Moves count as 60 Hz frames: 3 px per move is a slow 180 px/s, 20 px a flick.
  // The first four moves (12 px) cross the threshold and do not scroll.
  const Case cases[] = {
      {"slow, less than half a page: back", 0, 3, 50, 0},
      {"slow, more than half a page: on", 0, 3, 80, 400},
      {"a short flick turns a page", 400, 20, 5, 800},
      {"a flick backwards", 800, -20, 5, 400},
  };
  for (const Case& c : cases) {
    pane->SetPosY(c.start);
    scrollEnds = 0;
    auto& in = InputRouter::inst();
    Vec2 p{150, c.perMove > 0 ? 390.0f : 10.0f};  // inside the box, room to travel
    in.PointerDown(0, p);
    for (int i = 0; i < c.moves; ++i) {
      p.y -= c.perMove;
      in.PointerMove(0, p);
    }
    in.PointerUp(0, p);
    Settle();
    EXPECT_EQ(pane->posY(), c.expected) << c.what;
    EXPECT_EQ(scrollEnds, 1) << c.what;
  }
}

}  // namespace
}  // namespace gui
