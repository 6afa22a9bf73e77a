#pragma once
#include "support/meta_models_reset.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/framework_windows.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/lobby_start.h"
#include "lobby/lobby_utils.h"
#include "lobby/lobby_window.h"
#include "lobby/lobby_test_support.h"
#include "platform/gui/controller.h"
#include "platform/gui/gobject.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/testing/driver.h"
#include "ui/Lobby/home_views.h"

namespace home_test {

// A headless stage with the "Common" and "Lobby" packages and their windows, fresh
// models in a fresh store, the catalogue of lobby_test_support, and every seam unset.
class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clean();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"Lobby", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("Lobby"));
    gui::Stage::Install(driver_->app());
    FreshModels();
    game::CharModel::inst();  // owns the theme from here on
    game::RegisterFrameworkWindows();
    game::RegisterHomeWindows();
    game::WinTool::RegisteWindows();
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Lobby"), nullptr);
  }
  void TearDown() override {
    Clean();
    gui::Stage::Uninstall();
    driver_.reset();
  }
  static void Clean() {
    test_support::ResetWindowLayer();
    game::TimeManager::ClearInvoke();
    game::HomeServices::Clear();
    game::LobbyWindowServices::showMyMenu = nullptr;
    game::LobbyStartServices::Clear();
    game::LobbyStart::LobbySceneExtras = nullptr;
    game::UIGameLobbyFrame::quitApplication = nullptr;
    FreshModels();
  }
  static void FreshModels() { test_support::ResetMetaModels(); }
  static game::LobbyModel& Load(const platform::Json& cfg) {
    auto& m = game::LobbyModel::inst();
    EXPECT_TRUE(m.InitGameCfg(platform::DumpJson(cfg)));
    return m;
  }
  // Advances the frame timers by `seconds`.
  static void Tick(float seconds) { game::TimeManager::Update(seconds); }

  std::unique_ptr<platform::HeadlessDriver> driver_;
};

// The page of a controller, or "<none>" without one.
inline std::string Page(const gui::Controller* c) { return c ? c->selectedPage() : "<none>"; }

// Counts the sends of one bus message while it lives.
class MessageCounter {
 public:
  explicit MessageCounter(game::MsgType key) : key_(key) {
    token_ = game::Message::AddListener(key, [this] { ++count; });
  }
  ~MessageCounter() { game::Message::RemoveListener(key_, token_); }
  int count = 0;

 private:
  game::MsgType key_;
  game::ListenerToken token_ = 0;
};

}  // namespace home_test
