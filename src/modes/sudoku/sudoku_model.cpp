/*
 * Keeps unfinished games and the tutorial flag in persistent storage. Records go through
 * playkit::SavedGames under a key made from level and stage, written by DumpPlayRecord and read
 * back by ParsePlayRecord, while the flag is a plain integer preference.
 */
#include "modes/sudoku/sudoku_model.h"

#include "platform/core/preferences.h"
#include "playkit/saved_game.h"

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
  playkit::SavedGames::Save(GetPlayRecordKey(level, stage),
                            DumpPlayRecord(MakePlayRecord(sudoku, level, stage, useTime, useTipsCnt, resetCount)));
}

bool SudokuModel::HasPlayRecord(int level, int stage) const {
  return playkit::SavedGames::Has(GetPlayRecordKey(level, stage));
}

std::optional<SudokuPlayRecord> SudokuModel::GetSudokuPlayRecord(int level, int stage, const Sudoku& board) {
  // The parser gets the board, level and stage along with the text, so a record is judged against
  // the level it is loaded for.
  return playkit::SavedGames::Load<SudokuPlayRecord>(
      GetPlayRecordKey(level, stage), [&](const std::string& text) { return ParsePlayRecord(text, board, level, stage); });
}

void SudokuModel::RmovePlayRecord(int level, int stage) { playkit::SavedGames::Remove(GetPlayRecordKey(level, stage)); }

bool SudokuModel::HasRunGuide() const {
  // A missing key and a value other than 1 both count as not guided.
  return Prefs().HasKey(kGuideKey) && Prefs().GetInt(kGuideKey) == 1;
}

void SudokuModel::SetGuided() { Prefs().SetInt(kGuideKey, 1); }

}  // namespace game::sudoku
