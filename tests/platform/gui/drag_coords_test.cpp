/*
 * Drives simulated pointers and coordinate conversions through a small tree of boxes under the
 * root and compares positions, events and hit results. The drag tests press, move past a
 * sensitivity threshold and release through the shared InputRouter, since a drag begins only once
 * that threshold is passed. The coordinate tests place a child in a parent and convert one point
 * both ways between the spaces. The last tests cover hit testing, resizing about a pivot and the
 * order of children, which rest on the same placement rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "gui_test_support.h"
#include "platform/gui/events.h"
#include "platform/gui/groot.h"

namespace gui {
namespace {

using testing::GuiTest;

// Compares each component with a small tolerance, since rotation and scaling in floats need not
// give exact results.
void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// ------------------------------------------------------------------ dragging

struct DragCase {
  // Also the source of the test's name, once the characters that gtest does not accept are
  // replaced.
  const char* what;
  Vec2 containerXY;             // the dragged box's parent, placed in the root
  std::optional<Rect> bounds;   // root coordinates
  Vec2 pointerTravel;           // after the drag has started
  Vec2 expectedXY;              // the box's x/y in its parent afterwards
};

class DragBoundsTest : public GuiTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragBoundsTest, TheBoxFollowsThePointerInsideItsBounds) {
  const DragCase& c = GetParam();
  auto* container = AddBox(nullptr, "container", c.containerXY, {640, 1136});
  container->SetOpaque(false);
  auto* box = AddBox(container, "box", {100, 100}, {50, 50});
  box->SetDraggable(true);
  box->dragBounds = c.bounds;
  // The middle of the box, which spans 100 to 150 in its container. It is converted because the
  // router takes stage coordinates: with the container at (20, 30) the press lands on (145, 155).
  Vec2 start = container->LocalToGlobal({125, 125});
  auto& r = InputRouter::inst();
  r.PointerDown(0, start);
  r.PointerMove(0, start + Vec2{0, 20});  // past the sensitivity: the drag starts here
  // Only this travel moves the box; the 20 that started the drag are not applied. In the free case
  // (100, 100) plus (300, -40) gives (400, 60).
  r.PointerMove(0, start + Vec2{0, 20} + c.pointerTravel);
  r.PointerUp(0, start + Vec2{0, 20} + c.pointerTravel);
  ExpectNear(box->xy(), c.expectedXY);
}

// Bounds hold the whole box, not just its corner: with x from 50 to 350 and a width of 50, the
// wish for x = 600 ends at 300, and y = -100 ends at 50. A rect without height or width pins that
// axis to its edge. In the last case y is pinned to 100 in the root, which is 70 in a container
// placed at y = 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragBoundsTest,
    ::testing::Values(DragCase{"free", {0, 0}, std::nullopt, {300, -40}, {400, 60}},
                      DragCase{"clamped right and top", {0, 0}, Rect{50, 50, 300, 300}, {500, -200}, {300, 50}},
                      DragCase{"y locked by a zero-height rect", {0, 0}, Rect{0, 100, 640, 0}, {120, 300}, {220, 100}},
                      DragCase{"x locked by a zero-width rect", {0, 0}, Rect{100, 0, 0, 1136}, {250, 70}, {100, 170}},
                      DragCase{"bounds are in root space", {20, 30}, Rect{0, 100, 640, 0}, {10, 300}, {110, 70}}),
    [](const ::testing::TestParamInfo<DragCase>& info) {
      std::string n = info.param.what;
      // gtest parameter names may hold only letters, digits and underscores, so spaces and hyphens
      // are replaced. The cast matters because isalnum is undefined for negative char values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

class DragTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    box = AddBox(nullptr, "box", {100, 100}, {50, 50});
    box->SetDraggable(true);
  }
  GComponent* box = nullptr;
};

TEST_F(DragTest, ADragFiresStartMoveEndAndCancelsTheClick) {
  std::vector<std::string> events;
  box->onDragStart.Add([&] { events.push_back("start"); });
  box->onDragMove.Add([&] { events.push_back("move"); });
  box->onDragEnd.Add([&] { events.push_back("end"); });
  box->onClick.Add([&] { events.push_back("click"); });
  auto& r = InputRouter::inst();
  r.PointerDown(0, {110, 110});
  r.PointerMove(0, {113, 110});  // within the sensitivity: no drag yet
  EXPECT_TRUE(events.empty());
  r.PointerMove(0, {130, 110});
  r.PointerMove(0, {150, 110});
  r.PointerUp(0, {150, 110});
  // The move that starts the drag reports only the start, so two moves past the threshold give a
  // single "move". The release ends the drag and no click follows.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "move", "end"}));
  EXPECT_FALSE(box->dragging());
}

TEST_F(DragTest, PreventDefaultOnStartKeepsTheObjectInPlace) {
  box->onDragStart.Add([](EventContext& ctx) { ctx.PreventDefault(); });
  int clicks = 0;
  box->onClick.Add([&] { ++clicks; });
  auto& r = InputRouter::inst();
  r.PointerDown(0, {110, 110});
  r.PointerMove(0, {140, 110});
  r.PointerMove(0, {200, 110});
  // Released inside the box, which still spans 100 to 150, so the touch can count as a click.
  r.PointerUp(0, {120, 110});
  ExpectNear(box->xy(), {100, 100});
  EXPECT_EQ(clicks, 1);  // no drag took the touch
}

TEST_F(DragTest, StopDragFreezesTheObjectWithoutAnEndEvent) {
  int moves = 0, ends = 0;
  box->onDragMove.Add([&] {
    ++moves;
    // Stops the drag from within its own move handler. The move being reported still counts, so
    // the box ends at 100 + 30 = 130, while the later jump to 260 is ignored.
    box->StopDrag();
  });
  box->onDragEnd.Add([&] { ++ends; });
  auto& r = InputRouter::inst();
  r.PointerDown(0, {110, 110});
  r.PointerMove(0, {130, 110});
  r.PointerMove(0, {160, 110});  // moves by 30, then stops
  r.PointerMove(0, {260, 110});
  r.PointerUp(0, {260, 110});
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(ends, 0);
  ExpectNear(box->xy(), {130, 100});
}

TEST_F(DragTest, DisposingTheDraggedObjectMidDragIsSafe) {
  // The object goes away while the router is still reporting its move. The moves and the release
  // that follow must find no drag left, and no end event is fired.
  box->onDragMove.Add([this] { box->Dispose(); });
  int ends = 0;
  box->onDragEnd.Add([&] { ++ends; });
  auto& r = InputRouter::inst();
  r.PointerDown(0, {110, 110});
  r.PointerMove(0, {130, 110});
  r.PointerMove(0, {160, 110});
  r.PointerMove(0, {190, 110});
  r.PointerUp(0, {190, 110});
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(InputRouter::inst().dragging(0), nullptr);
  // The box pointer must not be used after this.
  FlushDisposed();
}

// ------------------------------------------------------------------ coordinates

struct CoordCase {
  const char* what;
  Vec2 parentXY;
  float parentScale;
  // The pivot is a fraction of the size: 0.5 is the middle.
  Vec2 childXY, childSize, childPivot;
  // When true, childXY places the pivot instead of the top left corner.
  bool anchor;
  Vec2 childScale;
  float childRotation;
  Vec2 local;     // a point in the child
  Vec2 expected;  // the same point on the stage
};

class CoordinatesTest : public GuiTest, public ::testing::WithParamInterface<CoordCase> {};

TEST_P(CoordinatesTest, LocalToGlobalAndBack) {
  const CoordCase& c = GetParam();
  auto* parent = AddBox(nullptr, "parent", c.parentXY, {300, 300});
  parent->SetScale(c.parentScale);
  auto* child = AddBox(parent, "child", c.childXY, c.childSize);
  child->SetPivot(c.childPivot.x, c.childPivot.y, c.anchor);
  child->SetScale(c.childScale.x, c.childScale.y);
  child->SetRotation(c.childRotation);
  ExpectNear(child->LocalToGlobal(c.local), c.expected);
  ExpectNear(child->GlobalToLocal(c.expected), c.local);
  ExpectNear(child->LocalToRoot(c.local), c.expected);  // the root sits at the origin, unscaled
  ExpectNear(child->RootToLocal(c.expected), c.local);
  // Converting straight to the parent must agree with going through the stage and back down.
  ExpectNear(child->TransformPoint(c.local, parent), parent->GlobalToLocal(c.expected));
}

// Scaling by 2 about the pivot: the pivot lies at (30, 30) in the parent and the corner at (-20,
// -10) from it, which becomes (-40, -20), so the corner lands on (-10, 10), or (90, 60) on the
// stage. Rotating by 90 turns the same offset into (10, -20), giving (140, 60). As an anchor, (10,
// 20) is the pivot itself, so the unscaled corner is again at (-10, 10).
INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinatesTest,
    ::testing::Values(
        CoordCase{"plain", {100, 50}, 1, {10, 20}, {40, 20}, {0, 0}, false, {1, 1}, 0, {5, 5}, {115, 75}},
        CoordCase{"scaled_parent", {100, 50}, 2, {10, 20}, {40, 20}, {0, 0}, false, {1, 1}, 0, {1, 1}, {122, 92}},
        CoordCase{"scale_about_pivot", {100, 50}, 1, {10, 20}, {40, 20}, {0.5f, 0.5f}, false, {2, 2}, 0, {0, 0},
                  {90, 60}},
        CoordCase{"rotation_about_pivot", {100, 50}, 1, {10, 20}, {40, 20}, {0.5f, 0.5f}, false, {1, 1}, 90,
                  {0, 0}, {140, 60}},
        CoordCase{"pivot_as_anchor", {100, 50}, 1, {10, 20}, {40, 20}, {0.5f, 0.5f}, true, {1, 1}, 0, {0, 0},
                  {90, 60}},
        CoordCase{"mirrored", {0, 0}, 1, {100, 100}, {40, 20}, {0, 0}, false, {-1, 1}, 0, {10, 0}, {90, 100}}),
    [](const ::testing::TestParamInfo<CoordCase>& info) { return std::string(info.param.what); });

TEST_F(GuiTest, ContentScaleSeparatesRootFromStageSpace) {
  auto* box = AddBox(nullptr, "box", {10, 10}, {20, 20});
  GRoot::inst().SetContentScaleFactor(2);
  // The factor lies between root and stage: the box stays at 10 in the root but appears at 20 on
  // the stage.
  ExpectNear(box->LocalToGlobal({0, 0}), {20, 20});
  ExpectNear(box->LocalToRoot({0, 0}), {10, 10});
  // Put back because the factor is set on the shared root, not on the box.
  GRoot::inst().SetContentScaleFactor(1);
}

TEST_F(GuiTest, HitTestFollowsRotationAndClipping) {
  auto* turned = AddBox(nullptr, "turned", {200, 200}, {100, 20});
  turned->SetPivot(0.5f, 0.5f);
  turned->SetRotation(90);  // now 20 wide and 100 tall around (250, 210)
  auto& root = GRoot::inst();
  // 40 below the centre: outside the unturned rect, which ends at y = 220, but inside the turned
  // one, which reaches 260.
  EXPECT_EQ(root.HitTestStage({250, 250}), turned);
  EXPECT_EQ(root.HitTestStage({290, 210}), &root);  // inside the unturned rect only

  auto* clipper = AddBox(nullptr, "clipper", {400, 400}, {50, 50});
  clipper->SetClip(true);
  clipper->SetOpaque(false);
  // Reaches to 550 on the stage while its parent ends at 450. The point at 500 therefore hits it
  // only when clipping is off.
  auto* spill = AddBox(clipper, "spill", {0, 0}, {150, 150});
  EXPECT_EQ(root.HitTestStage({420, 420}), spill);
  EXPECT_EQ(root.HitTestStage({500, 500}), &root);
  clipper->SetClip(false);
  EXPECT_EQ(root.HitTestStage({500, 500}), spill);
}

TEST_F(GuiTest, ResizingKeepsThePivotInPlace) {
  auto* box = AddBox(nullptr, "box", {100, 100}, {40, 40});
  box->SetPivot(0.5f, 0.5f);
  Vec2 before = box->LocalToGlobal({20, 20});
  box->SetSize(80, 60);
  // The centre was at (120, 120) and stays there, so the new size of 80 by 60 moves the corner to
  // (80, 90). The last check expects that corner again.
  ExpectNear(box->LocalToGlobal({40, 30}), before);
  box->SetSize(100, 100, true);  // ignorePivot: x/y stay
  ExpectNear(box->xy(), {80, 90});
}

TEST_F(GuiTest, SortingOrderKeepsChildrenAboveOrdinaryOnes) {
  auto* parent = AddBox(nullptr, "p", {0, 0}, {10, 10});
  auto* top = AddBox(parent, "top", {0, 0}, {1, 1});
  top->SetSortingOrder(5);
  auto* mid = AddBox(parent, "mid", {0, 0}, {1, 1});
  mid->SetSortingOrder(2);
  auto* a = AddBox(parent, "a", {0, 0}, {1, 1});
  auto b = GObject::Create<GComponent>();
  b->name = "b";
  parent->AddChildAt(b, 99);  // clamped below the sorted children
  std::vector<std::string> names;
  for (auto& c : parent->children()) names.push_back(c->name);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "mid", "top"}));
  parent->SetChildIndex(b.get(), 0);
  EXPECT_EQ(parent->GetChildIndex(b.get()), 0);
  // Index 2 is "mid" in the order b, a, mid, top. Taking b out shifts "mid" down to 1, so b lands
  // at 1 and that index is returned.
  EXPECT_EQ(parent->SetChildIndexBefore(b.get(), 2), 1);  // just below "mid"
  mid->SetSortingOrder(0);
  EXPECT_EQ(parent->GetChildIndex(mid), 2);  // back among the ordinary ones, last
  EXPECT_EQ(parent->GetChildIndex(top), 3);
  (void)a;
}

}  // namespace
}  // namespace gui
