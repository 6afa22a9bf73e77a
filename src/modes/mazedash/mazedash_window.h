#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/time/time_manager.h"
#include "framework/window/window_extend.h"
#include "modes/mazedash/rules/mazedash_model.h"
#include "modes/mazedash/rules/mazedash_solver.h"
#include "platform/core/math.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"

namespace gui {
class GComponent;
class GGraph;
class GList;
class SwipeGesture;
class Transition;
}  // namespace gui

namespace game::mazedash {

class UIBottomAreaFrame;
class UIMazeDashFrame;
class UIMazeDashItemRender;
class UIMazeDashPlayFrame;
class UIMazeDashPlayerBody;

// The MazeDash level on screen (MAZE_DASH). The rules engine computes each swipe for all
// players at once; the window plays it back cell by cell on a frame timer, every slide
// lasting moveTime, and draws floor, items, bodies, portal trails and the guides.
class MazeDashWindow : public WindowExtend {
 public:
  static constexpr float PLAYER_FRAME_SIZE = 5.0f;
  static constexpr float kSwipeDistance = 30.0f;
  static constexpr float kAutoTipDelaySec = 0.1f;
  static inline const std::array<const char*, 4> LST_SHAKE_TRANSITION_NAME{"shake_right", "shake_down", "shake_left",
                                                                           "shake_up"};
  static constexpr const char* kSoundMove = "Sound/MazeDash/move";
  static constexpr const char* kSoundMoveFail = "Sound/MazeDash/move_fail";
  static constexpr const char* kSoundFinish = "Sound/MazeDash/finish";
  static constexpr const char* kSoundReset = "Sound/MazeDash/reset";
  static constexpr const char* kSoundTip = "Sound/MazeDash/use_tip";

  MazeDashWindow();

  // The direction of a finished touch, or nothing when it moved 30 px or less.
  static std::optional<MazeDashDirection> SwipeDirection(platform::Vec2 delta);

  // A player's swipe: ignored while a slide animates, a tip plays or the level is solved.
  void OnSwipe(MazeDashDirection direction);
  // The hint button's callee: true when a tip started.
  bool OnTipHandle();
  void OnFreeUseTip();
  void OnTipBtnClick();
  void OnResetClick();
  void OnHomeClick();
  void OnBackMenuClick();

  bool IsAnimating() const;
  bool isSolved() const { return solved_; }
  UIMazeDashFrame* frame() const { return _frmMazeDash; }
  UIMazeDashPlayFrame* playFrame() const { return _frmPlay; }
  UIBottomAreaFrame* bottomArea() const { return _frmBottom; }
  UIMazeDashItemRender* ItemView(int cell) const;
  const std::vector<UIMazeDashPlayerBody*>& BodyViews(int player) const { return _lstPlayerBody.at(player); }
  // The trail object of a portal cell when it shows, else null.
  gui::GGraph* TrailAt(int cell) const;
  int burstsShown() const { return burstsShown_; }
  gui::Transition* currentGuide() const { return _currGuideTransition; }
  // The centre of a cell on the stage.
  platform::Vec2 CellCentreOnStage(int cell) const;
  MazeDashModel& model() const { return *_modelMazeDash; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void InitModel();
  void InitView();
  void InitControl();
  void RenderMapList(int index, gui::GObject* view);
  platform::Vec2 CellPos(int cell) const;
  void RefreshItemState(bool showDisappearTransition);
  void ShowDisappear(int cell, UIMazeDashItemRender* view, const MazeDashItemData& type);
  void RefreshPlayer();
  UIMazeDashPlayerBody* BodyView(int player, int index);
  void PlaceBody(UIMazeDashPlayerBody* view, int cell);
  void RefreshBodyState(int player, int index);
  void RefreshTransferEffect();
  void RefreshGuide();
  void StopGuide();
  void HideStuckGuide();
  void InputHandle(MazeDashDirection direction);
  void OnGameUpdate();
  void OnSwipeEnd(int lastPlayer);
  void CheckFailGuide();
  void TryAutoInput();
  void TipHandle();
  void RedrawAll();
  void AddRouletteTryCount();
  void PlaySound(const std::string& path);

  MazeDashModel* _modelMazeDash = nullptr;
  std::unique_ptr<MazeDashModelTool> tool_;
  std::unique_ptr<MazeDashTips> tips_;
  float _mapGridWidth = 0, _mapGridHeight = 0;
  platform::Vec2 _mapStartPos;
  std::vector<float> _lstMoveDistance;
  MazeDashDirection _currOperation = MazeDashDirection::RIGHT;
  UIMazeDashFrame* _frmMazeDash = nullptr;
  UIMazeDashPlayFrame* _frmPlay = nullptr;
  UIBottomAreaFrame* _frmBottom = nullptr;
  gui::GList* list_ = nullptr;
  std::map<int, UIMazeDashItemRender*> _dicItemRender;
  std::vector<std::vector<UIMazeDashPlayerBody*>> _lstPlayerBody;
  gui::GComponent* _transferEffectHolder = nullptr;
  std::map<int, gui::GGraph*> _dicTransferEffect;
  std::unique_ptr<gui::SwipeGesture> _swipeGesture;
  gui::Transition* _currGuideTransition = nullptr;
  gui::Transition* stuckGuide_ = nullptr;
  std::vector<std::weak_ptr<gui::GObject>> bursts_;
  int burstsShown_ = 0;
  bool solved_ = false;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
  uint64_t tipClickToken_ = 0;
  TimerId updateTimer_ = 0, autoTimer_ = 0;
};

}  // namespace game::mazedash
