/*
 * Declares five techniques that share one course: Search runs through the digits, and its helpers
 * combine links until one combination removes a note. A true result means that the inherited chain
 * describes the step; false means that nothing was found for this board.
 */
#pragma once
#include "modes/sudoku/rules/solution.h"
#include "modes/sudoku/rules/technique_util.h"

namespace game::sudoku {

// Types 6 to 10: single-digit patterns of strong links (a unit with exactly two cells
// noting the digit).

class XWingSolution : public ISolution {
 public:
  XWingSolution() : ISolution(SolutionType::X_WING, "SUDOKU_S_X_WING", false) {}

 protected:
  bool Search() override;
  // The links are taken in units of kind `lines`, while the notes are removed from units of the
  // other kind.
  bool FindWing(UnitKind lines, int d);
};

// Two parallel links with just one pair of ends lined up.
class SkyscraperSolution : public ISolution {
 public:
  SkyscraperSolution() : ISolution(SolutionType::SKYSCRAPER, "SUDOKU_S_SKYSCRAPER", false) {}

 protected:
  bool Search() override;
  bool FindSkyscraper(UnitKind lines, int d);
  bool CheckSkyscraper(const tech::Link& a, const tech::Link& b, int d);
};

// A row link and a column link joined through a block.
class StringKiteSolution : public ISolution {
 public:
  StringKiteSolution() : ISolution(SolutionType::STRING_KITE, "SUDOKU_S_STRING_KITE_2", false) {}

 protected:
  bool Search() override;
  bool FindStringKite(int d);
  bool CheckStringKite(const tech::Link& row, const tech::Link& col, int d);
};

// A block link joined to a row or column link along a shared line.
class TurbotFishSolution : public ISolution {
 public:
  TurbotFishSolution() : ISolution(SolutionType::TURBOT_FISH, "SUDOKU_S_TURBOT_FISH", false) {}

 protected:
  bool Search() override;
  bool FindTurbotFish(int d);
  bool CheckTurbotFish(const tech::Link& block, const tech::Link& line, int d);
};

// One link plus a block whose notes off p's crossing unit all lie on one line.
class EmptyRectangleSolution : public ISolution {
 public:
  EmptyRectangleSolution() : ISolution(SolutionType::EMPTY_RECTANGLE, "SUDOKU_S_EMPTY_RECTANGLE", false) {}

 protected:
  bool Search() override;
  bool FindRect(UnitKind lines, int d);
  bool CheckRect(UnitKind lines, int p, int q, int d);
};

}  // namespace game::sudoku
