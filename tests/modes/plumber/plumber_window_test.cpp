// The Plumber window played headless: start-up, taps, hint, reset, the guide of the
// first level, the turn lock, the win and the way out.
#include <cmath>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "lobby/stage_model.h"
#include "modes/plumber/plumber_window_fixture.h"
#include "platform/core/log.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/package_checker.h"
#include "modes/plumber/views/plumber_binder.h"

namespace plumber_test {
namespace {

using game::Message;
using game::MsgType;

// A cell without pipes counts as not in place. The null check must come first, because the list is
// dereferenced on the next line.
bool InPlace(int cell, int rotation) {
  const PipeList* pipes = PlumberModel::inst().GetPipeModel(cell);
  return pipes && PlumberTool::IsInPlace(*pipes, {cell, rotation});
}

// Every pipe view shows its model's rotation.
void ExpectViewsCaughtUp(UIPlumberPlayFrame* board) {
  // A fatal assertion in a helper leaves only the helper; the calling test runs on after a null
  // board.
  ASSERT_NE(board, nullptr);
  for (UIPipeNode* n : board->AllNodes())
    for (UIPipeView* v : n->pipeUIs()) {
      EXPECT_FALSE(v->turning()) << "cell " << n->indexInMap();
      EXPECT_FLOAT_EQ(v->rotation(), v->pipeModel()->rotation) << "cell " << n->indexInMap();
    }
}

TEST_F(PlumberWindowTest, EachStartLoadsBothHalvesInOneStepAndAMissingLevelOpensNothing) {
  // The same level with its answer paths removed: it can be played, but it has nothing to give a
  // hint from.
  LevelFile noAnswers = SmallLevel();
  noAnswers.answers.clear();
  // The first argument is the mode's value plus one, as in Play, so 2 is the number Join reaches
  // through GameMode::NORMAL.
  WriteLevel(2, 2, noAnswers.Text());
  WriteLevel(2, 3, SmallLevel().Text());
  // Stage 999 has no file. A failed start must not change how the next one loads.
  struct Case {
    int stage;
    bool opens;
    bool hasAnswers;
  } cases[] = {{999, false, false}, {3, true, true}, {999, false, false}, {2, true, false}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    // Clears the previous case's window and stage grid. Left open, they would answer the Get and
    // Opened checks below for the wrong case.
    WindowManager::CloseAllWindow();
    driver_->Step();
    // The counter runs on through the cases, so each one compares against its own starting value.
    const int enteredBefore = entered;
    platform::LogCapture log;
    // Join looks for the window after a single step, so a start that needed a second one would
    // give null here and fail the playable cases.
    PlumberWindow* w = Join(GameMode::NORMAL, c.stage);
    driver_->Step();
    EXPECT_EQ(w != nullptr, c.opens);
    EXPECT_EQ(entered - enteredBefore, c.opens ? 1 : 0);
    EXPECT_EQ(log.Contains("Plumber", platform::LogLevel::Error), !c.opens);
    EXPECT_EQ(WindowManager::Opened(WindowId::LB_GAME_STAGE), !c.opens)
        << "a level that cannot be played leads back to its stage grid";
    if (!w) continue;
    // A node exists for every cell of the 3×3 board, though only four cells hold a pipe.
    EXPECT_EQ(Board()->AllNodes().size(), 9u);
    // The hint reports whether it had a path to turn. Stage 2 must say no, and stage 3 after it
    // must say yes again, so the missing answers do not carry over.
    EXPECT_EQ(w->OnClickTip(), c.hasAnswers);
  }
}

TEST_F(PlumberWindowTest, TappingThePipesIntoTheirAnswersSolvesTheLevelAfterTheLastTrace) {
  PlumberWindow* w = Play(SmallLevel());
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Board()->guiding());
  // The straight goes from 0 to its answer 90, while the elbow is still at 90 and needs 180, so
  // nothing may be recorded yet.
  TapCell(1);
  Settle();
  EXPECT_FALSE(w->isGameEnd());
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::PLUMBER, 2, 3).has_value());
  EXPECT_FALSE(game::GamePlayMonitor::finishPending());

  TapCell(2);
  // There is no Settle after the last tap: the end, the lock and the record must be there within
  // TapCell's two frames, ahead of the finish window.
  EXPECT_TRUE(w->isGameEnd());
  EXPECT_FALSE(w->view()->touchable()) << "the solved board takes no more taps";
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::PLUMBER, 2, 3).has_value());
  EXPECT_EQ(game::LobbyModel::inst().GetPassStageNum(GameName::PLUMBER, GameMode::NORMAL), 1);

  // A moment later every pipe spins once and comes to rest where it was.
  UIPipeView* straight = Node(1)->pipeUIs()[0];
  Step(0.85f);
  // At rest the straight stands at 90, so a reading above 100 can only come from the spin.
  EXPECT_GT(straight->rotation(), 100.0f) << "spinning";
  Step(0.3f);
  // The angle must read 90 again after the full circle, not 450.
  EXPECT_FLOAT_EQ(straight->rotation(), 90.0f);
  EXPECT_TRUE(WindowManager::Opened(WindowId::FINISH));
  // Checked again once the finish window is up: the pass must not be counted a second time.
  EXPECT_EQ(game::LobbyModel::inst().GetPassStageNum(GameName::PLUMBER, GameMode::NORMAL), 1);
}

TEST_F(PlumberWindowTest, TheHintButtonTurnsTheFirstAnswerPathNotInPlaceAndChargesOnlyAHint) {
  LevelFile solvedLooking = SmallLevel();
  // These index the pipe list, not the board; in this level entries 1 and 2 happen to be cells 1
  // and 2. With both on their answers, no path is left to turn.
  solvedLooking.pipes[1].rot = 90;
  solvedLooking.pipes[2].rot = 180;
  struct Case {
    const char* name;
    LevelFile level;
    bool hints;
  } cases[] = {{"off its answers", BlendLevel(), true}, {"on its answers", solvedLooking, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowManager::CloseAllWindow();
    driver_->Step();
    PlumberWindow* w = Play(c.level);
    ASSERT_NE(w, nullptr);
    game::UIAdGameTipsCom* tip = w->comTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->wired());
    std::vector<float> before;
    // Keeps the angles themselves, since the hint turns the models these pointers lead to.
    for (const PipePtr& p : PlumberModel::inst().normalPipe()) before.push_back(p->rotation);

    tip->FireClick();
    EXPECT_EQ(game::GamePlayMonitor::tipCount(), c.hints ? 1 : 0) << "a hint is paid for only when given";
    // A hint that was given locks the button for a moment; it must be free again half a second
    // later. A refused one leaves it usable.
    EXPECT_EQ(tip->touchable(), !c.hints);
    if (!c.hints) continue;
    // The red path is in place; the blue and green paths stand as they were.
    for (const auto& [cell, rot] : c.level.answers[0]) EXPECT_TRUE(InPlace(cell, rot)) << "cell " << cell;
    // Cell 3 lies only on the blue path and cell 16 only on the green one, so neither may move
    // with the red path.
    EXPECT_FALSE(InPlace(3, 90));
    EXPECT_FALSE(InPlace(16, 90));
    int turned = 0;
    const PipeList& normal = PlumberModel::inst().normalPipe();
    for (size_t i = 0; i < normal.size(); ++i) turned += normal[i]->rotation != before[i];
    // The source at 0 and the sink at 12 already stand at their answers 270 and 180, so three of
    // the path's five cells change.
    EXPECT_EQ(turned, 3) << "the straight at 1, the T at 2 and the straight at 7";
    Step(0.5f);
    EXPECT_TRUE(tip->touchable());
    // A hint won elsewhere is given at once and costs nothing here: the blue path.
    Message::Send(MsgType::FREE_USE_TIP);
    // Blue shares cells 2, 7 and 12 with the red path, so only the straight at 3 is left to turn.
    for (const auto& [cell, rot] : c.level.answers[1]) EXPECT_TRUE(InPlace(cell, rot)) << "cell " << cell;
    EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
    Settle();
    ExpectViewsCaughtUp(Board());
  }
}

TEST_F(PlumberWindowTest, ResetTurnsEveryPipeBackAndCountsATryAsAFullCircleDoes) {
  PlumberWindow* w = Play(SmallLevel());
  ASSERT_NE(w, nullptr);
  const auto tries = [] { return game::RouletteModel::inst().tryCount(); };
  const int tries0 = tries();
  // Never both in place at once: the elbow passes its answer while the straight is off.
  for (int cell : {2, 2, 1, 1, 1}) {
    // The elbow goes 90, 180, 270 while the straight is at 0; then the straight goes 90, 180, 270
    // while the elbow stays at 270.
    TapCell(cell);
    Settle();
  }
  // Five taps in all, but neither pipe has made four, so no circle is complete.
  EXPECT_EQ(tries(), tries0);
  TapCell(1);  // its fourth: back where it started
  Settle();
  EXPECT_EQ(tries(), tries0 + 1);

  // Moves the straight off its start again, to 90. The elbow at 270 keeps the level unsolved, so
  // there is still a game to reset.
  TapCell(1);
  Settle();
  ASSERT_FALSE(w->isGameEnd());
  const int resets0 = game::GamePlayMonitor::resetCount();
  w->bottomAreaFrame()->btnReset->FireClick();
  // The models are back at once, before any frame has run; the views follow during the Settle
  // below.
  EXPECT_EQ(Pipe(1).rotation, 0.0f);
  EXPECT_EQ(Pipe(2).rotation, 90.0f);
  // One try from the full circle and one from the reset itself.
  EXPECT_EQ(tries(), tries0 + 2);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), resets0 + 1);
  Settle();
  ExpectViewsCaughtUp(Board());
  EXPECT_TRUE(Node(1)->touchable());
  EXPECT_TRUE(Node(2)->touchable());
}

TEST_F(PlumberWindowTest, ACellShowsEveryTapInTurnAndReportsOnceItsViewsHaveCaughtUp) {
  PlumberWindow* w = Play(BlendLevel());
  ASSERT_NE(w, nullptr);
  int shown = 0;
  auto token = Message::AddListener(MsgType::PIPE_UI_ROTATE_OVER, [&] { ++shown; });

  // A second tap while the first turn is shown is taken, and shown after it.
  TapCell(17);
  UIPipeView* elbow = Node(17)->pipeUIs()[0];
  ASSERT_TRUE(elbow->turning());
  EXPECT_TRUE(Node(17)->touchable());
  TapCell(17);
  // The model takes both quarter turns at once, while the view is still busy with the first.
  EXPECT_EQ(Pipe(17).rotation, 180.0f);
  Settle();
  // Two taps give two tweens but one report, sent when the view has reached the model.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(elbow->turnsStarted(), 2);
  EXPECT_EQ(elbow->rotation(), 180.0f);
  EXPECT_TRUE(Node(17)->touchable());

  // The model turning again mid-turn (a reset) is shown after the running turn, never
  // as a second tween over it; each cell reports once.
  TapCell(16);
  UIPipeView* straight = Node(16)->pipeUIs()[0];
  ASSERT_TRUE(straight->turning());
  w->bottomAreaFrame()->btnReset->FireClick();
  // Read before any step: the reset has changed the model to 0, but the running turn to 90 must
  // not be joined by a new one.
  EXPECT_EQ(straight->turnsStarted(), 1);
  Settle();
  EXPECT_EQ(straight->turnsStarted(), 2);
  // One report from the taps above, plus one for each of the two cells the reset turned back.
  EXPECT_EQ(shown, 3) << "cell 16 and cell 17 once each";
  ExpectViewsCaughtUp(Board());

  // Both views of a cross turn; the cell reports once, after the two.
  TapCell(6);
  ASSERT_EQ(Node(6)->pipeUIs().size(), 2u);
  Settle();
  // One more than before, not two, although two views turned.
  EXPECT_EQ(shown, 4);
  EXPECT_TRUE(Node(6)->touchable());
  Message::RemoveListener(MsgType::PIPE_UI_ROTATE_OVER, token);
}

TEST_F(PlumberWindowTest, TheFirstLevelGuidesTheFingerOverItsThreeCellsInTurn) {
  WriteLevel(1, 1, GuideLevel().Text());
  PlumberWindow* w = Join(GameMode::EASY, 1);
  ASSERT_NE(w, nullptr);
  UIPlumberPlayFrame* board = Board();
  ASSERT_TRUE(board->guiding());
  EXPECT_TRUE(PlumberModel::inst().guideMode);
  // Exactly one guide cell takes taps at a time, and the finger rests on that cell's spot.
  const auto expectStep = [&](int k) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(Node(kGuideCells[j])->touchable(), j == k) << "guide cell " << j;
    const platform::Vec2 spot = board->PointerSpotFor(Node(kGuideCells[k]));
    EXPECT_NEAR(board->finger()->x(), spot.x, 0.5f);
    EXPECT_NEAR(board->finger()->y(), spot.y, 0.5f);
  };
  expectStep(0);
  TapCell(kGuideCells[1]);
  EXPECT_EQ(Pipe(kGuideCells[1]).rotation, 0.0f) << "not its turn yet";

  for (int k = 0; k < 2; ++k) {
    TapCell(kGuideCells[k]);
    Settle();
    // Gives the finger time to travel to the next cell before its position is compared.
    Step(0.6f);
    expectStep(k + 1);
  }
  TapCell(kGuideCells[2]);
  EXPECT_FALSE(board->guiding());
  EXPECT_FALSE(PlumberModel::inst().guideMode);
  EXPECT_TRUE(w->isGameEnd()) << "the three guided taps solve the level";
}

TEST_F(PlumberWindowTest, ResetDuringTheGuideSendsTheFingerBackToTheFirstCell) {
  WriteLevel(1, 1, GuideLevel().Text());
  PlumberWindow* w = Join(GameMode::EASY, 1);
  ASSERT_NE(w, nullptr);
  UIPlumberPlayFrame* board = Board();
  TapCell(kGuideCells[0]);
  Settle();
  Step(0.6f);
  // Makes sure the guide has moved on to the second cell, so the reset has a step to undo.
  ASSERT_TRUE(Node(kGuideCells[1])->touchable());
  w->bottomAreaFrame()->btnReset->FireClick();
  Settle();
  for (int j = 0; j < 3; ++j) EXPECT_EQ(Node(kGuideCells[j])->touchable(), j == 0) << "guide cell " << j;
  const platform::Vec2 spot = board->PointerSpotFor(Node(kGuideCells[0]));
  EXPECT_NEAR(board->finger()->x(), spot.x, 0.5f);
  EXPECT_EQ(Pipe(kGuideCells[0]).rotation, 0.0f);
}

TEST_F(PlumberWindowTest, TheColourRulesShowOnlyBesideBlendedColours) {
  struct Case {
    const char* name;
    LevelFile level;
    bool shown;
  } cases[] = {{"primaries only", SmallLevel(), false}, {"a purple sink", BlendLevel(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowManager::CloseAllWindow();
    driver_->Step();
    PlumberWindow* w = Play(c.level);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->view()->groupColorTip->visible(), c.shown);
  }
}

TEST_F(PlumberWindowTest, HomeLeadsToTheLobbyAndBackToTheStageGrid) {
  PlumberWindow* w = Play(SmallLevel());
  ASSERT_NE(w, nullptr);
  w->bottomAreaFrame()->btnHome->FireClick();
  driver_->Step();
  EXPECT_FALSE(WindowManager::Opened(WindowId::PLUMBER_MAIN));
  EXPECT_TRUE(WindowManager::Opened(WindowId::LOBBY));
  // Nothing of the closed window still listens.
  for (MsgType m : {MsgType::ROTATE_ONE_CIRCLE, MsgType::FREE_USE_TIP, MsgType::BACK_MENU_CLICK, MsgType::PIPE_UI_ROTATE_OVER})
    EXPECT_EQ(Message::ListenerCount(m), 0u) << static_cast<int>(m);
  EXPECT_TRUE(PlumberModel::inst().events().empty());

  // Mode and stage differ from the first game, so the selection checked below cannot be left over
  // from it.
  ASSERT_NE(Play(SmallLevel(), GameMode::HARD, 4), nullptr);
  Message::Send(MsgType::BACK_MENU_CLICK);
  driver_->Step();
  EXPECT_FALSE(WindowManager::Opened(WindowId::PLUMBER_MAIN));
  EXPECT_TRUE(WindowManager::Opened(WindowId::LB_GAME_STAGE));
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::HARD);
  EXPECT_EQ(game::GameSltInfo::name, GameName::PLUMBER);
}

TEST_F(PlumberWindowTest, ThePackageHasEverythingTheViewsBind) {
  PlumberBinder::DeclareBindings();
  EXPECT_DECLARED_PACKAGES_BIND();
}

}  // namespace
}  // namespace plumber_test
