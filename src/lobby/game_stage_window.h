#pragma once
#include "framework/time/time_manager.h"
#include "framework/window/window_extend.h"
#include "lobby/game_cfg.h"

namespace game {

class LobbyModel;
class UIGameStageFrame;

// The stages of the selected tier (LB_GAME_STAGE) as a grid of cells: passed ones,
// the next one and locked ones; a tap on a playable cell starts its stage. Its back
// actions reopen the mode list on the current tier.
class GameStageWindow : public WindowExtend {
 public:
  static constexpr float kActionDelaySec = 0.1f;

  GameStageWindow();

  UIGameStageFrame* frmGameStage() const { return _frmGameStage; }
  const GameBrief* brief() const { return curBrief; }

  void OnSltChange(int mode);
  void OnBackMenuClick();
  void CloseSelf();
  // The title bar's back button: the click, then CloseSelf a moment later.
  void OnBackHandle();

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  // The title bar names the tier of the current selection.
  void ShowTierTitle();
  LobbyModel* _model = nullptr;
  const GameBrief* curBrief = nullptr;
  UIGameStageFrame* _frmGameStage = nullptr;
  TimerId backTimer_ = 0;
  bool listening_ = false;
};

}  // namespace game
