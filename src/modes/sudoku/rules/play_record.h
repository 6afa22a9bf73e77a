#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/sudoku/rules/sudoku.h"

namespace game::sudoku {

struct SudokuPlayRecordNode {
  int index = 0;
  int num = 0;               // 0 for an empty cell with notes
  std::string strCandidate;  // notes as decimal digits joined by ",", in note order
  bool operator==(const SudokuPlayRecordNode&) const = default;
};

struct SudokuPlayRecord {
  int iLevel = 0;
  int iStage = 0;
  int iUseTime = 0;
  int iUseTipsCnt = 0;
  int resetCount = 0;
  std::vector<SudokuPlayRecordNode> nodes;
  bool operator==(const SudokuPlayRecord&) const = default;
};

// "sudoku_play_record_{level}_{stage}"
std::string GetPlayRecordKey(int level, int stage);

// One node for every non-given cell, in index order, that holds a digit or a note.
SudokuPlayRecord MakePlayRecord(const Sudoku& sudoku, int level, int stage, int useTime, int useTipsCnt,
                                int resetCount);
// The stored form: one compact JSON object, members in field order.
std::string DumpPlayRecord(const SudokuPlayRecord& record);

// Reads a stored record for the board of `level` and `stage`. Any fault drops the
// whole record with one Warning: no JSON object, a missing or non-integer field,
// level or stage of another key, negative counters, a cell index outside 0..80 or
// repeated, a digit outside 0..9, a node on a given, notes that are not distinct
// digits 1..9 joined by ",", a digit with notes, or a node with neither.
std::optional<SudokuPlayRecord> ParsePlayRecord(std::string_view text, const Sudoku& sudoku, int level,
                                                int stage);

// Continuing: each node's digit is set directly (no note amendment, so a clash in the
// record stays) and its notes are added in their stored order. Expects a record that
// ParsePlayRecord accepted for this board.
void ApplyPlayRecord(const SudokuPlayRecord& record, Sudoku& sudoku);

}  // namespace game::sudoku
