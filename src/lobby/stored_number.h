#pragma once
#include <string>
#include <string_view>

namespace game {

// A count or a balance of the player's progress, read as the game stores it (an int)
// or as an older build or a hand edit may have left it: numeric text ("120") and a
// float (120.0) count for their whole value, and a value outside lo..hi is clamped
// into it. Anything else (no number at all) is `def`. `repair` names the key, what it
// held and what is used instead, for the caller's Warning; empty when the value was
// fine or missing.
struct StoredInt {
  int value = 0;
  std::string repair;
};
StoredInt ReadStoredInt(std::string_view key, int def, int lo, int hi);

}  // namespace game
