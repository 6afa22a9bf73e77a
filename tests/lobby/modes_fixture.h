/*
 * Shared base for tests of the mode list and the stage grid, which run the real windows without a
 * device, a running clock or audible sound. Setup registers the real windows first, then recorders
 * in place of the two unlock windows, and builds them together at the end. A test opens a screen
 * through the window manager, moves time with Step, and reads views back through helpers that
 * yield null or a marker when something is absent. The unlock record, timers, tweens and sounds
 * are global, so they are reset before and after each test.
 */
#pragma once
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/langue/langue_model.h"
#include "framework/sound/sound_tool.h"
#include "framework/time/time_manager.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/framework_windows.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_mode_window.h"
#include "lobby/game_stage_window.h"
#include "lobby_test_support.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/ui_config.h"
#include "platform/tween/tween.h"
#include "ui/Lobby/mode_views.h"
#include "ui/Lobby/stage_views.h"

namespace modes_test {

using game::GameMode;
using game::GameName;
using game::WindowId;
using Callback = std::function<void()>;

// What a stand-in unlock window was opened with.
struct UnlockCall {
  WindowId id;
  GameName game;
  std::optional<GameMode> mode;  // the tier window only
  // Kept here so that a test can play the payment at any moment, even after the window has closed.
  Callback onSuccess, onFail;
};
// The static inside an inline function is one list for the whole program, and it outlives the
// windows that write to it.
inline std::vector<UnlockCall>& UnlockCalls() {
  static std::vector<UnlockCall> calls;
  return calls;
}

// Stand-ins for the two unlock windows: they only record how they were opened.
class FakeGameUnlock : public game::WindowExtend {
 public:
  // The parameters follow the order of the values passed when the window is opened and must match
  // the types registered in SetUp.
  FakeGameUnlock(GameName g, Callback ok, Callback fail) {
    SetModal(true);
    UnlockCalls().push_back({WindowId::GAME_UNLOCK, g, std::nullopt, std::move(ok), std::move(fail)});
  }
};
class FakeModeUnlock : public game::WindowExtend {
 public:
  FakeModeUnlock(GameName g, GameMode m, Callback ok, Callback fail) {
    SetModal(true);
    UnlockCalls().push_back({WindowId::LB_GAME_MODE_UNLOCK, g, m, std::move(ok), std::move(fail)});
  }
};

// The shipped packages, the mode list and stage grid registered (unlock windows
// stood in), fresh models and preferences, silent audio whose busy channels count
// the sounds played, and a clock the test steps by hand.
class ModesTest : public lobby_test::LobbyTest {
 protected:
  // Loaders and the silent audio system are set up once per suite, before the first SetUp needs
  // them.
  static void SetUpTestSuite() {
    gfx::RegisterImageLoaders();
    audio::RegisterAudioLoaders();
    audio::AudioSystem::Instance().Init(true);
  }

  void SetUp() override {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    LobbyTest::SetUp();
    // Runs after the base setup and before registration, so that a test starts clean even if
    // something outside this fixture left windows or timers behind.
    Clean();
    game::RegisterFrameworkWindows();
    game::RegisterModeWindows();
    auto blank = [] {
      auto c = gui::GObject::Create<gui::GComponent>();
      c->SetSize(100, 100);
      return c;
    };
    game::WinTool::AddToPackage(
        "Lobby", [] {},
        {{WindowId::GAME_UNLOCK, game::WindowClass<FakeGameUnlock, GameName, Callback, Callback>(), blank, true},
         {WindowId::LB_GAME_MODE_UNLOCK, game::WindowClass<FakeModeUnlock, GameName, GameMode, Callback, Callback>(),
          blank, true}});
    // Must stay ahead of the next call, or windows added by a derived fixture would miss the
    // registration.
    RegisterMore();
    game::WinTool::RegisteWindows();
  }
  // Further windows a test registers with the ones above.
  virtual void RegisterMore() {}

  void TearDown() override {
    Clean();
    LobbyTest::TearDown();
  }

  static void Clean() {
    test_support::ResetWindowLayer();
    game::WindowDeviceHooks::hasBangs = nullptr;
    game::LangueModel::inst().ChangeLangue("en_US");
    // SwitchMute toggles, so calling it without the check would mute a player that was audible.
    if (game::SoundTool::inst().IsMute()) game::SoundTool::inst().SwitchMute();
    game::TimeManager::ClearInvoke();
    tween::Tweens::KillAll();
    UnlockCalls().clear();
    EndSounds();
  }

  // One frame of every clock the screens use: frame timers, tweens (transitions), toolkit timers.
  static void Step(float seconds, float frame = 1.0f / 60.0f) {
    // The small margin absorbs rounding in the sum, so 0.05 seconds is three frames and not four.
    // Time moves in whole frames: any shorter positive span still runs one, and zero runs none.
    for (float t = 0; t < seconds - 1e-6f; t += frame) {
      game::TimeManager::Update(frame);
      tween::Tweens::Update(frame, frame);
      gui::Stage::Tick(frame);
    }
  }
  // One jump of a minute lets the short clips end and frees their channels. Step leaves audio
  // alone, so Sounding keeps counting what was played since the last call of this.
  static void EndSounds() { audio::AudioSystem::Instance().Update(60.0f); }
  static int Sounding() { return audio::AudioSystem::Instance().busyEffectChannels(); }

  static game::GameModeWindow* ModeWindow() {
    // The cast also gives null for a window that is not open, so tests can assert on the result.
    return dynamic_cast<game::GameModeWindow*>(game::WindowManager::Get(WindowId::LB_GAME_MODE));
  }
  static game::GameStageWindow* StageWindow() {
    return dynamic_cast<game::GameStageWindow*>(game::WindowManager::Get(WindowId::LB_GAME_STAGE));
  }
  static game::GameModeWindow* OpenModes(GameName game, GameMode mode) {
    // The game travels through GameSltInfo and the initial mode as an argument, so the name must
    // be set before the open.
    game::GameSltInfo::name = game;
    game::WindowManager::Open(WindowId::LB_GAME_MODE, nullptr, {mode});
    return ModeWindow();
  }
  static game::GameStageWindow* OpenStages(GameName game, GameMode mode) {
    game::GameSltInfo::name = game;
    // The stage grid gets no arguments; game and mode both come from the selection.
    game::GameSltInfo::mode = mode;
    game::WindowManager::Open(WindowId::LB_GAME_STAGE);
    return StageWindow();
  }

  static gui::GList* ModeList() {
    auto* w = ModeWindow();
    return w && w->frmGameMode() ? w->frmGameMode()->lstGameMode : nullptr;
  }
  static game::UIGameModeRender* Row(int i) {
    gui::GList* list = ModeList();
    // A row past the end gives null; i must not be negative, as the lower end is not checked.
    return list && i < list->numChildren() ? dynamic_cast<game::UIGameModeRender*>(list->GetChildAt(i)) : nullptr;
  }
  static game::UIStageListRender* Page() {
    auto* w = StageWindow();
    return w && w->frmGameStage() && w->frmGameStage()->holderStages ? w->frmGameStage()->holderStages->page()
                                                                     : nullptr;
  }
  static int CellCount() {
    auto* p = Page();
    // -1 means there is no grid, which keeps it apart from a grid with 0 cells.
    return p && p->lstStage ? p->lstStage->numChildren() : -1;
  }
  static game::UIStageRender* Cell(int i) {
    auto* p = Page();
    return p && p->lstStage && i < p->lstStage->numChildren()
               ? dynamic_cast<game::UIStageRender*>(p->lstStage->GetChildAt(i))
               : nullptr;
  }
  // A missing controller becomes a readable text, so the comparison fails with a message instead
  // of a crash.
  static std::string PageOf(const gui::Controller* c) { return c ? c->selectedPage() : "<none>"; }

  // Counts the sends of one message while the test runs.
  struct MessageCounter {
    // The listener holds this object's address, so the counter must stay where it was created; its
    // destructor takes the listener off again.
    explicit MessageCounter(game::MsgType t) : type(t) {
      token = game::Message::AddListener(type, [this] { ++count; });
    }
    ~MessageCounter() { game::Message::RemoveListener(type, token); }
    game::MsgType type;
    game::ListenerToken token;
    int count = 0;
  };
};

}  // namespace modes_test
