/*
 * Holds the table of known configuration keys with their types and defaults, and turns fetched
 * data into values of those types. ValidateRemoteValues looks up each member with FindRmtKey and
 * converts it with Typed, dropping what does not fit, so one bad entry does not spoil the rest.
 * ParseRemoteValues puts JSON parsing in front of that, and ParseGameOrder reads a comma-separated
 * list of numbers with the same tolerance.
 */
#include "shell/rmt_values.h"

#include <array>
#include <charconv>
#include <limits>

#include "platform/core/log.h"

namespace game {
namespace {

constexpr const char* kIstPolicy =
    R"({"policy": [{"totalDay": "1","cd": "120","count": "0"},{"totalDay": "99999","cd": "60","count": "0"}]})";
// The adjacent literals join into one JSON text; the last piece closes the array and the object,
// so it has to stay last.
constexpr const char* kChPolicy =
    R"({"policy": [{"firstChoise": "1","arrRdmSeed":[8,2],"arrOrder": [0,1]}, )"
    R"({"firstChoise": "1","arrRdmSeed":[8,2],"arrOrder": [0,1]}, )"
    R"({"firstChoise": "1","arrRdmSeed":[8,2],"arrOrder": [0,1]}, )"
    R"({"firstChoise": "1","arrRdmSeed":[8,2],"arrOrder": [0,1]}]})";

// Each default must hold the same type as the one named beside it, because the getters test the
// stored value. That is why the ratio is written 1.0: a plain 1 would be stored as an int and
// GetDouble would refuse it. The row order is also the order of the seeded default list.
const std::array<RmtKeyDef, 15>& Keys() {
  static const std::array<RmtKeyDef, 15> keys{{
      {"Ad_Interstitial_Min", RmtType::Int, 0},
      {"Ad_Interstitial_Ratio", RmtType::Double, 1.0},
      {"Ad_Interstitial_Cd_Sec", RmtType::Int, 60},
      {"Lb_Game_Order", RmtType::String, std::string()},
      {"Ad_Channel_Rmd_Seed", RmtType::String, std::string("8,2")},
      {"Ad_Show_Strategy", RmtType::Int, 1},
      {"Ad_Channel_Order", RmtType::String, std::string("0,1")},
      {"AD_Interstitial_Rookie_Cd_Sec", RmtType::Int, 120},
      {"AD_Rookie_Protect_Sec", RmtType::Int, 86400},
      {"AD_Ist_Policys", RmtType::String, std::string(kIstPolicy)},
      {"AD_Ch_Policys", RmtType::String, std::string(kChPolicy)},
      {"FB_Ad_Cd_Sec", RmtType::Int, 0},
      {"Fb_Native_Ad_Trap_Count", RmtType::Int, 0},
      {"Ad_Native_Itst_Daily_Click_Max", RmtType::Int, 0},
      {"Itl_Cnt_To_New_Gift_Open", RmtType::Int, 2},
  }};
  return keys;
}

std::optional<RmtValue> Typed(const platform::Json& v, RmtType type) {
  switch (type) {
    case RmtType::Int:
      // A number written with a fraction, such as 60.0, is no integer here and is refused.
      if (v.is_number_integer()) {
        // Both signed and unsigned tokens: only what fits an int is taken.
        if (v.is_number_unsigned()) {
          // Read at full width before the range test: 3000000000 is above 2147483647 and is
          // refused, where an early cast to int would have changed its value.
          auto u = v.get<uint64_t>();
          if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
          return std::nullopt;
        }
        auto i = v.get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
          return static_cast<int>(i);
      }
      return std::nullopt;
    case RmtType::Double:
      // Whole numbers are accepted too, so a fetched 2 becomes 2.0.
      if (v.is_number()) return v.get<double>();
      return std::nullopt;
    case RmtType::String:
      if (v.is_string()) return v.get<std::string>();
      return std::nullopt;
  }
  return std::nullopt;
}

// Returns a view into the caller's text, so nothing is copied; text made up of blanks alone
// becomes empty.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::span<const RmtKeyDef> RmtKnownKeys() { return Keys(); }

// The match is exact, including case. The pointer refers to the static table, so callers may keep
// it.
const RmtKeyDef* FindRmtKey(std::string_view key) {
  for (const auto& k : Keys())
    if (key == k.key) return &k;
  return nullptr;
}

std::unordered_map<std::string, RmtValue> ValidateRemoteValues(const platform::Json& values) {
  std::unordered_map<std::string, RmtValue> out;
  if (!values.is_object()) {
    platform::Log::Warning("RmtCfg: fetched values are no object; every key keeps its default");
    return out;
  }
  for (const auto& [key, value] : values.items()) {
    const RmtKeyDef* def = FindRmtKey(key);
    if (!def) {
      platform::Log::Warning("RmtCfg: unknown fetched key \"" + key + "\" ignored");
      continue;
    }
    // A null value counts as a wrong type as well; it does not reset a key.
    if (auto typed = Typed(value, def->type)) {
      out[key] = std::move(*typed);
    } else {
      platform::Log::Warning("RmtCfg: fetched \"" + key + "\" has the wrong type (" + value.type_name() +
                             "); its default is kept");
    }
  }
  return out;
}

// No result means the text was not a JSON object. An object in which no entry was usable gives an
// empty map instead.
std::optional<std::unordered_map<std::string, RmtValue>> ParseRemoteValues(std::string_view text) {
  auto j = platform::ParseJson(text, "remote configuration");
  if (!j || !j->is_object()) {
    if (j) platform::Log::Warning("RmtCfg: fetched values are no object; every key keeps its default");
    return std::nullopt;
  }
  return ValidateRemoteValues(*j);
}

std::optional<std::vector<int>> ParseGameOrder(std::string_view text) {
  if (Trim(text).empty()) return std::nullopt;
  std::vector<int> order;
  size_t start = 0;
  // The bound includes text.size() so that a trailing comma yields a last, empty part: in "1,2,"
  // the final round starts at 4, warns and ends the loop. Without a trailing comma, start already
  // lies past the end.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    std::string_view part = Trim(text.substr(start, comma - start));
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be consumed, so "12a" is dropped, as is a number too large for int. "3,
    // x,7" gives 3 and 7. Negative and repeated numbers pass, which leaves checking them to the
    // caller.
    if (!part.empty() && ec == std::errc() && end == part.data() + part.size()) {
      order.push_back(value);
    } else {
      platform::Log::Warning("RmtCfg: game order part \"" + std::string(part) + "\" is no number; dropped");
    }
    start = comma + 1;
  }
  // Text such as "," is not blank but yields no number, and is reported like a missing order.
  if (order.empty()) return std::nullopt;
  return order;
}

}  // namespace game
