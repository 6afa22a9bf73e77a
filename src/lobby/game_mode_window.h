#pragma once
#include <functional>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/time/time_manager.h"
#include "framework/window/window_extend.h"
#include "lobby/game_cfg.h"
#include "lobby/lobby_defs.h"

namespace gui {
class GObject;
}

namespace game {

class LobbyModel;
class UIGameModeFrame;
class UIGameModeRender;

// The tiers of one game (LB_GAME_MODE): a row per tier with its progress and lock;
// a tap opens the tier's stage grid, or first the unlock window of the tier or of
// the game. A game with an extension shows two tabs, the basic game and its
// extension. A second after opening it plays the pending medal and then the
// pending unlock effect left in LobbyModel.
class GameModeWindow : public WindowExtend {
 public:
  static constexpr float kActionDelaySec = 0.1f;
  static constexpr float kPendingEffectsDelaySec = 1.0f;

  explicit GameModeWindow(GameMode initMode);

  UIGameModeFrame* frmGameMode() const { return _frmGameMode; }
  GameName basicGame() const { return _basicGame; }
  GameName extendGame() const { return _extendGame; }
  const GameBrief* gameBrief() const { return _gameBrief; }
  int idxScroll2View() const { return _idxScroll2View; }
  // A tap waits for its delayed action.
  bool actionPending() const { return actionTimer_ != 0; }

  void RenderGameModeList(int index, gui::GObject* row);
  void OnGameModelListClickItem(gui::GObject* row);
  void TryPlayAllPass();
  void TryPlayUnlock();
  void OnBackHandle();
  void OnBackMenuClick();

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void InitModel();
  void InitView();
  void InitControl();
  void RefreshTheme();
  void RefreshTabs();
  void SwitchTo(GameName game);
  void OnBasicClick();
  void OnExtendClick();
  void ActOnTier(GameName game, const LevelInfo& tier, int itemIndex);
  void AfterTierUnlock(GameName game, const LevelInfo& tier, int itemIndex);
  void EnterStageGrid(GameMode mode);
  UIGameModeRender* RowOfItem(int itemIndex) const;
  const LevelInfo* TierOfItem(int itemIndex) const;
  // Runs `fn` after the action delay, once; a tap meanwhile is ignored.
  void Delay(std::function<void()> fn);
  std::function<void()> WhileOpen(std::function<void(GameModeWindow*)> fn);

  LobbyModel* _modelLobby = nullptr;
  const GameBrief* _gameBrief = nullptr;
  GameMode _initMode;
  GameName _basicGame = GameName::DEF;
  GameName _extendGame = GameName::DEF;
  int _idxScroll2View = 0;
  std::vector<TimerId> _lstDelayId;
  TimerId actionTimer_ = 0;
  TimerId allPassTimer_ = 0;
  UIGameModeFrame* _frmGameMode = nullptr;
  ThemeFollower theme_;
  uint64_t basicToken_ = 0, extendToken_ = 0, itemToken_ = 0;
  bool listening_ = false;
};

// Registers the mode list and stage grid windows and the views of both with the
// "Lobby" package.
void RegisterModeWindows();
// Declares what the mode list and stage grid views bind, for the package checks.
void DeclareModeBindings();

}  // namespace game
