/*
 * Runs the play screen: it draws board, items, snakes and portal trails from the shared
 * MazeDashModel, turns swipes into moves and animates them cell by cell. A swipe goes through
 * OnSwipe to InputHandle, which arms _lstMoveDistance; OnGameUpdate then commits one model step
 * per cell covered and updates the views, and OnSwipeEnd settles the result when the last snake
 * stops. An entry of -1 in _lstMoveDistance means that snake is at rest, and new input waits until
 * all are. Tips and resets change the model first and then redraw everything through RedrawAll.
 * The model must be ready before the window opens.
 */
#include "modes/mazedash/mazedash_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/core/message.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/lobby_utils.h"
#include "lobby/prefs_def.h"
#include "modes/mazedash/mazedash_manager.h"
#include "modes/mazedash/views/mazedash_views.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/gui/controller.h"
#include "platform/gui/events.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/glist.h"
#include "platform/gui/native_drawables.h"
#include "platform/gui/transition.h"
#include "playkit/hint_button.h"
#include "progress/roulette_model.h"

namespace game::mazedash {
namespace {

using D = MazeDashDirection;

int FailGuideCounter() { return platform::Prefs::GetInt(PrefsDef::SHOW_MAZE_DASH_FAIL_GUIDE, 0); }
void SetFailGuideCounter(int n) { platform::Prefs::SetInt(PrefsDef::SHOW_MAZE_DASH_FAIL_GUIDE, n); }

// Rotation of a turn piece, by the direction into the cell and the direction out of it;
// -1 for a pair that is no turn.
float TurnRotation(D in, D out) {
  // Each line pairs a turn with the same bend travelled the other way. RIGHT then DOWN enters by
  // the left edge and leaves by the bottom; UP then LEFT enters by the bottom and leaves by the
  // left, so both share one rotation.
  if ((in == D::RIGHT && out == D::DOWN) || (in == D::UP && out == D::LEFT)) return 0;
  if ((in == D::RIGHT && out == D::UP) || (in == D::DOWN && out == D::LEFT)) return 90;
  if ((in == D::DOWN && out == D::RIGHT) || (in == D::LEFT && out == D::UP)) return 180;
  if ((in == D::LEFT && out == D::DOWN) || (in == D::UP && out == D::RIGHT)) return 270;
  return -1;
}

// Relies on the numeric order of MazeDashDirection: value 2 gives 180 degrees. Reordering the enum
// would turn snakes and trails the wrong way.
float Quarter(D d) { return 90.0f * static_cast<float>(static_cast<int>(d)); }

// The mark a passed portal keeps: a spiral winding into the cell's centre, its open end
// toward the recorded direction.
std::shared_ptr<gui::LineStrip> MakeTrail(float w, float h) {
  auto strip = std::make_shared<gui::LineStrip>();
  const float r = std::min(w, h) * 0.42f;
  constexpr int kPoints = 40;
  // Both ends are included, so t runs from 0 to 1 over 41 points while the radius shrinks from r
  // to 0.15 r. In a 100 by 100 cell r is 42: the spiral opens at (92, 50), makes one and three
  // quarter turns and ends about 6 from the centre.
  for (int i = 0; i <= kPoints; ++i) {
    const float t = static_cast<float>(i) / kPoints;
    const float angle = t * 2.0f * 3.14159265f * 1.75f;
    const float radius = r * (1.0f - t * 0.85f);
    strip->positions.push_back({w * 0.5f + radius * std::cos(angle), h * 0.5f + radius * std::sin(angle)});
  }
  strip->startColor = platform::Color{0.62f, 0.52f, 1.0f, 0.15f};
  strip->endColor = platform::Color{0.93f, 0.9f, 1.0f, 0.95f};
  strip->width = std::max(3.0f, w * 0.07f);
  return strip;
}

}  // namespace

MazeDashWindow::MazeDashWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
}

std::optional<MazeDashDirection> MazeDashWindow::SwipeDirection(platform::Vec2 delta) {
  // A drag counts once either axis exceeds kSwipeDistance, and the longer axis picks the
  // direction. Exactly equal lengths fall through to the vertical case, with y growing downward.
  if (std::fabs(delta.x) <= kSwipeDistance && std::fabs(delta.y) <= kSwipeDistance) return std::nullopt;
  if (std::fabs(delta.x) > std::fabs(delta.y)) return delta.x > 0 ? D::RIGHT : D::LEFT;
  return delta.y > 0 ? D::DOWN : D::UP;
}

void MazeDashWindow::OnInit() {
  WindowExtend::OnInit();
  _modelMazeDash = &MazeDashModel::inst();
  tool_ = std::make_unique<MazeDashModelTool>(*_modelMazeDash);
  tips_ = std::make_unique<MazeDashTips>(*_modelMazeDash);
  _frmMazeDash = dynamic_cast<UIMazeDashFrame*>(contentPane());
  if (!_frmMazeDash) {
    platform::Log::Error("MazeDashWindow: its content is not a UIMazeDashFrame");
    return;
  }
  _frmPlay = _frmMazeDash->frmContent ? _frmMazeDash->frmContent->frmPlay : nullptr;
  _frmBottom = _frmMazeDash->frmBottom;
  // Stopping here leaves the gesture, the listeners and the update timer unset, so no input or
  // animation runs without a board.
  if (!_frmPlay || !_modelMazeDash->IsReady()) {
    platform::Log::Error("MazeDashWindow: no board to show");
    return;
  }
  InitModel();
  InitView();
  InitControl();
  if (_frmMazeDash->imgHand) _frmMazeDash->imgHand->SetVisible(false);
  if (_frmMazeDash->ruping)
    _frmMazeDash->ruping->Play(WhileOpen([this] { RefreshGuide(); }));
  else
    RefreshGuide();
  GamePlayMonitor::GameStart();
}

void MazeDashWindow::InitModel() {
  // One entry per player, all at rest. Later code only refills the vector, so it counts on the
  // number of players staying the same.
  _lstMoveDistance.assign(_modelMazeDash->lstPlayerModel.size(), -1.0f);
  _modelMazeDash->operationCount = _modelMazeDash->standardOperationCount;
}

void MazeDashWindow::InitView() {
  const MazeDashBoard& board = _modelMazeDash->board();
  const int cols = board.colCount();
  list_ = _frmPlay->lstMap;
  if (list_) {
    // The renderer has to be in place before SetNumItems fills the list. The size of the first
    // cell then becomes the unit for each position on the board.
    list_->itemRenderer = [this](int index, gui::GObject* obj) { RenderMapList(index, obj); };
    list_->SetLayout(gui::ListLayoutType::FlowHorizontal);
    list_->SetColumnCount(cols);
    list_->SetNumItems(board.cellCount());
    if (list_->numChildren() > 0) {
      _mapGridWidth = list_->GetChildAt(0)->width();
      _mapGridHeight = list_->GetChildAt(0)->height();
    }
    // Sized to the cells at once, so the board is centred before the list lays out.
    list_->SetSize(_mapGridWidth * static_cast<float>(cols), _mapGridHeight * static_cast<float>(board.rowCount()));
    list_->SetX(std::round((_frmPlay->width() - list_->width()) * 0.5f));
    // Small boards sit in the middle of the play area rather than at its top.
    const float shown = cols > PLAYER_FRAME_SIZE ? PLAYER_FRAME_SIZE / static_cast<float>(cols) : 1.0f;
    // The whole frame is scaled down further below, so the gap is worked out in drawn size and
    // divided by the scale. With a frame 800 high, a list 1000 high and a scale of 0.5, the board
    // is drawn 500 high, the gap is 150 and y becomes 300, which shows as 150. A board taller than
    // the frame starts at 0.
    list_->SetY(std::round(std::max(0.0f, (_frmPlay->height() - list_->height() * shown) * 0.5f) / shown));
    _mapStartPos = {list_->x() + list_->width() * 0.5f - _mapGridWidth * static_cast<float>(cols) * 0.5f, list_->y()};
  }

  // Items just below their marker, centred on their cells; arrows turned their way.
  for (int cell = 0; cell < board.cellCount(); ++cell) {
    const MazeDashItemData* type = board.ItemType(cell);
    const MazeDashLevelItemData* item = board.Item(cell);
    if (!type || !item) continue;
    auto view = UIMazeDashItemRender::CreateInstance();
    if (!view) continue;
    // Looked up anew for each item, since each insertion pushes the marker up by one. A negative
    // index, for a marker that is not a child, becomes 0.
    const int at = _frmPlay->GetChildIndex(_frmPlay->graphItemLayer);
    _frmPlay->AddChildAt(view, std::max(at, 0));
    const platform::Vec2 p = CellPos(cell);
    view->SetXY(p.x + (_mapGridWidth - view->width()) * 0.5f, p.y + (_mapGridHeight - view->height()) * 0.5f);
    // The type's effects and the level's parameters are paired by index, and a missing or empty
    // parameter leaves the view unturned. The parameter counts quarter turns, so 3 gives 270
    // degrees.
    for (size_t k = 0; k < type->lstItemEffectData.size(); ++k)
      if (type->lstItemEffectData[k].itemEffect == MazeDashItemEffect::CHANGE_DIRECTION &&
          k < item->lstItemEffectParam.size() && !item->lstItemEffectParam[k].empty())
        view->SetRotation(90.0f * static_cast<float>(item->lstItemEffectParam[k][0]));
    // The map keeps plain pointers; the frame's child list is what keeps the views alive.
    _dicItemRender[cell] = view.get();
  }
  RefreshItemState(false);

  // BodyView indexes this list by player, so it needs its full length before RefreshPlayer runs.
  _lstPlayerBody.assign(_modelMazeDash->lstPlayerModel.size(), {});
  RefreshPlayer();

  // Applied to the frame as a whole, so CellPos and everything placed with it stay in unscaled
  // units. A board with twice PLAYER_FRAME_SIZE columns is drawn at half size.
  const float scale = cols > PLAYER_FRAME_SIZE ? PLAYER_FRAME_SIZE / static_cast<float>(cols) : 1.0f;
  _frmPlay->SetScale(scale, scale);

  // Added last, so the trails are drawn over items and snakes; being untouchable, it takes no
  // presses from what lies beneath.
  auto holder = gui::GObject::Create<gui::GComponent>();
  holder->name = "goTransferHolder";
  holder->SetSize(_frmPlay->width(), _frmPlay->height());
  holder->SetTouchable(false);
  _frmPlay->AddChild(holder);
  _transferEffectHolder = holder.get();
  RefreshTransferEffect();
}

void MazeDashWindow::InitControl() {
  _swipeGesture = std::make_unique<gui::SwipeGesture>(_frmMazeDash);
  _swipeGesture->actionDistance = kSwipeDistance;
  _swipeGesture->onEnd.Add([this] {
    if (!_swipeGesture || closing()) return;
    if (auto d = SwipeDirection(_swipeGesture->position() - _swipeGesture->startPosition())) OnSwipe(*d);
  });
  if (_frmBottom) {
    buttons_.Add(_frmBottom->btnHome, [this] { OnHomeClick(); });
    buttons_.Add(_frmBottom->btnReset, [this] { OnResetClick(); });
    if (_frmBottom->comAdTips) {
      tipClickToken_ = _frmBottom->comAdTips->onClick.Add([this] {
        if (!closing()) OnTipBtnClick();
      });
      hint_.Direct(_frmBottom->comAdTips, [this] { return OnTipHandle(); });
    }
  }
  Listen<MazeDashWindow>(MsgType::FREE_USE_TIP, &MazeDashWindow::OnFreeUseTip);
  Listen<MazeDashWindow>(MsgType::BACK_MENU_CLICK, &MazeDashWindow::OnBackMenuClick);
  // OnGameUpdate adds Time::deltaTime on each call, so the snakes keep their proper speed only if
  // this fires once per frame.
  updateTimer_ = Every(0.001f, [this] { OnGameUpdate(); });
}

void MazeDashWindow::HandleDispose() {
  // Transitions and handlers are taken down while the frame is still there, and the pointers into
  // it are cleared before the base class disposes it. Stop(false, false) neither jumps to the end
  // state nor runs the completion callback. The list's renderer is dropped because it captures
  // this window.
  if (_frmMazeDash) {
    for (gui::Transition* t : {_frmMazeDash->tResetGuide, _frmMazeDash->tTipGuide})
      if (t) t->Stop(false, false);
    if (_currGuideTransition) _currGuideTransition->Stop(false, false);
  }
  _currGuideTransition = nullptr;
  _swipeGesture.reset();
  if (_frmBottom && _frmBottom->comAdTips && tipClickToken_) _frmBottom->comAdTips->onClick.Remove(tipClickToken_);
  tipClickToken_ = 0;
  hint_.Unlink();
  buttons_.Clear();
  updateTimer_ = autoTimer_ = 0;
  if (list_) list_->itemRenderer = nullptr;
  _dicItemRender.clear();
  _lstPlayerBody.clear();
  _dicTransferEffect.clear();
  _transferEffectHolder = nullptr;
  bursts_.clear();
  list_ = nullptr;
  _frmPlay = nullptr;
  _frmBottom = nullptr;
  _frmMazeDash = nullptr;
  tips_.reset();
  tool_.reset();
  _modelMazeDash = nullptr;
  WindowExtend::HandleDispose();
}

// ---- drawing

platform::Vec2 MazeDashWindow::CellPos(int cell) const {
  // Cells are numbered row by row: with 5 columns, cell 13 lies in column 3 of row 2. The lower
  // bound of 1 keeps an empty board from dividing by zero.
  const int cols = std::max(_modelMazeDash->board().colCount(), 1);
  return {_mapStartPos.x + _mapGridWidth * static_cast<float>(cell % cols),
          _mapStartPos.y + _mapGridHeight * static_cast<float>(cell / cols)};
}

platform::Vec2 MazeDashWindow::CellCentreOnStage(int cell) const {
  if (!_frmPlay) return {};
  const platform::Vec2 p = CellPos(cell);
  // LocalToGlobal takes the frame's scale into account, so the result also holds for large boards
  // that are drawn smaller.
  return _frmPlay->LocalToGlobal({p.x + _mapGridWidth * 0.5f, p.y + _mapGridHeight * 0.5f});
}

void MazeDashWindow::RenderMapList(int index, gui::GObject* obj) {
  auto* view = dynamic_cast<UIMazeDashMapRender*>(obj);
  if (!view || !_modelMazeDash) return;
  const MazeDashBoard& board = _modelMazeDash->board();
  // A hole stays in the list and is merely hidden, so that the list index remains the cell number.
  if (board.IsHole(index)) {
    view->SetVisible(false);
    return;
  }
  view->SetVisible(true);
  const int cols = board.colCount(), rows = board.rowCount();
  const int r = index / cols, c = index % cols;
  // Off the board counts as closed. The column test matters as much as the row test: column -1
  // would otherwise read the last cell of the row above.
  auto open = [&](int rr, int cc) { return rr >= 0 && rr < rows && cc >= 0 && cc < cols && !board.IsHole(rr * cols + cc); };
  const bool left = open(r, c - 1), right = open(r, c + 1), up = open(r - 1, c), down = open(r + 1, c);
  auto corner = [](gui::Controller* ctrl, bool a, bool b) {
    // Page 0 is for a corner whose two neighbours are both closed. On a board without holes, the
    // first cell gets it at its upper left, where there is nothing to the left or above.
    if (ctrl) ctrl->SetSelectedIndex(!a && !b ? 0 : 1);
  };
  corner(view->ctrlLeftUp, left, up);
  corner(view->ctrlRightUp, right, up);
  corner(view->ctrlLeftDown, left, down);
  corner(view->ctrlRightDown, right, down);
}

UIMazeDashItemRender* MazeDashWindow::ItemView(int cell) const {
  auto it = _dicItemRender.find(cell);
  return it == _dicItemRender.end() ? nullptr : it->second;
}

void MazeDashWindow::RefreshItemState(bool showDisappearTransition) {
  const MazeDashBoard& board = _modelMazeDash->board();
  // Brings the views in line with lstItem, which holds the cells whose items are still present.
  // With true, items that have just gone vanish with effect and sound; with false, everything
  // snaps to its state.
  for (auto& [cell, view] : _dicItemRender) {
    const MazeDashItemData* type = board.ItemType(cell);
    if (!type) continue;
    if (!showDisappearTransition && view->ctrlItem) {
      // Going through NONE makes the second selection a real change even when the item's page was
      // selected already.
      view->ctrlItem->SetSelectedPage("NONE");
      view->ctrlItem->SetSelectedPage(type->itemName);
    }
    gui::Transition* idle = view->Named(type->idleTransition);
    gui::Transition* vanish =
        type->disappearEffectType == EffectType::UITransition ? view->Named(type->disappearEffect) : nullptr;
    if (_modelMazeDash->lstItem.Contains(cell)) {
      if (vanish && vanish->playing()) vanish->Stop(false, false);
      // RestoreLook undoes what a vanish left behind. An item that is present and visible is left
      // alone during a swipe, so its idle animation runs on undisturbed.
      if (!view->visible() || !showDisappearTransition) view->RestoreLook();
      view->SetVisible(true);
      if (idle && !idle->playing()) idle->Play(-1, 0);
      continue;
    }
    // This runs again for later steps of the same swipe, so items already hidden or still
    // vanishing are skipped; otherwise their effect and sound would start again.
    if (!view->visible() || (vanish && vanish->playing())) continue;
    if (idle) idle->Stop(true, false);
    if (!showDisappearTransition || type->disappearEffect.empty()) {
      view->SetVisible(false);
    } else {
      ShowDisappear(cell, view, *type);
    }
    if (showDisappearTransition && !type->disappearSound.empty())
      PlaySound(std::string(MazeDashDefine::MAZE_DASH_SOUND) + type->disappearSound);
  }
}

void MazeDashWindow::ShowDisappear(int cell, UIMazeDashItemRender* view, const MazeDashItemData& type) {
  if (type.disappearEffectType == EffectType::UITransition) {
    gui::Transition* t = view->Named(type.disappearEffect);
    if (!t) {
      view->SetVisible(false);
      return;
    }
    // A restore during the vanish brings the item back: then it stays.
    t->Play(WhileOpen([this, cell, view] {
      if (_modelMazeDash && !_modelMazeDash->lstItem.Contains(cell)) view->SetVisible(false);
    }));
    return;
  }
  view->SetVisible(false);
  // The template's presence only decides whether a burst appears; its look is set in the code
  // below.
  const std::string path = std::string(MazeDashDefine::MAZE_DASH_PREFABS) + type.disappearEffect;
  if (!MazeDashAssetModel::inst().Has(path) || !_frmPlay) return;  // no template: no effect
  auto host = gui::GObject::Create<gui::GGraph>();
  host->SetSize(1, 1);
  host->SetTouchable(false);
  const platform::Vec2 p = CellPos(cell);
  host->SetXY(p.x + _mapGridWidth * 0.5f, p.y + _mapGridHeight * 0.5f);
  gui::ParticleEmitter::Settings s;
  // At 450 particles a second for 0.06 seconds a burst emits about 27, which stays under the cap
  // of 40.
  s.duration = 0.06f;
  s.looping = false;
  s.emissionRate = 450;
  s.maxParticles = 40;
  s.lifetime = {0.35f, 0.6f};
  s.startSpeed = {140, 360};
  s.startSize = {_mapGridWidth * 0.08f, _mapGridWidth * 0.18f};
  s.startColorA = platform::Color::Rgb(0xD0884A);
  s.startColorB = platform::Color::Rgb(0x8A5226);
  s.startRotation = {0, 360};
  s.angularVelocity = {-360, 360};
  s.radius = _mapGridWidth * 0.3f;
  s.gravity = {0, 900};
  s.endSizeScale = 0.4f;
  s.endAlpha = 0;
  auto burst = std::make_shared<gui::ParticleEmitter>(s);
  burst->DisposeWhenDone(host.get());
  host->SetNativeObject(burst);
  _frmPlay->AddChild(host);
  bursts_.push_back(host);
  ++burstsShown_;
}

UIMazeDashPlayerBody* MazeDashWindow::BodyView(int player, int index) {
  auto& views = _lstPlayerBody[player];
  // Views are made on demand, as a snake that grows by a step needs one more. The new ones go in
  // at the player marker, and RefreshPlayer removes those no longer needed.
  while (static_cast<int>(views.size()) <= index) {
    auto view = UIMazeDashPlayerBody::CreateInstance();
    if (!view) return nullptr;
    const int at = _frmPlay->GetChildIndex(_frmPlay->graphPlayerLayer);
    _frmPlay->AddChildAt(view, std::max(at, 0));
    views.push_back(view.get());
  }
  UIMazeDashPlayerBody* view = views[index];
  if (view->ctrlColor && _modelMazeDash->levelData())
    view->ctrlColor->SetSelectedIndex(_modelMazeDash->levelData()->playerColorIndex);
  return view;
}

void MazeDashWindow::PlaceBody(UIMazeDashPlayerBody* view, int cell) {
  const platform::Vec2 p = CellPos(cell);
  view->SetXY(p.x + (_mapGridWidth - view->width()) * 0.5f, p.y + (_mapGridHeight - view->height()) * 0.5f);
}

void MazeDashWindow::RefreshBodyState(int player, int index) {
  const MazeDashPlayerModel& p = _modelMazeDash->lstPlayerModel[player];
  // OnGameUpdate also asks for the piece before the head, which is index -1 for a snake of one
  // cell.
  if (index < 0 || index >= static_cast<int>(p.lstPlayerBody.size())) return;
  UIMazeDashPlayerBody* view = BodyView(player, index);
  if (!view || !view->ctrlType) return;
  // Bodies run from tail at 0 to head at the end. A middle piece compares its direction with that
  // of the piece before it: RIGHT followed by RIGHT is a straight "Body", RIGHT followed by DOWN a
  // "Body2" at rotation 0.
  const int last = static_cast<int>(p.lstPlayerBody.size()) - 1;
  const D dir = p.lstDirection[index];
  if (last == 0) {
    view->ctrlType->SetSelectedPage("Init");
    view->SetRotation(0);
  } else if (index == 0) {
    view->ctrlType->SetSelectedPage("Tail");
    view->SetRotation(Quarter(dir));
  } else if (index == last) {
    view->ctrlType->SetSelectedPage("Head");
    view->SetRotation(Quarter(dir));
  } else if (dir == p.lstDirection[index - 1]) {
    view->ctrlType->SetSelectedPage("Body");
    view->SetRotation(Quarter(dir));
  } else {
    view->ctrlType->SetSelectedPage("Body2");
    const float r = TurnRotation(p.lstDirection[index - 1], dir);
    // A pair that is no turn, such as RIGHT then LEFT, keeps the rotation the view already had.
    if (r >= 0) view->SetRotation(r);
  }
}

void MazeDashWindow::RefreshPlayer() {
  for (int i = 0; i < static_cast<int>(_modelMazeDash->lstPlayerModel.size()); ++i) {
    const MazeDashPlayerModel& p = _modelMazeDash->lstPlayerModel[i];
    const int n = static_cast<int>(p.lstPlayerBody.size());
    for (int k = 0; k < n; ++k) {
      UIMazeDashPlayerBody* view = BodyView(i, k);
      if (!view) continue;
      PlaceBody(view, p.lstPlayerBody[k]);
      RefreshBodyState(i, k);
    }
    auto& views = _lstPlayerBody[i];
    // A reset or a tip can leave a snake shorter than its views; the surplus is taken from the
    // head end, so the remaining indexes still match the model.
    while (static_cast<int>(views.size()) > n) {
      UIMazeDashPlayerBody* surplus = views.back();
      views.pop_back();
      _frmPlay->RemoveChild(surplus, true);
    }
  }
}

gui::GGraph* MazeDashWindow::TrailAt(int cell) const {
  auto it = _dicTransferEffect.find(cell);
  // Trails are hidden rather than removed, so a hidden one counts as none.
  return it != _dicTransferEffect.end() && it->second->visible() ? it->second : nullptr;
}

void MazeDashWindow::RefreshTransferEffect() {
  if (!_transferEffectHolder) return;
  const std::string path = std::string(MazeDashDefine::MAZE_DASH_PREFABS) + MazeDashDefine::TRANSFER_EFFECT;
  const bool haveTemplate = MazeDashAssetModel::inst().Has(path);
  const auto& cells = _modelMazeDash->lstPassedTransfer;
  const auto& dirs = _modelMazeDash->lstPassedTransferDirection;
  // All trails are hidden first and those of passed portals shown again, so the marks also
  // disappear after a reset has emptied the list.
  for (auto& [cell, trail] : _dicTransferEffect) trail->SetVisible(false);
  if (!haveTemplate) return;  // no template: no effect
  for (size_t i = 0; i < cells.size() && i < dirs.size(); ++i) {
    // The reference points into the map, so a trail made here is found again next time instead of
    // being built twice.
    gui::GGraph*& trail = _dicTransferEffect[cells[i]];
    if (!trail) {
      auto g = gui::GObject::Create<gui::GGraph>();
      g->SetSize(_mapGridWidth, _mapGridHeight);
      // With the pivot in the middle, the later rotation turns the spiral within its own cell.
      g->SetPivot(0.5f, 0.5f);
      g->SetTouchable(false);
      g->SetNativeObject(MakeTrail(_mapGridWidth, _mapGridHeight));
      _transferEffectHolder->AddChild(g);
      trail = g.get();
    }
    trail->SetXY(CellPos(cells[i]));
    trail->SetRotation(Quarter(dirs[i]));
    trail->SetVisible(true);
  }
}

void MazeDashWindow::StopGuide() {
  if (_currGuideTransition) _currGuideTransition->Stop(true, false);
  _currGuideTransition = nullptr;
}

void MazeDashWindow::RefreshGuide() {
  if (!_frmMazeDash || !_modelMazeDash) return;
  const MazeDashConfigData* config = _modelMazeDash->configData();
  const std::vector<MazeDashGuideData>* steps =
      config ? config->FindGuide(_modelMazeDash->mode, _modelMazeDash->level) : nullptr;
  gui::GObject* hand = _frmMazeDash->imgHand;
  if (steps && !steps->empty()) {
    const int count = static_cast<int>(steps->size());
    const int step = _modelMazeDash->guideStep;
    // Once the steps are used up, the last one is read again: with 3 steps and guideStep 3 this is
    // entry 2, whose text stays while the hand is hidden. A transition id of -1 likewise means
    // text without a hand.
    const MazeDashGuideData& g = (*steps)[static_cast<size_t>(std::min(step, count - 1))];
    StopGuide();
    if (g.guideTransitionId == -1 || step >= count) {
      if (hand) hand->SetVisible(false);
    } else {
      if (hand) hand->SetVisible(true);
      _currGuideTransition = _frmMazeDash->Guide(g.guideTransitionId);
      if (_currGuideTransition) _currGuideTransition->Play(-1, 0);
    }
    if (_frmMazeDash->ctrlGuide) _frmMazeDash->ctrlGuide->SetSelectedIndex(g.guideTextId);
  } else {
    StopGuide();
    if (hand) hand->SetVisible(false);
    if (_frmMazeDash->ctrlGuide) _frmMazeDash->ctrlGuide->SetSelectedIndex(0);
  }
}

void MazeDashWindow::HideStuckGuide() {
  if (!_frmMazeDash) return;
  for (gui::Transition* t : {_frmMazeDash->tResetGuide, _frmMazeDash->tTipGuide})
    if (t) t->Stop(true, false);
  if (_frmMazeDash->frmGuide2) _frmMazeDash->frmGuide2->SetVisible(false);
}

void MazeDashWindow::RedrawAll() {
  // False, because the model has been replaced as a whole: items must jump to their state without
  // vanish effects or sounds.
  RefreshItemState(false);
  RefreshPlayer();
  RefreshGuide();
  RefreshTransferEffect();
}

// ---- input and animation

bool MazeDashWindow::IsAnimating() const {
  // Exact comparison works here because -1 is only ever assigned as a marker, and distances in
  // motion start from a cell's width and do not go negative.
  return std::any_of(_lstMoveDistance.begin(), _lstMoveDistance.end(), [](float d) { return d != -1.0f; });
}

void MazeDashWindow::OnSwipe(MazeDashDirection direction) {
  if (!tips_ || !tips_->AcceptsPlayerSwipe()) return;  // a tip is playing, or the level is over
  InputHandle(direction);
}

void MazeDashWindow::InputHandle(MazeDashDirection direction) {
  // Player swipes and tip moves both arrive here, so this is where a second move is held off while
  // snakes are moving or after the level is solved.
  if (!tool_ || IsAnimating() || solved_) return;
  _currOperation = direction;
  const MazeDashSwipe swipe = tool_->InputSwipe(direction);
  // Starting at a full cell width lets the first update commit a step at once on square cells,
  // rather than after one cell's time. All snakes are armed whatever anyPending says; that only
  // picks the sound.
  for (float& d : _lstMoveDistance) d = _mapGridWidth;
  PlaySound(swipe.anyPending ? kSoundMove : kSoundMoveFail);
}

void MazeDashWindow::OnGameUpdate() {
  if (!tool_ || !IsAnimating()) return;
  const float dt = platform::Time::deltaTime();
  for (int i = 0; i < static_cast<int>(_lstMoveDistance.size()); ++i) {
    if (_lstMoveDistance[i] == -1.0f) continue;
    MazeDashPlayerModel& p = _modelMazeDash->lstPlayerModel[i];
    const float a = (p.direction == D::DOWN || p.direction == D::UP) ? _mapGridHeight : _mapGridWidth;
    // Speed is in cells per second: with cells of 100, speed 10 and a frame of 0.016 seconds, this
    // adds 16.
    _lstMoveDistance[i] += a * p.speed * dt;
    // A slow frame may cover several cells: 250 with cells of 100 commits two steps and carries 50
    // over to the next frame.
    while (_lstMoveDistance[i] >= a) {
      const MazeDashCommitStep step = tool_->CommitStep(i);
      if (!step.vanished.empty()) RefreshItemState(true);
      if (step.done) {
        // Marked as resting before IsAnimating is asked, so the last snake to stop, and no other,
        // triggers OnSwipeEnd.
        _lstMoveDistance[i] = -1.0f;
        if (!IsAnimating()) OnSwipeEnd(i);
        break;
      }
      if (step.jumpFrom != -1) {
        // This cancels the subtraction below: 130 becomes 230 and then 130 again, still over 100,
        // so the next step follows within the same frame.
        _lstMoveDistance[i] += a;  // a jump takes no time
        RefreshTransferEffect();
      }
      _lstMoveDistance[i] -= a;
      // After a step the head is the last piece. Its view is placed, and the piece before it is
      // redrawn too, since it has just turned from head into body or bend.
      const int index = static_cast<int>(p.lstPlayerBody.size()) - 1;
      if (UIMazeDashPlayerBody* view = BodyView(i, index)) PlaceBody(view, step.cell);
      RefreshBodyState(i, index - 1);
      RefreshBodyState(i, index);
      if (!tool_) return;
    }
    if (!tool_) return;  // the level was solved and the window is going
  }
}

void MazeDashWindow::OnSwipeEnd(int lastPlayer) {
  // Set before anything else, because it blocks further input, resets and tips from here on.
  solved_ = tool_->IsGameEnd();
  if (solved_) {
    _frmMazeDash->SetTouchable(false);
  } else {
    CheckFailGuide();
  }
  // Views run from tail to head, so back() is the head of the snake that stopped last.
  if (lastPlayer >= 0 && lastPlayer < static_cast<int>(_lstPlayerBody.size()) && !_lstPlayerBody[lastPlayer].empty())
    if (gui::Transition* shake = _lstPlayerBody[lastPlayer].back()->shake) shake->Play();
  if (!_modelMazeDash->lstPlayerModel.empty()) {
    const int d = static_cast<int>(_modelMazeDash->lstPlayerModel.front().direction);
    // The mask keeps the index between 0 and 3 for the four directions.
    if (gui::Transition* t = _frmMazeDash->GetTransition(LST_SHAKE_TRANSITION_NAME[static_cast<size_t>(d & 3)]))
      t->Play();
  }
  if (solved_) {
    StopGuide();
    if (_frmMazeDash->imgHand) _frmMazeDash->imgHand->SetVisible(false);
    if (_frmMazeDash->tFinish) _frmMazeDash->tFinish->Play();
    PlaySound(kSoundFinish);
    GamePlayMonitor::CompleteGame();
  }
  const MazeDashSwipeEnd end = tips_->OnSwipeFinished(_modelMazeDash->currOperation);
  // Skipped for a solved level, where the hand has just been hidden and a refresh could bring it
  // back.
  if (end.guideChanged && !solved_) RefreshGuide();
  if (_frmBottom && _frmBottom->comAdTips) _frmBottom->comAdTips->SetEnabled(end.tipButtonEnabled);
  // Only one delayed move may be waiting, so an earlier timer is removed before the pause starts
  // again.
  if (autoTimer_) TimeManager::Remove(autoTimer_);
  autoTimer_ = After(kAutoTipDelaySec, [this] {
    autoTimer_ = 0;
    TryAutoInput();
  });
}

void MazeDashWindow::CheckFailGuide() {
  if (!_frmMazeDash) return;
  const MazeDashStuckGuide guide = MazeDashFailGuide::GuideAfterSwipe(*_modelMazeDash, FailGuideCounter());
  if (guide == MazeDashStuckGuide::NONE) return;
  // Loops until HideStuckGuide stops it, on a press of the tip button or a reset.
  stuckGuide_ = guide == MazeDashStuckGuide::RESET ? _frmMazeDash->tResetGuide : _frmMazeDash->tTipGuide;
  if (stuckGuide_) stuckGuide_->Play(-1, 0);
  if (_frmMazeDash->frmGuide2) _frmMazeDash->frmGuide2->SetVisible(true);
}

void MazeDashWindow::TryAutoInput() {
  if (!tips_) return;
  // Goes straight to InputHandle, since OnSwipe refuses input while a tip plays. The move ends in
  // OnSwipeEnd, which schedules the next call here, and so the tip plays on until no move is left.
  if (auto move = tips_->NextAutoMove()) InputHandle(*move);
}

// ---- tips, reset, navigation

bool MazeDashWindow::OnTipHandle() {
  // BeginTip comes last because it changes the state: it must not run when the level is already
  // solved.
  if (!tips_ || solved_ || !tips_->BeginTip()) return false;
  TipHandle();
  return true;
}

void MazeDashWindow::TipHandle() {
  // The model may have been put back by the tip, so what is left of a running swipe and its
  // delayed move must go, or old steps would be committed to the new state. The redraw comes
  // before the first tip move for the same reason.
  std::fill(_lstMoveDistance.begin(), _lstMoveDistance.end(), -1.0f);
  if (autoTimer_) TimeManager::Remove(autoTimer_);
  autoTimer_ = 0;
  RedrawAll();
  if (_frmBottom && _frmBottom->comAdTips) _frmBottom->comAdTips->SetEnabled(tips_->TipButtonEnabled());
  TryAutoInput();
  PlaySound(kSoundTip);
}

void MazeDashWindow::OnFreeUseTip() { OnTipHandle(); }

void MazeDashWindow::OnTipBtnClick() {
  // The press itself only clears the stuck guide and updates its counter; the tip is played
  // through OnTipHandle.
  HideStuckGuide();
  SetFailGuideCounter(MazeDashFailGuide::AfterTipPress(FailGuideCounter()));
}

void MazeDashWindow::OnResetClick() {
  if (!tips_ || solved_) return;
  // Checked before any view or counter is touched, so a failed reset plays no sound and is not
  // counted.
  if (!tips_->ResetLevel()) {
    platform::Log::Error("MazeDashWindow: the level could not be set up again: " + _modelMazeDash->initError());
    return;
  }
  // As for a tip, distances and the delayed move belong to the state that was just replaced.
  std::fill(_lstMoveDistance.begin(), _lstMoveDistance.end(), -1.0f);
  if (autoTimer_) TimeManager::Remove(autoTimer_);
  autoTimer_ = 0;
  if (_frmBottom && _frmBottom->comAdTips) _frmBottom->comAdTips->SetEnabled(true);
  RedrawAll();
  GamePlayMonitor::ResetOnce();
  if (_frmMazeDash->chongzhi) _frmMazeDash->chongzhi->Play();
  HideStuckGuide();
  // Written before AddRouletteTryCount, which reads the counter back and so judges the value after
  // this reset.
  SetFailGuideCounter(MazeDashFailGuide::AfterReset(FailGuideCounter()));
  PlaySound(kSoundReset);
  AddRouletteTryCount();
}

void MazeDashWindow::AddRouletteTryCount() {
  if (MazeDashFailGuide::RaisesTryCount(FailGuideCounter())) RouletteModel::inst().AddTryCount();
}

void MazeDashWindow::OnHomeClick() {
  // This closes the play window as well, so nothing after it may rely on the window's members.
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void MazeDashWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

void MazeDashWindow::PlaySound(const std::string& path) { SoundTool::inst().PlaySoundEffect(path); }

}  // namespace game::mazedash
