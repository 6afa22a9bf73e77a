#pragma once
#include <functional>
#include <string>

#include "framework/time/time_manager.h"
#include "lobby/lobby_defs.h"

namespace game {

// What a level's play reports: start, hints, undos, resets and the solve. A solve
// writes the record, raises the pass count on a first pass, counts the missions,
// pays experience and level-up coins, and a second later opens the finish window.
class GamePlayMonitor {
 public:
  static void GameStart();
  static void UseTipOnce() { ++_tipCnt; }
  static void UndoOnce() { ++_undoCnt; }
  static void ResetOnce() { ++_resetCnt; }
  static void CompleteGame();
  // Drops a finish window still waiting for its second (the player left the level).
  static void CancelPendingFinish();

  static int tipCount() { return _tipCnt; }
  static int resetCount() { return _resetCnt; }
  static int undoCount() { return _undoCnt; }
  static bool finishPending() { return finishTimer_ != 0; }

  // Mission counting (check type number, count, game, mission level key): the
  // missions by default; a test may listen in instead and restore it afterwards.
  using MissionCount = std::function<void(int checkType, int count, GameName game, const std::string& key)>;
  static MissionCount addMissionCheckCount;
  static void RestoreServices();

  // Mission check types counted here.
  static constexpr int COMPLETE_LEVEL_UNUSE_TIP = 3;
  static constexpr int COMPLETE_GAME_ANY_LEVEL = 6;
  static constexpr int COMPLETE_GAME_ALL_LEVEL = 7;
  static constexpr int COMPLETE_GAME_SPECIFIED_LEVEL = 9;

  // "{tier + 1}_{stage}", the form the missions use.
  static std::string MissionLevelKey(GameMode mode, int stage);

  // A solved level, for the bookkeeping every kind shares.
  struct Pass {
    GameName game;
    GameMode mode;
    int stage;
    int seconds = 0;            // kept in the stage record
    int tips = 0;               // hints used, for the no-hint mission
  };
  // What the finish window needs of it.
  struct PassResult {
    bool firstPass;
    int oldLevel;
    int oldExp;
  };
  static bool IsFirstPass(GameName game, GameMode mode, int stage);
  // Writes the record; on a first pass also raises the pass count, counts the
  // missions and pays experience and the coins of a level gained on the way (the ones
  // the finish window shows; nothing else pays them).
  static PassResult RecordPass(const Pass& pass);

 private:
  static inline float _beginSec = 0;
  static inline int _tipCnt = 0, _resetCnt = 0, _undoCnt = 0;
  static inline TimerId finishTimer_ = 0;
};

}  // namespace game
