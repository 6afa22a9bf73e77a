/*
 * Gives the lobby's language button its text field: BindAll makes the toolkit build the item as
 * this class, whose ConstructFromXML fills the member.
 */
#include "ui/Common/lobby_langue_select.h"

#include "platform/gui/gtextfield.h"
#include "ui/Common/view_binding.h"

namespace game {

const ViewBindings<UIBtnLangueSelect>& UIBtnLangueSelect::Bindings() {
  static const auto b = ViewBindings<UIBtnLangueSelect>()
                            .Child(&UIBtnLangueSelect::txtLangue, "txtLangue");
  return b;
}

void UIBtnLangueSelect::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void FrameworkLobbyBinder::BindAll() { detail::BindView<UIBtnLangueSelect>(); }

namespace detail {
void DeclareFrameworkLobbyBindings() {
  // The URL splits into package "Lobby" and item "BtnLangueSelect".
  DeclareView<UIBtnLangueSelect>();
}
}  // namespace detail

}  // namespace game
