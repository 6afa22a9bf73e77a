/*
 * Builds the coin messages from the profile's current balance and sends them to the show hook, or
 * to MyTipView when no hook is set.
 */
#include "progress/coin_tips.h"

#include "framework/core/text_tool.h"
#include "framework/langue/game_text.h"
#include "progress/char_model.h"
#include "shell/hub/my_tip_view.h"

namespace game {
namespace {

void Show(const std::string& text) {
  if (CoinTips::show)
    CoinTips::show(text, CoinTips::kSeconds);
  else
    MyTipView::ShowTips(text, CoinTips::kSeconds);
}

}  // namespace

std::string CoinTips::BalanceLine() {
  return TextTool::Format(GameText::COIN_BALANCE(), {std::to_string(CharModel::inst().gold)});
}

void CoinTips::NotEnough() { Show(GameText::COMMON_14() + "\n" + BalanceLine()); }

// Reads the balance itself, so call it after the coins were taken.
void CoinTips::Spent(int coins) {
  Show(TextTool::Format(GameText::COIN_SPENT(), {std::to_string(coins), std::to_string(CharModel::inst().gold)}));
}

}  // namespace game
