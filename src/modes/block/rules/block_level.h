#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/block/rules/block_defs.h"

// The Block level record and its JSON file, the checks that keep a level the board
// cannot be built from out of play, and the loader of the packaged levels.
namespace game::block {

struct BlockShapeData {
  int width = 0;   // columns of the piece's box
  int height = 0;  // lines of the piece's box
  // width x height entries row by row from the top-left: 1 covered, 0 empty.
  std::vector<int> lstGrid;
  // Map index of the box's top-left cell in the answer.
  int tipPos = 0;
  bool operator==(const BlockShapeData&) const = default;

  int CoveredCount() const;
};

struct BlockLevelData {
  BlockLevelType levelType = BlockLevelType::Rect;
  int mapWidth = 0;
  int mapHeight = 0;
  // mapWidth x mapHeight BlockMapGridState codes in map-index order (top line first).
  std::vector<int> lstMapGrid;
  std::vector<BlockShapeData> lstShape;  // tray order
  bool operator==(const BlockLevelData&) const = default;

  // Structure only (JSON types; a missing number reads as 0 and a missing list as
  // empty, other keys are ignored); nothing when it does not parse, with the reason in
  // `error`. Use ParseLevel for a checked record.
  static std::optional<BlockLevelData> FromJson(std::string_view text, std::string* error = nullptr);
  // Keys in the file's order: levelType, mapWidth, mapHeight, lstMapGrid, lstShape
  // (each piece: width, height, lstGrid, tipPos).
  std::string ToJson() const;

  int CanPlaceCount() const;  // cells of the target figure
};

// Largest board or piece side the reader accepts; bigger ones are refused, not clamped.
inline constexpr int kBlockMaxSide = 64;

// Empty when the board and its pieces can be built; otherwise the first fault: a
// rectangular level (hexagonal boards are not built), sides 1..kBlockMaxSide, grids of
// width x height entries holding only 0 and 1, 1..MAX_SHAPE_COUNT pieces, each covering
// at least one cell, with its tipPos on the map and the piece inside the map there.
std::string ValidateLevel(const BlockLevelData& level);

// A checked record, or the reason it was refused.
struct BlockParsed {
  std::optional<BlockLevelData> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};
// Read and check; never logs.
BlockParsed ParseLevel(std::string_view text);

// Reads and writes the level files. `mode` is the tier plus one, `level` the stage.
class BlockIOManager {
 public:
  using LevelCallback = std::function<void(std::optional<BlockLevelData>)>;
  static BlockIOManager& inst();

  // "bundle/Block/" + mode + "_" + level
  static std::string LevelPath(int mode, int level);
  // The packaged level through the resource store. A missing file is logged by the
  // store; a refused one logs one Error line naming it and the reason and comes back
  // as missing. The callback runs once, before the call returns.
  void LoadLevelData(int mode, int level, const LevelCallback& callback) const;
  std::optional<BlockLevelData> LoadLevelData(int mode, int level) const;
  static std::optional<BlockLevelData> LoadLevelAt(const std::string& path);

  // The developer's writer: <root>/bundle/Block/<mode>_<level>.json, the folder made
  // when missing, never half a file. Empty on success, else the reason.
  static constexpr const char* kDefaultSaveRoot = "Assets/Resources";
  static std::filesystem::path LevelFile(const std::filesystem::path& root, int mode, int level);
  std::string SaveLevelData(int mode, int level, const BlockLevelData& levelData,
                            const std::filesystem::path& root = kDefaultSaveRoot) const;
};

}  // namespace game::block
