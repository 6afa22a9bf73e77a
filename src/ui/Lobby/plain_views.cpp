/*
 * Connects components described in package XML to typed C++ members. Each view keeps its binding
 * table in a function-local static, built on the first Bindings() call and shared by all
 * instances; ConstructFromXML then applies that table to the one object being built. The mode row
 * adds behaviour on top: InitMode stores a tier and paints it, a click opens the stored tier, and
 * disposal takes the click listener off. The two functions at the end walk the same ten views, so
 * a new view needs a line in both.
 */
#include "ui/Lobby/plain_views.h"

#include <algorithm>
#include <string>
#include <vector>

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

using namespace detail;

namespace {
// One page list for the three two-state controllers, so their tables cannot drift apart.
std::vector<std::string> OnOff() { return {"0", "1"}; }
std::vector<std::string> Colours() { return {"teal", "orange", "blue", "purple", "red", "green", "gray"}; }
// InitMode picks a page by the number of the mode, not by these names, so page order in the
// package matters as much as the spelling here.
std::vector<std::string> Tiers() {
  return {"EASY",    "NORMAL", "HARD",   "ELITE",  "ELITE2", "EXPERT", "EXPERT2", "MASTER",
          "MASTER2", "MODE10", "MODE11", "MODE12", "MODE13", "MODE14", "MODE15"};
}
}  // namespace

const ViewBindings<UIBtnNextLevel>& UIBtnNextLevel::Bindings() {
  // The plain auto drops any reference the chain returns, so b is an object of its own and
  // outlives the temporary the chain starts from.
  static const auto b = ViewBindings<UIBtnNextLevel>().Controller(&UIBtnNextLevel::ctrlState, "ctrlState", OnOff());
  return b;
}

void UIBtnNextLevel::ConstructFromXML(const pugi::xml_node& xml) {
  // The base call comes first because Bind looks for controllers and children that exist only once
  // the component has been built. The other views keep the same order.
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnPreLevel>& UIBtnPreLevel::Bindings() {
  static const auto b = ViewBindings<UIBtnPreLevel>().Controller(&UIBtnPreLevel::ctrlState, "ctrlState", OnOff());
  return b;
}

void UIBtnPreLevel::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnDoubleEffect>& UIBtnDoubleEffect::Bindings() {
  // The string is the name on the package side; changing its spelling here alone would break the
  // match.
  static const auto b = ViewBindings<UIBtnDoubleEffect>().Transition(&UIBtnDoubleEffect::liugaung, "liugaung");
  return b;
}

void UIBtnDoubleEffect::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIColorBg>& UIColorBg::Bindings() {
  static const auto b = ViewBindings<UIColorBg>()
                            .Controller(&UIColorBg::ctrlColor, "ctrlColor", Colours())
                            .Child(&UIColorBg::imgBG, "imgBG");
  return b;
}

void UIColorBg::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIRadiusColorBg>& UIRadiusColorBg::Bindings() {
  // The background is a loader here and its name ends in a small g, unlike the graph imgBG of
  // UIColorBg, so the two tables are not interchangeable.
  static const auto b = ViewBindings<UIRadiusColorBg>()
                            .Controller(&UIRadiusColorBg::ctrlColor, "ctrlColor", Colours())
                            .Child(&UIRadiusColorBg::imgBg, "imgBg");
  return b;
}

void UIRadiusColorBg::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UICanvasGiftBox>& UICanvasGiftBox::Bindings() {
  static const auto b = ViewBindings<UICanvasGiftBox>().Child(&UICanvasGiftBox::canvas, "canvas");
  return b;
}

void UICanvasGiftBox::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIGetCoinTipFrame>& UIGetCoinTipFrame::Bindings() {
  static const auto b = ViewBindings<UIGetCoinTipFrame>().Child(&UIGetCoinTipFrame::lblCoin, "lblCoin");
  return b;
}

void UIGetCoinTipFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UISliderButton>& UISliderButton::Bindings() {
  static const auto b = ViewBindings<UISliderButton>().Controller(&UISliderButton::ctrlState, "ctrlState", OnOff());
  return b;
}

void UISliderButton::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIModeRender>& UIModeRender::Bindings() {
  static const auto b = ViewBindings<UIModeRender>()
                            .Controller(&UIModeRender::ctrlState, "ctrlState", Tiers())
                            .Child(&UIModeRender::bgColor, "bgColor")
                            .Child(&UIModeRender::lblMode, "lblMode")
                            .Child(&UIModeRender::lblStageInfo, "lblStageInfo");
  return b;
}

void UIModeRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // The listener captures this, so its token is kept for HandleDispose to remove it.
  clickToken_ = onClick.Add([this] { OnClick(); });
}

void UIModeRender::InitMode(const LevelInfo& info) {
  hasTier_ = true;
  mode_ = info.mode;
  // std::clamp is undefined when the upper bound is below the lower one, hence the page count test
  // first. With 15 pages, a mode numbered 20 would land on page 14.
  if (ctrlState && ctrlState->pageCount() > 0)
    ctrlState->SetSelectedIndex(std::clamp(static_cast<int>(info.mode), 0, ctrlState->pageCount() - 1));
  SetTouchable(info.stageNum > 0);
  if (lblStageInfo) {
    // The count is asked for the game that Resolve returns for DEF; with 12 passed of 40 the label
    // reads "12/40".
    const int passed = LobbyModel::inst().GetPassStageNum(LobbyModel::Resolve(GameName::DEF), info.mode);
    lblStageInfo->SetText(TextTool::Format("{0}/{1}", {std::to_string(passed), std::to_string(info.stageNum)}));
  }
}

void UIModeRender::OnClick() {
  // mode_ starts as EASY, so without the flag a row that was never given a tier would open EASY.
  if (hasTier_) LobbyUtils::OpenGameStage(mode_, GameName::DEF);
}

void UIModeRender::HandleDispose() {
  // The listener goes before the base class disposes the component. Zeroing the token makes a
  // second call skip the removal.
  if (clickToken_) onClick.Remove(clickToken_);
  clickToken_ = 0;
  gui::GComponent::HandleDispose();
}

const ViewBindings<UIScenePortalFrame>& UIScenePortalFrame::Bindings() {
  static const auto b = ViewBindings<UIScenePortalFrame>()
                            .Child(&UIScenePortalFrame::lblTips, "lblTips")
                            .Child(&UIScenePortalFrame::lblPg, "lblPg")
                            .Transition(&UIScenePortalFrame::AminIn, "AminIn");
  return b;
}

void UIScenePortalFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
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
  DeclareView<UIBtnNextLevel>();
  DeclareView<UIBtnPreLevel>();
  DeclareView<UIBtnDoubleEffect>();
  DeclareView<UIColorBg>();
  DeclareView<UIRadiusColorBg>();
  DeclareView<UICanvasGiftBox>();
  DeclareView<UIGetCoinTipFrame>();
  DeclareView<UISliderButton>();
  DeclareView<UIModeRender>();
  DeclareView<UIScenePortalFrame>();
}

}  // namespace detail
}  // namespace game
