/*
 * Opens the settings window and works its bars, checking that each shows the state held elsewhere:
 * mute in SoundTool, language, theme, and the messages for notification and rating. State is set
 * before the open when the first display matters, and changed afterwards when the refresh matters.
 * The last test closes the window and counts the listeners left on all these sources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/char_event.h"
#include "framework/core/message.h"
#include "framework/langue/game_text.h"
#include "framework/ui/common_ui_fixture.h"
#include "framework/window/menu_window.h"
#include "framework/window/setting_window.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"

namespace game::test {
namespace {

class SettingTest : public CommonUiTest {
 protected:
  static SettingWindow* Setting() { return dynamic_cast<SettingWindow*>(WindowManager::Get(WindowId::SETTING)); }
  // Opens the window and hands back the frame holding the bars, or null if a step on the way
  // failed.
  static UISettingBtnFrame* OpenBars() {
    WindowManager::Open(WindowId::SETTING);
    SettingWindow* w = Setting();
    return w && w->uiPanel ? w->uiPanel->frmBtn : nullptr;
  }
};

TEST_F(SettingTest, ShowsTheTitleTheLanguageAndNoBackButtonOverTheCoinBackground) {
  // Has to be in place before the open, which sizes the strips. With a notch the background's
  // strip takes the height of 60 and the window's own strip collapses to 0, so the space is not
  // reserved twice.
  WindowDeviceHooks::hasBangs = [] { return true; };
  UISettingBtnFrame* bars = OpenBars();
  ASSERT_NE(bars, nullptr);
  SettingWindow* w = Setting();
  UICoinBackModalBG* bg = w->modalBG();
  ASSERT_NE(bg, nullptr);
  // Index 0 puts the background beneath the other children of the content.
  EXPECT_EQ(w->contentPane()->GetChildAt(0), bg);
  EXPECT_EQ(bg->txtTitle->text(), GameText::COMMON_8());
  EXPECT_FALSE(bg->btnBack->visible());
  EXPECT_FLOAT_EQ(bg->imgBangs->height(), 60.0f);
  EXPECT_FLOAT_EQ(w->uiPanel->imgBangs->height(), 0.0f);
  EXPECT_EQ(bars->barLangue->txtLangue->text(), "English");
  EXPECT_FLOAT_EQ(bg->width(), gui::GRoot::inst().width());
  EXPECT_FLOAT_EQ(bg->height(), gui::GRoot::inst().height());
}

TEST_F(SettingTest, SoundBarShowsOffWhenMutedAndOnAfterPressingItAsThePauseMenuDoes) {
  SoundTool::inst().SwitchMute();
  UISettingBtnFrame* bars = OpenBars();
  ASSERT_NE(bars, nullptr);
  // On these bars page 0 is off and page 1 is on.
  EXPECT_EQ(bars->barSound->ctrlState->selectedIndex(), 0);
  bars->barSound->btnSound->FireClick();
  EXPECT_FALSE(SoundTool::inst().IsMute());
  EXPECT_EQ(bars->barSound->ctrlState->selectedIndex(), 1);
  // The menu is a second view of the same SoundTool state, so it must agree with what the settings
  // bar has just changed.
  WindowManager::Open(WindowId::MENU);
  auto* menu = dynamic_cast<MenuWindow*>(WindowManager::Get(WindowId::MENU));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->frmMenu->btnSound->icon_sound_open->visible());
  EXPECT_FALSE(menu->frmMenu->btnSound->icon_sound_close->visible());
}

TEST_F(SettingTest, NotificationBarFlipsTheSwitchThroughTheHookYetKeepsShowingOn) {
  int stored = 1, switches = 0;
  FlowHooks::switchNotification = [&] {
    stored = 1 - stored;
    ++switches;
    // The replaced hook has to send this itself, because the bar refreshes on the message. The
    // value sent is false here, as stored goes from 1 to 0.
    Message::Send(MsgType::NOTIFICATION_SWITCH, stored == 1);
  };
  UISettingBtnFrame* bars = OpenBars();
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->barNotification->ctrlState->selectedIndex(), 1);
  // Forces the bar to off by hand. The 1 expected after the click then proves that a refresh took
  // place, and that it shows on although stored is 0.
  bars->barNotification->ctrlState->SetSelectedIndex(0);
  bars->barNotification->btnNotification->FireClick();
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(bars->barNotification->ctrlState->selectedIndex(), 1);
}

TEST_F(SettingTest, RateBarShowsOnAndAScoreRefreshKeepsIt) {
  UISettingBtnFrame* bars = OpenBars();
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->barRate->ctrlState->selectedIndex(), 1);
  // Moved away from on first, so that the message must bring it back for the check to hold.
  bars->barRate->ctrlState->SetSelectedIndex(0);
  Message::Send(MsgType::IS_SCORED, true);
  EXPECT_EQ(bars->barRate->ctrlState->selectedIndex(), 1);
  bars->barRate->btnRate->FireClick();
  bars->barInvite->btnInvite->FireClick();
  // Neither the rate nor the invite click opens a window: the settings window remains the single
  // one.
  EXPECT_EQ(gui::GRoot::inst().windows().size(), 1u);
}

TEST_F(SettingTest, LanguageBarOpensTheLanguageWindow) {
  UISettingBtnFrame* bars = OpenBars();
  ASSERT_NE(bars, nullptr);
  bars->barLangue->btnLangue->FireClick();
  EXPECT_TRUE(WindowManager::Opened(WindowId::LANGUE));
}

TEST_F(SettingTest, BarsAndBackgroundFollowTheThemeAndEveryListenerGoesWithTheWindow) {
  ThemeSource::SetTheme(GameTheme::NIGHT);
  UISettingBtnFrame* bars = OpenBars();
  ASSERT_NE(bars, nullptr);
  // These controllers belong to the open window, so they are read before the close further down.
  // The same pointers serve both themes, which shows that the existing bars change page without
  // being rebuilt.
  const std::vector<const gui::Controller*> pages = {
      bars->barLogin->ctrlTheme, bars->barSound->ctrlTheme,  bars->barInvite->ctrlTheme,
      bars->barRate->ctrlTheme,  bars->barLangue->ctrlTheme, bars->barNotification->ctrlTheme,
      Setting()->modalBG()->ctrlTheme};
  for (const gui::Controller* c : pages) EXPECT_EQ(PageOf(c), "NIGHT");
  ThemeSource::SetTheme(GameTheme::CHRISTMAS);
  for (const gui::Controller* c : pages) EXPECT_EQ(PageOf(c), "CHRISTMAS");

  WindowManager::Close(WindowId::SETTING);
  // Zero on each source means that the window took its listeners with it; one left behind could be
  // called for a closed window.
  EXPECT_EQ(ThemeSource::Model().ListenerCount(CharEvent::GAME_THEME_CHANGE), 0u);
  EXPECT_EQ(SoundTool::inst().ListenerCount(SoundEvent::MUTE_UPDATE), 0u);
  EXPECT_EQ(Message::ListenerCount(MsgType::IS_SCORED), 0u);
  EXPECT_EQ(Message::ListenerCount(MsgType::NOTIFICATION_SWITCH), 0u);
}

}  // namespace
}  // namespace game::test
