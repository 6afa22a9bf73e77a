#pragma once
#include "shell/local_progress.h"

namespace game {

// The local progress as the profile, the stage records and the catalogue keep it.
class ModelLocalProgress final : public LocalProgress {
 public:
  int Gold() const override;
  int LastRewardDay() const override;
  int RewardDayCount() const override;
  bool LoginRewarded() const override;
  std::vector<StageRecord> Records(GameName game) const override;
  std::vector<GameMode> Modes(GameName game) const override;
  int PassCount(GameName game) const override;
  int UnlockCount(GameName game, GameMode mode) override;

  void ClearAllPassCounts() override;
  void ClearAllRecords() override;
  void WriteRecord(GameName game, const StageRecord& record) override;
  void WritePassCount(GameName game, GameMode mode, int count) override;
  void WriteUnlockCount(GameName game, GameMode mode, int count) override;
  // A tier's unlock count becomes its pass count.
  void RecomputeUnlockCounts() override;
  void SetGold(int gold) override;
  void SetTipsCnt(int tips) override;
  void SetLastRewardDay(int day) override;
  void SetRewardDayCount(int count) override;
  void SetOnlineRewardTime(uint32_t time) override;
  void SetLoginRewarded(bool rewarded) override;
};

}  // namespace game
