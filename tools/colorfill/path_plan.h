#pragma once
// Solved boards for the grid path packs: a random Hamiltonian path over the usable cells,
// cut into colours, with the special cells placed from that solution so the solution
// passes every rule they impose.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "modes/colorfill/rules/colorfill_defs.h"

namespace colorfill_pack {

using game::colorfill::ArrowType;
using game::colorfill::ColorType;

struct ColourPath {
  ColorType colour = ColorType::NONE;
  std::vector<int> cells;  // from the pre-filled start to the last cell
};

struct ArrowCell {
  int idx = 0;
  ArrowType dir = ArrowType::UP;
};

struct GuideEntry {
  ColorType colour = ColorType::NONE;
  std::string transition;
};

// A solved level: paths in the order the hints reveal them.
struct Plan {
  int cols = 0, rows = 0;
  std::vector<ColourPath> paths;
  std::vector<int> holes, keys, locks, nums;
  std::vector<ArrowCell> arrows;
  std::vector<GuideEntry> guide;
};

// What one stage asks for.
struct StageSpec {
  int cols = 0, rows = 0;
  int holes = 0;
  int colours = 1;
  int straightArrows = 0, cornerArrows = 0;
  int nums = 0;
  int keys = 0, locks = 0;  // keys on one colour, locks on a later one
  bool keyAndLock = false;  // one colour carries keys before its own locks as well
  bool oneBlackPath = false;
};

// A Hamiltonian path over the board minus `holes` scattered holes, mixed by backbite
// moves; empty when the holes could not be placed. `holeCells` receives the holes.
std::vector<int> RandomPath(int cols, int rows, int holes, std::mt19937_64& rng, std::vector<int>& holeCells);

// The whole plan for one stage; empty `paths` when this draw cannot give the stage asked for.
Plan PlanStage(const StageSpec& spec, std::mt19937_64& rng);

// The arrow the solution passes: straight arrows name the exit, corner arrows the entry
// side and then the exit side. `prev` is -1 for a path's first cell.
ArrowType StraightArrow(int cols, int cell, int next);
bool CornerArrow(int cols, int prev, int cell, int next, ArrowType& out);

}  // namespace colorfill_pack
