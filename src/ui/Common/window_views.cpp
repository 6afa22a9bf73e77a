/*
 * Connects the dialog, menu, settings and language views to the items they are built from. Each
 * Bindings() builds one shared list on first use; ConstructFromXML runs the base class's part and
 * then applies that list to the new object, while DeclareWindowViewBindings hands the same list to
 * the package checker. BindWindowViews has to run before such items are created, since it makes
 * the toolkit build them as these classes and so reach their ConstructFromXML. The lists hold
 * member pointers and names, not objects, so one list serves every instance.
 */
#include "ui/Common/window_views.h"

#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/view_binding.h"

namespace game {

using detail::ThemePages;

// Six entries give the checker seven declarations, the item's own kind included, but Bind fills
// five members: Expect stores an empty filler, which Bind skips. "frame.btnClose" is thus a demand
// on the package, not a lookup made here.
const ViewBindings<UIAskWindow>& UIAskWindow::Bindings() {
  // The chain returns an rvalue reference to a temporary; plain auto moves it into b, which then
  // owns its entries. With auto&& the reference would dangle after this statement.
  static const auto b = ViewBindings<UIAskWindow>()
                            .Controller(&UIAskWindow::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIAskWindow::frame, "frame")
                            .Expect<UIBtnClose>("frame.btnClose")
                            .Child(&UIAskWindow::txtContent, "txtContent")
                            .Child(&UIAskWindow::btnConfirm, "btnConfirm")
                            .Child(&UIAskWindow::btnCancel, "btnCancel");
  return b;
}

void UIAskWindow::ConstructFromXML(const pugi::xml_node& xml) {
  // The base class handles the XML first, so Bind works on a component whose inherited setup is
  // done.
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Unlike Theme(), a Controller entry only stores the pointer: ctrlTheme does not start following
// the current theme, so its page has to be set by other code. The page names go to the checker
// alone; Bind finds the controller by its name.
const ViewBindings<UIConfirmWindow>& UIConfirmWindow::Bindings() {
  static const auto b = ViewBindings<UIConfirmWindow>()
                            .Controller(&UIConfirmWindow::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIConfirmWindow::frame, "frame")
                            .Expect<UIBtnClose>("frame.btnClose")
                            .Child(&UIConfirmWindow::txtContent, "txtContent")
                            .Child(&UIConfirmWindow::btnConfirm, "btnConfirm");
  return b;
}

void UIConfirmWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The item may have more pages than these four, but renaming one of them breaks the declaration.
// Bind selects no page, so the item's initial one stays until other code changes it.
const ViewBindings<UIMenuBgFrame>& UIMenuBgFrame::Bindings() {
  static const auto b = ViewBindings<UIMenuBgFrame>()
                            .Controller(&UIMenuBgFrame::ctrlState, "ctrlState", {"green", "red", "plumber", "blue"})
                            .Child(&UIMenuBgFrame::btnClose, "btnClose");
  return b;
}

void UIMenuBgFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Five pages but six icons: "sound" has one icon for open and one for closed. Bind stores both
// pointers and changes neither icon, so choosing between them is left to the code that uses the
// row.
const ViewBindings<UIBtnMenuSelect>& UIBtnMenuSelect::Bindings() {
  // The strings must match the names in the item letter for letter, underscores included. A member
  // can be renamed freely, its string only together with the item.
  static const auto b = ViewBindings<UIBtnMenuSelect>()
                            .Controller(&UIBtnMenuSelect::buttonType, "buttonType",
                                        {"resume", "help", "sound", "level", "home"})
                            .Child(&UIBtnMenuSelect::btnSelect, "btnSelect")
                            .Child(&UIBtnMenuSelect::lblBtnText, "lblBtnText")
                            .Child(&UIBtnMenuSelect::iconResume, "iconResume")
                            .Child(&UIBtnMenuSelect::iconHelp, "iconHelp")
                            .Child(&UIBtnMenuSelect::icon_sound_close, "icon_sound_close")
                            .Child(&UIBtnMenuSelect::icon_sound_open, "icon_sound_open")
                            .Child(&UIBtnMenuSelect::iconLevel, "iconLevel")
                            .Child(&UIBtnMenuSelect::iconHome, "iconHome");
  return b;
}

void UIBtnMenuSelect::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Of the fourteen entries, eight fill members and six only declare. A dotted path goes through a
// panel: "btnHelp.btnSelect" is the btnSelect inside btnHelp, and it must be a UIBtnEmpty. A new
// row needs both its Child and its Expect entry; with the first alone, this list would not demand
// the inner button.
const ViewBindings<UIMenuFrame>& UIMenuFrame::Bindings() {
  // The menu window reaches the close button and each row's button through these.
  static const auto b = ViewBindings<UIMenuFrame>()
                            .Child(&UIMenuFrame::frmBg, "frmBg")
                            .Expect<UIBtnClose>("frmBg.btnClose")
                            .Child(&UIMenuFrame::btnResume, "btnResume")
                            .Expect<UIBtnEmpty>("btnResume.btnSelect")
                            .Child(&UIMenuFrame::btnHelp, "btnHelp")
                            .Expect<UIBtnEmpty>("btnHelp.btnSelect")
                            .Child(&UIMenuFrame::btnSound, "btnSound")
                            .Expect<UIBtnEmpty>("btnSound.btnSelect")
                            .Child(&UIMenuFrame::btnLevelSelect, "btnLevelSelect")
                            .Expect<UIBtnEmpty>("btnLevelSelect.btnSelect")
                            .Child(&UIMenuFrame::btnHome, "btnHome")
                            .Expect<UIBtnEmpty>("btnHome.btnSelect")
                            .Transition(&UIMenuFrame::jinchang, "jinchang")
                            .Transition(&UIMenuFrame::chuchang, "chuchang");
  return b;
}

void UIMenuFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The pages are named "0" and "1". These are names, not indexes: the two agree only while the item
// keeps the pages in that order.
const ViewBindings<UISoundBar>& UISoundBar::Bindings() {
  static const auto b = ViewBindings<UISoundBar>()
                            .Controller(&UISoundBar::ctrlState, "ctrlState", {"0", "1"})
                            .Controller(&UISoundBar::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UISoundBar::btnSound, "btnSound");
  return b;
}

void UISoundBar::ConstructFromXML(const pugi::xml_node& xml) {
  // The call must name the direct base, GButton. Calling GComponent's version instead would bypass
  // the button class's own handling of the XML.
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIInviteBar>& UIInviteBar::Bindings() {
  static const auto b = ViewBindings<UIInviteBar>()
                            .Controller(&UIInviteBar::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIInviteBar::btnInvite, "btnInvite");
  return b;
}

void UIInviteBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Bind only stores the text field, so txtLangue keeps the text of the item until other code writes
// to it.
const ViewBindings<UILangueBar>& UILangueBar::Bindings() {
  static const auto b = ViewBindings<UILangueBar>()
                            .Controller(&UILangueBar::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UILangueBar::btnLangue, "btnLangue")
                            .Child(&UILangueBar::txtLangue, "txtLangue");
  return b;
}

void UILangueBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIRateBar>& UIRateBar::Bindings() {
  static const auto b = ViewBindings<UIRateBar>()
                            .Controller(&UIRateBar::ctrlState, "ctrlState", {"0", "1"})
                            .Controller(&UIRateBar::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIRateBar::btnRate, "btnRate");
  return b;
}

void UIRateBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UINotificationBar>& UINotificationBar::Bindings() {
  static const auto b = ViewBindings<UINotificationBar>()
                            .Controller(&UINotificationBar::ctrlState, "ctrlState", {"0", "1"})
                            .Controller(&UINotificationBar::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UINotificationBar::btnNotification, "btnNotification");
  return b;
}

void UINotificationBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Even with one entry the list matters: it fills ctrlTheme and makes the checker demand the theme
// pages. No child is bound, so code that needs one must look it up itself.
const ViewBindings<UILoginBar>& UILoginBar::Bindings() {
  static const auto b = ViewBindings<UILoginBar>()
                            .Controller(&UILoginBar::ctrlTheme, "ctrlTheme", ThemePages());
  return b;
}

void UILoginBar::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The kind demanded of each child is deduced from the member's type, so changing that type in the
// class changes both the lookup and the check. The frame binds no theme controller of its own.
const ViewBindings<UISettingBtnFrame>& UISettingBtnFrame::Bindings() {
  static const auto b = ViewBindings<UISettingBtnFrame>()
                            .Child(&UISettingBtnFrame::barLogin, "barLogin")
                            .Child(&UISettingBtnFrame::barSound, "barSound")
                            .Child(&UISettingBtnFrame::barInvite, "barInvite")
                            .Child(&UISettingBtnFrame::barRate, "barRate")
                            .Child(&UISettingBtnFrame::barLangue, "barLangue")
                            .Child(&UISettingBtnFrame::barNotification, "barNotification")
                            .Child(&UISettingBtnFrame::txtUuid, "txtUuid");
  return b;
}

void UISettingBtnFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Just the two direct children are listed. What lies inside frmBtn is not covered by this window's
// declaration.
const ViewBindings<UISettingWindow>& UISettingWindow::Bindings() {
  static const auto b = ViewBindings<UISettingWindow>()
                            .Child(&UISettingWindow::imgBangs, "imgBangs")
                            .Child(&UISettingWindow::frmBtn, "frmBtn");
  return b;
}

void UISettingWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UILangueRender>& UILangueRender::Bindings() {
  static const auto b = ViewBindings<UILangueRender>()
                            .Controller(&UILangueRender::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UILangueRender::txtLangue, "txtLangue");
  return b;
}

void UILangueRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The lstLangue entry covers the list object alone; it says nothing about the kind of its rows.
const ViewBindings<UILangueWindow>& UILangueWindow::Bindings() {
  static const auto b = ViewBindings<UILangueWindow>()
                            .Child(&UILangueWindow::frame, "frame")
                            .Expect<UIBtnClose>("frame.btnClose")
                            .Child(&UILangueWindow::lstLangue, "lstLangue");
  return b;
}

void UILangueWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// Nothing is built here: each call registers a factory under the view's URL, so a container may
// come before the views nested in it. A view left out would not be built as its class, and its
// ConstructFromXML and Bind would not run.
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

// Keep this list equal to the one in BindWindowViews: a view that is bound but not declared works
// at run time, yet its names and kinds go unchecked. No view object is needed, as Bindings() is
// static; a call here may be the one that first builds a list.
void DeclareWindowViewBindings() {
  DeclareView<UIAskWindow>();
  DeclareView<UIConfirmWindow>();
  DeclareView<UIMenuBgFrame>();
  DeclareView<UIBtnMenuSelect>();
  DeclareView<UIMenuFrame>();
  DeclareView<UISoundBar>();
  DeclareView<UIInviteBar>();
  DeclareView<UILangueBar>();
  DeclareView<UIRateBar>();
  DeclareView<UINotificationBar>();
  DeclareView<UILoginBar>();
  DeclareView<UISettingBtnFrame>();
  DeclareView<UISettingWindow>();
  DeclareView<UILangueRender>();
  DeclareView<UILangueWindow>();
}

}  // namespace detail
}  // namespace game
