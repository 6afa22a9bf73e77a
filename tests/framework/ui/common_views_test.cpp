/*
 * Builds views of the Common package and checks that declared bindings hold, that nested items get
 * their view classes and that themed views track ThemeSource until disposed. CommonViewTest adds
 * the loaded package to the shared fixture. Themed turns each view class into a ThemedCase, so one
 * loop can take all of them through the same theme changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/char_event.h"
#include "framework/ui/common_ui_fixture.h"
#include "platform/gui/gimage.h"
#include "ui/Common/common_binder.h"
#include "ui/Common/common_views.h"
#include "ui/Common/window_views.h"

namespace game::test {
namespace {

// Views built straight from the package, as other views place them.
class CommonViewTest : public CommonUiTest {
 protected:
  void SetUp() override {
    CommonUiTest::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on the
    // package being loaded.
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  }
};

TEST_F(CommonUiTest, EveryDeclaredBindingHoldsInTheShippedPackages) {
  gui::PackageChecker::ClearDeclarations();
  DeclareCommonBindings();
  // Without declarations the next check would have nothing to examine.
  EXPECT_FALSE(gui::PackageChecker::declarations().empty());
  EXPECT_DECLARED_PACKAGES_BIND();
  gui::PackageChecker::ClearDeclarations();
}

TEST_F(CommonViewTest, ABoundItemInsideAnotherIsBuiltAsItsViewClass) {
  auto ask = UIAskWindow::CreateInstance();
  ASSERT_NE(ask, nullptr);
  ASSERT_NE(ask->frame, nullptr);
  // The frame's close button is the instance of BtnClose it was designed as.
  EXPECT_NE(dynamic_cast<UIBtnClose*>(ask->frame->GetChild("btnClose")), nullptr);
  EXPECT_EQ(ask->frame->btnClose, ask->frame->GetChild("btnClose"));
  auto full = UIFullScreenWindowBase::CreateInstance();
  ASSERT_NE(full, nullptr);
  EXPECT_NE(full->btnClose, nullptr);
  EXPECT_NE(full->imgBangs, nullptr);
}

struct ThemedCase {
  const char* name;
  // Builds the view; gives it and its theme controller.
  std::function<std::pair<std::shared_ptr<gui::GObject>, gui::Controller*>()> make;
};

template <class V>
ThemedCase Themed(const char* name) {
  // Both pointers travel together: the shared one keeps the view alive while the test reads the
  // plain controller pointer. A failed build gives two nulls, which the test's asserts report.
  return {name, [] {
            auto v = V::CreateInstance();
            return std::pair<std::shared_ptr<gui::GObject>, gui::Controller*>(v, v ? v->ctrlTheme : nullptr);
          }};
}

TEST_F(CommonViewTest, ThemedViewsShowTheThemeFollowItAndStopOnceDisposed) {
  const std::vector<ThemedCase> cases = {
      Themed<UIBtnClose>("BtnClose"),         Themed<UIBtnBack>("BtnBack"),
      Themed<UIBtnCommon>("BtnCommon"),       Themed<UICommonBgImg1>("CommonBgImg1"),
      Themed<UICommonBgImg2>("CommonBgImg2"), Themed<UICommonBgImg3>("CommonBgImg3"),
      Themed<UICommonTitleBgImg>("CommonTitleBgImg"), Themed<UICommonTitleBgImg2>("CommonTitleBgImg2"),
      Themed<UIWindowBase>("WindowBase"),     Themed<UIFullScreenWindowBase>("FullScreenWindowBase"),
  };
  for (const ThemedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the view is built, so NIGHT must be picked up during construction; the later
    // change to CHRISTMAS must arrive through the event.
    ThemeSource::SetTheme(GameTheme::NIGHT);
    auto [view, ctrl] = c.make();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->selectedPage(), "NIGHT");
    ThemeSource::SetTheme(GameTheme::CHRISTMAS);
    EXPECT_EQ(ctrl->selectedPage(), "CHRISTMAS");
    view->Dispose();
    // Zero also covers themed items nested in the view: one that kept listening would be counted
    // here.
    EXPECT_EQ(ThemeSource::Model().ListenerCount(CharEvent::GAME_THEME_CHANGE), 0u);
    ThemeSource::SetTheme(GameTheme::NORMAL);
    // The view no longer follows the theme, so it keeps the page it had when disposed.
    EXPECT_EQ(ctrl->selectedPage(), "CHRISTMAS");
    gui::FlushDisposed();
  }
}

TEST_F(CommonViewTest, DividerStripIsTintedTeal) {
  auto strip = UIHxXiaDiy::CreateInstance();
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(strip->imgBg, nullptr);
  // The test sets no colour itself, so the tint has to come from building the strip.
  const platform::Color tint = strip->imgBg->color();
  EXPECT_EQ(tint, platform::Color::Rgb(0x3EB9AE));
}

}  // namespace
}  // namespace game::test
