/*
 * Turns level JSON into FoldingBlocksLevelData and back. ParseLevel checks only the form, meaning
 * JSON types and required position keys, while ValidateLevel checks the rules the model depends
 * on, such as cells on the board and named once. LoadLevelAt runs both in that order and logs the
 * reason for a refusal. The readers return false and leave their message in a shared error string,
 * which ParseLevel copies to the caller.
 */
#include "modes/foldingblocks/rules/foldingblocks_level.h"

#include <utility>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::foldingblocks {

using platform::Json;

namespace {

using Fail = std::optional<FoldingBlocksLevelData>;

// On failure `out` keeps its value, so defaults set by the caller survive.
bool ReadInt(const Json& v, int& out) {
  const std::optional<int> n = platform::JsonIntValue(v);
  if (n) out = *n;
  return n.has_value();
}

// `key` of `obj` into `out`; a missing key keeps `out`.
bool ReadIntKey(const Json& obj, const char* key, int& out, const std::string& where, std::string& error) {
  // `where` is put directly before the key in the message, so it is either empty or ends with a
  // space.
  const Json* v = platform::JsonMember(obj, key);
  if (!v || ReadInt(*v, out)) return true;
  error = where + "\"" + key + "\" holds " + v->dump() + ", not an integer";
  return false;
}

// Both coordinates are required, unlike the keys read by ReadIntKey. After a failure `out` may be
// half written, so the caller has to drop it.
bool ReadPosition(const Json& p, Position2<int>& out, const std::string& where, std::string& error) {
  if (!p.is_object()) {
    error = where + " holds " + p.dump() + ", not a position";
    return false;
  }
  for (auto [key, field] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}}) {
    const Json* v = platform::JsonMember(p, key);
    if (!v) {
      error = where + " holds a position without \"" + key + "\"";
      return false;
    }
    if (!ReadInt(*v, *field)) {
      error = where + " holds a position whose \"" + key + "\" is " + v->dump() + ", not an integer";
      return false;
    }
  }
  return true;
}

// The outer index is the colour, so order is kept and an empty inner list still takes its place. A
// missing key passes as no lists at all; for start lists ValidateLevel then reports "no colour".
bool ReadGridLists(const Json& root, const char* key, std::vector<std::vector<Position2<int>>>& out,
                   std::string& error) {
  out.clear();
  const Json* lists = platform::JsonMember(root, key);
  if (!lists) return true;
  const std::string name = std::string("\"") + key + "\"";
  if (!lists->is_array()) {
    error = name + " is not an array";
    return false;
  }
  out.reserve(lists->size());
  for (const Json& list : *lists) {
    // Taken before the list is added, so out.size() is the zero-based index of the list being
    // read.
    const std::string where = name + " list " + std::to_string(out.size());
    if (!list.is_array()) {
      error = where + " is not an array";
      return false;
    }
    // The reference stays valid for the whole iteration, as `out` grows again only on the next
    // one.
    std::vector<Position2<int>>& cells = out.emplace_back();
    cells.reserve(list.size());
    for (const Json& p : list)
      if (!ReadPosition(p, cells.emplace_back(), where, error)) return false;
  }
  return true;
}

std::string CellName(Position2<int> p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Writes an empty list as an empty array rather than skipping it, or later colours would move down
// by one index.
Json GridListsJson(const std::vector<std::vector<Position2<int>>>& lists) {
  Json out = Json::array();
  for (const auto& list : lists) {
    Json cells = Json::array();
    for (Position2<int> p : list) cells.push_back(Json{{"x", p.x}, {"y", p.y}});
    out.push_back(std::move(cells));
  }
  return out;
}

}  // namespace

std::optional<FoldingBlocksLevelData> ParseLevel(std::string_view text, std::string* reason) {
  std::string error;
  // Reads `error` when called, so the message must be assigned before the return.
  auto fail = [&]() -> Fail {
    if (reason) *reason = error;
    return std::nullopt;
  };
  // The last argument turns exceptions off; bad text comes back as a discarded value, tested next.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return fail();
  }
  if (!root.is_object()) {
    error = "not a JSON object";
    return fail();
  }
  FoldingBlocksLevelData level;
  // The chain stops at the first failure, so `error` describes the earliest problem in this order.
  if (!ReadIntKey(root, "width", level.width, "", error) || !ReadIntKey(root, "height", level.height, "", error) ||
      !ReadGridLists(root, "lstStartGrids", level.lstStartGrids, error) ||
      !ReadGridLists(root, "lstTipGrids", level.lstTipGrids, error))
    return fail();
  // Missing, null or empty: not a guide level.
  if (const Json* guide = platform::JsonMember(root, "lstGuideData"); guide && !guide->is_null()) {
    if (!guide->is_array()) {
      error = "\"lstGuideData\" is not an array";
      return fail();
    }
    for (const Json& step : *guide) {
      const std::string where = "guide step " + std::to_string(level.lstGuideData.size()) + " ";
      if (!step.is_object()) {
        error = where + "is " + step.dump() + ", not an object";
        return fail();
      }
      FoldingBlocksGuideData g;
      // A step without a direction keeps 0, which is NONE and is refused later by ValidateLevel.
      int direction = 0;
      if (!ReadIntKey(step, "guideColor", g.guideColor, where, error) ||
          !ReadIntKey(step, "guideDirection", direction, where, error))
        return fail();
      // Any integer fits here because the enum's underlying type is int; the range 1..4 is
      // enforced in ValidateLevel.
      g.guideDirection = static_cast<Direction>(direction);
      level.lstGuideData.push_back(g);
    }
  }
  return level;
}

std::string WriteLevel(const FoldingBlocksLevelData& level) {
  Json root = Json::object();
  root["width"] = level.width;
  root["height"] = level.height;
  root["lstStartGrids"] = GridListsJson(level.lstStartGrids);
  root["lstTipGrids"] = GridListsJson(level.lstTipGrids);
  // The key is left out for a level without steps, which ParseLevel reads back as an empty guide.
  if (!level.lstGuideData.empty()) {
    Json steps = Json::array();
    for (const FoldingBlocksGuideData& g : level.lstGuideData)
      steps.push_back(Json{{"guideColor", g.guideColor}, {"guideDirection", static_cast<int>(g.guideDirection)}});
    root["lstGuideData"] = std::move(steps);
  }
  return root.dump();
}

// Stops at the first broken rule and writes `reason` only then. The order matters: sizes come
// before the allocation, and list counts before the loops that index both lists by colour.
bool ValidateLevel(const FoldingBlocksLevelData& level, std::string* reason) {
  auto fail = [reason](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  const int w = level.width, h = level.height;
  if (w < 1 || h < 1 || w > kFoldingBlocksMaxSide || h > kFoldingBlocksMaxSide)
    return fail("the board is " + std::to_string(w) + " x " + std::to_string(h) + ", sides must be 1.." +
                std::to_string(kFoldingBlocksMaxSide));
  const int colors = static_cast<int>(level.lstStartGrids.size());
  if (colors < 1) return fail("no colour");
  if (colors > FoldingBlocksDefine::BLOCK_COLOR_COUNT)
    return fail(std::to_string(colors) + " colours, more than the " +
                std::to_string(FoldingBlocksDefine::BLOCK_COLOR_COUNT) + " block materials");
  // Each colour needs a tip list, though it may be empty; only start lists must hold a cell.
  if (level.lstTipGrids.size() != level.lstStartGrids.size())
    return fail(std::to_string(colors) + " start lists but " + std::to_string(level.lstTipGrids.size()) + " tip lists");
  // Shared by both passes, so a cell may appear once across all start and tip lists together. A
  // start cell repeated as a tip cell is refused in the second pass.
  std::vector<char> named(static_cast<size_t>(w) * h, 0);
  for (int pass = 0; pass < 2; ++pass) {
    const auto& lists = pass == 0 ? level.lstStartGrids : level.lstTipGrids;
    const char* kind = pass == 0 ? "start" : "tip";
    for (int c = 0; c < colors; ++c) {
      if (pass == 0 && lists[c].empty()) return fail("colour " + std::to_string(c) + " has no start cell");
      for (Position2<int> p : lists[c]) {
        const std::string at = std::string(kind) + " cell " + CellName(p) + " of colour " + std::to_string(c);
        if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return fail(at + " is off the board");
        // Indexed column by column: on a board 3 wide and 4 high, cell (2, 1) is entry 2 * 4 + 1 =
        // 9 of 12. The bounds test above has to come first to keep the index inside.
        char& seen = named[static_cast<size_t>(p.x) * h + p.y];
        if (seen) return fail(at + " is named twice");
        seen = 1;
      }
    }
  }
  for (size_t i = 0; i < level.lstGuideData.size(); ++i) {
    const FoldingBlocksGuideData& g = level.lstGuideData[i];
    const int d = static_cast<int>(g.guideDirection);
    // The model indexes its lists by guide colour, so each step must name one of the level's
    // colours.
    if (g.guideColor < 0 || g.guideColor >= colors)
      return fail("guide step " + std::to_string(i) + " names colour " + std::to_string(g.guideColor));
    if (d < static_cast<int>(Direction::UP) || d > static_cast<int>(Direction::RIGHT))
      return fail("guide step " + std::to_string(i) + " has the direction " + std::to_string(d));
  }
  return true;
}

// The mode counts from 0 but is written from 1, while the stage is used as given: mode 0, stage 12
// gives "bundle/FoldingBlocks/1_12".
std::string LevelPath(int mode, int stage) {
  return "bundle/FoldingBlocks/" + std::to_string(mode + 1) + "_" + std::to_string(stage);
}

std::optional<FoldingBlocksLevelData> LoadLevelAt(const std::string& path) {
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) return std::nullopt;  // the store's own line names the file
  std::string why;
  std::optional<FoldingBlocksLevelData> level = ParseLevel(asset->text, &why);
  // Validation runs only on a level that parsed, so `why` holds the message of whichever step
  // failed. Clearing the level sends both failures through the one log line below.
  if (level && !ValidateLevel(*level, &why)) level.reset();
  if (!level) platform::Log::Error("FoldingBlocks level " + path + " refused: " + why);
  return level;
}

std::optional<FoldingBlocksLevelData> LoadLevel(int mode, int stage) { return LoadLevelAt(LevelPath(mode, stage)); }

}  // namespace game::foldingblocks
