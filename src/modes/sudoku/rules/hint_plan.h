#pragma once
#include <memory>
#include <vector>

#include "modes/sudoku/rules/solution.h"
#include "modes/sudoku/rules/sudoku.h"
#include "modes/sudoku/rules/sudoku_level.h"

namespace game::sudoku {

// What one tap of the hint button does; the window shows it (dialogs, markers,
// sounds) and calls the Apply functions below at the right moments.
struct HintPlan {
  enum class Kind {
    Nothing,          // full and correct: nothing shown, nothing charged
    ClearWrong,       // ask, then clear wrongDigits and remove wrongNotes
    FillMissingNotes, // ask, then AutoCandidate on every missingNotes cell
    ShowStep,         // charge, then show step (already applied in its solvedSudoku)
    OfferRandom,      // ask, then FillRandomAnswer
  };
  Kind kind = Kind::Nothing;
  std::vector<int> wrongDigits;  // cells whose digit differs from the answer, index order
  IndexLists wrongNotes;         // cell -> notes that cannot stand once wrongDigits are cleared
  std::vector<int> missingNotes; // empty cells whose notes lack the answer digit
  std::unique_ptr<ISolution> step;
};

std::vector<int> FindWrongDigits(const Sudoku& sudoku, const SudokuAnswer& answer);
// Notes, cell by cell in index order and in note order, for which CanFill is false.
IndexLists FindWrongNotes(const Sudoku& sudoku);
std::vector<int> FindMissingNotes(const Sudoku& sudoku, const SudokuAnswer& answer);

// Decides the hint for the board as the player left it. Wrong notes are judged on the
// board with the wrong digits already cleared, so a note that clashes only with a
// wrong digit is kept.
HintPlan PlanHint(const Sudoku& sudoku, const SudokuAnswer& answer);

void ClearWrongDigits(Sudoku& sudoku, const std::vector<int>& cells);
void RemoveWrongNotes(Sudoku& sudoku, const IndexLists& notes);
void FillMissingNotes(Sudoku& sudoku, const std::vector<int>& cells);

// The random-answer fallback: one empty cell, drawn uniformly (platform::Random), gets
// its answer digit placed directly with FillNum, whatever mode the number pad is in.
// Returns the cell, or -1 when no cell is empty.
int FillRandomAnswer(Sudoku& sudoku, const SudokuAnswer& answer);

}  // namespace game::sudoku
