/*
 * Registers the level editor's window, scene and showcase, and runs the scene from package loading
 * to clean-up. Entering the scene creates TangramEditorManager, whose Start requests the packages;
 * OnUILoaded counts them in and opens the window after the last. The manager and the window work
 * on the same TangramModel, which OnDestroy empties. The chosen folder is static, so it can be set
 * before a manager exists.
 */
#include "modes/tangram/tangram_editor_scene.h"

#include <string>
#include <vector>

#include "framework/startup/start_objects.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/showcase.h"
#include "modes/tangram/rules/tangram_model.h"
#include "modes/tangram/tangram_editor_window.h"
#include "modes/tangram/views/tangram_editor_views.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/gui/gtextinput.h"

namespace game::tangram {

namespace fs = std::filesystem;

namespace {

// Null when the window manager has no such window or it is of another class; callers check.
TangramEditorWindow* Editor() { return dynamic_cast<TangramEditorWindow*>(WindowManager::Get(WindowId::TANGRAM_EDITOR)); }

}  // namespace

void RegisterTangramEditor() {
  WinTool::AddToPackage("Tangram", &TangramEditorBinder::BindAll,
                        {{WindowId::TANGRAM_EDITOR, WindowClass<TangramEditorWindow>(),
                          ViewClass<UITangramEditorFrame>(), true}});
  RegisterEditorScene({"tangram", kTangramEditorScene, [] {
                         // The two start objects keep themselves alone when the scene is
                         // entered from the game, where they already live.
                         platform::GameObject::Create("Core")->AddComponent<Core>();
                         platform::GameObject::Create("FGUIInit")->AddComponent<FGUIInit>();
                         platform::GameObject::Create("TangramEditorManager")->AddComponent<TangramEditorManager>();
                       }});
  // The first stage of the pack opened through the panel's own controls.
  RegisterShowcase({"tangram-editor", kTangramEditorScene,
                    [] {
                      TangramEditorWindow* w = Editor();
                      UITangramEditorFrame* f = w ? w->view() : nullptr;
                      if (!f || !f->txtMode || !f->txtLevel) return;
                      // The fields are filled before the confirm, because OnConfirmClick reads
                      // mode and level from their text.
                      f->txtMode->SetText("1");
                      f->txtLevel->SetText("1");
                      w->OnConfirmClick();
                    },
                    [] {
                      TangramEditorWindow* w = Editor();
                      return w && w->view() && TangramModel::inst().levelData.has_value();
                    }});
}

fs::path TangramEditorManager::DefaultFolder() { return platform::UserDataDir() / "TangramLevels"; }
// An empty path goes back to the default folder.
void TangramEditorManager::SetFolder(fs::path folder) {
  if (folder.empty()) folder_.reset();
  else folder_ = std::move(folder);
}
fs::path TangramEditorManager::folder() { return folder_ ? *folder_ : DefaultFolder(); }

void TangramEditorManager::Awake() {
  // The editor can be the first scene of a run: the window registry is filled here then.
  WinTool::RegisteWindows();
}

void TangramEditorManager::Start() {
  _modelTangram = &TangramModel::inst();
  _lstResource = {"Common", "Tangram"};
  // The count is set before the first request: a package that reports at once would otherwise be
  // compared with 0 and open the window early.
  _packageCount = static_cast<int>(_lstResource.size());
  _loadedCount = 0;
  // A copy: the list is dropped once the last package is in.
  const std::vector<std::string> packages = _lstResource;
  for (const std::string& name : packages)
    UITool::LoadUIPackage(
        name, [this] { OnUILoaded(); }, true,
        [name] { platform::Log::Error("Tangram editor: the " + name + " package does not load"); });
}

void TangramEditorManager::OnUILoaded() {
  // Opens on the second of two calls. The error callback only logs and adds nothing to the count.
  if (++_loadedCount < _packageCount) return;
  _lstResource.clear();
  WindowManager::Open(WindowId::TANGRAM_EDITOR);
}

void TangramEditorManager::OnDestroy() {
  _lstResource.clear();
  // The model outlives the scene, so its level is dropped here. The pointer is null when Start
  // never ran.
  if (_modelTangram) _modelTangram->Dispose();
  _modelTangram = nullptr;
}

}  // namespace game::tangram
