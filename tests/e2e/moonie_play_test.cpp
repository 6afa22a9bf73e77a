// Moonie played through the real game with the shipped pack: the first level from the
// launcher menu and the second by the four guided swipes to the finish window, a level finished by
// hints alone, the reset button, the home button and the back key. Swipes are pointer
// paths across the board.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/moonie/moonie_manager.h"
#include "modes/moonie/moonie_window.h"
#include "modes/moonie/views/moonie_views.h"
#include "platform/core/input.h"
#include "progress/char_model.h"
#include "ui/Common/common_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::moonie::MoonieModel;
using game::moonie::MooniePlayWindow;
using game::moonie::MoveDirection;
using D = MoveDirection;

namespace {

// Each test gets its own GameSession, booted to the lobby in SetUp, so no window or level carries
// over between tests. The helpers work on whatever Moonie window is open at that moment: Join
// opens a level, Swipe and TapBar act on it, and FinishOpens waits for the result. They step game
// frames and never sleep.
class MooniePlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  // Looked up afresh on each call, and null while the window is closed or is of another type. Wait
  // conditions therefore test it before using it, and tests read null as proof that the level was
  // left.
  static MooniePlayWindow* Window() {
    return dynamic_cast<MooniePlayWindow*>(WindowManager::Get(WindowId::MOONIE));
  }
  // Skips the menus and enters the stage directly. The board appears some frames after the window,
  // so both are waited for, and the extra half second lets the opening settle before input. False
  // means no board came up, so callers assert on the result before touching Window().
  bool Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::MOONIE, false);
    if (!game.StepUntil([] { return Window() && Window()->board(); }, 120)) return false;
    game.driver().StepSeconds(0.5f);
    return true;
  }
  // A finger across the board, then the frames the slide takes.
  void Swipe(D d) {
    // Screen y grows downwards, so DOWN adds to y. From (320, 560), RIGHT ends at (480, 560) and
    // UP at (320, 400).
    const platform::Vec2 from{320, 560};
    const float len = 160;
    const platform::Vec2 by = d == D::RIGHT  ? platform::Vec2{len, 0}
                              : d == D::LEFT ? platform::Vec2{-len, 0}
                              : d == D::DOWN ? platform::Vec2{0, len}
                                             : platform::Vec2{0, -len};
    game.driver().Drag(from, {from.x + by.x, from.y + by.y}, 6);
    // A refused swipe starts no move, so this wait ends at once. Its result is ignored: a swipe
    // that did nothing shows in the guide step, walk count or solved state checked by the caller.
    game.StepUntil([] { return Window() && !Window()->onMove(); }, 120);
    game.driver().StepSeconds(0.1f);
  }
  bool FinishOpens() { return game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150); }
  // ASSERT macros return from the enclosing function, here only from the helper. Callers wrap the
  // call in ASSERT_NO_FATAL_FAILURE so that a missed button ends the test too.
  void TapBar(gui::GObject* button) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, button));
    game.driver().Step(2);
  }

  e2e::GameSession game;
};

TEST_F(MooniePlayTest, TheFirstTwoLevelsAreWonByTheFourGuidedSwipes) {
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::MOONIE)));
  ASSERT_TRUE(game.StepUntil([] { return Window() && Window()->board(); }, 120));
  game.driver().StepSeconds(0.6f);
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  MooniePlayWindow* w = Window();
  ASSERT_TRUE(w->needFingerGuide());
  ASSERT_NE(w->guideFinger(), nullptr) << "the hand shows the first swipe";
  // UP is the second swipe of the guide, not the first, so it must be refused and leave the step
  // at 1.
  Swipe(D::UP);
  EXPECT_EQ(w->guideStep(), 1) << "only the shown swipe is taken";
  int step = 1;
  // The step starts at 1 and rises by one per accepted swipe: 2 after RIGHT, 5 after DOWN.
  // Checking solved() before each swipe proves that all four are needed.
  for (D d : {D::RIGHT, D::UP, D::LEFT, D::DOWN}) {
    SCOPED_TRACE(step);
    ASSERT_FALSE(w->solved()) << "won before the last guided swipe";
    Swipe(d);
    EXPECT_EQ(w->guideStep(), ++step);
  }
  EXPECT_TRUE(w->solved());
  EXPECT_EQ(w->guideFinger(), nullptr);
  ASSERT_TRUE(FinishOpens());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::MOONIE, 1, 1).has_value());

  // The second guided stage is won by the same four swipes.
  WindowManager::CloseAllWindow();
  game.driver().Step(2);
  ASSERT_TRUE(Join(GameMode::EASY, 2));
  // The earlier pointer belonged to the window closed above, so it has to be fetched again.
  w = Window();
  ASSERT_TRUE(w->needFingerGuide());
  for (D d : {D::RIGHT, D::UP, D::LEFT, D::DOWN}) {
    ASSERT_FALSE(w->solved());
    Swipe(d);
  }
  EXPECT_TRUE(w->solved());
  ASSERT_TRUE(FinishOpens());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::MOONIE, 1, 2).has_value());
}

TEST_F(MooniePlayTest, ALevelIsFinishedByHintsAlone) {
  game::CharModel::inst().AddGold(5000);
  ASSERT_TRUE(Join(GameMode::HARD, 7));
  MooniePlayWindow* w = Window();
  ASSERT_FALSE(MoonieModel::inst().levelData->pathInfo.empty());
  int hints = 0;
  // A tap that opens the confirm window has given no hint. It is dismissed with Escape and left
  // out of the count, which must later equal the tips charged.
  while (!w->solved() && hints < 40) {
    ASSERT_NO_FATAL_FAILURE(TapBar(w->frame()->frmBottomArea->comAdTips));
    if (WindowManager::Opened(WindowId::CONFIRM)) {
      game.driver().PressKey(platform::Key::Escape);
      game.driver().Step(2);
      continue;
    }
    ++hints;
    // One hint may walk a long way, hence the large frame limit.
    ASSERT_TRUE(game.StepUntil([&] { return !w->onMove() || w->solved(); }, 900));
    game.driver().StepSeconds(0.1f);
  }
  EXPECT_TRUE(w->solved());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), hints) << "each hint charged once";
  // hintShown is an index into pathInfo, so after the last hint it is one less than the size: with
  // 5 entries it ends at 4.
  EXPECT_EQ(w->hintShown() + 1, static_cast<int>(MoonieModel::inst().levelData->pathInfo.size()));
  ASSERT_TRUE(FinishOpens());
  // Records are kept under a level number, not the mode: EASY is 1, HARD is 3 and ELITE is 4.
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::MOONIE, 3, 7).has_value());
}

TEST_F(MooniePlayTest, TheResetButtonStartsTheBoardAgain) {
  ASSERT_TRUE(Join(GameMode::NORMAL, 5));
  MooniePlayWindow* w = Window();
  const auto cells = MoonieModel::inst().levelData->Solution();
  ASSERT_GE(cells.size(), 2u);
  // The first two cells of the stored solution give a direction that is sure to be open from the
  // start cell.
  Swipe(game::moonie::StepDirection(cells[0], cells[1]));
  // A fresh board already counts 1, the start cell, so only a larger number shows that there is
  // something to reset.
  ASSERT_GT(w->walkNum(), 1);
  ASSERT_NO_FATAL_FAILURE(TapBar(w->frame()->frmBottomArea->btnReset));
  game.driver().StepSeconds(0.8f);
  EXPECT_FALSE(w->onMove());
  EXPECT_EQ(w->walkNum(), 1);
  EXPECT_EQ(w->board()->Player(), w->board()->Start());
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
}

TEST_F(MooniePlayTest, TheHomeButtonGoesToTheLobby) {
  ASSERT_TRUE(Join(GameMode::EASY, 3));
  ASSERT_NO_FATAL_FAILURE(TapBar(Window()->frame()->frmBottomArea->btnHome));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LOBBY); }, 120));
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(MooniePlayTest, TheBackKeyLeavesTheLevelForItsStageGrid) {
  ASSERT_TRUE(Join(GameMode::ELITE, 3));
  game.driver().PressKey(platform::Key::Escape);
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(Window(), nullptr);
  // Leaving unsolved must not store a record.
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::MOONIE, 4, 3).has_value());
}

}  // namespace
