/*
 * Declares the level editor panel as a typed view, plus the binder class for it. CreateInstance
 * builds the panel from its package URL, and the widgets are then reached through the public
 * pointers. Those pointers start null and own nothing, so the panel never deletes a widget through
 * them, and code that holds one must not outlive the widget.
 */
#pragma once
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
// Only pointers to these types appear below, so forward declarations are enough; code that calls
// into a widget has to include its header itself.
class GGraph;
class GList;
class GTextField;
class GTextInput;
}  // namespace gui

namespace game::colorfill {

// The level editor's panel, an item of the "ColorFill" package.
class UIColorFillEditor : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://ColorFill/ColorFillEditor";
  static std::shared_ptr<UIColorFillEditor> CreateInstance() {
    // The template argument fixes the pointer type the caller gets, so URL must name the item this
    // class stands for.
    return gui::UIPackage::CreateObjectFromURL<UIColorFillEditor>(URL);
  }
  static const ViewBindings<UIColorFillEditor>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* bg = nullptr;
  gui::GList* ListGrid = nullptr;
  // Despite the lbl prefix these four are inputs the user can type in, unlike lblSaveTip and
  // lblIndexTip, which are text fields.
  gui::GTextInput* lblClass = nullptr;
  gui::GTextInput* lblLevel = nullptr;
  gui::GTextInput* lblColCount = nullptr;
  gui::GTextInput* lblRowCount = nullptr;
  gui::GButton* BtnLoad = nullptr;
  gui::GButton* BtnSave = nullptr;
  gui::GButton* BtnColorBlack = nullptr;
  gui::GButton* BtnColorBlue = nullptr;
  gui::GButton* BtnColorCyan = nullptr;
  gui::GButton* BtnColorGreen1 = nullptr;
  gui::GButton* BtnColorGreen = nullptr;
  gui::GButton* BtnColorOrange = nullptr;
  gui::GButton* BtnColorPink = nullptr;
  gui::GButton* BtnColorPurple = nullptr;
  gui::GButton* BtnColorRed = nullptr;
  gui::GButton* BtnColorYellow = nullptr;
  gui::GButton* BtnNextClass = nullptr;
  gui::GButton* BtnNextLevel = nullptr;
  gui::GButton* BtnNextCol = nullptr;
  gui::GButton* BtnNextRow = nullptr;
  gui::GButton* BtnColorClear = nullptr;
  gui::GTextField* lblSaveTip = nullptr;
  gui::GTextField* lblIndexTip = nullptr;
  // From here on the button names start with btn instead of Btn, so a search by prefix has to
  // ignore case.
  gui::GButton* btnLock = nullptr;
  gui::GButton* btnLastClass = nullptr;
  gui::GButton* btnLastLevel = nullptr;
  gui::GButton* btnLastCol = nullptr;
  gui::GButton* btnLastRow = nullptr;
  gui::GButton* btnGridKey1 = nullptr;
  gui::GButton* btnGridLock1 = nullptr;
  gui::GButton* btnArrowUp = nullptr;
  gui::GButton* btnArrowDown = nullptr;
  gui::GButton* btnArrowRight = nullptr;
  gui::GButton* btnArrowLeft = nullptr;
  gui::GButton* btnLimitNum = nullptr;
  gui::GButton* btnDownLeft = nullptr;
  gui::GButton* btnDownRight = nullptr;
  gui::GButton* btnLeftDown = nullptr;
  gui::GButton* btnLeftUp = nullptr;
  gui::GButton* btnRightDown = nullptr;
  gui::GButton* btnRightUp = nullptr;
  gui::GButton* btnUpLeft = nullptr;
  gui::GButton* btnUpRight = nullptr;
};

// Binds the editor's panel; its cells are the ColorFill package's cell views.
class ColorFillEditorBinder {
 public:
  static void BindAll();
  static void DeclareBindings();
};

}  // namespace game::colorfill
