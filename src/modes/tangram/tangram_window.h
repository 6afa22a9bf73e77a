#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/model_base.h"
#include "framework/window/window_extend.h"
#include "modes/tangram/rules/tangram_level.h"
#include "platform/core/math.h"
#include "platform/geometry/geometry.h"
#include "platform/tween/tween.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"

namespace gui {
class GObject;
class GGraph;
class Transition;
}  // namespace gui

namespace game::tangram {

class TangramModel;
class TangramModelProxy;
class UITangramFrame;
class UITangramPlayFrame;
class UITangramShapeFrame;
class UIBottomAreaFrame;

// The Tangram level on screen (TANGRAM), for the three sets. The pieces are dragged
// from the tray into the container; a drag snaps through the rules' candidates (a
// vertex onto a base point, the rounded offset, its neighbours) and shows where the
// piece would land; a drop where it cannot land sends it back to the tray. Tips place
// the first piece left at its answer; the guide level leads each piece to its place.
// While the window is open the render quality is raised to 2 samples.
class TangramWindow : public WindowExtend {
 public:
  static constexpr float PLACED_SIZE = 1.0f;
  static constexpr float SELECT_SIZE = 1.0f;
  static constexpr float SHAPE_TWEEN_TIME = 0.1f;
  static constexpr int kAntiAliasing = 2;
  static constexpr const char* kSoundPlaceShape = "Sound/Tangram/placeShape";
  static constexpr const char* kSoundFinish = "Sound/Tangram/finish";

  TangramWindow();

  // ---- handlers (the views and buttons call these; tests may too)
  void OnShapeFrameTouchBegin(gui::EventContext& context);
  void OnShapeFrameTouchMove(gui::EventContext& context);
  void OnShapeFrameTouchEnd(gui::EventContext& context);
  void OnHomeClick();
  void OnResetClick();
  // The hint button's callee: true when a piece was placed.
  bool OnTipHandle();
  void OnFreeUseTip();
  void OnBackMenuClick();
  void OnGameThemeChange();

  // ---- what tests and the showcase read
  UITangramFrame* frame() const { return _frmTangram; }
  UITangramPlayFrame* playFrame() const { return _frmPlay; }
  UIBottomAreaFrame* bottom() const { return _frmBottom; }
  int shapeCount() const { return static_cast<int>(_lstShapeFrame.size()); }
  UITangramShapeFrame* ShapeView(int index) const;
  UITangramShapeFrame* guideShape() const { return _frmGuideShape.get(); }
  gui::Transition* currGuideTransition() const { return _currGuideTransition; }
  const TangramLevelData* level() const { return _levelData ? &*_levelData : nullptr; }
  float notPlacedSize() const { return NOT_PLACED_SIZE; }
  double gridWidth() const { return _gridWidth; }
  double gridHeight() const { return _gridHeight; }
  geom::Point targetPos() const { return _targetPos; }
  bool finished() const { return finished_; }
  int finishShines() const { return finishShines_; }
  // A board point in play-frame pixels, and on the stage.
  platform::Vec2 BoardToPlayFrame(geom::Point p) const;
  platform::Vec2 BoardToStage(geom::Point p) const;
  // Where a piece view's anchor stands, in play-frame pixels.
  platform::Vec2 AnchorOf(int index) const;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void InitModel();
  void InitView();
  void InitControl();
  void DisposeControl();
  void DisposeView();
  void InitCanPlaceBg();
  void InitShapeList();
  void RefreshGuideTransition();
  void RefreshGameTheme();
  void AddRouletteTryCount();
  void SetShapeUnplaced(int index, bool showTween);
  void PlaceShape(int index, geom::Polygon polygon);
  void GameFinishHandle();
  // Candidate offsets for a touch (play-frame pixels); sets _targetPos to the raw offset.
  std::vector<geom::Point> GetAroundPos(platform::Vec2 touchPos, const UITangramShapeFrame& frmShape);
  void RefreshSelectShape(platform::Vec2 touchPos, bool showTween);
  void ResetHandle();
  // False when nothing was left to place.
  bool TipHandle();

  // The piece or tray slot a touch is about; -1 for anything else.
  int IndexOfTouched(const gui::GObject* object) const;
  // A drag still going when a tip or a reset comes: the piece goes back where it was.
  void CancelDrag();
  void HidePreview();
  void StopGuide();
  platform::Vec2 TouchInPlayFrame(const gui::EventContext& context) const;
  // The piece's outline (piece coordinates) in the view's pixels.
  std::vector<platform::Vec2> ViewOutline(const geom::Polygon& grown) const;
  platform::Vec2 PlacedAnchor(geom::Point offset, const UITangramShapeFrame& view) const;
  void KillMove(UITangramShapeFrame* view);

  float NOT_PLACED_SIZE = 0.3f;
  TangramModel* _modelTangram = nullptr;
  // The window's own copy: the manager may drop the model's before this window closes.
  std::optional<TangramLevelData> _levelData;
  geom::Point _targetPos;
  UITangramFrame* _frmTangram = nullptr;
  UITangramPlayFrame* _frmPlay = nullptr;
  UIBottomAreaFrame* _frmBottom = nullptr;
  double _gridWidth = 1, _gridHeight = 1;
  std::vector<std::shared_ptr<UITangramShapeFrame>> _lstShapeFrame;
  // Per piece, its outline grown by the view offset, in piece coordinates.
  std::vector<geom::Polygon> _lstGrown;
  std::shared_ptr<UITangramShapeFrame> _frmGuideShape;
  std::shared_ptr<gui::GGraph> _gpFinishMask;
  TangramModelProxy* _proxyTangramModel = nullptr;
  gui::Transition* _currGuideTransition = nullptr;
  tween::Tweener _currMoveTweener;
  UITangramShapeFrame* moveTarget_ = nullptr;  // the piece _currMoveTweener moves
  GameName _game = GameName::TANGRAM;
  bool finished_ = false;
  int finishShines_ = 0;
  std::optional<int> savedAntiAliasing_;
  ListenerToken themeToken_ = 0;
  struct TouchLink {
    gui::GObject* object;
    uint64_t begin, move, end;
  };
  std::vector<TouchLink> touchLinks_;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
};

}  // namespace game::tangram
