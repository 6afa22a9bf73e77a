#pragma once
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/package.h"

namespace gui {
class GTextField;
}

namespace game {

template <class V>
class ViewBindings;

// The language button placed in the lobby's designs.
class UIBtnLangueSelect : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://Lobby/BtnLangueSelect";
  static std::shared_ptr<UIBtnLangueSelect> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBtnLangueSelect>(URL);
  }
  static const ViewBindings<UIBtnLangueSelect>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;
  gui::GTextField* txtLangue = nullptr;
};

// The framework's views of package "Lobby"; the lobby layer adds its own binder.
class FrameworkLobbyBinder {
 public:
  static void BindAll();
};

namespace detail {
void DeclareFrameworkLobbyBindings();
}

}  // namespace game
