/*
 * Lays out random pipe boards on a square grid, storing each pipe's exits as a four-bit mask.
 * Directions run 0 up, 1 right, 2 down, 3 left, and direction d is bit 1 << d. A Planner lays
 * blended networks first, then plain source-to-sink routes, then decoys in the cells left over.
 * Walk only proposes cells and marks them in the attempt's claimed list, and Put writes the plan
 * afterwards, so a failed attempt leaves the plan as it was. Each network has a group number,
 * which keeps decoys from joining two of them.
 */
#include "board_plan.h"

#include <algorithm>
#include <array>

namespace plumber_pack {

int ExitBit(int direction) { return 1 << direction; }

// Turns the exits clockwise; negative counts wrap, so -1 acts as 3. Each bit moves up by one and
// left comes round to up: up and left, 9, becomes up and right, 3.
int TurnMask(int mask, int quarters) {
  quarters = ((quarters % 4) + 4) % 4;
  for (int i = 0; i < quarters; ++i) mask = ((mask << 1) | (mask >> 3)) & 15;
  return mask;
}

int BaseMask(PipeType type) {
  switch (type) {
    case PipeType::STRAIGHT: return 1 | 4;
    case PipeType::KNEED: return 1 | 2;
    case PipeType::TMODE: return 1 | 4 | 8;
    case PipeType::START:
    case PipeType::END: return 4;
    case PipeType::DEFAULT: break;
  }
  return 0;
}

// Degrees of the smallest clockwise turn that gives the mask, or -1 when the type cannot form it.
// A START opening right, mask 2, goes through 4, 8, 1, 2 and gives 270; a straight with mask 5
// gives 0 although 180 fits too.
int RotationFor(PipeType type, int mask) {
  const int base = BaseMask(type);
  if (base == 0) return -1;
  for (int q = 0; q < 4; ++q)
    if (TurnMask(base, q) == mask) return q * 90;
  return -1;
}

namespace {

int Opposite(int d) { return (d + 2) % 4; }

int DirectionOf(int bit) {
  for (int d = 0; d < 4; ++d)
    if (bit == ExitBit(d)) return d;
  return -1;
}

int PopCount(int mask) {
  int n = 0;
  for (int d = 0; d < 4; ++d) n += (mask >> d) & 1;
  return n;
}

class Planner {
 public:
  Planner(const LevelSpec& spec, std::mt19937_64& rng) : s_(spec), rng_(rng), L_(spec.length) {
    plan_.length = L_;
    plan_.cells.assign(static_cast<size_t>(L_) * L_, {});
  }

  // flows includes the blends. With 1 blend and 3 flows, shuffled primaries 0 and 1 are blended
  // and the simple routes take 2, then 0. One network that cannot be placed gives up the whole
  // plan.
  std::optional<BoardPlan> Run() {
    std::array<PipeColor, 3> primaries{PipeColor::RED, PipeColor::BLUE, PipeColor::GREEN};
    std::shuffle(primaries.begin(), primaries.end(), rng_);
    // Blends first: they need the most room.
    for (int i = 0; i < s_.blends; ++i) {
      const PipeColor a = primaries[i % 3], b = primaries[(i + 1) % 3];
      if (!AddBlend(a, b)) return std::nullopt;
    }
    for (int i = s_.blends; i < s_.flows; ++i)
      if (!AddSimple(primaries[(i + s_.blends) % 3])) return std::nullopt;
    AddDecoys();
    return plan_;
  }

 private:
  using Claimed = std::vector<bool>;
  // One cell of a walk: a plain cell, or a cell another route already holds that
  // this one crosses (a second straight) or turns through (a second elbow).
  enum class Kind { Plain, Cross, DoubleElbow };
  struct Step {
    int cell;
    Kind kind;
  };

  int Cells() const { return L_ * L_; }
  // Gives -1 beyond the edge. Row and column are checked apart, so a step right from the end of a
  // row does not wrap into the next.
  int Neighbour(int cell, int d) const {
    const int r = cell / L_, c = cell % L_;
    static constexpr int dr[4] = {-1, 0, 1, 0}, dc[4] = {0, 1, 0, -1};
    const int nr = r + dr[d], nc = c + dc[d];
    if (nr < 0 || nr >= L_ || nc < 0 || nc >= L_) return -1;
    return nr * L_ + nc;
  }
  // Callers pass adjacent cells, since the -1 for others is no valid shift for ExitBit.
  int DirectionTo(int from, int to) const {
    for (int d = 0; d < 4; ++d)
      if (Neighbour(from, d) == to) return d;
    return -1;
  }
  bool Free(int cell, const Claimed& claimed) const {
    return cell >= 0 && plan_.cells[cell].empty() && !claimed[cell];
  }
  int FreeNeighbours(int cell, const Claimed& claimed) const {
    int n = 0;
    for (int d = 0; d < 4; ++d) n += Free(Neighbour(cell, d), claimed) ? 1 : 0;
    return n;
  }
  int Rand(int lo, int hi) { return std::uniform_int_distribution<int>(lo, std::max(lo, hi))(rng_); }
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

  // A random empty cell with room to leave it, or -1.
  int PickStart(const Claimed& claimed) {
    std::vector<int> options;
    for (int i = 0; i < Cells(); ++i)
      if (Free(i, claimed) && FreeNeighbours(i, claimed) > 0) options.push_back(i);
    if (options.empty()) return -1;
    return options[Rand(0, static_cast<int>(options.size()) - 1)];
  }

  // A self-avoiding random walk of about `target` cells after `from`; turns are
  // favoured over straight runs, and crossings are rarer still.
  std::vector<Step> Walk(int from, int target, Claimed& claimed, int group) {
    // The starting cell is left out of the result and must already be claimed by the caller. The
    // walk falls short of the target in a dead end, and can exceed it by one, because entering a
    // shared cell adds two steps.
    std::vector<Step> seq;
    int cur = from, lastDir = -1;
    while (static_cast<int>(seq.size()) < target) {
      struct Option {
        int dir, cell;
        Kind kind;
        int beyond, beyondDir;
        double weight;
      };
      std::vector<Option> options;
      for (int d = 0; d < 4; ++d) {
        const int n = Neighbour(cur, d);
        if (n < 0) continue;
        if (Free(n, claimed)) {
          // After the first step the way back is claimed, so on open ground going straight has 1.0
          // of 4.2, about 24 percent, and each turn 1.6 of 4.2.
          options.push_back({d, n, Kind::Plain, -1, -1, d == lastDir ? 1.0 : 1.6});
          continue;
        }
        if (claimed[n] || plan_.cells[n].size() != 1) continue;
        const PipePlan& other = plan_.cells[n][0];
        if (other.group == group) continue;
        // The straight must lie across the direction of travel, and the crossing pipe leaves the
        // way it came in, so the cell beyond has to be free.
        if (s_.crosses && other.type == PipeType::STRAIGHT && !(other.mask & ExitBit(d))) {
          const int b = Neighbour(n, d);
          if (Free(b, claimed)) options.push_back({d, n, Kind::Cross, b, d, 0.6});
        }
        if (s_.doubleElbows && other.type == PipeType::KNEED) {
          // The two sides the other elbow leaves unused. If it holds up and right, 3, ours are
          // down and left, 12; moving right enters by the left, bit 8, so the walk leaves
          // downwards by bit 4.
          const int ours = ~other.mask & 15;
          if (ours & ExitBit(Opposite(d))) {
            const int out = DirectionOf(ours & ~ExitBit(Opposite(d)));
            const int b = Neighbour(n, out);
            if (Free(b, claimed)) options.push_back({d, n, Kind::DoubleElbow, b, out, 0.6});
          }
        }
      }
      if (options.empty()) break;
      double total = 0;
      for (const Option& o : options) total += o.weight;
      double pick = Uniform() * total;
      // Rounding can leave pick at or above the last weight, so the last option is the fallback.
      const Option* chosen = &options.back();
      for (const Option& o : options) {
        if (pick < o.weight) {
          chosen = &o;
          break;
        }
        pick -= o.weight;
      }
      seq.push_back({chosen->cell, chosen->kind});
      claimed[chosen->cell] = true;
      if (chosen->kind == Kind::Plain) {
        cur = chosen->cell;
        lastDir = chosen->dir;
      } else {
        // Taken in the same move, so a walk never ends on a shared cell.
        seq.push_back({chosen->beyond, Kind::Plain});
        claimed[chosen->beyond] = true;
        cur = chosen->beyond;
        lastDir = chosen->beyondDir;
      }
    }
    return seq;
  }

  void Put(int cell, Kind kind, PipeType type, int mask, int group, PipeColor color = PipeColor::WHITE) {
    auto& pipes = plan_.cells[cell];
    if (kind == Kind::Plain) pipes.clear();
    pipes.push_back({type, color, mask, group});
    if (kind == Kind::Cross) ++plan_.crosses;
    if (kind == Kind::DoubleElbow) ++plan_.doubleElbows;
  }

  // The ordinary cells of a route between `before` and `after` (cells of `steps`
  // from index `first` to `last`, the neighbours of the route's two ends).
  void PutRoute(int before, const std::vector<Step>& steps, size_t first, size_t last, int group) {
    if (steps.size() < 2) return;
    for (size_t i = first; i <= last && i + 1 < steps.size(); ++i) {
      const int cell = steps[i].cell;
      const int prev = i == first ? before : steps[i - 1].cell;
      const int next = steps[i + 1].cell;
      // With length 5, cell 11 between 10 and 12 has exits left and right, mask 10, a straight;
      // between 10 and 16 it has left and down, mask 12, an elbow.
      const int a = DirectionTo(cell, prev), b = DirectionTo(cell, next);
      const PipeType type = a == Opposite(b) ? PipeType::STRAIGHT : PipeType::KNEED;
      Put(cell, steps[i].kind, type, ExitBit(a) | ExitBit(b), group);
    }
  }

  bool AddSimple(PipeColor color) {
    for (int attempt = 0; attempt < 60; ++attempt) {
      Claimed claimed(Cells(), false);
      const int source = PickStart(claimed);
      if (source < 0) return false;
      claimed[source] = true;
      const int group = nextGroup_;
      // The extra step is the sink: a minRoute of 3 and maxRoute of 6 ask for 4 to 7 steps, and
      // fewer than 4 is retried. minRoute has to be at least 1, because the sink's exit faces the
      // step before it.
      std::vector<Step> steps = Walk(source, Rand(s_.minRoute, s_.maxRoute) + 1, claimed, group);
      if (static_cast<int>(steps.size()) - 1 < s_.minRoute) continue;
      const int sink = steps.back().cell;
      Put(source, Kind::Plain, PipeType::START, ExitBit(DirectionTo(source, steps[0].cell)), group, color);
      PutRoute(source, steps, 0, steps.size() - 2, group);
      Put(sink, Kind::Plain, PipeType::END, ExitBit(DirectionTo(sink, steps[steps.size() - 2].cell)), group, color);
      ++plan_.sources;
      ++plan_.sinks;
      ++nextGroup_;
      return true;
    }
    return false;
  }

  // Two primaries from their own sources meet in a T-piece; the trunk after it leads
  // the blended water to the sink.
  bool AddBlend(PipeColor a, PipeColor b) {
    const auto blend = static_cast<PipeColor>(static_cast<int>(a) | static_cast<int>(b));
    for (int attempt = 0; attempt < 80; ++attempt) {
      Claimed claimed(Cells(), false);
      const int sink = PickStart(claimed);
      if (sink < 0) return false;
      claimed[sink] = true;
      const int group = nextGroup_;
      const int half = std::max(2, s_.maxRoute / 2);
      // Laid backwards from the sink: the trunk's last cell becomes the T-piece, where both
      // branches start. The three walks share one claimed list, so they cannot overlap. With
      // maxRoute 9, half is 4 and the trunk asks for 3 to 5 steps.
      std::vector<Step> trunk = Walk(sink, Rand(2, half) + 1, claimed, group);
      if (trunk.size() < 2 || trunk.back().kind != Kind::Plain) continue;
      const int merge = trunk.back().cell;
      if (FreeNeighbours(merge, claimed) < 2) continue;
      std::vector<Step> left = Walk(merge, Rand(1, half) + 1, claimed, group);
      if (left.size() < 2) continue;
      std::vector<Step> right = Walk(merge, Rand(1, half) + 1, claimed, group);
      // Two steps leave at least one pipe between source and T-piece. The left walk may have taken
      // the room counted above, so the right one needs its own test.
      if (right.size() < 2) continue;

      Put(sink, Kind::Plain, PipeType::END, ExitBit(DirectionTo(sink, trunk[0].cell)), group, blend);
      PutRoute(sink, trunk, 0, trunk.size() - 2, group);
      const int mask = ExitBit(DirectionTo(merge, trunk[trunk.size() - 2].cell)) |
                       ExitBit(DirectionTo(merge, left[0].cell)) | ExitBit(DirectionTo(merge, right[0].cell));
      Put(merge, Kind::Plain, PipeType::TMODE, mask, group);
      for (const auto* branch : {&left, &right}) {
        const std::vector<Step>& s = *branch;
        PutRoute(merge, s, 0, s.size() - 2, group);
        const int source = s.back().cell;
        const PipeColor c = branch == &left ? a : b;
        Put(source, Kind::Plain, PipeType::START, ExitBit(DirectionTo(source, s[s.size() - 2].cell)), group, c);
        ++plan_.sources;
      }
      ++plan_.sinks;
      ++plan_.blendSinks;
      ++nextGroup_;
      return true;
    }
    return false;
  }

  // The pipe of `cell` whose exit faces direction `d`, or null.
  const PipePlan* Facing(int cell, int d) const {
    if (cell < 0) return nullptr;
    // Pipes sharing a cell use different sides, so at most one can match.
    for (const PipePlan& p : plan_.cells[cell])
      if (p.mask & ExitBit(d)) return &p;
    return nullptr;
  }

  // A decoy in `cell`: a branch fed by a neighbour that already opens towards it or
  // that becomes a T-piece. Its other exits may leak off the board or into empty
  // cells, but never open into a pipe of another network that opens back.
  bool AddDecoy(int cell) {
    struct Parent {
      int dir;  // from the decoy to its parent
      int group;
      bool widen;
    };
    std::vector<Parent> parents;
    for (int d = 0; d < 4; ++d) {
      const int n = Neighbour(cell, d);
      if (n < 0 || plan_.cells[n].empty()) continue;
      if (const PipePlan* p = Facing(n, Opposite(d))) {
        parents.push_back({d, p->group, false});
      } else if (plan_.cells[n].size() == 1) {
        const PipePlan& p = plan_.cells[n][0];
        if ((p.type == PipeType::STRAIGHT || p.type == PipeType::KNEED) && PopCount(p.mask) == 2)
          parents.push_back({d, p.group, true});
      }
    }
    std::shuffle(parents.begin(), parents.end(), rng_);
    for (const Parent& parent : parents) {
      std::vector<std::pair<PipeType, int>> shapes;
      // KNEED is listed twice to raise its odds. When no neighbour rules a shape out, 2 straight,
      // 4 elbow and 3 T entries include the parent's side, so an elbow comes up 4 times in 9.
      for (PipeType type : {PipeType::STRAIGHT, PipeType::KNEED, PipeType::KNEED, PipeType::TMODE})
        for (int q = 0; q < 4; ++q) {
          const int mask = TurnMask(BaseMask(type), q);
          if (!(mask & ExitBit(parent.dir)) || !Fits(cell, mask, parent.group)) continue;
          shapes.push_back({type, mask});
        }
      if (shapes.empty()) continue;
      const auto [type, mask] = shapes[Rand(0, static_cast<int>(shapes.size()) - 1)];
      // Widened only once a shape is found, so a parent that is passed over keeps its type and
      // mask.
      if (parent.widen) {
        PipePlan& p = plan_.cells[Neighbour(cell, parent.dir)][0];
        p.type = PipeType::TMODE;
        p.mask |= ExitBit(Opposite(parent.dir));
      }
      Put(cell, Kind::Plain, type, mask, parent.group);
      ++plan_.decoys;
      return true;
    }
    return false;
  }

  // Whether exits `mask` in `cell` keep the networks apart.
  bool Fits(int cell, int mask, int group) const {
    for (int d = 0; d < 4; ++d) {
      const int n = Neighbour(cell, d);
      if (n < 0) continue;
      const PipePlan* back = Facing(n, Opposite(d));
      if (!back) continue;
      // An open pair joins the two pipes: only within one network.
      if ((mask & ExitBit(d)) && back->group != group) return false;
    }
    return true;
  }

  void AddDecoys() {
    std::vector<int> empty;
    for (int i = 0; i < Cells(); ++i)
      if (plan_.cells[i].empty()) empty.push_back(i);
    // Rounds to the nearest count: 0.5 of 7 empty cells gives 4.
    const int wanted = static_cast<int>(s_.fill * static_cast<double>(empty.size()) + 0.5);
    int placed = 0;
    bool progress = true;
    // A new decoy can be the parent of another, so a cell refused in one pass may work in the
    // next. A pass that places nothing ends the loop, possibly below the wanted count.
    while (placed < wanted && progress) {
      progress = false;
      std::shuffle(empty.begin(), empty.end(), rng_);
      for (int cell : empty) {
        if (placed >= wanted) break;
        if (!plan_.cells[cell].empty()) continue;
        if (AddDecoy(cell)) {
          ++placed;
          progress = true;
        }
      }
    }
  }

  const LevelSpec& s_;
  std::mt19937_64& rng_;
  int L_;
  BoardPlan plan_;
  int nextGroup_ = 1;
};

}  // namespace

// A failed plan still advances the caller's rng, so a retry draws a different board. The standard
// library defines how shuffles and distributions use it, so another library may give other boards
// for the same seed.
std::optional<BoardPlan> PlanBoard(const LevelSpec& spec, std::mt19937_64& rng) {
  if (spec.length < 3 || spec.length > game::plumber::PlumberDefine::MAX_MAP_LENGTH) return std::nullopt;
  return Planner(spec, rng).Run();
}

// A fixed board without random draws: one network along the middle row, from a source in cell 10
// opening right to a sink in cell 14 opening left.
BoardPlan GuidePlan() {
  BoardPlan plan;
  plan.length = 5;
  plan.cells.assign(25, {});
  const int right = ExitBit(1), left = ExitBit(3);
  plan.cells[10].push_back({PipeType::START, PipeColor::RED, right, 1});
  for (int cell : game::plumber::kGuideCells) plan.cells[cell].push_back({PipeType::STRAIGHT, PipeColor::WHITE, left | right, 1});
  plan.cells[14].push_back({PipeType::END, PipeColor::RED, left, 1});
  plan.sources = plan.sinks = 1;
  return plan;
}

}  // namespace plumber_pack
