/*
 * Implements the object tree: components, transforms and the game objects that own both. A
 * transform holds its child objects by unique_ptr while the World takes the roots, so reparenting
 * moves ownership between those lists. World matrices and active state are not cached but worked
 * out on demand by walking up the parents. Routines, destruction and state changes go through the
 * current World, which hears of activation only when the effective state flips.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

// ---------------------------------------------------------------- Component

Component::Component() : life_(std::make_shared<bool>(true)) {}

Component::~Component() { *life_ = false; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component not yet attached, or already destroyed, just stores the flag; the world isn't
  // told.
  if (owner_ && !destroyed()) World::Current()->OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) { return World::Current()->StartRoutine(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) { World::Current()->StopRoutine(handle); }

void Component::StopAllRoutines() { World::Current()->StopRoutinesOf(this); }

namespace {
// `fn` is taken by value so that it lives in the coroutine frame through the wait; a reference
// could dangle by the time it is called.
Routine DelayedCall(std::function<void()> fn, float seconds) {
  co_await WaitSeconds(seconds);
  fn();
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> fn, float seconds) {
  return StartRoutine(DelayedCall(std::move(fn), seconds));
}

// ---------------------------------------------------------------- Transform

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &children_[static_cast<size_t>(index)]->transform_;
}

// Commits to the first live child of each name and does not backtrack, so a later sibling of the
// same name isn't searched. For "a/b" the first pass takes "a" and leaves "b"; the last part has
// no slash and empties the path. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& c : at->children_)
      if (!c->destroyed() && c->name == part) { next = &c->transform_; break; }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : (owner_->scene_ ? &owner_->scene_->roots : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (owner_->scene_ ? &owner_->scene_->roots : nullptr);
  if (!list || list->empty()) return;
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  auto item = std::move((*list)[static_cast<size_t>(from)]);
  // `index` is the final position, counted after the removal: moving A to 2 in A B C D leaves B C
  // D, then gives B C A D.
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // Starting at the new parent itself also catches parenting to self; either case would make a
  // cycle of owners cut off from the tree.
  for (const Transform* p = parent; p; p = p->parent_)
    if (p == this) {
      Log::Error("@Transform cannot parent an object under its own child: " + owner_->name);
      return;
    }
  World* world = World::Current();
  // Position and active state are read before the move, because afterwards the parent chain gives
  // the new values.
  Vec2 worldPos = position();
  bool wasActive = owner_->activeInHierarchy();

  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == owner_; });
    self = std::move(*it);
    list.erase(it);
  } else {
    self = world->DetachRoot(owner_);
  }
  if (!self) return;
  parent_ = parent;
  if (parent) {
    owner_->scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    world->AddRoot(std::move(self));
  }
  // Has to follow the change of `parent_`, since SetPosition inverts the new parent's matrix. Only
  // x and y are restored; z, rotation and scale keep their local values.
  if (keepWorldPosition) SetPosition(worldPos);
  bool nowActive = owner_->activeInHierarchy();
  if (wasActive != nowActive) world->OnActivationChanged(owner_, nowActive);
}

Matrix2D Transform::localMatrix() const {
  return Matrix2D::Compose({localPosition.x, localPosition.y}, localEulerAngles.z, {localScale.x, localScale.y});
}

Matrix2D Transform::worldMatrix() const {
  Matrix2D m = localMatrix();
  // Each parent multiplies from the left, so a point meets the child's own matrix first and the
  // root's last.
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vec2 Transform::position() const { return worldMatrix().Apply({0, 0}); }

void Transform::SetPosition(Vec2 world) {
  Vec2 local = parent_ ? parent_->worldMatrix().Inverse().Apply(world) : world;
  localPosition.x = local.x;
  localPosition.y = local.y;
}

Mat4 Transform::localMatrix3D() const {
  return Mat4::Compose(localPosition, localRotation * Quat::Euler(localEulerAngles), localScale);
}

Mat4 Transform::worldMatrix3D() const {
  Mat4 m = localMatrix3D();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix3D() * m;
  return m;
}

Vec3 Transform::position3D() const { return worldMatrix3D().ApplyPoint({}); }

void Transform::SetPosition3D(Vec3 world) {
  localPosition = parent_ ? parent_->worldMatrix3D().InverseAffine().ApplyPoint(world) : world;
}

Quat Transform::worldRotation() const {
  Quat q = localRotation * Quat::Euler(localEulerAngles);
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation * Quat::Euler(p->localEulerAngles) * q;
  return q;
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat turn = Quat::AngleAxis(degrees, axis);
  Vec3 pos = position3D();
  Vec3 moved = point + turn.Rotate(pos - point);
  // The world turn is carried into the parent's frame so the object turns about the
  // world axis whatever its parent's orientation.
  Quat parentRot = parent_ ? parent_->worldRotation() : Quat::Identity();
  // With P as the parent's rotation, the world rotation becomes P * inverse(P) * turn * P * local,
  // which is turn * P * local. The Euler part stands to the right and is untouched; normalising
  // keeps repeated turns from drifting off unit length.
  localRotation = (parentRot.Inverse() * turn * parentRot * localRotation).Normalized();
  SetPosition3D(moved);
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this), life_(std::make_shared<bool>(true)) {}

// Clearing the flag first makes a Ref to this object read null while its subtree is torn down.
GameObject::~GameObject() {
  *life_ = false;
  // Children first, then components, so a component never outlives its object's subtree.
  transform_.children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  // The constructor is private, so make_unique could not call it.
  std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
  GameObject* raw = obj.get();
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(std::move(obj));
  } else {
    World::Current()->AddRoot(std::move(obj));
  }
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->transform_.parent_ ? o->transform_.parent_->owner_ : nullptr)
    if (!o->activeSelf_ || o->destroyed()) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed()) return;
  // The world hears only of an effective change: switching a child on under an inactive parent
  // stores the flag, but the answer is false before and after.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (was != now) World::Current()->OnActivationChanged(this, now);
}

bool GameObject::persistent() const {
  const GameObject* root = this;
  while (root->transform_.parent_) root = root->transform_.parent_->owner_;
  return World::Current()->IsPersistent(root);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner must be in place before the world is told, as isActiveAndEnabled is false without
  // one.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  World::Current()->OnComponentAttached(raw);
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  World::Current()->ForEachObject(
      [&](GameObject& o) {
        // The callback can't stop the walk, so `!found` keeps later matches from overwriting the
        // first.
        if (!found && o.name == name) found = &o;
      },
      false);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Current()->ForEachObject(
      [&](GameObject& o) {
        if (!found && o.tag == tag) found = &o;
      },
      false);
  return found;
}

void GameObject::Destroy(GameObject* obj) {
  if (obj && !obj->destroyed()) World::Current()->MarkDestroyed(obj);
}

void GameObject::Destroy(Component* component) {
  if (component && !component->destroyed()) World::Current()->MarkDestroyed(component);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj || obj->destroyed()) return;
  while (obj->transform_.parent_) obj = obj->transform_.parent_->owner_;
  World::Current()->MakePersistent(obj);
}

void GameObject::Walk(const std::function<void(GameObject&)>& fn) {
  fn(*this);
  // Indexing with the size read afresh each time lets `fn` add children; a range-for's iterators
  // would dangle once the vector grew.
  for (size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->Walk(fn);
}

}  // namespace platform
