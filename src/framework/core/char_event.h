#pragma once

namespace game {

// Events of the player profile (sent on the profile model). Shared here because
// themed framework views listen for GAME_THEME_CHANGE.
enum class CharEvent : int {
  EXP_UPDATE = 0,
  LEVEL_UPDATE = 1,
  GOLDEN_UPDATE = 2,  // argument: the new balance
  TIPS_CNT_UPDATE = 3,
  AD_TO_TIPS_CNT_UPDATE = 4,
  LAST_REWARD_UPDATE = 5,
  REWARD_DAY_COUNT = 6,
  ONLINE_REWARD_UPDATE = 7,
  LOGIN_RWD_UPDATE = 8,
  GAME_THEME_CHANGE = 10,
};

}  // namespace game
