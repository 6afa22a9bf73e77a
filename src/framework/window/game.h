#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace game {

// Opens the collection's common dialogs, so callers never touch the windows.
class Game {
 public:
  // The stored flag of a player who rated the game.
  static constexpr std::string_view kIsScoredKey = "isScored";

  // Opens the question box; once it is shown, confirming runs onConfirm and
  // cancelling runs onCancel (each when given). While a question box is open or
  // opening, the request is dropped with its callbacks.
  static void ShowAskWindow(const std::string& ubbContent, std::function<void()> onConfirm,
                            std::function<void()> onCancel);
  // The same with the buttons named for this question and, when onDismiss is given,
  // the frame's close button answering "not now" instead of cancelling.
  struct AskOptions {
    std::string confirmTitle, cancelTitle;  // empty: the designed titles
    std::function<void()> onDismiss;
  };
  static void ShowAskWindow(const std::string& ubbContent, std::function<void()> onConfirm,
                            std::function<void()> onCancel, AskOptions options);
  // Opens the message box; dismissing it runs confirmCallback (when given). Dropped,
  // callback included, while a message box is open or opening.
  static void ShowConfirmWindow(const std::string& ubbContent, std::function<void()> confirmCallback);
  // Nothing to check: rewarded videos earn nothing here.
  static void CheckVideoEarnCoin() {}
  // Opens the rating window with the argument, stores isScored = 1 and sends
  // IS_SCORED (true).
  static void ShowScoreWindow(bool bDelayShow);
};

}  // namespace game
