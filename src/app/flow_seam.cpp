/*
 * Loads scenes behind the modal wait cover and plugs that into the framework's two flow hooks.
 * LoadScene raises the cover and starts a routine on the core object, which polls the load once
 * per frame and reports on the message bus. The lobby hook skips the load when that scene is
 * already active.
 */
#include "app/flow_seam.h"

#include <string>

#include "framework/core/message.h"
#include "framework/startup/start_objects.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/ui_tool.h"
#include "framework/window/window_manager.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "platform/gui/groot.h"

namespace app {
namespace {

platform::Routine LoadingScene(std::string scene) {
  platform::World* world = platform::World::Current();
  if (!world) co_return;
  auto load = world->LoadSceneAsync(scene);
  if (!load) co_return;
  // Activation is held back until progress reaches 0.9, so progress messages stay below 90: 0.5 is
  // sent as 50.
  load->allowSceneActivation = false;
  for (;;) {
    if (load->progress() >= 0.9f) {
      load->allowSceneActivation = true;
      game::Message::Send(game::MsgType::LB_SCENE_COMPLETE);
      co_return;
    }
    game::Message::Send(game::MsgType::LB_SCENE_PROGRESS, static_cast<int>(load->progress() * 100));
    co_await platform::EndOfFrame();
  }
}

}  // namespace

void LoadScene(const char* scene) {
  gui::GRoot::inst().ShowModalWait();
  if (game::Core* core = game::Core::Inst) {
    core->StartRoutine(LoadingScene(scene));
  } else {
    // Without a core object no routine can run, so the cover raised above is taken down again
    // here.
    platform::Log::Error(std::string("No core object to load the scene ") + scene);
    gui::GRoot::inst().CloseModalWait();
  }
}

void InstallFlowSeam() {
  game::FlowHooks::goToLobby = [] {
    game::Message::Send(game::MsgType::SHOW_GAME_THEME_EFFECT);
    if (platform::SceneManager::ActiveSceneName() != "Lobby") LoadScene("Lobby");
  };
  game::FlowHooks::restartGame = [] {
    game::WindowManager::CloseAllWindow();
    game::UITool::RemoveAllUiPackage();
    LoadScene("Preload");
  };
}

}  // namespace app
