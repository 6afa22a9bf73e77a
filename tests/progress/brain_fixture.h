#pragma once
#include "support/meta_models_reset.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_start.h"
#include "lobby/lobby_test_support.h"
#include "lobby/lobby_window.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/testing/driver.h"
#include "progress/brain_model.h"
#include "progress/brain_render_quality.h"
#include "progress/brain_windows.h"
#include "progress/char_model.h"
#include "progress/npc_model.h"
#include "ui/Lobby/home_views.h"

namespace brain_test {

using game::BrainModel;
using game::BrainType;
using game::GameMode;
using game::GameName;

// One game of a test catalogue: its attribute and its passed stages per tier.
struct GamePasses {
  GameName game;
  BrainType brain;
  std::vector<int> passed;  // index = tier
  int tierStages = 1000;    // stages of every tier
};

// The test catalogue of lobby_test_support with the given games' attributes and
// tiers; every other game trains LOGIC and has nothing passed.
inline platform::Json CatalogueWith(const std::vector<GamePasses>& games) {
  platform::Json cfg = lobby_test::Catalogue();
  for (const GamePasses& g : games) {
    platform::Json& brief = lobby_test::BriefOf(cfg, g.game);
    brief["brainType"] = static_cast<int>(g.brain);
    platform::Json tiers = platform::Json::array();
    for (size_t i = 0; i < g.passed.size(); ++i)
      tiers.push_back(lobby_test::Tier(static_cast<int>(i), g.tierStages));
    if (!g.passed.empty()) brief["arrInfos"] = tiers;
  }
  return cfg;
}

// Loads the catalogue and stores the passes.
inline game::LobbyModel& LoadPasses(const std::vector<GamePasses>& games) {
  auto& lobby = game::LobbyModel::inst();
  EXPECT_TRUE(lobby.InitGameCfg(platform::DumpJson(CatalogueWith(games))));
  for (const GamePasses& g : games)
    for (size_t i = 0; i < g.passed.size(); ++i)
      lobby.SavePassStageNum(g.game, static_cast<GameMode>(i), g.passed[i], true);
  return lobby;
}

// Names for the ranking, straight into the model (no resource load).
inline void GiveNames(int count) {
  std::vector<game::NpcData> names;
  for (int i = 0; i < count; ++i) names.push_back(game::NpcData{"Npc" + std::to_string(i)});
  game::NpcModel::inst().arrNpcData = std::move(names);
}

// Fresh in-memory store, models and anti-aliasing level; English texts.
class BrainTest : public lobby_test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    Forget();
    game::LangueModel::inst().ChangeLangue("en_US");
    game::LangueModel::inst().Init();
    platform::Random::Seed(7);
  }
  void TearDown() override {
    Forget();
    gui::UIPackage::SetStringSource(nullptr);
    LobbyTest::TearDown();
  }
  static void Forget() {
    BrainModel::ResetInstance();
    game::NpcModel::ResetInstance();
    game::RenderQuality::SetAntiAliasing(0);
  }
};

// A headless stage with the Common, Lobby and Brain packages and their windows.
class BrainWindowTest : public BrainTest {
 protected:
  void SetUp() override {
    BrainTest::SetUp();
    Clean();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"Lobby", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("Lobby"));
    gui::Stage::Install(driver_->app());
    game::CharModel::inst();  // owns the theme from here on
    game::RegisterFrameworkWindows();
    game::RegisterHomeWindows();
    game::RegisterBrainWindows();
    game::WinTool::RegisteWindows();
  }
  void TearDown() override {
    Clean();
    gui::Stage::Uninstall();
    driver_.reset();
    BrainTest::TearDown();
  }
  static void Clean() {
    test_support::ResetWindowLayer();
    game::TimeManager::ClearInvoke();
    game::HomeServices::Clear();
    game::LobbyStartServices::Clear();
  }

  static void SetTheme(game::GameTheme theme) { game::CharModel::inst().gameTheme = theme; }

  // Opens a window and lets its show settle.
  template <class W>
  W* Open(game::WindowId id, game::WindowArgs args = {}) {
    game::WindowManager::Open(id, nullptr, std::move(args));
    driver_->StepSeconds(0.1f);
    return dynamic_cast<W*>(game::WindowManager::Get(id));
  }

  std::unique_ptr<platform::HeadlessDriver> driver_;
};

}  // namespace brain_test
