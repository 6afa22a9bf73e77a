/*
 * Covers the paused board and reports when the pause ends. OnShown lays the badge over the one on
 * the board below, the continue button closes the window, and HandleDispose sends the message on
 * which SudokuWindow releases its pause hold.
 */
#include "modes/sudoku/sudoku_stop_window.h"

#include "framework/core/message.h"
#include "platform/core/log.h"
#include "framework/window/window_manager.h"
#include "modes/sudoku/sudoku_window.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace game::sudoku {

SudokuStopWindow::SudokuStopWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
  modalAlpha = 0;  // its own view dims the board
  closeOnBack = true;  // back continues, as its button does
}

void SudokuStopWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UISudokuStopWindow*>(contentPane());
  if (!_uiPanel) {
    platform::Log::Error("SudokuStopWindow: its content is not a UISudokuStopWindow");
    return;
  }
  if (_uiPanel->btnContinue) _uiPanel->btnContinue->onClick.Add([this] { Close(); });
}

void SudokuStopWindow::OnShown() {
  WindowExtend::OnShown();
  PlaceBadge();
}

void SudokuStopWindow::PlaceBadge() {
  gui::GObject* badge = _uiPanel ? _uiPanel->imgBadge : nullptr;
  if (!badge) return;
  // Exactly over the covered board's badge, which the dim would turn grey.
  auto* play = dynamic_cast<SudokuWindow*>(WindowManager::Get(WindowId::SUDOKU));
  gui::GObject* under = play && play->uiPanel() && play->uiPanel()->frmPlay ? play->uiPanel()->frmPlay->imgStop : nullptr;
  badge->SetVisible(under != nullptr);
  if (!under) return;
  // The two badges sit under different parents, so the rectangle goes through global coordinates
  // into this panel's. Dividing by the badge's own size gives the scale: a target 120 wide over a
  // badge of 80 gives 1.5.
  const platform::Rect at = _uiPanel->GlobalToLocalRect(under->LocalToGlobalRect({0, 0, under->width(), under->height()}));
  badge->SetXY({at.x, at.y});
  if (badge->width() > 0 && badge->height() > 0) badge->SetScale(at.w / badge->width(), at.h / badge->height());
}

void SudokuStopWindow::HandleDispose() {
  _uiPanel = nullptr;
  // The flag goes up before the send, so a dispose reached again from a listener does not send
  // twice.
  if (!sent_) {
    sent_ = true;
    Message::Send(MsgType::SUDOKU_CONTINUE);
  }
  WindowExtend::HandleDispose();
}

}  // namespace game::sudoku
