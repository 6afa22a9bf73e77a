#pragma once
// The Sudoku windows booted headless: the shipped packages, the framework's dialogs,
// the hint button and the top bar, the mode's registration, stand-ins for the screens
// other parts own (finish window, stage grid, technique window), a catalogue with
// Sudoku stages, and level files written by the test into a resource root of its own.
#include "support/meta_models_reset.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/sound/sound_tool.h"
#include "framework/time/time_manager.h"
#include "framework/window/ask_window.h"
#include "framework/window/confirm_window.h"
#include "framework/window/framework_windows.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "modes/sudoku/rules/sudoku_level.h"
#include "modes/sudoku/sudoku_assets.h"
#include "modes/sudoku/sudoku_init.h"
#include "modes/sudoku/sudoku_window.h"
#include "platform/core/json.h"
#include "platform/core/object.h"
#include "platform/gfx/renderer.h"
#include "platform/core/resources.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/testing/driver.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "ui/Common/window_views.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace sudoku_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;

// Level texts: puzzle code, "#", answer. Every puzzle has exactly one solution.
// A puzzle with 46 empty cells; many single steps are open from the start.
inline constexpr std::string_view kLevelOpen =
    "389.4562..61.28...542.6..1...36...8...4.8.13.1..45.7.........7.........8497.1.56."
    "#389145627761928354542367819953671482674289135128453796836594271215736948497812563";
// The tutorial of stage 1: empty cells only in block 1, row 1, column 1, block 5, row 4
// and column 4 (block 1: cells 0, 10, 20; the rest of row 1: 4, 7; of column 1: 45, 63;
// block 5: 40, 50; row 4: 28, 34; column 4: 66, 75).
inline constexpr std::string_view kLevelGuide1 =
    ".891.56.77.192835454.3678199.36714.26742.9135.2845.796836594271.15.36948497.12563"
    "#389145627761928354542367819953671482674289135128453796836594271215736948497812563";
// The tutorial of stage 2: three empty cells in each of blocks 1, 2, 3, 4 and 7.
inline constexpr std::string_view kLevelGuide2 =
    "3.91.5.2776.9.8.545.236.81..5367148267.2891351.84537968.65942712.5736948.97812563"
    "#389145627761928354542367819953671482674289135128453796836594271215736948497812563";
// A puzzle that no single and no technique of the hint chain can start, even with every
// candidate noted.
inline constexpr std::string_view kLevelStuck =
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"
    "#174385962293467158586192734451923876928674315367851249719548623635219487842736591";

// A screen owned elsewhere: it only shows that it opened, with what.
class StandInWindow : public game::WindowExtend {
 public:
  explicit StandInWindow(const game::WindowArgs& args) : args(args) {}
  game::WindowArgs args;
};

inline game::ViewFactory EmptyView() {
  return [] {
    auto view = gui::GObject::Create<gui::GComponent>();
    view->SetSize(100, 100);
    return view;
  };
}

class SudokuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ForgetProcessState();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"Lobby", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("Lobby"));
    timeSystem_ = game::TimeManager::Install(driver_->app());
    // Frames are drawn only for pictures: drawing every stepped frame would cost most
    // of the run under the sanitizers.
    Drawing(false);
    MakeResourceRoot();
    game::LangueModel::inst().ChangeLangue("en_US");
    game::LangueModel::inst().Init();
    if (game::SoundTool::inst().IsMute()) game::SoundTool::inst().SwitchMute();
    GiveSudokuStages(20);
    // The profile owns the theme from the start, as after the game's registration.
    game::CharModel::inst();
    game::RegisterFrameworkWindows();
    game::RegisterCoinWindows();
    game::RegisterTopBarWindows();
    game::sudoku::RegisterSudokuPlay();
    std::vector<game::WinTool::Window> standIns;
    for (WindowId id : {WindowId::FINISH, WindowId::LB_GAME_STAGE, WindowId::LB_GAME_MODE, WindowId::LOBBY})
      standIns.push_back({id, game::WindowClass<StandInWindow>(), EmptyView(), true});
    game::WinTool::AddToPackage("Lobby", nullptr, standIns);
    RegisterTipWindow();
    game::WinTool::RegisteWindows();
    game::GamePlayMonitor::addMissionCheckCount = [this](int type, int, GameName game, const std::string& key) {
      missions.push_back({type, game, key});
    };
  }

  void TearDown() override {
    game::GamePlayMonitor::addMissionCheckCount = nullptr;
    ForgetProcessState();
    if (driver_ && timeSystem_) driver_->app().RemoveSystem(timeSystem_);
    game::TimeManager::ClearInvoke();
    game::sudoku::SudokuAssets::inst().Clear();
    driver_.reset();
    RemoveResourceRoot();
  }

  // The technique window: a stand-in that keeps the step it was given. A test of the
  // real one registers it here instead.
  virtual void RegisterTipWindow() {
    game::WinTool::AddToPackage("Sudoku", nullptr,
                                {{WindowId::SUDOKU_TIP, game::WindowClass<StandInWindow>(), EmptyView(), true}});
  }

  static void ForgetProcessState() {
    test_support::ResetWindowLayer();
    game::LobbyUtils::LeaveLevel();
    test_support::ResetMetaModels();
    game::GamePlayMonitor::GameStart();
  }

  // ---- levels

  // Writes the level file of (level, stage), e.g. (1, 3) for EASY stage 3.
  void WriteLevel(int level, int stage, std::string_view text) {
    auto file = resRoot_ / (game::sudoku::GetSudokuLevelPath(level, stage) + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    platform::Resources::Instance().ClearCache();
  }

  // Writes the level and enters it as the stage grid does; steps until the board is
  // drawn. Null when no window opened.
  game::sudoku::SudokuWindow* OpenLevel(GameMode mode, int stage, std::string_view text) {
    WriteLevel(static_cast<int>(mode) + 1, stage, text);
    return EnterLevel(mode, stage);
  }

  // Enters a stage whose file is already written (or missing).
  game::sudoku::SudokuWindow* EnterLevel(GameMode mode, int stage) {
    game::LobbyUtils::JoinGame(stage, mode, GameName::SUDOKU, false);
    auto* win = Window();
    if (!win) {
      Step(2);
      return nullptr;
    }
    for (int i = 0; i < 30 && win && !win->boardFilled(); ++i) Step();
    Step();
    return Window();
  }

  static game::sudoku::SudokuWindow* Window() {
    return dynamic_cast<game::sudoku::SudokuWindow*>(WindowManager::Get(WindowId::SUDOKU));
  }
  template <class W>
  static W* Get(WindowId id) {
    return dynamic_cast<W*>(WindowManager::Get(id));
  }
  static bool IsOpen(WindowId id) { return WindowManager::Opened(id); }

  // ---- time

  void Step(int frames = 1) { driver_->Step(frames); }
  void StepSeconds(float seconds) { driver_->StepSeconds(seconds); }

  // ---- the player's hand

  // A finger tap in the middle of a view.
  void Tap(gui::GObject* view) {
    ASSERT_NE(view, nullptr);
    // Lists place their rows when drawn; frames are not drawn here.
    for (gui::GObject* o = view; o; o = o->parent())
      if (auto* list = dynamic_cast<gui::GList*>(o)) list->EnsureBoundsCorrect();
    driver_->Tap(view->LocalToGlobal({view->width() / 2, view->height() / 2}));
    Step();
  }
  void TapCell(int index) { Tap(Window() ? Window()->NodeView(index) : nullptr); }
  // The pad key of digit d.
  gui::GObject* PadKey(int d) {
    auto* win = Window();
    if (!win || !win->uiPanel() || !win->uiPanel()->lstInputNum) return nullptr;
    return win->uiPanel()->lstInputNum->GetChild("num" + std::to_string(d));
  }
  void TapPad(int d) { Tap(PadKey(d)); }
  // Selects a cell and enters a digit through the pad.
  void Enter(int index, int d) {
    TapCell(index);
    TapPad(d);
  }
  void TapNoteSwitch() { Tap(Window()->uiPanel()->btnNote); }
  void PressHint() {
    auto* tips = Window()->uiPanel()->comAdTips;
    ASSERT_NE(tips, nullptr);
    tips->FireClick();
    Step();
  }

  // The open question box's confirm or cancel.
  void Answer(bool confirm) {
    auto* ask = Get<game::AskWindow>(WindowId::ASK);
    ASSERT_NE(ask, nullptr) << "no question is open";
    (confirm ? ask->uiPanel->btnConfirm : ask->uiPanel->btnCancel)->FireClick();
    Step();
  }
  // The open message box's button.
  void Dismiss() {
    auto* box = Get<game::ConfirmWindow>(WindowId::CONFIRM);
    ASSERT_NE(box, nullptr) << "no message is open";
    ASSERT_NE(box->confirmWidow, nullptr);
    box->confirmWidow->btnConfirm->FireClick();
    Step();
  }

  // ---- looks

  static void SetTheme(game::GameTheme theme) {
    if (game::ThemeSource::Installed())
      game::CharModel::inst().gameTheme = theme;
    else
      game::ThemeSource::SetTheme(theme);
  }
  // Draws the screen; PC_SHOT_DIR keeps the picture.
  std::shared_ptr<gfx::Image> Shot(const std::string& name) {
    Drawing(true);
    auto picture = driver_->Capture();
    if (const char* dir = std::getenv("PC_SHOT_DIR"))
      driver_->Screenshot(std::filesystem::path(dir) / ("Sudoku_" + name + ".png"));
    Drawing(false);
    return picture;
  }
  // Turns the toolkit's drawing on or off (input and timers run either way).
  static void Drawing(bool on) {
    if (auto* root = platform::GameObject::Find("GRoot"))
      if (auto* r = root->GetComponent<platform::Renderable>()) r->SetEnabled(on);
  }

  struct Mission {
    int type;
    GameName game;
    std::string key;
    bool operator==(const Mission&) const = default;
  };
  std::vector<Mission> missions;
  std::unique_ptr<platform::HeadlessDriver> driver_;

 private:
  void MakeResourceRoot() {
    std::mt19937_64 rng(std::random_device{}() ^
                        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    resRoot_ = std::filesystem::temp_directory_path() / ("pc-sudoku-" + std::to_string(rng()));
    std::filesystem::create_directories(resRoot_);
    auto roots = platform::Resources::DefaultRoots();
    roots.insert(roots.begin(), resRoot_);
    platform::Resources::Instance().SetRoots(roots);
  }
  void RemoveResourceRoot() {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    std::error_code ec;
    if (!resRoot_.empty()) std::filesystem::remove_all(resRoot_, ec);
  }
  // The shipped catalogue with `stages` stages in each Sudoku tier.
  static void GiveSudokuStages(int stages) {
    auto text = platform::Resources::Instance().Load<platform::TextAsset>("cfg/GameCfg");
    ASSERT_TRUE(text);
    auto cfg = platform::ParseJson(text->text, "cfg/GameCfg");
    ASSERT_TRUE(cfg);
    for (auto& tier : (*cfg)["arrGameBrief"][static_cast<size_t>(GameName::SUDOKU)]["arrInfos"])
      tier["stageNum"] = stages;
    ASSERT_TRUE(game::LobbyModel::inst().InitGameCfg(platform::DumpJson(*cfg)));
  }

  std::filesystem::path resRoot_;
  uint64_t timeSystem_ = 0;
};

}  // namespace sudoku_test
