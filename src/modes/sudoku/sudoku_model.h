#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "modes/sudoku/rules/play_record.h"
#include "modes/sudoku/rules/sudoku.h"

namespace game::sudoku {

// The stored unfinished games: one string preference per level and stage holding the
// record's JSON, plus a tutorial flag that the tutorial does not consult.
class SudokuModel {
 public:
  static SudokuModel& inst();

  static constexpr std::string_view kGuideKey = "sudoku_has_run_guide";

  static std::string GetPlayRecordKey(int level, int stage);
  // Replaces any earlier record of the level and stage.
  void SavePlayRecord(const Sudoku& sudoku, int level, int stage, int useTime, int useTipsCnt, int resetCount);
  bool HasPlayRecord(int level, int stage) const;
  // The record, checked against `board` (the level's fresh board). A record that fails
  // the check is dropped: logged, deleted, and none is returned.
  std::optional<SudokuPlayRecord> GetSudokuPlayRecord(int level, int stage, const Sudoku& board);
  void RmovePlayRecord(int level, int stage);

  bool HasRunGuide() const;
  void SetGuided();

 private:
  SudokuModel() = default;
};

}  // namespace game::sudoku
