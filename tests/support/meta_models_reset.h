#pragma once
#include "lobby/game_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/lobby_start.h"
#include "lobby/unlock_windows.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_services.h"
#include "lobby/stage_model.h"
#include "progress/achievement_manager.h"
#include "progress/brain_model.h"
#include "progress/char_model.h"
#include "progress/mission_manager.h"
#include "progress/roulette_model.h"
#include "ui/Lobby/home_views.h"

namespace test_support {

// Drops the catalogue, the records, the profile, the missions, the dispatch table
// and the selection, so the next use loads them afresh from the current
// preferences; the lobby's services are their real owners again.
inline void ResetMetaModels() {
  game::LobbyServices::Clear();
  game::LobbyStartServices::Clear();
  game::HomeServices::Clear();
  game::UnlockHooks::Clear();
  game::GamePlayMonitor::RestoreServices();
  game::MissionManager::Reset();
  game::BrainModel::ResetInstance();
  game::RouletteModel::ResetInstance();
  game::GameDispatch::Clear();
  game::GameManager::ResetInstance();
  game::LobbyModel::ResetInstance();
  game::StageModel::ResetInstance();
  // The achievements listen to the profile and the daily data: they go first.
  game::AchievementManager::ResetInstance();
  game::CharModel::ResetInstance();
  game::GameSltInfo::name = static_cast<game::GameName>(0);
  game::GameSltInfo::mode = game::GameMode::EASY;
  game::GameSltInfo::num = 0;
}

}  // namespace test_support
