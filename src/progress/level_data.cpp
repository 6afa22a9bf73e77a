/*
 * Reads the level table from JSON row by row, dropping bad rows without giving up the rest, and
 * notes the greatest level among those kept.
 */
#include "progress/level_data.h"

#include <algorithm>
#include <string>

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace game {
namespace {

using platform::Json;

// Accepts 0 to 2147483647 and leaves `out` untouched on failure.
bool ReadField(const Json& row, std::string_view key, int& out) {
  const Json* v = platform::JsonMember(row, key);
  if (!v || !platform::JsonIsInteger(*v)) return false;
  // Unsigned values are compared as such, because one beyond the int64_t range would be misread by
  // the signed check.
  if (v->is_number_unsigned()) {
    if (v->get<uint64_t>() > 2147483647ull) return false;
  } else if (v->get<int64_t>() < 0 || v->get<int64_t>() > 2147483647ll) {
    return false;
  }
  out = static_cast<int>(v->get<int64_t>());
  return true;
}

}  // namespace

std::optional<LevelTable> ParseLevelTable(std::string_view text) {
  auto doc = platform::ParseJson(text, "level table");
  if (!doc) return std::nullopt;
  if (!doc->is_object()) {
    platform::Log::Warning("level table: not a JSON object");
    return std::nullopt;
  }
  LevelTable table;
  for (const auto& [name, row] : doc->items()) {
    CharLevelData data;
    // The level is read before the name is compared with it; a row named "01" with level 1 fails,
    // as the lookup key is "1".
    if (!row.is_object() || !ReadField(row, "level", data.level) || !ReadField(row, "exp", data.exp) ||
        !ReadField(row, "rewardCoin", data.rewardCoin) || name != std::to_string(data.level)) {
      platform::Log::Warning("level table: row \"" + name + "\" skipped");
      continue;
    }
    // This is not the row count: levels 1, 2 and 5 give 5, and ExpTool's climb then stops at 3.
    table.maxLevel = std::max(table.maxLevel, data.level);
    table.rows[name] = data;
  }
  return table;
}

}  // namespace game
