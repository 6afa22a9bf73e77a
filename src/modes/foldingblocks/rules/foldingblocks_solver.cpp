/*
 * Lists the shapes a colour can fold into and picks one shape per colour so that the board is
 * covered exactly. Search walks one colour's folds on a live game model, folding and undoing as it
 * goes, and hands each new cell set to a callback. Cover collects those shapes for all colours in
 * its constructor, stores them as bit rows over the board cells, and Run then backtracks over
 * them. The public functions validate the level before building either one, because the code below
 * indexes by colour and cell without further checks.
 */
#include "modes/foldingblocks/rules/foldingblocks_solver.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>

#include "modes/foldingblocks/rules/foldingblocks_game_model.h"

namespace game::foldingblocks {

namespace {

// The order decides in which order shapes are found, and which fold sequence is kept for a shape
// that several sequences reach.
constexpr Direction kDirections[] = {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};

// Cell keys x * height + y sort as "by column, then row".
struct Search {
  // Held by reference, so the level must outlive the search; the model below works on its own
  // levelData.
  const FoldingBlocksLevelData& level;
  FoldingBlocksGameModel model;

  explicit Search(const FoldingBlocksLevelData& l) : level(l) {
    model.levelData = l;
    model.Init();
  }
  // With height 5, cell (2, 3) has key 13, and Cell(13) gives back (2, 3). This holds only for y
  // inside the board: (0, 5) would share key 5 with (1, 0), so outside positions must be refused
  // before they get here.
  int Key(Position2<int> p) const { return p.x * level.height + p.y; }
  Position2<int> Cell(int key) const { return {key / level.height, key % level.height}; }

  // Depth first through the model's own folds; `visit` gets each new shape once and
  // returns false to stop.
  void Walk(int color, const std::function<bool(const std::vector<int>&, const std::vector<Direction>&)>& visit) {
    std::vector<int> cells;
    for (Position2<int> p : level.lstStartGrids[static_cast<size_t>(color)]) cells.push_back(Key(p));
    std::sort(cells.begin(), cells.end());
    // Key lists are sorted before they are compared, so the same cells reached by different folds
    // count as one shape.
    std::set<std::vector<int>> seen{cells};
    std::vector<Direction> folds;
    bool go = visit(cells, folds);
    std::function<void(const std::vector<int>&)> deeper = [&](const std::vector<int>& from) {
      for (Direction d : kDirections) {
        // Stopping only ends the loops; the callers still run their pop_back and Undo on the way
        // out.
        if (!go) return;
        std::vector<Position2<int>> added;
        if (!model.CanFoldBlocks(color, d, added)) continue;
        std::vector<int> next = from;
        for (Position2<int> p : added) next.push_back(Key(p));
        std::sort(next.begin(), next.end());
        // Tested before the model is folded, so a shape already met needs no undo.
        if (seen.count(next)) continue;
        model.FoldBlocks(color, d, added);
        folds.push_back(d);
        seen.insert(next);
        // Visited before its extensions, while `folds` is exactly the path from the start cells to
        // this shape.
        go = visit(next, folds);
        deeper(next);
        folds.pop_back();
        std::vector<Position2<int>> removed;
        FoldingBlocksRange old;
        model.Undo(removed, old);
      }
    };
    deeper(cells);
  }

  FoldingBlocksShape Shape(const std::vector<int>& keys, const std::vector<Direction>& folds) const {
    FoldingBlocksShape s;
    for (int k : keys) s.cells.push_back(Cell(k));
    s.folds = folds;
    return s;
  }
};

// Colour range first, then the level's own rules; Walk indexes lstStartGrids with the colour
// unchecked.
bool Usable(const FoldingBlocksLevelData& level, int color) {
  return color >= 0 && color < static_cast<int>(level.lstStartGrids.size()) && ValidateLevel(level);
}

// Exact cover of the board's cells by one shape per colour, each step branching on the
// uncovered cell with the fewest shapes left that could take it.
class Cover {
 public:
  // A limit of zero or less counts as 1. The Search lives only in this constructor, so a finished
  // Cover keeps no reference to the level.
  Cover(const FoldingBlocksLevelData& level, int limit) : limit_(std::max(1, limit)) {
    Search search(level);
    std::vector<int> index(static_cast<size_t>(level.width) * level.height, -1);
    // Gives board cells dense numbers and leaves holes at -1. On a 2 x 2 board with a hole at (0,
    // 1), keys 0, 2 and 3 become cells 0, 1 and 2.
    for (int x = 0; x < level.width; ++x)
      for (int y = 0; y < level.height; ++y)
        if (search.model.Cell(x, y)) index[static_cast<size_t>(search.Key({x, y}))] = cells_++;
    // Rounds up to whole words: 64 cells take one word, 65 take two.
    words_ = (cells_ + 63) / 64;
    colors_ = static_cast<int>(level.lstStartGrids.size());
    shapesOf_.resize(static_cast<size_t>(colors_));
    for (int c = 0; c < colors_; ++c)
      search.Walk(c, [&](const std::vector<int>& keys, const std::vector<Direction>& folds) {
        // The id indexes shapes_ and color_ and selects the row in bits_, so the three must grow
        // together.
        const int id = static_cast<int>(shapes_.size());
        shapes_.push_back(search.Shape(keys, folds));
        color_.push_back(c);
        bits_.resize(bits_.size() + static_cast<size_t>(words_), 0);
        for (int k : keys) {
          const int i = index[static_cast<size_t>(k)];
          // With two words per shape, cell 70 of shape 3 is bit 6 of word 7.
          bits_[static_cast<size_t>(id * words_ + i / 64)] |= uint64_t{1} << (i % 64);
        }
        shapesOf_[static_cast<size_t>(c)].push_back(id);
        return true;
      });
    byCell_.resize(static_cast<size_t>(cells_));
    for (int id = 0; id < static_cast<int>(shapes_.size()); ++id)
      for (int i = 0; i < cells_; ++i)
        if (Has(id, i)) byCell_[static_cast<size_t>(i)].push_back(id);
  }

  // Meant to run once per Cover: the marks are reset here, but found_ and first_ carry over.
  int Run() {
    covered_.assign(static_cast<size_t>(words_), 0);
    used_.assign(static_cast<size_t>(colors_), false);
    chosen_.assign(static_cast<size_t>(colors_), -1);
    Step(0);
    return found_;
  }
  // None until Run has found a solution; the shapes come in colour order because chosen_ is
  // indexed by colour.
  std::optional<std::vector<FoldingBlocksShape>> First() const {
    if (first_.empty()) return std::nullopt;
    std::vector<FoldingBlocksShape> out;
    for (int id : first_) out.push_back(shapes_[static_cast<size_t>(id)]);
    return out;
  }

 private:
  bool Has(int id, int cell) const {
    return (bits_[static_cast<size_t>(id * words_ + cell / 64)] >> (cell % 64)) & 1;
  }
  // A shape fits when its colour is still free and it shares no cell with those placed.
  bool Fits(int id) const {
    if (used_[static_cast<size_t>(color_[static_cast<size_t>(id)])]) return false;
    for (int w = 0; w < words_; ++w)
      if (bits_[static_cast<size_t>(id * words_ + w)] & covered_[static_cast<size_t>(w)]) return false;
    return true;
  }
  // Taking a shape off by clearing its bits is exact only because Fits ruled out any overlap when
  // it was put on.
  void Mark(int id, bool on) {
    for (int w = 0; w < words_; ++w) {
      const uint64_t b = bits_[static_cast<size_t>(id * words_ + w)];
      covered_[static_cast<size_t>(w)] = on ? covered_[static_cast<size_t>(w)] | b : covered_[static_cast<size_t>(w)] & ~b;
    }
    used_[static_cast<size_t>(color_[static_cast<size_t>(id)])] = on;
  }

  // Each solution covers the chosen cell with exactly one shape, so branching on that cell alone
  // loses no solution and counts none twice.
  void Step(int placed) {
    if (placed == colors_) {
      // Every colour has a shape; a solution when they leave no cell uncovered.
      for (int i = 0; i < cells_; ++i)
        if (!((covered_[static_cast<size_t>(i / 64)] >> (i % 64)) & 1)) return;
      // Copied at the first solution only, since chosen_ is overwritten as the search goes on.
      if (found_++ == 0)
        for (int c : chosen_) first_.push_back(c);
      return;
    }
    int best = -1;
    size_t bestCount = SIZE_MAX;
    // Counts of 3, 1 and 2 pick the second cell, whose shape is forced. A count of 0 ends the
    // scan, as this branch is dead.
    for (int i = 0; i < cells_ && bestCount > 0; ++i) {
      if ((covered_[static_cast<size_t>(i / 64)] >> (i % 64)) & 1) continue;
      size_t n = 0;
      for (int id : byCell_[static_cast<size_t>(i)]) n += Fits(id);
      if (n < bestCount) bestCount = n, best = i;
    }
    if (best < 0 || bestCount == 0) return;  // all covered with colours left over, or a cell nobody takes
    for (int id : byCell_[static_cast<size_t>(best)]) {
      // Checked before each candidate, so found_ cannot pass limit_.
      if (found_ >= limit_) return;
      if (!Fits(id)) continue;
      Mark(id, true);
      chosen_[static_cast<size_t>(color_[static_cast<size_t>(id)])] = id;
      Step(placed + 1);
      Mark(id, false);
    }
  }

  int limit_;
  int cells_ = 0, words_ = 0, colors_ = 0;
  std::vector<FoldingBlocksShape> shapes_;
  std::vector<int> color_;       // per shape
  std::vector<uint64_t> bits_;   // per shape, words_ words
  std::vector<std::vector<int>> shapesOf_, byCell_;
  std::vector<uint64_t> covered_;
  std::vector<bool> used_;
  std::vector<int> chosen_, first_;
  int found_ = 0;
};

}  // namespace

std::vector<FoldingBlocksShape> ReachableShapes(const FoldingBlocksLevelData& level, int color) {
  std::vector<FoldingBlocksShape> out;
  if (!Usable(level, color)) return out;
  Search search(level);
  search.Walk(color, [&](const std::vector<int>& keys, const std::vector<Direction>& folds) {
    out.push_back(search.Shape(keys, folds));
    return true;
  });
  return out;
}

std::optional<FoldingBlocksShape> FindReachableShape(const FoldingBlocksLevelData& level, int color,
                                                     const std::vector<Position2<int>>& cells) {
  if (!Usable(level, color)) return std::nullopt;
  Search search(level);
  std::vector<int> want;
  for (Position2<int> p : cells) {
    // Needed before Key, which could map an outside position onto a real cell.
    if (p.x < 0 || p.y < 0 || p.x >= level.width || p.y >= level.height) return std::nullopt;
    want.push_back(search.Key(p));
  }
  // Walk delivers sorted keys, so sorting here makes the comparison independent of the caller's
  // order.
  std::sort(want.begin(), want.end());
  std::optional<FoldingBlocksShape> found;
  search.Walk(color, [&](const std::vector<int>& keys, const std::vector<Direction>& folds) {
    if (keys == want) found = search.Shape(keys, folds);
    // Each shape is visited once, so nothing is gained by walking on after a match.
    return !found;
  });
  return found;
}

std::optional<std::vector<FoldingBlocksShape>> Solve(const FoldingBlocksLevelData& level) {
  if (!ValidateLevel(level)) return std::nullopt;
  Cover cover(level, 1);
  cover.Run();
  return cover.First();
}

// A limit of 2 is enough to tell no solution, a single one and several apart, without counting
// them all.
int CountSolutions(const FoldingBlocksLevelData& level, int limit) {
  if (!ValidateLevel(level)) return 0;
  Cover cover(level, limit);
  return cover.Run();
}

}  // namespace game::foldingblocks
