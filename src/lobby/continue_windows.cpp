/*
 * Runs two modal windows, one for a fully passed tier and one that offers to resume the last game.
 * Both follow one pattern: OnInit checks the content, connects it, publishes the window in
 * _instance, turns off touch on its own frame and switches on the matching FinishOverlay part. The
 * overlay's buttons then reach the window through _instance. HandleDispose undoes this before it
 * calls the base.
 */
#include "lobby/continue_windows.h"

#include <algorithm>

#include "framework/time/time_manager.h"
#include "framework/window/window_manager.h"
#include "lobby/finish_window.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "platform/core/log.h"
#include "platform/gui/transition.h"
#include "ui/Lobby/finish_views.h"

namespace game {

// ---- all passed

GameModeAllPassWindow::GameModeAllPassWindow() { SetModal(true); }

void GameModeAllPassWindow::OnInit() {
  WindowExtend::OnInit();
  frmAllPass = dynamic_cast<UIGameModeAllPassFrame*>(contentPane());
  // Leaving here keeps _instance unset and the overlay off, and HandleDispose relies on that to
  // know there is nothing to switch off.
  if (!frmAllPass) {
    platform::Log::Error("GameModeAllPassWindow: its content is not a UIGameModeAllPassFrame");
    return;
  }
  // The tier passed was captured at the pass: the selection may have moved since.
  if (auto pass = LobbyUtils::pendingAllPass()) {
    LobbyModel& model = LobbyModel::inst();
    model.waitingToPlayAllPassGame = pass->game;
    model.waitingToPlayAllPassMode = pass->mode;
    // Cancelled only after game and mode were handed to the model, so one pass is used by one
    // window.
    LobbyUtils::CancelPendingAllPass();
  }
  theme_.Follow(frmAllPass->ctrlTheme);
  if (frmAllPass->btnShare) frmAllPass->btnShare->onClick.Add([this] { OnShareBtnClick(); });
  if (frmAllPass->btnNext) frmAllPass->btnNext->onClick.Add([this] { OnNextBtnClick(); });
  if (frmAllPass->t0) frmAllPass->t0->Play();
  if (frmAllPass->t2) frmAllPass->t2->Play(-1, 0, nullptr);
  // Registered with this window as owner, so the removal by owner in HandleDispose also ends a
  // timer that has not fired yet.
  TimeManager::Add(kEffectDelay, [this] { ShowAllPassEffect(); }, false, this);

  _instance = this;
  frmAllPass->SetTouchable(false);
  FinishOverlay::ShowAllPass(true);
}

void GameModeAllPassWindow::OnNextBtnClick() { PlayCloseThenClose(); }

void GameModeAllPassWindow::OnCloseBtnClick(gui::EventContext&) { PlayCloseThenClose(); }

void GameModeAllPassWindow::PlayCloseThenClose() {
  // Further clicks while the transition plays are ignored. This closing_ belongs to this class and
  // is separate from the base's private one, so closing() does not turn true here.
  if (closing_) return;
  closing_ = true;
  // The transition's end gets the id instead of this, so it touches no member; if the window is
  // already closed, WindowManager::Close finds no entry and returns.
  const WindowId id = windowId;
  if (frmAllPass && frmAllPass->t1)
    frmAllPass->t1->Play([id] { WindowManager::Close(id); });
  else
    Close();
}

void GameModeAllPassWindow::HandleDispose() {
  TimeManager::Remove(OwnerKey(this));
  theme_.Stop();
  // Clears only what this window set up: _instance differs when OnInit stopped early or another
  // window has replaced it.
  if (_instance == this) {
    _instance = nullptr;
    FinishOverlay::ShowAllPass(false);
  }
  WindowExtend::HandleDispose();
}

// ---- continue

ContinueGameWindow::ContinueGameWindow() {
  platform::Log::Info("ContinueGameWindow created");
  SetModal(true);
}

int ContinueGameWindow::GamePage(GameName game, int pageCount) {
  // Needed because std::clamp requires its lower bound not to exceed the upper one, and zero pages
  // would give 0 and -1. With 5 pages, a resolved value of 7 becomes 4 and -1 becomes 0.
  if (pageCount <= 0) return 0;
  return std::clamp(static_cast<int>(LobbyModel::Resolve(game)), 0, pageCount - 1);
}

void ContinueGameWindow::OnInit() {
  platform::Log::Info("ContinueGameWindow opening");
  WindowExtend::OnInit();
  uiPanel = dynamic_cast<UIContinueGameFrame*>(contentPane());
  if (!uiPanel) {
    platform::Log::Error("ContinueGameWindow: its content is not a UIContinueGameFrame");
    return;
  }
  ShowGamePicture(uiPanel->imgGame, static_cast<GameName>(GamePage(LobbyModel::inst().GetLastPlayGame(), kGameCount)));
  theme_.Follow(uiPanel->ctrlTheme);
  if (uiPanel->btnOK) theme_.Follow(uiPanel->btnOK->ctrlTheme);
  if (uiPanel->btnNah) theme_.Follow(uiPanel->btnNah->ctrlTheme);
  if (uiPanel->btnNah) uiPanel->btnNah->onClick.Add([this] { OnNahClick(); });
  if (uiPanel->btnOK) uiPanel->btnOK->onClick.Add([this] { OnOKClick(); });

  _instance = this;
  uiPanel->SetTouchable(false);
  FinishOverlay::ShowContinue(true);
  platform::Log::Info("ContinueGameWindow initialised");
}

void ContinueGameWindow::MyUIBntClose() { WindowManager::Close(windowId); }

void ContinueGameWindow::MyUIBntOnOKClick() {
  // Closing disposes the window and drops the manager's pointer to it, so the lines below read
  // only the model and no member.
  WindowManager::Close(windowId);
  const LobbyModel& model = LobbyModel::inst();
  LobbyUtils::JoinGame(model.GetLastPlayStage(), model.GetLastPlayMode(), model.GetLastPlayGame(), false);
}

void ContinueGameWindow::HandleDispose() {
  theme_.Stop();
  if (_instance == this) {
    _instance = nullptr;
    FinishOverlay::ShowContinue(false);
  }
  platform::Log::Info("ContinueGameWindow closed");
  WindowExtend::HandleDispose();
}

}  // namespace game
