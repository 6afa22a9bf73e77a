#pragma once
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GGraph;
class GTextField;
class GTextInput;
}  // namespace gui

namespace game::moonie {

// One cell of the edited map; its plate's colour is the cell's meaning.
class UIMoonieEditorCell : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://MoonieEditor/Mapl";
  static std::shared_ptr<UIMoonieEditorCell> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMoonieEditorCell>(URL);
  }
  static const ViewBindings<UIMoonieEditorCell>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* bg = nullptr;
};

// The start-placing toggle: its plate shows the mode.
class UIMoonieEditorToggle : public gui::GButton {
 public:
  static constexpr const char* URL = "ui://MoonieEditor/EditorToggle";
  static const ViewBindings<UIMoonieEditorToggle>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* plate = nullptr;
};

// The editor's panel: the inputs, the five buttons, the log line and the map's parent.
class UIMoonieEditorFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://MoonieEditor/MoonieEditorFrame";
  static std::shared_ptr<UIMoonieEditorFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIMoonieEditorFrame>(URL);
  }
  static const ViewBindings<UIMoonieEditorFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GTextField* txtFolder = nullptr;
  gui::GTextInput* Field_X = nullptr;
  gui::GTextInput* Field_Y = nullptr;
  gui::GTextInput* LevelName = nullptr;
  gui::GButton* CreateMapBtn = nullptr;
  gui::GButton* LoadLevelBtn = nullptr;
  UIMoonieEditorToggle* SetPlayerBtn = nullptr;
  gui::GButton* FindPathBtn = nullptr;
  gui::GButton* SaveLevelBtn = nullptr;
  gui::GTextField* TextLog = nullptr;
  gui::GComponent* MapPar = nullptr;
  gui::GComponent* SetMapBG = nullptr;
};

// Binds the editor's views in the "MoonieEditor" package.
class MoonieEditorBinder {
 public:
  static constexpr const char* kPackage = "MoonieEditor";
  static void BindAll();
  static void DeclareBindings();
};

}  // namespace game::moonie
