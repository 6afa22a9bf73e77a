/*
 * Connects a window to GRoot and to the pane that fills it. Showing and hiding are requested
 * through GRoot, but showing_ changes only in HandleStageChanged, when the window enters or leaves
 * the stage; entering leads to StartShowing and leaving to OnHide. SetContentPane sizes the window
 * to its pane and wires up the frame's close button and drag area.
 */
#include "platform/gui/window.h"

#include "platform/gui/groot.h"
#include "platform/gui/relations.h"
#include "platform/gui/ui_config.h"

namespace gui {

Window::Window() : bringToFrontOnClick(UIConfig::bringWindowToFrontOnClick) {
  name = "Window";
  SetOpaque(true);
}

// Both handlers capture `this`, so they must go in case the button or area outlives the window.
Window::~Window() {
  UnbindCloseButton();
  UnbindDragArea();
}

// ---- content

void Window::SetContentPane(GComponent* pane) {
  if (pane == contentPane_.get()) return;
  if (GComponent* old = contentPane_.get()) {
    SetCloseButton(nullptr);
    SetDragArea(nullptr);
    old->RemoveRelation(this, RelationType::Size);
    // The old pane may have been moved to another parent meanwhile; then it is left there.
    if (old->parent() == this) RemoveChild(old);
  }
  contentPane_ = Ref<GComponent>(pane);
  frame_ = {};
  if (!pane) return;
  AddChild(pane);
  pane->SetXY(0, 0);
  SetSize(pane->width(), pane->height(), true);
  pane->AddRelation(this, RelationType::Size);
  if (auto* f = dynamic_cast<GComponent*>(pane->FindChild("frame"))) {
    frame_ = Ref<GComponent>(f);
    SetCloseButton(f->FindChild("closeButton"));
    SetDragArea(f->FindChild("dragArea"));
  }
}

void Window::UnbindCloseButton() {
  if (GObject* b = closeButton_.get()) b->onClick.Remove(closeToken_);
  closeButton_ = {};
  closeToken_ = 0;
}

void Window::SetCloseButton(GObject* button) {
  UnbindCloseButton();
  if (!button) return;
  closeButton_ = Ref<GObject>(button);
  // The button lives inside the window (or is unbound first), so `this` outlives it.
  closeToken_ = button->onClick.Add([this] { Hide(); });
}

void Window::UnbindDragArea() {
  if (GObject* a = dragArea_.get()) a->onDragStart.Remove(dragToken_);
  dragArea_ = {};
  dragToken_ = 0;
}

void Window::SetDragArea(GObject* area) {
  // Done here because UnbindDragArea only removes the handler and leaves the area draggable.
  if (GObject* old = dragArea_.get()) old->SetDraggable(false);
  UnbindDragArea();
  if (!area) return;
  dragArea_ = Ref<GObject>(area);
  // The area is the drag handle: its own drag is refused and the window follows instead.
  area->SetDraggable(true);
  dragToken_ = area->onDragStart.Add([this](EventContext& ctx) {
    ctx.PreventDefault();
    if (isShowing()) StartDrag(ctx.touchId());
  });
}

void Window::SetModal(bool m) {
  if (m == modal_) return;
  modal_ = m;
  if (showing_) GRoot::inst().AdjustModalLayer();
}

// ---- showing

void Window::Show() { GRoot::inst().ShowWindow(this); }

void Window::Hide() {
  if (showing_) DoHideAnimation();
}

void Window::HideImmediately() { GRoot::inst().HideWindowImmediately(this); }

void Window::BringToFront() { GRoot::inst().BringToFront(this); }

bool Window::isTop() const { return showing_ && GRoot::inst().GetTopWindow() == this; }

void Window::MakeFullScreen() {
  GRoot& root = GRoot::inst();
  SetSize(root.width(), root.height(), true);
  AddRelation(&root, RelationType::Size);
}

void Window::StartShowing() {
  // If OnInit hides the window and shows it again, the inner call raises the serial from 1 to 2
  // and plays the animation; the outer call still holds 1 and returns, so it plays once.
  uint64_t serial = ++showSerial_;
  // Holds a strong reference so that OnInit can drop the last other owner without destroying the
  // window mid-call.
  auto keep = weak_from_this().lock();
  if (!inited_) {
    // Set before OnInit, so a show from inside it does not initialise twice.
    inited_ = true;
    OnInit();
    // Hidden, disposed, or hidden and shown again (that show went on) meanwhile.
    if (disposed() || !showing_ || serial != showSerial_) return;
  }
  DoShowAnimation();
}

void Window::HandleStageChanged(bool onStage) {
  GComponent::HandleStageChanged(onStage);
  GRoot& root = GRoot::inst();
  if (onStage) {
    if (parent() != &root || showing_) return;
    // Must precede StartShowing, which gives up after OnInit when showing_ is false.
    showing_ = true;
    root.WindowAdded(this);
    StartShowing();
  } else if (showing_) {
    // Cleared first, so a Hide called from OnHide does nothing.
    showing_ = false;
    auto keep = weak_from_this().lock();
    root.WindowRemoved(this);
    if (!disposed()) OnHide();
  }
}

void Window::HandleTouchBegin(EventContext&) {
  if (bringToFrontOnClick && showing_) GRoot::inst().BringToFront(this);
}

}  // namespace gui
