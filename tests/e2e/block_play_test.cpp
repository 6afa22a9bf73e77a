// Block played through the real game with the shipped pack: the guide level from the
// launcher menu to the finish window, a stage won by drops that snap (with a refused
// drop and a tip on the way), and the back key. Pieces are dragged by pointer paths
// from the tray to the board.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/block/block_window.h"
#include "modes/block/rules/block_model.h"
#include "modes/block/views/block_views.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"
#include "ui/Lobby/coin_views.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::block::BlockModel;
using game::block::BlockWindow;
using game::block::UIBlockShapeFrame;

namespace {

class BlockPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  static BlockWindow* Window() { return dynamic_cast<BlockWindow*>(WindowManager::Get(WindowId::BLOCK_RECT)); }
  static BlockModel& Model() { return BlockModel::inst(); }
  static bool Ready() { return Window() && Window()->ShapeView(0); }
  static int PieceCount() { return static_cast<int>(Model().levelData.lstShape.size()); }
  bool Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::BLOCK, false);
    if (!game.StepUntil(Ready, 120)) return false;
    game.driver().StepSeconds(0.3f);
    return true;
  }
  bool FinishOpens() { return game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 150); }

  // Drags piece `index` from where it stands and lets it go so that its top-left lies
  // (column, line) cells from the board's top-left.
  void Drop(int index, float column, float line) {
    BlockWindow* w = Window();
    ASSERT_NE(w, nullptr);
    UIBlockShapeFrame* v = w->ShapeView(index);
    ASSERT_NE(v, nullptr);
    const platform::Vec2 from = v->LocalToGlobal(v->size() * 0.5f);
    const platform::Vec2 a = w->CellInFrame(0, 0);
    const platform::Vec2 finger{a.x + column * 60 + v->width() * 0.5f,
                                a.y + line * 60 + BlockWindow::kDragLift + v->height()};
    const platform::Vec2 to = w->playFrame()->LocalToGlobal(finger);
    game.driver().DragThrough({from, {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f}, to}, 4, 1);
    game.driver().StepSeconds(0.3f);
  }
  // Piece `index` let go a little off its answer.
  void DropNearAnswer(int index, float dx, float dy) {
    const int tip = Model().levelData.lstShape[static_cast<size_t>(index)].tipPos;
    const int width = Model().levelData.mapWidth;
    Drop(index, static_cast<float>(tip % width) + dx, static_cast<float>(tip / width) + dy);
  }
  static int PlacedAt(int index) {
    auto it = Model().dicPlacedShape.find(index);
    return it == Model().dicPlacedShape.end() ? -1 : it->second;
  }

  e2e::GameSession game;
};

TEST_F(BlockPlayTest, TheGuideLevelFromTheLauncherIsPlayedPieceByPieceToTheFinishWindow) {
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::BLOCK)));
  ASSERT_TRUE(game.StepUntil(Ready, 120));
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  BlockWindow* w = Window();
  ASSERT_GT(PieceCount(), 1);
  for (int i = 0; i < PieceCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w->currGuideIndex(), i) << "the guide points at the first piece left";
    ASSERT_NE(w->guideHand(), nullptr);
    EXPECT_TRUE(w->guideHand()->visible());
    if (i + 1 < PieceCount()) {
      // Another piece does not move.
      ASSERT_NO_FATAL_FAILURE(DropNearAnswer(i + 1, 0, 0));
      EXPECT_EQ(PlacedAt(i + 1), -1);
    }
    ASSERT_NO_FATAL_FAILURE(DropNearAnswer(i, 0.3f, -0.3f));
    EXPECT_EQ(PlacedAt(i), Model().levelData.lstShape[static_cast<size_t>(i)].tipPos);
  }
  EXPECT_TRUE(w->finished());
  ASSERT_TRUE(FinishOpens());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::BLOCK, 1, 1).has_value());
}

TEST_F(BlockPlayTest, AStageIsWonByDropsThatSnapAfterARefusedDropAndATip) {
  game::CharModel::inst().AddGold(5000);
  ASSERT_TRUE(Join(GameMode::HARD, 12));
  BlockWindow* w = Window();
  ASSERT_GT(PieceCount(), 3);
  // Far right of the board: nowhere to go, back to the tray, one more try for the wheel.
  const int tries = game::RouletteModel::inst().tryCount();
  ASSERT_NO_FATAL_FAILURE(Drop(1, static_cast<float>(Model().levelData.mapWidth) + 3, 0));
  EXPECT_EQ(PlacedAt(1), -1);
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);
  // A tip puts the first piece at its answer.
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, w->bottom()->comAdTips));
  game.driver().StepSeconds(0.3f);
  EXPECT_EQ(PlacedAt(0), Model().levelData.lstShape[0].tipPos);
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
  // The others let go up to four tenths of a cell off their answers snap onto them.
  const float offsets[][2] = {{0.4f, 0}, {-0.3f, 0.2f}, {0, -0.4f}, {0.2f, 0.3f}};
  for (int i = 1; i < PieceCount(); ++i) {
    SCOPED_TRACE(i);
    const float* d = offsets[i % 4];
    ASSERT_NO_FATAL_FAILURE(DropNearAnswer(i, d[0], d[1]));
    EXPECT_EQ(PlacedAt(i), Model().levelData.lstShape[static_cast<size_t>(i)].tipPos);
  }
  EXPECT_TRUE(w->finished());
  ASSERT_TRUE(FinishOpens());
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::BLOCK, 3, 12).has_value());
}

TEST_F(BlockPlayTest, TheBackKeyLeavesTheLevelForItsStageGrid) {
  ASSERT_TRUE(Join(GameMode::NORMAL, 4));
  ASSERT_NO_FATAL_FAILURE(DropNearAnswer(0, 0, 0));
  game.driver().PressKey(platform::Key::Escape);
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::BLOCK, 2, 4).has_value());
}

}  // namespace
