/*
 * Plays one level: builds the board's views, turns swipes into slides, and runs resets, hint
 * replays, the finger guide and the finish shine. The rules board takes a whole slide at once,
 * while the views follow cell by cell through timers that lead from PlayCells or PlayReplay to
 * EndMove. _OnMove locks out input while such a sequence runs and stays set once the board is
 * solved. The playback timers carry the run_ they started under and stop when a reset or the
 * disposal has raised it; trailRun_ does the same for the trail of a replaced skin.
 */
#include "modes/moonie/moonie_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/core/message.h"
#include "framework/resource/asset_manager.h"
#include "framework/sound/sound_tool.h"
#include "framework/window/window_manager.h"
#include "lobby/game_play_monitor.h"
#include "lobby/game_slt_info.h"
#include "lobby/lobby_utils.h"
#include "modes/moonie/moonie_manager.h"
#include "modes/moonie/views/moonie_views.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/gui/controller.h"
#include "platform/gui/events.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtween.h"
#include "platform/gui/native_drawables.h"
#include "platform/gui/transition.h"
#include "platform/gui/ubb.h"
#include "progress/roulette_model.h"
#include "ui/Common/common_views.h"

namespace game::moonie {

// The piece's trail template at work: the ribbon behind the piece and the sparkle
// around it, drawn by the piece's "shdow" graph. The graph is kept at the piece's
// negated position, so both are drawn in the board layer's pixels and stay where the
// piece has been.
class MoonieTrailEffect : public gui::NativeDrawable {
 public:
  std::shared_ptr<gui::Trail> trail = std::make_shared<gui::Trail>();
  std::shared_ptr<gui::ParticleEmitter> sparkle = std::make_shared<gui::ParticleEmitter>();
  bool shown = false;

  // Draws nothing while hidden; the ribbon goes first, so the sparkle lies over it.
  void Draw(gfx::Renderer& r, const platform::Matrix2D& world, float alpha, bool grayed) override {
    if (!shown) return;
    trail->Draw(r, world, alpha, grayed);
    sparkle->Draw(r, world, alpha, grayed);
  }
};

namespace {

using D = MoveDirection;

// Scales bytes to the range 0 to 1: a channel of 51 becomes 0.2.
platform::Color ToColor(const MoonieColor& c) {
  return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
          static_cast<float>(c.a) / 255.0f};
}

// A missing key, a value that is not a string and a string the parser refuses all give the
// fallback, so a partial template still yields a colour.
platform::Color JsonColor(const platform::Json& node, const char* key, platform::Color fallback) {
  if (!node.is_object() || !node.contains(key) || !node[key].is_string()) return fallback;
  return gui::UbbParser::ParseColor(node[key].get<std::string>()).value_or(fallback);
}

float JsonNumber(const platform::Json& node, const char* key, float fallback) {
  if (!node.is_object() || !node.contains(key) || !node[key].is_number()) return fallback;
  return node[key].get<float>();
}

// The template's first child holds the trail (child 0) and the sparkle (child 1).
const platform::Json* TemplatePart(const platform::Json& root, size_t index) {
  if (!root.is_object() || !root.contains("children") || !root["children"].is_array() || root["children"].empty())
    return nullptr;
  const platform::Json& first = root["children"][0];
  if (!first.is_object() || !first.contains("children") || !first["children"].is_array()) return nullptr;
  const platform::Json& parts = first["children"];
  // The result points into the caller's Json, so it is good only as long as the template lives; an
  // index past the parts gives null.
  return index < parts.size() ? &parts[index] : nullptr;
}

}  // namespace

MooniePlayWindow::MooniePlayWindow() {
  SetModal(true);
  fitType = FitScreen::FullScreen;
  // One number selects the colour, the imageType page and the trail template. CreateMap paints
  // with it first and InitPlyer then takes the same one, so board and piece match.
  _intPlyerType = platform::Random::Range(0, kMoonieSkinCount);
}

void MooniePlayWindow::OnInit() {
  WindowExtend::OnInit();
  _moonieModel = &MoonieModel::inst();
  _frmMooniePlay = dynamic_cast<UIMooniePlayFrame*>(contentPane());
  if (!_frmMooniePlay || !_frmMooniePlay->frmPlayArea || !_frmMooniePlay->frmPlayAreaNoMove) {
    platform::Log::Error("MooniePlayWindow: its content is not a UIMooniePlayFrame");
    return;
  }
  // The board comes first because the opening, the guide and the controls work on what it builds.
  // When it fails, no input is hooked up and the play monitor is not started.
  CreateMap();
  if (!board_) return;
  StartGameShow();
  CheckFingleGuide();
  if (_frmMooniePlay->solving) _frmMooniePlay->solving->SetVisible(false);
  InitControl();
  GamePlayMonitor::GameStart();
}

void MooniePlayWindow::HandleDispose() {
  // Playback timers still pending compare their number with run_ and give up.
  ++run_;
  RemoveGuideFinger();
  if (_frmMooniePlay) {
    for (gui::Transition* t : {_frmMooniePlay->tReset, _frmMooniePlay->tStartGame})
      if (t) {
        // The hooks call back into this window, so they go before the transition is stopped.
        t->ClearHooks();
        t->Stop(false, false);
      }
  }
  // The graph shares ownership of the trail effect, so it has to let go as well as _wraLine.
  if (_player && _player->shdow) _player->shdow->SetNativeObject(nullptr);
  _wraLine.reset();
  _swipeGesture.reset();
  hint_.Unlink();
  buttons_.Clear();
  _arrMapData.clear();
  _player = nullptr;
  _latPlayer = nullptr;
  _frmMooniePlay = nullptr;
  _moonieModel = nullptr;
  WindowExtend::HandleDispose();
}

// ---- board

UIMapLattice* MooniePlayWindow::Lattice(int x, int y) const {
  if (x < 0 || y < 0 || x >= _intWidth || y >= _intHeight) return nullptr;
  // Cells are stored row by row: with a width of 7, cell (2, 3) is entry 2 + 3 * 7 = 23. The entry
  // is null where no view was made, so callers check the result.
  return _arrMapData[static_cast<size_t>(x + y * _intWidth)];
}

void MooniePlayWindow::CreateMap() {
  if (!_moonieModel->levelData) {
    platform::Log::Error("MooniePlayWindow: no level to show");
    return;
  }
  const MoonieLevelData& level = *_moonieModel->levelData;
  std::string error;
  board_ = MoonieBoard::FromLevel(level, &error);
  if (!board_) {
    // The manager refuses such a level; this only guards a window opened by hand.
    platform::Log::Error("MooniePlayWindow: the level cannot be played: " + error);
    return;
  }
  hints_ = MoonieHints(level.Solution());
  _intWidth = board_->Width();
  _intHeight = board_->Height();
  _floSize = MoonieCellSize(_intWidth, _intHeight);
  const float s = _floSize;
  // The space left over is split evenly to centre the board: 500 px of cells in a 700 px area
  // would start at 100.
  const float x0 = (kAreaWidth - s * static_cast<float>(_intWidth)) / 2;
  const float y0 = (kAreaHeight - s * static_cast<float>(_intHeight)) / 2;
  _arrMapData.assign(static_cast<size_t>(_intWidth * _intHeight), nullptr);
  if (_moonieModel->allColorLattice.size() < static_cast<size_t>(kMoonieSkinCount))
    _moonieModel->allColorLattice = DefaultColors();  // the manager fills it; a window opened alone still draws
  _colorLattice = ToColor(_moonieModel->allColorLattice[static_cast<size_t>(_intPlyerType)]);

  gui::GComponent* floor = _frmMooniePlay->frmPlayArea;
  gui::GComponent* top = _frmMooniePlay->frmPlayAreaNoMove;
  auto make = [&](int x, int y, int type, gui::GComponent* parent) -> UIMapLattice* {
    auto view = UIMapLattice::CreateInstance();
    if (!view) return nullptr;
    view->X = x;
    view->Y = y;
    view->type = type;
    view->SetSize(s, s);
    view->SetXY(x0 + s * static_cast<float>(x), y0 + s * static_cast<float>(y));
    view->SetTouchable(false);
    parent->AddChild(view);
    // The table holds plain pointers; the parent component keeps the view alive.
    _arrMapData[static_cast<size_t>(x + y * _intWidth)] = view.get();
    return view.get();
  };
  // The first counter is the number of floor views, the second how many of them are painted.
  // EndMove compares the two before it calls the board solved.
  _intAllOnMoveNum = 0;
  _intWalkNum = 0;
  for (int x = 0; x < _intWidth; ++x)
    for (int y = 0; y < _intHeight; ++y) {
      const int code = level.Code(x, y);
      if (code != static_cast<int>(LatticeType::CAN_WALK) && code != static_cast<int>(LatticeType::PLAYER_POS))
        continue;
      // The piece's own cell gets the plain floor type too, so a reset clears it together with the
      // rest; it differs only in starting out painted.
      UIMapLattice* view = make(x, y, static_cast<int>(LatticeType::CAN_WALK), floor);
      if (!view) continue;
      if (view->shadow) view->shadow->SetVisible(false);
      ++_intAllOnMoveNum;
      if (code == static_cast<int>(LatticeType::CAN_WALK)) {
        PaintView(view, kUnpainted);
        view->onShow = false;
        continue;
      }
      PaintView(view, _colorLattice);
      view->onShow = true;
      ++_intWalkNum;
      auto piece = UIimaPlayer::CreateInstance();
      if (!piece) continue;
      piece->SetSize(s, s);
      piece->SetTouchable(false);
      top->AddChild(piece);
      _player = piece.get();
      _latPlayer = view;
    }
  for (int x = 0; x < _intWidth; ++x)
    for (int y = 0; y < _intHeight; ++y) {
      if (level.Code(x, y) != static_cast<int>(LatticeType::NO_WALK)) continue;
      UIMapLattice* view = make(x, y, static_cast<int>(LatticeType::NO_WALK), top);
      if (!view) continue;
      // The outer ring is a thin frame: the right column and the bottom row are strips
      // along the board, the top row a strip along its lower edge; the corners on the
      // right are squares where those strips meet, so nothing sticks out above.
      const bool lastCol = x == _intWidth - 1, lastRow = y == _intHeight - 1, firstRow = y == 0;
      if (lastCol && (lastRow || firstRow)) {
        view->SetSize(kBorder, kBorder);
        // Moves the strip down to the lower edge of its cell, where it touches the row below: with
        // a 100 px cell and a border of 20, it would start 80 px down.
        if (firstRow) view->SetY(view->y() + s - kBorder);
        if (view->shadow) view->shadow->SetVisible(false);
      } else if (lastCol) {
        view->SetSize(kBorder, s);
        if (view->shadow) view->shadow->SetVisible(false);
      } else if (lastRow) {
        view->SetSize(s, kBorder);
        if (view->shadow) view->shadow->SetVisible(false);
      } else if (firstRow) {
        view->SetSize(s, kBorder);
        view->SetY(view->y() + s - kBorder);
      }
    }
  FitBoardPlate(x0, y0);
  InitPlyer();
  if (_player) {
    // The walls joined this layer after the piece, so it is raised above them again.
    top->SetChildIndex(_player, top->numChildren() - 1);
    PlacePlayer(_latPlayer);
  }
}

void MooniePlayWindow::FitBoardPlate(float x0, float y0) {
  gui::GObject* plate = _frmMooniePlay->GetChild("boardPlate");
  gui::GComponent* area = _frmMooniePlay->frmPlayArea;
  if (!plate || !area) return;
  // Around what is drawn: the top row and the right column are strips.
  const float s = _floSize, margin = 18;
  const float left = x0, right = x0 + s * static_cast<float>(_intWidth - 1) + kBorder;
  // With 7 rows of 100 px, bottom minus top is 500 px plus two borders: the five inner rows and
  // the strips above and below. The margin is then added on both sides.
  const float top = y0 + s - kBorder, bottom = y0 + s * static_cast<float>(_intHeight - 1) + kBorder;
  // Sideways the plate stops 8 px short of the frame's edges, however wide the board is.
  const float l = std::max(area->x() + left - margin, 8.0f);
  const float r = std::min(area->x() + right + margin, _frmMooniePlay->width() - 8.0f);
  plate->SetXY(l, area->y() + top - margin);
  plate->SetSize(std::max(r - l, 0.0f), bottom - top + 2 * margin);
}

void MooniePlayWindow::PaintView(UIMapLattice* cell, platform::Color color) {
  if (cell && cell->image) cell->image->SetColor(color);
}

void MooniePlayWindow::PlacePlayer(UIMapLattice* cell) {
  if (!_player || !cell) return;
  _player->SetXY(cell->x(), cell->y());
  // The graph is a child of the piece, so the negated position cancels the piece's own: a piece at
  // (300, 200) puts it at (-300, -200), which is the layer's origin. Both lines must change
  // together, or the ribbon already drawn would shift with the piece.
  if (_player->shdow) _player->shdow->SetXY(-_player->x(), -_player->y());
  if (_wraLine) {
    const platform::Vec2 centre{_player->x() + _floSize * 0.5f, _player->y() + _floSize * 0.5f};
    _wraLine->trail->AddPosition(centre);
    _wraLine->sparkle->origin = centre;
  }
}

// ---- skin and trail

void MooniePlayWindow::InitPlyer() {
  if (!_player) return;
  skin_ = _intPlyerType;
  if (_player->imageType) _player->imageType->SetSelectedIndex(skin_);
  const auto& colors = _moonieModel->allColorLattice;
  // Set before the template loads, because OnTrailTemplate falls back on this colour for the
  // ribbon and the sparkle.
  if (static_cast<size_t>(skin_) < colors.size()) _colorLattice = ToColor(colors[static_cast<size_t>(skin_)]);
  const uint64_t run = ++trailRun_;
  // Skins count from 0 and the template names from 1, so skin 0 loads the name ending in 1.
  AssetManager::LoadPrefab(kTrailFolder, kTrailName + std::to_string(skin_ + 1),
                           [this, run](std::shared_ptr<platform::ObjectTemplate> prefab) {
                             // Loads are synchronous; the guard is for a template that comes late.
                             if (run == trailRun_ && !closing()) OnTrailTemplate(prefab);
                           });
  // Drawn now for the next call, so each reset may bring another skin. Drawing it any earlier
  // would part the piece from the colour CreateMap has just painted with.
  _intPlyerType = platform::Random::Range(0, kMoonieSkinCount);
}

void MooniePlayWindow::OnTrailTemplate(const std::shared_ptr<platform::ObjectTemplate>& prefab) {
  if (!prefab || !_player || !_player->shdow) return;  // logged by the loader; the piece moves without a trail
  const platform::Json* trailPart = TemplatePart(prefab->root, 0);
  const platform::Json* sparklePart = TemplatePart(prefab->root, 1);
  // A null node makes JsonNumber and JsonColor return their fallbacks, so a template without one
  // of the parts still gets a full effect from the defaults. The references below point into the
  // template, which the caller keeps alive during this call.
  const platform::Json none;
  const platform::Json& t = trailPart && trailPart->contains("trail") ? (*trailPart)["trail"] : none;
  const platform::Json& p = sparklePart && sparklePart->contains("particles") ? (*sparklePart)["particles"] : none;
  const float s = _floSize;
  auto effect = std::make_shared<MoonieTrailEffect>();
  // The template's widths are for a 130 px cell.
  const float widthScale = s / 130.0f;
  // On a 65 px cell the scale is 0.5, so a width of 80 becomes 40.
  effect->trail->startWidth = JsonNumber(t, "startWidth", 80) * widthScale;
  effect->trail->endWidth = JsonNumber(t, "endWidth", 0) * widthScale;
  effect->trail->lifetime = JsonNumber(t, "lifetime", 0.18f);
  effect->trail->minVertexDistance = std::max(2.0f, s * 0.1f);
  effect->trail->startColor = JsonColor(t, "startColor", _colorLattice);
  effect->trail->endColor = JsonColor(t, "endColor", platform::Color{1, 1, 1, 0});

  gui::ParticleEmitter::Settings ps;
  ps.duration = 1;
  ps.looping = true;
  ps.emissionRate = JsonNumber(p, "rate", 14);
  ps.maxParticles = 40;
  ps.lifetime = {0.5f, 0.9f};
  // Speeds, sizes and the radius are shares of the cell, so the sparkle keeps its proportions on
  // small and large boards.
  ps.startSpeed = {s * 0.15f, s * 0.45f};
  ps.startSize = {s * 0.06f, s * 0.13f};
  ps.startColorA = JsonColor(p, "colorA", platform::Color::White());
  ps.startColorB = JsonColor(p, "colorB", _colorLattice);
  ps.radius = s * 0.4f;
  ps.endSizeScale = 0.2f;
  ps.endAlpha = 0;
  effect->sparkle->settings = ps;
  effect->sparkle->Play();
  _wraLine = effect;
  _player->shdow->SetNativeObject(effect);
  // Gives the new effect the piece's position, then keeps it hidden for a moment; without the call
  // the sparkle would have no origin until the next move.
  PlacePlayer(_latPlayer);
  LineShow(kTrailHideSec);
}

gui::Trail* MooniePlayWindow::trail() const { return _wraLine ? _wraLine->trail.get() : nullptr; }
gui::ParticleEmitter* MooniePlayWindow::sparkle() const { return _wraLine ? _wraLine->sparkle.get() : nullptr; }
bool MooniePlayWindow::trailShown() const { return _wraLine && _wraLine->shown; }

// The ribbon is cleared both when hiding and when showing, so it does not stretch from where the
// piece was to where it is now. The position is added after the clearing, as the first point of
// the fresh ribbon.
void MooniePlayWindow::SetTrailShown(bool shown) {
  if (!_wraLine) return;
  _wraLine->shown = shown;
  _wraLine->trail->Clear();
  _wraLine->trail->emitting = shown;
  if (shown) {
    _wraLine->sparkle->Play();
    PlacePlayer(_latPlayer);
  } else {
    _wraLine->sparkle->Stop(true);
  }
}

void MooniePlayWindow::LineShow(float hideSeconds) {
  SetTrailShown(false);
  const uint64_t run = trailRun_;
  // A skin change raises trailRun_ and starts its own wait, so the older timer must not show the
  // new trail too early.
  After(hideSeconds, [this, run] {
    if (run == trailRun_) SetTrailShown(true);
  });
}

void MooniePlayWindow::StartGameShow() {
  LineShow(kTrailHideSec);
  gui::Transition* t = _frmMooniePlay->tStartGame;
  if (!t) return;
  t->Play(WhileOpen([this] {
    // Leaves the board at full size, whatever scale the opening ended on.
    if (_frmMooniePlay && _frmMooniePlay->frmPlayArea) _frmMooniePlay->frmPlayArea->SetScale(1, 1);
  }));
}

// ---- finger guide

void MooniePlayWindow::CheckFingleGuide() {
  if (!HasFingerGuide(static_cast<int>(GameSltInfo::mode), GameSltInfo::num)) return;
  // A reset comes here too: a finger still present is reused and one already removed is made
  // again, and the guide starts over from its first step.
  if (!_guideFinger) {
    _guideFinger = UICommonGuideFrame::CreateInstance();
    if (!_guideFinger) return;
    _guideFinger->SetTouchable(false);
    _frmMooniePlay->frmPlayAreaNoMove->AddChild(_guideFinger);
    _guideFinger->SetXY(300, -700);
  }
  _intGuideSetpNum = 1;
  _needFingleGuide = true;
  UpdateFingerGuide();
}

void MooniePlayWindow::RemoveGuideFinger() {
  // The sequence repeats without end and its callbacks hold the finger as a plain pointer, so it
  // is killed before the finger is released. Calling this again with no finger does nothing.
  if (_tweenFinger) _tweenFinger.Kill();
  _tweenFinger = {};
  if (!_guideFinger) return;
  tween::Tweens::Kill(_guideFinger.get());
  if (_guideFinger->parent()) _guideFinger->parent()->RemoveChild(_guideFinger.get(), true);
  _guideFinger.reset();
}

void MooniePlayWindow::UpdateFingerGuide() {
  if (!_needFingleGuide) return;
  // Four swipes are taught; step 5 means the last one has been made.
  if (_intGuideSetpNum >= 5) {
    RemoveGuideFinger();
    return;
  }
  if (!_guideFinger) return;
  struct Leg {
    platform::Vec2 from, to;
  };
  // The legs run right, up, left and down for steps 1 to 4, with y growing downwards: 520 to 300
  // is a move up. They have to agree with GuideDirection, which decides the swipe accepted at each
  // step.
  static constexpr Leg kLegs[] = {{{140, 500}, {450, 500}},
                                  {{300, 520}, {300, 300}},
                                  {{450, 500}, {140, 500}},
                                  {{300, 300}, {300, 520}}};
  const Leg& leg = kLegs[std::clamp(_intGuideSetpNum, 1, 4) - 1];
  if (_tweenFinger) _tweenFinger.Kill();
  tween::Tweens::Kill(_guideFinger.get());
  UICommonGuideFrame* hand = _guideFinger.get();
  hand->SetXY(leg.from);
  _tweenFinger = tween::NewSequence();
  // One round lasts 2 s: half a second at the start, one second of movement and half a second at
  // the end. This callback puts the finger back for the next round.
  _tweenFinger.AppendCallback([hand, from = leg.from] {
    hand->SetXY(from);
    if (hand->tClick) hand->tClick->Play();
  });
  _tweenFinger.AppendInterval(0.5f);
  _tweenFinger.Append(gui::TweenMove(hand, leg.to, 1.0f).SetEase(tween::Ease::Linear));
  _tweenFinger.AppendCallback([hand] {
    if (hand->tClick1) hand->tClick1->Play();
  });
  _tweenFinger.AppendInterval(0.5f);
  _tweenFinger.SetLoops(-1).SetOwner(hand).SetTarget(hand);
}

// ---- input

void MooniePlayWindow::InitControl() {
  _swipeGesture = std::make_unique<gui::SwipeGesture>(_frmMooniePlay);
  _swipeGesture->actionDistance = kSwipeActionDistance;
  _swipeGesture->onMove.Add([this] {
    if (!closing()) OnSwipeGestureMove();
  });
  _swipeGesture->onEnd.Add([this] {
    if (!closing()) OnSwipeGestureEnd();
  });
  if (UIBottomAreaFrame* bar = _frmMooniePlay->frmBottomArea) {
    buttons_.Add(bar->btnHome, [this] { OnClickHome(); });
    buttons_.Add(bar->btnReset, [this] { OnClickAgain(); });
    if (bar->comAdTips) hint_.Direct(bar->comAdTips, [this] { return OnClickHint(); });
  }
  Listen<MooniePlayWindow>(MsgType::FREE_USE_TIP, &MooniePlayWindow::OnFreeUseTip);
  Listen<MooniePlayWindow>(MsgType::BACK_MENU_CLICK, &MooniePlayWindow::OnBackMenuClick);
  if (gui::Transition* t = _frmMooniePlay->tReset) {
    // The reset animation calls back at two points: "small" rebuilds the board and "max" shows the
    // trail and gives input back.
    t->SetHook("small", WhileOpen([this] { ResetSmallCallBack(); }));
    t->SetHook("max", WhileOpen([this] { ResetMaxCallBack(); }));
  }
}

void MooniePlayWindow::OnSwipeGestureMove() {
  if (_OnMove || !_swipeGesture) return;
  // Measured from the last anchor, not from where the finger came down, so one long touch can make
  // several slides. With the anchor at (90, 5) and the offset at (90, 65), the difference is (0,
  // -60): anchor minus finger, the sign ClassifySwipe is given.
  const platform::Vec2 d = _vecFinglePos - _swipeGesture->offset();
  const MoveDirection dir = ClassifySwipe(d.x, d.y);
  if (dir == D::NONE) return;
  Swipe(dir);
}

void MooniePlayWindow::OnSwipeGestureEnd() {
  // Anchor and offset go back to zero together, or the next touch would be measured from the old
  // one.
  _vecFinglePos = {};
  if (_swipeGesture) _swipeGesture->ResetOffset();
}

void MooniePlayWindow::Swipe(MoveDirection dir) {
  if (_OnMove || !board_ || dir == D::NONE) return;
  if (_needFingleGuide) {
    // While the guide runs, a swipe in another direction is dropped and the step stays as it is.
    if (dir != GuideDirection(_intGuideSetpNum)) return;
    ++_intGuideSetpNum;
    UpdateFingerGuide();
  }
  StartSlide(dir);
}

// ---- slides and replays

void MooniePlayWindow::StartSlide(MoveDirection dir) {
  const MoonieSlide slide = board_->Swipe(dir);
  if (!slide.Moved()) {
    // A blocked push moves the anchor to the finger, so the distance already covered does not
    // count towards the next swipe.
    if (_swipeGesture) _vecFinglePos = _swipeGesture->offset();
    return;
  }
  _OnMove = true;
  std::vector<MoonieCell> cells = slide.cells;
  // Cell 1 at once, then one every 0.02 s; the squash and the sound when it ends.
  PlayCells(std::move(cells), 1, run_);
}

void MooniePlayWindow::PlayCells(std::vector<MoonieCell> cells, size_t i, uint64_t run) {
  if (run != run_) return;
  if (i >= cells.size()) {
    // The last two cells give the direction of the bump, so a path must hold at least two;
    // StartSlide passes on only slides that moved.
    EndMove(SlideBump(StepDirection(cells[cells.size() - 2], cells.back())), false, true);
    return;
  }
  UIMapLattice* view = Lattice(cells[i].x, cells[i].y);
  PlacePlayer(view);
  // A cell crossed before is already painted and must not be counted twice, or the count would
  // reach the total too soon.
  if (view && !view->onShow) {
    PaintView(view, _colorLattice);
    view->onShow = true;
    ++_intWalkNum;
  }
  _latPlayer = view ? view : _latPlayer;
  // For four cells the piece is placed at 0, 0.02 and 0.04 s, and the call at 0.06 s finds no cell
  // left and ends the move.
  After(kStepSec, [this, cells = std::move(cells), i, run]() mutable { PlayCells(std::move(cells), i + 1, run); });
}

void MooniePlayWindow::PlayReplay(MoonieReplay replay, size_t i, int turns, uint64_t run) {
  if (run != run_) return;
  // Reached when the stored solution runs out before the turn limit.
  if (i >= replay.steps.size()) {
    EndMove(MoonieBump::NONE, true, replay.newlyPainted > 0);
    return;
  }
  const MoonieReplayStep& step = replay.steps[i];
  UIMapLattice* view = Lattice(step.cell.x, step.cell.y);
  PlacePlayer(view);
  if (view && !view->onShow) {
    PaintView(view, _colorLattice);
    view->onShow = true;
    ++_intWalkNum;
  }
  if (view) _latPlayer = view;
  float wait = kStepSec;
  // A bump marks the end of a slide within the replay; it counts as a turn and is played here,
  // since EndMove plays none for replays.
  if (step.bump != MoonieBump::NONE) {
    PlayBump(step.bump);
    PlayMoveSound();
    ++turns;
    if (step.pause) wait += kTurnPauseSec;
  }
  // Remembered across resets, so AgainInit can paint these cells again before the next hint goes
  // on from the last of them.
  _lisHintPath.push_back(step.cell);
  if (turns >= kMoonieReplayTurns) {
    // The fifth turn ends the replay after its pause.
    const float pause = step.pause ? kTurnPauseSec : 0.0f;
    // The pause is read beforehand because step refers into the replay that is moved into the
    // callback.
    After(pause, [this, replay = std::move(replay), run]() mutable {
      if (run != run_) return;
      EndMove(MoonieBump::NONE, true, replay.newlyPainted > 0);
    });
    return;
  }
  After(wait, [this, replay = std::move(replay), i, turns, run]() mutable {
    PlayReplay(std::move(replay), i + 1, turns, run);
  });
}

void MooniePlayWindow::EndMove(MoonieBump bump, bool replay, bool paintedSomething) {
  // A slide plays its bump and sound here. A replay has already played one for each turn, so it
  // only tells the try counter whether it painted anything.
  if (!replay) {
    PlayBump(bump);
    PlayMoveSound();
  } else if (tries_.OnReplay(paintedSomething)) {
    SetWheelTries();
  }
  // The rules board fills up before the views have caught up, so both are asked: the finish waits
  // until the last cell is visibly painted.
  if (board_ && board_->IsFull() && _intWalkNum >= _intAllOnMoveNum) {
    // Locked for good: the board takes no more input.
    solved_ = true;
    RemoveGuideFinger();
    GamePlayMonitor::CompleteGame();
    ShowFinishEffect();
  } else {
    _OnMove = false;
  }
  // The finger may have travelled during the move; anchoring here keeps that distance from
  // starting another slide at once.
  if (_swipeGesture) _vecFinglePos = _swipeGesture->offset();
}

void MooniePlayWindow::PlayBump(MoonieBump bump) {
  if (!_player || bump == MoonieBump::NONE) return;
  if (gui::Transition* t = _player->GetTransition(BumpTransition(bump))) t->Play();
}

void MooniePlayWindow::PlayMoveSound() {
  if (_moonieModel && _moonieModel->cilMove) SoundTool::inst().PlaySoundEffect(_moonieModel->cilMove);
}

// ---- reset and hints

void MooniePlayWindow::OnClickAgain() {
  // _OnMove covers slides and replays; the second test covers a reset animation that is still
  // playing after its "max" hook has freed the lock.
  if (_OnMove || !_frmMooniePlay || (_frmMooniePlay->tReset && _frmMooniePlay->tReset->playing())) return;
  _OnMove = true;
  if (tries_.OnReset()) SetWheelTries();
  CheckFingleGuide();
  PlayAgainAnim(AgainAnimType::AGAIN);
}

bool MooniePlayWindow::OnClickHint() {
  // Returns true only when a replay sequence has been started; with no solution left to show, the
  // board is not reset.
  if (_OnMove || solved_ || !board_ || !hints_.HasMore()) return false;
  _OnMove = true;
  PlayAgainAnim(AgainAnimType::HINT);
  return true;
}

void MooniePlayWindow::OnFreeUseTip() {
  // Free, so nothing is charged; still no second sequence over a running one.
  if (_OnMove || solved_ || !board_) return;
  _OnMove = true;
  // HasMore is not asked here, so the replay may turn out empty; AgainInit ends such a move at
  // once.
  PlayAgainAnim(AgainAnimType::HINT);
}

void MooniePlayWindow::PlayAgainAnim(AgainAnimType kind) {
  SetTrailShown(false);
  ++run_;  // nothing of an earlier playback goes on
  gui::Transition* t = _frmMooniePlay ? _frmMooniePlay->tReset : nullptr;
  if (t) {
    t->Play();
  } else {
    // Without the animation both steps run directly, in the order its hooks would have called
    // them.
    ResetSmallCallBack();
    ResetMaxCallBack();
  }
  if (kind == AgainAnimType::HINT) {
    hintPending_ = true;
    // Taken after run_ was raised above, so this timer belongs to the new sequence.
    const uint64_t run = run_;
    After(kHintRestoreSec, [this, run] { AgainInit(run); });
  }
  GamePlayMonitor::ResetOnce();
}

void MooniePlayWindow::ResetSmallCallBack() {
  if (!board_) return;
  // Comes before the painting below, because it picks the new skin whose colour the start cell
  // gets.
  InitPlyer();
  board_->Reset();
  // The start cell is painted again below and counts as the first.
  _intWalkNum = 1;
  for (UIMapLattice* view : _arrMapData) {
    if (!view || view->type != static_cast<int>(LatticeType::CAN_WALK)) continue;
    PaintView(view, kUnpainted);
    view->onShow = false;
  }
  UIMapLattice* start = Lattice(board_->Start().x, board_->Start().y);
  if (start) {
    PaintView(start, _colorLattice);
    start->onShow = true;
    _latPlayer = start;
  }
  PlacePlayer(start);
  // PlacePlayer has just added a point at the start; clearing drops it along with what remained
  // from before the reset.
  if (_wraLine) _wraLine->trail->Clear();
}

void MooniePlayWindow::ResetMaxCallBack() {
  SetTrailShown(true);
  // A hint keeps the board locked until its replay has played: a swipe in between
  // would move the piece off the cell the replay starts from.
  if (!hintPending_) _OnMove = false;
}

void MooniePlayWindow::AgainInit(uint64_t run) {
  if (run != run_ || !board_) return;
  // The cells earlier hints showed come back at once.
  hints_.Restore(*board_);
  // Brings the views in line with the board restored above. Cells already shown are skipped, which
  // keeps the painted count right where a path crosses itself.
  for (const MoonieCell& c : _lisHintPath) {
    UIMapLattice* view = Lattice(c.x, c.y);
    if (!view || view->onShow) continue;
    PaintView(view, _colorLattice);
    view->onShow = true;
    ++_intWalkNum;
  }
  if (!_lisHintPath.empty()) {
    // The next part of the solution goes on from where the last replay stopped, so the piece is
    // put there first.
    UIMapLattice* last = Lattice(_lisHintPath.back().x, _lisHintPath.back().y);
    if (last) _latPlayer = last;
    PlacePlayer(_latPlayer);
  }
  After(kHintReplaySec, [this, run] {
    if (run != run_ || !board_) return;
    hintPending_ = false;
    // From here EndMove gives the lock back, on the empty path as well as after the replay.
    _OnMove = true;
    MoonieReplay replay = hints_.Next(*board_);
    if (replay.steps.empty()) {
      EndMove(MoonieBump::NONE, true, false);
      return;
    }
    PlayReplay(std::move(replay), 0, 0, run);
  });
}

void MooniePlayWindow::SetWheelTries() { RouletteModel::inst().SetTryCount(MoonieTryCounter::kMoonieTryCount); }

// ---- navigation and finish

void MooniePlayWindow::OnClickHome() {
  if (_OnMove) return;  // a solved board stays locked too: the finish window is on its way
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
}

void MooniePlayWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(GameMode::DEF, GameName::DEF);
}

void MooniePlayWindow::ShowFinishEffect() {
  gui::GComponent* area = _frmMooniePlay ? _frmMooniePlay->frmPlayArea : nullptr;
  if (!area) return;
  area->SetPaintingMode(true);
  // The board is drawn into its picture on the next frame.
  After(0, [this] {
    // Looked up again because the window may have let go of its frame since the call was queued.
    gui::GComponent* area = _frmMooniePlay ? _frmMooniePlay->frmPlayArea : nullptr;
    if (!area) return;
    UIFinishEffectFrame* shine = _frmMooniePlay->frmFinish;
    const std::shared_ptr<gfx::Image> picture = area->paintingImage();
    if (shine && shine->imgMask && picture) {
      // Hidden until now: an empty masked frame still costs a full-size pass a frame.
      shine->SetVisible(true);
      shine->imgMask->SetTexture(picture);
      if (shine->tliuguang) shine->tliuguang->Play();
      ++finishShines_;
    }
    // The picture is held by its own pointer and has been handed to the mask by now, so the board
    // can return to being drawn directly.
    area->SetPaintingMode(false);
    area->SetVisible(false);
    area->SetVisible(true);
  });
}

}  // namespace game::moonie
