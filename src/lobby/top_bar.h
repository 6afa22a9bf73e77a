#pragma once
#include <functional>
#include <optional>
#include <string>

#include "lobby/lobby_utils.h"

namespace game {

// What the in-game top bar does, apart from its looks: the level caption, the notch
// spacer and the four buttons. Every game window's bar goes through here.
class TopBar {
 public:
  static constexpr float kBangsHeight = 60;

  // ColorFill's board refuses touches during its own animations; its model answers
  // here once the kind exists. Unset: touches are taken.
  static inline std::function<bool()> colorFillCanTouch;

  // The notch spacer's height.
  static float BangsHeight();
  // "tier-stage" of the level being played, tier counted from 1.
  static std::string LevelText();
  // False while ColorFill is played and its board refuses touches.
  static bool CanOpenMenu();

  static void OnMenuClick();
  // Every closable window goes before the stage grid of the current game and tier.
  static void OnBackClick();
  // Every closable window goes, then the next stage, through the locks of the stage
  // grid (one behind a purchase goes through its unlock); past the last one, the mode
  // list. Nothing while the next stage is not reached yet, or within kNextDebounceSec
  // of the last Next that moved (one tap, one stage, while the next level opens).
  static void OnNextLevelClick();
  // Whether Next leads anywhere now: false while the stage after the one played is not
  // reached yet (the bar then shows Next disabled).
  static bool CanGoNext();
  static constexpr double kNextDebounceSec = 0.5;
  static void OnMissionBtnClick();

  // The one callback for "no next stage", made on first use.
  static const LobbyUtils::Callback& NoNextStage();

  // Forgets the last Next (tests).
  static void Reset() { lastNextAt_.reset(); }

 private:
  static inline std::optional<double> lastNextAt_;
};

}  // namespace game
