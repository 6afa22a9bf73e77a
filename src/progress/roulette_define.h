#pragma once
#include <array>
#include <span>

namespace game {

// What a wheel slot pays. NOTHING slots pay nothing; their counts are not read.
enum class RouletteRewardType : int { ADD_COIN = 0, USE_TIP = 1, NOTHING = 2 };

// One slot: its prize without a video, with a video, and its share of the draw.
struct RouletteRewardStruct {
  RouletteRewardType rewardType = RouletteRewardType::NOTHING;
  int rewardCount = 0;
  int adRewardCount = 0;
  float probability = 0;
};

// The prize tables of the three wheels (six slots each, shares adding up to 1) and
// the weighted draw over them.
struct RouletteDefine {
  static constexpr int SLOT_COUNT = 6;
  using Table = std::array<RouletteRewardStruct, SLOT_COUNT>;

  static const Table REWARD_LIST;   // the first wheel and its reward window
  static const Table REWARD_LIST2;  // the second wheel
  static const Table REWARD_LIST3;  // the third wheel

  static constexpr int FIRST_REWARD = 4;  // the very first spin of the first wheel
  // Coin prizes taken without a video per day, after which the first wheel stops
  // drawing and lands on ROULETTE_COIN_NOT_WATCH_AD_REWARD.
  static constexpr int ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT = 2;
  static constexpr int ROULETTE_COIN_NOT_WATCH_AD_REWARD = 4;
  static constexpr int MAX_TRY_COUNT = 3;
  static constexpr int MAX_GOLD = 300;
  static constexpr int MAX_NOT_WATCH_AD = 5;
  static constexpr float ENTRANCE_MAX_SHOW_TIME = 45.0f;
  static constexpr float ENTRANCE_MAX_SHOW_TIME_PRE_LEVEL = 10.0f;

  // The slot a uniform value r in [0, 1] falls on: shares are taken off r in slot
  // order and the first slot that brings it to (almost) zero wins. A table whose
  // shares fall short lands on its last slot, with a Warning.
  static int Draw(std::span<const RouletteRewardStruct> table, float r);
  // The same with r from platform::Random (seed it to repeat a draw).
  static int Draw(std::span<const RouletteRewardStruct> table);
};

}  // namespace game
