#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace game {

// One passed stage. `lv` is the tier number plus one (1 for EASY), `stg` the 1-based
// stage, `t` the solving time in seconds (smaller is better).
struct StageRecord {
  int lv = 0;
  int stg = 0;
  int t = 0;
  bool operator==(const StageRecord&) const = default;
};

// A game's records by record key ("lv_stg").
using StageRecordMap = std::map<std::string, StageRecord>;

// "{lv}_{stg}" in decimal: 1_7 is the seventh stage of EASY.
std::string StageRecordKey(int level, int stage);
// A record is usable only with a level and a stage of at least 1.
constexpr bool IsUsableStageRecord(const StageRecord& r) { return r.lv >= 1 && r.stg >= 1; }

// {"lv":..,"stg":..,"t":..}; the cloud-save mirror stores the same form.
platform::Json StageRecordToJson(const StageRecord& r);
// Nothing unless `j` is an object with integer "lv" and "stg" (≥ 1); a missing "t" is 0.
std::optional<StageRecord> StageRecordFromJson(const platform::Json& j);

// The stored text of one game: {"keys":[...],"values":[{"lv":..,"stg":..,"t":..},...]}.
std::string DumpStageRecords(const StageRecordMap& records);

struct ParsedStageRecords {
  StageRecordMap records;
  int dropped = 0;  // pairs left out: not a record, lv or stg below 1, or a duplicate
};
// Reads a stored text. Pairs are taken while both lists have one (the shorter list
// decides); keys are rebuilt from lv and stg rather than trusted; of two records for
// the same stage the faster one stays. Nothing when the text is not such an object
// at all (`what` names it in the Warning).
std::optional<ParsedStageRecords> ParseStageRecords(std::string_view text, std::string_view what = "stage records");

}  // namespace game
