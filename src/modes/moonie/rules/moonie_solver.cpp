/*
 * Finds a sequence of slides that paints a board in three steps: a memoised branch-and-bound
 * search for the slides that paint most, a list of the cells they leave, and routes to one
 * leftover cell at a time. FindPath checks its input, builds a Search for a single run and lets
 * Run fill the result. Search works on cell numbers and bit sets instead of coordinates; its
 * constructor works out what each slide covers, and both searches then combine those sets.
 * StateTable remembers states, with gains or bounds in the first step and failed budgets in the
 * routes.
 */
#include "modes/moonie/rules/moonie_solver.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <deque>

namespace game::moonie {

// ---- grid ----

MoonieSolverGrid MoonieSolverGrid::FromLevel(const MoonieLevelData& level) {
  MoonieSolverGrid g;
  g.width = level.Width();
  g.height = level.Height();
  g.type.assign(static_cast<size_t>(g.width * g.height), 0);
  g.painted.assign(g.type.size(), 0);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      const int code = level.Code(x, y);
      // The start code is folded into 2, so one comparison answers IsWalkable; where the start was
      // survives only in `start`.
      g.type[static_cast<size_t>(y * g.width + x)] = code == static_cast<int>(LatticeType::PLAYER_POS) ? 2 : code;
    }
  if (auto s = level.Start()) g.start = *s;
  return g;
}

int MoonieSolverGrid::Type(MoonieCell c) const {
  // Off the grid reads as 0, which is not walkable, so a slide that runs to the edge ends there
  // without a bounds test of its own.
  if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) return 0;
  return type[static_cast<size_t>(c.y * width + c.x)];
}

bool MoonieSolverGrid::IsPainted(MoonieCell c) const {
  if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) return false;
  return painted[static_cast<size_t>(c.y * width + c.x)];
}

int MoonieSolverGrid::WalkableCount() const { return static_cast<int>(std::count(type.begin(), type.end(), 2)); }

std::string ValidateSolverGrid(const MoonieSolverGrid& g) {
  // The order of the checks matters: the size range keeps the int product below at 64 x 64 = 4096
  // or less, and the list lengths must be right before IsWalkable indexes `type`.
  if (g.width < kMoonieMinSide || g.height < kMoonieMinSide || g.width > kMoonieMaxSide || g.height > kMoonieMaxSide)
    return "size " + std::to_string(g.width) + " x " + std::to_string(g.height) + " is outside " +
           std::to_string(kMoonieMinSide) + ".." + std::to_string(kMoonieMaxSide);
  const size_t cells = static_cast<size_t>(g.width * g.height);
  if (g.type.size() != cells || g.painted.size() != cells) return "cell lists do not match the size";
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      if ((x == 0 || y == 0 || x == g.width - 1 || y == g.height - 1) && g.IsWalkable({x, y}))
        return "walkable cell (" + std::to_string(x) + ", " + std::to_string(y) + ") on the outer ring";
  // Only walkable cells get a number in Search; any other start would become -1 and index the bit
  // sets out of range.
  if (!g.IsWalkable(g.start)) return "the start is not a walkable cell";
  return "";
}

namespace {

// Down, up, right, left: the order every branching of the search follows.
constexpr MoveDirection kOrder[4] = {MoveDirection::DOWN, MoveDirection::UP, MoveDirection::RIGHT, MoveDirection::LEFT};

// Open-addressing map from (cell, bit set) to an int.
class StateTable {
 public:
  // `words` is the length of a bit set in 64-bit words. A key is the cell followed by those words,
  // so with words = 1 the stride is 2 and entry 3 begins at keys_[6]. The slot count has to stay a
  // power of two, because mask_ = n - 1 stands in for a modulo.
  explicit StateTable(int words) : words_(words), stride_(static_cast<size_t>(words) + 1) { Rehash(1 << 10); }

  // Linear probing: a negative slot ends the chain, and Put keeps at least half the slots empty,
  // so the loop also ends for an absent key. The pointer leads into values_ and may dangle after
  // the next Put.
  const int32_t* Find(int cell, const uint64_t* bits) const {
    for (size_t i = Hash(cell, bits) & mask_;; i = (i + 1) & mask_) {
      const int32_t s = slots_[i];
      if (s < 0) return nullptr;
      if (Same(s, cell, bits)) return &values_[static_cast<size_t>(s)];
    }
  }

  void Put(int cell, const uint64_t* bits, int32_t value) {
    // Growing comes before probing, since Rehash refills the slots and would make `i` stale. With
    // 1024 slots the 513th entry triggers it: (512 + 1) * 2 = 1026.
    if ((values_.size() + 1) * 2 > slots_.size()) Rehash(slots_.size() * 2);
    size_t i = Hash(cell, bits) & mask_;
    for (;; i = (i + 1) & mask_) {
      const int32_t s = slots_[i];
      if (s < 0) break;
      if (Same(s, cell, bits)) {
        values_[static_cast<size_t>(s)] = value;
        return;
      }
    }
    slots_[i] = static_cast<int32_t>(values_.size());
    keys_.push_back(static_cast<uint64_t>(cell));
    keys_.insert(keys_.end(), bits, bits + words_);
    values_.push_back(value);
  }

  size_t size() const { return values_.size(); }

 private:
  size_t Hash(int cell, const uint64_t* bits) const {
    uint64_t h = 0x9e3779b97f4a7c15ull ^ static_cast<uint64_t>(cell);
    for (int w = 0; w < words_; ++w) {
      h ^= bits[w] + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
      h *= 0xff51afd7ed558ccdull;
    }
    // Folds the high bits into the low ones, the part that mask_ keeps.
    return static_cast<size_t>(h ^ (h >> 29));
  }
  bool Same(int32_t s, int cell, const uint64_t* bits) const {
    const uint64_t* k = &keys_[static_cast<size_t>(s) * stride_];
    if (k[0] != static_cast<uint64_t>(cell)) return false;
    for (int w = 0; w < words_; ++w)
      if (k[w + 1] != bits[w]) return false;
    return true;
  }
  void Rehash(size_t n) {
    slots_.assign(n, -1);
    mask_ = n - 1;
    // Entries keep their numbers and only the slots are refilled. The stored keys are distinct, so
    // looking for an empty slot is enough.
    for (size_t s = 0; s < values_.size(); ++s) {
      const uint64_t* k = &keys_[s * stride_];
      size_t i = Hash(static_cast<int>(k[0]), k + 1) & mask_;
      while (slots_[i] >= 0) i = (i + 1) & mask_;
      slots_[i] = static_cast<int32_t>(s);
    }
  }

  int words_;
  size_t stride_;
  size_t mask_ = 0;
  std::vector<int32_t> slots_;
  std::vector<uint64_t> keys_;
  std::vector<int32_t> values_;
};

// Serves one run and holds references to the caller's grid, options and result, which must outlive
// it. A direction `d` is a position in kOrder throughout, in slides_, masks_, moves_ and the memo
// values, so reordering kOrder changes which path wins.
class Search {
 public:
  Search(const MoonieSolverGrid& g, const MoonieSolveOptions& options, MoonieSolveResult& out)
      : g_(g), options_(options), out_(out) {
    index_.assign(g.type.size(), -1);
    // Walkable cells in column order, the order of the leftover list.
    for (int x = 0; x < g.width; ++x)
      for (int y = 0; y < g.height; ++y)
        if (g.IsWalkable({x, y})) {
          index_[static_cast<size_t>(y * g.width + x)] = static_cast<int>(cells_.size());
          cells_.push_back({x, y});
        }
    n_ = static_cast<int>(cells_.size());
    // Rounds up: 64 cells fit in one word, 65 need two.
    k_ = (n_ + 63) / 64;
    base_.assign(static_cast<size_t>(k_), 0);
    for (int i = 0; i < n_; ++i)
      if (g.IsPainted(cells_[static_cast<size_t>(i)])) Set(base_.data(), i);
    slides_.resize(static_cast<size_t>(n_) * 4);
    masks_.assign(static_cast<size_t>(n_) * 4 * static_cast<size_t>(k_), 0);
    for (int i = 0; i < n_; ++i)
      for (int d = 0; d < 4; ++d) {
        Slide& s = slides_[static_cast<size_t>(i * 4 + d)];
        // Only the cells entered are recorded, not the one the slide leaves. When the first
        // neighbour is not walkable the list stays empty and `end` stays -1, which the searches
        // test before following a slide.
        for (MoonieCell c = Step(cells_[static_cast<size_t>(i)], kOrder[d]); g.IsWalkable(c); c = Step(c, kOrder[d])) {
          const int j = Index(c);
          s.cells.push_back(j);
          Set(Mask(i, d), j);
        }
        if (!s.cells.empty()) s.end = s.cells.back();
      }
  }

  void Run() {
    const int start = Index(g_.start);
    // Phase 1: the first sequence of painting slides with the most cells painted.
    std::vector<uint64_t> painted = base_;
    // The start is set here but not in base_, so it counts towards leafCount unless the grid
    // already had it painted.
    Set(painted.data(), start);
    // One row of k_ words per depth. Each slide taken adds at least one cell, so the depth stays
    // below n_ and row depth + 1 exists. Sizing it up front also keeps the row pointers held by
    // outer calls valid during the recursion.
    stack_.assign(static_cast<size_t>(n_ + 2) * static_cast<size_t>(k_), 0);
    seenAt_.assign(static_cast<size_t>(n_), 0);
    gain_.assign(static_cast<size_t>(k_), 0);
    StateTable leaves(k_);
    bool exact = false;
    Leaves(leaves, start, painted.data(), 0, -1, exact);
    std::vector<int> path{start};
    for (int cell = start;;) {
      // This lookup cannot miss: an alpha of -1 makes the root exact, an exact entry names a child
      // that was exact as well, and exact entries are never overwritten. Bits 1 to 3 hold the
      // direction plus one, so a leaf's 0 turns into -1 and ends the walk.
      const int32_t v = *leaves.Find(cell, painted.data());
      const int d = ((v >> 1) & 7) - 1;
      if (d < 0) break;
      const Slide& s = SlideOf(cell, d);
      path.insert(path.end(), s.cells.begin(), s.cells.end());
      Or(painted.data(), Mask(cell, d));
      cell = s.end;
    }
    out_.leafCount = Count(painted.data());

    // Phase 2: what the sequence leaves, in column order.
    std::vector<int> left;
    for (int i = 0; i < n_; ++i)
      if (!Has(painted.data(), i)) left.push_back(i);
    // Phase 3: routes to the first leftover cell, then always to the last one left.
    for (bool first = true; !left.empty(); first = false) {
      // With 3, 7 and 9 left, the first target is 3; if its route also crosses 9, the next target
      // is 7. A route contains its target, so the list shrinks on each pass and the loop ends.
      const int target = first ? left.front() : left.back();
      std::vector<int> route;
      if (!FindRoute(path.back(), target, route)) {
        out_.unreachable = cells_[static_cast<size_t>(target)];
        Emit(path);
        return;
      }
      ++out_.routes;
      // The route begins with the cell the path already ends on, so that entry is skipped.
      path.insert(path.end(), route.begin() + 1, route.end());
      std::vector<uint64_t> on(static_cast<size_t>(k_), 0);
      for (int c : route) Set(on.data(), c);
      std::erase_if(left, [&](int c) { return Has(on.data(), c); });
    }
    out_.solved = true;
    Emit(path);
  }

 private:
  struct Slide {
    std::vector<int> cells;  // entered, in order
    int end = -1;
  };

  int Index(MoonieCell c) const { return index_[static_cast<size_t>(c.y * g_.width + c.x)]; }
  const Slide& SlideOf(int cell, int d) const { return slides_[static_cast<size_t>(cell * 4 + d)]; }
  uint64_t* Mask(int cell, int d) { return &masks_[static_cast<size_t>(cell * 4 + d) * static_cast<size_t>(k_)]; }
  // Cell 70 is bit 6 of word 1.
  static void Set(uint64_t* b, int i) { b[i >> 6] |= 1ull << (i & 63); }
  static bool Has(const uint64_t* b, int i) { return (b[i >> 6] >> (i & 63)) & 1; }
  void Or(uint64_t* a, const uint64_t* b) const {
    for (int w = 0; w < k_; ++w) a[w] |= b[w];
  }
  // True when `m` holds a cell `marks` does not.
  bool Fresh(const uint64_t* m, const uint64_t* marks) const {
    for (int w = 0; w < k_; ++w)
      if (m[w] & ~marks[w]) return true;
    return false;
  }
  int Count(const uint64_t* painted) const {
    int n = 0;
    // Cells painted before the run are masked out, so only the run's own gain is counted.
    for (int w = 0; w < k_; ++w) n += std::popcount(painted[w] & ~base_[static_cast<size_t>(w)]);
    return n;
  }
  int Distance(int a, int b) const {
    const MoonieCell p = cells_[static_cast<size_t>(a)], q = cells_[static_cast<size_t>(b)];
    return std::abs(p.x - q.x) + std::abs(p.y - q.y);
  }
  void Emit(const std::vector<int>& path) {
    out_.path.clear();
    for (int c : path) out_.path.push_back(cells_[static_cast<size_t>(c)]);
  }

  // The most cells any leaf below the state paints, when that is above `alpha`; else
  // only a bound not above `alpha` (`exact` false). Ties go to the earlier branch, so a
  // later branch is searched only for more than the best before it, and a branch that
  // paints all the state could still paint ends the scan. States are stored with the
  // cells still to gain: exact gains with the first direction that reaches them (0 for
  // a leaf), bounds without one.
  int Leaves(StateTable& memo, int cell, const uint64_t* painted, int depth, int alpha, bool& exact) {
    const int count = Count(painted);
    if (const int32_t* v = memo.Find(cell, painted)) {
      exact = *v & 1;
      // A stored 87 is 5 << 4 | 3 << 1 | 1: exact, direction 2, five cells still to gain. A bound
      // settles the state only if it is no higher than the present alpha; otherwise the state is
      // searched again.
      const int value = count + (*v >> 4);
      if (exact || value <= alpha) return value;
    }
    exact = false;
    const int bound = count + Paintable(cell, painted);
    if (bound <= alpha) return bound;
    ++out_.states;
    uint64_t* next = &stack_[static_cast<size_t>(depth + 1) * static_cast<size_t>(k_)];
    int best = -1, bestDir = -1, lowMax = -1;
    bool moved = false;
    for (int d = 0; d < 4 && best < bound; ++d) {
      const Slide& s = SlideOf(cell, d);
      const uint64_t* m = Mask(cell, d);
      if (s.end < 0 || !Fresh(m, painted)) continue;
      moved = true;
      for (int w = 0; w < k_; ++w) next[w] = painted[w] | m[w];
      bool childExact = false;
      const int v = Leaves(memo, s.end, next, depth + 1, std::max(alpha, best), childExact);
      // An inexact value is a ceiling no higher than the alpha passed down, so this branch cannot
      // win; lowMax keeps it for the bound stored below.
      if (!childExact) lowMax = std::max(lowMax, v);
      else if (v > best) best = v, bestDir = d;
    }
    if (!moved) best = count, bestDir = -1;
    if (moved && best <= alpha) {
      // No branch beat alpha, and the larger of the two limits them all. It is stored with the
      // exact bit and the direction left at 0.
      const int value = std::max(best, lowMax);
      memo.Put(cell, painted, (value - count) << 4);
      return value;
    }
    exact = true;
    memo.Put(cell, painted, ((best - count) << 4) | ((bestDir + 1) << 1) | 1);
    return best;
  }

  // How many unpainted cells the piece could still paint: painting only grows, so a
  // slide with nothing left to paint is never taken again, and only the slides from
  // where the others lead count.
  int Paintable(int cell, const uint64_t* painted) {
    // A cell counts as seen when its entry equals the current stamp, which saves clearing seenAt_
    // on each call. When the counter wraps to 0, old stamps could match again, so the list is
    // cleared and counting restarts at 1.
    if (++stamp_ == 0) std::fill(seenAt_.begin(), seenAt_.end(), 0), stamp_ = 1;
    std::fill(gain_.begin(), gain_.end(), 0);
    todo_.assign(1, cell);
    seenAt_[static_cast<size_t>(cell)] = stamp_;
    while (!todo_.empty()) {
      const int c = todo_.back();
      todo_.pop_back();
      for (int d = 0; d < 4; ++d) {
        const Slide& s = SlideOf(c, d);
        const uint64_t* m = Mask(c, d);
        if (s.end < 0 || !Fresh(m, painted)) continue;
        Or(gain_.data(), m);
        if (seenAt_[static_cast<size_t>(s.end)] != stamp_) seenAt_[static_cast<size_t>(s.end)] = stamp_, todo_.push_back(s.end);
      }
    }
    // The masks gathered in gain_ may include cells that are painted already; they are taken out
    // here.
    return Unpainted(gain_.data(), painted);
  }

  int Unpainted(const uint64_t* cells, const uint64_t* painted) const {
    int n = 0;
    for (int w = 0; w < k_; ++w) n += std::popcount(cells[w] & ~painted[w]);
    return n;
  }

  // The route the full enumeration would pick: the first of the shortest routes when
  // one is shorter than shortestRouteStart entries, else the first route of all.
  bool FindRoute(int from, int target, std::vector<int>& route) {
    // Passing this test does not promise a route: Route also wants a fresh cell on each slide, so
    // the last attempt below can still fail.
    if (!Reachable(from, target)) return false;
    StateTable failed(k_);  // state -> most entries proven not to suffice
    std::vector<uint64_t> marks(static_cast<size_t>(k_), 0);
    Set(marks.data(), from);
    stack_.assign(static_cast<size_t>(n_ + 2) * static_cast<size_t>(k_), 0);
    moves_.assign(static_cast<size_t>(n_ + 2), 0);
    // Deepening on the entry count finds the shortest first and, within one bound, the
    // routes in the enumeration's order.
    const int limit = options_.shortestRouteStart - 1;
    // A budget counts the starting entry, the room passed on does not. From (1, 1) to (4, 3) the
    // distance is 5, so the first budget is 6 with room 5; the default option of 100 makes 99 the
    // last one.
    for (int budget = 1 + Distance(from, target); budget <= limit; ++budget)
      if (Route(failed, from, target, marks.data(), 0, budget - 1)) return Collect(from, route);
    if (Route(failed, from, target, marks.data(), 0, INT_MAX / 2)) return Collect(from, route);
    return false;
  }

  // Depth-first for a route passing `target` within `room` more entries.
  bool Route(StateTable& failed, int cell, int target, const uint64_t* marks, int depth, int room) {
    // Each entry moves the piece one cell, so the Manhattan distance is the least room that could
    // do.
    if (Distance(cell, target) > room) return false;
    // A failure with some room also covers any smaller room. A larger one searches the state again
    // and raises the stored figure, which lets `failed` serve all the budgets.
    if (const int32_t* v = failed.Find(cell, marks); v && *v >= room) return false;
    ++out_.states;
    uint64_t* next = &stack_[static_cast<size_t>(depth + 1) * static_cast<size_t>(k_)];
    for (int d = 0; d < 4; ++d) {
      const Slide& s = SlideOf(cell, d);
      const uint64_t* m = Mask(cell, d);
      if (s.end < 0 || !Fresh(m, marks)) continue;
      const int len = static_cast<int>(s.cells.size());
      // The whole slide has to fit, even if the target lies early in it: with room 3, a five-cell
      // slide is passed over although the target is its second cell.
      if (len > room) continue;
      moves_[static_cast<size_t>(depth)] = d;
      if (Has(m, target)) {
        // The calls still open have each left their direction in moves_, so its first depth_
        // entries are the route that Collect replays.
        depth_ = depth + 1;
        return true;
      }
      for (int w = 0; w < k_; ++w) next[w] = marks[w] | m[w];
      if (Route(failed, s.end, target, next, depth + 1, room - len)) return true;
    }
    failed.Put(cell, marks, std::min(room, INT_MAX / 2));
    return false;
  }

  bool Collect(int from, std::vector<int>& route) {
    route.assign(1, from);
    int cell = from;
    for (int i = 0; i < depth_; ++i) {
      const Slide& s = SlideOf(cell, moves_[static_cast<size_t>(i)]);
      route.insert(route.end(), s.cells.begin(), s.cells.end());
      cell = s.end;
    }
    return true;
  }

  // Whether any sequence of slides from `from` passes `target`, whatever it crosses: a
  // cheap test that spares the route search a hopeless exhaustive run.
  bool Reachable(int from, int target) const {
    // Breadth-first over the cells where slides end; cells merely crossed are compared with the
    // target but not expanded, as the piece cannot turn there.
    std::vector<char> seen(static_cast<size_t>(n_), 0);
    std::deque<int> todo{from};
    seen[static_cast<size_t>(from)] = 1;
    while (!todo.empty()) {
      const int c = todo.front();
      todo.pop_front();
      for (int d = 0; d < 4; ++d) {
        const Slide& s = SlideOf(c, d);
        if (s.end < 0) continue;
        if (std::find(s.cells.begin(), s.cells.end(), target) != s.cells.end()) return true;
        if (!seen[static_cast<size_t>(s.end)]) seen[static_cast<size_t>(s.end)] = 1, todo.push_back(s.end);
      }
    }
    return false;
  }

  const MoonieSolverGrid& g_;
  const MoonieSolveOptions& options_;
  MoonieSolveResult& out_;
  std::vector<int> index_;
  std::vector<MoonieCell> cells_;
  int n_ = 0, k_ = 0;
  std::vector<uint64_t> base_;
  std::vector<Slide> slides_;
  std::vector<uint64_t> masks_;
  std::vector<uint64_t> stack_;
  std::vector<uint32_t> seenAt_;
  uint32_t stamp_ = 0;
  std::vector<uint64_t> gain_;
  std::vector<int> todo_;
  std::vector<int> moves_;
  int depth_ = 0;
};

}  // namespace

MoonieSolveResult FindPath(const MoonieSolverGrid& grid, const MoonieSolveOptions& options) {
  MoonieSolveResult out;
  out.error = ValidateSolverGrid(grid);
  if (!out.error.empty()) return out;
  // The temporary Search writes straight into `out` and is gone before it is returned.
  Search(grid, options, out).Run();
  return out;
}

MoonieSolveResult FindPath(const MoonieLevelData& level, const MoonieSolveOptions& options) {
  MoonieSolveResult out;
  // The layout is checked before it is converted, since FromLevel itself refuses nothing; on a
  // fault only `error` is filled.
  out.error = ValidateLayout(level);
  if (!out.error.empty()) return out;
  return FindPath(MoonieSolverGrid::FromLevel(level), options);
}

}  // namespace game::moonie
