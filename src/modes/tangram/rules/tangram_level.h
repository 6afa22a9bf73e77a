#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/lobby_defs.h"
#include "platform/geometry/geometry.h"

// The level record of the three polygon sets, its JSON file, the checks that keep a
// level the rules cannot play out of play, and the packaged folders by game.
namespace game::tangram {

// A polygon as the files hold it: its vertices and a stamp the files carry along.
struct TangramPolygon {
  geom::Polygon vertices;
  int64_t Timestamp = 0;
  bool operator==(const TangramPolygon&) const = default;
};

struct TangramLevelData {
  int mode = 1;  // tier + 1
  int level = 1;
  int lineCount = 10;
  int columnCount = 10;
  std::optional<TangramPolygon> canPlaceContainer;
  std::optional<std::vector<geom::Point>> basePoint;
  // The pieces in tray order, each in its own coordinates with its bounds at (0, 0).
  std::vector<TangramPolygon> lstPolygon;
  // Per piece, the offset of its bounds' top-left corner in the answer.
  std::vector<geom::Point> lstStandardPos;
  // Tutorial levels: per guide step, a transition of the play frame.
  std::optional<std::vector<std::string>> lstGuideTransition;
  bool operator==(const TangramLevelData&) const = default;

  // Structure only (a missing or null field keeps its default, other fields are
  // ignored); nothing when it does not parse, with the reason in `error`. Use
  // ParseLevel for a checked record.
  static std::optional<TangramLevelData> FromJson(std::string_view text, std::string* error = nullptr);
  // The fields in the order above; fields that hold none are left out.
  std::string ToJson() const;
  void Dispose();

  int ShapeCount() const { return static_cast<int>(lstPolygon.size()); }
  bool IsGuideLevel() const { return lstGuideTransition && !lstGuideTransition->empty(); }
  // Piece `index` moved to its answer, in board coordinates (empty for a bad index).
  geom::Polygon AnswerPolygon(int index) const;
};

// Bounds the reader accepts; anything beyond is refused, not clamped.
inline constexpr int kTangramMaxSide = 64;
inline constexpr int kTangramMaxVertices = 256;
inline constexpr int kTangramMaxBasePoints = (kTangramMaxSide + 1) * (kTangramMaxSide + 1);
inline constexpr double kTangramMaxCoordinate = 256;  // four of the largest boards

// Empty when the rules can play the level; otherwise the first fault.
std::string ValidateLevel(const TangramLevelData& level);

struct TangramParsed {
  std::optional<TangramLevelData> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};
// Read and check; never logs.
TangramParsed ParseLevel(std::string_view text);

class TangramIOManager {
 public:
  using Callback = std::function<void(std::optional<TangramLevelData>)>;
  static TangramIOManager& inst();

  // "bundle/TangramClassic/", "bundle/TangramShapes/", or "bundle/Tangram/" for any other game.
  static std::string LevelFolder(GameName gameName);
  // Folder + mode + "_" + level, `mode` being the tier + 1.
  static std::string LevelPath(GameName gameName, int mode, int level);

  // Calls `callback` once, before returning, with the packaged level or nothing. A
  // missing file is logged by the resource store; a refused one logs one Error line
  // naming it and the reason and is handed on as missing.
  void LoadLevelData(GameName gameName, int mode, int level, const Callback& callback);
  std::optional<TangramLevelData> LoadLevelData(GameName gameName, int mode, int level);

  // The editor's target under its own folder `root`: root + "/" + LevelFolder(gameName).
  static std::filesystem::path SaveFolder(const std::filesystem::path& root, GameName gameName);
  // Writes the level as SaveFolder + mode + "_" + level + ".json", replacing a file of
  // that name whole. The folder must exist. Empty when written, else why not.
  std::string SaveLevelData(const std::filesystem::path& root, GameName gameName, const TangramLevelData& levelData);
};

}  // namespace game::tangram
