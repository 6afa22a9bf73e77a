// Sudoku played through the real game: from the launcher menu into EASY 1 with its
// tutorial, a stage of every tier, a hint, leaving and coming back, the pause; every
// move a tap on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/langue/game_text.h"
#include "framework/window/ask_window.h"
#include "platform/gui/gtextfield.h"
#include "lobby/game_play_monitor.h"
#include "lobby/stage_model.h"
#include "modes/sudoku/rules/sudoku_fixture.h"
#include "modes/sudoku/rules/sudoku.h"
#include "modes/sudoku/sudoku_guide_proxy.h"
#include "modes/sudoku/sudoku_model.h"
#include "modes/sudoku/sudoku_window.h"
#include "platform/gui/gtextfield.h"
#include "progress/char_model.h"
#include "ui/Common/common_views.h"
#include "ui/Common/window_views.h"
#include "ui/Lobby/coin_views.h"
#include "ui/Lobby/top_bar_views.h"
#include "modes/sudoku/views/sudoku_views.h"
#include "platform/gui/gtextfield.h"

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

  // Joins a stage without the menus and waits until its board is up.
  void Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::SUDOKU, false);
    ASSERT_TRUE(game.StepUntil([] { return Window() != nullptr; }, 120));
    game.driver().StepSeconds(1.0f);
  }
  void TapIn(game::WindowId id, const std::string& name) {
    game::WindowExtend* w = WindowManager::Get(id);
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(w->contentPane(), name)));
    game.driver().Step(2);
  }
  // Seconds the clock counts over `seconds` of play.
  uint32_t Counted(float seconds) {
    const uint32_t before = Window()->useSeconds();
    game.driver().StepSeconds(seconds);
    return Window()->useSeconds() - before;
  }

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
  // while it moves on is tried again a moment later. Stops early once `until` holds.
  void FillByTapping(const std::function<bool()>& until = nullptr) {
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
      if (until && until()) return;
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

  // Saves a picture of the screen as <name>.png when PC_SHOT_DIR is set.
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("PC_SHOT_DIR"))
      game.driver().Screenshot(std::filesystem::path(dir) / (name + ".png"));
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

// Shown on the screen: it and every view above it visible.
bool Shown(const gui::GObject* view) {
  for (const gui::GObject* v = view; v; v = v->parent())
    if (!v->internalVisible() || v->alpha() <= 0) return false;
  return view != nullptr;
}

TEST_F(SudokuPlayTest, TheTutorialsLastStepNamesWhatItOpensAndItsBubbleLeavesTheWinWaveClear) {
  ASSERT_NO_FATAL_FAILURE(Join(GameMode::EASY, 1));
  const game::sudoku::SudokuGuideProxy* guide = Window()->guide();
  ASSERT_NE(guide, nullptr);
  game::sudoku::UISudokuPlayFrame* board = Window()->uiPanel()->frmPlay;
  ASSERT_NE(board, nullptr);
  // Up to the column: the move on to the last step has begun.
  ASSERT_NO_FATAL_FAILURE(
      FillByTapping([guide] { return guide->step() == 4 || (guide->step() == 3 && guide->changing()); }));
  ASSERT_TRUE(game.StepUntil([guide] { return guide->step() == 4 && !guide->changing(); }, 120));

  // The last step opens the centre box with its row and its column, and says so.
  for (int i = 0; i < 81; ++i) {
    const bool open = game::sudoku::SudokuTool::GetNodeBlock(i) == 5 || game::sudoku::SudokuTool::GetNodeRow(i) == 4 ||
                      game::sudoku::SudokuTool::GetNodeCol(i) == 4;
    EXPECT_EQ(guide->IsEnabled(i), open) << "cell " << i;
  }
  gui::GTextField* bubble = board->lblTips[3];
  ASSERT_TRUE(Shown(bubble));
  for (const char* unit : {"box", "row", "column"})
    EXPECT_NE(bubble->text().find(unit), std::string::npos) << bubble->text() << " does not name the open " << unit;
  Shot("sudoku_tutorial_step4");

  ASSERT_NO_FATAL_FAILURE(FillByTapping());
  ASSERT_TRUE(Solved());
  // The win wave runs over the whole board: no bubble and no cover over its digits.
  game.driver().StepSeconds(0.3f);
  EXPECT_FALSE(Shown(bubble));
  EXPECT_FALSE(Shown(board->frmGuide));
  Shot("sudoku_tutorial_won");
}

// One test per tier, so the tiers play side by side.
class SudokuTierTest : public SudokuPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(SudokuTierTest, AStageIsSolvedByTappingItsDigits) {
  const auto mode = static_cast<GameMode>(GetParam());
  ASSERT_NE(game::LobbyModel::inst().GetLevelInfo(mode, GameName::SUDOKU), nullptr);
  ASSERT_NO_FATAL_FAILURE(Join(mode, 3));
  EXPECT_EQ(Window()->guide(), nullptr);
  ASSERT_FALSE(Solved());
  ASSERT_NO_FATAL_FAILURE(FillByTapping());
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::FINISH); }, 200));
  EXPECT_TRUE(game::StageModel::inst().GetRecord(GameName::SUDOKU, GetParam() + 1, 3).has_value());
}

INSTANTIATE_TEST_SUITE_P(EveryTier, SudokuTierTest, ::testing::Range(0, 6));

TEST_F(SudokuPlayTest, AHintTakesAWrongDigitOffTheBoard) {
  game::CharModel::inst().AddGold(200);
  ASSERT_NO_FATAL_FAILURE(Join(GameMode::NORMAL, 2));
  const auto [cell, digit] = sudoku_test::WrongButLegal(Window()->sudoku(), Window()->answer());
  ASSERT_GE(cell, 0);
  ASSERT_NO_FATAL_FAILURE(Tap("node" + std::to_string(cell)));
  ASSERT_NO_FATAL_FAILURE(Tap("num" + std::to_string(digit)));
  ASSERT_EQ(Window()->sudoku().Num(cell), digit);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->uiPanel()->comAdTips));
  game.driver().Step(2);
  // A first hint may explain itself in a message before it acts.
  if (WindowManager::Opened(WindowId::CONFIRM)) {
    ASSERT_NO_FATAL_FAILURE(TapIn(WindowId::CONFIRM, "btnConfirm"));
  }
  EXPECT_EQ(game::GamePlayMonitor::tipCount(), 1);
  ASSERT_EQ(Window()->numTips().size(), 1u) << "the wrong digit is marked";
  game.driver().StepSeconds(SudokuWindow::kMarkerSeconds + 0.5f);
  EXPECT_EQ(Window()->sudoku().Num(cell), 0);
  EXPECT_TRUE(Window()->numTips().empty());
  EXPECT_FALSE(WindowManager::Opened(WindowId::SUDOKU_TIP)) << "clearing was the whole hint";
}

TEST_F(SudokuPlayTest, AHintExplainsItsStepNamingCellsByRowAndColumn) {
  ASSERT_NO_FATAL_FAILURE(Join(GameMode::NORMAL, 4));
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->uiPanel()->comAdTips));
  game.driver().Step(2);
  if (WindowManager::Opened(WindowId::CONFIRM)) {
    ASSERT_NO_FATAL_FAILURE(TapIn(WindowId::CONFIRM, "btnConfirm"));
  }
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::SUDOKU_TIP); }, 200));
  game.driver().StepSeconds(0.5f);
  game::WindowExtend* tip = WindowManager::Get(WindowId::SUDOKU_TIP);
  auto* tips = dynamic_cast<gui::GTextField*>(e2e::FindView(tip ? tip->contentPane() : nullptr, "txtTips"));
  ASSERT_NE(tips, nullptr);
  const std::string said = tips->text();
  EXPECT_NE(said.find("row "), std::string::npos) << said;
  EXPECT_NE(said.find(", column "), std::string::npos) << said;
  for (size_t i = 0; i + 3 < said.size(); ++i)
    EXPECT_FALSE(said[i] == 'R' && std::isdigit(static_cast<unsigned char>(said[i + 1])) && said[i + 2] == 'C')
        << said;
}

TEST_F(SudokuPlayTest, LeavingMidGameAndComingBackOffersTheSameBoardAndTime) {
  ASSERT_NO_FATAL_FAILURE(Join(GameMode::NORMAL, 1));
  int entered = 0;
  for (int i = 0; i < 81 && entered < 3; ++i) {
    if (Window()->sudoku().Num(i) != 0) continue;
    ASSERT_NO_FATAL_FAILURE(Tap("node" + std::to_string(i)));
    ASSERT_NO_FATAL_FAILURE(Tap("num" + std::to_string(Window()->answer()[i])));
    ++entered;
  }
  game.driver().StepSeconds(SudokuWindow::SAVE_START_TIME + 1.5f);
  const game::sudoku::Sudoku played = Window()->sudoku();
  const game::sudoku::Sudoku fresh(Window()->sudoku().sudokuCode());
  const uint32_t left = Window()->useSeconds();
  ASSERT_GE(left, static_cast<uint32_t>(SudokuWindow::SAVE_START_TIME));

  // The top bar's back leads to the stage grid; the same stage (the one open to a
  // new player) again.
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->uiPanel()->frmTopArea->btnBack));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(Window(), nullptr);
  // Saved every second until the window went, so at most the tick of the tap itself.
  auto record = game::sudoku::SudokuModel::inst().GetSudokuPlayRecord(2, 1, fresh);
  ASSERT_TRUE(record.has_value());
  EXPECT_GE(record->iUseTime, static_cast<int>(left));
  EXPECT_LE(record->iUseTime, static_cast<int>(left) + 1);
  game.driver().StepSeconds(1.0f);
  std::vector<game::UIStageRender*> cells = e2e::StageCells();
  ASSERT_FALSE(cells.empty());
  ASSERT_EQ(cells[0]->stage(), 1);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, cells[0]));
  ASSERT_TRUE(game.StepUntil([] { return Window() != nullptr && WindowManager::Opened(WindowId::ASK); }, 120));
  game.driver().StepSeconds(0.5f);
  EXPECT_EQ(Counted(2.0f), 0u) << "the offer holds the clock";
  ASSERT_NO_FATAL_FAILURE(TapIn(WindowId::ASK, "btnConfirm"));
  EXPECT_FALSE(WindowManager::Opened(WindowId::ASK));
  EXPECT_TRUE(Window()->sudoku().IsEqual(played));
  EXPECT_EQ(Window()->useSeconds(), static_cast<uint32_t>(record->iUseTime));
  EXPECT_GE(Counted(1.1f), 1u);
}

TEST_F(SudokuPlayTest, ThePauseWindowStopsTheClockUntilContinued) {
  ASSERT_NO_FATAL_FAILURE(Join(GameMode::NORMAL, 4));
  EXPECT_GE(Counted(2.1f), 2u);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->uiPanel()->lblTimer));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::SUDOKU_STOP); }, 60));
  EXPECT_EQ(Counted(3.0f), 0u);
  ASSERT_NO_FATAL_FAILURE(TapIn(WindowId::SUDOKU_STOP, "btnContinue"));
  ASSERT_TRUE(game.StepUntil([] { return !WindowManager::Opened(WindowId::SUDOKU_STOP); }, 60));
  EXPECT_GE(Counted(2.1f), 2u);
}

// The continue question names its answers: "Continue" takes the save up, "New game"
// throws it away, and closing the question is "not now": the level is left and the
// save stays for the next visit.
TEST_F(SudokuPlayTest, ClosingTheContinueQuestionKeepsTheSaveAndOnlyNewGameDropsIt) {
  ASSERT_NO_FATAL_FAILURE(Join(GameMode::NORMAL, 1));
  const game::sudoku::Sudoku fresh(Window()->sudoku().sudokuCode());
  for (int i = 0; i < 81; ++i) {
    if (Window()->sudoku().Num(i) != 0) continue;
    ASSERT_NO_FATAL_FAILURE(Tap("node" + std::to_string(i)));
    ASSERT_NO_FATAL_FAILURE(Tap("num" + std::to_string(Window()->answer()[i])));
    break;
  }
  game.driver().StepSeconds(SudokuWindow::SAVE_START_TIME + 1.5f);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Window()->uiPanel()->frmTopArea->btnBack));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  const auto saved = game::sudoku::SudokuModel::inst().GetSudokuPlayRecord(2, 1, fresh);
  ASSERT_TRUE(saved.has_value());

  auto question = [&]() -> game::AskWindow* {
    game.driver().StepSeconds(1.0f);
    std::vector<game::UIStageRender*> cells = e2e::StageCells();
    if (cells.empty()) return nullptr;
    e2e::TapView(game, cells[0]);
    game.StepUntil([] { return Window() != nullptr && WindowManager::Opened(WindowId::ASK); }, 120);
    game.driver().StepSeconds(0.5f);
    return dynamic_cast<game::AskWindow*>(WindowManager::Get(WindowId::ASK));
  };
  game::AskWindow* ask = question();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->uiPanel->btnConfirm->title(), "Continue");
  EXPECT_EQ(ask->uiPanel->btnCancel->title(), "New game");
  ASSERT_NE(ask->uiPanel->frame, nullptr);
  ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, e2e::FindView(ask->uiPanel->frame, "btnClose")));
  ASSERT_TRUE(game.StepUntil([] { return WindowManager::Opened(WindowId::LB_GAME_STAGE); }, 120));
  EXPECT_EQ(Window(), nullptr) << "the game is not started";
  auto kept = game::sudoku::SudokuModel::inst().GetSudokuPlayRecord(2, 1, fresh);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(game::sudoku::DumpPlayRecord(*kept), game::sudoku::DumpPlayRecord(*saved));

  ask = question();
  ASSERT_NE(ask, nullptr) << "offered again";
  ASSERT_NO_FATAL_FAILURE(TapIn(WindowId::ASK, "btnCancel"));
  EXPECT_FALSE(game::sudoku::SudokuModel::inst().HasPlayRecord(2, 1));
  EXPECT_TRUE(Window()->sudoku().IsEqual(fresh));
  EXPECT_EQ(Window()->useSeconds(), 0u);
}

// "Restart" on the button and in its question; the clock stands while the question
// is open, and a restart is a new attempt at 0:00.
TEST_F(SudokuPlayTest, RestartHoldsTheClockWhileAskedAndStartsItAgainAtZero) {
  ASSERT_NO_FATAL_FAILURE(Join(GameMode::NORMAL, 3));
  game.driver().StepSeconds(SudokuWindow::SAVE_START_TIME + 5.0f);
  ASSERT_GE(Window()->useSeconds(), static_cast<uint32_t>(SudokuWindow::SAVE_START_TIME));
  ASSERT_TRUE(game::sudoku::SudokuModel::inst().HasPlayRecord(2, 3));
  EXPECT_EQ(Window()->uiPanel()->btnReplay->title(), "Restart");

  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "declined");
    ASSERT_NO_FATAL_FAILURE(Tap("btnReplay"));
    auto* ask = dynamic_cast<game::AskWindow*>(WindowManager::Get(WindowId::ASK));
    ASSERT_NE(ask, nullptr);
    EXPECT_NE(ask->uiPanel->txtContent->text().find("Restart"), std::string::npos) << ask->uiPanel->txtContent->text();
    EXPECT_EQ(ask->uiPanel->btnConfirm->title(), "Restart");
    const std::string shown = Window()->uiPanel()->lblTimer->title();
    EXPECT_EQ(Counted(2.5f), 0u) << "the question holds the clock";
    EXPECT_EQ(Window()->uiPanel()->lblTimer->title(), shown);
    const uint32_t before = Window()->useSeconds();
    ASSERT_NO_FATAL_FAILURE(TapIn(WindowId::ASK, confirm ? "btnConfirm" : "btnCancel"));
    ASSERT_FALSE(WindowManager::Opened(WindowId::ASK));
    if (!confirm) {
      EXPECT_EQ(Window()->useSeconds(), before);
      EXPECT_GE(Counted(1.1f), 1u) << "runs again once answered";
      continue;
    }
    EXPECT_EQ(Window()->useSeconds(), 0u);
    EXPECT_EQ(Window()->uiPanel()->lblTimer->title(), "00:00");
    EXPECT_FALSE(game::sudoku::SudokuModel::inst().HasPlayRecord(2, 3)) << "nothing to save at 0:00";
    EXPECT_GE(Counted(1.1f), 1u);
  }
}

}  // namespace
