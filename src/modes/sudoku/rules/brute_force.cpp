/*
 * Counts or finds Sudoku solutions by depth-first search over plain digits. Both entry points load
 * the grid into a State whose row, column and box masks show which digits a cell can still take,
 * and one recursive search fills and empties that State in place. A grid with clashing or
 * out-of-range digits is turned away by Load before any search starts.
 */
#include "modes/sudoku/rules/brute_force.h"

#include <bit>

namespace game::sudoku {

namespace {

struct State {
  SudokuGrid grid{};
  std::array<uint16_t, 9> row{}, col{}, box{};  // bit d set: d is used in that unit

  static int Box(int i) { return i / 27 * 3 + i % 9 / 3; }
  bool Load(const SudokuGrid& g) {
    grid = g;
    for (int i = 0; i < 81; ++i) {
      int d = g[i];
      if (d == 0) continue;
      if (d < 0 || d > 9) return false;
      uint16_t bit = static_cast<uint16_t>(1u << d);
      if ((row[i / 9] | col[i % 9] | box[Box(i)]) & bit) return false;
      Set(i, d);
    }
    return true;
  }
  // The mask 0x3FE keeps bits 1 to 9, since the complement also sets bit 0 and the bits above 9.
  uint16_t Free(int i) const { return static_cast<uint16_t>(~(row[i / 9] | col[i % 9] | box[Box(i)]) & 0x3FE); }
  void Set(int i, int d) {
    uint16_t bit = static_cast<uint16_t>(1u << d);
    grid[i] = d;
    row[i / 9] |= bit;
    col[i % 9] |= bit;
    box[Box(i)] |= bit;
  }
  // Clears d from all three units unconditionally, so it may only undo the matching Set.
  void Unset(int i, int d) {
    uint16_t bit = static_cast<uint16_t>(~(1u << d));
    grid[i] = 0;
    row[i / 9] &= bit;
    col[i % 9] &= bit;
    box[Box(i)] &= bit;
  }
};

// Counts solutions up to `limit`; the first one found is kept in `first`.
void Search(State& s, int limit, int& count, std::optional<SudokuGrid>& first) {
  int best = -1, bestCount = 10;
  for (int i = 0; i < 81; ++i) {
    if (s.grid[i] != 0) continue;
    int n = std::popcount(s.Free(i));
    if (n < bestCount) {
      best = i;
      bestCount = n;
      // A cell with no digit left ends this branch, and one with a single digit causes no
      // branching, so looking further gains nothing.
      if (n <= 1) break;
    }
  }
  // No empty cell is left, and as only free digits were placed, the grid is a solution.
  if (best < 0) {
    if (count++ == 0) first = s.grid;
    return;
  }
  uint16_t free = s.Free(best);
  for (int d = 1; d <= 9 && count < limit; ++d) {
    if (!(free & (1u << d))) continue;
    s.Set(best, d);
    Search(s, limit, count, first);
    s.Unset(best, d);
  }
}

}  // namespace

int BruteForce::CountSolutions(const SudokuGrid& grid, int limit) {
  State s;
  if (limit <= 0 || !s.Load(grid)) return 0;
  int count = 0;
  std::optional<SudokuGrid> first;
  Search(s, limit, count, first);
  return count;
}

std::optional<SudokuGrid> BruteForce::SolveFirst(const SudokuGrid& grid) {
  State s;
  if (!s.Load(grid)) return std::nullopt;
  int count = 0;
  std::optional<SudokuGrid> first;
  Search(s, 1, count, first);
  return first;
}

SudokuGrid BruteForce::GridOf(const Sudoku& sudoku) {
  SudokuGrid g{};
  for (const SudokuNode& n : sudoku.nodes()) g[n.index] = n.num;
  return g;
}

std::optional<SudokuGrid> BruteForce::GridOf(std::string_view code) {
  if (code.size() != 81) return std::nullopt;
  SudokuGrid g{};
  for (int i = 0; i < 81; ++i) {
    char c = code[i];
    if (c == '.')
      g[i] = 0;
    else if (c >= '1' && c <= '9')
      g[i] = c - '0';
    else
      return std::nullopt;
  }
  return g;
}

}  // namespace game::sudoku
