#pragma once
#include "support/meta_models_reset.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/time/time_tool.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/lobby_test_support.h"
#include "platform/core/json.h"
#include "platform/core/object.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/controller.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/testing/driver.h"
#include "progress/char_model.h"
#include "progress/mission_manager.h"
#include "progress/mission_window.h"

namespace mission_test {

using game::GameName;
using game::MissionCheckType;
using game::MissionManager;
using game::MissionModel;
using platform::Json;

// One mission of a test table.
inline Json Mission(const std::string& id, MissionCheckType check, const std::string& stages,
                    const std::string& games = "0", const std::string& level = "", int daily = 0, int sort = 0) {
  Json m = Json::object();
  m["id"] = id;
  m["name_t"] = id;
  m["desc_t"] = "{0} {1} {2}";
  m["missionType"] = daily;
  m["checkType"] = static_cast<int>(check);
  m["stageList"] = stages;
  m["specifiedGame"] = games;
  m["specifiedLevel"] = level;
  m["sort"] = sort;
  return m;
}

// A headless application whose frames host the mission routines (a frame is 0.25 s),
// a fresh store, the test catalogue, a local zone nine hours ahead of UTC, and a
// mission table of the test's own in a resource root placed before the shipped one.
class MissionTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.25f;

  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
    setenv("TZ", "XYZ-9", 1);
    tzset();
    root_ = std::filesystem::temp_directory_path() /
            ("missions-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "bundle");
    UseRoots(true);
    platform::HeadlessDriver::Options opt;
    opt.frameTime = kFrame;
    driver_ = platform::HeadlessDriver::Create(opt);
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"Empty", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("Empty"));
    host_ = platform::GameObject::Create("MissionHost")->AddComponent<platform::Component>();
    Fresh();
    ClockAt(2026, 3, 7, 12);
    lobby_test::Json cfg = lobby_test::Catalogue();
    ASSERT_TRUE(game::LobbyModel::inst().InitGameCfg(platform::DumpJson(cfg)));
  }

  void TearDown() override {
    Fresh();
    driver_.reset();
    game::TimeTool::SetNowFunction({});
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    platform::Resources::Instance().ClearCache();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    if (savedTz_)
      setenv("TZ", savedTz_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

  static void Fresh() {
    MissionManager::Reset();
    test_support::ResetMetaModels();
  }

  // The test root alone, or before the shipped resources.
  void UseRoots(bool withShipped) {
    std::vector<std::filesystem::path> roots{root_};
    if (withShipped)
      for (const auto& r : platform::Resources::DefaultRoots()) roots.push_back(r);
    platform::Resources::Instance().SetRoots(roots);
    platform::Resources::Instance().ClearCache();
  }

  void WriteText(const std::string& text) {
    std::ofstream(root_ / "bundle" / "missionData.json", std::ios::binary) << text;
    platform::Resources::Instance().ClearCache();
  }
  void WriteTable(const std::vector<Json>& missions) {
    Json table = Json::object();
    for (const Json& m : missions) table[m["id"].get<std::string>()] = m;
    WriteText(platform::DumpJson(table));
  }

  // Loads the table as the lobby start does, with this test's routine host.
  void Init() { MissionManager::Init(host_); }
  // A later launch of the game: the process's missions are forgotten, the store kept.
  void Relaunch() {
    MissionManager::Reset();
    Init();
  }

  // A local date and hour.
  static void ClockAt(int year, int month, int day, int hour, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    game::TimeTool::SetNowFunction([t] { return std::chrono::system_clock::from_time_t(t); });
  }

  // Frames of unscaled time.
  void Run(float seconds) { driver_->StepSeconds(seconds); }

  static int Count(const std::string& id) {
    const game::MissionInfo* info = MissionModel::inst().Info(id);
    return info ? info->checkCount : -1;
  }
  static int StageIndex(const std::string& id) {
    const game::MissionInfo* info = MissionModel::inst().Info(id);
    return info ? info->stageIndex : -1;
  }
  static std::string Stored(const std::string& id) { return platform::Prefs::GetString("MissionInfo" + id); }

  std::unique_ptr<platform::HeadlessDriver> driver_;
  platform::Component* host_ = nullptr;
  std::filesystem::path root_;

 private:
  std::optional<std::string> savedTz_;
};

// The page of a controller, or "<none>" without one.
inline std::string PageOf(const gui::Controller* c) { return c ? c->selectedPage() : "<none>"; }

// Counts the sends of one bus message while it lives.
class MessageCount {
 public:
  explicit MessageCount(game::MsgType key) : key_(key) {
    token_ = game::Message::AddListener(key, [this] { ++count; });
  }
  ~MessageCount() { game::Message::RemoveListener(key_, token_); }
  int count = 0;

 private:
  game::MsgType key_;
  game::ListenerToken token_ = 0;
};

// A coin pay-out window that only keeps its arguments.
class CoinStandIn : public game::WindowExtend {
 public:
  explicit CoinStandIn(const game::WindowArgs& args) : args(args) {}
  game::WindowArgs args;
};

// The mission window over the shipped packages, with the toolkit on the driver's
// frames and a stand-in coin window that records every open.
class MissionWindowTest : public MissionTest {
 protected:
  static void SetUpTestSuite() { gfx::RegisterImageLoaders(); }

  void SetUp() override {
    MissionTest::SetUp();
    test_support::ResetWindowLayer();
    gui::Stage::Install(driver_->app());
    game::LangueModel::inst().ChangeLangue("en_US");
    game::LangueModel::inst().Init();
    game::CharModel::inst();  // owns the theme from here on
    game::RegisterFrameworkWindows();
    game::RegisterMissionWindows();
    game::WinTool::AddToPackage(
          "Common", nullptr,
          {{game::WindowId::COIN_ACHIEVE,
            [this](const game::WindowArgs& args) -> std::shared_ptr<game::WindowExtend> {
              coinOpens.push_back(args);
              return gui::GObject::Create<CoinStandIn>(args);
            },
            [] {
              auto view = gui::GObject::Create<gui::GComponent>();
              view->SetSize(100, 100);
              return view;
            },
            true}});
    game::WinTool::RegisteWindows();
  }

  void TearDown() override {
    test_support::ResetWindowLayer();
    gui::Stage::Uninstall();
    MissionTest::TearDown();
  }

  game::MissionWindow* OpenWindow() {
    game::WindowManager::Open(game::WindowId::MISSION);
    Run(kFrame);
    return dynamic_cast<game::MissionWindow*>(game::WindowManager::Get(game::WindowId::MISSION));
  }

  // The coins of each coin-window open (the first argument).
  std::vector<int> CoinAmounts() const {
    std::vector<int> coins;
    for (const auto& a : coinOpens) coins.push_back(a.empty() ? -1 : game::AnyArg<int>(a[0], -1));
    return coins;
  }

  std::vector<game::WindowArgs> coinOpens;
};

}  // namespace mission_test
