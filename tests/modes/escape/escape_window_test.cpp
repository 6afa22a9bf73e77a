// The Escape window played headless: the start path, the board and its door, blocks
// dragged along their free span and snapped to cells, the red block leaving, the
// reward wheel's counter, reset, tips guided step by step, a board with no way out,
// the tutorial, and closing while a search runs.
#include <string>
#include <vector>

#include "escape_window_fixture.h"
#include "framework/core/message.h"
#include "framework/window/framework_windows.h"
#include "lobby/showcase.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"

namespace escape_test {
namespace {

using game::Message;
using game::MsgType;

// A missing controller gives -1 rather than a crash, so it can be read off the failure text of the
// page comparison.
int Page(gui::Controller* c) { return c ? c->selectedIndex() : -1; }

// Each text gets its own stage file and is started through Join; the window must exist afterwards
// just for the playable ones. The good level comes first and again last, so a refused start is
// also shown not to block the next one.
TEST_F(EscapeWindowTest, ALevelThatCannotBePlayedOpensNothingAndLeadsBackToItsStageGrid) {
  EscapeMap overlap = OneStep();
  // Red covers 12 and 13 in OneStep, so A shares cell 13 while still being a proper vertical run;
  // the overlap is its sole fault.
  overlap.cellData[1].data = {13, 19};  // on the red block
  EscapeMap twoRed = OneStep();
  twoRed.cellData[1].escape = true;
  EscapeMap inner = OneStep();
  // 16 is row 2, column 4 on a board six wide: in the red block's line, but one short of the edge
  // cell 17.
  inner.mapOut = 16;  // not on the edge
  EscapeMap clear = OneStep();
  // A goes from {9, 15} to {3, 9}, which leaves cells 14 to 17 of the red row empty.
  clear.cellData[1].data = {3, 9};  // the way out is clear from the start
  struct Case {
    const char* what;
    std::string text;
    bool opens;
  } cases[] = {
      {"good level", OneStep().ToJson(), true},
      {"not JSON", "{", false},
      {"two blocks on one cell", overlap.ToJson(), false},
      {"two red blocks", twoRed.ToJson(), false},
      {"an exit inside the board", inner.ToJson(), false},
      {"already clear", clear.ToJson(), false},
      {"missing", "", false},
      {"good level again", OneStep().ToJson(), true},
  };
  int stage = 900;  // no shipped level has such a number
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With a new number per case no earlier file can be picked up: "missing" writes nothing and
    // must find nothing at stage 907.
    ++stage;
    if (!c.text.empty()) WriteLevel(2, stage, c.text);
    ExpectLevelStart(GameName::ESCAPE, stage, c.opens, [&] { return Join(GameMode::NORMAL, stage) != nullptr; });
  }
}

// Plays one board per exit side, so both axes and both ends of the red block are covered. The
// exits are 17 (right), 12 (left), 13 (down) and 1 (up); Draw works out the first and third, the
// other two are passed in.
TEST_F(EscapeWindowTest, TheBoardShowsEveryBlockOnItsCellsAndTheDoorOnTheExitsEdge) {
  struct Case {
    const char* what;
    EscapeMap map;
    EscapeDirection door;
  } cases[] = {
      {"exit right", OneStep(), EscapeDirection::Right},
      {"exit left", Draw({"......", "...A..", "...ARR", "......"}, 12), EscapeDirection::Left},
      {"exit down", Draw({".R..", ".R..", "AA..", "...."}), EscapeDirection::Down},
      {"exit up", Draw({"....", "AA..", ".R..", ".R.."}, 1), EscapeDirection::Up},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EscapeWindow* w = Play(c.map);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(entered, 1);
    // Zeroed by hand because one fixture object serves all four boards, and each Play must add
    // exactly one.
    entered = 0;
    ASSERT_EQ(w->playFrame()->lstMap->numChildren(), c.map.CellCount());
    for (int cell = 0; cell < c.map.CellCount(); ++cell) {
      UIEscapeDoor* door = w->DoorView(cell);
      ASSERT_NE(door, nullptr);
      // A door view stands on every cell, not just on the exit. Page 0 of ctrlDirection is what
      // the other cells must show, while page 0 of ctrlColor belongs to the exit.
      EXPECT_EQ(Page(door->ctrlDirection), cell == c.map.mapOut ? static_cast<int>(c.door) : 0) << cell;
      EXPECT_EQ(Page(door->ctrlColor) == 0, cell == c.map.mapOut) << cell;
    }
    for (const EscapeCell& block : c.map.cellData) {
      UIEscaper* v = w->EscaperView(block.idx);
      ASSERT_NE(v, nullptr);
      // Cells are listed in ascending order, so the front one is the leftmost or topmost and the
      // view's own corner must lie on it.
      const platform::Vec2 at = v->LocalToGlobal({0, 0}), cell = w->CellOnStage(block.data.front());
      EXPECT_NEAR(at.x, cell.x, 0.5f);
      EXPECT_NEAR(at.y, cell.y, 0.5f);
      ASSERT_EQ(v->blockCnt(), static_cast<int>(block.data.size()));
      const bool vertical = block.direction == MoveDirection::Vertical;
      EXPECT_EQ(Page(v->Block(0)->comColor->ctrlType), static_cast<int>(vertical ? BlockType::V_up : BlockType::H_left));
      EXPECT_EQ(Page(v->Block(v->blockCnt() - 1)->comColor->ctrlType),
                static_cast<int>(vertical ? BlockType::V_down : BlockType::H_right));
      const EscapeColor colour = block.escape ? EscapeColor::Red : vertical ? EscapeColor::Green : EscapeColor::Yellow;
      EXPECT_EQ(Page(v->Block(0)->comColor->ctrlColor), static_cast<int>(colour));
      // Ends show the way they slide; the red block a ring on the end facing the exit only.
      const int firstArrow = Page(v->Block(0)->comArrow->ctrlArrow);
      const int lastArrow = Page(v->Block(v->blockCnt() - 1)->comArrow->ctrlArrow);
      if (block.escape) {
        // Comparing cell numbers is enough because the exit lies in the red block's line: for the
        // right exit 17 > 13 puts the ring on the last piece, for the left one 12 < 17 puts it on
        // the first.
        const bool exitAfter = c.map.mapOut > block.data.back();
        EXPECT_EQ(firstArrow, static_cast<int>(exitAfter ? BlockArrow::None : BlockArrow::Circle));
        EXPECT_EQ(lastArrow, static_cast<int>(exitAfter ? BlockArrow::Circle : BlockArrow::None));
      } else {
        EXPECT_EQ(firstArrow, static_cast<int>(vertical ? BlockArrow::Up : BlockArrow::Left));
        EXPECT_EQ(lastArrow, static_cast<int>(vertical ? BlockArrow::Down : BlockArrow::Right));
      }
    }
  }
}

// Each case loads the board anew, so all eight drags start from {14, 15}. What is left over after
// whole cells decides: 1.3 leaves 0.3 and stays at one cell, 1.4 leaves 0.4 and goes on to the
// second.
TEST_F(EscapeWindowTest, AReleasedBlockSnapsToTheCellItWasDraggedMoreThanAThirdOfTheWayInto) {
  struct Case {
    float cells;
    std::vector<int> want;
  } cases[] = {{0.3f, {14, 15}},  {0.4f, {15, 16}},  {1.3f, {15, 16}},  {1.4f, {16, 17}},
               {-0.3f, {14, 15}}, {-0.4f, {13, 14}}, {-1.3f, {13, 14}}, {-1.4f, {12, 13}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    // B (1) in the middle of the row below the red block, free both ways.
    EscapeWindow* w = Play(Draw({"...A..", "RR.A..", "..BB..", "......"}, 11));
    ASSERT_NE(w, nullptr);
    // Draw numbers R 0, A 1 and B 2, so 2 is the block in the lower row. DragBlock then waits 1.6
    // seconds, which lets the snap finish before cells and view are read.
    DragBlock(2, c.cells, 0);
    EXPECT_EQ(Cells(2), c.want);
    const platform::Vec2 at = w->EscaperView(2)->LocalToGlobal({0, 0}), cell = w->CellOnStage(c.want.front());
    EXPECT_NEAR(at.x, cell.x, 0.5f) << "the view settled on its cell";
    EXPECT_NEAR(at.y, cell.y, 0.5f);
    EXPECT_TRUE(w->frame()->touchable()) << "the panel takes touches again once it stands";
  }
}

// The drags build on one another without a reload, so their order matters: B is moved under C to
// shut its column, then taken back to open it.
TEST_F(EscapeWindowTest, ABlockOnlySlidesAlongItsAxisAndOverFreeCells) {
  EscapeWindow* w = Play(Draw({"..C...",  //
                               "..C...",  //
                               "RRC...",  //
                               "BB..DD",  //
                               "......",  //
                               "......"}));
  ASSERT_NE(w, nullptr);
  // Index order: R 0, C 1, B 2, D 3.
  DragBlock(2, 3.0f, 0);
  // B asked for three cells from {18, 19}, but D stands on 22, so it gets two.
  EXPECT_EQ(Cells(2), (std::vector<int>{20, 21})) << "stopped by D";
  DragBlock(1, 1.5f, 0);
  EXPECT_EQ(Cells(1), (std::vector<int>{2, 8, 14})) << "a vertical block does not go sideways";
  DragBlock(1, 0, 2.0f);
  EXPECT_EQ(Cells(1), (std::vector<int>{2, 8, 14})) << "B is right below it";
  DragBlock(2, -2.0f, 0);
  DragBlock(1, 0, 4.0f);
  // Four cells were asked for; C is three long in a column of six, so three down is the limit.
  EXPECT_EQ(Cells(1), (std::vector<int>{20, 26, 32})) << "down to the bottom edge, no further";
  DragBlock(1, 0, -6.0f);
  EXPECT_EQ(Cells(1), (std::vector<int>{2, 8, 14})) << "up to the top edge";
  // One entry per cell in reading order: the index of the block there, or -1 for an empty cell.
  // With B back on 18 and 19 and C at the top, this equals the starting board.
  EXPECT_EQ(Model().GetMapInfo(), (std::vector<int>{-1, -1, 1, -1, -1, -1,  //
                                                   -1, -1, 1, -1, -1, -1,  //
                                                   0,  0,  1, -1, -1, -1,  //
                                                   2,  2,  -1, -1, 3,  3,   //
                                                   -1, -1, -1, -1, -1, -1,  //
                                                   -1, -1, -1, -1, -1, -1}));
}

// In each case the red block starts against the edge opposite its exit, with one blocker in
// between. It is dragged away, toward a shut exit and toward a clear one; the last must end the
// level after a fifth of a cell, less than a snap to the next cell needs.
TEST_F(EscapeWindowTest, TheRedBlockLeavesAsSoonAsItIsDraggedTowardAClearExit) {
  struct Case {
    const char* what;
    EscapeMap map;
    int blocker;
    float bx, by;  // the move that clears the way
    float rx, ry;  // the red block's drag toward the exit
  } cases[] = {
      {"right", OneStep(), 1, 0, -1, 0.2f, 0},
      {"left", Draw({"......", "...A..", "...ARR", "......"}, 12), 1, 0, -1, -0.2f, 0},
      {"down", Draw({".R....", ".R....", "......", ".AA...", "......", "......"}), 1, 1, 0, 0, 0.2f},
      {"up", Draw({"......", ".AA...", "......", ".R....", ".R...."}, 1), 1, 1, 0, 0, -0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case ends with the finish window open, so everything is closed before the next
    // board.
    WindowManager::CloseAllWindow();
    driver_->Step(2);
    EscapeWindow* w = Play(c.map);
    ASSERT_NE(w, nullptr);
    // Away from the exit first: nothing happens.
    DragBlock(0, -c.rx * 5, -c.ry * 5);
    // That drag was one whole cell, five times the exit drag with its sign turned, and the edge
    // behind the block leaves it nowhere to go.
    EXPECT_FALSE(w->escaped());
    DragBlock(0, c.rx, c.ry);
    EXPECT_FALSE(w->escaped()) << "the way is shut";
    DragBlock(c.blocker, c.bx, c.by);
    ASSERT_TRUE(Model().CanEscape());
    EXPECT_FALSE(w->frame()->frmButtons->comAdTips->enabled()) << "no tip once the way is clear";
    // No settling here: the window must count as escaped and refuse touches at once, not after the
    // 1.2 seconds allowed for the finish window.
    DragBlock(0, c.rx, c.ry, false);
    EXPECT_TRUE(w->escaped());
    EXPECT_FALSE(w->frame()->touchable());
    // 2 and 3 are the numbers of the level file Play writes by default: GameMode::NORMAL plus one,
    // and stage 3.
    EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::ESCAPE, 2, 3).has_value()) << "the level is solved";
    Step(1.2f);
    EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
  }
}

// B's first drag adds nothing, its second and third add one each. A's drag ends the run, so B's
// next adds nothing and the one after makes 3.
TEST_F(EscapeWindowTest, DraggingOneBlockAgainAndAgainRaisesTheWheelsCounterFromTheSecondDragOn) {
  EscapeWindow* w = Play(Draw({"...A..", "RR.A..", "..BB..", "......"}, 11));
  ASSERT_NE(w, nullptr);
  auto& wheel = game::RouletteModel::inst();
  // The wheel model is a singleton that may already hold a count, hence differences rather than
  // totals.
  const int start = wheel.tryCount();
  DragBlock(2, 1, 0);
  DragBlock(2, -1, 0);
  DragBlock(2, 0.2f, 0);  // not even a cell: still a drag
  EXPECT_EQ(wheel.tryCount() - start, 2);
  // B is on 14 and 15 again, so A cannot go down from {3, 9}; the attempt alone is enough to end
  // B's run.
  DragBlock(1, 0, 1);  // another block starts again
  DragBlock(2, 1, 0);
  EXPECT_EQ(wheel.tryCount() - start, 2);
  DragBlock(2, 1, 0);
  EXPECT_EQ(wheel.tryCount() - start, 3);
}

// Two counters part ways here: the wheel goes up at both resets, the play monitor just at the one
// where blocks had moved.
TEST_F(EscapeWindowTest, ResetPutsEveryBlockBackAndReportsOnlyAChangedBoard) {
  EscapeWindow* w = Play(TwoSteps());
  ASSERT_NE(w, nullptr);
  auto& wheel = game::RouletteModel::inst();
  const int tries = wheel.tryCount();
  const std::vector<int> start = Model().GetMapInfo();
  w->frame()->frmButtons->btnReset->FireClick();
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 0) << "an untouched board";
  EXPECT_EQ(wheel.tryCount() - tries, 1);
  // D goes to {18, 19} and frees cell 20; C can come down to {14, 20, 26} only after that.
  DragBlock(2, -1, 0);
  DragBlock(1, 0, 2);
  ASSERT_NE(Model().GetMapInfo(), start);
  w->frame()->frmButtons->btnReset->FireClick();
  EXPECT_TRUE(w->frame()->tReset->playing());
  // The model is back on its starting cells while the transition still plays, and the views below
  // are read without another frame, so neither may wait for the animation to end.
  EXPECT_EQ(Model().GetMapInfo(), start);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
  EXPECT_EQ(wheel.tryCount() - tries, 2);
  for (const EscapeCell& block : TwoSteps().cellData) {
    const platform::Vec2 at = w->EscaperView(block.idx)->LocalToGlobal({0, 0});
    EXPECT_NEAR(at.y, w->CellOnStage(block.data.front()).y, 0.5f);
    EXPECT_NEAR(at.x, w->CellOnStage(block.data.front()).x, 0.5f);
  }
  // The drag limits follow the board put back: C goes down only as far as D allows.
  DragBlock(1, 0, 3);
  EXPECT_EQ(Cells(1), (std::vector<int>{2, 8, 14}));
}

// Follows one paid tip to its end: click, search spread over frames, payment, two guided steps,
// then the red block leaving. A wrong drag on the way must neither drop the step nor charge again.
TEST_F(EscapeWindowTest, ATipSearchesWhileTheCoverShowsThenGuidesOneStepAtATimeAndIsPaidOnce) {
  game::CharModel::inst().AddGold(500);
  EscapeWindow* w = Play(TwoSteps());
  ASSERT_NE(w, nullptr);
  UIEscapeFrame* f = w->frame();
  f->frmButtons->comAdTips->FireClick();
  ASSERT_TRUE(w->solving());
  EXPECT_TRUE(f->frmSolving->visible());
  EXPECT_FALSE(f->touchable());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0) << "paid only for an answer";
  // The search advances as frames pass. The bound of 100 turns one that does not end into a failed
  // assert instead of a hang.
  for (int i = 0; i < 100 && w->solving(); ++i) driver_->Step();
  ASSERT_FALSE(w->solving());
  EXPECT_FALSE(f->frmSolving->visible());
  EXPECT_TRUE(f->touchable());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
  // A step is block index, cell count, direction. C is three long, so it must drop three cells to
  // leave the red row, and D has to give up cell 20 first.
  ASSERT_EQ(w->solveSteps(), (std::vector<SolveStep>{{2, 1, EscapeDirection::Left}, {1, 3, EscapeDirection::Down}}));

  // Step 1: the ghost of D one cell left, under the blocks; only D moves; no reset, no tip.
  ASSERT_NE(w->guider(), nullptr);
  EXPECT_EQ(w->guider()->targetCells(), (std::vector<int>{18, 19}));
  EXPECT_EQ(w->playFrame()->room->GetChildIndex(w->guider()), 0);
  EXPECT_FLOAT_EQ(w->guider()->comEscaper->alpha(), 0.4f);
  // The remaining steps fit just the board they were worked out on, so blocks not named in the
  // current step are locked.
  for (int i : {0, 1, 2}) EXPECT_EQ(w->EscaperView(i)->draggable(), i == 2) << i;
  EXPECT_FALSE(f->frmButtons->btnReset->enabled());
  EXPECT_FALSE(f->frmButtons->comAdTips->enabled());
  EXPECT_TRUE(w->guiding());
  EXPECT_EQ(Page(f->comArrow->ctrlType), static_cast<int>(ArrowType::Arrow));
  EXPECT_EQ(Page(f->comArrow->ctrlDirection), static_cast<int>(EscapeDirection::Left));
  Step(0.3f);
  EXPECT_TRUE(f->comArrow->visible());

  DragBlock(1, 0, 1);  // not the step's block: it stays
  EXPECT_EQ(Cells(1), (std::vector<int>{2, 8, 14}));
  DragBlock(2, 1, 0);  // the wrong way: the guide starts again from there
  // D went from {19, 20} to {20, 21} and is now two cells from its target; the step stays in the
  // list, and the next correct drag has to cover both.
  EXPECT_EQ(Cells(2), (std::vector<int>{20, 21}));
  EXPECT_EQ(w->solveSteps().size(), 2u);
  EXPECT_EQ(Page(f->comArrow->ctrlDirection), static_cast<int>(EscapeDirection::Left));
  DragBlock(2, -2, 0);
  EXPECT_EQ(Cells(2), (std::vector<int>{18, 19}));

  // Step 2: C three cells down.
  ASSERT_EQ(w->solveSteps().size(), 1u);
  ASSERT_NE(w->guider(), nullptr);
  EXPECT_EQ(w->guider()->targetCells(), (std::vector<int>{20, 26, 32}));
  EXPECT_EQ(Page(f->comArrow->ctrlDirection), static_cast<int>(EscapeDirection::Down));
  DragBlock(1, 0, 3);
  // The list ends once the way is clear; the red block's own move is not a step here, unlike in
  // the tutorial.
  EXPECT_TRUE(w->solveSteps().empty());
  EXPECT_EQ(w->guider(), nullptr);
  EXPECT_FALSE(w->guiding());
  for (int i : {0, 1, 2}) EXPECT_TRUE(w->EscaperView(i)->draggable()) << i;
  EXPECT_TRUE(f->frmButtons->btnReset->enabled());
  EXPECT_FALSE(f->frmButtons->comAdTips->enabled()) << "the way is clear";
  DragBlock(0, 0.3f, 0, false);
  EXPECT_TRUE(w->escaped());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
}

// A fills column 3 from top to bottom and so cannot slide, and it crosses the red row at cell 15.
// The search has to finish without an answer, after which the window must hand the board back.
TEST_F(EscapeWindowTest, ABoardWithNoWayOutSaysSoAndChargesNothing) {
  game::CharModel::inst().AddGold(500);
  const int gold = game::CharModel::inst().gold;
  EscapeWindow* w = Play(NoWayOut());
  ASSERT_NE(w, nullptr);
  w->frame()->frmButtons->comAdTips->FireClick();
  for (int i = 0; i < 100 && w->solving(); ++i) driver_->Step();
  ASSERT_FALSE(w->solving());
  driver_->Step(2);
  ASSERT_TRUE(WindowManager::Opened(WindowId::CONFIRM));
  auto* confirm = dynamic_cast<game::UIConfirmWindow*>(WindowManager::Get(WindowId::CONFIRM)->contentPane());
  ASSERT_TRUE(confirm && confirm->txtContent);
  EXPECT_NE(confirm->txtContent->text().find("no solution"), std::string::npos) << confirm->txtContent->text();
  EXPECT_TRUE(w->solveSteps().empty());
  EXPECT_FALSE(w->hasWaitingPayment()) << "the payment is dropped, not kept for a later escape";
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0);
  EXPECT_EQ(game::CharModel::inst().gold, gold);
  EXPECT_TRUE(w->frame()->touchable()) << "free play goes on";
  EXPECT_FALSE(w->frame()->frmSolving->visible());
}

// The tips button is disabled on a clear board, but the message does not pass through the button.
// No search may be running even before the next frame.
TEST_F(EscapeWindowTest, AFreeTipOnABoardAlreadyClearLeavesTheWindowInFreePlay) {
  EscapeWindow* w = Play(OneStep());
  ASSERT_NE(w, nullptr);
  DragBlock(1, 0, -1);
  ASSERT_TRUE(Model().CanEscape());
  Message::Send(MsgType::FREE_USE_TIP);
  EXPECT_FALSE(w->solving());
  EXPECT_TRUE(w->frame()->touchable());
  EXPECT_FALSE(w->frame()->frmSolving->visible());
  DragBlock(0, 0.2f, 0, false);
  EXPECT_TRUE(w->escaped());
}

TEST_F(EscapeWindowTest, AFreeTipGuidesWithoutCharging) {
  EscapeWindow* w = Play(OneStep());
  ASSERT_NE(w, nullptr);
  Message::Send(MsgType::FREE_USE_TIP);
  for (int i = 0; i < 100 && w->solving(); ++i) driver_->Step();
  EXPECT_EQ(w->solveSteps(), (std::vector<SolveStep>{{1, 1, EscapeDirection::Up}}));
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0);
}

TEST_F(EscapeWindowTest, TheFirstLevelGuidesItsAnswerWithTheFingerAndEndsWithTheRedBlockThreeCellsRight) {
  // EASY stage 1 is what makes this the tutorial; Play writes OneStep in its place so that the
  // answer is known.
  EscapeWindow* w = Play(OneStep(), GameMode::EASY, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isTutorial());
  EXPECT_FALSE(w->frame()->frmSolving->visible()) << "no cover in the tutorial";
  for (int i = 0; i < 100 && w->solving(); ++i) driver_->Step();
  // The list goes on past clearing the way: after A's step the red block gets its own, from {12,
  // 13} to {15, 16}.
  ASSERT_EQ(w->solveSteps(), (std::vector<SolveStep>{{1, 1, EscapeDirection::Up}, {0, 3, EscapeDirection::Right}}));
  UIEscapeFrame* f = w->frame();
  EXPECT_EQ(Page(f->comArrow->ctrlType), static_cast<int>(ArrowType::Finger));
  EXPECT_EQ(Page(f->comArrow->ctrlDirection), static_cast<int>(EscapeDirection::Up));
  DragBlock(1, 0, -1);
  ASSERT_EQ(w->solveSteps().size(), 1u);
  EXPECT_EQ(w->guider()->targetCells(), (std::vector<int>{15, 16}));
  EXPECT_EQ(Page(f->comArrow->ctrlType), static_cast<int>(ArrowType::Finger));
  EXPECT_EQ(Page(f->comArrow->ctrlDirection), static_cast<int>(EscapeDirection::Right));
  // Half a cell is enough although the step names three, since a drag toward a clear exit releases
  // the red block at once.
  DragBlock(0, 0.5f, 0, false);
  EXPECT_TRUE(w->escaped());
  Step(1.2f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::ESCAPE, 1, 1).has_value());
}

TEST_F(EscapeWindowTest, ClosingTheWindowWhileATipIsSearchedStopsTheSearchAndChargesNothing) {
  game::CharModel::inst().AddGold(500);
  const int gold = game::CharModel::inst().gold;
  EscapeWindow* w = Play(TwoSteps());
  ASSERT_NE(w, nullptr);
  w->frame()->frmButtons->comAdTips->FireClick();
  ASSERT_TRUE(w->solving());
  // FireClick reaches the button although the frame takes no touches during a search. Had the
  // search gone on, the frames below would show it as a payment or a confirm window.
  w->frame()->frmButtons->btnHome->FireClick();
  driver_->Step(3);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  EXPECT_FALSE(WindowManager::Opened(WindowId::CONFIRM));
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0);
  EXPECT_EQ(game::CharModel::inst().gold, gold);
}

// Back goes to the stage grid, whereas the home button in the test before goes to the lobby.
TEST_F(EscapeWindowTest, TheBackMessageLeavesForTheStageGrid) {
  EscapeWindow* w = Play(OneStep());
  ASSERT_NE(w, nullptr);
  Message::Send(MsgType::BACK_MENU_CLICK);
  driver_->Step(3);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
}

}  // namespace
}  // namespace escape_test

namespace escape_test {
namespace {

// No listed stage may have more blocks than the board on show, so adding a fuller level fails this
// test until the showcase is changed too.
TEST_F(EscapeWindowTest, TheShowcaseBringsUpTheListedBoardWithTheMostBlocks) {
  const game::Showcase* show = nullptr;
  for (const auto& s : game::Showcases())
    if (s.name == "escape-board") show = &s;
  ASSERT_NE(show, nullptr);
  show->open();
  bool ready = false;
  // The assignment sits in the condition, so readiness is asked before each frame and the last
  // answer is kept for the assert below.
  for (int i = 0; i < 120 && !(ready = show->ready()); ++i) driver_->Step();
  ASSERT_TRUE(ready);
  const size_t shown = Model().GetEscapers().size();
  // Every stage the test catalogue lists, read from the shipped pack.
  for (int tier = 0; tier < 2; ++tier)
    for (int stage = 1; stage <= 10; ++stage) {
      const auto level = EscapeIO::LoadLevel(tier + 1, stage);
      // A listed level that does not load fails the test rather than being skipped.
      ASSERT_TRUE(level.has_value());
      EXPECT_LE(level->cellData.size(), shown) << tier + 1 << "_" << stage;
    }
}

}  // namespace
}  // namespace escape_test
