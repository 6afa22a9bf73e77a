#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/message.h"
#include "framework/time/time_manager.h"
#include "framework/window/window_id.h"
#include "platform/gui/events.h"
#include "platform/gui/gcomponent.h"
#include "platform/gui/window.h"

namespace game {

class WindowExtend;

// How a window is placed when it is initialised.
enum class FitScreen : int32_t { None = 0, Center = 1, FullScreen = 2 };

// The constructor arguments of a window, as given to WindowManager::Open.
using WindowArgs = std::vector<std::any>;
// Builds a window from the arguments; null when they fit none of its constructors.
using WindowFactory = std::function<std::shared_ptr<WindowExtend>(const WindowArgs&)>;
// Builds the view that becomes a window's content pane (a view class's CreateInstance).
using ViewFactory = std::function<std::shared_ptr<gui::GComponent>()>;

// A window class taking the constructor arguments (P...) in that order and of
// exactly those types; with no P, a class constructible from `const WindowArgs&`
// gets the whole list, any other is default-constructed from an empty list.
template <class T, class... P>
WindowFactory WindowClass() {
  static_assert(std::is_base_of_v<WindowExtend, T>);
  return [](const WindowArgs& args) -> std::shared_ptr<WindowExtend> {
    if constexpr (sizeof...(P) == 0 && std::is_constructible_v<T, const WindowArgs&>) {
      return gui::GObject::Create<T>(args);
    } else {
      if (args.size() != sizeof...(P)) return nullptr;
      return [&]<size_t... I>(std::index_sequence<I...>) -> std::shared_ptr<WindowExtend> {
        if (!((std::any_cast<P>(&args[I]) != nullptr) && ... && true)) return nullptr;
        return gui::GObject::Create<T>(*std::any_cast<P>(&args[I])...);
      }(std::index_sequence_for<P...>{});
    }
  };
}

// Window classes with several constructors: the first factory that accepts the
// arguments builds the window.
WindowFactory WindowClasses(std::vector<WindowFactory> alternatives);

// A view class V with a static CreateInstance() returning a shared_ptr to a component.
template <class V>
ViewFactory ViewClass() {
  return [] { return std::shared_ptr<gui::GComponent>(V::CreateInstance()); };
}

// Device facts the window frames need; filled by the platform layer of the shell
// (a notch on the screen). Unset means no notch.
struct WindowDeviceHooks {
  static inline std::function<bool()> hasBangs;
};

// Base of every screen. Created by WindowManager::Open, disposed when closed.
class WindowExtend : public gui::Window {
 public:
  WindowExtend() = default;

  WindowId windowId = WindowId::PRELOAD;  // set by WindowManager::Open before the show
  FitScreen fitType = FitScreen::Center;  // subclasses set it in their constructors
  float modalAlpha = -1;                  // modal layer opacity; -1: the configured one
  bool closeInModal = false;              // a click on the modal layer closes it
  // A dialog the back key closes (WindowManager::OnBackKey); subclasses set it in
  // their constructors. Screens leave it unset and hear BACK_MENU_CLICK instead.
  bool closeOnBack = false;
  ViewFactory skinType;                   // set by WindowManager::Open from the registration

  // True when the toolkit's top window is this one.
  bool isTopWindow() const;

  // Hides the window through the toolkit; once hidden it is closed and disposed.
  virtual void Close();
  virtual void OnCloseBtnClick(gui::EventContext& context);
  // The back key's answer for a dialog with closeOnBack: what its close button does.
  virtual void OnBackKey();
  void OnModalLayerClick();

  // Shown windows that close on a modal-layer click, in the order they were initialised.
  static const std::vector<WindowId>& closeInModalWindowIds() { return _lstCloseInModalWindowId; }

  // Set by Close: the hide under way ends in a close.
  bool closeRequested() const { return _isCloseHandle; }

  // From the moment its close begins (Close, or the window manager taking it off its
  // lists) and once it is disposed: nothing the window owns runs any more.
  bool closing() const { return closing_ || _isCloseHandle || disposed(); }

 protected:
  // ---- what the window starts and owns
  // Bus listeners, timers and callbacks made through these end when the window is
  // disposed, and none of them runs once its close has begun; a window removes
  // nothing by hand.
  template <class C, class M>
    requires MemberHandler<C, M>
  void Listen(MsgType key, M method) {
    detail::AnyHandler bound = detail::BindMember(static_cast<C*>(this), method);
    Message::AddListener(key, [this, bound = std::move(bound)](const std::any& p) {
      if (!closing()) bound(p);
    }, OwnerKey(this));
  }
  // Once after `seconds` (0: on the next tick).
  TimerId After(float seconds, std::function<void()> fn);
  // Every `seconds`, `count` times (0: until the window goes).
  TimerId Every(float seconds, std::function<void()> fn, int count = 0);
  // `fn` for a callback that may come after the window is gone (a dialog's answer, a
  // transition's end): it runs only while the window is alive and not closing.
  std::function<void()> WhileOpen(std::function<void()> fn);

  // Base set-up: the view, modal layer, fit and frame; subclasses call it first.
  void OnInit() override;
  void OnHide() override;
  // Subclasses remove their own listeners and timers here, then call the base.
  void HandleDispose() override;

  bool _isCloseHandle = false;

 private:
  void ApplyFit();
  void BindFrame();

  friend class WindowManager;
  void BeginClosing() { closing_ = true; }

  static inline std::vector<WindowId> _lstCloseInModalWindowId;
  gui::EventListener::Token modalClickToken_ = 0;
  bool inModalList_ = false;
  bool closing_ = false;
};

}  // namespace game
