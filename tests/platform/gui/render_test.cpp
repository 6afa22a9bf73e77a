/*
 * Draws small GUI trees through a headless driver and checks the result at single pixels, then
 * taps the same stage to check input and sound. The fixture boots the stage over a white
 * background, so a white probe means nothing was painted there. The drawing tests add objects to
 * the GRoot singleton, call Capture and compare colours within a tolerance; the last two use Tap
 * and Step and look at counters instead. Objects added straight to the root have stage
 * coordinates, so the probe points follow from their position and size.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gui_test_support.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/audio_test_support.h"
#include "platform/gui/gbutton.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"

namespace gui {
namespace {

// The stage drawn headless through the application's renderer; pixels are probed.
class RenderTest : public testing::GuiTest {
 protected:
  // BootStage fills the driver, so the background has to come after it. A fatal failure there
  // returns from SetUp, and gtest then skips the test body, which is why the tests use the driver
  // without a null check.
  void SetUp() override {
    GuiTest::SetUp();
    roots.Use();
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    testing::AddWhiteBackground();
  }
  // Runs GuiTest's cleanup while the driver still exists, and puts the roots back only once the
  // driver is gone.
  void TearDown() override {
    GuiTest::TearDown();
    driver.reset();
    roots.Restore();
  }
  static gfx::Rgba8 White() { return {255, 255, 255, 255}; }
  static bool Near(gfx::Rgba8 p, gfx::Rgba8 q, int tol = 8) { return testing::NearRgb(p, q, tol); }

  std::unique_ptr<platform::HeadlessDriver> driver;
  testing::FixtureRoots roots;
};

TEST_F(RenderTest, RoundedRectLeavesItsCornersOpen) {
  auto g = GObject::Create<GGraph>();
  g->SetXY(100, 100);
  // The shape covers x 100 to 300 and y 100 to 200. The last radius, 0, is the bottom-left one.
  // With radius 30 the top-left arc is centred on (130, 130), so the probe at (102, 102) is about
  // 40 px away and falls outside it.
  g->DrawRoundRect(200, 100, Color::Rgb(0x3EB9AE), {30, 30, 30, 0});
  GRoot::inst().AddChild(g);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  const gfx::Rgba8 teal{0x3E, 0xB9, 0xAE, 255};
  EXPECT_TRUE(Near(shot->At(200, 150), teal));   // middle
  EXPECT_TRUE(Near(shot->At(103, 150), teal));   // left edge, between the corners
  EXPECT_TRUE(Near(shot->At(200, 102), teal));   // top edge
  EXPECT_TRUE(Near(shot->At(102, 102), White()));  // rounded top-left corner
  EXPECT_TRUE(Near(shot->At(297, 102), White()));  // rounded top-right corner
  EXPECT_TRUE(Near(shot->At(102, 197), teal));   // square bottom-left corner
  EXPECT_TRUE(Near(shot->At(305, 150), White()));  // outside
}

TEST_F(RenderTest, ConcavePolygonFillsOnlyItsInside) {
  auto g = GObject::Create<GGraph>();
  g->SetXY(50, 300);
  // An L: the notch at the top right stays empty.
  g->DrawPolygon(100, 100, {{0, 0}, {40, 0}, {40, 60}, {100, 60}, {100, 100}, {0, 100}}, Color::Rgb(0xC8102E));
  GRoot::inst().AddChild(g);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  const gfx::Rgba8 red{0xC8, 0x10, 0x2E, 255};
  // Subtracting the origin (50, 300) gives polygon coordinates: (20, 20), (80, 80), (70, 30) and
  // (110, 80).
  EXPECT_TRUE(Near(shot->At(70, 320), red));        // the upright
  EXPECT_TRUE(Near(shot->At(130, 380), red));       // the foot
  EXPECT_TRUE(Near(shot->At(120, 330), White()));   // the notch
  EXPECT_TRUE(Near(shot->At(160, 380), White()));   // beyond the foot
}

TEST_F(RenderTest, NineSliceKeepsTheBorderAndStretchesTheMiddle) {
  ASSERT_NE(UIPackage::AddPackage("Ui/Common"), nullptr);
  auto img = UIPackage::CreateObject<GImage>("Common", "frame");
  ASSERT_NE(img, nullptr);
  ASSERT_NE(img->sprite(), nullptr);
  img->SetXY(100, 600);
  img->SetSize(200, 100);
  GRoot::inst().AddChild(img);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  const gfx::Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // The image spans x 100 to 300 and y 600 to 700, so this probe is 4 px in from both edges,
  // within the 8-pixel frame.
  EXPECT_TRUE(Near(shot->At(104, 604), red));   // corner
  EXPECT_TRUE(Near(shot->At(200, 603), red));   // top edge, stretched sideways only
  EXPECT_TRUE(Near(shot->At(103, 650), red));   // left edge
  EXPECT_TRUE(Near(shot->At(200, 650), blue));  // middle
  // Stretched whole, the 8-pixel frame would be 66 pixels thick here.
  EXPECT_TRUE(Near(shot->At(140, 650), blue));
  EXPECT_TRUE(Near(shot->At(296, 696), red));
}

TEST_F(RenderTest, AlphaGrayAndHiddenSubtreesComposeDownTheTree) {
  auto parent = GObject::Create<GComponent>();
  parent->SetXY(0, 800);
  parent->SetSize(640, 200);
  GRoot::inst().AddChild(parent);
  auto a = GObject::Create<GGraph>();
  a->DrawRect(50, 50, 0, Color::Black(), Color::Rgb(0xFF0000));
  parent->AddChild(a);
  auto b = GObject::Create<GGraph>();
  b->SetXY(100, 0);
  b->DrawRect(50, 50, 0, Color::Black(), Color::Rgb(0xFF0000));
  b->SetGrayed(true);
  parent->AddChild(b);
  auto c = GObject::Create<GGraph>();
  c->SetXY(200, 0);
  c->DrawRect(50, 50, 0, Color::Black(), Color::Rgb(0xFF0000));
  c->SetVisible(false);
  parent->AddChild(c);
  parent->SetAlpha(0.5f);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  // Only the parent has alpha 0.5: green and blue become 0.5 * 0 + 0.5 * 255, about 128, while red
  // stays 255.
  EXPECT_TRUE(Near(shot->At(25, 825), {255, 128, 128, 255}, 10));  // half red over white
  // Equal channels show the red was grayed without fixing the exact shade; the limit of 250 tells
  // the square from the white background.
  gfx::Rgba8 gray = shot->At(125, 825);
  EXPECT_EQ(gray.r, gray.g);
  EXPECT_EQ(gray.g, gray.b);
  EXPECT_LT(gray.r, 250);
  EXPECT_TRUE(Near(shot->At(225, 825), White()));
}

TEST_F(RenderTest, ClippingComponentCutsItsChildren) {
  auto clip = GObject::Create<GComponent>();
  clip->SetXY(300, 300);
  clip->SetSize(50, 50);
  clip->SetClip(true);
  GRoot::inst().AddChild(clip);
  auto big = GObject::Create<GGraph>();
  // Unclipped, the square would cover 280 to 480 on both axes, so the white probes at (290, 325)
  // and (360, 360) lie inside it but outside the clip.
  big->SetXY(-20, -20);
  big->DrawRect(200, 200, 0, Color::Black(), Color::Rgb(0x0000FF));
  clip->AddChild(big);
  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(Near(shot->At(325, 325), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(shot->At(290, 325), White()));
  EXPECT_TRUE(Near(shot->At(360, 360), White()));
}

TEST_F(RenderTest, StageFeedsTheFramesPointerEventsToTheRouter) {
  auto box = GObject::Create<GComponent>();
  box->SetXY(100, 100);
  box->SetSize(100, 100);
  box->SetOpaque(true);
  GRoot::inst().AddChild(box);
  int clicks = 0;
  box->onClick.Add([&] { ++clicks; });
  driver->Tap({150, 150});
  driver->Step(2);
  EXPECT_EQ(clicks, 1);
  // A disposed object is freed by the end of its frame.
  std::weak_ptr<GObject> weak = box;
  box->Dispose();
  // The test's own reference must go too, or the weak pointer could not expire.
  box.reset();
  driver->Step();
  EXPECT_TRUE(weak.expired());
}

TEST_F(RenderTest, ButtonClickSoundFollowsTheGlobalSwitchAndTheButtonsOwnChoice) {
  auto clip = audio::AudioClip::FromBytes("Sound/click", audio::test::MakeWav({}));
  ASSERT_NE(clip, nullptr);
  UIConfig::buttonSound = clip;
  auto button = GObject::Create<GButton>();
  button->SetXY(100, 100);
  button->SetSize(100, 50);
  GRoot::inst().AddChild(button);
  auto& sys = audio::AudioSystem::Instance();
  auto tapAndCount = [&] {
    driver->Step(30);  // whatever played before has ended
    driver->Tap({150, 125});
    driver->Step(2);
    return sys.busyEffectChannels();
  };
  UIConfig::buttonSoundEnabled = false;
  EXPECT_EQ(tapAndCount(), 0);
  UIConfig::buttonSoundEnabled = true;
  EXPECT_EQ(tapAndCount(), 1);
  // The global switch is still on here, so the silence comes from the button's own setting.
  button->SetNoSound();
  EXPECT_EQ(tapAndCount(), 0);
  EXPECT_EQ(button->clickSound(), nullptr);
  auto own = audio::AudioClip::FromBytes("Sound/own", audio::test::MakeWav({}));
  button->SetSound(own);
  EXPECT_EQ(button->clickSound(), own);
  EXPECT_EQ(tapAndCount(), 1);
  button->UseDefaultSound();
  EXPECT_EQ(button->clickSound(), clip);
  // The setting is static and outlives the test, so the clip is dropped here.
  UIConfig::buttonSound.reset();
}

}  // namespace
}  // namespace gui
