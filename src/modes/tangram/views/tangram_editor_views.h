#pragma once
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GTextField;
class GTextInput;
}  // namespace gui

namespace game::tangram {

class UITangramPlayFrame;

// The level editor's panel (TANGRAM_EDITOR): the typed tier, stage, board size and piece
// count, its three buttons, the status line, the tip strip and the folder it saves in.
class UITangramEditorFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Tangram/TangramEditorFrame";
  static std::shared_ptr<UITangramEditorFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UITangramEditorFrame>(URL);
  }
  static const ViewBindings<UITangramEditorFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UITangramPlayFrame* frmPlay = nullptr;  // stands as on the play screen; the editor leaves it be
  gui::GTextField* txtCurrLevel = nullptr;
  gui::GTextInput* txtMode = nullptr;
  gui::GTextInput* txtLevel = nullptr;
  gui::GTextInput* txtRowCount = nullptr;
  gui::GTextInput* txtColCount = nullptr;
  gui::GButton* btnConfirm = nullptr;
  gui::GButton* btnSaveLevel = nullptr;
  gui::GButton* btnRandomShape = nullptr;
  gui::GTextInput* txtShapeCount = nullptr;
  gui::GTextField* txtEditorState = nullptr;
  gui::GTextField* txtTip = nullptr;
  gui::GTextField* txtFolder = nullptr;
};

// Binds the editor's view in the "Tangram" package.
class TangramEditorBinder {
 public:
  static void BindAll();
  static void DeclareBindings();
};

}  // namespace game::tangram
