#pragma once

#include "framework/core/listener_identity.h"
#include "framework/window/window_extend.h"
#include "platform/core/object.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"

namespace game::foldingblocks {

class FoldingBlocksGameHolder;
class FoldingBlocksGameModel;
class UIBottomAreaFrame;
class UIFoldingBlocksGameFrame;

// A FoldingBlocks level on screen (FOLDING_BLOCKS_GAME). The board is a scene object
// under the window, on the game background; the window holds the top bar and the bar
// under the board and is transparent elsewhere, so swipes there reach the board. Undo
// and reset act only on a non-empty undo stack; a solved board locks the window and
// reports the pass once.
class FoldingBlocksGameWindow : public WindowExtend {
 public:
  FoldingBlocksGameWindow();

  // ---- handlers (the buttons, the hint button and the bus call these; tests may too)
  void OnHomeClick();
  void OnUndoClick();
  void OnResetClick();
  // The hint button's callee: whether a hint was placed (nothing is charged otherwise).
  bool OnTipHandle();
  void OnFreeUseTip();
  void OnBackMenuClick();

  // ---- what tests and the showcase read
  UIFoldingBlocksGameFrame* frame() const { return _frmFoldingBlocksGame; }
  UIBottomAreaFrame* bottom() const { return _frmBottom; }
  FoldingBlocksGameHolder* holder() const { return _holder.get(); }
  platform::GameObject* gameBg() const { return _gameBg.get(); }
  platform::GameObject* gameHolder() const { return _gameHolder.get(); }
  bool completed() const { return completed_; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void OnGameStateChange();
  void GameCompleteHandle();
  void CreateScene();

  FoldingBlocksGameModel* _modelFBGame = nullptr;
  UIFoldingBlocksGameFrame* _frmFoldingBlocksGame = nullptr;
  UIBottomAreaFrame* _frmBottom = nullptr;
  platform::Ref<platform::GameObject> _gameBg;
  platform::Ref<platform::GameObject> _gameHolder;
  platform::Ref<FoldingBlocksGameHolder> _holder;
  ListenerToken stateToken_ = 0;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
  bool completed_ = false;
};

}  // namespace game::foldingblocks
