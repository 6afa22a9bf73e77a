/*
 * Ties the Escape views to their package parts and gives blocks and ghosts their shape, place and
 * motion. Construction from XML binds the named children, controllers and transitions to fields;
 * UIEscaper::Init then builds a block from the model, RefreshPosition places it and
 * UpdateDragBounds limits its drag. On release, ReFitIndexFromPos writes the snapped cell to the
 * model first and slides the view after it. The guider reuses UIEscaper to draw a block at a
 * step's target. Blocks keep a raw pointer to the model, so it must outlive their use of it.
 */
#include "modes/escape/views/escape_views.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gimage.h"
#include "platform/gui/glist.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtween.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"

namespace game::escape {
namespace {

constexpr float kEdge = static_cast<float>(EscapeDef::BLOCK_EDGE);

// The top-left of a cell in the room.
platform::Vec2 CellTopLeft(int cell, int width) {
  // Room coordinates start at row 1, column 1: that cell lands on (0, 0), while row 0 or column 0
  // lies one edge outside, at -kEdge.
  const EscapeTool::RowCol rc = EscapeTool::GetRowCol(cell, width);
  return {static_cast<float>(rc.col) * kEdge - kEdge, static_cast<float>(rc.row) * kEdge - kEdge};
}

}  // namespace

// ---- block cells

const ViewBindings<UIEscapeColor>& UIEscapeColor::Bindings() {
  using V = UIEscapeColor;
  // Page order matters: Init selects pages by casting BlockType to an index, so V_up (3) must stay
  // the fourth name. Reordering either list alone shows the wrong piece.
  static const auto b = ViewBindings<V>()
                            .Controller(&V::ctrlType, "ctrlType", {"H_left", "H_mid", "H_right", "V_up", "V_mid", "V_down"})
                            .Controller(&V::ctrlColor, "ctrlColor", {"Red", "Green", "Yellow"})
                            .Child(&V::ldShadow, "ldShadow")
                            .Child(&V::ldColor, "ldColor");
  return b;
}

// The base builds the component first, so the named parts exist when Bind fills the fields. The
// other ConstructFromXML overrides here keep the same order.
void UIEscapeColor::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIEscapeArrow>& UIEscapeArrow::Bindings() {
  using V = UIEscapeArrow;
  // The names follow BlockArrow's values, from None at 0 to Circle at 5, because Init casts the
  // enum to a page index.
  static const auto b = ViewBindings<V>()
                            .Controller(&V::ctrlArrow, "ctrlArrow", {"None", "Up", "Left", "Right", "Down", "Circle"})
                            .Child(&V::imgUp, "imgUp")
                            .Child(&V::imgDown, "imgDown")
                            .Child(&V::imgLeft, "imgLeft")
                            .Child(&V::imgRight, "imgRight")
                            .Child(&V::imgCircle, "imgCircle");
  return b;
}

void UIEscapeArrow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIEscapeBlock>& UIEscapeBlock::Bindings() {
  using V = UIEscapeBlock;
  static const auto b = ViewBindings<V>().Child(&V::comColor, "comColor").Child(&V::comArrow, "comArrow");
  return b;
}

void UIEscapeBlock::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// ---- a block

const ViewBindings<UIEscaper>& UIEscaper::Bindings() {
  using V = UIEscaper;
  static const auto b = ViewBindings<V>().Child(&V::lstBlockList, "lstBlock");
  return b;
}

void UIEscaper::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// The tween goes first because its completion callback captures this. Listeners, cell pointers and
// the model pointer are dropped before the base disposes the component, so escaper() and Block()
// return null from then on.
void UIEscaper::HandleDispose() {
  StopMove();
  onMoveComplete.Clear();
  lstBlock.clear();
  _model = nullptr;
  gui::GComponent::HandleDispose();
}

// Looked up by index on each call, so callers get the model's present state; null before Init and
// after disposal.
const Escaper* UIEscaper::escaper() const { return _model ? _model->GetEscaper(index_) : nullptr; }

// An index out of range gives null, so callers can probe past either end.
UIEscapeBlock* UIEscaper::Block(int i) const {
  return i >= 0 && i < static_cast<int>(lstBlock.size()) ? lstBlock[static_cast<size_t>(i)] : nullptr;
}

// May be called again to rebuild the view for another block. It sets size and looks but not
// position; RefreshPosition does that.
void UIEscaper::Init(const Escaper& block, EscapeModel& model) {
  _model = &model;
  index_ = block.index;
  _blockCnt = block.CellCount();
  // The raw pointers must go before the cells return to the pool below, or the vector would mix
  // old cells with new ones.
  lstBlock.clear();
  // Without the list the index and cell count are still set, but there are no cells and the size
  // is left alone.
  if (!lstBlockList) return;
  const bool vertical = block.direction == MoveDirection::Vertical;
  lstBlockList->SetLayout(vertical ? gui::ListLayoutType::SingleColumn : gui::ListLayoutType::SingleRow);
  // Old cells go back to the pool and are drawn from it again, so each cell's pages have to be set
  // afresh below.
  lstBlockList->RemoveChildrenToPool();
  for (int i = 0; i < _blockCnt; ++i)
    if (auto* cell = dynamic_cast<UIEscapeBlock*>(lstBlockList->AddItemFromPool())) lstBlock.push_back(cell);
  const float along = kEdge * static_cast<float>(_blockCnt);
  // A vertical block of 3 cells is kEdge wide and 3 * kEdge tall; a horizontal one is the reverse.
  const platform::Vec2 size = vertical ? platform::Vec2{kEdge, along} : platform::Vec2{along, kEdge};
  lstBlockList->SetSize(size);
  lstBlockList->EnsureBoundsCorrect();
  SetSize(size);

  const int last = _blockCnt - 1;
  // The red block's ends: a ring on the end that faces the exit (judged from the start
  // cells), nothing on the other.
  const int firstStart = block.rawBlockIdxs.empty() ? 0 : block.rawBlockIdxs.front();
  // The start cells are used, not the current ones, so the ring stays on the same end after the
  // block has moved.
  const int lastStart = block.rawBlockIdxs.empty() ? 0 : block.rawBlockIdxs.back();
  for (int i = 0; i < _blockCnt; ++i) {
    UIEscapeBlock* cell = lstBlock[static_cast<size_t>(i)];
    BlockType type = vertical ? BlockType::V_mid : BlockType::H_mid;
    BlockArrow arrow = BlockArrow::None;
    // In a block of one cell both this case and the next apply, and the later one decides its
    // piece and arrow.
    if (i == 0) {
      type = vertical ? BlockType::V_up : BlockType::H_left;
      arrow = vertical ? BlockArrow::Up : BlockArrow::Left;
      // An exit index below the first start cell lies before the block. With start cells 14 and 15
      // and the exit at 17, this end gets None and the last end, since 17 > 15, gets the ring.
      if (block.escape) arrow = model.map.mapOut < firstStart ? BlockArrow::Circle : BlockArrow::None;
    }
    if (i == last) {
      type = vertical ? BlockType::V_down : BlockType::H_right;
      arrow = vertical ? BlockArrow::Down : BlockArrow::Right;
      if (block.escape) arrow = model.map.mapOut > lastStart ? BlockArrow::Circle : BlockArrow::None;
    }
    if (i != 0 && i != last) arrow = BlockArrow::None;
    if (cell->comColor) {
      if (cell->comColor->ctrlColor) cell->comColor->ctrlColor->SetSelectedIndex(static_cast<int>(block.color));
      if (cell->comColor->ctrlType) cell->comColor->ctrlType->SetSelectedIndex(static_cast<int>(type));
    }
    if (cell->comArrow && cell->comArrow->ctrlArrow) cell->comArrow->ctrlArrow->SetSelectedIndex(static_cast<int>(arrow));
  }
}

void UIEscaper::HideMarks() {
  // The colour itself stays visible. Init selects pages and does not set visibility, so the hiding
  // has to come after it.
  for (UIEscapeBlock* cell : lstBlock) {
    if (cell->comArrow) cell->comArrow->SetVisible(false);
    if (cell->comColor && cell->comColor->ldShadow) cell->comColor->ldShadow->SetVisible(false);
  }
}

void UIEscaper::RefreshPosition() {
  if (!_model) return;
  const int first = _model->GetFirstBlockIndex(index_);
  // A negative index means no first cell, and the view then stays where it is.
  if (first >= 0) SetXY(CellTopLeft(first, _model->width()));
}

void UIEscaper::UpdateDragBounds() {
  // The parent is needed because cell positions are local to it, while the drag rectangle is in
  // root coordinates.
  if (!_model || !parent()) return;
  const Escaper* block = escaper();
  const std::vector<int> span = _model->GetRectIndxs(index_);
  if (!block || span.empty()) {
    // Clears old limits, so a rectangle from an earlier position cannot go on steering the drag.
    dragBounds.reset();
    return;
  }
  const int width = _model->width();
  const platform::Vec2 a = parent()->LocalToRoot(CellTopLeft(span.front(), width));
  // The far corner of the span's first cell, along the axis as long as the span.
  const float len = kEdge * static_cast<float>(span.size());
  const bool vertical = block->direction == MoveDirection::Vertical;
  const platform::Vec2 farLocal = CellTopLeft(span.front(), width) + (vertical ? platform::Vec2{0, len}
                                                                                : platform::Vec2{len, 0});
  // Both corners are converted, rather than adding len in root space, so any scale on the parents
  // is included: a span of 4 cells at half scale comes out as 2 * kEdge.
  const platform::Vec2 b = parent()->LocalToRoot(farLocal);
  dragBounds = gui::Rect{a.x, a.y, vertical ? 0.0f : b.x - a.x, vertical ? b.y - a.y : 0.0f};
}

// The handle is tested first because it is empty before the first slide and after each one ends.
bool UIEscaper::moving() const { return static_cast<bool>(_moveTweener) && _moveTweener.IsPlaying(); }

void UIEscaper::StopMove() {
  if (_moveTweener) _moveTweener.Kill();
  _moveTweener = {};
}

// Every path that finds a block with cells ends in Settled, at once or after the slide; without
// one it returns and raises nothing. The model is updated before the slide starts, so during it
// the model is already ahead of the view.
void UIEscaper::ReFitIndexFromPos() {
  // A slide still running would go on writing the position that is read below.
  StopMove();
  const Escaper* block = escaper();
  if (!block || block->curBlockIdxs.empty()) return;
  const bool vertical = block->direction == MoveDirection::Vertical;
  // Taken before the model changes: it is the spot the block stood on, used both as the base for
  // snapping and as the way back.
  const platform::Vec2 firstPos = CellTopLeft(block->curBlockIdxs.front(), _model->width());
  const float pos = vertical ? y() : x();
  const float firstAlong = vertical ? firstPos.y : firstPos.x;
  // The block is exactly where it stood, so the model needs no change, but listeners still hear
  // that it has settled.
  if (pos == firstAlong) {
    Settled();
    return;
  }
  const int cell = EscapeTool::SnapCell(pos, firstAlong);
  if (!_model->PlaceEscaper(index_, cell)) {
    // Outside the free span (the drag limits keep it in): back to where it stood.
    _model->PlaceEscaper(index_, static_cast<int>(std::lround(firstAlong / kEdge)));
  }
  // Read back from the model, so the slide ends on the cell it really holds, whichever placement
  // above took effect. The 1 subtracted matches CellTopLeft.
  const float target = kEdge * static_cast<float>(vertical ? EscapeTool::GetRowCol(_model->GetFirstBlockIndex(index_),
                                                                                     _model->width()).row - 1
                                                            : EscapeTool::GetRowCol(_model->GetFirstBlockIndex(index_),
                                                                                    _model->width()).col - 1);
  const float distance = std::fabs(pos - target);
  // Already on the snapped cell: a slide of no length is skipped and the event raised directly.
  if (distance <= 0) {
    Settled();
    return;
  }
  // Time grows with distance: half a cell takes half of BLOCK_MOVE_PER_DURATION, two cells take
  // twice it.
  const float duration = distance / kEdge * EscapeDef::BLOCK_MOVE_PER_DURATION;
  _moveTweener = vertical ? gui::TweenMoveY(this, target, duration) : gui::TweenMoveX(this, target, duration);
  _moveTweener.SetEase(tween::Ease::OutQuart).OnComplete([this] {
    // Cleared before the event, so a listener sees moving() as false and may start a new slide
    // without this callback wiping its handle afterwards.
    _moveTweener = {};
    Settled();
  });
}

void UIEscaper::Settled() { DispatchEvent(onMoveComplete); }

// ---- the ghost

const ViewBindings<UIEscapeGuider>& UIEscapeGuider::Bindings() {
  using V = UIEscapeGuider;
  static const auto b = ViewBindings<V>().Child(&V::comEscaper, "comEscaper");
  return b;
}

void UIEscapeGuider::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

// Only reads the model's block and works out the target itself; the real block does not move.
void UIEscapeGuider::Init(const Escaper& block, const SolveStep& step, EscapeModel& model) {
  _model = &model;
  _solveStep = step;
  _lstSolveBlockIndex.clear();
  const int width = model.width();
  // Cell indices run row by row, so one row is width apart and one column is 1. With width 8, two
  // steps up shift by -16 and cell 26 becomes 10; None leaves the cells as they are.
  int shift = 0;
  switch (step.direction) {
    case EscapeDirection::Up: shift = -width * step.moveStepCnt; break;
    case EscapeDirection::Down: shift = width * step.moveStepCnt; break;
    case EscapeDirection::Left: shift = -step.moveStepCnt; break;
    case EscapeDirection::Right: shift = step.moveStepCnt; break;
    case EscapeDirection::None: break;
  }
  for (int cell : block.curBlockIdxs) _lstSolveBlockIndex.push_back(cell + shift);
  if (comEscaper) {
    // Init must come before HideMarks, which walks the cells that Init creates.
    comEscaper->Init(block, model);
    comEscaper->SetAlpha(0.4f);
    comEscaper->HideMarks();
    // The inner block stays at the guider's origin, since the guider itself is placed on the
    // target cell below; an offset here would be added to that.
    comEscaper->SetXY(0, 0);
    // The ghost takes no touches, so it does not catch a drag meant for the block under it.
    comEscaper->SetTouchable(false);
    SetSize(comEscaper->size());
  }
  if (!_lstSolveBlockIndex.empty()) SetXY(CellTopLeft(_lstSolveBlockIndex.front(), width));
}

// ---- board

const ViewBindings<UIEscapeDoor>& UIEscapeDoor::Bindings() {
  using V = UIEscapeDoor;
  static const auto b = ViewBindings<V>()
                            .Theme()
                            .Controller(&V::ctrlDirection, "ctrlDirection", {"None", "Up", "Left", "Right", "Down"})
                            .Controller(&V::ctrlColor, "ctrlColor", {"Exit", "Floor"})
                            .Child(&V::imgTop, "imgTop")
                            .Child(&V::imgLeft, "imgLeft")
                            .Child(&V::imgRight, "imgRight")
                            .Child(&V::imgDown, "imgDown")
                            .Child(&V::imgHDoor, "imgHDoor")
                            .Child(&V::imgVDoor, "imgVDoor");
  return b;
}

void UIEscapeDoor::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIEscapeRoom>& UIEscapeRoom::Bindings() {
  static const auto b = ViewBindings<UIEscapeRoom>().Child(&UIEscapeRoom::imgMask, "imgMask");
  return b;
}

void UIEscapeRoom::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIEscapePlayFrame>& UIEscapePlayFrame::Bindings() {
  using V = UIEscapePlayFrame;
  static const auto b =
      ViewBindings<V>().Theme().Child(&V::imgBG, "imgBG").Child(&V::lstMap, "lstMap").Child(&V::room, "room");
  return b;
}

void UIEscapePlayFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIEscapeGuideArrow>& UIEscapeGuideArrow::Bindings() {
  using V = UIEscapeGuideArrow;
  // The ctrlType pages follow ArrowType: Arrow is 0 and Finger is 1.
  static const auto b = ViewBindings<V>()
                            .Controller(&V::ctrlDirection, "ctrlDirection", {"None", "Up", "Left", "Right", "Down"})
                            .Controller(&V::ctrlType, "ctrlType", {"Arrow", "Finger"})
                            .Child(&V::imgFinger, "imgFinger")
                            .Child(&V::imgArrow, "imgArrow");
  return b;
}

void UIEscapeGuideArrow::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIEscapeSolving>& UIEscapeSolving::Bindings() {
  using V = UIEscapeSolving;
  static const auto b = ViewBindings<V>().Child(&V::imgBG, "imgBG").Transition(&V::tWait, "tWait");
  return b;
}

void UIEscapeSolving::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

const ViewBindings<UIEscapeFrame>& UIEscapeFrame::Bindings() {
  using V = UIEscapeFrame;
  static const auto b = ViewBindings<V>()
                            .Theme()
                            .Child(&V::imgBG, "imgBG")
                            .Child(&V::frmPlay, "frmPlay")
                            .Child(&V::frmTop, "frmTop")
                            .Child(&V::frmButtons, "frmButtons")
                            .Child(&V::comArrow, "comArrow")
                            .Child(&V::frmSolving, "frmSolving")
                            .Transition(&V::tReset, "tReset");
  return b;
}

void UIEscapeFrame::ConstructFromXML(const pugi::xml_node& xml) {
  gui::GComponent::ConstructFromXML(xml);
  Bindings().Bind(*this);
}

namespace detail {

// Lists the same twelve view types as DeclareEscapeViewBindings; a new view needs a line in both.
void BindEscapeViews() {
  game::detail::BindView<UIEscapeFrame>();
  game::detail::BindView<UIEscapePlayFrame>();
  game::detail::BindView<UIEscapeRoom>();
  game::detail::BindView<UIEscapeButtons>();
  game::detail::BindView<UIEscaper>();
  game::detail::BindView<UIEscapeBlock>();
  game::detail::BindView<UIEscapeColor>();
  game::detail::BindView<UIEscapeArrow>();
  game::detail::BindView<UIEscapeDoor>();
  game::detail::BindView<UIEscapeGuideArrow>();
  game::detail::BindView<UIEscapeGuider>();
  game::detail::BindView<UIEscapeSolving>();
}

void DeclareEscapeViewBindings() {
  game::detail::DeclareView<UIEscapeFrame>();
  game::detail::DeclareView<UIEscapePlayFrame>();
  game::detail::DeclareView<UIEscapeRoom>();
  game::detail::DeclareView<UIEscapeButtons>();
  game::detail::DeclareView<UIEscaper>();
  game::detail::DeclareView<UIEscapeBlock>();
  game::detail::DeclareView<UIEscapeColor>();
  game::detail::DeclareView<UIEscapeArrow>();
  game::detail::DeclareView<UIEscapeDoor>();
  game::detail::DeclareView<UIEscapeGuideArrow>();
  game::detail::DeclareView<UIEscapeGuider>();
  game::detail::DeclareView<UIEscapeSolving>();
  // The dock under the controls, whose theme page the bar keeps.
  gui::PackageChecker::Declare("Escape", "EscapeDock", {game::detail::ThemeController()});
}

}  // namespace detail
}  // namespace game::escape
