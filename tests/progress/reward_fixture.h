#pragma once
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/config/template_tables.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "platform/gfx/assets.h"
#include "platform/gui/gobject.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/testing/driver.h"
#include "platform/tween/tween.h"
#include "progress/achievement_manager.h"
#include "progress/achievement_model.h"
#include "progress/achievement_window.h"
#include "progress/progress_fixture.h"
#include "progress/seven_reward_window.h"

namespace game::test {

// A window standing in for one another part of the game owns: it keeps its arguments.
class StandInWindow : public WindowExtend {
 public:
  explicit StandInWindow(const WindowArgs& args) : args(args) {}
  WindowArgs args;
};

// One achievement row of a test table.
struct Row {
  int id;
  AchievementSort group;
  AchievementCheckType check;
  AchievementCheckID1 which;
  int target;
  int coins = 10;
  int points = 1;
};

// Replaces the achievement table with these rows.
inline void LoadAchievementTable(const std::vector<Row>& rows) {
  std::string xml = "<rows>";
  for (const Row& r : rows) {
    auto field = [](const char* name, const std::string& v) {
      return "<" + std::string(name) + ">" + v + "</" + name + ">";
    };
    xml += "<row>" + field("iAchieveID", std::to_string(r.id)) + field("szName", "Goal " + std::to_string(r.id)) +
           field("szDesc", "Reach " + std::to_string(r.target)) +
           field("nAchieveType", std::to_string(static_cast<int>(r.group))) +
           field("nCheckType", std::to_string(static_cast<int>(r.check))) +
           field("nCheckId", std::to_string(static_cast<int>(r.which))) + field("nCheckId2", std::to_string(r.target)) +
           field("nRewardGolden", std::to_string(r.coins)) + field("nRewardAchieve", std::to_string(r.points)) +
           "</row>";
  }
  xml += "</rows>";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  AchievementTemplateData::Init(doc.first_child());
}

// A headless stage with the "Common" and "Lobby" packages, the reward windows, a
// stand-in pay-out window, English texts, fresh profile models in a fresh store, and
// the local clock of ProgressTest.
class RewardTest : public ProgressTest {
 protected:
  static void SetUpTestSuite() { gfx::RegisterImageLoaders(); }

  void SetUp() override {
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"Lobby", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("Lobby"));
    gui::Stage::Install(driver_->app());
    ProgressTest::SetUp();
    Clean();
    ClockAtLocalNoon(2024, 6, 10);
    CharModel::inst();  // owns the theme from here on
    LangueModel::inst().ChangeLangue("en_US");
    LangueModel::inst().Init();
    RegisterFrameworkWindows();
    RegisterSevenRewardWindows();
    RegisterAchievementWindows();
    WinTool::AddToPackage("Common", nullptr,
                          {{WindowId::COIN_ACHIEVE, WindowClass<StandInWindow>(), EmptyView(), true}});
    WinTool::RegisteWindows();
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Common"), nullptr);
    ASSERT_NE(gui::UIPackage::AddPackage("Ui/Lobby"), nullptr);
  }

  void TearDown() override {
    Clean();
    gui::UIPackage::SetStringSource(nullptr);
    ProgressTest::TearDown();
    gui::Stage::Uninstall();
    driver_.reset();
  }

  static void Clean() {
    test_support::ResetWindowLayer();
    TimeManager::ClearInvoke();
    AchievementManager::ResetInstance();
    AchieveModel::ResetInstance();
    GameSltInfo::name = static_cast<GameName>(0);
    GameSltInfo::mode = GameMode::EASY;
    GameSltInfo::num = 0;
  }

  static ViewFactory EmptyView() {
    return [] {
      auto view = gui::GObject::Create<gui::GComponent>();
      view->SetSize(100, 100);
      return view;
    };
  }

  // Frame time for the game timers, the toolkit's timers and the tweens.
  void Step(float seconds) { driver_->StepSeconds(seconds); }

  template <class W>
  static W* Get(WindowId id) {
    return dynamic_cast<W*>(WindowManager::Get(id));
  }

  // The arguments of the pay-out window when it is open.
  static const WindowArgs* PayOutArgs() {
    auto* w = Get<StandInWindow>(WindowId::COIN_ACHIEVE);
    return w ? &w->args : nullptr;
  }

  // Saves a picture of the stage as <name>_<theme>.png when PC_SHOT_DIR is set.
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("PC_SHOT_DIR"))
      driver_->Screenshot(std::filesystem::path(dir) / (name + "_" + ThemeSource::CurrentName() + ".png"));
  }

  std::unique_ptr<platform::HeadlessDriver> driver_;
};

}  // namespace game::test
