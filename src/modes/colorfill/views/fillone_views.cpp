/*
 * Ties the FillOneLine view classes to their package items and sets the look of a path piece. Each
 * view defined here keeps one static table of member pointers and names, and its ConstructFromXML
 * applies that table to the new instance. A cell nests its ground and its piece, and the piece
 * nests a shadow and a body, so the setters of the piece send each change to both layers. The
 * bottom bar has no table here, as its class builds on the playkit template.
 */
#include "modes/colorfill/views/fillone_views.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"
#include "playkit/top_bar.h"

namespace game::colorfill::fillone {

namespace {

// Page names the shape controllers of both layers are declared with; the shape type itself is used
// as a page index, so the order matters.
std::vector<std::string> ShapePages() { return {"0", "1", "2", "3", "4"}; }

// At least one colour page: the page is the class wrapped round their count.
std::vector<std::string> ColorPages() { return {"0"}; }

// Turns to the page whose index is the shape type. A null controller is passed over silently,
// while a type outside the pages logs a warning and leaves the current page as it is.
void SelectShape(gui::Controller* c, int shapeType) {
  if (!c) return;
  // The limit is the controller's real page count, not the declared list: with five pages, 4 is
  // accepted and 5 is refused.
  if (shapeType < 0 || shapeType >= c->pageCount()) {
    platform::Log::Warning("FillOneLine: no piece page " + std::to_string(shapeType));
    return;
  }
  c->SetSelectedIndex(shapeType);
}

// Maps a class counted from 1 to a page counted from 0, starting over after the last page. With
// five pages, class 1 gives page 0, class 5 page 4 and class 6 page 0 again.
void SelectClassColor(gui::Controller* c, int level) {
  if (!c) return;
  const int count = c->pageCount();
  // This check also keeps the remainder below from dividing by zero.
  if (count <= 0) {
    platform::Log::Warning("FillOneLine: the piece has no colour pages");
    return;
  }
  // A class below 1 (a level record without one) still lands on a page.
  int page = (level - 1) % count;
  // The remainder keeps the sign of its left side: class 0 with five pages gives -1, which becomes
  // page 4. One addition is enough, since the remainder is always above -count.
  if (page < 0) page += count;
  c->SetSelectedIndex(page);
}

}  // namespace

// ---- the piece layers

const ViewBindings<UIFillOneLineShapeShadowGrid>& UIFillOneLineShapeShadowGrid::Bindings() {
  // Built on the first call and shared by all instances; it holds member pointers rather than
  // object addresses, so one table can serve every view of the class.
  static const auto b = ViewBindings<UIFillOneLineShapeShadowGrid>()
                            .Controller(&UIFillOneLineShapeShadowGrid::ctrlShapeType, "ctrlShapeType", ShapePages())
                            .Controller(&UIFillOneLineShapeShadowGrid::ctrlColor, "ctrlColor", ColorPages())
                            .Child(&UIFillOneLineShapeShadowGrid::imgShapeShadow2, "imgShapeShadow2")
                            .Child(&UIFillOneLineShapeShadowGrid::imgShapeShadow3, "imgShapeShadow3")
                            .Child(&UIFillOneLineShapeShadowGrid::imgShapeShadow1, "imgShapeShadow1");
  return b;
}

void UIFillOneLineShapeShadowGrid::ConstructFromXML(const pugi::xml_node& xml) {
  // The base class runs first, so that Bind works on a component whose own construction step is
  // done.
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIFillOneLineShapeOntologyGrid>& UIFillOneLineShapeOntologyGrid::Bindings() {
  static const auto b = ViewBindings<UIFillOneLineShapeOntologyGrid>()
                            .Controller(&UIFillOneLineShapeOntologyGrid::ctrlShapeType, "ctrlShapeType", ShapePages())
                            .Controller(&UIFillOneLineShapeOntologyGrid::ctrlColor, "ctrlColor", ColorPages())
                            .Child(&UIFillOneLineShapeOntologyGrid::imgShape2, "imgShape2")
                            .Child(&UIFillOneLineShapeOntologyGrid::imgShape3, "imgShape3")
                            .Child(&UIFillOneLineShapeOntologyGrid::imgShape1, "imgShape1");
  return b;
}

void UIFillOneLineShapeOntologyGrid::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIFillOneLineShapeGrid>& UIFillOneLineShapeGrid::Bindings() {
  // The piece has no controllers of its own; shape and colour pages sit in the two layers bound
  // here.
  static const auto b = ViewBindings<UIFillOneLineShapeGrid>()
                            .Child(&UIFillOneLineShapeGrid::frmShadow, "frmShadow")
                            .Child(&UIFillOneLineShapeGrid::frmOntology, "frmOntology");
  return b;
}

void UIFillOneLineShapeGrid::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Each layer is checked by itself, so a piece with only one of them still changes its page.
void UIFillOneLineShapeGrid::SetShape(int shapeType) {
  if (frmOntology) SelectShape(frmOntology->ctrlShapeType, shapeType);
  if (frmShadow) SelectShape(frmShadow->ctrlShapeType, shapeType);
}

void UIFillOneLineShapeGrid::SetClassColor(int level) {
  if (frmOntology) SelectClassColor(frmOntology->ctrlColor, level);
  if (frmShadow) SelectClassColor(frmShadow->ctrlColor, level);
}

// Gives both layers the same angle and skips a layer that already has it. The comparison is exact,
// so 0 and 360 count as different angles.
void UIFillOneLineShapeGrid::SetPieceRotation(float degrees) {
  if (frmOntology && frmOntology->rotation() != degrees) frmOntology->SetRotation(degrees);
  if (frmShadow && frmShadow->rotation() != degrees) frmShadow->SetRotation(degrees);
}

// ---- the cell

const ViewBindings<UIFillOneLineBgGrid>& UIFillOneLineBgGrid::Bindings() {
  // In this file, Theme() is part of the table for just the two views derived from ThemedView:
  // this one and the window's content.
  static const auto b = ViewBindings<UIFillOneLineBgGrid>()
                            .Controller(&UIFillOneLineBgGrid::ctrlCanFill, "ctrlCanFill", {"0", "1"})
                            .Child(&UIFillOneLineBgGrid::imgBg, "imgBg")
                            .Theme();
  return b;
}

void UIFillOneLineBgGrid::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIFillOneLineGrid>& UIFillOneLineGrid::Bindings() {
  static const auto b = ViewBindings<UIFillOneLineGrid>()
                            .Child(&UIFillOneLineGrid::frmBg, "frmBg")
                            .Child(&UIFillOneLineGrid::frmShape, "frmShape")
                            .Transition(&UIFillOneLineGrid::tFadeIn, "tFadeIn")
                            .Transition(&UIFillOneLineGrid::chongzhi, "chongzhi")
                            .Transition(&UIFillOneLineGrid::zhengdong, "zhengdong");
  return b;
}

void UIFillOneLineGrid::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- the board, the bar and the window's content

const ViewBindings<UIFillOneLinePlayFrame>& UIFillOneLinePlayFrame::Bindings() {
  static const auto b = ViewBindings<UIFillOneLinePlayFrame>().Child(&UIFillOneLinePlayFrame::ListGrid, "ListGrid");
  return b;
}

void UIFillOneLinePlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIFillOneLineFrame>& UIFillOneLineFrame::Bindings() {
  static const auto b = ViewBindings<UIFillOneLineFrame>()
                            .Child(&UIFillOneLineFrame::frmPlay, "frmPlay")
                            .Child(&UIFillOneLineFrame::frmTopArea, "frmTopArea")
                            .Child(&UIFillOneLineFrame::bottomAreaFrame, "bottomAreaFrame")
                            .Theme();
  return b;
}

void UIFillOneLineFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

}  // namespace game::colorfill::fillone
