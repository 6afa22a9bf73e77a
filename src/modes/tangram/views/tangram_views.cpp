/*
 * Each view pairs a static table of names with its member pointers; ConstructFromXML runs the base
 * set-up and then fills the new instance's pointers from that table. The tables of the tray and
 * the play frame are partly made in loops, so their sizes follow the constants in the header.
 * Beyond binding, a piece turns its outline into a mask and a rim line, and the tray hands out
 * slots by index. The two functions at the end list the same seven views, so a new view belongs in
 * both.
 */
#include "modes/tangram/views/tangram_views.h"

#include <algorithm>
#include <string>

#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/brain_render_quality.h"

namespace game::tangram {

// ---- a piece

const ViewBindings<UITangramShapeFrame>& UITangramShapeFrame::Bindings() {
  using V = UITangramShapeFrame;
  // The table holds pointers to members, not addresses inside one object, so a single copy made on
  // the first call serves every piece.
  static const auto b = ViewBindings<V>()
                            .Controller(&V::ctrlImage, "ctrlImage", {"0", "1"})
                            .Child(&V::graphMask, "graphMask")
                            .Child(&V::graphLine, "graphLine")
                            .Child(&V::imgIcon, "imgIcon")
                            .Transition(&V::tAmplification, "tAmplification")
                            .Transition(&V::tNarrow, "tNarrow")
                            .Transition(&V::tFlashing, "tFlashing");
  return b;
}

void UITangramShapeFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Draws the same polygon twice: filled white as the mask, then unfilled as the line. Width and
// height are read here, so give the view its size before calling. A graph that is null is skipped.
void UITangramShapeFrame::SetOutline(const std::vector<platform::Vec2>& points) {
  const float w = width(), h = height();
  if (graphMask) {
    // The points count from the view's top-left, so the graph has to sit at the origin or the
    // outline would be shifted.
    graphMask->SetXY(0, 0);
    // With smoothing on, a half-covered rim pixel softens the cut edge of the picture.
    const bool smooth = RenderQuality::smoothEdges();
    // Only the width of the edge depends on smoothing, 1 with it and 0 without; the
    // half-transparent white is passed either way.
    platform::Color edge = platform::Color::White();
    edge.a = 0.5f;
    graphMask->DrawPolygon(w, h, points, platform::Color::White(), smooth ? 1.0f : 0.0f, edge);
  }
  if (graphLine) {
    graphLine->SetXY(0, 0);
    // A fill with alpha 0 leaves just the line, and handing back the graph's own line size and
    // colour keeps its style through the redraw.
    graphLine->DrawPolygon(w, h, points, platform::Color{0, 0, 0, 0}, graphLine->lineSize(), graphLine->lineColor());
  }
}

// ---- the landing preview

const ViewBindings<UITangramShapeShadowFrame>& UITangramShapeShadowFrame::Bindings() {
  using V = UITangramShapeShadowFrame;
  static const auto b = ViewBindings<V>()
                            .Controller(&V::ctrlCanPlace, "ctrlCanPlace", {"0", "1"})
                            .Child(&V::imgShadow, "imgShadow")
                            .Child(&V::graphMask, "graphMask");
  return b;
}

void UITangramShapeShadowFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- the container

const ViewBindings<UICanPlaceFrame>& UICanPlaceFrame::Bindings() {
  using V = UICanPlaceFrame;
  static const auto b = ViewBindings<V>()
                            .Controller(&V::ctrlTheme, "ctrlTheme", game::detail::ThemePages())
                            .Child(&V::imgPlacedBg, "imgPlacedBg")
                            .Child(&V::graphMask, "graphMask");
  return b;
}

void UICanPlaceFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- the tray

const ViewBindings<UINotPlacedPosFrame>& UINotPlacedPosFrame::Bindings() {
  using V = UINotPlacedPosFrame;
  static const auto b = [] {
    // With 18 slots this gives the pages "1" to "18" and then "Shapes", 19 names in that order.
    std::vector<std::string> pages;
    for (int i = 1; i <= kTraySlotCount; ++i) pages.push_back(std::to_string(i));
    pages.push_back("Shapes");
    auto list = ViewBindings<V>().Controller(&V::ctrlShapeCount, "ctrlShapeCount", pages);
    // Slot names count from 0 while the page names count from 1, so the last slot ends in 17. The
    // prefix is looked up as written and must match the package letter for letter.
    for (size_t i = 0; i < kTraySlotCount; ++i)
      std::move(list).Child(&V::slots, i, "grapgNotPlacedPos" + std::to_string(i));
    return list;
  }();
  return b;
}

void UINotPlacedPosFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The range is checked before the cast, so a negative index gives null and does not become a huge
// size_t. A slot in range is also null until ConstructFromXML has bound it.
gui::GGraph* UINotPlacedPosFrame::Slot(int index) const {
  return index >= 0 && index < kTraySlotCount ? slots[static_cast<size_t>(index)] : nullptr;
}

// ---- the play frame

const ViewBindings<UITangramPlayFrame>& UITangramPlayFrame::Bindings() {
  using V = UITangramPlayFrame;
  static const auto b = [] {
    auto list = ViewBindings<V>()
                    .Theme()
                    .Child(&V::frmCanPlaceBg, "frmCanPlaceBg")
                    .Child(&V::frmNotPlacedPos, "frmNotPlacedPos")
                    .Child(&V::frmShadow, "frmShadow")
                    .Child(&V::graphShapes, "graphShapes")
                    .Child(&V::frmFinish, "frmFinish")
                    .Child(&V::boardPlate, "boardPlate")
                    .Child(&V::guideHand, "guideHand")
                    .Child(&V::txtGuide, "txtGuide");
    // The index in tGuide is the position in kGuideTransitions, not the number in the name:
    // "tGuide10" stands at index 9. The result of each call is dropped, so the loop relies on list
    // being filled in place.
    for (size_t i = 0; i < kGuideTransitions.size(); ++i)
      std::move(list).Transition(&V::tGuide, i, kGuideTransitions[i]);
    return list;
  }();
  return b;
}

void UITangramPlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- the window's content

const ViewBindings<UITangramFrame>& UITangramFrame::Bindings() {
  using V = UITangramFrame;
  static const auto b = ViewBindings<V>()
                            .Child(&V::frmBg, "frmBg")
                            .Child(&V::frmPlay, "frmPlay")
                            .Child(&V::frmTop, "frmTop")
                            .Child(&V::frmBottom, "frmBottom")
                            .Transition(&V::t0, "t0");
  return b;
}

void UITangramFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// The editor's panel is not in this list; TangramEditorBinder binds it on its own.
void BindTangramViews() {
  game::detail::BindView<UITangramFrame>();
  game::detail::BindView<UITangramPlayFrame>();
  game::detail::BindView<UICanPlaceFrame>();
  game::detail::BindView<UINotPlacedPosFrame>();
  game::detail::BindView<UITangramShapeFrame>();
  game::detail::BindView<UITangramShapeShadowFrame>();
  game::detail::BindView<UIBottomAreaFrame>();
}

// There is no once-only guard here; TangramBinder::DeclareBindings supplies it.
void DeclareTangramViewBindings() {
  game::detail::DeclareView<UITangramFrame>();
  game::detail::DeclareView<UITangramPlayFrame>();
  game::detail::DeclareView<UICanPlaceFrame>();
  game::detail::DeclareView<UINotPlacedPosFrame>();
  game::detail::DeclareView<UITangramShapeFrame>();
  game::detail::DeclareView<UITangramShapeShadowFrame>();
  game::detail::DeclareView<UIBottomAreaFrame>();
}

}  // namespace detail
}  // namespace game::tangram
