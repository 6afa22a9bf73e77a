/*
 * Registers the level editor's window, scene and showcase entry, and starts the editor when its
 * scene is entered. The manager fills the window registry in Awake, then in Start writes the
 * configuration file and requests two UI packages. The last package to report in sets the model's
 * configuration, prepares the lobby model and opens the window, so the window never opens before
 * its packages and configuration are there.
 */
#include "modes/mazedash/editor_scene.h"

#include <string>
#include <vector>

#include "framework/startup/start_objects.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/lobby_model.h"
#include "lobby/showcase.h"
#include "modes/mazedash/editor_window.h"
#include "modes/mazedash/rules/editor_model.h"
#include "modes/mazedash/rules/mazedash_model.h"
#include "modes/mazedash/views/editor_views.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"

namespace game::mazedash {

namespace fs = std::filesystem;

void RegisterMazeDashEditorScene() {
  WinTool::AddToPackage("MazeDash", &MazeDashEditorBinder::BindAll,
                        {{WindowId::MAZE_DASH_EDITOR, WindowClass<MazeDashEditorWindow>(),
                          ViewClass<UIMazeDashEditorFrame>(), true}});
  RegisterEditorScene({"mazedash", kMazeDashEditorScene, [] {
                         // The two start objects keep themselves alone when the scene is
                         // entered from the game, where they already live.
                         platform::GameObject::Create("Core")->AddComponent<Core>();
                         platform::GameObject::Create("FGUIInit")->AddComponent<FGUIInit>();
                         platform::GameObject::Create("MazeDashEditorManager")->AddComponent<MazeDashEditorManager>();
                       }});
  RegisterShowcase({"mazedash-editor", kMazeDashEditorScene, [] {},
                    [] {
                      // Ready once the window exists and has a view; a failed or null cast gives
                      // null and reads as not ready.
                      auto* w = dynamic_cast<MazeDashEditorWindow*>(WindowManager::Get(WindowId::MAZE_DASH_EDITOR));
                      return w && w->view();
                    }});
}

fs::path MazeDashEditorManager::DefaultFolder() { return platform::UserDataDir() / "MazeDashLevels"; }
// An empty path drops the override, so folder() falls back to the default again.
void MazeDashEditorManager::SetFolder(fs::path folder) {
  if (folder.empty()) folder_.reset();
  else folder_ = std::move(folder);
}
fs::path MazeDashEditorManager::folder() { return folder_ ? *folder_ : DefaultFolder(); }

void MazeDashEditorManager::Awake() {
  // The editor can be the first scene of a run: the window registry is filled here then.
  WinTool::RegisteWindows();
}

void MazeDashEditorManager::Start() {
  // This local model is used only to write the configuration; a failed write is logged and startup
  // goes on.
  MazeDashEditorModel files;
  files.SetFolder(folder());
  const auto [config, error] = files.CreateAndSaveConfigData();
  if (!error.empty()) platform::Log::Error("MazeDash editor: the configuration was not written: " + error);
  const std::vector<std::string> packages{"Common", "MazeDash"};
  // Both counters are set before the first request, so a callback arriving while the loop still
  // runs compares against the full count.
  _packageCount = static_cast<int>(packages.size());
  _loadedCount = 0;
  // A failure only logs and does not count as loaded. The success callback holds `this`, so the
  // manager has to outlive the loads.
  for (const std::string& name : packages)
    UITool::LoadUIPackage(
        name, [this] { OnUILoaded(); }, true,
        [name] { platform::Log::Error("MazeDash editor: the " + name + " package does not load"); });
}

void MazeDashEditorManager::OnUILoaded() {
  // With two packages the first call makes the count 1 and returns; the second makes it 2 and goes
  // on.
  if (++_loadedCount < _packageCount) return;
  MazeDashModel& model = MazeDashModel::inst();
  std::optional<MazeDashConfigData> config = MazeDashIOTool::LoadConfigData();
  if (!config) {
    // The loader has said why; the editor still works on the configuration it wrote.
    platform::Log::Warning("MazeDash editor: no packaged configuration; the generated one is used");
    config = MakeStandardConfigData();
  }
  // Set before the window opens, so the editor finds the configuration in the shared model.
  model.SetConfigData(std::move(config));
  LobbyModel::inst().Init4Dev();
  WindowManager::Open(WindowId::MAZE_DASH_EDITOR);
}

}  // namespace game::mazedash
