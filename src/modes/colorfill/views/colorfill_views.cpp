/*
 * Connects the ColorFill view classes to the components of the UI package. A view keeps one static
 * table that pairs its members with child, controller and transition names, and its
 * ConstructFromXML uses that table to fill the members of the new instance. The two functions in
 * detail then register the view classes and declare their bindings for the package checks.
 */
#include "modes/colorfill/views/colorfill_views.h"

#include "platform/gui/controller.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"

namespace game::colorfill {

const ViewBindings<UIColorIcon>& UIColorIcon::Bindings() {
  // Built on the first call and shared by later instances, so it holds member pointers and names,
  // never an instance's own objects.
  static const auto b = ViewBindings<UIColorIcon>().Child(&UIColorIcon::imgColor, "imgColor");
  return b;
}

void UIColorIcon::ConstructFromXML(const pugi::xml_node& xml) {
  // The base builds the component first; Bind looks up its parts by name and needs them in place.
  // The other views here keep the same order.
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIColorGridRender>& UIColorGridRender::Bindings() {
  // The strings must match the names in the package exactly; renaming a part there means changing
  // it here too.
  static const auto b = ViewBindings<UIColorGridRender>()
                            .Controller(&UIColorGridRender::color, "color")
                            .Child(&UIColorGridRender::colorLoader, "colorLoader")
                            .Child(&UIColorGridRender::icon_bg, "icon_bg")
                            .Child(&UIColorGridRender::icon_state, "icon_state")
                            .Child(&UIColorGridRender::lblCount, "lblCount")
                            .Child(&UIColorGridRender::icon_effect, "icon_effect")
                            .Transition(&UIColorGridRender::chongzhi, "chongzhi")
                            .Transition(&UIColorGridRender::zhengdong, "zhengdong")
                            .Transition(&UIColorGridRender::tFadeIn, "tFadeIn")
                            .Theme();
  return b;
}

void UIColorGridRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIColorFillPlayFrame>& UIColorFillPlayFrame::Bindings() {
  // The four guides fill slots 0 to 3 in the order of kGuideNames, because Guide uses the index of
  // the name as the index of the slot.
  static const auto b = ViewBindings<UIColorFillPlayFrame>()
                            .Child(&UIColorFillPlayFrame::ListGrid, "ListGrid")
                            .Transition(&UIColorFillPlayFrame::tzhiying, 0, "tzhiying1")
                            .Transition(&UIColorFillPlayFrame::tzhiying, 1, "tzhiying2")
                            .Transition(&UIColorFillPlayFrame::tzhiying, 2, "tzhiying3")
                            .Transition(&UIColorFillPlayFrame::tzhiying, 3, "tzhiying4");
  return b;
}

void UIColorFillPlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

gui::Transition* UIColorFillPlayFrame::Guide(std::string_view name) const {
  // "tzhiying3" matches at i = 2 and returns tzhiying[2]. The slots are null until
  // ConstructFromXML has bound them.
  for (size_t i = 0; i < kGuideNames.size(); ++i)
    if (kGuideNames[i] == name) return tzhiying[i];
  return nullptr;
}

const ViewBindings<UIGuideFrame>& UIGuideFrame::Bindings() {
  static const auto b = ViewBindings<UIGuideFrame>().Child(&UIGuideFrame::imgIcon, "imgIcon");
  return b;
}

void UIGuideFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIColorFillFrame>& UIColorFillFrame::Bindings() {
  static const auto b = ViewBindings<UIColorFillFrame>()
                            .Child(&UIColorFillFrame::frmPlay, "frmPlay")
                            .Child(&UIColorFillFrame::frmTopArea, "frmTopArea")
                            .Child(&UIColorFillFrame::bottomAreaFrame, "bottomAreaFrame")
                            .Theme();
  return b;
}

void UIColorFillFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// A view added to this package needs a line here and one in DeclareColorFillViewBindings; the two
// lists cover the same six classes.
void BindColorFillViews() {
  game::detail::BindView<UIColorFillFrame>();
  game::detail::BindView<UIColorFillPlayFrame>();
  game::detail::BindView<UIColorGridRender>();
  game::detail::BindView<UIColorIcon>();
  game::detail::BindView<UIBottomAreaFrame>();
  game::detail::BindView<UIGuideFrame>();
}

void DeclareColorFillViewBindings() {
  game::detail::DeclareView<UIColorFillFrame>();
  // The guide transitions move this hand.
  game::detail::DeclareView<UIColorFillPlayFrame>({gui::Binding::Child<gui::GComponent>("guideHand")});
  game::detail::DeclareView<UIColorGridRender>();
  game::detail::DeclareView<UIColorIcon>();
  game::detail::DeclareView<UIBottomAreaFrame>();
  // The dock under the controls, whose theme page the bar keeps.
  gui::PackageChecker::Declare("ColorFill", "BottomDock", {game::detail::ThemeController()});
  // Only declares the view; its registration is the matching BindView call above.
  game::detail::DeclareView<UIGuideFrame>();
}

}  // namespace detail
}  // namespace game::colorfill
