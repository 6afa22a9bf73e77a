/*
 * Ties the named children and controllers of the Block package's components to the typed pointers
 * of the view classes. Each view describes its names in a Bindings() list, built on first use and
 * shared by its instances, and ConstructFromXML applies that list to the object under
 * construction. The names are plain strings matched at run time, so a rename in the package has to
 * be repeated here. The two functions at the end run through the same nine view classes, so a new
 * view has to be entered in both.
 */
#include "modes/block/views/block_views.h"

#include <string>

#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"

namespace game::block {
namespace {

// Both ends are included: Pages(0, 1) gives "0" and "1". A last below first gives an empty list.
std::vector<std::string> Pages(int first, int last) {
  std::vector<std::string> pages;
  for (int i = first; i <= last; ++i) pages.push_back(std::to_string(i));
  return pages;
}

}  // namespace

const ViewBindings<UIBlockGridFrame>& UIBlockGridFrame::Bindings() {
  using V = UIBlockGridFrame;
  // The list holds pointers to members, not addresses inside one object, which is why a single
  // static can serve every instance.
  static const auto b = ViewBindings<V>()
                            .Controller(&V::ctrlGridColor, "ctrlGridColor", Pages(0, 1))
                            .Child(&V::imgIcon, "imgIcon")
                            .Child(&V::imgTip, "imgTip");
  return b;
}

void UIBlockGridFrame::ConstructFromXML(const pugi::xml_node& xml) {
  // The base call stays first: Bind looks for children and controllers that exist only once the
  // base has read the XML.
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBlockGridShadowFrame>& UIBlockGridShadowFrame::Bindings() {
  using V = UIBlockGridShadowFrame;
  static const auto b = ViewBindings<V>().Child(&V::imgShadow, "imgShadow");
  return b;
}

void UIBlockGridShadowFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBlockShapeFrame>& UIBlockShapeFrame::Bindings() {
  using V = UIBlockShapeFrame;
  static const auto b = ViewBindings<V>().Child(&V::imgTouchRange, "imgTouchRange");
  return b;
}

// Only imgTouchRange is filled here; lstGrid is still empty when this returns.
void UIBlockShapeFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBlockMapGridFrame>& UIBlockMapGridFrame::Bindings() {
  using V = UIBlockMapGridFrame;
  // Theme() is listed for the views derived from ThemedView; those derived straight from
  // GComponent leave it out.
  static const auto b = ViewBindings<V>()
                            .Theme()
                            .Controller(&V::ctrlGridType, "ctrlGridType", Pages(0, 1))
                            .Child(&V::imgMap, "imgMap");
  return b;
}

void UIBlockMapGridFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBlockMapGridBgFrame>& UIBlockMapGridBgFrame::Bindings() {
  using V = UIBlockMapGridBgFrame;
  static const auto b = ViewBindings<V>().Theme().Child(&V::imgMapBg, "imgMapBg");
  return b;
}

void UIBlockMapGridBgFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UINotPlacedPosFrame>& UINotPlacedPosFrame::Bindings() {
  using V = UINotPlacedPosFrame;
  // A lambda builds this list because the slots come from a loop, which one chained expression
  // could not hold.
  static const auto b = [] {
    // std::move is only a cast here: the results of the calls are dropped and `list` is used
    // again, so the code relies on each call adding its entry to `list` itself.
    ViewBindings<V> list;
    // One page per piece count, from one piece to a full tray.
    std::move(list).Theme().Controller(&V::ctrlShapeCount, "ctrlShapeCount", Pages(1, kSlotCount));
    // Slots count from 0 while the pages count from 1: slot names end in 0 to 17, page names run
    // from "1" to "18".
    for (int i = 0; i < kSlotCount; ++i)
      std::move(list).Child(&V::grapgNotPlacedPos, static_cast<size_t>(i), "grapgNotPlacedPos" + std::to_string(i));
    return list;
  }();
  return b;
}

void UINotPlacedPosFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBlockPlayFrame>& UIBlockPlayFrame::Bindings() {
  using V = UIBlockPlayFrame;
  static const auto b = ViewBindings<V>()
                            .Child(&V::gpMapArea, "gpMapArea")
                            .Child(&V::frmShapesLayer, "frmShapesLayer")
                            .Child(&V::frmNotPlacedPos, "frmNotPlacedPos")
                            .Child(&V::frmFinish, "frmFinish");
  return b;
}

void UIBlockPlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIBlockFrame>& UIBlockFrame::Bindings() {
  using V = UIBlockFrame;
  // Despite its prefix, imgBg is bound as a component, not as an image.
  static const auto b = ViewBindings<V>()
                            .Theme()
                            .Child(&V::imgBg, "imgBg")
                            .Child(&V::frmPlay, "frmPlay")
                            .Child(&V::frmTop, "frmTop")
                            .Child(&V::frmBottom, "frmBottom");
  return b;
}

void UIBlockFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// UIBottomAreaFrame has no binding list in this namespace; what it binds comes from its
// playkit::BottomArea base.
void BindBlockViews() {
  game::detail::BindView<UIBlockFrame>();
  game::detail::BindView<UIBlockPlayFrame>();
  game::detail::BindView<UINotPlacedPosFrame>();
  game::detail::BindView<UIBlockShapeFrame>();
  game::detail::BindView<UIBlockGridFrame>();
  game::detail::BindView<UIBlockGridShadowFrame>();
  game::detail::BindView<UIBlockMapGridFrame>();
  game::detail::BindView<UIBlockMapGridBgFrame>();
  game::detail::BindView<UIBottomAreaFrame>();
}

// BottomDock is declared by its component name, with the theme controller alone, as none of the
// nine view classes stands for it.
void DeclareBlockViewBindings() {
  game::detail::DeclareView<UIBlockFrame>();
  game::detail::DeclareView<UIBlockPlayFrame>();
  game::detail::DeclareView<UINotPlacedPosFrame>();
  game::detail::DeclareView<UIBlockShapeFrame>();
  game::detail::DeclareView<UIBlockGridFrame>();
  game::detail::DeclareView<UIBlockGridShadowFrame>();
  game::detail::DeclareView<UIBlockMapGridFrame>();
  game::detail::DeclareView<UIBlockMapGridBgFrame>();
  game::detail::DeclareView<UIBottomAreaFrame>();
  // The dock under the controls, whose theme page the bar keeps.
  gui::PackageChecker::Declare("Block", "BottomDock", {game::detail::ThemeController()});
}

}  // namespace detail
}  // namespace game::block
