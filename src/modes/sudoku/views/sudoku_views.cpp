/*
 * Connects the view classes to the named controllers, children and transitions of their package
 * items. Each class describes its names in a table that is built on the first Bindings() call and
 * then shared by its instances. ConstructFromXML runs the base class first and then lets the table
 * fill the instance's pointer fields, so code that reads those fields has to come after Bind.
 * Cells also colour their digit and notes from the ink tables below, both when built and on later
 * page or theme changes. Registration has to happen before the items are created.
 */
#include "modes/sudoku/views/sudoku_views.h"

#include <string>
#include <tuple>
#include <vector>

#include "platform/gui/controller.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"
#include "ui/Common/view_binding.h"

namespace game::sudoku {

using game::detail::ThemePages;

namespace {

// Ink of a cell's digit by theme (NORMAL, CHRISTMAS, NIGHT) and ctrlNum page, and of
// its notes. The cells' grounds are light in the first two themes and dark at night,
// so the digits cannot share one colour per page.
constexpr uint32_t kDigitInk[3][3] = {
    {0x2F3640, 0x23968B, 0xE0473C},  // NORMAL: given, entered, clashing
    {0x3A2A1E, 0x1E7A4A, 0xD62839},  // CHRISTMAS
    {0xE8E8E8, 0x5FD4C8, 0xFF6B61},  // NIGHT
};
// Indexed by theme alone, in the row order of kDigitInk: a note keeps its ink whatever the ctrlNum
// page.
constexpr uint32_t kNoteInk[3] = {0x7A8290, 0x7A6552, 0x9AA4B8};

// Gives a row that is valid in both ink tables. A theme value outside 0..2, say 3, falls back to
// row 0, so the lookups stay within the arrays.
int ThemeIndex() {
  const int t = static_cast<int>(ThemeSource::Current());
  return t >= 0 && t < 3 ? t : 0;
}

// The pages of the tutorial's ctrlTip, one a step.
std::vector<std::string> GuideSteps() { return {"0", "1", "2", "3", "4", "5", "6"}; }

}  // namespace

// ---- candidate note

const ViewBindings<UICandidate>& UICandidate::Bindings() {
  // The table holds member pointers, not objects, which is why one static copy can serve every
  // note. The title is listed with Expect and has no field to be stored in.
  static const auto b = ViewBindings<UICandidate>()
                            .Controller(&UICandidate::ctrlTip, "ctrlTip", {"exclude", "key", "elicit", "none"})
                            .Child(&UICandidate::imgBG, "imgBG")
                            .Child(&UICandidate::imgError, "imgError")
                            .Expect<gui::GTextField>("title")
                            .Transition(&UICandidate::tError, "tError");
  return b;
}

void UICandidate::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  SetNoSound();
  Bindings().Bind(*this);
}

// ---- cell

const ViewBindings<UISudokuNode>& UISudokuNode::Bindings() {
  // Built inside a lambda because the nine note labels are added in a loop, which a single chained
  // expression cannot do.
  static const auto b = [] {
    auto list = ViewBindings<UISudokuNode>()
                    .Controller(&UISudokuNode::ctrlTheme, "ctrlTheme", ThemePages())
                    .Controller(&UISudokuNode::ctrlRelate, "ctrlRelate", {"none", "num", "layout", "check"})
                    .Controller(&UISudokuNode::ctrlNum, "ctrlNum", {"raw", "right", "error"})
                    .Controller(&UISudokuNode::ctrlTips, "ctrlTips", {"exclude", "elicit", "none"})
                    .Child(&UISudokuNode::imgBorder, "imgBorder")
                    .Child(&UISudokuNode::imgSelected, "imgSelected");
    // Names count from 1 and array slots from 0: d = 7 binds lblCdd7 to lblCdd[6]. The bound comes
    // from the array's size, and the result of Child is dropped, so the loop relies on the call
    // changing list itself.
    for (size_t d = 1; d <= std::tuple_size_v<decltype(lblCdd)>; ++d)
      std::move(list).Child(&UISudokuNode::lblCdd, d - 1, "lblCdd" + std::to_string(d));
    return std::move(list)
        .Child(&UISudokuNode::txtNum, "txtNum")
        .Child(&UISudokuNode::imgExclude, "imgExclude")
        .Child(&UISudokuNode::txtExclude, "txtExclude")
        .Child(&UISudokuNode::imgElicit, "imgElicit")
        .Child(&UISudokuNode::imgStop, "imgStop")
        .Transition(&UISudokuNode::tCompletArea, "tCompletArea")
        .Transition(&UISudokuNode::tCompleteAll, "tCompleteAll")
        .Transition(&UISudokuNode::tStart, "tStart");
  }();
  return b;
}

void UISudokuNode::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // The callback captures this, so it must not outlive the cell; HandleDispose stops the follower
  // for that reason.
  theme_.OnChange([this] { ApplyInk(); });
  theme_.Follow(ctrlTheme);
  // Inks the cell once by hand, so its first colours do not depend on a theme change arriving.
  ApplyInk();
}

// A page outside the controller's range leaves the selection as it was, and the cell is then inked
// again for the page still selected. With the NIGHT theme, SetNumPage(kError) gives the digit
// 0xFF6B61 and the notes 0x9AA4B8.
void UISudokuNode::SetNumPage(int page) {
  if (ctrlNum && page >= 0 && page < ctrlNum->pageCount()) ctrlNum->SetSelectedIndex(page);
  ApplyInk();
}

// Reads the page back from ctrlNum instead of taking it as an argument, so the theme callback and
// SetNumPage can share it. Without a controller the cell counts as raw.
void UISudokuNode::ApplyInk() {
  const int theme = ThemeIndex();
  int page = ctrlNum ? ctrlNum->selectedIndex() : kRaw;
  // The ink table has three columns, so an index such as -1 or 3 is turned into raw before the
  // lookup.
  if (page < 0 || page > 2) page = kRaw;
  if (txtNum) txtNum->SetColor(gui::Color::Rgb(kDigitInk[theme][page]));
  for (UICandidate* c : lblCdd)
    if (c) c->SetColor(gui::Color::Rgb(kNoteInk[theme]));
}

// The follower stops first, because its callback reaches into txtNum and the note labels, which
// belong to the view being disposed.
void UISudokuNode::HandleDispose() {
  theme_.Stop();
  gui::GButton::HandleDispose();
}

// ---- pad key

const ViewBindings<UIInputNum>& UIInputNum::Bindings() {
  // The theme is part of the table here through Theme(), as the class derives from ThemedView;
  // UISudokuNode keeps its own follower because a theme change must also recolour its text.
  static const auto b = ViewBindings<UIInputNum>()
                            .Child(&UIInputNum::txtNum, "txtNum")
                            .Child(&UIInputNum::txtRemain, "txtRemain")
                            .Transition(&UIInputNum::tDown, "tDown")
                            .Theme();
  return b;
}

void UIInputNum::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- marker

const ViewBindings<UIAniNumTips>& UIAniNumTips::Bindings() {
  static const auto b = ViewBindings<UIAniNumTips>()
                            .Controller(&UIAniNumTips::ctrlColor, "ctrlColor", {"red", "blue"})
                            .Transition(&UIAniNumTips::t0, "t0");
  return b;
}

void UIAniNumTips::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- tutorial cover

const ViewBindings<UISudokuGuideFrame>& UISudokuGuideFrame::Bindings() {
  static const auto b = [] {
    auto list = ViewBindings<UISudokuGuideFrame>().Controller(&UISudokuGuideFrame::ctrlTip, "ctrlTip", GuideSteps());
    // One loop fills two arrays: n = 3 binds mask3 to masks[2] and t3 to transitions[2]. The bound
    // is taken from masks alone, so the two arrays must keep the same length.
    for (size_t n = 1; n <= std::tuple_size_v<decltype(masks)>; ++n) {
      std::move(list).Child(&UISudokuGuideFrame::masks, n - 1, "mask" + std::to_string(n));
      std::move(list).Transition(&UISudokuGuideFrame::transitions, n - 1, "t" + std::to_string(n));
    }
    return std::move(list).Child(&UISudokuGuideFrame::lstGuideNode, "lstGuideNode");
  }();
  return b;
}

void UISudokuGuideFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- board

const ViewBindings<UISudokuPlayFrame>& UISudokuPlayFrame::Bindings() {
  static const auto b = [] {
    // ctrlTip takes the same seven page names as the tutorial cover's controller, so a change to
    // GuideSteps affects both views.
    auto list = ViewBindings<UISudokuPlayFrame>()
                    .Controller(&UISudokuPlayFrame::ctrlTip, "ctrlTip", GuideSteps())
                    .Child(&UISudokuPlayFrame::lstNode, "lstNode")
                    .Child(&UISudokuPlayFrame::frmGuide, "frmGuide")
                    .Child(&UISudokuPlayFrame::imgStop, "imgStop");
    // Pairs each label with its transition by number, for example lblTips4 in lblTips[3] and tG4
    // in tG[3]. The size of lblTips sets the bound for tG as well.
    for (size_t n = 1; n <= std::tuple_size_v<decltype(lblTips)>; ++n) {
      std::move(list).Child(&UISudokuPlayFrame::lblTips, n - 1, "lblTips" + std::to_string(n));
      std::move(list).Transition(&UISudokuPlayFrame::tG, n - 1, "tG" + std::to_string(n));
    }
    return std::move(list).Child(&UISudokuPlayFrame::gTipLabel, "gTipLabel").Theme();
  }();
  return b;
}

void UISudokuPlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- play window

const ViewBindings<UISudokuWindow>& UISudokuWindow::Bindings() {
  // ctrlTheme is listed without a field and without Theme(), because this window starts its
  // theming itself at the end of ConstructFromXML.
  static const auto b = ViewBindings<UISudokuWindow>()
                            .ExpectController("ctrlTheme", ThemePages())
                            .Child(&UISudokuWindow::lblTimer, "lblTimer")
                            .Child(&UISudokuWindow::frmPlay, "frmPlay")
                            .Child(&UISudokuWindow::lstInputNum, "lstInputNum")
                            .Child(&UISudokuWindow::frmTopArea, "frmTopArea")
                            .Child(&UISudokuWindow::btnNote, "btnNote")
                            .Child(&UISudokuWindow::btnReplay, "btnReplay")
                            .Child(&UISudokuWindow::comPlay, "comPlay")
                            .Child(&UISudokuWindow::comAdTips, "comAdTips")
                            .Child(&UISudokuWindow::btnClear, "btnClear")
                            .Child(&UISudokuWindow::gButton, "gButton");
  return b;
}

// The order matters: Bind fills the pointers that Lift and Follow are given, so calling either one
// earlier would pass null controls.
void UISudokuWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  // The window is its own bottom bar: the tools and the hint button sit on it.
  playkit::BottomBar::Lift({btnNote, btnReplay, comPlay, comAdTips, btnClear});
  // This list differs from the lifted one: lblTimer is followed but not lifted, while comAdTips is
  // lifted but not followed.
  bottom_.Follow({lblTimer, btnNote, btnReplay, btnClear, comPlay});
  // Themed once the controls sit at their places, as the list above only declares it.
  BindTheme();
}

// bottom_ was given pointers to the window's controls, so it is stopped before the base class
// disposes of the view.
void UISudokuWindow::HandleDispose() {
  bottom_.Stop();
  ThemedView<gui::GComponent>::HandleDispose();
}

// ---- pause window

const ViewBindings<UISudokuStopWindow>& UISudokuStopWindow::Bindings() {
  static const auto b = ViewBindings<UISudokuStopWindow>()
                            .Child(&UISudokuStopWindow::imgBG, "imgBG")
                            .Child(&UISudokuStopWindow::btnContinue, "btnContinue")
                            .Child(&UISudokuStopWindow::imgBadge, "imgBadge")
                            .Theme();
  return b;
}

void UISudokuStopWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Looks the controller up by name, since the clock is a plain GButton with no bound field for it.
// Page 1 stands for paused and page 0 for running; a null timer or one without ctrlPaused is left
// alone.
void ShowTimerPaused(gui::GButton* timer, bool paused) {
  if (gui::Controller* c = timer ? timer->GetController("ctrlPaused") : nullptr) c->SetSelectedIndex(paused ? 1 : 0);
}

namespace detail {

// The nested views need registering as well as the windows: UISudokuWindow holds a
// UISudokuPlayFrame, which in turn holds a UISudokuGuideFrame.
void BindSudokuViews() {
  using game::detail::BindView;
  BindView<UICandidate>();
  BindView<UISudokuNode>();
  BindView<UIInputNum>();
  BindView<UIAniNumTips>();
  BindView<UISudokuGuideFrame>();
  BindView<UISudokuPlayFrame>();
  BindView<UISudokuWindow>();
  BindView<UISudokuStopWindow>();
}

// Lists the same eight classes as BindSudokuViews; a view added to one list belongs in the other
// too.
void DeclareSudokuViewBindings() {
  using game::detail::DeclareView;
  DeclareView<UICandidate>();
  DeclareView<UISudokuNode>();
  DeclareView<UIInputNum>();
  DeclareView<UIAniNumTips>();
  DeclareView<UISudokuGuideFrame>();
  DeclareView<UISudokuPlayFrame>();
  DeclareView<UISudokuWindow>();
  DeclareView<UISudokuStopWindow>();
}

}  // namespace detail
}  // namespace game::sudoku
