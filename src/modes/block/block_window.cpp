/*
 * Runs the Block play window: it builds the board, the tray pieces and their shadows from the
 * level in BlockModel, and turns touches into placements. The rules and the placed state belong to
 * the model, asked through BlockModelProxy; the window keeps the views and the snapped cell. A
 * drag selects a piece on touch begin, refreshes _targetPos on each move, and places the piece or
 * sends it back on touch end. Hints and the guide use the same placing and tray methods.
 * BlockRectWindow supplies the cell geometry, while BlockHexesWindow logs an error and closes.
 */
#include "modes/block/block_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "framework/core/message.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/lobby_utils.h"
#include "modes/block/rules/block_defs.h"
#include "modes/block/rules/block_level.h"
#include "modes/block/rules/block_model.h"
#include "modes/block/views/block_views.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtween.h"
#include "platform/gui/transition.h"
#include "playkit/screen_offset.h"
#include "progress/roulette_model.h"
#include "ui/Common/common_views.h"

namespace game::block {
namespace {

using platform::Vec2;

constexpr Vec2 kNowhere{-1, -1};

// A position with either coordinate at -1 counts as no cell.
bool Found(Vec2 p) { return p.x != -1 && p.y != -1; }

}  // namespace

BlockWindow::BlockWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

UIBlockShapeFrame* BlockWindow::ShapeView(int index) const {
  return index >= 0 && index < static_cast<int>(_lstShapeFrame.size()) ? _lstShapeFrame[static_cast<size_t>(index)]
                                                                        : nullptr;
}

gui::GComponent* BlockWindow::ShapeShadowView(int index) const {
  return index >= 0 && index < static_cast<int>(_lstShapeShadowFrame.size())
             ? _lstShapeShadowFrame[static_cast<size_t>(index)].get()
             : nullptr;
}

// Goes by the pieces of the whole level, not by those still in the tray, so the scale stays the
// same while pieces are placed.
float BlockWindow::TrayScale() const {
  const int count = _levelData ? static_cast<int>(_levelData->lstShape.size()) : 0;
  return count <= BlockDefine::ONE_LINE_MAX_SHAPE_COUNT ? BlockDefine::UNPLACE_SHAPE_SCALE_ONE_LINE
                                                        : BlockDefine::UNPLACE_SHAPE_SCALE_TWO_LINE;
}

Vec2 BlockWindow::CellOnStage(int column, int line) {
  return _frmPlay ? _frmPlay->LocalToGlobal(CellInFrame(column, line)) : Vec2{};
}

// ---- opening and closing

void BlockWindow::OnInit() {
  WindowExtend::OnInit();
  _frmBlock = dynamic_cast<UIBlockFrame*>(contentPane());
  // InitView and the board code use these children without a check, so an incomplete frame has to
  // stop here.
  if (!_frmBlock || !_frmBlock->frmPlay || !_frmBlock->frmPlay->gpMapArea || !_frmBlock->frmPlay->frmShapesLayer ||
      !_frmBlock->frmPlay->frmNotPlacedPos) {
    platform::Log::Error("BlockWindow: its content is not a whole UIBlockFrame");
    _frmBlock = nullptr;
    return;
  }
  InitModel();
  // Leaving before built_ is set keeps the touch, tip, reset and guide handlers inactive.
  if (!_levelData || _levelData->lstShape.empty() || _levelData->mapWidth <= 0 || _levelData->mapHeight <= 0) {
    platform::Log::Error("BlockWindow: no level to show");
    return;
  }
  // CheckGuide needs this flag as well as the finished views, so the flag is set here and the
  // guide comes last.
  built_ = true;
  InitView();
  InitControl();
  GamePlayMonitor::GameStart();
  CheckGuide();
}

// The handlers go first, while the views they hang on still exist, and the model pointers last.
// DisposeView and DisposeModel check for null, so a window whose OnInit stopped early can pass
// through too.
void BlockWindow::HandleDispose() {
  DisposeControl();
  DisposeView();
  DisposeModel();
  WindowExtend::HandleDispose();
}

void BlockWindow::InitModel() {
  _modelBlock = &BlockModel::inst();
  _proxyBlockModel = &BlockModelProxy::inst();
  // Points into the shared model rather than at a copy, so it shows whatever level the model
  // holds.
  _levelData = &_modelBlock->levelData;
}

void BlockWindow::DisposeModel() {
  // The model outlives the window. An index left set would make OnShapeTouchBegin turn touches
  // away.
  if (_modelBlock) _modelBlock->selectShapeIndex = -1;
  _modelBlock = nullptr;
  _proxyBlockModel = nullptr;
  _levelData = nullptr;
}

void BlockWindow::InitView() {
  _frmPlay = _frmBlock->frmPlay;
  _frmTop = _frmBlock->frmTop;
  _frmBottom = _frmBlock->frmBottom;
  const int count = static_cast<int>(_levelData->lstShape.size());
  // The page is named after the piece count. It is chosen before SetShapeUnplace reads the slot
  // positions.
  if (gui::Controller* c = _frmPlay->frmNotPlacedPos->ctrlShapeCount) c->SetSelectedPage(std::to_string(count));
  // Cells of the drag shadow are reused between pieces: GenerateShapeShadowFrame stores the spare
  // ones and takes them back later.
  _blockGridShadowFramePool = std::make_unique<ObjPool<std::shared_ptr<UIBlockGridShadowFrame>>>(
      [] { return UIBlockGridShadowFrame::CreateInstance(); },
      [](std::shared_ptr<UIBlockGridShadowFrame>& cell) { cell->SetVisible(true); });
  _lstMapGrid = CreateMap();
  gui::GComponent* layer = _frmPlay->frmShapesLayer;
  _frmShapeShadow = gui::GObject::Create<gui::GComponent>();
  _frmShapeShadow->SetTouchable(false);
  _frmShapeShadow->SetVisible(false);
  // Inserted at the layer's own index, so the shadow lies just under the pieces.
  _frmPlay->AddChildAt(_frmShapeShadow, _frmPlay->GetChildIndex(layer));
  CreateAllShape(_lstShapeShadowFrame);
  // Needs the area CreateMap has recorded, and must come before the tray is filled: it may move
  // the tray, from which SetShapeUnplace takes its targets.
  FitBoard();
  for (int i = 0; i < count; ++i) SetShapeUnplace(i, false);
  // Only the frame moves. Board, tray and pieces hold positions local to it and need no change.
  _frmPlay->SetY(_frmPlay->y() - (playkit::ScreenOffsetY() + 5));
}

void BlockWindow::FitBoard() {
  // The shipped boards fit the area the package gives them. A larger one (the reader takes
  // sides up to 64) keeps to the area's top, pushes the tray below it, and the whole play
  // frame shrinks to the room the package gave it, rather than run off the screen.
  gui::GGraph* area = _frmPlay->gpMapArea;
  UINotPlacedPosFrame* tray = _frmPlay->frmNotPlacedPos;
  const Vec2 board = area->size();
  // A board no larger than the designed area leaves everything as built.
  if (board.x <= designedMapArea_.w && board.y <= designedMapArea_.h) return;
  constexpr float kMargin = 16;
  const Vec2 room = _frmPlay->size();
  if (board.y > designedMapArea_.h) {
    // CreateMap centred the board, so a taller one starts above the designed top. With an area at
    // y 100, 400 high, and a board 600 high, the board starts at y 0 and the shift is 100.
    const float shift = designedMapArea_.y - area->y();
    area->SetY(designedMapArea_.y);
    // Cells and backgrounds are children of the play frame, not of the area, so they do not follow
    // it and each is shifted. The backgrounds are in no list and are found by their type.
    for (gui::GComponent* cell : _lstMapGrid) cell->SetY(cell->y() + shift);
    for (int i = 0; i < _frmPlay->numChildren(); ++i)
      if (auto* bg = dynamic_cast<UIBlockMapGridBgFrame*>(_frmPlay->GetChildAt(i))) bg->SetY(bg->y() + shift);
    // The tray moves down or not at all: max keeps its place when the board ends above it.
    tray->SetY(std::max(tray->y(), area->y() + board.y + kMargin));
  }
  // Left and right span the room, widened where the board with its margin sticks out.
  const float left = std::min(0.0f, area->x() - kMargin);
  const float right = std::max(room.x, area->x() + board.x + kMargin);
  const float height = tray->y() + tray->height();
  // In a room 700 wide, a board from -50 to 750 gives left -66, right 766 and a width factor of
  // 700 / 832, about 0.84. The smallest factor wins, and the 1 keeps the frame from growing.
  const float scale = std::min({1.0f, room.x / (right - left), room.y / height});
  _frmPlay->SetScale(scale, scale);
  // Takes off the scaled left edge and adds half the spare width, which centres the span in the
  // room. In the example above no width is spare, so the frame moves right by about 56.
  _frmPlay->SetX(std::round(_frmPlay->x() - left * scale + (room.x - (right - left) * scale) * 0.5f));
}

void BlockWindow::DisposeView() {
  // Tweens and sequences work on raw view pointers, so they are killed before the views are
  // released.
  StopGuide();
  if (_seqGuideFlashing) _seqGuideFlashing.Kill();
  _seqGuideFlashing = {};
  if (_currShapeMoveTweener) _currShapeMoveTweener.Kill();
  _currShapeMoveTweener = {};
  for (UIBlockShapeFrame* v : _lstShapeFrame) tween::Tweens::Kill(v);
  if (_frmGuide) tween::Tweens::Kill(_frmGuide.get());
  if (_frmShapeShadow) tween::Tweens::Kill(_frmShapeShadow.get());
  // The window can close while TakeFinishPicture still waits, with painting mode on.
  if (_frmPlay && _frmPlay->frmShapesLayer) _frmPlay->frmShapesLayer->SetPaintingMode(false);
  if (_blockGridShadowFramePool) {
    // Stored cells were removed from the shadow, so no parent disposes them; it is done here
    // before the pool is dropped.
    for (const auto& cell : _blockGridShadowFramePool->GetAll()) cell->Dispose();
    _blockGridShadowFramePool->Clear();
  }
  _blockGridShadowFramePool.reset();
  _shadowCells.clear();
  _lstMapGrid.clear();
  _lstShapeFrame.clear();
  _lstShapeShadowFrame.clear();
  _frmShapeShadow.reset();
  _frmGuide.reset();
  _texShapes.reset();
  _frmPlay = nullptr;
  _frmTop = nullptr;
  _frmBottom = nullptr;
  _frmBlock = nullptr;
}

void BlockWindow::InitControl() {
  // Pieces and slots share the same three handlers. The handles are kept because DisposeControl
  // needs them to remove exactly these.
  auto link = [this](gui::GObject* view) {
    if (!view) return;
    touches_.push_back({view, view->onTouchBegin.Add([this](gui::EventContext& c) { OnShapeTouchBegin(c); }),
                        view->onTouchMove.Add([this](gui::EventContext& c) { OnShapeTouchMove(c); }),
                        view->onTouchEnd.Add([this](gui::EventContext& c) { OnShapeTouchEnd(c); })});
  };
  for (UIBlockShapeFrame* v : _lstShapeFrame) link(v);
  // A touch that hits the slot rather than the piece in it still picks the piece up; ShapeIndexOf
  // maps one to the other.
  for (gui::GGraph* slot : _frmPlay->frmNotPlacedPos->grapgNotPlacedPos) link(slot);
  if (_frmBottom) {
    buttons_.Add(_frmBottom->btnHome, [this] { OnHomeClick(); });
    buttons_.Add(_frmBottom->btnReset, [this] { OnResetClick(); });
    if (_frmBottom->comAdTips) hint_.Direct(_frmBottom->comAdTips, [this] { return OnTipHandle(); });
  }
  Listen<BlockWindow>(MsgType::FREE_USE_TIP, &BlockWindow::OnFreeUseTip);
  Listen<BlockWindow>(MsgType::BACK_MENU_CLICK, &BlockWindow::OnBackMenuClick);
}

void BlockWindow::DisposeControl() {
  for (const TouchLink& t : touches_) {
    if (t.view->disposed()) continue;
    t.view->onTouchBegin.Remove(t.begin);
    t.view->onTouchMove.Remove(t.move);
    t.view->onTouchEnd.Remove(t.end);
  }
  touches_.clear();
  buttons_.Clear();
  hint_.Unlink();
  // Bus listeners and timers made through the window end with it.
}

// ---- the tray

void BlockWindow::SetShapeUnplace(int shapeIndex, bool showTweener) {
  // Puts a piece back in the tray, in the model first and then on screen. The model changes at
  // once even when the view glides, so rule checks need not wait for the tween.
  UIBlockShapeFrame* view = ShapeView(shapeIndex);
  if (!view || !_modelBlock) return;
  _proxyBlockModel->SetShapeUnplace(shapeIndex);
  UINotPlacedPosFrame* tray = _frmPlay->frmNotPlacedPos;
  // A piece past kSlotCount has no slot view and falls back to the tray's own corner.
  gui::GGraph* slotView =
      shapeIndex < UINotPlacedPosFrame::kSlotCount ? tray->grapgNotPlacedPos[static_cast<size_t>(shapeIndex)] : nullptr;
  const Vec2 slot = tray->xy() + (slotView ? slotView->xy() : Vec2{});
  // Half the unscaled size is taken off the slot's point: a 200 by 100 piece for the point (300,
  // 900) goes to (200, 850).
  const Vec2 target = slot - view->size() * 0.5f;
  const float s = TrayScale();
  // Tweens still running would pull the piece away from its new target.
  tween::Tweens::Kill(view, true);
  if (showTweener) {
    // Only the move is remembered: RefreshSelectShape has to complete it, while the scale tween
    // may run on.
    _currShapeMoveTweener = gui::TweenMove(view, target, BlockDefine::SHAPE_TWEEN_TIME).SetEase(tween::Ease::Linear);
    gui::TweenScale(view, s, BlockDefine::SHAPE_TWEEN_TIME).SetEase(tween::Ease::Linear);
  } else {
    view->SetXY(target);
    view->SetScale(s, s);
  }
  // The shadow takes its final place at once, even when the piece glides there.
  if (gui::GComponent* shadow = ShapeShadowView(shapeIndex)) {
    shadow->SetXY(target.x, target.y + kTrayShadowDrop * s);
    shadow->SetScale(s, s);
  }
  // PlaceShape hides this on the board, so it has to come back with the piece.
  if (view->imgTouchRange) view->imgTouchRange->SetVisible(true);
}

// ---- picking, dragging, dropping

int BlockWindow::ShapeIndexOf(gui::GObject* sender) const {
  // Finds the piece for a touched view, which may be the piece or its tray slot; -1 means there is
  // nothing to pick. A piece view counts even when it lies on the board, so a placed piece can be
  // lifted again.
  if (!sender) return -1;
  for (size_t i = 0; i < _lstShapeFrame.size(); ++i)
    if (_lstShapeFrame[i] == sender) return static_cast<int>(i);
  if (!_frmPlay || !_frmPlay->frmNotPlacedPos || !_modelBlock) return -1;
  const auto& slots = _frmPlay->frmNotPlacedPos->grapgNotPlacedPos;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] != sender) continue;
    const int index = static_cast<int>(i);
    // A slot whose piece lies on the board holds nothing.
    if (index >= static_cast<int>(_lstShapeFrame.size()) || _modelBlock->dicPlacedShape.contains(index)) return -1;
    return index;
  }
  return -1;
}

Vec2 BlockWindow::TouchInPlayFrame(const gui::EventContext& context) const {
  return _frmPlay ? _frmPlay->GlobalToLocal(context.position()) : Vec2{};
}

void BlockWindow::OnShapeTouchBegin(gui::EventContext& context) {
  // One piece at a time: while an index is selected, a second finger picks nothing.
  if (!built_ || finished_ || !_modelBlock || _modelBlock->selectShapeIndex >= 0) return;
  const int index = ShapeIndexOf(context.sender);
  if (_proxyBlockModel->IsGuideLevel()) {
    // Only the piece the hand shows may be taken. The test for a negative index is needed because
    // _currGuideIndex is itself -1 when no piece is left, and would match an unknown sender.
    if (index != _currGuideIndex || index < 0) return;
  } else if (index == -1) {
    return;
  }
  SelectShape(index, TouchInPlayFrame(context));
  // On the guide level CheckGuide has already shaped the shadow as the answer's outline.
  if (!_proxyBlockModel->IsGuideLevel()) GenerateShapeShadowFrame(index);
  // Replaces the last drag's target, so a touch that ends without a move cannot use it.
  RefreshTargetPos(TouchInPlayFrame(context));
  // The piece is lifted away from the finger, so the view must go on receiving the moves and the
  // end after the finger has left it.
  context.CaptureTouch();
  context.StopPropagation();
}

void BlockWindow::SelectShape(int shapeIndex, Vec2 touchPos) {
  UIBlockShapeFrame* view = ShapeView(shapeIndex);
  if (!view) return;
  _proxyBlockModel->SelectShape(shapeIndex);
  tween::Tweens::Kill(view, true);
  // Centres the piece on the finger and lifts it by its height plus kDragLift, so the finger does
  // not cover it. For a 200 by 100 piece, a touch at (300, 800) gives x 200 and y 700 - kDragLift.
  const Vec2 at{touchPos.x - view->width() * 0.5f, touchPos.y - kDragLift - view->height()};
  gui::TweenScale(view, BlockDefine::PLACE_SHAPE_SCALE, BlockDefine::SHAPE_TWEEN_TIME).SetEase(tween::Ease::Linear);
  _currShapeMoveTweener = gui::TweenMove(view, at, BlockDefine::SHAPE_TWEEN_TIME).SetEase(tween::Ease::Linear);
  // The last child is drawn on top, so the held piece passes over the others.
  if (gui::GComponent* layer = _frmPlay->frmShapesLayer) layer->SetChildIndex(view, layer->numChildren() - 1);
}

void BlockWindow::OnShapeTouchMove(gui::EventContext& context) {
  if (!built_ || finished_ || !_modelBlock || _modelBlock->selectShapeIndex < 0) return;
  const Vec2 touch = TouchInPlayFrame(context);
  // The order matters: RefreshTargetPos works from the view's new position, not from the touch.
  RefreshSelectShape(touch);
  RefreshTargetPos(touch);
}

void BlockWindow::RefreshSelectShape(Vec2 touchPos) {
  UIBlockShapeFrame* view = ShapeView(_modelBlock->selectShapeIndex);
  if (!view) return;
  // A lift still running would move the view away from the finger again, so it is ended before the
  // position is set.
  if (_currShapeMoveTweener && _currShapeMoveTweener.IsPlaying()) _currShapeMoveTweener.Complete();
  view->SetXY(touchPos.x - view->width() * 0.5f, touchPos.y - kDragLift - view->height());
}

// Works out the cell under the held piece from the view's corner and shows the shadow there. The
// target is cleared first, so an early exit leaves no old cell behind.
void BlockWindow::RefreshTargetPos(Vec2) {
  _targetPos = kNowhere;
  UIBlockShapeFrame* view = ShapeView(_modelBlock->selectShapeIndex);
  // A piece snaps only while its top edge is above the tray's; lower down it counts as going back.
  if (view && view->y() < _frmPlay->frmNotPlacedPos->y()) {
    Vec2 found = kNowhere;
    if (GetNearestCanPlacePos(FramePosToGridPos(view->xy()), _modelBlock->selectShapeIndex, found)) _targetPos = found;
  }
  // On the guide level the shadow marks the answer and must not follow the drag. _targetPos is
  // still refreshed, as the drop needs it.
  if (_proxyBlockModel->IsGuideLevel() || !_frmShapeShadow) return;
  if (Found(_targetPos)) {
    _frmShapeShadow->SetXY(GridPosToFramePos(_targetPos));
    _frmShapeShadow->SetVisible(true);
  } else {
    _frmShapeShadow->SetVisible(false);
  }
}

// Expects a position in cells, not in frame units. Without a free place it sets resultPos to
// kNowhere and returns false.
bool BlockWindow::GetNearestCanPlacePos(Vec2 pos, int shapeIndex, Vec2& resultPos) {
  const BlockGridPos found = _proxyBlockModel->GetNearestCanPlacePos(pos.x, pos.y, shapeIndex);
  resultPos = found.Found() ? Vec2{static_cast<float>(found.column), static_cast<float>(found.line)} : kNowhere;
  return found.Found();
}

void BlockWindow::OnShapeTouchEnd(gui::EventContext& context) {
  if (!built_ || !_modelBlock) return;
  const int selected = _modelBlock->selectShapeIndex;
  // An end from a view that does not map to the held piece changes nothing, so another finger's
  // release does not drop it.
  if (selected < 0 || ShapeIndexOf(context.sender) != selected) return;
  if (!finished_) {
    // The rules are asked again at the drop. A refusal sends the piece back just as a missing
    // target does.
    if (Found(_targetPos) && _proxyBlockModel->CanPlaceShape(static_cast<int>(_targetPos.x),
                                                             static_cast<int>(_targetPos.y), selected)) {
      PlaceShape(selected);
    } else {
      SetShapeUnplace(selected, true);
      // A missed drop counts as a try for the roulette, as a reset does; a good one does not.
      AddRouletteTryCount();
    }
  }
  // PlaceShape may have run the finish, which calls outside this window, so the pointer is tested
  // again.
  if (!_modelBlock) return;
  _modelBlock->selectShapeIndex = -1;
  if (!_proxyBlockModel->IsGuideLevel() && _frmShapeShadow) _frmShapeShadow->SetVisible(false);
  // Waits for the glide back to the tray to end, because CheckGuide starts the hand from the
  // piece's current position.
  After(BlockDefine::SHAPE_TWEEN_TIME, [this] { CheckGuide(); });
}

// Places the piece at _targetPos, which the caller must set first: a drag does so through
// RefreshTargetPos, a hint writes it directly.
void BlockWindow::PlaceShape(int shapeIndex) {
  UIBlockShapeFrame* view = ShapeView(shapeIndex);
  if (!view || !Found(_targetPos)) return;
  _proxyBlockModel->PlaceShape(shapeIndex, {static_cast<int>(_targetPos.x), static_cast<int>(_targetPos.y)});
  tween::Tweens::Kill(view, true);
  view->SetXY(GridPosToFramePos(_targetPos));
  view->SetScale(BlockDefine::PLACE_SHAPE_SCALE, BlockDefine::PLACE_SHAPE_SCALE);
  if (view->imgTouchRange) view->imgTouchRange->SetVisible(false);
  SoundTool::inst().PlaySoundEffect(kSoundPlaceShape);
  // Asked last: the finish picture is taken from the piece views, so this piece must already lie
  // in its cell.
  if (_proxyBlockModel->IsGameFinish()) GameFinishHandle();
}

void BlockWindow::AddRouletteTryCount() { RouletteModel::inst().AddTryCount(); }

// ---- tips and reset

bool BlockWindow::OnTipHandle() {
  TipHandle();
  return true;
}

void BlockWindow::OnFreeUseTip() { TipHandle(); }

void BlockWindow::TipHandle() {
  if (!built_ || finished_ || !_modelBlock) return;
  const BlockTipResult tip = _proxyBlockModel->TipShape();
  // A negative index means no piece to hint, so just the guide is brought up to date.
  if (tip.shapeIndex < 0) {
    CheckGuide();
    return;
  }
  const int index = tip.shapeIndex;
  // The pieces in the way go back to the tray first.
  for (int other : tip.sentBack) SetShapeUnplace(other, false);
  // A piece under the finger is let go: the tip puts it down.
  if (_modelBlock->selectShapeIndex == index) {
    // With the index cleared, later moves and the end of that finger are ignored.
    _modelBlock->selectShapeIndex = -1;
    if (!_proxyBlockModel->IsGuideLevel() && _frmShapeShadow) _frmShapeShadow->SetVisible(false);
  }
  // The level stores the answer as a single number, which the proxy turns into a column and a
  // line.
  const BlockGridPos at = _proxyBlockModel->GetColumnAndLine(_levelData->lstShape[static_cast<size_t>(index)].tipPos);
  _targetPos = {static_cast<float>(at.column), static_cast<float>(at.line)};
  if (UIBlockShapeFrame* view = ShapeView(index))
    for (UIBlockGridFrame* cell : view->lstGrid)
      if (cell->imgTip) cell->imgTip->SetVisible(true);
  PlaceShape(index);
  // On the guide level this sends the hand to the next piece or, after the last one, stops it
  // together with the outline.
  CheckGuide();
}

void BlockWindow::OnResetClick() {
  if (!built_ || finished_) return;
  ResetHandle();
  GamePlayMonitor::ResetOnce();
  AddRouletteTryCount();
}

void BlockWindow::ResetHandle() {
  // The pieces jump without a tween, so CheckGuide finds them in their final places right after.
  for (int index : _proxyBlockModel->ResetShapes()) SetShapeUnplace(index, false);
  CheckGuide();
}

int BlockWindow::GetUnplaceShapeIndex() { return _proxyBlockModel->GetUnplaceShapeIndex(); }

// ---- the guide

void BlockWindow::StopGuide() {
  // Stops only the hand. The outline's flashing runs on, because CheckGuide builds it once and
  // keeps it for the pieces that follow.
  if (_seqGuide) _seqGuide.Kill();
  _seqGuide = {};
  if (_frmGuide) {
    tween::Tweens::Kill(_frmGuide.get());
    _frmGuide->SetVisible(false);
  }
}

void BlockWindow::CheckGuide() {
  // Starts the hand afresh for the next unplaced piece, and does nothing outside the guide level.
  // It is called after each drop, hint and reset, since any of them can change which piece is
  // next.
  if (!built_ || !_modelBlock || !_proxyBlockModel->IsGuideLevel()) return;
  StopGuide();
  _currGuideIndex = GetUnplaceShapeIndex();
  if (_currGuideIndex < 0) {
    // Nothing left to show: the outline stops flashing with the hand.
    if (_seqGuideFlashing) _seqGuideFlashing.Kill();
    _seqGuideFlashing = {};
    if (_frmShapeShadow) _frmShapeShadow->SetVisible(false);
    return;
  }
  UIBlockShapeFrame* view = ShapeView(_currGuideIndex);
  if (!view) return;
  // The hand is made on first need and then reused; it takes no touches, so it cannot block the
  // piece beneath it.
  if (!_frmGuide) {
    _frmGuide = UICommonGuideFrame::CreateInstance();
    if (!_frmGuide) return;
    _frmGuide->SetTouchable(false);
    _frmPlay->AddChild(_frmGuide);
  }
  // The way runs from the piece's centre to its centre at the answer, both moved by the same
  // kHandOffset.
  const Vec2 from = view->xy() + view->size() * 0.5f + kHandOffset;
  const BlockShapeData& shape = _levelData->lstShape[static_cast<size_t>(_currGuideIndex)];
  const BlockGridPos at = _proxyBlockModel->GetColumnAndLine(shape.tipPos);
  const Vec2 answer = GridPosToFramePos({static_cast<float>(at.column), static_cast<float>(at.line)});
  const Vec2 to = answer + view->size() * 0.5f + kHandOffset;
  _frmGuide->SetXY(from);
  _frmGuide->SetVisible(true);
  UICommonGuideFrame* hand = _frmGuide.get();
  const Vec2 d = to - from;
  // The speed is constant, so the time grows with the way: 300 across and 400 down is 500 long and
  // takes 500 / kHandSpeed seconds.
  const float travel = std::sqrt(d.x * d.x + d.y * d.y) / kHandSpeed;
  _seqGuide = tween::NewSequence();
  // Each round begins by putting the hand back at the start. The raw pointer holds because
  // StopGuide kills the sequence before DisposeView releases the hand.
  _seqGuide.AppendCallback([hand, from] {
    hand->SetXY(from);
    if (hand->tClick) hand->tClick->Play();
  });
  _seqGuide.AppendInterval(0.5f);
  _seqGuide.Append(gui::TweenMove(hand, to, travel).SetEase(tween::Ease::Linear));
  _seqGuide.AppendInterval(0.5f);
  _seqGuide.AppendCallback([hand] {
    if (hand->tClick1) hand->tClick1->Play();
  });
  _seqGuide.AppendInterval(0.5f);
  _seqGuide.SetLoops(-1).SetOwner(hand).SetTarget(hand);

  // The guide borrows the drag shadow as an outline of the answer, which is why the drag code
  // leaves the shadow alone on this level.
  GenerateShapeShadowFrame(_currGuideIndex);
  _frmShapeShadow->SetXY(answer);
  _frmShapeShadow->SetVisible(true);
  // The outline fades in for one second and out for one second without end. A sequence already
  // running is kept, so the flashing does not restart with each piece.
  if (!_seqGuideFlashing) {
    gui::GComponent* outline = _frmShapeShadow.get();
    outline->SetAlpha(0);
    _seqGuideFlashing = tween::NewSequence();
    _seqGuideFlashing.Append(gui::TweenFade(outline, 1, 1).SetEase(tween::Ease::Linear));
    _seqGuideFlashing.Append(gui::TweenFade(outline, 0, 1).SetEase(tween::Ease::Linear));
    _seqGuideFlashing.SetLoops(-1).SetOwner(outline).SetTarget(outline);
  }
}

// ---- the finish

void BlockWindow::GameFinishHandle() {
  // Set first, so that touches, hints and resets are turned away while the effect plays.
  finished_ = true;
  if (_frmBlock) _frmBlock->SetTouchable(false);
  SoundTool::inst().PlaySoundEffect(kSoundFinish);
  ShowFinishEffect();
  GamePlayMonitor::CompleteGame();
}

void BlockWindow::ShowFinishEffect() {
  gui::GComponent* layer = _frmPlay ? _frmPlay->frmShapesLayer : nullptr;
  if (!layer) return;
  // Painting mode draws the layer into an image, which the shine then uses as its mask.
  layer->SetPaintingMode(true);
  After(0, [this] { TakeFinishPicture(kFinishPictureFrames); });
}

void BlockWindow::TakeFinishPicture(int framesLeft) {
  // Looks for the picture once a tick, at most framesLeft + 1 times: a start value of 3 gives four
  // looks. After the last one it goes on without the shine, so painting mode is switched off
  // either way.
  gui::GComponent* layer = _frmPlay ? _frmPlay->frmShapesLayer : nullptr;
  if (!layer) return;
  const std::shared_ptr<gfx::Image> picture = layer->paintingImage();
  // The pieces are drawn into their picture by the next frame drawn, which may come
  // after this tick.
  if (!picture && framesLeft > 0) {
    After(0, [this, framesLeft] { TakeFinishPicture(framesLeft - 1); });
    return;
  }
  UIFinishEffectFrame* shine = _frmPlay->frmFinish;
  if (shine && shine->imgMask && picture) {
    // Held here so that the picture outlives the layer's painting mode, which ends below.
    _texShapes = picture;
    // Hidden until now: an empty masked frame still costs a full-size pass a frame.
    shine->SetVisible(true);
    shine->imgMask->SetTexture(picture);
    if (shine->tliuguang) shine->tliuguang->Play();
  }
  layer->SetPaintingMode(false);
  _frmPlay->SetVisible(false);
  _frmPlay->SetVisible(true);
}

// ---- home and back

void BlockWindow::OnHomeClick() {
  // All windows are closed first, or the lobby would be closed with them; OnBackMenuClick keeps
  // the same order.
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void BlockWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

// ---- square cells

BlockRectWindow::BlockRectWindow() {
  // Set before OnInit can run, since CreateMap and CreateAllShape size everything by these two
  // values.
  _gridWidth = GRID_WIDTH;
  _gridHeight = GRID_HEIGHT;
}

// Gives the cell's top left corner, measured from the area's corner. With cells of 80 by 80 and
// the area at (20, 100), cell (2, 3) lies at (180, 340).
Vec2 BlockRectWindow::GridPosToFramePos(Vec2 gridPos) {
  const Vec2 a = _frmPlay && _frmPlay->gpMapArea ? _frmPlay->gpMapArea->xy() : Vec2{};
  return {a.x + gridPos.x * _gridWidth, a.y + gridPos.y * _gridHeight};
}

// The inverse of GridPosToFramePos, rounded to the nearest cell: in the same example (215, 345)
// gives 2.44 and 3.06, so cell (2, 3). The result may lie outside the board.
Vec2 BlockRectWindow::FramePosToGridPos(Vec2 framePos) {
  const Vec2 a = _frmPlay && _frmPlay->gpMapArea ? _frmPlay->gpMapArea->xy() : Vec2{};
  // Halves to even, as the rules' rounding.
  return {std::nearbyint((framePos.x - a.x) / _gridWidth), std::nearbyint((framePos.y - a.y) / _gridHeight)};
}

// Fits the area to the board before any cell is made, because GridPosToFramePos measures from the
// area's corner. It returns the playable cells alone; their backgrounds are left to the play
// frame.
std::vector<gui::GComponent*> BlockRectWindow::CreateMap() {
  std::vector<gui::GComponent*> cells;
  gui::GGraph* area = _frmPlay->gpMapArea;
  const int width = _levelData->mapWidth, height = _levelData->mapHeight;
  // The board keeps the middle of the area the package gave it.
  designedMapArea_ = {area->x(), area->y(), area->width(), area->height()};
  // An area at x 50, 600 wide, has its middle at 350; five columns of 80 take 400, so the board
  // starts at 150.
  const Vec2 middle = area->xy() + area->size() * 0.5f;
  area->SetSize(_gridWidth * static_cast<float>(width), _gridHeight * static_cast<float>(height), true);
  area->SetXY(std::round(middle.x - area->width() * 0.5f), std::round(middle.y - area->height() * 0.5f));
  for (int line = 0; line < height; ++line)
    for (int column = 0; column < width; ++column) {
      const int index = column + width * line;
      if (index >= static_cast<int>(_levelData->lstMapGrid.size()) ||
          _levelData->lstMapGrid[static_cast<size_t>(index)] != static_cast<int>(BlockMapGridState::CAN_PLACE))
        continue;
      const Vec2 at = GridPosToFramePos({static_cast<float>(column), static_cast<float>(line)});
      if (auto bg = UIBlockMapGridBgFrame::CreateInstance()) {
        bg->SetXY(at);
        // Backgrounds go under the area and cells just above it. Its index is asked for each time,
        // since every background inserted below moves it up.
        _frmPlay->AddChildAt(bg, _frmPlay->GetChildIndex(area));
      }
      if (auto cell = UIBlockMapGridFrame::CreateInstance()) {
        cell->SetXY(at);
        if (cell->ctrlGridType) cell->ctrlGridType->SetSelectedIndex((line + column) % 2);
        _frmPlay->AddChildAt(cell, _frmPlay->GetChildIndex(area) + 1);
        cells.push_back(cell.get());
      }
    }
  return cells;
}

// Builds a view and a tray shadow for each piece and adds both at the piece's own index, on which
// ShapeView and ShapeShadowView rely. If a view cannot be made, the lists stay short and those
// lookups give null for the rest.
void BlockRectWindow::CreateAllShape(std::vector<std::shared_ptr<gui::GComponent>>& lstShapeShadowFrame) {
  gui::GComponent* layer = _frmPlay->frmShapesLayer;
  lstShapeShadowFrame.clear();
  _lstShapeFrame.clear();
  const int count = static_cast<int>(_levelData->lstShape.size());
  for (int index = 0; index < count; ++index) {
    const BlockShapeData& shape = _levelData->lstShape[static_cast<size_t>(index)];
    const Vec2 size{_gridWidth * static_cast<float>(shape.width), _gridHeight * static_cast<float>(shape.height)};
    auto shadow = gui::GObject::Create<gui::GComponent>();
    shadow->SetTouchable(false);
    shadow->SetSize(size.x, size.y, true);
    // SetShapeUnplace places the shadow by its unscaled corner; with the pivot in the middle,
    // shrinking it to the tray scale keeps its centre.
    shadow->SetPivot(0.5f, 0.5f);
    _frmPlay->AddChildAt(shadow, _frmPlay->GetChildIndex(layer));
    auto view = UIBlockShapeFrame::CreateInstance();
    if (!view) {
      platform::Log::Error("BlockWindow: the package has no BlockShapeFrame");
      return;
    }
    view->SetSize(size.x, size.y, true);
    layer->AddChild(view);
    for (size_t i = 0; i < shape.lstGrid.size(); ++i) {
      if (shape.lstGrid[i] == 0) continue;
      const Vec2 at{_gridWidth * static_cast<float>(static_cast<int>(i) % shape.width),
                    _gridHeight * static_cast<float>(static_cast<int>(i) / shape.width)};
      if (auto cell = UIBlockGridFrame::CreateInstance()) {
        cell->SetXY(at);
        // Colours repeat when pieces outnumber pages: with 6 pages, pieces 0 and 6 look alike. The
        // count is tested first because a remainder by zero is undefined.
        if (cell->ctrlGridColor && cell->ctrlGridColor->pageCount() > 0)
          cell->ctrlGridColor->SetSelectedIndex(index % cell->ctrlGridColor->pageCount());
        view->AddChild(cell);
        view->lstGrid.push_back(cell.get());
      }
      if (auto ghost = UIBlockGridShadowFrame::CreateInstance()) {
        ghost->SetXY(at);
        shadow->AddChild(ghost);
      }
    }
    // A raw pointer is enough here, as the layer holds the view.
    _lstShapeFrame.push_back(view.get());
    lstShapeShadowFrame.push_back(shadow);
  }
}

void BlockRectWindow::GenerateShapeShadowFrame(int shapeIndex) {
  // Reshapes the one shared drag shadow to the piece's filled cells, changing only the difference
  // in number. Going from 5 cells to 3 stores two in the pool, and going on to 4 takes one back.
  if (!_frmShapeShadow || shapeIndex < 0 || shapeIndex >= static_cast<int>(_levelData->lstShape.size())) return;
  const BlockShapeData& shape = _levelData->lstShape[static_cast<size_t>(shapeIndex)];
  _frmShapeShadow->SetSize(_gridWidth * static_cast<float>(shape.width),
                           _gridHeight * static_cast<float>(shape.height));
  std::vector<Vec2> cells;
  for (size_t i = 0; i < shape.lstGrid.size(); ++i)
    if (shape.lstGrid[i] != 0)
      cells.push_back({_gridWidth * static_cast<float>(static_cast<int>(i) % shape.width),
                       _gridHeight * static_cast<float>(static_cast<int>(i) / shape.width)});
  while (_shadowCells.size() > cells.size()) {
    // The local pointer keeps the cell alive between leaving its parent and entering the pool.
    std::shared_ptr<UIBlockGridShadowFrame> cell = std::move(_shadowCells.back());
    _shadowCells.pop_back();
    _frmShapeShadow->RemoveChild(cell.get());
    _blockGridShadowFramePool->Store(std::move(cell));
  }
  while (_shadowCells.size() < cells.size()) {
    std::shared_ptr<UIBlockGridShadowFrame> cell = _blockGridShadowFramePool->Get();
    if (!cell) return;
    _frmShapeShadow->AddChild(cell);
    _shadowCells.push_back(std::move(cell));
  }
  // All positions are set anew, since reused cells still lie where the last piece had them.
  for (size_t i = 0; i < cells.size(); ++i) _shadowCells[i]->SetXY(cells[i]);
}

// ---- hexagonal cells

void BlockHexesWindow::OnInit() {
  // Calls WindowExtend's OnInit and passes over BlockWindow's, so no model, board or handlers are
  // set up.
  WindowExtend::OnInit();
  platform::Log::Error("BlockHexesWindow: hexagonal boards cannot be shown");
  // After(0) puts the closing off until OnInit has returned.
  After(0, [this] { WindowManager::Close(windowId); });
}

std::vector<gui::GComponent*> BlockHexesWindow::CreateMap() {
  platform::Log::Error("BlockHexesWindow: CreateMap is not implemented");
  return {};
}

void BlockHexesWindow::CreateAllShape(std::vector<std::shared_ptr<gui::GComponent>>&) {
  platform::Log::Error("BlockHexesWindow: CreateAllShape is not implemented");
}

Vec2 BlockHexesWindow::FramePosToGridPos(Vec2) {
  platform::Log::Error("BlockHexesWindow: FramePosToGridPos is not implemented");
  // Found rejects this value, so a caller that tests it sees no cell.
  return kNowhere;
}

Vec2 BlockHexesWindow::GridPosToFramePos(Vec2) {
  platform::Log::Error("BlockHexesWindow: GridPosToFramePos is not implemented");
  return {};
}

void BlockHexesWindow::GenerateShapeShadowFrame(int) {
  platform::Log::Error("BlockHexesWindow: GenerateShapeShadowFrame is not implemented");
}

}  // namespace game::block
