/*
 * Drops the old models, then stores captureless lambdas for the framework to call at start-up.
 */
#include "progress/progress_services.h"

#include "framework/startup/startup_hooks.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/daily_data_model.h"
#include "progress/npc_model.h"

namespace game {

void RegisterProgressServices() {
  // The resets come before InstallThemeOwner below; a later reset would drop the profile just
  // installed.
  CharModel::ResetInstance();
  DailyDataModel::ResetInstance();
  NpcModel::ResetInstance();

  // Each model hook calls inst() when it runs, so it reaches the model current at that moment.
  StartupHooks::markFirstAwake = [] { CharModel::inst().isFirstAwake = true; };
  StartupHooks::initBetaUser = [] { CharModel::inst().InitBetaUser(); };
  StartupHooks::initDailyData = [] { DailyDataModel::inst().Init(); };
  StartupHooks::initNpc = [] { NpcModel::inst().Init(); };
  StartupHooks::payPendingRewards = [] { PayPendingCoinAchieve(); };
  // Creating the profile installs it as the theme owner.
  CharModel::inst().InstallThemeOwner();
}

}  // namespace game
