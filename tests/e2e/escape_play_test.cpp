// Escape played through the real game with the shipped pack: the first level from the
// launcher menu through its tutorial to the finish window, a stage won by tips alone, a
// drag that is blocked, reset, home, the back key, and leaving while a tip is searched.
// Blocks are dragged by pointer paths across the board.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/escape/escape_window.h"
#include "modes/escape/rules/escape_model.h"
#include "modes/escape/views/escape_views.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ui_config.h"
#include "progress/char_model.h"
#include "ui/Lobby/coin_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::escape::EscapeDirection;
using game::escape::EscapeModel;
using game::escape::EscapeWindow;
using game::escape::MoveDirection;
using game::escape::SolveStep;

namespace {

// Boots the real game to the lobby for each test, then finds windows and model state through the
// game's own singletons.
class EscapePlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  // Looked up afresh on each call, and null once the window is gone, so a test that leaves the
  // level can check for that instead of holding a stale pointer.
  static EscapeWindow* Window() { return dynamic_cast<EscapeWindow*>(WindowManager::Get(WindowId::ESCAPE)); }
  static EscapeModel& Model() { return EscapeModel::inst(); }
  // The window can exist before its blocks do; a view for block 0 is taken as the sign that the
  // board has been built.
  static bool Ready() { return Window() && Window()->EscaperView(0); }
  // False when the board isn't up within 120 frames; otherwise a further 0.3 seconds pass before
  // the caller touches anything.
  bool Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::ESCAPE, false);
    if (!game.StepUntil(Ready, 120)) return false;
    game.driver().StepSeconds(0.3f);
    return true;
  }
  // Also false if the window closes during the wait, since the condition needs a live window whose
  // search has ended.
  bool WaitForSearch() { return game.StepUntil([] { return Window() && !Window()->solving(); }, 300); }
  bool FinishOpens() { return game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150); }

  // Drags block `index` by `cells` along its axis (positive: right or down): a kick past
  // the drag threshold, then the move; then the frames its settling takes.
  void Drag(int index, float cells) {
    EscapeWindow* w = Window();
    ASSERT_NE(w, nullptr);
    const auto* block = Model().GetEscaper(index);
    ASSERT_NE(block, nullptr);
    const bool vertical = block->direction == MoveDirection::Vertical;
    const platform::Vec2 from = w->EscaperView(index)->LocalToGlobal({50, 50});
    // Cells are numbered row by row, so index width() lies directly below index 0, and their
    // distance is the height of one cell; index 1 gives the width in the same way.
    const float cell = vertical ? w->CellOnStage(Model().width()).y - w->CellOnStage(0).y
                                : w->CellOnStage(1).x - w->CellOnStage(0).x;
    const float sign = cells < 0 ? -1.0f : 1.0f;
    // A move shorter than the sensitivity wouldn't count as a drag, so the first leg goes 2 units
    // beyond it, in the direction of travel.
    const float kick = gui::UIConfig::touchDragSensitivity + 2;
    const platform::Vec2 unit = vertical ? platform::Vec2{0, sign} : platform::Vec2{sign, 0};
    const platform::Vec2 a = from + unit * kick;
    // The distance is measured from the end of the kick, not from the press: cells = -2 on a
    // horizontal block puts b two cell widths left of a.
    const platform::Vec2 b = a + (vertical ? platform::Vec2{0, cells * cell} : platform::Vec2{cells * cell, 0});
    game.driver().DragThrough({from, a, b}, 4, 1);
    // Three ways to be done: the window closed, the frame takes touches again, or the red block
    // got out. The null check comes first because the other two use the window.
    game.StepUntil([] { return Window() == nullptr || Window()->frame()->touchable() || Window()->escaped(); }, 120);
    game.driver().Step();
  }
  // Plays a guided step as a player would: the step's block by its cells.
  void Follow(const SolveStep& s) {
    // Steps carry a count and a direction, while Drag wants a sign: 3 cells Left becomes -3, and 3
    // cells Right stays 3.
    const bool back = s.direction == EscapeDirection::Up || s.direction == EscapeDirection::Left;
    Drag(s.escaperIndex, static_cast<float>(back ? -s.moveStepCnt : s.moveStepCnt));
  }
  // The red block toward the exit, half a cell: it leaves when the way is clear.
  void DragRedOut() {
    const auto* red = Model().GetEscaper(Model().escaperIndex);
    ASSERT_NE(red, nullptr);
    // An exit index above the red block's last cell means a positive drag, any other a negative
    // one.
    Drag(red->index, Model().map.mapOut > red->curBlockIdxs.back() ? 0.5f : -0.5f);
  }

  e2e::GameSession game;
};

TEST_F(EscapePlayTest, TheFirstLevelFromTheLauncherIsPlayedThroughItsTutorialToTheFinishWindow) {
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::ESCAPE)));
  ASSERT_TRUE(game.StepUntil(Ready, 120));
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  EscapeWindow* w = Window();
  EXPECT_TRUE(w->isTutorial());
  // The steps are only read once the search has ended.
  ASSERT_TRUE(WaitForSearch());
  ASSERT_FALSE(w->solveSteps().empty());
  EXPECT_EQ(w->solveSteps().back(), (SolveStep{0, 3, EscapeDirection::Right})) << "the tutorial's last step";
  // Bounds the loop at 40 drags, so a step that never gets consumed fails the test instead of
  // hanging it.
  int guard = 0;
  while (!w->escaped() && !w->solveSteps().empty() && guard++ < 40) {
    EXPECT_EQ(w->frame()->comArrow->ctrlType->selectedIndex(), static_cast<int>(game::escape::ArrowType::Finger));
    // Taken by value, because following the step can change the list it came from.
    const SolveStep s = w->solveSteps().front();
    ASSERT_NO_FATAL_FAILURE(Follow(s));
  }
  EXPECT_TRUE(w->escaped());
  ASSERT_TRUE(FinishOpens());
  // The record is looked up by the mode's number: 1 for EASY here, 3 for HARD in the tests below.
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::ESCAPE, 1, 1).has_value());
}

TEST_F(EscapePlayTest, AStageIsWonByTipsAlone) {
  game::CharModel::inst().AddGold(5000);
  ASSERT_TRUE(Join(GameMode::HARD, 7));
  EscapeWindow* w = Window();
  ASSERT_FALSE(w->isTutorial());
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, w->frame()->frmButtons->comAdTips));
  ASSERT_TRUE(WaitForSearch());
  ASSERT_FALSE(w->solveSteps().empty());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
  int guard = 0;
  while (!w->solveSteps().empty() && guard++ < 60) ASSERT_NO_FATAL_FAILURE(Follow(w->solveSteps().front()));
  // The guided steps end when the way is clear, with the red block still on the board, so it needs
  // a drag of its own.
  ASSERT_TRUE(Model().CanEscape()) << "the guided steps clear the way";
  ASSERT_NO_FATAL_FAILURE(DragRedOut());
  EXPECT_TRUE(w->escaped());
  ASSERT_TRUE(FinishOpens());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::ESCAPE, 3, 7).has_value());
}

TEST_F(EscapePlayTest, ABlockedDragMovesNothingAndResetPutsTheBoardBack) {
  ASSERT_TRUE(Join(GameMode::NORMAL, 5));
  const std::vector<int> start = Model().GetMapInfo();
  // A block whose free span is its own cells cannot go anywhere; another one that can
  // moves as far as its span allows.
  int stuck = -1, free = -1;
  // The span counts the block's own cells too: a two-cell block with a span of two is stuck, while
  // a span of four lets it slide by two.
  for (const auto* b : Model().GetEscapers()) {
    const size_t span = Model().GetRectIndxs(b->index).size();
    if (span == b->curBlockIdxs.size() && stuck < 0) stuck = b->index;
    if (span > b->curBlockIdxs.size() && free < 0 && !b->escape) free = b->index;
  }
  // A movable block is required, but a stuck one is optional: its part of the test is skipped when
  // the stage has none.
  ASSERT_GE(free, 0);
  if (stuck >= 0) {
    ASSERT_NO_FATAL_FAILURE(Drag(stuck, 1));
    ASSERT_NO_FATAL_FAILURE(Drag(stuck, -1));
    EXPECT_EQ(Model().GetMapInfo(), start) << "a block with no room stays";
  }
  // Both are read before the first drag, as the later checks compare against where the block
  // began.
  const std::vector<int> span = Model().GetRectIndxs(free);
  const int before = Model().GetFirstBlockIndex(free);
  ASSERT_NO_FATAL_FAILURE(Drag(free, 8));  // far past the board
  EXPECT_EQ(Model().GetEscaper(free)->curBlockIdxs.back(), span.back()) << "stopped at its span's end";
  ASSERT_NO_FATAL_FAILURE(Drag(free, -8));
  EXPECT_EQ(Model().GetFirstBlockIndex(free), span.front()) << "stopped at its span's start";
  // Back at the span's start, the block may be just where it began, and a reset would then prove
  // nothing. With a span of cells 6 to 9 and a start at 6, a third drag is needed to make the
  // board differ.
  if (span.front() == before) {
    ASSERT_NO_FATAL_FAILURE(Drag(free, 8));
  }
  ASSERT_NE(Model().GetMapInfo(), start);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->frame()->frmButtons->btnReset));
  game.driver().Step(2);
  EXPECT_EQ(Model().GetMapInfo(), start);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
}

TEST_F(EscapePlayTest, HomeGoesToTheLobby) {
  ASSERT_TRUE(Join(GameMode::NORMAL, 2));
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->frame()->frmButtons->btnHome));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LOBBY); }, 120));
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(EscapePlayTest, TheBackKeyLeavesTheLevelForItsStageGrid) {
  ASSERT_TRUE(Join(GameMode::HARD, 3));
  game.driver().PressKey(platform::Key::Escape);
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(Window(), nullptr);
  // Leaving is not a pass, so the stage has no record.
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::ESCAPE, 3, 3).has_value());
}

TEST_F(EscapePlayTest, LeavingWhileATipIsSearchedStopsTheSearchAndChargesNothing) {
  game::CharModel::inst().AddGold(5000);
  ASSERT_TRUE(Join(GameMode::ELITE2, 30));
  // Read after the grant and before the tap, so the comparison at the end covers the tip alone.
  const int gold = game::CharModel::inst().gold;
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->frame()->frmButtons->comAdTips));
  // The search must still be running when the back key is pressed, or the test would not cover
  // leaving in the middle of it.
  ASSERT_TRUE(Window()->solving()) << "the hardest level's search takes more than a frame";
  game.driver().PressKey(platform::Key::Escape);
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(Window(), nullptr);
  // Gives a search that outlived its window time to show itself, by opening a dialog, counting a
  // tip or taking gold.
  game.driver().StepSeconds(0.5f);
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0);
  EXPECT_EQ(game::CharModel::inst().gold, gold);
}

}  // namespace
