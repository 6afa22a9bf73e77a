#pragma once
#include "progress/roulette_define.h"
#include "progress/roulette_model.h"

namespace game {

// Draws for the second wheel and grants its extra spin, through the shared model.
class Roulette2ModelProxy {
 public:
  static Roulette2ModelProxy& inst();
  // Draws over REWARD_LIST2 and stores the slot in rewardIndex (REWARD_UPDATE).
  void GenerateReward();
  // Marks the extra spin of this opening as granted (REWARD_ROULETTE_COUNT_UPDATE).
  void RewardRouletteCount();

 private:
  Roulette2ModelProxy() = default;
};

// Draws for the third wheel.
class Roulette3ModelProxy {
 public:
  static Roulette3ModelProxy& inst();
  void GenerateReward();

 private:
  Roulette3ModelProxy() = default;
};

class Roulette2Controller {
 public:
  // A new opening starts without its extra spin.
  void Roulette2WindowOpenedHandle();
  // The second wheel's start draws nothing: the draw has no caller there.
  void StartRoulette() {}
  void RewardRouletteCount();

 private:
  Roulette2ModelProxy& _proxy = Roulette2ModelProxy::inst();
};

class Roulette3Controller {
 public:
  // The third wheel spins by itself as soon as it opens.
  void Roulette3WindowOpenedHandle() { StartRoulette(); }
  void StartRoulette();

 private:
  Roulette3ModelProxy& _proxy = Roulette3ModelProxy::inst();
};

}  // namespace game
