#pragma once
#include "modes/sudoku/rules/solution.h"

namespace game::sudoku {

// Type 1: a unit with one empty cell left. Never reads notes.
class FullHouseSolution : public ISolution {
 public:
  FullHouseSolution() : ISolution(SolutionType::FULL_HOUSE, "SUDOKU_S_FULL_HOUSE", true) {}

 protected:
  bool Search() override;
};

// Type 2: a cell that takes one digit only. With isIntuition only the digits on the
// board are looked at; otherwise the notes are searched when that finds nothing.
class NakedSingleSolution : public ISolution {
 public:
  explicit NakedSingleSolution(bool isIntuition)
      : ISolution(SolutionType::NAKED_SINGLE, "SUDOKU_S_NAKED_SINGLE", true), isIntuition(isIntuition) {}
  bool isIntuition;

 protected:
  bool Search() override;
  bool IntuitionSolve();
  bool CandidateSolve();
};

// Type 3: a digit that fits one cell only of a unit.
class HiddenSingleSolution : public ISolution {
 public:
  explicit HiddenSingleSolution(bool isIntuition)
      : ISolution(SolutionType::HIDDEN_SINGLE, "SUDOKU_S_HIDDEN_SINGLE", true), isIntuition(isIntuition) {}
  bool isIntuition;

 protected:
  bool Search() override;
  bool IntuitionSolve();
  bool CandidateSolve();
  void HandleExcludeNumNodes(Unit unit, int target, int d);
};

}  // namespace game::sudoku
