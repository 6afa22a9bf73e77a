/*
 * Connects the Moonie play window's view classes to the children, controllers and transitions of
 * their components. Each Bindings table here is a function-local static, built on first use and
 * shared by all instances of its class; ConstructFromXML calls the base class and then applies the
 * table to the new object. The two functions in detail are what MoonieBinder calls to bind the
 * views and to declare their contents.
 */
#include "modes/moonie/views/moonie_views.h"

#include "platform/gui/controller.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"

namespace game::moonie {

const ViewBindings<UIMapLattice>& UIMapLattice::Bindings() {
  static const auto b =
      ViewBindings<UIMapLattice>().Child(&UIMapLattice::shadow, "shadow").Child(&UIMapLattice::image, "image");
  return b;
}

void UIMapLattice::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  // `shadow` and `image` get their values here, after the base class has gone through the same
  // XML.
  Bindings().Bind(*this);
}

const ViewBindings<UIimaPlayer>& UIimaPlayer::Bindings() {
  using V = UIimaPlayer;
  // The controller is listed with five pages, "0" to "4", as many as kMoonieSkinCount. The quoted
  // spellings are lookup keys: "shdow" and "bwlow" can only change together with the package.
  static const auto b = ViewBindings<V>()
                            .Controller(&V::imageType, "imageType", {"0", "1", "2", "3", "4"})
                            .Child(&V::shdow, "shdow")
                            .Child(&V::ima, "ima")
                            .Transition(&V::up, "up")
                            .Transition(&V::bwlow, "bwlow")
                            .Transition(&V::left, "left")
                            .Transition(&V::right, "right");
  return b;
}

void UIimaPlayer::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIEscapeSolving>& UIEscapeSolving::Bindings() {
  static const auto b = ViewBindings<UIEscapeSolving>()
                            .Child(&UIEscapeSolving::imgBG, "imgBG")
                            .Transition(&UIEscapeSolving::tWait, "tWait");
  return b;
}

void UIEscapeSolving::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMooniePlayFrame>& UIMooniePlayFrame::Bindings() {
  using V = UIMooniePlayFrame;
  // Members and names are paired by hand, and a swapped pair of the same type would still compile,
  // so keep both halves of an entry alike.
  static const auto b = ViewBindings<V>()
                            .Theme()
                            .Child(&V::frmTop, "frmTop")
                            .Child(&V::frmBottomArea, "frmBottomArea")
                            .Child(&V::frmPlayArea, "frmPlayArea")
                            .Child(&V::frmFinish, "frmFinish")
                            .Child(&V::frmPlayAreaNoMove, "frmPlayAreaNoMove")
                            .Child(&V::frmGuide2, "frmGuide2")
                            .Child(&V::txtGuideTip, "txtGuideTip")
                            .Child(&V::graphFinishEffectHolder, "graphFinishEffectHolder")
                            .Child(&V::solving, "solving")
                            .Transition(&V::tResetGuide, "tResetGuide")
                            .Transition(&V::tTipFGuide, "tTipFGuide")
                            .Transition(&V::tReset, "tReset")
                            .Transition(&V::tStartGame, "tStartGame");
  return b;
}

void UIMooniePlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// Keep this list in step with the one in DeclareMoonieViewBindings: a view added to only one of
// them would be bound without being declared, or the reverse.
void BindMoonieViews() {
  game::detail::BindView<UIMooniePlayFrame>();
  game::detail::BindView<UIBottomAreaFrame>();
  game::detail::BindView<UIEscapeSolving>();
  game::detail::BindView<UIMapLattice>();
  game::detail::BindView<UIimaPlayer>();
}

// There is no once-only guard in this function; MoonieBinder::DeclareBindings supplies it, so a
// direct call would declare everything again. BottomDock is declared by package and component
// name, with just the theme controller, because it is not listed among the view classes above.
void DeclareMoonieViewBindings() {
  game::detail::DeclareView<UIMooniePlayFrame>();
  game::detail::DeclareView<UIBottomAreaFrame>();
  game::detail::DeclareView<UIEscapeSolving>();
  game::detail::DeclareView<UIMapLattice>();
  game::detail::DeclareView<UIimaPlayer>();
  // The dock under the controls, whose theme page the bar keeps.
  gui::PackageChecker::Declare("Moonie", "BottomDock", {game::detail::ThemeController()});
}

}  // namespace detail
}  // namespace game::moonie
