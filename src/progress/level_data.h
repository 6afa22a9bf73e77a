#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One row of the player level table.
struct CharLevelData {
  int level = 0;
  int exp = 0;         // experience needed to leave this level for the next
  int rewardCoin = 0;  // coins paid when the player leaves this level
  bool operator==(const CharLevelData&) const = default;
};

// The player level table, keyed by the level number in decimal ("1", "2", ...).
struct LevelTable {
  std::map<std::string, CharLevelData> rows;
  int maxLevel = 0;  // greatest level among the rows; 0 for an empty table
};

// Reads the level table text: one JSON object whose members are named by level
// number and hold {"level", "exp", "rewardCoin"}. Rows that are not objects, or
// whose numbers are missing or negative, are skipped with a Warning; a level that
// does not match its member name is skipped too, since lookups go by the name.
// Returns nothing (after a Warning) when the text is no JSON object.
std::optional<LevelTable> ParseLevelTable(std::string_view text);

}  // namespace game
