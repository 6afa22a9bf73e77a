#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/debug/debugger_state.h"
#include "platform/core/object.h"
#include "platform/imgui/machine_info.h"

struct ImFont;

namespace platform {
class ImGuiLayer;
}

namespace game {

// The on-screen developer console: a draggable FPS button that expands into a
// full-screen window with an instruction field and six pages (log, memory, system,
// screen, quality, environment). Drawn with Dear ImGui over everything else.
class Debugger : public platform::Component, public DebuggerState {
 public:
  static constexpr const char* kProductName = "Puzzle Collection";
  static constexpr const char* kCompanyName = "Puzzle Collection Team";
  static const char* Version();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The GUI pass (one per drawn frame).
  void OnGUI();

 private:
  void DrawCollapsed();
  void DrawExpanded(platform::Vec2 screen);
  void DrawConsole(platform::Vec2 screen);
  void DrawMemory();
  void DrawSystem();
  void DrawScreen();
  void DrawQuality();
  void DrawEnvironment();
  void Label(const std::string& text);

  std::shared_ptr<platform::ImGuiLayer> layer_;
  uint64_t pass_ = 0;
  ImFont* textFieldFont_ = nullptr;
  ImFont* labelFont_ = nullptr;
  ImFont* buttonFont_ = nullptr;
  ImFont* titleFont_ = nullptr;
  std::optional<platform::Rect> appliedRect_;  // what the GUI was last told
  std::optional<platform::MachineInfo> machine_;
};

}  // namespace game
