/*
 * Ties the map editor's three view classes to the named parts of their components. A Bindings
 * table per class pairs member pointers with child names, and ConstructFromXML lets the base class
 * handle the XML before filling the members from that table. MoonieEditorBinder hands the same
 * three classes to the binding and declaring helpers.
 */
#include "modes/moonie/views/editor_views.h"

#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"

namespace game::moonie {

const ViewBindings<UIMoonieEditorCell>& UIMoonieEditorCell::Bindings() {
  // Built on the first call and shared by all instances, so it holds pointers to members, not
  // addresses inside one object.
  static const auto b = ViewBindings<UIMoonieEditorCell>().Child(&UIMoonieEditorCell::bg, "bg");
  return b;
}
void UIMoonieEditorCell::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  // The member pointers are null until this call, so nothing earlier in construction may use them.
  Bindings().Bind(*this);
}

const ViewBindings<UIMoonieEditorToggle>& UIMoonieEditorToggle::Bindings() {
  static const auto b = ViewBindings<UIMoonieEditorToggle>().Child(&UIMoonieEditorToggle::plate, "plate");
  return b;
}
void UIMoonieEditorToggle::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMoonieEditorFrame>& UIMoonieEditorFrame::Bindings() {
  using F = UIMoonieEditorFrame;
  // The quoted names are plain strings that the compiler cannot match against the package;
  // renaming a child there means changing it here too.
  static const auto b = ViewBindings<F>()
                            .Child(&F::txtFolder, "txtFolder")
                            .Child(&F::Field_X, "Field_X")
                            .Child(&F::Field_Y, "Field_Y")
                            .Child(&F::LevelName, "LevelName")
                            .Child(&F::CreateMapBtn, "CreateMapBtn")
                            .Child(&F::LoadLevelBtn, "LoadLevelBtn")
                            .Child(&F::SetPlayerBtn, "SetPlayerBtn")
                            .Child(&F::FindPathBtn, "FindPathBtn")
                            .Child(&F::SaveLevelBtn, "SaveLevelBtn")
                            .Child(&F::TextLog, "TextLog")
                            .Child(&F::MapPar, "MapPar")
                            .Child(&F::SetMapBG, "SetMapBG")
                            .Theme();
  return b;
}
void UIMoonieEditorFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void MoonieEditorBinder::BindAll() {
  game::detail::BindView<UIMoonieEditorCell>();
  game::detail::BindView<UIMoonieEditorToggle>();
  game::detail::BindView<UIMoonieEditorFrame>();
}

void MoonieEditorBinder::DeclareBindings() {
  // The initialiser runs on the first call only, so repeated calls declare nothing twice. A new
  // view belongs in this list and in BindAll.
  static const bool declared = [] {
    game::detail::DeclareView<UIMoonieEditorCell>();
    game::detail::DeclareView<UIMoonieEditorToggle>();
    game::detail::DeclareView<UIMoonieEditorFrame>();
    return true;
  }();
  (void)declared;
}

}  // namespace game::moonie
