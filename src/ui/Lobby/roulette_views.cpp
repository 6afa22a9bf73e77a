/*
 * Connects the roulette views to the controllers, children and transitions named in their UI
 * design. Bindings() describes what a view class expects, and ConstructFromXML applies that
 * description to the new object after the base class has read the node. The three wheels share the
 * code of their base classes; the third differs in asking for a table without buttons. The bind
 * functions tell the toolkit which class to build, so they belong before the first creation of
 * these views, while the declare function hands the same descriptions to the package checks.
 */
#include "ui/Lobby/roulette_views.h"

#include <string>
#include <vector>

#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {

const ViewBindings<UIRouletteItemBase>& UIRouletteItemBase::Bindings() {
  // A function-local static: the table is built on the first call and then shared by the instances
  // of the class. It holds member pointers, not objects, so Bind can fill any instance from it.
  static const auto b = ViewBindings<UIRouletteItemBase>()
                            .Controller(&UIRouletteItemBase::ctrlRewardType, "ctrlRewardType", {"coin", "tip", "none"})
                            .Child(&UIRouletteItemBase::txtReward, "txtReward")
                            .Theme();
  return b;
}

void UIRouletteItemBase::ConstructFromXML(const pugi::xml_node& xml) {
  // The base call must come first, because Bind looks up parts that exist only once the component
  // has been built.
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIRouletteItemsBase>& UIRouletteItemsBase::Bindings() {
  static const auto b = [] {
    ViewBindings<UIRouletteItemsBase> items;
    // Array positions count from 0 but design names from 1: i = 0 binds "frmItem1" and i = 5 binds
    // "frmItem6". The loop adds to `items` in place and drops the returned value.
    for (size_t i = 0; i < kSlots; ++i)
      std::move(items).Child(&UIRouletteItemsBase::frmItems, i, "frmItem" + std::to_string(i + 1));
    return std::move(items).Theme();
  }();
  return b;
}

void UIRouletteItemsBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIRouletteBtn>& UIRouletteBtn::Bindings() {
  static const auto b =
      ViewBindings<UIRouletteBtn>().Controller(&UIRouletteBtn::ctrlShowIcon, "ctrlShowIcon").Theme();
  return b;
}

void UIRouletteBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIRouletteRewardBtn>& UIRouletteRewardBtn::Bindings() {
  static const auto b =
      ViewBindings<UIRouletteRewardBtn>().Controller(&UIRouletteRewardBtn::ctrlShowIcon, "ctrlShowIcon").Theme();
  return b;
}

void UIRouletteRewardBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIRouletteFrameBase>& UIRouletteFrameBase::WheelBindings(bool buttons) {
  auto make = [](bool withButtons) {
    // Both variants start from the same parts, so a change here reaches all three wheels.
    auto b = ViewBindings<UIRouletteFrameBase>()
                 .Controller(&UIRouletteFrameBase::ctrlRewardRouletteCount, "ctrlRewardRouletteCount")
                 .Child(&UIRouletteFrameBase::frmItems, "frmItems")
                 .ExpectTransition("rotate_star");
    // Found quietly by Spin and LandingOf.
    for (size_t i = 1; i <= UIRouletteItemsBase::kSlots; ++i)
      std::move(b).ExpectTransition("rotate_over" + std::to_string(i));
    // Left out for the third wheel, whose btnBack and btnStartRoulette therefore keep their null
    // defaults.
    if (withButtons)
      std::move(b)
          .Child(&UIRouletteFrameBase::btnBack, "btnBack")
          .Child(&UIRouletteFrameBase::btnStartRoulette, "btnStartRoulette");
    return std::move(b).Theme();
  };
  // Both tables are built on the first call, whichever one is asked for, and the returned
  // reference stays valid afterwards.
  static const auto with = make(true), without = make(false);
  return buttons ? with : without;
}

void UIRouletteFrameBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  // HasButtons() is virtual. Calling it here rather than in a constructor lets the third wheel's
  // override take effect.
  WheelBindings(HasButtons()).Bind(*this);
}

// Looked up quietly: the window decides what a missing one means.
gui::Transition* UIRouletteFrameBase::Spin() const { return FindTransition("rotate_star"); }

// Slot 0 gives "rotate_over1" and slot 5 gives "rotate_over6". The slot is not range-checked: 6
// would look for "rotate_over7", which WheelBindings does not list.
gui::Transition* UIRouletteFrameBase::LandingOf(int slot) const {
  return FindTransition("rotate_over" + std::to_string(slot + 1));
}

const ViewBindings<UIRouletteRewardFrame>& UIRouletteRewardFrame::Bindings() {
  static const auto b = ViewBindings<UIRouletteRewardFrame>()
                            .Controller(&UIRouletteRewardFrame::ctrlRewardType, "ctrlRewardType")
                            .Child(&UIRouletteRewardFrame::btnReward, "btnReward")
                            .Child(&UIRouletteRewardFrame::frame, "frame")
                            .Theme();
  return b;
}

void UIRouletteRewardFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIRouletteEntranceBtn>& UIRouletteEntranceBtn::Bindings() {
  // There is no Theme() step here: this button derives directly from GButton, not from ThemedView.
  static const auto b = ViewBindings<UIRouletteEntranceBtn>()
                            .Controller(&UIRouletteEntranceBtn::ctrlTheme, "ctrlTheme", detail::ThemePages())
                            .Child(&UIRouletteEntranceBtn::imgBox, "imgBox")
                            .Transition(&UIRouletteEntranceBtn::tFadeOut, "tFadeOut")
                            .Transition(&UIRouletteEntranceBtn::tFadeIn, "tFadeIn")
                            .Transition(&UIRouletteEntranceBtn::tIdle, "tIdle");
  return b;
}

void UIRouletteEntranceBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void BindRouletteLobbyViews() {
  using namespace detail;
  BindView<UIRouletteItem>();
  BindView<UIRoulette2Item>();
  BindView<UIRoulette3Item>();
  BindView<UIRouletteItems>();
  BindView<UIRoulette2Items>();
  BindView<UIRoulette3Items>();
  BindView<UIRouletteBtn>();
  BindView<UIRouletteRewardBtn>();
  BindView<UIRouletteFrame>();
  BindView<UIRoulette2Frame>();
  BindView<UIRoulette3Frame>();
  BindView<UIRouletteRewardFrame>();
}

// Kept apart from the lobby views because the entrance button's URL is in the "Common" package.
void BindRouletteCommonViews() { detail::BindView<UIRouletteEntranceBtn>(); }

// Covers the views of both bind functions. A view added to one of them needs a line here too, or
// its bindings are not declared.
void DeclareRouletteBindings() {
  using namespace detail;
  DeclareView<UIRouletteItem>();
  DeclareView<UIRoulette2Item>();
  DeclareView<UIRoulette3Item>();
  DeclareView<UIRouletteItems>();
  DeclareView<UIRoulette2Items>();
  DeclareView<UIRoulette3Items>();
  DeclareView<UIRouletteBtn>();
  DeclareView<UIRouletteRewardBtn>();
  DeclareView<UIRouletteFrame>();
  DeclareView<UIRoulette2Frame>();
  DeclareView<UIRoulette3Frame>();
  DeclareView<UIRouletteRewardFrame>();
  DeclareView<UIRouletteEntranceBtn>();
}

}  // namespace game
