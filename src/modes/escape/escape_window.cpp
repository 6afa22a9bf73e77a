/*
 * Puts an escape board on screen and turns drags into moves of the model. OnShown binds the shared
 * model and builds one view per block, whose drag events come back to the handlers here. While a
 * block is dragged, CheckEscape looks for the way out. When its snap ends, OnTweenComplete renews
 * the map info, the drag spans and the guide, in that order. A tip goes through DoSolver and
 * OnSolveComplete into a list of steps, which CheckNextSolveStep and CheckCurSolveStep work off
 * from the front. The frame's touch switch is shared by dragging, solving and escaping, so each
 * path that turns it off relies on a later one to restore it.
 */
#include "modes/escape/escape_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/core/message.h"
#include "framework/langue/game_text.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/game.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/lobby_utils.h"
#include "modes/escape/views/escape_views.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtween.h"
#include "platform/gui/timers.h"
#include "platform/gui/transition.h"
#include "progress/roulette_model.h"

namespace game::escape {
namespace {

constexpr float kEdge = static_cast<float>(EscapeDef::BLOCK_EDGE);
// The room the board may take on the 640 x 1136 frame, between the top bar and the bar
// under the board.
constexpr float kBoardTop = 190;
// 620 leaves 10 px on either side of a 640 px frame, the same margin LayoutBoard takes from a
// frame of another width.
constexpr float kBoardMaxWidth = 620;

void SetFrameRate(int fps) {
  if (platform::Application* app = platform::Application::Current()) app->SetTargetFrameRate(fps);
}

// Keeps i inside 0..n-1. For n = 0 it still gives 0, which is no valid index, so a caller has to
// rule out an empty list first.
int Clamp(int i, int n) { return std::clamp(i, 0, std::max(n - 1, 0)); }

}  // namespace

EscapeWindow::EscapeWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void EscapeWindow::OnInit() {
  WindowExtend::OnInit();
  // Content of another type leaves both pointers null, and OnShown then returns before it builds
  // anything.
  _uiPanel = dynamic_cast<UIEscapeFrame*>(contentPane());
  if (!_uiPanel) {
    platform::Log::Error("EscapeWindow: its content is not a UIEscapeFrame");
    return;
  }
  _uiPlay = _uiPanel->frmPlay;
}

UIEscaper* EscapeWindow::EscaperView(int index) const {
  auto it = _dicEscaper.find(index);
  return it == _dicEscaper.end() ? nullptr : it->second;
}

// The list holds one door per cell in cell order, so the cell number is also the child index. Null
// is returned for a cell outside the list.
UIEscapeDoor* EscapeWindow::DoorView(int cell) const {
  if (!_uiPlay || !_uiPlay->lstMap || cell < 0 || cell >= _uiPlay->lstMap->numChildren()) return nullptr;
  return dynamic_cast<UIEscapeDoor*>(_uiPlay->lstMap->GetChildAt(cell));
}

// Top-left corner of a cell in the room's own unscaled space. GetRowCol counts rows and columns
// from 1, hence the edge taken off both. On a board 6 wide, cell 8 is row 2, column 3 and lies at
// (200, 100). Needs _model to be set.
platform::Vec2 EscapeWindow::CellInRoom(int cell) const {
  const EscapeTool::RowCol rc = EscapeTool::GetRowCol(cell, std::max(_model->width(), 1));
  return {static_cast<float>(rc.col) * kEdge - kEdge, static_cast<float>(rc.row) * kEdge - kEdge};
}

platform::Vec2 EscapeWindow::CellOnStage(int cell) const {
  if (!_uiPlay || !_uiPlay->room) return {};
  return _uiPlay->room->LocalToGlobal(CellInRoom(cell));
}

// Half an edge is added before the conversion to the stage, so the board's scale applies to it as
// well.
platform::Vec2 EscapeWindow::CellCentreOnStage(int cell) const {
  if (!_uiPlay || !_uiPlay->room) return {};
  return _uiPlay->room->LocalToGlobal(CellInRoom(cell) + platform::Vec2{kEdge * 0.5f, kEdge * 0.5f});
}

// ---- opening

void EscapeWindow::OnShown() {
  WindowExtend::OnShown();
  // A second call must not build again, or the room would get a second set of block views and the
  // listeners would be added twice.
  if (built_ || !_uiPanel || !_uiPlay || closing()) return;
  _model = &EscapeModel::inst();
  _map = &_model->map;
  if (_model->width() <= 0 || _model->height() <= 0 || _model->GetEscapers().empty()) {
    platform::Log::Error("EscapeWindow: no board to show");
    return;
  }
  // Set after the board has been checked, so a show that found no board leaves the window unbuilt
  // and a later show can try again.
  built_ = true;
  GamePlayMonitor::GameStart();
  SetFrameRate(kPlayFrameRate);
  BuildBoard();
  InitControl();
  RefreshButtons();
  if (_model->level == 1 && _model->stage == 1) {
    // Must be set before DoSolver, which reads it to leave out the waiting panel.
    _isTutorial = true;
    DoSolver();
  }
}

// Sizes the door list and the room alike, so that a cell has the same place in both, then adds the
// block views to the room.
void EscapeWindow::BuildBoard() {
  const int width = _model->width(), height = _model->height();
  if (gui::GList* list = _uiPlay->lstMap) {
    list->itemRenderer = [this](int index, gui::GObject* door) { OnMapRender(index, door); };
    list->SetLayout(gui::ListLayoutType::FlowHorizontal);
    list->SetColumnCount(width);
    list->SetNumItems(width * height);
    list->SetSize(kEdge * static_cast<float>(width), kEdge * static_cast<float>(height));
  }
  UIEscapeRoom* room = _uiPlay->room;
  if (room) {
    room->SetSize(kEdge * static_cast<float>(width), kEdge * static_cast<float>(height));
    if (room->imgMask) {
      // The cells, and below them the bottom row's shadows: a leaving block is gone at
      // the door, which stays in sight.
      room->imgMask->SetXY(0, 0);
      room->imgMask->SetSize(room->width(), room->height() + 8);
    }
  }
  // Runs before the test for the room, so the frame is placed even when there is no room to fill.
  LayoutBoard();
  if (!room) return;
  for (Escaper* block : _model->GetEscapers()) {
    auto view = UIEscaper::CreateInstance();
    if (!view) continue;
    room->AddChild(view);
    UIEscaper* v = view.get();
    // A plain pointer: the local handle ends with this pass, so the view must stay a child of the
    // room as long as the dictionary is in use. HandleDispose empties it.
    _dicEscaper[block->index] = v;
    v->onDragStart.Add([this, v] { OnDragStart(v); });
    v->onDragMove.Add([this, v] { OnDragMove(v); });
    v->onDragEnd.Add([this, v] { OnDragEnd(v); });
    v->onMoveComplete.Add([this, v] { OnTweenComplete(v); });
    v->SetDraggable(true);
    v->Init(*block, *_model);
    v->RefreshPosition();
    // Has to follow Init, which hands the view its block and the model.
    v->UpdateDragBounds();
  }
}

// Scales the padded board to fit its area and centres it there; it is never enlarged beyond 1. In
// a frame 640 wide, a padded board 775 wide gets 620 / 775 = 0.8, or less if the height demands
// it.
void EscapeWindow::LayoutBoard() {
  const float pad = UIEscapePlayFrame::kPadding;
  const float w = kEdge * static_cast<float>(_model->width()) + 2 * pad;
  const float h = kEdge * static_cast<float>(_model->height()) + 2 * pad;
  _uiPlay->SetSize(w, h);
  if (_uiPlay->lstMap) _uiPlay->lstMap->SetXY(pad, pad);
  if (_uiPlay->room) _uiPlay->room->SetXY(pad, pad);
  const float frameW = _uiPanel->width();
  // Without a button bar, 190 px are kept free at the bottom. With one, the area reaches 10 px
  // past the bar's top edge.
  float bottom = _uiPanel->height() - 190;
  if (_uiPanel->frmButtons) bottom = _uiPanel->frmButtons->y() + 10;
  // The floor of 100 keeps the scale above zero in a very low frame.
  const float availH = std::max(bottom - kBoardTop, 100.0f);
  scale_ = std::min({1.0f, std::min(kBoardMaxWidth, frameW - 20) / w, availH / h});
  _uiPlay->SetScale(scale_, scale_);
  // Rounded to whole pixels. The board scaled to 620 in a 640 frame starts at x = 10.
  _uiPlay->SetXY(std::round((frameW - w * scale_) * 0.5f), std::round(kBoardTop + (availH - h * scale_) * 0.5f));
  if (_uiPanel->comArrow) _uiPanel->comArrow->SetScale(scale_, scale_);
}

// Dresses one door. Each is first set to the plain look, so an object that showed the exit before
// does not keep its arrow, and then the exit cell alone gets its colour page and direction.
void EscapeWindow::OnMapRender(int index, gui::GObject* obj) {
  auto* door = dynamic_cast<UIEscapeDoor*>(obj);
  if (!door || !_model) return;
  if (door->ctrlDirection) door->ctrlDirection->SetSelectedIndex(static_cast<int>(EscapeDirection::None));
  if (door->ctrlColor) door->ctrlColor->SetSelectedIndex(1);
  if (index != _map->mapOut) return;
  if (door->ctrlColor) door->ctrlColor->SetSelectedIndex(0);
  const EscapeTool::RowCol rc = EscapeTool::GetRowCol(index, _model->width());
  EscapeDirection d;
  // The red block's axis decides between the two pairs, and the exit's edge picks the side. On a
  // board 6 wide with a horizontal axis, exit 12 is in column 1 and gives Left, exit 17 is in
  // column 6 and gives Right. Other columns would also give Right, so this relies on the exit
  // lying on an edge, as ValidateEscapeMap demands.
  if (_model->escaperDirection == MoveDirection::Horizontal)
    d = rc.col == 1 ? EscapeDirection::Left : EscapeDirection::Right;
  else
    d = rc.row == 1 ? EscapeDirection::Up : EscapeDirection::Down;
  if (door->ctrlDirection) door->ctrlDirection->SetSelectedIndex(static_cast<int>(d));
}

// A tip has two ways in: the hint button passes a callback that waits for payment, while
// FREE_USE_TIP brings none. Both end in DoSolver.
void EscapeWindow::InitControl() {
  if (UIEscapeButtons* bar = _uiPanel->frmButtons) {
    if (bar->comAdTips)
      hint_.Delayed(
          bar->comAdTips, weak_from_this(), [this] { return !closing(); },
          [this](std::function<void()> successCallee) { OnTipClick(std::move(successCallee)); });
    buttons_.Add(bar->btnHome, [this] { OnHomeClick(); });
    buttons_.Add(bar->btnReset, [this] { OnResetClick(); });
  }
  Listen<EscapeWindow>(MsgType::FREE_USE_TIP, &EscapeWindow::OnFreeUseTip);
  Listen<EscapeWindow>(MsgType::BACK_MENU_CLICK, &EscapeWindow::OnBackMenuClick);
}

void EscapeWindow::HandleDispose() {
  SetFrameRate(kFrameRate);
  // The search stops and its workers are joined before anything it could call is gone.
  if (solver_) solver_->Dispose();
  solver_.reset();
  // Needs _uiPanel to hide the arrow, so it has to run before the pointers are cleared below.
  StopGuide();
  if (_moveTweener) _moveTweener.Kill();
  _moveTweener = {};
  hint_.Unlink();
  buttons_.Clear();
  // The renderer captures this window, so the list must not keep it once the window is gone.
  if (_uiPlay && _uiPlay->lstMap) _uiPlay->lstMap->itemRenderer = nullptr;
  _dicEscaper.clear();
  _curEscapeGuider = nullptr;
  // Dropped without being called: closing the window during a search charges nothing.
  _successCallee = nullptr;
  _uiPlay = nullptr;
  _uiPanel = nullptr;
  _model = nullptr;
  _map = nullptr;
  WindowExtend::HandleDispose();
}

// ---- buttons

void EscapeWindow::RefreshButtons() {
  if (!_uiPanel || !_uiPanel->frmButtons || !_model) return;
  UIEscapeButtons* bar = _uiPanel->frmButtons;
  // Free means that no guided steps are left. While there are some, both buttons stay off, so a
  // reset cannot pull the board away from under the remaining steps.
  const bool free = _lstSolveStep.empty();
  if (bar->comAdTips) bar->comAdTips->SetEnabled(free && !_model->CanEscape());
  if (bar->btnReset) bar->btnReset->SetEnabled(free);
}

void EscapeWindow::OnHomeClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void EscapeWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

// Puts the model back first and then sets the views from it. A reset of an unchanged board is not
// reported to GamePlayMonitor, but it still adds to the try count.
void EscapeWindow::OnResetClick() {
  if (!_model || escaped_ || solving()) return;
  if (_uiPanel->tReset) _uiPanel->tReset->Play();
  const bool changed = _model->Reset();
  for (auto& [index, view] : _dicEscaper) {
    view->StopMove();
    view->RefreshPosition();
  }
  // Done after the loop, once every view is back in its place, because a block's span depends on
  // where the others stand.
  UpdateAllDragBounds();
  if (changed) {
    GamePlayMonitor::ResetOnce();
    RefreshButtons();
  }
  RouletteModel::inst().AddTryCount();
}

// ---- dragging

void EscapeWindow::UpdateAllDragBounds() {
  for (auto& [index, view] : _dicEscaper) view->UpdateDragBounds();
}

void EscapeWindow::OnDragStart(UIEscaper* view) {
  if (!_uiPanel || escaped_) return;
  // Touch stays off through the drag and the snap that follows, so no second block can be picked
  // up before the model has settled. OnTweenComplete turns it on again.
  _uiPanel->SetTouchable(false);
  StopGuide();
  // Placed where it stands now, whatever has moved the board since the last settle.
  view->UpdateDragBounds();
}

void EscapeWindow::OnDragMove(UIEscaper* view) {
  if (!_model || escaped_) return;
  CheckEscape(view);
}

// Starts the snap to whole cells and counts drags. After an escape it returns at once, so the
// block on its way out is not snapped back.
void EscapeWindow::OnDragEnd(UIEscaper* view) {
  if (!_model || escaped_) return;
  if (auto clip = std::dynamic_pointer_cast<audio::AudioClip>(_model->moveEnd))
    SoundTool::inst().PlaySoundEffect(clip);
  view->ReFitIndexFromPos();
  // Counts drags of the same block in a row, and from the second on each one adds a try. Dragging
  // block 2 three times adds two tries; block 5 after that starts again at 1 and adds none.
  if (view->index() == _lastDragEscaperIndex) {
    ++_curEscaperDragCnt;
    if (_curEscaperDragCnt >= 2) RouletteModel::inst().AddTryCount();
  } else {
    _lastDragEscaperIndex = view->index();
    _curEscaperDragCnt = 1;
  }
}

void EscapeWindow::OnTweenComplete(UIEscaper*) {
  if (!_model || escaped_) return;
  // Comes first, as the spans, the guide and the buttons are all worked out from the settled
  // board.
  _model->RefrehMapInfo();
  UpdateAllDragBounds();
  _uiPanel->SetTouchable(true);
  CheckCurSolveStep();
  RefreshButtons();
}

// Decides during a drag whether the red block leaves. It compares the view with its block's first
// cell and with the exit, all on the stage, so the scale does not matter.
void EscapeWindow::CheckEscape(UIEscaper* view) {
  const Escaper* block = view->escaper();
  if (!block || !block->escape || !_model->CanEscape() || block->curBlockIdxs.empty()) return;
  const platform::Vec2 at = view->LocalToGlobal({0, 0});
  const platform::Vec2 first = CellOnStage(block->curBlockIdxs.front());
  const platform::Vec2 exit = CellOnStage(_map->mapOut);
  EscapeDirection d = EscapeDirection::None;
  if (block->direction == MoveDirection::Horizontal) {
    // The block must have left its cell toward the exit. With the first cell at 100 and the exit
    // at 500, a view at 105 gives Right, while one at 95 gives nothing, as the exit is not on that
    // side. A view still at 100 gives nothing either.
    if (at.x > first.x && at.x <= exit.x) d = EscapeDirection::Right;
    if (at.x < first.x && at.x >= exit.x) d = EscapeDirection::Left;
  } else {
    if (at.y < first.y && at.y >= exit.y) d = EscapeDirection::Up;
    if (at.y > first.y && at.y <= exit.y) d = EscapeDirection::Down;
  }
  if (d == EscapeDirection::None) return;
  // A payment can still be waiting here, since DoSolver leaves it in place when the way out was
  // already clear. It is moved out and cleared before the call, so it cannot be paid twice.
  if (_successCallee) {
    auto pay = std::move(_successCallee);
    _successCallee = nullptr;
    pay();
  }
  DoComplete(view, d);
}

void EscapeWindow::DoComplete(UIEscaper* view, EscapeDirection direction) {
  // Set first, because the drag, reset and tip handlers test it and return. Touch then stays off
  // as well, since OnTweenComplete no longer restores it.
  escaped_ = true;
  _uiPanel->SetTouchable(false);
  view->StopDrag();
  // The bounds hold the block on the board, and it now has to travel past the edge.
  view->dragBounds.reset();
  StopGuide();
  GamePlayMonitor::CompleteGame();
  SoundTool::inst().PlaySoundEffect(kSoundEscape);
  // Out through the door: the exit cell's top-left, one block length further.
  platform::Vec2 end = CellInRoom(_map->mapOut);
  switch (direction) {
    case EscapeDirection::Up: end.y -= view->height(); break;
    case EscapeDirection::Down: end.y += view->height(); break;
    case EscapeDirection::Left: end.x -= view->width(); break;
    case EscapeDirection::Right: end.x += view->width(); break;
    case EscapeDirection::None: break;
  }
  // Both points are in the room's unscaled space. A view 200 wide at x = 300, leaving right
  // through an exit at x = 500, ends at 700: 400 px at 0.1 s a cell take 0.4 s.
  const platform::Vec2 d = end - view->xy();
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  // At one speed, so many seconds a cell.
  _moveTweener = gui::TweenMove(view, end, distance * EscapeDef::FINISH_MOVE_PER_DURATION / kEdge)
                     .SetEase(tween::Ease::Linear);
}

// ---- tips

void EscapeWindow::OnTipClick(std::function<void()> successCallee) {
  if (!_model || escaped_ || solving()) return;
  _successCallee = std::move(successCallee);
  DoSolver();
}

void EscapeWindow::OnFreeUseTip() {
  if (!_model || escaped_ || solving()) return;
  DoSolver();
}

// Starts a search on the current cells, with touch off until LeaveSolving. The solver's check is
// run once per update through the frame hook, and the answer arrives in OnSolveComplete unless the
// window is closing by then. An earlier solver is disposed of before it is replaced.
void EscapeWindow::DoSolver() {
  _uiPanel->SetTouchable(false);
  if (!_isTutorial && _uiPanel->frmSolving) {
    _uiPanel->frmSolving->SetVisible(true);
    if (_uiPanel->frmSolving->tWait) _uiPanel->frmSolving->tWait->Play(-1, 0);
  }
  if (solver_) solver_->Dispose();
  EscapeSolverOptions options;
  options.frameHook.add = [owner = this](std::function<void()> check) {
    return gui::Timers::inst().AddUpdate(std::move(check), owner);
  };
  options.frameHook.remove = [](uint64_t token) { gui::Timers::inst().Remove(token); };
  solver_ = std::make_unique<EscapeSolver>(_model->GetMapInfo(), *_map, std::move(options));
  solver_->TrySolve([this](EscapeSolver& solver) {
    if (!closing()) OnSolveComplete(solver);
  });
  // A board whose way out is clear already gets no answer: back to free play.
  if (!solver_->IsSearching()) {
    solver_->Dispose();
    LeaveSolving();
  }
}

void EscapeWindow::LeaveSolving() {
  if (!_uiPanel) return;
  if (_uiPanel->frmSolving) {
    if (_uiPanel->frmSolving->tWait) _uiPanel->frmSolving->tWait->Stop(true, false);
    _uiPanel->frmSolving->SetVisible(false);
  }
  // After an escape, touch must remain off.
  _uiPanel->SetTouchable(!escaped_);
}

void EscapeWindow::OnSolveComplete(EscapeSolver& solver) {
  LeaveSolving();
  if (!solver.canEscape()) {
    // Nothing is charged for an answer of "no solution", then or at a later escape.
    _successCallee = nullptr;
    Game::ShowConfirmWindow(GameText::ESCAPE_1(), nullptr);
    solver.Dispose();
    return;
  }
  if (_successCallee) {
    // Cleared before the call, as in CheckEscape, so the later escape finds nothing left to
    // charge.
    auto pay = std::move(_successCallee);
    _successCallee = nullptr;
    pay();
  }
  _lstSolveStep = solver.GetSolveStep();
  // The solver's steps end once the way out is clear, so the tutorial adds a fixed last move to
  // the right. It is tied to the board of level 1, stage 1 and has to change with it.
  if (_isTutorial) _lstSolveStep.push_back({0, 3, EscapeDirection::Right});
  solver.Dispose();
  CheckNextSolveStep();
}

// Shows the step at the front of the list, or ends the guide when none is left. All blocks are
// made draggable first, which is how they are freed after the last step.
void EscapeWindow::CheckNextSolveStep() {
  for (auto& [index, view] : _dicEscaper) view->SetDraggable(true);
  if (_curEscapeGuider) {
    _curEscapeGuider->Dispose();
    _curEscapeGuider = nullptr;
  }
  if (_lstSolveStep.empty()) {
    _curSolveStep.reset();
    RefreshGuider();
    RefreshButtons();
    return;
  }
  _curSolveStep = _lstSolveStep.front();
  const Escaper* block = _model->GetEscaper(_curSolveStep->escaperIndex);
  // Only the step's own block can be dragged, because the later steps count on the others standing
  // where the solver left them.
  for (auto& [index, view] : _dicEscaper) view->SetDraggable(index == _curSolveStep->escaperIndex);
  if (block && _uiPlay->room) {
    if (auto ghost = UIEscapeGuider::CreateInstance()) {
      // Index 0 puts the ghost beneath the blocks. The room keeps it alive, and the member is a
      // plain pointer to it.
      _uiPlay->room->AddChildAt(ghost, 0);
      ghost->Init(*block, *_curSolveStep, *_model);
      _curEscapeGuider = ghost.get();
    }
  }
  RefreshGuider();
  RefreshButtons();
}

void EscapeWindow::CheckCurSolveStep() {
  if (_lstSolveStep.empty() || !_curSolveStep || !_curEscapeGuider) return;
  const std::vector<int>& target = _curEscapeGuider->targetCells();
  // Length and axis are fixed, so the first cell alone tells where a block stands. With the target
  // 8, 9, a block left on 7, 8 keeps the step and gets a new arrow from there; on 8, 9 the step is
  // removed and the next one shown.
  if (!target.empty() && _model->GetFirstBlockIndex(_curSolveStep->escaperIndex) == target.front()) {
    _lstSolveStep.erase(_lstSolveStep.begin());
    CheckNextSolveStep();
  } else {
    RefreshGuider();
  }
}

// Hides the arrow but leaves the step and its ghost, so RefreshGuider can start the arrow again
// after a drag.
void EscapeWindow::StopGuide() {
  if (_guideSequence) _guideSequence.Kill();
  _guideSequence = {};
  if (_uiPanel && _uiPanel->comArrow) {
    _uiPanel->comArrow->SetAlpha(0);
    _uiPanel->comArrow->SetVisible(false);
  }
}

// Points the arrow from the block to the ghost, or back again when the block was dragged past it.
void EscapeWindow::RefreshGuider() {
  StopGuide();
  UIEscapeGuideArrow* arrow = _uiPanel ? _uiPanel->comArrow : nullptr;
  if (!arrow || !_curSolveStep || !_curEscapeGuider) return;
  const Escaper* block = _model->GetEscaper(_curSolveStep->escaperIndex);
  if (!block || block->curBlockIdxs.empty() || _curEscapeGuider->targetCells().empty()) return;
  const std::vector<int>& c = block->curBlockIdxs;
  const std::vector<int>& t = _curEscapeGuider->targetCells();
  const int n = static_cast<int>(t.size());
  const EscapeDirection dir = _curSolveStep->direction;
  // The arrow stops one cell short of the target's outer end, the tutorial's finger goes right to
  // it. For a target of two cells farEnd is 0 with the arrow and 1 with the finger; a target of
  // one cell gives 0 for both ends.
  const int farEnd = Clamp(_isTutorial ? n - 1 : n - 2, n);
  const int nearEnd = Clamp(_isTutorial ? 0 : 1, n);
  int from = 0, to = 0;
  EscapeDirection shown = dir;
  if (dir == EscapeDirection::Up || dir == EscapeDirection::Left) {
    if (t.front() < c.front()) {
      from = c.back();
      to = t[static_cast<size_t>(nearEnd)];
    } else {
      from = c.front();
      to = t[static_cast<size_t>(farEnd)];
      shown = EscapeTool::GetMutexDirection(dir);
    }
  } else {
    // For a step to the right from 6, 7 to 9, 10, the arrow runs from 6 to 9 and the finger from 6
    // to 10. If the block went too far, to 10, 11, the arrow runs from 11 back to 10 and shows the
    // opposite direction.
    if (c.front() < t.front()) {
      from = c.front();
      to = t[static_cast<size_t>(farEnd)];
    } else {
      from = c.back();
      to = t[static_cast<size_t>(nearEnd)];
      shown = EscapeTool::GetMutexDirection(dir);
    }
  }
  if (arrow->ctrlType)
    arrow->ctrlType->SetSelectedIndex(static_cast<int>(_isTutorial ? ArrowType::Finger : ArrowType::Arrow));
  if (arrow->ctrlDirection) arrow->ctrlDirection->SetSelectedIndex(static_cast<int>(shown));
  arrow->SetVisible(true);
  arrow->SetAlpha(0);
  // Cell corners in the frame's space: the arrow is the frame's child, scaled as the board.
  const platform::Vec2 start = _uiPanel->GlobalToLocal(CellOnStage(from));
  const platform::Vec2 end = _uiPanel->GlobalToLocal(CellOnStage(to));
  const platform::Vec2 a = CellInRoom(from), b = CellInRoom(to);
  // Measured in the room rather than on the stage, so the speed does not change with the board's
  // scale: three cells are 300 px and take 1.5 s.
  const float distance = std::hypot(b.x - a.x, b.y - a.y);
  gui::GObject* target = arrow;
  // Loops until StopGuide kills it. Each round first moves the arrow back to the start, unseen
  // because the fade has ended at alpha 0, and shows it after 0.2 s.
  _guideSequence = tween::NewSequence();
  _guideSequence.AppendCallback([target, start] { target->SetXY(start); })
      .AppendInterval(0.2f)
      .AppendCallback([target] { target->SetAlpha(1); })
      .Append(gui::TweenMove(arrow, end, distance * EscapeDef::GUIDE_MOVE_PER_DURATION / kEdge).SetEase(tween::Ease::Linear))
      .Append(gui::TweenFade(arrow, 0, 0.5f).SetEase(tween::Ease::Linear))
      .SetLoops(-1)
      .SetOwner(arrow);
}

}  // namespace game::escape
