#include "ui/Lobby/roulette_views.h"

#include <string>
#include <vector>

#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {

void UIRouletteItemBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlRewardType = GetController("ctrlRewardType");
  txtReward = GetChild<gui::GTextField>("txtReward");
  BindTheme();
}

void UIRouletteItemsBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  for (size_t i = 0; i < frmItems.size(); ++i)
    frmItems[i] = GetChild<UIRouletteItemBase>("frmItem" + std::to_string(i + 1));
  BindTheme();
}

void UIRouletteBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlShowIcon = GetController("ctrlShowIcon");
  BindTheme();
}

void UIRouletteRewardBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlShowIcon = GetController("ctrlShowIcon");
  BindTheme();
}

void UIRouletteFrameBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlRewardRouletteCount = GetController("ctrlRewardRouletteCount");
  frmItems = GetChild<UIRouletteItemsBase>("frmItems");
  if (HasButtons()) {
    btnBack = GetChild<gui::GButton>("btnBack");
    btnStartRoulette = GetChild<UIRouletteBtn>("btnStartRoulette");
  }
  BindTheme();
}

// Looked up quietly: the window decides what a missing one means.
gui::Transition* UIRouletteFrameBase::Spin() const { return FindTransition("rotate_star"); }

gui::Transition* UIRouletteFrameBase::LandingOf(int slot) const {
  return FindTransition("rotate_over" + std::to_string(slot + 1));
}

void UIRouletteRewardFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlRewardType = GetController("ctrlRewardType");
  btnReward = GetChild<UIRouletteRewardBtn>("btnReward");
  frame = GetChild<gui::GComponent>("frame");
  BindTheme();
}

void UIRouletteEntranceBtn::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  imgBox = GetChild<gui::GLoader>("imgBox");
  tFadeOut = GetTransition("tFadeOut");
  tFadeIn = GetTransition("tFadeIn");
  tIdle = GetTransition("tIdle");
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

void BindRouletteCommonViews() { detail::BindView<UIRouletteEntranceBtn>(); }

namespace {

std::vector<gui::Binding> SlotBindings() {
  return {detail::ThemeController(), gui::Binding::Controller("ctrlRewardType", {"coin", "tip", "none"}),
          gui::Binding::Child<gui::GTextField>("txtReward")};
}

std::vector<gui::Binding> ItemsBindings() {
  std::vector<gui::Binding> b{detail::ThemeController()};
  for (int i = 1; i <= 6; ++i) b.push_back(gui::Binding::Child<UIRouletteItemBase>("frmItem" + std::to_string(i)));
  return b;
}

std::vector<gui::Binding> WheelBindings(bool buttons) {
  std::vector<gui::Binding> b{detail::ThemeController(), gui::Binding::Controller("ctrlRewardRouletteCount"),
                              gui::Binding::Child<UIRouletteItemsBase>("frmItems"),
                              gui::Binding::Transition("rotate_star")};
  for (int i = 1; i <= 6; ++i) b.push_back(gui::Binding::Transition("rotate_over" + std::to_string(i)));
  if (buttons) {
    b.push_back(gui::Binding::Child<gui::GButton>("btnBack"));
    b.push_back(gui::Binding::Child<UIRouletteBtn>("btnStartRoulette"));
  }
  return b;
}

}  // namespace

void DeclareRouletteBindings() {
  using gui::Binding;
  using namespace detail;
  DeclareView<UIRouletteItem>(SlotBindings());
  DeclareView<UIRoulette2Item>(SlotBindings());
  DeclareView<UIRoulette3Item>(SlotBindings());
  DeclareView<UIRouletteItems>(ItemsBindings());
  DeclareView<UIRoulette2Items>(ItemsBindings());
  DeclareView<UIRoulette3Items>(ItemsBindings());
  DeclareView<UIRouletteBtn>({ThemeController(), Binding::Controller("ctrlShowIcon")});
  DeclareView<UIRouletteRewardBtn>({ThemeController(), Binding::Controller("ctrlShowIcon")});
  DeclareView<UIRouletteFrame>(WheelBindings(true));
  DeclareView<UIRoulette2Frame>(WheelBindings(true));
  DeclareView<UIRoulette3Frame>(WheelBindings(false));
  DeclareView<UIRouletteRewardFrame>({ThemeController(), Binding::Controller("ctrlRewardType"),
                                      Binding::Child<UIRouletteRewardBtn>("btnReward"),
                                      Binding::Child<gui::GComponent>("frame")});
  DeclareView<UIRouletteEntranceBtn>({Binding::Controller("ctrlTheme", ThemePages()), Binding::Child<gui::GLoader>("imgBox"),
                                      Binding::Transition("tFadeOut"), Binding::Transition("tFadeIn"),
                                      Binding::Transition("tIdle")});
}

}  // namespace game
