/*
 * Holds each named game's stage records in memory and mirrors them to the preferences as one text
 * per game. The constructor loads them all; afterwards a change edits the map, rewrites that
 * game's whole text and, if asked, passes the change to LobbyServices. Text that cannot be parsed
 * is moved to a side key, so later writes do not overwrite it.
 */
#include "lobby/stage_model.h"

#include "lobby/game_info.h"
#include "lobby/lobby_services.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace game {

using platform::Log;
using platform::Prefs;

std::unique_ptr<StageModel>& StageModel::slot() {
  static std::unique_ptr<StageModel> model;
  return model;
}

StageModel& StageModel::inst() {
  auto& m = slot();
  if (!m) m.reset(new StageModel());
  return *m;
}

// References obtained from inst() dangle after this. The next inst() loads afresh from the
// preferences.
void StageModel::ResetInstance() { slot().reset(); }

std::string StageModel::GetGameRecordKey(GameName gameName) {
  const GameInfo* info = FindGame(gameName);
  return info && info->recordKey ? info->recordKey : GameNameKey(gameName);
}

// For a record key "abc", slot 1 is "abc.unreadable" and slot 2 is "abc.unreadable.2".
std::string StageModel::AsideKey(GameName gameName, int n) {
  std::string key = GetGameRecordKey(gameName) + ".unreadable";
  if (n > 1) key += "." + std::to_string(n);
  return key;
}

StageModel::StageModel() {
  for (int g = 0; g < static_cast<int>(GameName::DEF); ++g)
    if (IsNamedGame(g)) Load(static_cast<GameName>(g));
}

void StageModel::Load(GameName game) {
  // Creates the entry even when nothing is stored. The update and delete methods ignore a game
  // without one, so a new player's first record depends on this line.
  auto& records = _dicGameStageRecord[game];
  const std::string key = GetGameRecordKey(game);
  if (!Prefs::HasKey(key)) return;
  const std::string text = Prefs::GetString(key);
  if (auto parsed = ParseStageRecords(text, "stage records \"" + key + "\"")) {
    records = std::move(parsed->records);
  } else {
    SetAside(game, key, text);
  }
}

void StageModel::SetAside(GameName game, const std::string& key, const std::string& text) {
  // The same text kept before is not kept twice; otherwise the first free slot.
  std::string aside;
  for (int n = 1; n <= kAsideSlots && aside.empty(); ++n) {
    const std::string candidate = AsideKey(game, n);
    if (!Prefs::HasKey(candidate) || Prefs::GetString(candidate) == text) aside = candidate;
  }
  if (aside.empty()) {
    // With all slots holding other texts, the last one is sacrificed and the earlier ones stay.
    aside = AsideKey(game, kAsideSlots);
    Log::Error("StageModel: every side key of \"" + key + "\" is taken; replacing the text in \"" + aside + "\"");
  }
  // The copy is written before the original is deleted, so the text is under at least one key
  // throughout.
  Prefs::SetString(aside, text);
  Prefs::DeleteKey(key);
  Log::Error("StageModel: the stored records \"" + key + "\" cannot be read; kept under \"" + aside +
             "\" and the game starts without records");
}

const StageRecordMap* StageModel::GetAllRecord(GameName gameName) const {
  auto it = _dicGameStageRecord.find(gameName);
  return it == _dicGameStageRecord.end() ? nullptr : &it->second;
}

std::optional<StageRecord> StageModel::GetRecord(GameName gameName, int level, int stage) const {
  const StageRecordMap* records = GetAllRecord(gameName);
  if (!records) return std::nullopt;
  auto it = records->find(StageRecordKey(level, stage));
  if (it == records->end()) return std::nullopt;
  return it->second;
}

bool StageModel::HasPassed(GameName name, GameMode mode, int stage) const {
  // Records count levels from 1 and modes from 0, so mode 0 is looked up as level 1. Having a
  // record at all is what counts as passed.
  return GetRecord(name, static_cast<int>(mode) + 1, stage).has_value();
}

void StageModel::UpdateRecord(GameName gameName, int level, int stage, int passSecond) {
  const StageRecord record{level, stage, passSecond};
  // A stage without a record takes any result; otherwise one that is not better changes nothing,
  // locally or remotely.
  if (auto old = GetRecord(gameName, level, stage); old && !IsBetterRecord(record, *old)) return;
  ForceUpdateRecord(gameName, record, true);
}

void StageModel::ForceUpdateRecord(GameName gameName, const StageRecord& newRecord, bool saveToRemote) {
  auto it = _dicGameStageRecord.find(gameName);
  if (it == _dicGameStageRecord.end()) return;
  if (!IsUsableStageRecord(newRecord)) {
    Log::Warning("StageModel: record " + StageRecordKey(newRecord.lv, newRecord.stg) + " of \"" +
                 GetGameRecordKey(gameName) + "\" has no level or stage; dropped");
    return;
  }
  it->second[StageRecordKey(newRecord.lv, newRecord.stg)] = newRecord;
  SaveRecord(gameName, newRecord, saveToRemote);
}

void StageModel::SaveRecord(GameName gameName, const StageRecord& stageRecord, bool saveToRemote) {
  if (!_dicGameStageRecord.contains(gameName)) return;
  Write(gameName);
  if (saveToRemote) LobbyServices::SaveStageRecordRemote(gameName, stageRecord);
}

void StageModel::DeleteRecord(GameName gameName, int level, int stage, bool saveToRemote) {
  auto it = _dicGameStageRecord.find(gameName);
  if (it == _dicGameStageRecord.end()) return;
  // Erasing an absent record does nothing, yet the text is still rewritten and the remote deletion
  // still sent.
  it->second.erase(StageRecordKey(level, stage));
  Write(gameName);
  if (saveToRemote) LobbyServices::DeleteStageRecordRemote(gameName, level, stage);
}

void StageModel::ClearAllData() {
  // Empties the maps in memory but keeps each game's entry, so updates still work. The stored
  // texts stay until that game is next written.
  for (auto& [game, records] : _dicGameStageRecord) records.clear();
}

void StageModel::Write(GameName game) {
  // The index operator would add an entry for an unknown game, so callers check that the game is
  // present first.
  Prefs::SetString(GetGameRecordKey(game), DumpStageRecords(_dicGameStageRecord[game]));
}

}  // namespace game
