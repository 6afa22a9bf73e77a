#pragma once
#include <functional>
#include <string>

#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"

namespace game {

class UIConfirmWindow;

// The modal message box (CONFIRM): a message in markup and one button. The button
// and the frame's close button both dismiss it; the callback runs once, before the close.
class ConfirmWindow : public WindowExtend {
 public:
  ConfirmWindow(std::string ubbContent, std::function<void()> confirmCallback);

  UIConfirmWindow* confirmWidow = nullptr;
  std::string ubbContent;
  std::function<void()> confirmCallback;

  void OnCloseBtnClick(gui::EventContext& context) override;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  bool dismissed_ = false;
  ThemeFollower theme_;
};

}  // namespace game
