/*
 * Walks sliding-block positions as packed 64-bit keys. Neighbours expands one key into the
 * positions a single move away, and both searches run breadth first over it. Shortest stops at the
 * first layer with a clear exit and counts the ways there, while Explore collects all reachable
 * positions and then measures distances back from the solved ones. Both work on a copy of the
 * start board, which should already satisfy Fits, as neither checks it.
 */
#include "board_search.h"

#include <unordered_map>

namespace escape_gen {

// Each offset takes three bits: offset 5 of block 2 adds 5 << 6 = 320. Offsets must be 0..7 and at
// most 21 blocks fit.
uint64_t GenBoard::Pack() const {
  uint64_t key = 0;
  for (size_t i = 0; i < blocks.size(); ++i) key |= static_cast<uint64_t>(blocks[i].offset) << (i * kBits);
  return key;
}

// Restores offsets only, so a key has meaning only for the same blocks in the same order.
void GenBoard::Unpack(uint64_t key) {
  for (size_t i = 0; i < blocks.size(); ++i) blocks[i].offset = static_cast<int>((key >> (i * kBits)) & 7u);
}

uint64_t GenBoard::Occupancy() const {
  uint64_t occ = 0;
  for (const GenBlock& b : blocks)
    for (int k = 0; k < b.length; ++k) {
      const int row = b.horizontal ? b.line : b.offset + k;
      const int col = b.horizontal ? b.offset + k : b.line;
      occ |= uint64_t{1} << (row * width + col);
    }
  return occ;
}

bool GenBoard::Fits() const {
  uint64_t occ = 0;
  for (const GenBlock& b : blocks) {
    const int span = b.horizontal ? width : height;
    const int across = b.horizontal ? height : width;
    // Comes before the bit work, since an offset or line outside the board could give a wrong or
    // invalid shift.
    if (b.length < 1 || b.offset < 0 || b.offset + b.length > span || b.line < 0 || b.line >= across) return false;
    for (int k = 0; k < b.length; ++k) {
      const int row = b.horizontal ? b.line : b.offset + k;
      const int col = b.horizontal ? b.offset + k : b.line;
      const uint64_t bit = uint64_t{1} << (row * width + col);
      if (occ & bit) return false;
      occ |= bit;
    }
  }
  return true;
}

bool GenBoard::Solved() const {
  const GenBlock& red = blocks[0];
  const uint64_t occ = Occupancy();
  // A red block already at the right edge leaves no columns to test and counts as solved.
  for (int col = red.offset + red.length; col < width; ++col)
    if (occ & (uint64_t{1} << (red.line * width + col))) return false;
  return true;
}

void GenBoard::Neighbours(uint64_t key, std::vector<uint64_t>& out) {
  out.clear();
  Unpack(key);
  const uint64_t occ = Occupancy();
  auto taken = [&](int row, int col) { return (occ >> (row * width + col)) & 1u; };
  for (size_t i = 0; i < blocks.size(); ++i) {
    const GenBlock& b = blocks[i];
    const int span = b.horizontal ? width : height;
    const uint64_t shift = i * kBits;
    if (b.offset > 0) {
      const bool free = b.horizontal ? !taken(b.line, b.offset - 1) : !taken(b.offset - 1, b.line);
      // Changes one field of the key directly. The offset is above 0, so the subtraction cannot
      // borrow from the next block's bits.
      if (free) out.push_back(key - (uint64_t{1} << shift));
    }
    if (b.offset + b.length < span) {
      const int next = b.offset + b.length;
      const bool free = b.horizontal ? !taken(b.line, next) : !taken(next, b.line);
      if (free) out.push_back(key + (uint64_t{1} << shift));
    }
  }
}

ShortestResult Shortest(const GenBoard& start, int maxDepth, int64_t maxStates) {
  ShortestResult result;
  GenBoard board = start;
  if (board.Solved()) {
    result.length = 0;
    result.paths = 1;
    return result;
  }
  std::unordered_map<uint64_t, uint64_t> seen;  // position -> number of shortest ways to it
  std::vector<uint64_t> layer{board.Pack()}, next, around;
  seen[layer[0]] = 1;
  for (int depth = 1; depth <= maxDepth && !layer.empty(); ++depth) {
    next.clear();
    std::unordered_map<uint64_t, uint64_t> fresh;
    for (uint64_t key : layer) {
      const uint64_t ways = seen[key];
      board.Neighbours(key, around);
      for (uint64_t n : around) {
        // `seen` gains the new layer only after the whole current layer is expanded. A position
        // reached from two parents with 2 and 3 ways therefore still collects 5.
        if (seen.contains(n)) continue;
        auto [it, added] = fresh.try_emplace(n, 0);
        if (added) next.push_back(n);
        // An unsigned sum that wraps is smaller than before, and is then held at UINT64_MAX.
        it->second = it->second + ways < it->second ? UINT64_MAX : it->second + ways;
      }
    }
    uint64_t solvedWays = 0;
    for (uint64_t n : next) {
      board.Unpack(n);
      if (board.Solved()) {
        const uint64_t w = fresh[n];
        solvedWays = solvedWays + w < solvedWays ? UINT64_MAX : solvedWays + w;
      }
    }
    for (const auto& [k, w] : fresh) seen.emplace(k, w);
    result.visited = static_cast<int64_t>(seen.size());
    if (solvedWays > 0) {
      result.length = depth;
      result.paths = solvedWays;
      return result;
    }
    // Tested after a full layer, so `visited` can end above `maxStates`; `length` stays -1.
    if (result.visited > maxStates) return result;
    layer.swap(next);
  }
  return result;
}

Component Explore(const GenBoard& start, int64_t maxStates) {
  Component c;
  GenBoard board = start;
  std::unordered_map<uint64_t, int> index;
  std::vector<uint64_t> around;
  c.states.push_back(board.Pack());
  index.emplace(c.states[0], 0);
  std::vector<std::vector<int>> links;
  // `states` is also the queue and grows during the loop, hence the index and the repeated size
  // check. `links[i]` belongs to `states[i]`.
  for (size_t i = 0; i < c.states.size(); ++i) {
    board.Neighbours(c.states[i], around);
    std::vector<int> mine;
    for (uint64_t n : around) {
      auto [it, added] = index.try_emplace(n, static_cast<int>(c.states.size()));
      if (added) {
        c.states.push_back(n);
        if (static_cast<int64_t>(c.states.size()) > maxStates) return {};
      }
      mine.push_back(it->second);
    }
    links.push_back(std::move(mine));
  }
  // Distances to a clear exit: a breadth-first search from every solved position at once
  // (moves can be undone, so the links go both ways).
  c.distance.assign(c.states.size(), -1);
  std::vector<int> queue;
  for (size_t i = 0; i < c.states.size(); ++i) {
    board.Unpack(c.states[i]);
    if (board.Solved()) {
      c.distance[i] = 0;
      queue.push_back(static_cast<int>(i));
    }
  }
  for (size_t q = 0; q < queue.size(); ++q)
    for (int n : links[queue[q]])
      if (c.distance[n] < 0) {
        c.distance[n] = c.distance[queue[q]] + 1;
        queue.push_back(n);
      }
  // The strict comparison keeps the first position at the largest distance. If nothing is
  // solvable, `deepest` stays -1 and `deepestKey` 0, which can also be a real key, so test
  // `deepest`.
  for (size_t i = 0; i < c.states.size(); ++i)
    if (c.distance[i] > c.deepest) {
      c.deepest = c.distance[i];
      c.deepestKey = c.states[i];
    }
  return c;
}

}  // namespace escape_gen
