/*
 * Connects the play window's view classes to the controllers, children and transitions of the
 * "MazeDash" UI package. As each component is constructed, its ConstructFromXML runs the base step
 * and then applies a table that is built once per class and shared by its instances. A few helpers
 * work on the bound parts: looking up a transition by name, putting an item's look back, and
 * picking a guide transition by number. The detail functions at the end list the views for binding
 * and for the package checks, and the two lists must be kept in step.
 */
#include "modes/mazedash/views/mazedash_views.h"

#include <string>
#include <vector>

#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"

namespace game::mazedash {
namespace {

// Copies any range whose elements can construct a std::string, so the page-name arrays kept in the
// view classes can be passed where a vector of strings is expected.
std::vector<std::string> Pages(const auto& names) { return {names.begin(), names.end()}; }

// These vectors are built during this file's static initialization, so Bindings() must not be
// called from another file's static initializer, where they might not exist yet.
const std::vector<std::string> kCorner{"0", "1"};
// One page per body colour index, 0 to 4; a sixth colour needs a page "5" both here and in the
// package.
const std::vector<std::string> kColors{"0", "1", "2", "3", "4"};

}  // namespace

const ViewBindings<UIMazeDashMapRender>& UIMazeDashMapRender::Bindings() {
  using V = UIMazeDashMapRender;
  // The four corners are bound alike, each with a controller of pages "0" and "1" and an image of
  // its own.
  static const auto b = ViewBindings<V>()
                            .Theme()
                            .Controller(&V::ctrlLeftUp, "ctrlLeftUp", kCorner)
                            .Controller(&V::ctrlRightUp, "ctrlRightUp", kCorner)
                            .Controller(&V::ctrlLeftDown, "ctrlLeftDown", kCorner)
                            .Controller(&V::ctrlRightDown, "ctrlRightDown", kCorner)
                            .Child(&V::imgLeftUp, "imgLeftUp")
                            .Child(&V::imgRightUp, "imgRightUp")
                            .Child(&V::imgLeftDown, "imgLeftDown")
                            .Child(&V::imgRightDown, "imgRightDown");
  return b;
}

void UIMazeDashMapRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMazeDashItemRender>& UIMazeDashItemRender::Bindings() {
  using V = UIMazeDashItemRender;
  // The page names come from the class's own kPages, so the code that selects a page and this
  // table share one list. The transition names are looked up exactly as spelled.
  static const auto b = ViewBindings<V>()
                            .Theme()
                            .Controller(&V::ctrlItem, "ctrlItem", Pages(kPages))
                            .Child(&V::imgItemBg, "imgItemBg")
                            .Child(&V::imgItemIcon, "imgItemIcon")
                            .Child(&V::imgItemIcon2, "imgItemIcon2")
                            .Child(&V::imgItemIcon3, "imgItemIcon3")
                            .Child(&V::imgItemIcon4, "imgItemIcon4")
                            .Transition(&V::jiesuo, "jiesuo")
                            .Transition(&V::yaoshi, "yaoshi")
                            .Transition(&V::suo, "suo")
                            .Transition(&V::jiantou, "jiantou")
                            .Transition(&V::chuansongmen, "chuansongmen")
                            .Transition(&V::yaoshi_xiaoshi, "yaoshi_xiaoshi")
                            .Transition(&V::lock_baoza, "lock_baoza");
  return b;
}

void UIMazeDashItemRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

gui::Transition* UIMazeDashItemRender::Named(std::string_view name) const {
  // An empty name means no transition and gives null without a lookup. Other names are looked up
  // on each call, not taken from the bound fields, so callers can choose a transition by data.
  if (name.empty()) return nullptr;
  return GetTransition(std::string(name));
}

void UIMazeDashItemRender::RestoreLook() {
  // Visits direct children only and resets alpha and scale; positions, rotation and anything
  // nested deeper keep their values.
  for (int i = 0; i < numChildren(); ++i) {
    gui::GObject* c = GetChildAt(i);
    // Two children are meant to be translucent, so they go back to 0.18 and 0.8 instead of 1. The
    // test is by child name: renaming either in the package would make it fully opaque after a
    // restore.
    c->SetAlpha(c->name == "wallTop" ? 0.18f : c->name == "portalSwirl" ? 0.8f : 1.0f);
    c->SetScale(1, 1);
  }
}

const ViewBindings<UIMazeDashPlayerBody>& UIMazeDashPlayerBody::Bindings() {
  using V = UIMazeDashPlayerBody;
  // Colour and body type are separate controllers, so either can change without touching the
  // other.
  static const auto b = ViewBindings<V>()
                            .Controller(&V::ctrlColor, "ctrlColor", kColors)
                            .Controller(&V::ctrlType, "ctrlType", Pages(kTypes))
                            .Child(&V::imgBody1, "imgBody1")
                            .Child(&V::imgBody2, "imgBody2")
                            .Child(&V::imgBody3, "imgBody3")
                            .Transition(&V::shake, "shake");
  return b;
}

void UIMazeDashPlayerBody::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMazeDashPlayFrame>& UIMazeDashPlayFrame::Bindings() {
  using V = UIMazeDashPlayFrame;
  // The heads have a layer marker apart from the bodies, so the two can be placed at different
  // depths.
  static const auto b = ViewBindings<V>()
                            .Child(&V::lstMap, "lstMap")
                            .Child(&V::graphPlayerLayer, "graphPlayerLayer")
                            .Child(&V::graphPlayerHeadLayer, "graphPlayerHeadLayer")
                            .Child(&V::graphItemLayer, "graphItemLayer");
  return b;
}

void UIMazeDashPlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMazeDashGameContentFrame>& UIMazeDashGameContentFrame::Bindings() {
  // Only the nested board is bound here; its own parts are bound when that component is
  // constructed.
  static const auto b =
      ViewBindings<UIMazeDashGameContentFrame>().Child(&UIMazeDashGameContentFrame::frmPlay, "frmPlay");
  return b;
}

void UIMazeDashGameContentFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMazeDashFrame>& UIMazeDashFrame::Bindings() {
  using V = UIMazeDashFrame;
  // ctrlColor is bound without a page list, unlike ctrlGuide, whose three pages are named. The
  // numbered Transition entries fill slots 0 to 3 of the tGuide array from "tGuide0" to "tGuide3",
  // so another guide needs both a slot and an entry.
  static const auto b = ViewBindings<V>()
                            .Theme()
                            .Controller(&V::ctrlGuide, "ctrlGuide", {"0", "1", "2"})
                            .Controller(&V::ctrlColor, "ctrlColor")
                            .Child(&V::imgBG, "imgBG")
                            .Child(&V::frmContent, "frmContent")
                            .Child(&V::finishEffect1, "finishEffect1")
                            .Child(&V::finishEffect2, "finishEffect2")
                            .Child(&V::frmTop, "frmTop")
                            .Child(&V::imgHand, "imgHand")
                            .Child(&V::frmBottom, "frmBottom")
                            .Child(&V::txtGuide1, "txtGuide1")
                            .Child(&V::txtGuide2, "txtGuide2")
                            .Child(&V::graphFinishEffectHolder, "graphFinishEffectHolder")
                            .Child(&V::frmGuide2, "frmGuide2")
                            .Transition(&V::shake_up, "shake_up")
                            .Transition(&V::shake_down, "shake_down")
                            .Transition(&V::shake_left, "shake_left")
                            .Transition(&V::shake_right, "shake_right")
                            .Transition(&V::tGuide, 0, "tGuide0")
                            .Transition(&V::tGuide, 1, "tGuide1")
                            .Transition(&V::tGuide, 2, "tGuide2")
                            .Transition(&V::tGuide, 3, "tGuide3")
                            .Transition(&V::tFinish, "tFinish")
                            .Transition(&V::ruping, "ruping")
                            .Transition(&V::chongzhi, "chongzhi")
                            .Transition(&V::tResetGuide, "tResetGuide")
                            .Transition(&V::tTipGuide, "tTipGuide");
  return b;
}

void UIMazeDashFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

gui::Transition* UIMazeDashFrame::Guide(int n) const {
  // Numbers outside the array give null instead of reading past it: with four slots, 3 is the last
  // valid one, while -1 and 4 return null. The sign is tested before the cast to size_t, which
  // would turn -1 into a huge index.
  return n >= 0 && n < static_cast<int>(tGuide.size()) ? tGuide[static_cast<size_t>(n)] : nullptr;
}

namespace detail {

void BindMazeDashViews() {
  // game:: is spelled out because this code sits in game::mazedash::detail, where a bare detail
  // would name that inner namespace instead of the one holding BindView.
  game::detail::BindView<UIMazeDashFrame>();
  game::detail::BindView<UIMazeDashGameContentFrame>();
  game::detail::BindView<UIMazeDashPlayFrame>();
  game::detail::BindView<UIMazeDashMapRender>();
  game::detail::BindView<UIMazeDashItemRender>();
  game::detail::BindView<UIMazeDashPlayerBody>();
  // The bottom area view has no table in this file but is registered with the others, because the
  // play window uses it too.
  game::detail::BindView<UIBottomAreaFrame>();
}

void DeclareMazeDashViewBindings() {
  // Follows the same seven classes as BindMazeDashViews. BottomDock is added by hand below, since
  // no view class in this list declares it, and only its theme controller is declared.
  game::detail::DeclareView<UIMazeDashFrame>();
  game::detail::DeclareView<UIMazeDashGameContentFrame>();
  game::detail::DeclareView<UIMazeDashPlayFrame>();
  game::detail::DeclareView<UIMazeDashMapRender>();
  game::detail::DeclareView<UIMazeDashItemRender>();
  game::detail::DeclareView<UIMazeDashPlayerBody>();
  game::detail::DeclareView<UIBottomAreaFrame>();
  // The dock under the controls, whose theme page the bar keeps.
  gui::PackageChecker::Declare("MazeDash", "BottomDock", {game::detail::ThemeController()});
}

}  // namespace detail
}  // namespace game::mazedash
