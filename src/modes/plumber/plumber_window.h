#pragma once
#include <any>

#include "framework/time/time_manager.h"
#include "framework/window/window_extend.h"
#include "playkit/bottom_bar.h"
#include "playkit/hint_button.h"

namespace game::plumber {

class PlumberModel;
class UIBottomAreaFrame;
class UIPlumberPlayFrame;
class UIPlumberWindow;

// The Plumber level on screen (PLUMBER_MAIN): the board, hint, reset and home. Taps
// go to the cell views; the window hears the model's solved event, freezes the
// board, reports the pass at once and spins every pipe a moment later.
class PlumberWindow : public WindowExtend {
 public:
  static constexpr float kTipBufferSec = 0.4f;
  static constexpr float kWinSpinDelaySec = 0.75f;

  PlumberWindow();

  // The hint: true when a stored answer path was turned into place.
  bool OnClickTip();
  void OnFreeUseTip();
  void OnClickReset();
  void OnClickHome();
  void OnBackMenuClick();
  void OnRotateOneCircle();
  void AddRouletteTryCount();
  void RefreshColorTip();
  void OnAccessAllAnswer();

  bool isGameEnd() const { return _isGameEnd; }
  UIPlumberWindow* view() const { return _plumberWindow; }
  UIPlumberPlayFrame* playFrame() const { return _playFrame; }
  UIBottomAreaFrame* bottomAreaFrame() const { return _bottomAreaFrame; }
  UIAdGameTipsCom* comTip() const { return _comTip; }

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void InitControl();

  PlumberModel* _plumberModel = nullptr;
  UIPlumberWindow* _plumberWindow = nullptr;
  UIBottomAreaFrame* _bottomAreaFrame = nullptr;
  UIPlumberPlayFrame* _playFrame = nullptr;
  UIAdGameTipsCom* _comTip = nullptr;
  bool _isGameEnd = false;
  playkit::ButtonLinks buttons_;
  playkit::HintLink hint_;
  uint64_t solvedToken_ = 0;
  TimerId tipTimer_ = 0, winTimer_ = 0;
};

}  // namespace game::plumber
