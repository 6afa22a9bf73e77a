/*
 * Mirrors progress changes to the cloud and settles a fetched save against the local one. Outgoing
 * values pass through Put, which stores them by path in pending_ and arms one timer; OnSaveTimer
 * then uploads the table and drops it. Incoming text goes from FetchRemoteSave to
 * HandleRemoteJsonData, which only compares and reports a conflict. UseLocalCoverRemote or
 * UseRemoteCoverLocal applies one side in a separate call. Comparing and applying both need
 * SetLocalProgress to have been called first.
 */
#include "shell/remote_save_manager.h"

#include <array>

#include "lobby/game_info.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"

namespace game {
namespace {

// Serves both the writing of record paths and the check of a fetched save, so both directions use
// the same key for a game.
std::string RecordKey(GameName game) { return StageModel::GetGameRecordKey(game); }

}  // namespace

RemoteSaveManager& RemoteSaveManager::inst() {
  static RemoteSaveManager manager;
  return manager;
}

RemoteSaveManager::RemoteSaveManager() : transport_(std::make_unique<OfflineCloudTransport>()) {}

// The timer's callback captures this, so it must not outlive the manager. Changes still pending
// are not uploaded here.
RemoteSaveManager::~RemoteSaveManager() {
  if (timeIdSave_) TimeManager::Remove(timeIdSave_);
}

// transport_ is never left null, which lets the flush and the fetch use it unchecked. A reference
// obtained from transport() dies with the replaced object.
void RemoteSaveManager::SetTransport(std::unique_ptr<CloudSaveTransport> transport) {
  transport_ = transport ? std::move(transport) : std::make_unique<OfflineCloudTransport>();
}

platform::Json& RemoteSaveManager::GetDicForSave() {
  if (!pending_) pending_ = platform::Json::object();
  return *pending_;
}

// The first change fixes the flush time and later ones do not push it back: changes at 0 s and
// 0.06 s both leave in the flush due at 0.1 s.
void RemoteSaveManager::SetSaveDicDirty() {
  // A timer cleared from outside (a reset of the timers) must not block the next flush.
  if (timeIdSave_ && TimeManager::Exists(timeIdSave_)) return;
  timeIdSave_ = TimeManager::Add(kFlushDelaySec, [this] { OnSaveTimer(); }, false, this);
}

void RemoteSaveManager::OnSaveTimer() {
  // When signed out, the table is dropped without an upload, so changes do not pile up for a later
  // sign-in.
  if (pending_ && !pending_->empty() && transport_->SignedIn()) {
    std::string why;
    if (!transport_->Upload(*pending_, &why))
      platform::Log::Warning("RemoteSave: upload refused (" + why + "); changes dropped");
  }
  // Runs on every outcome, so the next change starts from an empty table, and the zero id lets
  // SetSaveDicDirty arm a new timer.
  pending_.reset();
  timeIdSave_ = 0;
}

void RemoteSaveManager::Reset() {
  if (timeIdSave_) TimeManager::Remove(timeIdSave_);
  timeIdSave_ = 0;
  pending_.reset();
}

void RemoteSaveManager::Put(const std::string& path, platform::Json value) {
  // The path is one flat member name, slashes included. A second value for the same path replaces
  // the first: gold 5 and then 7 before the flush uploads only 7.
  GetDicForSave()[path] = std::move(value);
  SetSaveDicDirty();
}

void RemoteSaveManager::SaveGold(int gold) { Put(PATH_GOLD, gold); }
void RemoteSaveManager::SaveLastRewardDay(int day) { Put(LAST_REWARD_DAY, day); }
void RemoteSaveManager::SaveRewardDayCount(int count) { Put(REWARD_DAY_COUNT, count); }
// Stored as the number 1 or 0, not as a JSON boolean.
void RemoteSaveManager::SaveLoginRwd(bool rewarded) { Put(LOGIN_RWD, rewarded ? 1 : 0); }
void RemoteSaveManager::SaveOnlineRewardTime(uint32_t time) { Put(ONLINE_REWARD_TIME, time); }
void RemoteSaveManager::SaveTipsCnt(int count) { Put(DIC_TIPS_CNT, count); }
void RemoteSaveManager::SaveAdToTipsCnt(int count) { Put(DIC_AD_TO_TIPS_CNT, count); }
// Stored as decimal text, unlike the online reward time, which stays a number.
void RemoteSaveManager::SaveLastAdToTipsTime(uint32_t time) { Put(DIC_LAST_AD_TO_TIPS_TIME, std::to_string(time)); }
void RemoteSaveManager::SaveFreeUnlockForOldPlayer() { Put(FREE_UNLOCK_FOR_OLD_PLAYER, true); }

void RemoteSaveManager::SaveOneStageRecord(GameName game, const StageRecord& record) {
  if (!IsUsableStageRecord(record)) {
    platform::Log::Warning("RemoteSave: record " + StageRecordKey(record.lv, record.stg) + " of " +
                           GameNameKey(game) + " names no stage; not mirrored");
    return;
  }
  Put(StageRecordPath(RecordKey(game), record.lv, record.stg), StageRecordToJson(record));
}

void RemoteSaveManager::DeleteOneStageRecord(GameName game, int lv, int stg) {
  GetDicForSave().erase(StageRecordPath(RecordKey(game), lv, stg));
  SetSaveDicDirty();
}

void RemoteSaveManager::SaveGameModeUnlockCount(GameName game, GameMode mode, int unlockCount) {
  Put(UnlockInfoPath(game, mode),
      LockInfoToJson({static_cast<int>(game), static_cast<int>(mode), unlockCount}));
}

void RemoteSaveManager::UseLocalCoverRemote() {
  if (!local_) {
    platform::Log::Error("RemoteSave: no local progress installed; nothing mirrored");
    return;
  }
  SaveGold(local_->Gold());
  SaveLastRewardDay(local_->LastRewardDay());
  SaveRewardDayCount(local_->RewardDayCount());
  SaveLoginRwd(local_->LoginRewarded());
  for (int g = 0; g < kGameCount; ++g) {
    if (!IsNamedGame(g)) continue;
    // Each record goes through the same usability check as a single save, so an unusable one is
    // skipped with a Warning and the rest still go out.
    for (const StageRecord& r : local_->Records(static_cast<GameName>(g))) SaveOneStageRecord(static_cast<GameName>(g), r);
  }
  for (int g = 0; g < kGameCount; ++g) {
    auto game = static_cast<GameName>(g);
    for (GameMode m : local_->Modes(game)) SaveGameModeUnlockCount(game, m, local_->UnlockCount(game, m));
  }
  SaveFreeUnlockForOldPlayer();
}

bool RemoteSaveManager::UseRemoteCoverLocal(const platform::Json& remote) {
  if (!local_) {
    platform::Log::Error("RemoteSave: no local progress installed; the fetched save is not applied");
    return false;
  }
  // Check everything before anything local is touched: a bad save must not leave
  // the player with cleared progress.
  std::string why;
  auto save = CheckRemoteSave(remote, RecordKey, &why);
  if (!save) {
    platform::Log::Error("RemoteSave: fetched save refused (" + why + "); local progress kept");
    return false;
  }

  // The save replaces the progress instead of merging into it: a local record that the save lacks
  // is gone afterwards. This may only run once the check above has passed.
  local_->ClearAllPassCounts();
  local_->ClearAllRecords();
  // A value missing from the save leaves its local counterpart as it is; unlike the records, these
  // are not cleared first.
  if (save->gold) local_->SetGold(*save->gold);
  if (save->tipsCnt) local_->SetTipsCnt(*save->tipsCnt);
  if (save->lastRewardDay) local_->SetLastRewardDay(*save->lastRewardDay);
  if (save->rewardDayCount) local_->SetRewardDayCount(*save->rewardDayCount);
  if (save->onlineRewardTime) local_->SetOnlineRewardTime(*save->onlineRewardTime);
  if (save->loginRwd) local_->SetLoginRewarded(*save->loginRwd);
  for (const auto& gr : save->games) {
    // Pass counts are not read from the save but counted from its records. Records with lv 1, 1
    // and 3 give perTier[0] = 2 and perTier[2] = 1, so tiers 0 and 2 are written and the others
    // stay cleared.
    std::array<int, kModeCount> perTier{};
    for (const StageRecord& r : gr.records) {
      local_->WriteRecord(gr.game, r);
      ++perTier[r.lv - 1];
    }
    for (int m = 0; m < kModeCount; ++m)
      if (perTier[m] > 0) local_->WritePassCount(gr.game, static_cast<GameMode>(m), perTier[m]);
  }
  for (const LockInfoStruct& u : save->unlocks)
    local_->WriteUnlockCount(static_cast<GameName>(u.gameName), static_cast<GameMode>(u.gameMode), u.unlockCount);
  for (const std::string& key : save->unhandledKeys) platform::Log::Warning("unhandle save key:" + key);
  // A save without this marker gets its unlock counts recomputed, after the records and the save's
  // own unlock entries are in place. Queuing the marker then puts it into the mirror.
  if (!save->freeUnlockForOldPlayer) {
    local_->RecomputeUnlockCounts();
    SaveFreeUnlockForOldPlayer();
  }
  return true;
}

// Changes nothing local. An empty result can mean no local progress, a refused save or no
// difference; only the log tells them apart.
std::optional<SaveConflict> RemoteSaveManager::HandleRemoteJsonData(std::string_view json) {
  if (!local_) {
    platform::Log::Error("RemoteSave: no local progress installed; the fetched save is not compared");
    return std::nullopt;
  }
  auto parsed = platform::ParseJson(json, "remote save");
  std::string why;
  auto save = parsed ? CheckRemoteSave(*parsed, RecordKey, &why) : std::nullopt;
  if (!save) {
    platform::Log::Error("RemoteSave: fetched save refused (" + (parsed ? why : "no JSON") + ")");
    return std::nullopt;
  }
  SaveConflict conflict;
  conflict.remote = *parsed;
  // A save without gold compares as 0, so it conflicts as soon as the local gold is anything else.
  conflict.remoteGold = save->gold.value_or(0);
  // Games without records in the save get an explicit 0, so a conflict carries an entry for every
  // catalogue value.
  for (int g = 0; g < kGameCount; ++g) conflict.remotePassNum[static_cast<GameName>(g)] = 0;
  for (const auto& gr : save->games) conflict.remotePassNum[gr.game] = static_cast<int>(gr.records.size());

  bool differs = conflict.remoteGold != local_->Gold();
  // Only games flagged cloudCompared can raise a conflict by their count; the counts of the others
  // are still passed along in remotePassNum.
  for (const GameInfo* info : AllGames())
    if (info->cloudCompared) differs = differs || conflict.remotePassNum[info->game] != local_->PassCount(info->game);
  if (!differs) return std::nullopt;
  platform::Log::Info("RemoteSave: has different save");
  return conflict;
}

bool RemoteSaveManager::FetchRemoteSave() {
  std::string why;
  auto text = transport_->Fetch(&why);
  if (!text) {
    platform::Log::Info("RemoteSave: no remote save (" + why + ")");
    return false;
  }
  // With no onConflict handler the conflict is discarded. The result is true whenever text
  // arrived, even if it was refused or matched the local progress.
  if (auto conflict = HandleRemoteJsonData(*text); conflict && onConflict) onConflict(*conflict);
  return true;
}

}  // namespace game
