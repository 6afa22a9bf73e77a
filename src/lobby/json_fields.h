#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/core/json.h"

namespace game {

// An integer token that fits an int. Stored and packaged files write plain numbers,
// so digit strings and reals are refused rather than guessed.
inline std::optional<int> JsonIntValue(const platform::Json& v) {
  if (!platform::JsonIsInteger(v)) return std::nullopt;
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(u);
  }
  const auto s = v.get<int64_t>();
  if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(s);
}

// The member `key` of `obj` read with JsonIntValue; nothing when absent.
inline std::optional<int> JsonIntField(const platform::Json& obj, std::string_view key) {
  const platform::Json* v = platform::JsonMember(obj, key);
  return v ? JsonIntValue(*v) : std::nullopt;
}

}  // namespace game
