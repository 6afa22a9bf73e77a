/*
 * Shows the message and runs the caller's callback when the box is dismissed. The confirm button,
 * the frame's close button and the back key all end in OnCloseBtnClick, which calls back first and
 * closes second.
 */
#include "framework/window/confirm_window.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"

namespace game {

ConfirmWindow::ConfirmWindow(std::string ubbContent, std::function<void()> confirmCallback)
    : ubbContent(std::move(ubbContent)), confirmCallback(std::move(confirmCallback)) {
  SetModal(true);
  closeOnBack = true;  // back dismisses it, callback included, as its buttons do
}

void ConfirmWindow::OnInit() {
  WindowExtend::OnInit();
  confirmWidow = dynamic_cast<UIConfirmWindow*>(contentPane());
  if (!confirmWidow) {
    platform::Log::Error("ConfirmWindow: its content is not a UIConfirmWindow");
    return;
  }
  theme_.Follow(confirmWidow->ctrlTheme);
  if (confirmWidow->txtContent) confirmWidow->txtContent->SetText(ubbContent);
  if (confirmWidow->btnConfirm)
    confirmWidow->btnConfirm->onClick.Add([this](gui::EventContext& c) { OnCloseBtnClick(c); });
}

void ConfirmWindow::OnCloseBtnClick(gui::EventContext&) {
  if (dismissed_) return;
  // Set before the callback runs, so another press arriving from inside it returns at once.
  dismissed_ = true;
  // The callback may itself get this window disposed; the extra reference keeps the object alive
  // for the disposed() check.
  auto keep = self();
  if (auto callback = std::exchange(confirmCallback, nullptr)) callback();
  if (!disposed()) Close();
}

void ConfirmWindow::HandleDispose() {
  theme_.Stop();
  WindowExtend::HandleDispose();
}

}  // namespace game
