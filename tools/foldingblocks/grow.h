#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modes/foldingblocks/rules/foldingblocks_level.h"

// Growing a folding stage: colours seeded on a blank board, then folded at random by the
// rules' own model until no colour can fold any more; what no fold reached is a hole.
namespace foldingblocks_pack {

// splitmix64, so every standard library draws the same stages.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // 0 .. n-1; n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

struct GrowSettings {
  int width = 4, height = 4;
  int colors = 2;
  int seedCellsMax = 1;  // cells of a seed, 1 .. this, inside a box of at most seedBox x seedBox
  int seedBox = 1;
  bool seedConnected = true;  // otherwise any pattern of the box
};

struct Grown {
  game::foldingblocks::FoldingBlocksLevelData level;  // start = the seeds, tips = the rest of each shape
  std::vector<int> folds;                             // folds made, per colour
  int holes = 0;
};

// One stage from the draws of `rng`: seeds placed, random legal folds of random colours
// until none is left. Every colour's fold sequence is legal on its own, in any order
// of the colours, since no fold ever covers a cell another colour ends on.
Grown Grow(const GrowSettings& settings, Rng& rng);

// The board as a picture, top row first, rows joined by '/': the colour's digit for a
// start cell, its letter (a, b, ...) for a tip cell, '#' for a hole.
std::string Picture(const game::foldingblocks::FoldingBlocksLevelData& level);

// The board's look whatever its colours are called, the same for its mirror images and
// its half turn (and quarter turns of a square board), so no stage repeats another one
// seen from another side.
std::string Shape(const game::foldingblocks::FoldingBlocksLevelData& level);

}  // namespace foldingblocks_pack
