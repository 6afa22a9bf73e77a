// The play window: start-up, digits and notes, the pad's rules, erasing, the history,
// restarting and the solve's bookkeeping.
#include "modes/sudoku/sudoku_window_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lobby/stage_model.h"
#include "modes/sudoku/rules/hint_plan.h"
#include "modes/sudoku/rules/sudoku_fixture.h"
#include "modes/sudoku/sudoku_model.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/controller.h"
#include "platform/gui/gtextfield.h"
#include "progress/roulette_model.h"

namespace sudoku_test {
namespace {

using game::sudoku::SudokuModel;
using game::sudoku::SudokuWindow;
using game::sudoku::UISudokuNode;

// A level text is 81 code characters, a "#" at index 81, then 81 answer digits, so the answer of
// cell i sits at 82 + i. For cell 3 of kLevelOpen that is index 85, '1', which gives 1.
int AnswerAt(std::string_view level, int cell) { return level[82 + cell] - '0'; }

// The empty cells of a level, in index order.
std::vector<int> EmptyCells(std::string_view level) {
  // Only the first 81 characters are scanned, so the separator and the answer are never read. For
  // kLevelOpen the list starts 3, 8, 9, 12; tests below rely on this ascending order when they
  // take the first or last entry.
  std::vector<int> out;
  for (int i = 0; i < 81; ++i)
    if (level[i] == '.') out.push_back(i);
  return out;
}

// Overload of the fixture's board-wide search for one known cell. It looks at the board as it
// stands now, so entries made earlier change the result; 0 means that no such digit exists.
int WrongButLegal(const SudokuWindow& win, int cell) { return WrongDigitFor(win.sudoku(), win.answer(), cell); }

// A digit for `cell` that clashes with a given of its units.
int Clashing(const SudokuWindow& win, int cell) {
  // Takes the lowest digit the board refuses, or 0 when all nine fit. In cell 3 of kLevelOpen, 1
  // fits and 2 already stands in row 1, so the result is 2.
  for (int d = 1; d <= 9; ++d)
    if (!win.sudoku().CanFill(cell, d)) return d;
  return 0;
}

// Adds to the booted windows a recorder for the sound paths the play window asks for, and helpers
// that read a cell's controller page, read a pad key's state and solve a level by tapping. The
// helpers need an open board, so OpenLevel comes first. Tests clear `sounds` just before the
// action they check, because every earlier tap may have added to it.
class PlayWindowTest : public SudokuWindowTest {
 protected:
  void SetUp() override {
    SudokuWindowTest::SetUp();
    SudokuWindow::soundOutput = [this](std::string_view path) { sounds.emplace_back(path); };
  }
  void TearDown() override {
    // The hook is static and its lambda holds `this`, so it has to be cleared before the fixture
    // object goes away; otherwise a later window would write into a dead `sounds`.
    SudokuWindow::soundOutput = nullptr;
    SudokuWindowTest::TearDown();
  }
  std::string Page(int cell, const char* controller) {
    UISudokuNode* node = Window()->NodeView(cell);
    gui::Controller* c = node ? node->GetController(controller) : nullptr;
    return c ? c->selectedPage() : "<none>";
  }
  // A key that cannot be found counts as disabled.
  bool KeyEnabled(int d) {
    gui::GObject* key = PadKey(d);
    return key && key->enabled();
  }
  // Enters every answer digit but those of `keep` through the pad.
  void SolveAllBut(std::string_view level, const std::vector<int>& keep = {}) {
    // Cells are filled in index order through real taps, so the notes switch must be off. With an
    // empty `keep` the last entry completes the board and ends the level.
    for (int cell : EmptyCells(level))
      if (std::find(keep.begin(), keep.end(), cell) == keep.end()) Enter(cell, AnswerAt(level, cell));
  }
  std::vector<std::string> sounds;
};

TEST_F(PlayWindowTest, EntersTheSelectedLevelAndReportsIt) {
  // Both listeners must be in place before the level opens, since the messages are sent while it
  // is being entered. The shared vector keeps their order, which is checked: GAME_START comes
  // first.
  std::vector<game::MsgType> sent;
  auto a = game::Message::AddListener(game::MsgType::GAME_START, [&] { sent.push_back(game::MsgType::GAME_START); });
  auto b = game::Message::AddListener(game::MsgType::ENTER_GAME, [&] { sent.push_back(game::MsgType::ENTER_GAME); });
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  // The listeners refer to the local `sent`, so they are removed before the first ASSERT, which
  // could leave the test early.
  game::Message::RemoveListener(game::MsgType::GAME_START, a);
  game::Message::RemoveListener(game::MsgType::ENTER_GAME, b);
  ASSERT_NE(win, nullptr);
  // The window counts tiers from 1, as OpenLevel does with mode + 1; NORMAL is therefore level 2.
  EXPECT_EQ(win->level(), 2);
  EXPECT_EQ(win->stage(), 4);
  EXPECT_EQ(win->sudoku().sudokuCode(), kLevelOpen.substr(0, 81));
  EXPECT_EQ(sent, (std::vector<game::MsgType>{game::MsgType::GAME_START, game::MsgType::ENTER_GAME}));
  // Every cell is drawn, named for the drivers, and shows its given.
  for (int i = 0; i < 81; ++i) {
    UISudokuNode* node = win->NodeView(i);
    ASSERT_NE(node, nullptr) << i;
    EXPECT_EQ(node->name, "node" + std::to_string(i));
    EXPECT_EQ(node->txtNum->visible(), kLevelOpen[i] != '.') << i;
  }
}

TEST_F(PlayWindowTest, ALevelThatCannotBePlayedOpensNoBoard) {
  std::string shortCode(kLevelOpen);
  // Dropping one character moves the "#" to index 80 and leaves a code of only 80 cells.
  shortCode.erase(0, 1);
  std::string badAnswer(kLevelOpen);
  // Swaps the answers of cells 0 and 1. Both are givens, 3 and 8, so the answer now begins "83"
  // and contradicts the board.
  std::swap(badAnswer[82], badAnswer[83]);
  struct Case {
    const char* what;
    std::string text;  // empty: no file
  } cases[] = {{"missing", ""}, {"short code", shortCode}, {"answer against a given", badAnswer}};
  // Stages past any shipped pack, so that "missing" is missing.
  int stage = 900;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++stage;
    // Tier 2 is the file side of GameMode::NORMAL used below. The "missing" case writes nothing,
    // and each case has its own stage number, so no case finds another's file.
    if (!c.text.empty()) WriteLevel(2, stage, c.text);
    // The capture has to exist before the level is entered, or the error line would be logged
    // unseen.
    platform::LogCapture log;
    EXPECT_EQ(EnterLevel(GameMode::NORMAL, stage), nullptr);
    EXPECT_FALSE(IsOpen(WindowId::SUDOKU));
    EXPECT_TRUE(IsOpen(WindowId::LB_GAME_STAGE));
    EXPECT_TRUE(log.Contains("Sudoku", platform::LogLevel::Error));
    // Closed so that the next case sees the stage grid open because of its own refusal and not
    // because of this one.
    WindowManager::Close(WindowId::LB_GAME_STAGE);
    // Opened directly, it is refused too.
    WindowManager::Open(WindowId::SUDOKU);
    EXPECT_FALSE(IsOpen(WindowId::SUDOKU));
    WindowManager::Close(WindowId::SUDOKU);
  }
}

TEST_F(PlayWindowTest, DigitsShowClashesAsErrorsAndNeverJudgeByTheAnswer) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const int cell = EmptyCells(kLevelOpen)[0];
  // All three digits are picked while the cell is still empty and before anything is entered. For
  // cell 3 they come out as 2 (already in row 1), 7 (fits but is not the answer) and 1 (the
  // answer).
  struct Case {
    const char* what;
    int digit;
    const char* page;
    const char* sound;
  } cases[] = {
      {"clash", Clashing(*win, cell), "error", "Sound/Sudoku/input_error"},
      {"wrong but legal", WrongButLegal(*win, cell), "right", "Sound/Sudoku/input_num"},
      {"the answer", AnswerAt(kLevelOpen, cell), "right", "Sound/Sudoku/input_num"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.digit, 0);
    sounds.clear();
    const int history = win->historySize();
    Enter(cell, c.digit);
    EXPECT_EQ(win->sudoku().Num(cell), c.digit);
    EXPECT_EQ(Page(cell, "ctrlNum"), c.page);
    EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    // Each digit overwrites the one before it without an erase in between, and each overwrite is
    // one history entry.
    EXPECT_EQ(win->historySize(), history + 1);
    EXPECT_FALSE(win->finished());
  }
  // The same digit again changes nothing.
  sounds.clear();
  // The last case left the answer in this cell and the cell selected, so this tap repeats the
  // digit that is already there.
  TapPad(AnswerAt(kLevelOpen, cell));
  EXPECT_TRUE(sounds.empty());
  // The history opens with the untouched board as its first entry: 1 + 3 entered digits = 4, and
  // the repeated digit adds none.
  EXPECT_EQ(win->historySize(), 4);
}

TEST_F(PlayWindowTest, NotesGoInAndOutOnlyInEmptyCells) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const int cell = EmptyCells(kLevelOpen)[0];
  TapCell(cell);
  TapNoteSwitch();
  ASSERT_TRUE(win->noteMode());
  for (int d : {5, 2}) TapPad(d);
  // Notes keep the order in which they were tapped, hence 5 before 2. Both digits already stand in
  // row 1, so a note is not held to the clash rule that marks entered digits.
  EXPECT_EQ(win->sudoku().Notes(cell).ToVector(), (std::vector<int>{5, 2}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Sound/Sudoku/input_candidate", "Sound/Sudoku/input_candidate"}));
  EXPECT_TRUE(win->NodeView(cell)->Candidate(5)->visible());
  EXPECT_FALSE(win->NodeView(cell)->Candidate(3)->visible());
  TapPad(5);  // a noted digit comes out again
  EXPECT_EQ(win->sudoku().Notes(cell).ToVector(), std::vector<int>{2});
  EXPECT_FALSE(win->NodeView(cell)->Candidate(5)->visible());
  // The starting entry plus three note changes: 5 in, 2 in, 5 out. Taking a note out is a step of
  // its own.
  EXPECT_EQ(win->historySize(), 4);
  // A filled cell takes no notes: the pad and the switch are off there.
  const int given = 0;
  ASSERT_NE(kLevelOpen[given], '.');
  TapCell(given);
  for (int d = 1; d <= 9; ++d) EXPECT_FALSE(KeyEnabled(d)) << d;
  EXPECT_FALSE(win->uiPanel()->btnNote->enabled());
}

TEST_F(PlayWindowTest, ThePadFollowsTheSelectionAndTheLegalCopies) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  // Nothing selected: no key, no erase, no notes switch, and a key press does nothing.
  for (int d = 1; d <= 9; ++d) EXPECT_FALSE(KeyEnabled(d)) << d;
  EXPECT_FALSE(win->uiPanel()->btnClear->enabled());
  EXPECT_FALSE(win->uiPanel()->btnNote->enabled());
  const int before = win->historySize();
  // Called directly because a disabled key would swallow the tap; this checks that the handler
  // itself ignores a press with no cell selected.
  win->OnInputNum(1);
  EXPECT_EQ(win->historySize(), before);

  // The digit with most givens: its key goes off once its ninth legal copy stands.
  int best = 1;
  // The strict comparison keeps the lowest digit on a tie. In kLevelOpen 1, 4, 6 and 8 have five
  // givens each, so 1 is chosen, and the cells that lack it are 3, 32, 62 and 64.
  for (int d = 1; d <= 9; ++d)
    if (win->sudoku().GetRemainNumCnt(d) < win->sudoku().GetRemainNumCnt(best)) best = d;
  std::vector<int> missing;
  for (int cell : EmptyCells(kLevelOpen))
    if (AnswerAt(kLevelOpen, cell) == best) missing.push_back(cell);
  ASSERT_FALSE(missing.empty());
  for (size_t i = 0; i < missing.size(); ++i) {
    TapCell(missing[i]);
    EXPECT_TRUE(KeyEnabled(best)) << "before copy " << i + 1;
    TapPad(best);
  }
  // Moves to an empty cell that was not just filled, because a given would switch every key off
  // and prove nothing. Here cell 3 is both the first empty cell and the first copy entered, so the
  // second empty cell, 8, is taken.
  TapCell(EmptyCells(kLevelOpen)[0] == missing[0] ? EmptyCells(kLevelOpen)[1] : EmptyCells(kLevelOpen)[0]);
  EXPECT_FALSE(KeyEnabled(best));
  for (int d = 1; d <= 9; ++d)
    if (d != best) {
      EXPECT_TRUE(KeyEnabled(d)) << d;
    }
}

TEST_F(PlayWindowTest, EraseTakesDigitsAndNotesButNotGivens) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const auto empty = EmptyCells(kLevelOpen);
  Enter(empty[0], AnswerAt(kLevelOpen, empty[0]));
  TapCell(empty[1]);
  // The notes switch stays on until tapped again, so it is turned on for this one note and off
  // straight after.
  TapNoteSwitch();
  TapPad(3);
  TapNoteSwitch();
  struct Case {
    const char* what;
    int cell;
    bool enabled;
  } cases[] = {{"digit", empty[0], true}, {"notes", empty[1], true}, {"given", 0, false}, {"untouched", empty[2], false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapCell(c.cell);
    EXPECT_EQ(win->uiPanel()->btnClear->enabled(), c.enabled);
    sounds.clear();
    const int history = win->historySize();
    // The handler is called directly so that the disabled cases also test its own guard, which a
    // tap on a disabled button would never reach.
    win->OnClearClick();
    const auto* n = win->sudoku().GetNode(c.cell);
    if (c.enabled) {
      EXPECT_EQ(n->num, 0);
      EXPECT_TRUE(n->lstCandidate.empty());
      EXPECT_EQ(sounds, std::vector<std::string>{"Sound/Sudoku/clear_tip"});
      EXPECT_EQ(win->historySize(), history + 1);
    } else {
      EXPECT_EQ(n->num, kLevelOpen[c.cell] == '.' ? 0 : kLevelOpen[c.cell] - '0');
      EXPECT_EQ(win->historySize(), history);
    }
  }
}

TEST_F(PlayWindowTest, UndoAndRedoWalkTheHistory) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const auto empty = EmptyCells(kLevelOpen);
  Enter(empty[0], AnswerAt(kLevelOpen, empty[0]));
  Enter(empty[1], AnswerAt(kLevelOpen, empty[1]));
  // curStep is the index of the history entry on show. The starting board is entry 0, so two
  // digits lead to step 2.
  ASSERT_EQ(win->curStep(), 2);
  win->OnUndoClick();
  EXPECT_EQ(win->curStep(), 1);
  EXPECT_EQ(win->sudoku().Num(empty[1]), 0);
  EXPECT_EQ(win->sudoku().Num(empty[0]), AnswerAt(kLevelOpen, empty[0]));
  win->OnRedoClick();
  EXPECT_EQ(win->sudoku().Num(empty[1]), AnswerAt(kLevelOpen, empty[1]));
  win->OnRedoClick();  // nothing ahead
  EXPECT_EQ(win->curStep(), 2);
  // A change after an undo drops what was ahead.
  win->OnUndoClick();
  Enter(empty[2], AnswerAt(kLevelOpen, empty[2]));
  // Entries were start, first, second. After the undo the new digit replaces the second, which
  // leaves three; a kept redo branch would have made four.
  EXPECT_EQ(win->historySize(), 3);
  EXPECT_EQ(win->curStep(), 2);
  EXPECT_EQ(win->sudoku().Num(empty[1]), 0);
}

TEST_F(PlayWindowTest, RestartEmptiesTheBoardAndStartsTheClockOver) {
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  const auto empty = EmptyCells(kLevelOpen);
  Enter(empty[0], AnswerAt(kLevelOpen, empty[0]));
  StepSeconds(20);
  // Twenty seconds is past the point where the window starts to save, so the play record that the
  // restart must remove really exists.
  const uint32_t seconds = win->useSeconds();
  ASSERT_GE(seconds, 20u);
  ASSERT_TRUE(SudokuModel::inst().HasPlayRecord(2, 4));
  const int tries = game::RouletteModel::inst().tryCount();

  Tap(win->uiPanel()->btnReplay);
  EXPECT_FALSE(win->clockRunning()) << "held while asked";
  Answer(false);  // declined: nothing changes
  EXPECT_TRUE(win->clockRunning());
  EXPECT_EQ(win->sudoku().Num(empty[0]), AnswerAt(kLevelOpen, empty[0]));
  EXPECT_EQ(win->resetCount(), 0);
  // Exact equality holds only because the clock stood still while the question was open.
  EXPECT_EQ(win->useSeconds(), seconds);

  Tap(win->uiPanel()->btnReplay);
  Answer(true);
  EXPECT_TRUE(win->clockRunning());
  EXPECT_EQ(win->sudoku().Num(empty[0]), 0);
  // The old steps are gone as well: only the starting board is left, so a restart cannot be
  // undone.
  EXPECT_EQ(win->historySize(), 1);
  EXPECT_EQ(win->curStep(), 0);
  EXPECT_EQ(win->resetCount(), 1);
  EXPECT_EQ(game::GamePlayMonitor::resetCount(), 1);
  EXPECT_EQ(game::RouletteModel::inst().tryCount(), tries + 1);
  EXPECT_EQ(win->useSeconds(), 0u);
  // The save went with the old attempt; the new one saves from 15 seconds on again,
  // carrying the restart.
  EXPECT_FALSE(SudokuModel::inst().HasPlayRecord(2, 4));
  // The extra 1.5 seconds leave room for the first save after the threshold.
  StepSeconds(game::sudoku::SudokuWindow::SAVE_START_TIME + 1.5f);
  auto record = SudokuModel::inst().GetSudokuPlayRecord(2, 4, game::sudoku::Sudoku(kLevelOpen.substr(0, 81)));
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(record->nodes.empty());
  EXPECT_EQ(record->resetCount, 1);
  // Shows that the record was written by the new attempt and does not carry on the old clock.
  EXPECT_LT(record->iUseTime, static_cast<int>(seconds));
}

// The parameter is the stage number within the NORMAL tier.
class SolveTest : public PlayWindowTest,
                  public ::testing::WithParamInterface<int> {};

// A first pass of a tier's last stage also clears the tier.
TEST_P(SolveTest, AFirstPassDoesTheBookkeepingAndOpensTheFinishWindowLater) {
  const int stage = GetParam();
  std::vector<game::MsgType> sent;
  std::vector<game::ListenerToken> tokens;
  for (auto m : {game::MsgType::STAGE_PASS, game::MsgType::MODE_CLEAR})
    tokens.push_back(game::Message::AddListener(m, [&sent, m] { sent.push_back(m); }));
  auto* win = OpenLevel(GameMode::NORMAL, stage, kLevelOpen);
  ASSERT_NE(win, nullptr);
  // Baselines are taken before the solve, so the checks below hold whatever level, experience and
  // pass count the profile starts with.
  const int oldLevel = game::CharModel::inst().level, oldExp = game::CharModel::inst().exp;
  const int passed = game::LobbyModel::inst().GetPassStageNum(GameName::SUDOKU, GameMode::NORMAL);
  StepSeconds(16);
  ASSERT_TRUE(SudokuModel::inst().HasPlayRecord(2, stage));
  const auto empty = EmptyCells(kLevelOpen);
  // One cell is left open so that everything checked afterwards, the sound included, comes from
  // the single entry that completes the board.
  SolveAllBut(kLevelOpen, {empty.back()});
  EXPECT_FALSE(win->finished());
  sounds.clear();
  Enter(empty.back(), AnswerAt(kLevelOpen, empty.back()));
  for (size_t i = 0; i < tokens.size(); ++i)
    game::Message::RemoveListener(i == 0 ? game::MsgType::STAGE_PASS : game::MsgType::MODE_CLEAR, tokens[i]);

  EXPECT_TRUE(win->finished());
  EXPECT_FALSE(win->clockRunning());
  EXPECT_NE(win->touchHolds(), 0u);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Sound/finish"), sounds.end());
  EXPECT_FALSE(SudokuModel::inst().HasPlayRecord(2, stage));
  auto record = game::StageModel::inst().GetRecord(GameName::SUDOKU, 2, stage);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->t, static_cast<int>(win->useSeconds()));
  EXPECT_EQ(game::LobbyModel::inst().GetPassStageNum(GameName::SUDOKU, GameMode::NORMAL), passed + 1);
  EXPECT_TRUE(game::CharModel::inst().level > oldLevel || game::CharModel::inst().exp > oldExp);
  const std::string key = "2_" + std::to_string(stage);
  // The whole list is compared, so order and absence of extras count too. The no-hint mission
  // belongs here because this test never presses the hint button.
  std::vector<Mission> counted{{game::GamePlayMonitor::COMPLETE_LEVEL_UNUSE_TIP, GameName::SUDOKU, key},
                               {game::GamePlayMonitor::COMPLETE_GAME_ANY_LEVEL, GameName::SUDOKU, key},
                               {game::GamePlayMonitor::COMPLETE_GAME_SPECIFIED_LEVEL, GameName::SUDOKU, key}};
  EXPECT_EQ(missions, counted);
  std::vector<game::MsgType> expected{game::MsgType::STAGE_PASS};
  // SetUp gives each Sudoku tier 20 stages, so 20 is the last one. Changing that number means
  // changing this check and the suite's values as well.
  if (stage == 20) expected.push_back(game::MsgType::MODE_CLEAR);
  EXPECT_EQ(sent, expected);

  // Stops 0.3 seconds short of the delay, then goes 0.2 seconds past it, so the window is caught
  // both as not yet open and as open.
  StepSeconds(SudokuWindow::kFinishDelay - 0.3f);
  EXPECT_FALSE(IsOpen(WindowId::FINISH));
  StepSeconds(0.5f);
  auto* finish = Get<StandInWindow>(WindowId::FINISH);
  ASSERT_NE(finish, nullptr);
  ASSERT_EQ(finish->args.size(), 6u);
  EXPECT_EQ(std::any_cast<GameName>(finish->args[0]), GameName::SUDOKU);
  EXPECT_EQ(std::any_cast<int>(finish->args[1]), static_cast<int>(win->useSeconds()));
  // any_cast needs the exact stored type: level and stage are passed as int64_t, the seconds as
  // int. A change of type on the sending side makes the cast throw.
  EXPECT_EQ(std::any_cast<int64_t>(finish->args[2]), 2);
  EXPECT_EQ(std::any_cast<int64_t>(finish->args[3]), stage);
}

// Stage 4 lies inside the tier and stage 20 ends it, so both outcomes for MODE_CLEAR are covered.
INSTANTIATE_TEST_SUITE_P(Stages, SolveTest, ::testing::Values(4, 20));

TEST_F(PlayWindowTest, ASecondPassOnlyImprovesTheRecord) {
  // A record that already exists is what makes the coming solve a second pass. Its time of 1
  // second is the value that must still stand at the end.
  game::StageModel::inst().UpdateRecord(GameName::SUDOKU, 2, 4, 1);
  const int passed = game::LobbyModel::inst().GetPassStageNum(GameName::SUDOKU, GameMode::NORMAL);
  int stagePass = 0;
  auto token = game::Message::AddListener(game::MsgType::STAGE_PASS, [&] { ++stagePass; });
  auto* win = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(win, nullptr);
  SolveAllBut(kLevelOpen);
  game::Message::RemoveListener(game::MsgType::STAGE_PASS, token);
  EXPECT_TRUE(win->finished());
  EXPECT_EQ(stagePass, 0);
  // No mission counts on a repeat, although the level is solved without hints just as in the
  // first-pass test.
  EXPECT_TRUE(missions.empty());
  EXPECT_EQ(game::LobbyModel::inst().GetPassStageNum(GameName::SUDOKU, GameMode::NORMAL), passed);
  EXPECT_EQ(game::StageModel::inst().GetRecord(GameName::SUDOKU, 2, 4)->t, 1);
}

}  // namespace
}  // namespace sudoku_test

namespace sudoku_test {
namespace {

// Runs without the window fixture, so nothing is registered for it beforehand. It resets the
// window layer and the models itself, first to start from nothing and again so that its
// registrations do not reach later tests.
TEST(SudokuRegistration, OneCallRegistersTheWindowsAndTheEntry) {
  test_support::ResetWindowLayer();
  test_support::ResetMetaModels();
  game::sudoku::RegisterSudoku();
  game::WinTool::RegisteWindows();
  for (WindowId id : {WindowId::SUDOKU, WindowId::SUDOKU_TIP, WindowId::SUDOKU_STOP})
    EXPECT_TRUE(WindowManager::IsRegistered(id)) << game::ToString(id);
  EXPECT_TRUE(game::GameDispatch::IsRegistered(GameName::SUDOKU));
  test_support::ResetWindowLayer();
  test_support::ResetMetaModels();
}

}  // namespace
}  // namespace sudoku_test
