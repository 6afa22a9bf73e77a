/*
 * Works out stage locks from what LobbyModel holds and keeps no state of its own. Each query first
 * resolves the game and, where it needs one, looks up the tier. Enterable then gives the number of
 * stages the locks let through, and StageAccess adds the player's progress on top of it.
 */
#include "lobby/stage_lock.h"

#include <algorithm>

#include "lobby/lobby_model.h"

namespace game {
namespace {

bool GameUnlocked(LobbyModel& model, GameName game) { return model.GetUnlockState(game) == UnlockState::UNLOCK; }

// A priced tier whose count went past its trial: bought.
bool Bought(const LobbyModel& model, GameName game, const LevelInfo& tier) {
  // With a trial of 10, a count of 10 is still the trial and 11 means bought.
  return tier.unlockCoin != 0 && model.UnlockCountOf(game, tier.mode) > tier.freeUnlock;
}

// The tier's enterable stages. Once per tier (a grid page, a mode row) the unlock count
// is read the model's way, which writes it back and mirrors it; the per-stage answers
// only read it.
int Enterable(LobbyModel& model, GameName game, const LevelInfo& tier, bool writeBack) {
  int n = 0;
  if (GameUnlocked(model, game))
    n = writeBack ? model.GetUnlockCount(game, tier.mode) : model.UnlockCountOf(game, tier.mode);
  else if (tier.mode == GameUnlockDefine::GAME_FREE_UNLOCK_MODE)
    n = GameUnlockDefine::GAME_FREE_UNLOCK_LEVEL_COUNT;
  // A count of 60 in a tier of 50 stages gives 50, so no caller is offered a stage the tier lacks.
  return std::clamp(n, 0, tier.stageNum);
}

}  // namespace

int StageLock::EnterableStages(GameName game, GameMode mode) {
  LobbyModel& model = LobbyModel::inst();
  game = LobbyModel::Resolve(game);
  const LevelInfo* tier = model.GetLevelInfo(mode, game);
  return tier ? Enterable(model, game, *tier, true) : 0;
}

StageLock::Access StageLock::StageAccess(GameName game, GameMode mode, int stage) {
  LobbyModel& model = LobbyModel::inst();
  game = LobbyModel::Resolve(game);
  const LevelInfo* tier = model.GetLevelInfo(mode, game);
  if (!tier || stage < 1 || stage > tier->stageNum) return Access::None;
  // The lock is tested before progress, so a stage behind a purchase reports Locked even when the
  // one before it is passed.
  if (stage > Enterable(model, game, *tier, false)) return Access::Locked;
  if (GameUnlocked(model, game) && Bought(model, game, *tier)) return Access::Open;
  // With 4 stages passed, stage 5 is open and stage 6 is not reached. Stage 1 needs no pass.
  return stage <= model.GetPassStageNum(game, tier->mode) + 1 ? Access::Open : Access::NotReached;
}

StageLock::Tier StageLock::TierState(GameName game, GameMode mode) {
  LobbyModel& model = LobbyModel::inst();
  game = LobbyModel::Resolve(game);
  const LevelInfo* tier = model.GetLevelInfo(mode, game);
  if (!tier) return Tier::Lock;
  // This goes through the variant that writes the unlock count back, so asking for a tier's state
  // is not a pure read.
  const int n = EnterableStages(game, tier->mode);
  if (n < 1) return Tier::Lock;
  return n < tier->stageNum ? Tier::CanTry : Tier::Unlock;
}

int StageLock::UnlockPrice(GameName game, GameMode mode) {
  LobbyModel& model = LobbyModel::inst();
  game = LobbyModel::Resolve(game);
  if (!GameUnlocked(model, game)) {
    const GameBrief* brief = model.GetGameBrief(game);
    return brief ? brief->unlockCoin : 0;
  }
  const LevelInfo* tier = model.GetLevelInfo(mode, game);
  return tier ? tier->unlockCoin : 0;
}

bool StageLock::TrialUsedUp(GameName game) {
  LobbyModel& model = LobbyModel::inst();
  game = LobbyModel::Resolve(game);
  if (GameUnlocked(model, game)) return false;
  const GameMode trial = GameUnlockDefine::GAME_FREE_UNLOCK_MODE;
  const LevelInfo* tier = model.GetLevelInfo(trial, game);
  const int stages = tier ? Enterable(model, game, *tier, false) : 0;
  // Without the test for more than 0, a game with no trial stages would count as used up, as 0 >=
  // 0 holds.
  return stages > 0 && model.GetPassStageNum(game, trial) >= stages;
}

std::optional<StageLock::StageRef> StageLock::NextStage(GameName game, GameMode mode, int stage) {
  const LobbyModel& model = LobbyModel::inst();
  game = LobbyModel::Resolve(game);
  const LevelInfo* tier = model.GetLevelInfo(mode, game);
  if (!tier) return std::nullopt;
  // A stage of 0 or below leads to stage 1. In a tier of 50, stage 49 leads to 50, and 50 falls
  // through to the next tier.
  if (stage < tier->stageNum) return StageRef{tier->mode, std::max(stage, 0) + 1};
  if (!model.HasNextMode(tier->mode, game)) return std::nullopt;
  // HasNextMode has just confirmed that a tier follows, which makes the number plus one usable.
  return StageRef{static_cast<GameMode>(static_cast<int>(tier->mode) + 1), 1};
}

}  // namespace game
