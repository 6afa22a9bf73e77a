#pragma once
#include <memory>
#include <vector>

#include "framework/core/listener_identity.h"
#include "framework/core/obj_pool.h"
#include "modes/foldingblocks/rules/foldingblocks_game_model.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace platform {
class Camera;
}

namespace game {
class UICommonGuideFrame;
}

namespace game::foldingblocks {

class FoldingBlocksShake;

// The board of a folding level: tiles and blocks in 3D on an instance of the asset
// template's `gameHolder`, swipes turned into folds, and the fold, refused-fold,
// undo, reset and solved animations. Add it to the board object after the model's
// Init: the layout is computed when it wakes, tiles and blocks are built before its
// first frame. While it lives the main camera looks at it in perspective (a camera
// of its own when the scene has none); the camera is put back when it goes.
// Touches reach it through InputManager unless they land on UI: the window's frame
// over the board must not take touches there (opaque="false"), as a window's own
// body does not.
class FoldingBlocksGameHolder : public platform::Component {
 public:
  static constexpr float BLOCK_BG_Z = -0.01f;      // depth of the tiles
  static constexpr float BLOCK_Z = -0.02f;         // depth of the blocks' centres and fold lines
  static constexpr float GUIDE_FINGER_Z = -1.0f;   // depth of the guide finger
  static constexpr float CAMERA_Z = -10.0f;        // where the perspective camera stands
  static constexpr float CAMERA_FIELD_OF_VIEW = 60.0f;

  // Plays `model` (null: the model singleton), which must be initialised.
  explicit FoldingBlocksGameHolder(FoldingBlocksGameModel* model = nullptr);
  ~FoldingBlocksGameHolder() override;

  // The window's buttons and hint. Each completes a running animation first and does
  // nothing once the level is complete (also when completing that animation solved it).
  // The caller checks that the undo stack is not empty before undo and reset.
  void GameUndo();
  void GameReset();
  // True when a hint was placed (so it may be charged); false, changing nothing, on a
  // complete or full board.
  bool GameTip();

  // A swipe of `foldColor` towards `foldDirection` (guide steps gate it).
  void TryFoldBlocks(int foldColor, Direction foldDirection);
  void ShowCantFoldEffect(int foldColor, Direction foldDirection);
  void RefreshGuide();
  void RefreshAllGrid();
  void ShowResetEffect();
  void ShowCompleteEffect();
  static platform::Vec3 GetRotateAxis(Direction foldDirection);
  platform::GameObject* GetBlockFromPool();
  void StoreBlockToPool(platform::GameObject* block);
  void InitAllGridBg();
  void InitAllGrid();
  // Screen positions in design pixels with y up (InputManager's).
  void OnTouchBegin(platform::Vec2 touchPosition);
  void OnTouchMove(platform::Vec2 touchPosition);
  void OnTouchEnd(platform::Vec2 touchPosition);
  void Vibrate() {}

  // A fold, refused fold or undo is turning.
  bool IsAnimating() const;
  // That animation (empty when none), for the showcase, which holds a fold mid-way.
  const tween::Tween& runningAnimation() const { return _blocksRotateTweener; }
  float gridSize() const { return _gridSize; }
  platform::Vec2 startPos() const { return _startPos; }
  int selectColor() const { return _selectColor; }
  // Local position of the centre of cell (x, y) at depth z.
  platform::Vec3 CellPosition(int x, int y, float z) const;
  // Where the centre of cell (x, y) shows on the screen, in design pixels (y down).
  platform::Vec2 CellDesignPoint(int x, int y) const;
  platform::GameObject* TileAt(int x, int y) const;
  platform::GameObject* BlockAt(int x, int y) const;  // null at free cells and holes
  // The guide hand's world object and its picture (null before the first guide step).
  platform::GameObject* guideFinger() const { return _guideFinger; }
  UICommonGuideFrame* guideFrame() const { return _guideFrame.get(); }
  platform::Camera* camera() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct CameraState;
  platform::Transform& transform() const { return gameObject()->transform(); }
  void Layout();
  void TakeCamera();
  void GiveCameraBack();
  void Build();
  void CompleteRunningAnimation();
  void KillRunningAnimation();
  bool Finished() const;
  void OnFoldDone(const std::vector<platform::GameObject*>& added);
  void MarkCompleteOnce();
  void PlaceBlock(platform::GameObject* block, int x, int y, int color);
  platform::GameObject* MakeBlock(int x, int y, int color);
  void ReleaseBlockAt(int x, int y);
  platform::Vec2 RangeCenter(const FoldingBlocksRange& range) const;
  void StopGuide();

  FoldingBlocksGameModel* _modelFBGame = nullptr;
  float _gridSize = 0;
  platform::Vec2 _startPos;
  int _selectColor = -1;
  platform::Vec2 _touchBeginPos;
  std::unique_ptr<ObjPool<platform::GameObject*>> _blockPool;
  std::vector<std::vector<platform::GameObject*>> _lstBlockBg;  // [x][y]
  std::vector<std::vector<platform::GameObject*>> _lstBlock;    // [x][y]
  platform::GameObject* _guideFinger = nullptr;
  std::shared_ptr<UICommonGuideFrame> _guideFrame;
  tween::Tween _blocksRotateTweener;
  tween::Sequence _guideSequence;
  FoldingBlocksShake* _holderAnimator = nullptr;

  std::vector<platform::GameObject*> _effectCopies;  // the refused fold's copies
  tween::Tween _resetTween;
  std::vector<tween::Tween> _completeTweens;
  std::unique_ptr<CameraState> _camera;
  ListenerToken _touchBegin = 0, _touchMove = 0, _touchEnd = 0;
  bool _built = false;
};

// The board object's animation: "Shake" jolts it briefly about where it stands.
// Template fields: {"type": "FoldingBlocksShake", "duration": s, "strength": world units}.
class FoldingBlocksShake : public platform::Component {
 public:
  float duration = 0.15f;
  float strength = 0.06f;
  // Plays a state by name; an unknown one logs a warning and does nothing.
  void Play(const char* state);
  bool playing() const;
  void OnDestroy() override;

 private:
  platform::Transform& transform() const { return gameObject()->transform(); }
  tween::Tween tween_;
  platform::Vec3 rest_;
};

}  // namespace game::foldingblocks
