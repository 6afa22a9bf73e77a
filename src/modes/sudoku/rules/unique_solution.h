#pragma once
#include <vector>

#include "modes/sudoku/rules/solution.h"

namespace game::sudoku {

struct UniqueType {
  static constexpr int TYPE_NONE = 0;
  static constexpr int TYPE_1 = 1;
  static constexpr int TYPE_2 = 2;
  static constexpr int TYPE_3 = 3;
  static constexpr int TYPE_4 = 4;
};

// Type 14: unique rectangles, types 1 to 4. X and Y are the floor cells (notes exactly
// {a, b}); C1 and C2 the roof cells on the other line, C1 beside X.
class UniqueSolution : public ISolution {
 public:
  UniqueSolution() : ISolution(SolutionType::UNIQUE, "", false) {}
  int uniqueType = UniqueType::TYPE_NONE;

 protected:
  struct Rect {
    int x, y, c1, c2, a, b;
  };
  bool Search() override;
  bool FindUnique(int x, int y, int a, int b);
  bool CheckUnique(const Rect& r);
  bool FindUniqueType1(const Rect& r);
  bool FindUniqueType23(const Rect& r);
  bool FindUniqueType4(const Rect& r);
  bool CheckSubsets(SolutionChain& found, const Rect& r, Unit unit, const std::vector<int>& extra) const;
  bool FindSubsets(const Rect& r, Unit unit, const std::vector<int>& digits, std::vector<int>& cells) const;
  bool HandleSubsets(SolutionChain& found, const std::vector<int>& cells, const std::vector<int>& digits) const;
  bool HandleLockedCandidates(SolutionChain& found, const Rect& r, Unit unit) const;
  bool Finish(SolutionChain&& found, int type);
};

}  // namespace game::sudoku
