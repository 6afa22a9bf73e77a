/*
 * Drives the scene UI with taps, drags and separate pointer events, then checks which control
 * reacted and how it looks. Each test builds objects under the fixture's canvas, calls `Step`,
 * sends input and reads back click counters, control states or recorded events. Counters are
 * passed by address and keep adding up within a test, so later expectations include earlier
 * clicks. A bare `PointerDown`, `PointerMove` or `PointerUp` needs a `Step` before its effect is
 * read, while `Tap` and `Drag` are checked directly. The parameterised part puts the scene canvas
 * and the GUI toolkit under the same touch and checks that one of them takes it.
 */
#include <gtest/gtest.h>

#include "platform/gui/ggraph.h"
#include "scene_ui_support.h"

namespace platform::ui {
namespace {

using testing::SceneUiTest;

TEST_F(SceneUiTest, ButtonClicksOnDownAndUpOverIt) {
  int clicks = 0;
  // The rectangle is x, y, width, height: the button covers x 100 to 300 and y 100 to 180, so
  // (200, 140) is its centre and (400, 140) lies 100 pixels past its right edge.
  MakeButton("ok", {100, 100, 200, 80}, &clicks);
  driver->Step();
  driver->Tap({200, 140});
  EXPECT_EQ(clicks, 1);
  driver->Tap({400, 140});  // beside it
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneUiTest, PressDraggedOffTheButtonDoesNotClick) {
  int clicks = 0;
  Button* b = MakeButton("ok", {100, 100, 200, 80}, &clicks);
  driver->Step();
  driver->PointerDown({150, 140});
  driver->Step();
  EXPECT_EQ(b->state(), Selectable::State::Pressed);
  // The pointer is still down here. Leaving the button ends the pressed look at once, before any
  // release, and the release out there must not count as a click.
  driver->PointerMove({500, 600});
  driver->Step();
  EXPECT_EQ(b->state(), Selectable::State::Normal);  // not shown pressed while off it
  driver->PointerUp({500, 600});
  driver->Step();
  EXPECT_EQ(clicks, 0);
  // Released on another button, neither clicks.
  int other = 0;
  MakeButton("other", {100, 300, 200, 80}, &other);
  // The drag starts on "ok" and ends inside "other", which covers y 300 to 380. A click needs the
  // press and the release on the same button, so both counters stay at 0.
  driver->Drag({150, 140}, {150, 340});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(other, 0);
}

TEST_F(SceneUiTest, DisabledButtonIgnoresTapsAndShowsDisabled) {
  int clicks = 0;
  Button* b = MakeButton("ok", {100, 100, 200, 80}, &clicks);
  b->SetInteractable(false);
  driver->Step();
  driver->Tap({200, 140});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b->state(), Selectable::State::Disabled);
  // The disabled look is a tint on the target graphic, so the state and the colour are checked
  // separately.
  EXPECT_EQ(b->targetGraphic()->tint(), b->colors.disabledColor);
  b->SetInteractable(true);
  // The same tap at the same point now clicks, which shows that the earlier one failed because of
  // the flag and not because it missed.
  driver->Tap({200, 140});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneUiTest, PressedButtonTintsItsGraphic) {
  int clicks = 0;
  Button* b = MakeButton("ok", {100, 100, 200, 80}, &clicks);
  // A colour set for this test, so the tint read below can't be mistaken for a default one.
  b->colors.pressedColor = Color::Rgb(0x808080);
  driver->Step();
  driver->PointerDown({200, 140});
  driver->Step();
  EXPECT_EQ(b->targetGraphic()->tint(), Color::Rgb(0x808080));
  driver->PointerUp({200, 140});
  driver->Step();
  EXPECT_EQ(b->targetGraphic()->tint(), b->colors.normalColor);
}

TEST_F(SceneUiTest, TopMostTargetTakesThePressInDrawOrder) {
  int under = 0, over = 0;
  // The two buttons overlap from 150 to 300 on both axes, and the taps at (200, 200) land in that
  // shared square.
  MakeButton("under", {100, 100, 200, 200}, &under);
  Button* top = MakeButton("over", {150, 150, 200, 200}, &over);
  driver->Step();
  driver->Tap({200, 200});  // both cover it: the later sibling draws on top
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  // Moving the top button to the front of the sibling list makes it draw first, so "under" now
  // covers it and gets the same tap.
  top->gameObject()->transform().SetAsFirstSibling();
  driver->Tap({200, 200});
  EXPECT_EQ(under, 1);
  // A graphic that is no raycast target lets the press through.
  top->gameObject()->transform().SetAsLastSibling();
  // The button is last again and would win by draw order, so the tap reaching "under" is due to
  // this flag alone. "under" goes from 1 to 2 and "over" keeps its 1.
  top->targetGraphic()->raycastTarget = false;
  driver->Tap({200, 200});
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 1);
}

TEST_F(SceneUiTest, ClickOnAChildTextReachesTheButton) {
  int clicks = 0;
  Button* b = MakeButton("ok", {100, 100, 200, 80}, &clicks);
  auto* label = CreateUIObject("label", b->gameObject())->AddComponent<Text>();
  // The label fills the button, so it covers the point that is tapped.
  RectTransform::Of(label->gameObject())->Stretch();
  label->SetText("OK");
  driver->Step();
  // The raycast must return the label and not the button. Without this check the click below would
  // prove nothing about a press passing from a child up to its parent.
  ASSERT_EQ(EventSystem::Raycast({200, 140}), label);
  driver->Tap({200, 140});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneUiTest, NestedCanvasGroupsMultiplyAlphaAndBlockRaycasts) {
  GameObject* outer = Box("outer", {0, 0, 640, 1136});
  auto* g1 = outer->AddComponent<CanvasGroup>();
  g1->alpha = 0.5f;
  GameObject* inner = Box("inner", {0, 0, 640, 1136}, outer);
  auto* g2 = inner->AddComponent<CanvasGroup>();
  g2->alpha = 0.4f;
  int clicks = 0;
  MakeButton("b", {100, 100, 200, 80}, &clicks, inner);
  // 0.5 from the outer group times 0.4 from the inner one gives 0.2.
  EXPECT_NEAR(GroupStateOf(inner).alpha, 0.2f, 1e-6f);

  struct Case {
    bool outerBlocks, innerBlocks, innerIgnoresParents;
    bool hit;
  };
  // With parents respected, one group that doesn't block is enough to lose the tap, as the second
  // and third rows show. In the last row the outer group still doesn't block, but the inner one
  // ignores its parents, so the tap counts again.
  const Case cases[] = {{true, true, false, true},
                        {false, true, false, false},
                        {true, false, false, false},
                        {false, true, true, true}};
  driver->Step();
  for (const Case& c : cases) {
    g1->blocksRaycasts = c.outerBlocks;
    g2->blocksRaycasts = c.innerBlocks;
    g2->ignoreParentGroups = c.innerIgnoresParents;
    // The counter runs on across the cases, so each case compares against its value just before
    // the tap.
    int before = clicks;
    driver->Tap({200, 140});
    EXPECT_EQ(clicks - before, c.hit ? 1 : 0)
        << "outer " << c.outerBlocks << " inner " << c.innerBlocks << " ignore " << c.innerIgnoresParents;
  }
  // A group that is not interactable disables the controls below it.
  g2->ignoreParentGroups = false;
  // Both groups block again and the inner one heeds its parent, which leaves `interactable` on the
  // outer group as the one reason for the tap to fail.
  g1->blocksRaycasts = g2->blocksRaycasts = true;
  g1->interactable = false;
  int before = clicks;
  driver->Tap({200, 140});
  EXPECT_EQ(clicks, before);
}

TEST_F(SceneUiTest, ToggleFlipsOnTapAndGroupKeepsOneOn) {
  auto* groupObj = Box("group", {0, 0, 640, 200});
  auto* group = groupObj->AddComponent<ToggleGroup>();
  Toggle* t[3];
  std::vector<std::pair<int, bool>> changes;
  for (int i = 0; i < 3; ++i) {
    // The toggles start at x 20, 220 and 420 and are 100 wide, so their centres are at x 70, 270
    // and 470, the last two being the points tapped below.
    Panel("t" + std::to_string(i), {20.0f + 200 * i, 20, 100, 100}, Color::White(), groupObj);
    // The panel just made is fetched by its index, which works because the group object has no
    // other children and new ones go to the end.
    t[i] = groupObj->transform().GetChild(i)->gameObject()->AddComponent<Toggle>();
    t[i]->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back({i, on}); });
  }
  // Turned on before joining the group and without notifying, so `changes` is still empty when the
  // first tap comes.
  t[0]->SetIsOnWithoutNotify(true);
  for (auto* x : t) x->SetGroup(group);
  driver->Step();

  driver->Tap({270, 70});  // the second one
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_FALSE(t[0]->isOn());
  // The order matters: the toggle losing its place reports off before the tapped one reports on. A
  // listener may therefore briefly see a group with none on.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
  changes.clear();
  driver->Tap({270, 70});  // the one on stays on
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_TRUE(changes.empty());
  // With this set, a tap on the toggle that is on may turn it off and leave the group with none
  // on.
  group->allowSwitchOff = true;
  driver->Tap({270, 70});
  EXPECT_FALSE(t[1]->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());

  // Without a group a toggle simply flips; its check mark follows.
  t[2]->SetGroup(nullptr);
  // The graphic assigned here is shown and hidden through its enabled flag, which is what the
  // checks below read.
  auto* check = CreateUIObject("check", t[2]->gameObject())->AddComponent<Image>();
  t[2]->graphic = check;
  t[2]->SetIsOn(false);
  driver->Tap({470, 70});
  EXPECT_TRUE(t[2]->isOn());
  EXPECT_TRUE(check->enabled());
  driver->Tap({470, 70});
  EXPECT_FALSE(t[2]->isOn());
  EXPECT_FALSE(check->enabled());
}

// Builds a slider whose track covers x 100 to 500 with a range of 0 to 10, so 40 pixels are worth
// 1. Tests must call `Build` first, since the pointers are null until then.
class SliderTest : public SceneUiTest {
 protected:
  void Build(SliderDirection dir) {
    GameObject* s = Box("slider", {100, 500, 400, 40});
    s->AddComponent<Image>()->SetColor(Color::Rgb(0xCCCCCC));
    slider = s->AddComponent<Slider>();
    slider->direction = dir;
    fill = RectTransform::Of(CreateUIObject("fill", s));
    // With no size of its own the fill is as wide as its anchor span, so its screen width can be
    // compared directly with the slider's share of the track.
    fill->SetSizeDelta({0, 0});
    // The fill lies over the track and would otherwise be hit by the pointer itself.
    fill->gameObject()->AddComponent<Image>()->raycastTarget = false;
    slider->fillRect = fill;
    slider->SetRange(0, 10);
    // Added after the range is set, so the list starts with what the test does to the slider.
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    driver->Step();
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
  Build(SliderDirection::LeftToRight);
  // (200 - 100) / 400 is 0.25, which gives 2.5 on the 0 to 10 range. The press alone sets the
  // value, with no drag needed.
  driver->PointerDown({200, 520});  // a quarter along
  driver->Step();
  EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
  driver->PointerMove({400, 530});
  driver->Step();
  EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
  driver->PointerMove({900, 530});  // past the end: clamped
  driver->Step();
  driver->PointerUp({900, 530});
  driver->Step();
  EXPECT_EQ(slider->value(), 10);
  EXPECT_NEAR(fill->screenRect().w, 400, 0.01f);
  ASSERT_FALSE(values.empty());
  // The first recorded value comes from the press and the last from the clamped end, so listeners
  // heard of the changes along the way and not just of the result.
  EXPECT_NEAR(values.front(), 2.5f, 1e-3f);
  EXPECT_EQ(values.back(), 10);
}

TEST_F(SliderTest, WholeNumbersAndReversedDirection) {
  Build(SliderDirection::RightToLeft);
  slider->wholeNumbers = true;
  // Right to left, the value is measured from x 500: (500 - 232) / 400 is 0.67, or 6.7.
  driver->Drag({480, 520}, {232, 520});  // from near the right end to 67 % from the right
  EXPECT_EQ(slider->value(), 7);  // 6.7 rounds to a whole number
  Rect f = fill->screenRect();
  EXPECT_NEAR(f.x + f.w, 500, 0.01f);  // the fill grows from the right edge
  // The fill follows the rounded value and not the pointer: 0.7 of 400 is 280.
  EXPECT_NEAR(f.w, 280, 0.01f);
  size_t n = values.size();
  // The silent setter leaves the list as it was but still moves the fill, to 0.3 of 400.
  slider->SetValueWithoutNotify(3);
  EXPECT_EQ(values.size(), n);
  EXPECT_NEAR(fill->screenRect().w, 120, 0.01f);
}

TEST_F(SceneUiTest, ScrollbarHandleFollowsValueAndDrag) {
  GameObject* track = Box("track", {600, 100, 20, 500});
  track->AddComponent<Image>();
  auto* bar = track->AddComponent<Scrollbar>();
  bar->direction = SliderDirection::TopToBottom;
  auto* handle = RectTransform::Of(CreateUIObject("handle", track));
  handle->SetSizeDelta({0, 0});
  handle->gameObject()->AddComponent<Image>()->raycastTarget = false;
  bar->handleRect = handle;
  bar->SetSize(0.2f);
  bar->SetValue(0.5f);
  // A size of 0.2 makes the handle 100 tall on the 500 track, leaving 400 to travel. Value 0.5
  // puts its top at 100 + 200 = 300. This is read before any `Step`, so the setters must place the
  // handle themselves.
  EXPECT_NEAR(handle->screenRect().y, 100 + 0.5f * 0.8f * 500, 0.01f);
  EXPECT_NEAR(handle->screenRect().h, 100, 0.01f);
  driver->Step();
  // Grab the handle at its middle (350) and move it 100 down: the handle starts 100 lower.
  driver->Drag({610, 350}, {610, 450}, 4);
  // The value changes by the distance moved over the free travel, 100 / 400 = 0.25, added to the
  // 0.5 it had when grabbed.
  EXPECT_NEAR(bar->value(), 0.75f, 1e-3f);
  bar->numberOfSteps = 3;
  bar->SetValue(0.3f);
  // Three steps allow 0, 0.5 and 1, and 0.3 is nearest to 0.5.
  EXPECT_NEAR(bar->value(), 0.5f, 1e-6f);
}

// The rule between the two UIs: a touch belongs to whichever draws on top where it begins.
struct TouchRuleCase {
  // Becomes the suffix of the test's name, so it must be unique and made of characters GoogleTest
  // accepts there.
  const char* name;
  bool guiContent;
  bool canvasAboveGui;
  bool sceneClicks, guiClicks;
};

class TouchRuleTest : public SceneUiTest, public ::testing::WithParamInterface<TouchRuleCase> {};

TEST_P(TouchRuleTest, OneSystemTakesTheTouch) {
  const TouchRuleCase& c = GetParam();
  int sceneClicks = 0, guiClicks = 0;
  MakeButton("scene", {100, 100, 200, 100}, &sceneClicks);
  canvas->SetAboveGui(c.canvasAboveGui);
  if (c.guiContent) {
    auto g = gui::GObject::Create<gui::GGraph>();
    g->DrawRect(200, 100, 0, Color::Black(), Color::White());
    // The shape covers x 150 to 350 and y 120 to 220, so the tap at (200, 150) falls on both it
    // and the scene button.
    g->SetXY(150, 120);
    g->onClick.Add([&guiClicks] { ++guiClicks; });
    gui::GRoot::inst().AddChild(g);
  }
  int rootTouches = 0;
  // Listens on the toolkit's root, which also hears touches that hit no toolkit object.
  gui::GRoot::inst().onTouchBegin.Add([&rootTouches] { ++rootTouches; });
  driver->Step();
  driver->Tap({200, 150});
  EXPECT_EQ(sceneClicks, c.sceneClicks ? 1 : 0);
  EXPECT_EQ(guiClicks, c.guiClicks ? 1 : 0);
  // A touch the scene takes never reaches the toolkit, not even its bare stage.
  EXPECT_EQ(rootTouches, c.sceneClicks ? 0 : 1);
  // Holds in all four cases, whichever of the two systems took the touch.
  EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

// "sceneAlone" shows that an empty toolkit stage doesn't hold back a canvas drawn below it. The
// two cases with toolkit content differ in the canvas order alone, and that decides who gets the
// click.
INSTANTIATE_TEST_SUITE_P(
    GuiAndScene, TouchRuleTest,
    ::testing::Values(TouchRuleCase{"sceneAlone", false, false, true, false},
                      TouchRuleCase{"guiDrawnOver", true, false, false, true},
                      TouchRuleCase{"canvasOverGui", true, true, true, false},
                      TouchRuleCase{"canvasOverEmptyStage", false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneUiTest, TouchOutsideSceneUiStillReachesTheToolkit) {
  int rootTouches = 0;
  gui::GRoot::inst().onTouchBegin.Add([&rootTouches] { ++rootTouches; });
  int clicks = 0;
  MakeButton("scene", {100, 100, 200, 100}, &clicks);
  driver->Step();
  // The point misses the button, and the canvas has nothing else there, so the touch goes on to
  // the toolkit and doesn't count as being over the UI.
  driver->Tap({500, 900});
  EXPECT_EQ(rootTouches, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(SceneUiTest, PointerListenerGetsDownUpAndClick) {
  auto* l = Panel("p", {0, 0, 100, 100}, Color::White())->gameObject()->AddComponent<PointerListener>();
  std::vector<std::string> seen;
  l->onPointerDown.AddListener([&](PointerEventData&) { seen.push_back("down"); });
  l->onPointerUp.AddListener([&](PointerEventData&) { seen.push_back("up"); });
  l->onPointerClick.AddListener([&](PointerEventData& e) {
    seen.push_back("click");
    // The click event still names the object the press began on.
    EXPECT_EQ(e.pointerPress, l->gameObject());
  });
  driver->Step();
  driver->Tap({50, 50});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(SceneUiTest, DestroyingTheButtonWhilePressedIsSafe) {
  int clicks = 0;
  Button* b = MakeButton("ok", {100, 100, 200, 80}, &clicks);
  driver->Step();
  driver->PointerDown({200, 140});
  driver->Step();
  // Destroyed between the press and the release, with no `Step` in between, so the release has to
  // cope with a press target that is gone.
  GameObject::Destroy(b->gameObject());
  driver->PointerUp({200, 140});
  driver->Step();
  EXPECT_EQ(clicks, 0);
  // The event system must have let go of the pressed object, or it would keep a pointer to a
  // destroyed one.
  EXPECT_EQ(EventSystem::current()->pressed(0), nullptr);
}

}  // namespace
}  // namespace platform::ui
