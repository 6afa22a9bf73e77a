/*
 * Routes the frame's pointer events to scene UI objects and settles with the toolkit which of the
 * two owns each touch. Update passes input events to the Pointer functions, which raycast the
 * canvases, find the nearest ancestor with a suitable handler and call it. A Pointer record per id
 * carries the press, click, drag and hover targets from one event to the next. Handlers may
 * destroy objects or end the press, so targets are held as Refs and the state is checked again
 * between callbacks.
 */
#include "platform/scene/event_system.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/gui/events.h"
#include "platform/gui/groot.h"
#include "platform/scene/canvas.h"
#include "platform/scene/graphics.h"

namespace platform::ui {

namespace {

Ref<EventSystem>& CurrentRef() {
  static Ref<EventSystem> r;
  return r;
}

GameObject* ParentOf(GameObject* o) {
  Transform* p = o->transform().parent();
  return p ? p->gameObject() : nullptr;
}

// Gathers the handlers before any is called, so a callback that changes the component list does
// not disturb the loop. Disabled components are left out, which lets the search in HandlerObject
// go on to an ancestor.
template <class H>
std::vector<H*> HandlersOn(GameObject* o) {
  std::vector<H*> out;
  for (auto& c : o->components())
    if (!c->destroyed() && c->enabled())
      if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
  return out;
}

// The hit object or its nearest ancestor with a handler of that kind.
template <class H>
GameObject* HandlerObject(GameObject* from) {
  for (GameObject* o = from; o; o = ParentOf(o))
    if (!o->destroyed() && !HandlersOn<H>(o).empty()) return o;
  return nullptr;
}

template <class H, class F>
void ExecuteOn(GameObject* o, F&& fn) {
  if (!o || o->destroyed()) return;
  for (H* h : HandlersOn<H>(o)) {
    if (o->destroyed()) return;
    fn(h);
  }
}

bool GuiContentAt(Vec2 p) {
  if (!gui::Stage::installed()) return false;
  gui::GObject* o = gui::GRoot::inst().HitTestStage(p);
  return o && o != &gui::GRoot::inst();
}

// One touch beginning in the current frame, with its owner and which of the two sides has already
// asked about it.
struct Claim {
  uint64_t frame = 0;
  int id = 0;
  Vec2 p;
  PointerOwner owner = PointerOwner::Gui;
  bool gui = false, scene = false;
};

std::vector<Claim>& Claims() {
  static std::vector<Claim> v;
  return v;
}

uint64_t FrameId() {
  // Adding 1 keeps the first frame apart from 0, which stands for no application.
  auto* app = Application::Current();
  return app ? app->frameCount() + 1 : 0;
}

}  // namespace

// The first side to ask fixes the owner; the other gets the same answer even if a callback has
// opened or closed a canvas in between. Both must pass the same id and exactly the same point to
// match.
PointerOwner ClaimTouch(int id, Vec2 p, bool forGui) {
  uint64_t f = FrameId();
  auto& v = Claims();
  std::erase_if(v, [f](const Claim& c) { return c.frame != f; });
  for (auto& c : v) {
    bool& seen = forGui ? c.gui : c.scene;
    // A side asking twice about the same id and point means a second touch within the frame, which
    // gets a claim of its own.
    if (c.id == id && c.p == p && !seen) {
      seen = true;
      return c.owner;
    }
  }
  Claim c{f, id, p, EventSystem::OwnerAt(p), forGui, !forGui};
  v.push_back(c);
  return c.owner;
}

// ---------------------------------------------------------------- queries

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) {
  std::vector<RaycastHit> hits;
  std::vector<CanvasItem> items;
  for (Canvas* c : Canvas::RootCanvasesTopFirst()) {
    // Hits are tested against rects, so the layout has to be current before the graphics are
    // collected.
    c->Layout();
    c->Collect(items);
    // Items come in draw order, so walking backwards meets the top-most graphic first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      Graphic* g = it->graphic;
      if (!g->raycastTarget || !it->group.blocksRaycasts) continue;
      // A graphic scaled to nothing has no inverse to bring the point into its local space.
      if (it->toScreen.Determinant() == 0) continue;
      if (g->HitTest(it->toScreen.Inverse().Apply(screen))) hits.push_back({g, c});
    }
  }
  return hits;
}

Graphic* EventSystem::Raycast(Vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front().graphic;
}

PointerOwner EventSystem::OwnerAt(Vec2 screen) {
  auto hits = RaycastAll(screen);
  // Gui here also covers points where neither side draws. Where both do, the top canvas hit
  // decides by its aboveGui.
  if (hits.empty()) return PointerOwner::Gui;
  if (!GuiContentAt(screen)) return PointerOwner::Scene;
  return hits.front().canvas->aboveGui() ? PointerOwner::Scene : PointerOwner::Gui;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
  auto* app = Application::Current();
  if (!app) return false;
  const InputState& in = app->input();
  Vec2 p = in.mousePosition();
  if (pointerId >= 0) {
    bool found = false;
    for (int i = 0; i < in.touchCount(); ++i)
      if (in.GetTouch(i).fingerId == pointerId) {
        p = in.GetTouch(i).position;
        found = true;
      }
    // Id 0 is also the mouse, so without such a finger it keeps the mouse position; another absent
    // id is over nothing.
    if (!found && pointerId != 0) return false;
  }
  return !RaycastAll(p).empty() || GuiContentAt(p);
}

// ---------------------------------------------------------------- lifetime

EventSystem* EventSystem::current() { return CurrentRef().get(); }

EventSystem* EventSystem::Ensure() {
  if (auto* es = CurrentRef().get()) return es;
  if (!Application::Current()) return nullptr;
  auto* go = GameObject::Create("EventSystem");
  GameObject::DontDestroyOnLoad(go);
  return go->AddComponent<EventSystem>();
}

void EventSystem::Awake() {
  // A second instance removes itself and leaves the first one's reference and touch filter in
  // place.
  if (auto* other = CurrentRef().get(); other && other != this) {
    GameObject::Destroy(this);
    return;
  }
  CurrentRef() = Ref<EventSystem>(this);
  gui::InputRouter::inst().SetTouchFilter(
      [](int id, Vec2 p) { return ClaimTouch(id, p, true) == PointerOwner::Gui; });
}

void EventSystem::OnDestroy() {
  // A duplicate going away must not take the live system's filter with it. An empty reference also
  // passes, so the filter is removed then too.
  if (CurrentRef().get() == this || !CurrentRef()) {
    CurrentRef() = {};
    gui::InputRouter::inst().SetTouchFilter(nullptr);
  }
}

void EventSystem::Update() {
  auto* app = Application::Current();
  if (!app) return;
  for (const auto& e : app->input().events()) {
    switch (e.type) {
      case platform::PointerEvent::Type::Down: PointerDown(e.fingerId, e.position); break;
      case platform::PointerEvent::Type::Move: PointerMove(e.fingerId, e.position); break;
      case platform::PointerEvent::Type::Up: PointerUp(e.fingerId, e.position); break;
      case platform::PointerEvent::Type::Cancel: PointerCancel(e.fingerId); break;
    }
  }
}

// ---------------------------------------------------------------- routing

void EventSystem::Fill(Pointer& p) {
  p.data.pointerEnter = p.hovered.empty() ? nullptr : p.hovered.front().get();
  p.data.pointerPress = p.press.get();
  p.data.rawPointerPress = p.raw.get();
  p.data.pointerDrag = p.drag.get();
}

void EventSystem::SetEnter(Pointer& p, GameObject* hit) {
  std::vector<Ref<GameObject>> now;
  for (GameObject* o = hit; o; o = ParentOf(o)) now.emplace_back(o);
  std::vector<Ref<GameObject>> old = std::move(p.hovered);
  // Stored before the callbacks, so they see the new hover. The loops use local lists and are
  // unaffected if a handler changes it again.
  p.hovered = now;
  Fill(p);
  auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* o) {
    return std::any_of(v.begin(), v.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
  };
  // Only differences are reported: going from one button to another in the same panel exits the
  // first and enters the second, and the panel hears nothing. Exits run from child to parent,
  // enters from parent to child.
  for (auto& r : old)
    if (GameObject* o = r.get(); o && !contains(now, o))
      ExecuteOn<PointerExitHandler>(o, [&](PointerExitHandler* h) { h->OnPointerExit(p.data); });
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (GameObject* o = it->get(); o && !contains(old, o))
      ExecuteOn<PointerEnterHandler>(o, [&](PointerEnterHandler* h) { h->OnPointerEnter(p.data); });
}

void EventSystem::PointerDown(int id, Vec2 pos) {
  Pointer& p = pointers_[id];
  // A second down without an up ends the earlier press as cancelled: its handlers get their up and
  // end of drag, but no click.
  if (p.down) Release(p, p.data.position, true);
  p.foreign = false;
  if (ClaimTouch(id, pos, false) != PointerOwner::Scene) {
    p.foreign = true;
    SetEnter(p, nullptr);
    return;
  }
  Graphic* hit = Raycast(pos);
  if (!hit) return;
  GameObject* h = hit->gameObject();
  p.down = true;
  p.data = PointerEventData{};
  p.data.pointerId = id;
  p.data.position = p.data.pressPosition = pos;
  p.data.eligibleForClick = true;
  // Enter goes before down, so a Selectable already knows the pointer is inside and shows Pressed
  // at once, even for a finger that never hovered.
  SetEnter(p, h);
  p.raw = Ref<GameObject>(h);
  GameObject* click = HandlerObject<PointerClickHandler>(h);
  GameObject* down = HandlerObject<PointerDownHandler>(h);
  // With no down handler in the chain, the click object takes the press and so still receives the
  // up.
  p.press = Ref<GameObject>(down ? down : click);
  p.click = Ref<GameObject>(click);
  p.drag = Ref<GameObject>(HandlerObject<DragHandler>(h));
  Fill(p);
  ExecuteOn<PointerDownHandler>(down, [&](PointerDownHandler* x) { x->OnPointerDown(p.data); });
  // Checked again because a down handler can end the press, for instance through PointerCancel.
  if (p.down && p.drag)
    ExecuteOn<DragHandler>(p.drag.get(), [&](DragHandler* x) {
      if (x->useDragThreshold() || p.data.dragging) return;
      p.data.dragging = true;
      x->OnBeginDrag(p.data);
    });
}

void EventSystem::PointerMove(int id, Vec2 pos) {
  Pointer& p = pointers_[id];
  p.data.pointerId = id;
  p.data.delta = pos - p.data.position;
  p.data.position = pos;
  if (!p.down) {
    // Hover: the mouse only, and not while the toolkit holds the press.
    if (id == 0 && !p.foreign)
      SetEnter(p, OwnerAt(pos) == PointerOwner::Scene ? Raycast(pos)->gameObject() : nullptr);
    return;
  }
  Graphic* hit = OwnerAt(pos) == PointerOwner::Scene ? Raycast(pos) : nullptr;
  SetEnter(p, hit ? hit->gameObject() : nullptr);
  GameObject* drag = p.drag.get();
  if (!drag) return;
  // Measured from where the press began, not from the last move: at the default threshold, an
  // offset of (6, 8) has length 10 and starts the drag. Moving back does not undo it.
  if (!p.data.dragging && (pos - p.data.pressPosition).Length() >= dragThreshold) {
    p.data.dragging = true;
    ExecuteOn<DragHandler>(drag, [&](DragHandler* x) { x->OnBeginDrag(p.data); });
  }
  if (p.data.dragging && p.down)
    ExecuteOn<DragHandler>(drag, [&](DragHandler* x) { x->OnDrag(p.data); });
}

void EventSystem::PointerUp(int id, Vec2 pos) {
  // Uses find so that an up for an unknown id does not create a record.
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  p.foreign = false;
  if (!p.down) return;
  p.data.delta = pos - p.data.position;
  p.data.position = pos;
  Graphic* hit = OwnerAt(pos) == PointerOwner::Scene ? Raycast(pos) : nullptr;
  // Brings the hover up to the release point, which Release then compares with the click target.
  SetEnter(p, hit ? hit->gameObject() : nullptr);
  Release(p, pos, false);
}

void EventSystem::PointerCancel(int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  it->second.foreign = false;
  if (it->second.down) Release(it->second, it->second.data.position, true);
}

void EventSystem::Release(Pointer& p, Vec2 pos, bool cancelled) {
  // Cleared first, so handlers already see the pointer as up and a PointerCancel from one of them
  // does not release it twice.
  p.down = false;
  p.data.position = pos;
  Fill(p);
  ExecuteOn<PointerUpHandler>(p.press.get(), [&](PointerUpHandler* x) { x->OnPointerUp(p.data); });
  GameObject* click = p.click.get();
  GameObject* over = p.hovered.empty() ? nullptr : p.hovered.front().get();
  // Compares handler objects, not graphics: pressing a button's label and releasing on its
  // background still clicks. A handler can prevent the click by clearing eligibleForClick.
  if (!cancelled && click && p.data.eligibleForClick && HandlerObject<PointerClickHandler>(over) == click)
    ExecuteOn<PointerClickHandler>(click, [&](PointerClickHandler* x) { x->OnPointerClick(p.data); });
  if (p.data.dragging)
    ExecuteOn<DragHandler>(p.drag.get(), [&](DragHandler* x) { x->OnEndDrag(p.data); });
  p.data.dragging = false;
  // A finger leaves with its release; the mouse finds its hover again on its next move.
  SetEnter(p, nullptr);
  p.press = p.raw = p.click = p.drag = {};
  Fill(p);
}

bool EventSystem::IsPointerDown(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.down;
}

GameObject* EventSystem::pressed(int id) const {
  auto it = pointers_.find(id);
  // Also null during a press when nothing in the hit chain handles down or click.
  return it != pointers_.end() && it->second.down ? it->second.press.get() : nullptr;
}

}  // namespace platform::ui
