// What the player sees, checked on screenshots at full and at half scale and in
// every theme: the finish page, the title ribbons, the launcher cards, locked stages,
// the Sudoku board's lines and pause, turned pictures. PC_SHOT_DIR=folder keeps the
// pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/core/theme_source.h"
#include "lobby/finish_window.h"
#include "lobby/game_mode_window.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_stage_window.h"
#include "lobby/unlock_windows.h"
#include "modes/sudoku/sudoku_stop_window.h"
#include "modes/sudoku/sudoku_window.h"
#include "modes/sudoku/views/sudoku_views.h"
#include "platform/audio/audio_system.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package.h"
#include "platform/gui/transition.h"
#include "platform/scene/controls.h"
#include "platform/scene/rect_transform.h"
#include "progress/char_model.h"
#include "shell/hub/my_main_all.h"
#include "ui/Common/finish_views.h"
#include "ui/Lobby/finish_views.h"
#include "ui/Lobby/mode_views.h"
#include "ui/Lobby/stage_views.h"

using game::GameMode;
using game::GameName;
using game::GameTheme;
using game::WindowId;
using game::WindowManager;
using platform::Vec2;

namespace {

constexpr GameTheme kThemes[] = {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT};

struct Scale {
  const char* name;
  int width, height;
};
constexpr Scale kScales[] = {{"full", 640, 1136}, {"half", 320, 568}};

// WCAG's contrast ratio of two colours (1 to 21).
double Luminance(gfx::Rgba8 c) {
  auto channel = [](uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(gfx::Rgba8 a, gfx::Rgba8 b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
int Distance(gfx::Rgba8 a, gfx::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class LooksTest : public ::testing::TestWithParam<Scale> {
 protected:
  LooksTest() : game(Options()) {}
  static platform::HeadlessDriver::Options Options() {
    platform::HeadlessDriver::Options o;
    o.screenWidth = GetParam().width;
    o.screenHeight = GetParam().height;
    return o;
  }
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  // Screen pixels per design unit.
  static float Zoom() { return static_cast<float>(GetParam().width) / platform::kDesignWidth; }
  // The screen pixel under a design point.
  static gfx::Rgba8 At(const gfx::Image& shot, Vec2 design) {
    return shot.At(static_cast<int>(std::floor(design.x * Zoom())), static_cast<int>(std::floor(design.y * Zoom())));
  }
  // The screen pixel under a point of a view.
  static gfx::Rgba8 At(const gfx::Image& shot, const gui::GObject* view, Vec2 local) {
    return At(shot, view->LocalToGlobal(local));
  }

  std::shared_ptr<gfx::Image> Shot(const std::string& name) {
    auto image = game.driver().Capture();
    if (const char* dir = std::getenv("PC_SHOT_DIR"); dir && image)
      image->SavePng(std::filesystem::path(dir) / (name + "_" + GetParam().name + "_" +
                                                   game::ThemeSource::CurrentName() + ".png"));
    return image;
  }
  // The screen in each theme, switched while it is up.
  void EachTheme(const std::string& name, const std::function<void(const gfx::Image&)>& check) {
    for (GameTheme theme : kThemes) {
      SCOPED_TRACE(static_cast<int>(theme));
      game::CharModel::inst().gameTheme = theme;
      game.driver().Step(2);
      auto image = Shot(name);
      ASSERT_NE(image, nullptr);
      check(*image);
    }
    game::CharModel::inst().gameTheme = GameTheme::NORMAL;
  }

  // A Sudoku stage solved through the play monitor, up to its finish page.
  game::FinishWindow* SolveToFinish(int stage) {
    game::LobbyUtils::JoinGame(stage, GameMode::EASY, GameName::SUDOKU, false);
    game.driver().StepSeconds(0.5f);
    game::GamePlayMonitor::GameStart();
    game::GamePlayMonitor::CompleteGame();
    game.StepUntil([] { return game::FinishWindow::_instance != nullptr; }, 200);
    game.driver().StepSeconds(1.5f);
    return game::FinishWindow::_instance;
  }

  e2e::GameSession game;
};

// ---- finish page

TEST_P(LooksTest, TheFinishPageHasNoEmptyBoxAFittedCardReadableExperienceAndNoDeadVideoButton) {
  game::FinishWindow* finish = SolveToFinish(3);
  ASSERT_NE(finish, nullptr);
  ASSERT_TRUE(finish->frmFinish && finish->frmFinish->frmContent);
  game::UIFinishContentFrame* content = finish->frmFinish->frmContent;
  ASSERT_TRUE(content->frmAd && content->frmLevel && content->frmLevel->pgbLevel && content->frmBottom);
  game::UIFinishLevelFrame* card = content->frmLevel;
  gui::GObject* panel = card->GetChild("panel");
  auto* numbers = dynamic_cast<gui::GTextField*>(card->pgbLevel->GetChild("title"));
  ASSERT_TRUE(panel && numbers);
  // No level-up: the card ends a little below its bar, with nothing empty under it.
  EXPECT_LE(panel->height(), card->pgbLevel->y() + card->pgbLevel->height() + 60);

  // No video can be shown here: neither the page nor the overlay offers one.
  game::MyMainAll* hub = game::MyMainAll::Instance();
  ASSERT_NE(hub, nullptr);
  platform::Transform* video = hub->gameObject()->transform().Find("HubOverlay/FinishScreen/BtnVideo");
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(video->gameObject()->activeInHierarchy());
  ASSERT_NE(content->frmBottom->btnWatchVideo, nullptr);
  EXPECT_FALSE(content->frmBottom->btnWatchVideo->visible());

  EachTheme("finish", [&](const gfx::Image& shot) {
    // The advert strip shows the page's ground, nothing else.
    const gfx::Rgba8 ground = At(shot, Vec2{4, content->frmAd->LocalToGlobal({0, 0}).y});
    int off = 0;
    for (float y = 2; y < content->frmAd->height() - 2; y += 4)
      for (float x = 2; x < content->frmAd->width() - 2; x += 4) off += Distance(At(shot, content->frmAd, {x, y}), ground) > 3;
    EXPECT_EQ(off, 0) << "something shows in the empty advert strip";
    // The experience numbers stand out from what lies behind them.
    const gfx::Rgba8 behind = At(shot, numbers, {2, numbers->height() / 2});
    EXPECT_GE(Contrast(gfx::Rgba8::From(numbers->color()), behind), 3.0);
    // Where the video button would be, the ground shows: next stands alone.
    const gfx::Rgba8 left = At(shot, Vec2{100, 980});
    EXPECT_LE(Distance(left, At(shot, Vec2{4, 980})), 3);
  });
}

// ---- title ribbons

TEST_P(LooksTest, TitleRibbonsNameTheGameAndTheTier) {
  auto whiteInTitle = [&](const gfx::Image& shot, gui::GTextField* title) {
    int n = 0;
    for (float y = 0; y < title->height(); y += 1)
      for (float x = 0; x < title->width(); x += 1) n += Distance(At(shot, title, {x, y}), {255, 255, 255, 255}) < 40;
    return n;
  };
  game::LobbyUtils::OpenGameMode(GameName::SUDOKU, GameMode::DEF);
  game.driver().StepSeconds(1.5f);
  auto* modes = dynamic_cast<game::GameModeWindow*>(WindowManager::Get(WindowId::LB_GAME_MODE));
  ASSERT_TRUE(modes && modes->frmGameMode() && modes->frmGameMode()->frmTitle);
  gui::GTextField* modeTitle = modes->frmGameMode()->frmTitle->lblTitle;
  ASSERT_NE(modeTitle, nullptr);
  EXPECT_EQ(modeTitle->text(), "Sudoku");
  EachTheme("ribbon_modes", [&](const gfx::Image& shot) { EXPECT_GT(whiteInTitle(shot, modeTitle), 150); });

  WindowManager::CloseAllWindow();
  game::LobbyUtils::OpenGameStage(GameMode::EASY, GameName::SUDOKU);
  game.driver().StepSeconds(1.5f);
  auto* stages = dynamic_cast<game::GameStageWindow*>(WindowManager::Get(WindowId::LB_GAME_STAGE));
  ASSERT_TRUE(stages && stages->frmGameStage() && stages->frmGameStage()->comTitle);
  gui::GTextField* tierTitle = stages->frmGameStage()->comTitle->lblTitle;
  ASSERT_NE(tierTitle, nullptr);
  EXPECT_EQ(tierTitle->text(), "EASY");
  EachTheme("ribbon_stages", [&](const gfx::Image& shot) { EXPECT_GT(whiteInTitle(shot, tierTitle), 150); });
}

// ---- launcher cards and locked stages

TEST_P(LooksTest, APressedCardIsAShadeDarkerNotGreyAndALockedCardClicksAndShakes) {
  platform::ui::Button* sudoku = e2e::PlayButtonOf(GameName::SUDOKU);
  platform::ui::Button* locked = e2e::PlayButtonOf(GameName::ONE_LINE);
  ASSERT_TRUE(sudoku && locked);
  ASSERT_FALSE(locked->interactable());
  auto* card = platform::ui::RectTransform::Of(sudoku->gameObject());
  auto* lockedCard = platform::ui::RectTransform::Of(locked->gameObject());
  // A spot of plain card, clear of its icon and name.
  auto spot = [](platform::ui::RectTransform* rt) {
    const platform::Rect r = rt->screenRect();
    return Vec2{r.x + 12, r.y + 12};
  };
  auto rest = game.driver().Capture();
  ASSERT_NE(rest, nullptr);
  const platform::Rect r = card->screenRect();
  game.driver().PointerDown({r.x + r.w / 2, r.y + r.h / 2});
  game.driver().Step(2);
  auto pressed = Shot("card_pressed");
  ASSERT_NE(pressed, nullptr);
  EXPECT_LT(card->localScale().x, 1.0f);
  const gfx::Rgba8 up = At(*rest, spot(card)), down = At(*pressed, spot(card)), grey = At(*pressed, spot(lockedCard));
  EXPECT_LT(Luminance(down), Luminance(up)) << "pressed is darker";
  EXPECT_GT(Distance(down, grey), 10) << "pressed is not the grey of a card that cannot be played";
  // Let go away from the card: nothing starts.
  game.driver().PointerMove({5, 5});
  game.driver().Step();
  game.driver().PointerUp({5, 5});
  game.driver().Step(2);
  EXPECT_FLOAT_EQ(card->localScale().x, 1.0f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));

  // A card that cannot be played yet answers a tap with the click and a shake.
  const Vec2 home = lockedCard->anchoredPosition();
  const int sounding = audio::AudioSystem::Instance().busyEffectChannels();
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, locked));
  EXPECT_GT(audio::AudioSystem::Instance().busyEffectChannels(), sounding);
  float moved = 0;
  for (int i = 0; i < 10; ++i) {
    game.driver().Step();
    moved = std::max(moved, std::fabs(lockedCard->anchoredPosition().x - home.x));
  }
  EXPECT_GT(moved, 2.0f);
  game.driver().StepSeconds(0.5f);
  EXPECT_EQ(lockedCard->anchoredPosition().x, home.x);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
}

TEST_P(LooksTest, ALockedStageAnswersATapWithTheClickAndAShakeAndStaysShut) {
  ASSERT_NO_FATAL_FAILURE(e2e::GiveStages(GameName::SUDOKU, 10));
  game::LobbyUtils::OpenGameStage(GameMode::EASY, GameName::SUDOKU);
  game.driver().StepSeconds(1.5f);
  std::vector<game::UIStageRender*> cells = e2e::StageCells();
  ASSERT_GE(cells.size(), 3u);
  game::UIStageRender* shut = cells[2];
  ASSERT_FALSE(shut->touchable());
  ASSERT_NE(shut->t2, nullptr);
  const int sounding = audio::AudioSystem::Instance().busyEffectChannels();
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, shut));
  EXPECT_GT(audio::AudioSystem::Instance().busyEffectChannels(), sounding);
  EXPECT_TRUE(shut->t2->playing());
  EXPECT_FALSE(shut->joinPending());
  game.driver().StepSeconds(0.5f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
}

// ---- Sudoku

game::sudoku::SudokuWindow* Sudoku() {
  return dynamic_cast<game::sudoku::SudokuWindow*>(WindowManager::Get(WindowId::SUDOKU));
}

TEST_P(LooksTest, TheLinesBetweenSudokuCellsShowAtEveryScale) {
  game::LobbyUtils::JoinGame(1, GameMode::NORMAL, GameName::SUDOKU, false);
  ASSERT_TRUE(game.StepUntil([] { return Sudoku() && Sudoku()->uiPanel(); }, 120));
  game.driver().StepSeconds(1.0f);
  if (WindowManager::Opened(WindowId::ASK)) WindowManager::Close(WindowId::ASK);
  game::sudoku::UISudokuPlayFrame* board = Sudoku()->uiPanel()->frmPlay;
  ASSERT_NE(board, nullptr);
  // Whether a pixel next to a line's place (a pixel either side, for the rounding)
  // shows something other than the cell beside it.
  auto lineShows = [&](const gfx::Image& shot, Vec2 linePoint, Vec2 cellPoint, bool down) {
    const gfx::Rgba8 cell = At(shot, board, cellPoint);
    const Vec2 g = board->LocalToGlobal(linePoint);
    const int x = static_cast<int>(std::floor(g.x * Zoom())), y = static_cast<int>(std::floor(g.y * Zoom()));
    for (int d = -1; d <= 1; ++d)
      if (Distance(down ? shot.At(x + d, y) : shot.At(x, y + d), cell) > 8) return true;
    return false;
  };
  EachTheme("sudoku_lines", [&](const gfx::Image& shot) {
    // Each thin line between two cells of a block, down and across, beside the
    // top-left corner of the cell after it (clear of digits).
    for (int k = 0; k < 8; ++k) {
      if (k == 2 || k == 5) continue;  // the block lines
      SCOPED_TRACE(k);
      const float line = 64 + 65.0f * static_cast<float>(k), inCell = line + 1 + 6 / Zoom();
      EXPECT_TRUE(lineShows(shot, {line, 4}, {inCell, 4}, true)) << "down";
      EXPECT_TRUE(lineShows(shot, {4, line}, {4, inCell}, false)) << "across";
    }
  });
}

TEST_P(LooksTest, PausingShowsPlayOnTheClockAndKeepsThePauseBadgeWhite) {
  game::LobbyUtils::JoinGame(1, GameMode::NORMAL, GameName::SUDOKU, false);
  ASSERT_TRUE(game.StepUntil([] { return Sudoku() && Sudoku()->uiPanel(); }, 120));
  game.driver().StepSeconds(1.0f);
  gui::GButton* clock = Sudoku()->uiPanel()->lblTimer;
  ASSERT_NE(clock, nullptr);
  gui::Controller* paused = clock->GetController("ctrlPaused");
  ASSERT_NE(paused, nullptr);
  EXPECT_EQ(paused->selectedIndex(), 0);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, clock));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::SUDOKU_STOP); }, 60));
  game.driver().StepSeconds(0.5f);
  EXPECT_EQ(paused->selectedIndex(), 1);
  gui::GObject* badge = Sudoku()->uiPanel()->frmPlay->imgStop;
  ASSERT_NE(badge, nullptr);
  EachTheme("sudoku_paused", [&](const gfx::Image& shot) {
    // The middle of the pause glyph's left bar, and the disc beside it.
    const float k = badge->width() / 160;
    EXPECT_GT(Luminance(At(shot, badge, {65 * k, 80 * k})), 0.85);
    EXPECT_GE(Contrast(At(shot, badge, {65 * k, 80 * k}), At(shot, badge, {30 * k, 80 * k})), 2.0);
  });
  WindowManager::Close(WindowId::SUDOKU_STOP);
  game.driver().StepSeconds(0.5f);
  EXPECT_EQ(paused->selectedIndex(), 0);
}

// ---- smooth edges

TEST_P(LooksTest, ATurnedPictureThatHoldsStillHasSmoothEdges) {
  // A hard-edged white square turned over a black one: its edges can only come out
  // smooth from the drawing itself.
  auto ground = gui::GObject::Create<gui::GGraph>();
  ground->SetSize(300, 300);
  ground->DrawRect(300, 300, 0, platform::Color::Black(), platform::Color::Black());
  ground->SetXY(170, 420);
  auto square = gui::GObject::Create<gui::GLoader>();
  square->SetSize(120, 120);
  square->SetFill(gui::LoaderFill::ScaleFree);
  square->SetTexture(std::make_shared<gfx::Image>(16, 16, gfx::Rgba8{255, 255, 255, 255}));
  square->SetPivot(0.5f, 0.5f, true);
  square->SetXY(320, 570);
  square->SetRotation(30);
  gui::GRoot::inst().AddChild(ground);
  gui::GRoot::inst().AddChild(square);
  game.driver().Step(3);
  auto shot = Shot("turned");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(At(*shot, Vec2{320, 570}), (gfx::Rgba8{255, 255, 255, 255}));
  int between = 0;
  for (float y = 430; y < 710; y += 1 / Zoom())
    for (float x = 180; x < 460; x += 1 / Zoom()) {
      const uint8_t v = At(*shot, Vec2{x, y}).g;
      between += v > 24 && v < 232;
    }
  // About one pixel in two along the square's 4 x 120 units of edge.
  EXPECT_GT(between, static_cast<int>(0.5f * 480 * Zoom()));
  square->Dispose();
  ground->Dispose();
}

TEST_P(LooksTest, AScreenThatOpensWithManyRoundShapesIsSmoothFromItsFirstFrame) {
  // A screen full of discs of different sizes appears at once: more to rasterize than
  // one frame's budget, and none can borrow another's raster.
  constexpr int kDiscs = 28;
  auto Diameter = [](int i) { return 150 + static_cast<float>(i) * 0.25f; };
  auto ground = gui::GObject::Create<gui::GGraph>();
  ground->SetSize(640, 1136);
  ground->DrawRect(640, 1136, 0, platform::Color::Black(), platform::Color::Black());
  gui::GRoot::inst().AddChild(ground);
  std::vector<std::shared_ptr<gui::GGraph>> discs;
  for (int i = 0; i < kDiscs; ++i) {
    auto disc = gui::GObject::Create<gui::GGraph>();
    disc->DrawEllipse(Diameter(i), Diameter(i), platform::Color::White());
    disc->SetXY(2 + static_cast<float>(i % 4) * 159, 2 + static_cast<float>(i / 4) * 160);
    gui::GRoot::inst().AddChild(disc);
    discs.push_back(disc);
  }
  auto shot = Shot("discs");  // the frame they first appear in
  ASSERT_NE(shot, nullptr);
  for (int i = 0; i < kDiscs; ++i) {
    SCOPED_TRACE(i);
    // The top left quarter of a smooth disc's box holds a band of greys along its edge,
    // about a pixel wide; plain triangles leave only black and white.
    const Vec2 at = discs[static_cast<size_t>(i)]->LocalToGlobal({0, 0});
    const float half = Diameter(i) / 2;
    int grey = 0;
    for (float y = at.y; y < at.y + half; y += 1 / Zoom())
      for (float x = at.x; x < at.x + half; x += 1 / Zoom()) {
        const uint8_t v = At(*shot, Vec2{x, y}).g;
        grey += v > 24 && v < 232;
      }
    EXPECT_GT(grey, static_cast<int>(half * Zoom() / 2)) << "the quarter arc is about 1.6 pixels per pixel of radius";
  }
  for (auto& disc : discs) disc->Dispose();
  ground->Dispose();
}

INSTANTIATE_TEST_SUITE_P(Scales, LooksTest, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- texts shown

class ShownTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }
  e2e::GameSession game;
};

TEST_F(ShownTextsTest, TheGameOpenNoticeBreaksItsLineInsteadOfShowingTheMarkup) {
  WindowManager::Open(WindowId::GAME_OPEN, nullptr, {GameName::PLUMBER});
  game.driver().StepSeconds(0.5f);
  auto* notice = dynamic_cast<game::GameOpenWindow*>(WindowManager::Get(WindowId::GAME_OPEN));
  ASSERT_TRUE(notice && notice->frmGameOpen && notice->frmGameOpen->txtGame);
  const gui::TextLayout& shown = notice->frmGameOpen->txtGame->layout();
  std::vector<std::string> lines;
  for (const gui::TextLine& line : shown.lines) {
    std::string text;
    for (const gui::GlyphRun& run : line.runs) text += run.text;
    lines.push_back(text);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Plumber", "is now open!"}));
}

TEST_F(ShownTextsTest, ATierIsOfferedForCoins) {
  ASSERT_NO_FATAL_FAILURE(e2e::GiveStages(GameName::SUDOKU, 3));
  game::CharModel::inst().AddGold(600);
  game::LobbyUtils::OpenGameMode(GameName::SUDOKU, GameMode::DEF);
  game.driver().StepSeconds(1.5f);
  game::UIGameModeRender* elite = e2e::ModeRowOf(GameMode::ELITE);
  ASSERT_NE(elite, nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, elite));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::ASK); }, 60));
  game::WindowExtend* ask = WindowManager::Get(WindowId::ASK);
  auto* text = dynamic_cast<gui::GTextField*>(e2e::FindView(ask ? ask->contentPane() : nullptr, "txtContent"));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text().find("coins"), std::string::npos) << text->text();
  EXPECT_EQ(text->text().find("diamond"), std::string::npos) << text->text();
}

}  // namespace
