// MazeDash played through the real game with the shipped pack: the first level from the
// launcher menu by one swipe, a fourth-tier level by its stored answer, wrong swipes
// mended by tips, a stuck board with its guide and the reset, and the back key. Swipes
// are pointer paths across the board.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_play_monitor.h"
#include "lobby/prefs_def.h"
#include "lobby/stage_model.h"
#include "modes/mazedash/mazedash_window.h"
#include "modes/mazedash/rules/mazedash_model.h"
#include "modes/mazedash/views/mazedash_views.h"
#include "platform/core/preferences.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "ui/Lobby/coin_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::mazedash::MazeDashDirection;
using game::mazedash::MazeDashModel;
using game::mazedash::MazeDashWindow;
using D = MazeDashDirection;

namespace {

// Each test gets its own session, booted to the lobby, and enters a level through Join or the
// launcher button. Swipe drives the board and waits for it to settle, so the line after it can
// read the result from Window() and Model(). Both are looked up anew on each call, since the
// window comes and goes during a test.
class MazeDashPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  // Null while no such window is up: the waits test for that before they dereference it, and the
  // back key test expects it.
  static MazeDashWindow* Window() { return dynamic_cast<MazeDashWindow*>(WindowManager::Get(WindowId::MAZE_DASH)); }
  static MazeDashModel& Model() { return MazeDashModel::inst(); }
  // False when the play frame is not there within the 120-step limit. The further half second runs
  // before the test touches the board.
  bool Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::MAZE_DASH, false);
    if (!game.StepUntil([] { return Window() && Window()->playFrame(); }, 120)) return false;
    game.driver().StepSeconds(0.5f);
    return true;
  }
  // A finger across the board, then the frames the slide takes.
  void Swipe(D d) {
    const platform::Vec2 from{320, 560};
    const float len = 180;
    // Y grows downwards, so from (320, 560) RIGHT ends at (500, 560), DOWN at (320, 740) and UP,
    // the last case, at (320, 380).
    const platform::Vec2 by = d == D::RIGHT  ? platform::Vec2{len, 0}
                              : d == D::LEFT ? platform::Vec2{-len, 0}
                              : d == D::DOWN ? platform::Vec2{0, len}
                                             : platform::Vec2{0, -len};
    game.driver().Drag(from, {from.x + by.x, from.y + by.y}, 6);
    // The result is dropped: if the window has gone, the wait runs to its limit and the caller's
    // own checks must notice.
    game.StepUntil([] { return Window() && !Window()->IsAnimating(); }, 60);
    game.driver().StepSeconds(0.15f);
  }
  bool FinishOpens() {
    return game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150);
  }

  e2e::GameSession game;
};

TEST_F(MazeDashPlayTest, TheFirstLevelFromTheLauncherIsOneSwipeToTheFinishWindow) {
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::MAZE_DASH)));
  ASSERT_TRUE(game.StepUntil([] { return Window() && Window()->playFrame(); }, 120));
  game.driver().StepSeconds(0.6f);
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  MazeDashWindow* w = Window();
  EXPECT_TRUE(w->frame()->imgHand->visible()) << "the tutorial hand shows the swipe";
  EXPECT_TRUE(w->frame()->tGuide[0]->playing());
  Swipe(D::RIGHT);
  EXPECT_TRUE(w->isSolved());
  ASSERT_TRUE(FinishOpens());
  // Records are keyed by a tier number counted from 1, then the stage: EASY stage 1 is (1, 1),
  // ELITE stage 5 is (4, 5).
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::MAZE_DASH, 1, 1).has_value());
}

TEST_F(MazeDashPlayTest, AFourthTierLevelIsWonByPlayingItsStoredAnswer) {
  ASSERT_TRUE(Join(GameMode::ELITE, 5));
  const std::vector<D> answer = Model().levelData()->AnswerMoves();
  ASSERT_FALSE(answer.empty());
  for (size_t i = 0; i < answer.size(); ++i) {
    SCOPED_TRACE(i);
    // Tested before each swipe, so an answer with moves left over after the win fails here; the
    // win itself is checked after the loop.
    ASSERT_FALSE(Window()->isSolved()) << "won before the last move";
    Swipe(answer[i]);
  }
  EXPECT_TRUE(Window()->isSolved());
  ASSERT_TRUE(FinishOpens());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::MAZE_DASH, 4, 5).has_value());
}

TEST_F(MazeDashPlayTest, SwipesOffTheAnswerAreMendedByTipsToTheEnd) {
  game::CharModel::inst().AddGold(5000);
  ASSERT_TRUE(Join(GameMode::NORMAL, 4));
  // Two swipes that are not the answer's next move.
  const D first = Model().staAnswer.back();
  // Never equal to the next move: RIGHT gives LEFT, and the other three give RIGHT. The second
  // swipe is chosen against the same move, so UP leads to RIGHT, then DOWN.
  const D wrong = first == D::RIGHT ? D::LEFT : D::RIGHT;
  Swipe(wrong);
  Swipe(first == D::UP ? D::DOWN : D::UP);
  ASSERT_FALSE(Window()->isSolved());
  int tips = 0;
  while (!Window()->isSolved() && tips < 40) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->bottomArea()->comAdTips));
    // A tap that opens the confirm window is backed out of and not counted as a tip; the next pass
    // taps again.
    if (WindowManager::Opened(WindowId::CONFIRM)) {
      game.driver().PressKey(platform::Key::Escape);
      game.driver().Step(2);
      continue;
    }
    ++tips;
    game.driver().StepSeconds(1.0f);
  }
  EXPECT_TRUE(Window()->isSolved());
  EXPECT_GE(game::GamePlayMonitor::tipCount(), 1);
  ASSERT_TRUE(FinishOpens());
}

// The first swipes, in a fixed random order, after which no swipe moves anything while
// cells are left; nothing when none is found.
std::optional<std::vector<D>> StuckPath(const MazeDashModel& model) {
  // The generator's raw output is fixed by the C++ standard, unlike that of the library's
  // distributions, so taking it modulo 4 gives the same draws on every platform.
  std::mt19937 rng(7);
  const auto rules = model.rules();
  for (int attempt = 0; attempt < 200; ++attempt) {
    // Every attempt starts from fresh copies, so the live model stays untouched, while the
    // generator runs on and gives each attempt other draws.
    auto players = model.lstPlayerModel;
    auto items = model.lstItem;
    int fill = model.needFillCount;
    std::vector<D> path;
    for (int move = 0; move < 12; ++move) {
      const D d = static_cast<D>(rng() % 4);
      // The move is tried on second copies, so a refused one leaves nothing behind; it still uses
      // up one of the 12 draws.
      auto next = players;
      auto nextItems = items;
      if (!rules.AchievePlayerMoveInfo(d, next, nextItems, false)) continue;
      // Commits the slide: the newly entered cells and their directions join the body, and the
      // temporary lists are emptied so the next move does not count them again. With 7 cells left,
      // a slide over 3 leaves 4.
      for (auto& p : next) {
        fill -= static_cast<int>(p.lstPlayerBodyTemp.size());
        p.lstPlayerBody.insert(p.lstPlayerBody.end(), p.lstPlayerBodyTemp.begin(), p.lstPlayerBodyTemp.end());
        p.lstDirection.insert(p.lstDirection.end(), p.lstDirectionTemp.begin(), p.lstDirectionTemp.end());
        p.lstPlayerBodyTemp.clear();
        p.lstDirectionTemp.clear();
      }
      players = next;
      items = nextItems;
      path.push_back(d);
      // A filled board is a win, not a stuck one, so this comes before the stuck check and goes on
      // to the next attempt.
      if (fill < 1) break;
      if (rules.IsStuck(players, items)) return path;
    }
  }
  return std::nullopt;
}

TEST_F(MazeDashPlayTest, AStuckBoardShowsTheResetGuideAndResetStartsTheLevelAgain) {
  platform::Prefs::SetInt(game::PrefsDef::SHOW_MAZE_DASH_FAIL_GUIDE, 0);
  ASSERT_TRUE(Join(GameMode::NORMAL, 2));
  // The search only simulated, so the real board is still at its start when the path is swiped.
  const auto path = StuckPath(Model());
  ASSERT_TRUE(path.has_value()) << "this level cannot be got stuck on";
  for (D d : *path) Swipe(d);
  ASSERT_FALSE(Window()->isSolved());
  game::mazedash::UIMazeDashFrame* f = Window()->frame();
  EXPECT_TRUE(f->frmGuide2->visible());
  EXPECT_TRUE(f->tResetGuide->playing());
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->bottomArea()->btnReset));
  game.driver().Step(2);
  // The frame pointer taken before the reset is used again here, so the test relies on the reset
  // keeping the same frame.
  EXPECT_FALSE(f->frmGuide2->visible());
  EXPECT_EQ(platform::Prefs::GetInt(game::PrefsDef::SHOW_MAZE_DASH_FAIL_GUIDE), 1);
  for (const auto& p : Model().lstPlayerModel) EXPECT_EQ(p.lstPlayerBody.size(), 1u) << "back at the start";
  for (D d : Model().levelData()->AnswerMoves()) Swipe(d);
  EXPECT_TRUE(Window()->isSolved()) << "the level plays again from the start";
}

TEST_F(MazeDashPlayTest, TheBackKeyLeavesTheLevelForItsStageGrid) {
  ASSERT_TRUE(Join(GameMode::HARD, 3));
  Swipe(Model().staAnswer.back());
  game.driver().PressKey(platform::Key::Escape);
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(Window(), nullptr);
  // One move was made but the level was not finished, so leaving must not have written a record.
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::MAZE_DASH, 3, 3).has_value());
}

}  // namespace
