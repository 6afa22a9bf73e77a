#pragma once
#include "framework/window/window_extend.h"
#include "platform/gui/timers.h"

namespace game {

class UIPreloadFrame;

// The start-up cover: loads "Common" and "Lobby", hands over to the lobby, stays on
// top of the fresh lobby for one second (less when the lobby's services report
// ready first) and then closes with PRELOAD_FINISH.
class PreloadWindow : public WindowExtend {
 public:
  static constexpr int PRELOAD_COUNT = 2;
  PreloadWindow();

  int loadCount = 0;
  UIPreloadFrame* _uiPanel = nullptr;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void OnLoadUiResComplete();
  void OnLobbyShow();
  void OnThirdInitialized();
  void PreloadFinish();

  gui::Timers::Token finishTimer_ = 0;
  bool finished_ = false;
};

}  // namespace game
