/*
 * Renders scene UI and checks single pixels of the captured frame. The panel fixture builds a
 * background, a 9-slice frame, an icon, a title and a labelled button, and its tests change group
 * alpha or press the button before capturing again. Child rectangles are relative to their parent,
 * so sample points add the panel's origin (120, 300). The last test checks the drawing order
 * between the canvas and the GUI toolkit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/gui/ggraph.h"
#include "scene_ui_support.h"

namespace platform::ui {
namespace {

using gfx::Rgba8;
using testing::SceneUiTest;

// Alpha is left out of the comparison.
bool Near(Rgba8 p, Rgba8 q, int tol = 10) {
  return std::abs(p.r - q.r) <= tol && std::abs(p.g - q.g) <= tol && std::abs(p.b - q.b) <= tol;
}
::testing::AssertionResult PixelIs(const gfx::Image& img, int x, int y, Rgba8 want, int tol = 10) {
  Rgba8 p = img.At(x, y);
  if (Near(p, want, tol)) return ::testing::AssertionSuccess();
  // The channels are cast to int so that they print as numbers and not as characters.
  return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << int(p.r) << "," << int(p.g) << ","
                                       << int(p.b) << " not " << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b);
}

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kFrame{30, 60, 140, 255};   // the 9-slice border
constexpr Rgba8 kFace{240, 230, 200, 255};  // the 9-slice middle
constexpr Rgba8 kRed{230, 40, 40, 255};
constexpr Rgba8 kTeal{0x3E, 0xB9, 0xAE, 255};

// A 32x32 frame: an 8-pixel border around a light middle.
std::shared_ptr<gfx::Sprite> FrameSprite() {
  auto img = std::make_shared<gfx::Image>(32, 32, kFace);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (x < 8 || y < 8 || x >= 24 || y >= 24) img->SetPixel(x, y, kFrame);
  auto s = gfx::Sprite::Whole(img, "frame");
  // Matches the 8 pixels painted above; if the two differ, slicing cuts through the wrong colour.
  s->border = {8, 8, 8, 8};
  return s;
}

class PanelRenderTest : public SceneUiTest {
 protected:
  void SetUp() override {
    SceneUiTest::SetUp();
    Panel("background", {0, 0, 640, 1136}, Color::White());
    // Covers x 120 to 520 and y 300 to 600 on screen.
    panel = Panel("panel", {120, 300, 400, 300}, Color::White());
    panel->sprite = FrameSprite();
    panel->type = Image::Type::Sliced;
    GameObject* p = panel->gameObject();
    Panel("icon", {40, 40, 60, 60}, Color(kRed.r / 255.0f, kRed.g / 255.0f, kRed.b / 255.0f), p);
    title = Box("title", {120, 40, 260, 60}, p)->AddComponent<Text>();
    title->SetText("<b>Hello</b> panel");
    title->fontSize = 28;
    title->SetColor(Color::Rgb(0x333333));
    // On screen the button is at (220, 480) and 200x70, with the label laid over its whole area.
    button = MakeButton("button", {100, 180, 200, 70}, &clicks, p);
    button->targetGraphic()->SetColor(Color::Rgb(0x3EB9AE));
    auto* label = Box("label", {0, 0, 200, 70}, button->gameObject())->AddComponent<Text>();
    label->SetText("PLAY");
    label->alignment = TextAnchor::MiddleCenter;
    label->SetColor(Color::White());
    driver->Step();
  }
  Image* panel = nullptr;
  Text* title = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(PanelRenderTest, DrawsImageSlicedFrameTextAndButton) {
  auto shot = std::filesystem::temp_directory_path() / "scene_ui_panel.png";
  // Just the writing of the file is checked here; the pixels come from `Capture`.
  ASSERT_TRUE(driver->Screenshot(shot));
  auto img = driver->Capture();
  ASSERT_NE(img, nullptr);
  // The frame keeps its 8-pixel border however far the panel stretches.
  EXPECT_TRUE(PixelIs(*img, 124, 450, kFrame));
  EXPECT_TRUE(PixelIs(*img, 515, 450, kFrame));
  EXPECT_TRUE(PixelIs(*img, 320, 304, kFrame));
  // This is 12 pixels in from the panel's left edge. A plain stretch would widen the border to 100
  // pixels and show the frame colour here, so the face colour proves the slicing.
  EXPECT_TRUE(PixelIs(*img, 132, 450, kFace));
  EXPECT_TRUE(PixelIs(*img, 320, 320, kFace));
  EXPECT_TRUE(PixelIs(*img, 60, 450, kWhite));  // outside the panel
  EXPECT_TRUE(PixelIs(*img, 190, 370, kRed));   // the icon at (160, 340) 60x60
  EXPECT_TRUE(PixelIs(*img, 230, 490, kTeal));  // the button's face, beside its label
  // Counts pixels over the title's and the button's rectangles, since the exact shape of the
  // glyphs isn't fixed. The face's red of 240 and the teal are far from what is counted, so the
  // backgrounds add nothing.
  int ink = 0, labelInk = 0;
  for (int y = 340; y < 400; ++y)
    for (int x = 240; x < 500; ++x) ink += img->At(x, y).r < 120;
  for (int y = 480; y < 550; ++y)
    for (int x = 220; x < 420; ++x) labelInk += Near(img->At(x, y), kWhite, 30);
  EXPECT_GT(ink, 100);       // the title's dark glyphs
  EXPECT_GT(labelInk, 100);  // the white label on the teal button
}

TEST_F(PanelRenderTest, GroupAlphaBlendsAndZeroAlphaSkipsDrawing) {
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  auto img = driver->Capture();
  ASSERT_NE(img, nullptr);
  // Each graphic fades on its own: half the red over half the frame's face over white.
  EXPECT_TRUE(PixelIs(*img, 190, 370, {239, 141, 134, 255}, 6));
  // Read before the next capture replaces it. This count includes the background, which is outside
  // the group, hence the minus 1 below.
  int drawnHalf = canvas->lastDrawn();
  group->alpha = 0;
  img = driver->Capture();
  EXPECT_TRUE(PixelIs(*img, 190, 370, kWhite));
  EXPECT_TRUE(PixelIs(*img, 124, 450, kWhite));
  EXPECT_EQ(canvas->lastDrawn(), 1);  // the background only
  EXPECT_EQ(canvas->lastSkipped(), drawnHalf - 1);
}

TEST_F(PanelRenderTest, PressedButtonDrawsItsTint) {
  // The tint multiplies the graphic's own colour: half of 0x3E, 0xB9 and 0xAE is about 0x1F, 0x5C
  // and 0x57.
  button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f);
  driver->PointerDown({235, 540});
  driver->Step();
  auto img = driver->Capture();
  EXPECT_TRUE(PixelIs(*img, 230, 490, {0x1F, 0x5C, 0x57, 255}, 6));
  driver->PointerUp({235, 540});
  driver->Step();
  img = driver->Capture();
  // The release brings back the exact teal, so the tint never overwrote the graphic's colour.
  EXPECT_TRUE(PixelIs(*img, 230, 490, kTeal));
}

TEST_F(SceneUiTest, CanvasDrawsBelowTheToolkitUnlessRaised) {
  Panel("red", {100, 100, 100, 100}, Color(1, 0, 0));
  auto g = gui::GObject::Create<gui::GGraph>();
  g->DrawRect(100, 100, 0, Color::Black(), Color(0, 0, 1));
  // The two squares overlap from 150 to 200 on both axes, and (175, 175) is the middle of that
  // area, so its colour tells which was drawn last.
  g->SetXY(150, 150);
  gui::GRoot::inst().AddChild(g);
  auto img = driver->Capture();
  EXPECT_TRUE(PixelIs(*img, 175, 175, {0, 0, 255, 255}));
  canvas->SetAboveGui(true);
  img = driver->Capture();
  EXPECT_TRUE(PixelIs(*img, 175, 175, {255, 0, 0, 255}));
}

}  // namespace
}  // namespace platform::ui
