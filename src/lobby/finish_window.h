#pragma once
#include <cstdint>
#include <functional>

#include "framework/core/theme_source.h"
#include "framework/time/time_manager.h"
#include "framework/window/window_extend.h"
#include "lobby/lobby_defs.h"

namespace game {

class UIFinishFrame;
class UIFinishContentFrame;
struct ExpChange;

// The shell's overlays over the finish, all-passed and continue windows: their own
// content takes no touches, the overlay's buttons call the open window. The shell
// fills the show hooks (unset: only the state is kept).
class FinishOverlay {
 public:
  static inline std::function<void(bool)> showFinish;
  static inline std::function<void(bool)> showAllPass;
  static inline std::function<void(bool)> showContinue;

  static void ShowFinish(bool show);
  static void ShowAllPass(bool show);
  static void ShowContinue(bool show);
  static bool finishShown() { return finish_; }
  static bool allPassShown() { return allPass_; }
  static bool continueShown() { return continue_; }

  // The overlay's buttons. Each does nothing when its window is not open.
  static void BtnFinishNext();   // next, then one interstitial chance
  static void BtnFinishVideo();  // a rewarded video, then next
  static void CloseAllPassBtn();
  static void BntOkContinueGame();
  static void BntNoContinueGame();

  // Hooks and state back to a fresh start (tests).
  static void Reset();

 private:
  static inline bool finish_ = false;
  static inline bool allPass_ = false;
  static inline bool continue_ = false;
};

// FINISH: the level-complete page. Arguments, in order: the game, the solving
// seconds (not shown), the level (tier + 1), the stage, and the player's level and
// experience before the level.
class FinishWindow : public WindowExtend {
 public:
  enum class FinishVideoType : int { GIVE_COIN = 0, USE_ROULETTE = 1 };
  static constexpr float kRewardInfoDelay = 1.0f;

  // The open finish window, none when closed.
  static inline FinishWindow* _instance = nullptr;
  static constexpr int kVideoRewardCoins = 25;

  FinishWindow(GameName gameName, int gameSecondRecord, int64_t gameLevel, int64_t gameStage, int oldLevel,
               int oldExp);

  // The overlay's next: the reward-info timer goes, then the next step.
  void FinishNext();
  void OnNextStageClick();
  void OnWatchVideoClick() {}
  void OnUseRouletteClick() {}
  void OnHomeClick();
  void OnReplayClick();

  // The next stage, the next tier, the stage grid, or the game's unlock, through the
  // locks of the stage grid (LobbyUtils::JoinNextOpenStage).
  void OnJoinNextStage(bool fromVideoClose);
  void OnGotoLobby();
  void Replay();
  void BackToStage();
  void BackToGameMode();
  void OnVideoClose(bool rwd, FinishVideoType finishVideoType);
  bool TryOpenExtendGameActive();
  void VideoStateCheck() {}

  // The bar's change from the profile (before: the constructor's; after: now).
  static ExpChange CurrentExpChange(int oldLevel, int oldExp);

  UIFinishFrame* frmFinish = nullptr;
  GameName gameName() const { return _gameName; }
  int64_t gameLevel() const { return _gameLevel; }
  int64_t gameStage() const { return _gameStage; }
  bool rewardInfoPending() const { return rewardInfoTimer_ != 0; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  // The content's buttons wait for the content's transitions; then the fade out, then fn.
  void LeaveAfterFade(void (FinishWindow::*fn)());
  void NextStageFromButton();
  void RemoveRewardInfoTimer();
  UIFinishContentFrame* content() const;

  GameName _gameName;
  int64_t _gameLevel;
  int64_t _gameStage;
  int _oldLevel;
  int _oldExp;
  TimerId rewardInfoTimer_ = 0;
  ThemeFollower theme_;
};

// Registers the finish window with "Common" and the unlock, game-open, extension,
// continue and all-passed windows with "Lobby", with their views.
void RegisterFinishWindows();

}  // namespace game
