/*
 * Binds the technique window's views, from the single note up to the window itself, to the named
 * parts of their package items. As in the play window's views, each class shares one static table,
 * and Bind fills the fields after the base class has run. UITipNode does more: it follows the
 * theme and copies the ink of given digits from a child of the cell into the digit's colour gear.
 * BindTipViews has to run before the items are created.
 */
#include "modes/sudoku/views/tip_views.h"

#include <string>
#include <tuple>
#include <vector>

#include "platform/gui/controller.h"
#include "platform/gui/gear.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "ui/Common/view_binding.h"

namespace game::sudoku {

const ViewBindings<UITipCandidate>& UITipCandidate::Bindings() {
  static const auto b = ViewBindings<UITipCandidate>()
                            .Controller(&UITipCandidate::ctrlTip, "ctrlTip", {"exclude", "key", "elicit", "none"})
                            .Child(&UITipCandidate::imgBG, "imgBG");
  return b;
}

void UITipCandidate::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GButton::ConstructFromXML(xml);
  SetNoSound();
  Bindings().Bind(*this);
}

const ViewBindings<UITipNode>& UITipNode::Bindings() {
  static const auto b = [] {
    auto list = ViewBindings<UITipNode>()
                    .Controller(&UITipNode::ctrlTheme, "ctrlTheme", game::detail::ThemePages())
                    .Controller(&UITipNode::ctrlRelate, "ctrlRelate", {"none", "num", "layout", "check"})
                    .Controller(&UITipNode::ctrlNum, "ctrlNum", {"raw", "right", "error"})
                    .Controller(&UITipNode::ctrlTips, "ctrlTips", {"exclude", "elicit", "none"})
                    .Child(&UITipNode::txtNum, "txtNum");
    // Stores label lblCdd1 in slot 0 and so on up to lblCdd9 in slot 8, with the count taken from
    // the array itself.
    for (size_t d = 1; d <= std::tuple_size_v<decltype(lblCdd)>; ++d)
      std::move(list).Child(&UITipNode::lblCdd, d - 1, "lblCdd" + std::to_string(d));
    return std::move(list)
        .Child(&UITipNode::imgExclude, "imgExclude")
        .Child(&UITipNode::imgElicit, "imgElicit")
        .Child(&UITipNode::inkGiven_, "inkGiven");
  }();
  return b;
}

void UITipNode::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
  theme_.Follow(ctrlTheme);
  theme_.OnChange([this] { ApplyGivenInk(); });
  // Sets the ink for the starting theme directly, without relying on the callback having run by
  // now.
  ApplyGivenInk();
}

// Takes the colour from the inkGiven child and stores it as the digit's gear value for page 0 of
// ctrlNum, "raw". The values for "right" and "error" are not touched. A cell lacking any of these
// parts, or a controller without pages, is skipped, since GetPageId(0) needs a first page.
void UITipNode::ApplyGivenInk() {
  if (!txtNum || !inkGiven_ || !ctrlNum || ctrlNum->pageCount() == 0) return;
  gui::GearColor& ink = txtNum->gears().color();
  ink.SetValue(ctrlNum->GetPageId(0), inkGiven_->color());
  // Storing the value only changes the gear's table; applying it brings the digit up to date
  // without waiting for a page change.
  ink.Apply(false);
}

// Ends the theme callback, which captures this and uses txtNum, before the component is disposed.
void UITipNode::HandleDispose() {
  theme_.Stop();
  gui::GComponent::HandleDispose();
}

const ViewBindings<UITipLine>& UITipLine::Bindings() {
  static const auto b = ViewBindings<UITipLine>()
                            .Child(&UITipLine::imgLine, "imgLine");
  return b;
}

void UITipLine::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UITipMarker>& UITipMarker::Bindings() {
  static const auto b = ViewBindings<UITipMarker>()
                            .Controller(&UITipMarker::ctrlColor, "ctrlColor", {"red", "blue"})
                            .Transition(&UITipMarker::t0, "t0");
  return b;
}

void UITipMarker::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UISudokuTipWindow>& UISudokuTipWindow::Bindings() {
  // ctrlTheme is bound as an ordinary field here, and building the view starts no theme follower,
  // unlike UITipNode. The pages of ctrlStage match the window's two stages, before and after the
  // step is executed.
  static const auto b = ViewBindings<UISudokuTipWindow>()
                            .Controller(&UISudokuTipWindow::ctrlTheme, "ctrlTheme", game::detail::ThemePages())
                            .Controller(&UISudokuTipWindow::ctrlStage, "ctrlStage", {"before", "after"})
                            .Controller(&UISudokuTipWindow::ctrlExplain, "ctrlExplain", {"text", "legend"})
                            .Child(&UISudokuTipWindow::imgBG, "imgBG")
                            .Child(&UISudokuTipWindow::lstNode, "lstNode")
                            .Child(&UISudokuTipWindow::txtName, "txtName")
                            .Child(&UISudokuTipWindow::txtTips, "txtTips")
                            .Child(&UISudokuTipWindow::btnPreStep, "btnPreStep")
                            .Child(&UISudokuTipWindow::btnExecute, "btnExecute");
  return b;
}

void UISudokuTipWindow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void BindTipViews() {
  using game::detail::BindView;
  BindView<UITipCandidate>();
  BindView<UITipNode>();
  BindView<UITipLine>();
  BindView<UITipMarker>();
  BindView<UISudokuTipWindow>();
}

// Covers the same five classes as BindTipViews, so the two lists have to change together.
void DeclareTipViewBindings() {
  using game::detail::DeclareView;
  DeclareView<UITipCandidate>();
  DeclareView<UITipNode>();
  DeclareView<UITipLine>();
  DeclareView<UITipMarker>();
  DeclareView<UISudokuTipWindow>();
}

}  // namespace game::sudoku
