/*
 * Ties the editor panel's member pointers to the named children of its package component. The
 * table of names is built once, on first use, and applied to each panel as it is constructed from
 * XML. Binding the view class and declaring its table are separate entry points; only the
 * declaring is guarded against repeats.
 */
#include "modes/tangram/views/tangram_editor_views.h"

#include "modes/tangram/views/tangram_views.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"

namespace game::tangram {

const ViewBindings<UITangramEditorFrame>& UITangramEditorFrame::Bindings() {
  using F = UITangramEditorFrame;
  static const auto b = ViewBindings<F>()
                            .Child(&F::frmPlay, "frmPlay")
                            .Child(&F::txtCurrLevel, "txtCurrLevel")
                            .Child(&F::txtMode, "txtMode")
                            .Child(&F::txtLevel, "txtLevel")
                            .Child(&F::txtRowCount, "txtRowCount")
                            .Child(&F::txtColCount, "txtColCount")
                            .Child(&F::btnConfirm, "btnConfirm")
                            .Child(&F::btnSaveLevel, "btnSaveLevel")
                            .Child(&F::btnRandomShape, "btnRandomShape")
                            .Child(&F::txtShapeCount, "txtShapeCount")
                            .Child(&F::txtEditorState, "txtEditorState")
                            .Child(&F::txtTip, "txtTip")
                            .Child(&F::txtFolder, "txtFolder")
                            .Theme();
  return b;
}
void UITangramEditorFrame::ConstructFromXML(const pugi::xml_node& xml) {
  // The base set-up comes first, so the names are looked up on a component that is already set up.
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void TangramEditorBinder::BindAll() { game::detail::BindView<UITangramEditorFrame>(); }

void TangramEditorBinder::DeclareBindings() {
  // The initializer of the static runs a single time, so later calls do nothing.
  static const bool declared = [] {
    game::detail::DeclareView<UITangramEditorFrame>();
    return true;
  }();
  (void)declared;
}

}  // namespace game::tangram
