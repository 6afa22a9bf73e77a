/*
 * Shows the folding board held by the model, animates its changes and turns swipes into folds.
 * Awake sizes the cells and takes the camera, then Start builds the tiles and blocks. A touch
 * picks a colour, a long enough swipe picks a direction, and TryFoldBlocks asks the model before
 * it moves anything. The model changes at once while the blocks catch up through one tween,
 * _blocksRotateTweener, which a later command completes before it changes the board. Blocks are
 * pooled, and _lstBlock has to keep the shape of the model's grid.
 */
#include "modes/foldingblocks/foldingblocks_game_holder.h"

#include <algorithm>
#include <cmath>

#include "framework/core/common_components.h"
#include "framework/scene/camera_adapt.h"
#include "framework/sound/sound_tool.h"
#include "modes/foldingblocks/foldingblocks_assets.h"
#include "modes/foldingblocks/input_manager.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/prefab.h"
#include "platform/core/random.h"
#include "platform/gui/groot.h"
#include "platform/gui/transition.h"
#include "platform/gui/window.h"
#include "platform/tween/shortcuts.h"
#include "ui/Common/common_views.h"

namespace game::foldingblocks {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kTurn = 180.0f;        // a fold lays the mirrored cells over
constexpr float kRefusedLift = 240.0f;  // degrees per unit of t: up 120 and back
constexpr float kWaveStep = 0.05f;      // s between neighbours of the solved wave
constexpr float kWaveLift = 0.2f;       // world units
constexpr float kWaveHalf = 0.1f;       // s up, then s down
constexpr int kMovingPriority = 1;      // moving blocks are drawn over the resting ones
// Where the fingertip sits in the guide hand's picture.
constexpr Vec2 kFingerTip{78, 34};

// The renderer that carries a block's colour: the block's own, else the first one
// below it that is not part of its "Tip" mark.
platform::MeshRenderer* BlockRenderer(GameObject* block) {
  // A renderer on the block itself wins over those of its children. The "Tip" child is passed over
  // because PlaceBlock paints the renderer found here, and the mark would otherwise take the
  // block's colour.
  if (!block) return nullptr;
  if (auto* r = block->GetComponent<platform::MeshRenderer>()) return r;
  platform::Transform& t = block->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject* child = t.GetChild(i)->gameObject();
    if (child->name == "Tip") continue;
    if (auto* r = child->GetComponentInChildren<platform::MeshRenderer>(true)) return r;
  }
  return nullptr;
}

void SetMovingPriority(GameObject* block, int priority) {
  // Walks the whole block, so the parts below it change priority together with it and are not
  // drawn under resting neighbours.
  block->Walk([priority](GameObject& o) {
    if (auto* r = o.GetComponent<platform::MeshRenderer>()) r->drawPriority = priority;
  });
}

bool TouchOnUi(Vec2 design) {
  gui::GRoot& root = gui::GRoot::inst();
  gui::GObject* hit = root.HitTestStage(design);
  // The bare stage and a window's own body (the frame around its content) are not
  // UI a player touches: the board shows through them.
  return hit && hit != &root && !dynamic_cast<gui::Window*>(hit);
}

}  // namespace

// What GiveCameraBack needs to undo TakeCamera. If own is set, the camera was created here and is
// destroyed again; if not, the values below are those of a borrowed camera and are written back to
// it.
struct FoldingBlocksGameHolder::CameraState {
  platform::Ref<platform::Camera> camera;
  GameObject* own = nullptr;  // made here because the scene had none
  bool orthographic = true;
  float fieldOfView = 60, nearClipPlane = 0.3f, farClipPlane = 1000;
  Vec3 localPosition;
};

// A null model selects the shared instance, so _modelFBGame can be used without a check.
FoldingBlocksGameHolder::FoldingBlocksGameHolder(FoldingBlocksGameModel* model)
    : _modelFBGame(model ? model : &FoldingBlocksGameModel::inst()) {}


// ------------------------------------------------------------------ life

void FoldingBlocksGameHolder::Awake() {
  // Layout reads the level's size from the model, so the level has to be loaded before the board
  // wakes. Build relies on the cell size and start position set here.
  Layout();
  TakeCamera();
  _holderAnimator = gameObject()->GetComponent<FoldingBlocksShake>();
  if (!_holderAnimator) {
    platform::Log::Warning("FoldingBlocks: the board template has no FoldingBlocksShake; a default one is used");
    _holderAnimator = gameObject()->AddComponent<FoldingBlocksShake>();
  }
}

// A token of 0 means "not registered". The checks keep a second call from adding the same listener
// twice, and OnDisable sets the tokens back to 0 so that the next enable registers again.
void FoldingBlocksGameHolder::OnEnable() {
  InputManager& input = InputManager::inst();
  // A board destroyed this frame still hears until its OnDisable at the frame's end.
  if (!_touchBegin) _touchBegin = input.AddTouchBegin([this](Vec2 p) {
    if (!destroyed()) OnTouchBegin(p);
  });
  if (!_touchMove) _touchMove = input.AddTouchMove([this](Vec2 p) {
    if (!destroyed()) OnTouchMove(p);
  });
  if (!_touchEnd) _touchEnd = input.AddTouchEnd([this](Vec2 p) {
    if (!destroyed()) OnTouchEnd(p);
  });
  // OnDisable hides the hand's picture, which belongs to the UI and not to the board; it comes
  // back only if the guide finger is still in use.
  if (_guideFrame && _guideFinger && _guideFinger->activeSelf()) _guideFrame->SetVisible(true);
}

void FoldingBlocksGameHolder::OnDisable() {
  // With no input manager there is nothing to unregister from, and the tokens are simply
  // forgotten.
  if (InputManager* input = InputManager::existing()) {
    for (ListenerToken t : {_touchBegin, _touchMove, _touchEnd})
      if (t) input->Remove(t);
  }
  _touchBegin = _touchMove = _touchEnd = 0;
  // Drops a half-made swipe, so a move heard after the board is enabled again cannot fold a colour
  // picked before.
  _selectColor = -1;
  if (_guideFrame) _guideFrame->SetVisible(false);
}

void FoldingBlocksGameHolder::Start() { Build(); }

void FoldingBlocksGameHolder::OnDestroy() {
  // The tweens go first: their callbacks and setters hold raw pointers to this board, its blocks,
  // the finger and the hand, all of which are given up further down or with the object.
  KillRunningAnimation();
  _guideSequence.Kill();
  _resetTween.Kill();
  for (auto& t : _completeTweens) t.Kill();
  _completeTweens.clear();
  // Stored blocks have no parent, because StoreBlockToPool detaches them, so they would outlive
  // the board if they were not destroyed here. Those already destroyed are passed over.
  if (_blockPool) {
    for (GameObject* block : _blockPool->GetAll())
      if (!block->destroyed()) GameObject::Destroy(block);
    _blockPool->Clear();
  }
  if (_guideFrame) {
    _guideFrame->RemoveFromParent();
    _guideFrame->Dispose();
    _guideFrame.reset();
  }
  GiveCameraBack();
}

void FoldingBlocksGameHolder::LateUpdate() {
  // The hand is a picture of the UI over the board: it follows its world object.
  if (!_guideFrame || !_guideFinger || !_guideFinger->activeInHierarchy()) return;
  platform::Camera* cam = camera();
  if (!cam) return;
  Vec3 s = cam->WorldToScreenPoint(_guideFinger->transform().position3D());
  // Moves the picture so that its fingertip, not its corner, lies on the projected point: a point
  // at (300, 200) puts the frame at (222, 166).
  _guideFrame->SetXY(s.x - kFingerTip.x, s.y - kFingerTip.y);
}

// ------------------------------------------------------------------ layout and camera

void FoldingBlocksGameHolder::Layout() {
  const auto& level = _modelFBGame->levelData;
  // A missing level or a size below 1 counts as one cell, which keeps the divisions below away
  // from zero.
  const int w = level ? std::max(1, level->width) : 1;
  const int h = level ? std::max(1, level->height) : 1;
  const auto& range = FoldingBlocksDefine::GAME_RANGE;
  // Cells are square, so the tighter of the two directions decides their size. The result is
  // rounded first and capped after that, so the cap holds exactly.
  float size = std::min(range.width / static_cast<float>(w), range.height / static_cast<float>(h));
  size = std::nearbyint(size * 100.0f) * 0.01f;  // two decimals, halves to even
  _gridSize = std::min(size, FoldingBlocksDefine::MAX_GRID_SIZE);
  const Vec2 c{range.x + range.width / 2, range.y + range.height / 2};
  // The centre of cell (0, 0), half a cell inside the board's lower left corner. With 4 columns, a
  // cell size of 1 and a centre at 0 this gives -2 + 0.5 = -1.5, and the columns sit at -1.5,
  // -0.5, 0.5 and 1.5.
  _startPos = {c.x - _gridSize * static_cast<float>(w) / 2 + _gridSize / 2,
               c.y - _gridSize * static_cast<float>(h) / 2 + _gridSize / 2};
  _selectColor = -1;
  _touchBeginPos = {};
}

namespace {
// The board holding the camera: a board made before the last one is gone (the same
// frame) takes the camera over with what is to be put back.
FoldingBlocksGameHolder* g_cameraHolder = nullptr;
}  // namespace

void FoldingBlocksGameHolder::TakeCamera() {
  // The saved state is moved, not taken anew: the camera already has the folding view's settings,
  // and saving those would lose the scene's own. The former holder is left with a null _camera, so
  // its GiveCameraBack changes nothing on the camera.
  if (g_cameraHolder && g_cameraHolder != this && g_cameraHolder->_camera && g_cameraHolder->camera()) {
    _camera = std::move(g_cameraHolder->_camera);
    g_cameraHolder = this;
    return;
  }
  g_cameraHolder = this;
  _camera = std::make_unique<CameraState>();
  platform::Camera* cam = nullptr;
  // The camera manager's camera is preferred, then the platform's main one. Only if both are
  // missing is one created, and it gets the main camera's tag.
  if (CameraManager::inst && CameraManager::inst->mainCamera) cam = CameraManager::inst->mainCamera.get();
  if (!cam) cam = platform::Camera::main();
  if (cam) {
    _camera->orthographic = cam->orthographic;
    _camera->fieldOfView = cam->fieldOfView;
    _camera->nearClipPlane = cam->nearClipPlane;
    _camera->farClipPlane = cam->farClipPlane;
    _camera->localPosition = cam->gameObject()->transform().localPosition;
  } else {
    _camera->own = GameObject::Create("FoldingBlocksCamera");
    _camera->own->tag = platform::Camera::kMainCameraTag;
    cam = _camera->own->AddComponent<platform::Camera>();
  }
  _camera->camera = cam;
  cam->orthographic = false;
  cam->fieldOfView = CAMERA_FIELD_OF_VIEW;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 1000;
  cam->gameObject()->transform().localPosition = {0, 0, CAMERA_Z};
}

FoldingBlocksGameHolder::~FoldingBlocksGameHolder() {
  // Covers a board that is deleted without OnDestroy; a stale pointer here would be followed by
  // the next TakeCamera.
  if (g_cameraHolder == this) g_cameraHolder = nullptr;
}

void FoldingBlocksGameHolder::GiveCameraBack() {
  if (g_cameraHolder == this) g_cameraHolder = nullptr;
  // Null when a newer board has taken the state over, or after an earlier call, so calling this
  // twice does no harm.
  if (!_camera) return;
  if (_camera->own) {
    if (!_camera->own->destroyed()) GameObject::Destroy(_camera->own);
  } else if (platform::Camera* cam = _camera->camera.get()) {
    cam->orthographic = _camera->orthographic;
    cam->fieldOfView = _camera->fieldOfView;
    cam->nearClipPlane = _camera->nearClipPlane;
    cam->farClipPlane = _camera->farClipPlane;
    cam->gameObject()->transform().localPosition = _camera->localPosition;
  }
  _camera.reset();
}

platform::Camera* FoldingBlocksGameHolder::camera() const { return _camera ? _camera->camera.get() : nullptr; }

// The cell's centre in the board's local space. Callers that need a world point, such as a pivot,
// still have to apply the board's matrix.
Vec3 FoldingBlocksGameHolder::CellPosition(int x, int y, float z) const {
  return {_startPos.x + _gridSize * static_cast<float>(x), _startPos.y + _gridSize * static_cast<float>(y), z};
}

Vec2 FoldingBlocksGameHolder::CellDesignPoint(int x, int y) const {
  platform::Camera* cam = camera();
  if (!cam) return {};
  // Half a cell in front of the block's centre lies its top face, the plane on which OnTouchBegin
  // picks, so the point returned matches what a touch there would hit.
  Vec3 world = transform().worldMatrix3D().ApplyPoint(CellPosition(x, y, BLOCK_Z - _gridSize / 2));
  Vec3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// Null stands for a position outside the board as well as for a hole in it. Each column is checked
// against its own length.
GameObject* FoldingBlocksGameHolder::TileAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= static_cast<int>(_lstBlockBg.size())) return nullptr;
  const auto& col = _lstBlockBg[static_cast<size_t>(x)];
  return y < static_cast<int>(col.size()) ? col[static_cast<size_t>(y)] : nullptr;
}

GameObject* FoldingBlocksGameHolder::BlockAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= static_cast<int>(_lstBlock.size())) return nullptr;
  const auto& col = _lstBlock[static_cast<size_t>(x)];
  return y < static_cast<int>(col.size()) ? col[static_cast<size_t>(y)] : nullptr;
}

Vec2 FoldingBlocksGameHolder::RangeCenter(const FoldingBlocksRange& range) const {
  // The range is counted in cells and its centre may fall between two of them: columns 0 to 3 have
  // their middle at 1.5, the border between 1 and 2.
  return {_startPos.x + range.CenterX() * _gridSize, _startPos.y + range.CenterY() * _gridSize};
}

// ------------------------------------------------------------------ building

void FoldingBlocksGameHolder::Build() {
  // The flag makes a second call do nothing; the touch and game commands test it too, since the
  // pool and the lists exist only from here on.
  if (_built) return;
  _built = true;
  _blockPool = std::make_unique<ObjPool<GameObject*>>([this]() -> GameObject* {
    const FoldingBlocksAssets* assets = FoldingBlocksAssets::inst;
    GameObject* block = assets && assets->blockPrefab ? platform::Instantiate(assets->blockPrefab.get(), &transform())
                                                      : nullptr;
    // Without a usable template the board still gets a plain object with a renderer, so the
    // callers never have to deal with a null block.
    if (!block) {
      block = GameObject::Create("Block", &transform());
      block->AddComponent<platform::MeshRenderer>();
    }
    return block;
  });
  if (!FoldingBlocksAssets::inst) platform::Log::Error("FoldingBlocks: the board is built without its assets");
  InitAllGridBg();
  InitAllGrid();
  RefreshGuide();
}

void FoldingBlocksGameHolder::InitAllGridBg() {
  const int w = static_cast<int>(_modelFBGame->lstGridModel.size());
  _lstBlockBg.assign(static_cast<size_t>(w), {});
  const FoldingBlocksAssets* assets = FoldingBlocksAssets::inst;
  for (int x = 0; x < w; ++x) {
    const auto& col = _modelFBGame->lstGridModel[static_cast<size_t>(x)];
    // Every cell gets an entry, null where the model has a hole, so that tiles and model share the
    // same x and y.
    _lstBlockBg[static_cast<size_t>(x)].assign(col.size(), nullptr);
    for (int y = 0; y < static_cast<int>(col.size()); ++y) {
      if (!col[static_cast<size_t>(y)]) continue;
      GameObject* tile = assets && assets->blockBgPrefab
                             ? platform::Instantiate(assets->blockBgPrefab.get(), &transform())
                             : nullptr;
      if (!tile) {
        tile = GameObject::Create("BlockBg", &transform());
        tile->AddComponent<platform::MeshRenderer>()->mesh = platform::MeshShape::Quad;
      }
      tile->transform().localPosition = CellPosition(x, y, BLOCK_BG_Z);
      tile->transform().localScale = {_gridSize, _gridSize, 1};
      _lstBlockBg[static_cast<size_t>(x)][static_cast<size_t>(y)] = tile;
    }
  }
}

void FoldingBlocksGameHolder::InitAllGrid() {
  const int w = static_cast<int>(_modelFBGame->lstGridModel.size());
  _lstBlock.assign(static_cast<size_t>(w), {});
  for (int x = 0; x < w; ++x) {
    const auto& col = _modelFBGame->lstGridModel[static_cast<size_t>(x)];
    // Holes and empty cells (colour -1) stay null but keep their entry. RefreshAllGrid and
    // TryFoldBlocks later write into these slots by index without growing the lists.
    _lstBlock[static_cast<size_t>(x)].assign(col.size(), nullptr);
    for (int y = 0; y < static_cast<int>(col.size()); ++y)
      if (col[static_cast<size_t>(y)] && col[static_cast<size_t>(y)]->color != -1)
        _lstBlock[static_cast<size_t>(x)][static_cast<size_t>(y)] = MakeBlock(x, y, col[static_cast<size_t>(y)]->color);
  }
}

GameObject* FoldingBlocksGameHolder::GetBlockFromPool() {
  GameObject* block = _blockPool->Get();
  // Undoes what StoreBlockToPool did to a used block: it comes back without a parent and inactive.
  // Position, colour and draw priority are still the old ones until PlaceBlock runs.
  block->transform().SetParent(&transform());
  block->SetActive(true);
  return block;
}

void FoldingBlocksGameHolder::StoreBlockToPool(GameObject* block) {
  if (!block || block->destroyed()) return;
  // A tween left on the transform, such as one of the solved wave, would go on moving the block
  // after it has been handed to another cell.
  tween::Tweens::Kill(&block->transform());
  block->transform().SetParent(nullptr);
  block->SetActive(false);
  _blockPool->Store(block);
}

GameObject* FoldingBlocksGameHolder::MakeBlock(int x, int y, int color) {
  GameObject* block = GetBlockFromPool();
  PlaceBlock(block, x, y, color);
  return block;
}

// Brings a block to its exact resting state whatever happened to it before. It serves fresh and
// reused blocks alike, and it ends the animations, where it also removes the rounding errors of
// many small turns and the raised draw priority.
void FoldingBlocksGameHolder::PlaceBlock(GameObject* block, int x, int y, int color) {
  platform::Transform& t = block->transform();
  t.localPosition = CellPosition(x, y, BLOCK_Z);
  t.localEulerAngles = {};
  t.localRotation = {};
  t.localScale = {_gridSize, _gridSize, _gridSize};
  SetMovingPriority(block, 0);
  if (platform::MeshRenderer* r = BlockRenderer(block)) {
    const FoldingBlocksAssets* assets = FoldingBlocksAssets::inst;
    if (assets && color >= 0 && color < static_cast<int>(assets->arrBlockMat.size())) {
      r->color = assets->arrBlockMat[static_cast<size_t>(color)];
    } else {
      platform::Log::Error("FoldingBlocks: no block colour for colour " + std::to_string(color));
      r->color = platform::Color(0.6f, 0.6f, 0.6f);
    }
  }
  // The mark is set on or off each time, because a reused block may still show the one of its
  // former colour. A colour outside the list counts as not tipped.
  if (platform::Transform* tip = t.Find("Tip")) {
    const auto& flags = _modelFBGame->lstIsTipColor;
    tip->gameObject()->SetActive(color >= 0 && color < static_cast<int>(flags.size()) &&
                                 flags[static_cast<size_t>(color)]);
  }
}

void FoldingBlocksGameHolder::ReleaseBlockAt(int x, int y) {
  if (GameObject* block = BlockAt(x, y)) {
    StoreBlockToPool(block);
    // The slot must be emptied with the block's return, or two owners would hold it: this cell and
    // whichever one the pool gives it to next. The end callbacks also compare slots to see whether
    // a block is still theirs.
    _lstBlock[static_cast<size_t>(x)][static_cast<size_t>(y)] = nullptr;
  }
}

// Brings the views in line with the model without animation, reusing the blocks already in place.
// It indexes _lstBlock by the model's grid, so the grid must still have the shape it had when the
// board was built.
void FoldingBlocksGameHolder::RefreshAllGrid() {
  if (!_built) return;
  const auto& grid = _modelFBGame->lstGridModel;
  for (int x = 0; x < static_cast<int>(grid.size()); ++x)
    for (int y = 0; y < static_cast<int>(grid[static_cast<size_t>(x)].size()); ++y) {
      const auto& cell = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
      if (!cell) continue;
      if (cell->color == -1) {
        ReleaseBlockAt(x, y);
        continue;
      }
      GameObject*& slot = _lstBlock[static_cast<size_t>(x)][static_cast<size_t>(y)];
      if (!slot) slot = GetBlockFromPool();
      PlaceBlock(slot, x, y, cell->color);
    }
}

// ------------------------------------------------------------------ animations

bool FoldingBlocksGameHolder::IsAnimating() const { return _blocksRotateTweener.IsActive(); }

bool FoldingBlocksGameHolder::Finished() const { return _modelFBGame->gameState() == GameState::COMPLETE; }

void FoldingBlocksGameHolder::CompleteRunningAnimation() {
  if (!_blocksRotateTweener.IsActive()) return;
  tween::Tween running = _blocksRotateTweener;
  // The handle is cleared before Complete runs the end callback, so IsAnimating is already false
  // inside it and a nested call finds nothing left to complete.
  _blocksRotateTweener = {};
  running.Complete();
}

void FoldingBlocksGameHolder::KillRunningAnimation() {
  tween::Tween running = _blocksRotateTweener;
  _blocksRotateTweener = {};
  running.Kill();
}

Vec3 FoldingBlocksGameHolder::GetRotateAxis(Direction foldDirection) {
  // The axis runs along the edge that is folded over: x for up and down, y for left and right.
  // Opposite directions differ only in sign, so callers use the same angle for all four. An
  // unknown direction gives a zero axis.
  switch (foldDirection) {
    case Direction::UP: return {1, 0, 0};
    case Direction::DOWN: return {-1, 0, 0};
    case Direction::LEFT: return {0, 1, 0};
    case Direction::RIGHT: return {0, -1, 0};
    default: return {0, 0, 0};
  }
}

// On a guide level a swipe in any direction but the current step's is ignored without even the
// refusal effect; OnTouchBegin has checked the colour already. A fold the model refuses goes to
// ShowCantFoldEffect and leaves the model's cells alone.
void FoldingBlocksGameHolder::TryFoldBlocks(int foldColor, Direction foldDirection) {
  if (Finished() || !_built) return;
  const auto& guide = _modelFBGame->levelData ? _modelFBGame->levelData->lstGuideData
                                               : std::vector<FoldingBlocksGuideData>{};
  const int guideIndex = _modelFBGame->currGuideIndex;
  if (_modelFBGame->isGuideLevel && guideIndex >= 0 && guideIndex < static_cast<int>(guide.size()) &&
      guide[static_cast<size_t>(guideIndex)].guideDirection != foldDirection)
    return;
  std::vector<Position2<int>> added;
  if (!_modelFBGame->CanFoldBlocks(foldColor, foldDirection, added)) {
    ShowCantFoldEffect(foldColor, foldDirection);
    return;
  }
  // Must come before FoldBlocks: the callback of the last animation still has blocks to place or
  // release, and it should do that on the board it was made for.
  CompleteRunningAnimation();
  if (Finished()) return;  // finishing the last fold solved the level
  _modelFBGame->FoldBlocks(foldColor, foldDirection, added);

  const Vec3 axis = GetRotateAxis(foldDirection);
  // The pivot has to lie on the fold line, which is the middle of the range once the new cells
  // count as part of it. Columns 0 and 1 folded right onto 2 and 3 turn about (0 + 3) / 2 = 1.5.
  const Vec2 c = RangeCenter(_modelFBGame->lstBlocksRange[static_cast<size_t>(foldColor)]);
  const Vec3 pivot = transform().worldMatrix3D().ApplyPoint({c.x, c.y, BLOCK_Z});
  struct Moving {
    GameObject* block;
    int x, y;
  };
  auto moving = std::make_shared<std::vector<Moving>>();
  tween::Sequence seq = tween::NewSequence();
  for (const Position2<int>& p : added) {
    // A block still in the slot goes back to the pool; overwriting the pointer would leave it
    // standing on the board with no one to release it.
    ReleaseBlockAt(p.x, p.y);
    GameObject* block = MakeBlock(p.x, p.y, foldColor);
    _lstBlock[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)] = block;
    SetMovingPriority(block, kMovingPriority);
    // The block is made at its destination, then turned back by 180 degrees so that it starts over
    // its mirror cell. The tween adds 180, and -180 + 180 = 0 brings it to rest where it belongs.
    block->transform().RotateAround(pivot, axis, -kTurn);
    moving->push_back({block, p.x, p.y});
    seq.Insert(0, tween::DORotateAround(block->transform(), pivot, axis, kTurn, FoldingBlocksDefine::ROTATE_TWEEN_TIME)
                      .SetEase(tween::Ease::InOutQuad));
  }
  // Runs when the turn ends or is completed early. The slot is compared because the block may have
  // been released meanwhile and then belongs to another cell. The check for a solved board waits
  // until here, so the wave does not start on blocks that are still turning.
  seq.SetOwner(this).SetTarget(this).OnComplete([this, moving, foldColor] {
    for (const Moving& m : *moving)
      if (!m.block->destroyed() && BlockAt(m.x, m.y) == m.block) PlaceBlock(m.block, m.x, m.y, foldColor);
    if (_holderAnimator) _holderAnimator->Play("Shake");
    MarkCompleteOnce();
  });
  _blocksRotateTweener = seq;

  if (const FoldingBlocksAssets* assets = FoldingBlocksAssets::inst; assets && !assets->foldSound.empty())
    SoundTool::inst().PlaySoundEffect(assets->foldSound);
  // The model has already moved on, so the hand is set for the new state while the blocks still
  // turn.
  RefreshGuide();
}

void FoldingBlocksGameHolder::MarkCompleteOnce() {
  // A full board completes once, whichever path filled it.
  if (_modelFBGame->TryComplete()) ShowCompleteEffect();
}

// Lifts copies of the colour's blocks about the edge they were pushed towards and lets them fall
// back. The real blocks stay in _lstBlock untouched, and the copies never enter it.
void FoldingBlocksGameHolder::ShowCantFoldEffect(int foldColor, Direction foldDirection) {
  CompleteRunningAnimation();
  if (Finished() || foldColor < 0 || foldColor >= static_cast<int>(_modelFBGame->lstBlocksRange.size())) return;
  const FoldingBlocksRange range = _modelFBGame->lstBlocksRange[static_cast<size_t>(foldColor)];
  const float half = _gridSize / 2;
  const Vec2 mid = RangeCenter(range);
  Vec2 edge = mid;
  // The outer border of the range on the pushed side. With _startPos.y = -1.5, a cell size of 1
  // and yMax = 2, UP gives -1.5 + 2 + 0.5 = 1, the upper edge of the row centred at 0.5.
  switch (foldDirection) {
    case Direction::UP: edge.y = _startPos.y + static_cast<float>(range.yMax()) * _gridSize + half; break;
    case Direction::DOWN: edge.y = _startPos.y + static_cast<float>(range.yMin) * _gridSize - half; break;
    case Direction::LEFT: edge.x = _startPos.x + static_cast<float>(range.xMin) * _gridSize - half; break;
    case Direction::RIGHT: edge.x = _startPos.x + static_cast<float>(range.xMax()) * _gridSize + half; break;
    default: return;
  }
  const Vec3 axis = GetRotateAxis(foldDirection);
  const Vec3 pivot = transform().worldMatrix3D().ApplyPoint({edge.x, edge.y, BLOCK_Z});
  struct Copy {
    GameObject* block;
    int x, y;
  };
  auto copies = std::make_shared<std::vector<Copy>>();
  // The range is only the box around the colour, so cells of other colours and holes inside it are
  // left out.
  for (int x = range.xMin; x <= range.xMax(); ++x)
    for (int y = range.yMin; y <= range.yMax(); ++y) {
      const FoldingBlocksGridModel* cell = _modelFBGame->Cell(x, y);
      if (!cell || cell->color != foldColor) continue;
      GameObject* copy = MakeBlock(x, y, foldColor);
      SetMovingPriority(copy, kMovingPriority);
      copies->push_back({copy, x, y});
    }
  auto last = std::make_shared<float>(0.0f);
  // RotateAround adds to the current pose, so it is given the change since the last step, not the
  // angle itself; that is why the previous t is kept in last.
  auto turn = [copies, pivot, axis](float degrees) {
    if (degrees == 0) return;
    for (const Copy& c : *copies)
      if (!c.block->destroyed()) c.block->transform().RotateAround(pivot, axis, degrees);
  };
  tween::Tweener t = tween::To<float>(
      [last] { return *last; },
      [last, turn](float v) {
        // Up while t <= 0.5, back after it; a step across 0.5 is split there.
        float prev = *last;
        *last = v;
        // From 0.4 to 0.7 the turn is 0.1 * 240 = 24 up and 0.2 * 240 = 48 down, which takes the
        // copy from 96 to 72 degrees with the top at 120 counted in.
        if (prev < 0.5f && v > 0.5f) {
          turn((0.5f - prev) * kRefusedLift);
          turn(-(v - 0.5f) * kRefusedLift);
        } else if (prev > 0.5f && v < 0.5f) {
          turn((0.5f - prev) * -kRefusedLift);
          turn((v - 0.5f) * -kRefusedLift);
        } else {
          turn((v - prev) * (std::max(prev, v) <= 0.5f ? kRefusedLift : -kRefusedLift));
        }
      },
      1.0f, FoldingBlocksDefine::ROTATE_TWEEN_TIME);
  // OutQuad passes t = 0.5 after about 29% of the time, so the lift is quick and the way back
  // slow. At the end PlaceBlock resets the pose and priority before the copies go into the pool.
  t.SetEase(tween::Ease::OutQuad).SetOwner(this).SetTarget(this).OnComplete([this, copies, foldColor] {
    for (const Copy& c : *copies) {
      if (c.block->destroyed()) continue;
      PlaceBlock(c.block, c.x, c.y, foldColor);
      StoreBlockToPool(c.block);
    }
    copies->clear();
  });
  _blocksRotateTweener = t;
}

void FoldingBlocksGameHolder::GameUndo() {
  // Comes before the checks because completing a fold may solve the level, and a solved level is
  // not undone.
  CompleteRunningAnimation();
  if (Finished() || !_built || _modelFBGame->lstOperation.empty()) return;
  std::vector<Position2<int>> removed;
  FoldingBlocksRange oldRange;
  // The model gives up the cells at once and fills removed and oldRange. The blocks remain in
  // their slots until the animation has ended, so for that time the views show more than the model
  // holds.
  const FoldingBlocksOperationModel op = _modelFBGame->Undo(removed, oldRange);
  const Vec3 axis = GetRotateAxis(op.operationDirection);
  const Vec2 c = RangeCenter(oldRange);
  const Vec3 pivot = transform().worldMatrix3D().ApplyPoint({c.x, c.y, BLOCK_Z});
  struct Leaving {
    GameObject* block;
    int x, y;
  };
  auto leaving = std::make_shared<std::vector<Leaving>>();
  tween::Sequence seq = tween::NewSequence();
  for (const Position2<int>& p : removed) {
    GameObject* block = BlockAt(p.x, p.y);
    if (!block) continue;
    SetMovingPriority(block, kMovingPriority);
    leaving->push_back({block, p.x, p.y});
    // The reverse of a fold: the block starts at rest and turns by -180 degrees, back over the
    // cell it was mirrored from.
    seq.Insert(0, tween::DORotateAround(block->transform(), pivot, axis, -kTurn, FoldingBlocksDefine::ROTATE_TWEEN_TIME)
                      .SetEase(tween::Ease::OutQuad));
  }
  // Only now do the blocks return to the pool, and only those still in their slot; one already
  // replaced there is no longer this callback's to release.
  seq.SetOwner(this).SetTarget(this).OnComplete([this, leaving] {
    for (const Leaving& l : *leaving)
      if (BlockAt(l.x, l.y) == l.block) ReleaseBlockAt(l.x, l.y);
  });
  _blocksRotateTweener = seq;
  RefreshGuide();
}

void FoldingBlocksGameHolder::GameReset() {
  // Otherwise the old animation's callback would run after the reset and place or release blocks
  // on the fresh board.
  CompleteRunningAnimation();
  if (Finished() || !_built) return;
  _modelFBGame->Reset();
  RefreshAllGrid();
  ShowResetEffect();
  RefreshGuide();
}

// Returns true only if the model has applied a tip. The result appears without a turn, and because
// the tip may fill the last cells, the check for a solved board follows here directly.
bool FoldingBlocksGameHolder::GameTip() {
  CompleteRunningAnimation();
  if (Finished() || !_built || _modelFBGame->CheckGameComplete()) return false;
  if (!_modelFBGame->Tip()) return false;
  RefreshAllGrid();
  RefreshGuide();
  MarkCompleteOnce();
  return true;
}

// Shrinks the whole board to nothing and lets it grow back to 1. The getter reads the current
// scale, so a reset during another one, say at 0.4, goes from 0.4 to 0 and then to 1 without a
// jump.
void FoldingBlocksGameHolder::ShowResetEffect() {
  _resetTween.Kill();
  platform::Transform* t = &transform();
  auto getter = [t] { return t->localScale.x; };
  auto setter = [t](float s) { t->localScale = {s, s, s}; };
  tween::Sequence seq = tween::NewSequence();
  seq.Append(tween::To<float>(getter, setter, 0.0f, FoldingBlocksDefine::RESET_TWEEN_TIME));
  seq.Append(tween::To<float>(getter, setter, 1.0f, FoldingBlocksDefine::RESET_TWEEN_TIME));
  seq.SetOwner(this).SetTarget(t);
  _resetTween = seq;
}

void FoldingBlocksGameHolder::ShowCompleteEffect() {
  // Leftover tweens are finished rather than dropped, so a lifted block does not stay up when the
  // list is cleared.
  for (auto& t : _completeTweens) t.Kill(true);
  _completeTweens.clear();
  const int h = _modelFBGame->levelData ? _modelFBGame->levelData->height : 0;
  for (int x = 0; x < static_cast<int>(_lstBlock.size()); ++x)
    for (int y = 0; y < static_cast<int>(_lstBlock[static_cast<size_t>(x)].size()); ++y) {
      GameObject* block = BlockAt(x, y);
      if (!block) continue;
      platform::Transform* t = &block->transform();
      // Taken from the cell and not from the block's present height, so that the block always ends
      // in its place.
      const float rest = CellPosition(x, y, BLOCK_Z).y;
      auto getter = [t] { return t->localPosition.y; };
      auto setter = [t](float v) { t->localPosition.y = v; };
      tween::Sequence seq = tween::NewSequence();
      // The wave runs from the upper left to the lower right. With a height of 4, cell (0, 3)
      // starts after (0 + 4 - 1 - 3) * 0.05 = 0 s and cell (3, 0) after 6 * 0.05 = 0.3 s.
      seq.AppendInterval(static_cast<float>(x + h - 1 - y) * kWaveStep);
      seq.Append(tween::To<float>(getter, setter, rest + kWaveLift, kWaveHalf));
      seq.Append(tween::To<float>(getter, setter, rest, kWaveHalf));
      // With the transform as target, StoreBlockToPool can find and kill the tween when the block
      // is released.
      seq.SetOwner(block).SetTarget(t);
      _completeTweens.push_back(seq);
    }
}

// ------------------------------------------------------------------ guide

void FoldingBlocksGameHolder::StopGuide() {
  _guideSequence.Kill();
  _guideSequence = {};
}

// Called after each change of the model's state, since the step or the cells of its colour may be
// different. Outside guide levels it does nothing; with no step left it stops the motion and hides
// both the finger and the hand.
void FoldingBlocksGameHolder::RefreshGuide() {
  if (!_modelFBGame->isGuideLevel || !_modelFBGame->levelData) return;
  const auto& steps = _modelFBGame->levelData->lstGuideData;
  const int index = _modelFBGame->currGuideIndex;
  if (index < 0 || index >= static_cast<int>(steps.size())) {
    StopGuide();
    if (_guideFinger) _guideFinger->SetActive(false);
    if (_guideFrame) _guideFrame->SetVisible(false);
    return;
  }
  const FoldingBlocksGuideData& step = steps[static_cast<size_t>(index)];
  std::vector<Position2<int>> cells;
  const auto& grid = _modelFBGame->lstGridModel;
  for (const auto& col : grid)
    for (const auto& cell : col)
      if (cell && cell->color == step.guideColor) cells.push_back(cell->gridPos);
  StopGuide();
  if (cells.empty()) return;
  const Position2<int> at = cells[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(cells.size())))];
  const Vec3 start = CellPosition(at.x, at.y, GUIDE_FINGER_Z);
  Vec3 end = start;
  switch (step.guideDirection) {
    case Direction::UP: end.y += _gridSize; break;
    case Direction::DOWN: end.y -= _gridSize; break;
    case Direction::LEFT: end.x -= _gridSize; break;
    case Direction::RIGHT: end.x += _gridSize; break;
    default: break;
  }
  // Both parts are made once and reused by later steps. The finger is an object on the board that
  // the sequence moves; the hand is its picture in the UI, placed over it by LateUpdate. Without
  // the picture the finger still moves, hence the null checks on hand below.
  if (!_guideFinger) {
    const CommonAssets* common = CommonAssets::inst;
    _guideFinger = common && common->guideFinger ? platform::Instantiate(common->guideFinger.get(), &transform())
                                                 : nullptr;
    if (!_guideFinger) _guideFinger = GameObject::Create("GuideFinger", &transform());
    _guideFrame = UICommonGuideFrame::CreateInstance();
    if (_guideFrame) {
      // The hand lies right over the cells the player is to press, so it must not take the touch
      // for itself.
      _guideFrame->SetTouchable(false);
      gui::GRoot::inst().AddChild(_guideFrame);
    } else {
      platform::Log::Warning("FoldingBlocks: no guide hand (the Common package is not loaded)");
    }
  }
  platform::Transform* finger = &_guideFinger->transform();
  finger->localPosition = start;
  UICommonGuideFrame* hand = _guideFrame.get();
  tween::Sequence seq = tween::NewSequence();
  // Each round ends one cell away, so the finger is put back before the next begins. A round lasts
  // 0.5 s of waiting, 0.5 s of moving and 0.5 s of waiting, and repeats until StopGuide or
  // OnDestroy kills the sequence.
  seq.AppendCallback([finger, start, hand] {
    finger->localPosition = start;
    if (hand && hand->tClick) hand->tClick->Play();
  });
  seq.AppendInterval(0.5f);
  seq.Append(tween::To<Vec3>([finger] { return finger->localPosition; },
                             [finger](Vec3 v) { finger->localPosition = v; }, end, 0.5f));
  seq.AppendCallback([hand] {
    if (hand && hand->tClick1) hand->tClick1->Play();
  });
  seq.AppendInterval(0.5f);
  seq.SetLoops(-1).SetOwner(this).SetTarget(finger);
  _guideSequence = seq;
}

// ------------------------------------------------------------------ touches

void FoldingBlocksGameHolder::OnTouchBegin(Vec2 touchPosition) {
  // A new touch never carries an old one's selection (a tap raises a begin only).
  _selectColor = -1;
  _touchBeginPos = {};
  if (Finished() || !_built) return;
  const Vec2 design = InputManager::ToDesign(touchPosition);
  if (TouchOnUi(design)) return;
  platform::Camera* cam = camera();
  if (!cam || _gridSize <= 0) return;
  // Picked on the blocks' top faces, which are what the finger lands on.
  const Vec3 origin = transform().position3D();
  const Vec3 world = cam->ScreenToWorldPointOnPlane(design, origin.z + BLOCK_Z - _gridSize / 2);
  // Rounding picks the nearest cell centre. With a start of -1.5 and a cell size of 1, a touch at
  // 0.3 gives 1.8 and so column 2, which reaches from 0 to 1. The result may lie outside the
  // board; a null cell then ends the touch.
  const int x = static_cast<int>(std::nearbyint((world.x - origin.x - _startPos.x) / _gridSize));
  const int y = static_cast<int>(std::nearbyint((world.y - origin.y - _startPos.y) / _gridSize));
  const FoldingBlocksGridModel* cell = _modelFBGame->Cell(x, y);
  if (!cell || cell->color == -1) return;
  const auto& tipped = _modelFBGame->lstIsTipColor;
  // A colour marked as tipped cannot be picked up, so no swipe can start on it.
  if (cell->color < static_cast<int>(tipped.size()) && tipped[static_cast<size_t>(cell->color)]) return;
  if (_modelFBGame->isGuideLevel && _modelFBGame->levelData) {
    const auto& steps = _modelFBGame->levelData->lstGuideData;
    const int index = _modelFBGame->currGuideIndex;
    if (index >= 0 && index < static_cast<int>(steps.size()) &&
        steps[static_cast<size_t>(index)].guideColor != cell->color)
      return;
  }
  _selectColor = cell->color;
  // Kept in the touch's own coordinates and not in design units, because OnTouchMove compares it
  // with positions of the same kind.
  _touchBeginPos = touchPosition;
}

void FoldingBlocksGameHolder::OnTouchMove(Vec2 touchPosition) {
  if (_selectColor < 0) return;
  const float dx = std::abs(touchPosition.x - _touchBeginPos.x);
  const float dy = std::abs(touchPosition.y - _touchBeginPos.y);
  // Neither direction is far enough yet: the selection stays, and a later move is measured from
  // the same starting point.
  if (dx < FoldingBlocksDefine::SWIPE_RESPONSE_DISTANCE && dy < FoldingBlocksDefine::SWIPE_RESPONSE_DISTANCE) return;
  Direction dir;
  // The longer way decides, and a tie counts as sideways: 30 across and 30 up is RIGHT, not UP.
  if (dx >= dy)
    dir = touchPosition.x > _touchBeginPos.x ? Direction::RIGHT : Direction::LEFT;
  else
    dir = touchPosition.y > _touchBeginPos.y ? Direction::UP : Direction::DOWN;
  const int color = _selectColor;
  // Cleared before the fold, so the rest of the same swipe cannot start a second one; the finger
  // has to come down again.
  _selectColor = -1;
  _touchBeginPos = {};
  TryFoldBlocks(color, dir);
}

void FoldingBlocksGameHolder::OnTouchEnd(Vec2) {
  // A touch that is lifted before reaching the swipe distance folds nothing.
  _selectColor = -1;
  _touchBeginPos = {};
}

// ------------------------------------------------------------------ the board's shake

void FoldingBlocksShake::Play(const char* state) {
  if (std::string_view(state) != "Shake") {
    platform::Log::Warning(std::string("FoldingBlocksShake: no state ") + state);
    return;
  }
  platform::Transform* t = &transform();
  // A shake that is still running is put back to its resting place first. Otherwise the shifted
  // position would be saved as the new rest, and the board would wander off with each interrupted
  // shake.
  if (tween_.IsActive()) {
    tween_.Kill();
    t->localPosition = rest_;
  }
  rest_ = t->localPosition;
  const Vec3 rest = rest_;
  const float strength = this->strength;
  auto phase = std::make_shared<float>(0.0f);
  tween_ = tween::To<float>(
               [phase] { return *phase; },
               [t, rest, strength, phase](float v) {
                 *phase = v;
                 // A jolt that dies away: two and a half swings across, one and a half up.
                 const float fade = 1.0f - v;
                 const float k = 3.14159265f * v;
                 // At v = 0.1 the sideways swing peaks at sin(pi / 2) * 0.9 = 0.9 of strength. At
                 // v = 1 the fade is 0, so the motion runs out at the resting place.
                 t->localPosition = {rest.x + strength * fade * std::sin(5 * k), rest.y + strength * 0.5f * fade * std::sin(3 * k),
                                     rest.z};
               },
               1.0f, duration)
               .SetEase(tween::Ease::Linear)
               .SetOwner(this)
               .SetTarget(this)
               .OnComplete([t, rest] { t->localPosition = rest; });
}

bool FoldingBlocksShake::playing() const { return tween_.IsActive(); }

// The tween's setter holds a raw pointer to the transform and must not run once the object is
// gone.
void FoldingBlocksShake::OnDestroy() { tween_.Kill(); }

}  // namespace game::foldingblocks
