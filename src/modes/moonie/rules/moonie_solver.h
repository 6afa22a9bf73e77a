#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modes/moonie/rules/moonie_defs.h"
#include "modes/moonie/rules/moonie_level.h"

// The hint path finder: a sequence of slides from the start that paints every walkable
// cell, as the list of cells the piece visits (a level's stored solution).
//
// Its result is defined by an exhaustive search: of all sequences of slides that each
// cross a cell not painted before and end where no slide paints anything new, the first
// (branching down, up, right, left) that paints everything, else the first that paints
// the most; then, while cells are left, the shortest route of slides (each crossing a
// cell not yet on the route) to the first leftover cell in column order, later always
// to the last one left. Here the same result comes from a memoised search.
namespace game::moonie {

// The solver's view of a board, indexed y * width + x.
struct MoonieSolverGrid {
  int width = 0, height = 0;
  std::vector<int> type;       // 1 wall, 2 walkable (the start included); anything else is neither
  std::vector<char> painted;   // cells painted before the run (the editor paints none)
  MoonieCell start;

  static MoonieSolverGrid FromLevel(const MoonieLevelData& level);
  int Type(MoonieCell c) const;
  bool IsWalkable(MoonieCell c) const { return Type(c) == 2; }
  bool IsPainted(MoonieCell c) const;
  int WalkableCount() const;  // the start included
};

// Empty when the solver can run on the grid: sizes at least 3, the type and painted
// lists as long as the grid, no walkable cell on the outer ring, a walkable start.
std::string ValidateSolverGrid(const MoonieSolverGrid& grid);

struct MoonieSolveOptions {
  // The route search takes a route only when it is shorter than this many entries;
  // when none is, the first route found is taken (the editor's 100, the other copies 1000).
  int shortestRouteStart = 100;
};

struct MoonieSolveResult {
  bool solved = false;
  // The visited cells, the start first; on failure the cells collected up to then.
  std::vector<MoonieCell> path;
  // The leftover cell no route reaches (the editor marks it); empty unless that failed.
  std::optional<MoonieCell> unreachable;
  std::string error;       // the grid could not be searched (ValidateSolverGrid)
  int leafCount = 0;       // cells the first phase's sequence paints
  int routes = 0;          // routes appended after it
  int64_t states = 0;      // search states visited, for the benchmark
};

MoonieSolveResult FindPath(const MoonieSolverGrid& grid, const MoonieSolveOptions& options = {});
// On the level's layout with no cell painted, as the editor runs it.
MoonieSolveResult FindPath(const MoonieLevelData& level, const MoonieSolveOptions& options = {});

}  // namespace game::moonie
