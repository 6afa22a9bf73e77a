/*
 * Carves random boards by sliding a piece through an undecided grid, and turns boards into text
 * and back. Carve draws its randomness from the caller's Rng, so the same generator state and
 * settings give the same board. Picture keeps the start cell, while Shape drops it and serves as a
 * key for comparing layouts.
 */
#include "carve.h"

#include <algorithm>

namespace moonie_pack {

uint64_t Rng::Next() {
  // splitmix64
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

int Board::Walkables() const {
  return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int c) { return c != kWall; }));
}

// Gives cells.size() when no cell holds kStart, so the result is a usable index only on a board
// that has one.
int Board::Start() const {
  return static_cast<int>(std::find(cells.begin(), cells.end(), kStart) - cells.begin());
}

namespace {

constexpr int kUndecided = 0;

}  // namespace

std::optional<Board> Carve(const CarveSettings& shape, Rng& rng) {
  Board b;
  b.width = shape.cols + 2;
  b.height = shape.rows + 2;
  b.cells.assign(static_cast<size_t>(b.width * b.height), kUndecided);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (x == 0 || y == 0 || x == b.width - 1 || y == b.height - 1) b.cells[y * b.width + x] = kWall;
  int x = 1 + rng.Below(shape.cols), y = 1 + rng.Below(shape.rows);
  b.cells[y * b.width + x] = kStart;
  const int inside = shape.cols * shape.rows;
  // Cut to whole cells: 0.70 of a 5 by 5 inside is 17.5, so carving stops at 17. The limit is
  // tested between slides, so the last slide can run past it.
  const int fillMax = static_cast<int>(shape.fillMax * inside);
  int open = 1;

  for (int slide = 0; slide < shape.maxSlides && open < fillMax; ++slide) {
    // Directions in random order; the first one whose slide opens a new cell is taken.
    int dirs[4] = {0, 1, 2, 3};
    for (int i = 3; i > 0; --i) std::swap(dirs[i], dirs[rng.Below(i + 1)]);
    bool moved = false;
    for (int d : dirs) {
      // Planned on a copy: a slide that opens nothing is dropped with its walls.
      std::vector<int> cells = b.cells;
      int cx = x, cy = y, opened = 0;
      for (;;) {
        const int nx = cx + kDx[d], ny = cy + kDy[d];
        int& next = cells[ny * b.width + nx];
        // The ring is wall from the start, so the run ends here before an index can leave the
        // grid.
        if (next == kWall) break;
        if (next == kUndecided) {
          // The first undecided cell is opened without a draw, so a wall is placed only after the
          // slide has gained a cell.
          if (opened > 0 && rng.Chance(shape.stopChance)) {
            next = kWall;
            break;
          }
          next = kWalk;
          ++opened;
        }
        cx = nx;
        cy = ny;
      }
      if (opened == 0) continue;
      // Committed walls and open cells are not changed again, so the slides already in carved run
      // the same way on the finished board.
      b.cells = std::move(cells);
      b.carved.push_back(d);
      open += opened;
      x = cx;
      y = cy;
      moved = true;
      break;
    }
    if (!moved) break;
  }
  if (open < static_cast<int>(shape.fillMin * inside)) return std::nullopt;
  for (int& c : b.cells)
    if (c == kUndecided) c = kWall;
  // The board fills its frame: no row or column inside the ring is all wall.
  for (int y = 1; y < b.height - 1; ++y) {
    bool any = false;
    for (int x = 1; x < b.width - 1; ++x) any |= b.Walkable(x, y);
    if (!any) return std::nullopt;
  }
  for (int x = 1; x < b.width - 1; ++x) {
    bool any = false;
    for (int y = 1; y < b.height - 1; ++y) any |= b.Walkable(x, y);
    if (!any) return std::nullopt;
  }
  return b;
}

Board FromRows(const std::vector<std::string>& rows) {
  Board b;
  b.height = static_cast<int>(rows.size());
  b.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const std::string& row : rows)
    for (char c : row) b.cells.push_back(c == '#' ? kWall : c == 'S' ? kStart : kWalk);
  return b;
}

std::string Picture(const Board& b) {
  std::string out;
  for (int y = 0; y < b.height; ++y) {
    if (y) out += '/';
    for (int x = 0; x < b.width; ++x) out += b.At(x, y) == kWall ? '#' : b.At(x, y) == kStart ? 'S' : '.';
  }
  return out;
}

std::string Shape(const Board& b) {
  std::string best;
  const int w = b.width, h = b.height;
  for (int sym = 0; sym < 8; ++sym) {
    const bool transpose = sym >= 4;
    // A transposed read swaps the axes and stays in range only when the sides are equal. Other
    // boards are compared over four symmetries, and a 7 by 8 board keeps a different key from its
    // 8 by 7 turn.
    if (transpose && w != h) break;
    std::string key;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int xx = sym & 1 ? w - 1 - x : x, yy = sym & 2 ? h - 1 - y : y;
        if (transpose) std::swap(xx, yy);
        key += b.At(xx, yy) == kWall ? '#' : '.';
      }
    if (best.empty() || key < best) best = key;
  }
  return std::to_string(w) + "x" + std::to_string(h) + ":" + best;
}

}  // namespace moonie_pack
