/*
 * Turns the JSON text of a Tangram level into a TangramLevelData and back, and loads and saves
 * levels by game, mode and number. Text passes two gates in a fixed order: FromJson checks that
 * the JSON has the expected types, then ValidateLevel checks sizes, ranges and counts, and
 * ParseLevel hands out a level only after both. Faults travel as strings, where empty means none,
 * and the first one found ends the work. Loading goes through ParseLevel, while saving writes the
 * text of ToJson under the file name that loading looks for.
 */
#include "modes/tangram/rules/tangram_level.h"

#include <climits>
#include <cmath>
#include <system_error>

#include "modes/tangram/rules/tangram_defs.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::tangram {

using platform::Json;

namespace {

// ---- reading ----

// Collects the first fault while the reader walks the file.
struct Reader {
  std::string error;

  // Keeps the first message and returns false, so a reading method can report and leave in one
  // statement.
  bool Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }

  // Only a JSON integer passes: 6 is taken, 6.0 is refused. On failure out keeps its old value.
  bool Int(const Json& v, int& out, const std::string& what) {
    if (!v.is_number_integer()) return Fail(what + " is not an integer");
    const std::optional<int> n = platform::JsonIntValue(v);
    if (!n) return Fail(what + " is out of range");
    out = *n;
    return true;
  }

  bool Int64(const Json& v, int64_t& out, const std::string& what) {
    if (!v.is_number_integer()) return Fail(what + " is not an integer");
    const std::optional<int64_t> n = platform::JsonInt64Value(v);
    if (!n) return Fail(what + " is out of range");
    out = *n;
    return true;
  }

  // The key is required here, unlike the root fields fetched with Field. A whole number such as 2
  // is accepted and converted to double.
  bool Number(const Json& obj, const char* key, double& out, const std::string& what) {
    const Json* v = platform::JsonMember(obj, key);
    if (!v) return Fail(what + " lacks \"" + key + "\"");
    if (!v->is_number()) return Fail(what + "'s \"" + key + "\" is not a number");
    out = v->get<double>();
    return true;
  }

  bool Point(const Json& v, geom::Point& out, const std::string& what) {
    if (!v.is_object()) return Fail(what + " is not an object");
    return Number(v, "x", out.x, what) && Number(v, "y", out.y, what);
  }

  // Replaces the contents of out; after a failure it holds the points read before the bad one.
  // Each level of the walk extends the path in what, so a fault reads like
  // "lstPolygon"[2].vertices[0] lacks "y".
  bool Points(const Json& v, std::vector<geom::Point>& out, const std::string& what) {
    if (!v.is_array()) return Fail(what + " is not an array");
    out.clear();
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      geom::Point p;
      if (!Point(v[i], p, what + "[" + std::to_string(i) + "]")) return false;
      out.push_back(p);
    }
    return true;
  }

  // Both members may be missing or null. A polygon without vertices therefore reads as an empty
  // list and is refused later, by CheckPolygon.
  bool Polygon(const Json& v, TangramPolygon& out, const std::string& what) {
    if (!v.is_object()) return Fail(what + " is not an object");
    if (const Json* vertices = platform::JsonMember(v, "vertices"); vertices && !vertices->is_null())
      if (!Points(*vertices, out.vertices, what + ".vertices")) return false;
    if (const Json* stamp = platform::JsonMember(v, "Timestamp"); stamp && !stamp->is_null())
      if (!Int64(*stamp, out.Timestamp, what + ".Timestamp")) return false;
    return true;
  }
};

// A field that is there and not null.
const Json* Field(const Json& root, const char* key) {
  const Json* v = platform::JsonMember(root, key);
  // Null counts as absent, so the caller skips the field and the record keeps its default.
  return v && !v->is_null() ? v : nullptr;
}

// ---- writing ----

Json PointJson(geom::Point p) {
  Json j = Json::object();
  j["x"] = p.x;
  j["y"] = p.y;
  return j;
}

// Keeps the order, which matters for the standard positions because they are matched to the pieces
// by index. No points give an empty array, so an empty base point list reads back as present.
Json PointsJson(const std::vector<geom::Point>& points) {
  Json j = Json::array();
  for (geom::Point p : points) j.push_back(PointJson(p));
  return j;
}

Json PolygonJson(const TangramPolygon& polygon) {
  Json j = Json::object();
  j["vertices"] = PointsJson(polygon.vertices);
  j["Timestamp"] = polygon.Timestamp;
  return j;
}

// ---- checks ----

std::string CheckNumbers(const geom::Polygon& points, const std::string& what) {
  for (size_t i = 0; i < points.size(); ++i) {
    const geom::Point p = points[i];
    // Tested before the limit, because a NaN compares false with everything and would slip through
    // the next check.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return what + " point " + std::to_string(i) + " is not finite";
    // The limit itself is still allowed, on both sides of zero.
    if (std::fabs(p.x) > kTangramMaxCoordinate || std::fabs(p.y) > kTangramMaxCoordinate)
      return what + " point " + std::to_string(i) + " lies beyond " + std::to_string(static_cast<int>(kTangramMaxCoordinate));
  }
  return "";
}

std::string CheckPolygon(const TangramPolygon& polygon, const std::string& what) {
  const size_t n = polygon.vertices.size();
  if (n < 3) return what + " has " + std::to_string(n) + " vertices, fewer than 3";
  if (n > static_cast<size_t>(kTangramMaxVertices))
    return what + " has " + std::to_string(n) + " vertices, more than " + std::to_string(kTangramMaxVertices);
  return CheckNumbers(polygon.vertices, what);
}

}  // namespace

// ---- record ----

std::optional<TangramLevelData> TangramLevelData::FromJson(std::string_view text, std::string* error) {
  // The error pointer may be null; then only the empty result tells of the failure. On success the
  // string behind it is not touched.
  auto fail = [error](std::string why) -> std::optional<TangramLevelData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // The last argument turns exceptions off: broken text gives a discarded value, which the next
  // line tests.
  Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) return fail("not valid JSON");
  if (!root.is_object()) return fail("not a JSON object");
  TangramLevelData l;
  Reader r;
  // Each key is paired with the address of its field in l. A missing key is no fault here;
  // ValidateLevel judges the two counts afterwards.
  for (auto [key, field] : {std::pair{"mode", &l.mode}, std::pair{"level", &l.level},
                            std::pair{"lineCount", &l.lineCount}, std::pair{"columnCount", &l.columnCount}})
    if (const Json* v = Field(root, key); v && !r.Int(*v, *field, std::string("\"") + key + "\"")) return fail(r.error);
  if (const Json* v = Field(root, "canPlaceContainer")) {
    // Created before it is read, so that an empty object still counts as a container;
    // ValidateLevel then reports 0 vertices instead of a missing container.
    l.canPlaceContainer.emplace();
    if (!r.Polygon(*v, *l.canPlaceContainer, "\"canPlaceContainer\"")) return fail(r.error);
  }
  if (const Json* v = Field(root, "basePoint")) {
    l.basePoint.emplace();
    if (!r.Points(*v, *l.basePoint, "\"basePoint\"")) return fail(r.error);
  }
  if (const Json* v = Field(root, "lstPolygon")) {
    if (!v->is_array()) return fail("\"lstPolygon\" is not an array");
    l.lstPolygon.resize(v->size());
    for (size_t i = 0; i < v->size(); ++i)
      if (!r.Polygon((*v)[i], l.lstPolygon[i], "\"lstPolygon\"[" + std::to_string(i) + "]")) return fail(r.error);
  }
  if (const Json* v = Field(root, "lstStandardPos"))
    if (!r.Points(*v, l.lstStandardPos, "\"lstStandardPos\"")) return fail(r.error);
  if (const Json* v = Field(root, "lstGuideTransition")) {
    if (!v->is_array()) return fail("\"lstGuideTransition\" is not an array");
    l.lstGuideTransition.emplace();
    for (const Json& name : *v) {
      if (!name.is_string()) return fail("\"lstGuideTransition\" holds " + name.dump() + ", not a string");
      l.lstGuideTransition->push_back(name.get<std::string>());
    }
  }
  return l;
}

// Absent optional fields are left out, not written as null or empty, so that reading the text
// again gives an equal record.
std::string TangramLevelData::ToJson() const {
  Json root = Json::object();
  root["mode"] = mode;
  root["level"] = level;
  root["lineCount"] = lineCount;
  root["columnCount"] = columnCount;
  if (canPlaceContainer) root["canPlaceContainer"] = PolygonJson(*canPlaceContainer);
  if (basePoint) root["basePoint"] = PointsJson(*basePoint);
  Json pieces = Json::array();
  for (const TangramPolygon& p : lstPolygon) pieces.push_back(PolygonJson(p));
  root["lstPolygon"] = std::move(pieces);
  root["lstStandardPos"] = PointsJson(lstStandardPos);
  if (lstGuideTransition) root["lstGuideTransition"] = *lstGuideTransition;
  return root.dump();
}

// Drops only the pieces and their positions; the counts, container and base points stay. Clearing
// alone would keep the capacity, hence the request to shrink. AnswerPolygon then returns an empty
// polygon for each index.
void TangramLevelData::Dispose() {
  lstPolygon.clear();
  lstPolygon.shrink_to_fit();
  lstStandardPos.clear();
  lstStandardPos.shrink_to_fit();
}

// Vertices are relative to the piece's own corner and the standard position says where that corner
// goes: (0,0), (2,0), (0,2) at position (4,2) becomes (4,2), (6,2), (4,4). An index without a
// piece or without a position gives an empty polygon.
geom::Polygon TangramLevelData::AnswerPolygon(int index) const {
  if (index < 0 || index >= ShapeCount() || index >= static_cast<int>(lstStandardPos.size())) return {};
  return geom::Translate(lstPolygon[static_cast<size_t>(index)].vertices, lstStandardPos[static_cast<size_t>(index)]);
}

// ---- checks ----

std::string ValidateLevel(const TangramLevelData& l) {
  for (auto [name, n] : {std::pair{"lineCount", l.lineCount}, std::pair{"columnCount", l.columnCount}})
    if (n < 1 || n > kTangramMaxSide)
      return std::string("\"") + name + "\" " + std::to_string(n) + " is outside 1.." + std::to_string(kTangramMaxSide);
  if (!l.canPlaceContainer) return "no \"canPlaceContainer\"";
  if (std::string why = CheckPolygon(*l.canPlaceContainer, "the container"); !why.empty()) return why;
  const int pieces = l.ShapeCount();
  if (pieces == 0) return "no pieces";
  // With a limit of 18, 18 pieces pass and 19 are refused.
  if (pieces > TangramDefine::MAX_SHAPE_COUNT)
    return std::to_string(pieces) + " pieces, more than " + std::to_string(TangramDefine::MAX_SHAPE_COUNT);
  for (int i = 0; i < pieces; ++i) {
    const std::string what = "piece " + std::to_string(i);
    const TangramPolygon& p = l.lstPolygon[static_cast<size_t>(i)];
    // Must come before the bounds, which are then taken from at least three finite points.
    if (std::string why = CheckPolygon(p, what); !why.empty()) return why;
    // Its picture and its answer are placed by its bounds' corner: that corner is its origin.
    const geom::Bounds b = geom::GetBounds(p.vertices);
    // The corner of the bounds need not be a vertex: (1,0), (2,1), (0,1) passes, while (1,1),
    // (3,1), (1,3) starts at (1,1) and is refused. The tolerance absorbs rounding.
    if (std::fabs(b.min.x) > 1e-6 || std::fabs(b.min.y) > 1e-6)
      return what + "'s bounds start at (" + std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + "), not (0, 0)";
  }
  // Extra positions are allowed, but the next check covers their numbers too.
  if (l.lstStandardPos.size() < static_cast<size_t>(pieces))
    return std::to_string(l.lstStandardPos.size()) + " standard positions for " + std::to_string(pieces) + " pieces";
  if (std::string why = CheckNumbers(l.lstStandardPos, "\"lstStandardPos\""); !why.empty()) return why;
  // Base points are optional; a level without them passes.
  if (l.basePoint) {
    if (l.basePoint->size() > static_cast<size_t>(kTangramMaxBasePoints))
      return std::to_string(l.basePoint->size()) + " base points, more than " + std::to_string(kTangramMaxBasePoints);
    if (std::string why = CheckNumbers(*l.basePoint, "\"basePoint\""); !why.empty()) return why;
  }
  if (l.lstGuideTransition && l.lstGuideTransition->size() > static_cast<size_t>(pieces))
    return std::to_string(l.lstGuideTransition->size()) + " guide transitions for " + std::to_string(pieces) + " pieces";
  return "";
}

// The value is set only when the error is empty, so a refused level never leaves here half read.
TangramParsed ParseLevel(std::string_view text) {
  TangramParsed out;
  auto l = TangramLevelData::FromJson(text, &out.error);
  if (!l) return out;
  out.error = ValidateLevel(*l);
  if (!out.error.empty()) return out;
  out.value = std::move(l);
  return out;
}

// ---- files ----

TangramIOManager& TangramIOManager::inst() {
  static TangramIOManager manager;
  return manager;
}

// Any other game name falls back to the plain Tangram folder. The closing slash is needed because
// LevelPath appends the file name directly.
std::string TangramIOManager::LevelFolder(GameName gameName) {
  switch (gameName) {
    case GameName::TANGRAM_CLASSIC: return "bundle/TangramClassic/";
    case GameName::TANGRAM_SHAPES: return "bundle/TangramShapes/";
    default: return "bundle/Tangram/";
  }
}

// Mode 1, level 12 of TANGRAM_SHAPES gives bundle/TangramShapes/1_12, with no extension.
std::string TangramIOManager::LevelPath(GameName gameName, int mode, int level) {
  return LevelFolder(gameName) + std::to_string(mode) + "_" + std::to_string(level);
}

std::optional<TangramLevelData> TangramIOManager::LoadLevelData(GameName gameName, int mode, int level) {
  const std::string path = LevelPath(gameName, mode, level);
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) return std::nullopt;  // the store's own line names the file
  TangramParsed parsed = ParseLevel(asset->text);
  if (!parsed) {
    platform::Log::Error("Tangram level " + path + " refused: " + parsed.error);
    return std::nullopt;
  }
  // The value is a member of parsed, so without the move the whole level would be copied.
  return std::move(parsed.value);
}

// The callback runs before this method returns, and also after a failed load, with an empty
// optional. An empty callback is skipped.
void TangramIOManager::LoadLevelData(GameName gameName, int mode, int level, const Callback& callback) {
  std::optional<TangramLevelData> l = LoadLevelData(gameName, mode, level);
  if (callback) callback(std::move(l));
}

std::filesystem::path TangramIOManager::SaveFolder(const std::filesystem::path& root, GameName gameName) {
  return root / LevelFolder(gameName);
}

std::string TangramIOManager::SaveLevelData(const std::filesystem::path& root, GameName gameName,
                                            const TangramLevelData& levelData) {
  const std::filesystem::path folder = SaveFolder(root, gameName);
  std::error_code ec;
  // The folder has to exist already; it is not created. With the error code passed in, a failed
  // lookup does not throw but counts as no folder.
  if (!std::filesystem::is_directory(folder, ec)) return folder.string() + " is not a folder";
  // The name comes from the record's own mode and level, so mode 2, level 7 is saved as 2_7.json,
  // the LevelPath name plus its extension.
  const std::filesystem::path file =
      folder / (std::to_string(levelData.mode) + "_" + std::to_string(levelData.level) + ".json");
  return platform::ReplaceFileText(file, levelData.ToJson());
}

}  // namespace game::tangram
