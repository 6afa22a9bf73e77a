/*
 * Checks how a 9x9 board parses its 81-character code, takes digits and notes, and answers
 * questions about units and clashes. Cells are indexed from 0 to 80, while rows, columns, blocks
 * and digits count from 1, and a number of 0 means an empty cell. Boards are built from kEmpty or
 * Rows, given notes with AddNotes, and addressed by index or through Cell with names such as r1c5.
 * Edits return whether they changed the board; where the logged refusal matters too, a LogCapture
 * is created just before the call it observes.
 */
#include <gtest/gtest.h>

#include "modes/sudoku/rules/sudoku.h"
#include "platform/core/log.h"
#include "sudoku_fixture.h"

using game::sudoku::NodeRelation;
using game::sudoku::Sudoku;
using game::sudoku::SudokuTool;
using platform::LogCapture;
using platform::LogLevel;
using namespace sudoku_test;

TEST(SudokuTool, IndexArithmetic) {
  struct Case { int index, row, col, block; };
  // Index 60 is 6 * 9 + 6, so it lies in row 7 and column 7, the first cell of block 9.
  for (Case c : {Case{0, 1, 1, 1}, Case{8, 1, 9, 3}, Case{30, 4, 4, 5}, Case{40, 5, 5, 5}, Case{60, 7, 7, 9},
                 Case{72, 9, 1, 7}, Case{80, 9, 9, 9}}) {
    EXPECT_EQ(SudokuTool::GetNodeRow(c.index), c.row) << c.index;
    EXPECT_EQ(SudokuTool::GetNodeCol(c.index), c.col) << c.index;
    EXPECT_EQ(SudokuTool::GetNodeBlock(c.index), c.block) << c.index;
    EXPECT_EQ(SudokuTool::GetNodeIndex(c.row, c.col), c.index);
  }
}

TEST(SudokuBoard, CodeOfWrongLengthOrCharacterLeavesNoCells) {
  // Two codes miss 81 characters by one; the other three have the right length but end in a
  // character that is refused. A '0' is among them, so only '.' is used for an empty cell.
  for (std::string code : {std::string(80, '.'), std::string(82, '.'), std::string(80, '.') + "0",
                           std::string(80, '.') + "a", std::string(80, '.') + " "}) {
    LogCapture log;
    Sudoku s(code);
    EXPECT_FALSE(s.HasCells()) << code;
    EXPECT_EQ(s.GetNode(0), nullptr);
    EXPECT_TRUE(s.GetRowNodes(1).empty());
    ASSERT_EQ(log.lines().size(), 1u) << code;
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  }
  LogCapture log;
  Sudoku s(std::string(80, '.'));
  EXPECT_TRUE(log.Contains("@Sudoku error sudoku code,beacause of the code length!", LogLevel::Error));
}

TEST(SudokuBoard, RefusedCodeKeepsTheBoard) {
  Sudoku s(Rows({"5........"}));
  LogCapture log;
  // Unlike the constructor, which leaves no cells after a bad code, a refused replacement must
  // keep both the cells and the stored code.
  EXPECT_FALSE(s.SetSudokuCode("5"));
  ASSERT_TRUE(s.HasCells());
  EXPECT_EQ(s.GetNode(0)->num, 5);
  EXPECT_EQ(s.sudokuCode(), Rows({"5........"}));
}

TEST(SudokuBoard, GivensAndUnits) {
  Sudoku s(Rows({"5.......9", ".", ".", ".", ".", ".", ".", ".", "........1"}));
  ASSERT_TRUE(s.HasCells());
  EXPECT_TRUE(s.GetNode(0)->isRaw);
  EXPECT_EQ(s.GetNode(0)->num, 5);
  EXPECT_FALSE(s.GetNode(1)->isRaw);
  EXPECT_EQ(s.GetNode(1)->num, 0);
  EXPECT_EQ(s.GetNode(80)->num, 1);
  auto block9 = s.GetBlockNodes(9);
  ASSERT_EQ(block9.size(), 9u);
  EXPECT_EQ(block9.front()->index, 60);
  EXPECT_EQ(block9.back()->index, 80);
  EXPECT_EQ(s.GetColNodes(9)[0]->index, 8);
  // Unit numbers outside 1 to 9 give an empty list, so a zero-based loop would silently miss a
  // unit.
  EXPECT_TRUE(s.GetRowNodes(0).empty());
  EXPECT_TRUE(s.GetBlockNodes(10).empty());
  Sudoku none(kEmpty);
  for (int i = 0; i < 81; ++i) EXPECT_FALSE(none.GetNode(i)->isRaw);
}

TEST(SudokuBoard, FillNumAmendsNotes) {
  Sudoku s(kEmpty);
  AddNotes(s, "r1c1:12 r1c9:31 r9c1:1 r2c2:19 r5c5:1 r1c5:7");
  EXPECT_TRUE(s.FillNum(Cell("r1c5"), 1));
  EXPECT_TRUE(s.Notes(Cell("r1c5")).empty());  // the filled cell loses its notes
  EXPECT_EQ(s.Notes(Cell("r1c1")).ToVector(), std::vector<int>{2});
  EXPECT_EQ(s.Notes(Cell("r1c9")).ToVector(), std::vector<int>{3});
  // r5c5 shares column 5 with the filled r1c5, so its only note goes and the list ends up empty.
  EXPECT_EQ(s.Notes(Cell("r5c5")).ToVector(), std::vector<int>{});
  EXPECT_EQ(s.Notes(Cell("r9c1")).ToVector(), std::vector<int>{1});    // no shared unit
  EXPECT_EQ(s.Notes(Cell("r2c2")).ToVector(), (std::vector<int>{1, 9}));  // block 1, not block 2
  // The same digit again changes nothing, not even a note that clashes.
  s.FillCandidate(Cell("r1c2"), 1);
  // Refilling with the digit already there returns false before any notes are amended, which is
  // why the clashing 1 in r1c2 survives.
  EXPECT_FALSE(s.FillNum(Cell("r1c5"), 1));
  EXPECT_TRUE(s.HasCandidate(Cell("r1c2"), 1));
  // Another digit anywhere drops it.
  EXPECT_TRUE(s.FillNum(Cell("r9c9"), 4));
  // r9c9 shares no unit with r1c2 and 4 is not the noted digit, so a successful fill must recheck
  // notes across the board, not just around the filled cell.
  EXPECT_FALSE(s.HasCandidate(Cell("r1c2"), 1));
}

TEST(SudokuBoard, RefusedEdits) {
  Sudoku s(Rows({"5........"}));
  // Cell 1 now holds a player's digit and cell 0 a given; the two are refused with different
  // messages.
  s.FillNum(1, 3);
  struct Case { const char* what; bool (*edit)(Sudoku&); const char* line; };
  const Case cases[] = {
      {"digit on given", [](Sudoku& b) { return b.FillNum(0, 4); }, "@Sudoku raw node can not fill num!"},
      {"note on given", [](Sudoku& b) { return b.FillCandidate(0, 4); }, "@Sudoku raw node can not fill candidate!"},
      {"note on digit", [](Sudoku& b) { return b.FillCandidate(1, 4); }, "@Sudoku num node can not fill candidate!"},
      {"remove on given", [](Sudoku& b) { return b.RemoveCandidate(0, 4); },
       "@Sudoku raw node can not remove candidate!"},
      {"remove on digit", [](Sudoku& b) { return b.RemoveCandidate(1, 4); },
       "@Sudoku num node can not remove candidate!"},
  };
  for (const Case& c : cases) {
    // The cases share one board, so a refusal that altered it would also spoil the cases after it.
    Sudoku before = s;
    LogCapture log;
    EXPECT_FALSE(c.edit(s)) << c.what;
    EXPECT_TRUE(log.Contains(c.line)) << c.what;
    EXPECT_EQ(log.lines().size(), 1u) << c.what;
    EXPECT_TRUE(s.IsEqual(before)) << c.what;
  }
}

TEST(SudokuBoard, NotesClearAndReset) {
  Sudoku s(Rows({"5........"}));
  EXPECT_TRUE(s.FillCandidate(1, 5));  // clashing notes are accepted
  // Adding a note twice reports no change and keeps the note; it does not toggle it off.
  EXPECT_FALSE(s.FillCandidate(1, 5));
  EXPECT_TRUE(s.HasCandidate(1, 5));
  EXPECT_FALSE(s.CanClear(2));
  // Clearing reports false when there is nothing to clear, and givens cannot be cleared at all.
  EXPECT_FALSE(s.ClearNode(2));
  EXPECT_FALSE(s.CanClear(0));
  EXPECT_TRUE(s.ClearNode(1));
  EXPECT_TRUE(s.Notes(1).empty());
  s.FillNum(3, 7);
  s.FillCandidate(4, 2);
  s.Reset();
  EXPECT_EQ(s.Num(3), 0);
  EXPECT_TRUE(s.Notes(4).empty());
  EXPECT_EQ(s.Num(0), 5);
}

TEST(SudokuBoard, AutoCandidateListsFittingDigitsAscending) {
  Sudoku s(Rows({"12.......", "...3.....", ".........", "..4......"}));
  s.FillCandidate(2, 9);
  s.AutoCandidate(2);
  // Row 1 rules out 1 and 2, and r4c3 rules out 4. The 3 at r2c4 is in block 2 and column 4, so it
  // does not count. The 9 noted earlier comes last, showing that the list is rebuilt rather than
  // extended.
  EXPECT_EQ(s.Notes(2).ToVector(), (std::vector<int>{3, 5, 6, 7, 8, 9}));
  s.AutoCandidate();
  EXPECT_TRUE(s.Notes(0).empty());
  EXPECT_EQ(s.Notes(Cell("r9c9")).size(), 9);
}

TEST(SudokuBoard, CloneKeepsNoteOrderAndIsEqualIgnoresIt) {
  Sudoku a(kEmpty);
  AddNotes(a, "r1c1:931");
  Sudoku b = a.Clone();
  EXPECT_EQ(b.Notes(0).ToVector(), (std::vector<int>{9, 3, 1}));
  Sudoku c(kEmpty);
  AddNotes(c, "r1c1:139");
  EXPECT_TRUE(a.IsEqual(c));
  c.RemoveCandidate(0, 3);
  EXPECT_FALSE(a.IsEqual(c));
  // Both cells now hold three notes, {9, 3, 1} against {1, 9, 4}, so comparing counts alone would
  // wrongly call them equal.
  c.FillCandidate(0, 4);
  EXPECT_FALSE(a.IsEqual(c));
  EXPECT_FALSE(a.IsEqual(Sudoku(Rows({"1"}))));
}

TEST(SudokuBoard, Relations) {
  Sudoku s(Rows({"1.......1"}));
  const int bit = 1;
  EXPECT_EQ(s.GetRelation(0, -1), 0);
  EXPECT_EQ(s.GetRelation(-1, 0), 0);
  EXPECT_EQ(s.GetRelation(1, 5), bit << NodeRelation::SAME_ROW);
  EXPECT_EQ(s.GetRelation(0, 8), (bit << NodeRelation::SAME_ROW) | (bit << NodeRelation::SAME_NUM));
  EXPECT_EQ(s.GetRelation(0, 10), bit << NodeRelation::SAME_BLOCK);
  EXPECT_EQ(s.GetRelation(0, 72), bit << NodeRelation::SAME_COL);
  // An empty cell compared with itself shares row, column and block but not the number bit, since
  // two empty cells do not count as having the same number. The given in cell 0 adds that bit.
  EXPECT_EQ(s.GetRelation(1, 1), 4 | 8 | 16);
  EXPECT_EQ(s.GetRelation(0, 0), 2 | 4 | 8 | 16);
  EXPECT_EQ(s.GetRelation(1, 80), 0);
  auto rel = s.GetRelationNodes(40);
  // Nine cells of the row, eight more of the column and four more of the block make 21, the cell
  // itself included.
  EXPECT_EQ(rel.size(), 21u);
  EXPECT_TRUE(std::is_sorted(rel.begin(), rel.end()));
  EXPECT_NE(std::find(rel.begin(), rel.end(), 40), rel.end());
}

TEST(SudokuBoard, CountsAndFullHouse) {
  Sudoku s(Rows({"123456789", "1........"}));
  EXPECT_EQ(s.GetRemainNumCnt(1), 7);
  EXPECT_EQ(s.GetRemainNumCnt(5), 8);
  // The remaining count is nine minus the occurrences, clashing or not, while the legal count
  // leaves out digits that clash. Two 1s therefore give 7 remaining but 0 legal.
  EXPECT_EQ(s.GetLegalNumCnt(1), 0);  // the two 1s clash
  EXPECT_EQ(s.GetLegalNumCnt(2), 1);
  // Row 1 is complete even though its 1 clashes down column 1: only the unit asked about is
  // judged.
  EXPECT_TRUE(SudokuTool::IsRowFullHouse(s, 1));
  EXPECT_FALSE(SudokuTool::IsRowFullHouse(s, 2));
  EXPECT_FALSE(SudokuTool::IsColFullHouse(s, 1));
  EXPECT_FALSE(SudokuTool::IsBlockFullHouse(s, 1));
  EXPECT_FALSE(s.IsFull());
  // The 4 of row 1 stands in block 2, out of reach of r3c3, whereas the 3 at r1c3 shares both
  // block and column with it.
  EXPECT_TRUE(s.CanFill(Cell("r3c3"), 4));
  EXPECT_FALSE(s.CanFill(Cell("r3c3"), 3));
  EXPECT_FALSE(s.CanFill(Cell("r5c1"), 1));
}
