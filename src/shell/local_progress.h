#pragma once
#include <cstdint>
#include <vector>

#include "lobby/lobby_defs.h"
#include "lobby/stage_record.h"

namespace game {

// The local progress the save mirror copies out and replaces: the profile's
// counters, the stage records and the catalogue's per-tier counters.
class LocalProgress {
 public:
  virtual ~LocalProgress() = default;

  virtual int Gold() const = 0;
  virtual int LastRewardDay() const = 0;
  virtual int RewardDayCount() const = 0;
  virtual bool LoginRewarded() const = 0;
  // Every record of a named game.
  virtual std::vector<StageRecord> Records(GameName game) const = 0;
  // The game's tiers in the catalogue.
  virtual std::vector<GameMode> Modes(GameName game) const = 0;
  virtual int PassCount(GameName game) const = 0;  // over all tiers
  virtual int UnlockCount(GameName game, GameMode mode) = 0;

  virtual void ClearAllPassCounts() = 0;
  virtual void ClearAllRecords() = 0;
  // Written as is, not mirrored back.
  virtual void WriteRecord(GameName game, const StageRecord& record) = 0;
  virtual void WritePassCount(GameName game, GameMode mode, int count) = 0;  // forced
  virtual void WriteUnlockCount(GameName game, GameMode mode, int count) = 0;
  // Every tier's unlock count from its pass count (an old save without them).
  virtual void RecomputeUnlockCounts() = 0;
  virtual void SetGold(int gold) = 0;
  virtual void SetTipsCnt(int tips) = 0;
  virtual void SetLastRewardDay(int day) = 0;
  virtual void SetRewardDayCount(int count) = 0;
  virtual void SetOnlineRewardTime(uint32_t time) = 0;
  virtual void SetLoginRewarded(bool rewarded) = 0;
};

}  // namespace game
