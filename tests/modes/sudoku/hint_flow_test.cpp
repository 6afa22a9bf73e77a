// The hint button in the play window: every branch of a hint, what it charges and
// when the board changes.
#include "modes/sudoku/sudoku_window_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "lobby/stage_model.h"
#include "modes/sudoku/rules/hint_plan.h"
#include "modes/sudoku/rules/solution.h"
#include "modes/sudoku/rules/sudoku_fixture.h"
#include "modes/sudoku/sudoku_model.h"
#include "platform/core/preferences.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace sudoku_test {
namespace {

using game::MsgType;
using game::sudoku::ISolution;
using game::sudoku::Sudoku;
using game::sudoku::SudokuWindow;

int AnswerOf(std::string_view level, int cell) { return level[82 + cell] - '0'; }
std::vector<int> EmptyCells(std::string_view level) {
  std::vector<int> out;
  for (int i = 0; i < 81; ++i)
    if (level[i] == '.') out.push_back(i);
  return out;
}

class HintFlowTest : public SudokuWindowTest {
 protected:
  void SetUp() override {
    SudokuWindowTest::SetUp();
    SudokuWindow::soundOutput = [this](std::string_view path) { sounds.emplace_back(path); };
  }
  void TearDown() override {
    SudokuWindow::soundOutput = nullptr;
    SudokuWindowTest::TearDown();
  }
  static int Charged() { return game::GamePlayMonitor::tipCount(); }
  static std::pair<int, int> WrongButLegal(const SudokuWindow& win, const std::vector<int>& skip = {}) {
    return sudoku_test::WrongButLegal(win.sudoku(), win.answer(), skip);
  }
  std::shared_ptr<ISolution> TipStep() {
    auto* tip = Get<StandInWindow>(WindowId::SUDOKU_TIP);
    if (!tip || tip->args.size() != 1) return nullptr;
    auto* step = std::any_cast<std::shared_ptr<ISolution>>(&tip->args[0]);
    return step ? *step : nullptr;
  }
  std::vector<std::string> sounds;
};

TEST_F(HintFlowTest, AWrongDigitIsMarkedThenClearedAndNothingElseIsShown) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  auto [cell, digit] = WrongButLegal(*win);
  ASSERT_GE(cell, 0);
  Enter(cell, digit);
  const int history = win->historySize();
  PressHint();
  Dismiss();
  EXPECT_EQ(Charged(), 1);
  EXPECT_EQ(win->useTipsCnt(), 1);
  ASSERT_EQ(win->numTips().size(), 1u);
  EXPECT_EQ(win->numTips()[0]->ctrlColor->selectedPage(), "red");
  EXPECT_NE(win->touchHolds(), 0u);
  StepSeconds(SudokuWindow::kMarkerSeconds - 0.5f);
  EXPECT_EQ(win->sudoku().Num(cell), digit);  // still marked
  sounds.clear();
  StepSeconds(0.7f);
  EXPECT_EQ(win->sudoku().Num(cell), 0);
  EXPECT_TRUE(win->numTips().empty());
  EXPECT_EQ(win->touchHolds(), 0u);
  EXPECT_EQ(win->historySize(), history + 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"Sound/Sudoku/clear_tip"});
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_TIP));
}

// A note that clashes only with a wrong digit stays; one that clashes with a given goes,
// and the state recorded is the board after every removal.
TEST_F(HintFlowTest, WrongNotesAreJudgedWithoutTheWrongDigits) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  auto [cell, digit] = WrongButLegal(*win);
  ASSERT_GE(cell, 0);
  // An empty cell in the wrong digit's row that may hold that digit once it is gone.
  int keeper = -1;
  for (int i : game::sudoku::SudokuTool::RowCells(cell / 9 + 1))
    if (i != cell && win->sudoku().Num(i) == 0 && win->sudoku().CanFill(i, digit)) keeper = i;
  ASSERT_GE(keeper, 0);
  // An empty cell and a digit that a given of its units already holds.
  int loser = -1, lost = 0;
  for (int i : EmptyCells(kLevelOpen)) {
    if (i == cell || i == keeper) continue;
    for (int d = 1; d <= 9 && loser < 0; ++d)
      if (!win->sudoku().CanFill(i, d)) loser = i, lost = d;
    if (loser >= 0) break;
  }
  ASSERT_GE(loser, 0);
  // Notes go in after the digit: entering a digit drops the notes it clashes with.
  Enter(cell, digit);
  TapCell(keeper);
  TapNoteSwitch();
  TapPad(digit);
  TapCell(loser);
  TapPad(lost);
  TapNoteSwitch();
  ASSERT_TRUE(win->sudoku().HasCandidate(keeper, digit));
  ASSERT_TRUE(win->sudoku().HasCandidate(loser, lost));
  const int history = win->historySize();

  PressHint();
  Dismiss();
  StepSeconds(SudokuWindow::kMarkerSeconds + 0.3f);
  EXPECT_EQ(win->sudoku().Num(cell), 0);
  EXPECT_TRUE(win->sudoku().HasCandidate(keeper, digit));
  EXPECT_FALSE(win->sudoku().HasCandidate(loser, lost));
  EXPECT_FALSE(win->NodeView(loser)->Candidate(lost)->visible());
  EXPECT_EQ(win->historySize(), history + 1);
  win->OnUndoClick();
  win->OnRedoClick();
  EXPECT_FALSE(win->sudoku().HasCandidate(loser, lost));
  EXPECT_EQ(win->sudoku().Num(cell), 0);
  EXPECT_EQ(Charged(), 1);
  EXPECT_EQ(win->touchHolds(), 0u);
}

TEST_F(HintFlowTest, AStepIsAppliedThenExplainedAndChargedOnce) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const Sudoku before = win->sudoku();
  const int history = win->historySize();
  PressHint();
  auto step = TipStep();
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->rawSudoku.IsEqual(before));
  EXPECT_TRUE(win->sudoku().IsEqual(step->solvedSudoku));
  EXPECT_EQ(win->historySize(), history + 1);
  EXPECT_EQ(Charged(), 1);
  ASSERT_GT(step->chain.elicitNum, 0);
  EXPECT_EQ(win->selectedIndex(), step->chain.elicitIndex);
  EXPECT_EQ(win->sudoku().Num(step->chain.elicitIndex), step->chain.elicitNum);
  // Closing the explanation checks the target's units.
  WindowManager::Close(WindowId::SUDOKU_TIP);
  game::Message::Send(MsgType::SUDOKU_TIP_CLOSE, step->chain.elicitIndex);
  EXPECT_FALSE(win->finished());
}

TEST_F(HintFlowTest, MissingNotesAreOfferedAndDecliningEndsTheHint) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelStuck);
  ASSERT_NE(win, nullptr);
  PressHint();
  ASSERT_TRUE(IsOpen(WindowId::ASK));
  Answer(false);
  EXPECT_FALSE(IsOpen(WindowId::ASK));  // no further offer follows
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_TIP));
  EXPECT_EQ(Charged(), 0);
  EXPECT_EQ(win->useTipsCnt(), 0);
  for (int cell : EmptyCells(kLevelStuck)) EXPECT_TRUE(win->sudoku().Notes(cell).empty()) << cell;

  const int history = win->historySize();
  EXPECT_FALSE(win->uiPanel()->comAdTips->delayPending());
  PressHint();
  Answer(true);
  EXPECT_EQ(Charged(), 1);
  EXPECT_EQ(win->historySize(), history + 1);
  Sudoku all = win->sudoku();
  all.AutoCandidate();
  EXPECT_TRUE(win->sudoku().IsEqual(all));
}

TEST_F(HintFlowTest, WithNoStepLeftARandomAnswerIsPlacedAsADigit) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelStuck);
  ASSERT_NE(win, nullptr);
  PressHint();
  Answer(true);  // every note filled in
  ASSERT_EQ(Charged(), 1);
  // Declining the random answer gives nothing.
  PressHint();
  ASSERT_TRUE(IsOpen(WindowId::ASK));
  Answer(false);
  EXPECT_EQ(Charged(), 1);
  // Accepted while the pad writes notes, it still places a digit.
  TapCell(EmptyCells(kLevelStuck)[0]);
  TapNoteSwitch();
  ASSERT_TRUE(win->noteMode());
  const Sudoku before = win->sudoku();
  PressHint();
  Answer(true);
  EXPECT_EQ(Charged(), 2);
  int placed = -1;
  for (int cell : EmptyCells(kLevelStuck))
    if (before.Num(cell) == 0 && win->sudoku().Num(cell) != 0) {
      EXPECT_EQ(placed, -1) << "a second cell changed: " << cell;
      placed = cell;
    }
  ASSERT_GE(placed, 0);
  EXPECT_EQ(win->sudoku().Num(placed), AnswerOf(kLevelStuck, placed));
  EXPECT_EQ(win->selectedIndex(), placed);
  ASSERT_EQ(win->numTips().size(), 1u);
  EXPECT_NE(win->touchHolds(), 0u);
  StepSeconds(SudokuWindow::kMarkerSeconds + 0.2f);
  EXPECT_TRUE(win->numTips().empty());
  EXPECT_EQ(win->touchHolds(), 0u);
}

TEST_F(HintFlowTest, ASolvedBoardTakesNoHint) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  for (int cell : EmptyCells(kLevelOpen)) Enter(cell, AnswerOf(kLevelOpen, cell));
  ASSERT_TRUE(win->finished());
  bool charged = false;
  win->OnTipClick([&] { charged = true; });
  Step();
  EXPECT_FALSE(charged);
  EXPECT_FALSE(IsOpen(WindowId::ASK));
  EXPECT_FALSE(IsOpen(WindowId::CONFIRM));
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_TIP));
}

// The last cell filled by a step: the solve waits for the explanation to close, and
// leaving the level before the finish window's delay drops it with the window.
TEST_F(HintFlowTest, TheFinishOfAHintedSolveDiesWithTheWindow) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const auto empty = EmptyCells(kLevelOpen);
  for (size_t i = 0; i + 1 < empty.size(); ++i) Enter(empty[i], AnswerOf(kLevelOpen, empty[i]));
  PressHint();
  auto step = TipStep();
  ASSERT_NE(step, nullptr);
  EXPECT_FALSE(win->finished());
  WindowManager::Close(WindowId::SUDOKU_TIP);
  game::Message::Send(MsgType::SUDOKU_TIP_CLOSE, step->chain.elicitIndex);
  ASSERT_TRUE(win->finished());
  // Back to the stage grid within the delay.
  game::Message::Send(MsgType::BACK_MENU_CLICK);
  StepSeconds(SudokuWindow::kFinishDelay + 1);
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU));
  EXPECT_FALSE(IsOpen(WindowId::FINISH));
  // A late close message finds nobody.
  game::Message::Send(MsgType::SUDOKU_TIP_CLOSE, step->chain.elicitIndex);
  StepSeconds(SudokuWindow::kFinishDelay + 1);
  EXPECT_FALSE(IsOpen(WindowId::FINISH));
}

// A close message that reaches the play window while it is going (off the stage, not
// yet disposed) must not solve, record or schedule anything.
TEST_F(HintFlowTest, AClosingWindowIgnoresTheTechniqueWindowsMessage) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const auto empty = EmptyCells(kLevelOpen);
  for (size_t i = 0; i + 1 < empty.size(); ++i) Enter(empty[i], AnswerOf(kLevelOpen, empty[i]));
  PressHint();
  auto step = TipStep();
  ASSERT_NE(step, nullptr);
  const int cell = step->chain.elicitIndex;
  win->onRemovedFromStage.Add([cell] { game::Message::Send(MsgType::SUDOKU_TIP_CLOSE, cell); });
  WindowManager::CloseAllWindow();
  StepSeconds(SudokuWindow::kFinishDelay + 1);
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU));
  EXPECT_FALSE(IsOpen(WindowId::FINISH));
  EXPECT_FALSE(game::StageModel::inst().GetRecord(GameName::SUDOKU, 2, 4).has_value());
  EXPECT_TRUE(missions.empty());
}

}  // namespace
}  // namespace sudoku_test
