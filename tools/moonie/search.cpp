/*
 * Measures a board by a memoised depth-first search over the piece's cell and the set of painted
 * cells. The Search constructor numbers the walkable cells and works out the slides from each and
 * what can be reached from it. Run then calls Visit from the start cell and, if the budget held,
 * follows the memo down one solution to collect its path and traps. That second walk relies on
 * Visit having stored the child states, so it must come after the full search.
 */
#include "search.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace moonie_pack {
namespace {

struct Mask {
  uint64_t lo = 0, hi = 0;
  // i must be 0 to 127; 70, for example, sets bit 6 of hi.
  void Set(int i) { (i < 64 ? lo : hi) |= uint64_t{1} << (i & 63); }
  Mask operator|(const Mask& o) const { return {lo | o.lo, hi | o.hi}; }
  Mask operator&(const Mask& o) const { return {lo & o.lo, hi & o.hi}; }
  Mask operator~() const { return {~lo, ~hi}; }
  bool Empty() const { return lo == 0 && hi == 0; }
  bool operator==(const Mask&) const = default;
};

struct Key {
  int cell;
  Mask painted;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  size_t operator()(const Key& k) const {
    uint64_t h = k.painted.lo * 0x9e3779b97f4a7c15ull ^ (k.painted.hi + 0x632be59bd9b4e019ull) * 0xbf58476d1ce4e5b9ull;
    h ^= static_cast<uint64_t>(k.cell) * 0x94d049bb133111ebull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

constexpr int kNever = 1 << 20;

struct Value {
  double win;  // chance a random painting player does not strand the piece
  int fewest;  // painting slides still needed, kNever when none paint everything
};

class Search {
 public:
  Search(const Board& b, int64_t budget) : b_(b), budget_(budget) {
    index_.assign(b.cells.size(), -1);
    for (size_t i = 0; i < b.cells.size(); ++i)
      if (b.cells[i] != kWall) {
        index_[i] = static_cast<int>(cellOf_.size());
        cellOf_.push_back(static_cast<int>(i));
        all_.Set(index_[i]);
      }
    slides_.resize(cellOf_.size());
    for (size_t k = 0; k < cellOf_.size(); ++k)
      for (int d = 0; d < 4; ++d) {
        int x = cellOf_[k] % b.width, y = cellOf_[k] / b.width;
        Slide& s = slides_[k][d];
        while (b.Walkable(x + kDx[d], y + kDy[d])) {
          x += kDx[d];
          y += kDy[d];
          s.cells.Set(index_[y * b.width + x]);
          s.path.push_back(y * b.width + x);
        }
        // A slide blocked at once ends on its own cell with an empty mask, which later counts as
        // painting nothing new.
        s.end = index_[y * b.width + x];
      }
    // What a piece standing on a cell can ever paint, whatever the order.
    reach_.resize(cellOf_.size());
    for (size_t k = 0; k < cellOf_.size(); ++k) {
      std::vector<char> seen(cellOf_.size(), 0);
      std::vector<int> todo{static_cast<int>(k)};
      seen[k] = 1;
      Mask m;
      m.Set(static_cast<int>(k));
      while (!todo.empty()) {
        const int c = todo.back();
        todo.pop_back();
        for (const Slide& s : slides_[c]) {
          m = m | s.cells;
          if (!seen[s.end]) {
            seen[s.end] = 1;
            todo.push_back(s.end);
          }
        }
      }
      reach_[k] = m;
    }
  }

  Analysis Run() {
    Analysis a;
    const int start = index_[b_.Start()];
    Mask painted;
    painted.Set(start);
    const Value v = Visit(start, painted);
    a.withinBudget = !over_;
    a.states = static_cast<int64_t>(memo_.size());
    // A search that was cut off leaves placeholder values in the memo, so no measure is taken from
    // them.
    if (over_) return a;
    a.solvable = v.fewest < kNever;
    a.fewestSlides = v.fewest;
    a.strandChance = 1 - v.win;
    std::vector<char> stop(cellOf_.size(), 0);
    for (const auto& [key, value] : memo_) stop[key.cell] = 1;
    a.stops = static_cast<int>(std::count(stop.begin(), stop.end(), 1));
    // Down the stored solution: the first painting slide, in scan order, that can still
    // paint everything.
    if (a.solvable) a.firstSolution.push_back(cellOf_[start]);
    for (int cell = start; a.solvable && !(painted == all_);) {
      bool trap = false;
      int next = -1;
      for (int d = 0; d < 4; ++d) {
        const Slide& s = slides_[cell][d];
        if ((s.cells & ~painted).Empty()) continue;
        const Value& child = memo_.at({s.end, painted | s.cells});
        if (Stranded(s.end, painted | s.cells)) trap = true;
        // The first fit is kept, not the shortest. One exists because the current state is itself
        // solvable, and the loop ends because each slide taken paints a new cell.
        if (next < 0 && child.fewest < kNever) next = d;
      }
      // Counts the turn once, even when several slides from it strand the piece.
      a.traps += trap;
      const std::vector<int>& path = slides_[cell][next].path;
      a.firstSolution.insert(a.firstSolution.end(), path.begin(), path.end());
      painted = painted | slides_[cell][next].cells;
      cell = slides_[cell][next].end;
    }
    return a;
  }

 private:
  struct Slide {
    int end = 0;
    Mask cells;
    std::vector<int> path;  // board indices entered, in order
  };

  // True when some unpainted walkable cell lies outside what this cell can reach. Masking with
  // all_ drops the unused bits that ~ turns on.
  bool Stranded(int cell, const Mask& painted) const { return !(~painted & all_ & ~reach_[cell]).Empty(); }

  Value Visit(int cell, const Mask& painted) {
    const Key key{cell, painted};
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    if (over_) return {0, kNever};
    if (static_cast<int64_t>(memo_.size()) >= budget_) {
      over_ = true;
      return {0, kNever};
    }
    memo_[key] = {0, kNever};
    Value v{0, kNever};
    if (painted == all_) {
      v = {1, 0};
    } else {
      int moves = 0;
      double win = 0;
      for (int d = 0; d < 4; ++d) {
        const Slide& s = slides_[cell][d];
        // Skipping these makes the painted set grow with each call, so the recursion cannot loop
        // and goes no deeper than the number of walkable cells.
        if ((s.cells & ~painted).Empty()) continue;
        const Value child = Visit(s.end, painted | s.cells);
        ++moves;
        // Painting slides count as equally likely: two children with 1 and 0.5 give 0.75.
        win += child.win;
        // A hopeless child offers kNever + 1, and the minimum then leaves v.fewest at kNever.
        v.fewest = std::min(v.fewest, child.fewest + 1);
      }
      const bool stranded = Stranded(cell, painted);
      // Out of painting slides but not stranded: the player slides elsewhere and goes on.
      v.win = stranded ? 0 : moves ? win / moves : 1;
    }
    memo_[key] = v;
    return v;
  }

  const Board& b_;
  int64_t budget_;
  bool over_ = false;
  std::vector<int> index_, cellOf_;
  Mask all_;
  std::vector<std::array<Slide, 4>> slides_;
  std::vector<Mask> reach_;
  std::unordered_map<Key, Value, KeyHash> memo_;
};

}  // namespace

Analysis Analyse(const Board& board, int64_t budget) {
  // A Mask holds 128 cells. A larger board gets the default Analysis, whose withinBudget is false,
  // so callers see it like a search that ran out.
  if (board.Walkables() > 128) return {};
  return Search(board, budget).Run();
}

}  // namespace moonie_pack
