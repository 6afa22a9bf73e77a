#pragma once
#include <memory>
#include <vector>

#include "modes/sudoku/rules/solution.h"

namespace game::sudoku {

// Runs the techniques in id order and keeps the first step found (or, with solveAll,
// the steps until the board is full or nothing applies).
class Solver {
 public:
  std::vector<std::unique_ptr<ISolution>> lstSolution;

  bool Solve(const Sudoku& sudoku, bool solveAll, bool autoCandidate);
  // Types 1 to 3 on the player's notes as they stand, without reading notes.
  bool TryIntuitionSolve(const Sudoku& sudoku);
  // Makes the technique of `solutionType` and runs it on `sudoku`; an unknown type is
  // logged, leaves `solution` empty and counts as not found.
  static bool TrySolve(const Sudoku& sudoku, int solutionType, std::unique_ptr<ISolution>& solution,
                       bool isIntuition);
  static std::unique_ptr<ISolution> MakeSolution(int solutionType, bool isIntuition);

  const Sudoku& rawSudoku() const { return rawSudoku_; }

 private:
  void RunChain(const Sudoku& start, bool isIntuition);

  bool _solveAll = false;
  Sudoku rawSudoku_;
};

}  // namespace game::sudoku
