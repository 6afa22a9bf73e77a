/*
 * Drives the pause menu by clicking its buttons and watches what comes out: MENU_OPEN and
 * MENU_CLOSE messages, calls to the navigation hooks, icons, positions and colour pages. The
 * fixture class turns the two messages into counters, which the tests read around each open and
 * close. Hooks in FlowHooks stand in for the rest of the game and record whether windows were
 * still open when they were called. A hook that shapes the menu, such as the current game or its
 * help, is set before the menu opens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/ui/common_ui_fixture.h"
#include "framework/window/game.h"
#include "framework/window/menu_window.h"
#include "platform/gui/gimage.h"
#include "ui/Common/window_views.h"

namespace game::test {
namespace {

class MenuTest : public CommonUiTest {
 protected:
  // The listeners go in after the base set-up, and their tokens are kept in a fixed order: index 0
  // for open, index 1 for close. TearDown relies on that order.
  void SetUp() override {
    CommonUiTest::SetUp();
    tokens_.push_back(Message::AddListener(MsgType::MENU_OPEN, [this] { ++opens; }));
    tokens_.push_back(Message::AddListener(MsgType::MENU_CLOSE, [this] { ++closes; }));
  }
  // Both listeners capture this fixture, so they are removed while it still exists and before the
  // base class takes its own state down.
  void TearDown() override {
    Message::RemoveListener(MsgType::MENU_OPEN, tokens_[0]);
    Message::RemoveListener(MsgType::MENU_CLOSE, tokens_[1]);
    CommonUiTest::TearDown();
  }
  static MenuWindow* Menu() { return dynamic_cast<MenuWindow*>(WindowManager::Get(WindowId::MENU)); }
  // Gives null if no menu came up; callers assert on that before using a button.
  static UIMenuFrame* OpenMenu() {
    WindowManager::Open(WindowId::MENU);
    return Menu() ? Menu()->frmMenu : nullptr;
  }

  int opens = 0, closes = 0;

 private:
  std::vector<ListenerToken> tokens_;
};

TEST_F(MenuTest, AnnouncesItsOpenOnceBuiltAndItsCloseHoweverItCloses) {
  struct Case {
    const char* way;
    std::function<void(UIMenuFrame&)> close;
  };
  const std::vector<Case> cases = {
      {"resume", [](UIMenuFrame& m) { m.btnResume->FireClick(); }},
      {"panel close button", [](UIMenuFrame& m) { m.frmBg->btnClose->FireClick(); }},
      {"level select", [](UIMenuFrame& m) { m.btnLevelSelect->FireClick(); }},
      {"home", [](UIMenuFrame& m) { m.btnHome->FireClick(); }},
      {"window manager", [](UIMenuFrame&) { WindowManager::Close(WindowId::MENU); }},
      {"close all", [](UIMenuFrame&) { WindowManager::CloseAllWindow(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    // The counters run on across cases, so each case starts them from zero.
    opens = closes = 0;
    UIMenuFrame* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 0);
    c.close(*menu);
    EXPECT_FALSE(WindowManager::Opened(WindowId::MENU));
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
    // A closed menu must leave no mute listener behind, whichever way it was closed; a leftover
    // would make this count grow from case to case.
    EXPECT_EQ(SoundTool::inst().ListenerCount(SoundEvent::MUTE_UPDATE), 0u);
  }
}

// Help plays the tutorial of the game's kind, after every window went, like level
// select and home; a kind that teaches nothing gets no Help, and no gap for it.
TEST_F(MenuTest, HelpPlaysTheKindsTutorialOrIsNotShown) {
  int helped = 0;
  bool windowsLeft = true;
  // The hook works in two steps: calling it yields the tutorial as a function, and an empty
  // function means there is none. The menu can thus decide on the button without starting
  // anything.
  FlowHooks::helpOfCurrentGame = [&]() -> std::function<void()> {
    return [&] {
      windowsLeft = WindowManager::HasWindowOpened();
      ++helped;
    };
  };
  UIMenuFrame* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  // Remembered while Help is shown, as the reference for the layout without it.
  const float helpY = menu->btnHelp->y(), soundY = menu->btnSound->y();
  EXPECT_TRUE(menu->btnHelp->visible());
  menu->btnHelp->FireClick();
  EXPECT_EQ(helped, 1);
  EXPECT_FALSE(windowsLeft);
  EXPECT_EQ(closes, 1);

  FlowHooks::helpOfCurrentGame = [] { return std::function<void()>(); };
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->btnHelp->visible());
  // Without Help the column moves up by one place: Sound stands where Help was, and Level select
  // where Sound was.
  EXPECT_FLOAT_EQ(menu->btnSound->y(), helpY);
  EXPECT_FLOAT_EQ(menu->btnLevelSelect->y(), soundY);
  // FireClick reaches the button even though it is hidden, so the handler itself must do nothing:
  // helped stays at 1 and the menu stays open.
  menu->btnHelp->FireClick();
  EXPECT_EQ(helped, 1);
  EXPECT_TRUE(WindowManager::Opened(WindowId::MENU));
}

TEST_F(MenuTest, SoundButtonSwapsTheTwoIconsAtOnce) {
  UIMenuFrame* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  UIBtnMenuSelect* sound = menu->btnSound;
  EXPECT_TRUE(sound->icon_sound_open->visible());
  EXPECT_FALSE(sound->icon_sound_close->visible());
  sound->FireClick();
  EXPECT_TRUE(SoundTool::inst().IsMute());
  EXPECT_FALSE(sound->icon_sound_open->visible());
  EXPECT_TRUE(sound->icon_sound_close->visible());
  sound->FireClick();
  EXPECT_FALSE(SoundTool::inst().IsMute());
  EXPECT_TRUE(sound->icon_sound_open->visible());
  EXPECT_FALSE(sound->icon_sound_close->visible());
}

TEST_F(MenuTest, OpensMutedWithTheClosedSoundIcon) {
  // Muted before the menu is built, so this covers the initial icon state rather than the update
  // after a click.
  SoundTool::inst().SwitchMute();
  UIMenuFrame* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->btnSound->icon_sound_open->visible());
  EXPECT_TRUE(menu->btnSound->icon_sound_close->visible());
}

TEST_F(MenuTest, ColourPageFollowsTheGameBeingPlayed) {
  struct Case {
    std::function<int()> currentGame;  // null: no game selection installed
    const char* page;
  };
  const std::vector<Case> cases = {
      {nullptr, "blue"},
      {[] { return MenuWindow::kGameOneLine; }, "green"},
      {[] { return MenuWindow::kGameColorFill; }, "red"},
      {[] { return MenuWindow::kGamePlumber; }, "plumber"},
      {[] { return 0; }, "blue"},
      {[] { return 24; }, "blue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // Set before the open, since the page is read from the freshly opened menu. An empty function,
    // 0 and 24 all lead to the blue page.
    FlowHooks::currentGame = c.currentGame;
    UIMenuFrame* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(PageOf(menu->frmBg->ctrlState), c.page);
    // The frame and the five buttons each have their own controller, so each is checked; the name
    // in the message tells which one fell behind.
    for (UIBtnMenuSelect* b : {menu->btnResume, menu->btnHelp, menu->btnSound, menu->btnLevelSelect, menu->btnHome})
      EXPECT_EQ(PageOf(b->btnSelect->colorType), c.page) << b->name;
    WindowManager::Close(WindowId::MENU);
  }
}

TEST_F(MenuTest, LevelSelectAndHomeCloseEveryWindowBeforeNavigating) {
  struct Case {
    const char* button;
    bool levelSelect;
  };
  for (const Case& c : {Case{"btnLevelSelect", true}, Case{"btnHome", false}}) {
    SCOPED_TRACE(c.button);
    std::vector<std::string> calls;
    // Starts at the failing value; only a hook call that finds no window open turns it false.
    bool windowsLeft = true;
    FlowHooks::openGameStage = [&](int mode, int game) {
      windowsLeft = WindowManager::HasWindowOpened();
      calls.push_back("stage " + std::to_string(mode) + " " + std::to_string(game));
    };
    FlowHooks::goToLobby = [&] {
      windowsLeft = WindowManager::HasWindowOpened();
      calls.push_back("lobby");
    };
    // Puts a second window under the menu, so that closing just the menu would leave windowsLeft
    // true.
    Game::ShowConfirmWindow("behind the menu", nullptr);
    UIMenuFrame* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(WindowManager::Opened(WindowId::CONFIRM));
    menu->GetChild(c.button)->FireClick();
    // Comparing the whole vector also shows that one hook ran, once, and the other did not. For
    // level select the arguments 15 and 23 give "stage 15 23".
    EXPECT_EQ(calls, std::vector<std::string>{c.levelSelect ? "stage 15 23" : "lobby"});
    EXPECT_FALSE(windowsLeft);
    EXPECT_EQ(closes, 1);
    // The next pass expects exactly one close again.
    closes = 0;
  }
}

TEST_F(MenuTest, NavigationWithoutTheLobbyWarnsAndStillCloses) {
  UIMenuFrame* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  // Created after the menu has opened, so the warning it finds comes from the click.
  platform::LogCapture cap;
  menu->btnHome->FireClick();
  EXPECT_TRUE(cap.Contains("goToLobby", platform::LogLevel::Warning));
  EXPECT_FALSE(WindowManager::HasWindowOpened());
}

}  // namespace
}  // namespace game::test
