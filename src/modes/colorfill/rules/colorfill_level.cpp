/*
 * Turns level text into a checked LevelData and back, and lays a level out as linked nodes. A load
 * goes from LevelPath through the resource store to ParseLevelData, where ReadLevel converts the
 * keys and then passes the whole record to ValidateLevel; the first failure ends the read and its
 * text becomes the reason. The result reaches the caller through the callback kept in
 * ColorFillLoadTool, whose class and level fields must be set before completion runs, because the
 * parsed record takes its numbers from them. DumpLevelData writes the nested form the reader
 * expects, with lists as JSON text inside strings.
 */
#include "modes/colorfill/rules/colorfill_level.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::colorfill {

using platform::Json;

// ---- ColorPathMap ----

std::vector<int32_t>* ColorPathMap::Find(ColorType c) {
  for (auto& e : entries_)
    if (e.first == c) return &e.second;
  return nullptr;
}

const std::vector<int32_t>* ColorPathMap::Find(ColorType c) const {
  for (const auto& e : entries_)
    if (e.first == c) return &e.second;
  return nullptr;
}

std::vector<int32_t>& ColorPathMap::operator[](ColorType c) {
  if (auto* found = Find(c)) return *found;
  // Growing entries_ can move its elements, so a pointer from Find or a reference from here must
  // not be kept across the adding of another colour.
  entries_.emplace_back(c, std::vector<int32_t>{});
  return entries_.back().second;
}

void ColorPathMap::Erase(ColorType c) {
  // The remaining colours keep their order; a colour erased and added again goes to the end.
  std::erase_if(entries_, [c](const Entry& e) { return e.first == c; });
}

// ---- reading ----

namespace {

std::optional<Json> Parse(std::string_view text) {
  // The last two arguments mean no callback and no exceptions: malformed text comes back as a
  // discarded value, which becomes nullopt below.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

bool ToInt32(const Json& v, int32_t& out) {
  if (!v.is_number_integer()) return false;
  // Unsigned values are tested in their own type first. Read as int64_t, 18446744073709551615
  // would wrap to -1 and pass the range test below. A number with a fraction part, even 3.0, has
  // already been turned away.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT32_MAX)) return false;
    out = static_cast<int32_t>(u);
    return true;
  }
  const int64_t s = v.get<int64_t>();
  if (s < INT32_MIN || s > INT32_MAX) return false;
  out = static_cast<int32_t>(s);
  return true;
}

bool ReadMember(const Json& obj, const char* key, int32_t& out) {
  // An absent key and a value of the wrong type both give false, and out then keeps its earlier
  // value.
  const Json* v = platform::JsonMember(obj, key);
  return v && ToInt32(*v, out);
}

// Sizes are read through their text, so "7" and 7 are the same.
bool ReadSize(const Json& v, int32_t& out) {
  std::string text;
  if (v.is_string()) text = v.get<std::string>();
  else if (v.is_number_integer()) text = v.dump();
  else return false;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up, so "7x" and " 7" fail. "-3" passes here and is stopped by the
  // range test in ValidateLevel. On "7x" out has already been set to 7, so a caller must drop it
  // when this returns false.
  return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

struct Refusal {
  std::string reason;
};

// A list key: absent or null gives no list; otherwise it must be a string holding a
// JSON array.
std::optional<Json> ReadEmbeddedArray(const Json& root, const char* key, std::optional<Refusal>& refusal) {
  // No list can mean an absent key or a bad one; the caller tells them apart by refusal. A keys
  // value of [3] sets refusal, the string "[3]" gives the array, and a missing key gives neither.
  const Json* v = platform::JsonMember(root, key);
  if (!v || v->is_null()) return std::nullopt;
  if (!v->is_string()) {
    refusal = Refusal{std::string("\"") + key + "\" is not a string holding a JSON array"};
    return std::nullopt;
  }
  auto inner = Parse(v->get_ref<const std::string&>());
  if (!inner || !inner->is_array()) {
    refusal = Refusal{std::string("\"") + key + "\" does not hold a JSON array"};
    return std::nullopt;
  }
  return inner;
}

std::optional<std::vector<int32_t>> ReadIntList(const Json& root, const char* key, std::optional<Refusal>& refusal) {
  auto arr = ReadEmbeddedArray(root, key, refusal);
  if (!arr) return std::nullopt;
  // A string holding an empty array gives a present but empty list, not an absent one, so the
  // writer puts the key back.
  std::vector<int32_t> out;
  for (const Json& item : *arr) {
    int32_t v = 0;
    if (!ToInt32(item, v)) {
      refusal = Refusal{std::string("\"") + key + "\" holds a value that is not an integer"};
      return std::nullopt;
    }
    out.push_back(v);
  }
  return out;
}

std::string Where(int classId, int levelId) { return std::to_string(classId) + "_" + std::to_string(levelId); }

std::string Cell(int idx) { return "cell " + std::to_string(idx); }

}  // namespace

// The order of the checks matters: the size limit keeps the product at 144 or less, the cell count
// makes indexing by cell valid, and only then are paths and special cells looked up.
std::optional<std::string> ValidateLevel(const LevelData& d) {
  if (d.maxCol < 1 || d.maxRow < 1 || d.maxCol > ColorFillDefine::MAX_SIDE || d.maxRow > ColorFillDefine::MAX_SIDE)
    return "board size " + std::to_string(d.maxCol) + "x" + std::to_string(d.maxRow) + " is outside 1..12";
  const int cells = d.maxCol * d.maxRow;
  if (static_cast<int>(d.lstGridData.size()) != cells)
    return "gridData holds " + std::to_string(d.lstGridData.size()) + " cells, the board has " + std::to_string(cells);
  std::map<ColorType, std::vector<int>> byColor;  // colour -> cell by position (-1: none yet)
  for (int i = 0; i < cells; ++i) {
    const Grid& g = d.lstGridData[i];
    if (g.idx != i) return "gridData entry " + std::to_string(i) + " has index " + std::to_string(g.idx);
    const int c = static_cast<int>(g.colorType);
    if (!IsValidColor(c)) return Cell(i) + " has colour " + std::to_string(c);
    // Holes stay out of byColor, so many of them can share position 0 without counting as a
    // repeat.
    if (g.colorType == ColorType::NONE) {
      if (g.pt != 0) return "hole " + Cell(i) + " has position " + std::to_string(g.pt);
      continue;
    }
    if (g.pt < 0 || g.pt >= cells) return Cell(i) + " has position " + std::to_string(g.pt);
    auto& slots = byColor[g.colorType];
    // Cells may come in any path order. If position 2 is met first, the list becomes -1, -1, i,
    // and positions 0 and 1 are filled later. The bound on g.pt above keeps this resize within the
    // cell count.
    if (static_cast<int>(slots.size()) <= g.pt) slots.resize(g.pt + 1, -1);
    if (slots[g.pt] != -1)
      return std::string("colour ") + ColorTypeName(g.colorType) + " repeats position " + std::to_string(g.pt);
    slots[g.pt] = i;
  }
  std::vector<bool> start(cells, false);
  for (const auto& [color, slots] : byColor) {
    const std::string name = std::string("colour ") + ColorTypeName(color);
    if (slots.size() < 2) return name + " has fewer than 2 cells";
    for (size_t p = 0; p < slots.size(); ++p) {
      // A slot still at -1 is a gap in the path. Since positions are walked upward, slots[p - 1]
      // is known to be filled when the distance below uses it.
      if (slots[p] == -1) return name + " has no cell at position " + std::to_string(p);
      if (p > 0) {
        const int a = slots[p - 1], b = slots[p];
        // Rows and columns are compared, not raw indexes. On a board 5 wide, cells 4 and 5 are 1 +
        // 4 = 5 steps apart and are refused, while 4 and 9 are 1 + 0 = 1 apart.
        const int dist = std::abs(a / d.maxCol - b / d.maxCol) + std::abs(a % d.maxCol - b % d.maxCol);
        if (dist != 1)
          return name + " steps from " + Cell(a) + " to " + Cell(b) + ", which are not neighbours";
      }
    }
    start[slots[0]] = true;
  }
  auto isHole = [&](int idx) { return d.lstGridData[idx].colorType == ColorType::NONE; };
  std::map<int, const char*> role;  // a cell holds at most one special role
  auto checkCell = [&](int idx, const char* what, bool special) -> std::optional<std::string> {
    // This bound must come first, because isHole and start are indexed with idx right after it.
    // Hole entries stop after the bound and are tested by their own loop.
    if (idx < 0 || idx >= cells) return std::string(what) + " " + Cell(idx) + " is off the board";
    if (!special) return std::nullopt;
    if (isHole(idx)) return std::string(what) + " " + Cell(idx) + " is on a hole";
    if (start[idx]) return std::string(what) + " " + Cell(idx) + " is on a path's start";
    auto [it, added] = role.emplace(idx, what);
    // The same cell listed twice under one role is accepted; a conflict needs two different roles.
    // The comparison is by text, not by pointer.
    if (!added && std::string_view(it->second) != what)
      return Cell(idx) + " is both " + it->second + " and " + what;
    return std::nullopt;
  };
  // The check runs one way: a listed cell must have no colour, but an uncoloured cell need not be
  // listed.
  if (d.lstUnusePoint)
    for (int idx : *d.lstUnusePoint) {
      if (auto e = checkCell(idx, "hole", false)) return e;
      if (!isHole(idx)) return "hole " + Cell(idx) + " has a colour";
    }
  const std::pair<const std::optional<std::vector<int32_t>>*, const char*> lists[] = {
      {&d.lstKeys, "key"}, {&d.lstLocks, "lock"}, {&d.lstLimitNumList, "number"}};
  for (const auto& [list, what] : lists)
    if (*list)
      for (int idx : **list)
        if (auto e = checkCell(idx, what, true)) return e;
  if (d.lstArrowList)
    for (const Arrow& a : *d.lstArrowList) {
      if (!IsValidArrow(static_cast<int>(a.dir)))
        return "arrow " + Cell(a.idx) + " has direction " + std::to_string(static_cast<int>(a.dir));
      if (auto e = checkCell(a.idx, "arrow", true)) return e;
    }
  if (d.lstGuide)
    for (const ColorFillGuideStruct& g : *d.lstGuide)
      if (!IsPathColor(g.guideColor) || !byColor.contains(g.guideColor))
        return "guide colour " + std::to_string(static_cast<int>(g.guideColor)) + " is not on the board";
  return std::nullopt;
}

namespace {

std::optional<LevelData> ReadLevel(std::string_view text, int classId, int levelId, std::string& error) {
  auto root = Parse(text);
  if (!root || !root->is_object()) {
    error = "the file is not a JSON object";
    return std::nullopt;
  }
  LevelData d;
  d.level = classId;
  d.stage = levelId;
  for (const auto& [key, field] : {std::pair{"maxCol", &d.maxCol}, std::pair{"maxRow", &d.maxRow}}) {
    // A missing size is not an error here. The field stays 0 and ValidateLevel refuses the board
    // as outside 1..12.
    const Json* v = platform::JsonMember(*root, key);
    if (v && !ReadSize(*v, *field)) {
      error = std::string("\"") + key + "\" is not an integer";
      return std::nullopt;
    }
  }
  // One refusal is shared by the list reads below. Once it is set the later reads are skipped, so
  // the reported reason is the first bad list.
  std::optional<Refusal> refusal;
  if (auto grid = ReadEmbeddedArray(*root, "gridData", refusal)) {
    // When gridData is absent this loop never runs, and ValidateLevel then refuses the level
    // because the cell count does not match.
    for (const Json& item : *grid) {
      int32_t color = 0;
      Grid g;
      if (!item.is_object() || !ReadMember(item, "idx", g.idx) || !ReadMember(item, "colorType", color) ||
          !ReadMember(item, "pt", g.pt)) {
        error = "gridData entry " + std::to_string(d.lstGridData.size()) + " lacks an integer idx, colorType or pt";
        return std::nullopt;
      }
      // The number is checked before the cast, so g.colorType holds a known colour from here on.
      if (!IsValidColor(color)) {
        error = Cell(g.idx) + " has colour " + std::to_string(color);
        return std::nullopt;
      }
      g.colorType = static_cast<ColorType>(color);
      d.lstGridData.push_back(g);
    }
  }
  // The key names mislead: "lockData" holds the holes, while the locks are under "Locks".
  if (!refusal) d.lstUnusePoint = ReadIntList(*root, "lockData", refusal);
  if (!refusal) d.lstKeys = ReadIntList(*root, "keys", refusal);
  if (!refusal) d.lstLocks = ReadIntList(*root, "Locks", refusal);
  if (!refusal)
    if (auto arrows = ReadEmbeddedArray(*root, "arrow", refusal)) {
      // Created before the loop so that an empty array is kept as a present, empty list.
      d.lstArrowList.emplace();
      for (const Json& item : *arrows) {
        Arrow a;
        int32_t dir = 0;
        if (!item.is_object() || !ReadMember(item, "idx", a.idx) || !ReadMember(item, "dir", dir)) {
          error = "an arrow lacks an integer idx or dir";
          return std::nullopt;
        }
        if (!IsValidArrow(dir)) {
          error = "arrow " + Cell(a.idx) + " has direction " + std::to_string(dir);
          return std::nullopt;
        }
        a.dir = static_cast<ArrowType>(dir);
        d.lstArrowList->push_back(a);
      }
    }
  if (!refusal) d.lstLimitNumList = ReadIntList(*root, "Nums", refusal);
  if (!refusal)
    if (auto guides = ReadEmbeddedArray(*root, "lstGuide", refusal)) {
      d.lstGuide.emplace();
      for (const Json& item : *guides) {
        int32_t color = 0;
        const Json* name = platform::JsonMember(item, "guideTranslation");
        if (!ReadMember(item, "guideColor", color) || !name || !name->is_string()) {
          error = "a guide lacks an integer guideColor or a string guideTranslation";
          return std::nullopt;
        }
        // Checks the colour's range before the cast result is stored; whether the board really has
        // a path of that colour is left to ValidateLevel.
        if (!IsPathColor(static_cast<ColorType>(color))) {
          error = "guide colour " + std::to_string(color) + " is not on the board";
          return std::nullopt;
        }
        d.lstGuide->push_back({static_cast<ColorType>(color), name->get<std::string>()});
      }
    }
  // A refused list looks just like an absent one in d, and ValidateLevel accepts absent lists, so
  // the refusal has to be tested before it.
  if (refusal) {
    error = refusal->reason;
    return std::nullopt;
  }
  if (auto why = ValidateLevel(d)) {
    error = *why;
    return std::nullopt;
  }
  return d;
}

}  // namespace

ParsedLevel ParseLevelData(std::string_view text, int classId, int levelId) {
  ParsedLevel out;
  // ReadLevel fills out.error through the reference and logs nothing itself, which keeps it to one
  // log line per refused level.
  out.level = ReadLevel(text, classId, levelId, out.error);
  if (!out.level) platform::Log::Error("Grid path level " + Where(classId, levelId) + " refused: " + out.error);
  return out;
}

// ---- writing ----

std::string DumpLevelData(const LevelData& d) {
  // The list is dumped to text here and stored as a string in root, so the final dump escapes it
  // once more. ReadEmbeddedArray undoes this with its second parse.
  auto ints = [](const std::vector<int32_t>& v) { return platform::DumpJson(Json(v)); };
  Json grid = Json::array();
  for (const Grid& g : d.lstGridData)
    grid.push_back({{"idx", g.idx}, {"colorType", static_cast<int>(g.colorType)}, {"pt", g.pt}});
  Json root = Json::object();
  // The names cross over: d.level is written as "classId" and d.stage as "level". The reader
  // ignores both keys and takes the numbers from its caller.
  root["classId"] = std::to_string(d.level);
  root["level"] = std::to_string(d.stage);
  root["maxCol"] = std::to_string(d.maxCol);
  root["maxRow"] = std::to_string(d.maxRow);
  root["gridData"] = platform::DumpJson(grid);
  if (d.lstUnusePoint) root["lockData"] = ints(*d.lstUnusePoint);
  if (d.lstKeys) root["keys"] = ints(*d.lstKeys);
  if (d.lstLocks) root["Locks"] = ints(*d.lstLocks);
  if (d.lstArrowList) {
    Json arrows = Json::array();
    for (const Arrow& a : *d.lstArrowList) arrows.push_back({{"idx", a.idx}, {"dir", static_cast<int>(a.dir)}});
    root["arrow"] = platform::DumpJson(arrows);
  }
  if (d.lstLimitNumList) root["Nums"] = ints(*d.lstLimitNumList);
  if (d.lstGuide) {
    Json guides = Json::array();
    for (const ColorFillGuideStruct& g : *d.lstGuide)
      guides.push_back({{"guideColor", static_cast<int>(g.guideColor)}, {"guideTranslation", g.guideTranslation}});
    root["lstGuide"] = platform::DumpJson(guides);
  }
  return platform::DumpJson(root);
}

// ---- loading ----

std::string LevelPath(int gameName, int classId, int levelId, bool useBetaData) {
  // The path has no file extension. Class 2, level 7 of COLOR_FILL with beta data gives
  // bundle/ColorFill/B/2_7.
  std::string folder;
  if (gameName == static_cast<int>(GridGame::FILL_ONE_LINE))
    folder = useBetaData ? "bundle/FillOneLine/B/" : "bundle/FillOneLine/";
  else if (gameName == static_cast<int>(GridGame::COLOR_FILL))
    folder = useBetaData ? "bundle/ColorFill/B/" : "bundle/ColorFill/";
  else
    return "";
  return folder + std::to_string(classId) + "_" + std::to_string(levelId);
}

ColorFillLoadTool& ColorFillLoadTool::inst() {
  static ColorFillLoadTool tool;
  return tool;
}

void ColorFillLoadTool::LoadLevelData(int classId, int levelId, const CallBack& callBack, int gameName,
                                      bool useBetaData) {
  // These three fields are set before the completion call below, which reads them. The callback
  // stays stored afterwards, so calling the completion directly runs it again.
  loadCompleteCallBack = callBack;
  loadingClassID = classId;
  loadingLevelID = levelId;
  const std::string path = LevelPath(gameName, classId, levelId, useBetaData);
  std::optional<std::string> text;
  // An unknown game has no path. The callback still runs, with no level.
  if (path.empty()) {
    platform::Log::Error("load atlas error:" + path);
  } else if (auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path)) {
    text = asset->text;
  }  // else the store's LoadError line names the file
  OnLoadLevelDataCompleted(text);
}

std::optional<LevelData> ColorFillLoadTool::LoadLevelData(int classId, int levelId, int gameName, bool useBetaData) {
  std::optional<LevelData> out;
  // The stored callback is set aside because the call below overwrites it. Putting it back also
  // drops the lambda, which refers to the local out and must not outlive this call.
  CallBack keep = std::move(loadCompleteCallBack);
  LoadLevelData(classId, levelId, [&out](const std::optional<LevelData>& d) { out = d; }, gameName, useBetaData);
  loadCompleteCallBack = std::move(keep);
  return out;
}

void ColorFillLoadTool::OnLoadLevelDataCompleted(const std::optional<std::string>& text) {
  std::optional<LevelData> level;
  if (text) level = ParseLevelData(*text, loadingClassID, loadingLevelID).level;
  // Calling an empty std::function throws, hence the test.
  if (loadCompleteCallBack) loadCompleteCallBack(level);
}

void ColorFillLoadTool::CreatePointList(const LevelData& _levelData, GridBoard& _lstGridPoint,
                                        ColorPathMap& _lstColorPoint) {
  // colour -> position -> board position; colours in order of first appearance
  std::vector<std::pair<ColorType, std::map<int32_t, int32_t>>> byColor;
  for (const Grid& g : _levelData.lstGridData) {
    PointStruct p;
    p.idx = g.idx;
    // With 5 columns, idx 7 gives row 1 and column 2. A width of 0 would divide by zero, so all
    // cells then go on row 0.
    if (_levelData.maxCol > 0) {
      p.row = g.idx / _levelData.maxCol;
      p.col = g.idx % _levelData.maxCol;
    } else {
      p.col = g.idx;
    }
    p.colorType = g.colorType;
    // Taken from the current size, so links stay right when nodes are appended to a board that
    // already has some: after 25 nodes the first new one is 25.
    const int32_t pos = static_cast<int32_t>(_lstGridPoint.size());
    _lstGridPoint.push_back(p);
    auto it = std::find_if(byColor.begin(), byColor.end(), [&](const auto& e) { return e.first == g.colorType; });
    // Inserting can invalidate the old iterator, so the one returned for the new entry is used.
    if (it == byColor.end()) it = byColor.insert(byColor.end(), {g.colorType, {}});
    it->second[g.pt] = pos;  // a repeat replaces the earlier node
  }
  for (const auto& [color, positions] : byColor) {
    std::vector<int32_t> path;
    int32_t prev = -1;
    // The map hands out positions in ascending order whatever the grid order. If node 0 has pt 1
    // and node 1 has pt 0, the path is 1, 0: node 1 gets nextPoint 0 and node 0 gets lastPoint 1.
    // A node replaced by a repeat is not visited and keeps its -1 links.
    for (const auto& [pt, pos] : positions) {
      PointStruct& node = _lstGridPoint[pos];
      node.lastPoint = prev;
      node.nextPoint = -1;
      if (prev >= 0) _lstGridPoint[prev].nextPoint = pos;
      path.push_back(pos);
      prev = pos;
    }
    _lstColorPoint[color] = std::move(path);
  }
}

}  // namespace game::colorfill
