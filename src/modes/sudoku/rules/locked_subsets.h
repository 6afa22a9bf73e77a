#pragma once
#include <vector>

#include "modes/sudoku/rules/solution.h"

namespace game::sudoku {

struct LockedCandidates {
  int type = 0;
  int candidate = 0;
  int block = 0, row = 0, col = 0;  // shared by all pattern cells, 0 when not
  std::vector<int> lstIndex;
};

// Type 4: pointing (searched in blocks) and claiming (searched in rows and columns).
class LockedCandidatesSolution : public ISolution {
 public:
  static constexpr int TYPE_1 = 1;
  static constexpr int TYPE_2 = 2;
  LockedCandidatesSolution() : ISolution(SolutionType::LOCKED_CANDIDATES, "", false) {}

 protected:
  bool Search() override;
  bool CheckCandidates(Unit unit, int d, LockedCandidates& out) const;
  bool HandleLockedCandidates(const LockedCandidates& lc);
};

struct Subsets {
  bool isHidden = false;
  std::vector<int> lstIndex;
  std::vector<int> lstCandidate;
};

// Type 5: naked and hidden pairs, triples and quadruples.
class SubsetsSolution : public ISolution {
 public:
  SubsetsSolution() : ISolution(SolutionType::SUBSETS, "", false) {}

 protected:
  bool Search() override;
  bool CheckSubsets(Unit unit);
  bool FindSubsets(Unit unit, const std::vector<int>& digits, Subsets& out) const;
  bool HandleSubsets(const Subsets& subset);
};

}  // namespace game::sudoku
