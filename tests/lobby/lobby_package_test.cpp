// The shipped "Lobby" package against what its views bind, built and drawn headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/gloader.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"
#include "platform/gui/transition.h"
#include "platform/testing/driver.h"
#include "lobby/game_info.h"
#include "lobby/lobby_utils.h"
#include "support/meta_models_reset.h"
#include "ui/Common/common_binder.h"
#include "ui/Common/lobby_langue_select.h"
#include "ui/Lobby/cloud_views.h"
#include "ui/Lobby/finish_views.h"
#include "ui/Lobby/home_views.h"
#include "ui/Lobby/mode_views.h"
#include "ui/Lobby/plain_views.h"
#include "ui/Lobby/reward_views.h"
#include "ui/Lobby/roulette_views.h"
#include "ui/Lobby/stage_views.h"

namespace game {
namespace {

using gui::Binding;

const std::vector<std::string> kThemes{"NORMAL", "CHRISTMAS", "NIGHT"};
const std::vector<std::string> kGames{
    "UNNAMED_0",  "ONE_LINE",      "COLOR_FILL", "PLUMBER",        "MAZE_DASH",  "TANGRAM",    "TANGRAM_SHAPES",
    "TANGRAM_CLASSIC", "ONE_LINE_EXTEND", "FLOW", "BLOCK",          "FLOW_EXTEND", "SUDOKU",    "FILL_ONE_LINE",
    "ESCAPE",     "WEAVE_LINE",    "ONE_LINE_CURVE", "UNNAMED_17",   "MOONIE",     "UNNAMED_19", "UNNAMED_20",
    "UNNAMED_21", "FOLDING_BLOCKS"};
const std::vector<std::string> kTiers{"EASY",   "NORMAL",  "HARD",   "ELITE",  "ELITE2",
                                      "EXPERT", "EXPERT2", "MASTER", "MASTER2", "MODE10",
                                      "MODE11", "MODE12",  "MODE13", "MODE14", "MODE15"};

bool Named(const std::string& game) { return game.rfind("UNNAMED_", 0) != 0; }

std::vector<std::string> Plus(std::vector<std::string> pages, std::vector<std::string> more) {
  pages.insert(pages.end(), more.begin(), more.end());
  return pages;
}

// What the views of the "Lobby" package declare they bind in its items, as the
// package checker reads it once their declare functions have run.
std::vector<gui::PackageChecker::Declaration> LobbyDeclarations() {
  gui::PackageChecker::ClearDeclarations();
  DeclareHomeBindings();
  detail::DeclareModeViewBindings();
  detail::DeclareStageViewBindings();
  detail::DeclarePlainViewBindings();
  DeclareLobbyFinishBindings();
  DeclareCloudBindings();
  DeclareRewardBindings();
  DeclareRouletteBindings();
  detail::DeclareFrameworkLobbyBindings();
  std::vector<gui::PackageChecker::Declaration> lobby;
  for (const auto& d : gui::PackageChecker::declarations())
    if (d.package == "Lobby") lobby.push_back(d);
  gui::PackageChecker::ClearDeclarations();
  return lobby;
}

bool Themed(const gui::PackageChecker::Declaration& d) {
  for (const auto& b : d.bindings)
    if (b.what == Binding::What::Controller && b.name == "ctrlTheme") return true;
  return false;
}

// Sets `page` on every controller named `name` in the tree, as each themed view does
// for itself in the game.
void SetPageEverywhere(gui::GComponent* com, const std::string& name, const std::string& page) {
  for (const auto& c : com->controllers())
    if (c->name == name && c->selectedPage() != page) c->SetSelectedPage(page);
  for (const auto& child : com->children())
    if (auto* sub = dynamic_cast<gui::GComponent*>(child.get())) SetPageEverywhere(sub, name, page);
}

int Luma(gfx::Rgba8 p) { return (299 * p.r + 587 * p.g + 114 * p.b) / 1000; }
int Distance(gfx::Rgba8 p, gfx::Rgba8 q) { return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b); }

// How a probed pixel reads: a light surface, the Christmas green, or a night surface.
enum class Look { Light, Green, Dark, Other };
Look Classify(gfx::Rgba8 p) {
  if (Luma(p) > 190) return Look::Light;
  if (p.g > p.r + 25 && p.g > p.b) return Look::Green;
  if (Luma(p) < 75) return Look::Dark;
  return Look::Other;
}
const char* Name(Look l) {
  switch (l) {
    case Look::Light: return "light";
    case Look::Green: return "green";
    case Look::Dark: return "dark";
    case Look::Other: break;
  }
  return "none of them";
}

// Pixels differing between two pictures over a w x h area from the origin, every other pixel.
int Differing(const gfx::Image& a, const gfx::Image& b, int w, int h) {
  int n = 0;
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2)
      if (Distance(a.At(x, y), b.At(x, y)) > 0) ++n;
  return n;
}

// A headless stage (image loaders, renderer) and a clean package registry around each test.
class LobbyPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clean();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"ui", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("ui"));
    gui::Stage::Install(driver_->app());
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Lobby"), nullptr);
  }
  void TearDown() override {
    Clean();
    gui::Stage::Uninstall();
    driver_.reset();
  }
  static void Clean() {
    gui::GRoot::inst().Reset();
    gui::UIPackage::RemoveAllPackages();
    gui::UIObjectFactory::ClearPackageItemExtensions();
    gui::UIPackage::SetStringSource(nullptr);
    gui::PackageChecker::ClearDeclarations();
    test_support::ResetMetaModels();
  }
  // Builds the items as the game does: as their views, the Common parts inside too.
  static void BindViews() {
    CommonBinder::BindAll();
    FrameworkLobbyBinder::BindAll();
    BindHomeViews();
    detail::BindModeViews();
    detail::BindStageViews();
    detail::BindPlainViews();
    BindLobbyFinishViews();
    BindCloudViews();
    BindSevenRewardViews();
    BindAchievementLobbyViews();
    BindRouletteLobbyViews();
  }

  // `item` shown at `xy` on a flat grey stage, every ctrlTheme on `theme`.
  std::shared_ptr<gui::GComponent> Show(const std::string& item, platform::Vec2 xy, const std::string& theme) {
    gui::GRoot::inst().Reset();
    auto ground = gui::GObject::Create<gui::GGraph>();
    ground->DrawRect(640, 1136, 0, gui::Color::Black(), gui::Color::Rgb(0x808080));
    gui::GRoot::inst().AddChild(ground);
    auto view = gui::UIPackage::CreateObject<gui::GComponent>("Lobby", item);
    EXPECT_NE(view, nullptr) << item;
    if (!view) return nullptr;
    view->SetXY(xy);
    SetPageEverywhere(view.get(), "ctrlTheme", theme);
    gui::GRoot::inst().AddChild(view);
    return view;
  }

  std::unique_ptr<platform::HeadlessDriver> driver_;
};

TEST_F(LobbyPackageTest, ItemsHaveWhatTheirViewsBind) {
  const auto declared = LobbyDeclarations();
  ASSERT_FALSE(declared.empty());
  BindViews();
  for (const auto& d : declared) {
    SCOPED_TRACE(d.item);
    const auto problems = gui::PackageChecker::Check(d.package, d.item, d.bindings);
    EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
  }
}

// Code selects these pages by game or tier value: page i is value i (then the extra pages).
TEST_F(LobbyPackageTest, GameAndTierControllersHaveOnePagePerValueInValueOrder) {
  struct Pages {
    std::string item, controller;
    std::vector<std::string> pages;
  };
  const std::vector<Pages> controllers{
      {"GameImg", "ctrlGame", kGames},
      {"StageLevelIcon", "ctrlState", kGames},
      {"StageInfoListRender", "ctrlGameName", kGames},
      {"GameRender", "ctrlStatus", Plus(kGames, {"COMING_SOON"})},
      {"StageRender", "ctrlColor", Plus(kGames, {"LOCKED", "NEXT"})},
      {"GameModeRender", "ctrlMode", kTiers},
      {"StageLevelTipCom", "ctrlSltLv", kTiers},
      {"StageLevelTipComHolder", "ctrlState", kTiers},
      {"ModeRender", "ctrlState", kTiers},
  };
  for (const auto& c : controllers) {
    SCOPED_TRACE(c.item + " " + c.controller);
    auto view = gui::UIPackage::CreateObject<gui::GComponent>("Lobby", c.item);
    ASSERT_NE(view, nullptr);
    gui::Controller* ctrl = view->GetController(c.controller);
    ASSERT_NE(ctrl, nullptr);
    std::vector<std::string> pages;
    for (int i = 0; i < ctrl->pageCount(); ++i) pages.push_back(ctrl->GetPageName(i));
    EXPECT_EQ(pages, c.pages);
  }
}

TEST_F(LobbyPackageTest, EveryComponentBuildsWithoutWarnings) {
  platform::LogCapture log;
  gui::UIPackage* pkg = gui::UIPackage::GetByName("Lobby");
  ASSERT_NE(pkg, nullptr);
  std::set<std::string> built;
  for (const auto& item : pkg->items()) {
    if (item->type != gui::PackageItem::Type::Component) continue;
    EXPECT_NE(gui::UIPackage::CreateFromItem(item), nullptr) << item->name;
    built.insert(item->name);
  }
  for (const auto& d : LobbyDeclarations()) EXPECT_TRUE(built.count(d.item)) << d.item << " is not a component";
  for (const auto& line : log.lines())
    if (line.level != platform::LogLevel::Info) ADD_FAILURE() << line.text;
}

// Each themed item looks different on each theme page (its own ctrlTheme and those of the
// Lobby items inside it set, as their views do).
TEST_F(LobbyPackageTest, ThemedItemsLookDifferentOnEachThemePage) {
  // The filter's drop-down is drawn by the rows its view adds, and the filter keeps
  // its NORMAL colours at night.
  const std::set<std::string> notDistinct{"ComBoxAchievementSort_popup", "ComBoxAchievementSort"};
  for (const auto& d : LobbyDeclarations()) {
    if (!Themed(d) || notDistinct.count(d.item)) continue;
    SCOPED_TRACE(d.item);
    std::vector<std::shared_ptr<gfx::Image>> shots;
    int w = 0, h = 0;
    for (const auto& theme : kThemes) {
      auto view = Show(d.item, {10, 10}, theme);
      ASSERT_NE(view, nullptr);
      w = static_cast<int>(view->width()) + 20;
      h = static_cast<int>(view->height()) + 20;
      shots.push_back(driver_->Capture());
      ASSERT_NE(shots.back(), nullptr);
    }
    for (size_t a = 0; a < shots.size(); ++a)
      for (size_t b = a + 1; b < shots.size(); ++b)
        EXPECT_GT(Differing(*shots[a], *shots[b], w, h), 20) << kThemes[a] << " and " << kThemes[b] << " look alike";
  }
}

// Pixel probes of key screens: backgrounds and panels follow the theme.
TEST_F(LobbyPackageTest, KeyScreensFollowTheTheme) {
  struct Probe {
    std::string item;
    platform::Vec2 xy;   // where the item is placed
    int x, y;            // the probed pixel, in stage pixels
    std::vector<Look> looks;  // per theme: NORMAL, CHRISTMAS, NIGHT
  };
  const std::vector<Probe> probes{
      // the stage grid's background beside the page, and a page's panel below its cells
      {"GameStageFrame", {0, 0}, 8, 700, {Look::Light, Look::Green, Look::Dark}},
      {"StageListRender", {0, 200}, 60, 200 + 880, {Look::Light, Look::Light, Look::Dark}},
      // the home page's background between the cards and the bottom bar
      {"HomePageFrame", {0, 0}, 320, 1000 - 340, {Look::Light, Look::Green, Look::Dark}},
      // a tier row's panel, right of its name
      {"GameModeRender", {20, 300}, 20 + 420, 300 + 20, {Look::Light, Look::Light, Look::Dark}},
      // the bottom bar of the home page
      {"LobbyStateBtnFrame", {0, 1006}, 6, 1006 + 100, {Look::Light, Look::Green, Look::Dark}},
  };
  for (const auto& p : probes) {
    for (size_t t = 0; t < kThemes.size(); ++t) {
      SCOPED_TRACE(p.item + " " + kThemes[t]);
      auto view = Show(p.item, p.xy, kThemes[t]);
      ASSERT_NE(view, nullptr);
      auto shot = driver_->Capture();
      ASSERT_NE(shot, nullptr);
      const gfx::Rgba8 px = shot->At(p.x, p.y);
      EXPECT_EQ(Classify(px), p.looks[t]) << "is " << Name(Classify(px)) << " (" << int(px.r) << "," << int(px.g)
                                          << "," << int(px.b) << "), wanted " << Name(p.looks[t]);
    }
  }
}

// Passed cells take each game's own colour; locked cells are grey and the next stage stands out.
TEST_F(LobbyPackageTest, StageCellColoursTellGamesAndStatesApart) {
  auto cellColour = [&](const std::string& colour, const std::string& theme) {
    auto cell = Show("StageRender", {100, 100}, theme);
    cell->GetController("ctrlColor")->SetSelectedPage(colour);
    auto shot = driver_->Capture();
    return shot->At(100 + 14, 100 + 52);  // left of the number, inside the rounded cell
  };
  for (const auto& theme : kThemes) {
    SCOPED_TRACE(theme);
    std::vector<std::pair<std::string, gfx::Rgba8>> named;
    for (const auto& g : kGames)
      if (Named(g)) named.push_back({g, cellColour(g, theme)});
    for (size_t a = 0; a < named.size(); ++a)
      for (size_t b = a + 1; b < named.size(); ++b)
        EXPECT_GT(Distance(named[a].second, named[b].second), 24) << named[a].first << " vs " << named[b].first;
    const gfx::Rgba8 locked = cellColour("LOCKED", theme), next = cellColour("NEXT", theme);
    const int spread = std::max({locked.r, locked.g, locked.b}) - std::min({locked.r, locked.g, locked.b});
    EXPECT_LT(spread, 30) << "a locked cell is not grey";
    EXPECT_GT(Distance(locked, next), 120);
  }
}

// Every named game has its own picture, taken from its record; the unnamed values share
// the "coming soon" one.
TEST_F(LobbyPackageTest, GamePicturesDifferPerGame) {
  BindViews();
  auto img = Show("GameImg", {0, 0}, "NORMAL");
  ASSERT_NE(img, nullptr);
  std::vector<std::pair<std::string, std::shared_ptr<gfx::Image>>> shots;
  for (int v = 0; v < kGameCount; ++v) {
    ShowGamePicture(img.get(), static_cast<GameName>(v));
    EXPECT_EQ(img->GetController("ctrlGame")->selectedIndex(), v);
    shots.push_back({kGames[v], driver_->Capture()});
  }
  for (size_t a = 0; a < shots.size(); ++a)
    for (size_t b = a + 1; b < shots.size(); ++b) {
      const int differing = Differing(*shots[a].second, *shots[b].second, 160, 160);
      if (Named(shots[a].first) || Named(shots[b].first))
        EXPECT_GT(differing, 150) << shots[a].first << " and " << shots[b].first << " look alike";
      else
        EXPECT_EQ(differing, 0) << shots[a].first << " and " << shots[b].first;
    }
}

// A card shows its game's own name and picture; "coming soon" has its own.
TEST_F(LobbyPackageTest, GameCardNamesEachGame) {
  BindViews();
  auto card = gui::UIPackage::CreateObject<UIGameRender>("Lobby", "GameRender");
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->imgIcon, nullptr);
  std::set<std::string> names, icons;
  int namedGames = 0;
  platform::LogCapture log;  // the second hexagon pack has no name of its own
  for (int v = 0; v < kGameCount; ++v) {
    if (!IsNamedGame(v)) continue;
    GameBrief brief;
    brief.name = brief.extendGame = static_cast<GameName>(v);
    card->UpdateInfo(brief);
    EXPECT_EQ(card->lblName->text(), LobbyUtils::GetGameName(brief.name)) << kGames[v];
    EXPECT_EQ(card->ctrlStatus->selectedIndex(), v);
    names.insert(card->lblName->text());
    icons.insert(card->imgIcon->url());
    ++namedGames;
  }
  EXPECT_EQ(static_cast<int>(icons.size()), namedGames);
  EXPECT_EQ(icons.count(kComingSoonIcon), 0u);
  card->ComingSoon();
  EXPECT_EQ(card->imgIcon->url(), kComingSoonIcon);
  EXPECT_EQ(names.count(card->lblName->text()), 0u);
  EXPECT_FALSE(card->lblName->text().empty());
}

// Code hides a cell and plays t3 to bring it in; the cell must end up shown at full size.
TEST_F(LobbyPackageTest, CellEntryShowsAHiddenCell) {
  auto cell = Show("StageRender", {100, 100}, "NORMAL");
  ASSERT_NE(cell, nullptr);
  cell->SetVisible(false);
  auto* t3 = cell->GetTransition("t3");
  ASSERT_NE(t3, nullptr);
  bool done = false;
  t3->Play([&] { done = true; });
  driver_->StepSeconds(1.0f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(cell->visible());
  EXPECT_FLOAT_EQ(cell->scaleX(), 1.0f);
  EXPECT_FLOAT_EQ(cell->alpha(), 1.0f);
}

// Layout pages: the tabs show only for a game with an extension, and the list makes room for
// them; the unlock button shows only when stages stay locked, below the grid.
TEST_F(LobbyPackageTest, PagesMakeRoomForWhatTheyShow) {
  auto modes = Show("GameModeFrame", {0, 0}, "NORMAL");
  ASSERT_NE(modes, nullptr);
  auto* list = modes->GetChild("lstGameMode");
  auto* tab = modes->GetChild("btnBasic");
  modes->GetController("ctrlShowExtend")->SetSelectedPage("0");
  EXPECT_FALSE(tab->visible());
  EXPECT_GE(list->y(), modes->GetChild("frmTitle")->height());
  modes->GetController("ctrlShowExtend")->SetSelectedPage("1");
  EXPECT_TRUE(tab->visible());
  EXPECT_GE(list->y(), tab->y() + tab->height());
  EXPECT_LE(list->y() + list->height(), modes->height());

  auto page = Show("StageListRender", {0, 0}, "NORMAL");
  ASSERT_NE(page, nullptr);
  auto* grid = page->GetChild("lstStage");
  auto* unlock = page->GetChild("btnUnlock");
  page->GetController("ctrlShowUnlock")->SetSelectedPage("0");
  EXPECT_FALSE(unlock->visible());
  page->GetController("ctrlShowUnlock")->SetSelectedPage("1");
  EXPECT_TRUE(unlock->visible());
  EXPECT_LE(grid->y() + grid->height(), unlock->y());
}

}  // namespace
}  // namespace game
