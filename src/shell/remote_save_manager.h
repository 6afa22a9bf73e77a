#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/time_manager.h"
#include "lobby/lobby_defs.h"
#include "lobby/stage_record.h"
#include "platform/core/json.h"
#include "shell/cloud_save_transport.h"
#include "shell/local_progress.h"
#include "shell/remote_save_data.h"

namespace game {

// A fetched save that differs from the local progress: what the choose-save
// window shows.
struct SaveConflict {
  platform::Json remote;
  std::map<GameName, int> remotePassNum;  // every catalogue value 0..22
  int remoteGold = 0;
};

// The cloud-save mirror. Every change of the player's progress is put into a
// pending table of paths and values; 0.1 s after its first change the table is
// handed to the cloud transport (when signed in) and dropped. It also settles a
// conflict between a local and a fetched save.
class RemoteSaveManager : public RemoteSavePath {
 public:
  static constexpr float kFlushDelaySec = 0.1f;

  static RemoteSaveManager& inst();
  RemoteSaveManager();
  ~RemoteSaveManager();
  RemoteSaveManager(const RemoteSaveManager&) = delete;
  RemoteSaveManager& operator=(const RemoteSaveManager&) = delete;

  void SaveGold(int gold);
  void SaveLastRewardDay(int day);
  void SaveRewardDayCount(int count);
  void SaveLoginRwd(bool rewarded);
  void SaveOnlineRewardTime(uint32_t time);
  void SaveTipsCnt(int count);
  void SaveAdToTipsCnt(int count);
  void SaveLastAdToTipsTime(uint32_t time);
  void SaveFreeUnlockForOldPlayer();
  // A record with lv or stg below 1 is not mirrored (Warning).
  void SaveOneStageRecord(GameName game, const StageRecord& record);
  void DeleteOneStageRecord(GameName game, int lv, int stg);
  void SaveGameModeUnlockCount(GameName game, GameMode mode, int unlockCount);

  // The pending table (created when missing) and whether one exists.
  platform::Json& GetDicForSave();
  bool HasPendingData() const { return pending_.has_value(); }
  // Arms the flush unless it is armed already.
  void SetSaveDicDirty();
  // The flush: uploads (when signed in) and drops the pending table.
  void OnSaveTimer();
  TimerId saveTimerId() const { return timeIdSave_; }

  // Mirrors the whole local progress.
  void UseLocalCoverRemote();
  // Replaces the local progress by a fetched save, only when the whole save passes
  // the checks (then returns true); otherwise local progress is left untouched.
  bool UseRemoteCoverLocal(const platform::Json& remote);
  // Parses a fetched save and compares it with the local progress; a conflict when
  // the coins or the record counts of the main games differ.
  std::optional<SaveConflict> HandleRemoteJsonData(std::string_view json);
  // Fetches through the transport; a conflict goes to onConflict. False when
  // nothing could be fetched.
  bool FetchRemoteSave();

  // Not owned; none means the conflict operations refuse with an Error.
  void SetLocalProgress(LocalProgress* local) { local_ = local; }
  LocalProgress* localProgress() const { return local_; }
  // Default: the offline transport. Null restores it.
  void SetTransport(std::unique_ptr<CloudSaveTransport> transport);
  CloudSaveTransport& transport() { return *transport_; }
  std::function<void(const SaveConflict&)> onConflict;

  // Drops the pending table and its timer (tests, sign-out).
  void Reset();

 private:
  void Put(const std::string& path, platform::Json value);
  std::optional<platform::Json> pending_;
  TimerId timeIdSave_ = 0;
  LocalProgress* local_ = nullptr;
  std::unique_ptr<CloudSaveTransport> transport_;
};

}  // namespace game
