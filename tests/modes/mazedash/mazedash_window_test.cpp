// The MazeDash window played headless: the start path, swipes as pointer paths, slides
// played back cell by cell in moveTime, items vanishing, portal trails, tips replaying
// the stored answer, reset, the stuck guide, the tutorial, scaling and going back.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mazedash_window_fixture.h"
#include "modes/mazedash/mazedash_manager.h"
#include "framework/core/message.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"

namespace mazedash_test {
namespace {

using game::Message;
using game::MsgType;

// A row of five: one swipe right covers it.
MazeDashLevelData Corridor() { return Draw({"P...."}, {D::RIGHT}); }

// 3 x 3 covered by the snake R, D, L, U, R.
MazeDashLevelData Spiral() { return Draw({"P..", "...", "..."}, {D::RIGHT, D::DOWN, D::LEFT, D::UP, D::RIGHT}); }

TEST_F(MazeDashWindowTest, ALevelOrConfigurationThatCannotBePlayedOpensNothingAndLeadsBackToItsStageGrid) {
  WriteLevel(2, 3, Corridor().ToJson());
  WriteLevel(2, 4, R"({"mode": 2, "level": 4, "rowCount": 1, "colCount": 2, "lstMapData": [0, 0]})");
  MazeDashLevelData twoOnOne = Corridor();
  // A second player on cell 0, where the first already stands.
  twoOnOne.lstPlayerData.push_back({0});
  WriteLevel(2, 5, twoOnOne.ToJson());
  MazeDashConfigData frozen = MakeStandardConfigData();
  // The level used with this configuration is the good one, so a refusal can come from the
  // moveTime alone.
  frozen.moveTime = 0;
  // The cases run in order against the same running game. Good starts follow refused ones, to show
  // that a failed start does not block the next.
  struct Case {
    const char* what;
    int stage;
    std::string config;
    bool opens;
  } cases[] = {
      {"missing level", 999, MakeStandardConfigData().ToJson(), false},
      {"good level", 3, MakeStandardConfigData().ToJson(), true},
      {"nested lists not held as text", 4, MakeStandardConfigData().ToJson(), false},
      {"two players on one cell", 5, MakeStandardConfigData().ToJson(), false},
      {"a moveTime of 0", 3, frozen.ToJson(), false},
      {"configuration not JSON", 3, "{", false},
      {"good level again", 3, MakeStandardConfigData().ToJson(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written for every case, because a broken configuration from the case before would otherwise
    // still be in place.
    WriteConfig(c.config);
    // Join returns null when no window came up, which the callback turns into whether the level
    // opened.
    ExpectLevelStart(GameName::MAZE_DASH, c.stage, c.opens, [&] { return Join(GameMode::NORMAL, c.stage) != nullptr; });
  }
}

TEST_F(MazeDashWindowTest, EffectTemplatesAreLoadedOncePerPathAndASharedPathStillOpensTheWindow) {
  MazeDashConfigData shared = MakeStandardConfigData();
  // The lock bursts like the breakable wall: two item types name one template.
  MazeDashItemData& lock = shared.dicItemData.at(static_cast<uint32_t>(MazeDashItemId::LOCK));
  lock.disappearEffectType = EffectType::Partical;
  lock.disappearEffect = "baoz";
  WriteConfig(shared.ToJson());
  // The capture starts before Play, so that errors logged while the templates load are counted.
  platform::LogCapture log;
  MazeDashWindow* w = Play(Draw({"P.K.L."}, {D::RIGHT}));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(ErrorLines(log), 0);
  // Three requests are counted, but two of them share a path, so the model below holds two
  // templates.
  EXPECT_EQ(MazeDashManager::inst().loadedCount(), 3) << "the trail and both bursts arrived";
  EXPECT_EQ(MazeDashAssetModel::inst().size(), 2u) << "one template per path";
  SwipeAndSettle(D::RIGHT);
  // The slide takes the key in cell 2 and then opens the lock in 4; the key adds no burst.
  EXPECT_EQ(w->burstsShown(), 1) << "the lock burst as its type now says";
  EXPECT_TRUE(w->isSolved());
}

TEST_F(MazeDashWindowTest, JoiningAgainWhileALevelIsOpenShowsOneWindowOnTheNewLevel) {
  MazeDashWindow* first = Play(Corridor());
  ASSERT_NE(first, nullptr);
  // A weak pointer lets the test see what becomes of the old pane without keeping it alive.
  std::weak_ptr<gui::GObject> firstPane = first->frame()->self();
  MazeDashWindow* second = Play(Spiral(), GameMode::NORMAL, 4);
  ASSERT_NE(second, nullptr);
  auto pane = firstPane.lock();
  // Either outcome will do: the pane is already freed, or something still holds it but it has been
  // disposed.
  EXPECT_TRUE(!pane || pane->disposed()) << "the open level was closed first";
  // Nine cells belong to the 3 x 3 level; the corridor had five.
  EXPECT_EQ(Model().board().cellCount(), 9);
  EXPECT_EQ(second->BodyViews(0).size(), 1u);
}

TEST_F(MazeDashWindowTest, ASwipeCountsOnlyPastThirtyPixelsAndTiesGoVertical) {
  // The limit is strict, so exactly 30 is no swipe. Positive dy is down. The longer axis wins:
  // (-40, -41) is UP, and the tie (31, 31) goes to DOWN.
  struct Case {
    float dx, dy;
    std::optional<D> want;
  } cases[] = {{30, 0, std::nullopt}, {0, -30, std::nullopt}, {-30, 30, std::nullopt}, {31, 0, D::RIGHT},
               {-31, 5, D::LEFT},     {31, 31, D::DOWN},      {2, -40, D::UP},        {-40, -41, D::UP}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    EXPECT_EQ(MazeDashWindow::SwipeDirection({c.dx, c.dy}), c.want);
  }
  MazeDashWindow* w = Play(Corridor());
  ASSERT_NE(w, nullptr);
  // The same limit again, this time as a real pointer path through the window.
  Swipe(30, 0);
  Step(0.3f);
  EXPECT_EQ(Body(), std::vector<int>{0}) << "a 30 px move does nothing";
  Swipe(31, 0);
  Step(0.3f);
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(MazeDashWindowTest, ASlideGrowsTheBodyCellByCellAndLastsMoveTimeWhateverItsLength) {
  const double moveTime = MakeStandardConfigData().moveTime;
  // A short and a long slide against the same expected time: a fixed time per cell would make the
  // second one much longer.
  for (int length : {2, 7}) {
    SCOPED_TRACE(length);
    MazeDashWindow* w = Play(Draw({"P" + std::string(static_cast<size_t>(length), '.')}, {D::RIGHT}));
    ASSERT_NE(w, nullptr);
    Swipe(D::RIGHT);
    size_t shown = Body().size();
    // The slide may already have begun in the last frame of the swipe, so that frame's time is
    // counted too.
    float elapsed = platform::Time::deltaTime();
    bool grewByOne = true;
    // The limit of one second ends the loop if the slide never finishes, and the check after it
    // then fails.
    while (w->IsAnimating() && elapsed < 1.0f) {
      driver_->Step();
      elapsed += platform::Time::deltaTime();
      const size_t now = Body().size();
      grewByOne &= now <= shown + 2;  // seven cells in 0.1 s: at most two a frame
      EXPECT_EQ(w->BodyViews(0).size(), now) << "one body view per committed cell";
      shown = now;
    }
    EXPECT_FALSE(w->IsAnimating());
    EXPECT_TRUE(grewByOne) << "the body grows in steps, not all at once";
    // Time passes in whole frames, so the end can miss moveTime by a few of them.
    EXPECT_NEAR(elapsed, moveTime, 0.06) << "every slide lasts moveTime";
    EXPECT_EQ(Body().size(), static_cast<size_t>(length + 1));
    const auto& views = w->BodyViews(0);
    // The views run in body order, from the start cell at the front to the head at the back.
    EXPECT_EQ(std::string(views.front()->ctrlType->selectedPage()), "Tail");
    EXPECT_EQ(std::string(views.back()->ctrlType->selectedPage()), "Head");
    if (length > 2) {
      EXPECT_EQ(std::string(views[1]->ctrlType->selectedPage()), "Body");
    }
  }
}

TEST_F(MazeDashWindowTest, BodiesTurnWithTheirCellsDirections) {
  MazeDashWindow* w = Play(Spiral());
  ASSERT_NE(w, nullptr);
  for (D d : {D::RIGHT, D::DOWN, D::LEFT}) SwipeAndSettle(d);
  // Cells 0 1 2 5 8 7 6: in at 2 going right, out down; in at 8 going down, out left.
  const auto& v = w->BodyViews(0);
  ASSERT_EQ(v.size(), 7u);
  // Body2 is the corner piece. A piece is rotated by the direction in which its cell was entered:
  // cell 2 going right gives 0, cell 8 going down gives 90, and the head in cell 6 going left
  // gives 180.
  struct Want {
    int index;
    const char* page;
    float rotation;
  } wants[] = {{0, "Tail", 0}, {1, "Body", 0}, {2, "Body2", 0}, {3, "Body", 90}, {4, "Body2", 90}, {6, "Head", 180}};
  for (const Want& want : wants) {
    SCOPED_TRACE(want.index);
    EXPECT_EQ(std::string(v[want.index]->ctrlType->selectedPage()), want.page);
    // Brings equal angles to one value, so that -180 and 180 compare the same.
    EXPECT_FLOAT_EQ(std::fmod(v[want.index]->rotation() + 360.0f, 360.0f), want.rotation);
  }
}

TEST_F(MazeDashWindowTest, ItemsVanishAsTheirTypeSaysAndComeBackOnReset) {
  // Breakable wall at 3, key at 6 and its lock at 8.
  MazeDashWindow* w = Play(Draw({"P..B..K.L."}, {D::RIGHT, D::RIGHT}));
  ASSERT_NE(w, nullptr);
  UIMazeDashItemRender *wall = w->ItemView(3), *key = w->ItemView(6), *lock = w->ItemView(8);
  ASSERT_TRUE(wall && key && lock);
  EXPECT_EQ(std::string(key->ctrlItem->selectedPage()), "KEY");
  EXPECT_TRUE(key->yaoshi->playing()) << "a live key loops its idle transition";
  EXPECT_TRUE(lock->suo->playing());
  SwipeAndSettle(D::RIGHT);
  // The breakable wall in cell 3 stops the first slide in cell 2 and is gone afterwards, so the
  // second one can pass.
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(wall->visible()) << "the breakable wall bursts at once";
  EXPECT_EQ(w->burstsShown(), 1) << "with its particles";
  // No settling here: the checks that follow look at the key while it is disappearing.
  Swipe(D::RIGHT);
  driver_->Step(3);
  Step(0.05f);
  // Depending on the frame, the key is still playing its vanishing transition or has already
  // finished and been hidden.
  EXPECT_TRUE(key->yaoshi_xiaoshi->playing() || !key->visible());
  Step(0.6f);
  EXPECT_FALSE(key->visible());
  EXPECT_FALSE(lock->visible()) << "the lock opened in the same slide";
  EXPECT_EQ(Body().back(), 9);
  EXPECT_TRUE(w->isSolved());

  // Solving froze the first board, so reset is tried on a fresh one after a single swipe.
  MazeDashWindow* again = Play(Draw({"P..B..K.L."}, {D::RIGHT, D::RIGHT}));
  SwipeAndSettle(D::RIGHT);
  again->OnResetClick();
  driver_->Step();
  EXPECT_EQ(Body(), std::vector<int>{0});
  for (int cell : {3, 6, 8}) {
    SCOPED_TRACE(cell);
    EXPECT_TRUE(again->ItemView(cell)->visible());
  }
  // The swipe had left three cells in the body; the reset leaves the start cell alone.
  EXPECT_EQ(again->BodyViews(0).size(), 1u) << "surplus body views go";
}

TEST_F(MazeDashWindowTest, APortalJumpLeavesATrailOnBothEndsTheExitTurnedBack) {
  // Cells 2 and 3 are holes, so the portal in cell 1 is the one way on, out through 6 and into 7.
  MazeDashWindow* w = Play(Draw({"PT##", "##T."}, {D::RIGHT}));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TrailAt(1), nullptr);
  EXPECT_TRUE(w->ItemView(1)->chuansongmen->playing());
  SwipeAndSettle(D::RIGHT);
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 6, 7}));
  gui::GGraph* entry = w->TrailAt(1);
  gui::GGraph* exit = w->TrailAt(6);
  ASSERT_TRUE(entry && exit);
  EXPECT_FLOAT_EQ(entry->rotation(), 0.0f);
  EXPECT_FLOAT_EQ(exit->rotation(), 180.0f);
  EXPECT_FALSE(w->ItemView(1)->visible());
  EXPECT_FALSE(w->ItemView(6)->visible());
  EXPECT_TRUE(w->isSolved());
}

TEST_F(MazeDashWindowTest, SolvingFreezesTheBoardReportsOnceAndOpensTheFinishWindow) {
  MazeDashWindow* w = Play(Corridor());
  ASSERT_NE(w, nullptr);
  SwipeAndSettle(D::RIGHT);
  EXPECT_TRUE(w->isSolved());
  EXPECT_FALSE(w->frame()->touchable());
  EXPECT_TRUE(w->frame()->tFinish->playing());
  // Play stores NORMAL as mode number 2 and uses stage 3 by default, hence the 2 and the 3.
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::MAZE_DASH, 2, 3).has_value());
  EXPECT_FALSE(w->OnTipHandle()) << "a tip after the level is solved does nothing";
  // The finish transition needs time to run before the finish window is expected.
  Step(1.2f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
}

TEST_F(MazeDashWindowTest, ATipGoesBackToTheLastPositionOnTheAnswerAndPlaysTwoMovesIgnoringSwipes) {
  MazeDashWindow* w = Play(Spiral());
  ASSERT_NE(w, nullptr);
  SwipeAndSettle(D::RIGHT);  // on the answer: backed up here
  SwipeAndSettle(D::LEFT);   // blocked by its own body
  SwipeAndSettle(D::DOWN);
  // The body now covers the same cells as after two moves of the answer, yet the tip below returns
  // to the position after the first RIGHT, because the blocked LEFT came in between.
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 2, 5, 8}));
  SwipeAndSettle(D::LEFT);  // off the answer from here on (the counts differ)
  ASSERT_EQ(Body().back(), 6);
  ASSERT_TRUE(w->OnTipHandle());
  // Checked before any frame has passed: the board jumps back within the call, and the moves are
  // played afterwards.
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 2})) << "back to the last position on the answer";
  EXPECT_FALSE(w->bottomArea()->comAdTips->enabled()) << "no second tip while one plays";
  // UP would be possible from cell 2 on no board row, so what matters is that the moves checked
  // below run undisturbed.
  Swipe(D::UP);  // ignored while the tip plays
  Step(1.0f);
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 2, 5, 8, 7, 6})) << "two answer moves: DOWN, LEFT";
  EXPECT_TRUE(w->bottomArea()->comAdTips->enabled());
  ASSERT_TRUE(w->OnTipHandle());
  Step(1.0f);
  // The last two moves are UP into cell 3, stopped by the body in 0, and RIGHT into cell 4,
  // stopped by the body in 5.
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 2, 5, 8, 7, 6, 3, 4}));
  EXPECT_TRUE(w->isSolved());
  EXPECT_FALSE(w->OnTipHandle());
}

TEST_F(MazeDashWindowTest, TheFreeTipMessagePlaysATipAndTheHintButtonPlaysOne) {
  MazeDashWindow* w = Play(Spiral());
  ASSERT_NE(w, nullptr);
  Message::Send(MsgType::FREE_USE_TIP);
  Step(1.0f);
  // From the start, the first two moves of the answer are RIGHT and DOWN.
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 2, 5, 8}));
  // Added before the press, so that a lack of gold cannot be what keeps the tip from playing.
  game::CharModel::inst().AddGold(500);
  w->bottomArea()->comAdTips->FireClick();
  Step(1.0f);
  // The next two are LEFT, through 7 to 6, and UP to 3. One move is left, so the level is not yet
  // solved.
  EXPECT_EQ(Body(), (std::vector<int>{0, 1, 2, 5, 8, 7, 6, 3})) << "the button's tip plays the next two moves";
}

TEST_F(MazeDashWindowTest, TheStuckGuidePointsAtResetThenAtTheTipAndThenNoMore) {
  const std::string key = game::PrefsDef::SHOW_MAZE_DASH_FAIL_GUIDE;
  // Counters 0 to 2 point at reset, 3 and 4 at the tip, and 5 shows nothing.
  struct Case {
    int counter;
    const char* guide;  // null: none shown
  } cases[] = {{0, "tResetGuide"}, {2, "tResetGuide"}, {3, "tTipGuide"}, {4, "tTipGuide"}, {5, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    platform::Prefs::SetInt(key, c.counter);
    // From the middle cell a slide to either side leaves the other side uncovered, so the first
    // swipe is enough to get stuck.
    MazeDashWindow* w = Play(Draw({".P."}, {D::LEFT, D::RIGHT}));
    ASSERT_NE(w, nullptr);
    SwipeAndSettle(D::RIGHT);  // the body blocks the way back: stuck
    UIMazeDashFrame* f = w->frame();
    EXPECT_EQ(f->frmGuide2->visible(), c.guide != nullptr);
    EXPECT_EQ(f->tResetGuide->playing(), c.guide && std::string(c.guide) == "tResetGuide");
    EXPECT_EQ(f->tTipGuide->playing(), c.guide && std::string(c.guide) == "tTipGuide");
    // The count lives in a shared model and carries over from case to case, so the difference is
    // compared.
    const int tries = game::RouletteModel::inst().tryCount();
    w->OnResetClick();
    EXPECT_FALSE(f->frmGuide2->visible());
    EXPECT_FALSE(f->tResetGuide->playing() || f->tTipGuide->playing());
    // A reset moves the counter on while it is at most 2: 2 becomes 3, but 3 stays 3.
    EXPECT_EQ(platform::Prefs::GetInt(key), c.counter <= 2 ? c.counter + 1 : c.counter);
    // A reset counts as a try once the stored counter is above 2 after it. Starting at 1 gives 2
    // and no try; starting at 2 gives 3 and one try.
    EXPECT_EQ(game::RouletteModel::inst().tryCount() - tries, platform::Prefs::GetInt(key) > 2 ? 1 : 0);
  }
  platform::Prefs::SetInt(key, 3);
  MazeDashWindow* w = Play(Draw({".P."}, {D::LEFT, D::RIGHT}));
  SwipeAndSettle(D::RIGHT);
  EXPECT_TRUE(w->frame()->frmGuide2->visible());
  // At 3 a reset would leave the counter alone, while the hint press takes it to 4.
  w->OnTipBtnClick();
  EXPECT_FALSE(w->frame()->frmGuide2->visible());
  EXPECT_EQ(platform::Prefs::GetInt(key), 4) << "a hint press counts too";
}

TEST_F(MazeDashWindowTest, TheTutorialHandFollowsTheGuideStepsOfTheFirstTwoLevels) {
  MazeDashWindow* w = Play(Corridor(), GameMode::EASY, 1);
  ASSERT_NE(w, nullptr);
  UIMazeDashFrame* f = w->frame();
  EXPECT_TRUE(f->imgHand->visible());
  EXPECT_EQ(w->currentGuide(), f->tGuide[0]);
  EXPECT_TRUE(f->tGuide[0]->playing());
  // The page follows the tutorial level: 1 here, 2 for the second level, 0 for a level without a
  // guide.
  EXPECT_EQ(f->ctrlGuide->selectedIndex(), 1);
  EXPECT_TRUE(f->txtGuide1->visible());
  EXPECT_FALSE(f->txtGuide2->visible());
  Step(0.4f);
  Shot("mazedash_tutorial");

  // The second level: right, up, left.
  w = Play(Draw({"...", "P.."}, {D::RIGHT, D::UP, D::LEFT}), GameMode::EASY, 2);
  ASSERT_NE(w, nullptr);
  f = w->frame();
  // This local type hides the fixture's Step method for the rest of the test, so waiting below
  // goes through SwipeAndSettle. Each entry pairs a swipe with the hand expected after it, which
  // shows the next move; null marks the end.
  struct Step {
    D swipe;
    gui::Transition* hand;
  } steps[] = {{D::RIGHT, f->tGuide[3]}, {D::UP, f->tGuide[2]}, {D::LEFT, nullptr}};
  EXPECT_EQ(w->currentGuide(), f->tGuide[0]);
  EXPECT_EQ(f->ctrlGuide->selectedIndex(), 2);
  for (const Step& s : steps) {
    // From cell 3 the moves cover 4 and 5, then 2, then 1 and 0, which fills the 2 x 3 board.
    SwipeAndSettle(s.swipe);
    if (s.hand) {
      EXPECT_EQ(w->currentGuide(), s.hand);
      EXPECT_TRUE(s.hand->playing());
    }
  }
  EXPECT_TRUE(w->isSolved());
  EXPECT_FALSE(f->imgHand->visible());

  // Any other level has no guide.
  w = Play(Corridor());
  EXPECT_FALSE(w->frame()->imgHand->visible());
  EXPECT_EQ(w->frame()->ctrlGuide->selectedIndex(), 0);
}

TEST_F(MazeDashWindowTest, BoardsWiderThanFiveColumnsAreScaledAndTheFloorRoundsItsOuterCorners) {
  MazeDashWindow* w = Play(Draw({"P......", "...#...", "......."}));
  ASSERT_NE(w, nullptr);
  // Seven columns are shrunk to the width of five; both axes use the same factor, so the cells
  // stay square.
  EXPECT_FLOAT_EQ(w->playFrame()->scaleX(), 5.0f / 7.0f);
  EXPECT_FLOAT_EQ(w->playFrame()->scaleY(), 5.0f / 7.0f);
  auto* list = w->playFrame()->lstMap;
  auto cell = [&](int i) { return dynamic_cast<UIMazeDashMapRender*>(list->GetChildAt(i)); };
  ASSERT_NE(cell(0), nullptr);
  // On these controllers index 0 is the rounded corner and 1 the square one.
  EXPECT_EQ(cell(0)->ctrlLeftUp->selectedIndex(), 0) << "the board's corner is rounded";
  EXPECT_EQ(cell(0)->ctrlRightDown->selectedIndex(), 1);
  EXPECT_FALSE(cell(10)->visible()) << "a hole shows no floor";
  // Cell 3 lies right above the hole in 10, but cell 2 beside it is floor, so its lower left
  // corner stays square.
  EXPECT_EQ(cell(3)->ctrlLeftDown->selectedIndex(), 1) << "open to the left";
  const platform::Vec2 a = w->CellCentreOnStage(0), b = w->CellCentreOnStage(1);
  // Cells are 100 pixels apart at full size, so about 71.4 here.
  EXPECT_NEAR(b.x - a.x, 100.0f * 5.0f / 7.0f, 0.5f);
  w = Play(Corridor());
  EXPECT_FLOAT_EQ(w->playFrame()->scaleX(), 1.0f);
}

TEST_F(MazeDashWindowTest, BackAndHomeCloseTheLevelAndAClosedWindowHearsNothing) {
  MazeDashWindow* w = Play(Corridor());
  ASSERT_NE(w, nullptr);
  Message::Send(MsgType::BACK_MENU_CLICK);
  driver_->Step(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
  // A handler left registered by the closed window would still receive these messages; the test
  // expects them to pass without an error in the log.
  platform::LogCapture log;
  Message::Send(MsgType::FREE_USE_TIP);
  Message::Send(MsgType::BACK_MENU_CLICK);
  driver_->Step(3);
  EXPECT_EQ(ErrorLines(log), 0);
  w = Play(Corridor());
  ASSERT_NE(w, nullptr);
  // Home leads to the lobby, where back led to the stage grid.
  w->OnHomeClick();
  driver_->Step(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
}

}  // namespace
}  // namespace mazedash_test
