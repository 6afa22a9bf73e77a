#pragma once
#include <optional>
#include <vector>

#include "framework/core/position.h"
#include "modes/foldingblocks/rules/foldingblocks_level.h"

// Solving a folding level. A colour's folds only ever add cells, so its shapes are those
// it reaches alone, folding against the holes and the other colours' start cells; and any
// choice of one such shape per colour that covers every board cell exactly once can be
// played, colour after colour. A solution is such a choice.
namespace game::foldingblocks {

struct FoldingBlocksShape {
  std::vector<Position2<int>> cells;  // by column, then row
  std::vector<Direction> folds;       // one way to it from the start cells, in order
  bool operator==(const FoldingBlocksShape&) const = default;
};

// Every shape `color` reaches on a valid level, each once: its start cells first, then in
// the order a depth-first search over UP, DOWN, LEFT, RIGHT finds them. Empty for a
// colour the level lacks or a level that fails ValidateLevel.
std::vector<FoldingBlocksShape> ReachableShapes(const FoldingBlocksLevelData& level, int color);
// The shape of exactly `cells` (in any order), when `color` reaches it.
std::optional<FoldingBlocksShape> FindReachableShape(const FoldingBlocksLevelData& level, int color,
                                                     const std::vector<Position2<int>>& cells);

// One solution, a shape per colour in colour order; none when the level has none.
std::optional<std::vector<FoldingBlocksShape>> Solve(const FoldingBlocksLevelData& level);
// The number of solutions, counting stopped at `limit` (at least 1).
int CountSolutions(const FoldingBlocksLevelData& level, int limit);

}  // namespace game::foldingblocks
