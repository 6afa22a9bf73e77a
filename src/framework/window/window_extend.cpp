/*
 * Common life of the framework's windows: build the content, fit it, bind the frame, and tidy up
 * on disposal. Close marks the window and hides it, and OnHide then passes the close to
 * WindowManager. Timers, messages and the modal click list are tied to the window, so
 * HandleDispose can release them in one place.
 */
#include "framework/window/window_extend.h"

#include <algorithm>
#include <stdexcept>

#include "framework/window/window_manager.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/ui_config.h"

namespace game {

WindowFactory WindowClasses(std::vector<WindowFactory> alternatives) {
  return [alternatives = std::move(alternatives)](const WindowArgs& args) -> std::shared_ptr<WindowExtend> {
    // Order matters: the first factory that accepts the arguments wins. Empty factories are passed
    // over, and null comes back when none accepts.
    for (const auto& f : alternatives)
      if (f)
        if (auto w = f(args)) return w;
    return nullptr;
  };
}

bool WindowExtend::isTopWindow() const { return gui::GRoot::inst().GetTopWindow() == this; }

void WindowExtend::Close() {
  // Tells OnHide that this hide is a close; a plain Hide leaves the window with WindowManager.
  _isCloseHandle = true;
  Hide();
}

void WindowExtend::OnCloseBtnClick(gui::EventContext&) { Close(); }

void WindowExtend::OnBackKey() {
  // Back takes the same virtual path as the close button, so a window that overrides
  // OnCloseBtnClick handles both alike.
  gui::EventContext context;
  OnCloseBtnClick(context);
}

void WindowExtend::OnModalLayerClick() {
  // The modal layer is shared, so a click can reach several windows' handlers; only one whose id
  // is last in the list closes.
  if (!_lstCloseInModalWindowId.empty() && _lstCloseInModalWindowId.back() == windowId) Close();
}

void WindowExtend::OnInit() {
  gui::Window::OnInit();
  if (skinType) {
    if (auto view = skinType()) SetContentPane(view);
  }
  if (modal()) {
    gui::GRoot& root = gui::GRoot::inst();
    platform::Color c = gui::UIConfig::modalLayerColor;
    // -1 keeps the alpha of the configured layer colour.
    if (modalAlpha != -1) c.a = modalAlpha;
    root.modalLayer()->SetColor(c);
    if (closeInModal) {
      _lstCloseInModalWindowId.push_back(windowId);
      inModalList_ = true;
      // The handler goes in Dispose, so it never outlives the window.
      modalClickToken_ = root.onModalLayerClick.Add([this] { OnModalLayerClick(); });
    }
  }
  // Done after the skin is set, so that fitting and the frame lookup work on the final content.
  ApplyFit();
  BindFrame();
}

void WindowExtend::ApplyFit() {
  switch (fitType) {
    case FitScreen::FullScreen:
      MakeFullScreen();
      return;
    case FitScreen::Center:
      Center();
      return;
    case FitScreen::None:
      return;
  }
  // Reached only when fitType holds a number outside the three named values.
  throw std::out_of_range("FitScreen " + std::to_string(static_cast<int32_t>(fitType)));
}

void WindowExtend::BindFrame() {
  gui::GComponent* f = frame();
  if (!f) return;
  if (gui::GObject* btn = f->FindChild("btnClose")) {
    // The button is inside the window: it goes when the window goes.
    btn->onClick.Add([this](gui::EventContext& ctx) { OnCloseBtnClick(ctx); });
  }
  if (fitType == FitScreen::FullScreen) {
    if (gui::GObject* bangs = f->FindChild("imgBangs")) {
      bool notch = WindowDeviceHooks::hasBangs && WindowDeviceHooks::hasBangs();
      bangs->SetHeight(notch ? 60.0f : 0.0f);
    }
  }
}

void WindowExtend::OnHide() {
  gui::Window::OnHide();
  // Hidden during its own open: the open finishes the close once the show is over.
  if (_isCloseHandle && !WindowManager::Opening(windowId)) WindowManager::Close(windowId);
}

TimerId WindowExtend::After(float seconds, std::function<void()> fn) {
  auto guarded = WhileOpen(std::move(fn));
  // A zero or negative delay becomes a deferred call, so fn does not run inside After itself.
  if (seconds <= 0) return TimeManager::CallLater(std::move(guarded), OwnerKey(this));
  return TimeManager::Add(seconds, std::move(guarded), false, OwnerKey(this));
}

TimerId WindowExtend::Every(float seconds, std::function<void()> fn, int count) {
  return TimeManager::AddRepeat(seconds, WhileOpen(std::move(fn)), count, OwnerKey(this));
}

std::function<void()> WindowExtend::WhileOpen(std::function<void()> fn) {
  // Held weakly, so a pending timer does not keep the window alive. The raw this is used only
  // after the lock succeeds, and the locked reference then lasts until fn returns.
  std::weak_ptr<gui::GObject> weak = weak_from_this();
  return [this, weak, fn = std::move(fn)] {
    auto keep = weak.lock();
    if (!keep || closing()) return;
    fn();
  };
}

void WindowExtend::HandleDispose() {
  closing_ = true;
  Message::RemoveOwner(OwnerKey(this));
  TimeManager::Remove(OwnerKey(this));
  if (inModalList_) {
    // Searches from the back, so the newest entry with this id goes. For ids A, B, A and this
    // window A, it points at index 2, and next(it).base() turns that into the forward iterator for
    // index 2.
    auto it = std::find(_lstCloseInModalWindowId.rbegin(), _lstCloseInModalWindowId.rend(), windowId);
    if (it != _lstCloseInModalWindowId.rend()) _lstCloseInModalWindowId.erase(std::next(it).base());
    inModalList_ = false;
    gui::GRoot::inst().onModalLayerClick.Remove(modalClickToken_);
    modalClickToken_ = 0;
  }
  // The base comes last, after everything that could still call into this window has been
  // released.
  gui::Window::HandleDispose();
}

}  // namespace game
