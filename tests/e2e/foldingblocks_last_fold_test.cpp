// FoldingBlocks: the hint, undo or reset button pressed while the last fold still turns.
// Finishing that fold solves the level first; the button then does nothing: no crash,
// no hint charged, the moves kept, and the level completes once.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/foldingblocks/foldingblocks_game_holder.h"
#include "modes/foldingblocks/foldingblocks_window.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/views/foldingblocks_views.h"
#include "progress/char_model.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::foldingblocks;

namespace {

// The cast gives null when the window found is of another class, and a null pointer stays null
// through it, so callers test the result before use.
FoldingBlocksGameWindow* Window() {
  return dynamic_cast<FoldingBlocksGameWindow*>(WindowManager::Get(WindowId::FOLDING_BLOCKS_GAME));
}
FoldingBlocksGameModel& Model() { return FoldingBlocksGameModel::inst(); }
// Looks the window up anew on each call, so a predicate polled over many frames never keeps a
// pointer to a window that has since closed.
FoldingBlocksGameHolder* Holder() { return Window() ? Window()->holder() : nullptr; }

bool Ready() {
  // The holder is tested first because the last term calls through it; `&&` stops at the first
  // term that fails.
  return Holder() && Model().levelData && !Model().lstGridModel.empty() && Holder()->TileAt(0, 0) != nullptr;
}

// A swipe of 80 px from a cell of `color`; with `settle` the fold is also waited out.
void Swipe(e2e::GameSession& game, int color, Direction d, bool settle) {
  // x = -1 marks "not found". The loops run on after a match, but the `at.x < 0` test keeps the
  // first cell.
  game::Position2<int> at{-1, -1};
  for (const auto& col : Model().lstGridModel)
    for (const auto& cell : col)
      if (cell && cell->color == color && at.x < 0) at = cell->gridPos;
  // This leaves only the helper, not the test, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_GE(at.x, 0);
  const platform::Vec2 from = Holder()->CellDesignPoint(at.x, at.y);
  platform::Vec2 by{d == Direction::RIGHT ? 80.0f : d == Direction::LEFT ? -80.0f : 0.0f,
                    d == Direction::DOWN ? 80.0f : d == Direction::UP ? -80.0f : 0.0f};
  // Press, move and release each get a frame of their own. Without `settle` the helper returns one
  // frame after the release, while the fold is still turning.
  game.driver().PointerDown(from);
  game.driver().Step();
  game.driver().PointerMove(from + by);
  game.driver().Step();
  game.driver().PointerUp(from + by);
  game.driver().Step();
  if (settle) game.driver().StepSeconds(FoldingBlocksDefine::ROTATE_TWEEN_TIME + 0.1f);
}

TEST(FoldingBlocksLastFoldTest, AButtonPressedDuringTheLastFoldFindsTheLevelSolved) {
  // Each button gets its own session, whose constructor and destructor forget the process state,
  // so gold, records and counters do not carry over to the next button.
  for (const std::string button : {"hint", "undo", "reset"}) {
    SCOPED_TRACE(button);
    e2e::GameSession game;
    ASSERT_TRUE(game.BootToLobby());
    game::CharModel::inst().AddGold(500);
    game::LobbyUtils::JoinGame(1, GameMode::EASY, GameName::FOLDING_BLOCKS, false);
    ASSERT_TRUE(game.StepUntil(Ready, 120));
    game.driver().StepSeconds(0.3f);
    // The guide level: its steps solve it.
    ASSERT_TRUE(Model().isGuideLevel);
    const auto steps = Model().levelData->lstGuideData;
    ASSERT_GE(steps.size(), 1u);
    int completions = 0;
    // Counts the changes to COMPLETE instead of reading the state once, so a second completion
    // would show as 2.
    Model().AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, [&completions] {
      if (Model().gameState() == GameState::COMPLETE) ++completions;
    });
    // Every step but the last is played to rest: with 3 steps, swipes 0 and 1 settle here and
    // swipe 2 is left turning below.
    for (size_t i = 0; i + 1 < steps.size(); ++i)
      ASSERT_NO_FATAL_FAILURE(Swipe(game, steps[i].guideColor, steps[i].guideDirection, true));
    ASSERT_NO_FATAL_FAILURE(Swipe(game, steps.back().guideColor, steps.back().guideDirection, false));
    // The move is recorded when the fold starts, while completion waits for its end: all moves are
    // listed here and `completions` is still 0.
    ASSERT_EQ(Model().lstOperation.size(), steps.size());
    ASSERT_TRUE(Holder()->IsAnimating()) << "the last fold still turns";
    ASSERT_EQ(completions, 0);

    const int gold = game::CharModel::inst().gold, freeTips = game::CharModel::inst().FreeTipCnt();
    UIBottomAreaFrame* bar = Window()->bottom();
    ASSERT_NE(bar, nullptr);
    // The casts give the three branches one common type, which the conditional operator needs.
    gui::GObject* view = button == "hint" ? static_cast<gui::GObject*>(bar->comAdTips)
                         : button == "undo" ? static_cast<gui::GObject*>(bar->btnUndo)
                                            : static_cast<gui::GObject*>(bar->btnReset);
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, view));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Model().gameState(), GameState::COMPLETE);
    EXPECT_EQ(Model().lstOperation.size(), steps.size()) << "the moves are kept";
    EXPECT_TRUE(Model().CheckGameComplete());

    ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150));
    // Asked again once the finish window is open, to catch a second completion that comes late.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0) << "no hint was given, none charged";
    EXPECT_EQ(game::CharModel::inst().FreeTipCnt(), freeTips);
    // Only a drop fails, so coins gained by winning are allowed.
    EXPECT_GE(game::CharModel::inst().gold, gold) << "no coins paid for a hint";
    EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::FOLDING_BLOCKS, 1, 1).has_value());
  }
}

}  // namespace
