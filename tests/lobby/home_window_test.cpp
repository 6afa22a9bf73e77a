// The lobby window, its frame and the home page's bar and level badge.
#include <gtest/gtest.h>

#include "home_fixture.h"
#include "lobby/prefs_def.h"
#include "platform/core/preferences.h"
#include "platform/gui/controller.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/package_checker.h"

namespace home_test {
namespace {

using game::WindowId;
using game::WindowManager;

TEST_F(HomeTest, ViewsBindWhatTheShippedPackageHas) {
  // The declarations are kept across tests, so they are cleared before, to check only the home
  // views, and after, to leave none behind for other tests.
  gui::PackageChecker::ClearDeclarations();
  game::DeclareHomeBindings();
  EXPECT_DECLARED_PACKAGES_BIND();
  gui::PackageChecker::ClearDeclarations();
}

TEST_F(HomeTest, EachShowingAnnouncesItselfOnceOnScreenAndTheMenuFollowsTheWindow) {
  std::vector<bool> menu;
  game::LobbyWindowServices::showMyMenu = [&](bool show) { menu.push_back(show); };
  int shows = 0;
  bool onScreenAtShow = false;
  const auto token = game::Message::AddListener(game::MsgType::LOBBY_SHOW, [&] {
    ++shows;
    // Looks at the window inside the handler, because the rule is about order: the message may
    // only be sent once the window is on the stage.
    gui::GObject* win = WindowManager::Get(WindowId::LOBBY);
    onScreenAtShow = win && win->onStage();
  });
  WindowManager::Open(WindowId::LOBBY);
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(onScreenAtShow);
  WindowManager::Close(WindowId::LOBBY);
  // Finishes the disposal of the closed window before it is opened again, so the second opening
  // does not overlap with leftovers of the first.
  gui::FlushDisposed();
  WindowManager::Open(WindowId::LOBBY);
  EXPECT_EQ(shows, 2);
  // Opening, closing and opening again give show, hide, show. The comparison comes before Clear,
  // whose closing could add another entry.
  EXPECT_EQ(menu, (std::vector<bool>{true, false, true}));
  game::Message::RemoveListener(game::MsgType::LOBBY_SHOW, token);
  // The windows are cleared while the menu function is still set and its local vector still lives;
  // the function is unset only after that.
  WindowManager::Clear();
  game::LobbyWindowServices::showMyMenu = nullptr;
}

TEST_F(HomeTest, TouchesOnTheLobbyFrameReachNoneOfItsChildren) {
  WindowManager::Open(WindowId::LOBBY);
  auto* win = dynamic_cast<game::LobbyWindow*>(WindowManager::Get(WindowId::LOBBY));
  ASSERT_NE(win, nullptr);
  ASSERT_NE(win->uiPanel(), nullptr);
  // The state bar's main button and a card area of the home page.
  for (platform::Vec2 p : {platform::Vec2{80, 1060}, platform::Vec2{160, 400}, platform::Vec2{60, 260}}) {
    gui::GObject* hit = gui::GRoot::inst().HitTestStage(p);
    // Climbs from the object hit to the root. Finding the panel on the way means that it or a
    // descendant took the touch; a touch that hits nothing passes.
    for (gui::GObject* o = hit; o; o = o->parent())
      EXPECT_NE(o, win->uiPanel()) << "a touch at " << p.x << "," << p.y << " reached the lobby frame";
  }
}

TEST_F(HomeTest, TheFrameReportsReadyServicesAndQuitsOnlyOnAQuickSecondBack) {
  auto frame = game::UIGameLobbyFrame::CreateInstance();
  ASSERT_NE(frame, nullptr);
  MessageCounter ready(game::MsgType::THIRD_INITILIZED);
  game::Message::Send(game::MsgType::THIRD_DEPENDENCES_OVER);
  EXPECT_EQ(ready.count, 1);

  int quits = 0;
  game::UIGameLobbyFrame::quitApplication = [&] { ++quits; };
  // The time is passed in, so no real clock is involved. The second press comes 0.5 s after the
  // first and is too late, but it starts a new wait: the third follows it by 0.2 s and quits,
  // though it is 0.7 s after the first.
  frame->OnBackMenuClick(10.0);
  EXPECT_EQ(quits, 0);
  frame->OnBackMenuClick(10.5);
  EXPECT_EQ(quits, 0);
  frame->OnBackMenuClick(10.7);
  EXPECT_EQ(quits, 1);
  // A disposed frame must have dropped its listener, so the message sent next leaves the count at
  // 1.
  frame->Dispose();
  game::Message::Send(game::MsgType::THIRD_DEPENDENCES_OVER);
  EXPECT_EQ(ready.count, 1);
}

TEST_F(HomeTest, AStateButtonAlreadyCurrentDoesNothing) {
  auto bar = game::UILobbyStateBtnFrame::CreateInstance();
  ASSERT_NE(bar, nullptr);
  // The settings window is the witness: a state button that acts closes it, one that is already
  // current leaves it open.
  WindowManager::Open(WindowId::SETTING);
  ASSERT_TRUE(WindowManager::Opened(WindowId::SETTING));
  // Index 1 is the selected page; the test relies on the main button being current in a new bar.
  ASSERT_EQ(bar->btnMain->ctrlSelect->selectedIndex(), 1);
  bar->btnMain->FireClick();
  EXPECT_TRUE(WindowManager::Opened(WindowId::SETTING)) << "a current state button closed a window";
  // Another state closes the settings (and would open its own).
  bar->btnMain->ctrlSelect->SetSelectedIndex(0);
  bar->btnMain->FireClick();
  EXPECT_FALSE(WindowManager::Opened(WindowId::SETTING));
}

TEST_F(HomeTest, TheBrainMarkShowsForABrainTotalUntilTheButtonWasPressed) {
  struct Case {
    int total;
    bool pressedBefore;
    bool shown;
  };
  // The mark needs both a brain total above 0 and no earlier press. The press is remembered as a
  // stored 0; a missing key means not pressed yet.
  for (const Case c : {Case{0, false, false}, Case{3, false, true}, Case{3, true, false}}) {
    SCOPED_TRACE(std::to_string(c.total) + (c.pressedBefore ? " pressed" : ""));
    platform::Prefs::DeleteKey(game::PrefsDef::SHOW_BRAIN_TIP);
    if (c.pressedBefore) platform::Prefs::SetInt(game::PrefsDef::SHOW_BRAIN_TIP, 0);
    // The total is copied into the function, which stays installed after the loop variable is gone
    // and still answers 3 below.
    game::HomeServices::totalBrainValue = [total = c.total] { return total; };
    auto bar = game::UILobbyStateBtnFrame::CreateInstance();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->btnBrain->imgTip->visible(), c.shown);
    bar->Dispose();
  }
  // Pressing the brain button hides the mark for good.
  auto bar = game::UILobbyStateBtnFrame::CreateInstance();
  platform::Prefs::DeleteKey(game::PrefsDef::SHOW_BRAIN_TIP);
  // The bar was created while the last round's 0 was still stored, so its mark is hidden. After
  // the key is deleted it must read the preference again.
  bar->RefreshBrain();
  ASSERT_TRUE(bar->btnBrain->imgTip->visible());
  bar->btnBrain->FireClick();
  EXPECT_FALSE(bar->btnBrain->imgTip->visible());
  auto again = game::UILobbyStateBtnFrame::CreateInstance();
  // A new bar hides the mark as well, which shows that the press was stored and not just applied
  // to the first bar.
  EXPECT_FALSE(again->btnBrain->imgTip->visible());
}

TEST_F(HomeTest, TheMissionMarkFollowsTheRewardMissionsAndTheButtonIsHidden) {
  bool reward = false;
  game::HomeServices::hasRewardMission = [&] { return reward; };
  auto bar = game::UILobbyStateBtnFrame::CreateInstance();
  EXPECT_FALSE(bar->btnMission->visible());
  EXPECT_FALSE(bar->btnMission->imgReward->visible());
  reward = true;
  // Changing the answer of the service notifies nobody; the bar asks again only when a mission
  // message arrives.
  game::Message::Send(game::MsgType::MISSION_STAGE_UPDATE);
  EXPECT_TRUE(bar->btnMission->imgReward->visible());
  bar->Dispose();
  reward = false;
  game::Message::Send(game::MsgType::MISSION_CHECK_COUNT_UPDATE);  // no listener left to reach a disposed bar
}

TEST_F(HomeTest, TheLevelBadgeShowsLevelAndExperience) {
  auto& chr = game::CharModel::inst();
  // Levels 2 and 3 and their table rows are used below.
  ASSERT_GT(chr.maxLevel, 2);
  chr.level = 2;
  // Zero experience is a case of its own: the fill is hidden, not just drawn with no width.
  chr.exp = 0;
  auto badge = game::UILevelCom::CreateInstance();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->lblLv->text(), "2");
  EXPECT_FALSE(badge->pgExp->bar->visible()) << "no experience, yet the bar's fill shows";
  chr.exp = 7;
  EXPECT_TRUE(badge->pgExp->bar->visible());
  // From here on the badge follows each assignment by itself. Its value is the experience within
  // the level, its maximum the row of the current level, so the maximum changes with level 3.
  EXPECT_EQ(badge->pgExp->value(), 7);
  EXPECT_EQ(badge->pgExp->max(), chr.LevelRow(2)->exp);
  chr.level = 3;
  EXPECT_EQ(badge->lblLv->text(), "3");
  EXPECT_EQ(badge->pgExp->max(), chr.LevelRow(3)->exp);
}

TEST_F(HomeTest, ThemedHomeViewsShowTheNightPageAtOnceAndFollowChanges) {
  // Set before the views exist, so they miss the change event and must read the theme when they
  // are created.
  game::CharModel::inst().gameTheme = game::GameTheme::NIGHT;
  auto bar = game::UILobbyStateBtnFrame::CreateInstance();
  auto home = game::UIHomePageFrame::CreateInstance();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(home, nullptr);
  const std::vector<gui::Controller*> themed{bar->ctrlTheme, bar->btnMain->ctrlTheme, bar->btnBrain->ctrlTheme,
                                             bar->btnSetting->ctrlTheme, bar->btnLogin->ctrlTheme, home->ctrlTheme};
  for (auto* c : themed) EXPECT_EQ(Page(c), "NIGHT");
  game::CharModel::inst().gameTheme = game::GameTheme::CHRISTMAS;
  for (auto* c : themed) EXPECT_EQ(Page(c), "CHRISTMAS");
}

}  // namespace
}  // namespace home_test
