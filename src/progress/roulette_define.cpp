/*
 * Holds the wheels' prize tables and turns a uniform number into a slot index by walking a table's
 * shares. The index is what ties a draw to its landing animation and its payment, so the order of
 * the slots matters as much as their contents.
 */
#include "progress/roulette_define.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace game {

namespace {
constexpr RouletteRewardStruct Coin(int count, int adCount, float p) {
  return {RouletteRewardType::ADD_COIN, count, adCount, p};
}
constexpr RouletteRewardStruct Tip(int count, int adCount, float p) {
  return {RouletteRewardType::USE_TIP, count, adCount, p};
}
constexpr RouletteRewardStruct Nothing(float p) { return {RouletteRewardType::NOTHING, 0, 0, p}; }

// Float rounding leaves a little of r over after the last share.
constexpr float kDrawEpsilon = 0.000001f;
}  // namespace

// Slot 4, a hint only with a video, is the one FIRST_REWARD and ROULETTE_COIN_NOT_WATCH_AD_REWARD
// point at; moving slots means changing both.
const RouletteDefine::Table RouletteDefine::REWARD_LIST = {
    Coin(10, 40, 0.3f), Coin(20, 60, 0.2f), Coin(100, 200, 0.05f), Tip(1, 1, 0.15f), Tip(0, 1, 0.25f), Nothing(0.05f)};

const RouletteDefine::Table RouletteDefine::REWARD_LIST2 = {
    Coin(20, 20, 0.3f), Coin(40, 40, 0.2f), Tip(1, 1, 0.1f), Coin(30, 30, 0.25f), Coin(100, 100, 0.05f), Tip(1, 1, 0.1f)};

const RouletteDefine::Table RouletteDefine::REWARD_LIST3 = {
    Coin(15, 15, 0.1f), Coin(30, 30, 0.25f), Coin(50, 50, 0.1f), Coin(20, 20, 0.15f), Coin(25, 25, 0.35f), Coin(100, 100, 0.05f)};

int RouletteDefine::Draw(std::span<const RouletteRewardStruct> table, float r) {
  for (size_t i = 0; i < table.size(); ++i) {
    // With REWARD_LIST and r = 0.6 the rest goes 0.3, 0.1, 0.05, -0.1, so slot 3 wins.
    r -= table[i].probability;
    if (r <= kDrawEpsilon) return static_cast<int>(i);
  }
  if (table.empty()) {
    platform::Log::Warning("Roulette: draw over an empty prize table");
    return 0;
  }
  platform::Log::Warning("Roulette: the prize shares fall short by " + std::to_string(r) + "; the last slot wins");
  return static_cast<int>(table.size()) - 1;
}

int RouletteDefine::Draw(std::span<const RouletteRewardStruct> table) {
  return Draw(table, platform::Random::Value());
}

}  // namespace game
