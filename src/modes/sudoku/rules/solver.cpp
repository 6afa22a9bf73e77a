/*
 * Drives the techniques over a board and collects the steps they find. Both entry points store the
 * board, empty the step list and hand over to RunChain, which tries types in rising order and
 * keeps the first success. When all steps are wanted, each solved board becomes the input of the
 * next round, so the list reads as a path from the start to the last board reached.
 */
#include "modes/sudoku/rules/solver.h"

#include "modes/sudoku/rules/fish_solutions.h"
#include "modes/sudoku/rules/locked_subsets.h"
#include "modes/sudoku/rules/single_solutions.h"
#include "modes/sudoku/rules/unique_solution.h"
#include "modes/sudoku/rules/wing_solutions.h"
#include "platform/core/log.h"

namespace game::sudoku {

std::unique_ptr<ISolution> Solver::MakeSolution(int type, bool isIntuition) {
  switch (type) {
    case SolutionType::FULL_HOUSE: return std::make_unique<FullHouseSolution>();
    case SolutionType::NAKED_SINGLE: return std::make_unique<NakedSingleSolution>(isIntuition);
    case SolutionType::HIDDEN_SINGLE: return std::make_unique<HiddenSingleSolution>(isIntuition);
    case SolutionType::LOCKED_CANDIDATES: return std::make_unique<LockedCandidatesSolution>();
    case SolutionType::SUBSETS: return std::make_unique<SubsetsSolution>();
    case SolutionType::X_WING: return std::make_unique<XWingSolution>();
    case SolutionType::SKYSCRAPER: return std::make_unique<SkyscraperSolution>();
    case SolutionType::STRING_KITE: return std::make_unique<StringKiteSolution>();
    case SolutionType::TURBOT_FISH: return std::make_unique<TurbotFishSolution>();
    case SolutionType::EMPTY_RECTANGLE: return std::make_unique<EmptyRectangleSolution>();
    case SolutionType::W_WING: return std::make_unique<WWingSolution>();
    case SolutionType::XY_WING: return std::make_unique<XYWingSolution>();
    case SolutionType::XYZ_WING: return std::make_unique<XYZWingSolution>();
    case SolutionType::UNIQUE: return std::make_unique<UniqueSolution>();
    default: return nullptr;
  }
}

bool Solver::TrySolve(const Sudoku& sudoku, int type, std::unique_ptr<ISolution>& solution, bool isIntuition) {
  solution = MakeSolution(type, isIntuition);
  // The pointer has to be tested before the call below, as an unknown type yields null.
  if (!solution) {
    platform::Log::Error("@Solver un handle solution type!" + std::to_string(type));
    return false;
  }
  return solution->Solve(sudoku);
}

bool Solver::Solve(const Sudoku& sudoku, bool solveAll, bool autoCandidate) {
  rawSudoku_ = sudoku;
  // Replaces the notes in the solver's own copy, so the caller's board keeps its notes.
  if (autoCandidate) rawSudoku_.AutoCandidate();
  _solveAll = solveAll;
  lstSolution.clear();
  RunChain(rawSudoku_, false);
  // With solveAll, true means the last board is full. A false result can still leave usable steps
  // in lstSolution.
  if (_solveAll && !lstSolution.empty()) return lstSolution.back()->solvedSudoku.IsFull();
  return !lstSolution.empty();
}

bool Solver::TryIntuitionSolve(const Sudoku& sudoku) {
  rawSudoku_ = sudoku;
  // Limits RunChain to one step, even after an earlier solve-all run.
  _solveAll = false;
  lstSolution.clear();
  RunChain(rawSudoku_, true);
  return !lstSolution.empty();
}

void Solver::RunChain(const Sudoku& start, bool isIntuition) {
  // Each step places a digit or removes a note, so the solve-all loop ends.
  const Sudoku* board = &start;
  while (true) {
    const int last = isIntuition ? SolutionType::HIDDEN_SINGLE : SolutionType::MAX;
    std::unique_ptr<ISolution> step;
    // Starts again at type 1 after every step, so a harder technique runs only when all the easier
    // ones fail on the current board.
    for (int type = 1; type <= last; ++type) {
      std::unique_ptr<ISolution> tried;
      if (TrySolve(*board, type, tried, isIntuition)) {
        step = std::move(tried);
        break;
      }
    }
    // A board without cells ends here in the first round, because every technique refuses it.
    if (!step) return;
    lstSolution.push_back(std::move(step));
    if (!_solveAll || lstSolution.back()->solvedSudoku.IsFull()) return;
    // This pointer survives growth of lstSolution: the vector moves the unique_ptrs, not the
    // solutions they own.
    board = &lstSolution.back()->solvedSudoku;
  }
}

}  // namespace game::sudoku
