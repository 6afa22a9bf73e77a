/*
 * Keeps the wheels' shared values in one instance created on first use; each setter stores first
 * and then notifies, so a listener reads the new value.
 */
#include "progress/roulette_model.h"

#include <memory>

namespace game {

namespace {
std::unique_ptr<RouletteModel>& Slot() {
  static std::unique_ptr<RouletteModel> model;
  return model;
}
}  // namespace

RouletteModel& RouletteModel::inst() {
  auto& slot = Slot();
  if (!slot) slot.reset(new RouletteModel());
  return *slot;
}

void RouletteModel::ResetInstance() { Slot().reset(); }

void RouletteModel::SetTryCount(int value) {
  _tryCount = value;
  SendEvent(RouletteEvent::TRY_COUNT_UPDATE);
}

// Windows spin on this event, so skipping equal values would leave a repeated slot without a spin.
void RouletteModel::SetRewardIndex(int value) {
  _rewardIndex = value;
  SendEvent(RouletteEvent::REWARD_UPDATE);
}

void RouletteModel::SetRewardedRouletteCount(bool value) {
  _rewardedRouletteCount = value;
  SendEvent(RouletteEvent::REWARD_ROULETTE_COUNT_UPDATE);
}

}  // namespace game
