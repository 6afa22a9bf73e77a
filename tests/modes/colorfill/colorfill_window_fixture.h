#pragma once
// The ColorFill window booted headless with the real packages: the start-up registered
// with the dispatcher, the finish window, the in-game top bar and the hint button,
// stand-ins for the lobby's screens, and level files of the test's own in a resource
// root of its own. Drags are pointer paths over the cells' centres.
#include "support/meta_models_reset.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_test_support.h"
#include "lobby/lobby_utils.h"
#include "modes/colorfill/colorfill_init.h"
#include "modes/colorfill/colorfill_window.h"
#include "modes/colorfill/rules/colorfill_level.h"
#include "modes/colorfill/rules/colorfill_model.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "platform/audio/audio_system.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/roulette_model.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"

namespace colorfill_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;
using namespace game::colorfill;

inline constexpr ColorType BK = ColorType::BLACK, BL = ColorType::BLUE, RD = ColorType::RED, GR = ColorType::GREEN,
                           YE = ColorType::YELLOW;

struct PathSpec {
  ColorType color;
  std::vector<int> cells;  // the solution, start first
};

// A level drawn as each colour's solution cells; cells on no path are holes.
inline LevelData MakeLevel(int cols, int rows, const std::vector<PathSpec>& paths) {
  LevelData d;
  d.maxCol = cols;
  d.maxRow = rows;
  for (int i = 0; i < cols * rows; ++i) d.lstGridData.push_back({i, ColorType::NONE, 0});
  for (const PathSpec& p : paths)
    for (size_t k = 0; k < p.cells.size(); ++k) d.lstGridData[p.cells[k]] = {p.cells[k], p.color, static_cast<int>(k)};
  std::vector<int32_t> holes;
  for (const Grid& g : d.lstGridData)
    if (g.colorType == ColorType::NONE) holes.push_back(g.idx);
  if (!holes.empty()) d.lstUnusePoint = holes;
  return d;
}

// 4 × 3: RED along the top row, BLUE along the middle row, GREEN along the bottom.
inline LevelData ThreeRows() {
  return MakeLevel(4, 3, {{RD, {0, 1, 2, 3}}, {BL, {4, 5, 6, 7}}, {GR, {8, 9, 10, 11}}});
}

// 4 × 3 with a key on RED's path and a lock on BLUE's: BLUE comes after RED in the tip
// order whatever the colours' numbers.
inline LevelData KeyAndLock() {
  LevelData d = MakeLevel(4, 3, {{BL, {4, 5, 6, 7}}, {RD, {0, 1, 2, 3}}, {GR, {8, 9, 10, 11}}});
  d.lstKeys = std::vector<int32_t>{2};
  d.lstLocks = std::vector<int32_t>{6};
  return d;
}

class ColorFillWindowTest : public ::testing::Test {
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
    root_ = std::filesystem::temp_directory_path() / ("pc-colorfill-" + std::to_string(rng()));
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
    for (WindowId id : {WindowId::LOBBY, WindowId::LB_GAME_MODE, WindowId::LB_GAME_STAGE, WindowId::ROULETTE3})
      standIns.push_back({id, game::WindowClass<StandIn>(), EmptyView(), true});
    game::WinTool::AddToPackage("Lobby", nullptr, standIns);
    RegisterColorFill();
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

  static void Clean() {
    test_support::ResetWindowLayer();
    game::TimeManager::ClearInvoke();
    game::LobbyUtils::LeaveLevel();
    game::FinishOverlay::Reset();
    test_support::ResetMetaModels();
    game::RouletteModel::ResetInstance();
    ColorFillModel::inst().InitData();
    ColorFillModel::inst().levelData.reset();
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

  // Writes bundle/ColorFill/{mode}_{level}.json under the test's resource root.
  void WriteLevel(int mode, int level, const std::string& text) {
    const auto file = root_ / "bundle" / "ColorFill" / (std::to_string(mode) + "_" + std::to_string(level) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    platform::Resources::Instance().ClearCache();
  }

  // Joins the level as the stage grid does, and lets the start-up run.
  ColorFillWindow* Join(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::COLOR_FILL, false);
    driver_->Step();
    return Window();
  }
  // Writes `level` as stage `stage` of `mode`, joins it and waits until the board
  // takes touches (it is locked for a moment after opening).
  ColorFillWindow* Play(const LevelData& level, GameMode mode = GameMode::NORMAL, int stage = 3) {
    WriteLevel(static_cast<int>(mode) + 1, stage, DumpLevelData(level));
    ColorFillWindow* w = Join(mode, stage);
    if (w) Step(ColorFillWindow::kOpenLockSec + 0.6f);
    return Window();
  }

  static ColorFillWindow* Window() {
    return dynamic_cast<ColorFillWindow*>(WindowManager::Get(WindowId::COLORFILL_MAIN));
  }
  static ColorFillModel& Model() { return ColorFillModel::inst(); }
  static std::vector<int32_t> Path(ColorType c) {
    const auto* p = Model().lstColorPoint.Find(c);
    return p ? *p : std::vector<int32_t>{};
  }

  void Step(float seconds) { driver_->StepSeconds(seconds); }
  platform::Vec2 Centre(int cell) { return Window()->CellCentreOnStage(cell); }
  // One finger: down on the first cell, over each next one in a few frames, up.
  void DragCells(const std::vector<int>& cells, int framesPerCell = 3) {
    ASSERT_FALSE(cells.empty());
    driver_->PointerDown(Centre(cells.front()));
    driver_->Step(2);
    for (size_t k = 1; k < cells.size(); ++k) {
      const platform::Vec2 a = Centre(cells[k - 1]), b = Centre(cells[k]);
      for (int f = 1; f <= framesPerCell; ++f) {
        driver_->PointerMove(a + (b - a) * (static_cast<float>(f) / static_cast<float>(framesPerCell)));
        driver_->Step();
      }
    }
    driver_->Step(2);
    driver_->PointerUp(Centre(cells.back()));
    driver_->Step(2);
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

}  // namespace colorfill_test
