#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modes/moonie/rules/moonie_defs.h"

// The level record and its JSON file, the checks that keep a layout the board cannot be
// built from out of play, and the colour table of the piece's skins.
namespace game::moonie {

struct HintPathInfo {
  int X = 0;
  int Y = 0;
  bool operator==(const HintPathInfo&) const = default;
};

struct MoonieLevelData {
  // W x H cell codes row by row, then W itself.
  std::vector<int> levelData;
  // The stored solution: the start cell, then every cell the piece enters, slide after slide.
  std::vector<HintPathInfo> pathInfo;
  int hintType = 1;
  bool operator==(const MoonieLevelData&) const = default;

  // Structure only (JSON types; a missing key keeps its default, other keys are
  // ignored); nothing when it does not parse, with the reason in `error`. Use
  // ParseLevel for a checked record.
  static std::optional<MoonieLevelData> FromJson(std::string_view text, std::string* error = nullptr);
  // Keys "levelData", "pathInfo", "hintType" in that order.
  std::string ToJson() const;

  // The board's layout: `codes` holds W x H codes row by row.
  static MoonieLevelData FromCells(int width, int height, const std::vector<int>& codes,
                                   const std::vector<MoonieCell>& solution = {});

  // Read as the file says: W is the last element, H = (count - 1) div W; 0 when the
  // record is too short or W is not positive.
  int Width() const;
  int Height() const;
  // The code of (x, y); 0 outside the grid.
  int Code(int x, int y) const;
  int Code(MoonieCell c) const { return Code(c.x, c.y); }
  bool InRange(MoonieCell c) const { return c.x >= 0 && c.y >= 0 && c.x < Width() && c.y < Height(); }
  bool IsWalkable(MoonieCell c) const;  // CAN_WALK or PLAYER_POS
  // The first PLAYER_POS cell in file order, if any.
  std::optional<MoonieCell> Start() const;
  int WalkableCount() const;  // the start cell included

  std::vector<MoonieCell> Solution() const;
  void SetSolution(const std::vector<MoonieCell>& cells);
};

// Largest board side the reader accepts; bigger boards are refused, not clamped.
inline constexpr int kMoonieMaxSide = 64;
inline constexpr int kMoonieMinSide = 3;

// Empty when a board can be built from the layout; otherwise the first fault: W and H
// at least 3 (and at most kMoonieMaxSide), the cell count a multiple of W, only the
// codes 1, 2 and 9, exactly one start, walls on the whole outer ring.
std::string ValidateLayout(const MoonieLevelData& level);
// Empty when the stored solution can be replayed on a valid layout: every cell on the
// grid, the first one the start, each next one an orthogonal neighbour, every one
// walkable. An empty list passes (hints then show nothing).
std::string CheckSolution(const MoonieLevelData& level);

// A checked record, or the reason it was refused.
struct MoonieParsed {
  std::optional<MoonieLevelData> value;
  std::string error;    // why it was refused (value empty)
  std::string warning;  // why its stored solution was dropped (value kept, pathInfo emptied)
  explicit operator bool() const { return value.has_value(); }
};

// Read and check; never logs. A bad layout refuses the level; a bad stored solution
// only empties pathInfo.
MoonieParsed ParseLevel(std::string_view text);

// "bundle/Moonie/" + (mode + 1) + "_" + stage.
std::string LevelPath(int mode, int stage);
// Loads a packaged level through the resource store. A missing file is logged by the
// store; a refused one logs one Error line naming it and the reason and comes back as
// missing; a dropped solution logs a Warning and the level is kept without it.
std::optional<MoonieLevelData> LoadLevel(int mode, int stage);
std::optional<MoonieLevelData> LoadLevelAt(const std::string& path);

// ---- colour table ----

struct MoonieColor {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const MoonieColor&) const = default;
};

inline constexpr const char* kMoonieColorPath = "bundle/Moonie/AllColor";
// The piece has five skins; the table must hold at least this many colours.
inline constexpr int kMoonieSkinCount = 5;
// An unpainted walkable cell.
inline constexpr MoonieColor kMoonieUnpainted{213, 211, 204, 255};

// The built-in skins, used when the table cannot give five.
std::vector<MoonieColor> DefaultColors();

// One colour per non-empty line, in file order: fields 1 to 4 are red, green, blue and
// alpha (field 0 is not read). A line with fewer than five fields or a field that is
// not an integer 0..255 is skipped and named in `warnings`.
std::vector<MoonieColor> ParseColorTable(std::string_view text, std::vector<std::string>* warnings = nullptr);

// Clears `table` and fills it from `text` (nothing when the asset is missing); malformed
// lines are logged as Warnings. Fewer than five colours left: a Warning, and the table
// becomes DefaultColors(). Returns true when the file's own colours are used.
bool FillColorTable(std::vector<MoonieColor>& table, const std::optional<std::string>& text);
// FillColorTable from the packaged kMoonieColorPath.
bool LoadColorTable(std::vector<MoonieColor>& table);

}  // namespace game::moonie
