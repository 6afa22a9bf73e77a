#include "ui/Common/lobby_langue_select.h"

#include "platform/gui/gtextfield.h"
#include "ui/Common/view_binding.h"

namespace game {

void UIBtnLangueSelect::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  txtLangue = GetChild<gui::GTextField>("txtLangue");
}

void FrameworkLobbyBinder::BindAll() { detail::BindView<UIBtnLangueSelect>(); }

namespace detail {
void DeclareFrameworkLobbyBindings() {
  DeclareView<UIBtnLangueSelect>({gui::Binding::Child<gui::GTextField>("txtLangue")});
}
}  // namespace detail

}  // namespace game
