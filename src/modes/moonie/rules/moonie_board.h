#pragma once
#include <optional>
#include <string>
#include <vector>

#include "modes/moonie/rules/moonie_defs.h"
#include "modes/moonie/rules/moonie_level.h"

// The board the play window and the level checks share: slides, painting, the hint
// replay of the stored solution and the counters that feed the reward wheel.
namespace game::moonie {

// One slide: the cell it starts on, then every cell entered until the next one is not
// walkable. A blocked swipe holds only the starting cell and changes nothing.
struct MoonieSlide {
  MoveDirection dir = MoveDirection::NONE;
  std::vector<MoonieCell> cells;
  int newlyPainted = 0;
  bool full = false;  // every walkable cell painted after it
  bool Moved() const { return cells.size() >= 2; }
};

class MoonieBoard {
 public:
  MoonieBoard() = default;
  // The level's layout with only the start painted and the piece on it; nothing (and
  // the reason in `error`) when the layout does not validate.
  static std::optional<MoonieBoard> FromLevel(const MoonieLevelData& level, std::string* error = nullptr);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool InRange(MoonieCell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  bool IsWalkable(MoonieCell c) const;  // false off the grid
  bool IsPainted(MoonieCell c) const;
  MoonieCell Start() const { return start_; }
  MoonieCell Player() const { return player_; }
  int WalkableCount() const { return walkable_; }  // the start cell included
  int PaintedCount() const { return painted_; }    // the start cell included
  bool IsFull() const { return painted_ == walkable_; }

  // The slide from `from` in `dir`, without moving or painting.
  std::vector<MoonieCell> SlidePath(MoonieCell from, MoveDirection dir) const;
  std::vector<MoonieCell> SlidePath(MoveDirection dir) const { return SlidePath(player_, dir); }
  // Slides the piece in `dir` and paints every cell it enters.
  MoonieSlide Swipe(MoveDirection dir);

  // Paints one walkable cell; true when it was not painted before.
  bool Paint(MoonieCell c);
  void PlacePlayer(MoonieCell c) { player_ = c; }
  // Back to the start: only the start cell painted, the piece on it.
  void Reset();

 private:
  int width_ = 0, height_ = 0;
  std::vector<char> walk_, paint_;
  MoonieCell start_, player_;
  int walkable_ = 0, painted_ = 0;
};

// ---- play window arithmetic ----

// The drag between the point where the last slide ended and the finger: `dx`, `dy` is
// that origin minus the gesture's offset. More than 10 pixels along the larger axis
// makes a direction (equal axes count as vertical); anything else is NONE.
MoveDirection ClassifySwipe(float dx, float dy);
inline constexpr float kMoonieSwipeThreshold = 10.0f;

// Side of a cell in pixels: the inner cells fit 504 x 586 and a cell is at most 77;
// 0 for sizes below 3 (no board can be built).
float MoonieCellSize(int width, int height);

// The finger guide: the swipe expected at steps 1 to 4 (RIGHT, UP, LEFT, DOWN), NONE
// at any other step.
MoveDirection GuideDirection(int step);
// The guide runs on EASY (mode 0) stages 1 and 2.
bool HasFingerGuide(int mode, int stage);

// ---- replays ----

// The squash played when the piece meets a wall; transitions "up", "bwlow", "left", "right".
enum class MoonieBump { NONE = 0, UP, BELOW, LEFT, RIGHT };
const char* BumpTransition(MoonieBump bump);
// A slide's own squash at its end.
MoonieBump SlideBump(MoveDirection dir);

inline constexpr int kMoonieReplayTurns = 5;

struct MoonieReplayStep {
  MoonieCell cell;
  MoonieBump bump = MoonieBump::NONE;  // a counted turn: bump, move sound
  bool pause = false;                   // a counted turn that waits 0.5 s (all but the list's last cell)
  bool newlyPainted = false;
};

struct MoonieReplay {
  std::vector<MoonieReplayStep> steps;  // cells 1.. of the list that were reached
  int turns = 0;
  bool stoppedAtTurnLimit = false;      // the fifth turn ended it before the list's end
  int newlyPainted = 0;
  bool full = false;
};

// Replays `list` (list[0] is where the piece stands) as the hint does: the piece is
// moved along the cells and paints them; a turn is counted where a straight run ends,
// where the path reverses, and on the last cell; the fifth turn stops the replay. The
// piece ends on the last cell reached. Fewer than two cells replay nothing.
MoonieReplay ReplayCells(MoonieBoard& board, const std::vector<MoonieCell>& list);

// Hint progress over a stored solution: every hint starts the board again, restores
// the cells shown before and shows up to five more turns.
class MoonieHints {
 public:
  MoonieHints() = default;
  explicit MoonieHints(std::vector<MoonieCell> solution) : solution_(std::move(solution)) {}

  const std::vector<MoonieCell>& Solution() const { return solution_; }
  // Every cell shown by hints so far, in order; its size is the index in the solution
  // of the cell where the last replay stopped.
  const std::vector<MoonieCell>& Shown() const { return shown_; }
  // True while the stored solution has cells left to show.
  bool HasMore() const { return solution_.size() >= shown_.size() + 2; }
  // On a board just reset: paints the shown cells and puts the piece on the last one.
  // Returns the cells newly painted.
  int Restore(MoonieBoard& board) const;
  // The solution from the cell the last replay stopped on.
  std::vector<MoonieCell> Remaining() const;
  // Replays the next turns from the board as it is (after Restore); the cells reached
  // are added to Shown().
  MoonieReplay Continue(MoonieBoard& board);
  // The whole hint on one call: Reset, Restore, Continue.
  MoonieReplay Next(MoonieBoard& board);

 private:
  std::vector<MoonieCell> solution_;
  std::vector<MoonieCell> shown_;
};

// The reward wheel's try counter: the third reset press, or the third hint replay that
// painted nothing since the last press, sets the wheel's tries to kMoonieTryCount.
class MoonieTryCounter {
 public:
  static constexpr int kMoonieTryCount = 3;
  // A reset press; true when the wheel's tries are to be set.
  bool OnReset();
  // A finished hint replay; true when the wheel's tries are to be set.
  bool OnReplay(bool paintedSomething);
  int resetNum() const { return resetNum_; }
  int stepNoNum() const { return stepNoNum_; }

 private:
  int resetNum_ = 0, stepNoNum_ = 0;
};

// ---- stored solutions ----

struct MoonieSolutionReplay {
  bool legal = false;   // the cells are a sequence of whole slides from the start
  bool full = false;    // and they paint every walkable cell
  std::vector<MoveDirection> slides;
  std::string error;    // why it is not legal
};
// Splits the stored solution into its straight runs and plays each as a swipe on the
// board: legal when every run is exactly the slide the board makes.
MoonieSolutionReplay ReplaySolution(const MoonieLevelData& level);
// The cells a sequence of swipes from the start visits (blocked swipes add nothing).
std::vector<MoonieCell> CellsOfSwipes(const MoonieLevelData& level, const std::vector<MoveDirection>& swipes);

}  // namespace game::moonie
