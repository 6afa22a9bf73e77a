#pragma once
// Making boards: a random board is changed one block at a time and a change is kept when
// the board's hardest position does not get easier. Every new depth reached is offered
// as a candidate stage: the hardest position, stripped of the blocks it does not need.
#include <cstdint>
#include <functional>
#include <vector>

#include "board_search.h"

namespace escape_gen {

// splitmix64: the same draws from any standard library, so the pack is reproducible.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  uint64_t state_;
};

struct ClimbSettings {
  int width = 6, height = 6;
  int redRow = 2;
  int minBlocks = 3, maxBlocks = 12;  // blocks besides the red one
  int longPercent = 30;                // share of three-cell blocks
  int steps = 400;                     // changes tried per climb
  int64_t maxStates = 120000;          // boards reaching more positions are dropped
};

struct Candidate {
  GenBoard board;
  int length = 0;       // shortest solution, one-cell moves
  uint64_t paths = 0;   // move sequences of that length
  int64_t visited = 0;  // positions a breadth-first search reaches before the answer
  int climb = 0;        // which climb offered it
};

// Drops every block whose removal leaves the shortest solution as long as it was.
GenBoard Strip(const GenBoard& board, int length);

// One climb from a fresh random board; `offer` sees each new depth's candidate.
void Climb(const ClimbSettings& shape, Rng& rng, const std::function<void(const Candidate&)>& offer);

}  // namespace escape_gen
