// The finish page's and the lock dialogs' views against the shipped packages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gfx/assets.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"
#include "platform/testing/driver.h"
#include "ui/Common/common_binder.h"
#include "ui/Common/finish_views.h"
#include "ui/Lobby/finish_views.h"

namespace game {
namespace {

// The entries are page names of ctrlTheme as well as labels in the failure text. Their order is
// the order of the captures, so kThemes[a] names the picture in shots[a].
const std::vector<std::string> kThemes{"NORMAL", "CHRISTMAS", "NIGHT"};

class FinishViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Packages, item extensions and declarations are global, so whatever an earlier test in the
    // same process left behind is dropped before anything is set up.
    Clean();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"ui", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("ui"));
    // The stage is installed on the driver's app, so the driver has to be created and booted
    // first. The bindings follow, and each test adds its package only after them.
    gui::Stage::Install(driver_->app());
    CommonBinder::BindAll();
    BindCommonFinishViews();
    BindLobbyFinishViews();
  }
  void TearDown() override {
    // This runs in the reverse order of SetUp: the views go while the stage is still installed,
    // and the stage goes before the driver whose app it was given.
    Clean();
    gui::Stage::Uninstall();
    driver_.reset();
  }
  static void Clean() {
    gui::GRoot::inst().Reset();
    gui::UIPackage::RemoveAllPackages();
    gui::UIObjectFactory::ClearPackageItemExtensions();
    gui::PackageChecker::ClearDeclarations();
  }
  std::unique_ptr<platform::HeadlessDriver> driver_;
};

TEST_F(FinishViewsTest, EveryDeclaredBindingHoldsInTheShippedPackages) {
  DeclareCommonFinishBindings();
  DeclareLobbyFinishBindings();
  // Without a lower bound, declare functions that register nothing would leave the next check with
  // nothing to compare, and it would pass.
  EXPECT_GE(gui::PackageChecker::declarations().size(), 20u);
  EXPECT_DECLARED_PACKAGES_BIND();
}

TEST_F(FinishViewsTest, TheFinishItemsBuildWithoutWarnings) {
  // The capture starts before the package is added, so a warning during loading fails the test
  // just as one during building does.
  platform::LogCapture log;
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  for (const char* item : {"FinishFrame", "FinishContentFrame", "FinishBottomFrame", "FinishLevelFrame",
                           "FinishLevelPgb", "FinishBtn2", "FinishVideoBtn", "FinishRouletteBtn", "StarFrame",
                           "AdaptiveAdFrame", "FinishRoundBtn"})
    EXPECT_NE(gui::UIPackage::CreateObject<gui::GComponent>("Common", item), nullptr) << item;
  for (const auto& line : log.lines())
    if (line.level != platform::LogLevel::Info) ADD_FAILURE() << line.text;
}

// The owner sets the theme page of these items; each page must look different.
TEST_F(FinishViewsTest, ThemedFinishItemsLookDifferentOnEachPage) {
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  for (const char* item : {"FinishContentFrame", "FinishLevelFrame", "FinishLevelPgb", "FinishBtn2", "FinishVideoBtn"}) {
    SCOPED_TRACE(item);
    // The root is emptied for each item, so the view of the previous round can't show up in this
    // round's pictures.
    gui::GRoot::inst().Reset();
    auto ground = gui::GObject::Create<gui::GGraph>();
    // The grey ground is added before the view and so lies beneath it. It gives see-through parts
    // of an item the same backdrop on each page.
    ground->DrawRect(640, 1136, 0, gui::Color::Black(), gui::Color::Rgb(0x808080));
    gui::GRoot::inst().AddChild(ground);
    auto view = gui::UIPackage::CreateObject<gui::GComponent>("Common", item);
    ASSERT_NE(view, nullptr);
    view->SetXY(10, 10);
    gui::GRoot::inst().AddChild(view);
    gui::Controller* theme = view->GetController("ctrlTheme");
    ASSERT_NE(theme, nullptr);
    std::vector<std::shared_ptr<gfx::Image>> shots;
    for (const auto& page : kThemes) {
      theme->SetSelectedPage(page);
      shots.push_back(driver_->Capture());
      ASSERT_NE(shots.back(), nullptr);
    }
    // The view sits at 10,10, so adding 20 scans a margin of 10 on each side: a view 100 wide
    // covers x from 10 to 110, and the scan ends at 120.
    const int w = static_cast<int>(view->width()) + 20, h = static_cast<int>(view->height()) + 20;
    for (size_t a = 0; a < shots.size(); ++a)
      for (size_t b = a + 1; b < shots.size(); ++b) {
        // Each pair of pages is compared once: 0-1, 0-2 and 1-2. Every second pixel in both
        // directions is sampled, and more than 20 samples must differ in red, green or blue, so a
        // few stray pixels don't count as a different look.
        int differing = 0;
        for (int y = 0; y < h; y += 2)
          for (int x = 0; x < w; x += 2) {
            const gfx::Rgba8 p = shots[a]->At(x, y), q = shots[b]->At(x, y);
            differing += p.r != q.r || p.g != q.g || p.b != q.b;
          }
        EXPECT_GT(differing, 20) << kThemes[a] << " and " << kThemes[b] << " look alike";
      }
  }
}

}  // namespace
}  // namespace game
