#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/core/json.h"

namespace game {

// An integer token that fits an int. Stored and packaged files write plain numbers,
// so digit strings and reals are refused rather than guessed.
using platform::JsonIntValue;

// The member `key` of `obj` read with JsonIntValue; nothing when absent.
inline std::optional<int> JsonIntField(const platform::Json& obj, std::string_view key) {
  const platform::Json* v = platform::JsonMember(obj, key);
  return v ? JsonIntValue(*v) : std::nullopt;
}

}  // namespace game
