/*
 * Turns a game's stage records into their stored JSON text and back. Dumping fills two parallel
 * arrays, and parsing walks them by index, reads each value as a single record and files it under
 * a key rebuilt from its own numbers. A bad pair costs only itself and is counted, while a text of
 * the wrong shape yields nothing.
 */
#include "lobby/stage_record.h"

#include <algorithm>

#include "lobby/json_fields.h"
#include "platform/core/log.h"

namespace game {

std::string StageRecordKey(int level, int stage) { return std::to_string(level) + "_" + std::to_string(stage); }

platform::Json StageRecordToJson(const StageRecord& r) {
  platform::Json j = platform::Json::object();
  j["lv"] = r.lv;
  j["stg"] = r.stg;
  j["t"] = r.t;
  return j;
}


std::optional<StageRecord> StageRecordFromJson(const platform::Json& j) {
  if (!j.is_object()) return std::nullopt;
  auto lv = JsonIntField(j, "lv");
  auto stg = JsonIntField(j, "stg");
  if (!lv || !stg) return std::nullopt;
  StageRecord r{*lv, *stg, 0};
  // A time that is present but not an integer rejects the record; reading it as 0 would make a
  // damaged entry the fastest possible one.
  if (platform::JsonMember(j, "t")) {
    auto t = JsonIntField(j, "t");
    if (!t) return std::nullopt;
    r.t = *t;
  }
  if (!IsUsableStageRecord(r)) return std::nullopt;
  return r;
}

std::string DumpStageRecords(const StageRecordMap& records) {
  platform::Json keys = platform::Json::array();
  platform::Json values = platform::Json::array();
  for (const auto& [key, record] : records) {
    keys.push_back(key);
    values.push_back(StageRecordToJson(record));
  }
  platform::Json root = platform::Json::object();
  root["keys"] = std::move(keys);
  root["values"] = std::move(values);
  return platform::DumpJson(root);
}

std::optional<ParsedStageRecords> ParseStageRecords(std::string_view text, std::string_view what) {
  auto root = platform::ParseJson(text, what);
  if (!root) return std::nullopt;
  const platform::Json* keys = platform::JsonMember(*root, "keys");
  const platform::Json* values = platform::JsonMember(*root, "values");
  if (!keys || !values || !keys->is_array() || !values->is_array()) {
    platform::Log::Warning(std::string(what) + ": not a {\"keys\":[],\"values\":[]} object");
    return std::nullopt;
  }
  ParsedStageRecords out;
  // With 3 keys and 2 values, indexes 0 and 1 are read; the surplus key is not counted in dropped.
  const size_t pairs = std::min(keys->size(), values->size());
  for (size_t i = 0; i < pairs; ++i) {
    auto record = StageRecordFromJson((*values)[i]);
    if (!record) {
      ++out.dropped;
      continue;
    }
    // emplace leaves an existing entry alone: for stage 1_7 with times 40 and then 25, the insert
    // fails, dropped grows by one and 25 replaces 40.
    auto [it, inserted] = out.records.emplace(StageRecordKey(record->lv, record->stg), *record);
    if (!inserted) {
      ++out.dropped;
      if (record->t < it->second.t) it->second = *record;
    }
  }
  if (out.dropped > 0)
    platform::Log::Warning(std::string(what) + ": " + std::to_string(out.dropped) + " unusable record(s) left out");
  return out;
}

}  // namespace game
