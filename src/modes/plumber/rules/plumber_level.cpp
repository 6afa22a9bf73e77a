/*
 * Turns level text into structs in nested stages and turns structs back into the same text. A
 * level file is a JSON object whose two halves are strings holding JSON, and the lists inside
 * those records are again strings holding JSON, so reading parses three times and writing
 * serialises three times. Loading fetches the asset, splits the wrapper, parses the level record
 * and only then the answers, because answers are checked against the cells of the parsed level. A
 * refused level record leaves both halves empty, while refused answers leave the level usable
 * without them. Mode and level numbers come from the caller throughout, both for the results and
 * for the log lines.
 */
#include "modes/plumber/rules/plumber_level.h"

#include <charconv>
#include <map>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::plumber {

using platform::Json;
using platform::Log;

namespace {

// With exceptions turned off, malformed text comes back as a discarded value, which becomes
// nullopt here, so callers test the result instead of catching.
std::optional<Json> Parse(std::string_view text) {
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::string Where(int mode, int level) { return " (Plumber " + std::to_string(mode) + "_" + std::to_string(level) + ")"; }

// A member that must hold a 32-bit integer token.
bool ReadInt(const Json& obj, const char* key, int32_t& out) {
  // On failure `out` keeps its old value, so callers must go by the returned flag and not by the
  // number.
  const Json* v = platform::JsonMember(obj, key);
  const std::optional<int> n = v ? platform::JsonIntValue(*v) : std::nullopt;
  if (n) out = *n;
  return n.has_value();
}

// The board size is read through its text form, so "7" and 7 are the same board.
std::optional<int32_t> ReadMapLength(const Json& v) {
  std::string text;
  if (v.is_string()) text = v.get<std::string>();
  else if (v.is_number_integer()) text = v.dump();
  else return std::nullopt;
  int32_t n = 0;
  // The whole text has to be consumed: "7" gives 7, while "7x", " 7", "+7" and an empty text are
  // refused, as is a number too large for 32 bits. A minus sign does parse, so the range check is
  // left to the caller.
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

// A member holding a JSON string whose text is itself a JSON array.
std::optional<Json> ReadEmbeddedArray(const Json& obj, const char* key) {
  // A bare JSON array under the key is refused; the member has to be a string such as "[]", which
  // is then parsed on its own.
  const Json* v = platform::JsonMember(obj, key);
  if (!v || !v->is_string()) return std::nullopt;
  auto inner = Parse(v->get_ref<const std::string&>());
  if (!inner || !inner->is_array()) return std::nullopt;
  return inner;
}

// There is no upper bound: 0, 90 and 450 pass, 45 and -90 do not. Answer nodes get their limit of
// 360 separately in CheckAnswers.
bool IsQuarterTurn(int32_t r) { return r >= 0 && r % 90 == 0; }

}  // namespace

PlumberLoadTool& PlumberLoadTool::inst() {
  static PlumberLoadTool tool;
  return tool;
}

void PlumberLoadTool::LoadLevel(int mode, int level, const CallBack& callBack, bool useBetaData) {
  // The callback receives references into this local, so it must copy whatever it wants to keep
  // after it returns. It also runs when loading failed, with empty optionals.
  PlumberLoadedLevel loaded = LoadLevel(mode, level, useBetaData);
  if (callBack) callBack(loaded.levelData, loaded.answerData);
}

PlumberLoadedLevel PlumberLoadTool::LoadLevel(int mode, int level, bool useBetaData) {
  // Stored before the load is tried, so mode() and level() report the last level asked for, even
  // if it could not be loaded.
  mode_ = mode;
  level_ = level;
  const std::string path = LevelPath(mode, level, useBetaData);
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) return {};  // the store's LoadError line names the file
  return ParseLevelFile(asset->text, mode, level);
}

PlumberLoadedLevel PlumberLoadTool::ParseLevelFile(std::string_view text, int mode, int level) {
  PlumberLoadedLevel out;
  auto root = Parse(text);
  if (!root || !root->is_object()) {
    Log::Error("Plumber level file is not a JSON object" + Where(mode, level));
    return out;
  }
  const Json* levelText = platform::JsonMember(*root, "levelData");
  const Json* answerText = platform::JsonMember(*root, "answerData");
  // A JSON null counts the same as a missing half. Any other non-string value refuses the whole
  // file, even when it is the answer half that is wrong and the level half is good.
  if ((levelText && !levelText->is_string() && !levelText->is_null()) ||
      (answerText && !answerText->is_string() && !answerText->is_null())) {
    Log::Error("Plumber level halves must be JSON strings" + Where(mode, level));
    return out;
  }
  const bool hasRecord = levelText && levelText->is_string() && !levelText->get_ref<const std::string&>().empty();
  if (!hasRecord) {
    Log::Error("Plumber level has no level record" + Where(mode, level));
    return out;
  }
  // A refused record has named its fault.
  out.levelData = ParseLevelDataFromJson(levelText->get_ref<const std::string&>(), mode, level);
  if (!out.levelData) return out;
  if (answerText && answerText->is_string()) {
    out.answerData = ParseLevelAnswerFromJson(answerText->get_ref<const std::string&>(), mode, level);
    // One bad node discards the entire answer set, not just its path; the level itself is still
    // returned.
    if (out.answerData && !CheckAnswers(*out.answerData, *out.levelData)) out.answerData.reset();
  }
  return out;
}

std::optional<PlumberLevelData> PlumberLoadTool::ParseLevelDataFromJson(std::string_view json, int mode, int level) {
  if (json.empty()) return std::nullopt;
  const std::string where = Where(mode, level);
  auto root = Parse(json);
  if (!root || !root->is_object()) {
    Log::Error("Plumber level record is not a JSON object" + where);
    return std::nullopt;
  }
  PlumberLevelData data;
  data.mode = mode;
  data.level = level;
  // A missing mapLength leaves the size at 0, which the range check below then refuses.
  if (const Json* ml = platform::JsonMember(*root, "mapLength")) {
    auto n = ReadMapLength(*ml);
    if (!n) {
      Log::Error("Plumber mapLength is not a decimal integer" + where);
      return std::nullopt;
    }
    data.mapLength = *n;
  }
  if (data.mapLength < 1 || data.mapLength > PlumberDefine::MAX_MAP_LENGTH) {
    Log::Error("Plumber mapLength " + std::to_string(data.mapLength) + " is outside 1.." +
               std::to_string(PlumberDefine::MAX_MAP_LENGTH) + where);
    return std::nullopt;
  }
  auto list = ReadEmbeddedArray(*root, "pipeList");
  if (!list) {
    Log::Error("Plumber pipeList is missing or not a string holding a JSON array" + where);
    return std::nullopt;
  }
  // Computed only after the size has passed its range check. A size of 4 gives 16 cells, so valid
  // indexes run from 0 to 15.
  const int cells = data.mapLength * data.mapLength;
  std::map<int, std::vector<PipeType>> byCell;
  int sources = 0;
  for (const Json& item : *list) {
    PipeData p;
    if (!item.is_object() || !ReadInt(item, "index", p.index) || !ReadInt(item, "pipetype", p.pipetype) ||
        !ReadInt(item, "pipecolor", p.pipecolor) || !ReadInt(item, "defaultRotation", p.defaultRotation)) {
      Log::Error("Plumber pipe " + std::to_string(data.pipeList.size()) + " lacks an integer member" + where);
      return std::nullopt;
    }
    // Pipes are appended only once they pass every check, so the current list size is the
    // zero-based position of the item being examined.
    const std::string at = " at pipe " + std::to_string(data.pipeList.size()) + where;
    if (p.index < 0 || p.index >= cells) {
      Log::Error("Plumber pipe index " + std::to_string(p.index) + " is off the board" + at);
      return std::nullopt;
    }
    if (!IsValidPipeType(p.pipetype) || p.pipetype == static_cast<int>(PipeType::DEFAULT)) {
      Log::Error("Plumber pipe type " + std::to_string(p.pipetype) + " is unknown" + at);
      return std::nullopt;
    }
    if (!IsValidPipeColor(p.pipecolor)) {
      Log::Error("Plumber pipe colour " + std::to_string(p.pipecolor) + " is unknown" + at);
      return std::nullopt;
    }
    // The cast comes after the type check, so the comparisons below work only on known kinds.
    const auto type = static_cast<PipeType>(p.pipetype);
    const bool terminal = type == PipeType::START || type == PipeType::END;
    if (terminal && p.pipecolor == static_cast<int>(PipeColor::WHITE)) {
      Log::Error("Plumber source or sink without a colour" + at);
      return std::nullopt;
    }
    if (!IsQuarterTurn(p.defaultRotation)) {
      Log::Error("Plumber rotation " + std::to_string(p.defaultRotation) + " is not a non-negative multiple of 90" + at);
      return std::nullopt;
    }
    // Collects the kinds already seen in this cell, wherever they stand in the list. Two STRAIGHT
    // or two KNEED pipes may share a cell; a STRAIGHT with a KNEED, two START pipes or a third
    // pipe of any kind refuse the level.
    auto& cell = byCell[p.index];
    cell.push_back(type);
    if (cell.size() > 2 || (cell.size() == 2 && (cell[0] != cell[1] || (type != PipeType::STRAIGHT && type != PipeType::KNEED)))) {
      Log::Error("Plumber cell " + std::to_string(p.index) + " holds more than one pipe of this kind" + at);
      return std::nullopt;
    }
    if (type == PipeType::START) ++sources;
    data.pipeList.push_back(p);
  }
  // This also catches an empty pipe list, which passes through the loop without an error.
  if (sources == 0) {
    Log::Error("Plumber level has no source" + where);
    return std::nullopt;
  }
  return data;
}

std::optional<PlumberAnswerData> PlumberLoadTool::ParseLevelAnswerFromJson(std::string_view json, int mode, int level) {
  if (json.empty()) return std::nullopt;
  const std::string where = Where(mode, level);
  auto root = Parse(json);
  if (!root || !root->is_object()) {
    Log::Error("Plumber answer record is not a JSON object" + where);
    return std::nullopt;
  }
  PlumberAnswerData data;
  data.mode = mode;
  data.level = level;
  // A record without pathList is valid and yields an answer set with zero paths, which differs
  // from the nullopt given for malformed text. CheckAnswers accepts such a set.
  if (!platform::JsonMember(*root, "pathList")) return data;
  auto list = ReadEmbeddedArray(*root, "pathList");
  if (!list) {
    Log::Error("Plumber pathList is not a string holding a JSON array" + where);
    return std::nullopt;
  }
  for (const Json& item : *list) {
    const Json* nodes = platform::JsonMember(item, "nodes");
    if (!nodes || !nodes->is_array()) {
      Log::Error("Plumber answer path " + std::to_string(data.pathList.size()) + " has no node array" + where);
      return std::nullopt;
    }
    PlumberAnswerPath path;
    // An empty node array gets through here and is refused later by CheckAnswers.
    for (const Json& n : *nodes) {
      PlumberAnswerNodeData node;
      if (!n.is_object() || !ReadInt(n, "position", node.position) || !ReadInt(n, "rotation", node.rotation)) {
        Log::Error("Plumber answer node lacks an integer member" + where);
        return std::nullopt;
      }
      path.nodes.push_back(node);
    }
    data.pathList.push_back(std::move(path));
  }
  return data;
}

bool PlumberLoadTool::CheckAnswers(const PlumberAnswerData& answers, const PlumberLevelData& level) {
  const std::string where = Where(level.mode, level.level);
  const int cells = level.mapLength * level.mapLength;
  // Marks the occupied cells once, so each node needs a single lookup however many pipes the level
  // has.
  std::vector<bool> filled(cells > 0 ? cells : 0, false);
  for (const PipeData& p : level.pipeList)
    if (p.index >= 0 && p.index < cells) filled[p.index] = true;
  for (size_t i = 0; i < answers.pathList.size(); ++i) {
    const auto& nodes = answers.pathList[i].nodes;
    if (nodes.empty()) {
      Log::Error("Plumber answer path " + std::to_string(i) + " is empty" + where);
      return false;
    }
    for (const PlumberAnswerNodeData& n : nodes) {
      // The range tests must stay ahead of the lookup, since they keep `filled` from being indexed
      // outside its bounds.
      if (n.position < 0 || n.position >= cells || !filled[n.position]) {
        Log::Error("Plumber answer path " + std::to_string(i) + " crosses cell " + std::to_string(n.position) +
                   ", which holds no pipe" + where);
        return false;
      }
      // Together the two tests leave exactly 0, 90, 180 and 270.
      if (!IsQuarterTurn(n.rotation) || n.rotation >= 360) {
        Log::Error("Plumber answer path " + std::to_string(i) + " has rotation " + std::to_string(n.rotation) + where);
        return false;
      }
    }
  }
  return true;
}

std::string DumpLevelRecord(const PlumberLevelData& data) {
  Json pipes = Json::array();
  for (const PipeData& p : data.pipeList)
    pipes.push_back({{"index", p.index}, {"pipetype", p.pipetype}, {"pipecolor", p.pipecolor},
                     {"defaultRotation", p.defaultRotation}});
  Json root = Json::object();
  // Size, level and mode are written as text. ReadMapLength accepts that form for the size; the
  // parser does not read the other two back.
  root["mapLength"] = std::to_string(data.mapLength);
  root["level"] = std::to_string(data.level);
  root["mode"] = std::to_string(data.mode);
  // The array is serialised first and stored as a string, the form ReadEmbeddedArray requires;
  // assigning `pipes` directly would produce a record the loader refuses.
  root["pipeList"] = platform::DumpJson(pipes);
  return platform::DumpJson(root);
}

// Mode and level are not written, so whoever reads the record back has to supply them. With no
// paths the member becomes the string "[]", which loads as an answer set with zero paths.
std::string DumpAnswerRecord(const PlumberAnswerData& data) {
  Json paths = Json::array();
  for (const PlumberAnswerPath& path : data.pathList) {
    Json nodes = Json::array();
    for (const PlumberAnswerNodeData& n : path.nodes) nodes.push_back({{"position", n.position}, {"rotation", n.rotation}});
    paths.push_back({{"nodes", std::move(nodes)}});
  }
  Json root = Json::object();
  root["pathList"] = platform::DumpJson(paths);
  return platform::DumpJson(root);
}

// Both arguments must already be serialised records; they are stored as strings without being
// checked. An empty answer record loads as a level without answers, whereas an empty level record
// makes ParseLevelFile refuse the file.
std::string DumpLevelFile(std::string_view levelRecord, std::string_view answerRecord) {
  Json root = Json::object();
  root["levelData"] = std::string(levelRecord);
  root["answerData"] = std::string(answerRecord);
  return platform::DumpJson(root);
}

}  // namespace game::plumber
