#include "ui/Common/window_views.h"

#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/view_binding.h"

namespace game {

using gui::Binding;

void UIAskWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  txtContent = GetChild<gui::GRichTextField>("txtContent");
  btnConfirm = GetChild<UIBtnCommon>("btnConfirm");
  btnCancel = GetChild<UIBtnCommon>("btnCancel");
}

void UIConfirmWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  frame = GetChild<UIWindowBase>("frame");
  txtContent = GetChild<gui::GRichTextField>("txtContent");
  btnConfirm = GetChild<UIBtnCommon>("btnConfirm");
}

void UIMenuBgFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  btnClose = GetChild<UIBtnClose>("btnClose");
}

void UIBtnMenuSelect::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  buttonType = GetController("buttonType");
  btnSelect = GetChild<UIBtnEmpty>("btnSelect");
  lblBtnText = GetChild<gui::GTextField>("lblBtnText");
  iconResume = GetChild<gui::GImage>("iconResume");
  iconHelp = GetChild<gui::GImage>("iconHelp");
  icon_sound_close = GetChild<gui::GImage>("icon_sound_close");
  icon_sound_open = GetChild<gui::GImage>("icon_sound_open");
  iconLevel = GetChild<gui::GImage>("iconLevel");
  iconHome = GetChild<gui::GImage>("iconHome");
}

void UIMenuFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  frmBg = GetChild<UIMenuBgFrame>("frmBg");
  btnResume = GetChild<UIBtnMenuSelect>("btnResume");
  btnHelp = GetChild<UIBtnMenuSelect>("btnHelp");
  btnSound = GetChild<UIBtnMenuSelect>("btnSound");
  btnLevelSelect = GetChild<UIBtnMenuSelect>("btnLevelSelect");
  btnHome = GetChild<UIBtnMenuSelect>("btnHome");
  jinchang = GetTransition("jinchang");
  chuchang = GetTransition("chuchang");
}

void UISoundBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  ctrlTheme = GetController("ctrlTheme");
  btnSound = GetChild<gui::GButton>("btnSound");
}

void UIInviteBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  btnInvite = GetChild<gui::GButton>("btnInvite");
}

void UILangueBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  btnLangue = GetChild<gui::GButton>("btnLangue");
  txtLangue = GetChild<gui::GTextField>("txtLangue");
}

void UIRateBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  ctrlTheme = GetController("ctrlTheme");
  btnRate = GetChild<gui::GButton>("btnRate");
}

void UINotificationBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlState = GetController("ctrlState");
  ctrlTheme = GetController("ctrlTheme");
  btnNotification = GetChild<gui::GButton>("btnNotification");
}

void UILoginBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
}

void UISettingBtnFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  barLogin = GetChild<UILoginBar>("barLogin");
  barSound = GetChild<UISoundBar>("barSound");
  barInvite = GetChild<UIInviteBar>("barInvite");
  barRate = GetChild<UIRateBar>("barRate");
  barLangue = GetChild<UILangueBar>("barLangue");
  barNotification = GetChild<UINotificationBar>("barNotification");
  txtUuid = GetChild<gui::GTextField>("txtUuid");
}

void UISettingWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  imgBangs = GetChild<gui::GGraph>("imgBangs");
  frmBtn = GetChild<UISettingBtnFrame>("frmBtn");
}

void UILangueRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  ctrlTheme = GetController("ctrlTheme");
  txtLangue = GetChild<gui::GTextField>("txtLangue");
}

void UILangueWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  frame = GetChild<UIWindowBase>("frame");
  lstLangue = GetChild<gui::GList>("lstLangue");
}

namespace detail {

void BindWindowViews() {
  BindView<UIAskWindow>();
  BindView<UIConfirmWindow>();
  BindView<UIMenuBgFrame>();
  BindView<UIBtnMenuSelect>();
  BindView<UIMenuFrame>();
  BindView<UISoundBar>();
  BindView<UIInviteBar>();
  BindView<UILangueBar>();
  BindView<UIRateBar>();
  BindView<UINotificationBar>();
  BindView<UILoginBar>();
  BindView<UISettingBtnFrame>();
  BindView<UISettingWindow>();
  BindView<UILangueRender>();
  BindView<UILangueWindow>();
}

void DeclareWindowViewBindings() {
  const std::vector<std::string> menuColours = {"green", "red", "plumber", "blue"};
  const std::vector<std::string> onOff = {"0", "1"};
  DeclareView<UIAskWindow>({ThemeController(), Binding::Child<UIWindowBase>("frame"),
                            Binding::Child<UIBtnClose>("frame.btnClose"),
                            Binding::Child<gui::GRichTextField>("txtContent"),
                            Binding::Child<UIBtnCommon>("btnConfirm"), Binding::Child<UIBtnCommon>("btnCancel")});
  DeclareView<UIConfirmWindow>({ThemeController(), Binding::Child<UIWindowBase>("frame"),
                                Binding::Child<UIBtnClose>("frame.btnClose"),
                                Binding::Child<gui::GRichTextField>("txtContent"),
                                Binding::Child<UIBtnCommon>("btnConfirm")});
  DeclareView<UIMenuBgFrame>({Binding::Controller("ctrlState", menuColours), Binding::Child<UIBtnClose>("btnClose")});
  DeclareView<UIBtnMenuSelect>(
      {Binding::Controller("buttonType", {"resume", "help", "sound", "level", "home"}),
       Binding::Child<UIBtnEmpty>("btnSelect"), Binding::Child<gui::GTextField>("lblBtnText"),
       Binding::Child<gui::GImage>("iconResume"), Binding::Child<gui::GImage>("iconHelp"),
       Binding::Child<gui::GImage>("icon_sound_close"), Binding::Child<gui::GImage>("icon_sound_open"),
       Binding::Child<gui::GImage>("iconLevel"), Binding::Child<gui::GImage>("iconHome")});
  DeclareView<UIMenuFrame>({Binding::Child<UIMenuBgFrame>("frmBg"), Binding::Child<UIBtnMenuSelect>("btnResume"),
                            Binding::Child<UIBtnMenuSelect>("btnHelp"), Binding::Child<UIBtnMenuSelect>("btnSound"),
                            Binding::Child<UIBtnMenuSelect>("btnLevelSelect"),
                            Binding::Child<UIBtnMenuSelect>("btnHome"), Binding::Transition("jinchang"),
                            Binding::Transition("chuchang")});
  DeclareView<UISoundBar>(
      {Binding::Controller("ctrlState", onOff), ThemeController(), Binding::Child<gui::GButton>("btnSound")});
  DeclareView<UIInviteBar>({ThemeController(), Binding::Child<gui::GButton>("btnInvite")});
  DeclareView<UILangueBar>(
      {ThemeController(), Binding::Child<gui::GButton>("btnLangue"), Binding::Child<gui::GTextField>("txtLangue")});
  DeclareView<UIRateBar>(
      {Binding::Controller("ctrlState", onOff), ThemeController(), Binding::Child<gui::GButton>("btnRate")});
  DeclareView<UINotificationBar>(
      {Binding::Controller("ctrlState", onOff), ThemeController(), Binding::Child<gui::GButton>("btnNotification")});
  DeclareView<UILoginBar>({ThemeController()});
  DeclareView<UISettingBtnFrame>(
      {Binding::Child<UILoginBar>("barLogin"), Binding::Child<UISoundBar>("barSound"),
       Binding::Child<UIInviteBar>("barInvite"), Binding::Child<UIRateBar>("barRate"),
       Binding::Child<UILangueBar>("barLangue"), Binding::Child<UINotificationBar>("barNotification"),
       Binding::Child<gui::GTextField>("txtUuid")});
  DeclareView<UISettingWindow>({Binding::Child<gui::GGraph>("imgBangs"), Binding::Child<UISettingBtnFrame>("frmBtn")});
  DeclareView<UILangueRender>({ThemeController(), Binding::Child<gui::GTextField>("txtLangue")});
  DeclareView<UILangueWindow>({Binding::Child<UIWindowBase>("frame"), Binding::Child<UIBtnClose>("frame.btnClose"),
                               Binding::Child<gui::GList>("lstLangue")});
}

}  // namespace detail
}  // namespace game
