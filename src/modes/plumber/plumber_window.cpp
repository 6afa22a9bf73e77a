/*
 * Runs a Plumber level on screen, passing button presses and messages to the shared model and its
 * tool. OnInit finds the views and wires the controls, and the model's solved event later ends the
 * game and schedules the closing spin. Once _isGameEnd is set, hints, resets and further solved
 * events do nothing. HandleDispose undoes the wiring before the view pointers go.
 */
#include "modes/plumber/plumber_window.h"

#include <memory>
#include <vector>

#include "framework/core/message.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/lobby_utils.h"
#include "modes/plumber/rules/plumber_model.h"
#include "platform/core/log.h"
#include "platform/gui/ggroup.h"
#include "progress/roulette_model.h"
#include "modes/plumber/views/plumber_views.h"

namespace game::plumber {

PlumberWindow::PlumberWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void PlumberWindow::OnInit() {
  WindowExtend::OnInit();
  _plumberModel = &PlumberModel::inst();
  _plumberWindow = dynamic_cast<UIPlumberWindow*>(contentPane());
  // Without the expected content the view pointers stay null and nothing is wired, which the null
  // checks in the handlers allow for.
  if (!_plumberWindow) {
    platform::Log::Error("PlumberWindow: its content is not a UIPlumberWindow");
    return;
  }
  _playFrame = _plumberWindow->playFrame;
  _bottomAreaFrame = _plumberWindow->bottomAreaFrame;
  if (_playFrame) _playFrame->InitInfo();
  if (_bottomAreaFrame) _comTip = _bottomAreaFrame->comAdTips;
  InitControl();
  RefreshColorTip();
  GamePlayMonitor::GameStart();
}

void PlumberWindow::InitControl() {
  if (_bottomAreaFrame) {
    buttons_.Add(_bottomAreaFrame->btnReset, [this] { OnClickReset(); });
    buttons_.Add(_bottomAreaFrame->btnHome, [this] { OnClickHome(); });
  }
  hint_.Direct(_comTip, [this] { return OnClickTip(); });
  Listen<PlumberWindow>(MsgType::ROTATE_ONE_CIRCLE, &PlumberWindow::OnRotateOneCircle);
  Listen<PlumberWindow>(MsgType::FREE_USE_TIP, &PlumberWindow::OnFreeUseTip);
  Listen<PlumberWindow>(MsgType::BACK_MENU_CLICK, &PlumberWindow::OnBackMenuClick);
  // The model is shared and outlives the window, so the token is kept for HandleDispose to remove
  // this listener, which captures the window.
  solvedToken_ = _plumberModel->events().Add([this](PlumberEvent e) {
    if (e == PlumberEvent::ACCESS_ALL_ANSWER && !closing()) OnAccessAllAnswer();
  });
}

void PlumberWindow::HandleDispose() {
  tipTimer_ = winTimer_ = 0;
  if (_plumberModel && solvedToken_) _plumberModel->events().Remove(solvedToken_);
  solvedToken_ = 0;
  buttons_.Clear();
  hint_.Unlink();
  _comTip = nullptr;
  _playFrame = nullptr;
  _bottomAreaFrame = nullptr;
  _plumberWindow = nullptr;
  _plumberModel = nullptr;
  WindowExtend::HandleDispose();
}

bool PlumberWindow::OnClickTip() {
  if (_isGameEnd || !PlumberTool::inst().TrySetAnswer()) return false;
  if (_comTip) {
    // A short pause between hints, so one press is one hint.
    _comTip->SetTouchable(false);
    // A hint from FREE_USE_TIP can arrive while the button is still blocked. If the old timer
    // stayed, a second hint at 0.3 s would be unblocked at 0.4 s instead of 0.7 s.
    if (tipTimer_) TimeManager::Remove(tipTimer_);
    tipTimer_ = After(kTipBufferSec, [this] {
      tipTimer_ = 0;
      if (_comTip) _comTip->SetTouchable(true);
    });
  }
  return true;
}

void PlumberWindow::OnFreeUseTip() { OnClickTip(); }

void PlumberWindow::OnClickReset() {
  if (_isGameEnd) return;
  PlumberTool::inst().ResetPipeRotation();
  if (_plumberModel && _plumberModel->guideMode && _playFrame) _playFrame->ResetGuide();
  GamePlayMonitor::ResetOnce();
  AddRouletteTryCount();
}

// A reset and a full circle of a pipe both count as a try for the roulette.
void PlumberWindow::AddRouletteTryCount() { RouletteModel::inst().AddTryCount(); }

void PlumberWindow::OnRotateOneCircle() { AddRouletteTryCount(); }

void PlumberWindow::OnClickHome() {
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void PlumberWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

void PlumberWindow::RefreshColorTip() {
  if (_plumberWindow && _plumberWindow->groupColorTip && _plumberModel)
    _plumberWindow->groupColorTip->SetVisible(_plumberModel->HasBlendColor());
}

void PlumberWindow::OnAccessAllAnswer() {
  if (_isGameEnd) return;
  // Set first, so a repeated event cannot report the pass twice.
  _isGameEnd = true;
  if (_plumberWindow) _plumberWindow->SetTouchable(false);
  // Weak pointers, because a node may be gone when the timer fires 0.75 s later.
  std::vector<std::weak_ptr<gui::GObject>> nodes;
  if (_playFrame)
    for (UIPipeNode* n : _playFrame->AllNodes()) nodes.push_back(n->self());
  winTimer_ = After(kWinSpinDelaySec, [this, nodes] {
    winTimer_ = 0;
    for (const auto& weak : nodes)
      if (auto n = std::dynamic_pointer_cast<UIPipeNode>(weak.lock()); n && !n->disposed()) n->RotateAllPipe();
  });
  GamePlayMonitor::CompleteGame();
}

}  // namespace game::plumber
