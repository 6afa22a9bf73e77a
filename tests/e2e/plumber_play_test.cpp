// Plumber played through the real game: the launcher menu, the guide of its first
// level, stage 1 of every tier solved by tapping pipes into their answers, a hint,
// quick taps on one pipe.
#include <gtest/gtest.h>

#include <cmath>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "modes/plumber/plumber_window.h"
#include "modes/plumber/rules/plumber_defs.h"
#include "modes/plumber/rules/plumber_model.h"
#include "progress/char_model.h"
#include "ui/Lobby/coin_views.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/plumber/views/plumber_views.h"
#include "modes/plumber/views/pipe_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::plumber::PlumberModel;
using game::plumber::PlumberTool;
using game::plumber::PlumberWindow;

namespace {

// Boots a fresh game per test and plays through real taps on pipe nodes. WaitForBoard must succeed
// before TapCell or SolveByTapping, since both reach the nodes through the window's play frame.
class PlumberPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  static PlumberWindow* Window() { return dynamic_cast<PlumberWindow*>(WindowManager::Get(WindowId::PLUMBER_MAIN)); }
  bool WaitForBoard() {
    return game.StepUntil([] { return Window() && Window()->playFrame(); }, 120);
  }
  // Returns only once the tapped cell has stopped turning, or after 45 frames, so that a caller
  // can judge the cell's position next. Failures are fatal only inside this function; callers have
  // to pass them on.
  void TapCell(int index) {
    ASSERT_NE(Window(), nullptr);
    game::plumber::UIPipeNode* node = Window()->playFrame()->NodeAt(index);
    ASSERT_NE(node, nullptr) << "cell " << index;
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, node));
    // The turn plays out.
    game.StepUntil([node] {
      for (auto* view : node->pipeUIs())
        if (view->turning()) return false;
      return true;
    }, 45);
  }
  // Every cell of every stored answer path tapped until it looks as its answer wants.
  void SolveByTapping() {
    // The answers come from the model, but every change goes through a tap, so the views and input
    // are tested along with the rules.
    const PlumberModel& model = PlumberModel::inst();
    ASSERT_FALSE(model.answerPathList().empty());
    for (const auto& path : model.answerPathList())
      for (const auto& node : path.nodes) {
        const auto* cell = model.GetPipeModel(node.position);
        ASSERT_NE(cell, nullptr);
        // A tap is a quarter turn, so four taps try every position of a cell. The game can end
        // before all paths are visited, and tapping must stop there, because the level no longer
        // takes turns as part of play.
        for (int taps = 0; taps < 4 && !PlumberTool::IsInPlace(*cell, node) && !Window()->isGameEnd(); ++taps)
          ASSERT_NO_FATAL_FAILURE(TapCell(node.position));
        if (Window()->isGameEnd()) return;
      }
  }

  e2e::GameSession game;
};

TEST_F(PlumberPlayTest, ANewPlayerFollowsTheGuideOfTheFirstLevelToTheFinish) {
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::PLUMBER)));
  ASSERT_TRUE(WaitForBoard());
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  game::plumber::UIPlumberPlayFrame* board = Window()->playFrame();
  ASSERT_TRUE(board->guiding());
  // Each guided cell needs exactly one tap. The check before each tap shows that the level is not
  // won early, and the one after the loop that the last tap wins it.
  for (int cell : game::plumber::kGuideCells) {
    SCOPED_TRACE(cell);
    ASSERT_FALSE(Window()->isGameEnd());
    ASSERT_NO_FATAL_FAILURE(TapCell(cell));
  }
  EXPECT_TRUE(Window()->isGameEnd());
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150));
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::PLUMBER, 1, 1).has_value());
}

// One test per tier, so the tiers play side by side.
class PlumberTierTest : public PlumberPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlumberTierTest, StageOneIsSolvedByTappingItsPipesIntoTheirAnswers) {
  // The parameter is the tier's enum value, counted from 0, while records use a level number
  // counted from 1. Hence GetParam() + 1 below: tier 0 is stored under level 1.
  const auto mode = static_cast<GameMode>(GetParam());
  ASSERT_NE(game::LobbyModel::inst().GetLevelInfo(mode, GameName::PLUMBER), nullptr);
  game::LobbyUtils::JoinGame(1, mode, GameName::PLUMBER, false);
  ASSERT_TRUE(WaitForBoard());
  EXPECT_FALSE(Window()->isGameEnd()) << "not solved as shipped";
  ASSERT_NO_FATAL_FAILURE(SolveByTapping());
  EXPECT_TRUE(Window()->isGameEnd());
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150));
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::PLUMBER, GetParam() + 1, 1).has_value());
}

// Range excludes its end, so this runs tiers 0 to 5.
INSTANTIATE_TEST_SUITE_P(EveryTier, PlumberTierTest, ::testing::Range(0, 6));

TEST_F(PlumberPlayTest, TheHintButtonTurnsOneAnswerPathIntoPlace) {
  game::CharModel::inst().AddGold(200);
  game::LobbyUtils::JoinGame(2, GameMode::NORMAL, GameName::PLUMBER, false);
  ASSERT_TRUE(WaitForBoard());
  const PlumberModel& model = PlumberModel::inst();
  // A path counts only when all of its nodes are in place; one wrong pipe makes it false.
  auto inPlace = [&](const game::plumber::PlumberAnswerPath& path) {
    for (const auto& node : path.nodes)
      if (!PlumberTool::IsInPlace(*model.GetPipeModel(node.position), node)) return false;
    return true;
  };
  int before = 0;
  // The bool adds 0 or 1, so this counts the finished paths.
  for (const auto& path : model.answerPathList()) before += inPlace(path);
  // At least one path must still be open, or the hint would have nothing to turn and the count
  // could not rise.
  ASSERT_LT(before, static_cast<int>(model.answerPathList().size()));
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->bottomAreaFrame()->comAdTips));
  game.driver().StepSeconds(1.0f);
  int after = 0;
  for (const auto& path : model.answerPathList()) after += inPlace(path);
  // Exactly one more: the hint may neither complete a second path nor disturb a finished one.
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
}

TEST_F(PlumberPlayTest, FourQuickTapsOnAPipeTurnItFourQuartersOneAfterTheOther) {
  game::LobbyUtils::JoinGame(2, GameMode::NORMAL, GameName::PLUMBER, false);
  ASSERT_TRUE(WaitForBoard());
  game.driver().StepSeconds(0.5f);
  PlumberModel& model = PlumberModel::inst();
  // A cell of one ordinary pipe that its answer already has in place: turning it
  // round cannot solve the level on the way.
  int cell = -1;
  for (const auto& path : model.answerPathList())
    for (const auto& node : path.nodes) {
      const auto type = model.GetPipeType(node.position);
      const bool ordinary = type == game::plumber::PipeType::STRAIGHT || type == game::plumber::PipeType::KNEED ||
                            type == game::plumber::PipeType::TMODE;
      // The cell < 0 test keeps the first match. A single pipe is required because the test
      // follows one view and one model pipe, which a cell holding several would not allow.
      if (cell < 0 && ordinary && model.GetPipeCount(node.position) == 1 &&
          PlumberTool::IsInPlace(*model.GetPipeModel(node.position), node))
        cell = node.position;
    }
  ASSERT_GE(cell, 0) << "no ordinary pipe in place on this level";
  game::plumber::UIPipeNode* node = Window()->playFrame()->NodeAt(cell);
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->pipeUIs().size(), 1u);
  game::plumber::UIPipeView* view = node->pipeUIs()[0];
  const game::plumber::PipePtr pipe = model.GetPipeModel(cell)->front();
  const float start = pipe->rotation;
  float turned = 0;
  // Sums the turns announced by the model. These arrive with the taps, whereas the view needs
  // further frames to catch up, so the two totals are kept apart.
  auto token = pipe->AddListener([&](game::plumber::PlumberEvent e, const game::plumber::PipeModel&, float turn) {
    if (e == game::plumber::PlumberEvent::PIPE_ROTATE) turned += turn;
  });
  // What the player sees: the view's turn, summed frame by frame.
  float shown = 0, last = view->rotation();
  const auto watch = [&] {
    // The pipe ends at the angle it started from, so plain differences between frames would cancel
    // out to 0. Adding up clockwise turns between wrapped angles gives the full 360 instead.
    shown += game::plumber::ClockwiseTurn(std::fmod(last, 360.0f), std::fmod(view->rotation(), 360.0f));
    last = view->rotation();
  };
  // The centre is worked out once, before anything turns, so that all four taps land on the same
  // spot.
  const platform::Vec2 spot = node->LocalToGlobal({node->width() / 2, node->height() / 2});
  for (int tap = 0; tap < 4; ++tap) {
    game.driver().Tap(spot);  // down in the next frame, up in the one after
    // Two frames complete one tap, so four taps take 8 frames and later ones arrive while an
    // earlier turn is still playing. Each frame has to be watched, or part of the shown turn would
    // be missed.
    for (int f = 0; f < 2; ++f) {
      game.driver().Step();
      watch();
    }
  }
  // Checked before the animation is waited for: no tap may be dropped because the pipe is still
  // turning.
  EXPECT_FLOAT_EQ(turned, 360.0f) << "every tap turns the pipe";
  for (int f = 0; f < 90 && view->turning(); ++f) {
    game.driver().Step();
    watch();
  }
  EXPECT_FALSE(view->turning());
  EXPECT_NEAR(shown, 360.0f, 0.5f) << "four quarter turns shown";
  // A full circle must bring back the starting value itself, not start + 360, in the model as well
  // as in the view.
  EXPECT_FLOAT_EQ(pipe->rotation, start);
  EXPECT_FLOAT_EQ(view->rotation(), start);
  EXPECT_FALSE(Window()->isGameEnd());
  EXPECT_TRUE(node->touchable());
  // The listener writes to a local variable of this test, so it must be gone before the function
  // returns.
  pipe->RemoveListener(token);
}

}  // namespace
