// ColorFill played through the real game, drags as pointer paths: a new player follows
// the guide of the first level to the finish window, a key-and-lock level is finished
// by hints from the hint button, and a path is cut back and the board reset.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/colorfill/colorfill_window.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"
#include "ui/Lobby/coin_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::colorfill::ColorFillModel;
using game::colorfill::ColorFillWindow;
using game::colorfill::ColorType;

namespace {

// Drives the level with the same calls a player's finger would cause and reads the outcome from
// the shared ColorFillModel. Solution gives the cells to drag over and Path the cells coloured so
// far, both as board indexes, so the two can be compared directly.
class ColorFillPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  static ColorFillWindow* Window() {
    return dynamic_cast<ColorFillWindow*>(WindowManager::Get(WindowId::COLORFILL_MAIN));
  }
  // The board stands and takes touches.
  bool WaitForBoard() {
    // The window can exist before its frame does, so both are awaited.
    if (!game.StepUntil([] { return Window() && Window()->frame(); }, 120)) return false;
    // The board is locked for kOpenLockSec after opening. The extra 0.6 seconds leave room, and
    // the result still tells whether the frame takes touches.
    game.driver().StepSeconds(ColorFillWindow::kOpenLockSec + 0.6f);
    return Window()->frame()->touchable();
  }
  // A copy, so a path read before a move does not change with the board.
  static std::vector<int32_t> Path(ColorType c) {
    const auto* p = ColorFillModel::inst().lstColorPoint.Find(c);
    return p ? *p : std::vector<int32_t>{};
  }
  // One finger down on the first cell, over the others a few frames each, then up.
  void DragCells(const std::vector<int32_t>& cells) {
    ASSERT_NE(Window(), nullptr);
    std::vector<platform::Vec2> points;
    for (int32_t c : cells) points.push_back(Window()->CellCentreOnStage(c));
    game.driver().DragThrough(points, 3, 2);
  }
  // The solution of a colour, start first, as cell indexes.
  static std::vector<int32_t> Solution(ColorType c) {
    const ColorFillModel& m = ColorFillModel::inst();
    std::vector<int32_t> cells;
    // Tip entries are positions in lstGridPointTip, not cells; idx turns them into cells. An
    // unknown colour gives an empty list.
    if (const auto* tip = m.lstColorPointTip.Find(c))
      for (int32_t pos : *tip) cells.push_back(m.lstGridPointTip[static_cast<size_t>(pos)].idx);
    return cells;
  }

  e2e::GameSession game;
};

TEST_F(ColorFillPlayTest, ANewPlayerFollowsTheGuideOfTheFirstLevelToTheFinish) {
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::COLOR_FILL)));
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  ColorFillWindow* w = Window();
  // A reference into the loaded level, valid as long as that level stays in the model.
  const auto& guides = ColorFillModel::inst().levelData->lstGuide;
  ASSERT_TRUE(guides.has_value());
  ASSERT_FALSE(guides->empty());
  // The guides are followed in the level's own order. Before each drag the window must already
  // show the guide for this entry, so a guide that fails to move on after the last drag is caught
  // at its own step.
  for (const auto& guide : *guides) {
    SCOPED_TRACE(guide.guideTranslation);
    ASSERT_FALSE(w->isComplete());
    ASSERT_NE(w->currentGuide(), nullptr);
    // Compares pointers: it must be the very animation the play frame holds under this name.
    EXPECT_EQ(w->currentGuide(), w->playFrame()->Guide(guide.guideTranslation));
    EXPECT_TRUE(w->currentGuide()->playing());
    ASSERT_NO_FATAL_FAILURE(DragCells(Solution(guide.guideColor)));
    EXPECT_EQ(Path(guide.guideColor), Solution(guide.guideColor));
  }
  // The guides together cover the whole level, so no drag beyond them is needed.
  EXPECT_TRUE(w->isComplete());
  EXPECT_EQ(w->currentGuide(), nullptr);
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150));
  // Records count modes from 1: EASY is 1 here, and ELITE2 is 5 in the hint test.
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::COLOR_FILL, 1, 1).has_value());
}

TEST_F(ColorFillPlayTest, AKeyAndLockLevelIsFinishedByTheHintButton) {
  game::CharModel::inst().AddGold(1000);
  game::LobbyUtils::JoinGame(1, GameMode::ELITE2, GameName::COLOR_FILL, false);
  ASSERT_TRUE(WaitForBoard());
  const auto& level = *ColorFillModel::inst().levelData;
  // Makes sure the stage really has keys and locks; without them the hints would be tried on a
  // plain level.
  ASSERT_TRUE(level.lstKeys && !level.lstKeys->empty());
  ASSERT_TRUE(level.lstLocks && !level.lstLocks->empty());
  // The tip order has one entry for each colour to lay, so its size is the number of hints
  // expected.
  const size_t colours = ColorFillModel::inst().lstTipOrder.size();
  int presses = 0;
  // The limit stops the loop when a hint lays nothing. With five colours it ends after seven
  // presses at the latest, and the count check below then fails instead of the test hanging.
  while (!Window()->isComplete() && presses < static_cast<int>(colours) + 2) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->bottomArea()->comAdTips));
    // Gives the hint two frames to reach the board before isComplete() is asked again.
    game.driver().Step(2);
    ++presses;
  }
  EXPECT_TRUE(Window()->isComplete());
  EXPECT_EQ(presses, static_cast<int>(colours)) << "each hint lays one more colour";
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), presses);
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150));
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::COLOR_FILL, 5, 1).has_value());
}

TEST_F(ColorFillPlayTest, APathIsCutBackByATouchAndTheResetPutsEveryPathBack) {
  game::LobbyUtils::JoinGame(3, GameMode::NORMAL, GameName::COLOR_FILL, false);
  ASSERT_TRUE(WaitForBoard());
  const ColorType first = ColorFillModel::inst().lstTipOrder.front();
  const std::vector<int32_t> solution = Solution(first);
  // The part drawn below takes four cells, and a shorter solution would put its end iterator out
  // of range.
  ASSERT_GE(solution.size(), 4u);
  const std::vector<int32_t> part(solution.begin(), solution.begin() + 4);
  ASSERT_NO_FATAL_FAILURE(DragCells(part));
  // The later counts build on this path of four, so the test stops here if the drag fell short.
  ASSERT_EQ(Path(first), part);
  // A touch on the second cell cuts the two after it, one at a time.
  game.driver().Tap(Window()->CellCentreOnStage(part[1]));
  game.driver().Step();
  // Either the cut is still running or it has already taken a cell; both show that the touch was
  // taken.
  EXPECT_TRUE(Window()->cutting() || Path(first).size() < 4u);
  ASSERT_TRUE(game.StepUntil([] { return !Window()->cutting(); }, 30));
  // The touched cell stays: of four cells the first two are left.
  EXPECT_EQ(Path(first), std::vector<int32_t>(part.begin(), part.begin() + 2));
  // The drag starts on the path's new end, so it carries the path on: two cells plus one make
  // three.
  ASSERT_NO_FATAL_FAILURE(DragCells({part[1], part[2]}));
  EXPECT_EQ(Path(first).size(), 3u);

  // Read just before the reset, because only the difference of one counts and not the total.
  const int tries = game::RouletteModel::inst().tryCount();
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->bottomArea()->btnReset));
  game.driver().Step(2);
  for (const auto& [colour, path] : ColorFillModel::inst().lstColorPoint)
    if (colour != ColorType::NONE) {
      EXPECT_EQ(path.size(), 1u);
    }
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
  // The reset locks the board for kResetLockSec, and a drag begun sooner would not count.
  game.driver().StepSeconds(ColorFillWindow::kResetLockSec + 0.2f);
  ASSERT_NO_FATAL_FAILURE(DragCells(part));
  EXPECT_EQ(Path(first), part) << "the board plays again after the reset";
}

}  // namespace
