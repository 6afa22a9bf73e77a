/*
 * Runs the GUI's root object and ties it to the application. GRoot keeps windows and popups in
 * lists ordered from back to front and turns list positions into sorting orders, with the modal
 * layer slotted in just below the topmost modal window. Each frame FrameTick feeds input and then
 * timers, StageRenderer draws the root, and a routine frees disposed objects at the end of the
 * frame. Stage::Install sets this up and Uninstall undoes it, both through the single StageState.
 */
#include "platform/gui/groot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/package.h"
#include "platform/gui/relations.h"
#include "platform/gui/timers.h"
#include "platform/gui/window.h"

namespace gui {

// ------------------------------------------------------------------ GRoot

GRoot& GRoot::inst() {
  // Never freed: what hangs on it must not meet other singletons torn down first.
  static auto* holder = new std::shared_ptr<GRoot>(std::make_shared<GRoot>());
  return **holder;
}

GRoot::GRoot() {
  name = "GRoot";
  SetSize(platform::kDesignWidth, platform::kDesignHeight);
  SetOpaque(true);
  SetOnStage(true);
}

void GRoot::SetContentScaleFactor(float f) {
  // Zero is refused because HitTestStage needs the inverse of the root's matrix, and a zero scale
  // has none.
  if (f <= 0 || f == contentScale_) return;
  contentScale_ = f;
  SetScale(f, f);
}

GObject* GRoot::HitTestStage(Vec2 stagePosition) {
  // Undoes the root's own transform: at content scale 2 with no offset, stage point (200, 100) is
  // tested as (100, 50).
  return HitTest(LocalMatrix().Inverse().Apply(stagePosition));
}

namespace {
// How far into a window's tree its backdrop is looked for (window, content pane,
// its background and a frame around it).
constexpr int kCoverDepth = 4;
}  // namespace

int GRoot::HidingChild(Vec2 stageSize) const {
  // A see-through root lets what is behind it show, so no child can count as hiding the stage.
  if (!visible() || alpha() < 1) return -1;
  return TopHidingChild(LocalMatrix(), {0, 0, stageSize.x, stageSize.y}, kCoverDepth);
}

bool GRoot::CoversStage(Vec2 stageSize) const { return HidingChild(stageSize) >= 0; }

void GRoot::Render(gfx::Renderer& r) {
  // What lies under a child that hides the whole stage never shows.
  drawFrom_ = std::max(0, HidingChild(r.targetSize()));
  RenderTree(r, RenderState{});
  // Back to 0, so a Draw that doesn't come from Render leaves no children out.
  drawFrom_ = 0;
}

void GRoot::Draw(gfx::Renderer& r, const RenderState& state) {
  // Index 0 skips nothing, so it takes the ordinary path just like "no hiding child", which Render
  // maps from -1 to 0.
  if (drawFrom_ > 0) {
    DrawChildren(r, state, drawFrom_);
    return;
  }
  GComponent::Draw(r, state);
}

void GRoot::Reset() {
  ResetWindowLayer();
  RemoveChildren(0, -1, true);
  ClearListeners();
  onStageResized.Clear();
  SetContentScaleFactor(1);
  InputRouter::inst().Reset();
  Timers::inst().Clear();
  // Last, so that what the steps above disposed is freed now and not at the end of the frame.
  FlushDisposed();
}

// ------------------------------------------------------------------ GRoot: windows

void GRoot::ResetWindowLayer() {
  // Dropped before the children go, so windows leaving meanwhile find nothing to re-place.
  windows_.clear();
  popups_.clear();
  justClosedPopups_.clear();
  modalLayer_.reset();
  modalWait_.reset();
  onModalLayerClick.Clear();
}

void GRoot::PruneWindows() {
  // Drops empty references and windows that have moved to another parent. Code that dereferences
  // entries of windows_ unchecked relies on this having run first.
  std::erase_if(windows_, [this](const Ref<Window>& w) { return !w || w->parent() != this; });
}

void GRoot::ShowWindow(Window* win) {
  if (!win || win->disposed()) return;
  if (win->parent() == this && win->isShowing()) {
    PruneWindows();
    std::erase_if(windows_, [win](const Ref<Window>& w) { return w.get() == win; });
    // The end of the list is the top. Unlike BringToFront, showing a window again puts it above
    // modal windows too.
    windows_.emplace_back(win);
    ApplyWindowOrders();
    return;
  }
  // Being added fires the window's stage change, which registers it and runs its show.
  AddChild(win);
}

void GRoot::HideWindow(Window* win) {
  if (win) win->Hide();
}

void GRoot::HideWindowImmediately(Window* win) {
  if (win && win->parent() == this) RemoveChild(win);
}

void GRoot::WindowAdded(Window* win) {
  PruneWindows();
  std::erase_if(windows_, [win](const Ref<Window>& w) { return w.get() == win; });
  windows_.emplace_back(win);
  ApplyWindowOrders();
}

void GRoot::WindowRemoved(Window* win) {
  // Erased by pointer, because pruning alone would keep a window whose parent is still the root at
  // this moment.
  std::erase_if(windows_, [win](const Ref<Window>& w) { return w.get() == win; });
  PruneWindows();
  ApplyWindowOrders();
}

void GRoot::BringToFront(Window* win) {
  if (!win || win->parent() != this) return;
  PruneWindows();
  auto it = std::find_if(windows_.begin(), windows_.end(), [win](const Ref<Window>& w) { return w.get() == win; });
  if (it == windows_.end()) return;
  size_t from = static_cast<size_t>(it - windows_.begin());
  windows_.erase(it);
  size_t to = windows_.size();
  // Only the topmost modal window needs checking. With [C, D, M, B] and M modal, raising C leaves
  // [D, M, B]; M sits at 1, not below C's old index 0, so C goes in at 1: [D, C, M, B]. If that
  // modal window was already below the raised one, the window goes to the very top.
  if (!win->modal()) {
    // Not above a modal window that was above it: modality holds.
    for (size_t i = windows_.size(); i-- > 0;)
      if (windows_[i]->modal()) {
        if (i >= from) to = i;
        break;
      }
  }
  windows_.insert(windows_.begin() + static_cast<std::ptrdiff_t>(to), Ref<Window>(win));
  if (to != from) ApplyWindowOrders();
}

void GRoot::ApplyWindowOrders() {
  PruneWindows();
  // Even orders for windows leave the odd one below each free for the modal layer.
  Window* topModal = nullptr;
  for (size_t i = 0; i < windows_.size(); ++i) {
    Window* w = windows_[i].get();
    // Two windows get kWindowOrder + 2 and + 4. If the second is modal, the layer gets + 3, which
    // covers the first window and not the second.
    w->SetSortingOrder(kWindowOrder + 2 * static_cast<int>(i + 1));
    if (w->modal()) topModal = w;
  }
  if (topModal) {
    GGraph* layer = modalLayer();
    layer->SetSize(width(), height());
    layer->SetSortingOrder(topModal->sortingOrder() - 1);
    if (layer->parent() != this) AddChild(layer);
    layer->SetVisible(true);
  } else if (modalLayer_ && !modalLayer_->disposed()) {
    // Hidden rather than removed: this runs while windows leave, maybe inside a
    // removal loop over the root's children.
    modalLayer_->SetVisible(false);
  }
}

void GRoot::AdjustModalLayer() { ApplyWindowOrders(); }

Window* GRoot::GetTopWindow() const {
  // The parent is checked because a window may have left since the last prune, and a const method
  // can't prune.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if (Window* w = it->get(); w && w->parent() == this) return w;
  return nullptr;
}

std::vector<Window*> GRoot::windows() const {
  std::vector<Window*> out;
  for (auto& r : windows_)
    if (Window* w = r.get(); w && w->parent() == this) out.push_back(w);
  return out;
}

bool GRoot::hasModalWindow() const {
  for (Window* w : windows())
    if (w->modal()) return true;
  return false;
}

void GRoot::CloseAllWindows() {
  // A snapshot: hiding one may open, close or dispose others.
  std::vector<Ref<Window>> snapshot = windows_;
  // Goes from the top down and removes windows directly, without calling their Hide.
  // HideWindowImmediately skips those an earlier removal already took off the root.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    if (Window* w = it->get()) HideWindowImmediately(w);
}

void GRoot::CloseAllExceptModals() {
  std::vector<Ref<Window>> snapshot = windows_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    if (Window* w = it->get(); w && !w->modal()) HideWindowImmediately(w);
}

GGraph* GRoot::modalLayer() {
  // Created on first use, and again if it was disposed. The color is read only at that point, so a
  // later change to UIConfig doesn't reach an existing layer. It starts hidden; ApplyWindowOrders
  // adds it to the root and shows it.
  if (!modalLayer_ || modalLayer_->disposed()) {
    modalLayer_ = GObject::Create<GGraph>();
    modalLayer_->name = "ModalLayer";
    modalLayer_->DrawRect(width(), height(), 0, Color::Clear(), UIConfig::modalLayerColor);
    modalLayer_->SetVisible(false);
    modalLayer_->onClick.Add([this] { DispatchEvent(onModalLayerClick); });
  }
  return modalLayer_.get();
}

bool GRoot::modalLayerShowing() const {
  return modalLayer_ && !modalLayer_->disposed() && modalLayer_->parent() == this && modalLayer_->visible();
}

// ------------------------------------------------------------------ GRoot: modal wait

void GRoot::ShowModalWait() {
  if (!modalWait_ || modalWait_->disposed()) {
    modalWait_ = GObject::Create<GComponent>();
    modalWait_->name = "ModalWait";
    modalWait_->SetOpaque(true);
    modalWait_->SetSize(width(), height());
    modalWait_->SetSortingOrder(kModalWaitOrder);
    // Read only when the wait object is built. With no URL, or when nothing can be created from
    // it, the wait still spans the root, just without content. The size relation lets the content
    // follow the SetSize below when the object is reused.
    if (!UIConfig::modalWaitingURL.empty()) {
      if (auto content = UIPackage::CreateObjectFromURL(UIConfig::modalWaitingURL)) {
        content->SetSize(width(), height());
        modalWait_->AddChild(content);
        content->AddRelation(modalWait_.get(), RelationType::Size);
      }
    }
  }
  modalWait_->SetSize(width(), height());
  if (modalWait_->parent() != this) AddChild(modalWait_);
}

void GRoot::CloseModalWait() {
  // Calls aren't counted: one close ends the wait however often ShowModalWait ran.
  if (modalWait_ && modalWait_->parent() == this) RemoveChild(modalWait_.get());
}

bool GRoot::modalWaiting() const { return modalWait_ && !modalWait_->disposed() && modalWait_->parent() == this; }

// ------------------------------------------------------------------ GRoot: popups

void GRoot::PrunePopups() {
  std::erase_if(popups_, [this](const Ref<GObject>& p) { return !p || p->parent() != this; });
}

bool GRoot::hasAnyPopup() const {
  for (auto& p : popups_)
    if (p && p->parent() == this) return true;
  return false;
}

bool GRoot::IsPopupShowing(const GObject* popup) const {
  for (auto& p : popups_)
    if (p.get() == popup && popup->parent() == this) return true;
  return false;
}

// `keep` is the index of the last popup that stays, and -1 closes them all. With four popups and
// keep 1, numbers 3 and 2 are closed in that order.
void GRoot::ClosePopupsAbove(int keep, bool remember) {
  // A snapshot: a closing popup's handlers may show or hide others.
  std::vector<Ref<GObject>> closing;
  for (int i = static_cast<int>(popups_.size()) - 1; i > keep; --i) closing.push_back(popups_[static_cast<size_t>(i)]);
  // Shortened before the first removal, so handlers that look at popups_ or add to it work on the
  // remaining stack.
  popups_.resize(static_cast<size_t>(std::max(keep + 1, 0)));
  for (auto& r : closing) {
    GObject* p = r.get();
    if (!p || p->parent() != this) continue;
    // Noted before the removal, so a TogglePopup called by a handler during it already sees the
    // popup as just closed.
    if (remember) justClosedPopups_.push_back(r);
    RemoveChild(p);
  }
}

void GRoot::ShowPopup(GObject* popup, GObject* target, PopupDirection dir) {
  if (!popup || popup->disposed() || popup == this) return;
  PrunePopups();
  // Taken out of the list first; otherwise closing the popups above `keep` could remove the very
  // popup being shown.
  std::erase_if(popups_, [popup](const Ref<GObject>& p) { return p.get() == popup; });
  // Popups holding the target (a popup opened from another) stay; the rest close.
  int keep = -1;
  if (target)
    for (int i = static_cast<int>(popups_.size()) - 1; i >= 0; --i) {
      GObject* p = popups_[static_cast<size_t>(i)].get();
      if (p && (target == p || target->IsDescendantOf(p))) {
        keep = i;
        break;
      }
    }
  ClosePopupsAbove(keep, false);
  // Handlers of the popups just closed may have disposed this one.
  if (popup->disposed()) return;

  // Placement in root coordinates, inside the stage.
  float pw = popup->actualWidth(), ph = popup->actualHeight();
  Vec2 pos;
  if (target) {
    // Two opposite corners are converted and then sorted, since a flipped target can swap them.
    Vec2 tl = target->LocalToRoot({0, 0});
    Vec2 br = target->LocalToRoot({target->width(), target->height()});
    float top = std::min(tl.y, br.y), bottom = std::max(tl.y, br.y);
    pos.x = std::min(tl.x, br.x);
    // Auto opens upward only when the popup doesn't fit below but does fit above. In a root 720
    // high, a target from 600 to 650 and a popup of 200 would end at 850, so it goes up to 400.
    bool up = dir == PopupDirection::Up ||
              (dir == PopupDirection::Auto && bottom + ph > height() && top - ph >= 0);
    pos.y = up ? top - ph : bottom;
  } else {
    pos = GlobalToLocal(InputRouter::inst().touchPosition());
    // Without a target the popup starts at the touch and flips to its other side where it would
    // run off the root.
    if (pos.x + pw > width()) pos.x -= pw;
    if (pos.y + ph > height()) pos.y -= ph;
  }
  // The outer max wins, so a popup larger than the root starts at 0 and overflows to the right or
  // bottom.
  pos.x = std::max(0.0f, std::min(pos.x, width() - pw));
  pos.y = std::max(0.0f, std::min(pos.y, height() - ph));
  // So far `pos` is the top left corner. When the pivot is the anchor, the position means the
  // pivot point: width 200 with pivot 0.5 adds 100.
  if (popup->pivotAsAnchor()) pos += Vec2{popup->pivot().x * pw, popup->pivot().y * ph};
  popup->SetXY(std::round(pos.x), std::round(pos.y));

  popups_.emplace_back(popup);
  // Renumbered from the list, so closed popups leave no gaps. The new popup has its order before
  // it is added as a child.
  for (size_t i = 0; i < popups_.size(); ++i)
    if (GObject* p = popups_[i].get()) p->SetSortingOrder(kPopupOrder + static_cast<int>(i));
  if (popup->parent() != this) AddChild(popup);
}

void GRoot::TogglePopup(GObject* popup, GObject* target, PopupDirection dir) {
  if (!popup) return;
  // A touch on the button that opened a popup closes it in HandleTouchBegin, and the click then
  // arrives here. Without this check the same click would open it again.
  for (auto& r : justClosedPopups_)
    if (r.get() == popup) return;
  if (IsPopupShowing(popup))
    HidePopup(popup);
  else
    ShowPopup(popup, target, dir);
}

void GRoot::HidePopup(GObject* popup) {
  PrunePopups();
  if (!popup) {
    ClosePopupsAbove(-1, false);
    return;
  }
  for (int i = static_cast<int>(popups_.size()) - 1; i >= 0; --i)
    if (popups_[static_cast<size_t>(i)].get() == popup) {
      // Popups above the hidden one close with it. A popup that isn't in the list is left alone.
      ClosePopupsAbove(i - 1, false);
      return;
    }
}

void GRoot::HandleTouchBegin(EventContext& ctx) {
  justClosedPopups_.clear();
  PrunePopups();
  if (popups_.empty()) return;
  // Keep the popup the touch is in (and those below it); close the ones above.
  GObject* hit = ctx.initiator;
  int keep = -1;
  // A touch that hit nothing leaves `keep` at -1, so every popup closes.
  for (int i = static_cast<int>(popups_.size()) - 1; hit && i >= 0; --i) {
    GObject* p = popups_[static_cast<size_t>(i)].get();
    if (hit == p || hit->IsDescendantOf(p)) {
      keep = i;
      break;
    }
  }
  ClosePopupsAbove(keep, true);
}

void GRoot::HandleTouchEnd(EventContext&) {
  // The touch's click comes next in the same frame; forget after it.
  if (!justClosedPopups_.empty()) Timers::inst().CallLater([this] { justClosedPopups_.clear(); }, this);
}

// ------------------------------------------------------------------ Stage

namespace {

class StageRenderer;

struct StageState {
  platform::Application* app = nullptr;
  uint64_t system = 0;
  platform::Ref<StageRenderer> renderer;
  int screenW = 0, screenH = 0;
};

StageState& State() {
  static StageState s;
  return s;
}

platform::Routine FreeAtEndOfFrame() {
  for (;;) {
    // Freeing waits for the end of the frame, so objects disposed while input or timers run stay
    // in memory until then.
    co_await platform::EndOfFrame();
    FlushDisposed();
  }
}

class StageRenderer final : public platform::Renderable {
 public:
  void Start() override { StartRoutine(FreeAtEndOfFrame()); }
  void Render(gfx::Renderer& r) override { GRoot::inst().Render(r); }
  bool CoversScreen(const gfx::Renderer& r) const override { return GRoot::inst().CoversStage(r.targetSize()); }
  void OnDestroy() override {
    StageState& s = State();
    // If the component is destroyed from elsewhere, the frame system has to go too. A component
    // replaced by a newer one must leave that one's state alone. When Uninstall caused the
    // destruction, the state is already empty and a second call does nothing.
    if (s.renderer.get() == this || !s.renderer) Stage::Uninstall();
  }
};

void FrameTick(platform::Application& app) {
  // Input goes before timers, so a click is handled before the CallLater from HandleTouchEnd
  // forgets the popups its touch closed.
  InputRouter::inst().Process(app.input().events());
  // Unscaled time keeps GUI timers running at normal speed when game time is slowed or stopped.
  Timers::inst().Tick(app.unscaledDeltaTime());
  StageState& s = State();
  platform::ScreenInfo info = app.host() ? app.host()->screen() : platform::ScreenInfo{};
  if (info.width != s.screenW || info.height != s.screenH) {
    // A stored width of 0 means no size has been seen yet, so the first one is recorded without
    // reporting a resize.
    bool first = s.screenW == 0;
    s.screenW = info.width;
    s.screenH = info.height;
    if (!first) GRoot::inst().DispatchEvent(GRoot::inst().onStageResized, Vec2(info.width, info.height));
  }
}

}  // namespace

void Stage::Install(platform::Application& app) {
  StageState& s = State();
  if (s.app == &app && s.renderer) return;
  Uninstall();
  s.app = &app;
  // The lambda holds `app` by reference, so the system must not run after the application is gone.
  s.system = app.AddSystem([&app] { FrameTick(app); });
  auto* go = platform::GameObject::Create("GRoot");
  // Loading a scene would otherwise destroy the object, and its OnDestroy would uninstall the
  // stage.
  platform::GameObject::DontDestroyOnLoad(go);
  auto* r = go->AddComponent<StageRenderer>();
  r->sortingLayer = kSortingLayer;
  s.renderer = platform::Ref<StageRenderer>(r);
  InputRouter::inst().Reset();
}

void Stage::Uninstall() {
  StageState& s = State();
  // The stored pointer is only compared until it proves to be the current application, since it
  // may outlive the one it points to.
  if (s.app && s.system && platform::Application::Current() == s.app) s.app->RemoveSystem(s.system);
  StageRenderer* r = s.renderer.get();
  // Cleared before Destroy because OnDestroy can call back into this function. The renderer
  // pointer is read first, as clearing drops it.
  s = StageState{};
  if (r && r->gameObject() && !r->gameObject()->destroyed()) platform::GameObject::Destroy(r->gameObject());
}

bool Stage::installed() { return State().renderer.get() != nullptr; }

// Advances timers and frees disposed objects by hand, without input. On an installed stage
// FrameTick already ticks the timers, so calling both adds the time twice.
void Stage::Tick(float dt) {
  Timers::inst().Tick(dt);
  FlushDisposed();
}

}  // namespace gui
