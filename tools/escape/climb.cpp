/*
 * Finds hard sliding-block boards by a random walk that never accepts a lower depth. Climb draws a
 * start board, scores it with Explore, then lets Mutate change a copy and keeps the copy only if
 * its depth is at least as large. A depth above the last offered one goes through Strip on its way
 * to the caller. Index 0 of the blocks is the red block throughout, so the helpers pick blocks to
 * change or remove from index 1 up.
 */
#include "climb.h"

namespace escape_gen {
namespace {

// A block on the red block's row would stand between it and the exit for good.
bool Allowed(const ClimbSettings& shape, const GenBoard& board) {
  for (size_t i = 1; i < board.blocks.size(); ++i)
    if (board.blocks[i].horizontal && board.blocks[i].line == shape.redRow) return false;
  return board.Fits();
}

GenBlock RandomBlock(const ClimbSettings& shape, Rng& rng) {
  GenBlock b;
  b.horizontal = rng.Chance(50);
  b.length = rng.Chance(shape.longPercent) ? 3 : 2;
  const int span = b.horizontal ? shape.width : shape.height;
  const int across = b.horizontal ? shape.height : shape.width;
  b.line = rng.Below(across);
  // With a span of 6 and a length of 3 the offset is 0 to 3, so the last cell is at most 5.
  // Overlaps are left for the caller to check.
  b.offset = rng.Below(span - b.length + 1);
  return b;
}

bool TryAdd(const ClimbSettings& shape, Rng& rng, GenBoard& board) {
  for (int tries = 0; tries < 30; ++tries) {
    board.blocks.push_back(RandomBlock(shape, rng));
    if (Allowed(shape, board)) return true;
    board.blocks.pop_back();
  }
  return false;
}

// A changed copy of the board: one block added, removed, moved along its line or put
// elsewhere.
bool Mutate(const ClimbSettings& shape, Rng& rng, GenBoard& board) {
  // Cases 2 and 3 write before they check, so after a false return the board may hold a refused
  // change; the caller passes a copy and drops it.
  const int others = static_cast<int>(board.blocks.size()) - 1;
  switch (rng.Below(4)) {
    case 0:
      return others < shape.maxBlocks && TryAdd(shape, rng, board);
    case 1:
      if (others <= shape.minBlocks) return false;
      board.blocks.erase(board.blocks.begin() + 1 + rng.Below(others));
      return true;
    case 2: {
      if (others < 1) return false;
      GenBlock& b = board.blocks[1 + rng.Below(others)];
      const int span = b.horizontal ? shape.width : shape.height;
      b.offset = rng.Below(span - b.length + 1);
      return Allowed(shape, board);
    }
    default: {
      if (others < 1) return false;
      const int i = 1 + rng.Below(others);
      for (int tries = 0; tries < 30; ++tries) {
        board.blocks[i] = RandomBlock(shape, rng);
        if (Allowed(shape, board)) return true;
      }
      return false;
    }
  }
}

}  // namespace

GenBoard Strip(const GenBoard& board, int length) {
  GenBoard out = board;
  for (bool changed = true; changed;) {
    changed = false;
    // Counting down keeps i valid after a removal: if block 3 of 0 to 4 goes, 0 to 3 remain and
    // the next i is 2.
    for (size_t i = out.blocks.size() - 1; i >= 1; --i) {
      GenBoard fewer = out;
      fewer.blocks.erase(fewer.blocks.begin() + static_cast<long>(i));
      if (Shortest(fewer, length, INT64_MAX).length == length) {
        out = std::move(fewer);
        changed = true;
      }
    }
  }
  return out;
}

void Climb(const ClimbSettings& shape, Rng& rng, const std::function<void(const Candidate&)>& offer) {
  GenBoard board;
  board.width = shape.width;
  board.height = shape.height;
  board.blocks.push_back({.horizontal = true, .length = 2, .line = shape.redRow, .offset = rng.Below(shape.width - 1)});
  const int start = shape.minBlocks + rng.Below(shape.maxBlocks - shape.minBlocks + 1);
  while (static_cast<int>(board.blocks.size()) - 1 < start)
    if (!TryAdd(shape, rng, board)) break;

  auto score = [&](const GenBoard& b, Component* keep) {
    Component c = Explore(b, shape.maxStates);
    // An empty state list scores -1, below the starting value of offered, so such a board is not
    // offered and can replace only one that also scored -1.
    const int depth = c.states.empty() ? -1 : c.deepest;
    if (keep) *keep = std::move(c);
    return depth;
  };
  Component current;
  int depth = score(board, &current);
  int offered = 0;
  for (int step = 0; step < shape.steps; ++step) {
    if (depth > offered) {
      offered = depth;
      GenBoard hardest = board;
      // The key must come from this very board, which is why board, current and depth are replaced
      // together below.
      hardest.Unpack(current.deepestKey);
      Candidate c;
      c.board = Strip(hardest, depth);
      const ShortestResult s = Shortest(c.board, depth, INT64_MAX);
      c.length = s.length;
      c.paths = s.paths;
      c.visited = s.visited;
      if (c.length == depth) offer(c);
    }
    GenBoard next = board;
    if (!Mutate(shape, rng, next)) continue;
    Component nc;
    const int d = score(next, &nc);
    if (d >= depth) {
      board = std::move(next);
      current = std::move(nc);
      depth = d;
    }
  }
}

}  // namespace escape_gen
