#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modes/mazedash/rules/mazedash_model.h"

// The depth-first solver of the editor and the generator, the check that a stored
// answer wins, and the tip and stuck-guide bookkeeping of the play window.
namespace game::mazedash {

struct MazeDashSolveOptions {
  int64_t nodeBudget = 2'000'000;  // nodes searched before giving up
  bool memo = true;                // remember states that failed (same first solution)
};

struct MazeDashSolveResult {
  bool solved = false;
  bool budgetExceeded = false;  // gave up: counts as a failure
  std::vector<MazeDashDirection> moves;  // first move first
  int64_t nodes = 0;
};

// Searches from the model's live state (directions tried RIGHT, DOWN, LEFT, UP; the
// first solution in that order). The state is left as it was.
MazeDashSolveResult SolveFromState(const MazeDashModel& model, const MazeDashSolveOptions& options = {});
// Builds the level's start state and searches it; refused records are a failure.
MazeDashSolveResult SolveLevel(const MazeDashConfigData& config, const MazeDashLevelData& level,
                               const MazeDashSolveOptions& options = {});
// The editor's entry: solves from the live state into the level's staAnswer, which is
// cleared when no solution is found.
bool AchieveAnsterStep(MazeDashModel& model, const MazeDashSolveOptions& options = {});

struct MazeDashReplay {
  bool wins = false;     // every move moved something and the level was won exactly at the last
  int movesPlayed = 0;
  int wonAtMove = -1;    // 1-based move after which the board was covered, -1 when never
  std::string error;     // why it does not win
};
// Plays the level's stored answer through compute and commit.
MazeDashReplay ReplayAnswer(const MazeDashConfigData& config, const MazeDashLevelData& level);
MazeDashReplay ReplayMoves(const MazeDashConfigData& config, const MazeDashLevelData& level,
                           const std::vector<MazeDashDirection>& firstMoveFirst);

// What follows a finished swipe (all players idle).
struct MazeDashSwipeEnd {
  bool onSolution = false;        // the swipe was the next stored move
  bool backedUp = false;          // the state was backed up
  bool guideChanged = false;      // guideStep moved on: redraw the tutorial
  bool tipButtonEnabled = false;
};

// The tip rules: a tip returns to the last position on the stored answer and plays
// tipStep moves of it; player swipes are ignored while it plays.
class MazeDashTips {
 public:
  explicit MazeDashTips(MazeDashModel& model) : model_(model), tool_(model) {}

  // Starts a tip: restores the backup and arms tipStep automatic moves. Does nothing
  // and returns false when the level is solved or the backup has no move left to show.
  bool BeginTip();
  // True while automatic moves are still to be played.
  bool IsTipPlaying() const;
  // A player's swipe is taken (given no slide is animating).
  bool AcceptsPlayerSwipe() const;
  bool TipButtonEnabled() const { return model_.tipStepCount <= 0; }
  // The automatic move to make now, if any (the top of the answer, not popped).
  std::optional<MazeDashDirection> NextAutoMove() const;
  // The bookkeeping after a swipe in `swiped` has finished for all players.
  MazeDashSwipeEnd OnSwipeFinished(MazeDashDirection swiped);
  // A level reset: the state is rebuilt and backed up; the counters start again.
  bool ResetLevel();

 private:
  MazeDashModel& model_;
  MazeDashModelTool tool_;
};

// The stuck guide, chosen by the stored counter "ShowMazeDashFailGuide".
enum class MazeDashStuckGuide { NONE = 0, RESET, TIP };
struct MazeDashFailGuide {
  static constexpr const char* PREF_KEY = "ShowMazeDashFailGuide";
  // Reset guide below RESET_GUIDE_COUNT, tip guide below TIP_GUIDE_COUNT, then none.
  static MazeDashStuckGuide GuideFor(int counter);
  // The guide to show after a finished, unsolved swipe: none unless the player is stuck.
  static MazeDashStuckGuide GuideAfterSwipe(const MazeDashModel& model, int counter);
  static int AfterReset(int counter);     // +1 while 2 or less
  static int AfterTipPress(int counter);  // +1 while 4 or less
  // After a reset the reward wheel's try counter goes up when the counter is above 2.
  static bool RaisesTryCount(int counter);
};

}  // namespace game::mazedash
