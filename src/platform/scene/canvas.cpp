/*
 * Draws UI canvases and keeps the list of enabled ones. Render lays out a root canvas, collects
 * its graphics in tree order into a flat list with a screen matrix and a group state each, and
 * draws that list. A nested canvas does not draw itself, because the walk from its root already
 * reaches its graphics. Two running counters record when a canvas was last drawn and enabled, and
 * RootCanvasesTopFirst uses them to settle equal sorting values.
 */
#include "platform/scene/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/renderer.h"
#include "platform/gui/groot.h"
#include "platform/scene/event_system.h"
#include "platform/scene/graphics.h"
#include "platform/scene/rect_transform.h"

namespace platform::ui {

namespace {
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> all;
  return all;
}
uint64_t& DrawCounter() {
  static uint64_t n = 0;
  return n;
}
uint64_t& EnableCounter() {
  static uint64_t n = 0;
  return n;
}

// Alpha multiplies and the two flags must hold at every level: 0.5 inside 0.5 gives 0.25. A group
// that ignores its parents throws away what was gathered above it and starts afresh.
void Combine(GroupState& s, const CanvasGroup& g) {
  if (g.ignoreParentGroups) {
    s = {g.alpha, g.interactable, g.blocksRaycasts};
    return;
  }
  s.alpha *= g.alpha;
  s.interactable = s.interactable && g.interactable;
  s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
}

void CombineOn(GroupState& s, const GameObject& o) {
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && !g->destroyed() && g->enabled()) Combine(s, *g);
}

// gs is passed by value, so a group affects its own object and descendants but not its siblings.
// An object's graphics come before its children's, which therefore draw over them.
void CollectFrom(GameObject& o, const Matrix2D& m, GroupState gs, std::vector<CanvasItem>& out) {
  CombineOn(gs, o);
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->destroyed() && g->enabled()) out.push_back({g, m, gs});
  Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject* child = t.GetChild(i)->gameObject();
    // activeSelf is enough here, since Collect has checked the canvas's ancestors and the walk
    // enters no inactive child.
    if (child->destroyed() || !child->activeSelf()) continue;
    CollectFrom(*child, m * child->transform().localMatrix(), gs, out);
  }
}
}  // namespace

GroupState GroupStateOf(const GameObject* obj) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = obj; o; o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr)
    chain.push_back(o);
  GroupState s;
  // Goes from the root down to obj, because an ignoreParentGroups group must reset what stands
  // above it and not what lies below.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) CombineOn(s, **it);
  return s;
}

int Canvas::DefaultSortingLayer() { return gui::Stage::kSortingLayer - 1; }

Canvas::Canvas() { sortingLayer = DefaultSortingLayer(); }
// Also erased here, so the list holds no dangling pointer if the canvas goes without OnDisable.
Canvas::~Canvas() { std::erase(Enabled(), this); }

// Blends the width and height ratios as logarithms, so doubling and halving cancel out: ratios 2
// and 0.5 with a match of 0.5 give log2 values 1 and -1, their middle 0, and a scale of 1. A
// reference size that is not positive gives 1.
float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float lw = std::log2(static_cast<float>(kDesignWidth) / referenceResolution.x);
  float lh = std::log2(static_cast<float>(kDesignHeight) / referenceResolution.y);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::size() const {
  float s = scaleFactor();
  return {static_cast<float>(kDesignWidth) / s, static_cast<float>(kDesignHeight) / s};
}

void Canvas::SetAboveGui(bool above) {
  sortingLayer = above ? gui::Stage::kSortingLayer + 1 : DefaultSortingLayer();
}

// On the stage's own layer a positive sortingOrder is needed; order 0 there counts as not above.
bool Canvas::aboveGui() const {
  return sortingLayer > gui::Stage::kSortingLayer || (sortingLayer == gui::Stage::kSortingLayer && sortingOrder > 0);
}

// Disabled canvases higher up do not count, so a canvas below only disabled ones is a root and
// draws itself.
bool Canvas::isRootCanvas() const {
  if (!gameObject()) return true;
  for (Transform* t = gameObject()->transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* found = this;
  for (Transform* t = gameObject()->transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) found = c;
  return found;
}

Matrix2D Canvas::canvasToScreen() const {
  float s = scaleFactor();
  return Matrix2D::Scale(s, s);
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  EventSystem::Ensure();
}

void Canvas::OnEnable() {
  // Taken anew on each enable, so among otherwise equal canvases the one enabled last sorts on
  // top.
  enableSerial_ = ++EnableCounter();
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::Layout() {
  gameObject()->Walk([](GameObject& o) {
    if (o.destroyed()) return;
    if (auto* rt = o.GetComponent<RectTransform>()) rt->Sync();
  });
}

void Canvas::Collect(std::vector<CanvasItem>& out) {
  out.clear();
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  // Starts from the canvas scale alone; the canvas object's own local matrix is not applied, only
  // those of its descendants.
  CollectFrom(*gameObject(), canvasToScreen(), GroupState{}, out);
}

void Canvas::Render(gfx::Renderer& renderer) {
  if (!isRootCanvas()) return;  // drawn by the enclosing canvas
  // Canvases drawn later get a higher serial and so count as nearer the top when layer and order
  // are equal.
  drawSerial_ = ++DrawCounter();
  // Layout comes first because Collect reads the local matrices of the tree.
  Layout();
  Collect(items_);
  lastDrawn_ = lastSkipped_ = 0;
  for (auto& item : items_) {
    // Fully faded groups cost nothing: the software renderer pays for every blended pixel.
    if (item.group.alpha > 0.002f && item.graphic->Draw(renderer, item.toScreen, item.group.alpha))
      ++lastDrawn_;
    else
      ++lastSkipped_;
  }
}

// The opposite of drawing order: higher layer first, then higher order, then the latest drawn,
// then the latest enabled. Canvases that are inactive, destroyed or nested in an enabled one are
// left out.
std::vector<Canvas*> Canvas::RootCanvasesTopFirst() {
  std::vector<Canvas*> out;
  for (Canvas* c : Enabled())
    if (!c->destroyed() && c->gameObject() && c->gameObject()->activeInHierarchy() && c->isRootCanvas())
      out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer > b->sortingLayer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    if (a->drawSerial_ != b->drawSerial_) return a->drawSerial_ > b->drawSerial_;
    return a->enableSerial_ > b->enableSerial_;
  });
  return out;
}

}  // namespace platform::ui
