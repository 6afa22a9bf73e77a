// Dear ImGui through our renderer and input: colours and clipping on the software
// renderer, and clicks that start and end within one frame.
#include <gtest/gtest.h>

#include <imgui.h>

#include <cstdlib>
#include <memory>

#include "platform/gfx/renderer.h"
#include "platform/imgui/imgui_layer.h"
#include "platform/testing/driver.h"

namespace platform {
namespace {

class ImGuiLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_ = HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    renderer_ = driver_->app().host()->renderer();
    ASSERT_NE(renderer_, nullptr);
    layer_ = ImGuiLayer::CreateDetached();
  }

  // One GUI frame drawn over black with this frame's input.
  std::shared_ptr<gfx::Image> Frame() {
    renderer_->Clear(Color::Black());
    layer_->Frame(input_, 1.0f / 45.0f, *renderer_);
    input_.BeginFrame();
    return renderer_->ReadPixels();
  }

  std::unique_ptr<HeadlessDriver> driver_;
  gfx::Renderer* renderer_ = nullptr;
  std::shared_ptr<ImGuiLayer> layer_;
  InputState input_;
};

bool Near(gfx::Rgba8 p, int r, int g, int b) {
  return std::abs(p.r - r) <= 2 && std::abs(p.g - g) <= 2 && std::abs(p.b - b) <= 2;
}

TEST_F(ImGuiLayerTest, DrawsVertexColoursInPlaceAndClipsChildren) {
  layer_->AddGuiPass([] {
    ImGui::SetNextWindowPos(ImVec2(100, 200));
    ImGui::SetNextWindowSize(ImVec2(200, 120));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(1.0f, 0.5f, 0.0f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("probe", nullptr, ImGuiWindowFlags_NoDecoration);
    // A child far wider than its window: what lies beyond the window is clipped away.
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0.0f, 0.0f, 1.0f, 1.0f));
    ImGui::BeginChild("wide", ImVec2(1000, 40));
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
  });
  auto shot = Frame();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(Near(shot->At(200, 290), 255, 128, 0));  // window ground, channels in order
  EXPECT_TRUE(Near(shot->At(200, 225), 0, 0, 255));    // the child
  EXPECT_TRUE(Near(shot->At(320, 225), 0, 0, 0));      // the child past the window's edge
  EXPECT_TRUE(Near(shot->At(90, 260), 0, 0, 0));
  EXPECT_TRUE(Near(shot->At(200, 330), 0, 0, 0));
  EXPECT_NE(layer_->fontTexture(), nullptr);
}

TEST_F(ImGuiLayerTest, PressAndReleaseInOneFrameStillClick) {
  int clicks = 0;
  layer_->AddGuiPass([&] {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(300, 200));
    ImGui::Begin("buttons", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::SetCursorPos(ImVec2(50, 50));
    if (ImGui::Button("press", ImVec2(100, 60))) ++clicks;
    ImGui::End();
  });
  Frame();
  input_.PointerMove(0, {100, 80});
  input_.PointerDown(0, {100, 80});
  input_.PointerUp(0, {100, 80});
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(clicks, 1);

  // Outside the button nothing is pressed.
  input_.PointerDown(0, {250, 180});
  input_.PointerUp(0, {250, 180});
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ImGuiLayerTest, PassesStopWhenRemoved) {
  int runs = 0;
  uint64_t id = layer_->AddGuiPass([&] { ++runs; });
  Frame();
  Frame();
  layer_->RemoveGuiPass(id);
  Frame();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace platform
