/*
 * Reads, checks and writes Escape levels as JSON. LoadLevel fetches a level's text and passes it
 * to ParseEscapeMap, which runs FromJson for the shape of the data and then ValidateEscapeMap for
 * the rules of the board. A failure on the way becomes a text that says what is wrong, and no map
 * is returned. Code that takes a map from ParseEscapeMap can therefore count on contiguous blocks,
 * a single red one and an exit on the edge in its line.
 */
#include "modes/escape/rules/escape_map.h"

#include <cstdint>

#include "modes/escape/rules/escape_model.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::escape {

using platform::Json;

namespace {

// Parse failures carry their reason up as an exception inside this file only; the
// public readers turn it into an empty result.
struct Bad {
  std::string why;
};

[[noreturn]] void Fail(std::string why) { throw Bad{std::move(why)}; }

// Takes whole numbers that fit an int: 2147483647 passes, 2147483648 is refused. Unsigned values
// are handled first, because a very large one would turn negative if read as int64_t.
int IntValue(const Json& v, const std::string& what) {
  if (!v.is_number_integer()) Fail(what + " is not an integer");
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) Fail(what + " is out of range");
    return static_cast<int>(v.get<uint64_t>());
  }
  const int64_t s = v.get<int64_t>();
  if (s < INT32_MIN || s > INT32_MAX) Fail(what + " is out of range");
  return static_cast<int>(s);
}

// A missing key keeps the field's default.
void ReadInt(const Json& obj, const char* key, int& out, const std::string& what) {
  // The message names the owner and the key, as in: block 2 "idx" is not an integer.
  if (const Json* v = platform::JsonMember(obj, key)) out = IntValue(*v, what + " \"" + key + "\"");
}

}  // namespace

// Gives the first block marked as escaping, or null if there is none. The pointer leads into
// cellData and is lost when that list changes.
const EscapeCell* EscapeMap::RedCell() const {
  for (const auto& c : cellData)
    if (c.escape) return &c;
  return nullptr;
}

// Checks types and number ranges only; whether the board makes sense is left to ValidateEscapeMap.
// The error text may be null, and it is written on failure alone.
std::optional<EscapeMap> EscapeMap::FromJson(std::string_view text, std::string* error) {
  try {
    // The last argument turns the parser's exceptions off. Bad text then gives a discarded value,
    // whereas a parser exception would pass by the handler below, which catches Bad alone.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) Fail("the level is not valid JSON");
    if (!root.is_object()) Fail("the level is not a JSON object");
    EscapeMap m;
    ReadInt(root, "width", m.width, "level");
    ReadInt(root, "height", m.height, "level");
    ReadInt(root, "mapOut", m.mapOut, "level");
    if (const Json* cells = platform::JsonMember(root, "cellData")) {
      if (!cells->is_array()) Fail("level \"cellData\" is not an array");
      for (size_t i = 0; i < cells->size(); ++i) {
        const Json& obj = (*cells)[i];
        // Named by its place in the list, as idx has not been read yet. ValidateEscapeMap names
        // blocks by idx, so the two numbers can differ for the same block.
        const std::string what = "block " + std::to_string(i);
        if (!obj.is_object()) Fail(what + " is not an object");
        EscapeCell c;
        ReadInt(obj, "idx", c.idx, what);
        // 0 is neither axis, so a block without a direction gets through here and is refused by
        // ValidateEscapeMap.
        int dir = 0;
        ReadInt(obj, "direction", dir, what);
        c.direction = static_cast<MoveDirection>(dir);
        if (const Json* data = platform::JsonMember(obj, "data")) {
          if (!data->is_array()) Fail(what + " \"data\" is not an array");
          c.data.reserve(data->size());
          for (const Json& v : *data) c.data.push_back(IntValue(v, what + " \"data\" entry"));
        }
        if (const Json* esc = platform::JsonMember(obj, "escape")) {
          if (!esc->is_boolean()) Fail(what + " \"escape\" is not a boolean");
          c.escape = esc->get<bool>();
        }
        m.cellData.push_back(std::move(c));
      }
    }
    return m;
  } catch (const Bad& b) {
    if (error) *error = b.why;
    return std::nullopt;
  }
}

// Writes every key that FromJson reads, defaults included, so the text reads back as an equal map.
std::string EscapeMap::ToJson() const {
  Json root = Json::object();
  root["width"] = width;
  root["height"] = height;
  root["mapOut"] = mapOut;
  Json cells = Json::array();
  for (const auto& c : cellData) {
    Json o = Json::object();
    o["idx"] = c.idx;
    o["direction"] = static_cast<int>(c.direction);
    o["data"] = c.data;
    o["escape"] = c.escape;
    cells.push_back(std::move(o));
  }
  root["cellData"] = std::move(cells);
  return root.dump();
}

// Returns the first broken rule as text, or an empty string for a good map. The order counts:
// later checks index and divide by values that earlier ones have confined.
std::string ValidateEscapeMap(const EscapeMap& map) {
  if (map.width <= 0 || map.height <= 0) return "width and height must be above 0";
  if (map.width > kEscapeMaxSide || map.height > kEscapeMaxSide)
    return "the board is larger than " + std::to_string(kEscapeMaxSide) + " cells a side";
  const int count = map.CellCount();
  const int blocks = static_cast<int>(map.cellData.size());
  if (blocks == 0) return "the level has no blocks";

  std::vector<int> cells(static_cast<size_t>(count), -1);
  std::vector<bool> seenIdx(static_cast<size_t>(blocks), false);
  int reds = 0;
  for (const auto& c : map.cellData) {
    const std::string what = "block " + std::to_string(c.idx);
    // With every index in 0..blocks-1 and none seen twice, the indices are exactly that range in
    // some order. Three blocks numbered 0, 2, 1 pass; 0, 1, 3 are refused. The range test must
    // come before seenIdx is indexed.
    if (c.idx < 0 || c.idx >= blocks) return what + ": indices must run from 0 to " + std::to_string(blocks - 1);
    if (seenIdx[c.idx]) return what + " is listed twice";
    seenIdx[c.idx] = true;
    if (c.direction != MoveDirection::Vertical && c.direction != MoveDirection::Horizontal)
      return what + " has no axis (direction " + std::to_string(static_cast<int>(c.direction)) + ")";
    if (c.data.empty()) return what + " covers no cells";
    // The distance between neighbouring cells: on a board 6 wide, a vertical block may cover 4,
    // 10, 16.
    const int step = c.direction == MoveDirection::Horizontal ? 1 : map.width;
    for (size_t k = 0; k < c.data.size(); ++k) {
      const int cell = c.data[k];
      if (cell < 0 || cell >= count) return what + " has cell " + std::to_string(cell) + " off the board";
      if (k > 0) {
        const int prev = c.data[k - 1];
        // The step alone does not catch a horizontal block that wraps around the edge: on a board
        // 6 wide, 5 and 6 differ by 1 but lie in different rows.
        const bool sameRow = EscapeTool::GetRowCol(prev, map.width).row == EscapeTool::GetRowCol(cell, map.width).row;
        if (cell != prev + step || (c.direction == MoveDirection::Horizontal && !sameRow))
          return what + " cells are not increasing and contiguous along its axis";
      }
      if (cells[cell] != -1)
        return what + " overlaps block " + std::to_string(cells[cell]) + " on cell " + std::to_string(cell);
      cells[cell] = c.idx;
    }
    if (c.escape) ++reds;
  }
  // Must hold before RedCell is dereferenced below.
  if (reds != 1) return "the level has " + std::to_string(reds) + " red blocks, not one";

  const EscapeCell& red = *map.RedCell();
  if (map.mapOut < 0 || map.mapOut >= count) return "the exit " + std::to_string(map.mapOut) + " is off the board";
  const auto out = EscapeTool::GetRowCol(map.mapOut, map.width);
  const auto first = EscapeTool::GetRowCol(red.data.front(), map.width);
  // Rows and columns count from 1. On a 6 by 6 board, a horizontal red block in the third row
  // allows exit 12 or 17 and no other.
  const bool onEdge = red.direction == MoveDirection::Horizontal
                          ? out.row == first.row && (out.col == 1 || out.col == map.width)
                          : out.col == first.col && (out.row == 1 || out.row == map.height);
  if (!onEdge) return "the exit " + std::to_string(map.mapOut) + " is not on the board's edge in the red block's line";
  // Comes last because it needs the filled cells, the one red block and a valid exit.
  if (EscapeTool::CanEscape(cells, red.idx, map)) return "the red block's way out is already clear at the start";
  return {};
}

// Ends with either a value or a non-empty error, never both, so callers can test the value and
// print the error.
EscapeParsed ParseEscapeMap(std::string_view text) {
  EscapeParsed p;
  auto m = EscapeMap::FromJson(text, &p.error);
  if (!m) return p;
  p.error = ValidateEscapeMap(*m);
  if (p.error.empty()) p.value = std::move(m);
  return p;
}

// Level 3, stage 12 gives bundle/Escape/3_12.
std::string EscapeIO::LevelPath(int level, int stage) {
  return "bundle/Escape/" + std::to_string(level) + "_" + std::to_string(stage);
}

// A level that cannot be loaded and one that is refused both come back empty; the reason for a
// refusal goes to the log and not to the caller.
std::optional<EscapeMap> EscapeIO::LoadLevel(int level, int stage) {
  const std::string path = LevelPath(level, stage);
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) return std::nullopt;  // the store's LoadError line names the file
  auto parsed = ParseEscapeMap(asset->text);
  if (!parsed) platform::Log::Error("Escape level " + path + " refused: " + parsed.error);
  return std::move(parsed.value);
}

}  // namespace game::escape
