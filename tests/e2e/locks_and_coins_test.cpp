// Locks and coins as a new player meets them: the top bar's Next, the mode list, the
// stage grid and the unlock windows show one lock and obey it; spending coins says
// what it took, and a spend the coins cannot cover says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/window/ask_window.h"
#include "lobby/game_play_monitor.h"
#include "lobby/unlock_windows.h"
#include "modes/plumber/plumber_window.h"
#include "modes/plumber/rules/plumber_model.h"
#include "modes/plumber/views/plumber_views.h"
#include "platform/gui/controller.h"
#include "platform/gui/gtextfield.h"
#include "progress/char_model.h"
#include "ui/Common/window_views.h"
#include "ui/Lobby/coin_views.h"
#include "ui/Lobby/finish_views.h"
#include "ui/Lobby/top_bar_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;

namespace {

game::plumber::PlumberWindow* Plumber() {
  return dynamic_cast<game::plumber::PlumberWindow*>(WindowManager::Get(WindowId::PLUMBER_MAIN));
}

class LocksAndCoinsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  bool WaitFor(WindowId id, int frames = 120) {
    return game.StepUntil([id] { return WindowManager::Opened(id); }, frames);
  }
  bool WaitForPlumber(int stage) {
    return game.StepUntil(
        [stage] { return Plumber() && Plumber()->playFrame() && game::GameSltInfo::num == stage; }, 120);
  }
  // Plumber stages 1..n of EASY passed, as the play monitor records them.
  static void PassPlumber(int n) {
    for (int s = 1; s <= n; ++s) game::GamePlayMonitor::RecordPass({GameName::PLUMBER, GameMode::EASY, s});
  }
  static gui::GObject* NextButton() { return e2e::ViewIn(WindowId::PLUMBER_MAIN, "btnNextLevel"); }
  // One finger tap in the middle of Next, in one frame and the next.
  void TapNext() {
    gui::GObject* next = NextButton();
    ASSERT_NE(next, nullptr);
    game.driver().Tap(next->LocalToGlobal({next->width() / 2, next->height() / 2}));
    game.driver().Step(2);
  }
  static game::UIGameUnlockFrame* GameUnlockFrame() {
    auto* w = dynamic_cast<game::GameUnlockWindow*>(WindowManager::Get(WindowId::GAME_UNLOCK));
    return w ? w->frmGameUnlock : nullptr;
  }

  e2e::GameSession game;
};

// Seven taps on Next once took a new player from Plumber 1-1 to 1-8 of a game still
// locked. Next now follows the grid's locks: it does not skip a stage still to solve,
// one tap moves one stage, and past the trial it leads to the game's unlock.
TEST_F(LocksAndCoinsTest, NextFollowsTheLocksOfTheStageGrid) {
  ASSERT_EQ(game::LobbyModel::inst().GetUnlockState(GameName::PLUMBER), game::UnlockState::LOCK);
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::PLUMBER)));
  ASSERT_TRUE(WaitForPlumber(1));
  game.driver().StepSeconds(1.0f);
  EXPECT_FALSE(NextButton()->enabled()) << "1-1 is still to solve";
  for (int i = 0; i < 7; ++i) ASSERT_NO_FATAL_FAILURE(TapNext());
  EXPECT_EQ(game::GameSltInfo::num, 1);
  EXPECT_TRUE(WindowManager::Opened(WindowId::PLUMBER_MAIN));

  // Stages 1 to 4 solved: from 1-1 a double tap moves one stage, and what Next opened
  // the grid shows open too.
  PassPlumber(4);
  game::LobbyUtils::JoinGame(1, GameMode::EASY, GameName::PLUMBER, false);
  ASSERT_TRUE(WaitForPlumber(1));
  game.driver().StepSeconds(1.0f);
  ASSERT_TRUE(NextButton()->enabled());
  ASSERT_NO_FATAL_FAILURE(TapNext());
  ASSERT_NO_FATAL_FAILURE(TapNext());
  ASSERT_TRUE(WaitForPlumber(2));
  game.driver().StepSeconds(1.0f);
  EXPECT_EQ(game::GameSltInfo::num, 2);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::ViewIn(WindowId::PLUMBER_MAIN, "btnBack")));
  ASSERT_TRUE(WaitFor(WindowId::LB_GAME_STAGE));
  game.driver().StepSeconds(1.0f);
  std::vector<game::UIStageRender*> cells = e2e::StageCells();
  ASSERT_EQ(cells.size(), 5u) << "the trial's five stages of a locked game";
  for (game::UIStageRender* cell : cells) EXPECT_TRUE(cell->touchable()) << cell->stage();

  // The trial's last stage solved: Next leads to the game's unlock, not to 1-6.
  PassPlumber(5);
  WindowManager::CloseAllWindow();
  game::LobbyUtils::JoinGame(5, GameMode::EASY, GameName::PLUMBER, false);
  ASSERT_TRUE(WaitForPlumber(5));
  game.driver().StepSeconds(1.0f);
  ASSERT_NO_FATAL_FAILURE(TapNext());
  ASSERT_TRUE(WaitFor(WindowId::GAME_UNLOCK));
  EXPECT_FALSE(WindowManager::Opened(WindowId::PLUMBER_MAIN));
  EXPECT_EQ(game::GameSltInfo::num, 5);
  ASSERT_NE(GameUnlockFrame(), nullptr);
  EXPECT_TRUE(GameUnlockFrame()->txtTrialOver->visible()) << "all five trial stages are passed";
}

// A locked game's screens show the locks they obey: its mode list offers the trial of
// EASY and locks every other tier at the game's price, and the unlock window does not
// claim a trial is over that has only begun.
// The launcher's card of a locked game says so: "Try" while its trial stages are left,
// "Locked" once they are passed, nothing once the game is open; a free game shows none.
TEST_F(LocksAndCoinsTest, ALockedGamesLauncherCardShowsItsLock) {
  game::MyMainAll* hub = game::MyMainAll::Instance();
  ASSERT_NE(hub, nullptr);
  auto card = [&](GameName g) -> const game::MyMainAll::PlayButton* {
    hub->RefreshPlayButtons();
    for (const auto& b : hub->playButtons())
      if (b.game == g) return &b;
    return nullptr;
  };
  auto shown = [&](GameName g) {
    const auto* b = card(g);
    EXPECT_NE(b, nullptr);
    return b && b->lock->gameObject()->activeInHierarchy() ? b->lockText->text() : std::string();
  };
  ASSERT_NE(game::LobbyModel::inst().GetUnlockState(GameName::PLUMBER), game::UnlockState::UNLOCK);
  EXPECT_EQ(shown(GameName::PLUMBER), "Try");
  EXPECT_EQ(shown(GameName::SUDOKU), "");
  PassPlumber(game::GameUnlockDefine::GAME_FREE_UNLOCK_LEVEL_COUNT);
  EXPECT_EQ(shown(GameName::PLUMBER), "Locked");
  game::LobbyModel::inst().SaveUnlockState(GameName::PLUMBER, game::UnlockState::UNLOCK);
  EXPECT_EQ(shown(GameName::PLUMBER), "");
}

TEST_F(LocksAndCoinsTest, ALockedGamesTiersShowTheLockTheirTapsObey) {
  PassPlumber(1);
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::PLUMBER)));
  ASSERT_TRUE(WaitFor(WindowId::LB_GAME_MODE));
  game.driver().StepSeconds(1.5f);
  struct Row {
    GameMode mode;
    const char* lock;
  };
  for (const Row& r : {Row{GameMode::EASY, "CanTry"}, Row{GameMode::NORMAL, "Lock"}, Row{GameMode::HARD, "Lock"}}) {
    SCOPED_TRACE(static_cast<int>(r.mode));
    game::UIGameModeRender* row = e2e::ModeRowOf(r.mode);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ctrlLockState->selectedPage(), r.lock);
    EXPECT_EQ(row->txtUnlockCoin->text(), "300") << "the game's price";
  }
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::ModeRowOf(GameMode::NORMAL)));
  ASSERT_TRUE(WaitFor(WindowId::GAME_UNLOCK));
  game.driver().StepSeconds(0.5f);
  ASSERT_NE(GameUnlockFrame(), nullptr);
  EXPECT_FALSE(GameUnlockFrame()->txtTrialOver->visible()) << "one of five trial stages played";
  EXPECT_FALSE(WindowManager::Opened(WindowId::LB_GAME_STAGE));

  // EASY, on trial, opens its grid of five stages with the unlock button.
  WindowManager::Close(WindowId::GAME_UNLOCK);
  game.driver().StepSeconds(0.5f);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::ModeRowOf(GameMode::EASY)));
  ASSERT_TRUE(WaitFor(WindowId::LB_GAME_STAGE));
  game.driver().StepSeconds(1.0f);
  EXPECT_EQ(e2e::StageCells().size(), 5u);
}

// "Spend 500 … to unlock all levels?" shows the balance; bought, every stage of the
// tier can be played at once, and the toast says what it cost.
TEST_F(LocksAndCoinsTest, ABoughtTierOpensAllItsStages) {
  game::CharModel::inst().AddGold(800);
  game::LobbyUtils::OpenGameMode(GameName::SUDOKU, GameMode::DEF);
  ASSERT_TRUE(WaitFor(WindowId::LB_GAME_MODE));
  game.driver().StepSeconds(1.5f);
  game::UIGameModeRender* elite = e2e::ModeRowOf(GameMode::ELITE);
  ASSERT_NE(elite, nullptr);
  EXPECT_EQ(elite->ctrlLockState->selectedPage(), "Lock");
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, elite));
  ASSERT_TRUE(WaitFor(WindowId::ASK, 60));
  game.driver().StepSeconds(0.5f);
  auto* ask = dynamic_cast<game::AskWindow*>(WindowManager::Get(WindowId::ASK));
  ASSERT_NE(ask, nullptr);
  EXPECT_NE(ask->ubbContent.find("You have 800 coins"), std::string::npos) << ask->ubbContent;
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, ask->uiPanel->btnConfirm));
  game.driver().Step(2);
  EXPECT_EQ(game::CharModel::inst().gold, 300);
  EXPECT_EQ(e2e::ToastText(), "Spent 500 coins, 300 left");

  ASSERT_TRUE(WaitFor(WindowId::LB_GAME_STAGE, 180));
  game.driver().StepSeconds(1.5f);
  std::vector<game::UIStageRender*> cells = e2e::StageCells();
  ASSERT_EQ(cells.size(), 30u);
  for (game::UIStageRender* cell : cells) EXPECT_TRUE(cell->touchable()) << cell->stage();
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, cells[16]));
  game.driver().StepSeconds(1.0f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::SUDOKU));
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::ELITE);
  EXPECT_EQ(game::GameSltInfo::num, 17);
}

// Without the coins a spend says "not enough coins" where it fails: a priced tier
// (whose window would only flash) and a paid hint; a paid hint says what it took.
TEST_F(LocksAndCoinsTest, ASpendTheCoinsCannotCoverSaysSoAndAPaidHintSaysWhatItTook) {
  game::LobbyUtils::OpenGameMode(GameName::SUDOKU, GameMode::DEF);
  ASSERT_TRUE(WaitFor(WindowId::LB_GAME_MODE));
  game.driver().StepSeconds(1.5f);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::ModeRowOf(GameMode::ELITE)));
  bool shown = false;
  for (int i = 0; i < 30; ++i) {
    game.driver().Step();
    shown = shown || WindowManager::Opened(WindowId::LB_GAME_MODE_UNLOCK) || WindowManager::Opened(WindowId::ASK);
  }
  EXPECT_FALSE(shown) << "no window flashes";
  EXPECT_EQ(e2e::ToastText(), "Not enough coins\nYou have 0 coins");
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_MODE));

  // The free hints used up: a hint with no coins is refused aloud; with coins it is
  // given and its price told.
  game::CharModel::inst().CostFreeTipOnce();
  game::CharModel::inst().CostFreeTipOnce();
  game::CharModel::inst().CostFreeTipOnce();
  WindowManager::CloseAllWindow();
  game::LobbyModel::inst().SaveUnlockState(GameName::PLUMBER, game::UnlockState::UNLOCK);
  game::LobbyUtils::JoinGame(2, GameMode::NORMAL, GameName::PLUMBER, false);
  ASSERT_TRUE(WaitForPlumber(2));
  game.driver().StepSeconds(4.0f);  // the last toast has gone
  ASSERT_EQ(e2e::ToastText(), "");
  auto* hint = Plumber()->bottomAreaFrame()->comAdTips;
  auto inPlace = [] {
    const auto& model = game::plumber::PlumberModel::inst();
    int n = 0;
    for (const auto& path : model.answerPathList()) {
      bool all = true;
      for (const auto& node : path.nodes)
        all = all && game::plumber::PlumberTool::IsInPlace(*model.GetPipeModel(node.position), node);
      n += all;
    }
    return n;
  };
  const int before = inPlace();
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, hint));
  game.driver().StepSeconds(1.0f);
  EXPECT_EQ(inPlace(), before) << "no coins, no hint";
  EXPECT_EQ(e2e::ToastText(), "Not enough coins\nYou have 0 coins");

  game::CharModel::inst().AddGold(120);
  game.driver().StepSeconds(2.5f);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, hint));
  game.driver().StepSeconds(1.0f);
  EXPECT_EQ(inPlace(), before + 1);
  EXPECT_EQ(game::CharModel::inst().gold, 70);
  EXPECT_EQ(e2e::ToastText(), "Spent 50 coins, 70 left");
}

}  // namespace
