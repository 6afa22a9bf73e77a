#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "gui_test_support.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/gloader.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"

namespace gui {
namespace {

using gfx::Rgba8;

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kYellow{255, 255, 0, 255};
constexpr Rgba8 kTeal{0x3E, 0xB9, 0xAE, 255};
constexpr Rgba8 kCrimson{0xC8, 0x10, 0x2E, 255};

bool Near(Rgba8 p, Rgba8 q, int tol = 12) { return testing::NearRgb(p, q, tol); }
bool IsRed(Rgba8 p) { return p.r > 180 && p.g < 90 && p.b < 90; }
bool IsBlue(Rgba8 p) { return p.b > 180 && p.r < 90 && p.g < 90; }
bool IsInk(Rgba8 p) { return p.r < 110 && p.g < 110 && p.b < 110; }

// Pixels of `img` inside [x0,x1) x [y0,y1) that pass `pred`, and their bounding box.
struct Ink {
  int count = 0;
  int top = INT_MAX, bottom = INT_MIN;
  int height() const { return count ? bottom - top + 1 : 0; }
};
Ink Scan(const gfx::Image& img, float x0, float y0, float x1, float y1, const std::function<bool(Rgba8)>& pred) {
  Ink ink;
  for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
    for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
      if (pred(img.At(x, y))) {
        ++ink.count;
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// The fixture package Proof.xml drawn by the headless (software) renderer.
class ScreenshotTest : public testing::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    roots.Use();
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    ASSERT_NE(UIPackage::AddPackage("Ui/Proof"), nullptr);
  }
  void TearDown() override {
    GuiTest::TearDown();
    driver.reset();
    roots.Restore();
  }

  std::unique_ptr<platform::HeadlessDriver> driver;
  testing::FixtureRoots roots;
};

TEST_F(ScreenshotTest, ProofScreenComesOutRight) {
  platform::LogCapture log;
  auto screen = UIPackage::CreateObject<GComponent>("Proof", "Screen");
  ASSERT_NE(screen, nullptr);
  GRoot::inst().AddChild(screen);
  ASSERT_NE(driver->Capture(), nullptr);  // the painted component draws its picture once
  auto* painted = screen->GetChild<GComponent>("painted");
  ASSERT_NE(painted, nullptr);
  ASSERT_TRUE(painted->paintingMode());
  ASSERT_NE(painted->paintingImage(), nullptr);
  screen->GetChild<GLoader>("paintedView")->SetTexture(painted->paintingImage());
  screen->GetChild<GLoader>("snapshotView")->SetTexture(painted->RenderToImage());

  auto shot = driver->Capture();
  ASSERT_NE(shot, nullptr);
  const auto file = std::filesystem::path(::testing::TempDir()) / "gui_proof_screen.png";
  EXPECT_TRUE(shot->SavePng(file)) << file;
  EXPECT_FALSE(log.Contains("", platform::LogLevel::Warning)) << "the package built with warnings";

  struct Probe {
    const char* what;
    int x, y;
    Rgba8 want;
  };
  const Probe probes[] = {
      // 9-slice frame at (20,330), 300x160: 20 px corners keep their size.
      {"slice top-left corner", 25, 335, kRed},
      {"slice corner, inner end", 36, 346, kRed},
      {"slice top edge past the corner", 70, 340, kGreen},
      {"slice left edge past the corner", 30, 375, kGreen},
      {"slice middle", 170, 410, kBlue},
      {"slice top-right corner", 310, 335, kRed},
      {"slice bottom-right corner", 315, 485, kRed},
      {"slice bottom edge", 250, 482, kGreen},
      // Rounded rect at (20,520), 200x100, radius 30.
      {"round corner stays background", 22, 522, kWhite},
      {"round far corner stays background", 217, 617, kWhite},
      {"round middle", 120, 570, kTeal},
      {"round left edge", 23, 570, kTeal},
      {"round top edge", 120, 523, kTeal},
      // Triangle at (260,520), apex at the top middle.
      {"triangle inside", 320, 590, kCrimson},
      {"triangle near the apex", 320, 528, kCrimson},
      {"triangle outside left", 265, 525, kWhite},
      {"triangle outside right", 375, 525, kWhite},
      // Circle mask at (20,660) over a red square.
      {"circle mask centre", 80, 720, kRed},
      {"circle mask inside the rim", 80, 666, kRed},
      {"circle mask corner hidden", 24, 664, kWhite},
      {"circle mask far corner hidden", 135, 775, kWhite},
      // Reversed circle mask at (160,660).
      {"reversed mask centre hidden", 220, 720, kWhite},
      {"reversed mask inside the rim hidden", 220, 666, kWhite},
      {"reversed mask corner shown", 164, 664, kRed},
      {"reversed mask far corner shown", 275, 775, kRed},
      // Triangle mask at (300,660).
      {"triangle mask inside", 360, 760, kRed},
      {"triangle mask near the apex", 360, 672, kRed},
      {"triangle mask outside left", 305, 665, kWhite},
      {"triangle mask outside right", 415, 665, kWhite},
      // Image alpha mask at (440,660): left half opaque.
      {"image mask opaque half", 470, 720, kRed},
      {"image mask by the edge, opaque side", 495, 720, kRed},
      {"image mask by the edge, clear side", 505, 720, kWhite},
      {"image mask clear half", 530, 720, kWhite},
      // Painting mode at (20,820) and a loader showing its picture at (200,820).
      {"painted corner", 25, 825, kBlue},
      {"painted disc", 80, 880, kYellow},
      {"painted picture in a loader, corner", 205, 825, kBlue},
      {"painted picture in a loader, disc", 260, 880, kYellow},
      {"snapshot in a loader, corner", 385, 825, kBlue},
      {"snapshot in a loader, disc", 440, 880, kYellow},
  };
  for (const Probe& p : probes) {
    Rgba8 got = shot->At(p.x, p.y);
    EXPECT_TRUE(Near(got, p.want)) << p.what << " at " << p.x << "," << p.y << ": got " << int(got.r) << ","
                                   << int(got.g) << "," << int(got.b);
  }

  // Both loaders show the painted picture pixel for pixel.
  for (int viewX : {200, 380}) {
    int differ = 0;
    for (int y = 0; y < 120; y += 3)
      for (int x = 0; x < 120; x += 3)
        if (!Near(shot->At(20 + x, 820 + y), shot->At(viewX + x, 820 + y), 16)) ++differ;
    EXPECT_EQ(differ, 0) << "loader at x " << viewX;
  }

  // [color]: the first run is red and only red, the second blue.
  const float w3 = gfx::MeasureText("MMM", 40).x, lh40 = gfx::LineHeight(40);
  const gfx::Image& img = *shot;
  EXPECT_GT(Scan(img, 20, 20, 20 + w3 - 2, 20 + lh40, IsRed).count, 100);
  EXPECT_EQ(Scan(img, 20, 20, 20 + w3 - 2, 20 + lh40, IsBlue).count, 0);
  EXPECT_GT(Scan(img, 20 + w3 + 2, 20, 20 + 2 * w3, 20 + lh40, IsBlue).count, 100);
  EXPECT_EQ(Scan(img, 20 + w3 + 2, 20, 20 + 2 * w3, 20 + lh40, IsRed).count, 0);

  // [br]: "BBBB" is on a second line, nothing follows "AAAA" on the first.
  const float lh30 = gfx::LineHeight(30);
  const float wA = gfx::MeasureText("AAAA", 30).x, wAB = gfx::MeasureText("AAAABBBB", 30).x;
  EXPECT_GT(Scan(img, 20, 90, 20 + wA, 90 + lh30, IsInk).count, 100);
  EXPECT_EQ(Scan(img, 20 + wA + 2, 90, 20 + wAB + 10, 90 + lh30, IsInk).count, 0);
  EXPECT_GT(Scan(img, 20, 90 + lh30 + 2, 20 + wA, 90 + 2 * lh30 + 10, IsInk).count, 100);

  // [b]: the same word in bold puts down clearly more ink.
  const float wBold = gfx::MeasureText("MMMM", 30, true).x + 4;
  const int plain = Scan(img, 20, 200, 20 + wBold, 200 + lh30, IsInk).count;
  const int bold = Scan(img, 20, 250, 20 + wBold, 250 + lh30, IsInk).count;
  EXPECT_GT(plain, 100);
  EXPECT_GT(bold, plain * 115 / 100) << "plain " << plain << ", bold " << bold;

  // [size=60]: the letter stands about three times as tall as at 20.
  const int small = Scan(img, 350, 195, 400, 200 + gfx::LineHeight(20) + 5, IsInk).height();
  const int big = Scan(img, 420, 195, 520, 200 + gfx::LineHeight(60) + 5, IsInk).height();
  EXPECT_GT(small, 5);
  EXPECT_GT(big, small * 5 / 2) << "small " << small << ", big " << big;
}

}  // namespace
}  // namespace gui
