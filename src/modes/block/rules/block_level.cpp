/*
 * Turns level text into a checked record and back, and carries records to and from storage.
 * Reading has two stages: FromJson settles the JSON types and fills a record, then ValidateLevel
 * tests the numbers against each other, and ParseLevel runs both in that order. The packaged
 * loader goes through ParseLevel, so its callers get a checked level or nothing. SaveLevelData
 * writes the record it is given without running the checks, so a caller that wants them runs
 * ValidateLevel first.
 */
#include "modes/block/rules/block_level.h"

#include <climits>
#include <cstdint>
#include <system_error>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::block {

using platform::Json;
namespace fs = std::filesystem;

namespace {

// On failure `out` keeps its old value, so the callers set a default before they call.
bool ReadInt(const Json& v, int& out) {
  const std::optional<int> n = platform::JsonIntValue(v);
  if (n) out = *n;
  return n.has_value();
}

// A missing number reads as 0; anything but an integer token in range is a fault.
bool ReadIntField(const Json& obj, const char* key, int& out, const std::string& where, std::string& error) {
  // Zeroed before the lookup, so an absent key gives 0 and not whatever the caller had there.
  out = 0;
  const Json* v = platform::JsonMember(obj, key);
  if (!v) return true;
  if (ReadInt(*v, out)) return true;
  error = where + "\"" + key + "\" holds " + v->dump() + ", not an integer";
  return false;
}

// Entries read before a bad one stay in `out`; FromJson drops the whole record on false, so a
// partial list goes no further.
bool ReadIntList(const Json& obj, const char* key, std::vector<int>& out, const std::string& where,
                 std::string& error) {
  out.clear();
  const Json* v = platform::JsonMember(obj, key);
  if (!v) return true;
  if (!v->is_array()) {
    error = where + "\"" + key + "\" is not an array";
    return false;
  }
  out.reserve(v->size());
  for (const Json& e : *v) {
    int n = 0;
    if (!ReadInt(e, n)) {
      error = where + "\"" + key + "\" holds " + e.dump() + ", not an integer";
      return false;
    }
    out.push_back(n);
  }
  return true;
}

// One test serves both grids: map cells and piece cells use the same two codes.
bool IsCode(int v) { return v == 0 || v == 1; }

// Empty when both sides are good. The upper bound also keeps later index arithmetic small: 64 x 64
// is 4096 cells at most.
std::string SideFault(const std::string& what, int w, int h) {
  auto bad = [](int s) { return s < 1 || s > kBlockMaxSide; };
  if (bad(w) || bad(h))
    return what + " is " + std::to_string(w) + " x " + std::to_string(h) + ", sides must be 1.." +
           std::to_string(kBlockMaxSide);
  return "";
}

}  // namespace

// ---- record ----

int BlockShapeData::CoveredCount() const {
  // Counts every nonzero entry, the same test GetShapeCells uses, so the two agree even on a
  // record that was not validated.
  int n = 0;
  for (int v : lstGrid) n += v != 0;
  return n;
}

int BlockLevelData::CanPlaceCount() const {
  int n = 0;
  for (int v : lstMapGrid) n += v == static_cast<int>(BlockMapGridState::CAN_PLACE);
  return n;
}

std::optional<BlockLevelData> BlockLevelData::FromJson(std::string_view text, std::string* error) {
  std::string why;
  // Moves the reason out, so each failing path fills `why` first and returns at once.
  auto fail = [&]() -> std::optional<BlockLevelData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // The last argument turns parse exceptions off; bad text comes back as a discarded value, which
  // the next test catches.
  Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    why = "not valid JSON";
    return fail();
  }
  if (!root.is_object()) {
    why = "not a JSON object";
    return fail();
  }
  BlockLevelData l;
  int type = 0;
  // The chain stops at the first field that fails, so `why` names the first fault and no later
  // read overwrites it.
  if (!ReadIntField(root, "levelType", type, "", why) || !ReadIntField(root, "mapWidth", l.mapWidth, "", why) ||
      !ReadIntField(root, "mapHeight", l.mapHeight, "", why) || !ReadIntList(root, "lstMapGrid", l.lstMapGrid, "", why))
    return fail();
  // Any integer passes here, even one without an enumerator. The enum is stored as int, so the
  // number survives for ValidateLevel to name in its refusal.
  l.levelType = static_cast<BlockLevelType>(type);
  if (const Json* shapes = platform::JsonMember(root, "lstShape")) {
    if (!shapes->is_array()) {
      why = "\"lstShape\" is not an array";
      return fail();
    }
    for (const Json& s : *shapes) {
      // The count of pieces stored so far is the index of this one: after two good pieces the
      // prefix is "piece 2: ", numbered from 0 as in ValidateLevel.
      const std::string where = "piece " + std::to_string(l.lstShape.size()) + ": ";
      if (!s.is_object()) {
        why = where + s.dump() + " is not an object";
        return fail();
      }
      BlockShapeData p;
      if (!ReadIntField(s, "width", p.width, where, why) || !ReadIntField(s, "height", p.height, where, why) ||
          !ReadIntList(s, "lstGrid", p.lstGrid, where, why) || !ReadIntField(s, "tipPos", p.tipPos, where, why))
        return fail();
      l.lstShape.push_back(std::move(p));
    }
  }
  return l;
}

// Writes zeros and empty lists too, and the level type as its integer, so FromJson reads back an
// equal record.
std::string BlockLevelData::ToJson() const {
  Json shapes = Json::array();
  for (const BlockShapeData& s : lstShape) {
    Json p = Json::object();
    p["width"] = s.width;
    p["height"] = s.height;
    p["lstGrid"] = s.lstGrid;
    p["tipPos"] = s.tipPos;
    shapes.push_back(std::move(p));
  }
  Json root = Json::object();
  root["levelType"] = static_cast<int>(levelType);
  root["mapWidth"] = mapWidth;
  root["mapHeight"] = mapHeight;
  root["lstMapGrid"] = lstMapGrid;
  root["lstShape"] = std::move(shapes);
  return root.dump();
}

// ---- checks ----

std::string ValidateLevel(const BlockLevelData& l) {
  // The order of the checks matters: sides are bounded before they are multiplied or divided by,
  // and list sizes are compared before entries are indexed.
  const int type = static_cast<int>(l.levelType);
  if (l.levelType == BlockLevelType::Hexes) return "levelType 1: hexagonal boards are not built";
  if (l.levelType != BlockLevelType::Rect) return "levelType " + std::to_string(type) + " is unknown";
  if (std::string f = SideFault("the map", l.mapWidth, l.mapHeight); !f.empty()) return f;
  const size_t cells = static_cast<size_t>(l.mapWidth) * static_cast<size_t>(l.mapHeight);
  if (l.lstMapGrid.size() != cells)
    return "\"lstMapGrid\" has " + std::to_string(l.lstMapGrid.size()) + " entries, not " + std::to_string(cells);
  for (size_t i = 0; i < cells; ++i)
    if (!IsCode(l.lstMapGrid[i]))
      return "map cell " + std::to_string(i) + " holds the code " + std::to_string(l.lstMapGrid[i]);
  if (l.lstShape.empty()) return "no pieces";
  if (l.lstShape.size() > static_cast<size_t>(BlockDefine::MAX_SHAPE_COUNT))
    return std::to_string(l.lstShape.size()) + " pieces, more than " + std::to_string(BlockDefine::MAX_SHAPE_COUNT);
  for (size_t k = 0; k < l.lstShape.size(); ++k) {
    const BlockShapeData& s = l.lstShape[k];
    const std::string piece = "piece " + std::to_string(k);
    if (std::string f = SideFault(piece, s.width, s.height); !f.empty()) return f;
    const size_t n = static_cast<size_t>(s.width) * static_cast<size_t>(s.height);
    if (s.lstGrid.size() != n)
      return piece + ": \"lstGrid\" has " + std::to_string(s.lstGrid.size()) + " entries, not " + std::to_string(n);
    for (size_t i = 0; i < n; ++i)
      if (!IsCode(s.lstGrid[i])) return piece + ": cell " + std::to_string(i) + " holds the code " + std::to_string(s.lstGrid[i]);
    // A piece without cells would pass the figure and overlap tests of CanPlaceShape anywhere its
    // box fits.
    if (s.CoveredCount() == 0) return piece + " covers no cell";
    if (s.tipPos < 0 || static_cast<size_t>(s.tipPos) >= cells)
      return piece + ": tipPos " + std::to_string(s.tipPos) + " is off the map";
    const int column = s.tipPos % l.mapWidth, line = s.tipPos / l.mapWidth;
    if (column + s.width > l.mapWidth || line + s.height > l.mapHeight)
      return piece + ": at its tipPos " + std::to_string(s.tipPos) + " it leaves the map";
  }
  return "";
}

// Exactly one of the two members ends up filled: a failed read leaves its reason in `error`, and a
// record that fails the checks is dropped, not handed out.
BlockParsed ParseLevel(std::string_view text) {
  BlockParsed out;
  auto l = BlockLevelData::FromJson(text, &out.error);
  if (!l) return out;
  out.error = ValidateLevel(*l);
  if (out.error.empty()) out.value = std::move(l);
  return out;
}

// ---- files ----

BlockIOManager& BlockIOManager::inst() {
  static BlockIOManager manager;
  return manager;
}

// Has no extension, while LevelFile adds ".json" to the same folder and name; change the naming in
// both or saved levels will not match the loader.
std::string BlockIOManager::LevelPath(int mode, int level) {
  return "bundle/Block/" + std::to_string(mode) + "_" + std::to_string(level);
}

std::optional<BlockLevelData> BlockIOManager::LoadLevelAt(const std::string& path) {
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) return std::nullopt;  // the store's own line names the file
  BlockParsed parsed = ParseLevel(asset->text);
  if (!parsed) {
    platform::Log::Error("Block level " + path + " refused: " + parsed.error);
    return std::nullopt;
  }
  // The move is needed: `value` is a member of a local, so a plain return would copy the level.
  return std::move(parsed.value);
}

std::optional<BlockLevelData> BlockIOManager::LoadLevelData(int mode, int level) const {
  return LoadLevelAt(LevelPath(mode, level));
}

// A failed load reaches the callback too, as an empty optional. Without a callback the level is
// still read and its faults still logged.
void BlockIOManager::LoadLevelData(int mode, int level, const LevelCallback& callback) const {
  auto data = LoadLevelData(mode, level);
  if (callback) callback(std::move(data));
}

fs::path BlockIOManager::LevelFile(const fs::path& root, int mode, int level) {
  return root / "bundle" / "Block" / (std::to_string(mode) + "_" + std::to_string(level) + ".json");
}

std::string BlockIOManager::SaveLevelData(int mode, int level, const BlockLevelData& levelData,
                                          const fs::path& root) const {
  const fs::path file = LevelFile(root, mode, level);
  std::error_code ec;
  // This overload reports through `ec` instead of throwing, and a folder that already exists is no
  // error.
  fs::create_directories(file.parent_path(), ec);
  if (ec) return file.parent_path().string() + " cannot be made: " + ec.message();
  // The helper's string is passed on as the result, so it has to be empty on success as well.
  return platform::ReplaceFileText(file, levelData.ToJson());
}

}  // namespace game::block
