/*
 * Turns JSON text into names in array order, telling an unusable document (nullopt) from an array
 * without a usable name (an empty list).
 */
#include "progress/npc_names.h"

#include "platform/core/json.h"
#include "platform/core/log.h"

namespace game {

std::optional<std::vector<std::string>> ParseNpcNames(std::string_view text) {
  auto doc = platform::ParseJson(text, "RandomNameData");
  if (!doc) return std::nullopt;
  if (!doc->is_array()) {
    platform::Log::Warning("RandomNameData: not a JSON array");
    return std::nullopt;
  }
  std::vector<std::string> names;
  size_t index = 0;
  for (const auto& entry : *doc) {
    const platform::Json* name = platform::JsonMember(entry, "name_t");
    if (name && name->is_string() && !name->get_ref<const std::string&>().empty()) {
      names.push_back(name->get<std::string>());
    } else {
      platform::Log::Warning("RandomNameData: entry " + std::to_string(index) + " has no name, skipped");
    }
    // Skipped entries count too, so the Warning gives the place in the source array: a bad second
    // object is entry 1.
    ++index;
  }
  return names;
}

}  // namespace game
