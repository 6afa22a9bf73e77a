/*
 * Runs the sliding board. A level that passes validation becomes flat row-by-row arrays of
 * walkable and painted flags, and swipes, hint replays and solution checks work on those. Painting
 * goes through one method that keeps a count in step with the flags, so a full board is found by
 * comparing two numbers. The hint class holds no board: it keeps the solution and the cells shown
 * so far, and applies them to the board passed in.
 */
#include "modes/moonie/rules/moonie_board.h"

#include <algorithm>
#include <cmath>

namespace game::moonie {

// ---- board ----

std::optional<MoonieBoard> MoonieBoard::FromLevel(const MoonieLevelData& level, std::string* error) {
  std::string why = ValidateLayout(level);
  if (!why.empty()) {
    if (error) *error = std::move(why);
    return std::nullopt;
  }
  MoonieBoard b;
  b.width_ = level.Width();
  b.height_ = level.Height();
  b.walk_.assign(static_cast<size_t>(b.width_ * b.height_), 0);
  for (int y = 0; y < b.height_; ++y)
    for (int x = 0; x < b.width_; ++x) {
      const bool walk = level.IsWalkable({x, y});
      b.walk_[static_cast<size_t>(y * b.width_ + x)] = walk;
      b.walkable_ += walk;
    }
  // Start() is dereferenced without a test because validation has passed only layouts with exactly
  // one start cell.
  b.start_ = *level.Start();
  // Reset sizes the paint flags from walk_ and paints start_, so both must be filled before it
  // runs.
  b.Reset();
  return b;
}

// The range test comes first and short-circuits, so a cell off the grid gives false without
// forming an index.
bool MoonieBoard::IsWalkable(MoonieCell c) const { return InRange(c) && walk_[static_cast<size_t>(c.y * width_ + c.x)]; }

bool MoonieBoard::IsPainted(MoonieCell c) const { return InRange(c) && paint_[static_cast<size_t>(c.y * width_ + c.x)]; }

std::vector<MoonieCell> MoonieBoard::SlidePath(MoonieCell from, MoveDirection dir) const {
  std::vector<MoonieCell> cells{from};
  // Step returns the same cell for NONE, so without this return the loop below would never end on
  // a walkable cell.
  if (dir == MoveDirection::NONE) return cells;
  for (MoonieCell next = Step(from, dir); IsWalkable(next); next = Step(next, dir)) cells.push_back(next);
  return cells;
}

MoonieSlide MoonieBoard::Swipe(MoveDirection dir) {
  MoonieSlide s;
  s.dir = dir;
  s.cells = SlidePath(dir);
  // Cell 0 is where the piece already stands, so painting starts at 1. SlidePath returns at least
  // that cell, which keeps back() valid for a blocked swipe.
  for (size_t i = 1; i < s.cells.size(); ++i) s.newlyPainted += Paint(s.cells[i]);
  player_ = s.cells.back();
  s.full = IsFull();
  return s;
}

bool MoonieBoard::Paint(MoonieCell c) {
  if (!IsWalkable(c)) return false;
  char& p = paint_[static_cast<size_t>(c.y * width_ + c.x)];
  // A cell painted before is not counted again, so painted_ stays the number of distinct painted
  // cells that IsFull relies on.
  if (p) return false;
  p = 1;
  ++painted_;
  return true;
}

void MoonieBoard::Reset() {
  paint_.assign(walk_.size(), 0);
  painted_ = 0;
  player_ = start_;
  Paint(start_);
}

// ---- play window arithmetic ----

MoveDirection ClassifySwipe(float dx, float dy) {
  // The values are origin minus finger, so a positive dx means the finger went left. With dx = 25
  // and dy = -8 the result is LEFT; with both at 12 the vertical branch runs and gives UP.
  if (std::fabs(dx) > std::fabs(dy)) {
    if (dx > kMoonieSwipeThreshold) return MoveDirection::LEFT;
    if (dx < -kMoonieSwipeThreshold) return MoveDirection::RIGHT;
    return MoveDirection::NONE;
  }
  if (dy > kMoonieSwipeThreshold) return MoveDirection::UP;
  if (dy < -kMoonieSwipeThreshold) return MoveDirection::DOWN;
  return MoveDirection::NONE;
}

float MoonieCellSize(int width, int height) {
  if (width < kMoonieMinSide || height < kMoonieMinSide) return 0;
  // The outer ring is left out by the - 2. A 9 x 12 board starts at 504 / 7 = 72, but ten rows of
  // 72 need 720, so the height decides: 586 / 10 = 58.6.
  float s = 504.0f / static_cast<float>(width - 2);
  if (s * static_cast<float>(height - 2) > 586.0f) s = 586.0f / static_cast<float>(height - 2);
  return std::min(s, 77.0f);
}

MoveDirection GuideDirection(int step) {
  switch (step) {
    case 1: return MoveDirection::RIGHT;
    case 2: return MoveDirection::UP;
    case 3: return MoveDirection::LEFT;
    case 4: return MoveDirection::DOWN;
    default: return MoveDirection::NONE;
  }
}

bool HasFingerGuide(int mode, int stage) { return mode == 0 && stage <= 2; }

// ---- replays ----

const char* BumpTransition(MoonieBump bump) {
  switch (bump) {
    case MoonieBump::UP: return "up";
    case MoonieBump::BELOW: return "bwlow";
    case MoonieBump::LEFT: return "left";
    case MoonieBump::RIGHT: return "right";
    default: return "";
  }
}

MoonieBump SlideBump(MoveDirection dir) {
  switch (dir) {
    case MoveDirection::UP: return MoonieBump::UP;
    case MoveDirection::DOWN: return MoonieBump::BELOW;
    case MoveDirection::RIGHT: return MoonieBump::RIGHT;
    case MoveDirection::LEFT: return MoonieBump::LEFT;
    default: return MoonieBump::NONE;
  }
}

MoonieReplay ReplayCells(MoonieBoard& board, const std::vector<MoonieCell>& p) {
  MoonieReplay r;
  const size_t n = p.size();
  if (n < 2) return r;
  // A vertical run ends against the wall on the side it was heading: the open side tells which.
  auto vertical = [&board](MoonieCell c) { return board.IsWalkable({c.x, c.y + 1}) ? MoonieBump::UP : MoonieBump::BELOW; };
  auto horizontal = [&board](MoonieCell c) { return board.IsWalkable({c.x + 1, c.y}) ? MoonieBump::LEFT : MoonieBump::RIGHT; };
  for (size_t i = 1; i < n; ++i) {
    MoonieReplayStep step;
    step.cell = p[i];
    board.PlacePlayer(p[i]);
    step.newlyPainted = board.Paint(p[i]);
    r.newlyPainted += step.newlyPainted;
    if (i + 2 < n) {
      if (p[i].x == p[i - 1].x && p[i].x != p[i + 1].x) step.bump = vertical(p[i]);
      else if (p[i].y == p[i - 1].y && p[i].y != p[i + 1].y) step.bump = horizontal(p[i]);
      else if (p[i - 1] == p[i + 1]) step.bump = p[i].y == p[i - 1].y ? horizontal(p[i]) : vertical(p[i]);
      step.pause = step.bump != MoonieBump::NONE;
    } else if (i == n - 1) {
      step.bump = p[i].y == p[i - 1].y ? horizontal(p[i]) : vertical(p[i]);
    }
    if (step.bump != MoonieBump::NONE) ++r.turns;
    r.steps.push_back(step);
    // The step is stored before this test, so the cell of the last counted turn is part of the
    // replay and the piece stays on it.
    if (r.turns >= kMoonieReplayTurns) {
      // False when the limit is reached on the list's last cell: with n = 12, stopping at i = 7
      // sets it and stopping at i = 11 does not.
      r.stoppedAtTurnLimit = i + 1 < n;
      break;
    }
  }
  r.full = board.IsFull();
  return r;
}

int MoonieHints::Restore(MoonieBoard& board) const {
  int painted = 0;
  for (MoonieCell c : shown_) painted += board.Paint(c);
  // With nothing shown yet the piece stays where the caller's reset put it.
  if (!shown_.empty()) board.PlacePlayer(shown_.back());
  return painted;
}

std::vector<MoonieCell> MoonieHints::Remaining() const {
  if (shown_.size() >= solution_.size()) return {};
  return {solution_.begin() + static_cast<std::ptrdiff_t>(shown_.size()), solution_.end()};
}

MoonieReplay MoonieHints::Continue(MoonieBoard& board) {
  MoonieReplay r = ReplayCells(board, Remaining());
  // The steps leave out the list's first cell, where the piece already stood. If the first replay
  // reaches solution index 7, seven cells are added, and Remaining then begins at index 7, the
  // cell the piece stands on.
  for (const MoonieReplayStep& s : r.steps) shown_.push_back(s.cell);
  return r;
}

MoonieReplay MoonieHints::Next(MoonieBoard& board) {
  board.Reset();
  Restore(board);
  return Continue(board);
}

bool MoonieTryCounter::OnReset() {
  // A reset press also starts the count of replays that painted nothing again.
  stepNoNum_ = 0;
  if (++resetNum_ < kMoonieTryCount) return false;
  resetNum_ = 0;
  return true;
}

bool MoonieTryCounter::OnReplay(bool paintedSomething) {
  // A replay that painted leaves the count as it is, so the replays counted need not follow one
  // another.
  if (paintedSomething) return false;
  if (++stepNoNum_ < kMoonieTryCount) return false;
  stepNoNum_ = 0;
  return true;
}

// ---- stored solutions ----

MoonieSolutionReplay ReplaySolution(const MoonieLevelData& level) {
  MoonieSolutionReplay out;
  auto board = MoonieBoard::FromLevel(level, &out.error);
  if (!board) return out;
  const std::vector<MoonieCell> p = level.Solution();
  // Tested here because CheckSolution accepts an empty path.
  if (p.empty()) {
    out.error = "no stored solution";
    return out;
  }
  // After this check neighbouring entries are one step apart, so StepDirection below does not give
  // NONE.
  out.error = CheckSolution(level);
  if (!out.error.empty()) return out;
  for (size_t i = 0; i + 1 < p.size();) {
    const MoveDirection dir = StepDirection(p[i], p[i + 1]);
    // Finds the run's last cell. For (1,1), (2,1), (3,1), (3,2) the first run is indices 0 to 2,
    // and the next starts at 2 because the turning cell belongs to both.
    size_t j = i + 1;
    while (j + 1 < p.size() && StepDirection(p[j], p[j + 1]) == dir) ++j;
    const MoonieSlide s = board->Swipe(dir);
    const std::vector<MoonieCell> run(p.begin() + static_cast<std::ptrdiff_t>(i), p.begin() + static_cast<std::ptrdiff_t>(j) + 1);
    // Comparing whole runs catches a solution that turns before the wall as well as one that goes
    // on past the slide's end.
    if (s.cells != run) {
      const MoonieCell end = s.cells.back();
      out.error = "slide " + std::to_string(out.slides.size() + 1) + " " + DirectionName(dir) + " from cell " +
                  std::to_string(i) + " stops at (" + std::to_string(end.x) + ", " + std::to_string(end.y) +
                  "), not where the solution turns";
      return out;
    }
    out.slides.push_back(dir);
    i = j;
  }
  out.legal = true;
  out.full = board->IsFull();
  return out;
}

std::vector<MoonieCell> CellsOfSwipes(const MoonieLevelData& level, const std::vector<MoveDirection>& swipes) {
  auto board = MoonieBoard::FromLevel(level);
  if (!board) return {};
  std::vector<MoonieCell> cells{board->Start()};
  for (MoveDirection d : swipes) {
    const MoonieSlide s = board->Swipe(d);
    // The slide's first cell is already the last one in the list, so it is skipped.
    cells.insert(cells.end(), s.cells.begin() + 1, s.cells.end());
  }
  return cells;
}

}  // namespace game::moonie
