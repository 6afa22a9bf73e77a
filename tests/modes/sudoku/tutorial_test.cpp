// The tutorial of EASY stages 1 and 2: which cells may be touched at each step and
// when the steps change.
#include "modes/sudoku/sudoku_window_fixture.h"

#include <string>
#include <vector>

#include "modes/sudoku/rules/play_record.h"
#include "modes/sudoku/rules/sudoku.h"
#include "platform/core/preferences.h"
#include "modes/sudoku/sudoku_guide_proxy.h"
#include "platform/gui/controller.h"
#include "platform/gui/transition.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace sudoku_test {
namespace {

using game::sudoku::Sudoku;
using game::sudoku::SudokuGuideProxy;
using game::sudoku::SudokuTool;
using game::sudoku::SudokuWindow;

int AnswerOf(std::string_view level, int cell) { return level[82 + cell] - '0'; }

// The empty cells of a level inside a unit.
std::vector<int> EmptyIn(std::string_view level, const std::array<int, 9>& unit) {
  std::vector<int> out;
  for (int i : unit)
    if (level[i] == '.') out.push_back(i);
  return out;
}

class TutorialTest : public SudokuWindowTest {
 protected:
  int StepOf() const { return Window()->guide() ? Window()->guide()->step() : -1; }
  // The cells that take touches now.
  std::vector<int> Open() const {
    std::vector<int> out;
    for (int i = 0; i < 81; ++i)
      if (Window()->NodeView(i)->touchable()) out.push_back(i);
    return out;
  }
  // The cells of these units, in index order.
  static std::vector<int> CellsOf(std::vector<int> blocks, std::vector<int> rows = {}, std::vector<int> cols = {}) {
    std::vector<int> out;
    for (int i = 0; i < 81; ++i) {
      auto in = [](const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); };
      if (in(blocks, SudokuTool::GetNodeBlock(i)) || in(rows, SudokuTool::GetNodeRow(i)) ||
          in(cols, SudokuTool::GetNodeCol(i)))
        out.push_back(i);
    }
    return out;
  }
  void Solve(std::string_view level, const std::vector<int>& cells) {
    for (int c : cells) Enter(c, AnswerOf(level, c));
  }
  // Steps until a tutorial transition is over.
  void Settle() {
    for (int i = 0; i < 90 && Window()->guide()->changing(); ++i) Step();
    Step();
  }
};

// The first fill of the board draws a row per frame; the tutorial opens block 1 in
// the middle of it, and every row must show that, the first one too.
TEST_F(TutorialTest, StageOneOpensOnlyBlockOneOnceTheBoardIsDrawn) {
  auto* win = OpenLevel(GameMode::EASY, 1, kLevelGuide1);
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(win->boardFilled());
  EXPECT_EQ(StepOf(), 1);
  EXPECT_EQ(Open(), CellsOf({1}));
  EXPECT_FALSE(win->uiPanel()->comAdTips->enabled());
  EXPECT_TRUE(win->uiPanel()->frmPlay->frmGuide->visible());
  EXPECT_EQ(win->uiPanel()->frmPlay->frmGuide->mask(), win->uiPanel()->frmPlay->frmGuide->Mask(1));
}

TEST_F(TutorialTest, StageOneMovesUnitByUnitThroughItsTransitions) {
  auto* win = OpenLevel(GameMode::EASY, 1, kLevelGuide1);
  ASSERT_NE(win, nullptr);
  Solve(kLevelGuide1, EmptyIn(kLevelGuide1, SudokuTool::BlockCells(1)));
  // Block 1 done: tG1 plays backwards while nothing takes touches, then row 1 opens.
  EXPECT_TRUE(win->guide()->changing());
  EXPECT_TRUE(win->uiPanel()->frmPlay->Guide(1)->playing());
  EXPECT_TRUE(win->uiPanel()->frmPlay->Guide(1)->reversed());
  EXPECT_NE(win->touchHolds(), 0u);
  Settle();
  EXPECT_EQ(StepOf(), 2);
  EXPECT_EQ(win->touchHolds(), 0u);
  EXPECT_EQ(win->selectedIndex(), -1);
  EXPECT_EQ(Open(), CellsOf({}, {1}));
  Solve(kLevelGuide1, EmptyIn(kLevelGuide1, SudokuTool::RowCells(1)));
  Settle();
  EXPECT_EQ(StepOf(), 3);
  EXPECT_EQ(Open(), CellsOf({}, {}, {1}));
  Solve(kLevelGuide1, EmptyIn(kLevelGuide1, SudokuTool::ColCells(1)));
  Settle();
  EXPECT_EQ(StepOf(), 4);
  EXPECT_EQ(Open(), CellsOf({5}, {4}, {4}));
  EXPECT_EQ(win->uiPanel()->frmPlay->frmGuide->mask(), win->uiPanel()->frmPlay->frmGuide->Mask(4));
}

// Nine different digits that are not the answer neither move the tutorial on nor lock
// the player out of the block.
TEST_F(TutorialTest, ABlockOfWrongDigitsStaysOpenForMending) {
  auto* win = OpenLevel(GameMode::EASY, 1, kLevelGuide1);
  ASSERT_NE(win, nullptr);
  const auto holes = EmptyIn(kLevelGuide1, SudokuTool::BlockCells(1));
  ASSERT_GE(holes.size(), 2u);
  // The block's missing digits, each put into the wrong hole.
  for (size_t i = 0; i < holes.size(); ++i) Enter(holes[i], AnswerOf(kLevelGuide1, holes[(i + 1) % holes.size()]));
  ASSERT_TRUE(SudokuTool::IsBlockFullHouse(win->sudoku(), 1));
  Settle();
  EXPECT_EQ(StepOf(), 1);
  EXPECT_EQ(Open(), CellsOf({1}));
  Solve(kLevelGuide1, holes);
  Settle();
  EXPECT_EQ(StepOf(), 2);
}

TEST(TutorialTargets, TheStepIsChosenFromTheBoard) {
  const Sudoku fresh(kLevelGuide1.substr(0, 81));
  game::sudoku::SudokuAnswer answer{};
  for (int i = 0; i < 81; ++i) answer[i] = AnswerOf(kLevelGuide1, i);
  auto solved = [&](std::vector<std::array<int, 9>> units) {
    Sudoku s = fresh;
    for (const auto& unit : units)
      for (int i : unit)
        if (s.Num(i) == 0) s.FillNum(i, answer[i]);
    return s;
  };
  struct Case {
    const char* what;
    Sudoku board;
    int step;
  } cases[] = {
      {"fresh", fresh, 1},
      {"block 1", solved({SudokuTool::BlockCells(1)}), 2},
      {"block 1 and row 1", solved({SudokuTool::BlockCells(1), SudokuTool::RowCells(1)}), 3},
      {"row 1 before block 1", solved({SudokuTool::RowCells(1)}), 1},
      {"block 1, row 1, column 1", solved({SudokuTool::BlockCells(1), SudokuTool::RowCells(1), SudokuTool::ColCells(1)}), 4},
      {"and block 5",
       solved({SudokuTool::BlockCells(1), SudokuTool::RowCells(1), SudokuTool::ColCells(1), SudokuTool::BlockCells(5)}),
       SudokuGuideProxy::kOver},
  };
  for (const Case& c : cases) EXPECT_EQ(SudokuGuideProxy::Level1Target(c.board, answer), c.step) << c.what;
}

// Row 1 complete when block 1 is completed: the tutorial goes straight to column 1.
TEST_F(TutorialTest, AStepAlreadyDoneIsSkipped) {
  auto* win = OpenLevel(GameMode::EASY, 1, kLevelGuide1);
  ASSERT_NE(win, nullptr);
  // Row 1 outside block 1 first: those cells are locked now, so a continued game
  // brings them.
  Sudoku board(kLevelGuide1.substr(0, 81));
  for (int c : EmptyIn(kLevelGuide1, SudokuTool::RowCells(1)))
    if (SudokuTool::GetNodeBlock(c) != 1) board.FillNum(c, AnswerOf(kLevelGuide1, c));
  const std::string record = game::sudoku::DumpPlayRecord(game::sudoku::MakePlayRecord(board, 1, 1, 30, 0, 0));
  game::Message::Send(game::MsgType::BACK_MENU_CLICK);
  Step();
  platform::Preferences::Current().SetString(game::sudoku::GetPlayRecordKey(1, 1), record);
  win = EnterLevel(GameMode::EASY, 1);
  ASSERT_NE(win, nullptr);
  Answer(true);
  EXPECT_EQ(StepOf(), 1);
  Solve(kLevelGuide1, EmptyIn(kLevelGuide1, SudokuTool::BlockCells(1)));
  Settle();
  EXPECT_EQ(StepOf(), 3);
  EXPECT_FALSE(win->uiPanel()->frmPlay->Guide(1)->playing());
}

TEST_F(TutorialTest, StageTwoOpensTheTopThenTheLeftBlocks) {
  auto* win = OpenLevel(GameMode::EASY, 2, kLevelGuide2);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(StepOf(), 5);
  EXPECT_EQ(Open(), CellsOf({1, 2, 3}));
  Solve(kLevelGuide2, EmptyIn(kLevelGuide2, SudokuTool::BlockCells(2)));
  EXPECT_EQ(StepOf(), 5);
  Solve(kLevelGuide2, EmptyIn(kLevelGuide2, SudokuTool::BlockCells(3)));
  EXPECT_EQ(StepOf(), 6);
  EXPECT_EQ(Open(), CellsOf({1, 2, 3, 4, 7}));
  EXPECT_EQ(win->uiPanel()->frmPlay->frmGuide->mask(), win->uiPanel()->frmPlay->frmGuide->Mask(6));
}

TEST_F(TutorialTest, ARestartStartsTheTutorialOver) {
  auto* win = OpenLevel(GameMode::EASY, 1, kLevelGuide1);
  ASSERT_NE(win, nullptr);
  Solve(kLevelGuide1, EmptyIn(kLevelGuide1, SudokuTool::BlockCells(1)));
  Settle();
  ASSERT_EQ(StepOf(), 2);
  win->OnReplayClick();
  Answer(true);
  EXPECT_EQ(StepOf(), 1);
  EXPECT_EQ(Open(), CellsOf({1}));
}

TEST_F(TutorialTest, OtherStagesRunNoTutorial) {
  struct Case {
    GameMode mode;
    int stage;
  } cases[] = {{GameMode::EASY, 3}, {GameMode::NORMAL, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    auto* win = OpenLevel(c.mode, c.stage, kLevelOpen);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->needGuide());
    EXPECT_EQ(win->guide(), nullptr);
    EXPECT_EQ(Open().size(), 81u);
    EXPECT_TRUE(win->uiPanel()->comAdTips->enabled());
    EXPECT_FALSE(win->uiPanel()->frmPlay->frmGuide->visible());
    game::Message::Send(game::MsgType::BACK_MENU_CLICK);
    Step();
  }
}

}  // namespace
}  // namespace sudoku_test
