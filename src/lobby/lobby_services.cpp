/*
 * The reward hook starts as a wrapper, so installing it does not touch the reward singleton; Clear
 * restores it and empties the rest.
 */
#include "lobby/lobby_services.h"

#include "progress/seven_reward_tool.h"

namespace game {
namespace {
bool SevenRewardGate() { return SevenRewardTool::inst().IsGetReward(); }
}  // namespace

std::function<bool()> LobbyServices::sevenRewardDue = SevenRewardGate;

void LobbyServices::Clear() {
  remoteGameOrder = nullptr;
  saveModeUnlockCountRemote = nullptr;
  saveStageRecordRemote = nullptr;
  deleteStageRecordRemote = nullptr;
  sevenRewardDue = SevenRewardGate;
}

}  // namespace game
