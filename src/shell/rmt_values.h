#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/json.h"

// The parsing half of the remote configuration: keys, their types and defaults, and
// the checks a fetched table goes through. Needs only the core library.
namespace game {

using RmtValue = std::variant<int, double, std::string>;
enum class RmtType { Int, Double, String };

struct RmtKeyDef {
  const char* key;
  RmtType type;
  RmtValue def;
};

// Every key the game knows, with its type and built-in default.
std::span<const RmtKeyDef> RmtKnownKeys();
const RmtKeyDef* FindRmtKey(std::string_view key);

// The accepted members of a fetched table: known keys whose value has the key's
// type (an integer in int range, any number for a double, a text for a string).
// Every other member is left out with a Warning, so that key keeps its default.
std::unordered_map<std::string, RmtValue> ValidateRemoteValues(const platform::Json& values);
// The same from fetched JSON text; nothing when it is no JSON object.
std::optional<std::unordered_map<std::string, RmtValue>> ParseRemoteValues(std::string_view text);

// A comma-separated list of game numbers ("3, 1,2"); parts that are no decimal
// integer are dropped with a Warning. None for an empty text or when no part is left.
std::optional<std::vector<int>> ParseGameOrder(std::string_view text);

}  // namespace game
