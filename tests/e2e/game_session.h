#pragma once
#include "support/meta_models_reset.h"
#include "support/test_kinds.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <memory>

#include "app/registry.h"
#include "app/scenes.h"
#include "framework/core/theme_source.h"
#include "framework/startup/privacy_popup.h"
#include "framework/startup/startup_hooks.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "lobby/test_game.h"
#include "lobby/top_bar.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/core/world.h"
#include "platform/testing/driver.h"

namespace e2e {

// The whole game booted headless, as the program boots it. Process-wide
// registrations are forgotten first, so every test starts like a fresh process.
class GameSession {
 public:
  explicit GameSession(platform::HeadlessDriver::Options options = {}) {
    ForgetProcessState();
    driver_ = platform::HeadlessDriver::Create(options);
    if (!driver_) return;
    RegisterGame();
    app::RegisterScenes(driver_->app().world());
  }
  ~GameSession() {
    if (driver_) driver_->app().Shutdown();
    driver_.reset();
    ForgetProcessState();
  }

  bool Boot(const std::string& scene = "Preload") { return driver_ && driver_->Boot(scene); }
  platform::HeadlessDriver& driver() { return *driver_; }
  // Steps until `done` holds, at most `maxFrames`; true when it held.
  template <class F>
  bool StepUntil(F done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      driver_->Step();
    }
    return done();
  }

  // Boots to the lobby with the start-up cover gone and the first-start privacy
  // note accepted.
  bool BootToLobby() {
    if (!Boot()) return false;
    if (!StepUntil([] { return platform::SceneManager::ActiveSceneName() == "Lobby"; })) return false;
    driver_->StepSeconds(1.1f);
    for (auto* popup : platform::GameObject::FindObjectsOfType<game::PrivacyPopup>()) popup->Accept();
    driver_->Step();
    return !game::WindowManager::Opened(game::WindowId::PRELOAD);
  }

  // What the program registers, and the kinds built for the checks alone after it.
  static void RegisterGame() {
    app::RegisterGame();
    test_support::RegisterTestKinds();
  }

  static void ForgetProcessState() {
    game::ClearTestGames();
    test_support::ResetWindowLayer();
    game::StartupHooks::Reset();
    game::LobbyUtils::LeaveLevel();
    game::TopBar::Reset();
    test_support::ResetMetaModels();
  }

 private:
  std::unique_ptr<platform::HeadlessDriver> driver_;
};

}  // namespace e2e
