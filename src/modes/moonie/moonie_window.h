#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/window/window_extend.h"
#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_defs.h"
#include "modes/moonie/rules/moonie_level.h"
#include "platform/core/math.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"
#include "platform/tween/tween.h"

namespace gui {
class SwipeGesture;
class Trail;
class ParticleEmitter;
}  // namespace gui

namespace platform {
class ObjectTemplate;
}

namespace game {
class UICommonGuideFrame;
}

namespace game::moonie {

class MoonieModel;
class UIMapLattice;
class UIMooniePlayFrame;
class UIimaPlayer;
class MoonieTrailEffect;

// The Moonie level on screen (MOONIE). The board (rules) computes every slide and hint
// replay at once; the window plays it back on its own timers, one cell every 0.02 s,
// painting the cells in the piece's colour, and reports the painted board to the play
// monitor. Reset and hints fold the board in with tReset; the first two EASY stages
// show a finger guide.
class MooniePlayWindow : public WindowExtend {
 public:
  enum class AgainAnimType : int { AGAIN = 1, HINT = 2 };

  static constexpr float kSwipeActionDistance = 30;
  static constexpr float kStepSec = 0.02f;
  static constexpr float kTurnPauseSec = 0.5f;
  static constexpr float kHintRestoreSec = 0.2f;
  static constexpr float kHintReplaySec = 0.5f;
  static constexpr float kTrailHideSec = 0.3f;
  static constexpr float kBorder = 10;
  static constexpr float kAreaWidth = 640, kAreaHeight = 720;
  static constexpr int kShowTurntableNum = 3;
  static constexpr const char* kTrailFolder = "Prefabs/Moonie/";
  static constexpr const char* kTrailName = "Moonie_T";
  static inline const platform::Color kUnpainted = platform::Color::Rgb(0xD5D3CC);

  MooniePlayWindow();

  // The finger, by the gesture's events: a move (while it is down) and the lift.
  void OnSwipeGestureMove();
  void OnSwipeGestureEnd();
  // A swipe in `dir` as the finger would make it (the guide's gating included).
  void Swipe(MoveDirection dir);

  // The hint button's callee: false (nothing charged) while the board moves, once it is
  // solved, or when the stored solution has nothing left to show.
  bool OnClickHint();
  // A hint granted outside the button: ignored while the board moves or once solved.
  void OnFreeUseTip();
  void OnClickAgain();
  void OnClickHome();
  void OnBackMenuClick();

  // ---- what tests and the showcase read
  UIMooniePlayFrame* frame() const { return _frmMooniePlay; }
  UIMapLattice* Lattice(int x, int y) const;
  UIimaPlayer* player() const { return _player; }
  UIMapLattice* latPlayer() const { return _latPlayer; }
  const MoonieBoard* board() const { return board_ ? &*board_ : nullptr; }
  bool onMove() const { return _OnMove; }
  bool solved() const { return solved_; }
  float floSize() const { return _floSize; }
  int walkNum() const { return _intWalkNum; }
  int allOnMoveNum() const { return _intAllOnMoveNum; }
  int hintShown() const { return static_cast<int>(_lisHintPath.size()); }
  bool needFingerGuide() const { return _needFingleGuide; }
  int guideStep() const { return _intGuideSetpNum; }
  UICommonGuideFrame* guideFinger() const { return _guideFinger.get(); }
  int skin() const { return skin_; }
  platform::Color colorLattice() const { return _colorLattice; }
  const MoonieTryCounter& tryCounter() const { return tries_; }
  // The piece's trail and its sparkle, null until the skin's template arrived.
  gui::Trail* trail() const;
  gui::ParticleEmitter* sparkle() const;
  bool trailShown() const;
  int finishShines() const { return finishShines_; }

 protected:
  void OnInit() override;
  void HandleDispose() override;
  // The completion shine over the painted board, clipped to its shape.
  virtual void ShowFinishEffect();

 private:
  void CreateMap();
  void FitBoardPlate(float x0, float y0);
  void InitPlyer();
  void OnTrailTemplate(const std::shared_ptr<platform::ObjectTemplate>& prefab);
  void LineShow(float hideSeconds);
  void SetTrailShown(bool shown);
  void StartGameShow();
  void CheckFingleGuide();
  void UpdateFingerGuide();
  void RemoveGuideFinger();
  void InitControl();

  void PlacePlayer(UIMapLattice* cell);
  void PaintView(UIMapLattice* cell, platform::Color color);
  void StartSlide(MoveDirection dir);
  void PlayCells(std::vector<MoonieCell> cells, size_t i, uint64_t run);
  void PlayReplay(MoonieReplay replay, size_t i, int turns, uint64_t run);
  void EndMove(MoonieBump bump, bool replay, bool paintedSomething);
  void PlayBump(MoonieBump bump);
  void PlayMoveSound();

  void PlayAgainAnim(AgainAnimType kind);
  void ResetSmallCallBack();
  void ResetMaxCallBack();
  void AgainInit(uint64_t run);
  void SetWheelTries();

  MoonieModel* _moonieModel = nullptr;
  int _intWidth = 0, _intHeight = 0;
  UIMooniePlayFrame* _frmMooniePlay = nullptr;
  std::vector<UIMapLattice*> _arrMapData;  // x + y * W; null where no view was made
  UIimaPlayer* _player = nullptr;
  UIMapLattice* _latPlayer = nullptr;
  std::shared_ptr<UICommonGuideFrame> _guideFinger;
  std::shared_ptr<MoonieTrailEffect> _wraLine;
  std::unique_ptr<gui::SwipeGesture> _swipeGesture;
  bool _OnMove = false;
  bool solved_ = false;
  bool hintPending_ = false;  // from a hint request until its replay starts
  float _floSize = 0;
  int _intAllOnMoveNum = 0;
  int _intWalkNum = 0;
  bool _needFingleGuide = false;
  int _intGuideSetpNum = 0;
  tween::Sequence _tweenFinger;
  int _intPlyerType = 0;  // the skin the next InitPlyer applies
  int skin_ = 0;          // the skin shown
  platform::Color _colorLattice;
  platform::Vec2 _vecFinglePos;
  MoonieTryCounter tries_;
  std::vector<MoonieCell> _lisHintPath;  // mirrors hints_.Shown() as the replays reach it
  std::optional<MoonieBoard> board_;
  MoonieHints hints_;
  uint64_t run_ = 0;  // bumped by every reset: playbacks of an older run stop
  uint64_t trailRun_ = 0;
  int finishShines_ = 0;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
};

}  // namespace game::moonie
