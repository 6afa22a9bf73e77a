/*
 * Turns MazeDash configuration and level text into checked records, writes records back as JSON,
 * and loads both from the resource store. In the files, the top-level lists and dictionaries are
 * strings that hold JSON text, and each dictionary entry is such a string again, so reading
 * unwraps layer by layer and writing wraps in the same order. A load fetches the text, decodes it
 * with FromJson and then runs a Validate function; a record is handed out when both steps pass,
 * otherwise a reason is logged or returned. Decoding checks JSON types and number ranges, while
 * the game's rules are left to validation. Item rules need a configuration, so it has to be loaded
 * before the levels that are to be checked against it.
 */
#include "modes/mazedash/rules/mazedash_level.h"

#include <charconv>
#include <cmath>
#include <set>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::mazedash {

using platform::Json;

namespace {

// Parse failures carry their reason up as an exception inside this file only; the
// public readers turn it into an empty result.
struct Bad {
  std::string why;
};

// Being noreturn lets the readers below use a value straight after its check, with no dummy return
// for the failed case.
[[noreturn]] void Fail(std::string why) { throw Bad{std::move(why)}; }

// Parsing runs with exceptions switched off, so broken text comes back as a discarded value and is
// reported as Bad, the one type the readers catch.
Json ParseText(std::string_view text, const std::string& what) {
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) Fail(what + " is not valid JSON");
  return j;
}

// The result refers into obj, so obj must outlive it. Callers therefore keep an unwrapped document
// in a local variable before they take members from it.
const Json& Member(const Json& obj, const char* key, const std::string& what) {
  const Json* v = platform::JsonMember(obj, key);
  if (!v) Fail(what + " lacks \"" + key + "\"");
  return *v;
}

// Reads an integer and refuses anything outside lo..hi; a number written as 3.0 is a float and is
// refused too. The unsigned case is compared before the cast, because 18446744073709551615 would
// turn into -1 and could pass as a small number. That branch does not look at lo, so lo must not
// be above 0, which holds for the callers here.
int64_t IntIn(const Json& v, int64_t lo, int64_t hi, const std::string& what) {
  if (!v.is_number_integer()) Fail(what + " is not an integer");
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) Fail(what + " is out of range");
    return static_cast<int64_t>(u);
  }
  const int64_t s = v.get<int64_t>();
  if (s < lo || s > hi) Fail(what + " is out of range");
  return s;
}

int Int(const Json& obj, const char* key, const std::string& what) {
  return static_cast<int>(IntIn(Member(obj, key, what), INT32_MIN, INT32_MAX, what + " \"" + key + "\""));
}

// A negative number takes the signed branch of IntIn and fails against the lower bound 0, so -1 is
// refused rather than wrapped to 4294967295.
uint32_t UInt(const Json& obj, const char* key, const std::string& what) {
  return static_cast<uint32_t>(IntIn(Member(obj, key, what), 0, UINT32_MAX, what + " \"" + key + "\""));
}

std::string Str(const Json& obj, const char* key, const std::string& what) {
  const Json& v = Member(obj, key, what);
  if (!v.is_string()) Fail(what + " \"" + key + "\" is not a string");
  return v.get<std::string>();
}

// A member that must be a string holding JSON text of the given kind.
Json Nested(const Json& obj, const char* key, bool wantArray, const std::string& what) {
  // The text inside the string is parsed as a document of its own and returned by value, so the
  // caller owns it and it does not depend on obj.
  const Json& v = Member(obj, key, what);
  const std::string name = what + " \"" + key + "\"";
  if (!v.is_string()) Fail(name + " is not a string holding JSON");
  Json inner = ParseText(v.get_ref<const std::string&>(), name);
  if (wantArray ? !inner.is_array() : !inner.is_object()) Fail(name + (wantArray ? " is not an array" : " is not an object"));
  return inner;
}

// Does the work of Nested for a value already at hand. It serves dictionary entries, whose key is
// data and not a fixed member name.
Json NestedValue(const Json& v, bool wantArray, const std::string& what) {
  if (!v.is_string()) Fail(what + " is not a string holding JSON");
  Json inner = ParseText(v.get_ref<const std::string&>(), what);
  if (wantArray ? !inner.is_array() : !inner.is_object()) Fail(what + (wantArray ? " is not an array" : " is not an object"));
  return inner;
}

// JSON member names are text, so numeric keys are converted here. The unsigned form refuses a
// minus sign; the int form accepts "-1", which ValidateLevelShape later rejects as off the board.
template <class T>
T DecimalKey(const std::string& key, const std::string& what) {
  T n{};
  auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  // The end pointer must reach the end of the key, otherwise "12x" would be read as 12. A number
  // too large for T is reported through ec.
  if (key.empty() || ec != std::errc() || p != key.data() + key.size()) Fail(what + " key \"" + key + "\" is not a decimal integer");
  return n;
}

// Returns a copy of the numbers, so the array passed in may be a temporary, as in the map and
// answer reads.
std::vector<int> IntArray(const Json& arr, const std::string& what) {
  if (!arr.is_array()) Fail(what + " is not an array");
  std::vector<int> out;
  out.reserve(arr.size());
  for (const Json& v : arr) out.push_back(static_cast<int>(IntIn(v, INT32_MIN, INT32_MAX, what + " entry")));
  return out;
}

// The reverse of Nested: the value is dumped to text, and that text becomes a JSON string.
Json Text(const Json& j) { return Json(j.dump()); }

// Gives "1_2" for mode 1, level 2. Guide keys and level paths both rely on this form, so changing
// it breaks the lookup of existing data.
std::string Where(int mode, int level) { return std::to_string(mode) + "_" + std::to_string(level); }

}  // namespace

// ---- records ----

bool MazeDashItemData::HasEffect(MazeDashItemEffect effect) const {
  for (const auto& e : lstItemEffectData)
    if (e.itemEffect == effect) return true;
  return false;
}

// True for an item that stops the player and does not remove itself, whatever the triggers are. In
// the standard configuration type 1 qualifies; types 2 and 6 also stop but carry DISAPPEAR on
// SELF, and type 4 has no STOP. ValidateLevel leaves the cells of such items out of those to
// cover.
bool MazeDashItemData::IsPermanent() const {
  bool stop = false;
  for (const auto& e : lstItemEffectData) {
    if (e.itemEffect == MazeDashItemEffect::STOP) stop = true;
    // The objects are bit flags, so SELF is tested with a mask; an equality test would miss SELF |
    // RELATED_ITEM.
    if (e.itemEffect == MazeDashItemEffect::DISAPPEAR && (e.itemEffectObject & SELF)) return false;
  }
  return stop;
}

// The pointer leads into dicItemData and must not be used after Dispose. An unknown id gives null.
const MazeDashItemData* MazeDashConfigData::FindItem(uint32_t itemId) const {
  auto it = dicItemData.find(itemId);
  return it == dicItemData.end() ? nullptr : &it->second;
}

// Null means the stage has no guide entry. An entry with an empty step list still gives a valid
// pointer, to an empty vector.
const std::vector<MazeDashGuideData>* MazeDashConfigData::FindGuide(int mode, int level) const {
  auto it = dicGuide.find(Where(mode, level));
  return it == dicGuide.end() ? nullptr : &it->second;
}

// Empties the dictionaries but leaves the plain values, such as moveTime and colorCount, as they
// were.
void MazeDashConfigData::Dispose() {
  dicItemData.clear();
  dicGuide.clear();
}

// The size, mode, level and colour index stay. With the player list gone the level no longer
// passes ValidateLevelShape, so it has to be filled again before use.
void MazeDashLevelData::Dispose() {
  lstDecoration.clear();
  lstMapData.clear();
  dicItemData.clear();
  lstPlayerData.clear();
  dicPosRelation.clear();
  staAnswer.clear();
}

// staAnswer is a stack whose top, the back of the vector, is the next move. Moves RIGHT, DOWN,
// LEFT are stored as LEFT, DOWN, RIGHT, and reading from the back restores the playing order.
std::vector<MazeDashDirection> MazeDashLevelData::AnswerMoves() const { return {staAnswer.rbegin(), staAnswer.rend()}; }

void MazeDashLevelData::SetAnswer(const std::vector<MazeDashDirection>& firstMoveFirst) {
  staAnswer.assign(firstMoveFirst.rbegin(), firstMoveFirst.rend());
}

// ---- configuration ----

std::optional<MazeDashConfigData> MazeDashConfigData::FromJson(std::string_view text, std::string* error) {
  // The record is built in a local and returned only when complete, so a failure halfway never
  // exposes a partly filled configuration. Only Bad is caught; other exceptions, such as running
  // out of memory, pass on to the caller.
  try {
    const std::string what = "configuration";
    Json root = ParseText(text, what);
    if (!root.is_object()) Fail("configuration is not a JSON object");
    MazeDashConfigData c;
    c.decorationTypeCount = Int(root, "decorationTypeCount", what);
    Json items = Nested(root, "dicItemData", false, what);
    for (auto it = items.begin(); it != items.end(); ++it) {
      const std::string name = "item " + it.key();
      const uint32_t key = DecimalKey<uint32_t>(it.key(), "dicItemData");
      Json obj = NestedValue(it.value(), false, name);
      MazeDashItemData d;
      d.itemId = UInt(obj, "itemId", name);
      d.itemName = Str(obj, "itemName", name);
      d.idleTransition = Str(obj, "idleTransition", name);
      d.disappearEffect = Str(obj, "disappearEffect", name);
      // Enum numbers are cast without a range check here. The enums have int as their underlying
      // type, so an unknown number survives the cast and ValidateConfig can name it in its reason.
      d.disappearEffectType = static_cast<EffectType>(Int(obj, "disappearEffectType", name));
      d.disappearSound = Str(obj, "disappearSound", name);
      const Json& effects = Member(obj, "lstItemEffectData", name);
      if (!effects.is_array()) Fail(name + " \"lstItemEffectData\" is not an array");
      for (const Json& e : effects) {
        if (!e.is_object()) Fail(name + " has an effect that is not an object");
        MazeDashItemEffectData ed;
        ed.itemEffect = static_cast<MazeDashItemEffect>(Int(e, "itemEffect", name));
        ed.itemTriggerCondition = static_cast<MazeDashItemTriggerCondition>(Int(e, "itemTriggerCondition", name));
        ed.itemEffectObject = UInt(e, "itemEffectObject", name);
        d.lstItemEffectData.push_back(ed);
      }
      // Keys with different spelling can mean the same number: "7" and "07" both read as 7. The
      // second one is refused instead of silently losing an item.
      if (!c.dicItemData.emplace(key, std::move(d)).second) Fail(name + " is listed twice");
    }
    c.colorCount = Int(root, "colorCount", what);
    const Json& mt = Member(root, "moveTime", what);
    // Whole and fractional numbers are both accepted; ValidateConfig checks that the value is
    // finite and above 0.
    if (!mt.is_number()) Fail("configuration \"moveTime\" is not a number");
    c.moveTime = mt.get<double>();
    c.tipStep = Int(root, "tipStep", what);
    Json guides = Nested(root, "dicGuide", false, what);
    for (auto it = guides.begin(); it != guides.end(); ++it) {
      const std::string name = "guide " + it.key();
      Json arr = NestedValue(it.value(), true, name);
      std::vector<MazeDashGuideData> steps;
      for (const Json& g : arr) {
        if (!g.is_object()) Fail(name + " has a step that is not an object");
        steps.push_back({Int(g, "guideTextId", name), Int(g, "guideTransitionId", name)});
      }
      // The key is kept as text and its form is not checked. A key that does not match the
      // "mode_level" form is loaded but cannot be found by FindGuide.
      c.dicGuide[it.key()] = std::move(steps);
    }
    c.firstEnterRewardTip = Str(root, "firstEnterRewardTip", what);
    return c;
  } catch (const Bad& b) {
    // The caller may pass a null error to ignore the reason. On success the string is left
    // untouched.
    if (error) *error = b.why;
    return std::nullopt;
  }
}

// Writes the layers that FromJson unwraps: an item becomes an object, then text, then a member of
// the items object, which becomes text itself. Leaving out one Text call would make the result
// unreadable for FromJson.
std::string MazeDashConfigData::ToJson() const {
  Json items = Json::object();
  for (const auto& [id, d] : dicItemData) {
    Json effects = Json::array();
    for (const auto& e : d.lstItemEffectData)
      effects.push_back({{"itemEffect", static_cast<int>(e.itemEffect)},
                         {"itemTriggerCondition", static_cast<int>(e.itemTriggerCondition)},
                         {"itemEffectObject", e.itemEffectObject}});
    Json obj = {{"itemId", d.itemId},
                {"itemName", d.itemName},
                {"idleTransition", d.idleTransition},
                {"disappearEffect", d.disappearEffect},
                {"disappearEffectType", static_cast<int>(d.disappearEffectType)},
                {"disappearSound", d.disappearSound},
                {"lstItemEffectData", effects}};
    items[std::to_string(id)] = Text(obj);
  }
  Json guides = Json::object();
  for (const auto& [key, steps] : dicGuide) {
    Json arr = Json::array();
    for (const auto& g : steps) arr.push_back({{"guideTextId", g.guideTextId}, {"guideTransitionId", g.guideTransitionId}});
    guides[key] = Text(arr);
  }
  Json root = {{"decorationTypeCount", decorationTypeCount},
               {"dicItemData", Text(items)},
               {"colorCount", colorCount},
               {"moveTime", moveTime},
               {"tipStep", tipStep},
               {"dicGuide", Text(guides)},
               {"firstEnterRewardTip", firstEnterRewardTip}};
  return root.dump();
}

// ---- level ----

std::optional<MazeDashLevelData> MazeDashLevelData::FromJson(std::string_view text, std::string* error) {
  // Only JSON types and integer ranges are judged here. Board size, cell positions and directions
  // may still be wrong in the result, so code that indexes by them should use a level that went
  // through ParseLevel or a Validate function.
  try {
    const std::string what = "level";
    Json root = ParseText(text, what);
    if (!root.is_object()) Fail("level is not a JSON object");
    MazeDashLevelData l;
    l.mode = Int(root, "mode", what);
    l.level = Int(root, "level", what);
    l.rowCount = Int(root, "rowCount", what);
    l.colCount = Int(root, "colCount", what);
    Json decos = Nested(root, "lstDecoration", true, what);
    for (const Json& d : decos) {
      if (!d.is_object()) Fail("decoration is not an object");
      MazeDashLevelDecorationData dd;
      dd.decorationType = Int(d, "decorationType", "decoration");
      const Json& pos = Member(d, "decorationPos", "decoration");
      if (!pos.is_object()) Fail("decoration position is not an object");
      const Json& x = Member(pos, "x", "decoration position");
      const Json& y = Member(pos, "y", "decoration position");
      if (!x.is_number() || !y.is_number()) Fail("decoration position is not a number pair");
      dd.decorationPos = {x.get<float>(), y.get<float>()};
      l.lstDecoration.push_back(dd);
    }
    for (int v : IntArray(Nested(root, "lstMapData", true, what), "map")) l.lstMapData.push_back(static_cast<MazeDashMapState>(v));
    Json items = Nested(root, "dicItemData", false, what);
    for (auto it = items.begin(); it != items.end(); ++it) {
      const std::string name = "item on cell " + it.key();
      const int cell = DecimalKey<int>(it.key(), "dicItemData");
      Json obj = NestedValue(it.value(), false, name);
      MazeDashLevelItemData d;
      d.itemId = UInt(obj, "itemId", name);
      const Json& params = Member(obj, "lstItemEffectParam", name);
      if (!params.is_array()) Fail(name + " parameters are not an array");
      // One inner list is read per effect of the item type, in the same order. Empty lists are
      // kept, because dropping one would shift the later lists to the wrong effect.
      for (const Json& p : params) d.lstItemEffectParam.push_back(IntArray(p, name + " parameter list"));
      // As with item types, "7" and "07" name the same cell, and a cell holds one item.
      if (!l.dicItemData.emplace(cell, std::move(d)).second) Fail(name + " is listed twice");
    }
    l.playerColorIndex = Int(root, "playerColorIndex", what);
    Json players = Nested(root, "lstPlayerData", true, what);
    for (const Json& p : players) {
      if (!p.is_object()) Fail("player is not an object");
      l.lstPlayerData.push_back({Int(p, "initIndex", "player")});
    }
    Json rel = Nested(root, "dicPosRelation", false, what);
    for (auto it = rel.begin(); it != rel.end(); ++it) {
      const std::string name = "relation of cell " + it.key();
      const int cell = DecimalKey<int>(it.key(), "dicPosRelation");
      std::vector<int> cells = IntArray(NestedValue(it.value(), true, name), name);
      if (!l.dicPosRelation.emplace(cell, std::move(cells)).second) Fail(name + " is listed twice");
    }
    std::vector<int> answer = IntArray(Nested(root, "lstAnswer", true, what), "answer");
    // The file lists the first move first; the stack keeps it on top.
    for (auto it = answer.rbegin(); it != answer.rend(); ++it) l.staAnswer.push_back(static_cast<MazeDashDirection>(*it));
    return l;
  } catch (const Bad& b) {
    if (error) *error = b.why;
    return std::nullopt;
  }
}

// The counterpart of FromJson, with the same layers of text. It does not validate, so a caller
// that needs a playable file must check the level first.
std::string MazeDashLevelData::ToJson() const {
  Json decos = Json::array();
  for (const auto& d : lstDecoration)
    decos.push_back({{"decorationType", d.decorationType}, {"decorationPos", {{"x", d.decorationPos.x}, {"y", d.decorationPos.y}}}});
  Json map = Json::array();
  for (MazeDashMapState s : lstMapData) map.push_back(static_cast<int>(s));
  Json items = Json::object();
  for (const auto& [cell, d] : dicItemData) {
    Json params = Json::array();
    for (const auto& p : d.lstItemEffectParam) params.push_back(p);
    items[std::to_string(cell)] = Text(Json{{"itemId", d.itemId}, {"lstItemEffectParam", params}});
  }
  Json players = Json::array();
  for (const auto& p : lstPlayerData) players.push_back({{"initIndex", p.initIndex}});
  Json rel = Json::object();
  // The round brackets matter: Json{cells} would be taken as a list with one element and could
  // nest the array once more.
  for (const auto& [cell, cells] : dicPosRelation) rel[std::to_string(cell)] = Text(Json(cells));
  Json answer = Json::array();
  // Walks the stack from the top down, so the file lists the first move first, which is the order
  // FromJson expects.
  for (auto it = staAnswer.rbegin(); it != staAnswer.rend(); ++it) answer.push_back(static_cast<int>(*it));
  Json root = {{"mode", mode},
               {"level", level},
               {"rowCount", rowCount},
               {"colCount", colCount},
               {"lstDecoration", Text(decos)},
               {"lstMapData", Text(map)},
               {"dicItemData", Text(items)},
               {"playerColorIndex", playerColorIndex},
               {"lstPlayerData", Text(players)},
               {"dicPosRelation", Text(rel)},
               {"lstAnswer", Text(answer)}};
  return root.dump();
}

// ---- checks ----

namespace {

// The bounds are the values of MazeDashDirection, RIGHT = 0 to UP = 3.
bool IsDirection(int v) { return v >= 0 && v <= 3; }

}  // namespace

// Returns the first broken rule as a readable reason, or an empty string when the configuration is
// accepted.
std::string ValidateConfig(const MazeDashConfigData& c) {
  // Written as a negated condition with isfinite, so NaN and infinity are refused together with
  // zero and negative times.
  if (!(std::isfinite(c.moveTime) && c.moveTime > 0)) return "moveTime " + std::to_string(c.moveTime) + " is not above 0";
  if (c.tipStep < 0) return "tipStep is below 0";
  if (c.colorCount < 0 || c.decorationTypeCount < 0) return "a count is below 0";
  for (const auto& [id, d] : c.dicItemData) {
    const std::string name = "item type " + std::to_string(id);
    // Levels look a type up by its key, so the id inside the record must agree with it.
    if (d.itemId != id) return name + " carries the id " + std::to_string(d.itemId);
    const int et = static_cast<int>(d.disappearEffectType);
    if (et < 0 || et > 2) return name + " has an unknown disappear effect type " + std::to_string(et);
    for (const auto& e : d.lstItemEffectData) {
      const int ef = static_cast<int>(e.itemEffect);
      const int tr = static_cast<int>(e.itemTriggerCondition);
      if (ef < 0 || ef > 4) return name + " has an unknown effect " + std::to_string(ef);
      if (tr < 0 || tr > 3) return name + " has an unknown trigger " + std::to_string(tr);
      // The three flags add up to 7 and every value from 0 to 7 is some combination of them, so
      // one comparison finds unknown bits; 8 is the first value refused.
      if (e.itemEffectObject > (PLAYER | SELF | RELATED_ITEM)) return name + " has unknown effect objects";
    }
  }
  for (const auto& [key, steps] : c.dicGuide)
    for (const auto& g : steps) {
      if (g.guideTextId < 0) return "guide " + key + " has the text id " + std::to_string(g.guideTextId);
      if (g.guideTransitionId < -1 || g.guideTransitionId > 3)
        return "guide " + key + " has the hand transition " + std::to_string(g.guideTransitionId);
    }
  return "";
}

// Checks what can be judged without a configuration. The order carries weight: the size is settled
// first, then the map length, and only then are cells used as indexes into the map.
std::string ValidateLevelShape(const MazeDashLevelData& l) {
  if (l.rowCount < 1 || l.colCount < 1 || l.rowCount > kMazeDashMaxSide || l.colCount > kMazeDashMaxSide)
    return "size " + std::to_string(l.rowCount) + " x " + std::to_string(l.colCount) + " is outside 1.." +
           std::to_string(kMazeDashMaxSide);
  const int cells = l.CellCount();
  auto inRange = [cells](int c) { return c >= 0 && c < cells; };
  if (static_cast<int>(l.lstMapData.size()) != cells)
    return "map has " + std::to_string(l.lstMapData.size()) + " cells, not " + std::to_string(cells);
  for (MazeDashMapState s : l.lstMapData)
    if (static_cast<int>(s) != 0 && static_cast<int>(s) != 1) return "map holds the state " + std::to_string(static_cast<int>(s));
  // Indexes the map without a check of its own. Each caller tests inRange first, and the length
  // test above guarantees one state per cell.
  auto hole = [&l](int c) { return l.lstMapData[c] == MazeDashMapState::CANT_PASS; };
  for (const auto& [cell, item] : l.dicItemData) {
    if (!inRange(cell)) return "item cell " + std::to_string(cell) + " is off the board";
    if (hole(cell)) return "item on cell " + std::to_string(cell) + " stands on a hole";
  }
  for (const auto& [cell, cells2] : l.dicPosRelation) {
    // The cells must lie on the board but need not hold an item; links to or from empty cells pass
    // this check.
    if (!inRange(cell)) return "relation cell " + std::to_string(cell) + " is off the board";
    for (int c : cells2)
      if (!inRange(c)) return "relation of cell " + std::to_string(cell) + " names the cell " + std::to_string(c);
  }
  if (l.lstPlayerData.empty()) return "no player";
  // Collects the start cells seen so far, so that two players on one cell are noticed by the
  // failed insert.
  std::set<int> starts;
  for (const auto& p : l.lstPlayerData) {
    const std::string at = "player start " + std::to_string(p.initIndex);
    if (!inRange(p.initIndex)) return at + " is off the board";
    if (hole(p.initIndex)) return at + " is a hole";
    if (l.dicItemData.count(p.initIndex)) return at + " holds an item";
    if (!starts.insert(p.initIndex).second) return at + " is shared";
  }
  if (l.playerColorIndex < 0) return "player colour " + std::to_string(l.playerColorIndex) + " is below 0";
  // An empty answer is accepted, so a level that has not been solved yet can still be read.
  if (static_cast<int>(l.staAnswer.size()) > kMazeDashMaxAnswer) return "answer is too long";
  for (MazeDashDirection d : l.staAnswer)
    if (!IsDirection(static_cast<int>(d))) return "answer holds the direction " + std::to_string(static_cast<int>(d));
  return "";
}

// Adds the rules that depend on item types to the shape check. The shape must pass first, because
// the count of cells to cover at the end relies on it.
std::string ValidateLevel(const MazeDashLevelData& l, const MazeDashConfigData& config) {
  std::string shape = ValidateLevelShape(l);
  if (!shape.empty()) return shape;
  // With 5 colours the valid indexes are 0 to 4. A colorCount of 0 switches this check off.
  if (config.colorCount > 0 && l.playerColorIndex >= config.colorCount)
    return "player colour " + std::to_string(l.playerColorIndex) + " is not one of " + std::to_string(config.colorCount);
  for (const auto& [cell, item] : l.dicItemData) {
    const std::string name = "item on cell " + std::to_string(cell);
    const MazeDashItemData* type = config.FindItem(item.itemId);
    // This loop proves that every item on the board has a known type. The later loops use the
    // result of FindItem without a null test, so they must stay after it.
    if (!type) return name + " has the unknown id " + std::to_string(item.itemId);
    // List i belongs to effect i of the type. Equal sizes make the shared index used below valid
    // for both vectors.
    if (item.lstItemEffectParam.size() != type->lstItemEffectData.size())
      return name + " has " + std::to_string(item.lstItemEffectParam.size()) + " parameter lists, not " +
             std::to_string(type->lstItemEffectData.size());
    for (size_t i = 0; i < item.lstItemEffectParam.size(); ++i) {
      const auto& params = item.lstItemEffectParam[i];
      const MazeDashItemEffect effect = type->lstItemEffectData[i].itemEffect;
      // A turn needs a direction to turn to, whereas a STOP list may be empty at this point.
      // Parameters of the other effects are not examined.
      if (effect == MazeDashItemEffect::CHANGE_DIRECTION && params.empty()) return name + " has no turn direction";
      if (effect == MazeDashItemEffect::STOP || effect == MazeDashItemEffect::CHANGE_DIRECTION)
        for (int v : params)
          if (!IsDirection(v)) return name + " has the direction " + std::to_string(v) + " outside 0..3";
    }
    // A wall is never to be covered, so it must stop travel from every side.
    if (type->IsPermanent()) {
      // Each stopped side v sets bit v: the list 0, 1, 2, 3 gives 1 + 2 + 4 + 8 = 15, while 0, 1,
      // 3 gives 11 and is refused. Repeated sides do no harm, and several STOP effects may share
      // the four sides. The shift is defined because the directions were checked above.
      unsigned sides = 0;
      for (size_t i = 0; i < item.lstItemEffectParam.size(); ++i) {
        const auto& e = type->lstItemEffectData[i];
        // Only stops triggered by a collision count, although IsPermanent accepts a STOP with any
        // trigger.
        if (e.itemEffect == MazeDashItemEffect::STOP && e.itemTriggerCondition == MazeDashItemTriggerCondition::COLLISION)
          for (int v : item.lstItemEffectParam[i]) sides |= 1u << v;
      }
      if (sides != 15u) return name + " is a wall that does not stop travel from every side";
    }
  }
  // A wall that is never to be covered must not be taken away with a linked item.
  for (const auto& [cell, linked] : l.dicPosRelation) {
    auto it = l.dicItemData.find(cell);
    // A link from a cell without an item has no effect to apply, so it is passed over.
    if (it == l.dicItemData.end()) continue;
    // Whether this item's disappearance also takes the linked items. In the standard configuration
    // that holds for type 4 alone, whose flags SELF | RELATED_ITEM include bit 4.
    bool takesLinked = false;
    for (const auto& e : config.FindItem(it->second.itemId)->lstItemEffectData)
      takesLinked |= e.itemEffect == MazeDashItemEffect::DISAPPEAR && (e.itemEffectObject & RELATED_ITEM);
    if (!takesLinked) continue;
    for (int c : linked) {
      auto other = l.dicItemData.find(c);
      if (other != l.dicItemData.end() && config.FindItem(other->second.itemId)->IsPermanent())
        return "relation of cell " + std::to_string(cell) + " would remove the wall on cell " + std::to_string(c);
    }
  }
  // Start cells, holes and permanent walls are taken off the board size. A 3 x 3 board with one
  // player, two holes and three walls leaves 9 - 1 - 2 - 3 = 3 cells. No cell is subtracted twice,
  // since the shape check keeps starts apart from each other, from holes and from items, and keeps
  // items off holes.
  int toCover = l.CellCount() - static_cast<int>(l.lstPlayerData.size());
  for (MazeDashMapState s : l.lstMapData)
    if (s == MazeDashMapState::CANT_PASS) --toCover;
  for (const auto& [cell, item] : l.dicItemData)
    if (config.FindItem(item.itemId)->IsPermanent()) --toCover;
  if (toCover < 1) return "no cell is left to cover";
  return "";
}

// The result carries either a value or a reason: the record is moved into value only after
// validation returned an empty string.
MazeDashParsed<MazeDashConfigData> ParseConfig(std::string_view text) {
  MazeDashParsed<MazeDashConfigData> out;
  auto c = MazeDashConfigData::FromJson(text, &out.error);
  if (!c) return out;
  out.error = ValidateConfig(*c);
  if (out.error.empty()) out.value = std::move(c);
  return out;
}

MazeDashParsed<MazeDashLevelData> ParseLevel(std::string_view text, const MazeDashConfigData* config) {
  MazeDashParsed<MazeDashLevelData> out;
  auto l = MazeDashLevelData::FromJson(text, &out.error);
  if (!l) return out;
  // Without a configuration only the shape is checked, so item ids and parameter lists may still
  // be wrong in a level accepted this way.
  out.error = config ? ValidateLevel(*l, *config) : ValidateLevelShape(*l);
  if (out.error.empty()) out.value = std::move(l);
  return out;
}

// Builds the configuration in code, without reading a file; the editor model uses it as its
// default. Each id appears as the key and inside the record, and the two must match or
// ValidateConfig refuses the result.
MazeDashConfigData MakeStandardConfigData() {
  using E = MazeDashItemEffect;
  using T = MazeDashItemTriggerCondition;
  auto item = [](uint32_t id, const char* name, const char* idle, const char* effect, EffectType type, const char* sound,
                 std::vector<MazeDashItemEffectData> effects) {
    return MazeDashItemData{id, name, idle, effect, type, sound, std::move(effects)};
  };
  MazeDashConfigData c;
  c.decorationTypeCount = 5;
  c.colorCount = 5;
  c.moveTime = 0.1;
  c.tipStep = 2;
  c.firstEnterRewardTip = "1_6";
  c.dicItemData[1] = item(1, "NORMAL_WALL", "", "", EffectType::None, "", {{E::STOP, T::COLLISION, PLAYER}});
  c.dicItemData[2] = item(2, "BREAKABLE_WALL", "", "baoz", EffectType::Partical, "breakable_wall_disappear",
                          {{E::STOP, T::COLLISION, PLAYER}, {E::DISAPPEAR, T::COLLISION, SELF}});
  // The order of effects is part of the level format. A level item of this type needs three
  // parameter lists, and the second must hold the turn direction, for example 1 for DOWN.
  // Reordering the effects would give existing levels' lists to the wrong effect.
  c.dicItemData[3] = item(3, "DIRECTION", "jiantou", "", EffectType::UITransition, "direction_disappear",
                          {{E::STOP, T::COLLISION, PLAYER}, {E::CHANGE_DIRECTION, T::THROUGH, PLAYER},
                           {E::DISAPPEAR, T::THROUGH, SELF}});
  c.dicItemData[4] = item(4, "TRANSFER", "chuansongmen", "", EffectType::UITransition, "transfer_disappear",
                          {{E::TRANSFER, T::THROUGH, PLAYER}, {E::DISAPPEAR, T::THROUGH, SELF | RELATED_ITEM}});
  c.dicItemData[5] = item(5, "KEY", "yaoshi", "yaoshi_xiaoshi", EffectType::UITransition, "key_disappear",
                          {{E::DISAPPEAR, T::THROUGH, SELF}});
  // The related items are the trigger here, not the object: the mask is SELF alone, so this item
  // disappears itself and takes no linked item with it.
  c.dicItemData[6] = item(6, "LOCK", "suo", "lock_baoza", EffectType::UITransition, "lock_disappear",
                          {{E::STOP, T::COLLISION, PLAYER}, {E::DISAPPEAR, T::RELATED_ITEM_ALL_DISAPPEAR, SELF}});
  c.dicGuide["1_1"] = {{1, 0}};
  c.dicGuide["1_2"] = {{2, 0}, {2, 3}, {2, 2}};
  return c;
}

// ---- loading ----

std::string MazeDashIOTool::LevelPath(int mode, int level) { return "bundle/MazeDash/" + Where(mode, level); }

namespace {

// Returns a copy of the text, so the result does not depend on how long the asset stays loaded.
std::optional<std::string> LoadText(const std::string& path) {
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) return std::nullopt;  // the store's LoadError line names the file
  return asset->text;
}

}  // namespace

// The callback runs before this method returns, and it is also called after a failure, with an
// empty optional. Callers must test the value before using it.
void MazeDashIOTool::LoadConfigData(const ConfigCallback& callback) {
  auto c = LoadConfigData();
  if (callback) callback(std::move(c));
}

std::optional<MazeDashConfigData> MazeDashIOTool::LoadConfigData() {
  auto text = LoadText(CONFIG_PATH);
  if (!text) return std::nullopt;
  auto parsed = ParseConfig(*text);
  if (!parsed) platform::Log::Error(std::string("MazeDash configuration ") + CONFIG_PATH + " refused: " + parsed.error);
  // On refusal value was never set, so the same return gives the empty result. The explicit move
  // is needed because a member of a local is not moved by itself.
  return std::move(parsed.value);
}

// Loads at once and passes the outcome on, empty on failure. A null config is handed through and
// limits the check to the level's shape.
void MazeDashIOTool::LoadLevelData(int mode, int level, const LevelCallback& callback, const MazeDashConfigData* config) {
  auto l = LoadLevelData(mode, level, config);
  if (callback) callback(std::move(l));
}

std::optional<MazeDashLevelData> MazeDashIOTool::LoadLevelData(int mode, int level, const MazeDashConfigData* config) {
  const std::string path = LevelPath(mode, level);
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  auto parsed = ParseLevel(*text, config);
  if (!parsed) platform::Log::Error("MazeDash level " + path + " refused: " + parsed.error);
  return std::move(parsed.value);
}

}  // namespace game::mazedash
