#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "modes/sudoku/rules/sudoku.h"

namespace game::sudoku {

// Digits of the 81 cells in index order, 0 = empty.
using SudokuGrid = std::array<int, 81>;

// Backtracking over the digits alone (notes are ignored), always filling the empty
// cell with the fewest digits left. For checking puzzles and building level packs.
class BruteForce {
 public:
  // Number of solutions, counting stops at `limit`; 0 when the grid already clashes.
  static int CountSolutions(const SudokuGrid& grid, int limit = 2);
  // The first solution found, or nothing.
  static std::optional<SudokuGrid> SolveFirst(const SudokuGrid& grid);

  static SudokuGrid GridOf(const Sudoku& sudoku);
  // The grid of an 81-character code of "." and "1".."9"; nothing for any other text.
  static std::optional<SudokuGrid> GridOf(std::string_view code);
};

}  // namespace game::sudoku
