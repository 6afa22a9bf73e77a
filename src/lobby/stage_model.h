#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/model_base.h"
#include "lobby/lobby_defs.h"
#include "lobby/stage_record.h"

namespace game {

// The passed stages of every named game, one JSON text per game in the preferences,
// written through on every change. A stored text that cannot be read is moved to
// a side key (with an Error) before the game starts empty, so the next save never
// destroys it unseen.
class StageModel : public ModelBase {
 public:
  static StageModel& inst();
  // Drops the model; the next inst() reloads from the preferences. For tests.
  static void ResetInstance();

  // How many side keys one game may fill with unreadable texts.
  static constexpr int kAsideSlots = 16;

  static std::string GetGameRecordKey(GameName gameName);
  static std::string GetRecordKey(int level, int stage) { return StageRecordKey(level, stage); }
  // Where the n-th unreadable text of a game is kept (n from 1).
  static std::string AsideKey(GameName gameName, int n);
  static bool IsBetterRecord(const StageRecord& newRecord, const StageRecord& oldRecord) {
    return newRecord.t < oldRecord.t;
  }

  // None for a game without records of its own (DEF, unnamed values).
  const StageRecordMap* GetAllRecord(GameName gameName) const;
  // `level` is the tier plus one.
  std::optional<StageRecord> GetRecord(GameName gameName, int level, int stage) const;
  bool HasPassed(GameName name, GameMode mode, int stage) const;

  // Stores the record unless one exists that is at least as fast.
  void UpdateRecord(GameName gameName, int level, int stage, int passSecond);
  // Stores the record whatever was there, then SaveRecord. Records with lv or stg
  // below 1 are refused with a Warning.
  void ForceUpdateRecord(GameName gameName, const StageRecord& newRecord, bool saveToRemote);
  void SaveRecord(GameName gameName, const StageRecord& stageRecord, bool saveToRemote);
  void DeleteRecord(GameName gameName, int level, int stage, bool saveToRemote);
  // Empties every game's records in memory; the stored texts stay until the next write.
  void ClearAllData();

 private:
  StageModel();
  void Load(GameName game);
  void SetAside(GameName game, const std::string& key, const std::string& text);
  void Write(GameName game);
  static std::unique_ptr<StageModel>& slot();

  std::map<GameName, StageRecordMap> _dicGameStageRecord;
};

}  // namespace game
