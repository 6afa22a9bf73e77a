#pragma once
#include <string>

#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"
#include "lobby/lobby_defs.h"

namespace game {

class UIGameModeAllPassFrame;
class UIContinueGameFrame;

// LB_GAME_MODE_ALL_PASS: every stage of a tier passed for the first time. The tier
// is the one LobbyUtils captured at the pass; the mode list plays its medal for it.
class GameModeAllPassWindow : public WindowExtend {
 public:
  static constexpr const char* ALL_PASS_EFFECT_PREFAB = "Prefabs/Finish/jiesuan";
  static constexpr float kEffectDelay = 0.3f;
  // The open window (the shell's overlay drives it), none when closed.
  static inline GameModeAllPassWindow* _instance = nullptr;

  GameModeAllPassWindow();

  // btnNext and the frame's close button: the closing transition, then the close.
  void OnNextBtnClick();
  void OnCloseBtnClick(gui::EventContext& context) override;
  void OnShareBtnClick() {}
  void ShowAllPassEffect() {}
  void CheckNeedOpenScoreWindow() {}

  UIGameModeAllPassFrame* frmAllPass = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void PlayCloseThenClose();
  bool closing_ = false;
  ThemeFollower theme_;
};

// LB_CONTINUE_GAME: offers the last level started (nothing opens it yet).
class ContinueGameWindow : public WindowExtend {
 public:
  static inline ContinueGameWindow* _instance = nullptr;

  ContinueGameWindow();

  // The picture page of the game to resume: DEF (nothing stored) is the current
  // selection, which OK would play; the value is clamped into the pages.
  static int GamePage(GameName game, int pageCount);

  void OnNahClick() { MyUIBntClose(); }
  void OnOKClick() { MyUIBntOnOKClick(); }
  // What the shell's overlay buttons call.
  void MyUIBntClose();
  void MyUIBntOnOKClick();

  UIContinueGameFrame* uiPanel = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  ThemeFollower theme_;
};

}  // namespace game
