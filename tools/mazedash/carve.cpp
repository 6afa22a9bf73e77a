#include "carve.h"

#include <algorithm>
#include <array>

namespace mazedash_pack {

uint64_t Rng::Next() {
  // splitmix64
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

int Plan::Count(PlanItem kind) const { return static_cast<int>(std::count(item.begin(), item.end(), kind)); }

namespace {

// A cell as the carving goes: undecided, in a body, or holding what stops a slide.
enum class St : uint8_t {
  UNKNOWN,
  COVERED,
  BLOCKER,      // becomes a hole or a wall
  BROKEN,       // a breakable wall already hit: free, still to be covered
  LOCK_CLOSED,  // a lock whose keys are not all taken
  LOCK_OPEN,    // free, still to be covered
};

struct Board {
  std::vector<St> st;
  std::vector<PlanItem> item;
  std::vector<int> arrowDir;
  std::vector<std::pair<int, int>> portals;
  std::vector<int> heads;
  int breakables = 0, arrows = 0, locks = 0, keys = 0;
};

class Carver {
 public:
  Carver(const CarveSpec& spec, Rng& rng) : spec_(spec), rng_(rng), cells_(spec.rows * spec.cols) {}

  std::optional<Plan> Run() {
    Board b;
    b.st.assign(cells_, St::UNKNOWN);
    b.item.assign(cells_, PlanItem::NONE);
    b.arrowDir.assign(cells_, 0);
    std::vector<int> starts;
    while (static_cast<int>(starts.size()) < spec_.players) {
      const int cell = rng_.Below(cells_);
      if (b.st[cell] != St::UNKNOWN) continue;
      b.st[cell] = St::COVERED;
      starts.push_back(cell);
    }
    b.heads = starts;

    std::vector<int> moves;
    while (static_cast<int>(moves.size()) < spec_.maxMoves) {
      // A few random tries in every direction; the one that covers most is taken, so
      // slides run long and the board fills.
      std::optional<Board> best;
      int bestGain = -1, bestDir = 0;
      for (int d = 0; d < 4; ++d) {
        for (int t = 0; t < 3; ++t) {
          Board next = b;
          int gain = 0;
          if (!Swipe(next, d, gain)) continue;
          gain = gain * 8 + rng_.Below(8);
          if (gain > bestGain) {
            bestGain = gain;
            best = std::move(next);
            bestDir = d;
          }
        }
      }
      if (!best) break;
      b = std::move(*best);
      moves.push_back(bestDir);
    }
    return Finish(b, starts, moves);
  }

 private:
  int Step(int cell, int dir) const {
    const int r = cell / spec_.cols, c = cell % spec_.cols;
    switch (dir) {
      case kRight: return c + 1 < spec_.cols ? cell + 1 : -1;
      case kDown: return r + 1 < spec_.rows ? cell + spec_.cols : -1;
      case kLeft: return c > 0 ? cell - 1 : -1;
      default: return r > 0 ? cell - spec_.cols : -1;
    }
  }

  // The last key may only be laid once every lock is placed, or a lock would open
  // before the slide it stops.
  bool CanLayKey(const Board& b) const {
    if (b.keys >= spec_.keys) return false;
    return b.keys + 1 < spec_.keys || b.locks == spec_.locks;
  }

  // One swipe of every player, in order; false when nothing changed. `gain` counts
  // the cells covered.
  bool Swipe(Board& b, int swipeDir, int& gain) {
    bool progress = false;
    for (int& head : b.heads) {
      int cur = head, dir = swipeDir, run = 0;
      for (int guard = 0; guard < 2 * cells_; ++guard) {
        const int next = Step(cur, dir);
        if (next < 0) break;
        St& s = b.st[next];
        if (s == St::COVERED || s == St::BLOCKER || s == St::LOCK_CLOSED) break;
        if (s == St::UNKNOWN && StopsHere(run)) {
          // It stops against whatever this cell becomes.
          if (b.breakables < spec_.breakables && rng_.Chance(0.35)) {
            s = St::BROKEN;  // hit at once: gone, and still to be covered
            b.item[next] = PlanItem::BREAKABLE;
            ++b.breakables;
            progress = true;
          } else if (b.locks < spec_.locks && b.keys < spec_.keys && rng_.Chance(0.4)) {
            s = St::LOCK_CLOSED;
            b.item[next] = PlanItem::LOCK;
            ++b.locks;
          } else {
            s = St::BLOCKER;
          }
          break;
        }
        const bool fresh = s == St::UNKNOWN;
        s = St::COVERED;
        progress = true;
        ++gain;
        ++run;
        cur = next;
        if (!fresh) continue;
        // Items on a cell being entered for the first time.
        if (b.arrows < spec_.arrows && rng_.Chance(0.18)) {
          const int turn = (dir + (rng_.Chance(0.5) ? 1 : 3)) % 4;
          if (Step(cur, turn) >= 0) {
            b.item[cur] = PlanItem::ARROW;
            b.arrowDir[cur] = turn;
            ++b.arrows;
            dir = turn;
            run = 0;
            continue;
          }
        }
        if (static_cast<int>(b.portals.size()) < spec_.portals && rng_.Chance(0.15)) {
          const int target = PortalTarget(b, cur, dir);
          if (target >= 0) {
            b.item[cur] = b.item[target] = PlanItem::PORTAL;
            b.portals.emplace_back(cur, target);
            b.st[target] = St::COVERED;
            ++gain;
            cur = target;
            run = 0;
            continue;
          }
        }
        if (CanLayKey(b) && rng_.Chance(0.2)) {
          b.item[cur] = PlanItem::KEY;
          if (++b.keys == spec_.keys)
            for (St& t : b.st)
              if (t == St::LOCK_CLOSED) t = St::LOCK_OPEN;
        }
      }
      head = cur;
    }
    return progress;
  }

  // Slides stop now and then of their own; the longer they run, the likelier.
  bool StopsHere(int run) { return run > 0 && rng_.Chance(std::min(0.6, 0.12 + 0.08 * run)); }

  // An undecided cell away from the portal with an undecided cell beyond it, so the
  // jump leads on; -1 when there is none.
  int PortalTarget(const Board& b, int from, int dir) {
    std::vector<int> options;
    const int fr = from / spec_.cols, fc = from % spec_.cols;
    for (int cell = 0; cell < cells_; ++cell) {
      if (b.st[cell] != St::UNKNOWN) continue;
      const int r = cell / spec_.cols, c = cell % spec_.cols;
      if (std::abs(r - fr) + std::abs(c - fc) < 3) continue;
      const int beyond = Step(cell, dir);
      if (beyond < 0 || b.st[beyond] != St::UNKNOWN) continue;
      options.push_back(cell);
    }
    return options.empty() ? -1 : options[rng_.Below(static_cast<int>(options.size()))];
  }

  std::optional<Plan> Finish(const Board& b, const std::vector<int>& starts, const std::vector<int>& moves) {
    for (St s : b.st)
      if (s == St::BROKEN || s == St::LOCK_OPEN || s == St::LOCK_CLOSED) return std::nullopt;
    if (b.locks > 0 && b.keys < spec_.keys) return std::nullopt;
    if (b.keys > 0 && b.locks == 0) return std::nullopt;
    Plan plan;
    plan.rows = spec_.rows;
    plan.cols = spec_.cols;
    plan.item = b.item;
    plan.arrowDir = b.arrowDir;
    plan.portals = b.portals;
    plan.players = starts;
    plan.moves = moves;
    plan.hole.assign(cells_, 0);

    // Blocked cells reached from the edge through blocked cells are holes; the others,
    // enclosed by the playfield, are walls where the tier has them.
    std::vector<uint8_t> outside(cells_, 0);
    std::vector<int> queue;
    auto blocked = [&](int cell) { return b.st[cell] != St::COVERED; };
    for (int cell = 0; cell < cells_; ++cell) {
      const int r = cell / spec_.cols, c = cell % spec_.cols;
      const bool edge = r == 0 || c == 0 || r == spec_.rows - 1 || c == spec_.cols - 1;
      if (edge && blocked(cell)) {
        outside[cell] = 1;
        queue.push_back(cell);
      }
    }
    while (!queue.empty()) {
      const int cell = queue.back();
      queue.pop_back();
      for (int d = 0; d < 4; ++d) {
        const int n = Step(cell, d);
        if (n >= 0 && !outside[n] && blocked(n)) {
          outside[n] = 1;
          queue.push_back(n);
        }
      }
    }
    for (int cell = 0; cell < cells_; ++cell) {
      if (!blocked(cell)) {
        ++plan.freeCells;
        continue;
      }
      if (outside[cell] || !spec_.walls)
        plan.hole[cell] = 1;
      else
        plan.item[cell] = PlanItem::WALL;
    }
    // Every row and column keeps a cell of the playfield, so the board is as large as asked.
    for (int r = 0; r < spec_.rows; ++r) {
      bool any = false;
      for (int c = 0; c < spec_.cols; ++c) any |= !plan.hole[r * spec_.cols + c];
      if (!any) return std::nullopt;
    }
    for (int c = 0; c < spec_.cols; ++c) {
      bool any = false;
      for (int r = 0; r < spec_.rows; ++r) any |= !plan.hole[r * spec_.cols + c];
      if (!any) return std::nullopt;
    }
    return plan;
  }

  const CarveSpec& spec_;
  Rng& rng_;
  const int cells_;
};

}  // namespace

std::optional<Plan> Carve(const CarveSpec& spec, Rng& rng) {
  if (spec.rows < 1 || spec.cols < 1 || spec.players < 1 || spec.players > spec.rows * spec.cols) return std::nullopt;
  return Carver(spec, rng).Run();
}

}  // namespace mazedash_pack
