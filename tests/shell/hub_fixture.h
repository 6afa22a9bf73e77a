#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/window/window_manager.h"
#include "lobby/game_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_test_support.h"
#include "platform/gui/groot.h"
#include "platform/scene/graphics.h"
#include "platform/scene/controls.h"
#include "platform/scene/rect_transform.h"
#include "platform/testing/driver.h"
#include "shell/ads.h"
#include "shell/hub/my_main_all.h"

// A booted "Lobby" scene holding the hub, over a test catalogue (two 10-stage tiers
// per game) in lobby order ONE_LINE, COLOR_FILL, PLUMBER.
class HubTest : public lobby_test::LobbyTest {
 protected:
  void SetUp() override {
    lobby_test::LobbyTest::SetUp();
    StartFresh();
  }
  // Everything anew: models, hooks and a booted application (for table rows too).
  void StartFresh() {
    driver.reset();
    hub = nullptr;
    Fresh();
    game::WindowManager::Clear();
    game::MyMainAll::hooks = {};
    game::AdsAll::Instance().Reset();
    gui::GRoot::inst().Reset();
    driver = platform::HeadlessDriver::Create();
    ASSERT_NE(driver, nullptr);
    driver->RegisterScene({"Lobby", [] { game::AddHubToScene(); }, {}});
    driver->RegisterScene({"Empty", [] {}, {}});
    Load(cfg);
    game::LobbyModel::inst().arrGameShowOrder =
        std::vector<game::GameName>{game::GameName::ONE_LINE, game::GameName::COLOR_FILL, game::GameName::PLUMBER};
  }
  void TearDown() override {
    driver.reset();
    game::WindowManager::Clear();
    gui::GRoot::inst().Reset();
    game::MyMainAll::hooks = {};
    game::AdsAll::showTips = nullptr;
    game::AdsAll::Instance().Reset();
    lobby_test::LobbyTest::TearDown();
  }

  void BootLobby() {
    ASSERT_TRUE(driver->Boot("Lobby"));
    driver->Step();
    hub = game::MyMainAll::Instance();
    ASSERT_NE(hub, nullptr);
  }

  // A button of the hub by its path under the hub object.
  platform::ui::Button* HubButton(const std::string& path) const {
    platform::Transform* t = hub->gameObject()->transform().Find(path);
    return t ? t->gameObject()->GetComponent<platform::ui::Button>() : nullptr;
  }
  // The design-space centre of a hub object.
  platform::Vec2 CentreOf(const std::string& path) const {
    platform::Transform* t = hub->gameObject()->transform().Find(path);
    platform::Rect r = platform::ui::RectTransform::Of(t->gameObject())->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  platform::Json cfg = lobby_test::Catalogue();
  std::unique_ptr<platform::HeadlessDriver> driver;
  game::MyMainAll* hub = nullptr;
};
