// The clock, the saved game and the pause window.
#include "modes/sudoku/sudoku_window_fixture.h"

#include <string>
#include <vector>

#include "modes/sudoku/rules/play_record.h"
#include "modes/sudoku/sudoku_model.h"
#include "modes/sudoku/sudoku_stop_window.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/ggroup.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace sudoku_test {
namespace {

using game::MsgType;
using game::sudoku::Sudoku;
using game::sudoku::SudokuModel;
using game::sudoku::SudokuWindow;

// The pair under which saved games are looked up. It has to name the same level that Open()
// starts, or the record checks would look at another key.
constexpr int kLevel = 2, kStage = 4;

// The level text holds 81 cells of the puzzle, one separator, then 81 answer digits. Cell 0 has
// its answer at position 82 and cell 80 at position 162.
int AnswerAt(int cell) { return kLevelOpen[82 + cell] - '0'; }
// Cells come out in ascending order, so tests can pick the first few by index and get the same
// ones each time.
std::vector<int> EmptyCells() {
  std::vector<int> out;
  for (int i = 0; i < 81; ++i)
    if (kLevelOpen[i] == '.') out.push_back(i);
  return out;
}
Sudoku FreshBoard() { return Sudoku(kLevelOpen.substr(0, 81)); }

class ClockTest : public SudokuWindowTest {
 protected:
  SudokuWindow* Open() { return OpenLevel(GameMode::NORMAL, kStage, kLevelOpen); }
  // Seconds the clock counts over `seconds` of play.
  uint32_t Counted(float seconds) {
    // The clock reports whole seconds, so callers step a tenth more than they expect: 2.1 seconds
    // must count at least 2.
    const uint32_t before = Window()->useSeconds();
    StepSeconds(seconds);
    return Window()->useSeconds() - before;
  }
  void SolveAll() {
    for (int cell : EmptyCells()) Enter(cell, AnswerAt(cell));
  }
  void Pause() { Tap(Window()->uiPanel()->lblTimer); }
};

// The menu and the pause window each hold the clock separately, and it runs only when neither
// does. The test releases them in both orders and expects no counted second while one is left.
TEST_F(ClockTest, EachHoldIsLiftedOnlyByItsOwnEnd) {
  auto* win = Open();
  ASSERT_NE(win, nullptr);
  EXPECT_GE(Counted(3.1f), 3u);

  // The pause menu closing does not lift the pause cover, nor the other way round.
  Pause();
  ASSERT_TRUE(IsOpen(WindowId::SUDOKU_STOP));
  game::Message::Send(MsgType::MENU_OPEN);
  game::Message::Send(MsgType::MENU_CLOSE);
  EXPECT_EQ(Counted(2.1f), 0u);
  game::Message::Send(MsgType::MENU_OPEN);
  // This time the menu opens while the pause is on and outlasts it, so continuing takes away the
  // cover but must not start the clock.
  Tap(Get<game::sudoku::SudokuStopWindow>(WindowId::SUDOKU_STOP)->uiPanel()->btnContinue);
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_STOP));
  EXPECT_EQ(Counted(2.1f), 0u);
  game::Message::Send(MsgType::MENU_CLOSE);
  EXPECT_GE(Counted(2.1f), 2u);
  // A stray continue restarts nothing that the menu holds.
  game::Message::Send(MsgType::MENU_OPEN);
  game::Message::Send(MsgType::SUDOKU_CONTINUE);
  EXPECT_EQ(Counted(2.1f), 0u);
  game::Message::Send(MsgType::MENU_CLOSE);
  EXPECT_GE(Counted(1.1f), 1u);
}

TEST_F(ClockTest, ASolvedLevelNeitherCountsNorSavesAgain) {
  auto* win = Open();
  ASSERT_NE(win, nullptr);
  // One second past the saving threshold, so a record exists and its removal on solving can be
  // seen.
  StepSeconds(16);
  ASSERT_TRUE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
  SolveAll();
  ASSERT_TRUE(win->finished());
  EXPECT_FALSE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
  const uint32_t seconds = win->useSeconds();
  // Each of these messages can end a hold during play. A finished game must ignore them all, or
  // the clock would start again and write a new record for a solved level.
  for (MsgType m : {MsgType::MENU_OPEN, MsgType::MENU_CLOSE, MsgType::SUDOKU_CONTINUE, MsgType::SUDOKU_GUIDE_CLOSE})
    game::Message::Send(m);
  StepSeconds(1.5f);
  EXPECT_EQ(win->useSeconds(), seconds);
  EXPECT_FALSE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
}

TEST_F(ClockTest, ALevelSolvedWithinFifteenSecondsLeavesNoRecord) {
  auto* win = Open();
  ASSERT_NE(win, nullptr);
  SolveAll();
  ASSERT_TRUE(win->finished());
  EXPECT_LT(win->useSeconds(), static_cast<uint32_t>(SudokuWindow::SAVE_START_TIME));
  // Time goes on after the solve to catch a save that would come late.
  StepSeconds(3);
  EXPECT_FALSE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
}

// Plays a correct digit, a wrong one and some notes, lets the clock reach the threshold, leaves,
// and comes back through the offer. Board, notes and seconds must all match what was left.
TEST_F(ClockTest, SavesFromFifteenSecondsAndContinuesWhereItWas) {
  auto* win = Open();
  ASSERT_NE(win, nullptr);
  const auto empty = EmptyCells();
  Enter(empty[0], AnswerAt(empty[0]));
  // Deliberately wrong: 9, or 8 where 9 is the answer. The record must keep mistakes as they were
  // entered.
  Enter(empty[1], 9 == AnswerAt(empty[1]) ? 8 : 9);
  TapCell(empty[2]);
  TapNoteSwitch();
  // Tapped out of numerical order on purpose, since the record and the restored notes must both
  // keep the order 7, 2, 5.
  for (int d : {7, 2, 5}) TapPad(d);
  // A copy taken before leaving, because the window that holds this board is closed further down.
  const Sudoku played = win->sudoku();
  while (win->useSeconds() + 1 < static_cast<uint32_t>(SudokuWindow::SAVE_START_TIME)) Step();
  EXPECT_FALSE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
  // The loop above stops with 14 seconds on the clock, so this step carries it over the threshold
  // of 15.
  StepSeconds(2.1f);
  auto record = SudokuModel::inst().GetSudokuPlayRecord(kLevel, kStage, FreshBoard());
  ASSERT_TRUE(record.has_value());
  // One node per cell played: two digits and one cell of notes. The givens are not stored.
  EXPECT_EQ(record->nodes.size(), 3u);
  EXPECT_EQ(record->nodes[2].strCandidate, "7,2,5");
  const uint32_t seconds = win->useSeconds();

  // Leaving keeps the record; coming back offers it.
  game::Message::Send(MsgType::BACK_MENU_CLICK);
  Step();
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU));
  ASSERT_TRUE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
  win = EnterLevel(GameMode::NORMAL, kStage);
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(IsOpen(WindowId::ASK));
  EXPECT_EQ(Counted(2.1f), 0u);  // the offer holds the clock
  Answer(true);
  EXPECT_TRUE(win->sudoku().IsEqual(played));
  EXPECT_EQ(win->sudoku().Notes(empty[2]).ToVector(), (std::vector<int>{7, 2, 5}));
  EXPECT_EQ(win->useSeconds(), seconds);
  // The history is not rebuilt move by move: three cells were played, yet it holds one entry after
  // continuing.
  EXPECT_EQ(win->historySize(), 1);
  EXPECT_GE(Counted(1.1f), 1u);
}

TEST_F(ClockTest, DecliningTheOfferStartsAfreshAndForgetsTheRecord) {
  // Written straight to the preferences under the model's own key, so the offer appears without
  // playing for fifteen seconds first.
  auto record = game::sudoku::MakePlayRecord(FreshBoard(), kLevel, kStage, 40, 2, 3);
  record.nodes.push_back({EmptyCells()[0], AnswerAt(EmptyCells()[0]), ""});
  platform::Preferences::Current().SetString(SudokuModel::GetPlayRecordKey(kLevel, kStage),
                                             game::sudoku::DumpPlayRecord(record));
  auto* win = Open();
  ASSERT_NE(win, nullptr);
  Answer(false);
  EXPECT_FALSE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
  // The record was made with 40, 2 and 3, so zeros here show that nothing was taken over from it.
  EXPECT_EQ(win->useSeconds(), 0u);
  EXPECT_EQ(win->resetCount(), 0);
  EXPECT_EQ(win->sudoku().Num(EmptyCells()[0]), 0);
}

TEST_F(ClockTest, ARecordThatDoesNotFitTheBoardIsDroppedNotOffered) {
  // A node on a given cannot be continued.
  auto record = game::sudoku::MakePlayRecord(FreshBoard(), kLevel, kStage, 40, 0, 0);
  record.nodes.push_back({0, 5, ""});
  platform::Preferences::Current().SetString(SudokuModel::GetPlayRecordKey(kLevel, kStage),
                                             game::sudoku::DumpPlayRecord(record));
  // The capture has to exist before the level opens, since the warning is logged during opening.
  platform::LogCapture log;
  auto* win = Open();
  ASSERT_NE(win, nullptr);
  EXPECT_FALSE(IsOpen(WindowId::ASK));
  EXPECT_TRUE(log.Contains("dropped", platform::LogLevel::Warning));
  EXPECT_FALSE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
  // With no offer on screen nothing holds the clock, so play starts at once.
  EXPECT_TRUE(win->clockRunning());
}

TEST_F(ClockTest, ThePauseCoversTheBoardUntilContinued) {
  auto* win = Open();
  ASSERT_NE(win, nullptr);
  int continues = 0;
  // Counts how often the pause window reports its end. The listener refers to a local variable, so
  // it must be removed before the test returns.
  auto token = game::Message::AddListener(MsgType::SUDOKU_CONTINUE, [&] { ++continues; });
  Pause();
  EXPECT_TRUE(IsOpen(WindowId::SUDOKU_STOP));
  EXPECT_FALSE(win->clockRunning());
  for (int i = 0; i < 81; ++i) EXPECT_TRUE(win->NodeView(i)->imgStop->visible()) << i;
  EXPECT_EQ(Counted(2.1f), 0u);
  Tap(Get<game::sudoku::SudokuStopWindow>(WindowId::SUDOKU_STOP)->uiPanel()->btnContinue);
  Step();
  // The button both continues and closes the window, yet only one message may go out.
  EXPECT_EQ(continues, 1);
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_STOP));
  for (int i = 0; i < 81; ++i) EXPECT_FALSE(win->NodeView(i)->imgStop->visible()) << i;
  EXPECT_GE(Counted(1.1f), 1u);
  // Closed any other way, it still sends one continue.
  Pause();
  // Closed directly, without the button, as happens when something else shuts the window. The play
  // window depends on the message to uncover the board and run the clock again.
  WindowManager::Close(WindowId::SUDOKU_STOP);
  Step();
  EXPECT_EQ(continues, 2);
  EXPECT_TRUE(win->clockRunning());
  game::Message::RemoveListener(MsgType::SUDOKU_CONTINUE, token);
}

// The back key closes everything, the pause window too, whose continue must then
// find no play window to wake.
TEST_F(ClockTest, LeavingWhilePausedLeavesNothingRunning) {
  auto* win = Open();
  ASSERT_NE(win, nullptr);
  // Long enough for a record to be saved, which the checks after leaving need.
  StepSeconds(16);
  Pause();
  platform::LogCapture log;
  game::Message::Send(MsgType::BACK_MENU_CLICK);
  Step();
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU));
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_STOP));
  EXPECT_TRUE(IsOpen(WindowId::LB_GAME_STAGE));
  ASSERT_TRUE(SudokuModel::inst().HasPlayRecord(kLevel, kStage));
  // The saved text is kept and compared after three more seconds. A play window still at work in
  // the background could save again and change it.
  const std::string saved =
      platform::Preferences::Current().GetString(SudokuModel::GetPlayRecordKey(kLevel, kStage));
  StepSeconds(3);
  EXPECT_EQ(platform::Preferences::Current().GetString(SudokuModel::GetPlayRecordKey(kLevel, kStage)), saved);
  // Warnings are allowed, but an error would mean that the late continue reached something already
  // closed.
  for (const auto& line : log.lines()) EXPECT_LT(line.level, platform::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace sudoku_test
