/*
 * Fills static function slots owned by the framework, the lobby and the profile with lambdas that
 * forward to the shell's singletons, so those layers reach ads, reminders, remote configuration
 * and cloud save through a slot. The lambdas capture nothing and look their singleton up when
 * called, so installing one does not touch the object behind it. The remote save manager is the
 * exception: it is handed the local progress object at once.
 */
#include "shell/shell_services.h"

#include "framework/startup/startup_hooks.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/window_extend.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "progress/char_model.h"
#include "shell/ads.h"
#include "shell/model_local_progress.h"
#include "shell/my_rate.h"
#include "shell/notification_center.h"
#include "shell/remote_save_manager.h"
#include "shell/rmt_cfg.h"

namespace game {

void RegisterShellServices() {
  WindowDeviceHooks::hasBangs = [] { return PlatformTool::hasBangs(); };

  StartupHooks::hideAllAds = [] { MyAds::GetInstance().HideAll(); };
  StartupHooks::resetRatePrompt = [] { MyRate::Set_isRate(0); };
  StartupHooks::notificationInit = [] { NotificationCenter::inst().Init(); };
  StartupHooks::notificationCheck = [] { NotificationCenter::inst().CheckNotification(); };
  FlowHooks::switchNotification = [] { NotificationCenter::inst().SwitchNotification(); };

  // The reminders' routing reads the catalogue and enters games the lobby's way.
  using NH = NotificationLobbyHooks;
  NH::checkShowGameOpen = [] { LobbyUtils::CheckShowGameOpen(); };
  NH::isInLobby = [] { return LobbyUtils::IsInLobby(); };
  // The slot passes game, mode, stage, while JoinGame takes stage, mode, game; the order is turned
  // round here.
  NH::joinGame = [](GameName g, GameMode m, int stage) { LobbyUtils::JoinGame(stage, m, g, false); };
  NH::lastPlayGame = [] { return LobbyModel::inst().GetLastPlayGame(); };
  NH::lastPlayMode = [] { return LobbyModel::inst().GetLastPlayMode(); };
  // The show order may be unset or empty; DEF then stands for no game.
  NH::firstShownGame = [] {
    const auto& order = LobbyModel::inst().arrGameShowOrder;
    return order && !order->empty() ? order->front() : GameName::DEF;
  };
  // A game and mode pair without level info counts as 0 stages, so callers get a number and no
  // null to check.
  NH::stageCount = [](GameName g, GameMode m) {
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(m, g);
    return info ? info->stageNum : 0;
  };
  NH::hasPassed = [](GameName g, GameMode m, int s) { return StageModel::inst().HasPassed(g, m, s); };
  NH::passCount = [](GameName g) { return LobbyModel::inst().FetchPassCount(g); };

  LobbyServices::remoteGameOrder = [] { return RmtCfg::inst().GameOrder(); };
  LobbyServices::saveModeUnlockCountRemote = [](GameName g, GameMode m, int n) {
    RemoteSaveManager::inst().SaveGameModeUnlockCount(g, m, n);
  };
  LobbyServices::saveStageRecordRemote = [](GameName g, const StageRecord& r) {
    RemoteSaveManager::inst().SaveOneStageRecord(g, r);
  };
  LobbyServices::deleteStageRecordRemote = [](GameName g, int level, int stage) {
    RemoteSaveManager::inst().DeleteOneStageRecord(g, level, stage);
  };

  CharRemoteMirror::saveGold = [](int gold) { RemoteSaveManager::inst().SaveGold(gold); };
  CharRemoteMirror::saveLastRewardDay = [](int day) { RemoteSaveManager::inst().SaveLastRewardDay(day); };
  CharRemoteMirror::saveRewardDayCount = [](int n) { RemoteSaveManager::inst().SaveRewardDayCount(n); };
  CharRemoteMirror::saveOnlineRewardTime = [](uint32_t t) { RemoteSaveManager::inst().SaveOnlineRewardTime(t); };
  CharRemoteMirror::saveLoginRwd = [](bool v) { RemoteSaveManager::inst().SaveLoginRwd(v); };

  // Static because the manager receives only its address: the object must outlive this call. A
  // repeated registration hands over the same object again.
  static ModelLocalProgress local;
  RemoteSaveManager::inst().SetLocalProgress(&local);
}

}  // namespace game
