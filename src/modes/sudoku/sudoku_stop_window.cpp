#include "modes/sudoku/sudoku_stop_window.h"

#include "framework/core/message.h"
#include "platform/core/log.h"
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

void SudokuStopWindow::HandleDispose() {
  _uiPanel = nullptr;
  if (!sent_) {
    sent_ = true;
    Message::Send(MsgType::SUDOKU_CONTINUE);
  }
  WindowExtend::HandleDispose();
}

}  // namespace game::sudoku
