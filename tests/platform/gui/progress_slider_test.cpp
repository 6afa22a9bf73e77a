/*
 * Tests bars and sliders built from the Gears package: how a value becomes a length, a position, a
 * fill amount and a title, and how dragging or tapping turns a pointer position back into a value.
 * Progress bars are tested without a driver, with tweens stepped by hand. The slider tests boot a
 * headless stage and send real pointer input through it. Both directions use the same geometry, a
 * bar 200 long over the range from min to max, from which the expected numbers follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui_test_support.h"
#include "platform/gfx/assets.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/gslider.h"
#include "platform/testing/driver.h"
#include "platform/tween/tween.h"

namespace gui {
namespace {

class BarTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Tweens are global. One left over from another test would be stepped by the Update calls here
    // and spoil the count at the end, so they are killed on both sides.
    tween::Tweens::KillAll();
    roots.Use();
    gfx::RegisterImageLoaders();
    ASSERT_NE(UIPackage::AddPackage("Ui/Gears"), nullptr);
  }
  void TearDown() override {
    tween::Tweens::KillAll();
    GuiTest::TearDown();
    roots.Restore();
  }
  testing::FixtureRoots roots;
};

// ------------------------------------------------------------------ progress bar

struct BarCase {
  // What one row sets and what the bar must then show. Full length is 200, starting at 10. At 25
  // of 100 the length is 50, and a reversed bar keeps its far end, so it starts at 10 + 200 - 50 =
  // 160. With the range 20 to 120, a value of 70 is (70 - 20) / 100, half the length.
  const char* what;
  const char* item;
  double min, max, value;
  bool reverse;
  float length;                 // the bar's width (height when vertical)
  float position;               // its x (y when vertical)
  std::optional<float> fill;    // fillAmount for image bars
  std::string title;            // "" when the bar has none
};

class ProgressBarTest : public BarTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarTest, TheBarFollowsTheValue) {
  const BarCase& k = GetParam();
  auto bar = UIPackage::CreateObject<GProgressBar>("Gears", k.item);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->barObject(), nullptr);
  bar->SetMin(k.min);
  bar->SetMax(k.max);
  bar->SetValue(k.value);
  // The item may come reversed from the package, so the flag is touched only if it differs. It is
  // set after the value, so changing it has to lay the bar out again.
  if (k.reverse != bar->reverse()) bar->SetReverse(k.reverse);
  GObject* b = bar->barObject();
  if (k.fill) {
    auto* img = b->asImage();
    ASSERT_NE(img, nullptr);
    EXPECT_FLOAT_EQ(img->fillAmount(), *k.fill);
    // A filled image shows 25 of 100 through its fill amount of 0.25 and stays at its full 200.
    EXPECT_FLOAT_EQ(b->width(), k.length) << "a filled image keeps its size";
  } else if (bar->vertical()) {
    EXPECT_FLOAT_EQ(b->height(), k.length);
    EXPECT_FLOAT_EQ(b->y(), k.position);
    EXPECT_FLOAT_EQ(b->width(), 10);
  } else {
    EXPECT_FLOAT_EQ(b->width(), k.length);
    EXPECT_FLOAT_EQ(b->x(), k.position);
    EXPECT_FLOAT_EQ(b->height(), 10);
  }
  // The length is clamped but the title is not: 130 of 100 shows a full bar with the text
  // "130/100".
  if (!k.title.empty()) {
    ASSERT_NE(bar->titleObject(), nullptr);
    EXPECT_EQ(bar->titleObject()->text(), k.title);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProgressBarTest,
    ::testing::Values(BarCase{"empty", "Bar", 0, 100, 0, false, 0, 10, {}, "0/100"},
                      BarCase{"half", "Bar", 0, 100, 50, false, 100, 10, {}, "50/100"},
                      BarCase{"full", "Bar", 0, 100, 100, false, 200, 10, {}, "100/100"},
                      BarCase{"over the max shows full", "Bar", 0, 100, 130, false, 200, 10, {}, "130/100"},
                      BarCase{"under the min shows empty", "Bar", 0, 100, -5, false, 0, 10, {}, "-5/100"},
                      BarCase{"a range off zero", "Bar", 20, 120, 70, false, 100, 10, {}, "70/120"},
                      BarCase{"reversed grows from the right", "Bar", 0, 100, 25, true, 50, 160, {}, "25/100"},
                      BarCase{"vertical reversed grows from the bottom", "VBar", 0, 100, 25, true, 50, 160, {}, ""},
                      BarCase{"vertical from the top", "VBar", 0, 100, 75, false, 150, 10, {}, ""},
                      BarCase{"an image with a fill method fills", "FillBar", 0, 100, 25, false, 200, 10, 0.25f,
                              ""}),
    [](const ::testing::TestParamInfo<BarCase>& info) {
      // Test names may hold only letters, digits and underscores and must be unique within the
      // suite, so rows must still differ after this replacement.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(BarTest, TitleFormats) {
  // Percent is measured from min, rounded and capped: 25 of 200 is 12.5, shown as 13%, 300 of 200
  // stays at 100%, and 60 between 50 and 70 is 10 of 20, so 50%. The other formats round to whole
  // numbers, 49.6 to 50.
  struct Case {
    ProgressTitleType type;
    double value, min, max;
    const char* expected;
  };
  for (const Case& k : {Case{ProgressTitleType::Percent, 25, 0, 200, "13%"},
                        Case{ProgressTitleType::Percent, 300, 0, 200, "100%"},
                        Case{ProgressTitleType::Percent, 60, 50, 70, "50%"},
                        Case{ProgressTitleType::ValueAndMax, 49.6, 0, 100, "50/100"},
                        Case{ProgressTitleType::Value, 7.2, 0, 100, "7"},
                        Case{ProgressTitleType::Max, 7.2, 0, 250, "250"}})
    EXPECT_EQ(FormatProgressTitle(k.type, k.value, k.min, k.max), k.expected);
}

TEST_F(BarTest, ResizingTheBarChangesItsFullLength) {
  auto bar = UIPackage::CreateObject<GProgressBar>("Gears", "Bar");
  ASSERT_NE(bar, nullptr);
  bar->SetValue(50);
  // The value is not set again: the resize alone has to redo the layout. Half of the new 300 is
  // 150.
  bar->SetWidth(320);  // the full length grows with it: 300
  EXPECT_FLOAT_EQ(bar->barObject()->width(), 150);
  EXPECT_FLOAT_EQ(bar->GetChild("track")->width(), 320) << "other children keep their relations";
}

TEST_F(BarTest, AnInstanceSetsItsOwnRangeAndValue) {
  // The attributes on the placed child belong to this instance. Its width of 420 leaves 400 for
  // the bar, 20 less, just as 320 leaves 300 in the test above.
  auto* pkg = UIPackage::AddPackageFromText(R"(<package name="BarUse">
    <component name="Hud" size="400,100">
      <component name="hp" src="ui://Gears/Bar" xy="10,10" size="420,20" max="40" value="10"/>
    </component></package>)",
                                            "BarUse");
  ASSERT_NE(pkg, nullptr);
  auto hud = UIPackage::CreateObject<GComponent>("BarUse", "Hud");
  ASSERT_NE(hud, nullptr);
  auto* hp = hud->GetChild<GProgressBar>("hp");
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->max(), 40);
  EXPECT_EQ(hp->value(), 10);
  EXPECT_FLOAT_EQ(hp->barObject()->width(), 100);  // a quarter of 400
  EXPECT_EQ(hp->titleObject()->text(), "10/40");
}

TEST_F(BarTest, TweenValueRunsThroughTheValuesAndDisposingStopsIt) {
  auto bar = UIPackage::CreateObject<GProgressBar>("Gears", "Bar");
  ASSERT_NE(bar, nullptr);
  GRoot::inst().AddChild(bar);
  bar->SetValue(0);
  bar->TweenValue(100, 1.0f);
  // Starting the tween does not move the value; only Update does.
  EXPECT_EQ(bar->value(), 0);
  tween::Tweens::Update(0.25f, 0.25f);
  EXPECT_NEAR(bar->value(), 25, 1e-4);
  EXPECT_NEAR(bar->barObject()->width(), 50, 1e-3);
  EXPECT_EQ(bar->titleObject()->text(), "25/100");
  // Steps past the end, as only 0.75 s were left. The value must land on 100 exactly and not
  // overshoot.
  tween::Tweens::Update(1, 1);
  EXPECT_EQ(bar->value(), 100);
  EXPECT_FLOAT_EQ(bar->barObject()->width(), 200);

  bar->TweenValue(0, 1.0f);
  tween::Tweens::Update(0.5f, 0.5f);
  // The tween has to be dropped here, or the next Update would write its own value over the 80.
  bar->SetValue(80);  // code wins over a running tween
  tween::Tweens::Update(0.25f, 0.25f);
  EXPECT_EQ(bar->value(), 80);

  bar->TweenValue(0, 1.0f);
  // Leaves the tween running part way, so that the bar is disposed of while a tween still targets
  // it.
  tween::Tweens::Update(0.25f, 0.25f);
  std::weak_ptr<GObject> weak = bar;
  bar->Dispose();
  // The test's own reference has to go as well, or the weak pointer could not expire.
  bar.reset();
  FlushDisposed();
  EXPECT_TRUE(weak.expired());
  tween::Tweens::Update(0.5f, 0.5f);  // must not reach the freed bar (ASan)
  EXPECT_EQ(tween::Tweens::Count(), 0);
}

// ------------------------------------------------------------------ slider

// The slider from the package at (100, 500) on a headless stage: its bar spans x
// 120..320 on screen, the grip is 20 wide with its middle on the bar's end.
class SliderTest : public BarTest {
 protected:
  // The stage is booted before the slider is built and added. The callbacks capture the fixture,
  // which is sound because TearDown lets go of the slider before the fixture ends.
  void SetUp() override {
    BarTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    slider = UIPackage::CreateObject<GSlider>("Gears", "Slider");
    ASSERT_NE(slider, nullptr);
    slider->SetXY(100, 500);
    GRoot::inst().AddChild(slider);
    slider->onChanged.Add([this] { changes.push_back(slider->value()); });
    slider->onGripTouchEnd.Add([this] { ++gripEnds; });
  }
  // The order matters: the slider and the GUI go first, while the driver still exists, then the
  // driver, then what BarTest set up.
  void TearDown() override {
    slider.reset();
    GuiTest::Clean();
    driver.reset();
    BarTest::TearDown();
  }
  // In stage coordinates, which the driver expects. At value 0 the grip's left edge is at 110 on
  // the stage, so its middle is at 120, the start of the bar.
  Vec2 GripMiddle() const {
    GObject* g = slider->gripObject();
    return g->LocalToGlobal({g->width() / 2, g->height() / 2});
  }
  std::unique_ptr<platform::HeadlessDriver> driver;
  std::shared_ptr<GSlider> slider;
  std::vector<double> changes;
  int gripEnds = 0;
};

TEST_F(SliderTest, ThePackageLaysOutTheGripAtTheValue) {
  ASSERT_NE(slider->gripObject(), nullptr);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(slider->barObject()->width(), 0);
  EXPECT_FLOAT_EQ(slider->gripObject()->x(), 10);
  slider->SetValue(40);
  EXPECT_FLOAT_EQ(slider->barObject()->width(), 80);
  // The bar starts at 20 inside the slider, and the grip's middle sits on its end: 20 + 80 - 10 =
  // 90.
  EXPECT_FLOAT_EQ(slider->gripObject()->x(), 90);
  EXPECT_TRUE(changes.empty()) << "code setting the value is not a change by the user";
}

TEST_F(SliderTest, TheBarIsDrawnUpToTheGrip) {
  // At 50 the bar covers x 120 to 220 on the stage and the grip 210 to 230. The three sample
  // points fall on the bar, on the grip and past both.
  slider->SetValue(50);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // Splits 0xRRGGBB into its channels and lets each be off by up to 8.
  auto near = [](gfx::Rgba8 p, uint32_t rgb) {
    return std::abs(p.r - static_cast<int>((rgb >> 16) & 0xFF)) <= 8 &&
           std::abs(p.g - static_cast<int>((rgb >> 8) & 0xFF)) <= 8 && std::abs(p.b - static_cast<int>(rgb & 0xFF)) <= 8;
  };
  EXPECT_TRUE(near(shot->At(160, 520), 0x3EB9AE)) << "the bar";
  EXPECT_TRUE(near(shot->At(220, 505), 0x333333)) << "the grip, at the bar's end";
  EXPECT_TRUE(near(shot->At(280, 520), 0xDDDDDD)) << "the track beyond";
}

struct DragCase {
  const char* what;
  double start;
  bool wholeNumbers;
  double max;
  float travel;  // pointer travel along x from the grip's middle
  double expected;
};

class SliderDragTest : public SliderTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SliderDragTest, DraggingTheGripMovesTheValue) {
  const DragCase& k = GetParam();
  slider->SetMax(k.max);
  slider->SetWholeNumbers(k.wholeNumbers);
  slider->SetValue(k.start);
  // Read after the value is set, because the grip has moved with it.
  Vec2 from = GripMiddle();
  driver->Drag(from, from + Vec2{k.travel, 30}, 8);  // off the track vertically: still dragging
  EXPECT_NEAR(slider->value(), k.expected, 1e-4);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back(), k.expected, 1e-4);
  EXPECT_EQ(gripEnds, 1);
  // The grip follows the value, not the pointer. With whole numbers and a travel of 27 the pointer
  // ends at 147, while the grip sits at 120 + 200 * 1 / 10 = 140.
  EXPECT_NEAR(GripMiddle().x, 120 + 200 * (k.expected / k.max), 1e-3) << "the grip sits on the bar's end";
}

// Travel is measured against the 200 px of the bar. With a max of 10, 27 px are 1.35 and round to
// 1, and 33 px are 1.65 and round to 2. Travel beyond either end is clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderDragTest,
    ::testing::Values(DragCase{"half way right", 0, false, 100, 100, 50},
                      DragCase{"past the end clamps to max", 0, false, 100, 400, 100},
                      DragCase{"back past the start clamps to min", 60, false, 100, -300, 0},
                      DragCase{"whole numbers round down", 0, true, 10, 27, 1},
                      DragCase{"whole numbers round up", 0, true, 10, 33, 2}),
    [](const ::testing::TestParamInfo<DragCase>& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(SliderTest, AReversedSliderRunsFromTheRight) {
  slider->SetReverse(true);
  slider->SetValue(25);
  // Inside the slider the full bar runs from 20 to 220, so a length of 50 at the right end starts
  // at 170, which is 270 on the stage.
  EXPECT_FLOAT_EQ(slider->barObject()->x(), 170);  // 50 of 200, at the right end
  EXPECT_NEAR(GripMiddle().x, 270, 1e-3) << "the grip on the bar's moving (left) end";
  Vec2 from = GripMiddle();
  driver->Drag(from, from + Vec2{-100, 0}, 4);
  // Leftwards is upwards here: 100 px of 200 add 50 to the 25.
  EXPECT_NEAR(slider->value(), 75, 1e-4);
}

TEST_F(SliderTest, AClickOnTheBarJumpsThere) {
  slider->SetValue(10);
  driver->Tap({270, 520});  // 150 of the bar's 200
  EXPECT_NEAR(slider->value(), 75, 1e-4);
  // One entry: the tap reports its jump once, and the SetValue before it reports nothing.
  EXPECT_EQ(changes, std::vector<double>{75});
  EXPECT_NEAR(GripMiddle().x, 270, 1e-3);

  slider->changeOnClick = false;
  // This tap lies 20 px into the bar and would give 10 if jumping were still on.
  driver->Tap({140, 520});
  EXPECT_NEAR(slider->value(), 75, 1e-4) << "jumping switched off";
}

TEST_F(SliderTest, APressOnTheBarKeepsDraggingFromThere) {
  // The press is 50 px into the 200 px bar, hence 25; the end is 100 px in, hence 50.
  driver->Drag({170, 520}, {220, 520}, 5);  // jumps to 25, then slides 50 px more
  EXPECT_NEAR(slider->value(), 50, 1e-4);
  EXPECT_NEAR(changes.front(), 25, 1e-4);
  // A drag that began on the bar ends like a drag of the grip, with one touch end.
  EXPECT_EQ(gripEnds, 1);
}

}  // namespace
}  // namespace gui
