/*
 * Registers the level editor's scene and manages the life of its full-screen panel. Awake binds
 * the view classes first, because Start then creates the frame from the package through them. If
 * the package or the frame is missing, Start logs an error and leaves frame_ empty.
 */
#include "modes/plumber/editor_scene.h"

#include "framework/startup/start_objects.h"
#include "lobby/showcase.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/gui/groot.h"
#include "platform/gui/package.h"
#include "platform/gui/relations.h"
#include "modes/plumber/views/editor_views.h"
#include "modes/plumber/views/plumber_binder.h"

namespace game::plumber {

void RegisterPlumberEditorScene() {
  RegisterEditorScene({"plumber", kPlumberEditorScene, [] {
                         // The two start objects keep themselves alone when the scene is
                         // entered from the game, where they already live.
                         platform::GameObject::Create("Core")->AddComponent<Core>();
                         platform::GameObject::Create("FGUIInit")->AddComponent<FGUIInit>();
                         platform::GameObject::Create("PlmberEidtorInit")->AddComponent<PlmberEidtorInit>();
                       }});
}

void PlmberEidtorInit::Awake() {
  PlumberBinder::BindAll();
  detail::BindEditorViews();
}

void PlmberEidtorInit::Start() {
  if (!gui::UIPackage::AddPackage("Ui/Plumber")) {
    platform::Log::Error("Plumber editor: the Plumber package does not load");
    return;
  }
  frame_ = UIPlumberEditorFrame::CreateInstance();
  if (!frame_) {
    platform::Log::Error("Plumber editor: no PlumberEditorFrame in the Plumber package");
    return;
  }
  gui::GRoot& root = gui::GRoot::inst();
  frame_->SetSize(root.width(), root.height());
  root.AddChild(frame_);
  // SetSize fits the frame to the root as it is now; the relation makes it follow later size
  // changes.
  frame_->AddRelation(&root, gui::RelationType::Size);
}

void PlmberEidtorInit::OnDestroy() {
  // frame_ is empty when Start gave up early, hence the check.
  if (frame_) frame_->Dispose();
  frame_.reset();
}

}  // namespace game::plumber
