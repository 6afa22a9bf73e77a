/*
 * Runs the play screen of a tangram stage: it lays out board and tray, lets pieces be dragged, and
 * finishes the game when the model reports it solved. A touch picks a piece into the model's
 * selectIndex, moves refresh _targetPos and the preview, and the release either places the piece
 * or sends it back to the tray. Tips go through the same PlaceShape, so _targetPos must hold the
 * offset before it is called. Positions in the model are in board cells; _gridWidth and
 * _gridHeight turn them into pixels. OnInit builds model, views and controls in that order, and
 * HandleDispose takes them down in reverse.
 */
#include "modes/tangram/tangram_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/core/char_event.h"
#include "framework/core/message.h"
#include "framework/core/theme_source.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/tangram/rules/tangram_defs.h"
#include "modes/tangram/rules/tangram_model.h"
#include "modes/tangram/views/tangram_views.h"
#include "platform/core/log.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtween.h"
#include "platform/gui/transition.h"
#include "progress/brain_render_quality.h"
#include "progress/char_model.h"
#include "playkit/screen_offset.h"
#include "progress/roulette_model.h"
#include "ui/Common/common_views.h"

namespace game::tangram {

namespace {

// Rounds to a whole pixel; in the default rounding mode halves go to the even number, so 2.5 gives
// 2 and 3.5 gives 4.
float Round(double v) { return static_cast<float>(std::nearbyint(v)); }

// The scale of a piece lying in the tray: at 0.25 a piece 400 pixels high on the board is 100 high
// there.
float TrayScale(GameName game) {
  switch (game) {
    case GameName::TANGRAM_SHAPES: return 0.45f;
    case GameName::TANGRAM_CLASSIC: return 0.3f;
    case GameName::TANGRAM: return 0.25f;
    default: return 0.3f;
  }
}

// The outline grown by the view offset; the outline itself when the offset gives none.
geom::Polygon Grown(const geom::Polygon& polygon) {
  // Only the first polygon of the result is used, and fewer than three points make no area to
  // draw.
  std::vector<geom::Polygon> grown = geom::Offset(polygon, TangramDefine::VIEW_OFFSET);
  if (grown.empty() || grown.front().size() < 3) return polygon;
  return std::move(grown.front());
}

}  // namespace

TangramWindow::TangramWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

void TangramWindow::OnInit() {
  WindowExtend::OnInit();
  // Raised before anything is drawn: the outlines bake their edges in when drawn.
  savedAntiAliasing_ = RenderQuality::antiAliasing();
  // Changed before the early returns below; HandleDispose puts the saved value back even when no
  // level was shown.
  RenderQuality::SetAntiAliasing(kAntiAliasing);
  InitModel();
  if (!_levelData) {
    platform::Log::Error("TangramWindow: no level to show");
    return;
  }
  InitView();
  // InitView leaves _frmPlay null when the content is incomplete, and the controls cannot be
  // linked without it.
  if (!_frmPlay) return;
  InitControl();
  GamePlayMonitor::GameStart();
}

void TangramWindow::HandleDispose() {
  // Controls go first: the touch links hold plain pointers to the piece views, which DisposeView
  // releases.
  DisposeControl();
  DisposeView();
  if (_modelTangram) _modelTangram->selectIndex = -1;
  _modelTangram = nullptr;
  _proxyTangramModel = nullptr;
  _levelData.reset();
  // Put back as found: another screen may have raised it first.
  if (savedAntiAliasing_) RenderQuality::SetAntiAliasing(*savedAntiAliasing_);
  savedAntiAliasing_.reset();
  WindowExtend::HandleDispose();
}

// ---- model and views

void TangramWindow::InitModel() {
  _modelTangram = &TangramModel::inst();
  _proxyTangramModel = &TangramModelProxy::inst();
  _levelData = _modelTangram->levelData;
  // An index of -1 means that no piece is held.
  _modelTangram->selectIndex = -1;
  _modelTangram->currGuideIndex = 0;
  _targetPos = {0, 0};
}

// Checks the parts that later code uses without asking, then fills the frame. The order matters:
// InitCanPlaceBg sets the cell size that InitShapeList needs, the tray scale must be known before
// pieces are put into their slots, and the guide reads the outlines that InitShapeList stores.
void TangramWindow::InitView() {
  _frmTangram = dynamic_cast<UITangramFrame*>(contentPane());
  if (!_frmTangram || !_frmTangram->frmPlay || !_frmTangram->frmPlay->frmCanPlaceBg ||
      !_frmTangram->frmPlay->frmNotPlacedPos || !_frmTangram->frmPlay->graphShapes) {
    platform::Log::Error("TangramWindow: its content is not a whole UITangramFrame");
    _frmTangram = nullptr;
    return;
  }
  _frmPlay = _frmTangram->frmPlay;
  _frmBottom = _frmTangram->frmBottom;
  _game = GameSltInfo::name;
  // The tray's layout is a controller page named by the piece count, such as "7"; TANGRAM_SHAPES
  // has one page for any count.
  if (gui::Controller* c = _frmPlay->frmNotPlacedPos->ctrlShapeCount) {
    const std::string page =
        _game == GameName::TANGRAM_SHAPES ? std::string("Shapes") : std::to_string(_levelData->ShapeCount());
    if (c->HasPage(page))
      c->SetSelectedPage(page);
    else
      platform::Log::Warning("TangramWindow: the tray has no layout \"" + page + "\"; the pieces keep the largest");
  }
  NOT_PLACED_SIZE = TrayScale(_game);
  InitCanPlaceBg();
  InitShapeList();
  RefreshGuideTransition();
  RefreshGameTheme();
  // The frame moves as a whole, so positions already worked out inside it stay valid.
  _frmPlay->SetY(_frmPlay->y() - playkit::ScreenOffsetY());
}

// Ends the running animations before dropping the views they act on, then clears the pointers. A
// null _frmPlay is what the other methods test to learn that there is no screen to work on.
void TangramWindow::DisposeView() {
  StopGuide();
  if (_currMoveTweener) _currMoveTweener.Kill();
  _currMoveTweener = {};
  // Scale tweens are not kept in _currMoveTweener, so they are found through their view.
  for (const auto& view : _lstShapeFrame) tween::Tweens::Kill(view.get());
  if (_frmGuideShape && _frmGuideShape->tFlashing) _frmGuideShape->tFlashing->Stop(false, false);
  if (_frmPlay && _frmPlay->frmFinish && _frmPlay->frmFinish->tliuguang) _frmPlay->frmFinish->tliuguang->Stop(false, false);
  _lstShapeFrame.clear();
  _lstGrown.clear();
  _frmGuideShape.reset();
  _gpFinishMask.reset();
  _frmPlay = nullptr;
  _frmBottom = nullptr;
  _frmTangram = nullptr;
}

// Fits the board to the level's grid, derives the cell size and cuts the background, the preview
// and the finish shine to the container's outline. The level must have a container with at least
// one point.
void TangramWindow::InitCanPlaceBg() {
  UICanPlaceFrame* bg = _frmPlay->frmCanPlaceBg;
  const int lines = _levelData->lineCount, columns = _levelData->columnCount;
  // All three are resized alike, so that a cell covers the same pixels in each of them.
  gui::GObject* fitted[] = {bg, _frmPlay->frmShadow, _frmPlay->frmFinish};
  // The board's aspect, in floating point: a 3 x 4 board is three quarters as tall.
  if (lines < columns) {
    const double k = static_cast<double>(lines) / static_cast<double>(columns);
    for (gui::GObject* o : fitted)
      if (o) o->SetHeight(static_cast<float>(o->height() * k));
  } else if (columns < lines) {
    const double k = static_cast<double>(columns) / static_cast<double>(lines);
    for (gui::GObject* o : fitted)
      if (o) o->SetWidth(static_cast<float>(o->width() * k));
  }
  // A square background of 800 pixels with 3 lines and 4 columns is now 800 x 600, so both cell
  // sides are 200.
  _gridWidth = bg->width() / static_cast<double>(columns);
  _gridHeight = bg->height() / static_cast<double>(lines);
  if (gui::GObject* plate = _frmPlay->boardPlate) {
    // The board's rectangle, a rim wider than the container.
    constexpr float kRim = 16;
    // The rim is added on both sides: 800 wide becomes 832, and the plate starts 16 to the left
    // and 16 higher.
    plate->SetSize(bg->width() + 2 * kRim, bg->height() + 2 * kRim, true);
    plate->SetXY(bg->x() - kRim, bg->y() - kRim);
  }

  std::vector<platform::Vec2> outline;
  const geom::Polygon& container = _levelData->canPlaceContainer->vertices;
  for (const geom::Point& p : container) outline.push_back({Round(_gridWidth * p.x), Round(_gridHeight * p.y)});
  float minX = outline.front().x, minY = outline.front().y, maxX = minX, maxY = minY;
  for (const platform::Vec2& p : outline) {
    minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  }
  // The mask's points count from its own corner. An outline from x 200 to 600 is drawn as 0 to 400
  // in a mask placed at x 200.
  std::vector<platform::Vec2> local;
  for (const platform::Vec2& p : outline) local.push_back({p.x - minX, p.y - minY});
  auto drawMask = [&](gui::GGraph* mask) {
    if (!mask) return;
    mask->SetXY(minX, minY);
    mask->DrawPolygon(maxX - minX, maxY - minY, local, platform::Color::White());
  };
  drawMask(bg->graphMask);
  if (bg->imgPlacedBg) bg->imgPlacedBg->SetSize(bg->width(), bg->height());
  if (_frmPlay->frmShadow) drawMask(_frmPlay->frmShadow->graphMask);
  if (UIFinishEffectFrame* finish = _frmPlay->frmFinish) {
    // The shine shows over the container only.
    _gpFinishMask = gui::GObject::Create<gui::GGraph>();
    _gpFinishMask->name = "gpMask";
    finish->AddChild(_gpFinishMask);
    drawMask(_gpFinishMask.get());
    finish->SetMask(_gpFinishMask.get());
  }
}

// Turns an outline in cells into pixels from its own top left corner. With cells of 200 and a left
// edge at -0.1, a point at 1.9 lands at 400. The values stay unrounded.
std::vector<platform::Vec2> TangramWindow::ViewOutline(const geom::Polygon& grown) const {
  const geom::Bounds b = geom::GetBounds(grown);
  std::vector<platform::Vec2> out;
  out.reserve(grown.size());
  for (const geom::Point& p : grown)
    out.push_back({static_cast<float>(_gridWidth * (p.x - b.min.x)), static_cast<float>(_gridHeight * (p.y - b.min.y))});
  return out;
}

// Builds one view per piece. A piece has the same index in _lstShapeFrame, _lstGrown, the level's
// lists, the tray's slots and the model, so the order must not change.
void TangramWindow::InitShapeList() {
  gui::GComponent* bg = _frmPlay->frmCanPlaceBg;
  const int count = _levelData->ShapeCount();
  for (int i = 0; i < count; ++i) {
    const geom::Polygon grown = Grown(_levelData->lstPolygon[static_cast<size_t>(i)].vertices);
    const geom::Bounds b = geom::GetBounds(grown);
    std::shared_ptr<UITangramShapeFrame> view = UITangramShapeFrame::CreateInstance();
    if (!view) {
      platform::Log::Error("TangramWindow: the piece view cannot be built");
      return;
    }
    view->SetSize(static_cast<float>(_gridWidth * b.width), static_cast<float>(_gridHeight * b.height));
    view->SetOutline(ViewOutline(grown));
    // Drawn from its own picture, made at its own size: moving and scaling it between the
    // tray and the board then redraws neither its board-sized picture nor its mask.
    view->SetPaintingMode(true);
    // The icon is as large as the board and is shifted back by the piece's answer, so the piece
    // shows the part of the picture that belongs to its place. With cells of 200, an answer of (2,
    // 1) puts the icon at (-400, -200).
    const geom::Point answer = _levelData->lstStandardPos[static_cast<size_t>(i)];
    if (view->imgIcon) {
      view->imgIcon->SetSize(bg->width(), bg->height());
      view->imgIcon->SetXY(Round(-_gridWidth * answer.x), Round(-_gridHeight * answer.y));
    }
    // Pictures repeat when there are more pieces than pages: with 3 pages, piece 4 gets page 1.
    if (view->ctrlImage && view->ctrlImage->pageCount() > 0) view->ctrlImage->SetSelectedIndex(i % view->ctrlImage->pageCount());
    // Inserted below graphShapes, whose index grows with each insertion, so a later piece lies
    // over the earlier ones.
    _frmPlay->AddChildAt(view, _frmPlay->GetChildIndex(_frmPlay->graphShapes) - 1);
    _lstShapeFrame.push_back(view);
    _lstGrown.push_back(grown);
    // Comes after the push, because SetShapeUnplaced finds the view through the list.
    SetShapeUnplaced(i, false);
  }
}

// Null for an index out of range, including the -1 of an empty selection; callers test the result.
UITangramShapeFrame* TangramWindow::ShapeView(int index) const {
  return index >= 0 && index < shapeCount() ? _lstShapeFrame[static_cast<size_t>(index)].get() : nullptr;
}

// Cells to pixels of the play frame: with the background at (40, 100) and cells of 200, the point
// (1.5, 2) becomes (340, 500).
platform::Vec2 TangramWindow::BoardToPlayFrame(geom::Point p) const {
  if (!_frmPlay) return {};
  const gui::GObject* bg = _frmPlay->frmCanPlaceBg;
  return {static_cast<float>(bg->x() + _gridWidth * p.x), static_cast<float>(bg->y() + _gridHeight * p.y)};
}

platform::Vec2 TangramWindow::BoardToStage(geom::Point p) const {
  return _frmPlay ? _frmPlay->LocalToGlobal(BoardToPlayFrame(p)) : platform::Vec2{};
}

platform::Vec2 TangramWindow::AnchorOf(int index) const {
  const UITangramShapeFrame* view = ShapeView(index);
  return view ? view->xy() : platform::Vec2{};
}

// A piece is positioned by the middle of its bottom edge, hence half the width but the full
// height. With the background at (40, 100), cells of 200 and a view of 400 x 200, the offset (1,
// 0) gives (440, 300).
platform::Vec2 TangramWindow::PlacedAnchor(geom::Point offset, const UITangramShapeFrame& view) const {
  const gui::GObject* bg = _frmPlay->frmCanPlaceBg;
  return {Round(bg->x() + _gridWidth * offset.x + view.width() / 2),
          Round(bg->y() + _gridHeight * offset.y + view.height())};
}

// ---- controls

void TangramWindow::InitControl() {
  // Links the three touch events of an object and keeps their handles for DisposeControl. The
  // handlers do nothing once the window is closing.
  auto link = [this](gui::GObject* object) {
    if (!object) return;
    TouchLink l{object, 0, 0, 0};
    l.begin = object->onTouchBegin.Add([this](gui::EventContext& c) {
      if (closing()) return;
      // Keeps the moves and the release coming to this object after the finger has left it.
      c.CaptureTouch();
      OnShapeFrameTouchBegin(c);
    });
    l.move = object->onTouchMove.Add([this](gui::EventContext& c) {
      if (!closing()) OnShapeFrameTouchMove(c);
    });
    l.end = object->onTouchEnd.Add([this](gui::EventContext& c) {
      if (!closing()) OnShapeFrameTouchEnd(c);
    });
    touchLinks_.push_back(l);
  };
  for (const auto& view : _lstShapeFrame) link(view.get());
  // The slots are linked too, so a small piece can be picked by touching anywhere in its slot.
  for (gui::GGraph* slot : _frmPlay->frmNotPlacedPos->slots) link(slot);
  if (_frmBottom) {
    buttons_.Add(_frmBottom->btnHome, [this] { OnHomeClick(); });
    buttons_.Add(_frmBottom->btnReset, [this] { OnResetClick(); });
    if (_frmBottom->comAdTips) hint_.Direct(_frmBottom->comAdTips, [this] { return OnTipHandle(); });
  }
  Listen<TangramWindow>(MsgType::FREE_USE_TIP, &TangramWindow::OnFreeUseTip);
  Listen<TangramWindow>(MsgType::BACK_MENU_CLICK, &TangramWindow::OnBackMenuClick);
  // The listener sits in CharModel and captures this window, so its token must be kept and the
  // listener removed on disposal.
  themeToken_ = CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, [this] {
    if (!closing()) OnGameThemeChange();
  });
}

void TangramWindow::DisposeControl() {
  for (const TouchLink& l : touchLinks_) {
    l.object->onTouchBegin.Remove(l.begin);
    l.object->onTouchMove.Remove(l.move);
    l.object->onTouchEnd.Remove(l.end);
  }
  touchLinks_.clear();
  // A token of 0 stands for no listener.
  if (themeToken_) CharModel::inst().RemoveListener(CharEvent::GAME_THEME_CHANGE, themeToken_);
  themeToken_ = 0;
  hint_.Unlink();
  buttons_.Clear();
}

// ---- tray and board

void TangramWindow::KillMove(UITangramShapeFrame* view) {
  if (_currMoveTweener && _currMoveTweener.IsActive() && moveTarget_ == view) _currMoveTweener.Complete();
}

// Puts a piece into its tray slot, at once or with a glide. The model is updated first when the
// piece was on the board; without a slot the view then stays where it is.
void TangramWindow::SetShapeUnplaced(int index, bool showTween) {
  UITangramShapeFrame* view = ShapeView(index);
  gui::GGraph* slot = _frmPlay ? _frmPlay->frmNotPlacedPos->Slot(index) : nullptr;
  if (!view) return;
  if (_modelTangram->IsPlaced(index)) _modelTangram->SetShapeUnplaced(index);
  if (!slot) {
    platform::Log::Error("TangramWindow: the tray has no slot " + std::to_string(index));
    return;
  }
  const platform::Vec2 at = _frmPlay->frmNotPlacedPos->xy() + slot->xy();
  // The anchor is the bottom middle, so half the scaled height centres the piece on the slot's
  // point: 400 high at scale 0.25 puts the anchor 50 lower.
  const platform::Vec2 anchor{at.x, at.y + view->height() * NOT_PLACED_SIZE / 2};
  // Older tweens would keep changing place and scale against the values set below.
  tween::Tweens::Kill(view, true);
  if (!showTween) {
    view->SetXY(anchor);
    view->SetScale(NOT_PLACED_SIZE);
    return;
  }
  _currMoveTweener = gui::TweenMove(view, anchor, SHAPE_TWEEN_TIME).SetEase(tween::Ease::Linear);
  // KillMove compares this with its view, so it must be set together with _currMoveTweener.
  moveTarget_ = view;
  gui::TweenScale(view, NOT_PLACED_SIZE, SHAPE_TWEEN_TIME).SetEase(tween::Ease::Linear);
}

// Puts a piece on the board at _targetPos, which the caller must have set; the polygon is the same
// piece already moved there. The model is told before the guide and the finish check, since both
// read its state.
void TangramWindow::PlaceShape(int index, geom::Polygon polygon) {
  UITangramShapeFrame* view = ShapeView(index);
  if (!view) return;
  tween::Tweens::Kill(view, true);
  view->SetScale(PLACED_SIZE);
  view->SetXY(PlacedAnchor(_targetPos, *view));
  _modelTangram->PlaceShape(index, std::move(polygon));
  SoundTool::inst().PlaySoundEffect(kSoundPlaceShape);
  RefreshGuideTransition();
  if (_proxyTangramModel->IsGameFinish()) GameFinishHandle();
}

void TangramWindow::HidePreview() {
  if (_frmPlay && _frmPlay->frmShadow) _frmPlay->frmShadow->SetVisible(false);
}

// ---- dragging

int TangramWindow::IndexOfTouched(const gui::GObject* object) const {
  for (int i = 0; i < shapeCount(); ++i)
    if (_lstShapeFrame[static_cast<size_t>(i)].get() == object) return i;
  if (!_frmPlay) return -1;
  const auto& slots = _frmPlay->frmNotPlacedPos->slots;
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i] == object) {
      const int index = static_cast<int>(i);
      // A slot of a piece on the board holds nothing to pick.
      if (index >= shapeCount() || _modelTangram->IsPlaced(index)) return -1;
      return index;
    }
  return -1;
}

platform::Vec2 TangramWindow::TouchInPlayFrame(const gui::EventContext& context) const {
  return _frmPlay->GlobalToLocal(context.position());
}

// Picks up a piece. A second finger is ignored while one piece is held, and nothing can be picked
// after the finish.
void TangramWindow::OnShapeFrameTouchBegin(gui::EventContext& context) {
  if (!_frmPlay || finished_ || _modelTangram->selectIndex >= 0) return;
  const int index = IndexOfTouched(context.sender);
  if (index < 0 || !_modelTangram->CanPick(index)) return;
  UITangramShapeFrame* view = ShapeView(index);
  _modelTangram->selectIndex = index;
  // A piece from the board keeps its scale; one from the tray grows from its small size.
  if (!_modelTangram->IsPlaced(index)) gui::TweenScale(view, SELECT_SIZE, SHAPE_TWEEN_TIME).SetEase(tween::Ease::Linear);
  // Raises the held piece over the others, to just below graphShapes.
  _frmPlay->SetChildIndex(view, _frmPlay->GetChildIndex(_frmPlay->graphShapes) - 1);
  // Shown first, because RefreshSelectShape hides it again when there is no landing place.
  if (_frmPlay->frmShadow) _frmPlay->frmShadow->SetVisible(true);
  RefreshSelectShape(TouchInPlayFrame(context), true);
}

void TangramWindow::OnShapeFrameTouchMove(gui::EventContext& context) {
  if (!_frmPlay || _modelTangram->selectIndex < 0) return;
  RefreshSelectShape(TouchInPlayFrame(context), false);
}

void TangramWindow::OnShapeFrameTouchEnd(gui::EventContext& context) {
  if (!_frmPlay) return;
  const int index = _modelTangram->selectIndex;
  // The release counts only when it comes from the held piece or its slot; that of another object
  // leaves the drag going.
  if (index < 0 || IndexOfTouched(context.sender) != index) return;
  UITangramShapeFrame* view = ShapeView(index);
  // _targetPos is the landing place of the last refresh, or the raw place under the finger when
  // none was found; CanPlaceShape decides in both cases.
  const geom::Polygon polygon = geom::Translate(_levelData->lstPolygon[static_cast<size_t>(index)].vertices, _targetPos);
  KillMove(view);
  if (_proxyTangramModel->CanPlaceShape(polygon)) {
    PlaceShape(index, polygon);
  } else {
    SetShapeUnplaced(index, true);
    // A refused drop counts as a try for the roulette, a successful one does not.
    AddRouletteTryCount();
  }
  HidePreview();
  // PlaceShape may have finished the game, and HandleDispose clears _modelTangram, so the pointer
  // is tested again.
  if (_modelTangram) _modelTangram->selectIndex = -1;
  _targetPos = {0, 0};
}

// Lists the board places to try for the held piece. It also stores the raw place in _targetPos,
// which RefreshSelectShape replaces when it finds a landing.
std::vector<geom::Point> TangramWindow::GetAroundPos(platform::Vec2 touchPos, const UITangramShapeFrame& frmShape) {
  const gui::GObject* bg = _frmPlay->frmCanPlaceBg;
  _targetPos = RawTargetPos({touchPos.x, touchPos.y}, {bg->x(), bg->y()}, frmShape.width(), frmShape.height(),
                            _gridWidth, _gridHeight);
  const int index = _modelTangram->selectIndex;
  const TangramLevelData& level = *_levelData;
  // The namespace is needed, as this method hides the free function of the same name. Sizes are
  // passed in cells: a view 400 wide with cells of 200 is 2. A level without a base point passes
  // null.
  return tangram::GetAroundPos(_targetPos, level.lstPolygon[static_cast<size_t>(index)].vertices,
                               frmShape.width() / _gridWidth, frmShape.height() / _gridHeight,
                               level.basePoint ? &*level.basePoint : nullptr, level.columnCount, level.lineCount);
}

// Moves the held piece to the finger and works out where it would land. The landing comes from the
// touch point and not from the view, so it is right even while the first move is still gliding.
void TangramWindow::RefreshSelectShape(platform::Vec2 touchPos, bool showTween) {
  const int index = _modelTangram->selectIndex;
  UITangramShapeFrame* view = ShapeView(index);
  if (!view) return;
  KillMove(view);
  // Lifted above the finger so that the piece is not covered by it.
  const platform::Vec2 anchor{touchPos.x, touchPos.y - static_cast<float>(TangramDefine::TOUCH_LIFT)};
  if (showTween) {
    _currMoveTweener = gui::TweenMove(view, anchor, SHAPE_TWEEN_TIME).SetEase(tween::Ease::Linear);
    moveTarget_ = view;
  } else {
    view->SetXY(anchor);
  }
  const geom::Polygon& piece = _levelData->lstPolygon[static_cast<size_t>(index)].vertices;
  const std::optional<geom::Point> landing = _proxyTangramModel->FindLanding(GetAroundPos(touchPos, *view), piece);
  UITangramShapeShadowFrame* preview = _frmPlay->frmShadow;
  if (!landing) {
    HidePreview();
    return;
  }
  // Stored before the preview is tested, so the drop works without a preview as well.
  _targetPos = *landing;
  if (!preview) return;
  preview->SetVisible(true);
  const geom::Bounds b = geom::GetBounds(piece);
  if (preview->imgShadow) {
    preview->imgShadow->SetXY(static_cast<float>(_gridWidth * landing->x), static_cast<float>(_gridHeight * landing->y));
    preview->imgShadow->SetSize(static_cast<float>(_gridWidth * b.width), static_cast<float>(_gridHeight * b.height));
  }
  if (preview->ctrlCanPlace) preview->ctrlCanPlace->SetSelectedIndex(1);
  // For TANGRAM the mask keeps the container's outline from InitCanPlaceBg; the other sets redraw
  // it here to the shape of the piece.
  if (_game != GameName::TANGRAM && preview->graphMask) {
    // The piece's own outline at its landing place.
    const geom::Polygon at = geom::Translate(piece, *landing);
    const geom::Bounds ab = geom::GetBounds(at);
    std::vector<platform::Vec2> points;
    for (const geom::Point& p : at)
      points.push_back({static_cast<float>(_gridWidth * (p.x - ab.min.x)), static_cast<float>(_gridHeight * (p.y - ab.min.y))});
    preview->graphMask->SetXY(static_cast<float>(_gridWidth * ab.min.x), static_cast<float>(_gridHeight * ab.min.y));
    preview->graphMask->DrawPolygon(static_cast<float>(_gridWidth * ab.width), static_cast<float>(_gridHeight * ab.height),
                                    points, platform::Color::White());
  }
}

// Drops the held piece without placing it and returns it to where the model has it, tray or board.
// With selectIndex back at -1, the moves and the release still to come from the finger are
// ignored.
void TangramWindow::CancelDrag() {
  const int index = _modelTangram ? _modelTangram->selectIndex : -1;
  if (index < 0) return;
  _modelTangram->selectIndex = -1;
  HidePreview();
  _targetPos = {0, 0};
  UITangramShapeFrame* view = ShapeView(index);
  if (!view) return;
  const auto placed = _modelTangram->dicPlacedPolygon.find(index);
  if (placed == _modelTangram->dicPlacedPolygon.end()) {
    SetShapeUnplaced(index, false);
    return;
  }
  // Back onto its place on the board.
  tween::Tweens::Kill(view, true);
  view->SetScale(PLACED_SIZE);
  // The offset is read back from the placed polygon. This relies on piece outlines starting at (0,
  // 0), so that the corner of the moved outline equals the offset.
  view->SetXY(PlacedAnchor(geom::GetBounds(placed->second).min, *view));
}

// ---- guide, theme, finish

void TangramWindow::StopGuide() {
  if (_currGuideTransition) _currGuideTransition->Stop(true, false);
  _currGuideTransition = nullptr;
  if (_frmGuideShape) {
    if (_frmGuideShape->tFlashing) _frmGuideShape->tFlashing->Stop(false, false);
    _frmGuideShape->SetVisible(false);
  }
}

// Shows the guide for the model's current step, if the level has guide steps. The old guide is
// stopped first, so it also disappears when the steps are used up or the game is finished.
void TangramWindow::RefreshGuideTransition() {
  StopGuide();
  if (!_frmPlay || finished_ || !_levelData->lstGuideTransition) return;
  const std::vector<std::string>& steps = *_levelData->lstGuideTransition;
  const int step = _modelTangram->currGuideIndex;
  // A step is also a piece index: step 2 flashes piece 2 at its answer, so it must fit both lists.
  if (step < 0 || step >= static_cast<int>(steps.size()) || step >= shapeCount()) return;
  gui::Transition* t = _frmPlay->GetTransition(steps[static_cast<size_t>(step)]);
  if (!t) {
    platform::Log::Warning("TangramWindow: the play frame has no guide transition \"" + steps[static_cast<size_t>(step)] + "\"");
    return;
  }
  _currGuideTransition = t;
  // Repeats until StopGuide ends it.
  t->Play(-1, 0);

  const UITangramShapeFrame* piece = ShapeView(step);
  // Made on the first step and reused; later steps change its size, outline and picture.
  if (!_frmGuideShape) {
    _frmGuideShape = UITangramShapeFrame::CreateInstance();
    if (!_frmGuideShape) return;
    _frmGuideShape->SetTouchable(false);
    // Drawn from its own picture: the flashing alpha then costs no masked pass a frame.
    _frmGuideShape->SetPaintingMode(true);
    _frmPlay->AddChildAt(_frmGuideShape, _frmPlay->GetChildIndex(_frmPlay->graphShapes));
  }
  UITangramShapeFrame& guide = *_frmGuideShape;
  guide.SetVisible(true);
  guide.SetScale(PLACED_SIZE);
  const geom::Polygon& grown = _lstGrown[static_cast<size_t>(step)];
  const geom::Bounds b = geom::GetBounds(grown);
  guide.SetSize(static_cast<float>(_gridWidth * b.width), static_cast<float>(_gridHeight * b.height));
  guide.SetOutline(ViewOutline(grown));
  const geom::Point answer = _levelData->lstStandardPos[static_cast<size_t>(step)];
  // Copied from the real piece, so that the guide shows the same part of the picture.
  if (guide.imgIcon && piece && piece->imgIcon) {
    guide.imgIcon->SetSize(piece->imgIcon->size());
    guide.imgIcon->SetXY(piece->imgIcon->xy());
  }
  if (guide.ctrlImage && guide.ctrlImage->pageCount() > 0) guide.ctrlImage->SetSelectedIndex(step % guide.ctrlImage->pageCount());
  guide.SetXY(PlacedAnchor(answer, guide));
  if (guide.tFlashing) guide.tFlashing->Play(-1, 0);
}

void TangramWindow::RefreshGameTheme() {
  if (!_frmPlay || !_frmPlay->frmCanPlaceBg->ctrlTheme) return;
  const std::string theme = ThemeSource::CurrentName();
  gui::Controller* c = _frmPlay->frmCanPlaceBg->ctrlTheme;
  // A theme without a page of its own leaves the board's current look.
  if (c->HasPage(theme)) c->SetSelectedPage(theme);
}

void TangramWindow::OnGameThemeChange() { RefreshGameTheme(); }

void TangramWindow::AddRouletteTryCount() { RouletteModel::inst().AddTryCount(); }

void TangramWindow::GameFinishHandle() {
  // Set before anything else: picking, reset, tips and the guide all test it and stop from here
  // on.
  finished_ = true;
  StopGuide();
  if (_frmTangram) _frmTangram->SetTouchable(false);
  SoundTool::inst().PlaySoundEffect(kSoundFinish);
  if (UIFinishEffectFrame* shine = _frmPlay ? _frmPlay->frmFinish : nullptr) {
    // On top of all other children, or the pieces would cover the shine.
    _frmPlay->SetChildIndex(shine, _frmPlay->numChildren() - 1);
    shine->SetVisible(true);
    if (shine->tliuguang) {
      shine->tliuguang->Play();
      ++finishShines_;
    }
  }
  GamePlayMonitor::CompleteGame();
}

// ---- buttons and messages

void TangramWindow::OnHomeClick() {
  // This window is among those closed, so no member is used after this call. The same holds for
  // OnBackMenuClick.
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void TangramWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

void TangramWindow::ResetHandle() {
  // A held piece must be let go first, or its release would place it on the board just reset.
  CancelDrag();
  // The model returns the pieces it took off the board; the views of the others stay where they
  // are.
  for (int index : _modelTangram->ResetHandle()) SetShapeUnplaced(index, false);
  RefreshGuideTransition();
}

void TangramWindow::OnResetClick() {
  if (!_frmPlay || finished_) return;
  ResetHandle();
  GamePlayMonitor::ResetOnce();
  AddRouletteTryCount();
}

// Places one piece at its answer and returns whether a tip was given; it is false after the finish
// or when the model has no piece to offer.
bool TangramWindow::TipHandle() {
  if (!_frmPlay || finished_) return false;
  CancelDrag();
  const TangramModel::Tip tip = _modelTangram->TipHandle();
  if (tip.index < 0) return false;
  // Pieces the model removed for the tip go back to the tray before the new piece is placed.
  for (int index : tip.sentBack) SetShapeUnplaced(index, false);
  // PlaceShape takes the view's position from here; afterwards it is cleared as after a drop.
  _targetPos = tip.offset;
  PlaceShape(tip.index, tip.polygon);
  _targetPos = {0, 0};
  // A tip's piece stays over the others; it cannot be picked again.
  if (UITangramShapeFrame* view = ShapeView(tip.index); view && _frmPlay)
    _frmPlay->SetChildIndex(view, _frmPlay->GetChildIndex(_frmPlay->graphShapes) - 1);
  return true;
}

bool TangramWindow::OnTipHandle() { return TipHandle(); }

// The free tip takes the same path as the button, but its result is dropped.
void TangramWindow::OnFreeUseTip() { TipHandle(); }

}  // namespace game::tangram
