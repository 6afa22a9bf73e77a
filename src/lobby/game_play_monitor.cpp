/*
 * Does the bookkeeping of a level from its start to the finish window. GameStart resets the clock
 * and the counters, the play code raises the counters, and CompleteGame passes the solve to
 * RecordPass and opens the finish window a second later. The state is static, so one level is
 * tracked at a time. Mission counts go through a replaceable function, and rewards are given on a
 * first pass only.
 */
#include "lobby/game_play_monitor.h"

#include "framework/sound/sound_paths.h"
#include "framework/sound/sound_tool.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "progress/char_model.h"
#include "progress/mission_manager.h"

namespace game {
namespace {

// Numbers that are no mission check type are logged and dropped before the cast to the enum.
void CountForMissions(int type, int count, GameName game, const std::string& key) {
  if (!IsMissionCheckType(type)) {
    platform::Log::Error("GamePlayMonitor: no mission counts check type " + std::to_string(type));
    return;
  }
  MissionManager::AddCheckCount(static_cast<MissionCheckType>(type), count, game, key);
}

// Counts one at a time; an empty addMissionCheckCount turns counting off.
void CountMission(int type, GameName game, const std::string& key) {
  if (GamePlayMonitor::addMissionCheckCount) GamePlayMonitor::addMissionCheckCount(type, 1, game, key);
}

}  // namespace

GamePlayMonitor::MissionCount GamePlayMonitor::addMissionCheckCount = CountForMissions;

void GamePlayMonitor::RestoreServices() { addMissionCheckCount = CountForMissions; }

void GamePlayMonitor::GameStart() {
  // Otherwise the finish window of the level before could open over the new one.
  CancelPendingFinish();
  _beginSec = static_cast<float>(platform::Time::time());
  _tipCnt = _resetCnt = _undoCnt = 0;
}

// Tier 0, stage 12 gives "1_12".
std::string GamePlayMonitor::MissionLevelKey(GameMode mode, int stage) {
  return std::to_string(static_cast<int>(mode) + 1) + "_" + std::to_string(stage);
}

bool GamePlayMonitor::IsFirstPass(GameName game, GameMode mode, int stage) {
  return !StageModel::inst().GetRecord(game, static_cast<int>(mode) + 1, stage).has_value();
}

GamePlayMonitor::PassResult GamePlayMonitor::RecordPass(const Pass& pass) {
  const GameName g = pass.game;
  const GameMode m = pass.mode;
  const int n = pass.stage;
  // Must be asked before UpdateRecord: once the record is written, the level no longer counts as a
  // first pass.
  const bool firstPass = IsFirstPass(g, m, n);
  StageModel::inst().UpdateRecord(g, static_cast<int>(m) + 1, n, pass.seconds);

  CharModel& profile = CharModel::inst();
  // Level and experience are copied before AddExp, so the finish window can show where the player
  // started from.
  const PassResult result{firstPass, profile.level, profile.exp};
  if (!firstPass) return result;
  LobbyModel& lobby = LobbyModel::inst();
  lobby.SavePassStageNum(g, m, lobby.GetPassStageNum(g, m) + 1, false);
  const std::string key = MissionLevelKey(m, n);
  if (pass.tips == 0) CountMission(COMPLETE_LEVEL_UNUSE_TIP, g, key);
  CountMission(COMPLETE_GAME_ANY_LEVEL, g, key);
  if (LobbyUtils::IsCompleteAllLevel(g)) CountMission(COMPLETE_GAME_ALL_LEVEL, g, key);
  CountMission(COMPLETE_GAME_SPECIFIED_LEVEL, g, key);
  if (const GameBrief* brief = lobby.GetGameBrief(g)) profile.AddExp(brief->expPerLevel);
  // Coins come from the row of the level just left: rising from 4 to 5 pays the rewardCoin of row
  // 4.
  if (profile.level != result.oldLevel)
    if (const CharLevelData* row = profile.LevelRow(result.oldLevel)) profile.AddGold(row->rewardCoin);
  return result;
}

void GamePlayMonitor::CompleteGame() {
  // The level is captured now: the finish window shows this level even if the
  // selection changes before its second is up.
  const GameName g = GameSltInfo::name;
  const int level = static_cast<int>(GameSltInfo::mode) + 1;
  const int n = GameSltInfo::num;
  const PassResult r = RecordPass({g, GameSltInfo::mode, n, 0, _tipCnt});

  // finishTimer_ holds a single id, so an older wait is dropped before it is overwritten.
  CancelPendingFinish();
  const int seconds = static_cast<int>(static_cast<float>(platform::Time::time()) - _beginSec);
  finishTimer_ = TimeManager::Add(1.0f, [=] {
    finishTimer_ = 0;
    LobbyUtils::OpenFinishWindow(g, seconds, level, n, r.firstPass, r.oldLevel, r.oldExp);
    SoundTool::inst().PlaySoundEffect(sound_paths::kFinish);
  }, false);
}

// Does nothing when no finish window is waiting.
void GamePlayMonitor::CancelPendingFinish() {
  if (finishTimer_) TimeManager::Remove(finishTimer_);
  finishTimer_ = 0;
}

}  // namespace game
