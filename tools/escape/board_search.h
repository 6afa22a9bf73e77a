#pragma once
// A compact sliding-block board for the level generator: every block keeps its line and
// only its offset along that line changes, so a whole position packs into 64 bits and
// the generator can walk every position a board can reach.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace escape_gen {

// One block in the generator's own frame: the red block is always block 0, horizontal
// on row `redRow`, and leaves through the right edge.
struct GenBlock {
  bool horizontal = true;
  int length = 2;
  int line = 0;    // row of a horizontal block, column of a vertical one (0-based)
  int offset = 0;  // first column (horizontal) or first row (vertical), 0-based
};

struct GenBoard {
  int width = 6;
  int height = 6;
  std::vector<GenBlock> blocks;  // blocks[0] is the red block

  static constexpr int kBits = 3;  // offsets < 8
  uint64_t Pack() const;
  void Unpack(uint64_t key);
  uint64_t Occupancy() const;  // bit row * width + column set where a block lies
  bool Fits() const;           // inside the board and no two blocks share a cell
  // The red block's way to the right edge is clear.
  bool Solved() const;
  // Positions one one-cell move away, in block order (earlier or later cell).
  void Neighbours(uint64_t key, std::vector<uint64_t>& out);
};

// Forward breadth-first search from the board as it stands to the first layer with a
// clear exit: its depth (-1: none within `maxDepth`), how many move sequences of that
// length there are (saturating), and how many positions were reached on the way.
struct ShortestResult {
  int length = -1;
  uint64_t paths = 0;
  int64_t visited = 0;
};
ShortestResult Shortest(const GenBoard& board, int maxDepth, int64_t maxStates);

// Every position the board can reach, with each position's distance to the nearest one
// with a clear exit (-1 when none is reachable). Empty when there are more than
// `maxStates` positions.
struct Component {
  std::vector<uint64_t> states;
  std::vector<int> distance;
  int deepest = -1;       // the largest distance
  uint64_t deepestKey = 0;  // the first position found at that distance
};
Component Explore(const GenBoard& board, int64_t maxStates);

}  // namespace escape_gen
