/*
 * Runs one level on screen: touches are passed to the play_ rules object, and what it answers (a
 * cut plan, a drag step, a hint result) becomes redraws, sounds and animations. Touches arrive by
 * two routes: the touch-begin event of a cell picks a path, and a repeating timer then reads the
 * finger's position and finds the nearest cell. After a step or a cut, TakeChanges yields the
 * sounds that are due and DrawAllGridColor repaints the cells, storing their shapes in the model
 * as it goes. OnInit has to set up the level before the list is filled, since the cell renderer
 * reads it.
 */
#include "modes/colorfill/colorfill_window.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "framework/core/message.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/lobby_utils.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "platform/core/log.h"
#include "platform/core/application.h"
#include "platform/gui/events.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtween.h"
#include "platform/gui/transition.h"
#include "progress/roulette_model.h"

namespace game::colorfill {
namespace {

std::string Url(const std::string& item) { return "ui://ColorFill/" + item; }

platform::Color Rgb(uint32_t rgb) { return platform::Color::Rgb(rgb); }

// Function-local static, so the generator is seeded once on first use and later calls go on with
// the same sequence.
std::mt19937& Rng() {
  static std::mt19937 rng(std::random_device{}());
  return rng;
}

}  // namespace

ColorFillWindow::ColorFillWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

float ColorFillWindow::Now() const { return static_cast<float>(platform::Time::time()); }

// SetUpLevel comes before InitColorList because the list takes its size and cells from the level.
// If the content has another type, the error is logged and the view pointers stay null, which is
// why the methods below test them before use.
void ColorFillWindow::OnInit() {
  WindowExtend::OnInit();
  _colorFillModel = &ColorFillModel::inst();
  play_ = std::make_unique<ColorFillPlay>(*_colorFillModel);
  _frmColorFill = dynamic_cast<UIColorFillFrame*>(contentPane());
  if (!_frmColorFill) {
    platform::Log::Error("ColorFillWindow: its content is not a UIColorFillFrame");
    return;
  }
  _playFrame = _frmColorFill->frmPlay;
  _uiBottomAreaFrame = _frmColorFill->bottomAreaFrame;
  list_ = _playFrame ? _playFrame->ListGrid : nullptr;

  play_->SetUpLevel();
  InitColorList();
  // Has to be set before StartCountdown, which calls SelectBlinkPoint: with the initial 0, the
  // idle time would be counted from the start of the clock and a head could blink at once.
  _lastBlinkTime = Now();
  InitControl();
  _passTimeBeforePause = 0;
  GamePlayMonitor::GameStart();
  CheckGuide();
  StartCountdown();
  // 0.8 s outlasts the longest random wait of 0.5 s before a cell begins its fade-in.
  LockTouch(kOpenLockSec);
}

void ColorFillWindow::OnShown() {
  WindowExtend::OnShown();
  if (_frmColorFill && _frmColorFill->frmTopArea) _frmColorFill->frmTopArea->SetVisible(true);
  if (_uiBottomAreaFrame) _uiBottomAreaFrame->SetVisible(true);
  Message::Send(MsgType::GAME_START);
}

// Renderer, layout and size are set before the item count, as setting the count is what makes the
// list ask the renderer for its cells.
void ColorFillWindow::InitColorList() {
  if (!list_ || !_colorFillModel->levelData) return;
  const LevelData& level = *_colorFillModel->levelData;
  list_->itemRenderer = [this](int index, gui::GObject* obj) { RenderColorGrid(index, obj); };
  list_->SetLayout(gui::ListLayoutType::FlowHorizontal);
  list_->SetLineCount(level.maxRow);
  list_->SetColumnCount(level.maxCol);
  list_->SetLineGap(0);
  list_->SetColumnGap(0);
  const float width = kCellSize * static_cast<float>(level.maxCol);
  const float height = kCellSize * static_cast<float>(level.maxRow);
  list_->SetSize(width, height);
  // The board shrinks to fit 560 by 700 but is never drawn above 0.8. At 1000 by 1000 the three
  // values are 0.56, 0.7 and 0.8, so 0.56 wins; at 500 by 500 they are 1.12, 1.4 and 0.8, so it
  // gets 0.8. The max with 1 keeps a zero size from dividing by zero.
  const float scale = std::min({560.0f / std::max(width, 1.0f), 700.0f / std::max(height, 1.0f), 0.8f});
  _colorFillModel->listScale = scale;
  list_->SetScale(scale, scale);
  list_->SetNumItems(level.cellCount());
  list_->EnsureBoundsCorrect();
}

void ColorFillWindow::InitControl() {
  if (_frmColorFill) {
    // The touch id is kept because UpdateTouchPos later asks for the position of that very finger.
    // The tokens let HandleDispose take both handlers off again.
    frameBeginToken_ = _frmColorFill->onTouchBegin.Add([this](gui::EventContext& c) { OnTouchBegin(c.touchId()); });
    frameEndToken_ = _frmColorFill->onTouchEnd.Add([this] { OnTouchEnd(); });
  }
  if (_uiBottomAreaFrame) {
    buttons_.Add(_uiBottomAreaFrame->btnReset, [this] { OnReset(); });
    buttons_.Add(_uiBottomAreaFrame->btnHome, [this] { onHomeClick(); });
    // The link receives OnClickHint's result, so it learns whether a hint was really given.
    hint_.Direct(_uiBottomAreaFrame->comAdTips, [this] { return OnClickHint(); });
  }
  Listen<ColorFillWindow>(MsgType::FREE_USE_TIP, &ColorFillWindow::OnFreeUseTip);
  Listen<ColorFillWindow>(MsgType::MENU_OPEN, &ColorFillWindow::OnMenuOpen);
  Listen<ColorFillWindow>(MsgType::MENU_CLOSE, &ColorFillWindow::OnMenuClose);
  Listen<ColorFillWindow>(MsgType::BACK_MENU_CLICK, &ColorFillWindow::OnBackMenuClick);
}

// The order matters: completing a cut still draws, so StopCut needs the rules, the model and
// dicColorRender, and must run before they are cleared or the pointers nulled. The base class
// comes last.
void ColorFillWindow::HandleDispose() {
  // Tweens first (a cut completes, so the board is left whole), then what the window
  // added to views that may outlive it.
  StopCut();
  scaleTween_.Kill();
  StopCurrGuide();
  for (TimerId id : _lstDelayId) TimeManager::Remove(id);
  _lstDelayId.clear();
  for (TimerId id : blinkTimers_) TimeManager::Remove(id);
  blinkTimers_.clear();
  StopCountdown();
  if (_frmColorFill) {
    if (frameBeginToken_) _frmColorFill->onTouchBegin.Remove(frameBeginToken_);
    if (frameEndToken_) _frmColorFill->onTouchEnd.Remove(frameEndToken_);
  }
  frameBeginToken_ = frameEndToken_ = 0;
  if (list_) list_->itemRenderer = nullptr;
  buttons_.Clear();
  hint_.Unlink();
  dicColorRender.clear();
  if (play_) play_->_waitContinueHintColor.clear();
  _frmColorFill = nullptr;
  _playFrame = nullptr;
  _uiBottomAreaFrame = nullptr;
  list_ = nullptr;
  WindowExtend::HandleDispose();
}

// ---- drawing

UIColorGridRender* ColorFillWindow::CellView(int index) const {
  // Uses find, since operator[] would add a null entry for an unknown index and RenderColorGrid
  // takes an existing entry as a cell already set up.
  auto it = dicColorRender.find(index);
  return it == dicColorRender.end() ? nullptr : it->second;
}

// The centre is taken in the cell's own coordinates and then converted, so the scale of the list
// is included. An index without a view gives a default Vec2.
platform::Vec2 ColorFillWindow::CellCentreOnStage(int index) const {
  UIColorGridRender* v = CellView(index);
  if (!v) return {};
  return v->LocalToGlobal({v->width() / 2, v->height() / 2});
}

// Sets a cell up once: a second call for the same index returns at once, so its touch handler and
// fade-in are not added twice. The view is recorded before the test for locked cells, so CellView
// finds their hidden views as well.
void ColorFillWindow::RenderColorGrid(int index, gui::GObject* obj) {
  auto* view = dynamic_cast<UIColorGridRender*>(obj);
  if (!view || dicColorRender.count(index)) return;
  dicColorRender[index] = view;
  const PointStruct* point = _colorFillModel->GetPointStruct(index);
  if (!point || play_->IsLock(index)) {
    view->SetTouchable(false);
    view->SetVisible(false);
    return;
  }
  SetGridColor(view, *point);
  SetGridTip(view, *point);
  SetRotation(view, *point);
  // The cell goes with the window's content, and its handler with it.
  view->onTouchBegin.Add([this, index] { OnGridTouchBegin(index); });
  RandomFadeIn(view, false);
}

// Paints the cell and also writes the shape it worked out into lstGridPoint, so drawing changes
// the model. A cell without colour gets START and the tool is not asked.
void ColorFillWindow::SetGridColor(UIColorGridRender* view, const PointStruct& point) {
  const ColorFillTool& tool = play_->tool();
  const bool empty = point.colorType == ColorType::NONE;
  const ShapeType shape = empty ? ShapeType::START : tool.GetShapeType(point.idx);
  _colorFillModel->lstGridPoint[point.idx].shapeType = shape;
  if (view->colorLoader && view->colorLoader->imgColor) {
    view->colorLoader->imgColor->SetURL(
        Url(ColorFillTool::GetGridColorResName(point.colorType, shape, play_->IsLock(point.idx))));
    view->colorLoader->SetVisible(true);
  }
  gui::GTextField* label = view->lblCount;
  if (!label) return;
  const bool number = play_->IsLimitNumGrid(point.idx);
  // The ends of a path show the colour's remaining length. On an arrow cell the label is hidden,
  // leaving the arrow visible, unless the cell is a number cell too.
  if (shape == ShapeType::INIT || shape == ShapeType::END) {
    label->SetText(std::to_string(tool.GetColorRemainLength(point.colorType)));
    label->SetColor(Rgb(number ? ColorFillTool::kPlainTextColor : ColorFillTool::GetTextColor(point.colorType)));
    label->SetVisible(number || !play_->IsArrowGrid(point.idx));
  } else {
    label->SetVisible(number);
  }
  // A number cell shows its label in every shape, but at a quarter of the opacity.
  label->SetAlpha(number ? 0.25f : 1.0f);
}

// The first match wins in the order key, lock, arrow, number. A number cell uses the label, so its
// icon stays hidden, as it does on a plain cell.
void ColorFillWindow::SetGridTip(UIColorGridRender* view, const PointStruct& point) {
  gui::GLoader* icon = view->icon_state;
  if (!icon) return;
  // Starts from 0 so that only the arrow branch leaves the icon turned.
  icon->SetRotation(0);
  const int index = point.idx;
  const bool coloured = point.colorType != ColorType::NONE;
  bool visible = false;
  if (play_->IsKeyGrid(index)) {
    icon->SetURL(Url(coloured ? "icon_key2" : "icon_key1"));
    visible = point.shapeType != ShapeType::END;
  } else if (play_->IsLockGrid(index)) {
    // IsOpenLock takes no index, so the lock cells of a board change their look together. A
    // coloured cell with the lock still closed shows icon_lock2; an uncoloured one with it open
    // shows jies-zt1.
    const bool open = play_->IsOpenLock();
    icon->SetURL(Url(coloured ? (open ? "jies-zt2" : "icon_lock2") : (open ? "jies-zt1" : "icon_lock1")));
    visible = true;
  } else if (play_->IsArrowGrid(index)) {
    auto it = _colorFillModel->lstArrow.find(index);
    if (it != _colorFillModel->lstArrow.end()) {
      icon->SetURL(Url(ColorFillTool::GetArrowUrlName(it->second.dir) + (coloured ? "2" : "1")));
      icon->SetRotation(ColorFillTool::GetArrowIconRotation(it->second.dir));
      visible = true;
    }
  } else if (play_->IsLimitNumGrid(index) && view->lblCount) {
    // Runs after SetGridColor and replaces the remaining length that may just have been written
    // there, so a number cell shows its limit.
    view->lblCount->SetText(std::to_string(play_->tool().GetGridLimitNum(index)));
    view->lblCount->SetColor(Rgb(ColorFillTool::kPlainTextColor));
    view->lblCount->SetVisible(true);
  }
  icon->SetVisible(visible);
}

// Turns the colour picture and not the cell view itself. The setters run only when a value
// differs, because a redraw comes here for the whole board after every drag step.
void ColorFillWindow::SetRotation(UIColorGridRender* view, const PointStruct& point) {
  if (!view->colorLoader) return;
  const SpriteOrientation o = play_->tool().GetOrientation(point.idx);
  if (view->colorLoader->rotation() != o.rotation) view->colorLoader->SetRotation(o.rotation);
  if (view->colorLoader->scaleY() != o.scaleY) view->colorLoader->SetScale(1.0f, o.scaleY);
}

void ColorFillWindow::DrawAllGridColor() {
  for (const PointStruct& point : _colorFillModel->lstGridPoint) {
    if (play_->IsLock(point.idx)) continue;
    UIColorGridRender* view = CellView(point.idx);
    if (!view) continue;
    if (point.colorType != ColorType::NONE) {
      // A fade-in stopped halfway would leave the cell faint or small, so alpha and scale are set
      // to full right after it.
      if (view->tFadeIn) view->tFadeIn->Stop();
      view->SetAlpha(1);
      view->SetScale(1, 1);
    }
    SetGridColor(view, point);
    // SetGridColor has to come first: it stores the shape in lstGridPoint, and SetGridTip reads it
    // there to hide a key icon on an END cell.
    SetGridTip(view, _colorFillModel->lstGridPoint[point.idx]);
    SetRotation(view, _colorFillModel->lstGridPoint[point.idx]);
  }
}

// ---- touch

void ColorFillWindow::OnTouchBegin(int touchId) {
  touchId_ = touchId;
  play_->OnTouchBegin();
}

void ColorFillWindow::OnTouchEnd() {
  play_->OnTouchEnd();
  // Despite its name this also marks the last touch: SelectBlinkPoint waits 3 s from here.
  _lastBlinkTime = Now();
}

// Taken once, on the first cell touch, and then kept, as centresBuilt_ is not set back. Code that
// moves or rescales the board during play has to build the centres again, or drags would look up
// cells at their old places.
void ColorFillWindow::CreateColorPosList() {
  std::vector<CellCentre> centres(static_cast<size_t>(_colorFillModel->cellCount()));
  for (const auto& [index, view] : dicColorRender) {
    if (index < 0 || index >= static_cast<int>(centres.size())) continue;
    const platform::Vec2 c = view->LocalToGlobal({view->width() / 2, view->height() / 2});
    centres[static_cast<size_t>(index)] = {c.x, c.y};
  }
  play_->SetCellCentres(std::move(centres));
  centresBuilt_ = true;
}

void ColorFillWindow::OnGridTouchBegin(int index) {
  if (!centresBuilt_) CreateColorPosList();
  _lastBlinkTime = Now();
  // The frame's own touch-begin comes after the cell's: the drag starts from here.
  play_->OnTouchBegin();
  // The rules have been told of the touch, but a running cut keeps the board, so no path is picked
  // until it ends.
  if (cutting()) return;
  const std::optional<CutPlan> plan = play_->OnGridTouchBegin(index);
  if (!plan) return;
  TweenClearColorPoint(*plan);
  Shake4Snake(plan->color);
}

// Called from pollTimer_, so a drag advances with the finger's position at each tick and stands
// still once StopCountdown has removed the timer.
void ColorFillWindow::UpdateTouchPos() {
  // A running cut owns the board: its steps would fight the finger's.
  if (cutting() || play_->_touchState != TouchState::TouchBegin || play_->_selectGridPoint < 0 || !centresBuilt_)
    return;
  const platform::Vec2 p = gui::InputRouter::inst().touchPosition(touchId_);
  const int cell = play_->GetNearestGrid(p.x, p.y);
  if (cell >= 0) OnGridTouchOver(cell, p.x, p.y);
}

void ColorFillWindow::OnGridTouchOver(int gridIndex, float touchScreenX, float touchScreenY) {
  _lastBlinkTime = Now();
  const DragResult r = play_->OnGridTouchOver(gridIndex, touchScreenX, touchScreenY);
  if (r.countTry) RouletteModel::inst().AddTryCount();
  if (r.cutBack) TweenClearColorPoint(*r.cutBack);
  // Sounds, redraw and guide follow only a real step, and a win is looked for only here. The cut
  // back above is tested separately, since it may come without a step.
  if (r.step >= 1) {
    PlayChangeSounds(play_->TakeChanges());
    DrawAllGridColor();
    SoundTool::inst().PlaySoundEffect(kMoveSound);
    if (const PointStruct* head = _colorFillModel->GetPointStruct(play_->_selectGridPoint)) CancleShake(head->colorType);
    CheckGuide();
    if (r.completed) OnLevelCompletedHandle();
  }
}

void ColorFillWindow::PlayChangeSounds(const PlayChanges& changes) {
  for (int i = 0; i < changes.clearSounds; ++i) SoundTool::inst().PlaySoundEffect(kClearSound);
}

// ---- cutting back

void ColorFillWindow::TweenClearColorPoint(const CutPlan& plan) {
  // An earlier cut is completed first, so two tweens never work on the board together. The redraw
  // then shows what the rules have already changed.
  StopCut();
  PlayChangeSounds(play_->TakeChanges());
  DrawAllGridColor();
  if (plan.from <= plan.to) return;  // the head itself: nothing to cut
  if (_frmColorFill) _frmColorFill->SetTouchable(false);
  // The setter's captures are const, so the last value handled lives behind a shared pointer and
  // survives from call to call.
  auto last = std::make_shared<int>(plan.from);
  // One path position every 0.03 s at even speed: a cut from 7 to 3 takes 4 * 0.03 = 0.12 s.
  cutTween_ = tween::To<int>([from = plan.from] { return from; },
                             [this, plan, last](int value) {
                               // A frame may repeat a value or skip some. Starting from 7, a call
                               // with 5 fades cells 7 and 6 and cuts to 5; a second call with 5
                               // does nothing.
                               if (value >= *last) return;
                               const auto* path = _colorFillModel->lstColorPoint.Find(plan.color);
                               if (path) {
                                 // Limited to the path's present end, so a path that has become
                                 // shorter is not read past its last cell. An empty path gives -1
                                 // and the loop does not run.
                                 const int top = std::min(*last, static_cast<int>(path->size()) - 1);
                                 for (int k = top; k > value; --k)
                                   if (UIColorGridRender* v = CellView((*path)[static_cast<size_t>(k)]); v && v->tFadeIn)
                                     v->tFadeIn->Play();
                               }
                               // Comes after the fade-ins, which need the path while it still
                               // lists the cells being removed.
                               play_->CutTo(plan, value);
                               PlayChangeSounds(play_->TakeChanges());
                               DrawAllGridColor();
                               *last = value;
                             },
                             plan.to, static_cast<float>(plan.from - plan.to) * kCutStepSec)
                  .SetEase(tween::Ease::Linear)
                  .SetOwner(this)
                  .OnComplete([this] {
                    // After a win the frame stays locked, even if the cut ends later.
                    if (_frmColorFill && !_isComplete) _frmColorFill->SetTouchable(true);
                  });
}

// Killing with true completes the cut, so the board is not left half cut. Hints, resets and new
// cuts call this before they change anything.
void ColorFillWindow::StopCut() {
  if (cutting()) cutTween_.Kill(true);
  cutTween_ = {};
}

void ColorFillWindow::Shake4Snake(ColorType colorType) {
  // Uncoloured cells carry NONE too, so without this test the empty part of the board would shake.
  if (colorType == ColorType::NONE) return;
  for (const PointStruct& p : _colorFillModel->lstGridPoint)
    if (p.colorType == colorType && !play_->IsLock(p.idx))
      if (UIColorGridRender* v = CellView(p.idx); v && v->zhengdong) v->zhengdong->Play();
}

void ColorFillWindow::CancleShake(ColorType colorType) {
  if (colorType == ColorType::NONE) return;
  for (const PointStruct& p : _colorFillModel->lstGridPoint) {
    if (p.colorType != colorType || play_->IsLock(p.idx)) continue;
    UIColorGridRender* v = CellView(p.idx);
    // Only cells still shaking are stopped; the fade-ins of the others go on.
    if (!v || !v->zhengdong || !v->zhengdong->playing()) continue;
    v->zhengdong->Stop();
    if (v->tFadeIn) v->tFadeIn->Stop();
  }
}

// ---- the win

void ColorFillWindow::OnLevelCompletedHandle() {
  // A second call does nothing, so the win is reported once.
  if (_isComplete) return;
  _isComplete = true;
  GamePlayMonitor::CompleteGame();
  _colorFillModel->isCanTouch = false;
  if (_frmColorFill) _frmColorFill->SetTouchable(false);
  StopCountdown();
  StopCurrGuide();
  if (list_) {
    _currScale = list_->scaleX();
    scaleTween_.Kill();
    // A list at 0.8 grows to 0.88 in 0.3 s and then returns in another 0.3 s. The scale is stored
    // beforehand, because by the time the timer fires the list has its enlarged size.
    scaleTween_ = gui::TweenScale(list_, _currScale * 1.1f, 0.3f);
    shakeEndTimer_ = After(0.3f, [this] {
      shakeEndTimer_ = 0;
      if (!list_) return;
      scaleTween_.Kill();
      scaleTween_ = gui::TweenScale(list_, _currScale, 0.3f);
    });
  }
  AllColorBlink();
}

// ---- blinking heads

void ColorFillWindow::AllColorBlink() {
  StopBlink();
  for (int32_t head : play_->BlinkHeads()) StartBlink(head);
}

void ColorFillWindow::SelectBlinkPoint() {
  // Asked when the play timer starts. Just after opening, the idle time is about 0 and nothing
  // blinks; after a menu closes with no touch for 3 s, a head may blink.
  if (Now() - _lastBlinkTime < kIdleBlinkSec) return;
  const int head = play_->SelectBlinkPoint();
  if (head >= 0) StartBlink(head);
}

void ColorFillWindow::StartBlink(int32_t point) {
  const PointStruct* p = _colorFillModel->GetPointStruct(point);
  // A cell with a next point is not the head of its path and does not blink.
  if (!p || p->nextPoint >= 0) return;
  _effectCount = 0;
  _lstBlinkPoints.push_back(point);
  blinkTimers_.push_back(Every(kBlinkSec, [this] { OnBlinkHandler(); }));
}

void ColorFillWindow::OnBlinkHandler() {
  const int before = _effectCount++;
  // Calls one to six draw a frame; the seventh finds 6 here and ends the blink.
  if (before >= 6) {
    StopBlink();
    return;
  }
  const int n = _effectCount;
  // Counts 1 to 6 give frames 1, 2, 3, 3, 2, 1, so the glow rises and falls.
  const int frame = n <= 3 ? n : (n == 4 ? 3 : (n == 5 ? 2 : 1));
  for (int32_t point : _lstBlinkPoints) {
    const PointStruct* p = _colorFillModel->GetPointStruct(point);
    UIColorGridRender* v = CellView(point);
    if (!p || !v || !v->icon_effect) continue;
    v->icon_effect->SetURL(Url(ColorFillTool::GetColorEffectName(p->colorType, frame)));
    v->icon_effect->SetVisible(true);
  }
}

// The list of points is cleared last, as it is needed to find the effects to hide.
void ColorFillWindow::StopBlink() {
  for (TimerId id : blinkTimers_) TimeManager::Remove(id);
  blinkTimers_.clear();
  _lastBlinkTime = Now();
  _effectCount = 0;
  for (int32_t point : _lstBlinkPoints) {
    UIColorGridRender* v = CellView(point);
    if (v && v->icon_effect) v->icon_effect->SetVisible(false);
  }
  _lstBlinkPoints.clear();
}

// ---- hints, reset, guide

bool ColorFillWindow::OnClickHint() {
  if (!play_ || _isComplete) return false;
  // The cut is completed first, so the hint is worked out on a settled board.
  StopCut();
  const HintResult r = play_->OnClickHint();
  if (!r.given) return false;
  PlayChangeSounds(play_->TakeChanges());
  // Has to come before the win is handled, which locks the frame again.
  if (_frmColorFill) _frmColorFill->SetTouchable(true);
  DrawAllGridColor();
  if (r.completed) OnLevelCompletedHandle();
  CheckGuide();
  return true;
}

void ColorFillWindow::OnFreeUseTip() { OnClickHint(); }

void ColorFillWindow::OnReset() {
  if (_isComplete) return;
  StopCut();
  // The changes are taken and dropped, so the cells cleared here make no sound now and do not add
  // sounds to the next step.
  play_->OnReset();
  (void)play_->TakeChanges();
  _passTimeBeforePause = 0;
  GamePlayMonitor::ResetOnce();
  DrawAllGridColor();
  PlayResetFadeIn();
  CheckGuide();
  RouletteModel::inst().AddTryCount();
}

void ColorFillWindow::PlayResetFadeIn() {
  for (const auto& [index, view] : dicColorRender) {
    // Hidden views, such as those of locked cells, are skipped, since the fade-in afterwards would
    // make them visible.
    if (!view->visible() || !view->chongzhi) continue;
    UIColorGridRender* v = view;
    view->chongzhi->Play(WhileOpen([this, v] { RandomFadeIn(v, true); }));
  }
  LockTouch(kResetLockSec);
}

// On a reset the cell stays visible while it waits; on opening it is hidden until its delay of up
// to 0.5 s is over.
void ColorFillWindow::RandomFadeIn(UIColorGridRender* grid, bool isReset) {
  grid->SetVisible(isReset);
  std::uniform_real_distribution<float> delay(0.0f, kFadeInDelayMaxSec);
  // The callback needs its own timer id to drop it from _lstDelayId, but After returns the id only
  // once the callback exists, so both share it through a pointer.
  auto id = std::make_shared<TimerId>(0);
  *id = After(delay(Rng()), [this, grid, id] {
    std::erase(_lstDelayId, *id);
    grid->SetVisible(true);
    if (grid->tFadeIn) grid->tFadeIn->Play();
  });
  _lstDelayId.push_back(*id);
}

// The old guide stops before a new one starts, as guide_ holds one transition at a time. Play with
// -1 repeats until StopCurrGuide.
void ColorFillWindow::CheckGuide() {
  const GuideChange g = play_->CheckGuide();
  if (g.stopCurrent) StopCurrGuide();
  if (!g.start || !_playFrame) return;
  guide_ = _playFrame->Guide(g.translation);
  if (guide_) guide_->Play(-1, 0);
}

void ColorFillWindow::StopCurrGuide() {
  if (guide_) guide_->Stop();
  guide_ = nullptr;
}

// ---- the play timer, menus and the way out

void ColorFillWindow::StartCountdown() {
  // Moves the start back by the time already played. Opened at 100 and paused at 130, the level
  // has 30 s behind it; resumed at 150 it gets a start of 120, and the pause is not counted.
  _beginTime = Now() - _passTimeBeforePause;
  // Rounds up to whole seconds: 30.2 gives 31, while exactly 30 stays 30.
  _allPassTime = std::max(0, static_cast<int>(Now() - _beginTime + 0.999f));
  SelectBlinkPoint();
  if (!pollTimer_) pollTimer_ = Every(kTouchPollSec, [this] { UpdateTouchPos(); });
}

void ColorFillWindow::StopCountdown() {
  if (pollTimer_) TimeManager::Remove(pollTimer_);
  pollTimer_ = 0;
}

void ColorFillWindow::OnMenuOpen() {
  _passTimeBeforePause = Now() - _beginTime;
  StopCountdown();
}

void ColorFillWindow::OnMenuClose() {
  // After a win the timer and its touch poll stay off.
  if (!_isComplete) StartCountdown();
}

void ColorFillWindow::LockTouch(float seconds) {
  if (!_frmColorFill) return;
  _frmColorFill->SetTouchable(false);
  // A new lock replaces the timer of an earlier one, so the frame is not released before the newer
  // time is over.
  if (unlockTimer_) TimeManager::Remove(unlockTimer_);
  unlockTimer_ = After(seconds, [this] {
    unlockTimer_ = 0;
    // If a cut is still running, touch stays off here and the cut's own completion turns it on.
    if (_frmColorFill && !_isComplete && !cutting()) _frmColorFill->SetTouchable(true);
  });
}

void ColorFillWindow::onHomeClick() {
  WindowManager::Close(WindowId::COLORFILL_MAIN);
  LobbyUtils::GoToLobby();
}

void ColorFillWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

}  // namespace game::colorfill
