#pragma once
#include <memory>

#include "platform/gui/gcomponent.h"
#include "platform/gui/package.h"
#include "ui/Common/view_binding.h"

namespace gui {
class GButton;
}

namespace game::probe {

// The content of the probe window: its one button.
class UIProbeFrame : public gui::GComponent {
 public:
  static constexpr const char* URL = "ui://Probe/ProbeFrame";
  static std::shared_ptr<UIProbeFrame> CreateInstance() { return gui::UIPackage::CreateObjectFromURL<UIProbeFrame>(URL); }
  static const ViewBindings<UIProbeFrame>& Bindings();
  void ConstructFromXML(const pugi::xml_node& xml) override;

  gui::GButton* btnDone = nullptr;
};

// The binder of the "Probe" package.
struct ProbeBinder {
  static void BindAll();
  static void DeclareBindings();
};

}  // namespace game::probe
