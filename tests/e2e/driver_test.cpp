/*
 * Boots a one-object scene in the headless driver and checks input, drawing, preference storage
 * and time from outside the game. The component keeps its counts in static fields, because the
 * tests hold no pointer to it; the fixture zeroes them and boots a new driver before each test.
 * Gestures enter through the driver, the component reads them from Input in Update, and Render
 * turns the last press into pixels that a capture can compare.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/preferences.h"
#include "platform/gfx/renderer.h"
#include "platform/testing/driver.h"

using namespace platform;

namespace {

// Paints the whole canvas in one colour and a 100x100 square where the last
// press landed; counts what the input facade reports.
class Pad : public Renderable {
 public:
  static inline int downs = 0, ups = 0, backs = 0;
  static inline Vec2 last;
  void Update() override {
    if (Input::GetMouseButtonDown(0)) {
      ++downs;
      last = Input::mousePosition();
    }
    if (Input::GetMouseButtonUp(0)) ++ups;
    if (Input::GetKeyDown(Key::Escape)) ++backs;
  }
  void Render(gfx::Renderer& r) override {
    r.Clear(Color::Rgb(0x1B1F2A));
    // Centred on the press: one at (200, 300) covers x 150 to 250 and y 250 to 350, so (500, 900)
    // still shows the background.
    if (downs > 0) r.FillRect({last.x - 50, last.y - 50, 100, 100}, Color::Rgb(0xF5A623));
  }
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Pad::downs = Pad::ups = Pad::backs = 0;
    driver = HeadlessDriver::Create();
    ASSERT_TRUE(driver);
    driver->RegisterScene({"Pad", [] { GameObject::Create("pad")->AddComponent<Pad>(); }, {}});
    ASSERT_TRUE(driver->Boot("Pad"));
  }
  std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(DriverTest, TapsAndKeysReachTheGameAndTheScreenShowsThem) {
  driver->Tap({200, 300});
  EXPECT_EQ(Pad::downs, 1);
  EXPECT_EQ(Pad::ups, 1);
  EXPECT_EQ(Pad::last, Vec2(200, 300));
  driver->PressKey(Key::Escape);
  EXPECT_EQ(Pad::backs, 1);

  auto shot = driver->Capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 640);
  EXPECT_EQ(shot->height(), 1136);
  EXPECT_EQ(shot->At(200, 300), (gfx::Rgba8{0xF5, 0xA6, 0x23, 255}));
  EXPECT_EQ(shot->At(500, 900), (gfx::Rgba8{0x1B, 0x1F, 0x2A, 255}));

  // A drag ends where it was aimed.
  driver->Drag({10, 10}, {600, 1000}, 5);
  EXPECT_EQ(Input::mousePosition(), Vec2(600, 1000));
  // One release from the tap and one from the drag.
  EXPECT_EQ(Pad::ups, 2);
}

TEST_F(DriverTest, ScreenshotsAreWrittenAndPreferencesGoToATemporaryDatabase) {
  auto dir = driver->prefsFile().parent_path();
  ASSERT_FALSE(dir.empty());
  Prefs::SetInt("probe", 7);
  EXPECT_EQ(Preferences::Current().file(), driver->prefsFile());
  auto png = dir / "shot.png";
  ASSERT_TRUE(driver->Screenshot(png));
  EXPECT_GT(std::filesystem::file_size(png), 100u);
  auto back = gfx::Image::Decode(
      [&] {
        std::vector<uint8_t> bytes(std::filesystem::file_size(png));
        FILE* f = std::fopen(png.c_str(), "rb");
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        return bytes;
      }(),
      ".png");
  ASSERT_TRUE(back);
  // The middle of the 640x1136 canvas; nothing was pressed in this test, so no square covers it.
  EXPECT_EQ(back->At(320, 568), (gfx::Rgba8{0x1B, 0x1F, 0x2A, 255}));
  driver.reset();
  EXPECT_FALSE(std::filesystem::exists(dir));  // the temporary folder is gone
}

TEST_F(DriverTest, StepSecondsAdvancesScaledTimeByFixedFrames) {
  double before = Time::time();
  driver->StepSeconds(1.0f);
  // Frames are 1/45 s long, so one second is 45 of them; the tolerance allows one frame more or
  // less.
  EXPECT_NEAR(Time::time() - before, 1.0, 1.0 / 45.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 45.0f);
}

}  // namespace
