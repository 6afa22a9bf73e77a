#include "modes/sudoku/views/tip_views.h"

#include <string>
#include <vector>

#include "platform/gui/controller.h"
#include "platform/gui/gear.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game::sudoku {

using gui::Binding;

void UITipCandidate::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  SetNoSound();
  ctrlTip = GetController("ctrlTip");
  imgBG = GetChild("imgBG");
}

void UITipNode::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  ctrlRelate = GetController("ctrlRelate");
  ctrlNum = GetController("ctrlNum");
  ctrlTips = GetController("ctrlTips");
  txtNum = GetChild<gui::GTextField>("txtNum");
  for (int d = 1; d <= 9; ++d) lblCdd[d - 1] = GetChild<UITipCandidate>("lblCdd" + std::to_string(d));
  imgExclude = GetChild("imgExclude");
  imgElicit = GetChild("imgElicit");
  inkGiven_ = GetChild("inkGiven");
  theme_.Follow(ctrlTheme);
  theme_.OnChange([this] { ApplyGivenInk(); });
  ApplyGivenInk();
}

void UITipNode::ApplyGivenInk() {
  if (!txtNum || !inkGiven_ || !ctrlNum || ctrlNum->pageCount() == 0) return;
  gui::GearColor& ink = txtNum->gears().color();
  ink.SetValue(ctrlNum->GetPageId(0), inkGiven_->color());
  ink.Apply(false);
}

void UITipNode::HandleDispose() {
  theme_.Stop();
  gui::GComponent::HandleDispose();
}

void UITipLine::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgLine = GetChild("imgLine");
}

void UITipMarker::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlColor = GetController("ctrlColor");
  t0 = GetTransition("t0");
}

void UISudokuTipWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  ctrlStage = GetController("ctrlStage");
  ctrlExplain = GetController("ctrlExplain");
  imgBG = GetChild("imgBG");
  lstNode = GetChild<gui::GList>("lstNode");
  txtName = GetChild<gui::GTextField>("txtName");
  txtTips = GetChild<gui::GTextField>("txtTips");
  btnPreStep = GetChild<gui::GButton>("btnPreStep");
  btnExecute = GetChild<gui::GButton>("btnExecute");
}

void BindTipViews() {
  using game::detail::BindView;
  BindView<UITipCandidate>();
  BindView<UITipNode>();
  BindView<UITipLine>();
  BindView<UITipMarker>();
  BindView<UISudokuTipWindow>();
}

void DeclareTipViewBindings() {
  using game::detail::DeclareView;
  DeclareView<UITipCandidate>(
      {Binding::Controller("ctrlTip", {"exclude", "key", "elicit", "none"}), Binding::Child<gui::GObject>("imgBG")});
  std::vector<Binding> node{game::detail::ThemeController(),
                            Binding::Controller("ctrlRelate", {"none", "num", "layout", "check"}),
                            Binding::Controller("ctrlNum", {"raw", "right", "error"}),
                            Binding::Controller("ctrlTips", {"exclude", "elicit", "none"}),
                            Binding::Child<gui::GTextField>("txtNum"),
                            Binding::Child<gui::GObject>("imgExclude"),
                            Binding::Child<gui::GObject>("imgElicit"),
                            Binding::Child<gui::GObject>("inkGiven")};
  for (int d = 1; d <= 9; ++d) node.push_back(Binding::Child<UITipCandidate>("lblCdd" + std::to_string(d)));
  DeclareView<UITipNode>(std::move(node));
  DeclareView<UITipLine>({Binding::Child<gui::GObject>("imgLine")});
  DeclareView<UITipMarker>({Binding::Controller("ctrlColor", {"red", "blue"}), Binding::Transition("t0")});
  DeclareView<UISudokuTipWindow>(
      {game::detail::ThemeController(), Binding::Controller("ctrlStage", {"before", "after"}),
       Binding::Controller("ctrlExplain", {"text", "legend"}), Binding::Child<gui::GObject>("imgBG"),
       Binding::Child<gui::GList>("lstNode"), Binding::Child<gui::GTextField>("txtName"),
       Binding::Child<gui::GTextField>("txtTips"), Binding::Child<gui::GButton>("btnPreStep"),
       Binding::Child<gui::GButton>("btnExecute")});
}

}  // namespace game::sudoku
