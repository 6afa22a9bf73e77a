#pragma once

#include "framework/core/model_base.h"

namespace game {

// Events of RouletteModel, sent without an argument, also when the value is unchanged.
enum class RouletteEvent : int {
  TRY_COUNT_UPDATE = 0,
  REWARD_UPDATE = 1,
  REWARD_ROULETTE_COUNT_UPDATE = 2,
};

// The reward wheels' shared state: the per-level try counter that every game window
// feeds, the slot drawn for the self-drawing wheels and the extra-spin flag of the
// current opening. Nothing here is stored.
//   RouletteModel::inst().AddTryCount();            // a refused move or a reset
//   RouletteModel::inst().AddListener(RouletteEvent::TRY_COUNT_UPDATE, this, &X::OnTry);
class RouletteModel : public ModelBase {
 public:
  static RouletteModel& inst();
  // Drops the model (listeners too); the next inst() starts from the defaults. Tests.
  static void ResetInstance();

  int tryCount() const { return _tryCount; }
  // Stores the value and sends TRY_COUNT_UPDATE.
  void SetTryCount(int value);
  void AddTryCount(int step = 1) { SetTryCount(_tryCount + step); }

  int rewardIndex() const { return _rewardIndex; }
  // Stores the slot and sends REWARD_UPDATE.
  void SetRewardIndex(int value);

  bool rewardedRouletteCount() const { return _rewardedRouletteCount; }
  // Stores the flag and sends REWARD_ROULETTE_COUNT_UPDATE.
  void SetRewardedRouletteCount(bool value);

  // Prizes taken without a video in the first wheel's reward window; the way home
  // clears it.
  int notWatchAdCount = 0;
  bool isActivePreLevel = false;

 private:
  RouletteModel() = default;

  int _tryCount = 0;
  int _rewardIndex = 0;
  bool _rewardedRouletteCount = false;
};

}  // namespace game
