#pragma once
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/ask_window.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/framework_windows.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/finish_window.h"
#include "progress/coin_windows.h"
#include "lobby/lobby_test_support.h"
#include "lobby/lobby_utils.h"
#include "lobby/unlock_windows.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/gobject.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/tween/tween.h"
#include "progress/char_model.h"
#include "ui/Common/window_views.h"

namespace finish_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;

// A window standing in for a screen another part of the lobby owns: it only shows
// that it is open.
class StandIn : public game::WindowExtend {
 public:
  StandIn() = default;
  explicit StandIn(const game::WindowArgs& args) : args(args) {}
  game::WindowArgs args;
};

inline game::ViewFactory EmptyView() {
  return [] {
    auto view = gui::GObject::Create<gui::GComponent>();
    view->SetSize(100, 100);
    return view;
  };
}

// The shipped packages with the framework's dialogs, these windows, stand-ins for
// the lobby, mode list and stage grid, a catalogue, and a game that records its starts.
class FinishTest : public lobby_test::LobbyTest {
 protected:
  static void SetUpTestSuite() { gfx::RegisterImageLoaders(); }

  void SetUp() override {
    LobbyTest::SetUp();
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    Clean();
    game::RegisterFrameworkWindows();
    game::RegisterFinishWindows();
    game::RegisterCoinWindows();
    std::vector<game::WinTool::Window> standIns;
    for (WindowId id : {WindowId::LOBBY, WindowId::LB_GAME_MODE, WindowId::LB_GAME_STAGE, WindowId::ROULETTE3})
      standIns.push_back({id, game::WindowClass<StandIn>(), EmptyView(), true});
    game::WinTool::AddToPackage("Lobby", nullptr, standIns);
    game::WinTool::RegisteWindows();
    game::GameDispatch::Register(GameName::FLOW, [this] { starts.push_back({game::GameSltInfo::mode, game::GameSltInfo::num}); });
  }

  void TearDown() override {
    Clean();
    LobbyTest::TearDown();
  }

  static void Clean() {
    test_support::ResetWindowLayer();
    game::TimeManager::ClearInvoke();
    game::LobbyUtils::CancelPendingAllPass();
    game::FinishOverlay::Reset();
    game::UnlockHooks::Clear();
    game::LangueModel::inst().ChangeLangue("en_US");
  }

  // Frame time for the game timers, the toolkit's timers and the tweens.
  static void Step(float seconds, float frame = 1.0f / 60) {
    for (float t = 0; t < seconds; t += frame) {
      game::TimeManager::Update(frame);
      tween::Tweens::Update(frame, frame);
      gui::Stage::Tick(frame);
    }
  }

  template <class W>
  static W* Get(WindowId id) {
    return dynamic_cast<W*>(WindowManager::Get(id));
  }
  static bool IsOpen(WindowId id) { return WindowManager::Opened(id); }

  // The question box's confirm or cancel.
  static void Answer(bool confirm) {
    auto* ask = Get<game::AskWindow>(WindowId::ASK);
    ASSERT_NE(ask, nullptr) << "no question is open";
    (confirm ? ask->uiPanel->btnConfirm : ask->uiPanel->btnCancel)->FireClick();
  }

  // FLOW with an EASY tier of `easy` stages and a NORMAL tier of 10 stages priced
  // `normalPrice` with `normalFree` trial stages; the game costs `gamePrice`.
  game::LobbyModel& LoadFlow(int easy = 10, int normalPrice = 0, int normalFree = 0, int gamePrice = 0,
                             int gameLevel = 1) {
    auto cfg = lobby_test::Catalogue();
    auto& flow = lobby_test::BriefOf(cfg, GameName::FLOW);
    flow["arrInfos"] = platform::Json::array(
        {lobby_test::Tier(0, easy), lobby_test::Tier(1, 10, normalPrice, normalFree)});
    flow["unlockCoin"] = gamePrice;
    flow["unlockLevel"] = gameLevel;
    return Load(cfg);
  }

  // Opens the finish window for FLOW as the play monitor does after a solve: the
  // stage counts as passed, one of as many passes of its tier as its number.
  game::FinishWindow* OpenFinish(GameMode mode, int stage, int oldLevel = 1, int oldExp = 0) {
    game::LobbyModel& model = game::LobbyModel::inst();
    if (model.GetPassStageNum(GameName::FLOW, mode) < stage) model.SavePassStageNum(GameName::FLOW, mode, stage, true);
    game::GameSltInfo::name = GameName::FLOW;
    game::GameSltInfo::mode = mode;
    game::GameSltInfo::num = stage;
    WindowManager::Open(WindowId::FINISH, nullptr,
                        {GameName::FLOW, 42, int64_t{static_cast<int>(mode) + 1}, int64_t{stage}, oldLevel, oldExp});
    return Get<game::FinishWindow>(WindowId::FINISH);
  }

  struct Start {
    GameMode mode;
    int num;
    bool operator==(const Start&) const = default;
  };
  std::vector<Start> starts;
};

}  // namespace finish_test
