// The shared Common items of the game screens and the mode list: the in-game top
// bar and the title tab, built from the shipped package and drawn headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "lobby/game_slt_info.h"
#include "lobby/top_bar.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"
#include "platform/testing/driver.h"
#include "ui/Common/common_binder.h"
#include "ui/Lobby/mode_views.h"
#include "ui/Lobby/top_bar_views.h"
#include "framework/window/window_extend.h"

namespace game {
namespace {

// A game screen as the puzzle windows build theirs: the themed background, a board
// and the bar on top.
constexpr const char* kScreenPackage = R"(<package name="GameScreenProbe" id="gsp00001" depends="Common">
  <component name="Screen" id="gs01" size="640,1136">
    <component name="bg" src="ui://Common/CommonBgImg1" size="640,1136"/>
    <graph name="board" xy="40,300" size="560,560" shape="roundRect" radius="24" fill="#FFFFFFCC"/>
    <graph name="cellA" xy="80,340" size="150,150" shape="roundRect" radius="20" fill="#3EB9AE"/>
    <graph name="cellB" xy="245,340" size="150,150" shape="roundRect" radius="20" fill="#F5A623"/>
    <graph name="cellC" xy="410,340" size="150,150" shape="roundRect" radius="20" fill="#E8584F"/>
    <graph name="cellD" xy="80,505" size="150,150" shape="roundRect" radius="20" fill="#4A7BD8"/>
    <component name="frmTop" src="ui://Common/TopAreaFrame">
      <relation type="width"/>
    </component>
  </component>
</package>)";

// Boots a headless driver and loads the shipped Common package, so the tests look at the real
// items. The views, hooks and packages live in global state, which is why it is cleared both
// before and after each test.
class TopAreaFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts from a known state even if something else in the same process left packages or hooks
    // behind.
    Clean();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"ui", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("ui"));
    // The stage is built on the driver's app, so this must come after a successful boot.
    gui::Stage::Install(driver_->app());
    LangueModel::inst().ChangeLangue("en_US");
    LangueModel::inst().Init();
    // The view classes are bound before anything is created. An item made without its binding
    // would be a plain component, and Place would return null for it.
    CommonBinder::BindAll();
    BindTopBarViews();
    detail::BindModeViews();
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
    GameSltInfo::name = GameName::SUDOKU;
    // HARD is the third tier, so together with number 12 this gives the caption 3-12 that the game
    // screen test expects.
    GameSltInfo::mode = GameMode::HARD;
    GameSltInfo::num = 12;
  }
  void TearDown() override {
    // Views go first, while the packages and the root still exist. The driver goes last, because
    // the stage was installed on its app.
    for (auto& v : views_) v->Dispose();
    views_.clear();
    Clean();
    gui::Stage::Uninstall();
    driver_.reset();
  }
  // Resets each piece of global state the tests touch. A new test that sets another hook or global
  // has to add it here, or it will leak into the next test.
  static void Clean() {
    WindowDeviceHooks::hasBangs = nullptr;
    ThemeSource::Reset();
    gui::GRoot::inst().Reset();
    gui::UIPackage::RemoveAllPackages();
    gui::UIObjectFactory::ClearPackageItemExtensions();
    gui::PackageChecker::ClearDeclarations();
    gui::UIPackage::SetStringSource(nullptr);
  }
  template <class V = gui::GComponent>
  V* Place(std::shared_ptr<gui::GObject> obj) {
    auto view = std::dynamic_pointer_cast<V>(obj);
    if (!view) return nullptr;
    gui::GRoot::inst().AddChild(view);
    views_.push_back(view);
    return view.get();
  }
  UITopAreaFrame* Bar() { return Place<UITopAreaFrame>(gui::UIPackage::CreateObject("Common", "TopAreaFrame")); }

  std::unique_ptr<platform::HeadlessDriver> driver_;
  std::vector<std::shared_ptr<gui::GObject>> views_;
};

TEST_F(TopAreaFrameTest, TheSharedItemsHoldWhatTheirViewsBind) {
  DeclareTopBarBindings();
  detail::DeclareModeViewBindings();
  std::set<std::string> checked;
  for (const auto& d : gui::PackageChecker::declarations()) {
    if (d.package != "Common") continue;
    checked.insert(d.item);
    const auto problems = gui::PackageChecker::Check(d.package, d.item, d.bindings);
    EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
  }
  // Comparing the whole set also fails when one of the two views declares nothing, which the loop
  // alone would pass.
  EXPECT_EQ(checked, (std::set<std::string>{"TopAreaFrame", "TitlePageBtn"}));
}

TEST_F(TopAreaFrameTest, TheButtonRowFollowsTheNotchSpacerAndTheRightEdge) {
  struct Placed {
    float x, y;
  };
  auto layout = [&](bool notch, float width) {
    // Set before the bar is created, so the bar is built with the notch answer of this round. The
    // flag is captured by value because the hook outlives this call.
    WindowDeviceHooks::hasBangs = [notch] { return notch; };
    UITopAreaFrame* bar = Bar();
    // ASSERT cannot be used in a function that returns a value. The empty list returned on failure
    // is caught by the size checks below.
    EXPECT_NE(bar, nullptr);
    std::vector<Placed> out;
    if (!bar) return out;
    bar->SetWidth(width);
    for (gui::GObject* o : std::vector<gui::GObject*>{bar->btnBack, bar->txtLevel, bar->btnNextLevel, bar->btnMenu})
      out.push_back({o->x(), o->y()});
    return out;
  };
  const std::vector<Placed> plain = layout(false, 640), notched = layout(true, 640), wide = layout(false, 800);
  ASSERT_EQ(plain.size(), 4u);
  ASSERT_EQ(notched.size(), 4u);
  ASSERT_EQ(wide.size(), 4u);
  // The wide bar is 160 wider than the plain one. An item tied to the left moves 0, the centred
  // one half of that, and those tied to the right the full 160.
  const float shifts[] = {0, 80, 160, 160};  // back stays left, the caption centred, the rest at the right
  for (size_t i = 0; i < plain.size(); ++i) {
    SCOPED_TRACE(i);
    // The notch moves the whole row down by the same height, so no item may stay behind.
    EXPECT_FLOAT_EQ(notched[i].y - plain[i].y, TopBar::kBangsHeight);
    EXPECT_FLOAT_EQ(wide[i].x - plain[i].x, shifts[i]);
    EXPECT_FLOAT_EQ(wide[i].y, plain[i].y);
  }
}

TEST_F(TopAreaFrameTest, TheWheelShowsOnlyOnItsPageAndTheMissionNever) {
  UITopAreaFrame* bar = Bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->ctrlShowRoulette, nullptr);
  // Both pages are set explicitly, so the result does not rest on the page the bar starts with.
  for (int page : {0, 1}) {
    SCOPED_TRACE(page);
    bar->ctrlShowRoulette->SetSelectedIndex(page);
    EXPECT_EQ(bar->btnRoulette->visible(), page == 1);
    // Checked on both pages, since a mission button tied to the wheel's controller would appear on
    // one of them.
    EXPECT_FALSE(bar->btnMission->visible());
  }
}

TEST_F(TopAreaFrameTest, TheTitleTabShowsItsFaceTitleWhenSelected) {
  auto* tab = Place<UITitlePageBtn>(gui::UIPackage::CreateObject("Common", "TitlePageBtn"));
  ASSERT_NE(tab, nullptr);
  auto* title = tab->GetChild<gui::GTextField>("title");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(tab->title2, nullptr);
  // The tab has two title fields and shows one at a time. Starting with false also proves that the
  // face title is hidden before selection.
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    tab->SetSelected(selected);
    EXPECT_EQ(title->visible(), !selected);
    EXPECT_EQ(tab->title2->visible(), selected);
  }
}

// Over a plain ground, so only the bar's own looks count.
TEST_F(TopAreaFrameTest, TheBarLooksDifferentInEachTheme) {
  // This one is not kept in views_; the root holds it until Clean resets the root.
  auto ground = gui::GObject::Create<gui::GGraph>();
  ground->DrawRect(640, 1136, 0, gui::Color::Black(), gui::Color::Rgb(0x808080));
  gui::GRoot::inst().AddChild(ground);
  WindowDeviceHooks::hasBangs = [] { return true; };
  UITopAreaFrame* bar = Bar();
  ASSERT_NE(bar, nullptr);
  std::vector<std::shared_ptr<gfx::Image>> shots;
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    // The theme is switched on the bar already on screen, so the test also needs a live bar to
    // follow the change.
    ThemeSource::SetTheme(theme);
    shots.push_back(driver_->Capture());
    ASSERT_NE(shots.back(), nullptr);
  }
  // Compares each pair once: 0 with 1, 0 with 2 and 1 with 2.
  for (size_t a = 0; a < shots.size(); ++a)
    for (size_t b = a + 1; b < shots.size(); ++b) {
      int differing = 0;
      // Looks at every second pixel in both directions, a quarter of the area, so 500 differing
      // samples stand for roughly 2000 pixels. The limit keeps a few stray edge pixels from
      // passing as a different look.
      for (int y = 0; y < static_cast<int>(bar->height()); y += 2)
        for (int x = 0; x < 640; x += 2) {
          const gfx::Rgba8 p = shots[a]->At(x, y), q = shots[b]->At(x, y);
          differing += p.r != q.r || p.g != q.g || p.b != q.b;
        }
      EXPECT_GT(differing, 500) << a << " and " << b << " look alike";
    }
}

// The bar as a game window carries it; PC_SHOT_DIR keeps the pictures.
TEST_F(TopAreaFrameTest, AGameScreenCarriesTheBarCleanly) {
  // Created before the package is loaded, so warnings from parsing and building the screen are
  // caught as well as those from drawing.
  platform::LogCapture log;
  // The screen takes its background and bar from Common, which SetUp has already loaded.
  ASSERT_NE(gui::UIPackage::AddPackageFromText(kScreenPackage, "Ui/GameScreenProbe"), nullptr);
  WindowDeviceHooks::hasBangs = [] { return true; };
  gui::GComponent* screen = Place(gui::UIPackage::CreateObject("GameScreenProbe", "Screen"));
  ASSERT_NE(screen, nullptr);
  // The cast shows that a bar nested in another package's component also gets its view class, not
  // just one created directly.
  auto* bar = dynamic_cast<UITopAreaFrame*>(screen->GetChild("frmTop"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->txtLevel->text(), "3-12");
  // Null when the variable is not set. The screens are then still drawn and checked, but no file
  // is written.
  const char* dir = std::getenv("PC_SHOT_DIR");
  // The second picture also shows the wheel entrance.
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::NIGHT}) {
    ThemeSource::SetTheme(theme);
    bar->ctrlShowRoulette->SetSelectedIndex(theme == GameTheme::NIGHT ? 1 : 0);
    // Drawing is needed even without a picture to keep, because some problems are logged only when
    // something is rendered.
    ASSERT_NE(driver_->Capture(), nullptr);
    if (dir) driver_->Screenshot(std::filesystem::path(dir) / ("TopAreaFrame_" + ThemeSource::CurrentName() + ".png"));
  }
  // Each warning or error is reported as its own failure with its text, so one run shows all of
  // them.
  for (const auto& line : log.lines())
    if (line.level >= platform::LogLevel::Warning) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace game
