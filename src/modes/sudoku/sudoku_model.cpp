#include "modes/sudoku/sudoku_model.h"

#include "platform/core/preferences.h"

namespace game::sudoku {

namespace {
platform::Preferences& Prefs() { return platform::Preferences::Current(); }
}  // namespace

SudokuModel& SudokuModel::inst() {
  static SudokuModel model;
  return model;
}

std::string SudokuModel::GetPlayRecordKey(int level, int stage) { return sudoku::GetPlayRecordKey(level, stage); }

void SudokuModel::SavePlayRecord(const Sudoku& sudoku, int level, int stage, int useTime, int useTipsCnt,
                                 int resetCount) {
  Prefs().SetString(GetPlayRecordKey(level, stage),
                    DumpPlayRecord(MakePlayRecord(sudoku, level, stage, useTime, useTipsCnt, resetCount)));
}

bool SudokuModel::HasPlayRecord(int level, int stage) const { return Prefs().HasKey(GetPlayRecordKey(level, stage)); }

std::optional<SudokuPlayRecord> SudokuModel::GetSudokuPlayRecord(int level, int stage, const Sudoku& board) {
  const std::string key = GetPlayRecordKey(level, stage);
  if (!Prefs().HasKey(key)) return std::nullopt;
  auto record = ParsePlayRecord(Prefs().GetString(key), board, level, stage);
  // A record that cannot be continued would be offered again at every visit.
  if (!record) Prefs().DeleteKey(key);
  return record;
}

void SudokuModel::RmovePlayRecord(int level, int stage) {
  const std::string key = GetPlayRecordKey(level, stage);
  if (Prefs().HasKey(key)) Prefs().DeleteKey(key);
}

bool SudokuModel::HasRunGuide() const {
  return Prefs().HasKey(kGuideKey) && Prefs().GetInt(kGuideKey) == 1;
}

void SudokuModel::SetGuided() { Prefs().SetInt(kGuideKey, 1); }

}  // namespace game::sudoku
