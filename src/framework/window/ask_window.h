#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/theme_source.h"
#include "framework/window/window_extend.h"

namespace game {

class UIAskWindow;

// The handlers of one answer of a dialog, run in the order added.
class DialogEvent {
 public:
  void Add(std::function<void()> fn) {
    if (fn) handlers_.push_back(std::move(fn));
  }
  // Runs and forgets the handlers, so an answer never reaches them twice.
  void Raise() {
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& h : handlers) h();
  }
  size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::function<void()>> handlers_;
};

// The modal question box (ASK): a message in markup with confirm and cancel. The
// frame's close button cancels too. The first answer wins; later clicks do nothing.
class AskWindow : public WindowExtend {
 public:
  AskWindow();
  explicit AskWindow(std::string ubbContent);

  std::string ubbContent;
  UIAskWindow* uiPanel = nullptr;
  DialogEvent onConfirm;
  DialogEvent onCancel;

  void OnConfirmClick(gui::EventContext& context);
  // Cancels: the cancel button and the frame's close button.
  void OnCloseBtnClick(gui::EventContext& context) override;

 protected:
  void OnInit() override;
  void HandleDispose() override;

 private:
  void Answer(DialogEvent& event);
  bool answered_ = false;
  ThemeFollower theme_;
};

}  // namespace game
