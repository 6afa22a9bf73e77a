/*
 * Shows the page after a solved stage, relays the shell overlay's buttons to the open lobby
 * windows and registers those windows. FinishWindow gets the stage and the player's old level and
 * experience through its constructor, fills the page in OnInit and publishes itself in _instance
 * for the overlay. Its own buttons go through LeaveAfterFade, which plays the fade before the
 * chosen step, while the overlay calls FinishNext directly. Steps that leave the page usually
 * close the windows, this one included, so they take what they need from members beforehand.
 * HandleDispose stops the timers and switches the overlay off.
 */
#include "lobby/finish_window.h"

#include "progress/coin_windows.h"

#include <string>

#include "framework/core/message.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/continue_windows.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "lobby/unlock_windows.h"
#include "platform/core/log.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "shell/ads.h"
#include "ui/Common/finish_views.h"
#include "ui/Lobby/finish_views.h"

namespace game {
namespace {

// The state is stored before the hook runs and also when no hook is set, so it is up to date for
// code the hook calls.
void Show(bool& state, const std::function<void(bool)>& hook, bool show) {
  state = show;
  if (hook) hook(show);
}

}  // namespace

// ---- the shell's overlay

void FinishOverlay::ShowFinish(bool show) { Show(finish_, showFinish, show); }
void FinishOverlay::ShowAllPass(bool show) { Show(allPass_, showAllPass, show); }
void FinishOverlay::ShowContinue(bool show) { Show(continue_, showContinue, show); }

void FinishOverlay::BtnFinishNext() {
  if (!FinishWindow::_instance) return;
  // May close and dispose the window, so _instance is not used again after it.
  FinishWindow::_instance->FinishNext();
  AdsAll::Instance().ShowInterstitial();
}

void FinishOverlay::BtnFinishVideo() {
  if (!FinishWindow::_instance) return;
  AdsAll::Instance().ShowVideo();
  // The video may have closed every window meanwhile.
  if (FinishWindow::_instance) FinishWindow::_instance->FinishNext();
}

void FinishOverlay::CloseAllPassBtn() {
  // Calls Close directly, so the closing transition behind the window's own next button is not
  // played on this path.
  if (GameModeAllPassWindow::_instance) GameModeAllPassWindow::_instance->Close();
}

void FinishOverlay::BntOkContinueGame() {
  if (ContinueGameWindow::_instance) ContinueGameWindow::_instance->MyUIBntOnOKClick();
}

void FinishOverlay::BntNoContinueGame() {
  if (ContinueGameWindow::_instance) ContinueGameWindow::_instance->MyUIBntClose();
}

void FinishOverlay::Reset() {
  // The hooks are dropped without being called, so the shell is not told that the parts went off.
  showFinish = showAllPass = showContinue = nullptr;
  finish_ = allPass_ = continue_ = false;
}

// ---- the finish window

FinishWindow::FinishWindow(GameName gameName, int /*gameSecondRecord*/, int64_t gameLevel, int64_t gameStage,
                           int oldLevel, int oldExp)
    : _gameName(LobbyModel::Resolve(gameName)),
      _gameLevel(gameLevel),
      _gameStage(gameStage),
      _oldLevel(oldLevel),
      _oldExp(oldExp) {
  // Done on construction, before the UI package loads, so it holds even when the page never gets
  // to show.
  LobbyModel::inst().SetLastPlayComplete(true);
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

// Null before OnInit has found the frame and when the content has another type; callers must check
// it.
UIFinishContentFrame* FinishWindow::content() const { return frmFinish ? frmFinish->frmContent : nullptr; }

// Pairs the values from before the pass, given by the caller, with the profile's current ones, so
// the profile must already hold the gained experience. Going from level 3 to 4, the old row is
// that of level 3 with its reward coins and the new row that of level 4. A level without a row
// leaves the defaults of ExpChange in place.
ExpChange FinishWindow::CurrentExpChange(int oldLevel, int oldExp) {
  const CharModel& profile = CharModel::inst();
  ExpChange c;
  c.oldLevel = oldLevel;
  c.oldExp = oldExp;
  c.newLevel = profile.level;
  c.newExp = profile.exp;
  if (const CharLevelData* row = profile.LevelRow(oldLevel)) {
    c.oldRowExp = row->exp;
    c.oldRowRewardCoin = row->rewardCoin;
  }
  if (const CharLevelData* row = profile.LevelRow(c.newLevel)) c.newRowExp = row->exp;
  return c;
}

void FinishWindow::OnInit() {
  WindowExtend::OnInit();
  frmFinish = dynamic_cast<UIFinishFrame*>(contentPane());
  UIFinishContentFrame* c = content();
  if (!c) {
    platform::Log::Error("FinishWindow: its content is not a UIFinishFrame with its content frame");
    return;
  }
  // The hook is tested first because calling an empty std::function throws.
  if (c->imgBangs) c->imgBangs->SetHeight(WindowDeviceHooks::hasBangs && WindowDeviceHooks::hasBangs() ? 60.0f : 0.0f);
  if (c->bottomFade1) c->bottomFade1->Play();
  // _gameLevel counts tiers from 1 and GameMode from 0, so 1 becomes mode 0. A value below 1 names
  // no tier and gives no info, which also leaves the ad frame below uninitialised.
  const LevelInfo* info =
      _gameLevel >= 1 ? LobbyModel::inst().GetLevelInfo(static_cast<GameMode>(_gameLevel - 1), _gameName) : nullptr;
  // Only when a further stage exists in the tier: with 20 stages, stage 19 starts the ad frame and
  // stage 20 does not.
  if (c->frmAd && info && _gameStage < info->stageNum) c->frmAd->Init();
  if (c->frmLevel) c->frmLevel->ShowAddExpEffect(CurrentExpChange(_oldLevel, _oldExp));

  theme_.Follow(c->ctrlTheme);
  if (c->frmBottom) {
    if (c->frmBottom->btnNextStage) theme_.Follow(c->frmBottom->btnNextStage->ctrlTheme);
    if (c->frmBottom->btnWatchVideo) theme_.Follow(c->frmBottom->btnWatchVideo->ctrlTheme);
  }
  if (c->frmLevel) {
    theme_.Follow(c->frmLevel->ctrlTheme);
    if (c->frmLevel->pgbLevel) theme_.Follow(c->frmLevel->pgbLevel->ctrlTheme);
  }

  // The buttons are inside the window, so their handlers go with it.
  auto bind = [](gui::GObject* btn, std::function<void()> fn) {
    // A button missing from the layout is skipped, so callers need to check only the frame that
    // holds it.
    if (btn) btn->onClick.Add(std::move(fn));
  };
  if (c->frmBottom) {
    bind(c->frmBottom->btnNextStage, [this] { OnNextStageClick(); });
    bind(c->frmBottom->btnWatchVideo, [this] { OnWatchVideoClick(); });
    bind(c->frmBottom->btnRoulette, [this] { OnUseRouletteClick(); });
  }
  bind(c->btnHome, [this] { OnHomeClick(); });
  bind(c->btnReplay, [this] { OnReplayClick(); });
  // The level-up coins were paid with the pass: the page shows them and claims nothing.

  rewardInfoTimer_ = TimeManager::Add(kRewardInfoDelay, [this] { rewardInfoTimer_ = 0; }, false, this);
  Message::Send(MsgType::LB_GAME_INFO_UPDATE);

  // Set after the content check, so the overlay reaches only a window whose page was built.
  _instance = this;
  // The shell's overlay stands over the bottom bar and takes the taps of its buttons
  // (next, video); the rest of the page, home and replay, takes its own. Without an
  // overlay the bar takes its own too.
  if (c->frmBottom) c->frmBottom->SetTouchable(!FinishOverlay::showFinish);
  FinishOverlay::ShowFinish(true);
}

void FinishWindow::RemoveRewardInfoTimer() {
  // Zero means no timer is pending; the timer's own callback resets the id too, so calling this
  // again or after it fired does nothing.
  if (rewardInfoTimer_) TimeManager::Remove(rewardInfoTimer_);
  rewardInfoTimer_ = 0;
}

void FinishWindow::FinishNext() {
  RemoveRewardInfoTimer();
  OnJoinNextStage(false);
}

void FinishWindow::LeaveAfterFade(void (FinishWindow::*fn)()) {
  UIFinishContentFrame* c = content();
  if (!c) return;
  auto playing = [](gui::Transition* t) { return t && t->playing(); };
  // Clicks are ignored while the page fades in or out, so a double tap cannot queue two steps.
  if (playing(c->bottomFade1) || playing(c->bottomFadeout)) return;
  RemoveRewardInfoTimer();
  if (!c->bottomFadeout) {
    (this->*fn)();
    // The step may have closed this window, so nothing of it is touched afterwards.
    return;
  }
  // The step closes this window: it runs on the next tick, outside the transition,
  // and not at all once the window is gone.
  c->bottomFadeout->Play([this, fn] { TimeManager::CallLater([this, fn] { (this->*fn)(); }, this); });
}

// LeaveAfterFade takes a pointer to a method without parameters, so this wrapper supplies the
// argument.
void FinishWindow::NextStageFromButton() { OnJoinNextStage(false); }

void FinishWindow::OnNextStageClick() { LeaveAfterFade(&FinishWindow::NextStageFromButton); }
void FinishWindow::OnHomeClick() { LeaveAfterFade(&FinishWindow::OnGotoLobby); }
void FinishWindow::OnReplayClick() { LeaveAfterFade(&FinishWindow::Replay); }

void FinishWindow::OnJoinNextStage(bool fromVideoClose) {
  const GameMode tier = _gameLevel >= 1 ? static_cast<GameMode>(_gameLevel - 1) : GameMode::DEF;
  // Captures nothing, so it can still run after this window is gone.
  const auto backToStage = [] { LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF); };
  // The stage just solved is passed, so its next is reached; an odd window of a stage
  // that is not goes back to the grid all the same.
  if (!LobbyUtils::JoinNextOpenStage(_gameName, tier, static_cast<int>(_gameStage), backToStage, fromVideoClose))
    BackToStage();
}

void FinishWindow::OnGotoLobby() {
  // FINISH is registered as closable, so this closes the finish window as well; what follows uses
  // only static calls.
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void FinishWindow::Replay() {
  WindowManager::CloseAllWindow();
  LobbyUtils::JoinGame(-1, GameMode::DEF, GameName::DEF, false);
}

void FinishWindow::BackToStage() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

void FinishWindow::BackToGameMode() {
  // Game and mode are copied out because CloseAllWindow may end this object's life before they are
  // used.
  const GameName game = _gameName;
  const auto mode = _gameLevel >= 1 ? static_cast<GameMode>(_gameLevel - 1) : GameMode::DEF;
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameMode(game, mode);
}

void FinishWindow::OnVideoClose(bool rwd, FinishVideoType finishVideoType) {
  // The next stage is joined whether or not a reward was earned. This may close the window, so the
  // reward part below works from the parameters alone.
  OnJoinNextStage(true);
  if (!rwd) return;
  if (finishVideoType == FinishVideoType::GIVE_COIN) {
    OpenCoinAchieve(kVideoRewardCoins, static_cast<int>(ObtainType::OT_FINISH_VIDEO));
  } else {
    WindowManager::Open(WindowId::ROULETTE3);
  }
}

// Offers another game once the last stage of the hard tier is passed, and returns true when it
// opened that offer. The linked extend game comes first; after it, the games shown before this one
// are tried in order. A game qualifies only while it has no stage records.
bool FinishWindow::TryOpenExtendGameActive() {
  LobbyModel& model = LobbyModel::inst();
  const StageModel& stages = StageModel::inst();
  const GameMode tier = GameSltInfo::mode;
  const LevelInfo* info = model.GetLevelInfo(tier, _gameName);
  if (tier != GameMode::HARD || !info || !stages.HasPassed(_gameName, tier, info->stageNum)) return false;
  auto noRecords = [&](GameName g) {
    const StageRecordMap* records = stages.GetAllRecord(g);
    return !records || records->empty();
  };
  const GameBrief* brief = model.GetGameBrief(_gameName);
  // A brief whose extendGame is its own name links to no other game.
  if (brief && brief->extendGame != brief->name && noRecords(brief->extendGame)) {
    const GameName extend = brief->extendGame;
    WindowManager::Close(windowId);
    // The list must hold a GameName and a bool, the exact types LB_EXTEND_GAME_ACTIVE is
    // registered with below. The bool tells the two cases apart: true for the linked game, false
    // for one from the show order.
    WindowManager::Open(WindowId::LB_EXTEND_GAME_ACTIVE, nullptr, {extend, true});
    return true;
  }
  if (!model.arrGameShowOrder) return false;
  for (GameName g : *model.arrGameShowOrder) {
    // Only games ahead of this one count: with the order A, B, C and C just finished, A and B are
    // tried; with A finished, none is.
    if (g == _gameName) break;
    if (noRecords(g) && model.GetUnlockState(g) != UnlockState::LOCK) {
      WindowManager::Open(WindowId::LB_EXTEND_GAME_ACTIVE, nullptr, {g, false});
      return true;
    }
  }
  return false;
}

void FinishWindow::HandleDispose() {
  RemoveRewardInfoTimer();
  // Also drops a step that LeaveAfterFade has queued for the next tick, since it was registered
  // with this window as owner.
  TimeManager::Remove(OwnerKey(this));
  theme_.Stop();
  // A window whose OnInit stopped early, or one already replaced, must not switch off an overlay
  // it does not own.
  if (_instance == this) {
    _instance = nullptr;
    FinishOverlay::ShowFinish(false);
  }
  WindowExtend::HandleDispose();
}

// ---- registration

void RegisterFinishWindows() {
  using Fn = std::function<void()>;
  // The types after the class are the constructor arguments in order, and Open must pass exactly
  // these: the stage numbers as int64_t, the old level and experience as int.
  WinTool::AddToPackage(
      "Common", &BindCommonFinishViews,
      {{WindowId::FINISH, WindowClass<FinishWindow, GameName, int, int64_t, int64_t, int, int>(),
        ViewClass<UIFinishFrame>(), true}});
  // Callbacks must arrive as the exact type Fn; a bare lambda put into the argument list is stored
  // under its own type, and the factory would refuse it.
  WinTool::AddToPackage(
      "Lobby", &BindLobbyFinishViews,
      {
          {WindowId::LB_GAME_MODE_UNLOCK, WindowClass<GameModeUnlockWindow, GameName, GameMode, Fn, Fn>(),
           ViewClass<UIGameModeUnlockFrame>(), true},
          {WindowId::LB_GAME_MODE_ALL_PASS, WindowClass<GameModeAllPassWindow>(), ViewClass<UIGameModeAllPassFrame>(),
           true},
          {WindowId::LB_EXTEND_GAME_ACTIVE, WindowClass<ExtendGameActiveWindow, GameName, bool>(),
           ViewClass<UIExtendGameActiveFrame>(), true},
          {WindowId::LB_CONTINUE_GAME, WindowClass<ContinueGameWindow>(), ViewClass<UIContinueGameFrame>(), true},
          {WindowId::GAME_UNLOCK, WindowClass<GameUnlockWindow, GameName, Fn, Fn>(), ViewClass<UIGameUnlockFrame>(),
           true},
          {WindowId::GAME_OPEN, WindowClass<GameOpenWindow, GameName>(), ViewClass<UIGameOpenFrame>(), true},
      });
}

}  // namespace game
