/*
 * Builds a solved board from a stage's counts and a random generator. A snake over the whole board
 * is shuffled by moves at its ends, holes are cut off those ends, and the remaining path is sliced
 * into colours. Special cells are then reserved along the slices, with one `taken` map keeping
 * them apart. A draw that cannot meet the counts returns empty `paths`, and the caller may draw
 * again with the same generator. Every random choice comes from that generator, so adding or
 * reordering draws changes the boards a fixed seed gives.
 */
#include "path_plan.h"

#include <algorithm>
#include <numeric>

namespace colorfill_pack {
namespace {

// An empty range (hi below lo) yields lo, because the distribution requires ordered bounds.
int Rand(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, std::max(lo, hi))(rng); }

// Usable orthogonal neighbours of a cell.
int Neighbours(int cols, int rows, const std::vector<char>& usable, int cell, int out[4]) {
  const int r = cell / cols, c = cell % cols;
  int n = 0;
  // The row and column tests come before the index is used. On a 4-wide board cell 4 starts row 1,
  // and without `c > 0` cell 3, the end of row 0, would count as its left neighbour.
  if (r > 0 && usable[cell - cols]) out[n++] = cell - cols;
  if (r + 1 < rows && usable[cell + cols]) out[n++] = cell + cols;
  if (c > 0 && usable[cell - 1]) out[n++] = cell - 1;
  if (c + 1 < cols && usable[cell + 1]) out[n++] = cell + 1;
  return n;
}

// Backbite: an end joins a random neighbour on the path and the loop this closes is
// opened at the neighbour's old successor (or predecessor), so the path stays Hamiltonian.
class Mixer {
 public:
  Mixer(int cols, int rows, std::vector<char>& usable, std::vector<int>& path)
      : cols_(cols), rows_(rows), usable_(usable), path_(path), pos_(usable.size(), -1) {
    Reindex();
  }

  // Must run after the path is edited from outside, since Mix finds neighbours through `pos_`.
  // Clearing to -1 first drops cells that have left the path.
  void Reindex() {
    std::fill(pos_.begin(), pos_.end(), -1);
    for (int i = 0; i < static_cast<int>(path_.size()); ++i) pos_[path_[i]] = i;
  }

  void Mix(int moves, std::mt19937_64& rng) {
    const int m = static_cast<int>(path_.size());
    if (m < 3) return;
    int nb[4];
    for (int i = 0; i < moves; ++i) {
      const bool front = (rng() & 1) != 0;
      const int end = front ? path_.front() : path_.back();
      const int n = Neighbours(cols_, rows_, usable_, end, nb);
      if (n == 0) continue;
      // Each usable cell is on the path, so `j` is a real position. With path a b c d e and front
      // end a touching d, j is 3 and reversing 0..2 gives c b a d e: a now joins d, and c is the
      // new end. The cell already next to the end (j of 1, or m - 2 at the back) changes nothing.
      const int j = pos_[nb[Rand(rng, 0, n - 1)]];
      if (front && j > 1) Reverse(0, j - 1);
      if (!front && j < m - 2) Reverse(j + 1, m - 1);
    }
  }

 private:
  void Reverse(int a, int b) {
    std::reverse(path_.begin() + a, path_.begin() + b + 1);
    for (int i = a; i <= b; ++i) pos_[path_[i]] = i;
  }

  int cols_, rows_;
  std::vector<char>& usable_;
  std::vector<int>& path_;
  std::vector<int> pos_;
};

// Holes stay scattered: no two touch, and no line loses more than a third of its cells.
bool CanBeHole(int cols, int rows, const std::vector<char>& usable, int cell) {
  int nb[4];
  // Treating every cell as usable makes Neighbours list all cells on the board around this one, so
  // existing holes among them can be seen.
  const std::vector<char> all(usable.size(), 1);
  const int n = Neighbours(cols, rows, all, cell, nb);
  for (int i = 0; i < n; ++i)
    if (!usable[nb[i]]) return false;
  const int r = cell / cols, c = cell % cols;
  // The counts start at 1 for the candidate, which is still marked usable. A line of 4 or 5 cells
  // can hold one hole, as 2 * 3 exceeds 5; a line of 6 can hold two.
  int rowHoles = 1, colHoles = 1;
  for (int k = 0; k < cols; ++k) rowHoles += !usable[r * cols + k];
  for (int k = 0; k < rows; ++k) colHoles += !usable[k * cols + c];
  return rowHoles * 3 <= cols && colHoles * 3 <= rows;
}

}  // namespace

std::vector<int> RandomPath(int cols, int rows, int holes, std::mt19937_64& rng, std::vector<int>& holeCells) {
  const int n = cols * rows;
  std::vector<char> usable(n, 1);
  std::vector<int> path;
  // Even rows run right and odd rows left, so consecutive cells always touch: a 3x3 board starts
  // as 0 1 2 5 4 3 6 7 8.
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) path.push_back(r * cols + (r % 2 == 0 ? k : cols - 1 - k));
  Mixer mixer(cols, rows, usable, path);
  const int moves = 8 * n * n;
  mixer.Mix(moves, rng);
  holeCells.clear();
  // A hole is cut off an end of the path, so the rest stays one Hamiltonian path; the
  // mixing in between carries the ends across the board.
  for (int h = 0; h < holes; ++h) {
    bool placed = false;
    for (int attempt = 0; attempt < 200 && !placed; ++attempt) {
      mixer.Mix(n, rng);
      const bool front = (rng() & 1) != 0;
      const int end = front ? path.front() : path.back();
      if (!CanBeHole(cols, rows, usable, end)) continue;
      usable[end] = 0;
      if (front)
        path.erase(path.begin());
      else
        path.pop_back();
      // Erasing the front shifts every later position, so the index is rebuilt before the next
      // Mix.
      mixer.Reindex();
      holeCells.push_back(end);
      placed = true;
    }
    // `holeCells` keeps the holes placed so far; only the empty path signals failure.
    if (!placed) return {};
  }
  mixer.Mix(moves, rng);
  std::sort(holeCells.begin(), holeCells.end());
  return path;
}

// `next` must be an orthogonal neighbour of `cell`, as anything unmatched falls through to LEFT.
// With 4 columns, from cell 5, cell 1 is UP, 9 DOWN, 6 RIGHT and 4 LEFT.
ArrowType StraightArrow(int cols, int cell, int next) {
  if (next == cell - cols) return ArrowType::UP;
  if (next == cell + cols) return ArrowType::DOWN;
  return next == cell + 1 ? ArrowType::RIGHT : ArrowType::LEFT;
}

bool CornerArrow(int cols, int prev, int cell, int next, ArrowType& out) {
  if (prev < 0) return false;
  // The side of `cell` on which `other` lies.
  auto side = [&](int other) { return StraightArrow(cols, cell, other); };
  // `in` is the side the path comes from, not its direction of travel. With 3 columns, the path 1,
  // 4, 5 enters cell 4 from UP and leaves RIGHT, giving UP_RIGHT. `out` is written only when the
  // function returns true.
  const ArrowType in = side(prev), exit = side(next);
  const bool inVertical = in == ArrowType::UP || in == ArrowType::DOWN;
  const bool exitVertical = exit == ArrowType::UP || exit == ArrowType::DOWN;
  if (inVertical == exitVertical) return false;
  struct Name {
    ArrowType in, exit, arrow;
  };
  static constexpr Name kNames[] = {
      {ArrowType::DOWN, ArrowType::LEFT, ArrowType::DOWN_LEFT},   {ArrowType::DOWN, ArrowType::RIGHT, ArrowType::DOWN_RIGHT},
      {ArrowType::LEFT, ArrowType::DOWN, ArrowType::LEFT_DOWN},   {ArrowType::LEFT, ArrowType::UP, ArrowType::LEFT_UP},
      {ArrowType::RIGHT, ArrowType::DOWN, ArrowType::RIGHT_DOWN}, {ArrowType::RIGHT, ArrowType::UP, ArrowType::RIGHT_UP},
      {ArrowType::UP, ArrowType::LEFT, ArrowType::UP_LEFT},       {ArrowType::UP, ArrowType::RIGHT, ArrowType::UP_RIGHT},
  };
  for (const Name& name : kNames)
    if (name.in == in && name.exit == exit) {
      out = name.arrow;
      return true;
    }
  return false;
}

Plan PlanStage(const StageSpec& spec, std::mt19937_64& rng) {
  Plan plan;
  plan.cols = spec.cols;
  plan.rows = spec.rows;
  const std::vector<int> path = RandomPath(spec.cols, spec.rows, spec.holes, rng, plan.holes);
  if (path.empty()) return plan;

  // Cut the path into colours of at least `least` cells; each piece runs either way.
  const int total = static_cast<int>(path.size());
  const int k = spec.oneBlackPath ? 1 : spec.colours;
  // Sixteen cells in two colours give a minimum of 4 each and 8 spare cells. A cut at 3 makes
  // lengths 4 + 3 = 7 and 4 + 8 - 3 = 9, which use up the path exactly. `k` must be at least 1.
  const int least = std::max(3, total / (2 * k));
  if (least * k > total) return plan;
  std::vector<int> cuts(k - 1);
  for (int& c : cuts) c = Rand(rng, 0, total - least * k);
  std::sort(cuts.begin(), cuts.end());
  cuts.push_back(total - least * k);
  // A shuffled list gives each piece a different colour, so `k` must not exceed kColorCount.
  std::vector<int> colours(game::colorfill::kColorCount);
  std::iota(colours.begin(), colours.end(), 0);
  std::shuffle(colours.begin(), colours.end(), rng);
  int at = 0, prevCut = 0;
  for (int i = 0; i < k; ++i) {
    const int len = least + cuts[i] - prevCut;
    prevCut = cuts[i];
    ColourPath cp;
    cp.colour = spec.oneBlackPath ? ColorType::BLACK : static_cast<ColorType>(colours[i]);
    cp.cells.assign(path.begin() + at, path.begin() + at + len);
    // Reversing swaps the start and the last cell, so it has to happen before any special cell is
    // placed by its position in the piece.
    if (rng() & 1) std::reverse(cp.cells.begin(), cp.cells.end());
    at += len;
    plan.paths.push_back(std::move(cp));
  }

  // Special cells never sit on a start (its label shows the colour's length) and never
  // share a cell.
  std::vector<char> taken(spec.cols * spec.rows, 0);
  struct Slot {
    int path, pos;
  };
  // Reads `taken` when called, so each kind of cell must gather its slots after the previous kind
  // is placed. The shuffle makes the first few entries a random pick.
  auto slots = [&](auto&& fits) {
    std::vector<Slot> out;
    for (int p = 0; p < static_cast<int>(plan.paths.size()); ++p) {
      const auto& cells = plan.paths[p].cells;
      for (int i = 1; i < static_cast<int>(cells.size()); ++i)
        if (!taken[cells[i]] && fits(p, i)) out.push_back({p, i});
    }
    std::shuffle(out.begin(), out.end(), rng);
    return out;
  };
  auto cellOf = [&](const Slot& s) { return plan.paths[s.path].cells[s.pos]; };
  auto lastIndex = [&](int p) { return static_cast<int>(plan.paths[p].cells.size()) - 1; };
  auto fail = [&]() {
    plan.paths.clear();
    return plan;
  };

  // Keys and locks first: they need whole colours. Keys on one colour, locks on another;
  // the hints reveal key colours before lock colours, so the locks are open by then.
  if (spec.keys > 0 || spec.locks > 0 || spec.keyAndLock) {
    if (plan.paths.size() < (spec.keyAndLock ? 3u : 2u)) return fail();
    std::vector<int> order(plan.paths.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    const int keyPath = order[0], lockPath = order[1];
    auto place = [&](int p, int count, int from, int to, std::vector<int>& into) {
      auto s = slots([&](int q, int i) { return q == p && i >= from && i <= to; });
      // Checked before anything is reserved. A count of zero succeeds and places nothing.
      if (static_cast<int>(s.size()) < count) return false;
      for (int i = 0; i < count; ++i) {
        taken[cellOf(s[i])] = 1;
        into.push_back(cellOf(s[i]));
      }
      return true;
    };
    if (!place(keyPath, spec.keys, 1, lastIndex(keyPath), plan.keys)) return fail();
    if (!place(lockPath, spec.locks, 1, lastIndex(lockPath), plan.locks)) return fail();
    if (spec.keyAndLock) {
      // Its own key comes before its own lock.
      const int both = order[2];
      const int last = lastIndex(both);
      if (last < 2) return fail();
      // The key falls in 1..split and the lock in split + 1..last. With last at 6, split is 1..5,
      // so both ranges hold at least one cell.
      const int split = Rand(rng, 1, last - 1);
      if (!place(both, 1, 1, split, plan.keys) || !place(both, 1, split + 1, last, plan.locks)) return fail();
    }
  }

  auto corner = [&](int p, int i, ArrowType& dir) {
    const auto& cells = plan.paths[p].cells;
    // The last cell has no exit, and testing that first keeps `i + 1` in range; slots starts at 1,
    // which does the same for `i - 1`.
    return i < static_cast<int>(cells.size()) - 1 && CornerArrow(spec.cols, cells[i - 1], cells[i], cells[i + 1], dir);
  };
  {
    auto s = slots([&](int p, int i) {
      ArrowType dir;
      return corner(p, i, dir);
    });
    if (static_cast<int>(s.size()) < spec.cornerArrows) return fail();
    for (int i = 0; i < spec.cornerArrows; ++i) {
      ArrowCell a;
      a.idx = cellOf(s[i]);
      corner(s[i].path, s[i].pos, a.dir);
      taken[a.idx] = 1;
      plan.arrows.push_back(a);
    }
  }
  {
    // Straight arrows say most where the path turns.
    auto s = slots([&](int p, int i) {
      ArrowType dir;
      return i < lastIndex(p) && corner(p, i, dir);
    });
    auto any = slots([&](int p, int i) { return i < lastIndex(p); });
    // Turning cells are tried first, then any cell with a successor. Turns appear in both lists,
    // so the loop must check `taken` again for each slot.
    s.insert(s.end(), any.begin(), any.end());
    int placed = 0;
    for (const Slot& slot : s) {
      if (placed == spec.straightArrows) break;
      const int cell = cellOf(slot);
      if (taken[cell]) continue;
      taken[cell] = 1;
      plan.arrows.push_back({cell, StraightArrow(spec.cols, cell, plan.paths[slot.path].cells[slot.pos + 1])});
      ++placed;
    }
    if (placed < spec.straightArrows) return fail();
  }
  {
    // Numbers need no particular shape, so they go last and take whatever cells are left, the end
    // of a path included.
    auto s = slots([&](int, int) { return true; });
    if (static_cast<int>(s.size()) < spec.nums) return fail();
    for (int i = 0; i < spec.nums; ++i) {
      taken[cellOf(s[i])] = 1;
      plan.nums.push_back(cellOf(s[i]));
    }
  }
  // Sorting removes the shuffled pick order from the lists. `paths` stays unsorted because its
  // order carries meaning.
  std::sort(plan.keys.begin(), plan.keys.end());
  std::sort(plan.locks.begin(), plan.locks.end());
  std::sort(plan.nums.begin(), plan.nums.end());
  std::sort(plan.arrows.begin(), plan.arrows.end(), [](const ArrowCell& a, const ArrowCell& b) { return a.idx < b.idx; });
  return plan;
}

}  // namespace colorfill_pack
