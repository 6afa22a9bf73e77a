// The Moonie window played headless: the start path, the board's layout, slides played
// cell by cell, painting and completion, reset with its counters, hints replaying the
// stored solution five turns at a time, the finger guide, the colour table, closing
// mid-slide, and the looks (skins and themes) as screenshots.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/time/time_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/showcase.h"
#include "lobby/stage_model.h"
#include "moonie_window_fixture.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/native_drawables.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"
#include "ui/Common/common_views.h"

namespace moonie_test {
namespace {

using game::Message;
using game::MsgType;

// Counts only lines of exactly this level, each match adding true as 1, so a warning never counts
// as an error. Callers build a new capture before the action they judge.
int Count(const platform::LogCapture& log, platform::LogLevel level) {
  int n = 0;
  for (const auto& line : log.lines()) n += line.level == level;
  return n;
}

// Channels match when they differ by less than 0.01, about two and a half steps of 255. That
// absorbs the rounding of byte values divided by 255 but still tells the skins apart. Alpha must
// match as well.
bool SameColor(platform::Color a, platform::Color b) {
  auto near = [](float x, float y) { return std::abs(x - y) < 0.01f; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// Dereferences the view and its image unchecked, so x and y must name a cell that has a view.
platform::Color ColorOf(MooniePlayWindow* w, int x, int y) { return w->Lattice(x, y)->image->color(); }

// Counts what the views show instead of asking the window for its own tally, so a test can hold
// this against walkNum() and notice when the two drift apart. Cells without a view are skipped.
// The start is already shown, so a freshly reset board gives 1.
int PaintedViews(MooniePlayWindow* w) {
  int n = 0;
  for (int x = 0; x < w->board()->Width(); ++x)
    for (int y = 0; y < w->board()->Height(); ++y)
      if (UIMapLattice* v = w->Lattice(x, y); v && v->type == 2 && v->onShow) ++n;
  return n;
}

// Each bad level is a good Loop with one rule broken, so a refusal can only come from that rule.
// The good level runs last through the same steps and shows that the refusals before it left
// nothing behind that stops a level from opening.
TEST_F(MoonieWindowTest, ALevelThatCannotBeBuiltOpensNothingAndLeadsBackToItsStageGrid) {
  MoonieLevelData noRing = Loop();
  noRing.levelData[0] = 2;
  MoonieLevelData twoStarts = Loop();
  twoStarts.levelData[8] = 9;
  MoonieLevelData oddCount = Loop();
  oddCount.levelData.insert(oddCount.levelData.begin(), 1);
  MoonieLevelData badCode = Loop();
  badCode.levelData[9] = 5;
  struct Case {
    const char* what;
    int stage;
    std::string text;
    bool opens;
  } cases[] = {
      {"missing level", 99, "", false},
      {"not JSON", 4, "{", false},
      {"no wall ring", 5, noRing.ToJson(), false},
      {"two starts", 6, twoStarts.ToJson(), false},
      {"count - 1 not a multiple of W", 7, oddCount.ToJson(), false},
      {"a code other than 1, 2, 9", 8, badCode.ToJson(), false},
      {"good level", 3, Loop().ToJson(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.text.empty()) WriteLevel(GameMode::NORMAL, c.stage, c.text);
    // A new capture for every case keeps the expected single error line from being mixed with
    // those of earlier cases.
    platform::LogCapture log;
    // The counter keeps growing over the loop, so each case compares it with its value just before
    // joining: one more for an opened level, unchanged for a refused one.
    const int enteredBefore = entered;
    Join(GameMode::NORMAL, c.stage);
    Step(0.3f);
    if (c.opens) {
      ASSERT_NE(Window(), nullptr);
      EXPECT_NE(Window()->board(), nullptr);
      EXPECT_EQ(Count(log, platform::LogLevel::Error), 0);
      EXPECT_EQ(entered, enteredBefore + 1);
    } else {
      EXPECT_EQ(Window(), nullptr);
      EXPECT_EQ(Count(log, platform::LogLevel::Error), 1) << "one line names the fault";
      EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE)) << "back to the stage grid";
      EXPECT_EQ(entered, enteredBefore);
    }
    // The next case must start with no window open. Otherwise its check for the stage grid could
    // pass on the grid this case left behind.
    WindowManager::CloseAllWindow();
    driver_->Step();
  }
}

TEST_F(MoonieWindowTest, TheBoardIsLaidOutFromTheLevelWithTheFrameAsThinStrips) {
  MooniePlayWindow* w = Play(Zigzag());
  ASSERT_NE(w, nullptr);
  // 9 x 9: 504 / 7 = 72, 72 x 7 = 504 fits 586.
  EXPECT_FLOAT_EQ(w->floSize(), 72.0f);
  // The board is centred in an area of 640 by 720: 9 cells of 72 make 648, so x0 is -4 and y0 is
  // 36. The start at (1, 1) therefore lies at (68, 108), and the outer columns reach 4 units past
  // each side.
  const float s = 72, x0 = (640 - s * 9) / 2, y0 = (720 - s * 9) / 2;
  UIMapLattice* start = w->Lattice(1, 1);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->parent(), w->frame()->frmPlayArea);
  EXPECT_FLOAT_EQ(start->x(), x0 + s);
  EXPECT_FLOAT_EQ(start->y(), y0 + s);
  EXPECT_FLOAT_EQ(start->width(), s);
  EXPECT_TRUE(start->onShow);
  EXPECT_FALSE(start->shadow->visible());
  EXPECT_TRUE(SameColor(ColorOf(w, 1, 1), w->colorLattice())) << "the start wears the skin's paint";
  EXPECT_FALSE(w->frame()->frmFinish->visible()) << "the shine waits for the finish";
  EXPECT_TRUE(SameColor(ColorOf(w, 2, 1), MooniePlayWindow::kUnpainted));
  // Four rows of 7 cells and the 3 single cells that join them make 28 + 3 = 31 walkable cells.
  // The start counts as walked from the beginning, hence 1 below.
  EXPECT_EQ(w->allOnMoveNum(), 31);
  EXPECT_EQ(w->walkNum(), 1);
  EXPECT_EQ(w->latPlayer(), start);
  EXPECT_FLOAT_EQ(w->player()->x(), start->x());
  EXPECT_EQ(w->player()->parent(), w->frame()->frmPlayAreaNoMove);
  EXPECT_EQ(w->frame()->frmPlayAreaNoMove->GetChildAt(w->frame()->frmPlayAreaNoMove->numChildren() - 1), w->player())
      << "the piece above the walls";

  // w and h are the expected size of the view, dy its offset from the top of its cell. For the top
  // row dy is 72 - 10 = 62: the strip begins at 36 + 62 = 98 and ends at 108, exactly where the
  // first walkable row begins. The bottom row needs no offset, since its upper edge already
  // touches the board.
  struct Wall {
    const char* what;
    int x, y;
    float w, h, dy;
    bool shadow;
  } walls[] = {
      {"first column", 0, 4, s, s, 0, true},
      {"inner wall", 3, 2, s, s, 0, true},
      {"top row: a strip on its lower edge", 4, 0, s, 10, s - 10, true},
      {"last column", 8, 4, 10, s, 0, false},
      {"bottom row", 4, 8, s, 10, 0, false},
      {"bottom-right corner", 8, 8, 10, 10, 0, false},
      {"top-right corner: where the strips meet", 8, 0, 10, 10, s - 10, false},
  };
  for (const Wall& c : walls) {
    SCOPED_TRACE(c.what);
    UIMapLattice* v = w->Lattice(c.x, c.y);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->type, 1);
    EXPECT_EQ(v->parent(), w->frame()->frmPlayAreaNoMove);
    EXPECT_FLOAT_EQ(v->width(), c.w);
    EXPECT_FLOAT_EQ(v->height(), c.h);
    EXPECT_FLOAT_EQ(v->y(), y0 + s * static_cast<float>(c.y) + c.dy);
    EXPECT_EQ(v->shadow->visible(), c.shadow);
  }
}

// The first half goes through pointer input to find the drag limit, the second calls the window's
// Swipe() directly to watch a slide's timing. A reset between them brings the piece back to the
// start.
TEST_F(MoonieWindowTest, ASlidePaintsOneCellEveryStepAndABlockedSwipeDoesNothing) {
  MooniePlayWindow* w = Play(Zigzag());
  ASSERT_NE(w, nullptr);
  Swipe(D::UP);  // a wall above the start
  Step(0.2f);
  EXPECT_FALSE(w->onMove());
  EXPECT_EQ(w->walkNum(), 1);
  EXPECT_EQ(w->latPlayer(), w->Lattice(1, 1));

  // A drag of exactly 10 pixels does nothing; one more pixel slides.
  const platform::Vec2 from{320, 560};
  // The finger stays down through all the moves below, so each is judged as part of one drag: 10
  // across, then 10 on both axes, and at last 11 across, which is the first to pass the limit.
  driver_->PointerDown(from);
  driver_->Step();
  driver_->PointerMove({from.x + 10, from.y + 3});
  driver_->Step();
  EXPECT_FALSE(w->onMove());
  EXPECT_EQ(w->walkNum(), 1);
  driver_->PointerMove({from.x + 10, from.y + 10});
  driver_->Step();
  EXPECT_FALSE(w->onMove()) << "equal axes count as vertical: 10 down is not enough either";
  driver_->PointerMove({from.x + 11, from.y + 3});
  driver_->Step();
  EXPECT_TRUE(w->onMove());
  driver_->PointerUp({from.x + 11, from.y + 3});
  Step(0.3f);
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 1));
  w->OnClickAgain();
  Step(0.6f);
  ASSERT_EQ(w->walkNum(), 1);
  // Read after the reset above, which counts as one itself. The comparison at the end then shows
  // that slides add none.
  const int resetsBefore = game::GamePlayMonitor::resetCount();

  // From (1, 1) the slide enters six cells, so walkNum goes from 1 to 7. The first cell is taken
  // inside the call, the others follow with time.
  w->Swipe(D::RIGHT);
  EXPECT_TRUE(w->onMove());
  EXPECT_EQ(w->walkNum(), 2) << "the first cell at once";
  EXPECT_EQ(w->latPlayer(), w->Lattice(2, 1));
  // Had this swipe been queued, it would have run from (7, 1) down to (7, 3) once the first slide
  // ended. That is why (7, 3) is checked for the unpainted colour below.
  w->Swipe(D::DOWN);  // ignored while the slide runs
  // Short enough to catch the piece between the second cell and the wall. The further 0.2 seconds
  // must then cover the rest, so a slower pace per cell would break the checks that follow.
  driver_->StepSeconds(0.05f);
  EXPECT_GT(w->walkNum(), 2);
  EXPECT_LT(w->walkNum(), 7) << "still on its way";
  Step(0.2f);
  EXPECT_FALSE(w->onMove());
  EXPECT_EQ(w->walkNum(), 7);
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 1));
  EXPECT_FLOAT_EQ(w->player()->x(), w->Lattice(7, 1)->x());
  for (int x = 1; x <= 7; ++x) EXPECT_TRUE(SameColor(ColorOf(w, x, 1), w->colorLattice())) << x;
  EXPECT_TRUE(SameColor(ColorOf(w, 7, 3), MooniePlayWindow::kUnpainted)) << "the down slide was never made";
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), resetsBefore);
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), 0) << "slides never feed the wheel";
}

// Swipes are taken from pointer moves and not from the release, so one touch can give several
// slides. The piece must reach the wall before the second group of moves, because swipes are
// dropped while it runs.
TEST_F(MoonieWindowTest, HoldingTheFingerDownMakesASlideForEachFurtherDrag) {
  MooniePlayWindow* w = Play(Zigzag());
  ASSERT_NE(w, nullptr);
  const platform::Vec2 from{320, 560};
  driver_->PointerDown(from);
  driver_->Step();
  // Each move is 15 pixels on from the last, more than the 10 that are ignored. The first starts
  // the slide; the later ones find the piece moving or already against the wall and change
  // nothing.
  for (int i = 1; i <= 4; ++i) {
    driver_->PointerMove({from.x + 15.0f * static_cast<float>(i), from.y});
    driver_->Step();
  }
  Step(0.3f);
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 1));
  // A little further right is no new slide (blocked), then down from where it stood.
  for (int i = 1; i <= 4; ++i) {
    driver_->PointerMove({from.x + 60, from.y + 15.0f * static_cast<float>(i)});
    driver_->Step();
  }
  Step(0.3f);
  driver_->PointerUp({from.x + 60, from.y + 60});
  driver_->Step();
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 3)) << "two slides in one touch";
}

// Loop is painted by four slides, so solved() must stay false through three of them and turn true
// with the fourth. After that the window keeps onMove() true for good, which is how a finished
// board refuses swipes, hints and resets alike without a separate lock.
TEST_F(MoonieWindowTest, TheLastSlideCompletesTheLevelOnceLocksTheBoardAndShinesOverIt) {
  MooniePlayWindow* w = Play(Loop());
  ASSERT_NE(w, nullptr);
  for (D d : {D::RIGHT, D::UP, D::LEFT}) {
    SwipeAndSettle(d);
    EXPECT_FALSE(w->solved());
  }
  EXPECT_FALSE(game::GamePlayMonitor::finishPending());
  SwipeAndSettle(D::DOWN);
  EXPECT_TRUE(w->solved());
  EXPECT_TRUE(w->onMove()) << "no more input";
  EXPECT_EQ(w->walkNum(), w->allOnMoveNum());
  EXPECT_EQ(PaintedViews(w), w->allOnMoveNum());
  EXPECT_EQ(w->finishShines(), 1);
  EXPECT_TRUE(w->frame()->frmFinish->visible());
  EXPECT_TRUE(w->frame()->frmFinish->imgMask->texture() != nullptr) << "the shine is clipped to the painted board";
  EXPECT_FALSE(w->frame()->frmPlayArea->paintingMode());
  EXPECT_FALSE(w->OnClickHint()) << "nothing to charge on a solved board";
  // The free hint arrives as a message and does not pass through OnClickHint(), so the solved
  // board has to refuse it on this route as well.
  Message::Send(MsgType::FREE_USE_TIP);
  Step(1.0f);
  EXPECT_EQ(w->walkNum(), w->allOnMoveNum()) << "a free hint does not reset a solved board";
  // The finish window comes up with a delay, leaving time for the shine. Some 2.5 seconds after
  // the last slide it must be open and the record stored.
  Step(1.5f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::MOONIE, 2, 3).has_value());
}

// Only the first press finds a painted board. The other five fold in one that is already at its
// start, and they count all the same.
TEST_F(MoonieWindowTest, ResetFoldsTheBoardInAndEveryThirdPressFeedsTheWheel) {
  MooniePlayWindow* w = Play(Zigzag());
  ASSERT_NE(w, nullptr);
  SwipeAndSettle(D::RIGHT);
  SwipeAndSettle(D::DOWN);
  ASSERT_GT(w->walkNum(), 1);
  for (int press = 1; press <= 6; ++press) {
    SCOPED_TRACE(press);
    w->OnClickAgain();
    EXPECT_TRUE(w->onMove());
    EXPECT_TRUE(w->frame()->tReset->playing());
    // If this press were taken, resetNum() would advance by two in each round and the total at the
    // end would be 12 instead of 6.
    w->OnClickAgain();  // a press while it plays is ignored
    Step(0.6f);
    EXPECT_FALSE(w->onMove());
    EXPECT_EQ(w->walkNum(), 1);
    EXPECT_EQ(PaintedViews(w), 1);
    EXPECT_EQ(w->latPlayer(), w->Lattice(1, 1));
    EXPECT_TRUE(SameColor(ColorOf(w, 1, 1), w->colorLattice())) << "the start wears the new skin";
    EXPECT_TRUE(w->trailShown());
    // The counter runs 1, 2, 0, 1, 2, 0 over the six presses, and the wheel is fed at each return
    // to 0.
    EXPECT_EQ(w->tryCounter().resetNum(), press % 3);
    EXPECT_EQ(game::RouletteModel::inst().tryCount(), press % 3 == 0 ? 3 : 0);
    // Clearing the wheel here makes each round stand alone: press 3 leaves 3 tries, and without
    // this presses 4 and 5 would still read 3 where 0 is expected.
    game::RouletteModel::inst().SetTryCount(0);
  }
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 6);
  SwipeAndSettle(D::RIGHT);
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 1)) << "the board plays again from the start";
}

// The stored path has 31 cells, indices 0 to 30, and turns at (7, 1), (7, 3), (1, 3), (1, 5), (7,
// 5) and (7, 7), which are indices 6, 8, 14, 16, 22 and 24. The first hint ends at the fifth of
// these, index 22; the second goes on from there to index 30 and solves the board.
TEST_F(MoonieWindowTest, HintsReplayTheStoredSolutionFiveTurnsAtATimeAndContinueEachOther) {
  MooniePlayWindow* w = Play(Zigzag());
  ASSERT_NE(w, nullptr);
  SwipeAndSettle(D::RIGHT);
  ASSERT_TRUE(w->OnClickHint());
  EXPECT_FALSE(w->OnClickHint()) << "no second hint while one plays";
  Step(0.15f);
  EXPECT_EQ(w->walkNum(), 1) << "the player's own slide is discarded";
  // The replay starts 0.7 s after the request and pauses 0.5 s at each turn; the
  // board stays locked from the request on, also once the fold has opened again.
  Step(0.4f);
  // About 0.55 seconds after the request the fold is over but the replay has not begun. In this
  // gap only the hint's own lock keeps the player out.
  EXPECT_FALSE(w->frame()->tReset->playing());
  EXPECT_TRUE(w->onMove());
  // A swipe that got through would paint (2, 1) within the call and raise walkNum to 2, so the 1
  // below proves that the lock holds.
  w->Swipe(D::RIGHT);
  EXPECT_EQ(w->walkNum(), 1);
  Step(0.2f);
  EXPECT_TRUE(w->onMove());
  Step(4.0f);
  EXPECT_FALSE(w->onMove());
  // Stopped at the fifth turn, (7, 5): index 22 of the stored cells.
  EXPECT_EQ(w->hintShown(), 22);
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 5));
  // The 22 cells shown by the hint and the start, which is index 0 of the path.
  EXPECT_EQ(w->walkNum(), 23);
  EXPECT_FALSE(w->solved());

  SwipeAndSettle(D::LEFT);  // the player's own slide, discarded again by the next hint
  ASSERT_TRUE(w->OnClickHint());
  // Too early for the second replay to have painted anything, so the 23 cells seen here come from
  // the restore alone and not from new steps.
  Step(0.25f);
  EXPECT_EQ(w->walkNum(), 23) << "earlier hint cells restored at once";
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 5));
  Step(3.0f);
  EXPECT_TRUE(w->solved());
  EXPECT_EQ(w->hintShown(), 30);
}

// A hint with nothing to show must cost neither a tip nor gold, and must not lock the board. The
// two stages differ in how they say so: a level without a solution is silent, one with a broken
// solution warns. Both still open, since only faults of the board itself refuse a level.
TEST_F(MoonieWindowTest, TheHintButtonChargesOnlyAHintThatShowsSomething) {
  // With plenty of gold, an unchanged balance cannot be explained by the player being unable to
  // pay.
  game::CharModel::inst().AddGold(5000);
  MoonieLevelData noSolution = Zigzag();
  noSolution.pathInfo.clear();
  WriteLevel(GameMode::NORMAL, 4, noSolution.ToJson());
  MoonieLevelData badSolution = Zigzag();
  // Index 3 of the path would be (4, 1). Going from (3, 1) to (5, 5) changes both axes, which no
  // single step can do.
  badSolution.pathInfo[3] = {5, 5};  // no orthogonal step
  WriteLevel(GameMode::NORMAL, 5, badSolution.ToJson());
  struct Case {
    const char* what;
    int stage;
    bool charged;
    bool warning;
  } cases[] = {
      {"no stored solution", 4, false, false},
      {"a stored solution that cannot be replayed", 5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::LogCapture log;
    Join(GameMode::NORMAL, c.stage);
    Step(0.5f);
    MooniePlayWindow* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Count(log, platform::LogLevel::Warning) > 0, c.warning);
    const int tips = game::GamePlayMonitor::tipCount();
    const int gold = game::CharModel::inst().gold;
    gui::GObject* button = w->frame()->frmBottomArea->comAdTips;
    // A tap on the middle of the button runs the whole way from input to charge, which a direct
    // call to OnClickHint() might cut short.
    driver_->Tap(button->LocalToGlobal({button->width() / 2, button->height() / 2}));
    Step(1.0f);
    EXPECT_EQ(game::GamePlayMonitor::tipCount(), tips);
    EXPECT_EQ(game::CharModel::inst().gold, gold);
    EXPECT_FALSE(w->onMove());
    // A refused hint is no replay, so it must not count towards the fruitless ones that feed the
    // wheel.
    EXPECT_EQ(w->tryCounter().stepNoNum(), 0);
    WindowManager::CloseAllWindow();
    driver_->Step();
  }

  // A good one is charged once; after the whole solution, nothing more to show.
  MooniePlayWindow* w = Play(Loop(), GameMode::NORMAL, 6);
  ASSERT_NE(w, nullptr);
  const int tips = game::GamePlayMonitor::tipCount();
  gui::GObject* button = w->frame()->frmBottomArea->comAdTips;
  driver_->Tap(button->LocalToGlobal({button->width() / 2, button->height() / 2}));
  Step(0.3f);
  // Read 0.3 seconds after the tap, before the replay starts: the charge is made with the request
  // and not when the hint ends.
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), tips + 1);
  EXPECT_TRUE(w->onMove());
}

// Free hints skip the check that OnClickHint() makes for something left to show, so they still
// fold the board in and restore it when the solution is used up. Such replays paint nothing new
// and are the ones counted here.
TEST_F(MoonieWindowTest, AFreeHintIsIgnoredWhileTheBoardMovesAndReplaysThatPaintNothingFeedTheWheel) {
  // Only the first two slides are stored: once they are shown, hints paint nothing new.
  MoonieLevelData partial = Zigzag();
  // These two slides give 9 cells, indices 0 to 8, ending at (7, 3). That is where the 8 of
  // hintShown() and the 9 of walkNum() below come from.
  partial.SetSolution(CellsOfSwipes(partial, {D::RIGHT, D::DOWN}));
  MooniePlayWindow* w = Play(partial);
  ASSERT_NE(w, nullptr);
  w->Swipe(D::RIGHT);
  ASSERT_TRUE(w->onMove());
  Message::Send(MsgType::FREE_USE_TIP);
  EXPECT_FALSE(w->frame()->tReset->playing()) << "no hint over a running slide";
  Step(0.3f);
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 1));
  EXPECT_EQ(w->walkNum(), 7);

  const int tips = game::GamePlayMonitor::tipCount();
  // The player has already painted the first slide, but the hint resets the board first. All 8
  // cells are therefore painted anew and the replay does not count as fruitless.
  Message::Send(MsgType::FREE_USE_TIP);
  Step(2.0f);
  EXPECT_EQ(w->latPlayer(), w->Lattice(7, 3));
  EXPECT_EQ(w->hintShown(), 8);
  EXPECT_EQ(w->tryCounter().stepNoNum(), 0) << "that one painted the slides again";
  EXPECT_FALSE(w->OnClickHint()) << "nothing left to show: not charged";
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    Message::Send(MsgType::FREE_USE_TIP);
    Step(1.2f);
    EXPECT_FALSE(w->onMove());
    EXPECT_EQ(w->walkNum(), 9) << "reset and restored";
    // The counter goes 1, 2, 0, and the third fruitless replay puts 3 tries on the wheel at the
    // moment it returns to 0.
    EXPECT_EQ(w->tryCounter().stepNoNum(), i % 3);
    EXPECT_EQ(game::RouletteModel::inst().tryCount(), i == 3 ? 3 : 0);
  }
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), tips) << "free hints are not charged";
}

// The guide moves from step 1 to 4 through RIGHT, UP, LEFT and DOWN, and step 5 means it is over.
// The same four slides solve Loop, so following the hand to its end also finishes the stage.
TEST_F(MoonieWindowTest, TheFingerGuideOnTheFirstEasyStageAcceptsOnlyTheSwipeItShows) {
  MooniePlayWindow* w = Play(Loop(), GameMode::EASY, 1);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->needFingerGuide());
  EXPECT_EQ(w->guideStep(), 1);
  ASSERT_NE(w->guideFinger(), nullptr);
  EXPECT_EQ(w->guideFinger()->parent(), w->frame()->frmPlayAreaNoMove);
  EXPECT_FALSE(w->guideFinger()->touchable());
  EXPECT_FLOAT_EQ(w->guideFinger()->y(), 500);
  Step(1.0f);
  EXPECT_GT(w->guideFinger()->x(), 200) << "the hand shows the swipe";
  Shot("moonie_guide");

  SwipeAndSettle(D::UP);
  EXPECT_EQ(w->guideStep(), 1) << "not the swipe it shows";
  // Guide step and walked cells both stay at 1: a swipe the hand does not show moves neither the
  // guide nor the piece.
  EXPECT_EQ(w->walkNum(), 1);
  SwipeAndSettle(D::RIGHT);
  EXPECT_EQ(w->guideStep(), 2);
  EXPECT_FLOAT_EQ(w->guideFinger()->x(), 300) << "on to the UP demonstration";
  SwipeAndSettle(D::UP);
  SwipeAndSettle(D::LEFT);
  EXPECT_EQ(w->guideStep(), 4);

  // A reset restarts the guide from its first step.
  w->OnClickAgain();
  Step(0.6f);
  EXPECT_EQ(w->guideStep(), 1);
  // Runs the guide again from the start. If the reset had left it at step 4, it would wait for
  // DOWN and refuse RIGHT.
  for (D d : {D::RIGHT, D::UP, D::LEFT, D::DOWN}) SwipeAndSettle(d);
  EXPECT_EQ(w->guideStep(), 5);
  EXPECT_EQ(w->guideFinger(), nullptr) << "the hand goes after the last step";
  EXPECT_TRUE(w->solved());

  // Stage 3 of EASY has no guide.
  WindowManager::CloseAllWindow();
  driver_->Step();
  w = Play(Loop(), GameMode::EASY, 3);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->needFingerGuide());
  EXPECT_EQ(w->guideFinger(), nullptr);
}

TEST_F(MoonieWindowTest, TheColourTableIsReadAfreshOnEveryEntryAndAShortOneFallsBackToTheBuiltInSkins) {
  MooniePlayWindow* w = Play(Zigzag());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(MoonieModel::inst().allColorLattice.size(), 5u);
  EXPECT_EQ(MoonieModel::inst().allColorLattice[1], (MoonieColor{10, 250, 10, 255})) << "empty lines skipped";
  // The expected colours in table order, so that skin() can index them. The same number picks the
  // paint and the page of the piece's image, and both are checked because they must stay in step.
  const std::vector<platform::Color> skins{{250 / 255.f, 10 / 255.f, 10 / 255.f},
                                           {10 / 255.f, 250 / 255.f, 10 / 255.f},
                                           {10 / 255.f, 10 / 255.f, 250 / 255.f},
                                           {250 / 255.f, 250 / 255.f, 10 / 255.f},
                                           {10 / 255.f, 250 / 255.f, 250 / 255.f}};
  EXPECT_TRUE(SameColor(w->colorLattice(), skins[static_cast<size_t>(w->skin())]));
  EXPECT_EQ(w->player()->imageType->selectedIndex(), w->skin());

  // One load per entry and still five colours: the table is replaced on entry, not appended to.
  // Appending would give ten here and push skin() past the piece's images.
  const int loads = MoonieManager::inst().loadCount();
  Play(Zigzag(), GameMode::NORMAL, 4);
  EXPECT_EQ(MoonieModel::inst().allColorLattice.size(), 5u) << "a second entry does not stack a second copy";
  EXPECT_EQ(MoonieManager::inst().loadCount(), loads + 1);
  EXPECT_NE(MoonieModel::inst().cilMove, nullptr) << "the move sound, loaded once";

  platform::LogCapture log;
  // A name and four numbers make a valid line. The second line has too few fields and the third a
  // letter for a number, which leaves one colour for five skins. The built-in table then replaces
  // it whole, the one good line included.
  WriteColors("a,1,2,3,4\nb,1,2\nc,x,2,3,4\n");
  w = Play(Zigzag(), GameMode::NORMAL, 5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(MoonieModel::inst().allColorLattice, DefaultColors());
  EXPECT_GE(Count(log, platform::LogLevel::Warning), 3) << "two malformed lines and the fallback";
  EXPECT_EQ(Count(log, platform::LogLevel::Error), 0);
}

// The slide is running when the window closes, so its remaining steps have to be stopped, while
// the unrelated timer of 0.3 seconds must still fire.
TEST_F(MoonieWindowTest, ClosingTheWindowMidSlideStopsItsOwnRoutinesOnly) {
  MooniePlayWindow* w = Play(Zigzag());
  ASSERT_NE(w, nullptr);
  int others = 0;
  game::TimeManager::Add(0.3f, [&others] { ++others; }, false);
  w->Swipe(D::RIGHT);
  ASSERT_TRUE(w->onMove());
  // Copied before the close, because w must not be used once its window is gone.
  const int walked = w->walkNum();
  WindowManager::Close(WindowId::MOONIE);
  // Longer than both the foreign timer and what was left of the slide, so a routine that outlived
  // the window would have run by now.
  Step(0.5f);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(others, 1) << "a timer that is not the window's still runs";
  EXPECT_GE(walked, 2);
  EXPECT_FALSE(game::GamePlayMonitor::finishPending());
}

// The two ways out lead to different places: the home button to the lobby, the back message to the
// stage grid.
TEST_F(MoonieWindowTest, HomeAndBackLeaveTheLevel) {
  MooniePlayWindow* w = Play(Zigzag());
  ASSERT_NE(w, nullptr);
  w->Swipe(D::RIGHT);
  w->OnClickHome();  // ignored while the piece slides
  EXPECT_NE(Window(), nullptr);
  Step(0.3f);
  Window()->OnClickHome();
  driver_->Step(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));

  Play(Zigzag());
  ASSERT_NE(Window(), nullptr);
  Message::Send(MsgType::BACK_MENU_CLICK);
  driver_->Step(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
}

// The looks: the trail mid-slide, each skin, the finish shine, in each theme (as
// pictures when PC_SHOT_DIR is set), with the trail drawn by the toolkit's drawables.
TEST_F(MoonieWindowTest, TheLooksInEachThemeAndSkin) {
  // A fixed seed makes the order of skins repeat from run to run, and with it the pictures and the
  // number of resets needed.
  platform::Random::Seed(11);
  WriteColors("Coral,255,112,96,255\nSky,58,160,255,255\nMint,38,196,140,255\nAmber,255,184,38,255\nViolet,150,104,232,255\n");
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
    SCOPED_TRACE(static_cast<int>(theme));
    // Set before the window opens, so the board is built with this theme.
    game::CharModel::inst().gameTheme = theme;
    MooniePlayWindow* w = Play(Zigzag());
    ASSERT_NE(w, nullptr);
    Step(0.4f);
    ASSERT_NE(w->trail(), nullptr);
    EXPECT_TRUE(w->trailShown());
    w->Swipe(D::RIGHT);
    // Caught in the middle of the slide, when the trail has more than one point. After the piece
    // has settled there might be no ribbon left to see.
    driver_->StepSeconds(0.07f);
    EXPECT_GE(w->trail()->points().size(), 2u) << "the ribbon behind the piece";
    Shot("moonie_trail");
    Step(0.3f);
    // Each reset draws the next skin at random (seeded): one picture of each.
    std::vector<bool> seen(5, false);
    // Goes on until all five skins have been seen. The limit of 60 turns a draw that never reaches
    // one of them into a failed count below, not an endless loop.
    for (int resets = 0; resets < 60 && std::count(seen.begin(), seen.end(), true) < 5; ++resets) {
      if (!seen[static_cast<size_t>(w->skin())]) {
        seen[static_cast<size_t>(w->skin())] = true;
        EXPECT_EQ(w->player()->imageType->selectedIndex(), w->skin());
        SwipeAndSettle(D::RIGHT);
        Shot("moonie_skin" + std::to_string(w->skin()));
      }
      w->OnClickAgain();
      Step(0.5f);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 5);
    WindowManager::CloseAllWindow();
    driver_->Step();
    w = Play(Loop());
    for (D d : {D::RIGHT, D::UP, D::LEFT}) SwipeAndSettle(d);
    // Does not wait for the board to settle as the slides before do: 0.45 seconds is enough for
    // the last cell to be painted and still early enough to find the shine playing.
    Swipe(D::DOWN);
    driver_->StepSeconds(0.45f);
    ASSERT_TRUE(w->solved());
    EXPECT_TRUE(w->frame()->frmFinish->tliuguang->playing());
    Shot("moonie_finish");
    Step(2.0f);
    WindowManager::CloseAllWindow();
    driver_->Step();
  }
}

}  // namespace
}  // namespace moonie_test

namespace moonie_test {
namespace {

// The screen benchmark's Moonie screen: the biggest shipped board of the catalogue,
// its first stored slide played.
TEST_F(MoonieWindowTest, TheShowcaseBringsUpTheBiggestBoardWithItsFirstSlide) {
  // The pointer is used after the loop has ended, so Showcases() has to return a list that
  // outlives it. Should two entries share the name, the last one wins.
  const game::Showcase* showcase = nullptr;
  for (const game::Showcase& s : game::Showcases())
    if (s.name == "moonie-board") showcase = &s;
  ASSERT_NE(showcase, nullptr);
  showcase->open();
  bool up = false;
  // Opening takes a number of frames that is not fixed, so ready() is asked after every frame and
  // the loop stops at the first yes. After 300 frames the assertion below reports it as never
  // ready.
  for (int frame = 0; frame < 300 && !up; ++frame) {
    driver_->Step();
    up = showcase->ready();
  }
  ASSERT_TRUE(up);
  MooniePlayWindow* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_GT(w->walkNum(), 1) << "its first slide painted";
  // ready() must hold back until the first slide is over, or a picture would catch the piece on
  // its way.
  EXPECT_FALSE(w->onMove());
  Shot("moonie_showcase");
}

}  // namespace
}  // namespace moonie_test
