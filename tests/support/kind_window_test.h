#pragma once
// A puzzle kind's windows booted headless with the real packages: the framework's
// windows, the coin windows, the in-game top bar and the finish window, stand-ins for
// the lobby's screens, the kind's own registration, and a resource root of the test's
// own, searched before the shipped one, for the level files a test writes.
#include "support/meta_models_reset.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/finish_window.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_test_support.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "platform/audio/audio_system.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/roulette_model.h"
#include "playkit/top_bar.h"

namespace test_support {

class KindWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gfx::RegisterImageLoaders();
    audio::AudioSystem::Instance().Init(true);
  }

  void SetUp() override {
    Clean();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"Lobby", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("Lobby"));
    gui::Stage::Install(driver_->app());
    driver_->app().AddSystem([] { game::TimeManager::Update(platform::Time::deltaTime()); });

    std::mt19937_64 rng(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    root_ = std::filesystem::temp_directory_path() / ("pc-kind-" + std::to_string(rng()));
    std::filesystem::create_directories(root_);
    auto roots = platform::Resources::DefaultRoots();
    roots.insert(roots.begin(), root_);
    platform::Resources::Instance().SetRoots(roots);

    game::CharModel::inst();  // owns the theme from here on
    game::LangueModel::inst().ChangeLangue("en_US");
    game::LangueModel::inst().Init();
    ASSERT_TRUE(game::LobbyModel::inst().InitGameCfg(platform::DumpJson(lobby_test::Catalogue())));

    game::RegisterFrameworkWindows();
    game::RegisterCoinWindows();
    game::RegisterTopBarWindows();
    game::RegisterFinishWindows();
    std::vector<game::WinTool::Window> standIns;
    for (game::WindowId id : {game::WindowId::LOBBY, game::WindowId::LB_GAME_MODE, game::WindowId::LB_GAME_STAGE,
                              game::WindowId::ROULETTE3})
      standIns.push_back({id, game::WindowClass<StandIn>(), EmptyView(), true});
    game::WinTool::AddToPackage("Lobby", nullptr, standIns);
    RegisterKindWindows();
    game::WinTool::RegisteWindows();
    enterToken_ = game::Message::AddListener(game::MsgType::ENTER_GAME, [this] { ++entered; });
  }

  void TearDown() override {
    game::Message::RemoveListener(game::MsgType::ENTER_GAME, enterToken_);
    Clean();
    gui::Stage::Uninstall();
    driver_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
  }

  // The kind's windows, as its registration adds them.
  virtual void RegisterKindWindows() = 0;
  // What the kind keeps between levels, cleared before and after every test.
  virtual void ResetKind() {}

  void Clean() {
    ResetWindowLayer();
    game::TimeManager::ClearInvoke();
    game::LobbyUtils::LeaveLevel();
    game::FinishOverlay::Reset();
    ResetMetaModels();
    game::RouletteModel::ResetInstance();
    ResetKind();
  }

  // A screen another part of the game owns: it only shows that it opened.
  class StandIn : public game::WindowExtend {
   public:
    StandIn() = default;
  };
  static game::ViewFactory EmptyView() {
    return [] {
      auto view = gui::GObject::Create<gui::GComponent>();
      view->SetSize(100, 100);
      return view;
    };
  }

  // Writes a resource (for example "bundle/Plumber/stage2_3.json") under the test's root.
  void WriteResource(const std::filesystem::path& relative, const std::string& text) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    platform::Resources::Instance().ClearCache();
  }

  void Step(float seconds) { driver_->StepSeconds(seconds); }

  static int ErrorLines(const platform::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.level >= platform::LogLevel::Error;
    return n;
  }

  // A level start the test has set up (the file written or left out): it opens the
  // kind's window and sends ENTER_GAME once, or, refused, logs one Error line and leads
  // back to the stage grid; either way it keeps no record of NORMAL stage `stage`.
  // `join` enters that stage and answers whether the kind's window opened.
  void ExpectLevelStart(game::GameName game, int stage, bool opens, const std::function<bool()>& join) {
    game::WindowManager::CloseAllWindow();
    driver_->Step(2);
    platform::LogCapture log;
    const int enteredBefore = entered;
    const bool opened = join();
    driver_->Step(2);
    EXPECT_EQ(opened, opens);
    EXPECT_EQ(ErrorLines(log), opens ? 0 : 1) << "one line names the fault";
    EXPECT_EQ(entered - enteredBefore, opens ? 1 : 0);
    EXPECT_EQ(game::WindowManager::Opened(game::WindowId::LB_GAME_STAGE), !opens) << "back to the stage grid";
    EXPECT_FALSE(game::StageModel::inst().GetRecord(game, 2, stage).has_value());
  }

  // Saves a picture of the stage as <name>_<theme>.png when PC_SHOT_DIR is set.
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("PC_SHOT_DIR"))
      driver_->Screenshot(std::filesystem::path(dir) / (name + "_" + game::ThemeSource::CurrentName() + ".png"));
  }

  std::unique_ptr<platform::HeadlessDriver> driver_;
  std::filesystem::path root_;
  int entered = 0;
  game::ListenerToken enterToken_ = 0;
};

}  // namespace test_support
