/*
 * Checks the registration table and the windows it leads to, in two steps. The first test reads
 * the table as data, taking ids, close flags and a binder without opening anything. The second
 * goes through WindowManager, opening each of the five ids, casting the result to its concrete
 * class and testing one property of it. Both rely on the fixture for the registered state they
 * start from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/common_ui_fixture.h"
#include "framework/window/ask_window.h"
#include "framework/window/confirm_window.h"
#include "framework/window/langue_window.h"
#include "framework/window/menu_window.h"
#include "framework/window/setting_window.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"

namespace game::test {
namespace {

TEST_F(CommonUiTest, FrameworkWindowsJoinCommonInRegistryOrderAndAllClose) {
  std::vector<WindowId> ids;
  bool allClose = true, lobbyBinder = false;
  for (const WinTool::Package& p : WinTool::PackageTable()) {
    if (p.name == "Common")
      for (const WinTool::Window& w : p.windows) {
        ids.push_back(w.windowId);
        allClose = allClose && w.canClose;
      }
    if (p.name == "Lobby") lobbyBinder = static_cast<bool>(p.bindAll);
  }
  // Vector equality compares order as well as content, so moving an entry within "Common" fails
  // here just as a missing or additional one does.
  EXPECT_EQ(ids, (std::vector<WindowId>{WindowId::ASK, WindowId::MENU, WindowId::CONFIRM, WindowId::SETTING,
                                        WindowId::LANGUE}));
  EXPECT_TRUE(allClose);
  EXPECT_TRUE(lobbyBinder);
}

TEST_F(CommonUiTest, EachFrameworkWindowOpensAsItsClassOnItsView) {
  struct Case {
    WindowId id;
    WindowArgs args;
    // Gets a base pointer and casts it itself. dynamic_cast turns a null or a wrong class into
    // null, so both end as a plain false.
    std::function<bool(WindowExtend*)> isRight;
  };
  const std::vector<Case> cases = {
      {WindowId::ASK, {},
       [](WindowExtend* w) {
         auto* a = dynamic_cast<AskWindow*>(w);
         return a && a->uiPanel && a->uiPanel->txtContent->text().empty();
       }},
      {WindowId::MENU, {}, [](WindowExtend* w) { return dynamic_cast<MenuWindow*>(w) && w->modal(); }},
      {WindowId::CONFIRM, {std::string("x"), std::function<void()>()},
       [](WindowExtend* w) { return dynamic_cast<ConfirmWindow*>(w) && w->modal(); }},
      {WindowId::SETTING, {},
       [](WindowExtend* w) { return dynamic_cast<SettingWindow*>(w) && w->fitType == FitScreen::FullScreen; }},
      {WindowId::LANGUE, {}, [](WindowExtend* w) { return dynamic_cast<LangueWindow*>(w) && w->modal(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.id));
    WindowManager::Open(c.id, nullptr, c.args);
    ASSERT_TRUE(WindowManager::Opened(c.id));
    EXPECT_TRUE(c.isRight(WindowManager::Get(c.id)));
    // Empties the screen so that the next case meets no window of this one.
    WindowManager::CloseAllWindow();
  }
}

}  // namespace
}  // namespace game::test
