/*
 * Lists one game's tiers as rows and turns a tap into either the tier's stage grid or an unlock
 * window. OnInit settles the basic and extension pair, fills the list and then subscribes to
 * input; HandleDispose undoes all of it. The game on show is kept in GameSltInfo::name: SwitchTo
 * writes it, and the tabs and rows read it back whenever they are refreshed. Row taps and the
 * title's back button go through Delay, whose one timer also blocks a second action, and callbacks
 * that could outlive the window are wrapped by WhileOpen. Effects left pending in LobbyModel are
 * cleared as they are played, the medal first and the unlock after it.
 */
#include "lobby/game_mode_window.h"

#include <string>

#include "framework/core/message.h"
#include "framework/sound/sound_paths.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_slt_info.h"
#include "lobby/game_stage_window.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/prefs_def.h"
#include "lobby/stage_lock.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gprogressbar.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/transition.h"
#include "progress/char_model.h"
#include "ui/Lobby/mode_views.h"
#include "ui/Lobby/stage_views.h"

namespace game {

using LockState = UIGameModeRender::LockState;

GameModeWindow::GameModeWindow(GameMode initMode) : _initMode(initMode) {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

// Wraps a callback so that it does nothing once the window is gone or disposed. The locked pointer
// is held for the whole call, so `fn` may close the window and still return into a living object.
// It needs a window already owned by a shared_ptr, so it is of no use in the constructor.
std::function<void()> GameModeWindow::WhileOpen(std::function<void(GameModeWindow*)> fn) {
  std::weak_ptr<gui::GObject> weak = weak_from_this();
  return [weak, this, fn = std::move(fn)] {
    auto keep = weak.lock();
    if (keep && !keep->disposed()) fn(this);
  };
}

// A nonzero actionTimer_ means an action is waiting, and a further one is dropped, not queued. The
// callback also goes through WhileOpen, so `fn` may hold a raw window pointer.
void GameModeWindow::Delay(std::function<void()> fn) {
  if (actionTimer_) return;
  auto run = WhileOpen([fn = std::move(fn)](GameModeWindow* w) {
    // Cleared before `fn` runs, because `fn` may itself call Delay (ActOnTier can open another
    // step) and would otherwise be refused.
    w->actionTimer_ = 0;
    fn();
  });
  actionTimer_ = TimeManager::Add(kActionDelaySec, std::move(run), false, OwnerKey(this));
  _lstDelayId.push_back(actionTimer_);
}

// ---- set-up

void GameModeWindow::OnInit() {
  WindowExtend::OnInit();
  // The model comes first: InitView compares _basicGame with _extendGame and builds its rows from
  // _gameBrief.
  InitModel();
  InitView();
  InitControl();
  platform::Prefs::SetInt(PrefsDef::GAME_THEME_OPEN_GAME_MODE, static_cast<int>(CharModel::inst().gameTheme.get()));
}

// Finds the pair of games behind the two tabs, whichever of them is on show. If brief A names B as
// its extension, opening on A gets A and B from A's own brief; opening on B first takes B's brief,
// then the loop finds A and corrects the pair to A and B. _gameBrief stays the brief of the shown
// game, and a game without a brief that extends nothing fills both places.
void GameModeWindow::InitModel() {
  _modelLobby = &LobbyModel::inst();
  const GameName shown = GameSltInfo::name;
  _gameBrief = _modelLobby->GetGameBrief(shown);
  _basicGame = _extendGame = shown;
  if (_gameBrief) {
    _basicGame = _gameBrief->name;
    _extendGame = _gameBrief->extendGame;
  }
  for (const GameBrief& b : _modelLobby->cfgGame.arrGameBrief) {
    if (b.extendGame != shown) continue;
    _basicGame = b.name;
    _extendGame = b.extendGame;
    break;
  }
}

void GameModeWindow::InitView() {
  _frmGameMode = dynamic_cast<UIGameModeFrame*>(contentPane());
  // With the wrong content _frmGameMode stays null, so no theme, timer or click is set up; the
  // other methods test for that null before they touch a view.
  if (!_frmGameMode) {
    platform::Log::Error("GameModeWindow: its content is not a UIGameModeFrame");
    return;
  }
  if (_frmGameMode->ctrlShowExtend) _frmGameMode->ctrlShowExtend->SetSelectedIndex(_basicGame != _extendGame ? 1 : 0);
  RefreshTabs();
  if (_frmGameMode->frmTitle) _frmGameMode->frmTitle->InitTitle(LobbyUtils::GetGameName(GameSltInfo::name), 0);
  for (UITitlePageBtn* tab : {_frmGameMode->btnBasic, _frmGameMode->btnExtend})
    if (tab && tab->title2) tab->title2->SetText(tab->title());

  // The row to scroll to is the position of _initMode in the brief, not its enum value: with tiers
  // 0, 2, 3 an initial mode of 2 gives row 1. A mode the brief does not have falls back to row 0.
  _idxScroll2View = 0;
  if (_gameBrief) {
    for (size_t i = 0; i < _gameBrief->arrInfos.size(); ++i) {
      if (_gameBrief->arrInfos[i].mode != _initMode) continue;
      _idxScroll2View = static_cast<int>(i);
      break;
    }
  }
  if (gui::GList* list = _frmGameMode->lstGameMode) {
    list->scrollItemToViewOnClick = false;
    // Must be in place before RefreshTheme sets the item count below, since the rows get their
    // content through it.
    list->itemRenderer = [this](int index, gui::GObject* row) { RenderGameModeList(index, row); };
  }
  for (UITitlePageBtn* tab : {_frmGameMode->btnBasic, _frmGameMode->btnExtend})
    if (tab) theme_.Follow(tab->ctrlTheme);
  theme_.Follow(nullptr);  // listens even without tabs: the rows are rendered again on a change
  theme_.OnChange([this] { RefreshTheme(); });
  // This first call also fills the list, so it has to come before numItems() is read for the
  // scroll.
  RefreshTheme();
  if (gui::GList* list = _frmGameMode->lstGameMode)
    if (_idxScroll2View < list->numItems()) list->ScrollToView(_idxScroll2View);

  // Kept apart from actionTimer_, so that waiting for the effects does not block taps on the rows.
  allPassTimer_ = TimeManager::Add(
      kPendingEffectsDelaySec, WhileOpen([](GameModeWindow* w) {
        w->allPassTimer_ = 0;
        w->TryPlayAllPass();
      }),
      false, OwnerKey(this));
}

// Keeps the token of each click handler so that HandleDispose can take off exactly these. Without
// content nothing is subscribed, the back message included, and listening_ stays false.
void GameModeWindow::InitControl() {
  if (!_frmGameMode) return;
  if (_frmGameMode->btnBasic) basicToken_ = _frmGameMode->btnBasic->onClick.Add([this] { OnBasicClick(); });
  if (_frmGameMode->btnExtend) extendToken_ = _frmGameMode->btnExtend->onClick.Add([this] { OnExtendClick(); });
  if (_frmGameMode->lstGameMode)
    itemToken_ = _frmGameMode->lstGameMode->onClickItem.Add([this](gui::EventContext& ctx) {
      OnGameModelListClickItem(AnyArg<gui::GObject*>(ctx.data, nullptr));
    });
  if (_frmGameMode->frmTitle) _frmGameMode->frmTitle->calleeBack = [this] { OnBackHandle(); };
  Message::AddListener(MsgType::BACK_MENU_CLICK, this, &GameModeWindow::OnBackMenuClick);
  listening_ = true;
}

// Timers and handlers go first, while the view pointers are still valid; only then are the
// pointers cleared and the base class called. The tokens and listening_ keep a window that was
// only partly set up from removing what it never added.
void GameModeWindow::HandleDispose() {
  for (TimerId id : _lstDelayId) TimeManager::Remove(id);
  _lstDelayId.clear();
  if (allPassTimer_) TimeManager::Remove(allPassTimer_);
  TimeManager::Remove(OwnerKey(this));
  actionTimer_ = allPassTimer_ = 0;
  theme_.Stop();
  if (listening_) Message::RemoveListener(MsgType::BACK_MENU_CLICK, this, &GameModeWindow::OnBackMenuClick);
  listening_ = false;
  if (_frmGameMode) {
    if (_frmGameMode->btnBasic && basicToken_) _frmGameMode->btnBasic->onClick.Remove(basicToken_);
    if (_frmGameMode->btnExtend && extendToken_) _frmGameMode->btnExtend->onClick.Remove(extendToken_);
    if (_frmGameMode->lstGameMode && itemToken_) _frmGameMode->lstGameMode->onClickItem.Remove(itemToken_);
    if (_frmGameMode->frmTitle) _frmGameMode->frmTitle->calleeBack = nullptr;
  }
  basicToken_ = extendToken_ = itemToken_ = 0;
  _frmGameMode = nullptr;
  _gameBrief = nullptr;
  _modelLobby = nullptr;
  WindowExtend::HandleDispose();
}

// ---- rows

void GameModeWindow::RefreshTheme() {
  // Setting the item count again renders the rows anew, so this also serves as the general row
  // refresh after a tab switch or a game unlock. Without a brief the list becomes empty.
  theme_.Refresh();
  if (_frmGameMode && _frmGameMode->lstGameMode)
    _frmGameMode->lstGameMode->SetNumItems(_gameBrief ? static_cast<int>(_gameBrief->arrInfos.size()) : 0);
}

// Takes the selection from GameSltInfo::name, not from the tab that was tapped, so a call without
// a switch puts the tabs back as they were.
void GameModeWindow::RefreshTabs() {
  if (!_frmGameMode) return;
  if (_frmGameMode->btnBasic) _frmGameMode->btnBasic->SetSelected(GameSltInfo::name == _basicGame);
  if (_frmGameMode->btnExtend) _frmGameMode->btnExtend->SetSelected(GameSltInfo::name == _extendGame);
}

// Null for an index outside the brief, a negative one included. The pointer leads into the brief's
// own array, so callers that act later keep a copy.
const LevelInfo* GameModeWindow::TierOfItem(int itemIndex) const {
  if (!_gameBrief || itemIndex < 0 || itemIndex >= static_cast<int>(_gameBrief->arrInfos.size())) return nullptr;
  return &_gameBrief->arrInfos[static_cast<size_t>(itemIndex)];
}

// A child's place in the list need not equal its item index, so each child is mapped back to its
// item. Null when no child stands for that item at the moment.
UIGameModeRender* GameModeWindow::RowOfItem(int itemIndex) const {
  gui::GList* list = _frmGameMode ? _frmGameMode->lstGameMode : nullptr;
  if (!list) return nullptr;
  for (int i = 0; i < list->numChildren(); ++i)
    if (list->ChildIndexToItemIndex(i) == itemIndex) return dynamic_cast<UIGameModeRender*>(list->GetChildAt(i));
  return nullptr;
}

void GameModeWindow::RenderGameModeList(int index, gui::GObject* obj) {
  auto* row = dynamic_cast<UIGameModeRender*>(obj);
  const LevelInfo* tier = TierOfItem(index);
  if (!row || !tier || !_modelLobby) return;
  const GameName game = GameSltInfo::name;
  const GameMode mode = tier->mode;
  const int stageNum = tier->stageNum;
  const int passed = _modelLobby->GetPassStageNum(game, mode);

  if (row->txtMode) row->txtMode->SetText(LobbyUtils::GetModeName(mode, game));
  if (int page = WrappedPage(row->ctrlMode, static_cast<int>(mode)); page >= 0) row->ctrlMode->SetSelectedIndex(page);
  if (row->comPorgress) {
    row->comPorgress->SetMax(stageNum);
    row->comPorgress->SetValue(passed);
  }
  // The share is rounded down: 7 of 30 gives 700 / 30 = 23%, and 29 of 30 gives 96%, so 100% is
  // not reached early. The multiplication is done in long long to stay clear of int overflow.
  if (row->txtProgress) {
    // A tier of no stages counts as all passed; no share of zero stages is computed.
    row->txtProgress->SetText(passed == stageNum || stageNum <= 0
                                  ? std::string()
                                  : std::to_string(static_cast<long long>(passed) * 100 / stageNum) + "%");
  }
  if (row->txtProgressDown) row->txtProgressDown->SetText(std::to_string(passed) + "/" + std::to_string(stageNum));
  if (row->ctrlAllPassed) row->ctrlAllPassed->SetSelectedIndex(passed >= stageNum ? 1 : 0);

  // The row shows the lock its tap obeys (ActOnTier).
  const StageLock::Tier lock = StageLock::TierState(game, mode);
  // A tier whose unlock effect has not been played yet is still drawn locked, so that
  // TryPlayUnlock has a lock to open on screen.
  const bool unlockPending =
      _modelLobby->waitingToPlayUnlockGame == game && _modelLobby->waitingToPlayUnlockMode == mode;
  if (lock == StageLock::Tier::Lock || unlockPending)
    row->SetLockState(LockState::Lock);
  else
    row->SetLockState(lock == StageLock::Tier::Unlock ? LockState::Unlock : LockState::CanTry);
  if (row->txtUnlockCoin) row->txtUnlockCoin->SetText(std::to_string(StageLock::UnlockPrice(game, mode)));
  if (row->ctrlTheme) row->ctrlTheme->SetSelectedPage(ThemeSource::CurrentName());
}

void GameModeWindow::OnGameModelListClickItem(gui::GObject* row) {
  gui::GList* list = _frmGameMode ? _frmGameMode->lstGameMode : nullptr;
  // A tap during a waiting action is dropped before the click sound, so it stays silent.
  if (!list || !row || actionTimer_) return;
  const int itemIndex = list->ChildIndexToItemIndex(list->GetChildIndex(row));
  const LevelInfo* tier = TierOfItem(itemIndex);
  if (!tier) return;
  const GameName game = GameSltInfo::name;
  // Copied by value, so the delayed step works on the tapped tier without going back to
  // _gameBrief, which a tab switch can replace meanwhile.
  const LevelInfo chosen = *tier;
  SoundTool::inst().PlaySoundEffect(sound_paths::kButtonClick);
  Delay([this, game, chosen, itemIndex] { ActOnTier(game, chosen, itemIndex); });
}

// Only Tier::Lock asks for an unlock; which window opens depends on whether the game itself is
// unlocked. For a locked game with a tier priced on its own, the first pass opens GAME_UNLOCK, its
// callback comes back here after a delay, and the second pass opens LB_GAME_MODE_UNLOCK, which
// ends in AfterTierUnlock.
void GameModeWindow::ActOnTier(GameName game, const LevelInfo& tier, int itemIndex) {
  // A tier with any stage to enter opens its grid (a trial shows its stages and the
  // unlock button there); a locked one asks for what unlocks it.
  if (StageLock::TierState(game, tier.mode) != StageLock::Tier::Lock) {
    EnterStageGrid(tier.mode);
    return;
  }
  if (_modelLobby->GetUnlockState(game) == UnlockState::UNLOCK) {
    auto after = WhileOpen([game, tier, itemIndex](GameModeWindow* w) { w->AfterTierUnlock(game, tier, itemIndex); });
    WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, nullptr,
                        {game, tier.mode, LobbyUtils::Callback(after), LobbyUtils::Callback()});
    return;
  }
  // The game first; bought, the tier is asked again (a priced one has its own price),
  // once the question box of the game's price has gone.
  auto after = WhileOpen([game, tier, itemIndex](GameModeWindow* w) {
    // The state is asked again, so the callback alone does not count as proof that the game was
    // unlocked.
    if (!w->_modelLobby || w->_modelLobby->GetUnlockState(game) != UnlockState::UNLOCK) return;
    w->RefreshTheme();  // every row again: the game's lock is gone
    w->Delay([w, game, tier, itemIndex] { w->ActOnTier(game, tier, itemIndex); });
  });
  WindowManager::Open(WindowId::GAME_UNLOCK, nullptr, {game, LobbyUtils::Callback(after), LobbyUtils::Callback()});
}

void GameModeWindow::AfterTierUnlock(GameName game, const LevelInfo& tier, int itemIndex) {
  const GameMode mode = tier.mode;
  // Any state other than a full unlock, such as a trial, goes to the grid without the effect.
  if (StageLock::TierState(game, mode) != StageLock::Tier::Unlock) {
    EnterStageGrid(mode);
    return;
  }
  // The effect is played right here, so the pending mark is cleared; left set, it would have the
  // row drawn locked and the effect played again at the next opening.
  _modelLobby->waitingToPlayUnlockGame = GameName::DEF;
  _modelLobby->waitingToPlayUnlockMode = GameMode::DEF;
  UIGameModeRender* row = RowOfItem(itemIndex);
  if (!row || !row->jiesuo) {
    // Without the effect there is nothing to wait for: never leave the list untouchable.
    EnterStageGrid(mode);
    return;
  }
  // Blocks taps while the effect runs, and OnBackMenuClick honours it too. Touch is not switched
  // on again because the effect ends in EnterStageGrid, which closes the window.
  _frmGameMode->SetTouchable(false);
  row->SetLockState(LockState::Unlock);
  row->jiesuo->Play(WhileOpen([mode](GameModeWindow* w) { w->EnterStageGrid(mode); }));
}

// The grid is opened before this window closes. `keep` holds the window alive through its own
// Close, and the id is copied beforehand.
void GameModeWindow::EnterStageGrid(GameMode mode) {
  auto keep = shared_from_this();
  const WindowId id = windowId;
  LobbyUtils::OpenGameStage(mode, GameName::DEF);
  WindowManager::Close(id);
}

// ---- pending effects

void GameModeWindow::TryPlayAllPass() {
  // Plays the medal on the row whose tier is pending, then hands over to TryPlayUnlock: when the
  // effect ends, or at once if there is no effect or no match. A medal pending for another game is
  // left untouched.
  gui::GList* list = _frmGameMode ? _frmGameMode->lstGameMode : nullptr;
  if (!list || !_modelLobby) return;
  const GameName game = GameSltInfo::name;
  for (int i = 0; i < list->numChildren(); ++i) {
    const LevelInfo* tier = TierOfItem(list->ChildIndexToItemIndex(i));
    if (!tier || _modelLobby->waitingToPlayAllPassGame != game || _modelLobby->waitingToPlayAllPassMode != tier->mode)
      continue;
    auto* row = dynamic_cast<UIGameModeRender*>(list->GetChildAt(i));
    if (!row) {
      platform::Log::Error("GameModeWindow TryPlayAllPass render==null？True");
      return;
    }
    // Cleared before playing, so the medal is not shown twice even if the window closes halfway
    // through.
    _modelLobby->waitingToPlayAllPassGame = GameName::DEF;
    _modelLobby->waitingToPlayAllPassMode = GameMode::DEF;
    if (row->xingzhang)
      row->xingzhang->Play(WhileOpen([](GameModeWindow* w) { w->TryPlayUnlock(); }));
    else
      TryPlayUnlock();
    return;
  }
  TryPlayUnlock();
}

void GameModeWindow::TryPlayUnlock() {
  gui::GList* list = _frmGameMode ? _frmGameMode->lstGameMode : nullptr;
  if (!list || !_modelLobby) return;
  const GameName game = GameSltInfo::name;
  for (int i = 0; i < list->numChildren(); ++i) {
    const LevelInfo* tier = TierOfItem(list->ChildIndexToItemIndex(i));
    if (!tier || _modelLobby->waitingToPlayUnlockGame != game || _modelLobby->waitingToPlayUnlockMode != tier->mode)
      continue;
    auto* row = dynamic_cast<UIGameModeRender*>(list->GetChildAt(i));
    if (!row) return;
    // With the mark cleared, later renderings show the tier's real state; this row is not rendered
    // again here, so its lock is set directly below.
    _modelLobby->waitingToPlayUnlockGame = GameName::DEF;
    _modelLobby->waitingToPlayUnlockMode = GameMode::DEF;
    row->SetLockState(LockState::Unlock);
    if (row->jiesuo) row->jiesuo->Play();
    return;
  }
}

// ---- tabs and back

void GameModeWindow::SwitchTo(GameName game) {
  // Running jinru effects are stopped first, since these rows are about to be rendered for the
  // other game.
  if (_frmGameMode && _frmGameMode->lstGameMode) {
    gui::GList* list = _frmGameMode->lstGameMode;
    for (int i = 0; i < list->numChildren(); ++i)
      if (auto* row = dynamic_cast<UIGameModeRender*>(list->GetChildAt(i)))
        if (row->jinru) row->jinru->Stop();
  }
  // Set before the refreshes, as both RefreshTabs and the row rendering read it. The selection is
  // shared, so it outlasts this window.
  GameSltInfo::name = game;
  _gameBrief = _modelLobby ? _modelLobby->GetGameBrief(game) : nullptr;
  RefreshTabs();
  RefreshTheme();
}

void GameModeWindow::OnBasicClick() { SwitchTo(_basicGame); }

// The extension depends on the unlock state of the basic game, and it is the basic game that the
// unlock window is opened for.
void GameModeWindow::OnExtendClick() {
  if (_modelLobby->GetUnlockState(_basicGame) == UnlockState::UNLOCK) {
    SwitchTo(_extendGame);
    return;
  }
  // The radio tab selected itself on the tap; the list has not switched.
  RefreshTabs();
  auto after = WhileOpen([](GameModeWindow* w) { w->SwitchTo(w->_extendGame); });
  WindowManager::Open(WindowId::GAME_UNLOCK, nullptr,
                      {_basicGame, LobbyUtils::Callback(after), LobbyUtils::Callback()});
}

// Shares actionTimer_ with the row taps, so leaving and entering a tier cannot both be waiting.
// The delayed step captures only the id and does not need the window after Close.
void GameModeWindow::OnBackHandle() {
  if (actionTimer_) return;
  SoundTool::inst().PlaySoundEffect(sound_paths::kButtonClick);
  const WindowId id = windowId;
  Delay([id] {
    WindowManager::Close(id);
    LobbyUtils::GoToLobby();
  });
}

// Acts at once, without sound or delay, but only when the window is on top and touchable, so it
// cannot interrupt the unlock effect of AfterTierUnlock.
void GameModeWindow::OnBackMenuClick() {
  if (!_frmGameMode || !_frmGameMode->touchable() || !isTopWindow()) return;
  auto keep = shared_from_this();
  WindowManager::Close(windowId);
  LobbyUtils::GoToLobby();
}

// ---- registration

void RegisterModeWindows() {
  WinTool::AddToPackage(
      "Lobby",
      [] {
        detail::BindModeViews();
        detail::BindStageViews();
      },
      {
          {WindowId::LB_GAME_MODE, WindowClass<GameModeWindow, GameMode>(), ViewClass<UIGameModeFrame>(), true},
          {WindowId::LB_GAME_STAGE, WindowClass<GameStageWindow>(), ViewClass<UIGameStageFrame>(), true},
      });
}

void DeclareModeBindings() {
  detail::DeclareModeViewBindings();
  detail::DeclareStageViewBindings();
}

}  // namespace game
