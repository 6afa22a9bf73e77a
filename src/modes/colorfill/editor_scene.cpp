#include "modes/colorfill/editor_scene.h"

#include "framework/startup/start_objects.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/showcase.h"
#include "modes/colorfill/editor_window.h"
#include "modes/colorfill/views/editor_views.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace game::colorfill {

void RegisterColorFillEditor() {
  WinTool::AddToPackage("ColorFill", &ColorFillEditorBinder::BindAll,
                        {{WindowId::COLORFILL_EDIT, WindowClass<ColorFillEditorWindow>(),
                          ViewClass<UIColorFillEditor>(), true}});
  RegisterEditorScene({"colorfill", kColorFillEditorScene, [] {
                         // The two start objects keep themselves alone when the scene is
                         // entered from the game, where they already live.
                         platform::GameObject::Create("Core")->AddComponent<Core>();
                         platform::GameObject::Create("FGUIInit")->AddComponent<FGUIInit>();
                         platform::GameObject::Create("ColorFillEditor")->AddComponent<ColorFillEditor>();
                       }});
  RegisterShowcase({"colorfill-editor", kColorFillEditorScene, [] {},
                    [] {
                      auto* w = dynamic_cast<ColorFillEditorWindow*>(WindowManager::Get(WindowId::COLORFILL_EDIT));
                      return w && w->view();
                    }});
}

void ColorFillEditor::Awake() {
  // The editor can be the first scene of a run: the window registry is filled here then.
  WinTool::RegisteWindows();
}

void ColorFillEditor::Start() {
  UITool::LoadUIPackage(
      "ColorFill", [this] { OnLoadComplete(); }, true,
      [] { platform::Log::Error("ColorFill editor: the ColorFill package does not load"); });
}

void ColorFillEditor::OnLoadComplete() {
  ++loadCount;
  if (loadCount >= PRELOAD_COUNT) ShowMainWindow();
}

void ColorFillEditor::ShowMainWindow() { WindowManager::Open(WindowId::COLORFILL_EDIT); }

}  // namespace game::colorfill
