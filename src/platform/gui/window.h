#pragma once
#include <memory>

#include "platform/gui/gcomponent.h"

namespace gui {

// A component shown in the stage's window layer (GRoot::ShowWindow): above the
// normal content, below popups. Its look is a content pane, usually built from a
// package; a child "frame" of the pane may hold a "closeButton" (a click hides the
// window) and a "dragArea" (dragging it moves the window).
//
// Life of a show: Show() puts the window on the stage (on top of the other
// windows), then, the first time only, OnInit(); then DoShowAnimation(), whose
// default calls OnShown() at once. During OnInit the window is already showing, so
// it may hide or dispose itself there (the show then stops), open other windows
// (they go above it) or close everything. Hide() runs DoHideAnimation(), whose
// default calls HideImmediately(); OnHide() runs once the window has left the
// stage. A disposed window leaves the stage without OnHide.
class Window : public GComponent {
 public:
  Window();
  ~Window() override;

  // The window takes the pane's size, and the pane follows the window's size
  // afterwards. Finds the pane's "frame" child and, in it, "closeButton" and
  // "dragArea" (all optional). A previous pane is removed, not disposed.
  void SetContentPane(GComponent* pane);
  void SetContentPane(const std::shared_ptr<GComponent>& pane) { SetContentPane(pane.get()); }
  GComponent* contentPane() const { return contentPane_.get(); }
  GComponent* frame() const { return frame_.get(); }
  // A click on it hides the window (null: none).
  void SetCloseButton(GObject* button);
  GObject* closeButton() const { return closeButton_.get(); }
  // A touch dragged on it moves the window (null: none).
  void SetDragArea(GObject* area);
  GObject* dragArea() const { return dragArea_.get(); }

  // Modal windows put the stage's modal layer right below themselves.
  bool modal() const { return modal_; }
  void SetModal(bool m);
  // A touch on the window raises it above the other windows (a non-modal window
  // stays below a modal one). Starts as UIConfig::bringWindowToFrontOnClick.
  bool bringToFrontOnClick;

  void Show();
  void Hide();
  void HideImmediately();
  void BringToFront();
  // On the stage as a window (also during OnInit and a hide animation).
  bool isShowing() const { return showing_; }
  // The top-most window of the stage.
  bool isTop() const;
  bool inited() const { return inited_; }

  // The size of the stage; keeps following it.
  void MakeFullScreen();

 protected:
  // Once, on the first show, with the window already on the stage.
  virtual void OnInit() {}
  // After the show animation (at once by default).
  virtual void OnShown() {}
  // After the window left the stage (not when it is disposed).
  virtual void OnHide() {}
  // Override to animate; call OnShown() when done. Default: OnShown() now.
  virtual void DoShowAnimation() { OnShown(); }
  // Override to animate; call HideImmediately() when done. Default: at once.
  virtual void DoHideAnimation() { HideImmediately(); }

  void HandleTouchBegin(EventContext& ctx) override;
  void HandleStageChanged(bool onStage) override;

 private:
  friend class GRoot;
  void StartShowing();
  void UnbindCloseButton();
  void UnbindDragArea();

  Ref<GComponent> contentPane_;
  Ref<GComponent> frame_;
  Ref<GObject> closeButton_;
  Ref<GObject> dragArea_;
  EventListener::Token closeToken_ = 0;
  EventListener::Token dragToken_ = 0;
  bool modal_ = false;
  bool inited_ = false;
  bool showing_ = false;
  uint64_t showSerial_ = 0;  // tells a show that ran again from inside OnInit
};

}  // namespace gui
