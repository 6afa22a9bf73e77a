#include "lobby/game_manager.h"

#include "framework/core/message.h"
#include "framework/core/text_tool.h"
#include "framework/langue/game_text.h"
#include "framework/window/game.h"
#include "framework/window/ui_tool.h"
#include "lobby/game_kind.h"
#include "framework/time/time_manager.h"
#include "framework/window/window_id.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_utils.h"
#include "platform/core/log.h"

namespace game {

using platform::Log;

std::map<GameName, GameDispatch::Entry>& GameDispatch::table() {
  static std::map<GameName, Entry> entries;
  return entries;
}

bool GameDispatch::Register(GameName game, Entry entry) {
  if (!IsNamedGame(static_cast<int>(game)) || !entry) {
    Log::Warning("GameDispatch: cannot register game " + std::to_string(static_cast<int>(game)));
    return false;
  }
  auto [it, inserted] = table().insert_or_assign(game, std::move(entry));
  if (!inserted) Log::Warning("GameDispatch: " + GameNameKey(game) + " registered again; the new entry replaces the old");
  return true;
}

void GameDispatch::Unregister(GameName game) { table().erase(game); }

bool GameDispatch::IsRegistered(GameName game) { return table().contains(game); }

bool GameDispatch::Start(GameName game) {
  auto it = table().find(game);
  if (it == table().end()) {
    Log::Warning("GameDispatch: no puzzle kind registered for game " + GameNameKey(game) + "; nothing started");
    return false;
  }
  // A kind whose package does not load is not entered: its windows could not be shown.
  if (const GameKind* kind = FindKind(game); kind && !kind->package.empty() && !UITool::IsLoaded(kind->package)) {
    bool loaded = false;
    UITool::LoadUIPackage(kind->package, [&loaded] { loaded = true; }, true);  // its own Error line when not
    if (!loaded) {
      Log::Info("GameDispatch: " + GameNameKey(game) + " not entered: its UI package \"" + kind->package +
                "\" did not load");
      Game::ShowConfirmWindow(TextTool::Format(GameText::COMMON_27(), {LobbyUtils::GetGameName(game)}), nullptr);
      return false;
    }
  }
  // A copy: the entry may register or unregister games while it runs.
  Entry entry = it->second;
  entry();
  return true;
}

void GameDispatch::Clear() { table().clear(); }

namespace {
std::string SelectedLevel() {
  return GameNameKey(GameSltInfo::name) + " " + std::to_string(static_cast<int>(GameSltInfo::mode) + 1) + "_" +
         std::to_string(GameSltInfo::num);
}
}  // namespace

bool GameDispatch::OpenLevel(WindowId window, const LevelCheck& check, WindowArgs args) {
  // Counted so that a loader's own Error line stays the only one.
  int errors = 0;
  const auto token = Log::Subscribe([&errors](platform::LogLevel level, std::string_view) {
    if (level >= platform::LogLevel::Error) ++errors;
  });
  const bool playable = check && check();
  Log::Unsubscribe(token);
  if (!playable) {
    RefuseLevel("the level cannot be played", errors > 0);
    return false;
  }
  OpenPlayWindow(window, std::move(args));
  return true;
}

void GameDispatch::RefuseLevel(const std::string& why, bool faultLogged) {
  ++refusals_;
  const std::string line = "GameDispatch: " + SelectedLevel() + " refused (" + why + "); back to its stage grid";
  if (faultLogged)
    Log::Info(line);
  else
    Log::Error(line);
  // Captured now, shown on the next tick: the join closes the lobby's windows once
  // the entry returns.
  const GameMode mode = GameSltInfo::mode;
  const GameName name = GameSltInfo::name;
  TimeManager::CallLater([mode, name] { GotoManager::Inst().GotoSelectStage(mode, name); });
}

void GameDispatch::OpenPlayWindow(WindowId window, WindowArgs args) {
  if (WindowManager::Opened(window)) WindowManager::Close(window);
  // After the show, not before: the seven-day reward GameManager offers on
  // ENTER_GAME must stack above the play window, and a window that failed to open
  // is no game entered.
  WindowManager::Open(window, [] { Message::Send(MsgType::ENTER_GAME); }, std::move(args));
}

std::unique_ptr<GameManager>& GameManager::slot() {
  static std::unique_ptr<GameManager> manager;
  return manager;
}

GameManager& GameManager::inst() {
  auto& m = slot();
  if (!m) m.reset(new GameManager());
  return *m;
}

void GameManager::ResetInstance() { slot().reset(); }

GameManager::GameManager() { Message::AddListener(MsgType::ENTER_GAME, this, &GameManager::OnEnterGame); }

GameManager::~GameManager() { Message::RemoveListener(MsgType::ENTER_GAME, this, &GameManager::OnEnterGame); }

bool GameManager::ChangeGame(GameName gameName, bool fromVideoClose) {
  Log::Info("GameManager: change game " + GameNameKey(gameName));
  _fromVideoClose = fromVideoClose;
  return GameDispatch::Start(gameName);
}

void GameManager::OnEnterGame(const std::any&) {
  const bool firstLevel = GameSltInfo::mode == GameMode::EASY && GameSltInfo::num == 1;
  if (!firstLevel && LobbyServices::SevenRewardDue()) WindowManager::Open(WindowId::LB_SEVENT_REWARD);
}

void GameManager::OnVideoStateChange(bool isAvaiable) { Message::Send(MsgType::AD_VIDEO_STATE_CHANGE, isAvaiable); }

}  // namespace game
