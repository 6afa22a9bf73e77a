// The console drawn through the headless software renderer and played by taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/debug/debugger.h"

#include <imgui.h>

#include "platform/imgui/imgui_layer.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/gfx/renderer.h"
#include "platform/testing/driver.h"

namespace game {
namespace {

using platform::Color;
using platform::Vec2;

constexpr uint32_t kBackdrop = 0x2060A0;

// A known ground under the console, so drawn pixels can be told apart.
class Backdrop : public platform::Renderable {
 public:
  void Render(gfx::Renderer& r) override { r.Clear(Color::Rgb(kBackdrop)); }
};

// Pixels in [x0, x1) x [y0, y1) that differ from the backdrop.
int Changed(const gfx::Image& image, int x0, int y0, int x1, int y1) {
  const gfx::Rgba8 ground = gfx::Rgba8::From(Color::Rgb(kBackdrop));
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      gfx::Rgba8 p = image.At(x, y);
      if (p.r != ground.r || p.g != ground.g || p.b != ground.b) ++n;
    }
  return n;
}

class DebuggerViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"console", [] {
                              platform::GameObject::Create("Backdrop")->AddComponent<Backdrop>();
                              platform::GameObject::Create("Console")->AddComponent<Debugger>();
                            },
                            {}});
    ASSERT_TRUE(driver_->Boot("console"));
    driver_->Step(3);
    debugger_ = platform::GameObject::Find("Console")->GetComponent<Debugger>();
    ASSERT_NE(debugger_, nullptr);
  }

  std::unique_ptr<platform::HeadlessDriver> driver_;
  Debugger* debugger_ = nullptr;
  // Inside the collapsed window's FPS button (below the title bar).
  static constexpr Vec2 kFpsButton{90, 62};
};

TEST_F(DebuggerViewTest, CollapsedButtonIsDrawnTopLeftAndTapExpandsToTheScreen) {
  auto shot = driver_->Capture();
  ASSERT_NE(shot, nullptr);
  const int w = shot->width(), h = shot->height();
  const int corner = 200 * 100;
  EXPECT_GT(Changed(*shot, 0, 0, 200, 100), corner * 9 / 10);
  EXPECT_EQ(Changed(*shot, 0, 110, w, h), 0);   // nothing below it
  EXPECT_EQ(Changed(*shot, 210, 0, w, 110), 0);  // nor beside it

  driver_->Tap(kFpsButton);
  EXPECT_TRUE(debugger_->expansion);
  shot = driver_->Capture();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(debugger_->windowRect, (platform::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}));
  EXPECT_GT(Changed(*shot, 0, 0, w, h), w * h * 95 / 100);
  EXPECT_GT(Changed(*shot, w / 2, h * 3 / 4, w, h), 0);  // reaches the far corner too
}

TEST_F(DebuggerViewTest, TypedInstructionIsSubmittedByTheReturnKey) {
  std::vector<std::string> received;
  debugger_->gmInstructionHandleCallback = [&](const std::string& text) {
    received.push_back(text);
    return false;
  };
  driver_->Tap(kFpsButton);
  ASSERT_TRUE(debugger_->expansion);
  driver_->Step();
  driver_->Tap({200, 82});  // the instruction field, first row of the open console
  driver_->TypeText("gold 5");
  EXPECT_EQ(debugger_->currGmInstruction, "gold 5");
  driver_->PressKey(platform::Key::Return);
  EXPECT_EQ(received, (std::vector<std::string>{"gold 5"}));
  driver_->Step();
  EXPECT_EQ(debugger_->currGmInstruction, "");
}

TEST_F(DebuggerViewTest, CapturedLinesReachTheConsole) {
  platform::Log::Warning("seen by the console");
  driver_->Step();
  ASSERT_FALSE(debugger_->logInformations.empty());
  EXPECT_EQ(debugger_->logInformations.back().message, "seen by the console");
  EXPECT_EQ(debugger_->fpsColor, DebuggerState::kYellow);
}

// DejaVu Sans has no Chinese: the pages' labels need the fallback font's glyphs in
// every size the console draws with, or they show as boxes.
TEST_F(DebuggerViewTest, ChineseLabelsHaveGlyphsInTheConsoleFonts) {
  driver_->Tap(kFpsButton);
  driver_->Step(2);
  auto layer = platform::ImGuiLayer::Acquire(driver_->app());
  const std::u16string labels = u"操作系统：显卡供应商标识码卸载未使用的资源退出程序";
  for (float px : {platform::ImGuiLayer::kDefaultFontSize, 30.0f, 50.0f}) {
    ImFont* font = layer->Font(px);
    ASSERT_NE(font, nullptr);
    for (char16_t c : labels)
      EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << px << "px U+" << std::hex << int(c);
  }
}

}  // namespace
}  // namespace game
