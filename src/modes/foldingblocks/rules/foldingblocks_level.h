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

// Largest board side a level may have; a bigger one is refused, not clamped.
inline constexpr int kFoldingBlocksMaxSide = 64;

// Reads the level JSON (unknown keys ignored; a missing key keeps its default). None,
// with the reason, when the text is not a JSON object or a key has the wrong type
// (numbers must be integer tokens); the values are not checked here.
std::optional<FoldingBlocksLevelData> ParseLevel(std::string_view text, std::string* reason = nullptr);
// The file's format: keys width, height, lstStartGrids, lstTipGrids and, on a guide
// level, lstGuideData. ParseLevel reads it back equal.
std::string WriteLevel(const FoldingBlocksLevelData& level);
// Whether the level can be played: sizes 1..kFoldingBlocksMaxSide, at least one colour,
// every position inside the board and named once, as many tip lists as start lists, a
// start cell per colour, no more colours than BLOCK_COLOR_COUNT, guide colours of the
// level and guide directions UP..RIGHT.
bool ValidateLevel(const FoldingBlocksLevelData& level, std::string* reason = nullptr);

// "bundle/FoldingBlocks/" + (mode + 1) + "_" + stage.
std::string LevelPath(int mode, int stage);
// Reads and checks a packaged level. A missing file is logged by the resource store; a
// refused one logs one Error line naming it and the reason; both come back as none.
std::optional<FoldingBlocksLevelData> LoadLevelAt(const std::string& path);
std::optional<FoldingBlocksLevelData> LoadLevel(int mode, int stage);

}  // namespace game::foldingblocks
