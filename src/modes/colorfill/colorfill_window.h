#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/time/time_manager.h"
#include "framework/window/window_extend.h"
#include "modes/colorfill/rules/colorfill_play.h"
#include "platform/tween/tween.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"

namespace gui {
class GList;
class Transition;
}  // namespace gui

namespace game::colorfill {

class UIBottomAreaFrame;
class UIColorFillFrame;
class UIColorFillPlayFrame;
class UIColorGridRender;

// The ColorFill level on screen (COLORFILL_MAIN). Every rule lives in ColorFillPlay;
// the window turns touches into its calls, draws the board from the model, and runs
// the animations: cuts one cell every 0.03 s, shakes, fade-ins, the guide, the blink
// of waiting heads and the win.
class ColorFillWindow : public WindowExtend {
 public:
  static constexpr float kCellSize = ColorFillDefine::ColorFillSize;
  static constexpr float kCutStepSec = 0.03f;
  static constexpr float kTouchPollSec = 0.01f;
  static constexpr float kOpenLockSec = 0.8f;
  static constexpr float kResetLockSec = 1.0f;
  static constexpr float kBlinkSec = 0.08f;
  static constexpr float kIdleBlinkSec = 3.0f;
  static constexpr float kFadeInDelayMaxSec = 0.5f;
  static constexpr const char* kMoveSound = "Sound/colorfill/move";
  static constexpr const char* kClearSound = "Sound/colorfill/clear";

  ColorFillWindow();

  // The hint button's callee and FREE_USE_TIP: true when a hint was given.
  bool OnClickHint();
  void OnReset();
  void onHomeClick();
  void OnFreeUseTip();
  void OnMenuOpen();
  void OnMenuClose();
  void OnBackMenuClick();

  // Touches: the whole frame, a cell, and the drag poll (every 0.01 s while the play
  // timer runs).
  void OnTouchBegin(int touchId);
  void OnTouchEnd();
  void OnGridTouchBegin(int index);
  void UpdateTouchPos();
  void OnGridTouchOver(int gridIndex, float touchScreenX, float touchScreenY);

  void DrawAllGridColor();

  ColorFillPlay& play() { return *play_; }
  const ColorFillPlay& play() const { return *play_; }
  UIColorFillFrame* frame() const { return _frmColorFill; }
  UIColorFillPlayFrame* playFrame() const { return _playFrame; }
  UIBottomAreaFrame* bottomArea() const { return _uiBottomAreaFrame; }
  // The cell view of that index, or null (holes have views, hidden).
  UIColorGridRender* CellView(int index) const;
  // A cut back is running: the board takes no touch, drag steps wait.
  bool cutting() const { return static_cast<bool>(cutTween_) && cutTween_.IsActive(); }
  bool isComplete() const { return _isComplete; }
  // The guide transition playing now, or null.
  gui::Transition* currentGuide() const { return guide_; }
  const std::vector<int32_t>& blinkPoints() const { return _lstBlinkPoints; }
  size_t blinkTimers() const { return blinkTimers_.size(); }
  // Where the cell's centre is on the stage (for drags).
  platform::Vec2 CellCentreOnStage(int index) const;

 protected:
  void OnInit() override;
  void OnShown() override;
  void HandleDispose() override;

 private:
  void InitColorList();
  void InitControl();
  void RenderColorGrid(int index, gui::GObject* obj);
  void SetGridColor(UIColorGridRender* view, const PointStruct& point);
  void SetGridTip(UIColorGridRender* view, const PointStruct& point);
  void SetRotation(UIColorGridRender* view, const PointStruct& point);
  void CreateColorPosList();
  void TweenClearColorPoint(const CutPlan& plan);
  void StopCut();
  void Shake4Snake(ColorType colorType);
  void CancleShake(ColorType colorType);
  void OnLevelCompletedHandle();
  void CheckGuide();
  void StopCurrGuide();
  void AllColorBlink();
  void SelectBlinkPoint();
  void StartBlink(int32_t point);
  void OnBlinkHandler();
  void StopBlink();
  void PlayResetFadeIn();
  void RandomFadeIn(UIColorGridRender* grid, bool isReset);
  void StartCountdown();
  void StopCountdown();
  void LockTouch(float seconds);
  void PlayChangeSounds(const PlayChanges& changes);
  float Now() const;

  ColorFillModel* _colorFillModel = nullptr;
  std::unique_ptr<ColorFillPlay> play_;
  std::map<int, UIColorGridRender*> dicColorRender;
  bool centresBuilt_ = false;
  float _beginTime = 0, _passTimeBeforePause = 0;
  int _allPassTime = 0;
  std::vector<int32_t> _lstBlinkPoints;
  int _effectCount = -1;
  float _lastBlinkTime = 0;
  int touchId_ = -1;
  bool _isComplete = false;
  UIColorFillFrame* _frmColorFill = nullptr;
  UIColorFillPlayFrame* _playFrame = nullptr;
  UIBottomAreaFrame* _uiBottomAreaFrame = nullptr;
  gui::GList* list_ = nullptr;
  gui::Transition* guide_ = nullptr;
  std::vector<TimerId> _lstDelayId;
  std::vector<TimerId> blinkTimers_;
  TimerId pollTimer_ = 0, unlockTimer_ = 0, shakeEndTimer_ = 0;
  float _currScale = 1;
  tween::Tweener cutTween_;
  tween::Tweener scaleTween_;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
  uint64_t frameBeginToken_ = 0, frameEndToken_ = 0;
};

}  // namespace game::colorfill
