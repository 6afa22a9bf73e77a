#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "lobby/lobby_defs.h"

namespace game {

enum class NotificationId : int { FreeTips = 0, NewGame = 1 };

// The payload of a tapped reminder.
class NotifyData {
 public:
  NotifyData() = default;
  NotifyData(NotificationId id, std::string data) : id_(id), data_(std::move(data)) {}
  NotificationId Id() const { return id_; }
  void SetId(NotificationId id) { id_ = id; }
  const std::string& Data() const { return data_; }
  void SetData(std::string data) { data_ = std::move(data); }

 private:
  NotificationId id_ = NotificationId::FreeTips;
  std::string data_;
};

// What the reminders' routing asks of the lobby. The lobby layer fills them; an
// unset query answers "nothing" (not in the lobby, no game) and an unset action is
// skipped.
struct NotificationLobbyHooks {
  static inline std::function<void()> checkShowGameOpen;
  static inline std::function<bool()> isInLobby;
  static inline std::function<GameName()> lastPlayGame;  // DEF when none
  static inline std::function<GameMode()> lastPlayMode;
  static inline std::function<GameName()> firstShownGame;  // the head of the lobby's order
  static inline std::function<int(GameName, GameMode)> stageCount;  // 0: no such tier
  static inline std::function<bool(GameName, GameMode, int stage)> hasPassed;
  static inline std::function<int(GameName)> passCount;
  // Starts that stage the way the lobby's own game start does.
  static inline std::function<void(GameName, GameMode, int stage)> joinGame;

  static void Clear() {
    checkShowGameOpen = nullptr;
    isInLobby = nullptr;
    lastPlayGame = nullptr;
    lastPlayMode = nullptr;
    firstShownGame = nullptr;
    stageCount = nullptr;
    hasPassed = nullptr;
    passCount = nullptr;
    joinGame = nullptr;
  }
};

// Bookkeeping of the two local reminders (free tips, a new game): the stored
// switch, today's count of free-tips reminders used, and the times of the last free
// tips taken and of the last new-game reminder. Reminders are handed to the
// platform's notification stand-in, which only logs and keeps them.
class NotificationCenter {
 public:
  static constexpr const char* NET_TYPE_FREE_TIPS_ENTER = "free_tips_enter";
  static constexpr const char* NET_TYPE_NEW_GAME_ENTER = "new_game_enter";
  static constexpr const char* NET_TYPE_NEW_GAME_UNHANDLE = "new_game_unhandle";
  static constexpr float FREE_TIPS_TRIGER_MIN = 5.0f;
  static constexpr float NEW_GAME_TRIGER_HOUR = 23.5f;
  // The new-game reminder's interval, and how long before the lobby re-arms it.
  static constexpr uint32_t kNewGameIntervalSec = 84600;

  static NotificationCenter& inst();

  NotificationCenter() = default;
  ~NotificationCenter();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  // Reads the stored values and listens for PRELOAD_FINISH. Once per run.
  void Init();
  // Stops listening (the end of a session).
  void Shutdown();
  // On pause and at quit: with the switch on, today's free-tips count restarts on a
  // new day and the new-game reminder is re-armed (stored time and schedule).
  void CheckNotification();
  // Flips the switch, stores it (1/0), sends NOTIFICATION_SWITCH with the new value;
  // switching off cancels pending reminders.
  void SwitchNotification();

  // PRELOAD_FINISH: the first one of a run enters the game a reminder asked for, or
  // re-arms a stale new-game time and runs the lobby's check for newly opened games.
  void OnLobbyShow(const std::any& = {});
  // A tapped reminder (no platform delivers taps yet).
  void OnNotificationClick(const NotifyData& data);
  void HandleFreeTipsNotification();
  void HandleNewGameNotification();
  void SendFreeTipsNotification();
  void SendNewGameNotification();

  bool showTips() const { return showTips_; }
  void setShowTips(bool v) { showTips_ = v; }

  bool openLocalNotification() const { return openLocalNotification_; }
  int notiDailyFreeTipsCnt() const { return notiDailyFreeTipsCnt_; }
  uint32_t lastGetFreeTipsUtc() const { return lastGetFreeTipsUtc_; }
  uint32_t lastNotiNewGameUtc() const { return lastNotiNewGameUtc_; }
  bool hasEnterGame() const { return hasEnterGame_; }
  bool enterLastGame() const { return enterLastGame_; }
  bool enterNewGame() const { return enterNewGame_; }

 private:
  void InitModel();
  bool LobbyCurrent() const;
  void EnterLastPlayGame();
  void EnterNewGame();
  void StartLevel(GameName game, GameMode mode, int stage);
  void StoreNewGameTime(uint32_t utc);

  bool hasEnterGame_ = false;
  bool openLocalNotification_ = true;
  int notiDailyFreeTipsCnt_ = 0;
  uint32_t lastGetFreeTipsUtc_ = 0;
  uint32_t lastNotiNewGameUtc_ = 0;
  bool showTips_ = false;
  bool enterLastGame_ = false;
  bool enterNewGame_ = false;
  bool listening_ = false;
};

}  // namespace game
