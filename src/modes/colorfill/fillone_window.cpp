/*
 * Runs a FillOneLine level on screen, turning touches into calls on the play object and redrawing
 * the cells from the model after each change. A drag is polled by a timer: the finger's position
 * is matched to the nearest cell centre, and that cell goes to OnGridTouchOver. Cuts and hints are
 * spread over timers, during which the frame is untouchable; their nonzero timer ids tell the
 * other handlers what is still running. The play object has to exist before the board list is laid
 * out, because drawing a cell asks it for locks, shapes and orientation.
 */
#include "modes/colorfill/fillone_window.h"

#include <algorithm>
#include <utility>

#include "framework/core/message.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/colorfill/views/fillone_views.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/gui/controller.h"
#include "platform/gui/events.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtween.h"
#include "platform/gui/transition.h"
#include "progress/roulette_model.h"
#include "playkit/top_bar.h"
#include "ui/Common/common_views.h"

namespace game::colorfill {

using fillone::UIFillOneLineGrid;
using platform::Vec2;

namespace {

float Now() { return static_cast<float>(platform::Time::time()); }

}  // namespace

const std::vector<std::string>& FillOneLineWindow::GuideLevels() {
  // Entries must have the form GuideKey() builds: game number, level class, stage. "13_1_1" is
  // stage 1 of class 1 in game 13.
  static const std::vector<std::string> levels{"13_1_1"};
  return levels;
}

FillOneLineWindow::FillOneLineWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

// ---- opening and closing

void FillOneLineWindow::OnInit() {
  WindowExtend::OnInit();
  _fillOneLineModel = &FillOneLineModel::inst();
  _frmFillOneLine = dynamic_cast<fillone::UIFillOneLineFrame*>(contentPane());
  if (!_frmFillOneLine) {
    // From here on the view pointers stay null and play_ is not created, so the handlers that can
    // still run have to check for them.
    platform::Log::Error("FillOneLineWindow: its content is not a UIFillOneLineFrame");
    return;
  }
  _uiBottomAreaFrame = _frmFillOneLine->bottomAreaFrame;
  // InitColorList comes after these two steps, as RenderColorGrid dereferences play_ for each cell
  // that has a node.
  play_ = std::make_unique<FillOneLinePlay>(*_fillOneLineModel);
  play_->SetUpLevel();
  InitColorList();
  InitControl();
  // Must be zero before StartCountdown, which subtracts it from the present time to place the
  // level's start.
  _passTimeBeforePause = 0;
  GamePlayMonitor::GameStart();
  CheckGuide();
  StartCountdown();
  LockTouchFor(kOpenLockSec);
}

void FillOneLineWindow::OnShown() {
  if (_frmFillOneLine && _frmFillOneLine->frmTopArea) _frmFillOneLine->frmTopArea->SetVisible(true);
  if (_uiBottomAreaFrame) _uiBottomAreaFrame->SetVisible(true);
  Message::Send(MsgType::GAME_START);
}

void FillOneLineWindow::HandleDispose() {
  // The guide loops for ever: it goes with the window.
  StopGuide();
  winScale_.Kill();
  if (_frmFillOneLine) {
    // A token is zero when OnInit stopped before InitControl; there is then no handler to remove.
    if (frameBeginToken_) _frmFillOneLine->onTouchBegin.Remove(frameBeginToken_);
    if (frameEndToken_) _frmFillOneLine->onTouchEnd.Remove(frameEndToken_);
    // The renderer captures this window, so the list must not keep it once the window is gone.
    if (auto* play = _frmFillOneLine->frmPlay; play && play->ListGrid) play->ListGrid->itemRenderer = nullptr;
  }
  frameBeginToken_ = frameEndToken_ = 0;
  pollTimer_ = cutTimer_ = revealTimer_ = lockTimer_ = winTimer_ = 0;
  _lstDelayId.clear();
  buttons_.Clear();
  hint_.Unlink();
  dicColorRender.clear();
  _frmGuide.reset();
  // With the view pointers null, SetFrameTouchable, FrameTouchable and CheckGuide do nothing if
  // they are called later.
  _uiBottomAreaFrame = nullptr;
  _frmFillOneLine = nullptr;
  WindowExtend::HandleDispose();
}

void FillOneLineWindow::InitControl() {
  frameBeginToken_ = _frmFillOneLine->onTouchBegin.Add([this] { OnTouchBegin(); });
  frameEndToken_ = _frmFillOneLine->onTouchEnd.Add([this] { OnTouchEnd(); });
  if (_uiBottomAreaFrame) {
    buttons_.Add(_uiBottomAreaFrame->btnReset, [this] { OnReset(); });
    buttons_.Add(_uiBottomAreaFrame->btnHome, [this] { onHomeClick(); });
    // The callback's result tells the hint button whether a reveal really started.
    hint_.Direct(_uiBottomAreaFrame->comAdTips, [this] { return OnClickHint(); });
  }
  Listen<FillOneLineWindow>(MsgType::FREE_USE_TIP, &FillOneLineWindow::OnFreeUseTip);
  Listen<FillOneLineWindow>(MsgType::MENU_OPEN, &FillOneLineWindow::OnMenuOpen);
  Listen<FillOneLineWindow>(MsgType::MENU_CLOSE, &FillOneLineWindow::OnMenuClose);
  Listen<FillOneLineWindow>(MsgType::BACK_MENU_CLICK, &FillOneLineWindow::OnBackMenuClick);
}

// ---- the board

void FillOneLineWindow::InitColorList() {
  gui::GList* list = _frmFillOneLine->frmPlay ? _frmFillOneLine->frmPlay->ListGrid : nullptr;
  if (!list || !_fillOneLineModel->levelData) {
    platform::Log::Error("FillOneLineWindow: no board list or no level to lay out");
    return;
  }
  const LevelData& level = *_fillOneLineModel->levelData;
  const float width = kCellSize * static_cast<float>(level.maxCol);
  const float height = kCellSize * static_cast<float>(level.maxRow);
  // The renderer and the layout are set before SetNumItems, which makes the cells and has them
  // rendered.
  list->itemRenderer = [this](int index, gui::GObject* obj) { RenderColorGrid(index, obj); };
  list->SetLayout(gui::ListLayoutType::FlowHorizontal);
  list->SetLineCount(level.maxRow);
  list->SetColumnCount(level.maxCol);
  list->SetSize(width, height);
  float scale = 1.0f;
  // The board shrinks to fit both limits but is never enlarged. One twice as wide as
  // kMaxBoardWidth and within the height gets 0.5; one smaller than both limits stays at 1.
  if (width > 0 && height > 0) scale = std::min({kMaxBoardWidth / width, kMaxBoardHeight / height, 1.0f});
  _fillOneLineModel->listScale = scale;
  list->SetScale(scale, scale);
  list->SetNumItems(level.cellCount());
  // Lays the cells out now instead of at the next update, so their positions can be read.
  list->EnsureBoundsCorrect();
}

UIFillOneLineGrid* FillOneLineWindow::CellView(int index) const {
  auto it = dicColorRender.find(index);
  return it == dicColorRender.end() ? nullptr : it->second;
}

void FillOneLineWindow::RenderColorGrid(int index, gui::GObject* obj) {
  // A cell is set up once. Rendering it again would add a second touch handler and restart its
  // fade-in.
  if (dicColorRender.contains(index)) return;
  auto* view = dynamic_cast<UIFillOneLineGrid*>(obj);
  if (!view) return;
  dicColorRender[index] = view;
  // Comes before the branch for locked cells, so that those fade in as well.
  RandomFadeIn(view, false);
  const PointStruct* node = _fillOneLineModel->GetPointStruct(index);
  // A cell without a node, or a locked one, is shown as not fillable and takes no touch; it gets
  // no touch handler either.
  if (!node || play_->IsLock(index)) {
    view->SetTouchable(false);
    if (view->frmBg && view->frmBg->ctrlCanFill) view->frmBg->ctrlCanFill->SetSelectedIndex(0);
    if (view->frmShape) view->frmShape->SetVisible(false);
    return;
  }
  if (view->frmBg && view->frmBg->ctrlCanFill) view->frmBg->ctrlCanFill->SetSelectedIndex(1);
  SetGridColor(view, index);
  SetRotation(view, index);
  view->onTouchBegin.Add([this, index] { OnGridTouchBegin(index); });
}

// Shows what the model holds for the cell now. A cell without a node, or a view without a shape,
// is left unchanged.
void FillOneLineWindow::SetGridColor(UIFillOneLineGrid* view, int index) {
  const PointStruct* node = _fillOneLineModel->GetPointStruct(index);
  if (!view || !view->frmShape || !node) return;
  // An empty cell counts as a start; it shows no piece.
  const bool coloured = node->colorType != ColorType::NONE;
  const ShapeType shape = coloured ? play_->tool().GetShapeType(index) : ShapeType::START;
  view->frmShape->SetShape(static_cast<int>(shape));
  // The colour follows the level's class, not the path's colour.
  view->frmShape->SetClassColor(_fillOneLineModel->levelData ? _fillOneLineModel->levelData->level : 1);
  view->frmShape->SetVisible(coloured && !play_->IsLock(index));
}

void FillOneLineWindow::SetRotation(UIFillOneLineGrid* view, int index) {
  if (!view || !view->frmShape) return;
  view->frmShape->SetPieceRotation(play_->tool().GetOrientation(index, false).rotation);
}

void FillOneLineWindow::DrawAllGridColor() {
  // Done once for the whole board before the loop reads the shapes, since a change to one cell can
  // alter how its neighbours look.
  play_->RefreshShapes();
  for (auto& [index, view] : dicColorRender) {
    const PointStruct* node = _fillOneLineModel->GetPointStruct(index);
    if (!node || play_->IsLock(index)) continue;
    // A fade still running would go on changing a filled cell's alpha and scale, so it is stopped
    // and both are set to full. Empty cells are left alone, which lets a cell that was just cut
    // finish its fade.
    if (node->colorType != ColorType::NONE) {
      if (view->tFadeIn) view->tFadeIn->Stop();
      view->SetAlpha(1);
      view->SetScale(1, 1);
    }
    SetGridColor(view, index);
    SetRotation(view, index);
  }
}

// ---- touch

void FillOneLineWindow::SetFrameTouchable(bool on) {
  if (_frmFillOneLine) _frmFillOneLine->SetTouchable(on);
}

bool FillOneLineWindow::FrameTouchable() const { return _frmFillOneLine && _frmFillOneLine->touchable(); }

// A new lock replaces the one running, so the frame opens after the latest call's time. While
// lockTimer_ is nonzero, the end of a cut or hint leaves the frame locked; after a win the timer
// leaves it locked too.
void FillOneLineWindow::LockTouchFor(float seconds) {
  SetFrameTouchable(false);
  if (lockTimer_) TimeManager::Remove(lockTimer_);
  lockTimer_ = After(seconds, [this] {
    lockTimer_ = 0;
    if (!completed_) SetFrameTouchable(true);
  });
}

void FillOneLineWindow::OnTouchBegin() { play_->OnTouchBegin(); }

void FillOneLineWindow::OnTouchEnd() { play_->OnTouchEnd(); }

void FillOneLineWindow::CreateColorPosList() {
  // Built once, at the first touch on a cell, when the list has its final place and scale.
  // UpdateTouchPos does nothing until then.
  if (centresBuilt_ || !_fillOneLineModel->levelData) return;
  std::vector<CellCentre> centres(static_cast<size_t>(_fillOneLineModel->levelData->cellCount()));
  for (auto& [index, view] : dicColorRender) {
    if (index < 0 || index >= static_cast<int>(centres.size())) continue;
    // Root coordinates include the list's scale and are the space in which UpdateTouchPos gives
    // the finger, so the two can be compared directly.
    const Vec2 p = view->LocalToRoot({view->width() / 2, view->height() / 2});
    centres[static_cast<size_t>(index)] = {p.x, p.y};
  }
  play_->SetCellCentres(std::move(centres));
  centresBuilt_ = true;
}

void FillOneLineWindow::OnGridTouchBegin(int index) {
  CreateColorPosList();
  if (!FrameTouchable()) return;
  const PointStruct* node = _fillOneLineModel->GetPointStruct(index);
  // A path can be picked up only from a coloured cell; touching an empty one starts nothing.
  if (!node || node->colorType == ColorType::NONE) return;
  // A plan means that part of the path has to go. It is removed step by step, while the whole path
  // of that colour shakes.
  if (std::optional<CutPlan> plan = play_->OnGridTouchBegin(index)) {
    DrawAllGridColor();
    TweenClearColorPoint(*plan);
    Shake4Snake(plan->color);
  }
}

void FillOneLineWindow::UpdateTouchPos() {
  // The poll goes on between touches, so most of the work is skipped unless a drag is under way
  // from a chosen cell.
  if (play_->_touchState != TouchState::TouchBegin || play_->_selectGridPoint < 0 || !centresBuilt_) return;
  // Only a finger that is down drags: a touch that ended while the frame was locked
  // never reached it.
  gui::InputRouter& input = gui::InputRouter::inst();
  if (!input.anyTouchDown()) {
    OnTouchEnd();
    return;
  }
  const Vec2 p = gui::GRoot::inst().GlobalToLocal(input.touchPosition());
  const int cell = play_->GetNearestGrid(p.x, p.y);
  // A negative index means that the finger is near no cell; the drag then waits for the next poll.
  if (cell >= 0) OnGridTouchOver(cell, p.x, p.y);
}

void FillOneLineWindow::OnGridTouchOver(int gridIndex, float touchScreenX, float touchScreenY) {
  // The frame is untouchable during a cut, a reveal or a lock, and a drag must not change the
  // paths meanwhile.
  if (!FrameTouchable() || play_->_selectGridPoint < 0) return;
  const DragResult r = play_->OnGridTouchOver(gridIndex, touchScreenX, touchScreenY);
  // One move can both cut a path back and extend it, so the two results are handled separately,
  // the cut first.
  if (r.cutBack) {
    DrawAllGridColor();
    TweenClearColorPoint(*r.cutBack);
  }
  if (r.countTry) RouletteModel::inst().AddTryCount();
  if (r.step >= 1) {
    const PlayChanges changes = play_->TakeChanges();
    DrawAllGridColor();
    // One sound for the whole move, even if a fast finger filled several cells between two polls.
    if (!changes.filled.empty()) PlaySound(kMoveSound);
    const PointStruct* head = _fillOneLineModel->GetPointStruct(play_->_selectGridPoint);
    if (head) CancleShake(head->colorType);
    CheckGuide();
    // Comes last, so that the finished board is already drawn when the win begins.
    if (r.completed) OnLevelCompletedHandle();
  }
}

// ---- cutting back

void FillOneLineWindow::TweenClearColorPoint(const CutPlan& plan) {
  // Drops changes noted earlier, so that they are not sounded in the first step of the cut.
  play_->TakeChanges();
  if (plan.from <= plan.to) return;  // the head itself: nothing to cut
  if (cutTimer_) {
    // A new cut replaces one still running: finish that one at once.
    TimeManager::Remove(cutTimer_);
    cutTimer_ = 0;
    if (cut_) play_->CutAll(*cut_);
  }
  cut_ = plan;
  // Counts down along the path, one cell a tick. With from 7 and to 4 there are three ticks,
  // fading positions 7, 6 and 5; position 4 stays as the new head.
  cutAt_ = plan.from;
  SetFrameTouchable(false);
  cutTimer_ = Every(kCutStepSec, [this] {
    if (!cut_) return;
    const std::vector<int32_t>* path = _fillOneLineModel->lstColorPoint.Find(cut_->color);
    const int next = cutAt_ - 1;
    // Each removed cell fades out as it goes.
    if (path && cutAt_ < static_cast<int>(path->size())) {
      const int pos = (*path)[static_cast<size_t>(cutAt_)];
      if (UIFillOneLineGrid* v = CellView(_fillOneLineModel->lstGridPoint[static_cast<size_t>(pos)].idx);
          v && v->tFadeIn)
        v->tFadeIn->Play();
    }
    play_->CutTo(*cut_, next);
    const PlayChanges changes = play_->TakeChanges();
    for (int i = 0; i < changes.clearSounds; ++i) PlaySound(kClearSound);
    DrawAllGridColor();
    cutAt_ = next;
    if (cutAt_ <= cut_->to) {
      TimeManager::Remove(cutTimer_);
      cutTimer_ = 0;
      cut_.reset();
      // The frame opens only if nothing else holds it: a win, a timed lock or a hint's reveal.
      if (!completed_ && !lockTimer_ && !revealTimer_) SetFrameTouchable(true);
    }
  }, plan.from - plan.to);
}

void FillOneLineWindow::Shake4Snake(ColorType colorType) {
  if (colorType == ColorType::NONE) return;
  for (auto& [index, view] : dicColorRender) {
    const PointStruct* node = _fillOneLineModel->GetPointStruct(index);
    if (node && node->colorType == colorType && !play_->IsLock(index) && view->zhengdong) view->zhengdong->Play();
  }
}

void FillOneLineWindow::CancleShake(ColorType colorType) {
  if (colorType == ColorType::NONE) return;
  for (auto& [index, view] : dicColorRender) {
    const PointStruct* node = _fillOneLineModel->GetPointStruct(index);
    if (!node || node->colorType != colorType || play_->IsLock(index)) continue;
    // Only cells that are shaking now are stopped, together with their fade; others of the colour
    // keep whatever fade they are playing.
    if (view->zhengdong && view->zhengdong->playing()) {
      view->zhengdong->Stop();
      if (view->tFadeIn) view->tFadeIn->Stop();
    }
  }
}

// ---- hints

bool FillOneLineWindow::OnClickHint() {
  // Refused after the win and while a reveal is running, so two reveals never overlap.
  if (!play_ || completed_ || revealTimer_) return false;
  // A cut in progress is finished at once, so that the hint is planned on the paths as they will
  // be, not on a half-cut one.
  if (cutTimer_) {
    TimeManager::Remove(cutTimer_);
    cutTimer_ = 0;
    if (cut_) play_->CutAll(*cut_);
    cut_.reset();
  }
  const std::optional<RevealPlan> plan = play_->StartHint();
  if (!plan) return false;
  play_->TakeChanges();
  SetFrameTouchable(false);
  DrawAllGridColor();
  // The number of cells still to show, which is also the timer's tick count: target 6 with 2 shown
  // gives four steps.
  revealLeft_ = plan->target - plan->shown;
  revealTimer_ = Every(kRevealStepSec, [this] { RevealStep(); }, revealLeft_);
  return true;
}

void FillOneLineWindow::RevealStep() {
  const bool added = play_->RevealNext();
  play_->TakeChanges();
  DrawAllGridColor();
  // Ends at the planned count, or earlier when RevealNext had nothing to add.
  if (--revealLeft_ <= 0 || !added) EndHint();
}

void FillOneLineWindow::EndHint() {
  if (revealTimer_) TimeManager::Remove(revealTimer_);
  revealTimer_ = 0;
  const HintResult r = play_->FinishHint();
  play_->TakeChanges();
  DrawAllGridColor();
  // Must come before the win is handled, which makes the frame untouchable again. In the other
  // order a solved board would accept touches.
  if (!lockTimer_) SetFrameTouchable(true);
  if (r.completed) OnLevelCompletedHandle();
  CheckGuide();
}

void FillOneLineWindow::OnFreeUseTip() { OnClickHint(); }

// ---- reset, home, back, pause

void FillOneLineWindow::OnReset() {
  if (completed_) return;
  // A running reveal or cut is dropped, not completed, because OnReset replaces its result anyway.
  if (revealTimer_) TimeManager::Remove(revealTimer_);
  if (cutTimer_) TimeManager::Remove(cutTimer_);
  revealTimer_ = cutTimer_ = 0;
  cut_.reset();
  // Undoes the lock left by a dropped cut or reveal; PlayResetFadeIn then locks the frame again
  // for kResetLockSec.
  SetFrameTouchable(true);
  play_->OnReset();
  play_->TakeChanges();
  _passTimeBeforePause = 0;
  GamePlayMonitor::ResetOnce();
  DrawAllGridColor();
  PlayResetFadeIn();
  CheckGuide();
  RouletteModel::inst().AddTryCount();
}

void FillOneLineWindow::PlayResetFadeIn() {
  for (auto& [index, view] : dicColorRender) {
    if (!view->visible() || !view->chongzhi) continue;
    UIFillOneLineGrid* v = view;
    // The cell's fade-in follows when this transition ends, and only while the window is open,
    // since the callback uses the window and a plain view pointer.
    view->chongzhi->Play(WhileOpen([this, v] { RandomFadeIn(v, true); }));
  }
  LockTouchFor(kResetLockSec);
}

void FillOneLineWindow::RandomFadeIn(UIFillOneLineGrid* view, bool isReset) {
  // On opening, the cell stays hidden until its delay is over; on a reset it remains visible
  // through the wait.
  view->SetVisible(isReset);
  const float delay = platform::Random::Range(0.0f, kFadeInDelayMaxSec);
  // The view may be gone when the delay ends, so the callback holds it weakly and checks before
  // use.
  std::weak_ptr<gui::GObject> weak = view->weak_from_this();
  // The callback must erase its own timer id, which After returns only once the callback has been
  // made. The shared box is filled afterwards and read when the timer fires.
  auto id = std::make_shared<TimerId>(0);
  *id = After(delay, [this, weak, id] {
    std::erase(_lstDelayId, *id);
    auto v = std::dynamic_pointer_cast<UIFillOneLineGrid>(weak.lock());
    if (!v || v->disposed()) return;
    v->SetVisible(true);
    if (v->tFadeIn) v->tFadeIn->Play();
  });
  _lstDelayId.push_back(*id);
}

void FillOneLineWindow::onHomeClick() {
  // Closes this window too, so no member may be used after this call.
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void FillOneLineWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

void FillOneLineWindow::OnMenuOpen() {
  // Keeps the time played so far; the drag poll also stops while the menu is open.
  _passTimeBeforePause = Now() - _beginTime;
  StopCountdown();
}

void FillOneLineWindow::OnMenuClose() { StartCountdown(); }

void FillOneLineWindow::StartCountdown() {
  // Moves the start forward so that a pause does not count. Started at 100 and paused at 130, 30
  // seconds are kept; resuming at 200 puts the start at 170, again 30 seconds ago.
  _beginTime = Now() - _passTimeBeforePause;
  // Rounds up to whole seconds: 30.2 becomes 31, while exactly 30 stays 30.
  _allPassTime = std::max(0, static_cast<int>(Now() - _beginTime + 0.999f));
  // Any earlier poll is removed first, so two never run side by side.
  if (pollTimer_) TimeManager::Remove(pollTimer_);
  pollTimer_ = Every(kTouchPollSec, [this] { UpdateTouchPos(); });
}

void FillOneLineWindow::StopCountdown() {
  if (pollTimer_) TimeManager::Remove(pollTimer_);
  pollTimer_ = 0;
}

// ---- the win

void FillOneLineWindow::OnLevelCompletedHandle() {
  // Both a drag and a hint can finish the level; the win is reported once.
  if (completed_) return;
  completed_ = true;
  SetFrameTouchable(false);
  StopCountdown();
  gui::GList* list = _frmFillOneLine && _frmFillOneLine->frmPlay ? _frmFillOneLine->frmPlay->ListGrid : nullptr;
  if (list) {
    // The board swells by a tenth and returns to this scale: 0.8 grows to 0.88, then goes back to
    // 0.8.
    _currScale = list->scaleX();
    winScale_ = gui::TweenScale(list, _currScale * 1.1f, kWinScaleSec);
    std::weak_ptr<gui::GObject> weak = list->weak_from_this();
    winTimer_ = After(kWinScaleSec, [this, weak] {
      winTimer_ = 0;
      if (auto l = weak.lock(); l && !l->disposed()) winScale_ = gui::TweenScale(l.get(), _currScale, kWinScaleSec);
    });
  }
  // Reported at once, without waiting for the scale animation.
  GamePlayMonitor::CompleteGame();
}

// ---- the guide

std::string FillOneLineWindow::GuideKey() const {
  const LevelData* level = _fillOneLineModel && _fillOneLineModel->levelData ? &*_fillOneLineModel->levelData : nullptr;
  // An empty key matches no entry of GuideLevels, so no guide is shown without a level.
  if (!level) return {};
  return std::to_string(static_cast<int>(GameSltInfo::name)) + "_" + std::to_string(level->level) + "_" +
         std::to_string(level->stage);
}

Vec2 FillOneLineWindow::GuideSpotFor(int index) const {
  const UIFillOneLineGrid* cell = CellView(index);
  auto* play = _frmFillOneLine ? _frmFillOneLine->frmPlay : nullptr;
  if (!cell || !play) return {};
  // The cell sits inside the scaled list and the hand directly in the play area, so the centre
  // goes through global coordinates. Taking off the finger tip's offset puts the tip, not the
  // hand's origin, on the centre.
  const Vec2 centre = play->GlobalToLocal(cell->LocalToGlobal({cell->width() / 2, cell->height() / 2}));
  return {centre.x - kFingerTipX, centre.y - kFingerTipY};
}

// Ends the motion but keeps the hand, which CheckGuide shows again later.
void FillOneLineWindow::StopGuide() {
  _seqGuide.Kill();
  _seqGuide = {};
  if (_frmGuide && !_frmGuide->disposed()) {
    if (_frmGuide->tClick) _frmGuide->tClick->Stop();
    if (_frmGuide->tClick1) _frmGuide->tClick1->Stop();
  }
}

void FillOneLineWindow::CheckGuide() {
  const std::vector<std::string>& levels = GuideLevels();
  if (std::find(levels.begin(), levels.end(), GuideKey()) == levels.end()) return;
  auto* play = _frmFillOneLine ? _frmFillOneLine->frmPlay : nullptr;
  if (!play) return;
  // Hidden and stopped before anything else, so the hand does not stay at an old place when a
  // later check returns early.
  if (_frmGuide) _frmGuide->SetVisible(false);
  StopGuide();
  if (!_frmGuide) {
    _frmGuide = UICommonGuideFrame::CreateInstance();
    if (!_frmGuide) {
      platform::Log::Error("FillOneLine: no guide hand to show");
      return;
    }
    // The hand lies over the board, so it must let touches through to the cells.
    _frmGuide->SetTouchable(false);
    play->AddChild(_frmGuide);
  }
  // The guide follows the solution path of this one colour; a guided level without it shows no
  // hand.
  const std::vector<int32_t>* path = _fillOneLineModel->lstColorPointTip.Find(ColorType::BLACK);
  if (!path || path->empty()) return;
  std::vector<Vec2> spots;
  for (int32_t pos : *path)
    if (pos >= 0 && pos < static_cast<int>(_fillOneLineModel->lstGridPointTip.size()))
      spots.push_back(GuideSpotFor(_fillOneLineModel->lstGridPointTip[static_cast<size_t>(pos)].idx));
  if (spots.empty()) return;
  UICommonGuideFrame* finger = _frmGuide.get();
  finger->SetXY(spots.front());
  finger->SetVisible(true);
  const Vec2 first = spots.front();
  // One round sets the hand on the first cell, clicks, moves along the path and clicks again. Four
  // spots give three moves and three pauses; a single spot gives no move, only the clicks.
  tween::Sequence seq = tween::NewSequence();
  seq.AppendCallback([finger, first] {
    finger->SetXY(first);
    if (finger->tClick) finger->tClick->Play();
  });
  seq.AppendInterval(kGuidePauseSec);
  for (size_t i = 1; i < spots.size(); ++i)
    seq.Append(gui::TweenMove(finger, spots[i], kGuideMoveSec).SetEase(tween::Ease::Linear));
  seq.AppendInterval(kGuidePauseSec);
  seq.AppendCallback([finger] {
    if (finger->tClick1) finger->tClick1->Play();
  });
  seq.AppendInterval(kGuidePauseSec);
  // Repeats without end, so StopGuide has to kill it; the first callback brings the hand back to
  // the start of each round.
  seq.SetLoops(-1).SetOwner(finger);
  _seqGuide = seq;
}

void FillOneLineWindow::PlaySound(const char* path) const { SoundTool::inst().PlaySoundEffect(path); }

}  // namespace game::colorfill
