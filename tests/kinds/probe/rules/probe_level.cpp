/*
 * Turns a level and stage into a resource path, loads that text and parses it into a range-checked
 * ProbeLevel. ParseLevel only hands back a reason, and LoadLevel logs it together with the path.
 */
#include "kinds/probe/rules/probe_level.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace game::probe {

std::string LevelPath(int level, int stage) {
  return "bundle/Probe/" + std::to_string(level) + "_" + std::to_string(stage);
}

// The error pointer must not be null: each refusal writes through it unchecked, while success
// leaves it untouched.
std::optional<ProbeLevel> ParseLevel(std::string_view text, std::string* error) {
  auto root = platform::ParseJson(text, "probe level");
  if (!root || !root->is_object()) {
    *error = "not a JSON object";
    return std::nullopt;
  }
  const platform::Json* member = platform::JsonMember(*root, "presses");
  const std::optional<int> n = member ? platform::JsonIntValue(*member) : std::nullopt;
  if (!n) {
    *error = "no whole \"presses\"";
    return std::nullopt;
  }
  // Both ends are inclusive: 1 and 9 pass, 0 and 10 are refused, so a parsed level needs at least
  // one press.
  if (*n < 1 || *n > kMaxPresses) {
    *error = "\"presses\" " + std::to_string(*n) + " is outside 1.." + std::to_string(kMaxPresses);
    return std::nullopt;
  }
  return ProbeLevel{*n};
}

std::optional<ProbeLevel> LoadLevel(int level, int stage) {
  const std::string path = LevelPath(level, stage);
  auto asset = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!asset) return std::nullopt;
  std::string error;
  auto parsed = ParseLevel(asset->text, &error);
  if (!parsed) platform::Log::Error("Probe level " + path + " refused: " + error);
  return parsed;
}

}  // namespace game::probe
