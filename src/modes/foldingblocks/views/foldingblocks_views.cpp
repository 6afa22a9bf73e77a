#include "modes/foldingblocks/views/foldingblocks_views.h"

#include <utility>
#include <vector>

#include "playkit/bottom_bar.h"

namespace game::foldingblocks {

const ViewBindings<UIBottomAreaFrame>& UIBottomAreaFrame::OwnBindings() {
  using V = UIBottomAreaFrame;
  static const auto b = ViewBindings<V>().Child(&V::btnUndo, "btnUndo");
  return b;
}

void UIBottomAreaFrame::ConstructFromXML(const pugi::xml_node& xml) {
  playkit::BottomArea<UIBottomAreaFrame>::ConstructFromXML(xml);
  OwnBindings().Bind(*this);
  playkit::BottomBar::Lift({btnUndo});
}

const ViewBindings<UIFoldingBlocksGameFrame>& UIFoldingBlocksGameFrame::Bindings() {
  using V = UIFoldingBlocksGameFrame;
  static const auto b = ViewBindings<V>().Child(&V::frmTop, "frmTop").Child(&V::frmBottom, "frmBottom");
  return b;
}

void UIFoldingBlocksGameFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

void BindFoldingBlocksViews() {
  game::detail::BindView<UIFoldingBlocksGameFrame>();
  game::detail::BindView<UIBottomAreaFrame>();
}

void DeclareFoldingBlocksViewBindings() {
  game::detail::DeclareView<UIFoldingBlocksGameFrame>();
  // The shared bar's members, then the undo button (the list's first entry is the item's own kind).
  std::vector<gui::Binding> own = UIBottomAreaFrame::OwnBindings().Declarations();
  own.erase(own.begin());
  game::detail::DeclareView<UIBottomAreaFrame>(std::move(own));
  // The dock under the controls, whose theme page the bar keeps.
  gui::PackageChecker::Declare("FoldingBlocks", "BottomDock", {game::detail::ThemeController()});
}

}  // namespace detail
}  // namespace game::foldingblocks
