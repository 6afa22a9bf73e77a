/*
 * Runs the registration calls of the game's layers in one fixed sequence. Shared component types
 * and the framework's windows come first, then the services, then the windows of the lobby and
 * progress features, with the puzzle kinds and the hub at the end.
 */
#include "app/registry.h"

#include "framework/core/common_components.h"
#include "framework/scene/scene_components.h"
#include "framework/window/framework_windows.h"
#include "lobby/finish_window.h"
#include "lobby/game_kind.h"
#include "lobby/game_mode_window.h"
#include "lobby/lobby_utils.h"
#include "lobby/lobby_window.h"
#include "lobby/scene_portal_window.h"
#include "lobby/showcase.h"
#include "progress/achievement_window.h"
#include "progress/brain_windows.h"
#include "progress/coin_windows.h"
#include "progress/mission_window.h"
#include "progress/progress_services.h"
#include "progress/roulette_windows.h"
#include "progress/seven_reward_window.h"
#include "shell/choose_save_window.h"
#include "shell/hub/my_main_all.h"
#include "shell/shell_services.h"
#include "ui/Lobby/top_bar_views.h"
#include "ui/Preload/preload_views.h"

namespace app {

void RegisterGame() {
  game::RegisterCommonComponentTypes();
  game::RegisterSceneComponentTypes();
  game::RegisterPreloadWindows();
  game::RegisterFrameworkWindows();
  game::LobbyUtils::Install();
  game::RegisterProgressServices();
  game::RegisterShellServices();
  game::RegisterHomeWindows();
  game::RegisterModeWindows();
  game::RegisterFinishWindows();
  game::RegisterTopBarWindows();
  game::RegisterLobbyPlainWindows();
  game::RegisterCloudWindows();
  game::RegisterCoinWindows();
  game::RegisterMissionWindows();
  game::RegisterBrainWindows();
  game::RegisterRouletteWindows();
  game::RegisterSevenRewardWindows();
  game::RegisterAchievementWindows();
  // The clears have to stay above the two registrations below, or they would discard what those
  // had just added.
  game::ClearShowcases();
  game::ClearKinds();
  game::RegisterLobbyShowcases();
  // The kinds bring their editor scenes with them, so RegisterScenes and ResolveEditor, which read
  // that list, must run after RegisterGame.
  RegisterKinds();
  game::RegisterHub();
}

}  // namespace app
