#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/core/theme_source.h"
#include "lobby/game_mode_window.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_stage_window.h"
#include "lobby/lobby_model.h"
#include "platform/gui/controller.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"
#include "progress/char_model.h"
#include "ui/Lobby/mode_views.h"
#include "ui/Lobby/stage_views.h"

using game::GameMode;
using game::GameName;
using game::GameTheme;
using game::WindowId;
using game::WindowManager;

namespace {

constexpr GameTheme kThemes[] = {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT};

// A returning Sudoku player (stage 1 of EASY solved through the menu) back on the
// launcher menu, with a test kind behind the card.
class LobbyFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayFirstStageFromMenu(GameName::SUDOKU));
  }

  // A new player's tap on the game's card joins stage 1 of EASY; it is solved, the
  // finish window shows, and home leads back to the launcher menu.
  void PlayFirstStageFromMenu(GameName name) {
    ASSERT_NO_FATAL_FAILURE(e2e::GiveStages(name, 3));
    kind.Register(name);
    const size_t before = kind.entered.size();
    ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(name)));
    game.driver().StepSeconds(0.3f);
    ASSERT_EQ(kind.entered.size(), before + 1);
    ASSERT_EQ(game::GameSltInfo::name, name);
    game::GamePlayMonitor::GameStart();
    game::GamePlayMonitor::CompleteGame();
    game.driver().StepSeconds(2.0f);
    ASSERT_TRUE(WindowManager::Opened(WindowId::FINISH));
    // The finish window's own content takes no touches: its "next" button is the
    // shell's overlay button under it.
    game::WindowExtend* finish = WindowManager::Get(WindowId::FINISH);
    gui::GObject* next = e2e::FindView(finish ? finish->contentPane() : nullptr, "btnNextStage");
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, next));
    ASSERT_TRUE(game.StepUntil([&] { return kind.entered.size() == before + 2; }, 100));
    EXPECT_EQ(kind.entered.back(), (e2e::TestKind::Entry{GameMode::EASY, 2}));
    // The level's home button, as every game window has it.
    WindowManager::CloseAllWindow();
    game::LobbyUtils::GoToLobby();
    ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LOBBY); }, 100));
    game.driver().StepSeconds(0.5f);
  }

  // From the launcher menu to the Sudoku mode list, its rows settled.
  game::GameModeWindow* OpenModeList(GameName name = GameName::SUDOKU) {
    e2e::TapButton(game, e2e::PlayButtonOf(name));
    game.driver().StepSeconds(1.5f);
    return dynamic_cast<game::GameModeWindow*>(WindowManager::Get(WindowId::LB_GAME_MODE));
  }
  static game::UIGameModeRender* RowOf(game::GameModeWindow* w, GameMode mode) {
    return e2e::ModeRowOf(w, mode);
  }
  e2e::GameSession game;
  e2e::TestKind kind;
};

TEST_F(LobbyFlowTest, TheStageGridShowsStageOnePassedAndStageTwoPlayable) {
  game::GameModeWindow* modes = OpenModeList();
  ASSERT_NE(modes, nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, RowOf(modes, GameMode::EASY)));
  game.driver().StepSeconds(1.0f);
  ASSERT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
  EXPECT_FALSE(WindowManager::Opened(WindowId::LB_GAME_MODE));

  std::vector<game::UIStageRender*> cells = e2e::StageCells();
  ASSERT_EQ(cells.size(), 3u);
  const struct {
    int stage;
    game::StageState state;
    bool touchable;
  } expected[] = {{1, game::StageState::PASS, true}, {2, game::StageState::FIRST, true}, {3, game::StageState::LOCK, false}};
  for (const auto& e : expected) {
    game::UIStageRender* cell = cells[e.stage - 1];
    SCOPED_TRACE(e.stage);
    EXPECT_EQ(cell->stage(), e.stage);
    ASSERT_NE(cell->ctrlState, nullptr);
    EXPECT_EQ(cell->ctrlState->selectedIndex(), static_cast<int>(e.state));
    EXPECT_EQ(cell->touchable(), e.touchable);
  }
  // A tap on the playable cell plays its stage.
  const size_t before = kind.entered.size();
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, cells[1]));
  game.driver().StepSeconds(0.5f);
  ASSERT_EQ(kind.entered.size(), before + 1);
  EXPECT_EQ(kind.entered.back(), (e2e::TestKind::Entry{GameMode::EASY, 2}));
}

TEST_F(LobbyFlowTest, ALockedGameAndAPricedTierOfferTheirUnlockWindows) {
  // A priced tier of an open game asks for its price before its stages: the tier
  // window hands over to the confirmation at once; confirming pays and opens them.
  game::CharModel::inst().AddGold(600 - game::CharModel::inst().gold);
  game::GameModeWindow* modes = OpenModeList();
  ASSERT_NE(modes, nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, RowOf(modes, GameMode::ELITE)));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::ASK); }, 60));
  EXPECT_FALSE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
  EXPECT_EQ(game::CharModel::inst().gold, 600);
  game.driver().StepSeconds(0.5f);
  game::WindowExtend* ask = WindowManager::Get(WindowId::ASK);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(ask ? ask->contentPane() : nullptr, "btnConfirm")));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 200));
  EXPECT_EQ(game::CharModel::inst().gold, 100);
  EXPECT_EQ(game::LobbyModel::inst().GetUnlockCount(GameName::SUDOKU, GameMode::ELITE), 3);
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::ELITE);
  WindowManager::CloseAllWindow();
  game::LobbyUtils::GoToLobby();
  game.driver().StepSeconds(1.0f);

  // Maze Dash waits for a higher player level: once tried, a tier past EASY asks to
  // unlock the whole game.
  ASSERT_NO_FATAL_FAILURE(PlayFirstStageFromMenu(GameName::MAZE_DASH));
  ASSERT_NE(game::LobbyModel::inst().GetUnlockState(GameName::MAZE_DASH), game::UnlockState::UNLOCK);
  modes = OpenModeList(GameName::MAZE_DASH);
  ASSERT_NE(modes, nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, RowOf(modes, GameMode::NORMAL)));
  game.driver().StepSeconds(0.5f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::GAME_UNLOCK));
  EXPECT_FALSE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
}

// Every view that carries a theme controller shows the page of the current theme.
void ExpectThemePagesEverywhere(const std::string& screen, bool guiScreen) {
  const std::string want = game::ThemeSource::CurrentName();
  int themed = 0;
  std::function<void(gui::GObject*)> walk = [&](gui::GObject* obj) {
    auto* com = dynamic_cast<gui::GComponent*>(obj);
    if (!com || !com->visible()) return;
    for (const auto& ctrl : com->controllers())
      if (ctrl->name == "ctrlTheme") {
        ++themed;
        EXPECT_EQ(ctrl->selectedPage(), want) << screen << ": " << com->name << " (" << com->resourceURL() << ")";
      }
    for (int i = 0; i < com->numChildren(); ++i) walk(com->GetChildAt(i));
  };
  walk(&gui::GRoot::inst());
  // The launcher menu is the shell's own canvas; the lobby window leaves it the screen.
  if (guiScreen) {
    EXPECT_GT(themed, 0) << screen;
  }
}

TEST_F(LobbyFlowTest, EveryThemedViewFollowsTheThemeOnEachScreen) {
  const char* dir = std::getenv("PC_SHOT_DIR");
  struct Screen {
    const char* name;
    std::function<void()> open;
  };
  const Screen screens[] = {
      {"menu", [] {}},
      {"modes", [this] { ASSERT_NE(OpenModeList(), nullptr); }},
      {"stages",
       [this] {
         game::GameModeWindow* modes = OpenModeList();
         ASSERT_NE(modes, nullptr);
         ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, RowOf(modes, GameMode::EASY)));
         game.driver().StepSeconds(1.0f);
         ASSERT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
       }},
      {"finish",
       [this] {
         game::LobbyUtils::JoinGame(2, GameMode::EASY, GameName::SUDOKU, false);
         game.driver().StepSeconds(0.3f);
         game::GamePlayMonitor::GameStart();
         game::GamePlayMonitor::CompleteGame();
         game.driver().StepSeconds(2.0f);
         ASSERT_TRUE(WindowManager::Opened(WindowId::FINISH));
       }},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    game::CharModel::inst().gameTheme = GameTheme::NORMAL;
    ASSERT_NO_FATAL_FAILURE(s.open());
    // Switched while the screen is up: every themed view follows at once.
    std::vector<gfx::Rgba8> corner;
    for (GameTheme theme : kThemes) {
      game::CharModel::inst().gameTheme = theme;
      game.driver().Step();
      ExpectThemePagesEverywhere(s.name, std::string(s.name) != "menu");
      auto shot = game.driver().Capture();
      ASSERT_TRUE(shot);
      corner.push_back(shot->At(6, 600));
      if (dir)
        game.driver().Screenshot(std::filesystem::path(dir) /
                                 (std::string("lobby_") + s.name + "_" + game::ThemeSource::CurrentName() + ".png"));
    }
    // The backgrounds differ between the themes.
    EXPECT_NE(corner[0], corner[2]);
    EXPECT_NE(corner[0], corner[1]);
    WindowManager::CloseAllWindow();
    game::LobbyUtils::GoToLobby();
    game.driver().StepSeconds(1.0f);
  }
}

}  // namespace
