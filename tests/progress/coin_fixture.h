#pragma once
#include "support/meta_models_reset.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/prefs_def.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/testing/driver.h"
#include "platform/tween/tween.h"
#include "progress/char_model.h"
#include "progress/coin_ledger.h"
#include "progress/coin_windows.h"
#include "progress/hint_button.h"
#include "shell/notification_center.h"
#include "ui/Lobby/coin_views.h"

namespace coin_test {

using game::WindowId;
using game::WindowManager;

// Fresh in-memory preferences and profile, the shipped packages with the framework's
// dialogs and the coin windows registered, English texts.
class CoinTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gfx::RegisterImageLoaders();
    audio::RegisterAudioLoaders();
    audio::AudioSystem::Instance().Init(true);
  }

  void SetUp() override {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    platform::Preferences::Current().Close();
    platform::Preferences::Current().OpenInMemory();
    Clean();
    game::RegisterFrameworkWindows();
    game::RegisterCoinWindows();
    game::WinTool::RegisteWindows();
    // The profile owns the theme from the start, as after the game's registration.
    Profile().InstallThemeOwner();
  }

  void TearDown() override {
    Clean();
    platform::Preferences::Current().Close();
  }

  static void Clean() {
    test_support::ResetWindowLayer();
    game::TimeManager::ClearInvoke();
    tween::Tweens::KillAll(false);
    test_support::ResetMetaModels();
    game::NotificationCenter::inst().setShowTips(false);
    game::HintButton::countMission = &game::MissionManager::AddCheckCount;
    game::LangueModel::inst().ChangeLangue("en_US");
    game::LangueModel::inst().Init();
  }

  // Frame time for the game timers, the toolkit's timers and the tweens. `scaled`
  // false runs the game clock paused (only unscaled time passes).
  static void Step(float seconds, bool scaled = true, float frame = 1.0f / 60) {
    for (float t = 0; t < seconds - 1e-4f; t += frame) {
      game::TimeManager::Update(frame);
      tween::Tweens::Update(scaled ? frame : 0.0f, frame);
      gui::Stage::Tick(frame);
    }
  }

  template <class W>
  static W* Get(WindowId id) {
    return dynamic_cast<W*>(WindowManager::Get(id));
  }
  static bool IsOpen(WindowId id) { return WindowManager::Opened(id) || WindowManager::Opening(id); }

  static game::CharModel& Profile() { return game::CharModel::inst(); }
  static void SetGold(int gold) {
    Profile().gold = gold;
    Profile().GoldChangeHandle(false);
  }
  static void SetFreeTipsUsed(int used) { platform::Prefs::SetInt("freeTipsUsedCnt", used); }

  static game::CoinAchieveWindow* OpenPayout(int coins, std::optional<std::function<void()>> callback = std::nullopt) {
    game::WindowArgs args{coins, game::ObtainType::OT_MISSION_REWARD};
    if (callback) args.push_back(*callback);
    WindowManager::Open(WindowId::COIN_ACHIEVE, nullptr, args);
    return Get<game::CoinAchieveWindow>(WindowId::COIN_ACHIEVE);
  }
  static std::string Shown(game::CoinAchieveWindow* w) {
    return w && w->_frmAchieve && w->_frmAchieve->txtContent ? w->_frmAchieve->txtContent->text() : "";
  }
  // The pay-outs the store holds as not paid yet.
  static game::CoinLedger Ledger() {
    auto l = game::ParseCoinLedger(platform::Prefs::GetString(game::PrefsDef::PENDING_COIN_ACHIEVE, "{}"));
    return l ? *l : game::CoinLedger{};
  }
};

// The same with a headless application drawing the stage, for screenshots. Shots go
// to PC_SHOT_DIR when it is set.
class CoinShotTest : public CoinTest {
 protected:
  void SetUp() override {
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"ui", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("ui"));
    gui::Stage::Install(driver_->app());
    CoinTest::SetUp();
  }
  void TearDown() override {
    CoinTest::TearDown();
    gui::Stage::Uninstall();
    driver_.reset();
  }

  // A plain ground so the shot shows the view, not what the last test left.
  static void Ground(float w, float h, uint32_t rgb) {
    auto ground = gui::GObject::Create<gui::GGraph>();
    ground->DrawRect(w, h, 0, gui::Color::Black(), gui::Color::Rgb(rgb));
    gui::GRoot::inst().AddChild(ground);
  }

  std::shared_ptr<gfx::Image> Shot(const std::string& name) {
    if (const char* dir = std::getenv("PC_SHOT_DIR"))
      driver_->Screenshot(std::filesystem::path(dir) / (name + ".png"));
    return driver_->Capture();
  }

  std::unique_ptr<platform::HeadlessDriver> driver_;
};

}  // namespace coin_test
