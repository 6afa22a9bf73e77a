#pragma once
#include <functional>
#include <string>

#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"
#include "lobby/lobby_defs.h"

namespace game {

class UIGameUnlockFrame;
class UIGameModeUnlockFrame;
class UIGameOpenFrame;
class UIExtendGameActiveFrame;

// What the unlock flows tell the services beside them: the missions by default; a
// test may listen in instead, and Clear puts the missions back.
struct UnlockHooks {
  // A tier was bought: the missions count UNLOCK_MODE once for the game.
  static std::function<void(GameName)> modeUnlocked;
  static void Clear();
};

// GAME_UNLOCK: buy a locked game, or try its first stages. Arguments: the game, the
// success callback, the failure callback (either may be empty).
class GameUnlockWindow : public WindowExtend {
 public:
  using Callback = std::function<void()>;
  GameUnlockWindow(GameName gameName, Callback unlockSuccessCallback, Callback unlockFailCallback);

  // The frame page: 0 not locked; locked: 1 over the mode list, stage grid or finish
  // window, else 2.
  static int FrameState(GameName game);

  void OnCoinUnlockClick();
  void OnTryClick();
  void OnFreeUnlockClick() {}
  void OnCloseBtnClick(gui::EventContext& context) override;
  void OnBackMenuClick();
  // Stores CAN_TRY, closes and calls the success callback (no button leads here).
  void FreeUnlockHandle();

  UIGameUnlockFrame* frmGameUnlock = nullptr;
  GameName gameName() const { return _gameName; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  GameName _gameName;
  Callback _unlockSuccessCallback;
  Callback _unlockFailCallback;
  ThemeFollower theme_;
};

// LB_GAME_MODE_UNLOCK: buy the rest of a tier. Goes straight to the confirmation and
// closes itself; the dialog outlives it. Arguments: game, tier, unlock callback,
// failure callback.
class GameModeUnlockWindow : public WindowExtend {
 public:
  using Callback = std::function<void()>;
  GameModeUnlockWindow(GameName gameName, GameMode gameMode, Callback unlockCallback, Callback unlockFailCallback);

  void OnCoinUnlockClick();
  void OnFreeUnlockClick();
  void OnCloseBtnClick(gui::EventContext& context) override;
  void OnBackMenuClick();
  // Plays the closing transition, then closes (once).
  void CloseHandle();
  // Stores the tier's free allowance as its unlock count (no button leads here).
  void FreeUnlock();

  UIGameModeUnlockFrame* frmUnlock = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  GameName _gameName;
  GameMode _gameMode;
  Callback _unlockCallback;
  Callback _unlockFailCallback;
  bool closing_ = false;
  ThemeFollower theme_;
};

// GAME_OPEN: a game just opened by the player's level. Argument: the game.
class GameOpenWindow : public WindowExtend {
 public:
  explicit GameOpenWindow(GameName gameName);
  // The game's mode list over this notice, which stays open; the lobby closes.
  void OnPlayRightNowClick();
  void OnPlayNextTimeClick();
  UIGameOpenFrame* frmGameOpen = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  GameName _gameName;
  ThemeFollower theme_;
};

// LB_EXTEND_GAME_ACTIVE: offers an extension game (or the next game to try).
// Arguments: the game, whether it is the extension of the game just finished.
class ExtendGameActiveWindow : public WindowExtend {
 public:
  ExtendGameActiveWindow(GameName extendGameName, bool isExtend);
  void OnPlayRightNowClick();
  void OnPlayNextTimeClick();
  void OnCloseBtnClick(gui::EventContext& context) override;
  // Back to where the player was going: the next stage, the mode list, the next tier
  // or its unlock.
  void TryEnterNextLevel();
  UIExtendGameActiveFrame* uiPanel = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  GameName _extendGameName;
  bool _isExtend;
  ThemeFollower theme_;
};

}  // namespace game
