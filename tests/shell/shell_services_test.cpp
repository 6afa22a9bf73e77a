/*
 * Checks the rating prompt and the video ads on their own, then checks that RegisterShellServices
 * connects the framework, lobby and profile hooks to the shell's singletons. Those hooks and
 * singletons are shared by the whole process, so the fixtures reset them on both sides of each
 * test. In the registered tests a call enters through a hook and its effect is read from Prefs or
 * from the singleton behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/startup/startup_hooks.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/window_extend.h"
#include "lobby/lobby_services.h"
#include "lobby/prefs_def.h"
#include "platform/sdk/analytics.h"
#include "progress/char_model.h"
#include "shell/ads.h"
#include "shell/my_rate.h"
#include "shell/notification_center.h"
#include "shell/remote_save_manager.h"
#include "shell/rmt_cfg.h"
#include "shell/shell_services.h"
#include "shell_fixture.h"

namespace game {
namespace {

using platform::Prefs;

class SeamsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MyRate::GetInstance().Reset();
    AdsAll::Instance().Reset();
    MyRate::networkReachable = nullptr;
    AdsAll::showTips = nullptr;
  }
  void TearDown() override {
    // Tests store lambdas that refer to their own locals here, so both hooks are dropped before
    // the next test can call them.
    MyRate::networkReachable = nullptr;
    AdsAll::showTips = nullptr;
    ShellTest::TearDown();
  }
};

struct RateCase {
  const char* name;
  // 0 allows the prompt; the case with 1 stands for a player who declined.
  int stored;
  bool online;
  bool shows;
};
class RateTest : public SeamsTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTest, PromptShowsOncePerRunWhileAllowedAndOnline) {
  const auto& c = GetParam();
  MyRate::Set_isRate(c.stored);
  MyRate::networkReachable = [&] { return c.online; };
  std::vector<std::string> events;
  auto token = platform::Analytics::Subscribe(
      [&](const platform::Analytics::Event& e) { events.push_back(e.name + "/" + e.param + "/" + e.value); });
  auto& rate = MyRate::GetInstance();
  EXPECT_EQ(rate.Show(), c.shows);
  // A second call gives false in every case: after a prompt because it shows once per run,
  // otherwise because the same condition still blocks it.
  EXPECT_FALSE(rate.Show());
  // The subscriber appends to a local vector, so it has to be removed before that vector is
  // destroyed.
  platform::Analytics::Unsubscribe(token);
  EXPECT_EQ(events, c.shows ? std::vector<std::string>{"Rate/rate/Show"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, RateTest,
                         ::testing::Values(RateCase{"allowedOnline", 0, true, true},
                                           RateCase{"allowedOffline", 0, false, false},
                                           RateCase{"declined", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeamsTest, RateFlagLivesInItsPreference) {
  MyRate::Set_isRate(3);
  EXPECT_EQ(Prefs::GetInt("_isRate"), 3);
  // Written behind the class's back: the getter must read the preference itself and not a copy
  // kept from Set_isRate.
  Prefs::SetInt("_isRate", 5);
  EXPECT_EQ(MyRate::_isRate(), 5);
}

TEST_F(SeamsTest, VideoIsNeverShownAndRequestsArePaced) {
  std::vector<std::string> tips;
  AdsAll::showTips = [&](const std::string& t, float s) { tips.push_back(t + " " + std::to_string(int(s))); };
  auto& ads = AdsAll::Instance();
  EXPECT_FALSE(ads.ShowVideo());
  // The tip text and its duration, 2 seconds, are joined into one string for the comparison.
  EXPECT_EQ(tips, (std::vector<std::string>{"No Video available! Check Wifi 2"}));
  EXPECT_EQ(ads.videoRequests(), 1);
  // Requests are held back for about five seconds: at 4.9 s the count is still 1, and at 5.1 s in
  // total a new request goes through.
  ads.Update(4.9f);
  EXPECT_FALSE(ads.CheckVideoAvailable());
  EXPECT_EQ(ads.videoRequests(), 1);
  ads.Update(0.2f);
  ads.RequestVideo();
  EXPECT_EQ(ads.videoRequests(), 2);
}

class RegisteredTest : public SeamsTest {
 protected:
  void SetUp() override {
    SeamsTest::SetUp();
    StartupHooks::Reset();
    FlowHooks::Clear();
    LobbyServices::Clear();
    CharRemoteMirror::Reset();
    WindowDeviceHooks::hasBangs = nullptr;
    RemoteSaveManager::inst().Reset();
    RmtCfg::inst().Reset();
    // Has to come last, because the resets above would remove the hooks it installs.
    RegisterShellServices();
  }
  void TearDown() override {
    // Shut down first, while the services it may have been connected to are still registered.
    NotificationCenter::inst().Shutdown();
    StartupHooks::Reset();
    FlowHooks::Clear();
    LobbyServices::Clear();
    CharRemoteMirror::Reset();
    WindowDeviceHooks::hasBangs = nullptr;
    RemoteSaveManager::inst().Reset();
    // Registration leaves a local progress on this singleton, and it must not carry over into
    // other tests.
    RemoteSaveManager::inst().SetLocalProgress(nullptr);
    RmtCfg::inst().Reset();
    SeamsTest::TearDown();
  }
};

TEST_F(RegisteredTest, FrameworkHooksReachTheShell) {
  // Stops the test here if the hook is missing, since calling an empty function would throw.
  ASSERT_TRUE(WindowDeviceHooks::hasBangs);
  EXPECT_FALSE(WindowDeviceHooks::hasBangs());

  MyRate::Set_isRate(1);
  StartupHooks::Run(StartupHooks::resetRatePrompt);
  EXPECT_EQ(MyRate::_isRate(), 0);

  Prefs::SetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, 1);
  // Init comes before the check because it loads the switch stored above; with the switch on, the
  // check then stores the current time.
  StartupHooks::Run(StartupHooks::notificationInit);
  StartupHooks::Run(StartupHooks::notificationCheck);
  EXPECT_EQ(Prefs::GetString(PrefsDef::LAST_NOTI_NEW_GAME_UTC), std::to_string(now_));
  FlowHooks::SwitchNotification();
  EXPECT_EQ(Prefs::GetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, -1), 0);
  FlowHooks::SwitchNotification();
  EXPECT_TRUE(NotificationCenter::inst().openLocalNotification());
}

TEST_F(RegisteredTest, LobbyAndProfileMirrorThroughTheShell) {
  ASSERT_EQ(RmtCfg::inst().SetFetchedText(R"({"Lb_Game_Order": "12,9"})"), 1);
  EXPECT_EQ(LobbyServices::RemoteGameOrder(), (std::vector<int>{12, 9}));

  LobbyServices::SaveModeUnlockCountRemote(GameName::FLOW, GameMode::HARD, 2);
  LobbyServices::SaveStageRecordRemote(GameName::PLUMBER, {1, 4, 0});
  ASSERT_TRUE(CharRemoteMirror::saveGold);
  // No timer update runs in this test, so everything mirrored here stays pending and can be
  // inspected without a flush emptying it.
  CharRemoteMirror::saveGold(75);
  // A reference to the manager's own data, not a snapshot.
  auto& pending = RemoteSaveManager::inst().GetDicForSave();
  EXPECT_EQ(pending.value("/gold", -1), 75);
  EXPECT_TRUE(pending.contains("/Plumber/1_4"));
  EXPECT_EQ(pending["/unlockedInfo/FLOW_HARD"].value("unlockCount", -1), 2);
  LobbyServices::DeleteStageRecordRemote(GameName::PLUMBER, 1, 4);
  // The record was still pending, so deleting it takes its path out again.
  EXPECT_FALSE(RemoteSaveManager::inst().GetDicForSave().contains("/Plumber/1_4"));
  EXPECT_NE(RemoteSaveManager::inst().localProgress(), nullptr);
}

}  // namespace
}  // namespace game
