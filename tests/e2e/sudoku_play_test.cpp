// Sudoku played through the real game: from the launcher menu into EASY 1 with its
// tutorial, every empty cell filled by tapping it and its digit, to the finish window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/stage_model.h"
#include "modes/sudoku/sudoku_window.h"

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using game::sudoku::SudokuWindow;

namespace {

SudokuWindow* Window() { return dynamic_cast<SudokuWindow*>(WindowManager::Get(WindowId::SUDOKU)); }

class SudokuPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.BootToLobby()); }

  void Tap(const std::string& name) {
    ASSERT_NE(Window(), nullptr);
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(Window()->contentPane(), name)));
    game.driver().Step(2);
  }
  static bool Solved() {
    for (int i = 0; i < 81; ++i)
      if (Window()->sudoku().Num(i) != Window()->answer()[i]) return false;
    return true;
  }
  // The cells of block 1, row 1, column 1, block 5, row 4 and column 4 first (the
  // order the first levels' tutorial opens them), then the rest; each empty cell
  // tapped and given its answer's digit on the pad. A tap the tutorial holds back
  // while it moves on is tried again a moment later.
  void FillByTapping() {
    std::vector<int> order;
    auto add = [&](int i) {
      if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
    };
    auto block = [&](int b) {
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) add((b / 3 * 3 + r) * 9 + b % 3 * 3 + c);
    };
    block(0);
    for (int c = 0; c < 9; ++c) add(c);
    for (int r = 0; r < 9; ++r) add(r * 9);
    block(4);
    for (int c = 0; c < 9; ++c) add(27 + c);
    for (int r = 0; r < 9; ++r) add(r * 9 + 3);
    for (int i = 0; i < 81; ++i) add(i);
    for (int i : order) {
      if (Window()->sudoku().Num(i) != 0) continue;
      SCOPED_TRACE(i);
      for (int attempt = 0; attempt < 4 && Window()->sudoku().Num(i) == 0; ++attempt) {
        if (attempt) game.driver().StepSeconds(1.5f);
        ASSERT_NO_FATAL_FAILURE(Tap("node" + std::to_string(i)));
        ASSERT_NO_FATAL_FAILURE(Tap("num" + std::to_string(Window()->answer()[i])));
      }
      ASSERT_EQ(Window()->sudoku().Num(i), Window()->answer()[i]);
    }
  }

  e2e::GameSession game;
};

TEST_F(SudokuPlayTest, ANewPlayerSolvesTheFirstLevelFromTheLauncherMenuToTheFinish) {
  ASSERT_NO_FATAL_FAILURE(e2e::TapButton(game, e2e::PlayButtonOf(GameName::SUDOKU)));
  ASSERT_TRUE(game.StepUntil([] { return Window() != nullptr; }, 120));
  game.driver().StepSeconds(1.0f);
  EXPECT_EQ(game::GameSltInfo::mode, GameMode::EASY);
  EXPECT_EQ(game::GameSltInfo::num, 1);
  EXPECT_NE(Window()->guide(), nullptr) << "the first level teaches";
  ASSERT_NO_FATAL_FAILURE(FillByTapping());
  EXPECT_TRUE(Solved());
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 200));
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::SUDOKU, 1, 1).has_value());
  EXPECT_EQ(game::LobbyModel::inst().GetPassStageNum(GameName::SUDOKU, GameMode::EASY), 1);
}

TEST_F(SudokuPlayTest, AHarderLevelIsSolvedByTappingToo) {
  game::LobbyUtils::JoinGame(1, GameMode::HARD, GameName::SUDOKU, false);
  ASSERT_TRUE(game.StepUntil([] { return Window() != nullptr; }, 120));
  game.driver().StepSeconds(1.0f);
  EXPECT_EQ(Window()->guide(), nullptr);
  ASSERT_NO_FATAL_FAILURE(FillByTapping());
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 200));
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::SUDOKU, 3, 1).has_value());
}

}  // namespace
