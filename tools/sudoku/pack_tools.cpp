/*
 * Builds random solved grids, thins them into puzzles with one solution, and grades or checks the
 * result. RandomSolution feeds Reduce, which clears cells while a caller's accept test agrees;
 * GradePuzzle then replays the hint chain to find the hardest technique. The tutorial checks work
 * differently: they open groups of cells in a fixed order and let FillOpenSingles fill what
 * singles alone can reach. All randomness is drawn from the caller's Rng, so the order of draws
 * decides which puzzle a seed gives.
 */
#include "pack_tools.h"

#include <algorithm>
#include <numeric>

#include "modes/sudoku/rules/hint_plan.h"
#include "modes/sudoku/rules/sudoku.h"

namespace sudoku_pack {

using game::sudoku::BruteForce;
using game::sudoku::HintPlan;
using game::sudoku::Sudoku;
using game::sudoku::SudokuTool;

namespace {

std::vector<int> Permutation(int n, Rng& rng) {
  std::vector<int> p(n);
  std::iota(p.begin(), p.end(), 0);
  rng.Shuffle(p);
  return p;
}

// Rows (or columns) 0..8 reordered: bands shuffled, rows within each band shuffled.
std::vector<int> LineOrder(Rng& rng) {
  // Lines move only within their band or along with it, so every block keeps its nine digits. Band
  // 2 first with inner order 1, 0, 2 starts the result with 7, 6, 8.
  std::vector<int> order;
  for (int band : Permutation(3, rng))
    for (int r : Permutation(3, rng)) order.push_back(band * 3 + r);
  return order;
}

// Digit mask (bit d) of what the row, column and block of `cell` already hold.
unsigned SeenMask(const SudokuGrid& g, int cell) {
  // Empty cells hold 0 and set bit 0, so callers must mask that bit out or test only bits 1 to 9.
  unsigned seen = 0;
  const int row = SudokuTool::GetNodeRow(cell), col = SudokuTool::GetNodeCol(cell);
  for (int i : SudokuTool::RowCells(row)) seen |= 1u << g[i];
  for (int i : SudokuTool::ColCells(col)) seen |= 1u << g[i];
  for (int i : SudokuTool::BlockCells(SudokuTool::GetNodeBlock(cell))) seen |= 1u << g[i];
  return seen;
}

bool IsComplete(const SudokuGrid& g, const CellSet& cells) {
  for (int i = 0; i < 81; ++i)
    if (cells[i] && g[i] == 0) return false;
  return true;
}

bool HasEmpty(const SudokuGrid& g, const CellSet& cells) {
  for (int i = 0; i < 81; ++i)
    if (cells[i] && g[i] == 0) return true;
  return false;
}

CellSet EmptyCells(const SudokuGrid& g) {
  CellSet s;
  for (int i = 0; i < 81; ++i) s[i] = g[i] == 0;
  return s;
}

CellSet SetOf(const std::array<int, 9>& cells) {
  CellSet s;
  for (int i : cells) s.set(i);
  return s;
}

}  // namespace

SudokuGrid RandomSolution(Rng& rng) {
  SudokuGrid seed{};
  // These diagonal blocks share no row or column, so any three fillings can be completed and the
  // solver result can be dereferenced unchecked.
  for (int block : {1, 5, 9}) {
    std::vector<int> digits = Permutation(9, rng);
    const auto& cells = SudokuTool::BlockCells(block);
    for (int k = 0; k < 9; ++k) seed[cells[k]] = digits[k] + 1;
  }
  const SudokuGrid full = *BruteForce::SolveFirst(seed);

  // Reordering lines, transposing and renaming digits all keep a solved grid valid, and they vary
  // the result beyond what the solver would fill in by itself.
  const std::vector<int> rows = LineOrder(rng), cols = LineOrder(rng), digits = Permutation(9, rng);
  const bool transpose = rng.Below(2) == 1;
  SudokuGrid out{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const int from = transpose ? cols[c] * 9 + rows[r] : rows[r] * 9 + cols[c];
      out[r * 9 + c] = digits[full[from] - 1] + 1;
    }
  return out;
}

std::string CodeOf(const SudokuGrid& grid) {
  std::string code(81, '.');
  for (int i = 0; i < 81; ++i)
    if (grid[i] != 0) code[i] = static_cast<char>('0' + grid[i]);
  return code;
}

int CountGivens(const SudokuGrid& grid) {
  return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](int d) { return d != 0; }));
}

int Grade::StepsFrom(int type) const {
  int n = 0;
  for (int t = type; t < static_cast<int>(steps.size()); ++t) n += steps[t];
  return n;
}

Grade GradePuzzle(const std::string& code, const SudokuAnswer& answer) {
  Grade grade;
  Sudoku board(code);
  board.AutoCandidate();
  while (!board.IsFull()) {
    // The board is replaced by the state after each step, so the next hint builds on it. On an
    // early return the steps counted so far stay in the grade, which is why callers must look at
    // finished.
    HintPlan plan = game::sudoku::PlanHint(board, answer);
    // Anything but a step means the chain ran dry (or, with full and sound notes,
    // that a step went wrong): either way the puzzle is not finished by hints.
    if (plan.kind != HintPlan::Kind::ShowStep) return grade;
    const int type = plan.step->solutionType;
    ++grade.steps[type];
    grade.hardest = std::max(grade.hardest, type);
    board = plan.step->solvedSudoku;
  }
  grade.finished = true;
  return grade;
}

// Expects a full solution and distinct cells, since each accepted removal lowers the count by one.
// The floor is a limit, not a promise: the result may keep more givens when removals are refused.
SudokuGrid Reduce(const SudokuGrid& solution, const std::vector<int>& cells, int floor, Rng& rng,
                  const std::function<bool(const SudokuGrid&)>& accept) {
  SudokuGrid puzzle = solution;
  std::vector<int> order = cells;
  rng.Shuffle(order);
  int givens = CountGivens(puzzle);
  // One pass is enough for uniqueness: a cell whose removal allows a second solution would still
  // do so with fewer givens. With floor 0, all cells listed and an accept that never refuses, the
  // puzzle ends up minimal.
  for (int cell : order) {
    if (givens <= floor) break;
    const int digit = puzzle[cell];
    puzzle[cell] = 0;
    // Counting stops at 2, as more than one solution is all that matters. The accept test runs
    // second and sees only puzzles with a unique solution.
    if (BruteForce::CountSolutions(puzzle, 2) == 1 && accept(puzzle)) {
      --givens;
    } else {
      puzzle[cell] = digit;
    }
  }
  return puzzle;
}

CellSet BlockSet(int block) { return SetOf(SudokuTool::BlockCells(block)); }
CellSet RowSet(int row) { return SetOf(SudokuTool::RowCells(row)); }
CellSet ColSet(int col) { return SetOf(SudokuTool::ColCells(col)); }

// Repeats both scans until a full round places nothing, since each digit can unlock another. Cells
// outside the open set are never filled, but their digits still count.
void FillOpenSingles(SudokuGrid& g, const CellSet& open) {
  bool placed = true;
  while (placed) {
    placed = false;
    for (int i = 0; i < 81; ++i) {
      if (g[i] != 0 || !open[i]) continue;
      // Bits 1 to 9 not yet seen. If 1 to 8 are seen, only bit 9 is left, the power-of-two test
      // passes and the bit index is the digit. A cell with no candidate stays empty.
      const unsigned free = ~SeenMask(g, i) & 0x3FEu;
      if (free != 0 && (free & (free - 1)) == 0) {
        g[i] = __builtin_ctz(free);
        placed = true;
      }
    }
    for (const auto& unit : SudokuTool::ScanOrder()) {
      const auto& cells = SudokuTool::UnitCells(unit);
      for (int d = 1; d <= 9; ++d) {
        int only = -1, count = 0;
        for (int i : cells) {
          if (g[i] == d) {
            // Marks the digit as already in the unit, so the check for exactly one place fails.
            count = -1;
            break;
          }
          if (g[i] == 0 && (SeenMask(g, i) & (1u << d)) == 0) {
            only = i;
            ++count;
          }
        }
        // Locked cells were counted too, so a digit that could also go into one of them is not
        // placed yet.
        if (count == 1 && open[only]) {
          g[only] = d;
          placed = true;
        }
      }
    }
  }
}

CellSet FirstTutorialCells() {
  return BlockSet(1) | RowSet(1) | ColSet(1) | BlockSet(5) | RowSet(4) | ColSet(4);
}

CellSet SecondTutorialCells() { return BlockSet(1) | BlockSet(2) | BlockSet(3) | BlockSet(4) | BlockSet(7); }

bool FitsFirstTutorial(const SudokuGrid& puzzle, bool everyStepShown) {
  const CellSet empty = EmptyCells(puzzle);
  // An empty cell outside the tutorial area would never be opened, so such a puzzle could not be
  // completed.
  if ((empty & ~FirstTutorialCells()).any()) return false;
  // Every step shows up: each of its units has cells to fill when it opens. Block 5
  // matters most: were it complete before the last step, that step would never open
  // and the row 4 and column 4 cells would stay locked.
  if (everyStepShown && (!HasEmpty(puzzle, BlockSet(1)) || !HasEmpty(puzzle, RowSet(1) & ~BlockSet(1)) ||
                         !HasEmpty(puzzle, ColSet(1) & ~BlockSet(1)) || !HasEmpty(puzzle, BlockSet(5))))
    return false;
  SudokuGrid g = puzzle;
  // The grid carries over from step to step, and each unit must be complete using only its own
  // cells before the next one opens.
  for (const CellSet& step : {BlockSet(1), RowSet(1), ColSet(1)}) {
    FillOpenSingles(g, step);
    if (!IsComplete(g, step)) return false;
  }
  FillOpenSingles(g, BlockSet(5) | RowSet(4) | ColSet(4));
  return IsComplete(g, CellSet().set());
}

bool FitsSecondTutorial(const SudokuGrid& puzzle, bool everyStepShown) {
  const CellSet empty = EmptyCells(puzzle);
  if ((empty & ~SecondTutorialCells()).any()) return false;
  const CellSet late = BlockSet(4) | BlockSet(7);
  if (everyStepShown && (!HasEmpty(puzzle, BlockSet(2)) || !HasEmpty(puzzle, BlockSet(3)) || !HasEmpty(puzzle, late)))
    return false;
  SudokuGrid g = puzzle;
  FillOpenSingles(g, BlockSet(1) | BlockSet(2) | BlockSet(3));
  // Block 1 is open here but not required yet: its gaps may need digits that only appear once
  // blocks 4 and 7 open.
  if (!IsComplete(g, BlockSet(2) | BlockSet(3))) return false;
  FillOpenSingles(g, SecondTutorialCells());
  return IsComplete(g, CellSet().set());
}

}  // namespace sudoku_pack
