/*
 * Turns the player's progress into JSON text and back. Saving runs MakePlayRecord and then
 * DumpPlayRecord; loading runs ParsePlayRecord, which gives a whole record or nothing, and then
 * ApplyPlayRecord, which writes it into a board. Given cells are left out in both directions. Make
 * and Parse must agree on what a valid cell is, or a saved game would be dropped on loading.
 */
#include "modes/sudoku/rules/play_record.h"

#include <set>

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace game::sudoku {

using platform::Json;

std::string GetPlayRecordKey(int level, int stage) {
  return "sudoku_play_record_" + std::to_string(level) + "_" + std::to_string(stage);
}

namespace {

// Notes 1, 4 and 7 become "1,4,7" without spaces, which SplitNotes would refuse. No notes give an
// empty text.
std::string JoinNotes(const CandidateList& notes) {
  std::string out;
  for (int c : notes) {
    if (!out.empty()) out += ',';
    out += std::to_string(c);
  }
  return out;
}

// Notes text back to digits; nothing when an item is not a single digit 1..9 or repeats.
std::optional<std::vector<int>> SplitNotes(std::string_view text) {
  std::vector<int> out;
  // Empty text is valid and means no notes, as stored for a cell that has a digit.
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string_view item = text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                               : comma - start);
    // The length test also catches empty items: "1,,4" fails on its second item and "1," on the
    // one after the comma. "12" and " 4" are too long.
    if (item.size() != 1 || item[0] < '1' || item[0] > '9') return std::nullopt;
    int d = item[0] - '0';
    for (int seen : out)
      if (seen == d) return std::nullopt;
    out.push_back(d);
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

std::optional<int> IntField(const Json& obj, std::string_view key) {
  const Json* v = platform::JsonMember(obj, key);
  if (!v || !platform::JsonIsInteger(*v)) return std::nullopt;
  // Unsigned values are checked in their own type, because one above the int64_t range could turn
  // negative on conversion and slip through the limits below.
  if (v->is_number_unsigned()) {
    auto u = v->get<uint64_t>();
    if (u > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  auto s = v->get<int64_t>();
  if (s < INT32_MIN || s > INT32_MAX) return std::nullopt;
  return static_cast<int>(s);
}

// Returning nullopt_t lets a caller log the reason and leave with an empty optional in one
// statement.
std::nullopt_t Drop(int level, int stage, const std::string& why) {
  platform::Log::Warning("@SudokuModel play record " + GetPlayRecordKey(level, stage) + " dropped: " + why);
  return std::nullopt;
}

}  // namespace

SudokuPlayRecord MakePlayRecord(const Sudoku& sudoku, int level, int stage, int useTime, int useTipsCnt,
                                int resetCount) {
  SudokuPlayRecord r{level, stage, useTime, useTipsCnt, resetCount, {}};
  for (const SudokuNode& n : sudoku.nodes()) {
    // ParsePlayRecord drops the whole record over a given cell or one that holds nothing, so
    // neither may be written.
    if (n.isRaw || (n.num == 0 && n.lstCandidate.empty())) continue;
    r.nodes.push_back({n.index, n.num, JoinNotes(n.lstCandidate)});
  }
  return r;
}

std::string DumpPlayRecord(const SudokuPlayRecord& r) {
  Json j = Json::object();
  j["iLevel"] = r.iLevel;
  j["iStage"] = r.iStage;
  j["iUseTime"] = r.iUseTime;
  j["iUseTipsCnt"] = r.iUseTipsCnt;
  j["resetCount"] = r.resetCount;
  Json nodes = Json::array();
  for (const SudokuPlayRecordNode& n : r.nodes) {
    Json o = Json::object();
    o["index"] = n.index;
    o["num"] = n.num;
    o["strCandidate"] = n.strCandidate;
    nodes.push_back(std::move(o));
  }
  j["nodes"] = std::move(nodes);
  return platform::DumpJson(j);
}

std::optional<SudokuPlayRecord> ParsePlayRecord(std::string_view text, const Sudoku& sudoku, int level,
                                                int stage) {
  auto parsed = platform::ParseJson(text, GetPlayRecordKey(level, stage));
  if (!parsed) return Drop(level, stage, "no JSON");
  const Json& j = *parsed;
  if (!j.is_object()) return Drop(level, stage, "not an object");
  if (!sudoku.HasCells()) return Drop(level, stage, "the board has no cells");

  SudokuPlayRecord r;
  struct Field { const char* name; int* out; };
  // All five fields are required, so adding one here makes stored records that lack it unreadable.
  for (Field f : {Field{"iLevel", &r.iLevel}, Field{"iStage", &r.iStage}, Field{"iUseTime", &r.iUseTime},
                  Field{"iUseTipsCnt", &r.iUseTipsCnt}, Field{"resetCount", &r.resetCount}}) {
    auto v = IntField(j, f.name);
    if (!v) return Drop(level, stage, std::string(f.name) + " is missing or no integer");
    *f.out = *v;
  }
  if (r.iLevel != level || r.iStage != stage) return Drop(level, stage, "written for another level or stage");
  if (r.iUseTime < 0 || r.iUseTipsCnt < 0 || r.resetCount < 0) return Drop(level, stage, "a negative counter");

  const Json* nodes = platform::JsonMember(j, "nodes");
  if (!nodes || !nodes->is_array()) return Drop(level, stage, "nodes is missing or no array");
  std::set<int> seen;
  for (const Json& o : *nodes) {
    if (!o.is_object()) return Drop(level, stage, "a node is no object");
    auto index = IntField(o, "index");
    auto num = IntField(o, "num");
    const Json* notes = platform::JsonMember(o, "strCandidate");
    if (!index || !num || !notes || !notes->is_string())
      return Drop(level, stage, "a node lacks index, num or strCandidate");
    if (*index < 0 || *index > 80) return Drop(level, stage, "cell index " + std::to_string(*index));
    // insert reports false for an index already seen. Without this test the later entry would
    // overwrite the earlier one when applied.
    if (!seen.insert(*index).second) return Drop(level, stage, "cell " + std::to_string(*index) + " twice");
    if (*num < 0 || *num > 9) return Drop(level, stage, "digit " + std::to_string(*num));
    // GetNode's result is used without a null test, so this must stay below the HasCells and index
    // range checks.
    if (sudoku.GetNode(*index)->isRaw) return Drop(level, stage, "a node on given " + std::to_string(*index));
    std::string str = notes->get<std::string>();
    auto digits = SplitNotes(str);
    if (!digits) return Drop(level, stage, "notes \"" + str + "\" of cell " + std::to_string(*index));
    if (*num > 0 && !digits->empty()) return Drop(level, stage, "cell " + std::to_string(*index) + " has a digit and notes");
    if (*num == 0 && digits->empty()) return Drop(level, stage, "cell " + std::to_string(*index) + " holds nothing");
    // str is moved last, since the messages above still need its text.
    r.nodes.push_back({*index, *num, std::move(str)});
  }
  return r;
}

// Touches only the cells named in the record; other cells keep what they hold, so a clean restore
// needs a board without player entries.
void ApplyPlayRecord(const SudokuPlayRecord& record, Sudoku& sudoku) {
  for (const SudokuPlayRecordNode& rn : record.nodes) {
    SudokuNode* n = sudoku.GetNode(rn.index);
    // Records can also be built without ParsePlayRecord, so unknown and given cells are skipped
    // again here.
    if (!n || n->isRaw) continue;
    n->num = rn.num;
    // AddCandidate comes after this so that the stored notes replace the old ones instead of
    // joining them.
    n->ClearCandidate();
    if (auto digits = SplitNotes(rn.strCandidate))
      for (int d : *digits) n->AddCandidate(d);
  }
}

}  // namespace game::sudoku
