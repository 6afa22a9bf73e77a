#pragma once
// Carved Moonie boards for the level pack. A board starts with its wall ring and an
// undecided inside, the piece on a random cell. Slides are made at random: the piece
// runs on through open cells, and into undecided ones until the carver lets it stop,
// when the undecided cell ahead becomes the wall it stops against. Every slide opens at
// least one new cell, and cells never entered become walls, so the carved slides paint
// the whole board. The carving only proposes a level: the search (search.h) and the
// game's rules decide whether it is kept.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace moonie_pack {

// A small generator of its own, so a run gives the same pack with any standard library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // 0 .. n-1; n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // True with probability `p`.
  bool Chance(double p) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p; }

 private:
  uint64_t state_;
};

// Cell codes as the level files store them.
constexpr int kWall = 1, kWalk = 2, kStart = 9;

// Steps of the four directions, in the solver's scan order: down, up, right, left.
constexpr int kDx[4] = {0, 0, 1, -1};
constexpr int kDy[4] = {1, -1, 0, 0};

// A board with its wall ring: width × height cell codes, row by row from the top left.
struct Board {
  int width = 0, height = 0;
  std::vector<int> cells;
  std::vector<int> carved;  // the carved slides (directions as above), first first

  int At(int x, int y) const { return cells[y * width + x]; }
  bool Walkable(int x, int y) const { return At(x, y) != kWall; }
  int Walkables() const;
  int Start() const;  // the index of the start cell
};

// What one stage asks of the carver: the inside, and how much of it to open.
struct CarveSettings {
  int cols = 5, rows = 5;   // the inside, without the ring
  double fillMin = 0.45;    // share of the inside to open, at least
  double fillMax = 0.70;    // carving stops once this much is open
  int maxSlides = 40;
  double stopChance = 0.35;  // per undecided cell ahead: stop there instead of going on
};

// A board of the asked size, or nothing when the random slides opened too little or left
// a whole row or column of the inside closed.
std::optional<Board> Carve(const CarveSettings& shape, Rng& rng);

// A board from a picture, one string per row: '#' wall, '.' walkable, 'S' start.
Board FromRows(const std::vector<std::string>& rows);

// The board as a picture of the same characters, rows joined by '/'.
std::string Picture(const Board& board);

// The board's look, the same for its mirror images and turns, so no stage repeats
// another one seen from another side.
std::string Shape(const Board& board);

}  // namespace moonie_pack
