#pragma once
#include <memory>
#include <vector>

#include "framework/core/obj_pool.h"
#include "framework/window/window_extend.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"

namespace gfx {
class Image;
}

namespace game {
class UICommonGuideFrame;
}

namespace game::block {

class BlockModel;
class BlockModelProxy;
struct BlockLevelData;
class UIBlockFrame;
class UIBlockPlayFrame;
class UIBlockShapeFrame;
class UIBlockGridShadowFrame;
class UIBottomAreaFrame;

// A Block level on screen. Pieces wait in the tray, follow the finger when picked, snap
// to the nearest legal place within two cells of where they are dropped and go back to
// the tray when there is none. A tip puts the first piece not on the board at its answer;
// the guide level lets only the first unplaced piece move and shows where it goes.
// The board's geometry is the subclass's: BlockRectWindow for square cells.
class BlockWindow : public WindowExtend {
 public:
  static constexpr const char* kSoundPlaceShape = "Sound/Block/placeShape";
  static constexpr const char* kSoundFinish = "Sound/Tangram/finish";
  // Where the guide hand's view goes from the point it shows: its fingertip (the middle of
  // its tap ripple) lies 78 px right of and 34 px below the view's top-left.
  static constexpr platform::Vec2 kHandOffset{-78, -34};
  static constexpr float kHandSpeed = 1000;      // px a second
  static constexpr float kDragLift = 60;         // a dragged piece's bottom edge above the finger
  static constexpr float kTrayShadowDrop = 10;   // the tray shadow's offset, before scaling
  static constexpr int kFinishPictureFrames = 3;  // frames the finish waits for its picture at most

  BlockWindow();

  // ---- handlers (the views and buttons call these; tests may too)
  void OnShapeTouchBegin(gui::EventContext& context);
  void OnShapeTouchMove(gui::EventContext& context);
  void OnShapeTouchEnd(gui::EventContext& context);
  void OnHomeClick();
  void OnResetClick();
  bool OnTipHandle();
  void OnFreeUseTip();
  void OnBackMenuClick();

  // ---- what a test or a showcase looks at
  UIBlockFrame* frame() const { return _frmBlock; }
  UIBlockPlayFrame* playFrame() const { return _frmPlay; }
  UIBottomAreaFrame* bottom() const { return _frmBottom; }
  UIBlockShapeFrame* ShapeView(int index) const;
  gui::GComponent* ShapeShadowView(int index) const;
  gui::GComponent* landingPreview() const { return _frmShapeShadow.get(); }
  UICommonGuideFrame* guideHand() const { return _frmGuide.get(); }
  const std::vector<gui::GComponent*>& mapGrids() const { return _lstMapGrid; }
  platform::Vec2 targetPos() const { return _targetPos; }
  int currGuideIndex() const { return _currGuideIndex; }
  bool guiding() const { return static_cast<bool>(_seqGuide) && _seqGuide.IsActive(); }
  bool finished() const { return finished_; }
  bool finishShown() const { return static_cast<bool>(_texShapes); }
  // The tray scale of this level's pieces.
  float TrayScale() const;
  // Where a board cell's top-left lies, in the play frame and on the stage.
  platform::Vec2 CellInFrame(int column, int line) { return GridPosToFramePos({float(column), float(line)}); }
  platform::Vec2 CellOnStage(int column, int line);

 protected:
  void OnInit() override;
  void HandleDispose() override;

  virtual void InitModel();
  virtual void DisposeModel();
  virtual void InitView();
  virtual void DisposeView();
  virtual void InitControl();
  virtual void DisposeControl();
  // The board's cell views, built into the play frame.
  virtual std::vector<gui::GComponent*> CreateMap() = 0;
  // Every piece's view (into _lstShapeFrame) and its tray shadow.
  virtual void CreateAllShape(std::vector<std::shared_ptr<gui::GComponent>>& lstShapeShadowFrame) = 0;
  virtual platform::Vec2 FramePosToGridPos(platform::Vec2 framePos) = 0;
  virtual platform::Vec2 GridPosToFramePos(platform::Vec2 gridPos) = 0;
  // The landing preview takes the outline of the piece.
  virtual void GenerateShapeShadowFrame(int shapeIndex) = 0;
  virtual bool GetNearestCanPlacePos(platform::Vec2 pos, int shapeIndex, platform::Vec2& resultPos);
  virtual void SetShapeUnplace(int shapeIndex, bool showTweener);
  virtual void PlaceShape(int shapeIndex);
  virtual void SelectShape(int shapeIndex, platform::Vec2 touchPos);
  virtual void RefreshSelectShape(platform::Vec2 touchPos);
  virtual void RefreshTargetPos(platform::Vec2 touchPos);
  virtual void AddRouletteTryCount();
  virtual void ResetHandle();
  virtual void TipHandle();
  virtual int GetUnplaceShapeIndex();
  virtual void CheckGuide();
  virtual void ShowFinishEffect();
  virtual void GameFinishHandle();

  // The piece a touch's sender stands for: a piece view or a tray slot; -1 for none.
  int ShapeIndexOf(gui::GObject* sender) const;
  platform::Vec2 TouchInPlayFrame(const gui::EventContext& context) const;
  void StopGuide();
  void TakeFinishPicture(int framesLeft);
  void FitBoard();

  BlockModel* _modelBlock = nullptr;
  const BlockLevelData* _levelData = nullptr;
  float _gridWidth = 0, _gridHeight = 0;
  platform::Vec2 _targetPos{-1, -1};
  int _currGuideIndex = -1;
  UIBlockFrame* _frmBlock = nullptr;
  gui::GComponent* _frmTop = nullptr;
  UIBottomAreaFrame* _frmBottom = nullptr;
  UIBlockPlayFrame* _frmPlay = nullptr;
  std::vector<gui::GComponent*> _lstMapGrid;
  std::vector<UIBlockShapeFrame*> _lstShapeFrame;
  std::vector<std::shared_ptr<gui::GComponent>> _lstShapeShadowFrame;
  std::shared_ptr<gui::GComponent> _frmShapeShadow;
  std::unique_ptr<ObjPool<std::shared_ptr<UIBlockGridShadowFrame>>> _blockGridShadowFramePool;
  std::vector<std::shared_ptr<UIBlockGridShadowFrame>> _shadowCells;  // the preview's cells
  std::shared_ptr<UICommonGuideFrame> _frmGuide;
  std::shared_ptr<gfx::Image> _texShapes;
  BlockModelProxy* _proxyBlockModel = nullptr;
  tween::Tweener _currShapeMoveTweener;
  tween::Sequence _seqGuide;
  tween::Sequence _seqGuideFlashing;
  platform::Rect designedMapArea_;  // the board area as the package drew it

 private:
  struct TouchLink {
    gui::GObject* view;
    uint64_t begin, move, end;
  };
  std::vector<TouchLink> touches_;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
  bool built_ = false;
  bool finished_ = false;
};

// Square cells of 60 px.
class BlockRectWindow : public BlockWindow {
 public:
  static constexpr float GRID_WIDTH = 60.0f;
  static constexpr float GRID_HEIGHT = 60.0f;
  BlockRectWindow();

 protected:
  std::vector<gui::GComponent*> CreateMap() override;
  void CreateAllShape(std::vector<std::shared_ptr<gui::GComponent>>& lstShapeShadowFrame) override;
  platform::Vec2 FramePosToGridPos(platform::Vec2 framePos) override;
  platform::Vec2 GridPosToFramePos(platform::Vec2 gridPos) override;
  void GenerateShapeShadowFrame(int shapeIndex) override;
};

// Hexagonal boards have no geometry: the window says so once and closes.
class BlockHexesWindow : public BlockWindow {
 public:
  BlockHexesWindow() = default;

 protected:
  void OnInit() override;
  std::vector<gui::GComponent*> CreateMap() override;
  void CreateAllShape(std::vector<std::shared_ptr<gui::GComponent>>& lstShapeShadowFrame) override;
  platform::Vec2 FramePosToGridPos(platform::Vec2 framePos) override;
  platform::Vec2 GridPosToFramePos(platform::Vec2 gridPos) override;
  void GenerateShapeShadowFrame(int shapeIndex) override;
};

}  // namespace game::block
