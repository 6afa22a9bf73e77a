/*
 * Finds the painting path by two recursive searches that share one immutable start grid. The first
 * search slides the piece until no direction paints anything new and stores each such sequence as
 * a leaf; the run takes the first leaf that covers the board, or else the one with the highest
 * count. If cells are left over, the second search collects routes to one target at a time and the
 * chosen route is appended to the moves. The member vectors carry results between these stages and
 * the moves are not reset, so a finder serves a single run.
 */
#pragma once
#include <vector>

#include "modes/moonie/rules/moonie_solver.h"

// The path finder written out step by step as its definition reads: an exhaustive
// enumeration of every leaf, the selection, then every route to each target. Slow, so
// only for small boards; the real solver must give the same result.
namespace game::moonie::literal {

struct Lattice {
  int X = 0, Y = 0, type = 0;
  bool onShow = false;
};
using Grid = std::vector<std::vector<Lattice>>;  // [x][y]
using Path = std::vector<std::vector<int>>;      // (x, y) pairs; a leaf ends with {count}

// The path is filled in on failure too, with the moves made so far; the target has meaning only
// when failedTarget is set.
struct Result {
  bool solved = false;
  std::vector<MoonieCell> path;
  bool failedTarget = false;
  MoonieCell target;
};

class Finder {
 public:
  Finder(const MoonieSolverGrid& g, int shortestStart) : w_(g.width), h_(g.height), shortestStart_(shortestStart) {
    base_.assign(static_cast<size_t>(w_), std::vector<Lattice>(static_cast<size_t>(h_)));
    for (int x = 0; x < w_; ++x)
      for (int y = 0; y < h_; ++y) {
        Lattice& l = base_[x][y];
        l.X = x, l.Y = y, l.type = g.Type({x, y}), l.onShow = g.IsPainted({x, y});
        // Counts cells that are already painted as well, while a leaf's count leaves them out, so
        // with painted cells a covering leaf may miss this total and is recognised later by the
        // empty leftover list.
        if (l.type == 2) ++all_;
      }
    start_ = g.start;
  }

  Result Run() {
    Result r;
    StartFindPathHint(start_.x, start_.y, {{start_.x, start_.y}});
    // Selection.
    const Path* chosen = nullptr;
    for (const Path& leaf : leaves_)
      if (leaf.back()[0] >= all_) {
        chosen = &leaf;
        break;
      }
    bool done = chosen != nullptr;
    if (!chosen) {
      int best = -1;
      // The strict comparison keeps the earliest of equal leaves, and leaves are stored depth
      // first in the order down, up, right, left.
      for (const Path& leaf : leaves_)
        if (leaf.back()[0] > best) best = leaf.back()[0], chosen = &leaf;
    }
    // The last entry of a leaf is its count and not a cell, so it is left off.
    for (size_t i = 0; i + 1 < chosen->size(); ++i) move_.push_back({(*chosen)[i][0], (*chosen)[i][1]});
    if (done) {
      r.solved = true;
      r.path = move_;
      return r;
    }
    Grid g = base_;
    for (MoonieCell c : move_) g[c.x][c.y].onShow = true;
    // Column by column: leftovers (1, 2) and (1, 3) are listed in that order. The first target is
    // taken from the front of this list, later ones from the back.
    for (int x = 0; x < w_; ++x)
      for (int y = 0; y < h_; ++y)
        if (g[x][y].type == 2 && !g[x][y].onShow) noShow_.push_back({x, y});
    if (noShow_.empty()) {
      r.solved = true;
      r.path = move_;
      return r;
    }
    routes_.clear();
    MoonieCell target = noShow_.front();
    const MoonieCell from = move_.back();
    FindPathPos(from.x, from.y, {{from.x, from.y}}, target);
    for (;;) {
      if (routes_.empty()) {
        r.failedTarget = true;
        r.target = target;
        r.path = move_;
        return r;
      }
      size_t pick = 0;
      // A route must be shorter than this limit to be picked on length. With a limit of 4 and
      // routes of 6 and 5 cells, none qualifies and the first one found is used.
      size_t smallest = static_cast<size_t>(shortestStart_);
      for (size_t i = 0; i < routes_.size(); ++i)
        if (routes_[i].size() < smallest) smallest = routes_[i].size(), pick = i;
      const Path route = routes_[pick];
      // Skips the route's first cell, which is where the moves already end.
      for (size_t i = 1; i < route.size(); ++i) move_.push_back({route[i][0], route[i][1]});
      for (const auto& c : route)
        std::erase_if(noShow_, [&](MoonieCell n) { return n.x == c[0] && n.y == c[1]; });
      if (noShow_.empty()) {
        r.solved = true;
        r.path = move_;
        return r;
      }
      routes_.clear();
      target = noShow_.back();
      const MoonieCell at = move_.back();
      FindPathPos(at.x, at.y, {{at.x, at.y}}, target);
    }
  }

 private:
  static constexpr int kDx[4] = {0, 0, 1, -1};  // down, up, right, left
  static constexpr int kDy[4] = {1, -1, 0, 0};

  // The scan: walls end it, marked cells are passed over, the first unmarked walkable
  // cell means a move. Column 0 is never examined leftwards.
  bool Scan(const Grid& g, int x, int y, int d) const {
    for (int cx = x + kDx[d], cy = y + kDy[d];; cx += kDx[d], cy += kDy[d]) {
      if (cy < 0 || cy > h_ - 1 || cx > w_ - 1 || cx < 1) return false;
      const Lattice& l = g[cx][cy];
      if (l.type == 1) return false;
      if (l.type == 2 && !l.onShow) return true;
    }
  }

  // The slide: every walkable cell from the neighbour on is marked and appended.
  Path Slide(Grid& g, int x, int y, int d, const Path& path, bool* passed, MoonieCell target) const {
    Path copy = path;
    for (int cx = x + kDx[d], cy = y + kDy[d]; cx >= 0 && cy >= 0 && cx < w_ && cy < h_ && g[cx][cy].type == 2;
         cx += kDx[d], cy += kDy[d]) {
      // Marks stay in the caller's grid for its remaining directions. That hides nothing from
      // them, since the four runs leave the cell along separate lines.
      g[cx][cy].onShow = true;
      copy.push_back({cx, cy});
      // Passing the target does not end the slide; the route runs on to where the piece stops.
      if (passed && cx == target.x && cy == target.y) *passed = true;
    }
    return copy;
  }

  void StartFindPathHint(int x, int y, const Path& path) {
    Grid g = base_;
    int count = 0;
    // A path may cross a cell repeatedly, but marking it on the first visit makes it count once.
    for (const auto& c : path)
      if (!g[c[0]][c[1]].onShow) g[c[0]][c[1]].onShow = true, ++count;
    bool moved = false;
    for (int d = 0; d < 4; ++d) {
      if (!Scan(g, x, y, d)) continue;
      moved = true;
      const Path next = Slide(g, x, y, d, path, nullptr, {});
      StartFindPathHint(next.back()[0], next.back()[1], next);
    }
    if (!moved) {
      Path leaf = path;
      leaf.push_back({count});
      leaves_.push_back(std::move(leaf));
    }
  }

  void FindPathPos(int x, int y, const Path& route, MoonieCell target) {
    Grid g = base_;
    // Forgets all paint, even that of the start grid, so a route may cross cells painted earlier
    // and is limited by its own trail alone.
    for (auto& col : g)
      for (auto& l : col) l.onShow = false;
    for (const auto& c : route) g[c[0]][c[1]].onShow = true;
    for (int d = 0; d < 4; ++d) {
      if (!Scan(g, x, y, d)) continue;
      bool passed = false;
      const Path next = Slide(g, x, y, d, route, &passed, target);
      if (passed) routes_.push_back(next);
      else FindPathPos(next.back()[0], next.back()[1], next, target);
    }
  }

  int w_, h_, shortestStart_, all_ = 0;
  MoonieCell start_;
  Grid base_;
  std::vector<Path> leaves_, routes_;
  std::vector<MoonieCell> move_, noShow_;
};

inline Result FindPath(const MoonieSolverGrid& g, int shortestStart = 100) { return Finder(g, shortestStart).Run(); }

}  // namespace game::moonie::literal
