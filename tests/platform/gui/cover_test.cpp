// What lies under a child of the stage that hides all of it is not drawn, and the
// layers sorted below the stage neither; the test for hiding stays on the safe side.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gui_test_support.h"
#include "platform/core/world.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"

namespace gui {
namespace {

// Counts its draws.
struct Probe : NativeDrawable {
  // Never reset: the probe is created after BootStage, and the window is complete before the
  // case's first Step, so zero at the end means no frame drew it.
  int draws = 0;
  void Draw(gfx::Renderer&, const Matrix2D&, float, bool) override { ++draws; }
};

// A layer of the scene below the stage, counting its renders.
struct LowLayer : platform::Renderable {
  int renders = 0;
  void Render(gfx::Renderer&) override { ++renders; }
};

class CoverTest : public testing::GuiTest {
 protected:
  // Order matters here. The stage is booted before anything is put on it, and the probe joins the
  // root first, so a window added later by a case lies above it. ASSERT_NO_FATAL_FAILURE ends the
  // setup if the boot helper fails, instead of going on with a half-built stage.
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::BootStage(driver));
    auto g = GObject::Create<GGraph>();
    g->SetSize(10, 10);
    g->SetNativeObject(probe);
    GRoot::inst().AddChild(g);
    auto* go = platform::GameObject::Create("low");
    low = go->AddComponent<LowLayer>();
    // One layer under the stage's own, so this renderable is sorted beneath everything the stage
    // draws.
    low->sortingLayer = Stage::kSortingLayer - 1;
  }
  // The base class tears down while the driver still exists; only then is the driver released.
  void TearDown() override {
    GuiTest::TearDown();
    driver.reset();
  }
  std::unique_ptr<platform::HeadlessDriver> driver;
  std::shared_ptr<Probe> probe = std::make_shared<Probe>();
  LowLayer* low = nullptr;
};

// One way of filling a 640 by 1136 window, and whether it should hide what lies beneath. The
// window is already on the stage when build receives it.
struct CoverCase {
  std::string name;
  bool hides;
  // Puts a window-like component with a backdrop on the stage.
  std::function<void(GComponent* window)> build;
};

// The raw pointer outlives the local handle because the parent now holds the child; cases use it
// to turn or hide the backdrop. The defaults fill the whole stage with an opaque colour and a line
// of size 0.
GGraph* Backdrop(GComponent* parent, float w = 640, float h = 1136, Color fill = Color::Rgb(0xF4F1EA)) {
  auto g = GObject::Create<GGraph>();
  g->DrawRect(w, h, 0, Color::Black(), fill);
  parent->AddChild(g);
  return g.get();
}

// A uniform 64 by 64 picture that the cases stretch to the stage size, so alpha alone decides the
// outcome: 255 hides, 254 does not.
std::shared_ptr<gfx::Sprite> Picture(uint8_t alpha) {
  return gfx::Sprite::Whole(std::make_shared<gfx::Image>(64, 64, gfx::Rgba8{40, 80, 120, alpha}));
}

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class CoverCaseTest : public CoverTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverCaseTest, OnlyAnOpaqueBackdropOverTheWholeStageHidesWhatIsUnder) {
  auto window = GObject::Create<GComponent>();
  window->SetSize(640, 1136);
  GRoot::inst().AddChild(window);
  GetParam().build(window.get());
  driver->Step(2);
  const bool hides = GetParam().hides;
  // First the predicate itself, then its effect on both counters. Comparing with hides tests both
  // directions: a covering case must give zero draws, any other at least one.
  EXPECT_EQ(GRoot::inst().CoversStage({640, 1136}), hides);
  EXPECT_EQ(probe->draws == 0, hides) << probe->draws << " draws";
  EXPECT_EQ(low->renders == 0, hides) << low->renders << " renders";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoverCaseTest,
    ::testing::Values(
        CoverCase{"an_opaque_rect", true, [](GComponent* w) { Backdrop(w); }},
        CoverCase{"nested_in_a_frame", true,
                  [](GComponent* w) {
                    // The backdrop sits two levels below the root's child, so the search for a
                    // cover has to descend through plain components.
                    auto frame = GObject::Create<GComponent>();
                    frame->SetSize(640, 1136);
                    w->AddChild(frame);
                    Backdrop(frame.get());
                  }},
        CoverCase{"an_opaque_picture", true,
                  [](GComponent* w) {
                    auto img = GObject::Create<GImage>();
                    img->SetSprite(Picture(255));
                    img->SetSize(640, 1136);
                    w->AddChild(img);
                  }},
        CoverCase{"a_see_through_picture", false,
                  [](GComponent* w) {
                    auto img = GObject::Create<GImage>();
                    img->SetSprite(Picture(254));
                    img->SetSize(640, 1136);
                    w->AddChild(img);
                  }},
        CoverCase{"a_translucent_fill", false, [](GComponent* w) { Backdrop(w, 640, 1136, Color(1, 1, 1, 0.99f)); }},
        CoverCase{"a_faded_window", false,
                  [](GComponent* w) {
                    Backdrop(w);
                    // The backdrop's own fill stays opaque; the transparency comes from its parent
                    // and must still count.
                    w->SetAlpha(0.99f);
                  }},
        CoverCase{"two_pixels_short", false, [](GComponent* w) { Backdrop(w, 640, 1134); }},
        CoverCase{"turned", false, [](GComponent* w) { Backdrop(w)->SetRotation(1); }},
        CoverCase{"rounded", false,
                  [](GComponent* w) {
                    // The size and colour would cover the stage, but the rounding of 8 leaves the
                    // four corners open.
                    auto g = GObject::Create<GGraph>();
                    g->DrawRoundRect(640, 1136, Color::White(), {8, 8, 8, 8});
                    w->AddChild(g);
                  }},
        CoverCase{"clipped_by_a_smaller_frame", false,
                  [](GComponent* w) {
                    auto frame = GObject::Create<GComponent>();
                    // The backdrop is 640 wide, but the clip cuts it to 600 and leaves a strip of
                    // 40 uncovered.
                    frame->SetSize(600, 1136);
                    frame->SetClip(true);
                    w->AddChild(frame);
                    Backdrop(frame.get());
                  }},
        CoverCase{"hidden", false, [](GComponent* w) { Backdrop(w)->SetVisible(false); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gui
