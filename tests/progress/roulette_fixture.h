#pragma once
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/time/time_manager.h"
#include "framework/window/confirm_window.h"
#include "framework/window/framework_windows.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"
#include "platform/testing/driver.h"
#include "platform/tween/tween.h"
#include "progress/char_model.h"
#include "progress/coin_windows.h"
#include "progress/daily_data_model.h"
#include "progress/roulette_model.h"
#include "progress/roulette_windows.h"
#include "ui/Common/window_views.h"
#include "ui/Lobby/roulette_views.h"

namespace roulette_test {

using game::WindowArgs;
using game::WindowId;
using game::WindowManager;

// Stands in for a window owned elsewhere: it keeps its arguments.
class StandIn : public game::WindowExtend {
 public:
  explicit StandIn(const WindowArgs& args) : args(args) {}
  WindowArgs args;
};

inline game::ViewFactory EmptyView() {
  return [] {
    auto view = gui::GObject::Create<gui::GComponent>();
    view->SetSize(100, 100);
    return view;
  };
}

// The arguments a stand-in was opened with (empty when it is not open).
inline WindowArgs ArgsOf(WindowId id) {
  auto* w = dynamic_cast<StandIn*>(WindowManager::Get(id));
  return w ? w->args : WindowArgs{};
}

// A headless game with the shipped packages, the framework's dialogs, the wheels,
// stand-ins for the coin pay-out and hint animation windows, today's daily record,
// and fresh wheel state. Time runs only when a test steps it; the driver draws only
// when a test captures the screen.
class RouletteTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gfx::RegisterImageLoaders(); }

  void SetUp() override {
    Clean();
    driver_ = platform::HeadlessDriver::Create();
    ASSERT_NE(driver_, nullptr);
    driver_->RegisterScene({"ui", [] {}, {}});
    ASSERT_TRUE(driver_->Boot("ui"));
    gui::Stage::Install(driver_->app());
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    game::LangueModel::inst().ChangeLangue("en_US");
    game::LangueModel::inst().Init();  // loads the texts even when en_US was current already
    game::RegisterFrameworkWindows();
    game::RegisterRouletteWindows();
    game::WinTool::AddToPackage("Common", nullptr,
                                {{WindowId::COIN_ACHIEVE, game::WindowClass<StandIn>(), EmptyView(), true},
                                 {WindowId::USE_TIP_EFFECT, game::WindowClass<StandIn>(), EmptyView(), true}});
    game::WinTool::RegisteWindows();
    game::DailyDataModel::inst().Init();
  }

  void TearDown() override {
    Clean();
    gui::Stage::Uninstall();
    driver_.reset();
  }

  static void Clean() {
    test_support::ResetWindowLayer();
    game::TimeManager::ClearInvoke();
    gui::PackageChecker::ClearDeclarations();
    game::RouletteModel::ResetInstance();
    game::DailyDataModel::ResetInstance();
    game::CharModel::ResetInstance();
  }

  // Game timers, tweens and the toolkit (transitions) advance without drawing.
  static void Step(float seconds, float frame = 1.0f / 45) {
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

  // The close callback the stand-in was given, run as that window would after closing.
  static void FinishStandIn(WindowId id, size_t callbackAt) {
    WindowArgs args = ArgsOf(id);
    ASSERT_GT(args.size(), callbackAt) << "no callback given";
    auto fn = std::any_cast<std::function<void()>>(args[callbackAt]);
    WindowManager::Close(id);
    ASSERT_TRUE(fn);
    fn();
  }

  // The message box's text, or "" when none is open.
  static std::string ConfirmText() {
    auto* w = Get<game::ConfirmWindow>(WindowId::CONFIRM);
    return w ? w->ubbContent : std::string();
  }
  static void Confirm() {
    auto* w = Get<game::ConfirmWindow>(WindowId::CONFIRM);
    ASSERT_TRUE(w && w->confirmWidow && w->confirmWidow->btnConfirm) << "no message box is open";
    w->confirmWidow->btnConfirm->FireClick();
  }

  // Opens the first wheel and spins it; returns the wheel once the prize window is up.
  game::RouletteWindow* SpinFirstWheel() {
    WindowManager::Open(WindowId::ROULETTE);
    Step(0.1f);
    auto* wheel = Get<game::RouletteWindow>(WindowId::ROULETTE);
    EXPECT_TRUE(wheel && wheel->view() && wheel->view()->btnStartRoulette);
    if (!wheel || !wheel->view() || !wheel->view()->btnStartRoulette) return nullptr;
    wheel->view()->btnStartRoulette->FireClick();
    Step(6.0f);
    return wheel;
  }

  game::RouletteRewardWindow* OpenPrize(int slot) {
    WindowManager::Open(WindowId::ROULETTE_REWARD, nullptr, {slot});
    Step(0.1f);
    return Get<game::RouletteRewardWindow>(WindowId::ROULETTE_REWARD);
  }

  // Presses the prize window's own close button.
  static void ClosePrize(game::RouletteRewardWindow* prize) {
    ASSERT_TRUE(prize && prize->view() && prize->view()->frame);
    gui::GObject* close = prize->view()->frame->FindChild("btnClose");
    ASSERT_NE(close, nullptr);
    close->FireClick();
  }

  // Counts a bus message while it lives.
  struct MessageCount {
    explicit MessageCount(game::MsgType type) : type_(type) {
      token_ = game::Message::AddListener(type, [this] { ++count; });
    }
    ~MessageCount() { game::Message::RemoveListener(type_, token_); }
    int count = 0;

   private:
    game::MsgType type_;
    game::ListenerToken token_ = 0;
  };

  std::unique_ptr<platform::HeadlessDriver> driver_;
};

}  // namespace roulette_test
