/*
 * Runs one Sudoku level from its parsed file to the finish screen. Digits, notes, clearing, hints
 * and restart change _sudoku and then pass through SaveQueue, which records the board, consults
 * the tutorial, saves and redraws; undo and redo only swap the board and redraw. A digit also goes
 * through AfterDigit, which ends in CheckComplete and, on the solved board, in Finish. The clock
 * and the touch lock are each held by separate reasons, so a pause, a question and the finish can
 * overlap without releasing one another. Dialog answers are wrapped in WhileOpen and timers are
 * owned by the window.
 */
#include "modes/sudoku/sudoku_window.h"

#include <algorithm>
#include <string>

#include "framework/core/message.h"
#include "framework/langue/game_text.h"
#include "framework/sound/sound_paths.h"
#include "framework/sound/sound_tool.h"
#include "framework/time/time_tool.h"
#include "framework/window/game.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_model.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "modes/sudoku/sudoku_assets.h"
#include "modes/sudoku/sudoku_define.h"
#include "modes/sudoku/sudoku_guide_proxy.h"
#include "modes/sudoku/sudoku_model.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggroup.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/timers.h"
#include "platform/gui/transition.h"
#include "playkit/saved_game.h"
#include "progress/char_model.h"
#include "progress/roulette_model.h"
#include "modes/sudoku/views/sudoku_views.h"

namespace game::sudoku {

using platform::Log;

namespace {

constexpr std::string_view kSoundInputNum = "Sound/Sudoku/input_num";
constexpr std::string_view kSoundInputError = "Sound/Sudoku/input_error";
constexpr std::string_view kSoundInputCandidate = "Sound/Sudoku/input_candidate";
constexpr std::string_view kSoundClearTip = "Sound/Sudoku/clear_tip";
constexpr std::string_view kSoundAreaComplete = "Sound/Sudoku/area_complete";
// The win wave runs across the board from the top-left corner.
constexpr float kWaveStepSeconds = 0.04f;
constexpr playkit::SavePolicy kSavePolicy{SudokuWindow::SAVE_START_TIME};

// When soundOutput is set it receives the path in place of SoundTool, so no effect is played
// through the tool.
void Play(std::string_view path) {
  if (SudokuWindow::soundOutput)
    SudokuWindow::soundOutput(path);
  else
    SoundTool::inst().PlaySoundEffect(path);
}

gui::Timers& Timers() { return gui::Timers::inst(); }

// A question that is still opening counts too; otherwise a second one could be asked before the
// first is up.
bool AskOpen() { return WindowManager::Opened(WindowId::ASK) || WindowManager::Opening(WindowId::ASK); }

// Zero stands for no timer. Clearing the token here makes a second stop do nothing.
void StopTimer(uint64_t& token) {
  if (token) Timers().Remove(token);
  token = 0;
}

}  // namespace

// ---------------------------------------------------------------- creation

std::optional<SudokuLevel> SudokuWindow::LoadLevel(int level, int stage) {
  const std::string path = GetSudokuLevelPath(level, stage);
  // A missing file is already the store's Error line.
  auto text = platform::Resources::Instance().Load<platform::TextAsset>(path);
  if (!text) return std::nullopt;
  return ParseSudokuLevel(text->text, path);
}

std::shared_ptr<WindowExtend> SudokuWindow::Create(const WindowArgs&) {
  // The level comes from the global selection, not from the window arguments. A null result means
  // that no window is made.
  auto level = LoadLevel(static_cast<int>(GameSltInfo::mode) + 1, GameSltInfo::num);
  if (!level) return nullptr;
  return gui::GObject::Create<SudokuWindow>(std::move(*level));
}

// _level is the GameMode value plus one, and Finish subtracts one to get the mode back. The
// tutorial is on for EASY stages 1 and 2; stage 3 already plays without it.
SudokuWindow::SudokuWindow(SudokuLevel level)
    : _level(static_cast<int>(GameSltInfo::mode) + 1),
      _stage(GameSltInfo::num),
      _sudokuModel(&SudokuModel::inst()),
      _needGuide(GameSltInfo::mode == GameMode::EASY && GameSltInfo::num < 3),
      _sudoku(level.code),
      _lstAnswer(level.answer) {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

// ---------------------------------------------------------------- showing

void SudokuWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UISudokuWindow*>(contentPane());
  _frmPlay = _uiPanel ? _uiPanel->frmPlay : nullptr;
  // A null _uiPanel leaves _frmPlay null, so the last test never dereferences it. On this return
  // nothing below is wired: no listeners, no clock, no saved game and no GAME_START.
  if (!_frmPlay || !_frmPlay->lstNode || !_uiPanel->lstInputNum) {
    Log::Error("SudokuWindow: its content is not a UISudokuWindow with its board and pad");
    return;
  }
  if (_frmPlay->frmGuide) _frmPlay->frmGuide->SetVisible(_needGuide);
  if (_needGuide) {
    // Made before ResetPlayState, which resets the proxy, and before the first cell is rendered,
    // since RenderNode asks it which cells are open.
    _proxyGuide = std::make_unique<SudokuGuideProxy>(this, _level, _stage, _lstAnswer);
    if (_frmPlay->frmGuide && _frmPlay->frmGuide->lstGuideNode) _frmPlay->frmGuide->lstGuideNode->SetNumItems(81);
  }
  if (_frmPlay->gTipLabel) _frmPlay->gTipLabel->SetVisible(_needGuide);
  AddListeners();
  BindControls();
  // The tutorial is not consulted yet; OnNextFrame does that once the play frame is visible.
  ResetPlayState(false);
  clockTimer_ = Timers().Add(1.0f, 0, [this] { OnTick(); }, this);
  // Comes after the reset: the record is checked against the fresh board, and continuing it
  // overwrites the counters that the reset has just cleared.
  OfferContinue();
  _frmPlay->SetVisible(false);
  nextFrameTimer_ = Timers().CallLater(
      [this] {
        nextFrameTimer_ = 0;
        OnNextFrame();
      },
      this);
  GamePlayMonitor::GameStart();
  Message::Send(MsgType::GAME_START);
}

void SudokuWindow::BindControls() {
  gui::GList* board = _frmPlay->lstNode;
  board->itemRenderer = [this](int index, gui::GObject* item) { RenderNode(index, item); };
  board->scrollItemToViewOnClick = false;
  board->onClickItem.Add([this] { OnClickNode(_frmPlay->lstNode->selectedIndex()); });

  gui::GList* pad = _uiPanel->lstInputNum;
  pad->itemRenderer = [this](int index, gui::GObject* item) { RenderInputNum(index, item); };
  pad->scrollItemToViewOnClick = false;
  pad->onClickItem.Add([this](gui::EventContext& ctx) {
    // The event carries the clicked row. The pointer form of any_cast gives null for data of
    // another type instead of throwing, and such an event is ignored.
    auto* const* row = std::any_cast<gui::GObject*>(&ctx.data);
    if (!row || !*row) return;
    // Item 0 is the digit 1, so a click on item 4 enters 5. A row that is not found gives a
    // negative index and enters nothing.
    const int index = _uiPanel->lstInputNum->ChildIndexToItemIndex(_uiPanel->lstInputNum->GetChildIndex(*row));
    if (index >= 0) OnInputNum(index + 1);
  });

  if (_uiPanel->btnNote) _uiPanel->btnNote->onChanged.Add([this] { OnNoteChanged(); });
  if (_uiPanel->btnClear) {
    _uiPanel->btnClear->SetNoSound();
    _uiPanel->btnClear->onClick.Add([this] { OnClearClick(); });
  }
  if (_uiPanel->btnReplay) _uiPanel->btnReplay->onClick.Add([this] { OnReplayClick(); });
  if (_uiPanel->lblTimer) _uiPanel->lblTimer->onClick.Add([this] { OnTimerClick(); });
  if (UIAdGameTipsCom* tips = _uiPanel->comAdTips) {
    hint_.Delayed(
        tips, weak_from_this(), [this] { return !closing(); },
        [this](std::function<void()> successCallee) { OnTipClick(std::move(successCallee)); });
    // Set once, so a tutorial stage has no hint button for the whole level.
    tips->SetEnabled(!_needGuide);
  }
}

// Puts board, hint count, history and tutorial back to the start. The clock and _resetCount stay
// as they are, and callers that need them changed do so first. SaveQueue then makes the empty
// board the first history entry, so the history has to be cleared before it.
void SudokuWindow::ResetPlayState(bool checkGuide) {
  if (_proxyGuide) _proxyGuide->Reset();
  _useTipsCnt = 0;
  _sudoku.Reset();
  history_.Clear();
  SaveQueue(checkGuide);
  RefreshTimer();
}

void SudokuWindow::OfferContinue() {
  _playRecord = _sudokuModel->GetSudokuPlayRecord(_level, _stage, _sudoku);
  if (!_playRecord) return;
  // The clock is already running at this point, so it is held until an answer comes; both answers
  // that stay on the board release it.
  HoldClock(kHoldOffer, true);
  // "New game" is the answer that throws the save away; closing the question is
  // "not now": back to the stage grid with the save kept for the next visit.
  Game::ShowAskWindow(
      GameText::SUDOKU_7(),
      WhileOpen([this] {
        if (_playRecord) ContinueRecord(*_playRecord);
        HoldClock(kHoldOffer, false);
      }),
      WhileOpen([this] {
        // The new game runs on the fresh board that OnInit prepared, so only the stored record,
        // the restart count and the time need clearing.
        _sudokuModel->RmovePlayRecord(_level, _stage);
        _resetCount = 0;
        clock_.SetSeconds(0);
        RefreshTimer();
        HoldClock(kHoldOffer, false);
      }),
      {GameText::SUDOKU_8(), GameText::SUDOKU_9(), WhileOpen([this] { OnBackMenu(); })});
}

void SudokuWindow::ContinueRecord(const SudokuPlayRecord& record) {
  clock_.SetSeconds(static_cast<uint32_t>(record.iUseTime));
  _useTipsCnt = record.iUseTipsCnt;
  _resetCount = record.resetCount;
  ApplyPlayRecord(record, _sudoku);
  history_.Restart(_sudoku);
  // If the answer comes before the first frame, OnNextFrame will consult the tutorial with this
  // board, so it is left out here.
  if (_proxyGuide && started_) _proxyGuide->Guide(_sudoku);
  RefreshTimer();
  RefreshView();
}

void SudokuWindow::OnNextFrame() {
  // started_ tells ContinueRecord that the tutorial's first check has taken place and that it must
  // do the next one itself.
  if (closing()) return;
  started_ = true;
  _frmPlay->SetVisible(true);
  if (_proxyGuide) _proxyGuide->Guide(_sudoku);
  RefreshView();
}

// ---------------------------------------------------------------- clock and saving

void SudokuWindow::HoldClock(ClockHold reason, bool hold) { clock_.Hold(reason, hold); }

void SudokuWindow::OnTick() {
  if (closing()) return;
  // A question closed without an answer (every window closed at once) holds nothing.
  if (clock_.Held(kHoldAsk) && !AskOpen()) HoldClock(kHoldAsk, false);
  // When no second was counted, there is nothing new to save or show.
  if (!clock_.Tick()) return;
  SaveGame();
  RefreshTimer();
}

void SudokuWindow::RefreshTimer() {
  if (_uiPanel && _uiPanel->lblTimer)
    _uiPanel->lblTimer->SetTitle(TimeTool::FormatSecondToMMSS(clock_.seconds(), "{0}:{1}"));
}

void SudokuWindow::SaveGame() {
  // A solved level has no saved game: its record went with the solve.
  if (closing() || !kSavePolicy.Due(clock_.seconds(), finished())) return;
  _sudokuModel->SavePlayRecord(_sudoku, _level, _stage, static_cast<int>(clock_.seconds()), _useTipsCnt, _resetCount);
}

// ---------------------------------------------------------------- board changes

void SudokuWindow::SaveQueue(bool checkGuide) {
  // The common end of a board change. The tutorial runs before the redraw because RenderNode asks
  // the proxy which cells may be touched; the other way round, a newly opened unit would stay
  // untouchable until the next redraw.
  history_.Push(_sudoku);
  if (checkGuide && _proxyGuide) _proxyGuide->Guide(_sudoku);
  SaveGame();
  RefreshView();
}

// Gives -1 without a board list or a selection, and callers take a negative index as no cell.
int SudokuWindow::selectedIndex() const {
  return _frmPlay && _frmPlay->lstNode ? _frmPlay->lstNode->selectedIndex() : -1;
}

bool SudokuWindow::noteMode() const { return _uiPanel && _uiPanel->btnNote && _uiPanel->btnNote->selected(); }

void SudokuWindow::OnClickNode(int index) {
  if (closing()) return;
  (void)index;  // the list already holds the selection
  // The whole board is redrawn, since the relation of every cell to the selected one may have
  // changed.
  RefreshView();
}

void SudokuWindow::OnNoteChanged() {
  if (closing()) return;
  // Note mode affects only which keys and buttons are enabled, so the cells need no redraw.
  RenderControls();
}

void SudokuWindow::OnInputNum(int digit) {
  if (closing() || finished() || digit < 1 || digit > 9) return;
  const int cell = selectedIndex();
  if (cell < 0) return;
  if (!noteMode()) {
    FillNum(cell, digit);
    return;
  }
  // In note mode a key is a toggle: with 5 already noted, pressing 5 takes it away without a
  // sound, otherwise it is added with one. Only a change that took effect is recorded, so undo has
  // no empty steps.
  if (_sudoku.HasCandidate(cell, digit)) {
    if (_sudoku.RemoveCandidate(cell, digit)) SaveQueue(true);
  } else if (_sudoku.FillCandidate(cell, digit)) {
    Play(kSoundInputCandidate);
    SaveQueue(true);
  }
}

void SudokuWindow::FillNum(int cell, int digit) {
  // A refused entry makes no sound and leaves no history entry.
  if (!_sudoku.FillNum(cell, digit)) return;
  AfterDigit(cell, digit);
}

// Shared by typed digits and random answers, after the digit is on the board. CanFill is the test
// RenderNode uses for the error page, so sound and look agree; it does not know the answer, which
// only CheckComplete compares. CheckComplete comes last because Finish deletes the record that
// SaveQueue may just have written.
void SudokuWindow::AfterDigit(int cell, int digit) {
  const bool ok = _sudoku.CanFill(cell, digit);
  Play(ok ? kSoundInputNum : kSoundInputError);
  CheckUnitComplete(cell, ok);
  SaveQueue(true);
  CheckComplete();
}

void SudokuWindow::OnClearClick() {
  if (closing() || finished()) return;
  const int cell = selectedIndex();
  if (cell < 0) return;
  // False means the cell had nothing to clear, and then neither sound nor history entry follows.
  if (_sudoku.ClearNode(cell)) {
    Play(kSoundClearTip);
    SaveQueue(true);
  }
}

// Looks at the block, row and column of the cell and plays the area animation on each one that is
// complete. The sound waits until after the loop, so a digit that completes a row and a block at
// once sounds once. AfterDigit passes false for a clashing digit, whose error sound then stands
// alone.
void SudokuWindow::CheckUnitComplete(int cell, bool withSound) {
  const SudokuNode* n = _sudoku.GetNode(cell);
  if (!n) return;
  bool any = false;
  for (const auto& cells : {_sudoku.GetBlockNodes(n->block), _sudoku.GetRowNodes(n->row), _sudoku.GetColNodes(n->col)}) {
    if (!SudokuTool::IsFullHouse(cells)) continue;
    any = true;
    for (const SudokuNode* c : cells)
      if (UISudokuNode* view = NodeView(c->index); view && view->tCompletArea) view->tCompletArea->Play();
  }
  if (any && withSound) Play(kSoundAreaComplete);
}

void SudokuWindow::OnReplayClick() {
  if (closing() || finished()) return;
  // A question already open would drop this one with its answers.
  if (AskOpen()) return;
  // The clock stands while the player decides, whatever the answer.
  HoldClock(kHoldAsk, true);
  // One release serves both answers. On yes it runs before Restart, so the new attempt starts with
  // this hold lifted.
  auto release = WhileOpen([this] { HoldClock(kHoldAsk, false); });
  Game::ShowAskWindow(
      GameText::SUDOKU_2(),
      WhileOpen([this, release] {
        release();
        Restart();
      }),
      release, {GameText::SUDOKU_10(), {}, nullptr});
}

void SudokuWindow::Restart() {
  if (closing() || finished()) return;
  _sudokuModel->RmovePlayRecord(_level, _stage);
  // Counted first, so that a later save carries it.
  ++_resetCount;
  // A restart is a new attempt: its time starts at 0:00.
  clock_.SetSeconds(0);
  // True here, unlike in OnInit: the reset leaves the tutorial with nothing open, and without a
  // check at once each cell of a tutorial stage would stay untouchable.
  ResetPlayState(true);
  GamePlayMonitor::ResetOnce();
  RouletteModel::inst().AddTryCount();
}

// Redraws without SaveQueue, because pushing the board again would turn the step back into a new
// history entry. The board reaches the store with a later tick or change. CanUndo has to be tested
// first, as the result of Undo is dereferenced directly; redo works the same way.
void SudokuWindow::OnUndoClick() {
  if (closing() || finished() || !history_.CanUndo()) return;
  GamePlayMonitor::UndoOnce();
  _sudoku = *history_.Undo();
  RefreshView();
}

void SudokuWindow::OnRedoClick() {
  if (closing() || finished() || !history_.CanRedo()) return;
  _sudoku = *history_.Redo();
  RefreshView();
}

void SudokuWindow::OnMarkClick() {
  if (closing() || finished()) return;
  Game::ShowAskWindow(GameText::SUDOKU_3(), WhileOpen([this] {
                        // The copy is compared afterwards, so filling in notes that were all there
                        // already adds no history entry.
                        Sudoku before = _sudoku;
                        _sudoku.AutoCandidate();
                        if (!_sudoku.IsEqual(before)) SaveQueue(true);
                      }),
                      nullptr);
}

void SudokuWindow::OnHomeClick() {
  // Closing all windows closes this one too, and keep holds the object alive until the function
  // returns.
  auto keep = shared_from_this();
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

// True when the level is finished, now or earlier. HasCells keeps an empty board from passing as
// solved. A full board with a digit that differs from the answer is not finished, and the player
// can go on changing it.
bool SudokuWindow::CheckComplete() {
  if (finished()) return true;
  if (!_sudoku.HasCells() || !_sudoku.IsFull() || !FindWrongDigits(_sudoku, _lstAnswer).empty()) return false;
  Finish();
  return true;
}

// Ends the level: stops clock and touch, plays the win wave, deletes the saved game, records the
// pass and opens the finish window after kFinishDelay. The clock is held first, so the time that
// is recorded and shown no longer moves.
void SudokuWindow::Finish() {
  HoldClock(kHoldFinished, true);
  HoldTouch(kTouchFinished, true);
  // The tutorial is over: its bubble and cover would hide the digits of the win wave.
  if (_frmPlay) {
    if (_frmPlay->gTipLabel) _frmPlay->gTipLabel->SetVisible(false);
    if (_frmPlay->frmGuide) _frmPlay->frmGuide->SetVisible(false);
  }
  Play(sound_paths::kFinish);
  // The delay grows with row plus column: cell 0 starts at once, cell 10 in the second row and
  // column after 2 steps or 0.08 s, and cell 80 after 16 steps or 0.64 s.
  if (_frmPlay && _frmPlay->lstNode)
    for (int i = 0; i < _frmPlay->lstNode->numChildren(); ++i)
      if (UISudokuNode* view = NodeView(i); view && view->tCompleteAll)
        view->tCompleteAll->Play(1, kWaveStepSeconds * static_cast<float>(i / 9 + i % 9));
  _sudokuModel->RmovePlayRecord(_level, _stage);

  const GameName game = GameName::SUDOKU;
  const auto mode = static_cast<GameMode>(_level - 1);
  // Must be asked before RecordPass, which enters this very pass.
  const bool firstPass = GamePlayMonitor::IsFirstPass(game, mode, _stage);
  Message::Send(MsgType::SHOW_GM_LOG, std::string("Sudoku ResetCount:") + std::to_string(_resetCount));
  if (firstPass) {
    Message::Send(MsgType::STAGE_PASS);
    // MODE_CLEAR follows STAGE_PASS only when the stage number equals the mode's stage count, that
    // is, on the first pass of its last stage.
    const LevelInfo* info = LobbyModel::inst().GetLevelInfo(mode, game);
    if (info && _stage == info->stageNum) Message::Send(MsgType::MODE_CLEAR);
  }
  // The record keeps the board's clock and the hints of a continued game.
  const GamePlayMonitor::PassResult pass =
      GamePlayMonitor::RecordPass({game, mode, _stage, static_cast<int>(clock_.seconds()), _useTipsCnt});
  const int oldLevel = pass.oldLevel, oldExp = pass.oldExp;
  // Local copies, so that the delayed callback holds the values of this moment and does not read
  // the members later.
  const int level = _level, stage = _stage;
  const int seconds = static_cast<int>(clock_.seconds());
  // Owned by the window: leaving the level before the delay is up drops it.
  finishTimer_ = Timers().Add(
      kFinishDelay, 1,
      [=, this] {
        finishTimer_ = 0;
        if (closing()) return;
        LobbyUtils::OpenFinishWindow(game, seconds, level, stage, firstPass, oldLevel, oldExp);
      },
      this);
}

// ---------------------------------------------------------------- rendering

void SudokuWindow::RefreshView() {
  if (!_frmPlay) return;
  RefreshNodes();
  RenderControls();
}

// The first call starts building the board row by row, calls during the build only leave a note,
// and later calls redraw the finished cells.
void SudokuWindow::RefreshNodes() {
  if (!_frmPlay || !_frmPlay->lstNode) return;
  if (_boardFilled) {
    RenderAllNodes();
    return;
  }
  // Asked again while the rows come in: done once, when the last row is there.
  if (_boardFilling) {
    refreshPending_ = true;
    return;
  }
  _boardFilling = true;
  refreshPending_ = false;
  // The build blocks touch on the play frame, HoldTouch on the whole panel, so neither lifts the
  // other's block.
  _frmPlay->SetTouchable(false);
  // The first row comes at once and each further row with an update, which spreads the cost of
  // creating the cells over several frames.
  FillNextRow();
  fillTimer_ = Timers().AddUpdate([this] { FillNextRow(); }, this);
}

void SudokuWindow::FillNextRow() {
  gui::GList* board = _frmPlay ? _frmPlay->lstNode : nullptr;
  if (!board || filledRows_ >= kFillRows) return;
  for (int c = 0; c < 9; ++c) {
    // Cells count row by row: column 4 of row 2, both from zero, is cell 22. Appending in this
    // order keeps list positions and cell numbers equal.
    const int index = filledRows_ * 9 + c;
    if (gui::GObject* item = board->AddItemFromPool()) RenderNode(index, item);
  }
  ++filledRows_;
  if (filledRows_ < kFillRows) return;
  StopTimer(fillTimer_);
  _boardFilling = false;
  _boardFilled = true;
  _frmPlay->SetTouchable(true);
  // Rows added early show the board as it was then, so a refresh asked for in the meantime is made
  // up with one full redraw.
  if (std::exchange(refreshPending_, false)) RenderAllNodes();
}

void SudokuWindow::RenderAllNodes() {
  gui::GList* board = _frmPlay->lstNode;
  for (int i = 0; i < board->numChildren(); ++i) RenderNode(board->ChildIndexToItemIndex(i), board->GetChildAt(i));
}

// Null for a cell whose row has not been built yet as well as for an index off the board, so
// callers have to test the result.
UISudokuNode* SudokuWindow::NodeView(int index) const {
  gui::GList* board = _frmPlay ? _frmPlay->lstNode : nullptr;
  if (!board || index < 0 || index >= board->numChildren()) return nullptr;
  return dynamic_cast<UISudokuNode*>(board->GetChildAt(board->ItemIndexToChildIndex(index)));
}

std::pair<float, float> SudokuWindow::NodePosition(float listX, float listY, int index) {
  // Rows and columns count from 1 here, hence the subtraction: cell 10 is row 2, column 2 and lies
  // one NODE_STEP right of and below the list's corner.
  return {listX + static_cast<float>(SudokuTool::GetNodeCol(index) - 1) * SudokuDefine::NODE_STEP,
          listY + static_cast<float>(SudokuTool::GetNodeRow(index) - 1) * SudokuDefine::NODE_STEP};
}

// Brings one cell view in line with the board, the selection, the pause and the tutorial. It sets
// each of these states afresh on every call, so it can be repeated at any time and needs no
// knowledge of what changed.
void SudokuWindow::RenderNode(int index, gui::GObject* item) {
  auto* view = dynamic_cast<UISudokuNode*>(item);
  const SudokuNode* n = _sudoku.GetNode(index);
  if (!view || !n) return;
  view->name = "node" + std::to_string(index);
  if (auto clip = SudokuAssets::inst().GetAudio(SudokuAssets::kClickNode))
    view->SetSound(clip);
  else
    view->SetNoSound();
  if (view->txtNum) {
    view->txtNum->SetText(n->num > 0 ? std::to_string(n->num) : "");
    view->txtNum->SetVisible(n->num > 0);
  }
  // The result is a set of bits. The same digit is tested before the shared units, so a cell in
  // the selected row that holds the selected digit shows "num" and not "layout".
  const int relation = _sudoku.GetRelation(index, selectedIndex());
  if (view->ctrlRelate) {
    constexpr int unitBits =
        (1 << NodeRelation::SAME_ROW) | (1 << NodeRelation::SAME_COL) | (1 << NodeRelation::SAME_BLOCK);
    if (relation == 0)
      view->ctrlRelate->SetSelectedPage("none");
    else if (relation & (1 << NodeRelation::SAME_NUM))
      view->ctrlRelate->SetSelectedPage("num");
    else if (relation & unitBits)
      view->ctrlRelate->SetSelectedPage("layout");
    else
      Log::Error("@SudokuWindow undefine relation!");
  }
  // Given digits are never marked as errors; when an entered digit clashes with one, it is the
  // entered digit that gets the error page. An empty cell takes the normal page.
  if (n->isRaw)
    view->SetNumPage(UISudokuNode::kRaw);
  else
    view->SetNumPage(n->num == 0 || _sudoku.CanFill(index, n->num) ? UISudokuNode::kRight : UISudokuNode::kError);
  if (view->ctrlTips) view->ctrlTips->SetSelectedPage("none");
  for (int d = 1; d <= 9; ++d)
    if (UICandidate* c = view->Candidate(d)) {
      // A digit in the cell hides its notes.
      c->SetVisible(n->num == 0 && n->lstCandidate.Contains(d));
      if (c->ctrlTip) c->ctrlTip->SetSelectedPage("none");
    }
  // Read from the clock's hold, so the hold has to change before a redraw for the pause cover to
  // come or go.
  if (view->imgStop) view->imgStop->SetVisible(clock_.Held(kHoldPause));
  view->SetTouchable(!_proxyGuide || _proxyGuide->IsEnabled(index));
}

void SudokuWindow::RenderControls() {
  if (!_uiPanel) return;
  // Setting the count again makes the list run its renderer for all nine keys, which is how their
  // enabled state is refreshed.
  if (_uiPanel->lstInputNum) _uiPanel->lstInputNum->SetNumItems(9);
  const SudokuNode* n = _sudoku.GetNode(selectedIndex());
  if (_uiPanel->btnClear)
    _uiPanel->btnClear->SetEnabled(n && !n->isRaw && (n->num > 0 || !n->lstCandidate.empty()));
  if (_uiPanel->btnNote) _uiPanel->btnNote->SetEnabled(n && n->num == 0);
}

void SudokuWindow::RenderInputNum(int index, gui::GObject* item) {
  auto* key = dynamic_cast<UIInputNum*>(item);
  if (!key) return;
  const int d = index + 1;
  key->name = "num" + std::to_string(d);
  // Every entry plays its own outcome sound, so the key itself stays silent.
  key->SetNoSound();
  if (key->txtNum) key->txtNum->SetText(std::to_string(d));
  if (key->txtRemain) key->txtRemain->SetVisible(false);
  const SudokuNode* n = _sudoku.GetNode(selectedIndex());
  bool enabled = false;
  // In note mode an empty cell opens all nine keys. Otherwise the cell must not be a given one,
  // and a digit whose legal count has reached 9 is closed; the cell may already hold a digit,
  // which the new one replaces.
  if (n) enabled = noteMode() ? n->num == 0 : (!n->isRaw && _sudoku.GetLegalNumCnt(d) < 9);
  key->SetEnabled(enabled && !finished());
}

void SudokuWindow::ClearSelection() {
  if (_frmPlay && _frmPlay->lstNode) _frmPlay->lstNode->ClearSelection();
}

// Each reason is one bit, and the panel takes touch only when none is left. If the markers end
// after the level was finished, kTouchFinished still blocks; that reason is never lifted.
void SudokuWindow::HoldTouch(TouchHold reason, bool hold) {
  if (!hold && reason == kTouchFinished) return;
  touchHolds_ = hold ? (touchHolds_ | reason) : (touchHolds_ & ~static_cast<unsigned>(reason));
  if (_uiPanel) _uiPanel->SetTouchable(touchHolds_ == 0);
}

// ---------------------------------------------------------------- pause

void SudokuWindow::OnTimerClick() {
  // A second tap during the pause would open the stop window again, so the hold itself serves as
  // the paused flag.
  if (closing() || finished() || clock_.Held(kHoldPause)) return;
  if (_frmPlay) {
    if (_frmPlay->gTipLabel) _frmPlay->gTipLabel->SetVisible(false);
    if (_frmPlay->frmGuide) _frmPlay->frmGuide->SetVisible(false);
    if (_frmPlay->imgStop) _frmPlay->imgStop->SetVisible(true);
  }
  if (_uiPanel) ShowTimerPaused(_uiPanel->lblTimer, true);
  HoldClock(kHoldPause, true);
  // After the hold, since RenderNode reads it to cover the cells. While the board is still being
  // built this is skipped, and rows still to come read the hold themselves.
  if (_boardFilled) RenderAllNodes();
  WindowManager::Open(WindowId::SUDOKU_STOP);
}

void SudokuWindow::OnContinue() {
  // The message is ignored unless the board is paused. This undoes OnTimerClick step by step,
  // again changing the hold before the redraw, and brings bubble and guide back on tutorial stages
  // only.
  if (closing() || !clock_.Held(kHoldPause)) return;
  if (_frmPlay) {
    if (_frmPlay->gTipLabel) _frmPlay->gTipLabel->SetVisible(_needGuide);
    if (_frmPlay->frmGuide) _frmPlay->frmGuide->SetVisible(_needGuide);
    if (_frmPlay->imgStop) _frmPlay->imgStop->SetVisible(false);
  }
  if (_uiPanel) ShowTimerPaused(_uiPanel->lblTimer, false);
  HoldClock(kHoldPause, false);
  if (_boardFilled) RenderAllNodes();
}

// ---------------------------------------------------------------- hints

void SudokuWindow::OnTipClick(std::function<void()> successCallee) {
  if (closing() || finished()) return;
  HintPlan plan = PlanHint(_sudoku, _lstAnswer);
  // The charge is held here, not by the dialogs: declining drops it at once, so the
  // hint button knows the hint is over even while a dialog object lingers.
  auto slot = std::make_shared<std::function<void()>>(std::move(successCallee));
  // Counts the hint and calls the success callback at most once: the exchange empties the slot
  // before the call, so a callback that leads back here finds nothing.
  auto charge = [this, slot] {
    ++_useTipsCnt;
    if (auto fn = std::exchange(*slot, nullptr)) fn();
  };
  auto decline = [slot] { *slot = nullptr; };
  switch (plan.kind) {
    case HintPlan::Kind::Nothing:
      return;
    case HintPlan::Kind::ClearWrong: {
      // The plan owns its step through a unique_ptr and cannot be copied. Sharing it keeps the
      // callback copyable and the plan alive until the answer.
      auto shared = std::make_shared<HintPlan>(std::move(plan));
      Game::ShowConfirmWindow(GameText::SUDOKU_4(), WhileOpen([this, shared, charge] {
                                StartClearWrong(*shared);
                                charge();
                              }));
      return;
    }
    case HintPlan::Kind::FillMissingNotes: {
      std::vector<int> cells = plan.missingNotes;
      Game::ShowAskWindow(GameText::SUDOKU_5(), WhileOpen([this, cells, charge] {
                            charge();
                            FillMissingNotes(_sudoku, cells);
                            SaveQueue(true);
                          }),
                          decline);
      return;
    }
    case HintPlan::Kind::OfferRandom:
      Game::ShowAskWindow(GameText::SUDOKU_6(), WhileOpen([this, charge] {
                            charge();
                            RandomAnswer();
                          }),
                          decline);
      return;
    case HintPlan::Kind::ShowStep:
      // This kind asks no question, so it is charged at once.
      charge();
      ShowStep(std::move(plan.step));
      return;
  }
}

// Marks the wrong digits and notes, then removes them. The digits go together under one timer and
// each note after its own animation, so clearPending_ counts 1 for all digits plus 1 per note: two
// digits and three notes make 4. Whichever ends last calls ClearWrongDone.
void SudokuWindow::StartClearWrong(const HintPlan& plan) {
  int notes = 0;
  for (const auto& [cell, digits] : plan.wrongNotes.entries()) notes += static_cast<int>(digits.size());
  // Counted in full before anything starts, because a note without an animation is removed inside
  // the loop and would otherwise bring the count to zero too early.
  clearPending_ = (plan.wrongDigits.empty() ? 0 : 1) + notes;
  if (clearPending_ == 0) return;
  HoldTouch(kTouchMarkers, true);
  if (!plan.wrongDigits.empty()) {
    for (int cell : plan.wrongDigits) AddNumTips(cell, "red");
    std::vector<int> cells = plan.wrongDigits;
    StopTimer(markerTimer_);
    markerTimer_ = Timers().Add(
        kMarkerSeconds, 1,
        [this, cells] {
          markerTimer_ = 0;
          if (closing()) return;
          ClearNumTips();
          ClearWrongDigits(_sudoku, cells);
          if (_boardFilled) RenderAllNodes();
          if (--clearPending_ == 0) ClearWrongDone();
        },
        this);
  }
  for (const auto& [cell, digits] : plan.wrongNotes.entries())
    for (int d : digits) {
      auto remove = [this, cell = cell, d] {
        _sudoku.RemoveCandidate(cell, d);
        if (UISudokuNode* view = NodeView(cell)) RenderNode(cell, view);
        if (--clearPending_ == 0) ClearWrongDone();
      };
      UISudokuNode* view = NodeView(cell);
      UICandidate* label = view ? view->Candidate(d) : nullptr;
      // With an animation the note goes when it ends, without one immediately; both ways lower the
      // count, or the touch lock would stay.
      if (label && label->tError)
        label->tError->Play(WhileOpen(remove));
      else
        remove();
    }
}

void SudokuWindow::ClearWrongDone() {
  Play(kSoundClearTip);
  // Recorded once for the whole cleanup, so a single undo brings back all that was removed.
  SaveQueue(true);
  HoldTouch(kTouchMarkers, false);
}

// Puts the solved step on the board first and explains it afterwards. No completion check is made
// here: OnTipClose does it, so a step that solves the level finishes it only after the technique
// window has closed.
void SudokuWindow::ShowStep(std::unique_ptr<ISolution> step) {
  if (!step) return;
  if (step->chain.elicitNum > 0 && _frmPlay && _frmPlay->lstNode)
    _frmPlay->lstNode->SetSelectedIndex(step->chain.elicitIndex);
  // Has to happen before the step is moved into the window's arguments below, which leaves the
  // pointer empty.
  _sudoku = step->solvedSudoku;
  SaveQueue(true);
  WindowManager::Open(WindowId::SUDOKU_TIP, nullptr, {std::shared_ptr<ISolution>(std::move(step))});
}

void SudokuWindow::RandomAnswer() {
  const int cell = FillRandomAnswer(_sudoku, _lstAnswer);
  // A negative cell means that no digit was filled in, so there is nothing to mark or record.
  if (cell < 0) return;
  if (_frmPlay && _frmPlay->lstNode) _frmPlay->lstNode->SetSelectedIndex(cell);
  AddNumTips(cell, "red");
  HoldTouch(kTouchMarkers, true);
  StopTimer(markerTimer_);
  markerTimer_ = Timers().Add(
      kMarkerSeconds, 1,
      [this] {
        markerTimer_ = 0;
        if (closing()) return;
        ClearNumTips();
        HoldTouch(kTouchMarkers, false);
      },
      this);
  // The digit may solve the level here. The marker timer then lifts only its own touch hold, and
  // the one set by Finish remains.
  AfterDigit(cell, _lstAnswer[static_cast<size_t>(cell)]);
}

UIAniNumTips* SudokuWindow::AddNumTips(int cell, const char* page) {
  if (!_frmPlay || !_frmPlay->lstNode) return nullptr;
  auto tip = UIAniNumTips::CreateInstance();
  if (!tip) return nullptr;
  if (tip->ctrlColor) tip->ctrlColor->SetSelectedPage(page);
  // The marker is a child of the play frame, not of the list, so the list's own position is added
  // to the cell's offset.
  auto [x, y] = NodePosition(_frmPlay->lstNode->x(), _frmPlay->lstNode->y(), cell);
  tip->SetXY(x, y);
  tip->SetTouchable(false);
  _frmPlay->AddChild(tip);
  _lstNumTips.push_back(tip);
  return tip.get();
}

void SudokuWindow::ClearNumTips() {
  // A marker may already have been disposed along with its parent, and such a one is only dropped
  // from the list.
  for (auto& tip : _lstNumTips)
    if (tip && !tip->disposed()) tip->Dispose();
  _lstNumTips.clear();
}

// ---------------------------------------------------------------- bus messages

void SudokuWindow::AddListeners() {
  Listen<SudokuWindow>(MsgType::SUDOKU_TIP_CLOSE, &SudokuWindow::OnTipClose);
  Listen<SudokuWindow>(MsgType::SUDOKU_GUIDE_CLOSE, &SudokuWindow::OnGuideClose);
  Listen<SudokuWindow>(MsgType::SUDOKU_CONTINUE, &SudokuWindow::OnContinue);
  Listen<SudokuWindow>(MsgType::BACK_MENU_CLICK, &SudokuWindow::OnBackMenu);
  Listen<SudokuWindow>(MsgType::MENU_OPEN, &SudokuWindow::OnMenuOpen);
  Listen<SudokuWindow>(MsgType::MENU_CLOSE, &SudokuWindow::OnMenuClose);
}

void SudokuWindow::OnTipClose(const std::any& param) {
  if (closing()) return;
  // A message without a cell number gives -1, which still checks for the finished level but not
  // for completed units. If the level is finished, the win wave replaces the unit animation.
  const int cell = AnyArg<int>(param, -1);
  if (!CheckComplete() && cell != -1) CheckUnitComplete(cell, true);
}

// Nothing sends it; it lifts no hold, so it cannot restart a clock that another
// reason keeps still.
void SudokuWindow::OnGuideClose() {}

void SudokuWindow::OnBackMenu() {
  if (closing()) return;
  // Needed as in OnHomeClick: the window must outlive the call that closes it.
  auto keep = shared_from_this();
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

void SudokuWindow::OnMenuOpen() {
  if (!closing()) HoldClock(kHoldMenu, true);
}

void SudokuWindow::OnMenuClose() {
  if (!closing()) HoldClock(kHoldMenu, false);
}

// ---------------------------------------------------------------- lifetime

void SudokuWindow::HandleDispose() {
  SoundTool::inst().StopBGM();
  // The proxy keeps plain pointers to this window and its views, so it goes before they do.
  if (_proxyGuide) _proxyGuide->Dispose();
  _proxyGuide.reset();
  // Covers the clock, next-frame, row, marker and finish timers, all started with this window as
  // owner, so none of them can call into it afterwards.
  Timers().RemoveOwner(this);  // every timer it started
  ClearNumTips();
  hint_.Unlink();
  _uiPanel = nullptr;
  _frmPlay = nullptr;
  WindowExtend::HandleDispose();
}

// ---------------------------------------------------------------- stars

int SudokuWindow::GetGameStar(GameMode mode, int seconds) {
  // Limits are inclusive: on EASY 300 s gives three stars, 301 to 900 s two, and 901 s one. A mode
  // without limits gets 1 for both and so one star for every time.
  const int three = GetStarNeedTime(mode, 3), two = GetStarNeedTime(mode, 2);
  if (three <= 1 && two <= 1) return 1;
  if (seconds <= three) return 3;
  if (seconds <= two) return 2;
  return 1;
}

int SudokuWindow::GetStarNeedTime(GameMode mode, int star) {
  struct Limits {
    GameMode mode;
    int three, two;
  };
  static constexpr Limits kLimits[] = {{GameMode::EASY, 300, 900},
                                       {GameMode::NORMAL, 600, 1800},
                                       {GameMode::HARD, 900, 1800},
                                       {GameMode::ELITE, 1200, 2400}};
  // A star value below 3 gets the two-star limit. EXPERT is not in the table and falls through to
  // 1.
  for (const Limits& l : kLimits)
    if (l.mode == mode) return star >= 3 ? l.three : l.two;
  return 1;
}

}  // namespace game::sudoku
