#include "modes/plumber/plumber_init.h"

#include <string>

#include "modes/plumber/editor_scene.h"

#include "framework/core/message.h"
#include "framework/time/time_manager.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/plumber/plumber_window.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/log.h"
#include "modes/plumber/views/plumber_binder.h"
#include "modes/plumber/views/plumber_views.h"

namespace game::plumber {

PlumberInit& PlumberInit::inst() {
  static PlumberInit init;
  return init;
}

void PlumberInit::Start() {
  const int mode = static_cast<int>(GameSltInfo::mode) + 1;
  const int level = GameSltInfo::num;
  UITool::LoadUIPackage(
      "Plumber", [mode, level] { PlumberInit::inst().LoadCurrentLevel(mode, level); }, true,
      [] { platform::Log::Error("Plumber: the UI package did not load; no level opens"); });
}

bool PlumberInit::LoadCurrentLevel(int mode, int level) {
  return OnLevelLoaded(PlumberLoadTool::inst().LoadLevel(mode, level));
}

bool PlumberInit::OnLevelLoaded(const PlumberLoadedLevel& loaded) {
  if (!PlumberModel::inst().Load(loaded)) {
    platform::Log::Error("Plumber: level " + std::to_string(PlumberLoadTool::inst().mode()) + "_" +
                         std::to_string(PlumberLoadTool::inst().level()) + " cannot be played; back to the lobby");
    // After the caller's own step (the dispatcher closes the lobby's windows next).
    TimeManager::CallLater([] {
      WindowManager::CloseAllWindow();
      LobbyUtils::GoToLobby();
    });
    return false;
  }
  if (WindowManager::Opened(WindowId::PLUMBER_MAIN)) WindowManager::Close(WindowId::PLUMBER_MAIN);
  WindowManager::Open(WindowId::PLUMBER_MAIN, [] { Message::Send(MsgType::ENTER_GAME); });
  return true;
}

void RegisterPlumber() {
  WinTool::AddToPackage("Plumber", &PlumberBinder::BindAll,
                        {{WindowId::PLUMBER_MAIN, WindowClass<PlumberWindow>(), ViewClass<UIPlumberWindow>(), true}});
  GameDispatch::Register(GameName::PLUMBER, [] { PlumberInit::inst().Start(); });
  RegisterPlumberShowcases();
  RegisterPlumberEditorScene();
}

}  // namespace game::plumber
