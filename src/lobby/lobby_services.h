#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "lobby/lobby_defs.h"
#include "lobby/stage_record.h"

namespace game {

// What the catalogue, the records and the dispatcher ask of the shell and of the
// reward layer. Those layers fill the hooks at registration. Each hook has a
// meaning when unset, so the lobby works on its own (and in tests):
struct LobbyServices {
  // The remote configuration's lobby order (raw values, validated by the caller);
  // unset or nothing: the catalogue's own order is used.
  static inline std::function<std::optional<std::vector<int>>()> remoteGameOrder;
  // The cloud-save mirror. Unset: nothing is mirrored.
  static inline std::function<void(GameName, GameMode, int unlockCount)> saveModeUnlockCountRemote;
  static inline std::function<void(GameName, const StageRecord&)> saveStageRecordRemote;
  static inline std::function<void(GameName, int level, int stage)> deleteStageRecordRemote;
  // Whether the seven-day reward is due now: the reward's own gate by default (a
  // test may put its own in; Clear puts the gate back). Emptied: never.
  static std::function<bool()> sevenRewardDue;

  static std::optional<std::vector<int>> RemoteGameOrder() {
    return remoteGameOrder ? remoteGameOrder() : std::nullopt;
  }
  static void SaveModeUnlockCountRemote(GameName g, GameMode m, int n) {
    if (saveModeUnlockCountRemote) saveModeUnlockCountRemote(g, m, n);
  }
  static void SaveStageRecordRemote(GameName g, const StageRecord& r) {
    if (saveStageRecordRemote) saveStageRecordRemote(g, r);
  }
  static void DeleteStageRecordRemote(GameName g, int level, int stage) {
    if (deleteStageRecordRemote) deleteStageRecordRemote(g, level, stage);
  }
  static bool SevenRewardDue() { return sevenRewardDue ? sevenRewardDue() : false; }

  // Unsets the shell's hooks and puts the reward's gate back (tests).
  static void Clear();
};

}  // namespace game
