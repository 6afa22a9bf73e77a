#pragma once
#include <functional>
#include <string>

#include "platform/core/log.h"

namespace game {

// What the framework's windows ask of the layers above them (lobby navigation, the
// game being played, device notifications). Those layers fill the hooks at start-up;
// a hook left unset logs a Warning naming the missing service and does nothing.
struct FlowHooks {
  // The selection values that keep the current game mode / game.
  static constexpr int kModeDef = 15;
  static constexpr int kGameDef = 23;

  static inline std::function<void()> goToLobby;
  static inline std::function<void()> restartGame;
  static inline std::function<void(int mode, int game)> openGameStage;
  // The game being played (its number), for the pause menu's colours.
  static inline std::function<int()> currentGame;
  // Flips the stored notification switch and sends NOTIFICATION_SWITCH.
  static inline std::function<void()> switchNotification;
  // What the pause menu's Help does for the game being played (its kind's tutorial);
  // empty when the kind teaches nothing.
  static inline std::function<std::function<void()>()> helpOfCurrentGame;

  static void GoToLobby() {
    if (Ready(goToLobby, "goToLobby (lobby navigation)")) goToLobby();
  }
  static void RestartGame() {
    if (Ready(restartGame, "restartGame (lobby navigation)")) restartGame();
  }
  static void OpenGameStage(int mode, int game) {
    if (Ready(openGameStage, "openGameStage (lobby navigation)")) openGameStage(mode, game);
  }
  // 0 (no game) when unset: nothing is being played before the lobby layer exists.
  static int CurrentGame() { return currentGame ? currentGame() : 0; }
  // Empty when unset: without the lobby layer nothing is being played.
  static std::function<void()> HelpOfCurrentGame() {
    return helpOfCurrentGame ? helpOfCurrentGame() : std::function<void()>();
  }
  static void SwitchNotification() {
    if (Ready(switchNotification, "switchNotification (notification center)")) switchNotification();
  }

  // Unsets every hook (tests).
  static void Clear() {
    goToLobby = nullptr;
    restartGame = nullptr;
    openGameStage = nullptr;
    currentGame = nullptr;
    switchNotification = nullptr;
    helpOfCurrentGame = nullptr;
  }

 private:
  template <class F>
  static bool Ready(const F& hook, const char* service) {
    if (hook) return true;
    platform::Log::Warning(std::string("FlowHooks: no ") + service + " service installed; nothing done");
    return false;
  }
};

}  // namespace game
