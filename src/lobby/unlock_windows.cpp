/*
 * Drives the windows that unlock a game or a tier, announce an opened game and offer an extension
 * game. Each OnInit checks the type of its content, fills it, follows the theme and hooks the
 * buttons; HandleDispose undoes the subscriptions. A coin purchase goes through an ask window
 * whose answer works on captured copies, checks the shared lobby and profile models again, pays,
 * saves the unlock and then runs the caller's callback. Closing can end a window's life, so what
 * is needed afterwards is copied out first.
 */
#include "lobby/unlock_windows.h"

#include <string>

#include "framework/core/message.h"
#include "framework/core/text_tool.h"
#include "framework/langue/game_text.h"
#include "framework/window/game.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_lock.h"
#include "platform/core/log.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "progress/coin_tips.h"
#include "progress/mission_manager.h"
#include "ui/Lobby/finish_views.h"

namespace game {

namespace {
void CountModeUnlock(GameName game) { MissionManager::AddCheckCount(MissionCheckType::UNLOCK_MODE, 1, game, ""); }
}  // namespace

std::function<void(GameName)> UnlockHooks::modeUnlocked = CountModeUnlock;
// Puts the default counter back instead of emptying the hook, so tier unlocks still count for the
// missions after a Clear.
void UnlockHooks::Clear() { modeUnlocked = CountModeUnlock; }
namespace {

void Run(const std::function<void()>& fn) {
  if (fn) fn();
}

void OnClick(gui::GObject* button, std::function<void()> fn) {
  // The buttons are inside the window, so the handlers go with it.
  if (button) button->onClick.Add(std::move(fn));
}

}  // namespace

// ---- game unlock

GameUnlockWindow::GameUnlockWindow(GameName gameName, Callback unlockSuccessCallback, Callback unlockFailCallback)
    : _gameName(gameName),
      _unlockSuccessCallback(std::move(unlockSuccessCallback)),
      _unlockFailCallback(std::move(unlockFailCallback)) {
  SetModal(true);
  fitType = FitScreen::Center;
}

// Picks the page of the unlock frame. A game in any state but LOCK gets 0; a locked one gets 1
// while the mode list, the stage grid or the finish window is open, and 2 otherwise. A locked game
// asked for from its stage grid therefore shows page 1.
int GameUnlockWindow::FrameState(GameName game) {
  if (LobbyModel::inst().GetUnlockState(game) != UnlockState::LOCK) return 0;
  for (WindowId id : {WindowId::LB_GAME_MODE, WindowId::LB_GAME_STAGE, WindowId::FINISH})
    if (WindowManager::Opened(id)) return 1;
  return 2;
}

void GameUnlockWindow::OnInit() {
  WindowExtend::OnInit();
  // Content of another type leaves the pointer null, and the window stays without texts, theme and
  // button handlers. HandleDispose still runs in that case, so it must not rely on anything set up
  // below.
  frmGameUnlock = dynamic_cast<UIGameUnlockFrame*>(contentPane());
  if (!frmGameUnlock) {
    platform::Log::Error("GameUnlockWindow: its content is not a UIGameUnlockFrame");
    return;
  }
  const GameBrief* brief = LobbyModel::inst().GetGameBrief(_gameName);
  // Without a brief both numbers show as 0, and the coin button does nothing because its handler
  // looks the brief up again.
  const int unlockLevel = brief ? brief->unlockLevel : 0;
  const int unlockCoin = brief ? brief->unlockCoin : 0;
  ShowGamePicture(frmGameUnlock->imgGame, _gameName);
  if (frmGameUnlock->txtGameName) frmGameUnlock->txtGameName->SetText(LobbyUtils::GetGameName(_gameName));
  if (frmGameUnlock->txtUnlockLevel)
    frmGameUnlock->txtUnlockLevel->SetText(TextTool::Format(GameText::COMMON_17(), {std::to_string(unlockLevel)}));
  if (frmGameUnlock->btnCoinUnlock && frmGameUnlock->btnCoinUnlock->txtCoinCount)
    frmGameUnlock->btnCoinUnlock->txtCoinCount->SetText(std::to_string(unlockCoin));
  if (frmGameUnlock->ctrlFrameState) frmGameUnlock->ctrlFrameState->SetSelectedIndex(FrameState(_gameName));
  // After the page, whose gear would show it: the note tells the trial is over only when it is.
  if (frmGameUnlock->txtTrialOver) frmGameUnlock->txtTrialOver->SetVisible(StageLock::TrialUsedUp(_gameName));

  theme_.Follow(frmGameUnlock->ctrlTheme);
  OnClick(frmGameUnlock->btnCoinUnlock, [this] { OnCoinUnlockClick(); });
  OnClick(frmGameUnlock->btnTry, [this] { OnTryClick(); });
  OnClick(frmGameUnlock->btnFreeUnlock, [this] { OnFreeUnlockClick(); });
  Message::AddListener(MsgType::BACK_MENU_CLICK, this, &GameUnlockWindow::OnBackMenuClick);
}

void GameUnlockWindow::OnCoinUnlockClick() {
  const GameBrief* brief = LobbyModel::inst().GetGameBrief(_gameName);
  if (!brief) return;
  const int price = brief->unlockCoin;
  // Checked before asking, so the player never confirms a price that is already out of reach. A
  // balance equal to the price is enough.
  if (CharModel::inst().gold < price) {
    CoinTips::NotEnough();
    return;
  }
  // The answer can arrive after this window is gone, so the lambda captures these copies and the
  // window's id, never this.
  const GameName game = _gameName;
  const WindowId id = windowId;
  const Callback success = _unlockSuccessCallback;
  const std::string text =
      TextTool::Format(GameText::COMMON_18(), {std::to_string(price), LobbyUtils::GetGameName(game)}) + "[br]" +
      CoinTips::BalanceLine();
  // The answer may come after coins were spent elsewhere or the game was opened by
  // level meanwhile: the balance and the lock are checked again before paying.
  Game::ShowAskWindow(
      text,
      [game, price, id, success] {
        LobbyModel& model = LobbyModel::inst();
        CharModel& profile = CharModel::inst();
        // A game opened in the meantime ends the answer here: no coins are taken, and neither the
        // close nor the callback below runs.
        if (model.GetUnlockState(game) == UnlockState::UNLOCK) return;
        if (profile.gold < price) {
          platform::Log::Warning("GameUnlockWindow: too few coins left to unlock " + GameNameKey(game));
          CoinTips::NotEnough();
          return;
        }
        // Paying and saving come before the callback, so whatever it opens already sees the new
        // balance and the unlocked game. It runs last, once this window has been closed.
        profile.UseGold(price);
        model.SaveUnlockState(game, UnlockState::UNLOCK);
        CoinTips::Spent(price);
        WindowManager::Close(id);
        Run(success);
      },
      nullptr);
}

// Goes on as if unlocked without touching the saved state: only the success callback runs.
void GameUnlockWindow::OnTryClick() {
  const Callback success = _unlockSuccessCallback;
  WindowManager::Close(windowId);
  Run(success);
}

void GameUnlockWindow::OnCloseBtnClick(gui::EventContext&) {
  // Copied first, because the member may be gone with the window once Close returns.
  const Callback fail = _unlockFailCallback;
  WindowManager::Close(windowId);
  Run(fail);
}

void GameUnlockWindow::OnBackMenuClick() {
  // The back message reaches every listening window; without this test one press could close a
  // window lying underneath another.
  if (isTopWindow()) WindowManager::Close(windowId);
}

// Grants a trial, not the game: the state becomes CAN_TRY, so FrameState gives 0 from then on,
// while the coin purchase stays possible because its answer stops only at UNLOCK.
void GameUnlockWindow::FreeUnlockHandle() {
  LobbyModel::inst().SaveUnlockState(_gameName, UnlockState::CAN_TRY);
  const Callback success = _unlockSuccessCallback;
  WindowManager::Close(windowId);
  Run(success);
}

void GameUnlockWindow::HandleDispose() {
  // The listener was added with this as its owner. Left in place, a later back press would call
  // into a destroyed window.
  Message::RemoveOwner(this);
  theme_.Stop();
  WindowExtend::HandleDispose();
}

// ---- tier unlock

GameModeUnlockWindow::GameModeUnlockWindow(GameName gameName, GameMode gameMode, Callback unlockCallback,
                                           Callback unlockFailCallback)
    : _gameName(LobbyModel::Resolve(gameName)),
      _gameMode(LobbyModel::Resolve(gameMode)),
      _unlockCallback(std::move(unlockCallback)),
      _unlockFailCallback(std::move(unlockFailCallback)) {
  SetModal(true);
}

// Sets up the tier window and then works it without the player: it fires its own coin button to
// bring up the question and starts closing right away. Only the early exits, for wrong content or
// too few coins, skip that.
void GameModeUnlockWindow::OnInit() {
  WindowExtend::OnInit();
  frmUnlock = dynamic_cast<UIGameModeUnlockFrame*>(contentPane());
  if (!frmUnlock) {
    platform::Log::Error("GameModeUnlockWindow: its content is not a UIGameModeUnlockFrame");
    return;
  }
  LobbyModel& model = LobbyModel::inst();
  const LevelInfo* info = model.GetLevelInfo(_gameMode, _gameName);
  const int unlocked = model.GetUnlockCount(_gameName, _gameMode);
  if (frmUnlock->btnCoinUnlock && frmUnlock->btnCoinUnlock->txtCoinCount)
    frmUnlock->btnCoinUnlock->txtCoinCount->SetText(std::to_string(info ? info->unlockCoin : 0));
  // Page 1 means no stage of the tier is open yet, page 2 that some are and the mode list is open,
  // page 0 that some are without that list. With 10 stages open and the mode list showing, the
  // page is 2, the one page on which the free button works.
  int page = 0;
  if (unlocked <= 0)
    page = 1;
  else if (WindowManager::Opened(WindowId::LB_GAME_MODE))
    page = 2;
  if (frmUnlock->ctrlFrameState) frmUnlock->ctrlFrameState->SetSelectedIndex(page);
  if (frmUnlock->btnFreeUnlock) {
    frmUnlock->btnFreeUnlock->SetEnabled(page == 2);
    frmUnlock->btnFreeUnlock->SetTouchable(page == 2);
  }

  // Too few coins: the player is told so at once, and the window, which would only
  // flash, goes without showing.
  if (info && unlocked < info->stageNum && CharModel::inst().gold < info->unlockCoin) {
    CoinTips::NotEnough();
    // Marks the close as begun, so a later CloseHandle does nothing; t1 is skipped since t0 was
    // never played. A tier whose stages are all open does not come this way, however few coins
    // there are, as it has nothing left to pay for.
    closing_ = true;
    Close();
    return;
  }

  if (frmUnlock->t0) frmUnlock->t0->Play();
  theme_.Follow(frmUnlock->ctrlTheme);
  OnClick(frmUnlock->btnCoinUnlock, [this] { OnCoinUnlockClick(); });
  OnClick(frmUnlock->btnFreeUnlock, [this] { OnFreeUnlockClick(); });
  Message::AddListener(MsgType::BACK_MENU_CLICK, this, &GameModeUnlockWindow::OnBackMenuClick);

  // The handlers must be hooked before this line, or the fired click would reach nobody.
  // CloseHandle follows at once, so the question outlives the window that asked it.
  if (frmUnlock->btnCoinUnlock) frmUnlock->btnCoinUnlock->FireClick();
  CloseHandle();
}

void GameModeUnlockWindow::OnCoinUnlockClick() {
  LobbyModel& lobby = LobbyModel::inst();
  const LevelInfo* info = lobby.GetLevelInfo(_gameMode, _gameName);
  if (!info) return;
  // Nothing left to buy: no question, no price.
  if (lobby.GetUnlockCount(_gameName, _gameMode) >= info->stageNum) {
    Run(_unlockCallback);
    return;
  }
  const int price = info->unlockCoin;
  // OnInit has made the same test, but a tap on the button can come after the balance has changed.
  if (CharModel::inst().gold < price) {
    CoinTips::NotEnough();
    return;
  }
  const GameName game = _gameName;
  const GameMode mode = _gameMode;
  const Callback unlocked = _unlockCallback;
  // The window closes itself while the question is open: the answer uses only what
  // it captured, and checks the balance and the tier again before paying.
  Game::ShowAskWindow(
      TextTool::Format(GameText::COMMON_7(), {std::to_string(price)}) + "[br]" + CoinTips::BalanceLine(),
      [game, mode, price, unlocked] {
        LobbyModel& model = LobbyModel::inst();
        CharModel& profile = CharModel::inst();
        // The tier is looked up afresh instead of carrying the earlier pointer into the answer,
        // while the price stays the one the question showed.
        const LevelInfo* tier = model.GetLevelInfo(mode, game);
        if (!tier) return;
        // Unlike the game window's answer, this one still runs the callback when nothing is left
        // to buy, so the player moves on without paying.
        if (model.GetUnlockCount(game, mode) >= tier->stageNum) {
          Run(unlocked);
          return;
        }
        if (profile.gold < price) {
          platform::Log::Warning("GameModeUnlockWindow: too few coins left to unlock tier " + GameModeKey(mode) +
                                 " of " + GameNameKey(game));
          CoinTips::NotEnough();
          return;
        }
        profile.UseGold(price);
        // One purchase opens the whole tier: with 10 of 50 stages open, the count goes straight to
        // 50.
        model.SaveUnlockCount(game, mode, tier->stageNum, true);
        CoinTips::Spent(price);
        // The hook is a public variable that can be set empty, and calling an empty std::function
        // throws.
        if (UnlockHooks::modeUnlocked) UnlockHooks::modeUnlocked(game);
        // Set before the callback runs, so the code it reaches can already read which game and
        // tier were just bought.
        model.waitingToPlayUnlockGame = game;
        model.waitingToPlayUnlockMode = mode;
        Run(unlocked);
      },
      nullptr);
}

void GameModeUnlockWindow::OnFreeUnlockClick() {
  // The page is tested here as well as on the button, so a click fired from code on another page
  // has no effect.
  if (!frmUnlock || !frmUnlock->ctrlFrameState || frmUnlock->ctrlFrameState->selectedIndex() != 2) return;
  CloseHandle();
  Run(_unlockCallback);
}

void GameModeUnlockWindow::OnCloseBtnClick(gui::EventContext&) {
  CloseHandle();
  Run(_unlockFailCallback);
}

void GameModeUnlockWindow::OnBackMenuClick() {
  if (isTopWindow()) CloseHandle();
}

// Closes the window once, after the t1 transition if the frame has one. OnInit has usually started
// this already, so a close tap or back press during the transition returns at the first line
// instead of playing t1 again.
void GameModeUnlockWindow::CloseHandle() {
  if (closing_) return;
  closing_ = true;
  const WindowId id = windowId;
  if (frmUnlock && frmUnlock->t1) {
    // The transition ends later, so its end callback holds only the id and touches no member of
    // the window.
    frmUnlock->t1->Play([id] { WindowManager::Close(id); });
  } else {
    Close();
  }
}

// Opens the tier's free share, not all of it: with freeUnlock 5 and stageNum 50, the count is
// saved as 5. Without level info nothing is saved, yet the window closes and the callback runs all
// the same.
void GameModeUnlockWindow::FreeUnlock() {
  LobbyModel& model = LobbyModel::inst();
  if (const LevelInfo* info = model.GetLevelInfo(_gameMode, _gameName))
    model.SaveUnlockCount(_gameName, _gameMode, info->freeUnlock, true);
  const Callback unlocked = _unlockCallback;
  WindowManager::Close(windowId);
  Run(unlocked);
}

void GameModeUnlockWindow::HandleDispose() {
  // Needed on the early exits too, where no listener was added; the base class is disposed of
  // last, after this window has let go of its own subscriptions.
  Message::RemoveOwner(this);
  theme_.Stop();
  WindowExtend::HandleDispose();
}

// ---- game open notice

GameOpenWindow::GameOpenWindow(GameName gameName) : _gameName(gameName) {
  SetModal(true);
  fitType = FitScreen::Center;
}

void GameOpenWindow::OnInit() {
  WindowExtend::OnInit();
  frmGameOpen = dynamic_cast<UIGameOpenFrame*>(contentPane());
  if (!frmGameOpen) {
    platform::Log::Error("GameOpenWindow: its content is not a UIGameOpenFrame");
    return;
  }
  ShowGamePicture(frmGameOpen->imgGame, _gameName);
  if (frmGameOpen->txtGame)
    frmGameOpen->txtGame->SetText(TextTool::Format(GameText::COMMON_19(), {LobbyUtils::GetGameName(_gameName)}));
  theme_.Follow(frmGameOpen->ctrlTheme);
  // The two buttons carry theme controllers of their own, so each has to be followed besides the
  // frame's.
  if (frmGameOpen->btnPlayRightNow) theme_.Follow(frmGameOpen->btnPlayRightNow->ctrlTheme);
  if (frmGameOpen->btnPlayNextTime) theme_.Follow(frmGameOpen->btnPlayNextTime->ctrlTheme);
  OnClick(frmGameOpen->btnPlayRightNow, [this] { OnPlayRightNowClick(); });
  OnClick(frmGameOpen->btnPlayNextTime, [this] { OnPlayNextTimeClick(); });
}

void GameOpenWindow::OnPlayRightNowClick() {
  // The mode list is opened before the lobby is closed. DEF leaves the choice of tier to that
  // call.
  LobbyUtils::OpenGameMode(_gameName, GameMode::DEF);
  WindowManager::Close(WindowId::LOBBY);
}

void GameOpenWindow::OnPlayNextTimeClick() { WindowManager::Close(windowId); }

void GameOpenWindow::HandleDispose() {
  // This window adds no message listener, so there is only the theme to stop before the base
  // class.
  theme_.Stop();
  WindowExtend::HandleDispose();
}

// ---- extension game

ExtendGameActiveWindow::ExtendGameActiveWindow(GameName extendGameName, bool isExtend)
    : _extendGameName(extendGameName), _isExtend(isExtend) {
  SetModal(true);
}

void ExtendGameActiveWindow::OnInit() {
  WindowExtend::OnInit();
  uiPanel = dynamic_cast<UIExtendGameActiveFrame*>(contentPane());
  if (!uiPanel) {
    platform::Log::Error("ExtendGameActiveWindow: its content is not a UIExtendGameActiveFrame");
    return;
  }
  ShowGamePicture(uiPanel->imgGame, _extendGameName);
  // Page 1 is the extension form, which also puts a fixed text in the title where the other form
  // names the game.
  if (uiPanel->ctrlIsExtend) uiPanel->ctrlIsExtend->SetSelectedIndex(_isExtend ? 1 : 0);
  if (uiPanel->txtGameName)
    uiPanel->txtGameName->SetText(TextTool::Format(
        GameText::COMMON_12(), {_isExtend ? GameText::COMMON_13() : LobbyUtils::GetGameName(_extendGameName)}));
  theme_.Follow(uiPanel->ctrlTheme);
  if (uiPanel->btnPlayRightNow) theme_.Follow(uiPanel->btnPlayRightNow->ctrlTheme);
  if (uiPanel->btnPlayNextTime) theme_.Follow(uiPanel->btnPlayNextTime->ctrlTheme);
  OnClick(uiPanel->btnPlayRightNow, [this] { OnPlayRightNowClick(); });
  OnClick(uiPanel->btnPlayNextTime, [this] { OnPlayNextTimeClick(); });
}

void ExtendGameActiveWindow::OnPlayRightNowClick() {
  // Copied before CloseAllWindow, which can take this window and its members along.
  const GameName game = _extendGameName;
  WindowManager::CloseAllWindow();
  GameMode mode = GameMode::EASY;
  int level = 1;
  // Mode and level go in as EASY and 1 and are filled by the lookup; when it finds no unpassed
  // level, no game is started.
  if (!LobbyUtils::GetFirstNotPassLevel(game, mode, level)) return;
  LobbyUtils::JoinGame(level, mode, game, false);
}

// Declining and closing mean the same: play goes on in the current game, not in the offered one.
void ExtendGameActiveWindow::OnPlayNextTimeClick() { TryEnterNextLevel(); }

void ExtendGameActiveWindow::OnCloseBtnClick(gui::EventContext&) { TryEnterNextLevel(); }

// Continues from the level in GameSltInfo. With 19 of 20 stages passed it joins the next stage;
// with all 20 passed it tries the next tier, and after the last tier it falls back to the mode
// list. No member is used after the first line, since closing all windows can end this one.
void ExtendGameActiveWindow::TryEnterNextLevel() {
  WindowManager::CloseAllWindow();
  LobbyModel& model = LobbyModel::inst();
  const GameName game = GameSltInfo::name;
  const GameMode mode = GameSltInfo::mode;
  const LevelInfo* info = model.GetLevelInfo(mode, game);
  if (info && model.GetPassStageNum(game, mode) < info->stageNum) {
    LobbyUtils::JoinNextStage(nullptr, false);
    return;
  }
  if (!model.HasNextMode(mode, game)) {
    LobbyUtils::OpenGameMode(game, mode);
    return;
  }
  // Tiers are consecutive enum values, so adding one is valid only because HasNextMode has just
  // confirmed a following tier.
  const auto next = static_cast<GameMode>(static_cast<int>(mode) + 1);
  if (StageLock::IsOpen(game, next, 1)) {
    LobbyUtils::JoinGame(1, next, GameName::DEF, false);
    return;
  }
  // The arguments follow the order of GameModeUnlockWindow's constructor: game, tier, success,
  // failure. Success joins the next stage, and giving up shows the mode list at the locked tier.
  // The lambdas capture values alone, as this window may be gone when they run.
  WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, nullptr,
                      {game, next, std::function<void()>([] { LobbyUtils::JoinNextStage(nullptr, false); }),
                       std::function<void()>([game, next] { LobbyUtils::OpenGameMode(game, next); })});
}

void ExtendGameActiveWindow::HandleDispose() {
  theme_.Stop();
  WindowExtend::HandleDispose();
}

}  // namespace game
