#pragma once
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace game::playkit {

// The bar under a board: reset, hint, home and a play control, lifted by the screen
// offset and following the theme. Every package keeps a bar class of its own, `Self`,
// which names its item's URL and is made from this one.
template <class Self, class PlayControl = gui::GComponent>
class BottomArea : public ThemedView<gui::GComponent> {
 public:
  static std::shared_ptr<Self> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<Self>(Self::URL); }
  static const ViewBindings<Self>& Bindings() {
    static const auto b = ViewBindings<Self>()
                              .ExpectController("ctrlTheme", game::detail::ThemePages())
                              .Child(&BottomArea::btnReset, "btnReset")
                              .Child(&BottomArea::btnHome, "btnHome")
                              .Child(&BottomArea::comPlay, "comPlay")
                              .Child(&BottomArea::comAdTips, "comAdTips");
    return b;
  }
  void ConstructFromXML(const pugi::xml_node& xml) override {
    gui::GComponent::ConstructFromXML(xml);
    Bindings().Bind(static_cast<Self&>(*this));
    BottomBar::Lift({btnReset, btnHome, comPlay, comAdTips});
    dock_.Follow({comPlay});
    // Themed once the controls sit at their places, as the list above only declares it.
    BindTheme();
  }

  gui::GButton* btnReset = nullptr;
  gui::GButton* btnHome = nullptr;
  PlayControl* comPlay = nullptr;
  UIAdGameTipsCom* comAdTips = nullptr;

 protected:
  void HandleDispose() override {
    dock_.Stop();
    ThemedView<gui::GComponent>::HandleDispose();
  }

 private:
  BottomBar dock_;
};

}  // namespace game::playkit
