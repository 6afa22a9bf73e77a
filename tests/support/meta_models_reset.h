#pragma once
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_services.h"
#include "lobby/stage_model.h"
#include "progress/char_model.h"

namespace test_support {

// Drops the catalogue, the records, the profile, the dispatch table and the
// selection, so the next use loads them afresh from the current preferences.
inline void ResetMetaModels() {
  game::LobbyServices::Clear();
  game::GameDispatch::Clear();
  game::GameManager::ResetInstance();
  game::LobbyModel::ResetInstance();
  game::StageModel::ResetInstance();
  game::CharModel::ResetInstance();
  game::GameSltInfo::name = static_cast<game::GameName>(0);
  game::GameSltInfo::mode = game::GameMode::EASY;
  game::GameSltInfo::num = 0;
}

}  // namespace test_support
