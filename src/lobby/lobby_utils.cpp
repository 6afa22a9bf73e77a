/*
 * Moves the player between the lobby windows, the levels and the scenes, and answers questions
 * about progress. The current selection lives in GameSltInfo: the navigation methods write it
 * first, and a DEF argument keeps what is there. Entering the lobby, a mode list, a stage grid or
 * a level begins with LeaveLevel, which cancels delayed windows of the level being left. Games
 * unlocked by level wait in a stored queue that CheckLevelGameUnlock fills and CheckShowGameOpen
 * empties one by one. Install hands the entry points to the framework as hooks.
 */
#include "lobby/lobby_utils.h"

#include <algorithm>
#include <optional>

#include "framework/core/message.h"
#include "framework/core/text_tool.h"
#include "framework/langue/game_text.h"
#include "framework/startup/start_objects.h"
#include "framework/startup/startup_hooks.h"
#include "framework/window/flow_hooks.h"
#include "framework/window/ui_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_info.h"
#include "lobby/game_kind.h"
#include "lobby/game_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_services.h"
#include "lobby/prefs_def.h"
#include "lobby/lobby_start.h"
#include "lobby/stage_lock.h"
#include "lobby/stage_model.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "platform/gui/groot.h"
#include "progress/char_model.h"
#include "progress/roulette_windows.h"

namespace game {
namespace {

bool InLobbyScene() {
  platform::World* world = platform::World::Current();
  return world && world->activeSceneName() == "Lobby";
}

// The scene name is taken by value because the routine goes on running after the caller's string
// may be gone.
platform::Routine LoadingScene(std::string scene) {
  platform::World* world = platform::World::Current();
  if (!world) co_return;
  auto load = world->LoadSceneAsync(scene);
  if (!load) co_return;
  load->allowSceneActivation = false;
  for (;;) {
    // Activation is held back until progress reaches 0.9, which counts as loaded; the completion
    // message then replaces a last progress message. Before that, listeners get a whole percentage
    // once per frame, so 0.456 is sent as 45.
    if (load->progress() >= 0.9f) {
      load->allowSceneActivation = true;
      Message::Send(MsgType::LB_SCENE_COMPLETE);
      co_return;
    }
    Message::Send(MsgType::LB_SCENE_PROGRESS, static_cast<int>(load->progress() * 100));
    co_await platform::EndOfFrame();
  }
}

// "Load at once": the switch takes effect at the end of this frame, like the
// engine's own blocking load, and the window opened meanwhile lives on the stage.
void EnsureLobbyScene() {
  if (!InLobbyScene())
    if (platform::World* world = platform::World::Current()) world->LoadScene("Lobby");
}

void Run(const LobbyUtils::Callback& fn) {
  if (fn) fn();
}

}  // namespace

const std::vector<WindowId>& LobbyUtils::lstInLobbyWindowIds() {
  static const std::vector<WindowId> ids{WindowId::LOBBY, WindowId::LB_GAME_MODE, WindowId::LB_GAME_STAGE,
                                         WindowId::SETTING};
  return ids;
}

// ---- scenes and the lobby

void LobbyUtils::GoToLobby() {
  LeaveLevel();
  ResetRouletteVideoCount();
  Message::Send(MsgType::SHOW_GAME_THEME_EFFECT);
  // From another scene only the load is started, and LobbyStart::Start opens the lobby window once
  // the new scene is up. The steps below are for a player who is already in the lobby scene.
  if (!InLobbyScene()) {
    LoadScene("Lobby");
    return;
  }
  Message::Send(MsgType::BACK_HOME_PAGE);
  OpenLobby();
  if (LobbyServices::SevenRewardDue()) WindowManager::Open(WindowId::LB_SEVENT_REWARD);
  CheckShowGameOpen();
}

void LobbyUtils::LoadScene(const std::string& scene) {
  gui::GRoot::inst().ShowModalWait();
  // The load runs as a routine on the core object. Without one nothing would be loaded, so the
  // wait screen is taken down again.
  if (Core* core = Core::Inst) {
    core->StartRoutine(LoadingScene(scene));
  } else {
    platform::Log::Error("No core object to load the scene " + scene);
    gui::GRoot::inst().CloseModalWait();
  }
}

void LobbyUtils::OpenLobby() { WindowManager::Open(WindowId::LOBBY); }

void LobbyUtils::RestartGame() {
  // The lobby windows are closed first, so that none of them is still showing content from a
  // package that is being removed.
  CloseAllWindowInLobby();
  UITool::RemoveAllUiPackage();
  LoadScene("Preload");
}

void LobbyUtils::CloseAllWindowInLobby() {
  for (WindowId id : lstInLobbyWindowIds()) WindowManager::Close(id);
}

bool LobbyUtils::IsInLobby() {
  const auto& ids = lstInLobbyWindowIds();
  return std::any_of(ids.begin(), ids.end(), [](WindowId id) { return WindowManager::Opened(id); });
}

// ---- mode list, stage grid, level

void LobbyUtils::OpenGameMode(GameName name, GameMode mode) {
  LeaveLevel();
  if (name != GameName::DEF) GameSltInfo::name = name;
  EnsureLobbyScene();
  WindowManager::Open(WindowId::LB_GAME_MODE, nullptr, {mode});
  // Takes the game from GameSltInfo, because name may still be DEF.
  SaveLastEnterGame(mode, GameSltInfo::name);
  Message::Send(MsgType::HIDE_GAME_THEME_EFFECT);
}

void LobbyUtils::OpenGameStage(GameMode mode, GameName name) {
  LeaveLevel();
  // The selection is set before the window opens, since the window is given no arguments.
  if (mode != GameMode::DEF) GameSltInfo::mode = mode;
  if (name != GameName::DEF) GameSltInfo::name = name;
  EnsureLobbyScene();
  Message::Send(MsgType::LB_STOP_GAME_FADE);
  WindowManager::Open(WindowId::LB_GAME_STAGE);
  if (LobbyServices::SevenRewardDue()) WindowManager::Open(WindowId::LB_SEVENT_REWARD);
}

void LobbyUtils::JoinGame(int stageNum, GameMode mode, GameName name, bool fromVideoClose) {
  LeaveLevel();
  // A stage of -1, like DEF for the mode and the game, keeps the current selection.
  if (stageNum != -1) GameSltInfo::num = stageNum;
  if (name != GameName::DEF) GameSltInfo::name = name;
  if (mode != GameMode::DEF) GameSltInfo::mode = mode;
  // What is played, not the "keep the current one" placeholders it was asked with.
  platform::Log::Info("JoinGame stage " + std::to_string(GameSltInfo::num) + " mode " + GameModeKey(GameSltInfo::mode) +
                      " game " + GameNameKey(GameSltInfo::name));
  ResetRouletteTryCount();
  // The last played level as stored (a key that is not there stays away).
  struct Kept {
    const char* key;
    std::optional<int> value;
  } kept[] = {{PrefsDef::LAST_PLAY_GAME, {}}, {PrefsDef::LAST_PLAY_MODE, {}}, {PrefsDef::LAST_PLAY_STAGE, {}},
              {PrefsDef::LAST_PLAY_COMPLETE, {}}};
  for (Kept& k : kept)
    if (platform::Prefs::HasKey(k.key)) k.value = platform::Prefs::GetInt(k.key);
  SaveLastPlayGame(GameSltInfo::num, GameSltInfo::mode, GameSltInfo::name);
  SaveLastEnterGame(GameSltInfo::mode, GameSltInfo::name);
  // Refusals are told apart by a counter, not by the return value: if it has moved after
  // ChangeGame, this entry was refused.
  const int refused = GameDispatch::refusals();
  const bool entered = GameManager::inst().ChangeGame(GameSltInfo::name, fromVideoClose);
  // A kind that is there but could not be entered (its package is damaged).
  const bool failed = !entered && GameDispatch::IsRegistered(GameSltInfo::name);
  // A level that could not be played is not the last one played: the next start
  // would offer it again.
  if (failed || GameDispatch::refusals() != refused)
    for (const Kept& k : kept) {
      // Puts back exactly what was there: if stage 7 was stored and joining stage 12 fails, 7
      // returns, and a key that did not exist is deleted again. The selection and the last entered
      // game keep their new values.
      if (k.value)
        platform::Prefs::SetInt(k.key, *k.value);
      else
        platform::Prefs::DeleteKey(k.key);
    }
  // The lobby stays as it is, under the kind's message.
  if (failed) return;
  CloseAllWindowInLobby();
  Message::Send(MsgType::HIDE_GAME_THEME_EFFECT);
}

void LobbyUtils::JoinNextStage(const Callback& calleeFail, bool fromVideoClose) {
  LobbyModel& model = LobbyModel::inst();
  const LevelInfo* info = model.GetLevelInfo(GameMode::DEF);
  // Within a tier of 50 stages, 49 leads to 50, and 50 leads to stage 1 of the next tier. After
  // the last tier the callback runs. A tier missing from the catalogue skips straight to the
  // next-tier check.
  if (info && GameSltInfo::num < info->stageNum) {
    JoinGame(GameSltInfo::num + 1, GameMode::DEF, GameName::DEF, fromVideoClose);
  } else if (model.HasNextMode(GameSltInfo::mode)) {
    JoinGame(1, static_cast<GameMode>(static_cast<int>(GameSltInfo::mode) + 1), GameName::DEF, false);
  } else {
    Run(calleeFail);
  }
}

bool LobbyUtils::JoinNextOpenStage(GameName game, GameMode mode, int stage, const Callback& calleeFail,
                                   bool fromVideoClose) {
  // Resolved at once, because the calls below change the selection and the callbacks run later,
  // when DEF could mean another game.
  game = LobbyModel::Resolve(game);
  mode = LobbyModel::Resolve(mode);
  const std::optional<StageLock::StageRef> next = StageLock::NextStage(game, mode, stage);
  const StageLock::Access access =
      next ? StageLock::StageAccess(game, next->mode, next->stage) : StageLock::Access::None;
  // The one case that returns false, and it does so before any window is closed, so the caller can
  // keep its own window. True means the request was handled, even if that was by running
  // calleeFail.
  if (access == StageLock::Access::NotReached) return false;
  WindowManager::CloseAllWindow();
  switch (access) {
    case StageLock::Access::Open:
      // The video flag is passed on only while the player stays in the same tier.
      JoinGame(next->stage, next->mode, game, next->mode == mode && fromVideoClose);
      break;
    case StageLock::Access::Locked:
      // A lock can be on the whole game or on the tier. For a locked game the unlock window is
      // opened over the lobby; for a locked tier, over that tier's stage grid.
      if (LobbyModel::inst().GetUnlockState(game) != UnlockState::UNLOCK) {
        GoToLobby();
        WindowManager::Open(WindowId::GAME_UNLOCK, nullptr,
                            {game, Callback([game] { OpenGameMode(game, GameMode::DEF); }), Callback()});
      } else {
        // Copied for the callback, which may run after this method has returned.
        const StageLock::StageRef to = *next;
        OpenGameStage(to.mode, game);
        WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, nullptr,
                            {game, to.mode, Callback([game, to] {
                               // Checked again at this point, since the callback running does not
                               // by itself prove that this stage was opened.
                               if (StageLock::IsOpen(game, to.mode, to.stage)) JoinGame(to.stage, to.mode, game, false);
                             }),
                             Callback()});
      }
      break;
    // NotReached has already returned above; it is listed so that the switch covers the value.
    case StageLock::Access::None:
    case StageLock::Access::NotReached:
      Run(calleeFail);
      break;
  }
  return true;
}

void LobbyUtils::JoinLastStage(const Callback& calleeFail) {
  // Goes back within the tier only: stage 5 leads to 4, while stage 1 runs the callback and does
  // not enter the tier before.
  if (GameSltInfo::num >= 2)
    JoinGame(GameSltInfo::num - 1, GameMode::DEF, GameName::DEF, false);
  else
    Run(calleeFail);
}

void LobbyUtils::OpenFinishWindow(GameName name, int gameDuration, int64_t gameLevel, int64_t gameStage,
                                  bool isFirstFinish, int oldLevel, int oldExp) {
  // A pass still waiting from an earlier finish must not open its window over this one.
  CancelPendingAllPass();
  WindowManager::Open(WindowId::FINISH, nullptr, {name, gameDuration, gameLevel, gameStage, oldLevel, oldExp});
  if (!isFirstFinish || gameLevel < 1) return;
  // gameLevel counts tiers from 1 and GameMode from 0, so level 3 is mode 2. The all-pass window
  // follows only a first finish of the tier's last stage: with 50 stages, stage 49 stops at the
  // check below and stage 50 goes on.
  const auto mode = static_cast<GameMode>(gameLevel - 1);
  const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, name);
  if (!info || gameStage < info->stageNum) return;
  // The pass is captured now; leaving the finish window before the second is up
  // cancels it (every navigation above does).
  pendingAllPass_ = AllPass{name == GameName::DEF ? GameSltInfo::name : name, mode};
  allPassTimer_ = TimeManager::Add(1.0f, [] {
    // The timer has fired, so its id is forgotten and a later cancel does not try to remove it.
    // The captured pass stays set here.
    allPassTimer_ = 0;
    WindowManager::Open(WindowId::LB_GAME_MODE_ALL_PASS);
  }, false);
}

void LobbyUtils::LeaveLevel() {
  GamePlayMonitor::CancelPendingFinish();
  CancelPendingAllPass();
}

void LobbyUtils::CancelPendingAllPass() {
  // An id of 0 means that no timer is waiting, so this can be called at any time, also twice in a
  // row.
  if (allPassTimer_) TimeManager::Remove(allPassTimer_);
  allPassTimer_ = 0;
  pendingAllPass_.reset();
}

void LobbyUtils::SaveLastEnterGame(GameMode mode, GameName name) {
  LobbyModel::inst().SaveLastMode(mode, GameName::DEF);
  LobbyModel::inst().SaveLastGame(name);
}

void LobbyUtils::SaveLastPlayGame(int stageNum, GameMode mode, GameName name) {
  LobbyModel& model = LobbyModel::inst();
  model.SaveLastPlayGame(name);
  model.SaveLastPlayMode(mode);
  model.SaveLastPlayStage(stageNum);
  // A level counts as unfinished from the moment it is joined.
  model.SetLastPlayComplete(false);
}

// ---- queries

bool LobbyUtils::IsStageAvailable(GameName name, GameMode mode, int num) {
  // With 4 stages passed, 5 is the highest available. Only the pass count is looked at, not the
  // tier's length or its unlock count.
  return num <= LobbyModel::inst().GetPassStageNum(name, mode) + 1;
}

bool LobbyUtils::IsCompleteAllLevel(GameName gameName) {
  const LobbyModel& model = LobbyModel::inst();
  const GameBrief* brief = model.GetGameBrief(gameName);
  // An unknown game is not complete, whereas a game listed with no tiers is, because the loop
  // finds nothing left to pass.
  if (!brief) return false;
  for (const LevelInfo& info : brief->arrInfos)
    if (model.GetPassStageNum(gameName, info.mode) < info.stageNum) return false;
  return true;
}

bool LobbyUtils::IsExtendGame(GameName gameName) {
  const LobbyModel& model = LobbyModel::inst();
  for (int v = 0; v < kGameCount; ++v) {
    if (!IsNamedGame(v)) continue;
    const GameBrief* brief = model.GetGameBrief(static_cast<GameName>(v));
    // True when another game names this one as its extendGame. A game that names itself is
    // skipped, so it does not make itself an extended game.
    if (brief && brief->extendGame != brief->name && brief->extendGame == gameName) return true;
  }
  return false;
}

bool LobbyUtils::GetFirstNotPassLevel(GameName gameName, GameMode& gameMode, int& level) {
  const LobbyModel& model = LobbyModel::inst();
  const GameBrief* brief = model.GetGameBrief(gameName);
  // On false both outputs keep the caller's values.
  if (!brief || brief->arrInfos.empty()) return false;
  for (const LevelInfo& info : brief->arrInfos) {
    const int passed = model.GetPassStageNum(gameName, info.mode);
    if (passed < info.stageNum) {
      gameMode = info.mode;
      // With tiers of 20 and 30 stages and 20 and 4 passed, the answer is the second tier, stage
      // 5.
      level = passed + 1;
      return true;
    }
  }
  // With everything passed, the answer is the last stage of the last tier, and still true, so a
  // caller cannot tell from the result alone that the game is complete.
  gameMode = brief->arrInfos.back().mode;
  level = brief->arrInfos.back().stageNum;
  return true;
}

std::string LobbyUtils::GetGameName(GameName name) {
  if (const GameInfo* info = FindGame(name); info && info->nameText) return info->nameText();
  platform::Log::Warning("un handel game name!" + GameNameKey(name));
  return {};
}

std::string LobbyUtils::GetModeName(GameMode mode, GameName name) {
  if (const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, name)) {
    // Only the known word inside the catalogue name is translated and the rest is kept, so
    // "Classic 5" becomes the translated word followed by " 5". A name without such a word falls
    // through to the names by tier number.
    const std::string& n = info->name;
    auto has = [&](const char* word) { return n.find(word) != std::string::npos; };
    if (has("Classic") || has("Shapes"))
      return TextTool::ReplaceAll(TextTool::ReplaceAll(n, "Classic", GameText::GAME_MODE_EXTEND1()), "Shapes",
                                  GameText::GAME_MODE_EXTEND2());
    if (has("Profession")) return TextTool::ReplaceAll(n, "Profession", GameText::GAME_MODE_PROFESSION());
    if (has("Bridges")) return TextTool::ReplaceAll(n, "Bridges", GameText::GAME_MODE_FLOW_BRIDGES());
    if (has("Hexes")) return TextTool::ReplaceAll(n, "Hexes", GameText::GAME_MODE_FLOW_HEXES());
  }
  const int v = static_cast<int>(mode == GameMode::DEF ? GameSltInfo::mode : mode);
  switch (v) {
    case 0: return GameText::GAME_MODE_EASY();
    case 1: return GameText::GAME_MODE_NORMAL();
    case 2: return GameText::GAME_MODE_HARD();
    case 3: return GameText::GAME_MODE_ELITE();
    case 4: return GameText::GAME_MODE_ELITE2();
    case 5: return GameText::GAME_MODE_EXPERT();
    case 6: return GameText::GAME_MODE_EXPERT2();
    default: break;
  }
  if (v < 0) {
    platform::Log::Warning("un handel game mode!" + std::to_string(v));
    return {};
  }
  // From tier 7 on, a letter is added to the master name: 7 gives A, 8 gives B, and after Z at 32
  // the letters start again with A at 33.
  return GameText::GAME_MODE_MASTER() + std::string(1, static_cast<char>('A' + (v - 7) % 26));
}

std::vector<GameName> LobbyUtils::FormateRmtGameOrder(const std::vector<int>& arrOrder) {
  std::vector<GameName> out;
  // Values outside the catalogue are dropped; the order of the others is kept, and so are
  // duplicates.
  for (int v : arrOrder)
    if (IsCatalogueGame(v)) out.push_back(static_cast<GameName>(v));
  return out;
}

std::vector<GameName> LobbyUtils::NeedShowGameOpen() {
  std::vector<GameName> list;
  // A missing key reads as an empty list without a warning. Text that is not a JSON array also
  // gives an empty list, and single entries that are not integers or name no game are skipped.
  const std::string text = platform::Prefs::GetString(NEED_SHOW_GAME_OPEN, "[]");
  auto json = platform::ParseJson(text, NEED_SHOW_GAME_OPEN);
  if (!json || !json->is_array()) {
    platform::Log::Warning(std::string("Unreadable ") + NEED_SHOW_GAME_OPEN + ", starting empty");
    return list;
  }
  for (const auto& v : *json)
    if (v.is_number_integer() && IsNamedGame(v.get<int>())) list.push_back(static_cast<GameName>(v.get<int>()));
  return list;
}

void LobbyUtils::StoreNeedShowGameOpen(const std::vector<GameName>& list) {
  platform::Json arr = platform::Json::array();
  for (GameName g : list) arr.push_back(static_cast<int>(g));
  platform::Prefs::SetString(NEED_SHOW_GAME_OPEN, platform::DumpJson(arr));
}

bool LobbyUtils::CheckShowGameOpen() {
  std::vector<GameName> list = NeedShowGameOpen();
  if (list.empty()) return false;
  // Shows at most one notice per call, the oldest first: a queue of two games leaves the second
  // for the next call.
  const GameName game = list.front();
  WindowManager::Open(WindowId::GAME_OPEN, nullptr, {game});
  // The notice stays queued unless its window really opened.
  if (!WindowManager::Opened(WindowId::GAME_OPEN) && !WindowManager::Opening(WindowId::GAME_OPEN)) return false;
  list.erase(list.begin());
  StoreNeedShowGameOpen(list);
  return true;
}

void LobbyUtils::CheckLevelGameUnlock() {
  LobbyModel& model = LobbyModel::inst();
  std::vector<GameName> list = NeedShowGameOpen();
  const int level = CharModel::inst().level;
  for (int v = 0; v < kGameCount; ++v) {
    if (!IsNamedGame(v)) continue;
    const auto game = static_cast<GameName>(v);
    const GameBrief* brief = model.GetGameBrief(game);
    // Games already unlocked are passed over, so repeated calls at start and at each level-up
    // queue nothing new. A game with unlockLevel 5 opens when the level is 5 or more.
    if (!brief || model.GetUnlockState(game) == UnlockState::UNLOCK || level < brief->unlockLevel) continue;
    model.SaveUnlockState(game, UnlockState::UNLOCK);
    // A game may still be waiting in the queue from before; it must not be announced twice.
    if (std::find(list.begin(), list.end(), game) == list.end()) list.push_back(game);
  }
  StoreNeedShowGameOpen(list);
}

void LobbyUtils::InitAllPassStage() {
  LobbyModel& model = LobbyModel::inst();
  const StageModel& stages = StageModel::inst();
  for (int v = 0; v < kGameCount; ++v) {
    if (!IsNamedGame(v)) continue;
    const auto game = static_cast<GameName>(v);
    const GameBrief* brief = model.GetGameBrief(game);
    if (!brief) continue;
    for (size_t tier = 0; tier < brief->arrInfos.size(); ++tier) {
      int count = 0;
      // Counts the records that exist, not the highest stage reached: records for stages 1, 2 and
      // 5 give 3. The result is forced, so it can also lower a stored count.
      for (int s = 1; s <= brief->arrInfos[tier].stageNum; ++s)
        if (stages.GetRecord(game, static_cast<int>(tier) + 1, s)) ++count;
      model.SavePassStageNum(game, static_cast<GameMode>(tier), count, true);
    }
  }
}

void LobbyUtils::Install() {
  FlowHooks::goToLobby = [] { GoToLobby(); };
  FlowHooks::restartGame = [] { RestartGame(); };
  // The hook carries plain integers, which are turned into the lobby's enums here.
  FlowHooks::openGameStage = [](int mode, int game) {
    OpenGameStage(static_cast<GameMode>(mode), static_cast<GameName>(game));
  };
  FlowHooks::currentGame = [] { return static_cast<int>(GameSltInfo::name); };
  StartupHooks::settleFirstStart = [] { LobbyStart::SettleFirstStart(); };
  FlowHooks::helpOfCurrentGame = []() -> Callback {
    const GameKind* kind = FindKind(GameSltInfo::name);
    // An empty callback tells the caller that the current game has no help level to offer.
    if (!kind || !kind->tutorial || kind->games.empty()) return {};
    // The tutorial is played in the first game its kind lists, which need not be the one selected.
    // Game and stage are copied, so the callback depends neither on the kind nor on a later
    // selection.
    const GameName game = kind->games.front().game;
    const GameKind::Stage t = *kind->tutorial;
    return [game, t] { JoinGame(t.stage, t.mode, game, false); };
  };
}

GotoManager& GotoManager::Inst() {
  static GotoManager inst;
  return inst;
}

void GotoManager::GotoSelectStage(GameMode mode, GameName name) {
  // Closing comes first, or it would also close the stage grid that OpenGameStage opens.
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(mode, name);
}

}  // namespace game
