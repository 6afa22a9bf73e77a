#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/window/window_extend.h"
#include "modes/escape/rules/escape_model.h"
#include "modes/escape/rules/escape_solver.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"

namespace game::escape {

class UIEscapeFrame;
class UIEscapeGuider;
class UIEscapePlayFrame;
class UIEscaper;
class UIEscapeDoor;

// The Escape level on screen (ESCAPE). Blocks are dragged along their axis within
// their free span and snap to whole cells when released; the red block leaves through
// the exit as soon as it is dragged toward a clear way out. A tip runs the solver and
// guides its answer one step at a time; the first stage of the first tier does the
// same as a tutorial.
class EscapeWindow : public WindowExtend {
 public:
  static constexpr const char* kSoundMoveEnd = "Sound/Escape/move_end";
  static constexpr const char* kSoundEscape = "Sound/Escape/escape";
  static constexpr int kPlayFrameRate = 60;
  static constexpr int kFrameRate = 45;

  EscapeWindow();

  // ---- handlers (the views and buttons call these; tests may too)
  void OnDragStart(UIEscaper* view);
  void OnDragMove(UIEscaper* view);
  void OnDragEnd(UIEscaper* view);
  void OnTweenComplete(UIEscaper* view);
  void OnHomeClick();
  void OnResetClick();
  void OnTipClick(std::function<void()> successCallee);
  void OnFreeUseTip();
  void OnBackMenuClick();
  void OnSolveComplete(EscapeSolver& solver);

  // ---- what a test or a showcase looks at
  UIEscapeFrame* frame() const { return _uiPanel; }
  UIEscapePlayFrame* playFrame() const { return _uiPlay; }
  UIEscaper* EscaperView(int index) const;
  UIEscapeDoor* DoorView(int cell) const;
  UIEscapeGuider* guider() const { return _curEscapeGuider; }
  const std::optional<SolveStep>& curSolveStep() const { return _curSolveStep; }
  const std::vector<SolveStep>& solveSteps() const { return _lstSolveStep; }
  bool isTutorial() const { return _isTutorial; }
  bool solving() const { return solver_ && solver_->IsSearching(); }
  bool escaped() const { return escaped_; }
  bool guiding() const { return static_cast<bool>(_guideSequence) && _guideSequence.IsActive(); }
  bool hasWaitingPayment() const { return static_cast<bool>(_successCallee); }
  // The top-left of a cell on the stage, and the middle of one.
  platform::Vec2 CellOnStage(int cell) const;
  platform::Vec2 CellCentreOnStage(int cell) const;
  float boardScale() const { return scale_; }
  EscapeModel& model() const { return *_model; }

 protected:
  void OnInit() override;
  void OnShown() override;
  void HandleDispose() override;

 private:
  void BuildBoard();
  void LayoutBoard();
  void InitControl();
  void OnMapRender(int index, gui::GObject* door);
  void RefreshButtons();
  void DoSolver();
  void LeaveSolving();
  void CheckNextSolveStep();
  void CheckCurSolveStep();
  void RefreshGuider();
  void StopGuide();
  void CheckEscape(UIEscaper* view);
  void DoComplete(UIEscaper* view, EscapeDirection direction);
  void UpdateAllDragBounds();
  platform::Vec2 CellInRoom(int cell) const;

  EscapeModel* _model = nullptr;
  const EscapeMap* _map = nullptr;
  std::optional<SolveStep> _curSolveStep;
  std::vector<SolveStep> _lstSolveStep;
  bool _isTutorial = false;
  int _lastDragEscaperIndex = -1;
  int _curEscaperDragCnt = 0;
  UIEscapeFrame* _uiPanel = nullptr;
  UIEscapePlayFrame* _uiPlay = nullptr;
  UIEscapeGuider* _curEscapeGuider = nullptr;
  std::map<int, UIEscaper*> _dicEscaper;
  tween::Sequence _guideSequence;
  tween::Tweener _moveTweener;
  std::function<void()> _successCallee;

  std::unique_ptr<EscapeSolver> solver_;
  bool built_ = false;
  bool escaped_ = false;
  float scale_ = 1;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
};

}  // namespace game::escape
