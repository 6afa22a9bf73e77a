#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/time/time_manager.h"
#include "framework/window/window_id.h"
#include "lobby/lobby_defs.h"

namespace game {

// Navigation between the lobby, a game's mode list and stage grid, a level and the
// finish window, plus the small catalogue queries several windows share. Main
// thread; every operation returns at once (scene loads finish later).
class LobbyUtils {
 public:
  using Callback = std::function<void()>;

  // The lobby's own windows, closed together when a level starts.
  static const std::vector<WindowId>& lstInLobbyWindowIds();

  // ---- scenes and the lobby
  static void GoToLobby();
  // Shows the wait cover and loads the scene asynchronously on the core object.
  static void LoadScene(const std::string& scene);
  static void OpenLobby();
  static void RestartGame();
  static void CloseAllWindowInLobby();
  static bool IsInLobby();

  // ---- mode list, stage grid, level
  static void OpenGameMode(GameName name, GameMode mode);
  static void OpenGameStage(GameMode mode, GameName name);
  // stageNum -1, mode DEF and name DEF keep the current selection.
  static void JoinGame(int stageNum, GameMode mode, GameName name, bool fromVideoClose);
  static void JoinNextStage(const Callback& calleeFail, bool fromVideoClose);
  // The stage after (mode, stage) of `game`, through the locks of the stage grid: every
  // window goes, then an open stage is joined; one behind a purchase goes through its
  // unlock (the game's over the lobby, the tier's over that tier's grid, which joins
  // the stage once bought); after the game's last stage, calleeFail. A stage not
  // reached yet is not joined: false, and nothing happens.
  static bool JoinNextOpenStage(GameName game, GameMode mode, int stage, const Callback& calleeFail,
                                bool fromVideoClose);
  static void JoinLastStage(const Callback& calleeFail);
  // gameLevel is the tier plus one. A first pass of a tier's last stage also shows
  // the all-passed window a second later, unless the player has moved on by then.
  static void OpenFinishWindow(GameName name, int gameDuration, int64_t gameLevel, int64_t gameStage,
                               bool isFirstFinish, int oldLevel, int oldExp);
  static void SaveLastEnterGame(GameMode mode, GameName name);
  static void SaveLastPlayGame(int stageNum, GameMode mode, GameName name);

  // ---- queries
  static bool IsStageAvailable(GameName name, GameMode mode, int num);
  static bool IsCompleteAllLevel(GameName gameName);
  static bool IsExtendGame(GameName gameName);
  // The first tier not completed and its next stage; all complete: the last tier
  // and its last stage. False when the game has no tiers.
  static bool GetFirstNotPassLevel(GameName gameName, GameMode& gameMode, int& level);
  static std::string GetGameName(GameName name);
  static std::string GetModeName(GameMode mode, GameName name);
  // The catalogue games of a remote order, in order (invalid values dropped).
  static std::vector<GameName> FormateRmtGameOrder(const std::vector<int>& arrOrder);

  // Games unlocked by level whose notice has not been shown ("NeedShowGameOpen").
  static std::vector<GameName> NeedShowGameOpen();
  static bool CheckShowGameOpen();
  static void CheckLevelGameUnlock();
  static void InitAllPassStage();

  // The game and tier whose all-passed window is pending (captured at the pass).
  struct AllPass {
    GameName game;
    GameMode mode;
  };
  static std::optional<AllPass> pendingAllPass() { return pendingAllPass_; }
  static void CancelPendingAllPass();
  // The player leaves a level or its finish: pending finish and all-passed windows go.
  static void LeaveLevel();

  // Puts navigation behind the framework's play-flow hooks (home, restart, stage
  // grid, current game) and replaces any stand-in.
  static void Install();

  static constexpr const char* NEED_SHOW_GAME_OPEN = "NeedShowGameOpen";

 private:
  static void StoreNeedShowGameOpen(const std::vector<GameName>& list);
  static inline TimerId allPassTimer_ = 0;
  static inline std::optional<AllPass> pendingAllPass_;
};

// One jump: close every window, then the stage grid.
class GotoManager {
 public:
  static GotoManager& Inst();
  void GotoSelectStage(GameMode mode, GameName name);
};

}  // namespace game
