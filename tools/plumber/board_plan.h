#pragma once
// Solved Plumber boards for the level pack: water routes from sources to sinks
// (blend sinks fed by two primaries that meet in a T-piece), crossings and double
// elbows where routes meet, and side branches ("decoys") hanging off the routes.
// Every pipe of a planned board carries water, and routes of different sources
// never touch, so the board is solved exactly as planned.
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "modes/plumber/rules/plumber_defs.h"

namespace plumber_pack {

using game::plumber::PipeColor;
using game::plumber::PipeType;

// Open exits as bits: 1 << PlumberDirection (UP 1, RIGHT 2, DOWN 4, LEFT 8).
int ExitBit(int direction);
// The exits of a pipe turned clockwise by `quarters` quarter turns.
int TurnMask(int mask, int quarters);
// The exits of a pipe kind at rotation 0.
int BaseMask(PipeType type);
// The rotation (0, 90, 180 or 270) that gives `type` the exits `mask`; -1 when none does.
int RotationFor(PipeType type, int mask);

struct PipePlan {
  PipeType type = PipeType::DEFAULT;
  PipeColor color = PipeColor::WHITE;  // sources and sinks only
  int mask = 0;                        // exits in the solved board
  int group = 0;                       // the water network it belongs to
};

struct BoardPlan {
  int length = 0;
  std::vector<std::vector<PipePlan>> cells;  // length² cells of zero, one or two pipes
  int sources = 0, sinks = 0, blendSinks = 0, crosses = 0, doubleElbows = 0, decoys = 0;
};

// What one stage asks of the planner.
struct LevelSpec {
  int length = 5;
  int flows = 1;        // water networks, blends included
  int blends = 0;       // of them: two primaries meeting before a blend sink
  double fill = 0;      // share of the cells left empty by the routes that decoys take
  bool crosses = false;
  bool doubleElbows = false;
  int minRoute = 2, maxRoute = 8;  // ordinary cells per route
};

// A solved board meeting the level's wishes, or nothing when the random choices led nowhere (the
// caller tries again with the generator as it now stands).
std::optional<BoardPlan> PlanBoard(const LevelSpec& spec, std::mt19937_64& rng);

// The first stage: one red source at cell 10 and its sink at 14 on a 5 × 5 board,
// joined by the three straights of the guide's cells.
BoardPlan GuidePlan();

}  // namespace plumber_pack
