/*
 * Binds the level editor's window: one table pairs the members of UIColorFillEditor with the
 * children of its component, and ConstructFromXML applies it to a new instance.
 * ColorFillEditorBinder registers and declares this view separately from ColorFillBinder, whose
 * calls cover only the play views. A build with the editor therefore has to call both binders.
 */
#include "modes/colorfill/views/editor_views.h"

#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"

namespace game::colorfill {

const ViewBindings<UIColorFillEditor>& UIColorFillEditor::Bindings() {
  // Member and child names are the same, including the mix of Btn and btn, and must match the
  // package letter for letter. The ten colour buttons run in the order of kColorNames, black to
  // yellow. The arrow buttons cover the four straight directions and the eight bent ones that
  // ColorFillTool's arrow rules handle, so a new arrow type needs a button here as well as cases
  // there.
  static const auto b = ViewBindings<UIColorFillEditor>()
                            .Child(&UIColorFillEditor::bg, "bg")
                            .Child(&UIColorFillEditor::ListGrid, "ListGrid")
                            .Child(&UIColorFillEditor::lblClass, "lblClass")
                            .Child(&UIColorFillEditor::lblLevel, "lblLevel")
                            .Child(&UIColorFillEditor::lblColCount, "lblColCount")
                            .Child(&UIColorFillEditor::lblRowCount, "lblRowCount")
                            .Child(&UIColorFillEditor::BtnLoad, "BtnLoad")
                            .Child(&UIColorFillEditor::BtnSave, "BtnSave")
                            .Child(&UIColorFillEditor::BtnColorBlack, "BtnColorBlack")
                            .Child(&UIColorFillEditor::BtnColorBlue, "BtnColorBlue")
                            .Child(&UIColorFillEditor::BtnColorCyan, "BtnColorCyan")
                            .Child(&UIColorFillEditor::BtnColorGreen1, "BtnColorGreen1")
                            .Child(&UIColorFillEditor::BtnColorGreen, "BtnColorGreen")
                            .Child(&UIColorFillEditor::BtnColorOrange, "BtnColorOrange")
                            .Child(&UIColorFillEditor::BtnColorPink, "BtnColorPink")
                            .Child(&UIColorFillEditor::BtnColorPurple, "BtnColorPurple")
                            .Child(&UIColorFillEditor::BtnColorRed, "BtnColorRed")
                            .Child(&UIColorFillEditor::BtnColorYellow, "BtnColorYellow")
                            .Child(&UIColorFillEditor::BtnNextClass, "BtnNextClass")
                            .Child(&UIColorFillEditor::BtnNextLevel, "BtnNextLevel")
                            .Child(&UIColorFillEditor::BtnNextCol, "BtnNextCol")
                            .Child(&UIColorFillEditor::BtnNextRow, "BtnNextRow")
                            .Child(&UIColorFillEditor::BtnColorClear, "BtnColorClear")
                            .Child(&UIColorFillEditor::lblSaveTip, "lblSaveTip")
                            .Child(&UIColorFillEditor::lblIndexTip, "lblIndexTip")
                            .Child(&UIColorFillEditor::btnLock, "btnLock")
                            .Child(&UIColorFillEditor::btnLastClass, "btnLastClass")
                            .Child(&UIColorFillEditor::btnLastLevel, "btnLastLevel")
                            .Child(&UIColorFillEditor::btnLastCol, "btnLastCol")
                            .Child(&UIColorFillEditor::btnLastRow, "btnLastRow")
                            .Child(&UIColorFillEditor::btnGridKey1, "btnGridKey1")
                            .Child(&UIColorFillEditor::btnGridLock1, "btnGridLock1")
                            .Child(&UIColorFillEditor::btnArrowUp, "btnArrowUp")
                            .Child(&UIColorFillEditor::btnArrowDown, "btnArrowDown")
                            .Child(&UIColorFillEditor::btnArrowRight, "btnArrowRight")
                            .Child(&UIColorFillEditor::btnArrowLeft, "btnArrowLeft")
                            .Child(&UIColorFillEditor::btnLimitNum, "btnLimitNum")
                            .Child(&UIColorFillEditor::btnDownLeft, "btnDownLeft")
                            .Child(&UIColorFillEditor::btnDownRight, "btnDownRight")
                            .Child(&UIColorFillEditor::btnLeftDown, "btnLeftDown")
                            .Child(&UIColorFillEditor::btnLeftUp, "btnLeftUp")
                            .Child(&UIColorFillEditor::btnRightDown, "btnRightDown")
                            .Child(&UIColorFillEditor::btnRightUp, "btnRightUp")
                            .Child(&UIColorFillEditor::btnUpLeft, "btnUpLeft")
                            .Child(&UIColorFillEditor::btnUpRight, "btnUpRight")
                            .Theme();
  // The table is static, so the returned reference stays valid after the call and is shared by
  // later editor instances.
  return b;
}

void UIColorFillEditor::ConstructFromXML(const pugi::xml_node& xml) {
  // Must come before Bind, which looks for the children this call builds. Until both have run, the
  // members don't point at the window's parts.
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Registers the editor's class on each call, with no once-only guard like the one in
// DeclareBindings.
void ColorFillEditorBinder::BindAll() { game::detail::BindView<UIColorFillEditor>(); }

void ColorFillEditorBinder::DeclareBindings() {
  // The initialiser of a local static runs on the first call only, so repeated calls don't declare
  // the view again. The lambda returns true merely to give the static a value.
  static const bool declared = [] {
    game::detail::DeclareView<UIColorFillEditor>();
    return true;
  }();
  (void)declared;
}

}  // namespace game::colorfill
