/*
 * Ties the frame's button field to the child named btnDone during XML construction, and binds or
 * declares that view for the package.
 */
#include "kinds/probe/views/probe_views.h"

#include "platform/gui/gbutton.h"

namespace game::probe {

const ViewBindings<UIProbeFrame>& UIProbeFrame::Bindings() {
  // Built on the first call, then shared by later frames.
  static const auto b = ViewBindings<UIProbeFrame>().Child(&UIProbeFrame::btnDone, "btnDone");
  return b;
}

void UIProbeFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

void ProbeBinder::BindAll() { game::detail::BindView<UIProbeFrame>(); }

void ProbeBinder::DeclareBindings() { game::detail::DeclareView<UIProbeFrame>(); }

}  // namespace game::probe
