#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a mission counts. The values are stored in the mission table.
enum class MissionCheckType : int {
  GAME_MINUTE = 1,
  LOGIN_DAY = 2,
  COMPLETE_LEVEL_UNUSE_TIP = 3,
  UNLOCK_MODE = 4,
  USE_TIP = 5,
  COMPLETE_GAME_ANY_LEVEL = 6,
  COMPLETE_GAME_ALL_LEVEL = 7,
  WATCH_VIDEO_AD = 8,  // nothing reports it
  COMPLETE_GAME_SPECIFIED_LEVEL = 9,
};
constexpr bool IsMissionCheckType(int v) { return v >= 1 && v <= 9; }

// ONCE keeps its progress for ever; DAILY starts again on a new calendar day.
enum class MissionType : int { ONCE = 0, DAILY = 1 };

struct MissionStageData {
  int checkCount = 0;  // the count that reaches the stage
  int rewardCoin = 0;
  bool operator==(const MissionStageData&) const = default;
};

// One mission of "bundle/missionData".
struct MissionData {
  std::string id;
  std::string name_t;  // source texts; name() and desc() translate them
  std::string desc_t;  // {0} the stage's count, {1} the first filtered game, {2} specifiedLevel
  MissionType missionType = MissionType::ONCE;
  MissionCheckType checkType = MissionCheckType::GAME_MINUTE;
  std::string stageList;      // "count-coins|count-coins|..."
  std::string specifiedGame;  // "n|n|...": game values, or one filter value <= 0
  std::string specifiedLevel; // empty, or a level key "mode_stage"
  int sort = 0;
  std::vector<MissionStageData> lstStage;
  std::vector<int> lstSpecifiedGame;

  std::string name() const;
  std::string desc() const;
};

// Reads "count-coins|count-coins" (whitespace around numbers allowed). Nothing when
// a part is not two integers, a count is below 1 or the coins are negative.
std::optional<std::vector<MissionStageData>> ParseStageList(std::string_view text);
// Reads "n|n|..." into integers; nothing when empty or a part is no integer.
std::optional<std::vector<int>> ParseGameFilter(std::string_view text);

// Reads the mission table: one JSON object of missions by id, in file order.
// Nothing (with an Error) when the text is no JSON object. A mission that cannot be
// used is skipped with a Warning (an Error for an unknown check type): not an
// object, a bad type, no stages or a bad stage list, an empty or bad game filter, a
// repeated id. An "id" member that differs from the member name is replaced by the
// member name (with a Warning), since progress is stored under the member name.
std::optional<std::vector<MissionData>> ParseMissionTable(std::string_view text);

// A local date and time as the progress records store it.
struct MissionStamp {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const MissionStamp&) const = default;
  bool SameDay(const MissionStamp& o) const { return year == o.year && month == o.month && day == o.day; }
};
// "MM/dd/yyyy HH:mm:ss".
std::string FormatMissionStamp(const MissionStamp& s);
// Accepts one or two digits for every field but the year; nothing for a date or
// time that does not exist.
std::optional<MissionStamp> ParseMissionStamp(std::string_view text);

// The stored progress of one mission ("MissionInfo" + id).
struct MissionInfo {
  int stageIndex = 0;  // next stage to claim; the stage count when all are claimed
  int checkCount = 0;
  MissionStamp checkCountLastUpdateTime;
  bool operator==(const MissionInfo&) const = default;
};
std::string DumpMissionInfo(const MissionInfo& info);
// Nothing (with a Warning) when the text is no JSON object, a count or index is
// missing or negative, or the time is unreadable.
std::optional<MissionInfo> ParseMissionInfo(std::string_view text);

}  // namespace game
