#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/position.h"
#include "modes/foldingblocks/rules/foldingblocks_defs.h"

// A folding level as its file holds it, and the checks a level must pass before play.
namespace game::foldingblocks {

// One forced move of a tutorial level.
struct FoldingBlocksGuideData {
  int guideColor = 0;
  Direction guideDirection = Direction::NONE;
  bool operator==(const FoldingBlocksGuideData&) const = default;
};

// Cells by column x (0 = left) and row y (0 = bottom). One start list and one tip list
// per colour, colour = list index; every board cell is named exactly once among them,
// every other cell of the width x height rectangle is a hole.
struct FoldingBlocksLevelData {
  int width = 0;
  int height = 0;
  std::vector<std::vector<Position2<int>>> lstStartGrids;
  std::vector<std::vector<Position2<int>>> lstTipGrids;
  std::vector<FoldingBlocksGuideData> lstGuideData;  // empty: not a guide level
  bool operator==(const FoldingBlocksLevelData&) const = default;
};

// Reads the level JSON (unknown keys ignored). None, with the reason, when the text is
// not JSON or a key has the wrong type; the values are not checked here.
std::optional<FoldingBlocksLevelData> ParseLevel(std::string_view text, std::string* reason = nullptr);
// The file's format; ParseLevel reads it back equal.
std::string WriteLevel(const FoldingBlocksLevelData& level);
// Whether the level can be played: sizes >= 1, every position inside the board and named
// once, as many tip lists as start lists, a start cell per colour, no more colours than
// BLOCK_COLOR_COUNT, guide colours of the level and guide directions UP..RIGHT.
bool ValidateLevel(const FoldingBlocksLevelData& level, std::string* reason = nullptr);

}  // namespace game::foldingblocks
