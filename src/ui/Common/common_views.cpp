#include "ui/Common/common_views.h"

#include "framework/core/fgui_extend.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "ui/Common/view_binding.h"

namespace game {

using gui::Binding;

void UIBtnClose::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  BindTheme();
}

void UIBtnBack::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  BindTheme();
}

void UIBtnCommon::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlColor = GetController("ctrlColor");
  BindTheme();
}

void UICommonBgImg1::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  BindTheme();
}

void UICommonBgImg2::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  BindTheme();
}

void UICommonBgImg3::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  BindTheme();
}

void UICommonTitleBgImg::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgBg = GetChild<gui::GLoader>("imgBg");
  BindTheme();
}

void UICommonTitleBgImg2::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgBg = GetChild<gui::GLoader>("imgBg");
  BindTheme();
}

void UIWindowBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  btnClose = GetChild<UIBtnClose>("btnClose");
  BindTheme();
}

void UIFullScreenWindowBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgBangs = GetChild<gui::GGraph>("imgBangs");
  btnClose = GetChild<UIBtnClose>("btnClose");
  BindTheme();
}

void UIBtnEmpty::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  colorType = GetController("colorType");
  colorType_2 = colorType;
  iconbg = GetChild<gui::GImage>("iconbg");
}

void UIHxXiaDiy::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgBg = GetChild<gui::GImage>("imgBg");
  FGUIExtend::SetColor(imgBg, kTint);
}

void UICommonGuideFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlType = GetController("ctrlType");
  hand1 = GetChild<gui::GImage>("hand1");
  hand2 = GetChild<gui::GImage>("hand2");
  tClick = GetTransition("tClick");
  tClick1 = GetTransition("tClick1");
}

void UIFinishEffectFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgMask = GetChild<gui::GLoader>("imgMask");
  tliuguang = GetTransition("tliuguang");
}

void UINoFillPolygon::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  graphPolygon = GetChild<gui::GGraph>("graphPolygon");
  graphMask = GetChild<gui::GGraph>("graphMask");
}

void UIBtnVideo::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  imgNumBG = GetChild<gui::GImage>("imgNumBG");
  txtCnt = GetChild<gui::GTextField>("txtCnt");
  gTimes = GetChild<gui::GGroup>("gTimes");
  gButton = GetChild<gui::GGroup>("gButton");
}

void UIBtnAgree::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  btnAgree = GetChild<gui::GImage>("btnAgree");
}

void UIBtnDisagree::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  btnDisagree = GetChild<gui::GImage>("btnDisagree");
}

void UIGMInstructionFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  txtGMInstruction = GetChild<gui::GTextInput>("txtGMInstruction");
  btnOk = GetChild<gui::GButton>("btnOk");
  btnClose = GetChild<gui::GButton>("btnClose");
  txtContent = GetChild<gui::GTextField>("txtContent");
}

void UICoinComBgImg1::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  imgBg = GetChild<gui::GLoader>("imgBg");
}

void UICoinComBgImg2::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  imgBg = GetChild<gui::GLoader>("imgBg");
}

void UICoinBackModalBG::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  imgBangs = GetChild<gui::GGraph>("imgBangs");
  imgTitleBg = GetChild<UICommonTitleBgImg>("imgTitleBg");
  btnBack = GetChild<UIBtnBack>("btnBack");
  frmCoin = GetChild<gui::GComponent>("frmCoin");
  txtTitle = GetChild<gui::GTextField>("txtTitle");
}

namespace detail {

void BindCommonViews() {
  BindView<UIBtnClose>();
  BindView<UIBtnBack>();
  BindView<UIBtnCommon>();
  BindView<UICommonBgImg1>();
  BindView<UICommonBgImg2>();
  BindView<UICommonBgImg3>();
  BindView<UICommonTitleBgImg>();
  BindView<UICommonTitleBgImg2>();
  BindView<UIWindowBase>();
  BindView<UIFullScreenWindowBase>();
  BindView<UIBtnEmpty>();
  BindView<UIHxXiaDiy>();
  BindView<UICommonGuideFrame>();
  BindView<UIFinishEffectFrame>();
  BindView<UINoFillPolygon>();
  BindView<UIBtnVideo>();
  BindView<UIBtnAgree>();
  BindView<UIBtnDisagree>();
  BindView<UIGMInstructionFrame>();
  BindView<UICoinComBgImg1>();
  BindView<UICoinComBgImg2>();
  BindView<UICoinBackModalBG>();
}

void DeclareCommonViewBindings() {
  DeclareView<UIBtnClose>({ThemeController()});
  DeclareView<UIBtnBack>({ThemeController()});
  DeclareView<UIBtnCommon>(
      {ThemeController(), Binding::Controller("ctrlColor", {"green", "yellow", "blue", "red", "gray"}),
       Binding::Child<gui::GTextField>("title")});
  DeclareView<UICommonBgImg1>({ThemeController()});
  DeclareView<UICommonBgImg2>({ThemeController()});
  DeclareView<UICommonBgImg3>({ThemeController()});
  DeclareView<UICommonTitleBgImg>({ThemeController(), Binding::Child<gui::GLoader>("imgBg")});
  DeclareView<UICommonTitleBgImg2>({ThemeController(), Binding::Child<gui::GLoader>("imgBg")});
  DeclareView<UIWindowBase>({ThemeController(), Binding::Child<UIBtnClose>("btnClose")});
  DeclareView<UIFullScreenWindowBase>(
      {ThemeController(), Binding::Child<gui::GGraph>("imgBangs"), Binding::Child<UIBtnClose>("btnClose")});
  DeclareView<UIBtnEmpty>({Binding::Controller("colorType", {"green", "red", "plumber", "blue"}),
                           Binding::Child<gui::GImage>("iconbg")});
  DeclareView<UIHxXiaDiy>({Binding::Child<gui::GImage>("imgBg")});
  DeclareView<UICommonGuideFrame>({Binding::Controller("ctrlType", {"0", "1"}), Binding::Child<gui::GImage>("hand1"),
                                   Binding::Child<gui::GImage>("hand2"), Binding::Transition("tClick"),
                                   Binding::Transition("tClick1")});
  DeclareView<UIFinishEffectFrame>({Binding::Child<gui::GLoader>("imgMask"), Binding::Transition("tliuguang")});
  DeclareView<UINoFillPolygon>({Binding::Child<gui::GGraph>("graphPolygon"), Binding::Child<gui::GGraph>("graphMask")});
  DeclareView<UIBtnVideo>({ThemeController(), Binding::Child<gui::GImage>("imgNumBG"),
                           Binding::Child<gui::GTextField>("txtCnt"), Binding::Child<gui::GGroup>("gTimes"),
                           Binding::Child<gui::GGroup>("gButton")});
  DeclareView<UIBtnAgree>({Binding::Child<gui::GImage>("btnAgree")});
  DeclareView<UIBtnDisagree>({Binding::Child<gui::GImage>("btnDisagree")});
  DeclareView<UIGMInstructionFrame>(
      {Binding::Child<gui::GTextInput>("txtGMInstruction"), Binding::Child<gui::GButton>("btnOk"),
       Binding::Child<gui::GButton>("btnClose"), Binding::Child<gui::GTextField>("txtContent")});
  DeclareView<UICoinComBgImg1>({ThemeController(), Binding::Child<gui::GLoader>("imgBg")});
  DeclareView<UICoinComBgImg2>({ThemeController(), Binding::Child<gui::GLoader>("imgBg")});
  DeclareView<UICoinBackModalBG>({ThemeController(), Binding::Child<gui::GGraph>("imgBangs"),
                                  Binding::Child<UICommonTitleBgImg>("imgTitleBg"),
                                  Binding::Child<UIBtnBack>("btnBack"), Binding::Child<gui::GComponent>("frmCoin"),
                                  Binding::Child<gui::GTextField>("txtTitle")});
}

}  // namespace detail
}  // namespace game
