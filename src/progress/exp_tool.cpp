/*
 * Spends a total of experience level by level against the level table to find the player's level,
 * and looks up single rows for their need and reward.
 */
#include "progress/exp_tool.h"

namespace game {
namespace {

// The pointer leads into the caller's table and is valid only as long as that row exists.
const CharLevelData* Row(const std::map<std::string, CharLevelData>& table, int level) {
  auto it = table.find(std::to_string(level));
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

CharLevelStruct ExpTool::FromTotalExp(const std::map<std::string, CharLevelData>& table, int maxLevel,
                                      int totalExp) {
  CharLevelStruct s;
  s.allExp = totalExp < 0 ? 0 : totalExp;
  if (maxLevel < 1) {
    s.currLevelExp = s.allExp;
    return s;
  }
  int level = 1;
  int rest = s.allExp;
  while (level < maxLevel) {
    const CharLevelData* row = Row(table, level);
    // With needs 100 and 200 and maxLevel 3, a total of 250 pays 100 for level 1, then stops at
    // level 2 with 150 left.
    if (!row || rest < row->exp) break;
    rest -= row->exp;
    ++level;
  }
  s.level = level;
  s.currLevelExp = rest;
  s.lastLevelNeedExp = NeedExp(table, level - 1);
  s.nextLevelNeedExp = NeedExp(table, level);
  return s;
}

int ExpTool::NeedExp(const std::map<std::string, CharLevelData>& table, int level) {
  const CharLevelData* row = Row(table, level);
  return row ? row->exp : 0;
}

int ExpTool::RewardCoin(const std::map<std::string, CharLevelData>& table, int level) {
  const CharLevelData* row = Row(table, level);
  return row ? row->rewardCoin : 0;
}

}  // namespace game
