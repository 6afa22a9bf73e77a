#pragma once
// An exact search of a carved board over (piece cell, painted cells), in the moves the
// hint solver considers: slides that paint at least one new cell. It measures what a
// stage asks of the player and how much the solver has to look at.
#include <cstdint>
#include <vector>

#include "carve.h"

namespace moonie_pack {

struct Analysis {
  bool solvable = false;   // some sequence of painting slides paints everything
  bool withinBudget = false;
  int64_t states = 0;      // distinct (cell, painted) states below the start
  int fewestSlides = 0;    // the shortest painting solution
  // Chance that a player who picks painting slides at random strands the piece where
  // some unpainted cell can no longer be reached at all.
  double strandChance = 0;
  // Stored-solution turns at which another painting slide strands the piece.
  int traps = 0;
  int stops = 0;           // distinct cells a slide can end on, reachable from the start
  // The hint solver's answer when one run of painting slides paints everything: the
  // first such run in its scan order, as board indices (start, then every cell entered).
  std::vector<int> firstSolution;
};

Analysis Analyse(const Board& board, int64_t budget);

}  // namespace moonie_pack
