// The technique tip window: what each kind of step highlights and says, the execute
// and back buttons, the closing message, the exclusion lines, the cycling marker and
// how the board is drawn.
#include "modes/sudoku/tip_window.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/message.h"
#include "modes/sudoku/rules/fish_solutions.h"
#include "modes/sudoku/rules/locked_subsets.h"
#include "modes/sudoku/rules/single_solutions.h"
#include "modes/sudoku/rules/solver.h"
#include "modes/sudoku/rules/sudoku_fixture.h"
#include "modes/sudoku/rules/unique_solution.h"
#include "modes/sudoku/rules/wing_solutions.h"
#include "modes/sudoku/sudoku_window_fixture.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package_checker.h"
#include "modes/sudoku/views/tip_views.h"

namespace sudoku_test {
namespace {

using game::sudoku::ISolution;
using game::sudoku::SudokuTipWindow;
using game::sudoku::SudokuTool;
using game::sudoku::TipSentence;
using game::sudoku::UITipCandidate;
using game::sudoku::UITipLine;
using game::sudoku::UITipNode;
using game::sudoku::Unit;
using game::sudoku::UnitKind;
using StepPtr = std::shared_ptr<ISolution>;

// A technique run on a board; the step must be found.
template <class S, class... A>
StepPtr Solved(const Sudoku& board, A... args) {
  // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions only compile in
  // functions returning void. The step comes back either way, so a board without the technique
  // marks the test as failed and the checks after it still run.
  auto step = std::make_shared<S>(args...);
  EXPECT_TRUE(step->Solve(board)) << "the fixture board has no step";
  return step;
}

std::string Page(const gui::Controller* c) { return c ? c->selectedPage() : "<none>"; }

// "r2c5:4" -> (cell, digit)
std::pair<int, int> Note(std::string_view rcd) { return {Cell(rcd.substr(0, 4)), rcd[5] - '0'}; }

// r5c5 sees 1-4 in its row, 5 and 6 in its column, 7 and 8 in its block.
const std::string kNakedSingle =
    Rows({"....5....", ".", ".", "...7.....", "12.....34", ".....8...", ".", ".", "....6...."});
// Block 1: the 1s of rows 2 and 3 and of columns 2 and 3 leave r1c1.
const std::string kHiddenSingle = Rows({".", "....1....", "......1..", ".", ".1.......", ".", ".", "..1......"});

// Rows 2 and 3 note everything; in row 1 only r1c1 and r1c2 note 1 and 2.
Sudoku HiddenPairBoard() {
  // The 9 placed at r1c3 keeps 9 out of the notes of row 1, whose other cells share 3 to 8. Taking
  // 3-8 out of r1c1 and r1c2 is the removal inside the pair; the two cells also share block 1, so
  // 1 and 2 go from r2c1 to r3c3 as well, which is the removal outside it.
  Sudoku board = Board(Rows({"..9"}),
                       "r1c1:12345678 r1c2:12345678 r1c4:345678 r1c5:345678 r1c6:345678 "
                       "r1c7:345678 r1c8:345678 r1c9:345678");
  // Cell indices run row by row from 0, so 9 to 26 are exactly rows 2 and 3.
  for (int i = 9; i < 27; ++i)
    for (int d = 1; d <= 9; ++d) board.FillCandidate(i, d);
  return board;
}

// A hidden triple in row 5 whose removals are all inside its own cells.
Sudoku HiddenTripleBoard() {
  // 1 is noted in r5c1 and r5c7, 2 in r5c1 and r5c4, 3 in r5c4 and r5c7, and none of them anywhere
  // else in row 5. The extra notes 7, 8 and 9 are what the step removes. Columns 1, 4 and 7 put
  // the three cells in different blocks, so no second shared unit can lose a note.
  Sudoku board = Board(kEmpty,
                       "r5c1:127 r5c4:238 r5c7:139 r5c2:456789 r5c3:456789 r5c5:456789 r5c6:456789 "
                       "r5c8:456789 r5c9:456789");
  NoteRest(board, "123456789");
  return board;
}

// Fixture for tests that need a live window. OpenTip hands back a window whose 81 cells exist, and
// only then are Node, Middle and CellUnder meaningful for every index. Markers and lines are
// identified by stage position, not by asking the window which cell it meant, so a marker placed
// wrongly is caught.
class TipWindowTest : public SudokuWindowTest {
 protected:
  void RegisterTipWindow() override { game::sudoku::RegisterSudokuTip(); }

  // Opens the window on `step` and steps until its board is drawn.
  SudokuTipWindow* OpenTip(const StepPtr& step) {
    // The step is the sole open argument. The window fills its board over several frames, hence
    // the stepping; twenty frames is a cap above the nine a fill takes. If the window goes away
    // meanwhile the loop ends and the result is null, which callers check before using it.
    WindowManager::Open(WindowId::SUDOKU_TIP, nullptr, {step});
    for (int i = 0; i < 20 && Tip() && !Tip()->boardReady(); ++i) Step();
    return Tip();
  }
  static SudokuTipWindow* Tip() { return Get<SudokuTipWindow>(WindowId::SUDOKU_TIP); }
  // Relies on the list holding its children in cell order, index 0 for r1c1 up to 80 for r9c9. A
  // child of another class gives null through the dynamic_cast.
  static UITipNode* Node(SudokuTipWindow* w, int cell) {
    return dynamic_cast<UITipNode*>(w->uiPanel()->lstNode->GetChildAt(cell));
  }
  // A cell's middle on the stage.
  static platform::Vec2 Middle(SudokuTipWindow* w, int cell) { return Node(w, cell)->LocalToGlobal({32, 32}); }
  // Stage positions come out of float transforms, so equality is taken as less than half a unit on
  // both axes.
  static bool Near(platform::Vec2 a, platform::Vec2 b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
  }

  // The cell a marker stands over, or -1.
  static int CellUnder(SudokuTipWindow* w, gui::GObject* marker) {
    // A null marker also gives -1, so a comparison with an expected cell fails cleanly and doesn't
    // dereference null.
    if (!marker) return -1;
    // The middle: the marker pulses about it.
    const platform::Vec2 middle = marker->LocalToGlobal({marker->width() / 2, marker->height() / 2});
    // No cell matching within the tolerance means the marker stands off-centre or outside the
    // board, and that is reported as -1 too.
    for (int cell = 0; cell < 81; ++cell)
      if (Near(middle, Middle(w, cell))) return cell;
    return -1;
  }

  // Records every SUDOKU_TIP_CLOSE while the test runs.
  void ListenClose() {
    // The fallback -99 is neither a cell index (0 to 80) nor the -1 sent by steps that place no
    // digit, so it can't pass for an expected payload.
    closeToken_ = game::Message::AddListener(
        game::MsgType::SUDOKU_TIP_CLOSE, [this](const std::any& a) { closed.push_back(game::AnyArg<int>(a, -99)); });
  }
  // The listener captures this, so it has to be removed before the fixture object dies. It goes
  // before the base teardown, and only if ListenClose was called.
  void TearDown() override {
    if (closeToken_) game::Message::RemoveListener(game::MsgType::SUDOKU_TIP_CLOSE, closeToken_);
    SudokuWindowTest::TearDown();
  }
  // Payloads in order of arrival. Comparing the whole vector checks the value and also that the
  // message was sent exactly once.
  std::vector<int> closed;

 private:
  // Zero stands for not listening, and TearDown then removes nothing.
  game::ListenerToken closeToken_ = 0;
};

// ---- stage one of every kind of step

struct Family {
  const char* what;
  // A factory and not a finished step, so that each step is solved inside the loop, under the
  // SCOPED_TRACE that names its family.
  std::function<StepPtr()> make;
  // The units whose cells are expected on the "check" and "layout" pages. They may overlap: a cell
  // in both counts as "check".
  std::vector<Unit> check, layout;
  std::map<std::string, std::string> marks;  // "r2c5:4" -> the note's page; others "none"
  // The sentences before execution. An empty list means the window shows its colour legend in
  // place of text.
  std::vector<TipSentence> before;
  int blue;  // the cell under the blue marker, -1 for none
};

// Unit numbers count from 1, unlike cell indices, which count from 0.
const Unit B1{UnitKind::Block, 1}, B5{UnitKind::Block, 5}, R1{UnitKind::Row, 1}, R2{UnitKind::Row, 2},
    R3{UnitKind::Row, 3}, R4{UnitKind::Row, 4}, R5{UnitKind::Row, 5}, C2{UnitKind::Col, 2}, C3{UnitKind::Col, 3},
    C5{UnitKind::Col, 5};

// One minimal board per technique, noting little beyond the pattern and its victims. X-wing: the
// 5s of rows 1 and 4 stand only in columns 2 and 7, so r7c2 loses its 5. XY-wing: r1c1 (12) makes
// either r1c5 (13) or r3c2 (23) a 3, so r3c5 and r1c3, which see both, lose 3. Unique rectangle:
// three corners hold 12, so the fourth, 125, loses 1 and 2.
std::vector<Family> Families() {
  return {
      {"full house in a row",
       [] { return Solved<game::sudoku::FullHouseSolution>(Sudoku(Rows({"12345678."}))); },
       {R1},
       {},
       {},
       {{"SUDOKU_15", {"row 1, column 9", "row", "9"}}},
       Cell("r1c9")},
      {"naked single by digits",
       [] { return Solved<game::sudoku::NakedSingleSolution>(Sudoku(kNakedSingle), true); },
       {B5, R5, C5},
       {},
       {},
       {{"SUDOKU_18", {"row 5, column 5", "row, column, box", "9"}}},
       Cell("r5c5")},
      {"naked single by notes",
       [] { return Solved<game::sudoku::NakedSingleSolution>(Board(kEmpty, "r1c4:2 r3c1:7 r2c2:12"), false); },
       {B1},
       {},
       {{"r3c1:7", "elicit"}},
       {{"SUDOKU_19", {"row 3, column 1", "box", "7"}}},
       Cell("r3c1")},
      {"hidden single by digits",
       [] { return Solved<game::sudoku::HiddenSingleSolution>(Sudoku(kHiddenSingle), true); },
       {B1},
       {R2, R3, C2, C3},
       {},
       {{"SUDOKU_16", {"row 1, column 1", "box", "1"}}},
       Cell("r1c1")},
      {"hidden single by notes",
       [] { return Solved<game::sudoku::HiddenSingleSolution>(Board(kEmpty, "r1c1:12 r1c2:12 r2c2:23"), false); },
       {B1},
       {},
       {{"r2c2:3", "elicit"}},
       {{"SUDOKU_17", {"row 2, column 2", "box", "3"}}},
       Cell("r2c2")},
      {"locked candidates",
       [] {
         // In block 1 the digit 4 is noted only in r2c1 and r2c3, both in row 2. One of them must
         // hold it, so the 4s of r2c5 and r2c9, outside the block, go.
         return Solved<game::sudoku::LockedCandidatesSolution>(
             Board(kEmpty, "r1c1:1 r1c2:1 r2c1:49 r2c3:4 r2c5:47 r2c9:4"));
       },
       {B1},
       {R2},
       {{"r2c1:4", "elicit"}, {"r2c3:4", "elicit"}, {"r2c5:4", "exclude"}, {"r2c9:4", "exclude"}},
       {{"SUDOKU_21", {"row 2, column 1; row 2, column 3", "box", "4", "box", "2", "row 2, column 5; row 2, column 9", "2", "row"}}},
       -1},
      {"naked pair",
       [] { return Solved<game::sudoku::SubsetsSolution>(Board(kEmpty, "r1c1:38 r1c2:38 r2c3:89 r1c5:35")); },
       {B1},
       {B1, R1},
       {{"r1c1:3", "elicit"},
        {"r1c1:8", "elicit"},
        {"r1c2:3", "elicit"},
        {"r1c2:8", "elicit"},
        {"r2c3:8", "exclude"},
        {"r1c5:3", "exclude"}},
       {{"SUDOKU_26", {"row 1, column 1; row 1, column 2", "box", "3, 8", "box", "2"}}, {"SUDOKU_27", {"row 2, column 3; row 1, column 5", "2", "row, box"}}},
       -1},
      {"x-wing",
       [] { return Solved<game::sudoku::XWingSolution>(Board(kEmpty, "r1c2:5 r1c7:5 r4c2:5 r4c7:5 r7c2:5")); },
       {},
       {R1, R4},
       {{"r1c2:5", "elicit"}, {"r1c7:5", "elicit"}, {"r4c2:5", "elicit"}, {"r4c7:5", "elicit"}, {"r7c2:5", "exclude"}},
       {},
       -1},
      {"xy-wing",
       [] { return Solved<game::sudoku::XYWingSolution>(Board(kEmpty, "r1c1:12 r1c5:13 r3c2:23 r3c5:345 r1c3:345")); },
       {},
       {},
       {{"r1c1:1", "elicit"},
        {"r1c1:2", "elicit"},
        {"r1c5:1", "elicit"},
        {"r1c5:3", "key"},
        {"r3c2:2", "elicit"},
        {"r3c2:3", "key"},
        {"r3c5:3", "exclude"},
        {"r1c3:3", "exclude"}},
       {},
       -1},
      {"unique rectangle",
       [] { return Solved<game::sudoku::UniqueSolution>(Board(kEmpty, "r1c1:12 r1c4:12 r2c1:12 r2c4:125")); },
       {},
       {},
       {{"r1c1:1", "elicit"},
        {"r1c1:2", "elicit"},
        {"r1c4:1", "elicit"},
        {"r1c4:2", "elicit"},
        {"r2c1:1", "elicit"},
        {"r2c1:2", "elicit"},
        {"r2c4:1", "exclude"},
        {"r2c4:2", "exclude"}},
       {{"SUDOKU_28", {"row 1, column 1; row 1, column 4; row 2, column 1", "1, 2", "Unique Rectangle Type 1"}}},
       -1},
  };
}

// True if at least one listed unit contains the cell. An empty list gives false, so families
// without units expect "none" on every cell.
bool InAny(const std::vector<Unit>& units, int cell) {
  for (const Unit& u : units)
    if (SudokuTool::UnitOf(cell, u.kind) == u.number) return true;
  return false;
}

// Each family is checked in full: all 81 cells and all nine notes of each, so a highlight too many
// fails as surely as one too few. The sentences are compared first as keys and arguments, then as
// the composed text the window shows.
TEST_F(TipWindowTest, StageOneHighlightsExactlyThePatternAndPointsAtIt) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.what);
    const StepPtr step = f.make();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(SudokuTipWindow::Sentences(*step, false), f.before);
    SudokuTipWindow* w = OpenTip(step);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->executed());
    EXPECT_FALSE(w->uiPanel()->btnPreStep->visible());
    EXPECT_EQ(w->uiPanel()->txtName->text(), SudokuTipWindow::DisplayName(*step));
    EXPECT_EQ(w->uiPanel()->txtTips->text(), SudokuTipWindow::Compose(f.before));
    // Without a sentence the box explains the note colours.
    EXPECT_EQ(Page(w->uiPanel()->ctrlExplain), f.before.empty() ? "legend" : "text");

    // Before execution the window has to show the board the step started from, so digits and notes
    // are expected from rawSudoku.
    const Sudoku& board = step->rawSudoku;
    // Counts the expected marks that were met on a note really present. Without the count, a
    // misspelt key in a family's marks would never be looked up and would pass unnoticed.
    int marked = 0;
    for (int cell = 0; cell < 81; ++cell) {
      UITipNode* node = Node(w, cell);
      ASSERT_NE(node, nullptr);
      // The order of the two tests is the precedence. For the naked pair, block 1 is in both
      // lists, so r1c1 expects "check", while r1c5 lies only in row 1 and expects "layout".
      const std::string relate = InAny(f.check, cell) ? "check" : InAny(f.layout, cell) ? "layout" : "none";
      EXPECT_EQ(Page(node->ctrlRelate), relate) << "cell " << cell;
      EXPECT_EQ(node->txtNum->visible(), board.Num(cell) != 0) << "cell " << cell;
      for (int d = 1; d <= 9; ++d) {
        UITipCandidate* lbl = node->Candidate(d);
        const bool noted = board.HasCandidate(cell, d);
        // A note shows only in a cell without a digit, even if the board still carries the
        // candidate there.
        EXPECT_EQ(lbl->visible(), noted && board.Num(cell) == 0) << "cell " << cell << " note " << d;
        // Page checks are limited to noted digits; for the others, being hidden is all that is
        // asked.
        if (!noted) continue;
        const std::string key =
            "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1) + ":" + std::to_string(d);
        const auto it = f.marks.find(key);
        // The comparison adds 1 when the key was found and 0 otherwise.
        marked += it != f.marks.end();
        EXPECT_EQ(Page(lbl->ctrlTip), it == f.marks.end() ? "none" : it->second) << key;
      }
    }
    EXPECT_EQ(marked, static_cast<int>(f.marks.size())) << "a mark names a note the board lacks";
    // Families that place no digit have -1 here and must have no marker object at all, not merely
    // a hidden one.
    if (f.blue < 0) {
      EXPECT_EQ(w->elicitNumTips(), nullptr);
    } else {
      ASSERT_NE(w->elicitNumTips(), nullptr);
      EXPECT_EQ(Page(w->elicitNumTips()->ctrlColor), "blue");
      EXPECT_EQ(CellUnder(w, w->elicitNumTips()), f.blue);
    }
    // The next family opens under the same window id, so this one is closed and given half a
    // second of frames to go first.
    WindowManager::Close(WindowId::SUDOKU_TIP);
    StepSeconds(0.5f);
  }
}

TEST_F(TipWindowTest, TheSentencesReadAsEnglish) {
  const StepPtr house = Solved<game::sudoku::FullHouseSolution>(Sudoku(Rows({"12345678."})));
  // Cells are named by row and column, as a player reads them.
  EXPECT_EQ(SudokuTipWindow::Compose(SudokuTipWindow::Sentences(*house, false)),
            "Look at the row of the cell at row 1, column 9: the only digit still missing is 9.");
  // The second argument picks the stage: false for the reasoning before the step, true for the
  // conclusion after it.
  EXPECT_EQ(SudokuTipWindow::Compose(SudokuTipWindow::Sentences(*house, true)), "So the digit at row 1, column 9 is 9.");
  // Two sentences follow each other with a space; cells in a list are kept apart by
  // semicolons, as each name holds a comma.
  const StepPtr pair = Solved<game::sudoku::SubsetsSolution>(Board(kEmpty, "r1c1:38 r1c2:38 r2c3:89 r1c5:35"));
  EXPECT_EQ(SudokuTipWindow::Compose(SudokuTipWindow::Sentences(*pair, false)),
            "In the box, the candidates 3, 8 are locked into 2 cells of the box: row 1, column 1; row 1, column 2. "
            "Also in the row, box shared by these 2 cells: row 2, column 3; row 1, column 5.");
  // Both digits and both units are listed although each cell loses a single note: r2c3 loses 8
  // through the block, r1c5 loses 3 through the row.
  EXPECT_EQ(SudokuTipWindow::Compose(SudokuTipWindow::Sentences(*pair, true)),
            "So the candidate 3, 8 can be removed from the related row, box: row 2, column 3; row 1, column 5.");
}

// ---- stage two

TEST_F(TipWindowTest, TheConclusionOfEachKindOfStep) {
  // The subset cases differ in where notes are removed, and that chooses the sentence: SUDOKU_24
  // for outside only, SUDOKU_25 for both, SUDOKU_23 for inside only. No window is opened, since
  // Sentences needs just the step.
  const struct {
    const char* what;
    std::function<StepPtr()> make;
    std::vector<TipSentence> after;
  } cases[] = {
      {"full house",
       [] { return Solved<game::sudoku::FullHouseSolution>(Sudoku(Rows({"12345678."}))); },
       {{"SUDOKU_14", {"row 1, column 9", "9"}}}},
      {"hidden single by notes",
       [] { return Solved<game::sudoku::HiddenSingleSolution>(Board(kEmpty, "r1c1:12 r1c2:12 r2c2:23"), false); },
       {{"SUDOKU_14", {"row 2, column 2", "3"}}}},
      {"locked candidates",
       [] {
         return Solved<game::sudoku::LockedCandidatesSolution>(
             Board(kEmpty, "r1c1:1 r1c2:1 r2c1:49 r2c3:4 r2c5:47 r2c9:4"));
       },
       {{"SUDOKU_20", {"row", "row 2, column 5; row 2, column 9", "4"}}}},
      {"naked pair: removals outside only",
       [] { return Solved<game::sudoku::SubsetsSolution>(Board(kEmpty, "r1c1:38 r1c2:38 r2c3:89 r1c5:35")); },
       {{"SUDOKU_24", {"row, box", "row 2, column 3; row 1, column 5", "3, 8"}}}},
      {"hidden pair: removals inside and outside",
       [] { return Solved<game::sudoku::SubsetsSolution>(HiddenPairBoard()); },
       {{"SUDOKU_25", {"row 1, column 1; row 1, column 2", "box", "row 2, column 1; row 2, column 2; row 2, column 3; row 3, column 1; row 3, column 2; row 3, column 3", "1, 2"}}}},
      {"hidden triple: removals inside only",
       [] { return Solved<game::sudoku::SubsetsSolution>(HiddenTripleBoard()); },
       {{"SUDOKU_23", {"row 5, column 1; row 5, column 4; row 5, column 7"}}}},
      {"unique rectangle",
       [] { return Solved<game::sudoku::UniqueSolution>(Board(kEmpty, "r1c1:12 r1c4:12 r2c1:12 r2c4:125")); },
       {{"SUDOKU_29", {}}}},
      {"x-wing says nothing",
       [] { return Solved<game::sudoku::XWingSolution>(Board(kEmpty, "r1c2:5 r1c7:5 r4c2:5 r4c7:5 r7c2:5")); },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const StepPtr step = c.make();
    EXPECT_EQ(SudokuTipWindow::Sentences(*step, true), c.after);
  }
  // Removals only inside the subset: no second sentence before the step either.
  const StepPtr triple = Solved<game::sudoku::SubsetsSolution>(HiddenTripleBoard());
  // The naked pair gives SUDOKU_26 followed by SUDOKU_27, the latter naming cells outside the
  // pair. This triple touches none, so only the first remains.
  const auto before = SudokuTipWindow::Sentences(*triple, false);
  // Fatal, because the next line indexes the vector.
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0].key, "SUDOKU_26");
}

// The execute button has two meanings depending on the stage: the first click applies the step, a
// click after that closes the window. The back button returns to the first meaning.
TEST_F(TipWindowTest, ExecuteShowsTheBoardAfterThePlacedDigitThenClosesWithItsCell) {
  // Subscribed before the window opens, so that a close message sent too early would be recorded
  // as well.
  ListenClose();
  const StepPtr step = Solved<game::sudoku::FullHouseSolution>(Sudoku(Rows({"12345678."})));
  SudokuTipWindow* w = OpenTip(step);
  ASSERT_NE(w, nullptr);
  const int target = Cell("r1c9");
  EXPECT_FALSE(Node(w, target)->txtNum->visible());

  w->uiPanel()->btnExecute->FireClick();
  Step();
  EXPECT_TRUE(w->executed());
  EXPECT_TRUE(Node(w, target)->txtNum->visible());
  EXPECT_EQ(Node(w, target)->txtNum->text(), "9");
  // The digit just placed is on page "right", while the 1 given at r1c1 (cell 0) is on "raw". The
  // two must stay distinguishable after execution.
  EXPECT_EQ(Page(Node(w, target)->ctrlNum), "right");
  EXPECT_EQ(Page(Node(w, 0)->ctrlNum), "raw");
  EXPECT_EQ(w->uiPanel()->txtTips->text(), "So the digit at row 1, column 9 is 9.");
  EXPECT_TRUE(w->uiPanel()->btnPreStep->visible());
  EXPECT_EQ(Page(w->uiPanel()->ctrlStage), "after");
  ASSERT_NE(w->elicitNumTips(), nullptr);
  EXPECT_EQ(CellUnder(w, w->elicitNumTips()), target);

  // Back to the pattern and forward again.
  w->uiPanel()->btnPreStep->FireClick();
  Step();
  EXPECT_FALSE(w->executed());
  EXPECT_FALSE(Node(w, target)->txtNum->visible());
  EXPECT_FALSE(w->uiPanel()->btnPreStep->visible());
  // This is the second click on execute, yet it must apply the step again and not close, since
  // going back has reset the stage. The empty list of messages below confirms it.
  w->uiPanel()->btnExecute->FireClick();
  Step();
  EXPECT_TRUE(closed.empty());

  // Clicked while already executed, so this one closes. The message carries cell 8, r1c9, where
  // the digit belongs.
  w->uiPanel()->btnExecute->FireClick();
  StepSeconds(1);
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_TIP));
  EXPECT_EQ(closed, std::vector<int>{target});
}

// A step that only removes notes has no cell to report, so its close message carries -1 where a
// placing step sends its target.
TEST_F(TipWindowTest, ExecuteTakesTheRemovedNotesAwayAndClosingSendsMinusOne) {
  ListenClose();
  const StepPtr step =
      Solved<game::sudoku::LockedCandidatesSolution>(Board(kEmpty, "r1c1:1 r1c2:1 r2c1:49 r2c3:4 r2c5:47 r2c9:4"));
  SudokuTipWindow* w = OpenTip(step);
  ASSERT_NE(w, nullptr);
  // Splits into cell 13 (row 2, column 5: 9 + 4) and digit 4.
  const auto [r2c5, four] = Note("r2c5:4");
  EXPECT_TRUE(Node(w, r2c5)->Candidate(four)->visible());

  w->uiPanel()->btnExecute->FireClick();
  Step();
  EXPECT_FALSE(Node(w, r2c5)->Candidate(four)->visible());
  EXPECT_FALSE(Node(w, Cell("r2c9"))->Candidate(4)->visible());
  // r2c5 noted 4 and 7, and only the 4 is ruled out. The 7 staying shows that single notes are
  // removed and not the whole cell's.
  EXPECT_TRUE(Node(w, r2c5)->Candidate(7)->visible());
  // The pattern that justifies the removal keeps its highlight in the second stage.
  EXPECT_EQ(Page(Node(w, Cell("r2c1"))->Candidate(4)->ctrlTip), "elicit");
  EXPECT_EQ(w->uiPanel()->txtTips->text(), SudokuTipWindow::Compose({{"SUDOKU_20", {"row", "row 2, column 5; row 2, column 9", "4"}}}));

  w->uiPanel()->btnExecute->FireClick();
  StepSeconds(1);
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_TIP));
  EXPECT_EQ(closed, std::vector<int>{-1});
}

// ---- exclusion lines

TEST_F(TipWindowTest, ADigitHiddenSingleDrawsALineFromEveryExcludingCellToTheCellItRulesOut) {
  const StepPtr step = Solved<game::sudoku::HiddenSingleSolution>(Sudoku(kHiddenSingle), true);
  SudokuTipWindow* w = OpenTip(step);
  ASSERT_NE(w, nullptr);
  // Block 1's other cells, each ruled out by the 1s of its row and column.
  const int r2 = Cell("r2c5"), r3 = Cell("r3c7"), c2 = Cell("r5c2"), c3 = Cell("r8c3");
  // Twelve pairs of (excluding cell, excluded cell). r1c2, r1c3, r2c1 and r3c1 are each hit by one
  // 1, which makes four; r2c2, r2c3, r3c2 and r3c3 are each hit along both row and column, which
  // makes eight.
  const std::set<std::pair<int, int>> expected{{c2, Cell("r1c2")}, {c3, Cell("r1c3")}, {r2, Cell("r2c1")},
                                               {r2, Cell("r2c2")}, {c2, Cell("r2c2")}, {r2, Cell("r2c3")},
                                               {c3, Cell("r2c3")}, {r3, Cell("r3c1")}, {r3, Cell("r3c2")},
                                               {c2, Cell("r3c2")}, {r3, Cell("r3c3")}, {c3, Cell("r3c3")}};
  std::set<std::pair<int, int>> drawn;
  // A line starts at the middle of its top edge and ends at the middle of its bottom edge. Taking
  // both points to the stage lets the object's own transform, rotation included, decide where they
  // land.
  for (const auto& line : w->lines()) {
    const platform::Vec2 from = line->LocalToGlobal({line->width() / 2, 0});
    const platform::Vec2 to = line->LocalToGlobal({line->width() / 2, line->height()});
    // An end that meets no cell's middle stays -1, and the pair then differs from every expected
    // one.
    int a = -1, b = -1;
    for (int cell = 0; cell < 81; ++cell) {
      if (Near(from, Middle(w, cell))) a = cell;
      if (Near(to, Middle(w, cell))) b = cell;
    }
    drawn.insert({a, b});
  }
  // The set would swallow a line drawn twice, so the number of lines is compared as well.
  EXPECT_EQ(w->lines().size(), expected.size());
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(Page(Node(w, Cell("r2c2"))->ctrlTips), "exclude");
  EXPECT_EQ(Page(Node(w, c2)->ctrlTips), "elicit");
  // The target itself is neither excluding nor excluded, so its page stays "none".
  EXPECT_EQ(Page(Node(w, Cell("r1c1"))->ctrlTips), "none");

  // They stay through execute and go with the window.
  std::weak_ptr<UITipLine> first = w->lines().front();
  w->uiPanel()->btnExecute->FireClick();
  Step();
  EXPECT_EQ(w->lines().size(), expected.size());
  WindowManager::Close(WindowId::SUDOKU_TIP);
  StepSeconds(1);
  // The weak pointer doesn't keep the line alive. If something else still does, the line must at
  // least be disposed. expired() is tested first, because lock() on an expired pointer gives null.
  EXPECT_TRUE(first.expired() || first.lock()->disposed());
}

// Found from notes, a hidden single has no placed digits to draw from, so there are neither lines
// nor a cycling marker.
TEST_F(TipWindowTest, ANoteHiddenSingleDrawsNoLines) {
  SudokuTipWindow* w =
      OpenTip(Solved<game::sudoku::HiddenSingleSolution>(Board(kEmpty, "r1c1:12 r1c2:12 r2c2:23"), false));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->lines().empty());
  EXPECT_EQ(w->numTips(), nullptr);
}

// ---- the cycling marker

TEST(TipMarkerCycle, NextDigitWrapsRoundAndStopsOnAnEmptyMap) {
  // The map goes from digit to cell. The answer is the next larger digit in it, or the smallest
  // when there is none: with 2 and 7, from 2 comes 7 and from 7 comes 2. Starting at 0 gives the
  // smallest, a lone digit follows itself, and an empty map gives 0, which is no digit.
  const struct {
    std::map<int, int> nodes;
    int from, next;
  } cases[] = {
      {{}, 0, 0},
      {{}, 5, 0},
      {{{3, 10}}, 0, 3},
      {{{3, 10}}, 3, 3},
      {{{2, 1}, {7, 4}}, 2, 7},
      {{{2, 1}, {7, 4}}, 7, 2},
      {{{9, 0}}, 9, 9},
      {{{1, 5}, {9, 0}}, 9, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(SudokuTipWindow::NextMarkDigit(c.nodes, c.from), c.next) << c.from;
}

// The marker walks through tipNodes in rising digit order. The map is checked first, since the
// expected position of each move is read from the same table.
TEST_F(TipWindowTest, TheRedMarkerVisitsTheOtherDigitsInTurnEveryTwoSeconds) {
  const StepPtr step = Solved<game::sudoku::NakedSingleSolution>(Sudoku(kNakedSingle), true);
  SudokuTipWindow* w = OpenTip(step);
  ASSERT_NE(w, nullptr);
  const std::map<int, int> expected{{1, Cell("r5c1")}, {2, Cell("r5c2")}, {3, Cell("r5c8")}, {4, Cell("r5c9")},
                                    {5, Cell("r1c5")}, {6, Cell("r9c5")}, {7, Cell("r4c4")}, {8, Cell("r6c6")}};
  EXPECT_EQ(w->tipNodes(), expected);
  ASSERT_NE(Shot("Tip_NakedSingle"), nullptr);
  // Halfway between two moves from here on.
  StepSeconds(SudokuTipWindow::kMarkerStepSec / 2);
  // Eight digits followed by 1 and 2 again, so the wrap from 8 back to 1 is covered along with the
  // first move after it.
  for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 1, 2}) {
    ASSERT_NE(w->numTips(), nullptr);
    EXPECT_EQ(w->markDigit(), d);
    EXPECT_EQ(Page(w->numTips()->ctrlColor), "red");
    EXPECT_EQ(CellUnder(w, w->numTips()), expected.at(d)) << d;
    // A full interval at a time keeps every look near the middle between two moves, where a frame
    // more or less can't change the digit seen.
    StepSeconds(SudokuTipWindow::kMarkerStepSec);
  }
  // It keeps going after execute, and stops with the window.
  w->uiPanel()->btnExecute->FireClick();
  Step();
  EXPECT_NE(w->numTips(), nullptr);
  // A pending tick shows that execution hasn't cancelled the cycle, without waiting for another
  // move.
  EXPECT_TRUE(w->markTickPending());
}

TEST_F(TipWindowTest, ANakedSingleWithNoOtherDigitsAroundShowsNoMarkerAndSchedulesNothing) {
  // A hand-made step on an empty board: nothing around the target to point at.
  auto step = std::make_shared<game::sudoku::NakedSingleSolution>(true);
  // Solve is never called on this step, so the boards and the chain fields are filled in by hand
  // here.
  step->rawSudoku = Sudoku(kEmpty);
  step->solvedSudoku = Sudoku(kEmpty);
  step->solvedSudoku.FillNum(40, 9);
  // Index 40 is r5c5 (4 * 9 + 4). The check units below are all 5 because that cell lies in row,
  // column and block 5.
  step->chain.elicitIndex = 40;
  step->chain.elicitNum = 9;
  step->chain.checkBlock = step->chain.checkRow = step->chain.checkCol = 5;
  SudokuTipWindow* w = OpenTip(step);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->tipNodes().empty());
  EXPECT_EQ(w->numTips(), nullptr);
  EXPECT_FALSE(w->markTickPending());
  ASSERT_NE(w->elicitNumTips(), nullptr);
  // Letting time pass makes sure the red marker doesn't turn up late.
  StepSeconds(3);
  EXPECT_EQ(w->numTips(), nullptr);
}

TEST_F(TipWindowTest, AStepWithEmptyMapsHighlightsNoNotesOrCells) {
  // Full house in a block: no notes, exclusions or key units.
  const StepPtr step = Solved<game::sudoku::FullHouseSolution>(
      Sudoku(Rows({"12345678.", ".", ".", ".", ".", ".", "......123", "......456", "......89."})));
  // Guards the premise: with entries in these maps, the expectations below would be testing
  // something else.
  ASSERT_TRUE(step->chain.dicExcludeIndex.empty() && step->chain.dicElicitCandidate.empty());
  SudokuTipWindow* w = OpenTip(step);
  ASSERT_NE(w, nullptr);
  for (int cell = 0; cell < 81; ++cell) {
    EXPECT_EQ(Page(Node(w, cell)->ctrlTips), "none");
    // Only "layout" is ruled out. Cells of the completed unit may still be on "check".
    EXPECT_NE(Page(Node(w, cell)->ctrlRelate), "layout");
  }
  EXPECT_TRUE(w->lines().empty());
  EXPECT_EQ(w->numTips(), nullptr);
  // The board has two full houses, 9 at r1c9 and 7 at r9c9. This expectation rests on the
  // technique reporting the one in the block.
  EXPECT_EQ(CellUnder(w, w->elicitNumTips()), Cell("r9c9"));
}

// ---- drawing the board

TEST_F(TipWindowTest, TheFirstFillTakesNineFramesAndKeepsAStageChangeMadeMeanwhile) {
  const StepPtr step = Solved<game::sudoku::FullHouseSolution>(Sudoku(Rows({"12345678."})));
  WindowManager::Open(WindowId::SUDOKU_TIP, nullptr, {step});
  SudokuTipWindow* w = Tip();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->uiPanel(), nullptr);
  // Nine cells, one row, are there right after opening, and each later frame adds another row: 9 *
  // 9 = 81.
  EXPECT_EQ(w->uiPanel()->lstNode->numItems(), 9);
  // Input is blocked until the board is complete. That is why the stage change below calls the
  // window's handler and not the button.
  EXPECT_FALSE(w->uiPanel()->touchable());
  // Row 1 is drawn with the board before the step; the stage changes while the rest fills.
  w->OnExecuteClick();
  // Eight more frames for rows 2 to 9. The board must still report unfinished before each of them,
  // the last included.
  for (int frame = 2; frame <= 9; ++frame) {
    EXPECT_FALSE(w->boardReady());
    Step();
  }
  EXPECT_TRUE(w->boardReady());
  EXPECT_EQ(w->uiPanel()->lstNode->numItems(), 81);
  EXPECT_TRUE(w->uiPanel()->touchable());
  // r1c9 was drawn in the first frame from the old board, so it shows the 9 only if the stage
  // change also reached cells already filled.
  EXPECT_TRUE(Node(w, Cell("r1c9"))->txtNum->visible());
  EXPECT_EQ(Node(w, Cell("r1c9"))->txtNum->text(), "9");
}

// ---- opening

TEST_F(TipWindowTest, OpensOnlyWithAStep) {
  // Created before the first opening, so that it captures what both attempts log.
  platform::LogCapture log;
  // An argument of the right type but null. The 42 below is an argument of the wrong type, and it
  // too must leave no window open.
  WindowManager::Open(WindowId::SUDOKU_TIP, nullptr, {StepPtr()});
  Step();
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_TIP));
  WindowManager::Open(WindowId::SUDOKU_TIP, nullptr, {42});
  Step();
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_TIP));
  // One matching line is enough; which of the two attempts logged it isn't checked.
  bool said = false;
  for (const auto& line : log.lines()) said |= line.text.find("without a step") != std::string::npos;
  EXPECT_TRUE(said);
}

// Runs the whole path with no hand-made step: the hint in the play window opens the tip, the tip
// shows the step, and closing it reports the cell.
TEST_F(TipWindowTest, AHintOfThePlayWindowOpensTheRealTipWindowOnItsStep) {
  ListenClose();
  auto* play = OpenLevel(GameMode::NORMAL, 4, kLevelOpen);
  ASSERT_NE(play, nullptr);
  PressHint();
  // The wait covers both the hint's way to the tip window and the tip's own fill, hence a far
  // larger cap than in OpenTip.
  for (int i = 0; i < 200 && !(Tip() && Tip()->boardReady()); ++i) Step();
  SudokuTipWindow* w = Tip();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->solution(), nullptr);
  // A board open to singles: the intuition pass finds the step, which places a digit.
  EXPECT_LE(w->solution()->solutionType, game::sudoku::SolutionType::HIDDEN_SINGLE);
  // Read now, because the window and its solution are not to be used once it has closed.
  const int target = w->solution()->chain.elicitIndex;
  EXPECT_EQ(CellUnder(w, w->elicitNumTips()), target);
  EXPECT_EQ(w->uiPanel()->txtTips->text(), SudokuTipWindow::Compose(SudokuTipWindow::Sentences(*w->solution(), false)));
  ASSERT_NE(Shot("Tip_OverPlay"), nullptr);
  w->uiPanel()->btnExecute->FireClick();
  Step();
  w->uiPanel()->btnExecute->FireClick();
  StepSeconds(1);
  EXPECT_FALSE(IsOpen(WindowId::SUDOKU_TIP));
  EXPECT_EQ(closed, std::vector<int>{target});
}

TEST_F(TipWindowTest, TheTipViewsBindWhatTheyDeclare) {
  game::sudoku::BindTipViews();
  game::sudoku::DeclareTipViewBindings();
  std::vector<std::string> problems;
  // rfind with position 0 tests for a prefix. The checker covers everything declared so far, and
  // problems outside the tip views are not this test's concern.
  for (const std::string& p : gui::PackageChecker::CheckDeclared())
    if (p.rfind("Sudoku/Tip", 0) == 0 || p.rfind("Sudoku/SudokuTipWindow", 0) == 0) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
}

// ---- looks

TEST_F(TipWindowTest, ASingleASubsetAndAWingAreClearInDayAndNightThemes) {
  // Real boards with every candidate noted, taken at the step of the wanted kind.
  using game::GameTheme;
  // The first and third entries share one board: the hidden single comes from the intuition pass,
  // the XY-wing from the full solve.
  const struct {
    const char* name;
    const char* code;
    int type;
    std::vector<GameTheme> themes;
  } shots[] = {
      {"HiddenSingle",
       "6...5..2......2175...9.1.......486.......9.18.6.1.......943.5.2........37.3......",
       game::sudoku::SolutionType::HIDDEN_SINGLE,
       {GameTheme::NORMAL, GameTheme::NIGHT}},
      {"NakedPair",
       "...612..9....38627.............63...6.....382...8..5...39.46...2...9.7..746..1...",
       game::sudoku::SolutionType::SUBSETS,
       {GameTheme::NORMAL, GameTheme::NIGHT, GameTheme::CHRISTMAS}},
      {"XYWing",
       "6...5..2......2175...9.1.......486.......9.18.6.1.......943.5.2........37.3......",
       game::sudoku::SolutionType::XY_WING,
       {GameTheme::NORMAL, GameTheme::NIGHT}},
  };
  for (const auto& s : shots) {
    SCOPED_TRACE(s.name);
    StepPtr step;
    if (s.type == game::sudoku::SolutionType::HIDDEN_SINGLE) {
      game::sudoku::Solver solver;
      ASSERT_TRUE(solver.TryIntuitionSolve(Sudoku(s.code)));
      // Moved out of the solver's list, since the solver is local to this branch while the step is
      // used by every theme below.
      step = std::move(solver.lstSolution.back());
    } else {
      game::sudoku::Solver solver;
      solver.Solve(Sudoku(s.code), true, true);
      // Takes the first step of the wanted kind on the way to the solution. If there is none, step
      // stays null and the assertion after the branches stops the test.
      for (auto& found : solver.lstSolution)
        if (found->solutionType == s.type) {
          step = std::move(found);
          break;
        }
    }
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->solutionType, s.type);
    std::map<std::string, gfx::Rgba8> plain;
    for (GameTheme theme : s.themes) {
      // The theme is set before the window opens, so the window is built under it.
      SetTheme(theme);
      SudokuTipWindow* w = OpenTip(step);
      ASSERT_NE(w, nullptr);
      StepSeconds(0.5f);
      const std::string themeName = game::ThemeSource::CurrentName();
      auto shot = Shot(std::string("Tip_") + s.name + "_" + themeName);
      ASSERT_NE(shot, nullptr);
      // The top-left corner of a cell, clear of its digit and notes.
      auto probe = [&](int cell) {
        // A point in the cell's own coordinates, taken to the stage and then cut to whole pixels
        // for the screenshot lookup.
        const platform::Vec2 p = Node(w, cell)->LocalToGlobal({3, 3});
        return shot->At(static_cast<int>(p.x), static_cast<int>(p.y));
      };
      int plainCell = -1, checked = -1;
      for (int cell = 0; cell < 81; ++cell) {
        // The target and the cells on an "exclude" or "elicit" page have looks of their own, so
        // neither serves as a sample for plain or for highlighted cells.
        if (cell == step->chain.elicitIndex || Page(Node(w, cell)->ctrlTips) != "none") continue;
        const std::string relate = Page(Node(w, cell)->ctrlRelate);
        // Only the first cell of each sort is kept. A wing highlights no units, so checked may
        // stay -1 and a note is probed in its place.
        if (relate == "none" && plainCell < 0) plainCell = cell;
        if (relate != "none" && checked < 0) checked = cell;
      }
      ASSERT_GE(plainCell, 0);
      plain[themeName] = probe(plainCell);
      // A highlighted unit, or else a pattern note, stands out from a plain cell (lines
      // may cross the cells' corners, so a step with lines is only looked at).
      if (w->lines().empty()) {
        if (checked >= 0) {
          EXPECT_NE(probe(checked), plain[themeName]) << themeName;
        } else {
          // Both loops also test chip, so the search ends at the first visible note on the
          // "elicit" page.
          const UITipCandidate* chip = nullptr;
          for (int cell = 0; cell < 81 && !chip; ++cell)
            for (int d = 1; d <= 9 && !chip; ++d)
              if (Node(w, cell)->Candidate(d)->visible() && Page(Node(w, cell)->Candidate(d)->ctrlTip) == "elicit")
                chip = Node(w, cell)->Candidate(d);
          ASSERT_NE(chip, nullptr);
          const platform::Vec2 p = chip->LocalToGlobal({4, 10});
          EXPECT_NE(shot->At(static_cast<int>(p.x), static_cast<int>(p.y)), plain[themeName]) << themeName;
        }
      }
      w->uiPanel()->btnExecute->FireClick();
      StepSeconds(0.5f);
      Shot(std::string("Tip_") + s.name + "_" + themeName + "_after");
      // Closed within the loop so that the next theme gets a newly opened window.
      WindowManager::Close(WindowId::SUDOKU_TIP);
      StepSeconds(0.5f);
    }
    // Every entry lists NORMAL and NIGHT, so both colours have been stored by now. An entry
    // without one of them would compare with the default colour that operator[] inserts.
    EXPECT_NE(plain["NORMAL"], plain["NIGHT"]);
  }
}

}  // namespace
}  // namespace sudoku_test
