#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game::probe {

// A probe level: how many presses of its one button finish it.
struct ProbeLevel {
  int presses = 1;
};

inline constexpr int kMaxPresses = 9;

// "bundle/Probe/" + level + "_" + stage (level = tier + 1).
std::string LevelPath(int level, int stage);
// {"presses": 1..9}; none, with the reason in `error`, for anything else.
std::optional<ProbeLevel> ParseLevel(std::string_view text, std::string* error);
// Through the resource store; a missing file is named by the store's own Error line, a
// refused one by one Error line of its own.
std::optional<ProbeLevel> LoadLevel(int level, int stage);

}  // namespace game::probe
