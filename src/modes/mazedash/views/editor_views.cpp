/*
 * Connects the level editor's view classes to the named parts of their UI components. Each
 * Bindings() builds one table of member pointers and names on first use, and all instances of the
 * class share it. ConstructFromXML lets the base class do its part and then applies the table to
 * the object, which fills its pointer fields. MazeDashEditorBinder passes the same five classes to
 * BindView and to DeclareView, so a new view belongs in both lists.
 */
#include "modes/mazedash/views/editor_views.h"

#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"

namespace game::mazedash {

const ViewBindings<UIMazeDashEditorMapRender>& UIMazeDashEditorMapRender::Bindings() {
  // The strings are the names used in the UI package and must match it exactly; renaming the C++
  // field alone does not change what is looked up. The two page names are the map states this cell
  // can show.
  static const auto b = ViewBindings<UIMazeDashEditorMapRender>()
                            .Controller(&UIMazeDashEditorMapRender::ctrlCanMove, "ctrlCanMove", {"CAN_PASS", "CANT_PASS"})
                            .Child(&UIMazeDashEditorMapRender::txtIndex, "txtIndex")
                            .Theme();
  return b;
}
void UIMazeDashEditorMapRender::ConstructFromXML(const pugi::xml_node& xml) {
  // The base call comes first so that binding runs on a component whose own construction step is
  // done.
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMazeDashEditorPlayerRender>& UIMazeDashEditorPlayerRender::Bindings() {
  // There is no Theme() entry here because the class derives from plain GComponent; in these views
  // only the ThemedView classes have one.
  static const auto b = ViewBindings<UIMazeDashEditorPlayerRender>()
                            .Child(&UIMazeDashEditorPlayerRender::frmBody, "frmBody")
                            .Child(&UIMazeDashEditorPlayerRender::txtNumber, "txtNumber");
  return b;
}
void UIMazeDashEditorPlayerRender::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMazeDashEditorPlayFrame>& UIMazeDashEditorPlayFrame::Bindings() {
  // The table holds member pointers, not objects, so one static copy can serve every board;
  // Bind(*this) supplies the instance.
  static const auto b = ViewBindings<UIMazeDashEditorPlayFrame>()
                            .Child(&UIMazeDashEditorPlayFrame::lstMap, "lstMap")
                            .Child(&UIMazeDashEditorPlayFrame::graphItemLayer, "graphItemLayer")
                            .Child(&UIMazeDashEditorPlayFrame::graphPlayerLayer, "graphPlayerLayer");
  return b;
}
void UIMazeDashEditorPlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMazeDashEditorContentFrame>& UIMazeDashEditorContentFrame::Bindings() {
  // frmPlay is itself a view class with its own table, so its lists and layers are bound by its
  // own ConstructFromXML and not from here.
  static const auto b =
      ViewBindings<UIMazeDashEditorContentFrame>().Child(&UIMazeDashEditorContentFrame::frmPlay, "frmPlay");
  return b;
}
void UIMazeDashEditorContentFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIMazeDashEditorFrame>& UIMazeDashEditorFrame::Bindings() {
  using F = UIMazeDashEditorFrame;
  // This lstMap is the panel's own list and is separate from the lstMap inside frmContent's
  // frmPlay; the same name is looked up in two different components.
  static const auto b = ViewBindings<F>()
                            .Child(&F::frmContent, "frmContent")
                            .Child(&F::txtCurrLevel, "txtCurrLevel")
                            .Child(&F::txtMode, "txtMode")
                            .Child(&F::txtLevel, "txtLevel")
                            .Child(&F::txtRowCount, "txtRowCount")
                            .Child(&F::txtColCount, "txtColCount")
                            .Child(&F::btnConfirm, "btnConfirm")
                            .Child(&F::lstMap, "lstMap")
                            .Child(&F::lstPlayer, "lstPlayer")
                            .Child(&F::lstItem, "lstItem")
                            .Child(&F::lstPlayerColor, "lstPlayerColor")
                            .Child(&F::btnGenerateAnswer, "btnGenerateAnswer")
                            .Child(&F::txtEditorState, "txtEditorState")
                            .Child(&F::btnSaveLevel, "btnSaveLevel")
                            .Child(&F::txtPlayerCount, "txtPlayerCount")
                            .Child(&F::btnDeleteItem, "btnDeleteItem")
                            .Child(&F::btnAddItemRelation, "btnAddItemRelation")
                            .Child(&F::btnDeleteItemRelation, "btnDeleteItemRelation")
                            .Child(&F::btnGenerateAllAnswer, "btnGenerateAllAnswer")
                            .Child(&F::txtTip, "txtTip")
                            .Child(&F::txtFolder, "txtFolder")
                            .Theme();
  return b;
}
void UIMazeDashEditorFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void MazeDashEditorBinder::BindAll() {
  // The game:: prefix is needed: inside game::mazedash a bare detail would find
  // game::mazedash::detail wherever that namespace is declared.
  game::detail::BindView<UIMazeDashEditorMapRender>();
  game::detail::BindView<UIMazeDashEditorPlayerRender>();
  game::detail::BindView<UIMazeDashEditorPlayFrame>();
  game::detail::BindView<UIMazeDashEditorContentFrame>();
  game::detail::BindView<UIMazeDashEditorFrame>();
}

void MazeDashEditorBinder::DeclareBindings() {
  // The static's initializer runs once per process, so repeated calls declare nothing twice; the
  // returned true only gives the static a value. BindAll has no such guard and repeats its work on
  // each call.
  static const bool declared = [] {
    game::detail::DeclareView<UIMazeDashEditorMapRender>();
    game::detail::DeclareView<UIMazeDashEditorPlayerRender>();
    game::detail::DeclareView<UIMazeDashEditorPlayFrame>();
    game::detail::DeclareView<UIMazeDashEditorContentFrame>();
    game::detail::DeclareView<UIMazeDashEditorFrame>();
    return true;
  }();
  (void)declared;
}

}  // namespace game::mazedash
