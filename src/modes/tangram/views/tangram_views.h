#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_area.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class Controller;
class GGraph;
class GLoader;
class GTextField;
class Transition;
}  // namespace gui

namespace game::tangram {

// The guide transitions of the play frame, by name: "tGuide0" .. "tGuide8" and "tGuide10".
inline constexpr std::array<const char*, 10> kGuideTransitions = {
    "tGuide0", "tGuide1", "tGuide2", "tGuide3", "tGuide4", "tGuide5", "tGuide6", "tGuide7", "tGuide8", "tGuide10"};
// Slots of the tray.
inline constexpr int kTraySlotCount = 18;

// One piece: its outline is the mask, its picture is moved so the piece shows the part
// under its answer.
class UITangramShapeFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Tangram/TangramShapeFrame";
  static std::shared_ptr<UITangramShapeFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UITangramShapeFrame>(URL);
  }
  static const ViewBindings<UITangramShapeFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // The outline (pixels, relative to the view's top-left) becomes the mask and the rim.
  void SetOutline(const std::vector<platform::Vec2>& points);

  gui::Controller* ctrlImage = nullptr;
  gui::GGraph* graphMask = nullptr;
  gui::GGraph* graphLine = nullptr;
  gui::GLoader* imgIcon = nullptr;
  gui::Transition* tAmplification = nullptr;
  gui::Transition* tNarrow = nullptr;
  gui::Transition* tFlashing = nullptr;
};

// The landing preview over the board.
class UITangramShapeShadowFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Tangram/TangramShapeShadowFrame";
  static std::shared_ptr<UITangramShapeShadowFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UITangramShapeShadowFrame>(URL);
  }
  static const ViewBindings<UITangramShapeShadowFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlCanPlace = nullptr;
  gui::GLoader* imgShadow = nullptr;
  gui::GGraph* graphMask = nullptr;
};

// The container's background: its floor inside the container's outline. The window
// keeps its theme page.
class UICanPlaceFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Tangram/CanPlaceFrame";
  static std::shared_ptr<UICanPlaceFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UICanPlaceFrame>(URL);
  }
  static const ViewBindings<UICanPlaceFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlTheme = nullptr;
  gui::GLoader* imgPlacedBg = nullptr;
  gui::GGraph* graphMask = nullptr;
};

// The tray: slot i holds piece i; its layout page follows the number of pieces.
class UINotPlacedPosFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Tangram/NotPlacedPosFrame";
  static std::shared_ptr<UINotPlacedPosFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UINotPlacedPosFrame>(URL);
  }
  static const ViewBindings<UINotPlacedPosFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  // Slot `index`, null out of range.
  gui::GGraph* Slot(int index) const;

  gui::Controller* ctrlShapeCount = nullptr;
  std::array<gui::GGraph*, kTraySlotCount> slots{};
};

// The bar under the board, lifted by the screen offset.
class UIBottomAreaFrame : public playkit::BottomArea<UIBottomAreaFrame> {
 public:
  static constexpr const char* URL = "ui://Tangram/BottomAreaFrame";
};

// The board and the tray, the preview, the layer marker of the pieces, the finish
// shine and the guide.
class UITangramPlayFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Tangram/TangramPlayFrame";
  static std::shared_ptr<UITangramPlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UITangramPlayFrame>(URL);
  }
  static const ViewBindings<UITangramPlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  UICanPlaceFrame* frmCanPlaceBg = nullptr;
  UINotPlacedPosFrame* frmNotPlacedPos = nullptr;
  UITangramShapeShadowFrame* frmShadow = nullptr;
  gui::GGraph* graphShapes = nullptr;
  UIFinishEffectFrame* frmFinish = nullptr;
  gui::GObject* boardPlate = nullptr;
  UICommonGuideFrame* guideHand = nullptr;
  gui::GTextField* txtGuide = nullptr;
  std::array<gui::Transition*, kGuideTransitions.size()> tGuide{};
};

// The window's content pane.
class UITangramFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Tangram/TangramFrame";
  static std::shared_ptr<UITangramFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UITangramFrame>(URL);
  }
  static const ViewBindings<UITangramFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GComponent* frmBg = nullptr;
  UITangramPlayFrame* frmPlay = nullptr;
  gui::GComponent* frmTop = nullptr;
  UIBottomAreaFrame* frmBottom = nullptr;
  gui::Transition* t0 = nullptr;
};

namespace detail {
void BindTangramViews();
void DeclareTangramViewBindings();
}  // namespace detail

}  // namespace game::tangram
