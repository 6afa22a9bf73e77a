/*
 * Checks where rectangles end up on the 640x1136 test screen, with y growing downwards. Tables of
 * cases set anchors, pivot, offset and size, or a canvas reference resolution, and compare the
 * resulting `screenRect` or scale. The single tests change a parent, a transform or the sibling
 * order afterwards and check that the derived rectangle follows.
 */
#include <gtest/gtest.h>

#include "scene_ui_support.h"

namespace platform::ui {
namespace {

using testing::SceneUiTest;

// Compares field by field, so a failure names the coordinate that is off, with a tolerance for
// float rounding.
void ExpectRect(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

struct LayoutCase {
  const char* name;
  // The size is the anchor span plus `sizeDelta`. The pivot, a fraction of the rectangle, sits at
  // the anchor point moved by `anchored`; when the anchors are apart, that point is taken at the
  // pivot's fraction of their span.
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Rect screen;  // inside a 400x300 parent whose top-left is at (100, 200)
};

class LayoutTest : public SceneUiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheRectInItsParent) {
  const LayoutCase& c = GetParam();
  GameObject* parent = Box("parent", {100, 200, 400, 300});
  auto* rt = RectTransform::Of(CreateUIObject("child", parent));
  rt->SetAnchors(c.anchorMin, c.anchorMax);
  rt->SetPivot(c.pivot);
  rt->SetSizeDelta(c.sizeDelta);
  rt->SetAnchoredPosition(c.anchored);
  ExpectRect(rt->screenRect(), c.screen);
}

// In "bottomRight" the anchor is the parent's corner (500, 500), the offset moves the pivot to
// (490, 490), and a pivot of 1 puts the 50x50 box at (440, 440). In "stretchInset" the negative
// delta shrinks the 400x300 span to 380x260 about its centre.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(
        LayoutCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
        LayoutCase{"topLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {110, 220, 50, 60}},
        LayoutCase{"bottomRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {440, 440, 50, 50}},
        LayoutCase{"stretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 260}},
        LayoutCase{"stretchWide", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 5}, {0, 30}, {100, 355, 400, 30}},
        LayoutCase{"partialSpan", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 200, 200, 300}},
        LayoutCase{"pivotRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {80, 40}, {220, 330, 80, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneUiTest, StretchedChildFollowsItsParentsSize) {
  GameObject* parent = Box("parent", {0, 0, 200, 100});
  auto* child = RectTransform::Of(CreateUIObject("child", parent));
  // The insets are left, top, right and bottom: the width is 200 - 10 - 20 = 170 and the height
  // 100 - 5 - 15 = 80.
  child->Stretch(10, 5, 20, 15);
  ExpectRect(child->screenRect(), {10, 5, 170, 80});
  RectTransform::Of(parent)->SetSizeDelta({300, 200});
  ExpectRect(child->screenRect(), {10, 5, 270, 180});
}

TEST_F(SceneUiTest, ScaleAndRotationTurnAboutThePivot) {
  auto* rt = RectTransform::Of(CreateUIObject("r", canvasObject));
  rt->SetSizeDelta({100, 50});  // centred on the canvas: (270, 543) to (370, 593)
  rt->SetLocalScale({2, 2});
  ExpectRect(rt->screenRect(), {220, 518, 200, 100});
  rt->SetLocalScale({1, 1});
  rt->SetRotation(90);
  // The pivot is the centre (320, 568). A quarter turn swaps width and height, so the left edge is
  // 320 - 25 and the top 568 - 50.
  ExpectRect(rt->screenRect(), {295, 518, 50, 100});
}

TEST_F(SceneUiTest, AMoveOnTheTransformBecomesTheAnchoredPosition) {
  GameObject* parent = Box("parent", {0, 0, 200, 100});
  auto* rt = RectTransform::Of(CreateUIObject("child", parent));
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetAnchoredPosition({-30, -20});
  rt->gameObject()->transform().localPosition.x += 15;  // what a tween on the Transform does
  // -30 plus 15: the anchored position is read back from the transform, so code that moves either
  // one agrees with the other.
  EXPECT_NEAR(rt->anchoredPosition().x, -15, 1e-4f);
  // The anchored position survives the parent growing: the child stays at its corner.
  RectTransform::Of(parent)->SetSizeDelta({400, 100});
  canvas->Layout();
  EXPECT_NEAR(rt->anchoredPosition().x, -15, 1e-4f);
  // Compares the centre, so the child's own width doesn't matter.
  EXPECT_NEAR(rt->screenRect().x + rt->screenRect().w / 2, 400 - 15, 1e-3f);
}

TEST_F(SceneUiTest, LocalZAndSiblingOrderLiveOnTheTransform) {
  Box("a", {0, 0, 10, 10});
  auto* b = RectTransform::Of(Box("b", {0, 0, 10, 10}));
  b->SetLocalZ(-10);
  EXPECT_EQ(b->gameObject()->transform().localPosition.z, -10);
  b->SetAsFirstSibling();
  // "a" was added first, so index 0 shows that the move reordered the transform's children.
  EXPECT_EQ(canvasObject->transform().GetChild(0)->gameObject(), b->gameObject());
  EXPECT_EQ(b->siblingIndex(), 0);
}

struct ScaleCase {
  Vec2 reference;
  float match;
  float scale;
};

class CanvasScaleTest : public SceneUiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScalesTheReferenceResolutionToTheScreen) {
  const ScaleCase& c = GetParam();
  canvas->referenceResolution = c.reference;
  canvas->matchWidthOrHeight = c.match;
  // Match 0 takes the width ratio, 640 / 720 = 0.8889, and match 1 the height ratio, 1136 / 1280 =
  // 0.8875. Between them the blend is geometric: ratios 0.8889 and 1 at 0.5 give the root of
  // 0.8889, 0.9428, not the average 0.9444.
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  // The canvas measures itself in its own units: at scale 2 it is 320x568.
  EXPECT_NEAR(canvas->height(), 1136 / c.scale, 0.01f);
  EXPECT_NEAR(canvas->width(), 640 / c.scale, 0.01f);
  // A full-canvas child still covers the whole design screen.
  auto* full = RectTransform::Of(CreateUIObject("full", canvasObject));
  full->Stretch();
  ExpectRect(full->screenRect(), {0, 0, 640, 1136});
}

INSTANTIATE_TEST_SUITE_P(Scaler, CanvasScaleTest,
                         ::testing::Values(ScaleCase{{640, 1136}, 0, 1}, ScaleCase{{320, 568}, 0, 2},
                                           ScaleCase{{720, 1280}, 0, 0.888889f},
                                           ScaleCase{{720, 1280}, 1, 0.8875f},
                                           ScaleCase{{720, 1136}, 0.5f, 0.942809f}));

}  // namespace
}  // namespace platform::ui
