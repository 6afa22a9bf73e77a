#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/lobby_defs.h"
#include "lobby/stage_record.h"
#include "platform/core/json.h"

// The data of the cloud-save mirror: the paths it writes and the checked form of a
// fetched save. Needs only the core library (and the shared game definitions).
namespace game {

// Top-level names of a save.
struct RemoteSavePath {
  static constexpr const char* PATH_GOLD = "/gold";
  static constexpr const char* PATH_EXP = "/exp";
  static constexpr const char* DIC_GOLD = "gold";
  static constexpr const char* DIC_TIPS_CNT = "tipsCnt";
  static constexpr const char* DIC_AD_TO_TIPS_CNT = "adToTipsCnt";
  static constexpr const char* DIC_LAST_AD_TO_TIPS_TIME = "lastAdToTipsTime";
  static constexpr const char* LAST_REWARD_DAY = "lastRewardDay";
  static constexpr const char* REWARD_DAY_COUNT = "RewardDayCount";
  static constexpr const char* ONLINE_REWARD_TIME = "onlineRewardTime";
  static constexpr const char* LOGIN_RWD = "loginRwd";
  static constexpr const char* FREE_UNLOCK_FOR_OLD_PLAYER = "freeUnlockForOldPlayer";
  static constexpr const char* UNLOCK_INFO = "unlockedInfo";
};

// One tier's unlocked stage count as the mirror stores it.
struct LockInfoStruct {
  int gameName = 0;
  int gameMode = 0;
  int unlockCount = 0;
  bool operator==(const LockInfoStruct&) const = default;
};
platform::Json LockInfoToJson(const LockInfoStruct& info);

// The game's stage-record preference key (the stage model's table).
using RecordKeyFn = std::function<std::string(GameName)>;

// "/" + record key + "/" + "lv_stg".
std::string StageRecordPath(const std::string& gameRecordKey, int lv, int stg);
// "/unlockedInfo/" + game name + "_" + tier name.
std::string UnlockInfoPath(GameName game, GameMode mode);

// A fetched save after every check: what may be applied, as a whole.
struct RemoteSave {
  struct GameRecords {
    GameName game = GameName::DEF;
    std::vector<StageRecord> records;  // lv in 1..15, stg at least 1
  };
  std::optional<int> gold, tipsCnt, lastRewardDay, rewardDayCount;
  std::optional<uint32_t> onlineRewardTime;
  std::optional<bool> loginRwd;
  std::vector<GameRecords> games;
  std::vector<LockInfoStruct> unlocks;  // catalogue game, tier, count at least 0
  bool freeUnlockForOldPlayer = false;
  std::vector<std::string> unhandledKeys;
  int dropped = 0;  // records and unlock entries left out as impossible
};

// Checks a fetched save. Nothing (with the reason in `why`) when it cannot be
// trusted: no object, a known member of the wrong type or a negative counter, a
// record or unlock entry that is no such object. Entries that name a stage, game or
// tier that cannot exist are dropped (counted, Warning) and the rest is kept.
std::optional<RemoteSave> CheckRemoteSave(const platform::Json& remote, const RecordKeyFn& recordKey,
                                          std::string* why = nullptr);
std::optional<RemoteSave> ParseRemoteSave(std::string_view text, const RecordKeyFn& recordKey,
                                          std::string* why = nullptr);

}  // namespace game
