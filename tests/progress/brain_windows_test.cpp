/*
 * Opens the brain page, its tip, the ranking and the add effect on a headless stage and checks
 * what their controls show. Tests put data into the models first, open a window through the
 * fixture, which also steps the driver, and then read the views or click their buttons. Later
 * changes to a model must reach an open window through events. The theme, the anti-aliasing level
 * and the chosen game are shared state, so several cases set them before opening. Screenshots are
 * written only if PC_SHOT_DIR is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "brain_fixture.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package_checker.h"
#include "lobby/game_slt_info.h"
#include "ui/Brain/brain_views.h"
#include "ui/Common/common_views.h"

namespace brain_test {
namespace {

using game::GameTheme;
using game::WindowId;
using game::WindowManager;
using platform::LogCapture;
using platform::LogLevel;

std::string Page(const gui::Controller* c) { return c ? c->selectedPage() : "<none>"; }
std::string Text(const gui::GTextField* t) { return t ? t->text() : "<none>"; }

// LOGIC 8, DIGITAL 4, CREATIVE 6, ANALYSIS 2, IMAGINATION 10 (limit 10).
const std::vector<GamePasses> kProfile{{GameName::FLOW, BrainType::LOGIC, {40}},
                                       {GameName::SUDOKU, BrainType::DIGITAL, {20}},
                                       {GameName::PLUMBER, BrainType::CREATIVE, {30}},
                                       {GameName::ESCAPE, BrainType::ANALYSIS, {10}},
                                       {GameName::TANGRAM, BrainType::IMAGINATION, {50}}};

// The profile adds up to 8 + 4 + 6 + 2 + 10 = 30. Running all themes in one test also shows that a
// window can be opened again after closing.
TEST_F(BrainWindowTest, OpensAndClosesInEachThemeShowingTheTotal) {
  BrainModel::inst().InitBrainValue(LoadPasses(kProfile));
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    SetTheme(theme);
    const std::string name = game::ThemeSource::CurrentName();
    SCOPED_TRACE(name);
    auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
    ASSERT_NE(w, nullptr);
    game::UIBrainFrame* f = w->frmBrain();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Page(f->ctrlTheme), name);
    EXPECT_EQ(Page(f->frmRadarChart->ctrlTheme), name);
    EXPECT_EQ(Page(f->frmBrainAttribute->ctrlTheme), name);
    ASSERT_NE(w->modalBG(), nullptr);
    EXPECT_EQ(Page(w->modalBG()->ctrlTheme), name);
    EXPECT_EQ(Text(w->modalBG()->txtTitle), "Brain Power");
    EXPECT_FALSE(w->modalBG()->btnBack->visible());
    EXPECT_EQ(Text(f->txtTotalBrain), "Brain Score: 30");
    // An open page holds three listeners on the model, and closing must remove all of them. One
    // left behind would raise this count in the next round of the loop.
    EXPECT_EQ(BrainModel::inst().ListenerCount(game::BrainEvent::BRAIN_VALUE_UPDATE), 3u);
    WindowManager::Close(WindowId::BRAIN);
    driver_->StepSeconds(0.1f);
    EXPECT_FALSE(WindowManager::Opened(WindowId::BRAIN));
    EXPECT_EQ(BrainModel::inst().ListenerCount(game::BrainEvent::BRAIN_VALUE_UPDATE), 0u);
  }
}

TEST_F(BrainWindowTest, ThemeChangeWhileOpenReachesThePanels) {
  auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
  ASSERT_NE(w, nullptr);
  // No frame is stepped after this, so the page and both panels have to follow the theme within
  // the assignment itself.
  SetTheme(GameTheme::NIGHT);
  EXPECT_EQ(Page(w->frmBrain()->ctrlTheme), "NIGHT");
  EXPECT_EQ(Page(w->frmBrain()->frmRadarChart->ctrlTheme), "NIGHT");
  EXPECT_EQ(Page(w->frmBrain()->frmBrainAttribute->ctrlTheme), "NIGHT");
}

// The page sets level 2 while it is open and must restore the level found at opening. Starting
// from 0, 4 and 8 shows that it remembers the level and does not fall back to a fixed one.
TEST_F(BrainWindowTest, ClosingPutsBackTheAntiAliasingItFound) {
  for (int before : {0, 4, 8}) {
    game::RenderQuality::SetAntiAliasing(before);
    ASSERT_NE(Open<game::BrainWindow>(WindowId::BRAIN), nullptr);
    EXPECT_EQ(game::RenderQuality::antiAliasing(), 2);
    WindowManager::Close(WindowId::BRAIN);
    driver_->StepSeconds(0.1f);
    EXPECT_EQ(game::RenderQuality::antiAliasing(), before);
  }
}

TEST_F(BrainWindowTest, SmoothedEdgesOnlyWhileTheLevelAllowsThem) {
  BrainModel::inst().InitBrainValue(LoadPasses(kProfile));
  auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
  ASSERT_NE(w, nullptr);
  game::UIRadarChart* chart = w->frmBrain()->frmRadarChart->frmSelfRadarChart;
  ASSERT_NE(chart, nullptr);
  EXPECT_GT(chart->frmShape->graphPolygon->lineSize(), 0.0f);
  game::RenderQuality::SetAntiAliasing(0);
  // The edge width is worked out when the chart is drawn, so the new level is followed by an
  // explicit refresh before the check.
  w->frmBrain()->frmRadarChart->RefreshSelfBrainRadarChart();
  EXPECT_EQ(chart->frmShape->graphPolygon->lineSize(), 0.0f);
}

TEST_F(BrainWindowTest, RadarDrawsTheProfilePolygonAndItsRim) {
  BrainModel::inst().InitBrainValue(LoadPasses(kProfile));
  auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
  ASSERT_NE(w, nullptr);
  game::UIRadarChart* chart = w->frmBrain()->frmRadarChart->frmSelfRadarChart;
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(chart->frmShape->visible());
  // The polygon and its rim are separate graphs with matching corner order, which lets the loop
  // compare them index by index. Each radius is value / 10 of 175, for example 175 * 2 / 10 = 35
  // for ANALYSIS.
  const auto& poly = chart->frmShape->graphPolygon->polygonPoints();
  const auto& rim = chart->frmShape->graphMask->polygonPoints();
  ASSERT_EQ(poly.size(), 5u);
  ASSERT_EQ(rim.size(), 5u);
  const platform::Vec2 centre{chart->width() / 2, chart->height() / 2};
  // Drawn last to first: ANALYSIS 2, IMAGINATION 10, DIGITAL 4, CREATIVE 6, LOGIC 8 of 10.
  const float radius[] = {35, 175, 70, 105, 140};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR((poly[i] - centre).Length(), radius[i], 1e-3) << i;
    EXPECT_GT((rim[i] - centre).Length(), radius[i]) << i;
  }
  EXPECT_EQ(chart->frmShape->graphPolygon->color(), game::UIBrainRadarChart::SELF_RADAR_CHART_COLOR);
  for (gui::GGraph* line : chart->frmLines) EXPECT_FALSE(line->visible());
}

// Thirty stages give LOGIC 6, and the limit for 6 is 10, so the line is 105 long. The polygon must
// be hidden, and so must the other four lines.
TEST_F(BrainWindowTest, LogicAloneShowsOnlyItsLine) {
  BrainModel::inst().InitBrainValue(LoadPasses({{GameName::FLOW, BrainType::LOGIC, {30}}}));
  auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
  ASSERT_NE(w, nullptr);
  game::UIRadarChart* chart = w->frmBrain()->frmRadarChart->frmSelfRadarChart;
  EXPECT_FALSE(chart->frmShape->visible());
  ASSERT_TRUE(chart->frmLines[0]->visible());
  EXPECT_NEAR(chart->frmLines[0]->rotation(), -90.0f, 1e-3);
  EXPECT_NEAR(chart->frmLines[0]->width(), 175.0f * 6 / 10, 1e-3);
  for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(chart->frmLines[i]->visible()) << i;
}

TEST_F(BrainWindowTest, AttributeListShowsValuesTopsAndStripes) {
  BrainModel::inst().InitBrainValue(LoadPasses(kProfile));
  auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
  ASSERT_NE(w, nullptr);
  gui::GList* list = w->frmBrain()->frmBrainAttribute->lstBrainAttribute;
  ASSERT_EQ(list->numChildren(), 5);
  const struct {
    const char* name;
    int value;
  } want[] = {{"Logic", 8}, {"Numbers", 4}, {"Creativity", 6}, {"Analysis", 2}, {"Imagination", 10}};
  for (int i = 0; i < 5; ++i) {
    auto* row = dynamic_cast<game::UIBrainAttributeRender*>(list->GetChildAt(i));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->txtBrainType), want[i].name);
    EXPECT_EQ(Text(row->txtBrainValue), std::to_string(want[i].value));
    // The top figure equals 100 - value only because these values are at most 50; above that the
    // model's scale falls more slowly.
    EXPECT_EQ(Text(row->txtBrainTop), std::to_string(100 - want[i].value) + "%");
    EXPECT_EQ(row->imgBg->visible(), i % 2 == 0) << i;
  }
}

TEST_F(BrainWindowTest, AddedValueRefreshesTotalListAndChart) {
  BrainModel::inst().InitBrainValue(LoadPasses({}));
  auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
  ASSERT_NE(w, nullptr);
  game::UIRadarChart* chart = w->frmBrain()->frmRadarChart->frmSelfRadarChart;
  // DIGITAL is axis 2 in the chart but row 1 in the list, because the two use different orders.
  // Here the line is still hidden, so its appearance at the end comes from the added value.
  EXPECT_FALSE(chart->frmLines[2]->visible());
  // The event alone has to refresh the total, the list and the chart: neither a step nor a refresh
  // call follows.
  BrainModel::inst().AddBrainValue(BrainType::DIGITAL, 12);
  EXPECT_EQ(Text(w->frmBrain()->txtTotalBrain), "Brain Score: 12");
  auto* row = dynamic_cast<game::UIBrainAttributeRender*>(w->frmBrain()->frmBrainAttribute->lstBrainAttribute->GetChildAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->txtBrainValue), "12");
  EXPECT_TRUE(chart->frmLines[2]->visible());
}

// The page carries its own copy of the tab bar. A click on the current tab must leave the same
// window open, while a click on the main tab closes the page.
TEST_F(BrainWindowTest, TabBarCopyShowsTheBrainTabAsCurrent) {
  auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
  ASSERT_NE(w, nullptr);
  game::UILobbyStateBtnFrame* bar = w->frmBrain()->frmLobbyState;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->ctrlLobbyState->selectedIndex(), 1);
  EXPECT_EQ(bar->btnBrain->ctrlSelect->selectedIndex(), 1);
  EXPECT_EQ(bar->btnMain->ctrlSelect->selectedIndex(), 0);
  bar->btnBrain->FireClick();
  driver_->StepSeconds(0.1f);
  EXPECT_EQ(WindowManager::Get(WindowId::BRAIN), w) << "the page was closed and opened again";
  bar->btnMain->FireClick();
  driver_->StepSeconds(0.1f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::BRAIN));
}

TEST_F(BrainWindowTest, TipListsEachNonExtensionGameUnderItsAttribute) {
  auto cfg = CatalogueWith({{GameName::FLOW, BrainType::LOGIC, {}},
                            {GameName::FLOW_EXTEND, BrainType::LOGIC, {}},
                            {GameName::SUDOKU, BrainType::DIGITAL, {}},
                            {GameName::COLOR_FILL, BrainType::DIGITAL, {}},
                            {GameName::PLUMBER, BrainType::CREATIVE, {}}});
  // Marks FLOW_EXTEND as the extension of FLOW. It trains LOGIC too, yet the tip must name only
  // Connect on that line.
  lobby_test::BriefOf(cfg, GameName::FLOW)["extendGame"] = static_cast<int>(GameName::FLOW_EXTEND);
  // The show order decides the sequence inside a line. SUDOKU is game 12 and comes first here, so
  // it leads the Numbers line. UpdateGameShowOrder has to run after the catalogue is loaded, as it
  // works on this data.
  cfg["dicGameOrder"]["en_US"] = platform::Json::array({12, 3, 9, 11, 2});
  auto& lobby = game::LobbyModel::inst();
  ASSERT_TRUE(lobby.InitGameCfg(platform::DumpJson(cfg)));
  lobby.UpdateGameShowOrder();
  auto* brain = Open<game::BrainWindow>(WindowId::BRAIN);
  ASSERT_NE(brain, nullptr);
  brain->frmBrain()->btnTip->FireClick();
  driver_->StepSeconds(0.1f);
  auto* tip = dynamic_cast<game::BrainTipWindow*>(WindowManager::Get(WindowId::BRAIN_TIP));
  ASSERT_NE(tip, nullptr);
  game::UIBrainTipFrame* f = tip->frmBrainTip();
  // Attributes without games keep their label with nothing behind it, so the text has five lines
  // in every case.
  EXPECT_EQ(Text(f->txtBrainGames),
            "Logic: Connect\nNumbers: Sudoku, Runaway Snake\nCreativity: Plumber\nAnalysis: \nImagination: ");
  EXPECT_EQ(Page(f->ctrlTheme), "NORMAL");
  SetTheme(GameTheme::NIGHT);
  EXPECT_EQ(Page(f->ctrlTheme), "NIGHT");
  // The window holds the whole text and sits in the middle of the stage.
  const float bottom = f->txtBrainGames->y() + f->txtBrainGames->height();
  EXPECT_GT(tip->height(), bottom);
  EXPECT_NEAR(tip->y() + tip->height() / 2, gui::GRoot::inst().height() / 2, 1.0f);
  WindowManager::Close(WindowId::BRAIN_TIP);
  EXPECT_FALSE(WindowManager::Opened(WindowId::BRAIN_TIP));
}

// The 39 stages give ANALYSIS 6 but complete no tier, as a tier has 1000 stages here. That allows
// the places 9 and 11, the same as for zero full tiers in the model tests.
TEST_F(BrainWindowTest, RankWindowSlidesThePlayerUpToItsPlace) {
  BrainModel::inst().InitBrainValue(LoadPasses({{GameName::FLOW, BrainType::ANALYSIS, {39}}}));
  // The ranking window takes its game from this shared field, so it must be set before opening.
  game::GameSltInfo::name = GameName::FLOW;
  GiveNames(20);
  auto* w = Open<game::BrainRankWindow>(WindowId::BRAIN_RANK);
  ASSERT_NE(w, nullptr);
  const int rank = w->selfRank();
  ASSERT_TRUE(rank == 9 || rank == 11) << rank;
  EXPECT_EQ(Text(w->frmBrainRank()->title), "Analysis");
  const auto& views = w->rowViews();
  ASSERT_EQ(views.size(), 15u);
  std::vector<float> ys;
  for (int k = 1; k <= 15; ++k) {
    game::UIBrainRankRender* row = views[static_cast<size_t>(k - 1)];
    // Stores the resting positions before the slide moves the rows; the checks after the animation
    // compare against them. At this point the player is still in row 15 and shows that number.
    ys.push_back(row->y());
    EXPECT_EQ(row->ctrlIsSelf->selectedIndex(), k == 15 ? 1 : 0) << k;
    EXPECT_EQ(row->ctrlRank->selectedIndex(), k <= 3 ? k : 0) << k;
    EXPECT_EQ(Text(row->txtRank), std::to_string(k));
    EXPECT_EQ(Text(row->txtName), w->rows()[static_cast<size_t>(k - 1)].name);
  }
  EXPECT_EQ(Text(views.back()->txtName), "AAAA");
  // The slide takes 0.05 seconds for each place climbed: 0.3 seconds to place 9 or 0.2 to place
  // 11.
  EXPECT_NEAR(w->SlideSeconds(), (15 - rank) * 0.05f, 1e-6);
  // Steps well past the end of the animation, 2.2 seconds in all for place 9. By then the player's
  // row must be in place and back at its normal scale.
  driver_->StepSeconds(1.0f + 2 * w->SlideSeconds() + 0.6f);
  EXPECT_NEAR(views.back()->y(), ys[static_cast<size_t>(rank - 1)], 0.5f);
  EXPECT_NEAR(views.back()->scaleX(), 1.0f, 1e-3);
  EXPECT_EQ(Text(views.back()->txtRank), std::to_string(rank));
  if (const char* dir = std::getenv("PC_SHOT_DIR")) driver_->Screenshot(std::filesystem::path(dir) / "brain_rank.png");
  for (int k = 1; k <= 14; ++k) {
    // Rows from the player's place on move down by one row and count one higher. For place 9, view
    // 8 keeps its number and position, view 9 shows 10 and view 14 shows 15.
    const int shown = k < rank ? k : k + 1;
    EXPECT_EQ(Text(views[static_cast<size_t>(k - 1)]->txtRank), std::to_string(shown)) << k;
    EXPECT_EQ(views[static_cast<size_t>(k - 1)]->ctrlRank->selectedIndex(), shown <= 3 ? shown : 0) << k;
    // The distance between the first two rows serves as the height of one step.
    const float moved = k >= rank ? ys[1] - ys[0] : 0.0f;
    EXPECT_NEAR(views[static_cast<size_t>(k - 1)]->y(), ys[static_cast<size_t>(k - 1)] + moved, 0.5f) << k;
  }
}

TEST_F(BrainWindowTest, RankWindowWithFewNamesStillOpens) {
  BrainModel::inst().InitBrainValue(LoadPasses({}));
  game::GameSltInfo::name = GameName::FLOW;
  // Two names leave 12 of the 14 rivals nameless. The window must still open with all 15 rows, and
  // the shortage appears only as a warning.
  GiveNames(2);
  LogCapture log;
  auto* w = Open<game::BrainRankWindow>(WindowId::BRAIN_RANK);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->rows().size(), 15u);
  EXPECT_TRUE(log.Contains("SimulateBrainRank", LogLevel::Warning));
  WindowManager::Close(WindowId::BRAIN_RANK);
  EXPECT_FALSE(WindowManager::Opened(WindowId::BRAIN_RANK));
}

TEST_F(BrainWindowTest, AddEffectShowsTheAttributesItemOverTheWholeFrame) {
  struct Case {
    BrainType type;
    const char* item;
  };
  // The item names do not follow one pattern: IMAGINATION has no "Add" in its name, so a name
  // cannot be put together from the attribute alone.
  const Case cases[] = {{BrainType::LOGIC, "LogicAddEffect"},
                        {BrainType::DIGITAL, "DigitalAddEffect"},
                        {BrainType::CREATIVE, "CreativeAddEffect"},
                        {BrainType::ANALYSIS, "AnalysisAddEffect"},
                        {BrainType::IMAGINATION, "ImaginationEffect"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    auto* w = Open<game::BrainAddEffectWindow>(WindowId::BRAIN_ADD_EFFECT, {c.type});
    ASSERT_NE(w, nullptr);
    gui::GComponent* fx = w->effect();
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->packageItem(), nullptr);
    EXPECT_EQ(fx->packageItem()->name, c.item);
    // The effect must fill the content pane exactly, whatever size its package item was made with.
    EXPECT_EQ(fx->width(), w->contentPane()->width());
    EXPECT_EQ(fx->height(), w->contentPane()->height());
    WindowManager::Close(WindowId::BRAIN_ADD_EFFECT);
  }
  LogCapture log;
  // An unknown attribute still opens the window, but without an effect, so code that uses effect()
  // must expect null.
  auto* bad = Open<game::BrainAddEffectWindow>(WindowId::BRAIN_ADD_EFFECT, {static_cast<BrainType>(0)});
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->effect(), nullptr);
  EXPECT_TRUE(log.Contains("no effect for brain type 0", LogLevel::Warning));
}

TEST_F(BrainWindowTest, PackageBindsAsDeclared) {
  // Declarations are shared by the whole test program. Clearing them first limits the check to the
  // Brain package, and clearing them afterwards keeps these out of later tests.
  gui::PackageChecker::ClearDeclarations();
  game::DeclareBrainBindings();
  EXPECT_DECLARED_PACKAGES_BIND();
  gui::PackageChecker::ClearDeclarations();
}

// The radar's inside is tinted by the chart colour and the screenshots (PC_SHOT_DIR)
// show the page in the day and night themes.
TEST_F(BrainWindowTest, BrainPageShowsTheRadarInNormalAndNight) {
  // Null when the variable is not set. The colour checks run either way; only the screenshots
  // depend on it.
  const char* dir = std::getenv("PC_SHOT_DIR");
  BrainModel::inst().InitBrainValue(LoadPasses(kProfile));
  game::LobbyModel::inst().UpdateGameShowOrder();
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::NIGHT}) {
    SetTheme(theme);
    auto* w = Open<game::BrainWindow>(WindowId::BRAIN);
    ASSERT_NE(w, nullptr);
    driver_->StepSeconds(0.2f);
    game::UIRadarChart* chart = w->frmBrain()->frmRadarChart->frmSelfRadarChart;
    // Halfway out along the IMAGINATION axis (the largest value), lower right of the centre.
    const platform::Vec2 local{chart->width() / 2 + 0.5f * 175 * 0.588f, chart->height() / 2 + 0.5f * 175 * 0.809f};
    const platform::Vec2 at = chart->LocalToRoot(local);
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    const gfx::Rgba8 inside = shot->At(static_cast<int>(at.x), static_cast<int>(at.y));
    // A comparison point outside the chart, 60 to the left of its top left corner and 20 below it.
    // Equal colours would mean that nothing was drawn at the inner point.
    const gfx::Rgba8 card = shot->At(static_cast<int>(chart->LocalToRoot({0, 0}).x) - 60,
                                     static_cast<int>(chart->LocalToRoot({0, 0}).y) + 20);
    EXPECT_NE(inside, card);
    // Purple means that red and blue both exceed green. The exact shade is left open, because the
    // background differs between the themes.
    EXPECT_GT(inside.b, inside.g) << "no purple inside the polygon";
    EXPECT_GT(inside.r, inside.g) << "no purple inside the polygon";
    if (dir) {
      const std::filesystem::path base(dir);
      const std::string theme = game::ThemeSource::CurrentName();
      driver_->Screenshot(base / ("brain_" + theme + ".png"));
      w->frmBrain()->btnTip->FireClick();
      driver_->StepSeconds(0.5f);
      driver_->Screenshot(base / ("brain_tip_" + theme + ".png"));
      // The tip is closed before the page changes its state, so that it does not cover the last
      // screenshot.
      WindowManager::Close(WindowId::BRAIN_TIP);
      w->frmBrain()->ctrlState->SetSelectedIndex(1);
      driver_->StepSeconds(0.2f);
      driver_->Screenshot(base / ("brain_friend_" + theme + ".png"));
    }
    WindowManager::Close(WindowId::BRAIN);
    driver_->StepSeconds(0.1f);
  }
}

}  // namespace
}  // namespace brain_test
