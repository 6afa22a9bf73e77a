#include "ui/Lobby/plain_views.h"

#include <algorithm>
#include <string>

#include "framework/core/text_tool.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game {

using gui::Binding;
using namespace detail;

void UIBtnNextLevel::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
}

void UIBtnPreLevel::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
}

void UIBtnDoubleEffect::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  liugaung = GetTransition("liugaung");
}

void UIColorBg::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlColor = GetController("ctrlColor");
  imgBG = GetChild<gui::GGraph>("imgBG");
}

void UIRadiusColorBg::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlColor = GetController("ctrlColor");
  imgBg = GetChild<gui::GLoader>("imgBg");
}

void UICanvasGiftBox::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  canvas = GetChild<gui::GGraph>("canvas");
}

void UIGetCoinTipFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  lblCoin = GetChild<gui::GTextField>("lblCoin");
}

void UISliderButton::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
}

void UIModeRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  bgColor = GetChild<UIRadiusColorBg>("bgColor");
  lblMode = GetChild<gui::GTextField>("lblMode");
  lblStageInfo = GetChild<gui::GTextField>("lblStageInfo");
  clickToken_ = onClick.Add([this] { OnClick(); });
}

void UIModeRender::InitMode(const LevelInfo& info) {
  hasTier_ = true;
  mode_ = info.mode;
  if (ctrlState && ctrlState->pageCount() > 0)
    ctrlState->SetSelectedIndex(std::clamp(static_cast<int>(info.mode), 0, ctrlState->pageCount() - 1));
  SetTouchable(info.stageNum > 0);
  if (lblStageInfo) {
    const int passed = LobbyModel::inst().GetPassStageNum(LobbyModel::Resolve(GameName::DEF), info.mode);
    lblStageInfo->SetText(TextTool::Format("{0}/{1}", {std::to_string(passed), std::to_string(info.stageNum)}));
  }
}

void UIModeRender::OnClick() {
  if (hasTier_) LobbyUtils::OpenGameStage(mode_, GameName::DEF);
}

void UIModeRender::HandleDispose() {
  if (clickToken_) onClick.Remove(clickToken_);
  clickToken_ = 0;
  gui::GComponent::HandleDispose();
}

void UIScenePortalFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  lblTips = GetChild<gui::GImage>("lblTips");
  lblPg = GetChild<gui::GTextField>("lblPg");
  AminIn = GetTransition("AminIn");
}

namespace detail {

void BindPlainViews() {
  BindView<UIBtnNextLevel>();
  BindView<UIBtnPreLevel>();
  BindView<UIBtnDoubleEffect>();
  BindView<UIColorBg>();
  BindView<UIRadiusColorBg>();
  BindView<UICanvasGiftBox>();
  BindView<UIGetCoinTipFrame>();
  BindView<UISliderButton>();
  BindView<UIModeRender>();
  BindView<UIScenePortalFrame>();
}

void DeclarePlainViewBindings() {
  const std::vector<std::string> onOff{"0", "1"};
  const std::vector<std::string> colours{"teal", "orange", "blue", "purple", "red", "green", "gray"};
  const std::vector<std::string> tiers{"EASY",   "NORMAL", "HARD",   "ELITE",  "ELITE2", "EXPERT", "EXPERT2", "MASTER",
                                       "MASTER2", "MODE10", "MODE11", "MODE12", "MODE13", "MODE14", "MODE15"};
  DeclareView<UIBtnNextLevel>({Binding::Controller("ctrlState", onOff)});
  DeclareView<UIBtnPreLevel>({Binding::Controller("ctrlState", onOff)});
  DeclareView<UIBtnDoubleEffect>({Binding::Transition("liugaung")});
  DeclareView<UIColorBg>({Binding::Controller("ctrlColor", colours), Binding::Child<gui::GGraph>("imgBG")});
  DeclareView<UIRadiusColorBg>({Binding::Controller("ctrlColor", colours), Binding::Child<gui::GLoader>("imgBg")});
  DeclareView<UICanvasGiftBox>({Binding::Child<gui::GGraph>("canvas")});
  DeclareView<UIGetCoinTipFrame>({Binding::Child<gui::GTextField>("lblCoin")});
  DeclareView<UISliderButton>({Binding::Controller("ctrlState", onOff)});
  DeclareView<UIModeRender>({Binding::Controller("ctrlState", tiers), Binding::Child<UIRadiusColorBg>("bgColor"),
                             Binding::Child<gui::GTextField>("lblMode"), Binding::Child<gui::GTextField>("lblStageInfo")});
  DeclareView<UIScenePortalFrame>({Binding::Child<gui::GImage>("lblTips"), Binding::Child<gui::GTextField>("lblPg"),
                                   Binding::Transition("AminIn")});
}

}  // namespace detail
}  // namespace game
