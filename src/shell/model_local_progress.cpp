/*
 * Implements the save mirror's view of local progress by forwarding to three global models:
 * CharModel for the profile's counters, StageModel for the stage records and LobbyModel for tiers,
 * pass counts and unlock counts. It keeps no state of its own, so a read shows what the models
 * hold at that moment. RecomputeUnlockCounts is the one method that combines reads with writes.
 */
#include "shell/model_local_progress.h"

#include "lobby/lobby_model.h"
#include "lobby/stage_model.h"
#include "progress/char_model.h"

namespace game {

int ModelLocalProgress::Gold() const { return CharModel::inst().gold; }
int ModelLocalProgress::LastRewardDay() const { return CharModel::inst().lastRewardDay; }
int ModelLocalProgress::RewardDayCount() const { return CharModel::inst().rewardDayCount; }
bool ModelLocalProgress::LoginRewarded() const { return CharModel::inst().isLoginRwded; }

// Returns copies, so the list stays usable after ClearAllRecords. A game without a record map
// gives an empty list.
std::vector<StageRecord> ModelLocalProgress::Records(GameName game) const {
  std::vector<StageRecord> out;
  if (const StageRecordMap* all = StageModel::inst().GetAllRecord(game))
    for (const auto& [key, r] : *all) out.push_back(r);
  return out;
}

std::vector<GameMode> ModelLocalProgress::Modes(GameName game) const {
  std::vector<GameMode> out;
  // Numbers outside the catalogue end here with an empty list, which lets RecomputeUnlockCounts
  // run over every game number without checking first.
  if (!IsCatalogueGame(static_cast<int>(game))) return out;
  if (const GameBrief* brief = LobbyModel::inst().GetGameBrief(game))
    for (const LevelInfo& info : brief->arrInfos) out.push_back(info.mode);
  return out;
}

int ModelLocalProgress::PassCount(GameName game) const { return LobbyModel::inst().FetchPassCount(game); }

int ModelLocalProgress::UnlockCount(GameName game, GameMode mode) {
  return LobbyModel::inst().GetUnlockCount(game, mode);
}

void ModelLocalProgress::ClearAllPassCounts() { LobbyModel::inst().ClearAllPassStageNum(); }
void ModelLocalProgress::ClearAllRecords() { StageModel::inst().ClearAllData(); }

void ModelLocalProgress::WriteRecord(GameName game, const StageRecord& record) {
  StageModel::inst().ForceUpdateRecord(game, record, false);
}

void ModelLocalProgress::WritePassCount(GameName game, GameMode mode, int count) {
  LobbyModel::inst().SavePassStageNum(game, mode, count, true);
}

void ModelLocalProgress::WriteUnlockCount(GameName game, GameMode mode, int count) {
  LobbyModel::inst().SaveUnlockCount(game, mode, count, false);
}

// Uses the pass counts as they stand now, so restored pass counts must be written before this
// call. A tier with 12 passed stages gets an unlock count of 12, whatever was stored for it
// before.
void ModelLocalProgress::RecomputeUnlockCounts() {
  auto& lobby = LobbyModel::inst();
  for (int g = 0; g < kGameCount; ++g) {
    auto game = static_cast<GameName>(g);
    for (GameMode m : Modes(game)) lobby.SaveUnlockCount(game, m, lobby.GetPassStageNum(game, m), false);
  }
}

// The profile setters go through CharModel's methods, although the getters above read its fields
// directly; assigning the fields here would skip whatever else those methods do.
void ModelLocalProgress::SetGold(int gold) { CharModel::inst().InitGoldFromRemote(gold); }
void ModelLocalProgress::SetTipsCnt(int tips) { CharModel::inst().UpdateTipsCnt(tips, false); }
void ModelLocalProgress::SetLastRewardDay(int day) { CharModel::inst().InitLastRewardTimeFromRemote(day); }
void ModelLocalProgress::SetRewardDayCount(int count) { CharModel::inst().InitRewardDayCountFromRemote(count); }
void ModelLocalProgress::SetOnlineRewardTime(uint32_t time) {
  CharModel::inst().InitOnlineRewardTimeFromRemote(time);
}
void ModelLocalProgress::SetLoginRewarded(bool rewarded) { CharModel::inst().SaveLoginRwded(rewarded, false); }

}  // namespace game
