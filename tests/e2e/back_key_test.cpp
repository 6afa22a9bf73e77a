// The back key played through the real game: a dialog over a level closes and the
// level goes on; the unlock question of a tier closes and the mode list stays; the
// launcher asks before it quits; a lobby page goes back to the home page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/core/theme_source.h"
#include "framework/langue/game_text.h"
#include "framework/window/ask_window.h"
#include "lobby/game_mode_window.h"
#include "lobby/lobby_window.h"
#include "modes/sudoku/sudoku_window.h"
#include "modes/sudoku/views/sudoku_views.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "progress/char_model.h"
#include "ui/Lobby/top_bar_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::sudoku::SudokuWindow;

namespace {

// Looked up afresh at each call; null when no sudoku window is there.
SudokuWindow* Level() { return dynamic_cast<SudokuWindow*>(WindowManager::Get(WindowId::SUDOKU)); }

// Each test gets its own session, booted to the lobby. An ASSERT inside a helper leaves only that
// helper, so the tests wrap their calls in ASSERT_NO_FATAL_FAILURE to stop as well.
class BackKeyTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the test framework skip the test's body.
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  // The phone's back key, and the frames its answer takes.
  void Back() {
    game.driver().PressKey(platform::Key::Escape);
    game.driver().Step(2);
  }
  // Finds the view by name in the content of an open window; the id in the message tells which
  // window was missing.
  void TapIn(WindowId id, const std::string& name) {
    game::WindowExtend* w = WindowManager::Get(id);
    ASSERT_NE(w, nullptr) << game::ToString(id);
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(w->contentPane(), name)));
    game.driver().Step(2);
  }
  void TapInLevel(gui::GObject* view) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, view));
    game.driver().Step(2);
  }
  // Seconds the level's clock gains while the game is stepped. A level must be open before and
  // after, as Level() is dereferenced both times.
  uint32_t Counted(float seconds) {
    const uint32_t before = Level()->useSeconds();
    game.driver().StepSeconds(seconds);
    return Level()->useSeconds() - before;
  }

  e2e::GameSession game;
};

TEST_F(BackKeyTest, BackClosesEachDialogOverALevelAndTheLevelGoesOnWithItsBoardAndClock) {
  game::CharModel::inst().AddGold(500);
  game::LobbyUtils::JoinGame(2, GameMode::NORMAL, GameName::SUDOKU, false);
  // The level does not have to be there right after JoinGame, so the test steps until its window
  // exists.
  ASSERT_TRUE(game.StepUntil([] { return Level() != nullptr; }, 120));
  game.driver().StepSeconds(1.0f);
  // Kept for the whole test: comparing it with Level() later shows that the same window is still
  // there, not a new one.
  SudokuWindow* const level = Level();
  game::sudoku::UISudokuWindow* panel = level->uiPanel();
  ASSERT_NE(panel, nullptr);
  // One digit of the player's own: a level left this early (under the 15 s a save
  // needs) would lose it for good.
  int cell = 0;
  while (level->sudoku().Num(cell) != 0) ++cell;
  // Selects the first empty cell, then taps its right digit. If cell 3 is the first empty one and
  // its answer is 7, the taps go to "node3" and "num7".
  ASSERT_NO_FATAL_FAILURE(TapInLevel(e2e::FindView(level->contentPane(), "node" + std::to_string(cell))));
  ASSERT_NO_FATAL_FAILURE(
      TapInLevel(e2e::FindView(level->contentPane(), "num" + std::to_string(level->answer()[cell]))));
  ASSERT_EQ(level->sudoku().Num(cell), level->answer()[cell]);

  // The identity check has to be first and fatal, because the lines after it use the level
  // pointer. Stepping 1.1 s covers at least one full second of the clock, so a clock that stayed
  // paused would show as 0.
  const auto expectLevelGoesOn = [&](const game::sudoku::Sudoku& board) {
    ASSERT_EQ(Level(), level) << "the level was left";
    EXPECT_FALSE(level->closing());
    EXPECT_FALSE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
    EXPECT_TRUE(level->sudoku().IsEqual(board));
    EXPECT_GE(Counted(1.1f), 1u) << "the clock runs again";
  };

  // Each row pairs the view that is tapped with the dialog it must open. The menu's opener sits in
  // the shared top bar, which the panel may lack, hence the null check.
  const struct {
    const char* name;
    gui::GObject* opener;
    WindowId dialog;
  } cases[] = {
      {"the pause cover", panel->lblTimer, WindowId::SUDOKU_STOP},
      {"the in-game menu", panel->frmTopArea ? panel->frmTopArea->btnMenu : nullptr, WindowId::MENU},
      {"the restart question", panel->btnReplay, WindowId::ASK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, not a reference: compared with itself, the board would always be equal.
    const game::sudoku::Sudoku board = level->sudoku();
    ASSERT_NO_FATAL_FAILURE(TapInLevel(c.opener));
    ASSERT_TRUE(game.StepUntil([&] { return WindowManager::Opened(c.dialog); }, 60));
    game.driver().StepSeconds(0.3f);
    Back();
    EXPECT_FALSE(WindowManager::Opened(c.dialog));
    ASSERT_NO_FATAL_FAILURE(expectLevelGoesOn(board));
  }

  // The hint: a first reminder says what it gives (back takes it as its button does),
  // then the technique's tip window shows the step it put on the board.
  ASSERT_NO_FATAL_FAILURE(TapInLevel(panel->comAdTips));
  // The reminder may or may not come up; both ways lead to the tip window.
  if (WindowManager::Opened(WindowId::CONFIRM)) {
    Back();
    EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  }
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::SUDOKU_TIP); }, 60));
  // Copied only now, because the hint has changed the board. Closing the tip must keep that step
  // rather than return to the board before it.
  const game::sudoku::Sudoku hinted = level->sudoku();
  game.driver().StepSeconds(0.3f);
  Back();
  EXPECT_FALSE(WindowManager::Opened(WindowId::SUDOKU_TIP));
  ASSERT_NO_FATAL_FAILURE(expectLevelGoesOn(hinted));

  // With no dialog left, back is the level's own: to the stage grid.
  Back();
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  // The level window itself must be gone too, not just covered by the stage grid.
  EXPECT_EQ(Level(), nullptr);
}

TEST_F(BackKeyTest, BackOnATiersUnlockQuestionClosesItAndKeepsTheModeList) {
  // AddGold takes a difference, so this brings the balance to exactly 600 from any start: with 250
  // gold it adds 350.
  game::CharModel::inst().AddGold(600 - game::CharModel::inst().gold);
  game::LobbyUtils::OpenGameMode(GameName::SUDOKU, GameMode::DEF);
  // With the launcher closed here, the wait for it at the end can only be met by back opening it
  // again.
  WindowManager::Close(WindowId::LOBBY);
  game.driver().StepSeconds(1.5f);
  auto* modes = dynamic_cast<game::GameModeWindow*>(WindowManager::Get(WindowId::LB_GAME_MODE));
  ASSERT_NE(modes, nullptr);
  // Sets the starting point: the same count is checked again after back, to show that nothing was
  // unlocked.
  ASSERT_EQ(game::LobbyModel::inst().GetUnlockCount(GameName::SUDOKU, GameMode::ELITE), 0);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::ModeRowOf(modes, GameMode::ELITE)));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::ASK); }, 60));
  game.driver().StepSeconds(0.5f);

  Back();
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  // The same pointer means that the list stayed open and was not closed and rebuilt.
  EXPECT_EQ(WindowManager::Get(WindowId::LB_GAME_MODE), modes);
  EXPECT_TRUE(modes->isTopWindow());
  EXPECT_EQ(game::CharModel::inst().gold, 600) << "nothing paid";
  EXPECT_EQ(game::LobbyModel::inst().GetUnlockCount(GameName::SUDOKU, GameMode::ELITE), 0);

  // Then the mode list's own back: home to the launcher.
  game.driver().StepSeconds(0.5f);
  Back();
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LOBBY); }, 120));
  EXPECT_FALSE(WindowManager::Opened(WindowId::LB_GAME_MODE));
}

TEST_F(BackKeyTest, BackOnTheLauncherAsksBeforeQuittingAndBackAgainOrCancelKeepsIt) {
  // Created before the first key press, so that it records the whole run including the shutdown
  // checked at the end.
  platform::LogCapture log;
  // Fetched anew at each use, since every round below opens the question again; null while it is
  // closed.
  const auto question = [] { return dynamic_cast<game::AskWindow*>(WindowManager::Get(WindowId::ASK)); };
  // What must hold after the question is turned down: it is closed, the app is not quitting and
  // the launcher is on top.
  const auto still = [&] {
    EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
    EXPECT_FALSE(game.driver().app().quitting());
    EXPECT_TRUE(WindowManager::Get(WindowId::LOBBY)->isTopWindow());
  };

  Back();
  ASSERT_NE(question(), nullptr);
  // The expected text goes through the same lookup as the game's, so the check does not depend on
  // the language.
  EXPECT_EQ(question()->ubbContent, game::GameText::_(game::LobbyWindow::kQuitQuestion));
  game.driver().StepSeconds(0.3f);
  Back();
  ASSERT_NO_FATAL_FAILURE(still());

  // The second round turns the question down by its cancel button instead of the back key.
  Back();
  ASSERT_NE(question(), nullptr);
  game.driver().StepSeconds(0.3f);
  ASSERT_NO_FATAL_FAILURE(TapIn(WindowId::ASK, "btnCancel"));
  ASSERT_NO_FATAL_FAILURE(still());

  // Confirming has to be the last round, because it ends the app.
  Back();
  ASSERT_NE(question(), nullptr);
  game.driver().StepSeconds(0.3f);
  ASSERT_NO_FATAL_FAILURE(TapIn(WindowId::ASK, "btnConfirm"));
  EXPECT_TRUE(game.driver().app().quitting());
  // The run ends through the ordinary shutdown, quietly.
  game.driver().app().Shutdown();
  // Lines below the error level, such as warnings, are allowed.
  for (const auto& line : log.lines())
    EXPECT_LT(line.level, platform::LogLevel::Error) << line.text;
}

// In each theme the quit question shows over the launcher and back takes it away again,
// leaving the launcher as it was drawn before.
TEST_F(BackKeyTest, InEachThemeBackClosesTheQuestionItOpenedAndTheLauncherLooksAsBefore) {
  // Pictures are saved only if this variable names a directory; the comparisons run either way.
  const char* dir = std::getenv("PC_SHOT_DIR");
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
    // The theme is set on the model and the game is stepped before its name is read and the
    // reference picture taken.
    game::CharModel::inst().gameTheme = theme;
    game.driver().StepSeconds(0.3f);
    const std::string name = game::ThemeSource::CurrentName();
    SCOPED_TRACE(name);
    auto before = game.driver().Capture();
    ASSERT_TRUE(before);
    Back();
    ASSERT_TRUE(WindowManager::Opened(WindowId::ASK));
    game.driver().StepSeconds(0.3f);
    auto asked = game.driver().Capture();
    ASSERT_TRUE(asked);
    // The share of a coarse grid of pixels that two pictures differ in.
    const auto differ = [](const gfx::Image& a, const gfx::Image& b) {
      // Samples every 16th pixel both ways, and all counts the samples: a picture of 720 by 1280
      // gives 45 by 80, or 3600. The bounds come from a, so b must be at least as large.
      int n = 0, all = 0;
      for (int y = 0; y < a.height(); y += 16)
        for (int x = 0; x < a.width(); x += 16, ++all)
          if (a.At(x, y) != b.At(x, y)) ++n;
      return static_cast<double>(n) / all;
    };
    // The dim changes the picture outside the dialog as well, so more than half of the samples
    // must differ: over 1800 of 3600.
    EXPECT_GT(differ(*asked, *before), 0.5) << "the question and its dim are not on screen";
    if (dir) game.driver().Screenshot(std::filesystem::path(dir) / ("back_question_" + name + ".png"));
    Back();
    game.driver().StepSeconds(0.3f);
    EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
    auto after = game.driver().Capture();
    ASSERT_TRUE(after);
    // Both comparisons use the same reference. Less than one percent may differ, which is at most
    // 35 of 3600 samples, so leftovers of the dim would fail here.
    EXPECT_LT(differ(*after, *before), 0.01);
    if (dir) game.driver().Screenshot(std::filesystem::path(dir) / ("back_question_closed_" + name + ".png"));
  }
}

// Two layers are stacked over the launcher, the settings page and the language dialog, and each
// press of back must take off just the top one.
TEST_F(BackKeyTest, BackOnALobbyPageClosesTheDialogOverItFirstThenThePage) {
  game::MyMainAll* hub = game::MyMainAll::Instance();
  ASSERT_NE(hub, nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, hub->StateButtonOf(game::LobbyState::SETTING)));
  game.driver().Step(2);
  ASSERT_TRUE(WindowManager::Opened(WindowId::SETTING));
  // Kept to show later that the first back left this very page open.
  game::WindowExtend* settings = WindowManager::Get(WindowId::SETTING);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(settings->contentPane(), "btnLangue")));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LANGUE); }, 60));

  Back();
  EXPECT_FALSE(WindowManager::Opened(WindowId::LANGUE));
  EXPECT_EQ(WindowManager::Get(WindowId::SETTING), settings);
  // The second press belongs to the page. Had it reached the launcher as well, the quit question
  // would be open.
  Back();
  EXPECT_FALSE(WindowManager::Opened(WindowId::SETTING));
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK)) << "the page went, not the launcher";
  EXPECT_TRUE(WindowManager::Get(WindowId::LOBBY)->isTopWindow());
  // Closing the page must also put the lobby's state buttons back to the home state.
  EXPECT_EQ(game::UILobbyStateBtnFrame::Current(), game::LobbyState::MAIN);
}

}  // namespace
