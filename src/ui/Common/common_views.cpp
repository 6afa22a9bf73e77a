/*
 * Connects the designed items of package Common to C++ fields. Each view has a static table that
 * pairs names from the design with member pointers. When an object is built, its base class reads
 * the xml first, and the table is then applied to that object to fill its fields. Views derived
 * from ThemedView end their table with Theme(), while plain ones list their controllers by name.
 * The two functions at the end walk the same set of views, one to register them with the toolkit
 * and one to declare their tables for the package checks.
 */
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

using detail::ThemePages;

// The table is a function-local static, so C++ builds it once, at the first call, even with
// several threads. All close buttons share it: it is made from member pointers and names, and the
// single object comes in only through Bind.
const ViewBindings<UIBtnClose>& UIBtnClose::Bindings() {
  static const auto b = ViewBindings<UIBtnClose>()
                            .Theme();
  return b;
}

// The base call stays first: GButton has to read the node and set itself up before the table is
// applied to the object. An override that left it out would lose the button's own setup.
void UIBtnClose::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnBack>& UIBtnBack::Bindings() {
  static const auto b = ViewBindings<UIBtnBack>()
                            .Theme();
  return b;
}

void UIBtnBack::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Expect names a child and its type but no member, so this class keeps no pointer to the title.
// The colour controller does get a field, along with the names of its five pages.
const ViewBindings<UIBtnCommon>& UIBtnCommon::Bindings() {
  static const auto b = ViewBindings<UIBtnCommon>()
                            .Controller(&UIBtnCommon::ctrlColor, "ctrlColor",
                                        {"green", "yellow", "blue", "red", "gray"})
                            .Expect<gui::GTextField>("title")
                            .Theme();
  return b;
}

void UIBtnCommon::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Theme() takes neither a name nor a member because ThemedView fixes both: the controller
// "ctrlTheme" and the field of the same name. This background has nothing else to look up.
const ViewBindings<UICommonBgImg1>& UICommonBgImg1::Bindings() {
  static const auto b = ViewBindings<UICommonBgImg1>()
                            .Theme();
  return b;
}

void UICommonBgImg1::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UICommonBgImg2>& UICommonBgImg2::Bindings() {
  static const auto b = ViewBindings<UICommonBgImg2>()
                            .Theme();
  return b;
}

void UICommonBgImg2::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UICommonBgImg3>& UICommonBgImg3::Bindings() {
  static const auto b = ViewBindings<UICommonBgImg3>()
                            .Theme();
  return b;
}

void UICommonBgImg3::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The string is the child's name in the design and the member pointer says where the child is
// stored. The compiler cannot check the string, so a child renamed in the design must be renamed
// here too.
const ViewBindings<UICommonTitleBgImg>& UICommonTitleBgImg::Bindings() {
  static const auto b = ViewBindings<UICommonTitleBgImg>()
                            .Child(&UICommonTitleBgImg::imgBg, "imgBg")
                            .Theme();
  return b;
}

void UICommonTitleBgImg::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// It binds the same names as UICommonTitleBgImg but needs its own table, because the two classes
// are siblings and a pointer to a member of one does not fit the other.
const ViewBindings<UICommonTitleBgImg2>& UICommonTitleBgImg2::Bindings() {
  static const auto b = ViewBindings<UICommonTitleBgImg2>()
                            .Child(&UICommonTitleBgImg2::imgBg, "imgBg")
                            .Theme();
  return b;
}

void UICommonTitleBgImg2::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The close button is a themed view with a follower of its own, so Theme() here concerns only the
// frame's controller. The frame does not pass the theme on to the button.
const ViewBindings<UIWindowBase>& UIWindowBase::Bindings() {
  static const auto b = ViewBindings<UIWindowBase>()
                            .Child(&UIWindowBase::btnClose, "btnClose")
                            .Theme();
  return b;
}

void UIWindowBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Binding gives the frame pointers and nothing more: no click handler is added to btnClose and
// imgBangs gets no size here.
const ViewBindings<UIFullScreenWindowBase>& UIFullScreenWindowBase::Bindings() {
  static const auto b = ViewBindings<UIFullScreenWindowBase>()
                            .Child(&UIFullScreenWindowBase::imgBangs, "imgBangs")
                            .Child(&UIFullScreenWindowBase::btnClose, "btnClose")
                            .Theme();
  return b;
}

void UIFullScreenWindowBase::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The page list differs from UIBtnCommon's in order as well as in names. Counted from 0, "red" is
// 1 here but 3 there, and "blue" is 3 here but 2 there, so a page index from one button does not
// fit the other.
const ViewBindings<UIBtnEmpty>& UIBtnEmpty::Bindings() {
  static const auto b = ViewBindings<UIBtnEmpty>()
                            .Controller(&UIBtnEmpty::colorType, "colorType", {"green", "red", "plumber", "blue"})
                            .Child(&UIBtnEmpty::iconbg, "iconbg");
  return b;
}

void UIBtnEmpty::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // This must follow Bind, since colorType is still null before it. It copies the pointer once, so
  // code that later pointed colorType at another controller would have to update both fields.
  colorType_2 = colorType;
}

// No Theme() here: the strip derives from the plain component and gets its colour from a constant.
const ViewBindings<UIHxXiaDiy>& UIHxXiaDiy::Bindings() {
  static const auto b = ViewBindings<UIHxXiaDiy>()
                            .Child(&UIHxXiaDiy::imgBg, "imgBg");
  return b;
}

void UIHxXiaDiy::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // The tint comes after Bind because imgBg is null until then. It is applied once per object, and
  // later theme changes do not touch it.
  FGUIExtend::SetColor(imgBg, kTint);
}

// The page names are digits that equal their places in the list, so name "1" and index 1 mean the
// same page. Inserting a page before them would break that match.
const ViewBindings<UICommonGuideFrame>& UICommonGuideFrame::Bindings() {
  static const auto b = ViewBindings<UICommonGuideFrame>()
                            .Controller(&UICommonGuideFrame::ctrlType, "ctrlType", {"0", "1"})
                            .Child(&UICommonGuideFrame::hand1, "hand1")
                            .Child(&UICommonGuideFrame::hand2, "hand2")
                            .Transition(&UICommonGuideFrame::tClick, "tClick")
                            .Transition(&UICommonGuideFrame::tClick1, "tClick1");
  return b;
}

void UICommonGuideFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The class neither loads a picture into imgMask nor plays tliuguang; both are left to the code
// that uses the frame.
const ViewBindings<UIFinishEffectFrame>& UIFinishEffectFrame::Bindings() {
  static const auto b = ViewBindings<UIFinishEffectFrame>()
                            .Child(&UIFinishEffectFrame::imgMask, "imgMask")
                            .Transition(&UIFinishEffectFrame::tliuguang, "tliuguang");
  return b;
}

void UIFinishEffectFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Both fields have the same type, so swapping the two names would still compile and would exchange
// the graphs unnoticed.
const ViewBindings<UINoFillPolygon>& UINoFillPolygon::Bindings() {
  static const auto b = ViewBindings<UINoFillPolygon>()
                            .Child(&UINoFillPolygon::graphPolygon, "graphPolygon")
                            .Child(&UINoFillPolygon::graphMask, "graphMask");
  return b;
}

void UINoFillPolygon::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The theme controller is bound by name like any other, since this button does not derive from
// ThemedView and has no follower for Theme() to start.
const ViewBindings<UIBtnVideo>& UIBtnVideo::Bindings() {
  static const auto b = ViewBindings<UIBtnVideo>()
                            .Controller(&UIBtnVideo::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UIBtnVideo::imgNumBG, "imgNumBG")
                            .Child(&UIBtnVideo::txtCnt, "txtCnt")
                            .Child(&UIBtnVideo::gTimes, "gTimes")
                            .Child(&UIBtnVideo::gButton, "gButton");
  return b;
}

void UIBtnVideo::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The child is an image inside the button. The view itself is the button, so clicks are to be
// handled on the view and not on this field.
const ViewBindings<UIBtnAgree>& UIBtnAgree::Bindings() {
  static const auto b = ViewBindings<UIBtnAgree>()
                            .Child(&UIBtnAgree::btnAgree, "btnAgree");
  return b;
}

void UIBtnAgree::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBtnDisagree>& UIBtnDisagree::Bindings() {
  static const auto b = ViewBindings<UIBtnDisagree>()
                            .Child(&UIBtnDisagree::btnDisagree, "btnDisagree");
  return b;
}

void UIBtnDisagree::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Here btnClose is a plain GButton, unlike the UIBtnClose in the window frames, so code for one
// field does not fit the other.
const ViewBindings<UIGMInstructionFrame>& UIGMInstructionFrame::Bindings() {
  static const auto b = ViewBindings<UIGMInstructionFrame>()
                            .Child(&UIGMInstructionFrame::txtGMInstruction, "txtGMInstruction")
                            .Child(&UIGMInstructionFrame::btnOk, "btnOk")
                            .Child(&UIGMInstructionFrame::btnClose, "btnClose")
                            .Child(&UIGMInstructionFrame::txtContent, "txtContent");
  return b;
}

void UIGMInstructionFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ThemePages() supplies the page names, so the plain views with a theme controller share one list
// and need no edits of their own when it changes.
const ViewBindings<UICoinComBgImg1>& UICoinComBgImg1::Bindings() {
  static const auto b = ViewBindings<UICoinComBgImg1>()
                            .Controller(&UICoinComBgImg1::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UICoinComBgImg1::imgBg, "imgBg");
  return b;
}

void UICoinComBgImg1::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UICoinComBgImg2>& UICoinComBgImg2::Bindings() {
  static const auto b = ViewBindings<UICoinComBgImg2>()
                            .Controller(&UICoinComBgImg2::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UICoinComBgImg2::imgBg, "imgBg");
  return b;
}

void UICoinComBgImg2::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The dotted name reaches into a nested component: it means the child imgBg inside the child
// imgTitleBg. That loader is only expected here; its pointer is kept by the UICommonTitleBgImg
// that owns it.
const ViewBindings<UICoinBackModalBG>& UICoinBackModalBG::Bindings() {
  static const auto b = ViewBindings<UICoinBackModalBG>()
                            .Controller(&UICoinBackModalBG::ctrlTheme, "ctrlTheme", ThemePages())
                            .Child(&UICoinBackModalBG::imgBangs, "imgBangs")
                            .Child(&UICoinBackModalBG::imgTitleBg, "imgTitleBg")
                            .Expect<gui::GLoader>("imgTitleBg.imgBg")
                            .Child(&UICoinBackModalBG::btnBack, "btnBack")
                            .Child(&UICoinBackModalBG::frmCoin, "frmCoin")
                            .Child(&UICoinBackModalBG::txtTitle, "txtTitle");
  return b;
}

void UICoinBackModalBG::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// Registration has to come before any of these items is created, because it makes the toolkit
// build them as these classes. That includes nested ones: UICoinBackModalBG holds its btnBack as a
// UIBtnBack, which relies on that view's own entry here.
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

// Keep this list equal to the one in BindCommonViews. A view missing here would still be built in
// the game, but the package checks would not hear of its names from this function.
void DeclareCommonViewBindings() {
  DeclareView<UIBtnClose>();
  DeclareView<UIBtnBack>();
  DeclareView<UIBtnCommon>();
  DeclareView<UICommonBgImg1>();
  DeclareView<UICommonBgImg2>();
  DeclareView<UICommonBgImg3>();
  DeclareView<UICommonTitleBgImg>();
  DeclareView<UICommonTitleBgImg2>();
  DeclareView<UIWindowBase>();
  DeclareView<UIFullScreenWindowBase>();
  DeclareView<UIBtnEmpty>();
  DeclareView<UIHxXiaDiy>();
  DeclareView<UICommonGuideFrame>();
  DeclareView<UIFinishEffectFrame>();
  DeclareView<UINoFillPolygon>();
  DeclareView<UIBtnVideo>();
  DeclareView<UIBtnAgree>();
  DeclareView<UIBtnDisagree>();
  DeclareView<UIGMInstructionFrame>();
  DeclareView<UICoinComBgImg1>();
  DeclareView<UICoinComBgImg2>();
  DeclareView<UICoinBackModalBG>();
}

}  // namespace detail
}  // namespace game
