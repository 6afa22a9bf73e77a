/*
 * Fills a modal question box and routes its confirm, cancel, close and back actions into Answer.
 * Answer lets the first one through, raises that event's handlers and then closes the window.
 */
#include "framework/window/ask_window.h"

#include "platform/core/log.h"
#include "platform/gui/gtextfield.h"
#include "ui/Common/window_views.h"

namespace game {

AskWindow::AskWindow() : AskWindow(std::string()) {}

AskWindow::AskWindow(std::string ubbContent) : ubbContent(std::move(ubbContent)) {
  SetModal(true);
  closeOnBack = true;  // back answers as the close button does
}

void AskWindow::OnInit() {
  WindowExtend::OnInit();
  // Stays null when the content has another type, which is why SetButtonTitles checks it.
  uiPanel = dynamic_cast<UIAskWindow*>(contentPane());
  if (!uiPanel) {
    platform::Log::Error("AskWindow: its content is not a UIAskWindow");
    return;
  }
  if (uiPanel->txtContent) uiPanel->txtContent->SetText(ubbContent);
  theme_.Follow(uiPanel->ctrlTheme);
  if (uiPanel->btnCancel) uiPanel->btnCancel->onClick.Add([this](gui::EventContext& c) { OnCancelClick(c); });
  if (uiPanel->btnConfirm) uiPanel->btnConfirm->onClick.Add([this](gui::EventContext& c) { OnConfirmClick(c); });
}

void AskWindow::OnConfirmClick(gui::EventContext&) { Answer(onConfirm); }

void AskWindow::OnCancelClick(gui::EventContext&) { Answer(onCancel); }

// Chosen at the moment of the click, so a dismiss handler added after the window opened still
// counts.
void AskWindow::OnCloseBtnClick(gui::EventContext&) { Answer(onDismiss.size() > 0 ? onDismiss : onCancel); }

void AskWindow::SetButtonTitles(const std::string& confirm, const std::string& cancel) {
  // Titles take effect only once OnInit has found the panel; an earlier call changes nothing.
  if (!uiPanel) return;
  if (uiPanel->btnConfirm && !confirm.empty()) uiPanel->btnConfirm->SetTitle(confirm);
  if (uiPanel->btnCancel && !cancel.empty()) uiPanel->btnCancel->SetTitle(cancel);
}

void AskWindow::Answer(DialogEvent& event) {
  if (answered_) return;
  // Set before the handlers run, so one that triggers another answer returns at the check above.
  answered_ = true;
  // A handler may close every window (this one too): keep it alive and close only once.
  auto keep = self();
  event.Raise();
  if (!disposed()) Close();
}

void AskWindow::HandleDispose() {
  theme_.Stop();
  WindowExtend::HandleDispose();
}

}  // namespace game
