/*
 * Declares the component classes of the level editor and the binder that registers them. The panel
 * nests its board: UIMazeDashEditorFrame holds frmContent, which holds frmPlay, which holds the
 * floor list and the two layer markers. Cell and player views are separate components with their
 * own URLs. Each class pairs a URL with a Bindings() table, and its pointer fields stay null until
 * ConstructFromXML has applied that table.
 */
#pragma once
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
// Forward declarations are enough because the fields are only pointers; code that uses their
// members must include the matching platform header, as the .cpp does.
class GGraph;
class GList;
class GTextField;
class GTextInput;
class Controller;
}  // namespace gui

namespace game::mazedash {

// One cell of the edited board; "ctrlCanMove" shows its map state by name.
class UIMazeDashEditorMapRender : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashEditorMapRender";
  // Returns a reference to one shared table that lives until the process ends, so callers need not
  // copy it.
  static const ViewBindings<UIMazeDashEditorMapRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // A plain pointer that does not own its target; it must not be used after this component is
  // gone.
  gui::Controller* ctrlCanMove = nullptr;
  gui::GTextField* txtIndex = nullptr;
};

// A player's start cell: one body cell (the play window's body view) and its number.
class UIMazeDashEditorPlayerRender : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashEditorPlayerRender";
  // Creates the view through the package by URL, so it arrives already typed; the caller holds it
  // by shared_ptr, unlike the raw child pointers below.
  static std::shared_ptr<UIMazeDashEditorPlayerRender> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMazeDashEditorPlayerRender>(URL);
  }
  static const ViewBindings<UIMazeDashEditorPlayerRender>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GComponent* frmBody = nullptr;
  gui::GTextField* txtNumber = nullptr;
};

// The board: the floor list and the layer markers items and bodies go under.
class UIMazeDashEditorPlayFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashEditorPlayFrame";
  static const ViewBindings<UIMazeDashEditorPlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GList* lstMap = nullptr;
  // Marks a place in the layer order rather than holding the items itself.
  gui::GGraph* graphItemLayer = nullptr;
  gui::GGraph* graphPlayerLayer = nullptr;
};

class UIMazeDashEditorContentFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashEditorContentFrame";
  static const ViewBindings<UIMazeDashEditorContentFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UIMazeDashEditorPlayFrame* frmPlay = nullptr;
};

// The editor's panel (MAZE_DASH_EDITOR).
class UIMazeDashEditorFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://MazeDash/MazeDashEditorFrame";
  static std::shared_ptr<UIMazeDashEditorFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMazeDashEditorFrame>(URL);
  }
  static const ViewBindings<UIMazeDashEditorFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // The edited board is reached as frmContent->frmPlay; check each step for null before the panel
  // has been constructed.
  UIMazeDashEditorContentFrame* frmContent = nullptr;
  gui::GTextField* txtCurrLevel = nullptr;
  gui::GTextInput* txtMode = nullptr;
  gui::GTextInput* txtLevel = nullptr;
  gui::GTextInput* txtRowCount = nullptr;
  gui::GTextInput* txtColCount = nullptr;
  gui::GButton* btnConfirm = nullptr;
  gui::GList* lstMap = nullptr;
  gui::GList* lstPlayer = nullptr;
  gui::GList* lstItem = nullptr;
  gui::GList* lstPlayerColor = nullptr;
  gui::GButton* btnGenerateAnswer = nullptr;
  gui::GTextField* txtEditorState = nullptr;
  gui::GButton* btnSaveLevel = nullptr;
  gui::GTextInput* txtPlayerCount = nullptr;
  gui::GButton* btnDeleteItem = nullptr;
  gui::GButton* btnAddItemRelation = nullptr;
  gui::GButton* btnDeleteItemRelation = nullptr;
  gui::GButton* btnGenerateAllAnswer = nullptr;
  gui::GTextField* txtTip = nullptr;
  gui::GTextField* txtFolder = nullptr;
};

// Binds the editor's views in the "MazeDash" package.
class MazeDashEditorBinder {
 public:
  // Meant to run before the views are created from their URLs, so that the package knows which
  // class to build.
  static void BindAll();
  static void DeclareBindings();
};

}  // namespace game::mazedash
