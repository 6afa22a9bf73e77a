/*
 * Puts the board and its background into the scene under a see-through window, and passes button
 * presses and hints to the board's holder. OnInit finds the frame and the model, creates the scene
 * and then connects the controls and events; HandleDispose takes all of that down again. A solved
 * board comes back as the model's state event, which sets completed_, and from then on undo, reset
 * and hints are turned away.
 */
#include "modes/foldingblocks/foldingblocks_window.h"

#include "framework/core/common_components.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_theme_tool.h"
#include "lobby/lobby_utils.h"
#include "modes/foldingblocks/foldingblocks_assets.h"
#include "modes/foldingblocks/foldingblocks_game_holder.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "modes/foldingblocks/views/foldingblocks_views.h"
#include "platform/core/log.h"
#include "platform/core/prefab.h"
#include "progress/roulette_model.h"

namespace game::foldingblocks {

FoldingBlocksGameWindow::FoldingBlocksGameWindow() {
  fitType = FitScreen::FullScreen;
  // Touches that land on no control fall through to the board under the window.
  SetOpaque(false);
}

void FoldingBlocksGameWindow::OnInit() {
  WindowExtend::OnInit();
  _modelFBGame = &FoldingBlocksGameModel::inst();
  _frmFoldingBlocksGame = dynamic_cast<UIFoldingBlocksGameFrame*>(contentPane());
  if (!_frmFoldingBlocksGame) {
    platform::Log::Error("FoldingBlocksGameWindow: its content is not a UIFoldingBlocksGameFrame");
    return;
  }
  // The frame is a separate object from the window, so it has to let touches through as well, or
  // swipes would end at it instead of reaching the board.
  _frmFoldingBlocksGame->SetOpaque(false);
  _frmBottom = _frmFoldingBlocksGame->frmBottom;
  if (!_modelFBGame->levelData) {
    // The manager opens the window only after the model's Init; this guards a window opened by hand.
    platform::Log::Error("FoldingBlocksGameWindow: no level to show");
    // Leaving before the listener is added keeps stateToken_ at 0, which HandleDispose reads as
    // nothing to remove.
    return;
  }
  CreateScene();
  if (_frmBottom) {
    buttons_.Add(_frmBottom->btnHome, [this] { OnHomeClick(); });
    buttons_.Add(_frmBottom->btnReset, [this] { OnResetClick(); });
    buttons_.Add(_frmBottom->btnUndo, [this] { OnUndoClick(); });
    if (_frmBottom->comAdTips) hint_.Direct(_frmBottom->comAdTips, [this] { return OnTipHandle(); });
  }
  // The callback captures this window while the model is a singleton that outlives it, so the
  // token must be kept and the listener removed on dispose.
  stateToken_ = _modelFBGame->AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, [this] {
    if (!closing()) OnGameStateChange();
  });
  Listen<FoldingBlocksGameWindow>(MsgType::FREE_USE_TIP, &FoldingBlocksGameWindow::OnFreeUseTip);
  Listen<FoldingBlocksGameWindow>(MsgType::BACK_MENU_CLICK, &FoldingBlocksGameWindow::OnBackMenuClick);
  GamePlayMonitor::GameStart();
}

// The background is optional and its absence only logs a warning. Without the board _holder stays
// empty, and undo, reset and hint then do nothing.
void FoldingBlocksGameWindow::CreateScene() {
  if (CommonAssets* common = CommonAssets::inst; common && common->gameBgPrefab) {
    if (platform::GameObject* bg = platform::Instantiate(common->gameBgPrefab.get())) {
      // Drawn first, under the board.
      bg->AddComponent<CommonGameBgBehaviour>()->sortingOrder = -1;
      _gameBg = bg;
    }
  } else {
    platform::Log::Warning("FoldingBlocksGameWindow: no game background template; the board shows on the bare screen");
  }
  FoldingBlocksAssets* assets = FoldingBlocksAssets::inst;
  if (!assets || !assets->gameHolder) {
    platform::Log::Error("FoldingBlocksGameWindow: the board's asset template is not loaded");
    return;
  }
  platform::GameObject* board = platform::Instantiate(assets->gameHolder.get());
  if (!board) return;
  _gameHolder = board;
  _holder = board->AddComponent<FoldingBlocksGameHolder>(_modelFBGame);
}

void FoldingBlocksGameWindow::HandleDispose() {
  // Must run while _modelFBGame is still set, as it is cleared further down.
  if (_modelFBGame && stateToken_) _modelFBGame->RemoveListener(FoldingBlocksEvent::GAME_STATE_CHANGE, stateToken_);
  stateToken_ = 0;
  hint_.Unlink();
  buttons_.Clear();
  if (platform::GameObject* bg = _gameBg.get()) platform::GameObject::Destroy(bg);
  // The holder is a component of the board and goes with it, so _holder is only emptied below.
  if (platform::GameObject* board = _gameHolder.get()) platform::GameObject::Destroy(board);
  _gameBg = {};
  _gameHolder = {};
  _holder = {};
  _frmBottom = nullptr;
  _frmFoldingBlocksGame = nullptr;
  _modelFBGame = nullptr;
  WindowExtend::HandleDispose();
}

// ---- buttons and hints

void FoldingBlocksGameWindow::OnUndoClick() {
  FoldingBlocksGameHolder* holder = _holder.get();
  // The holder is tested first: dispose empties it together with the model pointer, so a late
  // click returns before the null model is read.
  if (!holder || completed_ || _modelFBGame->lstOperation.empty()) return;
  holder->GameUndo();
  // Completing the running fold may have solved the board instead.
  if (!completed_) GamePlayMonitor::UndoOnce();
}

void FoldingBlocksGameWindow::OnResetClick() {
  FoldingBlocksGameHolder* holder = _holder.get();
  if (!holder || completed_ || _modelFBGame->lstOperation.empty()) return;
  holder->GameReset();
  // GameReset completes a running fold first. If that fold solved the board, nothing was reset, so
  // neither the reset nor a new try is counted.
  if (completed_) return;
  GamePlayMonitor::ResetOnce();
  RouletteModel::inst().AddTryCount();
}

bool FoldingBlocksGameWindow::OnTipHandle() {
  FoldingBlocksGameHolder* holder = _holder.get();
  // False at any of the three tests tells the hint button that no hint was placed.
  return holder && !completed_ && holder->GameTip();
}

// Takes the same path as the button's hint, but the result is dropped because this handler has no
// one to report it to.
void FoldingBlocksGameWindow::OnFreeUseTip() { OnTipHandle(); }

// ---- completion and navigation

void FoldingBlocksGameWindow::OnGameStateChange() {
  // The model sends the event on every set, the same state included.
  if (_modelFBGame && _modelFBGame->gameState() == GameState::COMPLETE) GameCompleteHandle();
}

void FoldingBlocksGameWindow::GameCompleteHandle() {
  // Repeated COMPLETE events end here, so CompleteGame is called once per window. The flag is set
  // before the calls below, so an event raised during them returns too.
  if (completed_) return;
  completed_ = true;
  if (_frmFoldingBlocksGame) _frmFoldingBlocksGame->SetTouchable(false);
  GamePlayMonitor::CompleteGame();
}

void FoldingBlocksGameWindow::OnHomeClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void FoldingBlocksGameWindow::OnBackMenuClick() {
  // This window is among those closed, so nothing after this line uses its members.
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

}  // namespace game::foldingblocks
