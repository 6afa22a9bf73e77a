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
// frame's close button cancels too, unless the question has an answer for "not
// now" (onDismiss). The first answer wins; later clicks do nothing.
class AskWindow : public WindowExtend {
 public:
  AskWindow();
  explicit AskWindow(std::string ubbContent);

  std::string ubbContent;
  UIAskWindow* uiPanel = nullptr;
  DialogEvent onConfirm;
  DialogEvent onCancel;
  // The frame's close button, when given: leaves the question open for later.
  DialogEvent onDismiss;

  // Titles for the two buttons; an empty one keeps the designed title.
  void SetButtonTitles(const std::string& confirm, const std::string& cancel);

  void OnConfirmClick(gui::EventContext& context);
  void OnCancelClick(gui::EventContext& context);
  // The frame's close button: onDismiss when it has a handler, else a cancel.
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
