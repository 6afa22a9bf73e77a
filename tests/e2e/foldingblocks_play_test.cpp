// FoldingBlocks played through the real game with the shipped pack: the guide level
// from the launcher menu by the guided swipes to the finish window, a stage with a
// refused fold, undo, reset and hints to its end, and the back key. Swipes are pointer
// paths on the 3D board, through the transparent play window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_play_monitor.h"
#include "lobby/showcase.h"
#include "lobby/stage_model.h"
#include "modes/foldingblocks/foldingblocks_game_holder.h"
#include "modes/foldingblocks/foldingblocks_window.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/views/foldingblocks_views.h"
#include "platform/core/input.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::foldingblocks;

namespace {

// The directions tried when probing for folds; Direction::NONE is left out, as it only marks "none
// found" below.
constexpr Direction kDirections[] = {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};

// Drives one booted session per test: gtest builds a new fixture each time, so the `game` member
// starts afresh. A failed boot in SetUp keeps the test body from running. The helpers read the
// board from the model singleton and act on it through the pointer, as a player would.
class FoldingBlocksPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  static FoldingBlocksGameWindow* Window() {
    return dynamic_cast<FoldingBlocksGameWindow*>(WindowManager::Get(WindowId::FOLDING_BLOCKS_GAME));
  }
  static FoldingBlocksGameModel& Model() { return FoldingBlocksGameModel::inst(); }
  static FoldingBlocksGameHolder* Holder() { return Window() ? Window()->holder() : nullptr; }
  // The board stands once the tile under the first start cell exists.
  static bool Ready() {
    // Each term guards the next, and the list must be non-empty before its first cell is read on
    // the following line.
    if (!Holder() || !Model().levelData || Model().levelData->lstStartGrids.empty()) return false;
    const game::Position2<int> p = Model().levelData->lstStartGrids[0][0];
    return Holder()->TileAt(p.x, p.y) != nullptr;
  }
  // Returns false instead of asserting when the board does not stand within 120 frames, so callers
  // wrap it in ASSERT_TRUE. The extra 0.3 s lets the opened level settle before the first touch.
  bool Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::FOLDING_BLOCKS, false);
    if (!game.StepUntil(Ready, 120)) return false;
    game.driver().StepSeconds(0.3f);
    return true;
  }
  bool FinishOpens() { return game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150); }

  // A cell of `color`, scanning column by column.
  static game::Position2<int> CellOf(int color) {
    const auto& grid = Model().lstGridModel;
    for (const auto& col : grid)
      for (const auto& cell : col)
        if (cell && cell->color == color) return cell->gridPos;
    // ADD_FAILURE is used because gtest's fatal macros need a void function. The test is marked
    // failed but runs on with a default position.
    ADD_FAILURE() << "no cell of colour " << color;
    return {};
  }
  // Flattens the board into one list, so two moments compare with a single ==. An absent cell
  // enters as -2 and so keeps its place, which lines the positions up between two snapshots.
  static std::vector<int> Colors() {
    std::vector<int> colors;
    for (const auto& col : Model().lstGridModel)
      for (const auto& cell : col) colors.push_back(cell ? cell->color : -2);
    return colors;
  }
  // A finger from the middle of a cell of `color` 80 px towards `d`, then the fold's time.
  void Swipe(int color, Direction d) {
    const game::Position2<int> at = CellOf(color);
    const platform::Vec2 from = Holder()->CellDesignPoint(at.x, at.y);
    platform::Vec2 to = from;
    if (d == Direction::UP) to.y -= 80;  // design pixels grow downward
    if (d == Direction::DOWN) to.y += 80;
    if (d == Direction::LEFT) to.x -= 80;
    if (d == Direction::RIGHT) to.x += 80;
    game.driver().Drag(from, to, 6);
    // A missing holder also ends the wait, since the window may close meanwhile. If no fold began,
    // the wait ends at once. A refused fold animates too, so it is waited out the same way.
    game.StepUntil([] { return !Holder() || !Holder()->IsAnimating(); }, 120);
    game.driver().StepSeconds(0.1f);
  }
  void TapBar(gui::GObject* button) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, button));
    // Gives the button's effect time to play out before the caller reads the model.
    game.driver().StepSeconds(0.6f);
  }

  e2e::GameSession game;
};

TEST_F(FoldingBlocksPlayTest, TheGuideLevelFromTheLauncherIsWonByTheGuidedSwipes) {
  // Enters by the menu's own button instead of Join, so the mode and stage checked below are what
  // the launcher chose.
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::FOLDING_BLOCKS)));
  ASSERT_TRUE(game.StepUntil(Ready, 120));
  game.driver().StepSeconds(0.3f);
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  ASSERT_TRUE(Model().isGuideLevel);
  // A copy, so the steps stay fixed while the level is played.
  const std::vector<FoldingBlocksGuideData> steps = Model().levelData->lstGuideData;
  ASSERT_GE(steps.size(), 2u);
  FoldingBlocksGameWindow* w = Window();
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const FoldingBlocksGuideData& step = steps[i];
    // The guide index equals the number of guided folds taken so far: 0 before the first swipe,
    // and it must not move on a wrong one.
    EXPECT_EQ(Model().currGuideIndex, static_cast<int>(i));
    ASSERT_NE(w->holder()->guideFinger(), nullptr);
    EXPECT_TRUE(w->holder()->guideFinger()->activeInHierarchy()) << "the finger shows the step";
    // Another direction of the guided colour is not taken.
    const std::vector<int> before = Colors();
    // Always differs from the guided direction: LEFT is answered by RIGHT, and the other three by
    // LEFT.
    const Direction other = step.guideDirection == Direction::LEFT ? Direction::RIGHT : Direction::LEFT;
    Swipe(step.guideColor, other);
    EXPECT_EQ(Colors(), before);
    // Fatal, because the swipes left in the loop mean nothing on a solved level.
    ASSERT_FALSE(w->completed()) << "won before the last guided swipe";
    Swipe(step.guideColor, step.guideDirection);
    EXPECT_EQ(Model().lstOperation.size(), i + 1) << "the guided fold is taken";
  }
  // Swipe has already waited for the last fold to finish, so completion can be read straight away.
  EXPECT_TRUE(w->completed());
  EXPECT_FALSE(w->holder()->guideFinger()->activeInHierarchy());
  ASSERT_TRUE(FinishOpens());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::FOLDING_BLOCKS, 1, 1).has_value());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 0);
}

TEST_F(FoldingBlocksPlayTest, AStageIsWonByHintsAfterARefusedFoldAnUndoAndAReset) {
  // Coins for the hints that finish the stage further down.
  game::CharModel::inst().AddGold(5000);
  ASSERT_TRUE(Join(GameMode::NORMAL, 3));
  FoldingBlocksGameWindow* w = Window();
  const std::vector<int> start = Colors();
  // Read after joining, so later differences count only what the test itself does.
  const int tries = game::RouletteModel::inst().tryCount();
  std::vector<game::Position2<int>> added;
  int refusedColor = -1, foldColor = -1;
  Direction refused = Direction::NONE, fold = Direction::NONE;
  // Asks the model about every colour and direction without folding, and keeps the first refused
  // and the first allowed pair. If colour 0 may go UP but not DOWN, both pairs come from colour 0.
  // `added` is a required output whose content is not used here.
  for (int c = 0; c < Model().ColorCount(); ++c)
    for (Direction d : kDirections) {
      const bool can = Model().CanFoldBlocks(c, d, added);
      // The comma operator puts both assignments under the one `if`; -1 means that no pair has
      // been kept yet.
      if (!can && refusedColor < 0) refusedColor = c, refused = d;
      if (can && foldColor < 0) foldColor = c, fold = d;
    }
  ASSERT_GE(refusedColor, 0);
  ASSERT_GE(foldColor, 0);

  // A refused fold turns over and back and changes nothing.
  Swipe(refusedColor, refused);
  EXPECT_EQ(Colors(), start);
  EXPECT_TRUE(Model().lstOperation.empty());
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries);

  // Undo takes a fold back.
  Swipe(foldColor, fold);
  ASSERT_EQ(Model().lstOperation.size(), 1u);
  EXPECT_NE(Colors(), start);
  ASSERT_NO_FATAL_FAILURE(TapBar(w->bottom()->btnUndo));
  EXPECT_TRUE(Model().lstOperation.empty());
  // The whole board is compared, since an empty move list alone would not show that the cells went
  // back.
  EXPECT_EQ(Colors(), start);
  EXPECT_EQ(game::GamePlayMonitor::undoCount(), 1);

  // Reset puts the board back and counts a try.
  Swipe(foldColor, fold);
  ASSERT_EQ(Model().lstOperation.size(), 1u);
  ASSERT_NO_FATAL_FAILURE(TapBar(w->bottom()->btnReset));
  EXPECT_TRUE(Model().lstOperation.empty());
  EXPECT_EQ(Colors(), start);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
  // One more than at the start, although a refused fold and an undo came in between: only the
  // reset counts as a try.
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);

  // One fold, then hints: each places a colour at its answer until the board is full.
  Swipe(foldColor, fold);
  int hints = 0;
  // The bound ends the loop if hints stop making progress. With 5 colours a sixth tap is still
  // made, `hints` becomes 6, and the check against ColorCount() below fails instead of the test
  // hanging.
  while (!w->completed() && hints <= Model().ColorCount()) {
    ASSERT_NO_FATAL_FAILURE(TapBar(w->bottom()->comAdTips));
    ++hints;
  }
  EXPECT_TRUE(w->completed());
  EXPECT_LE(hints, Model().ColorCount());
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), hints) << "each hint charged once";
  ASSERT_TRUE(FinishOpens());
  // The stage was joined as NORMAL 3, and the record is looked up by the mode's number, 2, then
  // the stage, 3.
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::FOLDING_BLOCKS, 2, 3).has_value());
}

TEST_F(FoldingBlocksPlayTest, TheBackKeyLeavesTheLevelForItsStageGrid) {
  ASSERT_TRUE(Join(GameMode::HARD, 4));
  std::vector<game::Position2<int>> added;
  // Makes just one fold. The outer condition stops further colours, and the inner test skips the
  // remaining directions of the colour that has just folded, as the inner loop has no exit of its
  // own.
  for (int c = 0; c < Model().ColorCount() && Model().lstOperation.empty(); ++c)
    for (Direction d : kDirections)
      if (Model().lstOperation.empty() && Model().CanFoldBlocks(c, d, added)) Swipe(c, d);
  ASSERT_EQ(Model().lstOperation.size(), 1u);
  game.driver().PressKey(platform::Key::Escape);
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(Window(), nullptr);
  game.driver().Step(2);
  EXPECT_TRUE(platform::GameObject::FindObjectsOfType<FoldingBlocksGameHolder>().empty()) << "the board went too";
  // HARD is mode 3 here. Leaving after one fold, without a win, must write no record.
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::FOLDING_BLOCKS, 3, 4).has_value());
}

// The screen benchmark's board: the largest shipped level, held in the middle of a fold
// for as long as it is measured.
TEST_F(FoldingBlocksPlayTest, TheShowcaseHoldsTheLargestBoardMidFold) {
  const game::Showcase* show = nullptr;
  for (const game::Showcase& s : game::Showcases())
    if (s.name == "foldingblocks-board") show = &s;
  ASSERT_NE(show, nullptr);
  show->open();
  ASSERT_TRUE(game.StepUntil(show->ready, 600));
  // Lets time run on before looking, so that a fold that is held can be told from one that is
  // merely passing.
  game.driver().StepSeconds(2.0f);
  ASSERT_NE(Holder(), nullptr);
  EXPECT_TRUE(Holder()->IsAnimating());
  ASSERT_EQ(Model().lstOperation.size(), 1u);
  // The single recorded move names the colour whose blocks are turning.
  const int color = Model().lstOperation[0].operationColor;
  int turning = 0, cells = 0;
  for (const auto& col : Model().lstGridModel)
    for (const auto& cell : col) {
      // Counts every existing cell, so it must come before the colour filter skips the others.
      cells += cell.has_value();
      if (!cell || cell->color != color) continue;
      const platform::GameObject* block = Holder()->BlockAt(cell->gridPos.x, cell->gridPos.y);
      ASSERT_NE(block, nullptr);
      const platform::Quat q = block->transform().localRotation;
      // |w| is the cosine of half the angle: 90 degrees gives about 0.71, inside the limits, which
      // correspond to about 52 and 120 degrees. A block at rest gives 1 and one turned right over
      // gives 0, so neither counts. The absolute value is needed because q and -q are the same
      // rotation.
      turning += std::abs(q.w) < 0.9f && std::abs(q.w) > 0.5f;  // about 90 degrees up
    }
  EXPECT_GT(turning, 0) << "the folded half stands up";
  EXPECT_GE(cells, 40) << "a large board";
  if (const char* dir = std::getenv("PC_SHOT_DIR"))
    game.driver().Screenshot(std::filesystem::path(dir) / "foldingblocks_showcase.png");
}

}  // namespace
