/*
 * Covers the saved form of a game in progress: a board becomes a record, the record becomes JSON
 * text, and both steps are reversed onto a fresh board with the same givens. The stored text is
 * compared character by character, so field names and their order are part of the contract.
 * Parsing also takes the givens, level and stage, because a record is accepted only if it fits
 * them.
 */
#include <gtest/gtest.h>

#include "modes/sudoku/rules/play_record.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "sudoku_fixture.h"

using namespace game::sudoku;
using platform::LogCapture;
using platform::LogLevel;
using sudoku_test::Cell;
using sudoku_test::Rows;

namespace {

// r1c1 and r9c9 are givens.
Sudoku Given() { return Sudoku(Rows({"5........", ".", ".", ".", ".", ".", ".", ".", "........4"})); }

}  // namespace

// Cells are stored by zero-based index, row by row: r1c2 is 1 and r2c1 is 9. The givens at 0 and
// 80 are left out, and notes keep the order in which they were filled, hence "9,1,5" rather than a
// sorted list.
TEST(SudokuPlayRecord, KeyAndStoredForm) {
  EXPECT_EQ(GetPlayRecordKey(1, 3), "sudoku_play_record_1_3");
  Sudoku s = Given();
  s.FillNum(Cell("r1c2"), 7);
  s.FillCandidate(Cell("r2c1"), 9);
  s.FillCandidate(Cell("r2c1"), 1);
  s.FillCandidate(Cell("r2c1"), 5);
  s.FillCandidate(Cell("r3c3"), 2);
  s.RemoveCandidate(Cell("r3c3"), 2);  // emptied notes are not stored
  auto record = MakePlayRecord(s, 2, 4, 31, 1, 2);
  EXPECT_EQ(DumpPlayRecord(record),
            R"({"iLevel":2,"iStage":4,"iUseTime":31,"iUseTipsCnt":1,"resetCount":2,"nodes":[)"
            R"({"index":1,"num":7,"strCandidate":""},{"index":9,"num":0,"strCandidate":"9,1,5"}]})");
  // A board with nothing but givens still gives a complete record, with an empty node array.
  EXPECT_EQ(DumpPlayRecord(MakePlayRecord(Given(), 1, 1, 15, 0, 0)),
            R"({"iLevel":1,"iStage":1,"iUseTime":15,"iUseTipsCnt":0,"resetCount":0,"nodes":[]})");
}

// Restoring must replay the player's entries as they were, mistakes included. If applying a record
// cleared clashing notes or refused clashing digits, the comparison with the saved board would
// fail.
TEST(SudokuPlayRecord, RoundTripRestoresDigitsAndNoteOrderWithoutAmending) {
  Sudoku s = Given();
  s.FillNum(Cell("r1c2"), 5);  // clashes with the given 5; stays after restoring
  s.FillNum(Cell("r5c5"), 3);
  s.FillCandidate(Cell("r5c6"), 3);  // a clashing note, also kept
  s.FillCandidate(Cell("r5c6"), 8);
  auto record = MakePlayRecord(s, 3, 9, 100, 2, 1);
  LogCapture log;
  auto back = ParsePlayRecord(DumpPlayRecord(record), Given(), 3, 9);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, record);
  EXPECT_TRUE(log.lines().empty());
  // Applying writes onto an existing board, so it has to start from the same givens; the record
  // itself does not carry them.
  Sudoku restored = Given();
  ApplyPlayRecord(*back, restored);
  EXPECT_TRUE(restored.IsEqual(s));
  EXPECT_EQ(restored.Notes(Cell("r5c6")).ToVector(), (std::vector<int>{3, 8}));
  EXPECT_EQ(restored.Num(Cell("r1c2")), 5);
}

TEST(SudokuPlayRecord, FaultyRecordsAreDroppedWithAWarning) {
  // Stops right after the "nodes" key, so each case appends its own array and the closing brace.
  // Level 1 and stage 2 match the parse call below, which leaves the node data as the fault.
  const std::string head = R"({"iLevel":1,"iStage":2,"iUseTime":20,"iUseTipsCnt":0,"resetCount":0,"nodes":)";
  // One bad node drops the whole record. A node must hold either a digit or notes, not both and
  // not neither, and may not touch a given: index 0 is r1c1, which holds the 5. The huge time,
  // 99999999999, is beyond a 32-bit int.
  const struct { const char* what; std::string text; } cases[] = {
      {"no json", "{nodes"},
      {"no object", "[1,2]"},
      {"level of another key", R"({"iLevel":2,"iStage":2,"iUseTime":20,"iUseTipsCnt":0,"resetCount":0,"nodes":[]})"},
      {"stage of another key", R"({"iLevel":1,"iStage":3,"iUseTime":20,"iUseTipsCnt":0,"resetCount":0,"nodes":[]})"},
      {"missing counter", R"({"iLevel":1,"iStage":2,"iUseTime":20,"resetCount":0,"nodes":[]})"},
      {"negative time", R"({"iLevel":1,"iStage":2,"iUseTime":-5,"iUseTipsCnt":0,"resetCount":0,"nodes":[]})"},
      {"real number", R"({"iLevel":1,"iStage":2,"iUseTime":2.5,"iUseTipsCnt":0,"resetCount":0,"nodes":[]})"},
      {"huge number", R"({"iLevel":1,"iStage":2,"iUseTime":99999999999,"iUseTipsCnt":0,"resetCount":0,"nodes":[]})"},
      {"nodes no array", head + "{}}"},
      {"node no object", head + "[3]}"},
      {"index below range", head + R"([{"index":-1,"num":3,"strCandidate":""}]})"},
      {"index above range", head + R"([{"index":81,"num":3,"strCandidate":""}]})"},
      {"index twice", head + R"([{"index":2,"num":3,"strCandidate":""},{"index":2,"num":4,"strCandidate":""}]})"},
      {"digit 10", head + R"([{"index":2,"num":10,"strCandidate":""}]})"},
      {"negative digit", head + R"([{"index":2,"num":-1,"strCandidate":""}]})"},
      {"node on a given", head + R"([{"index":0,"num":3,"strCandidate":""}]})"},
      {"note 0", head + R"([{"index":2,"num":0,"strCandidate":"0"}]})"},
      {"note 12", head + R"([{"index":2,"num":0,"strCandidate":"12"}]})"},
      {"note twice", head + R"([{"index":2,"num":0,"strCandidate":"3,3"}]})"},
      {"empty item", head + R"([{"index":2,"num":0,"strCandidate":"3,,4"}]})"},
      {"trailing comma", head + R"([{"index":2,"num":0,"strCandidate":"3,"}]})"},
      {"notes not a string", head + R"([{"index":2,"num":0,"strCandidate":3}]})"},
      {"digit and notes", head + R"([{"index":2,"num":5,"strCandidate":"3"}]})"},
      {"node holding nothing", head + R"([{"index":2,"num":0,"strCandidate":""}]})"},
      {"missing num", head + R"([{"index":2,"strCandidate":"3"}]})"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(ParsePlayRecord(c.text, Given(), 1, 2)) << c.what;
    ASSERT_FALSE(log.lines().empty()) << c.what;
    bool dropped = false;
    // Other lines may be logged too, so the whole log is searched for a warning that names the
    // record's key.
    for (const auto& line : log.lines())
      dropped |= line.level == LogLevel::Warning && line.text.find("sudoku_play_record_1_2") != std::string::npos;
    EXPECT_TRUE(dropped) << c.what;
  }
  // The same record with valid nodes is accepted.
  EXPECT_TRUE(ParsePlayRecord(head + R"([{"index":2,"num":0,"strCandidate":"3,4"},{"index":3,"num":9,"strCandidate":""}]})",
                              Given(), 1, 2));
  LogCapture log;
  // The record is valid here, with an empty node array; it is refused because the board was built
  // from 5 characters instead of 81.
  EXPECT_FALSE(ParsePlayRecord(head + "[]}", Sudoku(std::string(5, '.')), 1, 2));
}
