#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gui/gcomponent.h"

namespace platform {
class Application;
}

namespace gui {

class GGraph;
class Window;

// Where a popup opens next to its target: below it, above it, or below unless it
// does not fit there.
enum class PopupDirection { Auto, Down, Up };

// The stage: the root of everything the toolkit draws, at the design size
// (640x1136). Windows and popups are kept above the normal content.
class GRoot : public GComponent {
 public:
  static GRoot& inst();
  GRoot();

  // Extra scale of the whole UI (1 at the design size).
  float contentScaleFactor() const { return contentScale_; }
  void SetContentScaleFactor(float f);

  // The screen size changed (physical pixels in the context's data as Vec2).
  EventListener onStageResized;

  // The deepest touchable object at a stage position, or null when none (the root
  // itself counts, being opaque).
  GObject* HitTestStage(Vec2 stagePosition);

  // Draws the whole stage, from the top-most child that hides all of it (a window
  // with an opaque full-screen backdrop) upwards.
  void Render(gfx::Renderer& r);
  // Whether some child hides the whole `stageSize` (design pixels), so that nothing
  // drawn below the stage shows.
  bool CoversStage(Vec2 stageSize) const;

  // Removes every child and drops every touch, timer and pending free: a clean stage
  // (tests and application restarts).
  void Reset();

  // ---- the window layer
  // Layers above the normal content go by sortingOrder: windows (and the modal layer
  // between them) from kWindowOrder, popups from kPopupOrder, the modal-wait cover at
  // kModalWaitOrder. Normal children (sortingOrder below kWindowOrder) never cover them.
  static constexpr int kWindowOrder = 1 << 20;
  static constexpr int kPopupOrder = 1 << 29;
  static constexpr int kModalWaitOrder = 1 << 30;

  // Puts the window on top of the others (see Window for the show sequence); a
  // window already showing just goes to the top again, modal ones included.
  void ShowWindow(Window* win);
  // Hide with the window's animation / at once.
  void HideWindow(Window* win);
  void HideWindowImmediately(Window* win);
  // Raises a showing window; a non-modal one goes no higher than right below the
  // top-most modal window.
  void BringToFront(Window* win);
  Window* GetTopWindow() const;
  // The showing windows, bottom to top.
  std::vector<Window*> windows() const;
  // Hide every showing window (or every non-modal one) at once. Works on the windows
  // showing when called: windows opened meanwhile stay, ones disposed are skipped.
  void CloseAllWindows();
  void CloseAllExceptModals();
  bool hasModalWindow() const;

  // The full-stage graph put right below the top-most modal window while one shows
  // (hidden otherwise). Made on first use in UIConfig::modalLayerColor; recolour it
  // with SetColor. A click on it fires onModalLayerClick (sender: the root).
  GGraph* modalLayer();
  bool modalLayerShowing() const;
  EventListener onModalLayerClick;
  // Re-places the modal layer (windows call it when their modal flag changes).
  void AdjustModalLayer();

  // A full-stage cover above everything that takes every touch, holding the
  // component at UIConfig::modalWaitingURL when one is set. Calls do not nest: one
  // CloseModalWait removes it.
  void ShowModalWait();
  void CloseModalWait();
  bool modalWaiting() const;

  // Shows `popup` above the windows: under `target` (or above it, by `dir`), or at
  // the last touch position without a target, kept inside the stage. Popups not
  // holding `target` close first. A touch that begins outside a popup closes it
  // (and the popups above it); one inside keeps it. (Seen as the touch-begin
  // reaches the root, so a handler that stops its propagation keeps popups open.)
  void ShowPopup(GObject* popup, GObject* target = nullptr, PopupDirection dir = PopupDirection::Auto);
  // Shows the popup, or hides it when it shows. A popup that the same touch just
  // closed (a tap on its own opener) stays closed.
  void TogglePopup(GObject* popup, GObject* target = nullptr, PopupDirection dir = PopupDirection::Auto);
  // Hides `popup` and the popups above it; null hides them all. Popups are removed
  // from the stage, not disposed.
  void HidePopup(GObject* popup = nullptr);
  bool hasAnyPopup() const;
  bool IsPopupShowing(const GObject* popup) const;

 protected:
  void HandleTouchBegin(EventContext& ctx) override;
  void HandleTouchEnd(EventContext& ctx) override;
  void Draw(gfx::Renderer& r, const RenderState& state) override;

 private:
  friend class Window;
  int HidingChild(Vec2 stageSize) const;
  int drawFrom_ = 0;  // while drawing: the first child drawn
  void WindowAdded(Window* win);
  void WindowRemoved(Window* win);
  void PruneWindows();
  void ApplyWindowOrders();
  void PrunePopups();
  // Closes the popups above index `keep` (-1: all), top first.
  void ClosePopupsAbove(int keep, bool remember);
  void ResetWindowLayer();

  float contentScale_ = 1;
  std::vector<Ref<Window>> windows_;  // bottom to top
  std::shared_ptr<GGraph> modalLayer_;
  std::shared_ptr<GComponent> modalWait_;
  std::vector<Ref<GObject>> popups_;  // bottom to top
  std::vector<Ref<GObject>> justClosedPopups_;  // by the touch now down
};

// Hooks the toolkit into an application: a persistent object whose renderer draws
// GRoot above the scene's renderers, a system that feeds the frame's pointer events
// to the InputRouter and ticks Timers, and the end-of-frame free of disposed objects.
// Installing again (for a new application) moves everything there.
class Stage {
 public:
  static constexpr int kSortingLayer = 1000;
  static void Install(platform::Application& app);
  static void Uninstall();
  static bool installed();
  // One frame of toolkit work without an application (tests): input, timers, frees.
  static void Tick(float dt);
};

}  // namespace gui
