#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/time/time_manager.h"
#include "framework/window/window_extend.h"
#include "modes/colorfill/rules/colorfill_play.h"
#include "platform/tween/tween.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"

namespace game {
class UICommonGuideFrame;
}  // namespace game

namespace game::colorfill {

namespace fillone {
class UIBottomAreaFrame;
class UIFillOneLineFrame;
class UIFillOneLineGrid;
}  // namespace fillone

// The FillOneLine level on screen (FILL_ONE_LINE): the player drags each colour's path
// on from its start until every cell is covered. The rules (fill rule, drag steps, cuts,
// the hint's reveal) are FillOneLinePlay's; the window turns touches into its calls,
// draws the board, animates cuts, hints, resets and the win, and on the guide level
// loops a finger along the first path.
class FillOneLineWindow : public WindowExtend {
 public:
  static constexpr float kCellSize = 106.0f;
  static constexpr float kMaxBoardWidth = 560.0f, kMaxBoardHeight = 700.0f;
  static constexpr float kTouchPollSec = 0.01f;  // drag steps towards the finger
  static constexpr float kOpenLockSec = 0.8f;
  static constexpr float kResetLockSec = 1.0f;
  static constexpr float kCutStepSec = 0.03f;     // one cell of a cut back
  static constexpr float kRevealStepSec = 0.01f;  // one cell of a hint
  static constexpr float kFadeInDelayMaxSec = 0.5f;
  static constexpr float kWinScaleSec = 0.3f;
  static constexpr float kGuidePauseSec = 0.5f, kGuideMoveSec = 0.15f;
  // Where the guide hand's fingertip is in its frame.
  static constexpr float kFingerTipX = 78.0f, kFingerTipY = 35.0f;
  static constexpr const char* kMoveSound = "Sound/FillOneLine/move";
  static constexpr const char* kClearSound = "Sound/FillOneLine/clear";

  // The levels with the finger guide: game number, class and level joined by "_".
  static const std::vector<std::string>& GuideLevels();

  FillOneLineWindow();

  // The hint button's hint: false (nothing changed, nothing charged) when there is no
  // cell to reveal, on a solved level and while a hint is still being shown.
  bool OnClickHint();
  void OnReset();
  void onHomeClick();
  void OnFreeUseTip();
  void OnMenuOpen();
  void OnMenuClose();
  void OnBackMenuClick();

  void OnTouchBegin();
  void OnTouchEnd();
  void OnGridTouchBegin(int index);
  void UpdateTouchPos();
  void OnGridTouchOver(int gridIndex, float touchScreenX, float touchScreenY);
  void CheckGuide();

  FillOneLinePlay* play() const { return play_.get(); }
  fillone::UIFillOneLineFrame* view() const { return _frmFillOneLine; }
  fillone::UIBottomAreaFrame* bottomBar() const { return _uiBottomAreaFrame; }
  fillone::UIFillOneLineGrid* CellView(int index) const;
  UICommonGuideFrame* guideFrame() const { return _frmGuide.get(); }
  bool guideRunning() const { return _seqGuide.IsActive(); }
  bool revealing() const { return revealTimer_ != 0; }
  bool cutting() const { return cutTimer_ != 0; }
  bool countdownRunning() const { return pollTimer_ != 0; }
  // Where the finger stands to point at the cell, in the play frame's space.
  platform::Vec2 GuideSpotFor(int index) const;

 protected:
  void OnInit() override;
  void OnShown() override;
  void HandleDispose() override;

 private:
  void InitColorList();
  void InitControl();
  void RenderColorGrid(int index, gui::GObject* obj);
  void SetGridColor(fillone::UIFillOneLineGrid* view, int index);
  void SetRotation(fillone::UIFillOneLineGrid* view, int index);
  void DrawAllGridColor();
  void CreateColorPosList();
  void TweenClearColorPoint(const CutPlan& plan);
  void Shake4Snake(ColorType colorType);
  void CancleShake(ColorType colorType);
  void RevealStep();
  void EndHint();
  void OnLevelCompletedHandle();
  void PlayResetFadeIn();
  void RandomFadeIn(fillone::UIFillOneLineGrid* view, bool isReset);
  void LockTouchFor(float seconds);
  void SetFrameTouchable(bool on);
  bool FrameTouchable() const;
  void StartCountdown();
  void StopCountdown();
  void StopGuide();
  std::string GuideKey() const;
  void PlaySound(const char* path) const;

  FillOneLineModel* _fillOneLineModel = nullptr;
  std::unique_ptr<FillOneLinePlay> play_;
  std::map<int, fillone::UIFillOneLineGrid*> dicColorRender;
  bool centresBuilt_ = false;  // dicColorPos, handed to the rules
  float _beginTime = 0, _passTimeBeforePause = 0;
  int _allPassTime = 0;
  fillone::UIFillOneLineFrame* _frmFillOneLine = nullptr;
  fillone::UIBottomAreaFrame* _uiBottomAreaFrame = nullptr;
  std::shared_ptr<UICommonGuideFrame> _frmGuide;
  std::vector<TimerId> _lstDelayId;
  float _currScale = 1.0f;
  tween::Sequence _seqGuide;
  tween::Tweener winScale_;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
  uint64_t frameBeginToken_ = 0, frameEndToken_ = 0;
  TimerId pollTimer_ = 0, cutTimer_ = 0, revealTimer_ = 0, lockTimer_ = 0, winTimer_ = 0;
  std::optional<CutPlan> cut_;
  int cutAt_ = 0;  // the lowest path position the running cut has reached
  int revealLeft_ = 0;  // cells the running hint still adds
  bool completed_ = false;
};

}  // namespace game::colorfill
