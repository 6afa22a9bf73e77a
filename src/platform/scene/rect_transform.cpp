/*
 * Turns anchors, pivot and size delta into a rect and a local position. Sizes are never stored:
 * size() works them out on demand from the parents. Positions are written into the Transform by
 * Sync, which also takes in moves made there by other code. Setters of anchors, pivot and size
 * therefore call Sync, change the field, then run SyncTree, because children are placed from those
 * values. An object with the root canvas is the exception: its size comes from the canvas, its
 * rect starts at 0, 0 and Sync leaves it alone.
 */
#include "platform/scene/rect_transform.h"

#include "platform/scene/canvas.h"

namespace platform::ui {

namespace {
// The root canvas sitting on this very object, if any.
const Canvas* RootCanvasOn(const GameObject* obj) {
  auto* c = obj->GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

RectTransform* RectTransform::Of(GameObject* obj) {
  if (!obj) return nullptr;
  if (auto* rt = obj->GetComponent<RectTransform>()) return rt;
  return obj->AddComponent<RectTransform>();
}

GameObject* CreateUIObject(std::string name, GameObject* parent) {
  auto* go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
  RectTransform::Of(go);
  return go;
}

// Climbs recursively, as the parent's size() asks for its own parent's size. A parent with neither
// a RectTransform nor a root canvas counts as zero, so only sizeDelta is left.
Vec2 RectTransform::ParentSize() const {
  Transform* p = gameObject()->transform().parent();
  if (!p) return {};
  if (auto* prt = p->gameObject()->GetComponent<RectTransform>()) return prt->size();
  if (auto* c = RootCanvasOn(p->gameObject())) return c->size();
  return {};
}

Vec2 RectTransform::ParentRectMin() const {
  Transform* p = gameObject()->transform().parent();
  if (!p) return {};
  if (auto* prt = p->gameObject()->GetComponent<RectTransform>()) {
    Rect r = prt->rect();
    return {r.x, r.y};
  }
  return {};
}

Vec2 RectTransform::AnchorReference() const {
  Vec2 ps = ParentSize(), pmin = ParentRectMin();
  Vec2 a0 = pmin + Vec2{anchorMin_.x * ps.x, anchorMin_.y * ps.y};
  Vec2 a1 = pmin + Vec2{anchorMax_.x * ps.x, anchorMax_.y * ps.y};
  return Lerp(a0, a1, pivot_);
}

Vec2 RectTransform::size() const {
  if (gameObject())
    if (auto* c = RootCanvasOn(gameObject())) return c->size();
  Vec2 ps = gameObject() ? ParentSize() : Vec2{};
  // Anchors 0 to 1 in a 200 wide parent with a sizeDelta of -20 give 180; coinciding anchors leave
  // sizeDelta alone.
  return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  if (gameObject() && RootCanvasOn(gameObject())) return {0, 0, s.x, s.y};
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Adds any move not yet taken in by Sync, without storing it: if 10 was applied and
// localPosition.x is now 15, the result is 5 higher.
Vec2 RectTransform::anchoredPosition() const {
  if (!hasApplied_ || !gameObject()) return anchoredPosition_;
  const Vec3& lp = gameObject()->transform().localPosition;
  return anchoredPosition_ + Vec2{lp.x - applied_.x, lp.y - applied_.y};
}

void RectTransform::Sync() {
  GameObject* go = gameObject();
  if (!go || RootCanvasOn(go)) return;
  Vec3& lp = go->transform().localPosition;
  // Must come before the position is rewritten below, or a move made directly on the Transform
  // would be lost.
  if (hasApplied_) anchoredPosition_ += Vec2{lp.x - applied_.x, lp.y - applied_.y};
  Vec2 p = AnchorReference() + anchoredPosition_;
  lp.x = p.x;
  lp.y = p.y;
  applied_ = p;
  hasApplied_ = true;
}

// The visiting order does not matter, since Sync uses the parents' sizes and pivots but not their
// positions.
void RectTransform::SyncTree() {
  if (!gameObject()) return;
  gameObject()->Walk([](GameObject& o) {
    if (auto* rt = o.GetComponent<RectTransform>()) rt->Sync();
  });
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();  // keep a pending outside move before the reference changes
  anchorMin_ = min;
  anchorMax_ = max;
  SyncTree();
}
void RectTransform::SetPivot(Vec2 v) {
  Sync();
  pivot_ = v;
  SyncTree();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  anchoredPosition_ = v;
  // With the flag cleared, the next Sync takes v as it stands. Children need no update because
  // size and pivot are unchanged.
  hasApplied_ = false;
  Sync();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  sizeDelta_ = v;
  SyncTree();
}
void RectTransform::SetSize(Vec2 s) {
  Vec2 ps = ParentSize();
  // Reverses size(): for 150 in a 200 wide parent under anchors 0 to 1, the delta is -50.
  SetSizeDelta({s.x - (anchorMax_.x - anchorMin_.x) * ps.x, s.y - (anchorMax_.y - anchorMin_.y) * ps.y});
}
void RectTransform::Stretch(float left, float top, float right, float bottom) {
  Sync();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  // With insets 10 and 30 in a 200 wide parent, the width is 160. A centred pivot then gets x = 5
  // - 15 = -10, which puts it at 90 and the left edge at 10.
  sizeDelta_ = {-(left + right), -(top + bottom)};
  // The pivot sits at the reference point; move it so the insets come out as given.
  anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x, top * (1 - pivot_.y) - bottom * pivot_.y};
  hasApplied_ = false;
  SyncTree();
}

Vec2 RectTransform::localScale() const {
  const Vec3& s = gameObject()->transform().localScale;
  return {s.x, s.y};
}
void RectTransform::SetLocalScale(Vec2 s) {
  auto& t = gameObject()->transform();
  t.localScale.x = s.x;
  t.localScale.y = s.y;
}
float RectTransform::rotation() const { return gameObject()->transform().localEulerAngles.z; }
void RectTransform::SetRotation(float degrees) { gameObject()->transform().localEulerAngles.z = degrees; }
float RectTransform::localZ() const { return gameObject()->transform().localPosition.z; }
void RectTransform::SetLocalZ(float z) { gameObject()->transform().localPosition.z = z; }
int RectTransform::siblingIndex() const { return gameObject()->transform().GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int i) { gameObject()->transform().SetSiblingIndex(i); }
void RectTransform::SetAsLastSibling() { gameObject()->transform().SetAsLastSibling(); }
void RectTransform::SetAsFirstSibling() { gameObject()->transform().SetAsFirstSibling(); }

// Keeps climbing after a match, so the outermost canvas wins over nested ones.
Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &gameObject()->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

Matrix2D RectTransform::localToScreen() const {
  Matrix2D m;
  for (const Transform* t = &gameObject()->transform(); t; t = t->parent()) {
    auto* c = t->gameObject()->GetComponent<Canvas>();
    // The root canvas's own mapping replaces its local matrix and everything above it. With no
    // root canvas the result is the plain world matrix.
    if (c && c->isRootCanvas()) return c->canvasToScreen() * m;
    m = t->localMatrix() * m;
  }
  return m;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return localToScreen().Inverse().Apply(screen); }

// Tests in local space, so a rotated rect is matched by its true shape, whereas screenRect gives
// only the box around it.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 l = ScreenToLocal(screen);
  Rect r = rect();
  return l.x >= r.x && l.y >= r.y && l.x <= r.x + r.w && l.y <= r.y + r.h;
}

Rect RectTransform::screenRect() const { return localToScreen().ApplyBounds(rect()); }

}  // namespace platform::ui
