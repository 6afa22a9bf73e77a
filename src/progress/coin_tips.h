#pragma once
#include <functional>
#include <string>

namespace game {

// What a player is told where coins are spent: a spend the balance cannot cover, and
// the coins a spend took with what is left. Both go to the shell's toast.
class CoinTips {
 public:
  static constexpr float kSeconds = 2.0f;

  // "Not enough coins" and the balance; the spend did not happen.
  static void NotEnough();
  // The coins just taken and the balance left.
  static void Spent(int coins);
  // "You have N coins": the line a question about spending carries.
  static std::string BalanceLine();

  // Where the notes go; unset: the shell's toast.
  static inline std::function<void(const std::string& text, float seconds)> show;
};

}  // namespace game
