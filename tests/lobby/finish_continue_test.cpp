/*
 * Tests the window that congratulates on a fully passed tier and the one that offers to continue
 * the last game. Both run on the FinishTest fixture, which loads a small FLOW catalogue, moves
 * time by hand through Step and records started levels in starts. The selection in GameSltInfo,
 * the LobbyModel instance and the stored preferences are shared state, so looped cases reset what
 * would leak into the next one.
 */
#include "lobby/continue_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "lobby/finish_fixture.h"
#include "lobby/game_slt_info.h"
#include "platform/core/preferences.h"
#include "platform/gui/transition.h"
#include "ui/Lobby/finish_views.h"

namespace finish_test {
namespace {

using game::ContinueGameWindow;
using game::FinishOverlay;
using game::GameModeAllPassWindow;

class AllPassTest : public FinishTest {
 protected:
  // Sets the selection to the solved stage first, then opens the finish window for the same FLOW
  // stage, so both agree until a test moves the selection.
  void Solve(int stage, bool firstPass) {
    game::GameSltInfo::name = GameName::FLOW;
    game::GameSltInfo::mode = GameMode::EASY;
    game::GameSltInfo::num = stage;
    game::LobbyUtils::OpenFinishWindow(GameName::FLOW, 30, 1, stage, firstPass, 1, 0);
  }
};

TEST_F(AllPassTest, OnlyAFirstPassOfATiersLastStageCongratulates) {
  struct Case {
    const char* name;
    int stage;
    bool firstPass;
    bool shown;
  };
  // LoadFlow gives the EASY tier 10 stages by default, so stage 10 is its last and stage 9 is not.
  const Case cases[] = {
      {"first pass of the last stage", 10, true, true},
      {"passed again", 10, false, false},
      {"first pass of another stage", 9, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadFlow();
    Solve(c.stage, c.firstPass);
    // The window comes up after a delay, so time must pass before either outcome means anything.
    Step(1.2f);
    EXPECT_EQ(IsOpen(WindowId::LB_GAME_MODE_ALL_PASS), c.shown);
    WindowManager::CloseAllWindow();
    game::LobbyModel::ResetInstance();
  }
}

// The tier named to the mode list is the one passed, even when the selection moved
// before the window came up.
TEST_F(AllPassTest, TheCapturedTierIsHandedToTheModeList) {
  LoadFlow();
  Solve(10, true);
  game::GameSltInfo::name = GameName::SUDOKU;
  game::GameSltInfo::mode = GameMode::NORMAL;
  Step(1.2f);
  auto* w = Get<GameModeAllPassWindow>(WindowId::LB_GAME_MODE_ALL_PASS);
  ASSERT_NE(w, nullptr);
  const auto& model = game::LobbyModel::inst();
  // A window that read GameSltInfo on opening would hand over SUDOKU and NORMAL here.
  EXPECT_EQ(model.waitingToPlayAllPassGame, GameName::FLOW);
  EXPECT_EQ(model.waitingToPlayAllPassMode, GameMode::EASY);
  EXPECT_EQ(GameModeAllPassWindow::_instance, w);
  EXPECT_TRUE(FinishOverlay::allPassShown());
  EXPECT_FALSE(w->frmAllPass->touchable());
}

TEST_F(AllPassTest, LeavingTheFinishPageBeforeTheSecondCancelsIt) {
  LoadFlow();
  Solve(10, true);
  FinishOverlay::BtnFinishNext();  // on to the next tier at once
  // Longer than the 1.2 seconds after which the other tests find the window open, so its absence
  // means it was cancelled and not merely late.
  Step(2.0f);
  EXPECT_FALSE(IsOpen(WindowId::LB_GAME_MODE_ALL_PASS));
  EXPECT_EQ(game::LobbyModel::inst().waitingToPlayAllPassGame, GameName::DEF);
}

TEST_F(AllPassTest, NextFadesOutThenClosesAndTheOverlayClosesAtOnce) {
  LoadFlow();
  WindowManager::Open(WindowId::LB_GAME_MODE_ALL_PASS);
  auto* w = Get<GameModeAllPassWindow>(WindowId::LB_GAME_MODE_ALL_PASS);
  ASSERT_NE(w, nullptr);
  w->frmAllPass->btnNext->FireClick();
  // The click only starts the fade: the window has to stay open while t1 plays, and half a second
  // of stepped time is enough for it to end and close.
  EXPECT_TRUE(w->frmAllPass->t1->playing());
  EXPECT_TRUE(IsOpen(WindowId::LB_GAME_MODE_ALL_PASS));
  Step(0.5f);
  EXPECT_FALSE(IsOpen(WindowId::LB_GAME_MODE_ALL_PASS));
  EXPECT_EQ(GameModeAllPassWindow::_instance, nullptr);
  EXPECT_FALSE(FinishOverlay::allPassShown());

  WindowManager::Open(WindowId::LB_GAME_MODE_ALL_PASS);
  // No Step follows this call, so the check fails if this way of closing waits for the fade.
  FinishOverlay::CloseAllPassBtn();
  EXPECT_FALSE(IsOpen(WindowId::LB_GAME_MODE_ALL_PASS));
  EXPECT_FALSE(FinishOverlay::allPassShown());
}

TEST(ContinuePageTest, AStoredGameShowsItsPageAndNothingStoredShowsTheSelection) {
  struct Case {
    const char* name;
    GameName stored;
    GameName selected;
    int page;
  };
  // Only DEF falls back to the selection. Other values are clamped to pages 0 to 22, so 40 gives
  // 22 and -3 gives 0 even though SUDOKU, page 12, is selected.
  const Case cases[] = {
      {"a stored game", GameName::FLOW, GameName::SUDOKU, 9},
      {"the last page", GameName::FOLDING_BLOCKS, GameName::SUDOKU, 22},
      {"nothing stored", GameName::DEF, GameName::SUDOKU, 12},
      {"nothing stored, nothing selected", GameName::DEF, static_cast<GameName>(0), 0},
      {"a value past the pages", static_cast<GameName>(40), GameName::SUDOKU, 22},
      {"a negative value", static_cast<GameName>(-3), GameName::SUDOKU, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::GameSltInfo::name = c.selected;
    EXPECT_EQ(ContinueGameWindow::GamePage(c.stored, game::kGameCount), c.page);
  }
  // A plain TEST has no fixture to tidy up, so the selection is put back to zero by hand.
  game::GameSltInfo::name = static_cast<GameName>(0);
}

class ContinueTest : public FinishTest {};

TEST_F(ContinueTest, ConfirmingJoinsTheLastLevelOrStageOneOfTheSelection) {
  struct Case {
    const char* name;
    bool stored;
    Start expected;
    int page;
  };
  // The selection is NORMAL stage 4 in both cases. With nothing stored its tier is kept but play
  // starts at stage 1, and with a stored level the stored EASY stage 7 wins over it.
  const Case cases[] = {
      {"nothing stored", false, {GameMode::NORMAL, 1}, static_cast<int>(GameName::FLOW)},
      {"a stored level", true, {GameMode::EASY, 7}, static_cast<int>(GameName::FLOW)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadFlow();
    // The fixture lives through the whole loop and the check compares the full vector, so starts
    // of an earlier case would fail it.
    starts.clear();
    game::GameSltInfo::name = GameName::FLOW;
    game::GameSltInfo::mode = GameMode::NORMAL;
    game::GameSltInfo::num = 4;
    if (c.stored) {
      platform::Prefs::SetInt("LAST_PLAY_GAME", static_cast<int>(GameName::FLOW));
      platform::Prefs::SetInt("LAST_PLAY_MODE", 0);
      platform::Prefs::SetInt("LAST_PLAY_STAGE", 7);
    }
    WindowManager::Open(WindowId::LB_CONTINUE_GAME);
    auto* w = Get<ContinueGameWindow>(WindowId::LB_CONTINUE_GAME);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->uiPanel->imgGame->GetController("ctrlGame")->selectedIndex(), c.page);
    EXPECT_TRUE(FinishOverlay::continueShown());
    FinishOverlay::BntOkContinueGame();
    EXPECT_EQ(starts, std::vector<Start>{c.expected});
    EXPECT_FALSE(IsOpen(WindowId::LB_CONTINUE_GAME));
    EXPECT_EQ(ContinueGameWindow::_instance, nullptr);
    EXPECT_FALSE(FinishOverlay::continueShown());
    game::LobbyModel::ResetInstance();
    // Removes the LAST_PLAY keys, so a later case with nothing stored would not find them.
    platform::Prefs::DeleteAll();
  }
}

TEST_F(ContinueTest, DecliningOnlyCloses) {
  LoadFlow();
  WindowManager::Open(WindowId::LB_CONTINUE_GAME);
  ASSERT_NE(ContinueGameWindow::_instance, nullptr);
  FinishOverlay::BntNoContinueGame();
  EXPECT_FALSE(IsOpen(WindowId::LB_CONTINUE_GAME));
  // FLOW's registered start handler is what fills this list, so an empty one shows that declining
  // launched no FLOW level.
  EXPECT_TRUE(starts.empty());
}

}  // namespace
}  // namespace finish_test
