/*
 * Chooses the next hint for a board and carries out the changes a hint can ask for. PlanHint
 * leaves the board as it is and tries its cases in a fixed order: wrong digits or notes, an
 * intuition step, missing notes, a full solve and last a random answer. The remaining functions
 * apply the lists from the plan to the board.
 */
#include "modes/sudoku/rules/hint_plan.h"

#include "modes/sudoku/rules/solver.h"
#include "platform/core/random.h"

namespace game::sudoku {

std::vector<int> FindWrongDigits(const Sudoku& sudoku, const SudokuAnswer& answer) {
  std::vector<int> out;
  for (const SudokuNode& n : sudoku.nodes())
    if (n.num != 0 && n.num != answer[n.index]) out.push_back(n.index);
  return out;
}

IndexLists FindWrongNotes(const Sudoku& sudoku) {
  IndexLists out;
  for (const SudokuNode& n : sudoku.nodes())
    for (int c : n.lstCandidate)
      if (!sudoku.CanFill(n.index, c)) out.Add(n.index, c);
  return out;
}

std::vector<int> FindMissingNotes(const Sudoku& sudoku, const SudokuAnswer& answer) {
  std::vector<int> out;
  for (const SudokuNode& n : sudoku.nodes())
    if (n.num == 0 && !n.lstCandidate.Contains(answer[n.index])) out.push_back(n.index);
  return out;
}

HintPlan PlanHint(const Sudoku& sudoku, const SudokuAnswer& answer) {
  HintPlan plan;
  if (!sudoku.HasCells()) return plan;
  plan.wrongDigits = FindWrongDigits(sudoku, answer);
  // A full board that has wrong digits must go on, so that it ends as ClearWrong.
  if (plan.wrongDigits.empty() && sudoku.IsFull()) return plan;

  Sudoku cleaned = sudoku;
  ClearWrongDigits(cleaned, plan.wrongDigits);
  plan.wrongNotes = FindWrongNotes(cleaned);
  if (!plan.wrongDigits.empty() || !plan.wrongNotes.empty()) {
    plan.kind = HintPlan::Kind::ClearWrong;
    return plan;
  }

  Solver solver;
  if (!solver.TryIntuitionSolve(sudoku)) {
    // This has to come before Solve: the note techniques take a digit that is absent from the
    // notes as ruled out, so a missing answer digit would mislead them.
    plan.missingNotes = FindMissingNotes(sudoku, answer);
    if (!plan.missingNotes.empty()) {
      plan.kind = HintPlan::Kind::FillMissingNotes;
      return plan;
    }
    if (!solver.Solve(sudoku, false, false)) {
      plan.kind = HintPlan::Kind::OfferRandom;
      return plan;
    }
  }
  plan.kind = HintPlan::Kind::ShowStep;
  // back() needs a non-empty list, so this relies on either solver call leaving a step behind when
  // it returns true.
  plan.step = std::move(solver.lstSolution.back());
  return plan;
}

void ClearWrongDigits(Sudoku& sudoku, const std::vector<int>& cells) {
  for (int i : cells) sudoku.ClearNode(i);
}

void RemoveWrongNotes(Sudoku& sudoku, const IndexLists& notes) {
  for (const auto& [cell, digits] : notes.entries())
    for (int d : digits) sudoku.RemoveCandidate(cell, d);
}

void FillMissingNotes(Sudoku& sudoku, const std::vector<int>& cells) {
  for (int i : cells) sudoku.AutoCandidate(i);
}

int FillRandomAnswer(Sudoku& sudoku, const SudokuAnswer& answer) {
  std::vector<int> empty;
  for (const SudokuNode& n : sudoku.nodes())
    if (n.num == 0) empty.push_back(n.index);
  if (empty.empty()) return -1;
  // Relies on Range leaving out its upper bound: three empty cells must give an index from 0 to 2.
  const int cell = empty[platform::Random::Range(0, static_cast<int>(empty.size()))];
  sudoku.FillNum(cell, answer[cell]);
  return cell;
}

}  // namespace game::sudoku
