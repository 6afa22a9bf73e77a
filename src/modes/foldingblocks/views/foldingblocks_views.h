#pragma once
#include <memory>

#include "platform/gui/gbutton.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "playkit/bottom_area.h"
#include "ui/Common/view_binding.h"

namespace game::foldingblocks {

// The bar under the board: undo, reset, hint and home, lifted by the screen offset.
class UIBottomAreaFrame : public playkit::BottomArea<UIBottomAreaFrame> {
 public:
  static constexpr const char* URL = "ui://FoldingBlocks/BottomAreaFrame";
  // What this bar binds beyond the shared bar's members.
  static const ViewBindings<UIBottomAreaFrame>& OwnBindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GButton* btnUndo = nullptr;
};

// The play window's content: the top bar and the bar under the board over a
// transparent middle, where the board (a scene object under the window) shows.
class UIFoldingBlocksGameFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://FoldingBlocks/FoldingBlocksGameFrame";
  static std::shared_ptr<UIFoldingBlocksGameFrame> CreateInstance() {
    return gui::UIPackage::CreateObjectFromURL<UIFoldingBlocksGameFrame>(URL);
  }
  static const ViewBindings<UIFoldingBlocksGameFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GComponent* frmTop = nullptr;
  UIBottomAreaFrame* frmBottom = nullptr;
};

namespace detail {
void BindFoldingBlocksViews();
void DeclareFoldingBlocksViewBindings();
}  // namespace detail

}  // namespace game::foldingblocks
