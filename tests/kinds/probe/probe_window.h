#pragma once
#include "framework/window/window_extend.h"

namespace game::probe {

class UIProbeFrame;

// A window id no shipped window has.
inline constexpr WindowId kProbeWindow = static_cast<WindowId>(900);

// The probe's play window: each press of its button counts one down, the last one
// finishes the level through the play monitor, once.
class ProbeWindow : public WindowExtend {
 public:
  ProbeWindow();

  UIProbeFrame* frame() const { return frame_; }
  int pressesLeft() const { return left_; }

 protected:
  void OnInit() override;
  void OnShown() override;
  void HandleDispose() override;

 private:
  void OnPress();

  UIProbeFrame* frame_ = nullptr;
  int left_ = 0;
};

// What the dispatcher runs for a probe stage: the package, then the selected level and
// the window through GameDispatch::OpenLevel.
void StartProbe();

}  // namespace game::probe
