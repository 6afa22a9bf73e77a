/*
 * Turns a catalogue text into a GameCfg that is either complete or not returned at all.
 * ParseGameCfg parses the JSON and hands the root to ReadCfg, which reads briefs through ReadBrief
 * and their tiers through ReadLevelInfo, while the small field readers check types and ranges on
 * the way. A bad field throws a CfgFault through all these levels to the single catch in
 * ParseGameCfg. Formatting has to come before the index check, because that check relies on the
 * sorted order.
 */
#include "lobby/game_cfg.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "lobby/json_fields.h"
#include "lobby/test_game.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace game {

int SortGameBrief(const GameBrief& a, const GameBrief& b) {
  const int x = static_cast<int>(a.name);
  const int y = static_cast<int>(b.name);
  return x < y ? -1 : (x > y ? 1 : 0);
}

void FormatGameCfg(GameCfg& cfg) {
  std::stable_sort(cfg.arrGameBrief.begin(), cfg.arrGameBrief.end(), GameBriefLess);
  for (auto& brief : cfg.arrGameBrief) {
    // Restarting from 0 lets the same cfg be formatted twice: tiers of 100 and 50 stages give 150
    // on each pass, not 300 on the second.
    brief.totalNum = 0;
    for (const auto& info : brief.arrInfos) brief.totalNum += info.stageNum;
  }
}

namespace {

using platform::Json;

// A fault of the catalogue; caught once at the top so every check stays one line.
struct CfgFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Never returns, so callers may dereference the value they have just checked on the following
// line.
[[noreturn]] void Fail(const std::string& where, std::string_view why) { throw CfgFault(where + ": " + std::string(why)); }

// A missing key gives def, which skips the range check, or is a fault when def is nullopt. A key
// that is present must hold an integer within lo..hi, both ends included.
int Int(const Json& obj, std::string_view key, const std::string& where, std::optional<int> def, int lo, int hi) {
  if (!platform::JsonMember(obj, key)) {
    if (def) return *def;
    Fail(where, std::string("missing \"") + std::string(key) + "\"");
  }
  auto v = JsonIntField(obj, key);
  if (!v) Fail(where, std::string("\"") + std::string(key) + "\" is not an integer");
  if (*v < lo || *v > hi)
    Fail(where, std::string("\"") + std::string(key) + "\" out of range: " + std::to_string(*v));
  return *v;
}

std::string String(const Json& obj, std::string_view key, const std::string& where) {
  const Json* v = platform::JsonMember(obj, key);
  if (!v) return {};
  if (!v->is_string()) Fail(where, std::string("\"") + std::string(key) + "\" is not a string");
  return v->get<std::string>();
}

// Null comes back only for an absent optional array; with required set, the caller may dereference
// the result unchecked.
const Json* Array(const Json& obj, std::string_view key, const std::string& where, bool required) {
  const Json* v = platform::JsonMember(obj, key);
  if (!v) {
    if (required) Fail(where, std::string("missing \"") + std::string(key) + "\"");
    return nullptr;
  }
  if (!v->is_array()) Fail(where, std::string("\"") + std::string(key) + "\" is not an array");
  return v;
}

constexpr int kIntMax = std::numeric_limits<int>::max();

LevelInfo ReadLevelInfo(const Json& j, int index, const std::string& owner) {
  const std::string where = owner + " tier " + std::to_string(index);
  if (!j.is_object()) Fail(where, "not an object");
  LevelInfo info;
  // The index is the default, so a tier may leave out "mode", but one that states it must match.
  // The second tier (index 1) passes with 1 or no mode and fails with 0.
  const int mode = Int(j, "mode", where, index, 0, kModeCount - 1);
  if (mode != index) Fail(where, "mode " + std::to_string(mode) + " is not its index");
  info.mode = static_cast<GameMode>(mode);
  info.stageNum = Int(j, "stageNum", where, std::nullopt, 0, kMaxStageNum);
  info.name = String(j, "name", where);
  info.unlockCoin = Int(j, "unlockCoin", where, 0, 0, kIntMax);
  info.freeUnlock = Int(j, "freeUnlock", where, 0, 0, kMaxStageNum);
  return info;
}

GameBrief ReadBrief(const Json& j, size_t index) {
  // Faults name the array position until the game's number has been read, then the game.
  std::string where = "brief " + std::to_string(index);
  if (!j.is_object()) Fail(where, "not an object");
  GameBrief b;
  const int name = Int(j, "name", where, std::nullopt, 0, kGameCount - 1);
  where = "brief of game " + std::to_string(name);
  b.name = static_cast<GameName>(name);
  b.strName = String(j, "strName", where);
  // Without a link the game points to itself, which is how extendGame says that there is none.
  b.extendGame = static_cast<GameName>(Int(j, "extendGame", where, name, 0, kGameCount - 1));
  b.recommendGame = static_cast<GameName>(Int(j, "recommendGame", where, name, 0, kGameCount - 1));
  b.recommendNeedLevel = Int(j, "recommendNeedLevel", where, 0, 0, kIntMax);
  b.recommendGameLevelMax = Int(j, "recommendGameLevelMax", where, 0, 0, kIntMax);
  b.expPerLevel = Int(j, "expPerLevel", where, 0, 0, kIntMax);
  b.unlockLevel = Int(j, "unlockLevel", where, 0, 0, kIntMax);
  b.unlockCoin = Int(j, "unlockCoin", where, 0, 0, kIntMax);
  b.brainType = static_cast<BrainType>(Int(j, "brainType", where, std::nullopt, 1, 5));
  const Json* infos = Array(j, "arrInfos", where, true);
  // Checked before the tiers are read, because a tier's index becomes its default mode and
  // defaults are not range-checked.
  if (infos->size() > static_cast<size_t>(kModeCount)) Fail(where, "more tiers than there are tiers");
  for (size_t i = 0; i < infos->size(); ++i) b.arrInfos.push_back(ReadLevelInfo((*infos)[i], static_cast<int>(i), where));
  if (const Json* links = Array(j, "arrAdLinks", where, false)) {
    for (const auto& link : *links) {
      if (!link.is_string()) Fail(where, "\"arrAdLinks\" holds a non-string");
      b.arrAdLinks.push_back(link.get<std::string>());
    }
  }
  return b;
}

GameCfg ReadCfg(const Json& root) {
  if (!root.is_object()) Fail("root", "not an object");
  GameCfg cfg;
  const Json* briefs = Array(root, "arrGameBrief", "root", true);
  // This exact count, the names limited to 0..kGameCount - 1 and the index check after sorting
  // together prove one brief per game.
  if (briefs->size() != static_cast<size_t>(kGameCount))
    Fail("root", std::to_string(briefs->size()) + " briefs, expected " + std::to_string(kGameCount));
  for (size_t i = 0; i < briefs->size(); ++i) cfg.arrGameBrief.push_back(ReadBrief((*briefs)[i], i));

  const Json* orders = platform::JsonMember(root, "dicGameOrder");
  if (!orders || !orders->is_object()) Fail("root", "\"dicGameOrder\" is missing or not an object");
  for (const auto& [code, list] : orders->items()) {
    const std::string where = "dicGameOrder \"" + code + "\"";
    if (!list.is_array()) Fail(where, "not an array");
    std::vector<int> values;
    for (const auto& v : list) {
      // Values are checked against the catalogue where the order is used, like the remote one.
      auto n = JsonIntValue(v);
      if (!n) Fail(where, "holds a non-integer");
      values.push_back(*n);
    }
    cfg.dicGameOrder[code] = std::move(values);
  }

  FormatGameCfg(cfg);
  bool withTestGame = false;
  // If game 2 is missing and game 7 is listed twice, slot 2 holds game 3 after the sort and the
  // load fails there.
  for (size_t i = 0; i < cfg.arrGameBrief.size(); ++i) {
    if (static_cast<size_t>(cfg.arrGameBrief[i].name) != i)
      Fail("root", "no brief for game " + std::to_string(i) + " (a game is listed twice)");
    // A test game's own brief stands in for its value's placeholder.
    if (const GameBrief* test = FindTestGame(cfg.arrGameBrief[i].name)) {
      cfg.arrGameBrief[i] = *test;
      withTestGame = true;
    }
  }
  if (withTestGame) FormatGameCfg(cfg);  // its stage total
  return cfg;
}

}  // namespace

std::optional<GameCfg> ParseGameCfg(std::string_view text, std::string_view what) {
  auto root = platform::ParseJson(text, what);
  if (!root) {
    platform::Log::Error(std::string(what) + ": the catalogue is not readable JSON");
    return std::nullopt;
  }
  try {
    // Only a CfgFault becomes an empty result; another kind of exception passes on to the caller.
    return ReadCfg(*root);
  } catch (const CfgFault& fault) {
    platform::Log::Error(std::string(what) + ": bad catalogue, " + fault.what());
    return std::nullopt;
  }
}

}  // namespace game
