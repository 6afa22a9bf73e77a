// The shipped "Preload", "Common" and "Lobby" packages against what their views declare,
// built and drawn headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/controller.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"
#include "platform/testing/driver.h"
#include "ui/Common/common_binder.h"
#include "ui/Common/lobby_langue_select.h"
#include "ui/Common/view_binding.h"
#include "ui/Preload/preload_views.h"

namespace game {
namespace {

using gui::Binding;

// The order is used as well: the theme test takes one picture per entry and looks up the name by
// the picture's index.
const std::vector<std::string> kThemes{"NORMAL", "CHRISTMAS", "NIGHT"};

Binding Theme() { return Binding::Controller("ctrlTheme", kThemes); }
template <class T>
Binding Child(std::string path) {
  // T is the class the child must have. A dotted path goes into nested components: "imgBg1.imgBg"
  // is the imgBg inside imgBg1.
  return Binding::Child<T>(std::move(path));
}

// A copy of one declaration, so rows stay usable after the checker's list has been cleared.
struct ItemRow {
  std::string package, item;
  std::vector<Binding> bindings;
};

// What the views declare they bind in each item, one row per item. The view of
// CoinCom belongs to the lobby layer; its row is kept here.
std::vector<ItemRow> BoundItems() {
  using gui::GComponent, gui::GLoader, gui::GTextField;
  // The declaration list is shared by the whole process. It is cleared before, so leftovers add no
  // rows, and again after copying, so these declarations do not reach another test.
  gui::PackageChecker::ClearDeclarations();
  DeclareCommonBindings();
  detail::DeclareView<UIPreloadFrame>();
  detail::DeclareView<UIModalWaitingFrame>();
  std::vector<ItemRow> rows;
  for (const auto& d : gui::PackageChecker::declarations()) rows.push_back({d.package, d.item, d.bindings});
  gui::PackageChecker::ClearDeclarations();
  rows.push_back({"Common", "CoinCom",
                  {Binding::Controller("ctrlState", {"0", "1"}), Binding::Controller("ctrlStyle", {"0", "1"}), Theme(),
                   Child<GComponent>("imgBg1"), Child<GComponent>("imgBg2"), Child<GLoader>("imgBg1.imgBg"),
                   Child<GLoader>("imgBg2.imgBg"), Child<GTextField>("lblCoin"), Child<GTextField>("lblCoin2")}});
  return rows;
}

// Sets `page` on every controller named `name` in the tree, as each themed view does
// for itself in the game.
void SetPageEverywhere(gui::GComponent* com, const std::string& name, const std::string& page) {
  // Depth first: a component's own controllers, then each child that is itself a component. Other
  // children, such as texts, are skipped. Controllers already on the page are left alone.
  for (const auto& c : com->controllers())
    if (c->name == name && c->selectedPage() != page) c->SetSelectedPage(page);
  for (const auto& child : com->children())
    if (auto* sub = dynamic_cast<gui::GComponent*>(child.get())) SetPageEverywhere(sub, name, page);
}

// Brightness from 0 to 255 in whole numbers. The weights add up to 1000, so a grey keeps its
// value: 128 in each channel gives 128, while pure red gives 76.
int Luma(gfx::Rgba8 p) { return (299 * p.r + 587 * p.g + 114 * p.b) / 1000; }

// A headless stage (image loaders, renderer) and a clean package registry around each test.
class CommonPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clean();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    // Boot names this scene, so it has to be registered first. It is empty because the tests put
    // their own objects on the stage.
    driver_->RegisterScene({"ui", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("ui"));
    gui::Stage::Install(driver_->app());
  }
  void TearDown() override {
    Clean();
    // The stage was installed with the driver's app, so it is removed before the driver is
    // destroyed.
    gui::Stage::Uninstall();
    driver_.reset();
  }
  static void Clean() {
    // Objects on the root were built from the packages, so they go first. Clearing the extensions
    // keeps view classes bound by one test from being used in the next, which then builds plain
    // components.
    gui::GRoot::inst().Reset();
    gui::UIPackage::RemoveAllPackages();
    gui::UIObjectFactory::ClearPackageItemExtensions();
    gui::UIPackage::SetStringSource(nullptr);
  }

  // `item` shown at `xy` on a flat grey stage.
  std::shared_ptr<gui::GComponent> Show(const std::string& package, const std::string& item, platform::Vec2 xy) {
    // The fatal ASSERT macros need a function returning void, so failures are only recorded here
    // and the caller has to check for null.
    EXPECT_NE(gui::UIPackage::AddPackage("Ui/" + package), nullptr);
    auto ground = gui::GObject::Create<gui::GGraph>();
    ground->DrawRect(640, 1136, 0, gui::Color::Black(), gui::Color::Rgb(0x808080));
    // Added before the view, so it is drawn behind it. Every call adds another ground, which is
    // why callers that show several items reset the root in between.
    gui::GRoot::inst().AddChild(ground);
    auto view = gui::UIPackage::CreateObject<gui::GComponent>(package, item);
    EXPECT_NE(view, nullptr) << item;
    if (!view) return nullptr;
    view->SetXY(xy);
    gui::GRoot::inst().AddChild(view);
    return view;
  }

  std::unique_ptr<platform::HeadlessDriver> driver_;
};

TEST_F(CommonPackageTest, ItemsHaveWhatTheirViewsBind) {
  // Each item must build as its view class.
  PreloadBinder::BindAll();
  CommonBinder::BindAll();
  FrameworkLobbyBinder::BindAll();
  // Collects what was really checked. An item whose declaration went missing would otherwise just
  // drop out of the loop, with nothing failing.
  std::set<std::string> items;
  for (const auto& row : BoundItems()) {
    SCOPED_TRACE(row.package + "/" + row.item);
    items.insert(row.package + "/" + row.item);
    const auto problems = gui::PackageChecker::Check(row.package, row.item, row.bindings);
    EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
  }
  const std::set<std::string> expected{
      "Preload/PreloadFrame",     "Preload/ModalWaitingFrame", "Common/WindowBase",      "Common/FullScreenWindowBase",
      "Common/BtnClose",          "Common/BtnBack",            "Common/BtnCommon",       "Common/BtnEmpty",
      "Common/CommonBgImg1",      "Common/CommonBgImg2",       "Common/CommonBgImg3",    "Common/CommonTitleBgImg",
      "Common/CommonTitleBgImg2", "Common/HxXiaDiy",           "Common/CommonGuideFrame", "Common/FinishEffectFrame",
      "Common/NoFillPolygon",     "Common/BtnVideo",           "Common/BtnAgree",        "Common/BtnDisagree",
      "Common/GMInstructionFrame", "Common/AskWindow",         "Common/ConfirmWindow",   "Common/MenuFrame",
      "Common/MenuBgFrame",       "Common/BtnMenuSelect",      "Common/SettingWindow",   "Common/SettingBtnFrame",
      "Common/SoundBar",          "Common/InviteBar",          "Common/LangueBar",       "Common/RateBar",
      "Common/NotificationBar",   "Common/LoginBar",           "Common/LangueWindow",    "Common/LangueRender",
      "Common/CoinBackModalBG",   "Common/CoinCom",            "Common/CoinComBgImg1",   "Common/CoinComBgImg2",
      "Lobby/BtnLangueSelect"};
  // Equality works both ways: a lost declaration fails, and so does a new one until it is added to
  // the list above.
  EXPECT_EQ(items, expected);
}

TEST_F(CommonPackageTest, EveryComponentBuildsWithoutWarnings) {
  for (const char* name : {"Preload", "Common", "Lobby"}) {
    SCOPED_TRACE(name);
    // Created before the package is added, so warnings from loading count as well as those from
    // building.
    platform::LogCapture log;
    gui::UIPackage* pkg = gui::UIPackage::AddPackage(std::string("Ui/") + name);
    ASSERT_NE(pkg, nullptr);
    // Guards against a package without components, for which the loop would pass untested.
    int built = 0;
    for (const auto& item : pkg->items()) {
      if (item->type != gui::PackageItem::Type::Component) continue;
      EXPECT_NE(gui::UIPackage::CreateFromItem(item), nullptr) << item->name;
      ++built;
    }
    EXPECT_GT(built, 0);
    // Everything above Info or otherwise different from it is a failure, and each line is reported
    // with its own text.
    for (const auto& line : log.lines())
      if (line.level != platform::LogLevel::Info) ADD_FAILURE() << line.text;
  }
}

// Each page of a menu row shows its own icon (the sound page both sound icons, of which
// code hides one) and its own text.
TEST_F(CommonPackageTest, MenuRowShowsTheIconAndTextOfItsPage) {
  const std::vector<std::string> icons{"iconResume",       "iconHelp",  "icon_sound_close",
                                       "icon_sound_open", "iconLevel", "iconHome"};
  const std::vector<std::pair<std::string, std::set<std::string>>> pages{
      {"resume", {"iconResume"}},
      {"help", {"iconHelp"}},
      {"sound", {"icon_sound_close", "icon_sound_open"}},
      {"level", {"iconLevel"}},
      {"home", {"iconHome"}}};
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  auto row = gui::UIPackage::CreateObject<gui::GComponent>("Common", "BtnMenuSelect");
  ASSERT_NE(row, nullptr);
  // Collects the label of each page. Two pages with the same label would leave four entries
  // instead of five and fail the size check at the end.
  std::set<std::string> texts;
  for (const auto& [page, shown] : pages) {
    SCOPED_TRACE(page);
    row->GetController("buttonType")->SetSelectedPage(page);
    std::set<std::string> visible;
    // All six icons are checked on each page, so one still visible from the page before appears as
    // an extra name.
    for (const auto& name : icons)
      if (row->GetChild(name)->visible()) visible.insert(name);
    EXPECT_EQ(visible, shown);
    const std::string text = row->GetChild("lblBtnText")->text();
    EXPECT_FALSE(text.empty());
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), pages.size());
}

TEST_F(CommonPackageTest, LanguageListMakesLanguageRowsInAColumn) {
  ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
  auto win = gui::UIPackage::CreateObject<gui::GComponent>("Common", "LangueWindow");
  ASSERT_NE(win, nullptr);
  auto* list = win->GetChild<gui::GList>("lstLangue");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->layout(), gui::ListLayoutType::SingleColumn);
  // The list creates the row from its own default item; the test names no item, so the URL below
  // shows what the design chose.
  auto* row = dynamic_cast<gui::GButton*>(list->AddItemFromPool());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->resourceURL(), "ui://Common/LangueRender");
  EXPECT_NE(row->GetChild<gui::GTextField>("txtLangue"), nullptr);
  EXPECT_LE(row->width(), list->width());
}

// The item's own ctrlTheme changes its picture on every page; nested themed items
// follow the theme by themselves and stay on their first page here.
TEST_F(CommonPackageTest, ThemedItemsLookDifferentOnEachThemePage) {
  // Two counts from separate sources: expected from the declared bindings, themed from the
  // controllers found in built views. If they match at the end, no item was skipped for lack of
  // its controller.
  int themed = 0, expected = 0;
  for (const auto& row : BoundItems()) {
    for (const auto& b : row.bindings)
      if (b.what == Binding::What::Controller && b.name == "ctrlTheme") ++expected;
    auto view = Show(row.package, row.item, {10, 10});
    ASSERT_NE(view, nullptr);
    gui::Controller* theme = nullptr;
    for (const auto& c : view->controllers())
      if (c->name == "ctrlTheme") theme = c.get();
    if (!theme) {
      // Needed on this path too, or the unthemed item and its ground would stay under the next
      // one.
      gui::GRoot::inst().Reset();
      continue;
    }
    ++themed;
    SCOPED_TRACE(row.item);
    std::vector<std::shared_ptr<gfx::Image>> shots;
    for (const auto& page : kThemes) {
      theme->SetSelectedPage(page);
      // Taken after the page is set, so shots[i] shows the page kThemes[i].
      shots.push_back(driver_->Capture());
      ASSERT_NE(shots.back(), nullptr);
    }
    // The item stands at 10,10, so its size plus 20 covers it with a margin of 10 on each side.
    const int w = static_cast<int>(view->width()) + 20, h = static_cast<int>(view->height()) + 20;
    for (size_t a = 0; a < shots.size(); ++a)
      for (size_t b = a + 1; b < shots.size(); ++b) {
        int differing = 0;
        // Samples every second pixel in both directions, a quarter of the area. An item of 100 by
        // 60 gives a region of 120 by 80 and 2400 samples, of which more than 20 must differ.
        for (int y = 0; y < h; y += 2)
          for (int x = 0; x < w; x += 2) {
            gfx::Rgba8 p = shots[a]->At(x, y), q = shots[b]->At(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
          }
        EXPECT_GT(differing, 20) << kThemes[a] << " and " << kThemes[b] << " look alike";
      }
    gui::GRoot::inst().Reset();
  }
  EXPECT_EQ(themed, expected);
}

// Pixel probes of the drawn dialogs: the panel follows the theme, the menu header the game's colour.
TEST_F(CommonPackageTest, DialogPanelAndMenuHeaderFollowTheirPages) {
  struct PanelCase {
    std::string theme;
    bool light;
  };
  for (const PanelCase& c : {PanelCase{"NORMAL", true}, PanelCase{"CHRISTMAS", true}, PanelCase{"NIGHT", false}}) {
    SCOPED_TRACE(c.theme);
    auto ask = Show("Common", "AskWindow", {40, 358});
    ASSERT_NE(ask, nullptr);
    // These are plain components that do not listen to the theme, so the frame and the buttons
    // need their pages set by hand as well.
    SetPageEverywhere(ask.get(), "ctrlTheme", c.theme);
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    // a margin of the panel, left of the text, above the buttons
    const gfx::Rgba8 panel = shot->At(40 + 20, 358 + 200);
    // The two limits leave a wide gap: a panel of medium brightness, say 140, fails under either
    // kind of theme.
    if (c.light)
      EXPECT_GT(Luma(panel), 200) << Luma(panel);
    else
      EXPECT_LT(Luma(panel), 80) << Luma(panel);
    // the message stands out from the panel
    int contrast = 0;
    // Keeps the largest difference found in the text area, so one strong pixel of a letter is
    // enough. On a panel of brightness 220 some pixel has to be 69 or darker, as 220 - 69 = 151.
    for (int y = 358 + 56; y < 358 + 276; ++y)
      for (int x = 40 + 40; x < 40 + 520; ++x) contrast = std::max(contrast, std::abs(Luma(shot->At(x, y)) - Luma(panel)));
    EXPECT_GT(contrast, 150);
    gui::GRoot::inst().Reset();
  }

  std::vector<gfx::Rgba8> headers;
  for (const char* page : {"green", "red", "plumber", "blue"}) {
    auto menu = Show("Common", "MenuFrame", {20, 188});
    ASSERT_NE(menu, nullptr);
    // The header colour hangs on ctrlState of the nested frmBg, not on the theme controller.
    menu->GetChild<gui::GComponent>("frmBg")->GetController("ctrlState")->SetSelectedPage(page);
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    headers.push_back(shot->At(20 + 40, 188 + 60));
    gui::GRoot::inst().Reset();
  }
  // Compares each pair once, six pairs for the four pages.
  for (size_t a = 0; a < headers.size(); ++a)
    for (size_t b = a + 1; b < headers.size(); ++b) {
      const auto p = headers[a], q = headers[b];
      // Sums the differences per channel instead of comparing brightness, because two distinct
      // hues can be equally bright. (200,60,60) and (210,75,70) differ by 10 + 15 + 10 = 35 and
      // would count as too similar.
      EXPECT_GT(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 40) << a << " vs " << b;
    }
}

}  // namespace
}  // namespace game
