/*
 * Turns level text into checked level data and back, and reads the colour table. Level text passes
 * through JSON reading, the layout check and the solution check, in that order. A fault in the
 * first two refuses the level, while a fault in the solution only drops the solution and leaves a
 * warning. The width is stored as the last entry of levelData, after the cells, so the height and
 * cell positions are worked out from it on demand. The loaders fetch text from the platform's
 * resource store and log what they refuse or skip.
 */
#include "modes/moonie/rules/moonie_level.h"

#include <charconv>
#include <climits>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::moonie {

using platform::Json;

namespace {

// Leaves `out` untouched on failure, so a default set by the caller survives.
bool ReadInt(const Json& v, int& out) {
  const std::optional<int> n = platform::JsonIntValue(v);
  if (n) out = *n;
  return n.has_value();
}

std::string CellName(int x, int y) {
  std::string s = "(";
  s += std::to_string(x);
  s += ", ";
  s += std::to_string(y);
  s += ')';
  return s;
}

}  // namespace

// ---- record ----

std::optional<MoonieLevelData> MoonieLevelData::FromJson(std::string_view text, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<MoonieLevelData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // The last argument turns exceptions off: bad text comes back as a discarded value, tested on
  // the next line.
  Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) return fail("not valid JSON");
  if (!root.is_object()) return fail("not a JSON object");
  MoonieLevelData l;
  // A missing member is no error here and leaves the field at its default. A record without
  // "levelData" is refused later, by ValidateLayout, as empty.
  if (const Json* cells = platform::JsonMember(root, "levelData")) {
    if (!cells->is_array()) return fail("\"levelData\" is not an array");
    l.levelData.reserve(cells->size());
    for (const Json& v : *cells) {
      int n = 0;
      if (!ReadInt(v, n)) return fail("\"levelData\" holds " + v.dump() + ", not an integer");
      l.levelData.push_back(n);
    }
  }
  if (const Json* path = platform::JsonMember(root, "pathInfo")) {
    if (!path->is_array()) return fail("\"pathInfo\" is not an array");
    l.pathInfo.reserve(path->size());
    for (const Json& p : *path) {
      if (!p.is_object()) return fail("\"pathInfo\" holds " + p.dump() + ", not an object");
      HintPathInfo h;
      // Each key is paired with a pointer into `h`, so X and Y share the same tests and messages.
      for (auto [key, field] : {std::pair{"X", &h.X}, std::pair{"Y", &h.Y}}) {
        const Json* v = platform::JsonMember(p, key);
        if (!v) return fail(std::string("a \"pathInfo\" entry lacks \"") + key + "\"");
        if (!ReadInt(*v, *field)) return fail(std::string("a \"pathInfo\" entry's \"") + key + "\" is not an integer");
      }
      l.pathInfo.push_back(h);
    }
  }
  if (const Json* type = platform::JsonMember(root, "hintType")) {
    if (!ReadInt(*type, l.hintType)) return fail("\"hintType\" is not an integer");
  }
  return l;
}

std::string MoonieLevelData::ToJson() const {
  Json path = Json::array();
  for (const HintPathInfo& h : pathInfo) path.push_back({{"X", h.X}, {"Y", h.Y}});
  Json root = Json::object();
  root["levelData"] = levelData;
  root["pathInfo"] = std::move(path);
  root["hintType"] = hintType;
  return root.dump();
}

MoonieLevelData MoonieLevelData::FromCells(int width, int height, const std::vector<int>& codes,
                                           const std::vector<MoonieCell>& solution) {
  MoonieLevelData l;
  l.levelData = codes;
  // Missing cells are filled with walls and surplus codes are cut off. For 4 x 3 this leaves
  // exactly 12 codes, and the width then becomes the 13th entry; adding it before the resize would
  // make it a cell.
  l.levelData.resize(static_cast<size_t>(std::max(0, width) * std::max(0, height)), static_cast<int>(LatticeType::NO_WALK));
  l.levelData.push_back(width);
  l.SetSolution(solution);
  return l;
}

int MoonieLevelData::Width() const {
  // A missing or non-positive width counts as 0, which makes the height 0 and puts every cell off
  // the board.
  if (levelData.empty() || levelData.back() <= 0) return 0;
  return levelData.back();
}

int MoonieLevelData::Height() const {
  const int w = Width();
  // The width entry is taken off before dividing: 13 entries ending in 4 give 12 / 4 = 3 rows. An
  // incomplete last row is dropped by the integer division.
  return w ? static_cast<int>((levelData.size() - 1) / static_cast<size_t>(w)) : 0;
}

int MoonieLevelData::Code(int x, int y) const {
  const int w = Width();
  // 0 is none of the cell codes, so IsWalkable is false off the board without a range test of its
  // own.
  if (x < 0 || y < 0 || x >= w || y >= Height()) return 0;
  // Cells are stored row by row: with width 4, cell (2, 1) is entry 1 * 4 + 2 = 6.
  return levelData[static_cast<size_t>(y) * w + x];
}

bool MoonieLevelData::IsWalkable(MoonieCell c) const {
  const int code = Code(c);
  return code == static_cast<int>(LatticeType::CAN_WALK) || code == static_cast<int>(LatticeType::PLAYER_POS);
}

std::optional<MoonieCell> MoonieLevelData::Start() const {
  const int w = Width(), h = Height();
  // Scans row by row from the top left, so the first start cell found wins in a layout that has
  // not been validated.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (Code(x, y) == static_cast<int>(LatticeType::PLAYER_POS)) return MoonieCell{x, y};
  return std::nullopt;
}

int MoonieLevelData::WalkableCount() const {
  int n = 0;
  const int w = Width(), h = Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += IsWalkable({x, y});
  return n;
}

std::vector<MoonieCell> MoonieLevelData::Solution() const {
  std::vector<MoonieCell> out;
  out.reserve(pathInfo.size());
  for (const HintPathInfo& h : pathInfo) out.push_back({h.X, h.Y});
  return out;
}

void MoonieLevelData::SetSolution(const std::vector<MoonieCell>& cells) {
  pathInfo.clear();
  pathInfo.reserve(cells.size());
  for (MoonieCell c : cells) pathInfo.push_back({c.x, c.y});
}

// ---- checks ----

std::string ValidateLayout(const MoonieLevelData& l) {
  if (l.levelData.empty()) return "\"levelData\" is empty";
  // Reads the raw entry instead of Width(), so that the message shows a negative width as it was
  // stored. The range test must precede the remainder below, which would divide by zero for a
  // width of 0.
  const int w = l.levelData.back();
  if (w < kMoonieMinSide || w > kMoonieMaxSide)
    return "width " + std::to_string(w) + " is outside " + std::to_string(kMoonieMinSide) + ".." + std::to_string(kMoonieMaxSide);
  const size_t cells = l.levelData.size() - 1;
  if (cells % static_cast<size_t>(w) != 0)
    return std::to_string(cells) + " cell values are not a multiple of the width " + std::to_string(w);
  const size_t h = cells / static_cast<size_t>(w);
  if (h < static_cast<size_t>(kMoonieMinSide) || h > static_cast<size_t>(kMoonieMaxSide))
    return "height " + std::to_string(h) + " is outside " + std::to_string(kMoonieMinSide) + ".." + std::to_string(kMoonieMaxSide);
  int starts = 0;
  for (int y = 0; y < static_cast<int>(h); ++y)
    for (int x = 0; x < w; ++x) {
      const int code = l.Code(x, y);
      if (code != 1 && code != 2 && code != 9) return "cell " + CellName(x, y) + " holds the code " + std::to_string(code);
      starts += code == 9;
      // A closed ring of walls means a slide from an inner cell ends inside the grid.
      const bool ring = x == 0 || y == 0 || x == w - 1 || y == static_cast<int>(h) - 1;
      if (ring && code != 1) return "cell " + CellName(x, y) + " on the outer ring is not a wall";
    }
  // MoonieBoard::FromLevel dereferences Start() on the strength of this test.
  if (starts != 1) return std::to_string(starts) + " start cells, not one";
  return "";
}

std::string CheckSolution(const MoonieLevelData& l) {
  const std::vector<MoonieCell> path = l.Solution();
  // Having no stored solution is allowed, so it passes.
  if (path.empty()) return "";
  const std::optional<MoonieCell> start = l.Start();
  for (size_t i = 0; i < path.size(); ++i) {
    const MoonieCell c = path[i];
    const std::string at = "solution cell " + std::to_string(i) + " " + CellName(c.x, c.y);
    // Comes before the wall test because IsWalkable is also false off the board, and the message
    // would then name the wrong reason.
    if (!l.InRange(c)) return at + " is off the board";
    if (!l.IsWalkable(c)) return at + " is a wall";
    if (i == 0 && (!start || c != *start)) return at + " is not the start";
    // A repeated cell fails too, since StepDirection gives NONE for two equal cells. Going back
    // over earlier cells is fine as long as each move is a single step: (3,2), (4,2), (3,2)
    // passes.
    if (i > 0 && StepDirection(path[i - 1], c) == MoveDirection::NONE) return at + " is not next to the one before";
  }
  return "";
}

MoonieParsed ParseLevel(std::string_view text) {
  MoonieParsed out;
  auto l = MoonieLevelData::FromJson(text, &out.error);
  if (!l) return out;
  out.error = ValidateLayout(*l);
  if (!out.error.empty()) return out;
  out.warning = CheckSolution(*l);
  // The level stays playable without its solution, so only the path is cleared and the warning
  // tells why.
  if (!out.warning.empty()) l->pathInfo.clear();
  out.value = std::move(l);
  return out;
}

// ---- loading ----

std::string LevelPath(int mode, int stage) {
  // Modes count from 0 in code and from 1 in file names, while the stage is used as it is: mode 0,
  // stage 2 gives "bundle/Moonie/1_2".
  return "bundle/Moonie/" + std::to_string(mode + 1) + "_" + std::to_string(stage);
}

namespace {

std::optional<std::string> LoadText(const std::string& path) {
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) return std::nullopt;  // the store's own line names the file
  return asset->text;
}

}  // namespace

std::optional<MoonieLevelData> LoadLevelAt(const std::string& path) {
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  MoonieParsed parsed = ParseLevel(*text);
  if (!parsed) {
    platform::Log::Error("Moonie level " + path + " refused: " + parsed.error);
    return std::nullopt;
  }
  if (!parsed.warning.empty())
    platform::Log::Warning("Moonie level " + path + ": stored solution dropped: " + parsed.warning);
  return std::move(parsed.value);
}

std::optional<MoonieLevelData> LoadLevel(int mode, int stage) { return LoadLevelAt(LevelPath(mode, stage)); }

// ---- colour table ----

std::vector<MoonieColor> DefaultColors() {
  return {{255, 196, 62, 255}, {255, 120, 140, 255}, {96, 200, 255, 255}, {140, 224, 110, 255}, {190, 150, 255, 255}};
}

namespace {

// Removing '\r' lets lines that end in "\r\n" read the same as those that end in "\n".
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool Component(std::string_view field, uint8_t& out) {
  field = Trim(field);
  int v = -1;
  auto [p, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  // The number must fill the whole trimmed field: " 120 " is accepted, while "12a", "300", "-1"
  // and an empty field are refused. `out` is written only on success.
  if (field.empty() || ec != std::errc() || p != field.data() + field.size() || v < 0 || v > 255) return false;
  out = static_cast<uint8_t>(v);
  return true;
}

}  // namespace

std::vector<MoonieColor> ParseColorTable(std::string_view text, std::vector<std::string>* warnings) {
  std::vector<MoonieColor> out;
  int lineNo = 0;
  // A last line without a newline sets nl to the text's size, and pos then moves one past it and
  // ends the loop. A final newline just yields one more empty line, which is skipped.
  for (size_t pos = 0; pos <= text.size();) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    const std::string_view line = Trim(text.substr(pos, nl - pos));
    pos = nl + 1;
    // Counted before empty lines are skipped, so the number in a warning matches the line in the
    // file.
    ++lineNo;
    if (line.empty()) continue;
    std::vector<std::string_view> fields;
    for (std::string_view rest = line;;) {
      const size_t comma = rest.find(',');
      // Without a comma the length is npos, and substr then takes all that is left as the last
      // field.
      fields.push_back(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    MoonieColor c;
    // Field 0, the name, is not read, and fields after the fifth are ignored: "red, 255, 120, 140,
    // 255" gives the colour 255, 120, 140, 255. A failure part way through discards the whole
    // colour.
    if (fields.size() < 5 || !Component(fields[1], c.r) || !Component(fields[2], c.g) || !Component(fields[3], c.b) ||
        !Component(fields[4], c.a)) {
      if (warnings)
        warnings->push_back("line " + std::to_string(lineNo) + " \"" + std::string(line) +
                            "\" is not a name and four components 0..255");
      continue;
    }
    out.push_back(c);
  }
  return out;
}

bool FillColorTable(std::vector<MoonieColor>& table, const std::optional<std::string>& text) {
  // Whatever the caller's table held is gone, even when there is no text to read.
  table.clear();
  if (text) {
    std::vector<std::string> warnings;
    table = ParseColorTable(*text, &warnings);
    for (const std::string& w : warnings) platform::Log::Warning(std::string("Moonie colour table: ") + w + " (skipped)");
  }
  // Counts only the lines that parsed, so skipped lines can push the table below the limit. Extra
  // colours are kept.
  if (static_cast<int>(table.size()) >= kMoonieSkinCount) return true;
  platform::Log::Warning("Moonie colour table " + std::string(kMoonieColorPath) + " gives " + std::to_string(table.size()) +
                         " colours, fewer than " + std::to_string(kMoonieSkinCount) + ": the built-in colours are used");
  // The built-in list replaces the table as a whole and is not mixed with the colours that were
  // read. The false result tells the caller about the fallback, and the table is filled either
  // way.
  table = DefaultColors();
  return false;
}

bool LoadColorTable(std::vector<MoonieColor>& table) { return FillColorTable(table, LoadText(kMoonieColorPath)); }

}  // namespace game::moonie
