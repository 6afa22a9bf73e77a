#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_area.h"
#include "ui/Common/common_views.h"
#include "ui/Common/view_binding.h"

namespace gui {
class Controller;
class GGraph;
class GImage;
class GLoader;
}  // namespace gui

namespace game::block {

// One cell of a piece: its colour page and the mark of a piece a tip placed.
class UIBlockGridFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Block/BlockGridFrame";
  static std::shared_ptr<UIBlockGridFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBlockGridFrame>(URL);
  }
  static const ViewBindings<UIBlockGridFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlGridColor = nullptr;
  gui::GLoader* imgIcon = nullptr;
  gui::GImage* imgTip = nullptr;
};

// One cell of a shadow: under a piece in the tray, or of the landing preview.
class UIBlockGridShadowFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Block/BlockGridShadowFrame";
  static std::shared_ptr<UIBlockGridShadowFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBlockGridShadowFrame>(URL);
  }
  static const ViewBindings<UIBlockGridShadowFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GImage* imgShadow = nullptr;
};

// One piece; its cells are added by the window, in the order of the piece's grid.
class UIBlockShapeFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Block/BlockShapeFrame";
  static std::shared_ptr<UIBlockShapeFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBlockShapeFrame>(URL);
  }
  static const ViewBindings<UIBlockShapeFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GLoader* imgTouchRange = nullptr;
  std::vector<UIBlockGridFrame*> lstGrid;
};

// A cell of the figure, a checkerboard tile.
class UIBlockMapGridFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Block/BlockMapGridFrame";
  static std::shared_ptr<UIBlockMapGridFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBlockMapGridFrame>(URL);
  }
  static const ViewBindings<UIBlockMapGridFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlGridType = nullptr;
  gui::GLoader* imgMap = nullptr;
};

// The rim under a figure cell.
class UIBlockMapGridBgFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Block/BlockMapGridBgFrame";
  static std::shared_ptr<UIBlockMapGridBgFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBlockMapGridBgFrame>(URL);
  }
  static const ViewBindings<UIBlockMapGridBgFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* imgMapBg = nullptr;
};

// The tray: page of ctrlShapeCount = the number of pieces; slot i holds piece i.
class UINotPlacedPosFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Block/NotPlacedPosFrame";
  static constexpr int kSlotCount = 18;
  static std::shared_ptr<UINotPlacedPosFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UINotPlacedPosFrame>(URL);
  }
  static const ViewBindings<UINotPlacedPosFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::Controller* ctrlShapeCount = nullptr;
  std::array<gui::GGraph*, kSlotCount> grapgNotPlacedPos{};
};

// The board area, the pieces layer, the tray and the finish shine.
class UIBlockPlayFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Block/BlockPlayFrame";
  static std::shared_ptr<UIBlockPlayFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBlockPlayFrame>(URL);
  }
  static const ViewBindings<UIBlockPlayFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GGraph* gpMapArea = nullptr;
  gui::GComponent* frmShapesLayer = nullptr;
  UINotPlacedPosFrame* frmNotPlacedPos = nullptr;
  UIFinishEffectFrame* frmFinish = nullptr;
};

// The bar under the board: reset, hint and home, lifted by the screen offset.
class UIBottomAreaFrame : public playkit::BottomArea<UIBottomAreaFrame> {
 public:
  static constexpr const char* URL = "ui://Block/BottomAreaFrame";
};

// The content of the Block windows.
class UIBlockFrame : public ThemedView<gui::GComponent> {
 public:
  static constexpr const char* URL = "ui://Block/BlockFrame";
  static std::shared_ptr<UIBlockFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIBlockFrame>(URL);
  }
  static const ViewBindings<UIBlockFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GComponent* imgBg = nullptr;
  UIBlockPlayFrame* frmPlay = nullptr;
  gui::GComponent* frmTop = nullptr;
  UIBottomAreaFrame* frmBottom = nullptr;
};

namespace detail {
void BindBlockViews();
void DeclareBlockViewBindings();
}  // namespace detail

}  // namespace game::block
