/*
 * Hands WinTool the binders and window entries the framework owns; nothing is bound or opened
 * until WinTool::RegisteWindows reads them.
 */
#include "framework/window/framework_windows.h"

#include <string>

#include "framework/window/ask_window.h"
#include "framework/window/confirm_window.h"
#include "framework/window/langue_window.h"
#include "framework/window/menu_window.h"
#include "framework/window/setting_window.h"
#include "framework/window/win_tool.h"
#include "ui/Common/common_binder.h"
#include "ui/Common/lobby_langue_select.h"
#include "ui/Common/window_views.h"

namespace game {

void RegisterFrameworkWindows() {
  // ASK has two factories, and WindowClasses takes the first that returns a window for the given
  // arguments. CONFIRM takes a string and then a std::function<void()>, the pair
  // Game::ShowConfirmWindow passes. The last value of an entry is canClose.
  WinTool::AddToPackage(
      "Common", &CommonBinder::BindAll,
      {
          {WindowId::ASK, WindowClasses({WindowClass<AskWindow>(), WindowClass<AskWindow, std::string>()}),
           ViewClass<UIAskWindow>(), true},
          {WindowId::MENU, WindowClass<MenuWindow>(), ViewClass<UIMenuFrame>(), true},
          {WindowId::CONFIRM, WindowClass<ConfirmWindow, std::string, std::function<void()>>(),
           ViewClass<UIConfirmWindow>(), true},
          {WindowId::SETTING, WindowClass<SettingWindow>(), ViewClass<UISettingWindow>(), true},
          {WindowId::LANGUE, WindowClass<LangueWindow>(), ViewClass<UILangueWindow>(), true},
      });
  WinTool::AddToPackage("Lobby", &FrameworkLobbyBinder::BindAll, {});
}

}  // namespace game
