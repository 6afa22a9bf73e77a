#pragma once
// Helpers of the level-pack generator: random grids, grading by the hint chain,
// and the tutorial checks of the first two Easy stages.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "modes/sudoku/rules/brute_force.h"
#include "modes/sudoku/rules/solution.h"
#include "modes/sudoku/rules/sudoku_level.h"

namespace sudoku_pack {

using game::sudoku::SudokuAnswer;
using game::sudoku::SudokuGrid;
using CellSet = std::bitset<81>;

// Draws below n straight from the engine, so a seed gives the same pack with every
// standard library (the std distributions are not portable).
class Rng {
 public:
  explicit Rng(uint32_t seed) : engine_(seed) {}
  int Below(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)); }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Below(i + 1)]);
  }

 private:
  std::mt19937 engine_;
};

// A complete grid: blocks 1, 5 and 9 share no unit, so random fillings of them always
// extend; the rest comes from the brute force, then the bands, stacks, rows, columns
// and digits are shuffled so the completion order leaves no trace.
SudokuGrid RandomSolution(Rng& rng);

std::string CodeOf(const SudokuGrid& grid);
int CountGivens(const SudokuGrid& grid);

// What the hint chain needs to solve a puzzle from its start with full notes.
struct Grade {
  bool finished = false;  // the chain filled the board
  int hardest = 0;        // highest technique id used
  std::array<int, game::sudoku::SolutionType::MAX + 1> steps{};  // steps per technique id
  int StepsFrom(int type) const;
};

// Hint by hint as the play window asks for them: the digit pass first, then the notes
// chain, each step's board taken as the next start.
Grade GradePuzzle(const std::string& code, const SudokuAnswer& answer);

// Empties cells of `cells` in random order while the puzzle keeps one solution and
// `accept` takes the reduced grid; stops when `floor` givens are left.
SudokuGrid Reduce(const SudokuGrid& solution, const std::vector<int>& cells, int floor, Rng& rng,
                  const std::function<bool(const SudokuGrid&)>& accept);

CellSet BlockSet(int block);
CellSet RowSet(int row);
CellSet ColSet(int col);

// Places every single found from the digits alone (a cell with one digit left, or a
// digit with one cell left in a unit), but only into `open` cells, until none is left.
void FillOpenSingles(SudokuGrid& grid, const CellSet& open);

// The tutorial of Easy stage 1 opens block 1, then row 1, then column 1, then block 5
// with row 4 and column 4; each step must be finishable with its cells alone. With
// everyStepShown each step must also find cells to fill when it opens.
bool FitsFirstTutorial(const SudokuGrid& puzzle, bool everyStepShown = true);
// Stage 2 opens blocks 1-3 until blocks 2 and 3 are complete, then adds blocks 4 and 7.
bool FitsSecondTutorial(const SudokuGrid& puzzle, bool everyStepShown = true);
CellSet FirstTutorialCells();
CellSet SecondTutorialCells();

}  // namespace sudoku_pack
