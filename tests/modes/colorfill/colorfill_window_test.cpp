// The ColorFill window played headless: the start path, drags as pointer paths, going
// back, cuts with their timing, hints through the hint button, reset, the guide, the
// win, the pause menu and the listeners of a closed window.
#include <algorithm>
#include <string>
#include <vector>

#include "colorfill_window_fixture.h"
#include "framework/core/message.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gloader.h"
#include "platform/gui/transition.h"
#include "playkit/screen_offset.h"

namespace colorfill_test {
namespace {

using game::Message;
using game::MsgType;

// Stage 999 is not written by this test, stage 4 is refused for its content, and stage 3 is sound.
// A sound stage follows each failing one, so anything a failed join left behind would show in the
// next round.
TEST_F(ColorFillWindowTest, ALevelThatCannotBePlayedOpensNothingAndLeadsBackToItsStageGrid) {
  // File names and records use the mode's value plus one, so the 2 here and in GetRecord below is
  // the same mode as the GameMode::NORMAL given to Join.
  WriteLevel(2, 3, DumpLevelData(ThreeRows()));
  // The list keys must hold JSON text; a bare array is refused.
  WriteLevel(2, 4, R"({"maxCol": 2, "maxRow": 1, "gridData": [{"idx": 0, "colorType": 8, "pt": 0}]})");
  struct Case {
    int stage;
    bool opens;
  } cases[] = {{999, false}, {3, true}, {4, false}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    // Every round starts with no window open. The stage grid opened by a failed round would
    // otherwise still be there when the next round expects it closed.
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    // The counter runs on over the rounds, so only its growth during this join is compared.
    const int enteredBefore = entered;
    // Made anew in each round and before the join, so the error count below covers this join
    // alone.
    platform::LogCapture log;
    ColorFillWindow* w = Join(GameMode::NORMAL, c.stage);
    driver_->Step();
    EXPECT_EQ(w != nullptr, c.opens);
    EXPECT_EQ(entered - enteredBefore, c.opens ? 1 : 0);
    int errors = 0;
    for (const auto& line : log.lines()) errors += line.level == platform::LogLevel::Error;
    EXPECT_EQ(errors, c.opens ? 0 : 1) << "one line names the fault";
    EXPECT_EQ(WindowManager::Opened(WindowId::LB_GAME_STAGE), !c.opens)
        << "a level that cannot be played leads back to its stage grid";
    EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::COLOR_FILL, 2, c.stage).has_value());
    if (w) {
      EXPECT_EQ(Model().cellCount(), 12);
    }
  }
}

// Follows the win step by step: after two of the three colours nothing is finished, and the third
// completes the level. The record and the pending finish are there as soon as that drag ends,
// while the finish window is looked for only after a further wait.
TEST_F(ColorFillWindowTest, DraggingEveryColourAlongItsCellsFinishesTheLevelOnce) {
  ColorFillWindow* w = Play(ThreeRows());
  ASSERT_NE(w, nullptr);
  ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2, 3}));
  EXPECT_EQ(Path(RD), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(Model().lstGridPoint[3].shapeType, ShapeType::END);
  ASSERT_NO_FATAL_FAILURE(DragCells({4, 5, 6, 7}));
  EXPECT_FALSE(w->isComplete());
  EXPECT_FALSE(game::GamePlayMonitor::finishPending());
  ASSERT_NO_FATAL_FAILURE(DragCells({8, 9, 10, 11}));
  EXPECT_TRUE(w->isComplete());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::COLOR_FILL, 2, 3).has_value());
  EXPECT_TRUE(game::GamePlayMonitor::finishPending());
  EXPECT_FALSE(Model().isCanTouch);
  EXPECT_FALSE(w->frame()->touchable()) << "the solved board takes no more touches";
  EXPECT_EQ(w->blinkTimers(), 3u) << "each of the three heads blinks with its own timer";
  EXPECT_FALSE(w->OnClickHint()) << "no hint on a solved board";
  Step(1.2f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
}

TEST_F(ColorFillWindowTest, TheBarsShowWithTheWindowAndTheBottomControlsSitHigherByTheScreenOffset) {
  ColorFillWindow* w = Play(ThreeRows());
  ASSERT_NE(w, nullptr);
  UIBottomAreaFrame* bar = w->bottomArea();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->visible()) << "shown with the window";
  EXPECT_TRUE(w->frame()->frmTopArea->visible());
  const float lift = game::playkit::ScreenOffsetY();
  // A lift of zero would let the height checks below pass even if nothing had been moved. Smaller
  // y is higher, hence the subtraction.
  ASSERT_GT(lift, 0.0f);
  // The package places them at these heights.
  EXPECT_FLOAT_EQ(bar->btnReset->y(), 56 - lift);
  EXPECT_FLOAT_EQ(bar->btnHome->y(), 56 - lift);
  EXPECT_FLOAT_EQ(bar->comAdTips->y(), 46 - lift);
  EXPECT_FLOAT_EQ(bar->comPlay->y(), 44 - lift);
}

// The first drag grows RED to 0, 1, 2, 3; coming back over 2 takes off 3, and coming back over 1
// takes off 2, which leaves 0, 1. The second drag starts on that head, adds 2 and takes it off
// again, so the path ends the same while the try count goes from 1 to 2.
TEST_F(ColorFillWindowTest, GoingBackOneCellCutsTheHeadAndCountsOneTryPerTouch) {
  ColorFillWindow* w = Play(ThreeRows());
  ASSERT_NE(w, nullptr);
  ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2, 3, 2, 1}));
  EXPECT_EQ(Path(RD), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), 1) << "two steps back in one touch count once";
  ASSERT_NO_FATAL_FAILURE(DragCells({1, 2, 1}));
  EXPECT_EQ(Path(RD), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), 2) << "a new touch counts again";
}

// A press on an earlier cell of a path starts a timed cut back to that cell. Here RED covers 0, 1,
// 2 and the press is on 0, so two cells must go, one after the other. The finger stays down
// throughout, which lets the end of the test show that the same touch goes on drawing after the
// cut.
TEST_F(ColorFillWindowTest, TouchingAPathCutsItBackOneCellEveryStepWhileTheDragWaits) {
  ColorFillWindow* w = Play(ThreeRows());
  ASSERT_NE(w, nullptr);
  ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2}));
  ASSERT_EQ(Path(RD).size(), 3u);
  // Down on the start, then at once over cell 3, a neighbour of the old head.
  driver_->PointerDown(Centre(0));
  driver_->Step();
  ASSERT_TRUE(w->cutting());
  EXPECT_FALSE(w->frame()->touchable());
  // If this move were handled during the cut, cell 3 could join the path and make it four long;
  // the length check in the loop would catch that.
  driver_->PointerMove(Centre(3));
  std::vector<size_t> lengths;
  bool fadedOut = false;
  // The limit of 30 frames keeps a cut that never ends from hanging the test; the check after the
  // loop then reports it.
  for (int f = 0; f < 30 && w->cutting(); ++f) {
    driver_->Step();
    lengths.push_back(Path(RD).size());
    EXPECT_LE(Path(RD).size(), 3u) << "no drag step while the cut runs";
    // Cell 2 is the old head and so the first to leave. Its animation counts only once the path is
    // shorter than three, when the cell is really off it.
    if (UIColorGridRender* v = w->CellView(2); Path(RD).size() < 3 && v->tFadeIn->playing()) fadedOut = true;
  }
  EXPECT_FALSE(w->cutting());
  EXPECT_TRUE(fadedOut) << "a removed cell plays its fade";
  // The guide test of the board look counts 45 frames a second, about 0.022 s each; two cells at
  // 0.03 s need 0.06 s, which is nearly three frames.
  EXPECT_GE(lengths.size(), 3u) << "two cells at 0.03 s each take more than two frames";
  EXPECT_EQ(lengths.front(), 2u) << "one cell off after the first step";
  EXPECT_TRUE(w->frame()->touchable());
  // The finger is still down: the start is the head again and extends from there.
  driver_->PointerMove(Centre(1));
  driver_->Step(3);
  driver_->PointerUp(Centre(1));
  driver_->Step();
  EXPECT_EQ(Path(RD), (std::vector<int32_t>{0, 1}));
}

// The counterpart of the test above: the finger goes up while the cut is still running. The cut
// must still run to its end, leaving only the start cell, and the touch must not come back to life
// afterwards.
TEST_F(ColorFillWindowTest, AFingerLiftedDuringACutEndsTheDrag) {
  ColorFillWindow* w = Play(ThreeRows());
  ASSERT_NE(w, nullptr);
  ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2}));
  driver_->PointerDown(Centre(0));
  driver_->Step();
  // Without a running cut the release below would be an ordinary one, and the test would prove
  // nothing.
  ASSERT_TRUE(w->cutting());
  driver_->PointerUp(Centre(0));
  driver_->Step();
  for (int f = 0; f < 30 && w->cutting(); ++f) driver_->Step();
  ASSERT_EQ(Path(RD).size(), 1u);
  // The pointer only passes over the board now.
  driver_->PointerMove(Centre(1));
  driver_->Step(4);
  EXPECT_EQ(Path(RD).size(), 1u) << "no finger, no drag";
}

// KeyAndLock lists BLUE before RED, but RED's path crosses the key on cell 2 and BLUE's the lock
// on cell 6. The first hint therefore lays all four cells of RED and leaves BLUE with its start
// cell.
TEST_F(ColorFillWindowTest, HintsThroughTheButtonLayTheKeyColourFirstAndFinishTheLevel) {
  // Hints taken through the button are charged, so the player is given gold beforehand.
  game::CharModel::inst().AddGold(500);
  ColorFillWindow* w = Play(KeyAndLock());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Model().lstTipOrder.front(), RD) << "the colour over the key comes first";
  game::UIAdGameTipsCom* button = w->bottomArea()->comAdTips;
  ASSERT_NE(button, nullptr);
  button->FireClick();
  driver_->Step();
  EXPECT_EQ(Path(RD).size(), 4u);
  EXPECT_EQ(Path(BL).size(), 1u);
  EXPECT_EQ(Model().tipStep, 1);
  // Two more presses are enough for the two colours left. The higher limit only bounds the loop,
  // and the tip count of 3 below shows that no press was wasted.
  for (int press = 0; press < 5 && !w->isComplete(); ++press) {
    button->FireClick();
    driver_->Step();
  }
  EXPECT_TRUE(w->isComplete());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 3) << "one charged hint per colour";
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::COLOR_FILL, 2, 3).has_value());
}

// Before the reset the board holds a partly drawn GREEN and two colours laid by hints, so both
// kinds of path have to go back to their start cells. The hint order must start again too: with
// tipStep left at 2, the next hint would not lay RED.
TEST_F(ColorFillWindowTest, AResetPutsEveryPathBackAndTheNextHintToTheFirstColour) {
  ColorFillWindow* w = Play(KeyAndLock());
  ASSERT_NE(w, nullptr);
  ASSERT_NO_FATAL_FAILURE(DragCells({8, 9, 10}));
  ASSERT_TRUE(w->OnClickHint());
  ASSERT_TRUE(w->OnClickHint());
  ASSERT_EQ(Model().tipStep, 2);
  // Only the growth matters here: the reset itself counts as one more try.
  const int triesBefore = game::RouletteModel::inst().tryCount();
  w->bottomArea()->btnReset->FireClick();
  driver_->Step();
  for (ColorType c : {RD, BL, GR}) EXPECT_EQ(Path(c).size(), 1u);
  EXPECT_EQ(Model().tipStep, 0);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), triesBefore + 1);
  EXPECT_FALSE(w->frame()->touchable()) << "the board is locked while the cells come back";
  Step(ColorFillWindow::kResetLockSec + 0.1f);
  EXPECT_TRUE(w->frame()->touchable());
  ASSERT_TRUE(w->OnClickHint());
  EXPECT_EQ(Path(RD).size(), 4u);
  EXPECT_EQ(Path(BL).size(), 1u) << "the hint after a reset lays the first colour only";
}

// Both actions break into a cut of BLUE from four cells to one. BLUE must end with its start cell
// alone and not half cut; the hint also lays RED's four cells, while the reset leaves RED at one.
TEST_F(ColorFillWindowTest, AHintOrAResetDuringACutLeavesAWholeBoard) {
  ColorFillWindow* w = Play(ThreeRows());
  ASSERT_NE(w, nullptr);
  for (bool hint : {true, false}) {
    SCOPED_TRACE(hint ? "hint" : "reset");
    ASSERT_NO_FATAL_FAILURE(DragCells({4, 5, 6, 7}));
    driver_->PointerDown(Centre(4));
    driver_->Step();
    ASSERT_TRUE(w->cutting());
    if (hint) {
      EXPECT_TRUE(w->OnClickHint());
    } else {
      w->OnReset();
    }
    // No frame has passed since the hint or the reset, so the cut has to be ended by the call
    // itself and not by its own timer.
    EXPECT_FALSE(w->cutting());
    driver_->PointerUp(Centre(4));
    Step(1.2f);
    EXPECT_EQ(Path(BL).size(), 1u);
    EXPECT_EQ(Path(RD).size(), hint ? 4u : 1u);
    // Checks the cells against the paths: a cell that still has a colour must be listed in that
    // colour's path. A cut dropped halfway could leave coloured cells that belong to no path.
    for (const PointStruct& p : Model().lstGridPoint) {
      const auto path = Path(p.colorType);
      if (p.colorType != ColorType::NONE) {
        EXPECT_NE(std::find(path.begin(), path.end(), p.idx), path.end());
      }
    }
    // Clears the board for the second round, and the wait lets the lock that follows a reset run
    // out, so that the next drag is taken.
    w->OnReset();
    Step(1.2f);
  }
}

TEST_F(ColorFillWindowTest, TheGuideTakesOnlyItsFourAnimationsAndLeadsColourByColour) {
  LevelData level = ThreeRows();
  // The steps go BLUE, GREEN, RED, unlike the order of the rows, so the test can tell that the
  // guide follows its own list. BLUE has two steps and loses only the unknown one, which leaves it
  // a usable step and the guide three in all.
  level.lstGuide = std::vector<ColorFillGuideStruct>{
      {BL, "tzhiying2"}, {BL, "zhiying2"}, {GR, "tzhiying4"}, {RD, "tzhiying1"}};
  // Has to exist before Play, because the warning is written while the level is being opened.
  platform::LogCapture log;
  ColorFillWindow* w = Play(level);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(log.Contains("\"zhiying2\"", platform::LogLevel::Warning));
  ASSERT_TRUE(Model().levelData->lstGuide);
  EXPECT_EQ(Model().levelData->lstGuide->size(), 3u) << "the unknown guide step is skipped";
  ASSERT_EQ(w->currentGuide(), w->playFrame()->Guide("tzhiying2"));
  EXPECT_TRUE(w->currentGuide()->playing());
  // Another colour cannot be started while the guide shows BLUE.
  ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2}));
  EXPECT_EQ(Path(RD).size(), 1u);
  ASSERT_NO_FATAL_FAILURE(DragCells({4, 5, 6, 7}));
  EXPECT_EQ(Path(BL).size(), 4u);
  ASSERT_EQ(w->currentGuide(), w->playFrame()->Guide("tzhiying4"));
  EXPECT_FALSE(w->playFrame()->Guide("tzhiying2")->playing());
  ASSERT_NO_FATAL_FAILURE(DragCells({8, 9, 10, 11}));
  ASSERT_EQ(w->currentGuide(), w->playFrame()->Guide("tzhiying1"));
  ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2, 3}));
  EXPECT_EQ(w->currentGuide(), nullptr);
  EXPECT_FALSE(w->playFrame()->Guide("tzhiying1")->playing());
  EXPECT_TRUE(w->isComplete());
}

// In the test above BLUE kept a second, known step. Here RED's only step is unknown, so the sound
// steps for BLUE and GREEN are given up with it and the level runs with no guide.
TEST_F(ColorFillWindowTest, AGuideLeftWithoutAColourByAnUnknownAnimationIsDroppedWhole) {
  LevelData level = ThreeRows();
  level.lstGuide = std::vector<ColorFillGuideStruct>{{RD, "tzhiying9"}, {BL, "tzhiying2"}, {GR, "tzhiying4"}};
  platform::LogCapture log;
  ColorFillWindow* w = Play(level);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(log.Contains("tzhiying9", platform::LogLevel::Warning));
  EXPECT_FALSE(Model().levelData->lstGuide.has_value());
  EXPECT_EQ(w->currentGuide(), nullptr);
  // Only the first row names its type. The list takes its element type from that row, and the
  // plain braces after it could not supply one.
  for (const std::vector<int>& cells : {std::vector<int>{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}})
    ASSERT_NO_FATAL_FAILURE(DragCells(cells));
  EXPECT_TRUE(w->isComplete()) << "every colour stays playable";
}

TEST_F(ColorFillWindowTest, ThePauseMenuHoldsTheDragAndItsCloseBlinksAnIdleHead) {
  ColorFillWindow* w = Play(ThreeRows());
  ASSERT_NE(w, nullptr);
  Message::Send(MsgType::MENU_OPEN);
  ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2}));
  EXPECT_EQ(Path(RD).size(), 1u) << "no drag step while the menu is open";
  // The idle time has to pass before the menu closes, since the blink checked next is the one
  // meant for a player who has been idle.
  Step(ColorFillWindow::kIdleBlinkSec + 0.2f);
  Message::Send(MsgType::MENU_CLOSE);
  ASSERT_EQ(w->blinkPoints().size(), 1u);
  EXPECT_EQ(w->blinkPoints().front(), 0) << "the head of the first unfinished colour";
  // Just past one blink interval the effect is showing; the further second below lets its frames
  // run out.
  Step(ColorFillWindow::kBlinkSec + 0.05f);
  EXPECT_TRUE(w->CellView(0)->icon_effect->visible());
  Step(1.0f);
  EXPECT_TRUE(w->blinkPoints().empty()) << "the blink plays its frames once";
  EXPECT_FALSE(w->CellView(0)->icon_effect->visible());
  ASSERT_NO_FATAL_FAILURE(DragCells({0, 1, 2}));
  EXPECT_EQ(Path(RD).size(), 3u);
}

// The count is taken before any window opens. Two rounds are played because a listener left over
// from the first would also raise the count in the second.
TEST_F(ColorFillWindowTest, AClosedWindowHearsNoBusMessage) {
  const size_t tipListeners = Message::ListenerCount(MsgType::FREE_USE_TIP);
  for (int round = 0; round < 2; ++round) {
    ColorFillWindow* w = Play(ThreeRows());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Message::ListenerCount(MsgType::FREE_USE_TIP), tipListeners + 1);
    w->bottomArea()->btnHome->FireClick();
    driver_->Step(2);
    EXPECT_FALSE(WindowManager::Opened(WindowId::COLORFILL_MAIN));
    EXPECT_EQ(Message::ListenerCount(MsgType::FREE_USE_TIP), tipListeners);
  }
  // With the window closed these messages must change nothing. The next test sends the first and
  // the last of them to an open window, where they lay a hint and lead to the stage grid.
  Message::Send(MsgType::FREE_USE_TIP);
  Message::Send(MsgType::MENU_CLOSE);
  Message::Send(MsgType::BACK_MENU_CLICK);
  driver_->Step(2);
  EXPECT_EQ(Model().tipStep, 0);
  EXPECT_FALSE(WindowManager::Opened(WindowId::LB_GAME_STAGE)) << "nobody took the back key";
}

TEST_F(ColorFillWindowTest, FreeTipAndBackKeyReachTheOpenWindow) {
  ColorFillWindow* w = Play(ThreeRows());
  ASSERT_NE(w, nullptr);
  // Send reaches the window at once: RED is complete on the next line with no frame stepped
  // between.
  Message::Send(MsgType::FREE_USE_TIP);
  EXPECT_EQ(Path(RD).size(), 4u);
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0) << "a free hint is not charged";
  Message::Send(MsgType::BACK_MENU_CLICK);
  driver_->Step(2);
  EXPECT_FALSE(WindowManager::Opened(WindowId::COLORFILL_MAIN));
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
}

}  // namespace
}  // namespace colorfill_test
