/*
 * Passes the second and third wheels' actions from their controllers through stateless proxies
 * into RouletteModel, whose events bring the result back to the windows.
 */
#include "progress/roulette_proxy.h"

namespace game {

Roulette2ModelProxy& Roulette2ModelProxy::inst() {
  static Roulette2ModelProxy proxy;
  return proxy;
}

// The model is looked up on each use: tests drop and recreate it.
void Roulette2ModelProxy::GenerateReward() {
  RouletteModel::inst().SetRewardIndex(RouletteDefine::Draw(RouletteDefine::REWARD_LIST2));
}

void Roulette2ModelProxy::RewardRouletteCount() { RouletteModel::inst().SetRewardedRouletteCount(true); }

Roulette3ModelProxy& Roulette3ModelProxy::inst() {
  static Roulette3ModelProxy proxy;
  return proxy;
}

// Storing the slot sends REWARD_UPDATE, so a window must be listening before it asks for a draw.
void Roulette3ModelProxy::GenerateReward() {
  RouletteModel::inst().SetRewardIndex(RouletteDefine::Draw(RouletteDefine::REWARD_LIST3));
}

// Clearing the flag sends its event too, which lets the open window reset its view.
void Roulette2Controller::Roulette2WindowOpenedHandle() { RouletteModel::inst().SetRewardedRouletteCount(false); }

void Roulette2Controller::RewardRouletteCount() { _proxy.RewardRouletteCount(); }

void Roulette3Controller::StartRoulette() { _proxy.GenerateReward(); }

}  // namespace game
