/*
 * Loads the probe's UI package, selects its level and counts button presses down until the game is
 * reported complete. StartProbe stores the level in Selected() from the callback it hands to
 * OpenLevel, and OnShown copies the press count from there, so the store has to come before the
 * window is shown.
 */
#include "kinds/probe/probe_window.h"

#include <optional>
#include <string>

#include "framework/window/ui_tool.h"
#include "kinds/probe/rules/probe_level.h"
#include "kinds/probe/views/probe_views.h"
#include "lobby/game_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "platform/core/log.h"
#include "platform/gui/gbutton.h"

namespace game::probe {
namespace {
// The level the dispatcher accepted, read by the window it opens.
std::optional<ProbeLevel>& Selected() {
  static std::optional<ProbeLevel> level;
  return level;
}
}  // namespace

ProbeWindow::ProbeWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void ProbeWindow::OnInit() {
  WindowExtend::OnInit();
  frame_ = dynamic_cast<UIProbeFrame*>(contentPane());
  if (!frame_ || !frame_->btnDone) {
    platform::Log::Error("ProbeWindow: its content is not a UIProbeFrame with a button");
    // A null frame_ makes OnShown skip the title, and with no handler added OnPress never
    // dereferences it.
    frame_ = nullptr;
    return;
  }
  frame_->btnDone->onClick.Add([this] { OnPress(); });
}

void ProbeWindow::OnShown() {
  WindowExtend::OnShown();
  left_ = Selected() ? Selected()->presses : 1;
  if (frame_) frame_->btnDone->SetTitle(std::to_string(left_));
  GamePlayMonitor::GameStart();
}

void ProbeWindow::OnPress() {
  // Presses at zero are dropped, so one showing completes once: from 2 the titles run 2, 1, 0.
  if (left_ <= 0 || closing()) return;
  --left_;
  frame_->btnDone->SetTitle(std::to_string(left_));
  if (left_ == 0) GamePlayMonitor::CompleteGame();
}

void ProbeWindow::HandleDispose() {
  frame_ = nullptr;
  WindowExtend::HandleDispose();
}

void StartProbe() {
  UITool::LoadUIPackage(
      "Probe",
      [] {
        GameDispatch::OpenLevel(kProbeWindow, [] {
          Selected() = LoadLevel(static_cast<int>(GameSltInfo::mode) + 1, GameSltInfo::num);
          return Selected().has_value();
        });
      },
      true, [] { GameDispatch::RefuseLevel("the Probe UI package did not load", true); });
}

}  // namespace game::probe
