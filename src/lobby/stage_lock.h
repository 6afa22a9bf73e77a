#pragma once
#include <optional>

#include "lobby/lobby_defs.h"

namespace game {

// Whether a stage can be entered: the one answer that the stage grid, the mode list,
// the top bar's Next and the finish window all read, so what a player is shown locked
// is what refuses the tap.
//
// - A game that is not unlocked lets the player try the first GAME_FREE_UNLOCK_LEVEL_COUNT
//   stages of its GAME_FREE_UNLOCK_MODE tier; every other stage waits for the game.
// - In an unlocked game a tier's first GetUnlockCount stages can be entered (all of a
//   free tier, the trial of a priced one, all once it is bought).
// - Of those, a free tier opens one stage after the other (a stage opens when the one
//   before it is passed); a bought tier opens all of its stages at once.
class StageLock {
 public:
  enum class Access {
    Open,        // can be played now
    NotReached,  // opens when the stage before it is passed
    Locked,      // the tier or the game has to be unlocked first
    None,        // the tier has no such stage
  };
  // A tier row: all its stages can be entered, only some, or none.
  enum class Tier { Unlock, CanTry, Lock };

  // How many of the tier's first stages can be entered at all (the cells of its grid).
  static int EnterableStages(GameName game, GameMode mode);
  static Access StageAccess(GameName game, GameMode mode, int stage);
  static bool IsOpen(GameName game, GameMode mode, int stage) {
    return StageAccess(game, mode, stage) == Access::Open;
  }
  static Tier TierState(GameName game, GameMode mode);
  // The coins that lift the tier's lock: the game's price while the game is locked,
  // else the tier's own.
  static int UnlockPrice(GameName game, GameMode mode);
  // A locked game whose trial stages are all passed.
  static bool TrialUsedUp(GameName game);

  struct StageRef {
    GameMode mode;
    int stage;
  };
  // The stage that follows (mode, stage): the next of its tier, else stage 1 of the next
  // tier; none after the game's last stage.
  static std::optional<StageRef> NextStage(GameName game, GameMode mode, int stage);
};

}  // namespace game
