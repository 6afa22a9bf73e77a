#pragma once
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_area.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class Controller;
class GList;
class GLoader;
class GImage;
class Transition;
}  // namespace gui

namespace game {
class UIAdGameTipsCom;
class UITopAreaFrame;
}  // namespace game

// The view classes of the "FillOneLine" package. Its bottom bar is a class of its own,
// not the ColorFill or Plumber one of the same name.
namespace game::colorfill::fillone {

inline constexpr const char* kPackage = "FillOneLine";

// The two layers of a path piece share their controllers: the shape (0 to 4) and the
// class's colour.
class UIFillOneLineShapeShadowGrid : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://FillOneLine/FillOneLineShapeShadowGrid";
  static std::shared_ptr<UIFillOneLineShapeShadowGrid> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFillOneLineShapeShadowGrid>(URL);
  }
  static const ViewBindings<UIFillOneLineShapeShadowGrid>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlShapeType = nullptr;
  gui::Controller* ctrlColor = nullptr;
  gui::GImage* imgShapeShadow2 = nullptr;
  gui::GImage* imgShapeShadow3 = nullptr;
  gui::GImage* imgShapeShadow1 = nullptr;
};

class UIFillOneLineShapeOntologyGrid : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://FillOneLine/FillOneLineShapeOntologyGrid";
  static std::shared_ptr<UIFillOneLineShapeOntologyGrid> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFillOneLineShapeOntologyGrid>(URL);
  }
  static const ViewBindings<UIFillOneLineShapeOntologyGrid>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlShapeType = nullptr;
  gui::Controller* ctrlColor = nullptr;
  gui::GImage* imgShape2 = nullptr;
  gui::GImage* imgShape3 = nullptr;
  gui::GImage* imgShape1 = nullptr;
};

// The path piece of a cell: a shadow under the piece; both turn together.
class UIFillOneLineShapeGrid : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://FillOneLine/FillOneLineShapeGrid";
  static std::shared_ptr<UIFillOneLineShapeGrid> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFillOneLineShapeGrid>(URL);
  }
  static const ViewBindings<UIFillOneLineShapeGrid>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Both layers: the shape page, the colour page of the level's class (`level` from 1,
  // wrapped round the pages the package has) and the turn.
  void SetShape(int shapeType);
  void SetClassColor(int level);
  void SetPieceRotation(float degrees);

  UIFillOneLineShapeShadowGrid* frmShadow = nullptr;
  UIFillOneLineShapeOntologyGrid* frmOntology = nullptr;
};

// The cell's ground: page 0 of ctrlCanFill for a hole, 1 for a usable cell.
class UIFillOneLineBgGrid : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://FillOneLine/FillOneLineBgGrid";
  static std::shared_ptr<UIFillOneLineBgGrid> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFillOneLineBgGrid>(URL);
  }
  static const ViewBindings<UIFillOneLineBgGrid>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlCanFill = nullptr;
  gui::GLoader* imgBg = nullptr;
};

// One board cell.
class UIFillOneLineGrid : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://FillOneLine/FillOneLineGrid";
  static std::shared_ptr<UIFillOneLineGrid> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFillOneLineGrid>(URL);
  }
  static const ViewBindings<UIFillOneLineGrid>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UIFillOneLineBgGrid* frmBg = nullptr;
  UIFillOneLineShapeGrid* frmShape = nullptr;
  gui::Transition* tFadeIn = nullptr;
  gui::Transition* chongzhi = nullptr;
  gui::Transition* zhengdong = nullptr;
};

// The board list; the guide's finger is added to this frame.
class UIFillOneLinePlayFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://FillOneLine/FillOneLinePlayFrame";
  static std::shared_ptr<UIFillOneLinePlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFillOneLinePlayFrame>(URL);
  }
  static const ViewBindings<UIFillOneLinePlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GList* ListGrid = nullptr;
};

// The bar under the board: reset, hint and home, lifted by the screen offset.
class UIBottomAreaFrame : public playkit::BottomArea<UIBottomAreaFrame, gui::GButton> {
 public:
  static constexpr const char* URL = "ui://FillOneLine/BottomAreaFrame";
};

// The content of the FillOneLine window.
class UIFillOneLineFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://FillOneLine/FillOneLineFrame";
  static std::shared_ptr<UIFillOneLineFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFillOneLineFrame>(URL);
  }
  static const ViewBindings<UIFillOneLineFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UIFillOneLinePlayFrame* frmPlay = nullptr;
  UITopAreaFrame* frmTopArea = nullptr;
  UIBottomAreaFrame* bottomAreaFrame = nullptr;
};

}  // namespace game::colorfill::fillone
