#pragma once
#include <map>
#include <string>

#include "progress/level_data.h"

namespace game {

// Where a total of experience puts the player on the level table.
struct CharLevelStruct {
  int level = 0;             // 1..maxLevel (0 for an empty table)
  int allExp = 0;            // the total it was computed from
  int currLevelExp = 0;      // experience gathered inside `level`
  int lastLevelNeedExp = 0;  // need of the level below (0 at level 1)
  int nextLevelNeedExp = 0;  // need of `level` to reach the next one
  bool operator==(const CharLevelStruct&) const = default;
};

class ExpTool {
 public:
  // Starts at level 1 and climbs while below `maxLevel` and the rest covers the
  // current level's need; at `maxLevel` the rest stays as experience. A level
  // missing from the table stops the climb there. A negative total counts as 0.
  static CharLevelStruct FromTotalExp(const std::map<std::string, CharLevelData>& table, int maxLevel,
                                      int totalExp);
  // The experience `level` needs, or 0 when the table has no such row.
  static int NeedExp(const std::map<std::string, CharLevelData>& table, int level);
  // The coins paid for leaving `level`, or 0 when the table has no such row.
  static int RewardCoin(const std::map<std::string, CharLevelData>& table, int level);
};

}  // namespace game
