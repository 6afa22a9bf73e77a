/*
 * Keeps the reminder switch, the free-tips count and the reminder times in preferences, and turns
 * a tapped reminder into a game start. A tap sets a flag for the kind of game to enter. If the
 * lobby is already current the game starts at once; otherwise the flag waits for the first
 * PRELOAD_FINISH, handled in OnLobbyShow. Both routes choose a stage through the lobby hooks and
 * end in StartLevel. Init must come before any tap, because it clears these flags.
 */
#include "shell/notification_center.h"

#include <charconv>
#include <limits>
#include <vector>

#include "framework/core/message.h"
#include "framework/time/time_tool.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/sdk/notifications.h"

namespace game {
namespace {

using platform::Prefs;

// A stored time is decimal text; anything else is read as `def`.
uint32_t ReadUtc(const char* key, uint32_t def) {
  // A missing key is normal and gives the default silently; only unreadable text is logged.
  if (!Prefs::HasKey(key)) return def;
  std::string text = Prefs::GetString(key);
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The parse must use up the whole text: "123abc" yields 123 but stops early and is refused.
  // Reading into 64 bits lets 4294967296 parse and then fail the 32-bit limit instead of being cut
  // to 0.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      v > std::numeric_limits<uint32_t>::max()) {
    platform::Log::Warning(std::string("NotificationCenter: stored ") + key + " \"" + text +
                           "\" is no time; using " + std::to_string(def));
    return def;
  }
  return static_cast<uint32_t>(v);
}

void StoreUtc(const char* key, uint32_t v) { Prefs::SetString(key, std::to_string(v)); }

// Upper bound on the tiers EnterNewGame tries; its loop ends sooner at the first tier without
// stages.
constexpr int kMaxModes = 15;

}  // namespace

NotificationCenter& NotificationCenter::inst() {
  static NotificationCenter center;
  return center;
}

NotificationCenter::~NotificationCenter() { Shutdown(); }

void NotificationCenter::Shutdown() {
  // The flag lets Shutdown run twice, as it does when a session ends and the destructor follows,
  // without removing the listener again.
  if (listening_) Message::RemoveListener(MsgType::PRELOAD_FINISH, this, &NotificationCenter::OnLobbyShow);
  listening_ = false;
}

void NotificationCenter::Init() {
  InitModel();
  Message::AddListener(MsgType::PRELOAD_FINISH, this, &NotificationCenter::OnLobbyShow);
  listening_ = true;
}

void NotificationCenter::InitModel() {
  hasEnterGame_ = showTips_ = enterLastGame_ = enterNewGame_ = false;
  openLocalNotification_ = Prefs::GetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, 1) == 1;
  notiDailyFreeTipsCnt_ = Prefs::GetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT, 0);
  lastGetFreeTipsUtc_ = ReadUtc(PrefsDef::LAST_GET_FREE_TIPS_UTC, 0);
  // A fresh install counts as just re-armed, so its first start does not re-arm.
  lastNotiNewGameUtc_ = ReadUtc(PrefsDef::LAST_NOTI_NEW_GAME_UTC, TimeTool::UtcSecond());
}

void NotificationCenter::CheckNotification() {
  if (!openLocalNotification_) return;
  SendFreeTipsNotification();
  SendNewGameNotification();
}

void NotificationCenter::SendFreeTipsNotification() {
  // In memory only: the stored count follows at the next reminder taken.
  if (!TimeTool::IsSameDay(lastGetFreeTipsUtc_, TimeTool::UtcSecond())) notiDailyFreeTipsCnt_ = 0;
}

void NotificationCenter::SendNewGameNotification() {
  uint32_t now = TimeTool::UtcSecond();
  // The stored time is the moment of arming, not of firing, and OnLobbyShow measures the
  // reminder's age from it.
  StoreNewGameTime(now);
  // Near the top of the 32-bit range the sum would wrap round to a time long past, so it is held
  // at the maximum. Otherwise a reminder armed at 1000000 fires at 1084600.
  uint32_t fire = now > std::numeric_limits<uint32_t>::max() - kNewGameIntervalSec
                      ? std::numeric_limits<uint32_t>::max()
                      : now + kNewGameIntervalSec;
  platform::LocalNotifications::Schedule({static_cast<int>(NotificationId::NewGame), fire, "A new puzzle is waiting",
                                          NET_TYPE_NEW_GAME_ENTER});
}

void NotificationCenter::StoreNewGameTime(uint32_t utc) {
  lastNotiNewGameUtc_ = utc;
  StoreUtc(PrefsDef::LAST_NOTI_NEW_GAME_UTC, utc);
}

void NotificationCenter::SwitchNotification() {
  openLocalNotification_ = !openLocalNotification_;
  // Stored before the message goes out, so a listener that reads the preference finds the new
  // value. Switching on schedules nothing here; the next CheckNotification does.
  Prefs::SetInt(PrefsDef::OPEN_LOCAL_NOTIFICATION, openLocalNotification_ ? 1 : 0);
  if (!openLocalNotification_) platform::LocalNotifications::CancelAll();
  Message::Send(MsgType::NOTIFICATION_SWITCH, openLocalNotification_);
}

void NotificationCenter::OnLobbyShow(const std::any&) {
  if (hasEnterGame_) return;
  // Set before a game is entered and kept until the next Init, so later PRELOAD_FINISH messages do
  // nothing. If both kinds of reminder were tapped, the last game takes precedence.
  hasEnterGame_ = true;
  if (enterLastGame_) {
    EnterLastPlayGame();
  } else if (enterNewGame_) {
    EnterNewGame();
  } else {
    uint32_t now = TimeTool::UtcSecond();
    // The first test protects the unsigned subtraction: with the clock set back, the difference
    // would wrap to a huge number and look stale. Exactly 84600 seconds is not stale yet.
    if (now > lastNotiNewGameUtc_ && now - lastNotiNewGameUtc_ > kNewGameIntervalSec) StoreNewGameTime(now);
    if (NotificationLobbyHooks::checkShowGameOpen) NotificationLobbyHooks::checkShowGameOpen();
  }
}

// False until the first PRELOAD_FINISH has been handled, whatever the lobby hook says, so an early
// tap is left to OnLobbyShow.
bool NotificationCenter::LobbyCurrent() const {
  return hasEnterGame_ && NotificationLobbyHooks::isInLobby && NotificationLobbyHooks::isInLobby();
}

void NotificationCenter::OnNotificationClick(const NotifyData& data) {
  // Shown before but elsewhere now: the player is busy, the tap is dropped.
  if (hasEnterGame_ && !LobbyCurrent()) return;
  switch (data.Id()) {
    case NotificationId::FreeTips: HandleFreeTipsNotification(); break;
    case NotificationId::NewGame: HandleNewGameNotification(); break;
    default:
      platform::Log::Warning("@NotificationCenter->OnNotificationClick unhandle notificationId:" +
                             std::to_string(static_cast<int>(data.Id())));
  }
}

void NotificationCenter::HandleFreeTipsNotification() {
  // The flag is raised before the lobby check, so it survives for OnLobbyShow when the game can't
  // start yet.
  showTips_ = enterLastGame_ = true;
  ++notiDailyFreeTipsCnt_;
  Prefs::SetInt(PrefsDef::NOTI_DAILY_FREE_TIPS_CNT, notiDailyFreeTipsCnt_);
  lastGetFreeTipsUtc_ = TimeTool::UtcSecond();
  StoreUtc(PrefsDef::LAST_GET_FREE_TIPS_UTC, lastGetFreeTipsUtc_);
  if (LobbyCurrent()) EnterLastPlayGame();
}

void NotificationCenter::HandleNewGameNotification() {
  enterNewGame_ = true;
  if (LobbyCurrent()) EnterNewGame();
}

void NotificationCenter::EnterLastPlayGame() {
  // Cleared before anything can fail, so a request that finds no stage is not tried again.
  enterLastGame_ = false;
  using H = NotificationLobbyHooks;
  GameName game = H::lastPlayGame ? H::lastPlayGame() : GameName::DEF;
  GameMode mode = GameMode::EASY;
  // With no last game the head of the lobby's order is used, on the EASY tier.
  if (game == GameName::DEF) {
    game = H::firstShownGame ? H::firstShownGame() : GameName::DEF;
  } else if (H::lastPlayMode) {
    mode = H::lastPlayMode();
  }
  int count = game != GameName::DEF && H::stageCount ? H::stageCount(game, mode) : 0;
  if (count < 1) {
    platform::Log::Warning("NotificationCenter: no last game with stages to enter");
    return;
  }
  // The first stage not passed is chosen, and the last one when all are passed: of 5 stages with
  // 1, 2 and 4 passed it is stage 3, with all passed stage 5.
  int stage = count;
  for (int s = 1; s <= count; ++s)
    if (!H::hasPassed || !H::hasPassed(game, mode, s)) {
      stage = s;
      break;
    }
  StartLevel(game, mode, stage);
}

void NotificationCenter::EnterNewGame() {
  enterNewGame_ = false;
  using H = NotificationLobbyHooks;
  if (!H::stageCount) {
    platform::Log::Warning("NotificationCenter: no catalogue to pick a new game from");
    return;
  }
  // Only games with stages: a placeholder entry would start nothing.
  std::vector<GameName> least;
  int best = std::numeric_limits<int>::max();
  for (int g = 0; g < kGameCount; ++g) {
    auto game = static_cast<GameName>(g);
    if (H::stageCount(game, GameMode::EASY) < 1) continue;
    int passed = H::passCount ? H::passCount(game) : 0;
    // A lower count restarts the list and an equal one joins it. Pass counts of 4, 2, 2 and 7
    // leave the second and third games to draw from.
    if (passed < best) {
      best = passed;
      least.clear();
    }
    if (passed == best) least.push_back(game);
  }
  if (least.empty()) {
    platform::Log::Warning("NotificationCenter: no game with stages to enter");
    return;
  }
  // The list is not empty here, and the exclusive upper end keeps the index inside it.
  GameName game = least[platform::Random::Range(0, static_cast<int>(least.size()))];
  GameMode lastMode = GameMode::EASY;
  int lastStage = 1;
  // Walks the tiers upwards to the first stage not passed. A tier without stages ends the walk, so
  // tiers beyond a gap are not reached. If everything is passed, the last stage of the last tier
  // seen is started: with tiers of 10 and 8 stages, stage 8 of the second.
  for (int m = 0; m < kMaxModes; ++m) {
    auto mode = static_cast<GameMode>(m);
    int count = H::stageCount(game, mode);
    if (count < 1) break;
    lastMode = mode;
    lastStage = count;
    for (int s = 1; s <= count; ++s)
      if (!H::hasPassed || !H::hasPassed(game, mode, s)) return StartLevel(game, mode, s);
  }
  StartLevel(game, lastMode, lastStage);
}

void NotificationCenter::StartLevel(GameName game, GameMode mode, int stage) {
  platform::Log::Info("NotificationCenter: entering " + GameNameKey(game) + " " + GameModeKey(mode) + " stage " +
                      std::to_string(stage));
  if (NotificationLobbyHooks::joinGame) NotificationLobbyHooks::joinGame(game, mode, stage);
}

}  // namespace game
