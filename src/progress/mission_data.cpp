/*
 * Parses the mission table and the saved mission progress into checked structs, and writes
 * progress back as JSON text. ParseMissionTable passes each member to ReadMission, which keeps the
 * raw texts and also runs the stage and game lists through the public list parsers. A bad mission
 * is dropped alone with a log line, whereas a bad part inside a list or a progress record makes
 * that whole list or record fail. Numbers go through strict helpers that refuse trailing
 * characters and values beyond int.
 */
#include "progress/mission_data.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <set>

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace game {

namespace {

using platform::Json;
using platform::Log;

// Removes spaces and tabs only; a line break stays and makes a number unreadable.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// std::from_chars takes neither leading blanks nor a plus sign, so both are removed first: " +12 "
// gives 12.
std::optional<int> ToInt(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Requiring the end of the text refuses "12x", and the error code catches numbers too large for
  // int.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Empty parts are kept, so "1||2" gives three parts and an empty text gives one. The parts are
// views into `s`, whose characters must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A text member, or an integer one written without quotes.
std::optional<std::string> TextMember(const Json& obj, std::string_view key) {
  // Missing and null come back as empty text; nothing is returned only for a value of the wrong
  // kind, such as true or a list, and ReadMission tells the two apart.
  const Json* m = platform::JsonMember(obj, key);
  if (!m || m->is_null()) return std::string();
  if (m->is_string()) return m->get<std::string>();
  if (platform::JsonIsInteger(*m)) return std::to_string(m->get<long long>());
  return std::nullopt;
}

// An integer member (a digit string too); nothing when missing or not an integer.
std::optional<int> IntMember(const Json& obj, std::string_view key) {
  const Json* m = platform::JsonMember(obj, key);
  if (!m) return std::nullopt;
  if (m->is_string()) return ToInt(m->get<std::string>());
  if (!platform::JsonIsInteger(*m)) return std::nullopt;
  const long long v = m->get<long long>();
  // 3000000000 fits long long but not int, and is refused here rather than cut by the cast.
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

// Gives either a mission whose checks have all passed or nothing; a half-filled one never leaves
// this function.
std::optional<MissionData> ReadMission(const std::string& key, const Json& j) {
  auto skip = [&](const std::string& why) -> std::optional<MissionData> {
    Log::Warning("missionData: mission \"" + key + "\" skipped: " + why);
    return std::nullopt;
  };
  if (!j.is_object()) return skip("not an object");
  MissionData m;
  m.id = key;
  const auto id = TextMember(j, "id");
  // TextMember turns a numeric id into text, so 7 matches the member "7"; a missing id reads as
  // empty and is warned about too.
  if (!id || *id != key) Log::Warning("missionData: mission \"" + key + "\" has another id; the member name is used");
  const auto name = TextMember(j, "name_t");
  const auto desc = TextMember(j, "desc_t");
  const auto stages = TextMember(j, "stageList");
  const auto games = TextMember(j, "specifiedGame");
  const auto level = TextMember(j, "specifiedLevel");
  // Only the kind of value is tested here. A missing name, description or level passes as empty
  // text, while an empty stage list or game filter is refused further down.
  if (!name || !desc || !stages || !games || !level) return skip("a text member is no text");
  m.name_t = *name;
  m.desc_t = *desc;
  m.stageList = *stages;
  m.specifiedGame = *games;
  m.specifiedLevel = *level;

  const auto type = IntMember(j, "missionType");
  if (!type || (*type != 0 && *type != 1)) return skip("missionType is neither 0 nor 1");
  m.missionType = static_cast<MissionType>(*type);
  const auto check = IntMember(j, "checkType");
  if (!check) return skip("checkType is no integer");
  // Must come before the cast below, so that checkType holds only values the enum check accepts.
  if (!IsMissionCheckType(*check)) {
    Log::Error("MissionManager.GetMissionManager : create mission manager fail!missionCheckType=" +
               std::to_string(*check));
    return std::nullopt;
  }
  m.checkType = static_cast<MissionCheckType>(*check);
  // The member may be absent, which keeps the default order, but one that is present and
  // unreadable drops the mission.
  if (platform::JsonMember(j, "sort")) {
    const auto sort = IntMember(j, "sort");
    if (!sort) return skip("sort is no integer");
    m.sort = *sort;
  }

  auto lstStage = ParseStageList(m.stageList);
  if (!lstStage) return skip("bad stage list \"" + m.stageList + "\"");
  m.lstStage = std::move(*lstStage);
  // ParseGameFilter refuses blank text as well; testing it first gives the log its own reason.
  if (Trim(m.specifiedGame).empty()) return skip("empty specifiedGame");
  auto lstGame = ParseGameFilter(m.specifiedGame);
  if (!lstGame) return skip("bad specifiedGame \"" + m.specifiedGame + "\"");
  m.lstSpecifiedGame = std::move(*lstGame);
  return m;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// `m` must be 1..12, as it indexes the table. February has 29 days in 2024 and 2000 but 28 in
// 1900.
int DaysIn(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// One to `maxDigits` decimal digits.
std::optional<int> Digits(std::string_view s, size_t minDigits, size_t maxDigits) {
  // Checks the characters itself because ToInt would let signs and blanks through; the length
  // limits its callers pass, at most 4, rule out overflow.
  if (s.size() < minDigits || s.size() > maxDigits) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  return ToInt(s);
}

}  // namespace

// "10-5|30-20" gives the stages {10, 5} and {30, 20}. One bad part fails the whole list, and
// "10--5" is bad because it splits into three.
std::optional<std::vector<MissionStageData>> ParseStageList(std::string_view text) {
  if (Trim(text).empty()) return std::nullopt;
  std::vector<MissionStageData> stages;
  for (std::string_view part : Split(text, '|')) {
    const auto pair = Split(part, '-');
    if (pair.size() != 2) return std::nullopt;
    const auto count = ToInt(pair[0]);
    const auto coins = ToInt(pair[1]);
    // A stage needs a count of at least 1 but may pay 0 coins; whether the counts rise from stage
    // to stage is not checked.
    if (!count || !coins || *count < 1 || *coins < 0) return std::nullopt;
    stages.push_back({*count, *coins});
  }
  return stages;
}

// "1| 3" gives 1 and 3. Negative numbers are accepted, since a minus sign is no separator here.
std::optional<std::vector<int>> ParseGameFilter(std::string_view text) {
  if (Trim(text).empty()) return std::nullopt;
  std::vector<int> games;
  for (std::string_view part : Split(text, '|')) {
    const auto v = ToInt(part);
    if (!v) return std::nullopt;
    games.push_back(*v);
  }
  return games;
}

std::optional<std::vector<MissionData>> ParseMissionTable(std::string_view text) {
  auto doc = platform::ParseJson(text, "missionData");
  if (!doc || !doc->is_object()) {
    Log::Error("missionData: not a JSON object; no missions");
    return std::nullopt;
  }
  std::vector<MissionData> missions;
  std::set<std::string> ids;
  for (const auto& [key, value] : doc->items()) {
    auto m = ReadMission(key, value);
    if (!m) continue;
    // Ids are noted only for missions that were read well, so a refused one does not block a later
    // one with the same id.
    if (!ids.insert(m->id).second) {
      Log::Warning("missionData: mission \"" + m->id + "\" repeated; the first is kept");
      continue;
    }
    missions.push_back(std::move(*m));
  }
  return missions;
}

// The month comes first: 5 March 2024, 07:08:09 becomes "03/05/2024 07:08:09".
std::string FormatMissionStamp(const MissionStamp& s) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", s.month, s.day, s.year, s.hour, s.minute, s.second);
  return buf;
}

// Looser than the writer: "3/5/2024 7:8:9" is read too, and so are extra blanks around or between
// date and time. The year needs exactly four digits.
std::optional<MissionStamp> ParseMissionStamp(std::string_view text) {
  text = Trim(text);
  const size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto date = Split(text.substr(0, space), '/');
  const auto time = Split(Trim(text.substr(space + 1)), ':');
  if (date.size() != 3 || time.size() != 3) return std::nullopt;
  const auto month = Digits(date[0], 1, 2), day = Digits(date[1], 1, 2), year = Digits(date[2], 4, 4);
  const auto hour = Digits(time[0], 1, 2), minute = Digits(time[1], 1, 2), second = Digits(time[2], 1, 2);
  if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
  // The month is checked before DaysIn uses it as an index; the order of these conditions matters.
  if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysIn(*year, *month)) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return MissionStamp{*year, *month, *day, *hour, *minute, *second};
}

std::string DumpMissionInfo(const MissionInfo& info) {
  Json j = Json::object();
  j["stageIndex"] = info.stageIndex;
  j["checkCount"] = info.checkCount;
  j["checkCountLastUpdateTime"] = FormatMissionStamp(info.checkCountLastUpdateTime);
  return platform::DumpJson(j);
}

std::optional<MissionInfo> ParseMissionInfo(std::string_view text) {
  auto doc = platform::ParseJson(text, "MissionInfo");
  if (!doc) return std::nullopt;
  if (!doc->is_object()) {
    Log::Warning("MissionInfo: not a JSON object");
    return std::nullopt;
  }
  const auto index = IntMember(*doc, "stageIndex");
  const auto count = IntMember(*doc, "checkCount");
  // The index has no upper check here, because the number of stages belongs to the mission and is
  // not part of this record.
  if (!index || !count || *index < 0 || *count < 0) {
    Log::Warning("MissionInfo: stage index or count missing or negative");
    return std::nullopt;
  }
  const Json* time = platform::JsonMember(*doc, "checkCountLastUpdateTime");
  std::optional<MissionStamp> stamp;
  // A missing time, one that is no string and one that cannot be parsed all leave the stamp empty
  // and end in the warning below.
  if (time && time->is_string()) stamp = ParseMissionStamp(time->get<std::string>());
  if (!stamp) {
    Log::Warning("MissionInfo: unreadable update time");
    return std::nullopt;
  }
  return MissionInfo{*index, *count, *stamp};
}

}  // namespace game
