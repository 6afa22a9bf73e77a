#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/window/window_extend.h"
#include "lobby/lobby_defs.h"
#include "modes/sudoku/rules/hint_plan.h"
#include "modes/sudoku/rules/play_record.h"
#include "modes/sudoku/rules/sudoku.h"
#include "modes/sudoku/rules/sudoku_level.h"
#include "playkit/hint_button.h"
#include "playkit/history.h"
#include "playkit/play_clock.h"

namespace gui {
class GObject;
}

namespace game::sudoku {

class SudokuGuideProxy;
class SudokuModel;
class UIAniNumTips;
class UISudokuNode;
class UISudokuPlayFrame;
class UISudokuWindow;

// SUDOKU (24): plays one stored level of GameSltInfo. Digits and notes from the pad,
// erase, restart, an undo history, the clock with the saved game, hints through the
// common hint button, the pause cover, the tutorial of EASY stages 1 and 2, and the
// solve, recorded through GamePlayMonitor.
//
// The technique window is opened with the hint's step, already applied to the board:
//   WindowManager::Open(WindowId::SUDOKU_TIP, onClose,
//                       {std::shared_ptr<game::sudoku::ISolution>(step)});
// and answers with MsgType::SUDOKU_TIP_CLOSE carrying an int: the cell the step
// filled, or -1 for a step that only removes notes.
//
// Cells are the board list's rows named "node0".."node80"; the pad's keys are named
// "num1".."num9".
class SudokuWindow : public WindowExtend {
 public:
  static constexpr int SAVE_START_TIME = 15;
  static constexpr float kFinishDelay = 2.0f;   // solved board to finish window
  static constexpr float kMarkerSeconds = 2.0f;  // red markers of a hint
  static constexpr int kFillRows = 9;            // first board fill: one row per frame

  // Where the window's sound effects go; unset, the sound tool plays them.
  static inline std::function<void(std::string_view path)> soundOutput;

  // Reasons the clock stands still; it runs while none holds.
  enum ClockHold : unsigned {
    kHoldOffer = 1u << 0,     // the continue offer is open
    kHoldPause = 1u << 1,     // the pause window is open
    kHoldMenu = 1u << 2,      // the pause menu is open
    kHoldFinished = 1u << 3,  // solved: never runs again
    kHoldAsk = 1u << 4,       // the restart question is open
  };
  // Reasons the view takes no touches.
  enum TouchHold : unsigned {
    kTouchMarkers = 1u << 0,   // a hint's markers and removals
    kTouchGuide = 1u << 1,     // a tutorial step change
    kTouchFinished = 1u << 2,  // solved
  };

  // The level file of (level, stage) read and checked; nothing (logged) when it is
  // missing or refused.
  static std::optional<SudokuLevel> LoadLevel(int level, int stage);
  // The window for GameSltInfo; null when its level cannot be played, so such a
  // board is never shown.
  static std::shared_ptr<WindowExtend> Create(const WindowArgs& args);

  explicit SudokuWindow(SudokuLevel level);

  // ---- what the controls do
  void OnClickNode(int index);  // the board list's selection is `index` (-1: none)
  void OnInputNum(int digit);   // pad key of digit 1..9
  void OnNoteChanged();         // btnNote toggled
  void OnClearClick();
  void OnReplayClick();  // asks, then Restart
  void OnTimerClick();   // pause
  // The hint button's delayed hint: `successCallee` charges it and runs only when a
  // hint is given (it is dropped otherwise).
  void OnTipClick(std::function<void()> successCallee);
  // Operations no control reaches.
  void OnUndoClick();
  void OnRedoClick();
  void OnMarkClick();
  void OnHomeClick();

  // Restart after the confirmation.
  void Restart();
  // The win test: true once the board is full and every digit is the answer's.
  bool CheckComplete();

  // Stars by time, by the tier's two limits; 1 for any other tier.
  static int GetGameStar(GameMode mode, int seconds);
  static int GetStarNeedTime(GameMode mode, int star);

  // ---- state
  const Sudoku& sudoku() const { return _sudoku; }
  const SudokuAnswer& answer() const { return _lstAnswer; }
  int level() const { return _level; }
  int stage() const { return _stage; }
  int selectedIndex() const;
  bool noteMode() const;
  uint32_t useSeconds() const { return clock_.seconds(); }
  int useTipsCnt() const { return _useTipsCnt; }
  int resetCount() const { return _resetCount; }
  int curStep() const { return history_.cursor(); }
  int historySize() const { return history_.size(); }
  bool needGuide() const { return _needGuide; }
  const SudokuGuideProxy* guide() const { return _proxyGuide.get(); }
  unsigned clockHolds() const { return clock_.holds(); }
  bool clockRunning() const { return clock_.running(); }
  unsigned touchHolds() const { return touchHolds_; }
  bool finished() const { return clock_.Held(kHoldFinished); }
  // The first board fill is over.
  bool boardFilled() const { return _boardFilled; }
  // The markers shown over cells now.
  const std::vector<std::shared_ptr<UIAniNumTips>>& numTips() const { return _lstNumTips; }
  UISudokuWindow* uiPanel() const { return _uiPanel; }
  UISudokuNode* NodeView(int index) const;
  // A cell's top-left corner in the play frame.
  static std::pair<float, float> NodePosition(float listX, float listY, int index);

  // ---- used by the tutorial
  void HoldTouch(TouchHold reason, bool hold);
  void ClearSelection();
  // Board and controls again (a request during the first fill waits for its end).
  void RefreshView();

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  // ---- set-up
  void BindControls();
  void ResetPlayState(bool checkGuide);
  void OfferContinue();
  void ContinueRecord(const SudokuPlayRecord& record);
  void OnNextFrame();

  // ---- clock and saving
  void HoldClock(ClockHold reason, bool hold);
  void OnTick();
  void RefreshTimer();
  void SaveGame();

  // ---- board changes
  void SaveQueue(bool checkGuide);
  void FillNum(int cell, int digit);
  void AfterDigit(int cell, int digit);
  void CheckUnitComplete(int cell, bool withSound);
  void Finish();

  // ---- rendering
  void RefreshNodes();
  void FillNextRow();
  void RenderNode(int index, gui::GObject* item);
  void RenderAllNodes();
  void RenderControls();
  void RenderInputNum(int index, gui::GObject* item);

  // ---- hints
  void StartClearWrong(const HintPlan& plan);
  void ClearWrongDone();
  void ShowStep(std::unique_ptr<ISolution> step);
  void RandomAnswer();
  UIAniNumTips* AddNumTips(int cell, const char* page);
  void ClearNumTips();

  // ---- bus messages
  void OnTipClose(const std::any& param);
  void OnGuideClose();
  void OnContinue();
  void OnBackMenu();
  void OnMenuOpen();
  void OnMenuClose();
  void AddListeners();

  int _level = 0;
  int _stage = 0;
  SudokuModel* _sudokuModel = nullptr;
  std::optional<SudokuPlayRecord> _playRecord;
  playkit::History<Sudoku> history_;
  int _useTipsCnt = 0;
  bool _needGuide = false;
  int _resetCount = 0;
  Sudoku _sudoku;
  SudokuAnswer _lstAnswer{};
  UISudokuWindow* _uiPanel = nullptr;
  UISudokuPlayFrame* _frmPlay = nullptr;
  std::vector<std::shared_ptr<UIAniNumTips>> _lstNumTips;
  std::unique_ptr<SudokuGuideProxy> _proxyGuide;
  bool started_ = false;  // the next frame after the show has come
  bool _boardFilled = false;
  bool _boardFilling = false;
  bool refreshPending_ = false;
  int filledRows_ = 0;

  // Once solved the clock never runs again, whatever lifts the other holds.
  playkit::PlayClock clock_{kHoldFinished};
  playkit::HintLink hint_;
  unsigned touchHolds_ = 0;
  int clearPending_ = 0;  // removals of a hint still running
  uint64_t clockTimer_ = 0;
  uint64_t fillTimer_ = 0;
  uint64_t finishTimer_ = 0;
  uint64_t markerTimer_ = 0;
  uint64_t nextFrameTimer_ = 0;
};

}  // namespace game::sudoku
