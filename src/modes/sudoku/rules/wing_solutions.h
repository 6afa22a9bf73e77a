#pragma once
#include "modes/sudoku/rules/solution.h"
#include "modes/sudoku/rules/technique_util.h"

namespace game::sudoku {

// Type 11: two {d, e} cells joined by a strong link of d in a row or column.
class WWingSolution : public ISolution {
 public:
  WWingSolution() : ISolution(SolutionType::W_WING, "SUDOKU_S_W_WING", false) {}

 protected:
  bool Search() override;
  bool FindWing(UnitKind lines, int d);
  bool CheckWing(const tech::Link& link, int d);
  bool HandleWing(const tech::Link& link, int w1, int w2, int d, int e);
};

// Type 12: a bivalue pivot with two bivalue wings.
class XYWingSolution : public ISolution {
 public:
  XYWingSolution() : ISolution(SolutionType::XY_WING, "SUDOKU_S_XY_WING", false) {}

 protected:
  bool Search() override;
  bool FindXYWing(int p, int a, int b);
};

// Type 13: a trivalue pivot with two bivalue wings, one of them in its block.
class XYZWingSolution : public ISolution {
 public:
  XYZWingSolution() : ISolution(SolutionType::XYZ_WING, "SUDOKU_S_XYZ_WING", false) {}

 protected:
  bool Search() override;
  bool FindXYZWing(int p, int a, int b);
};

}  // namespace game::sudoku
