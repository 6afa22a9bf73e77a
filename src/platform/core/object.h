#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace gfx {
class Renderer;
}

namespace platform {

class GameObject;
class World;

// Liveness shared by an object and its weak references: false from the moment the
// object is destroyed (freed at the end of the frame), so callbacks that outlive it
// can check before touching it.
using LifeToken = std::shared_ptr<bool>;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : LifeToken{}) {}  // NOLINT: implicit on purpose
  T* get() const {
    auto l = life_.lock();
    return (l && *l) ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<bool> life_;
};

// A behaviour attached to a GameObject. The engine calls, in this order: Awake when
// the object first becomes active (after the whole batch of a scene load or template
// instantiation has been created), OnEnable, Start once before its first Update, then
// Update and LateUpdate every frame while active and enabled; OnDisable and OnDestroy
// at the end. OnApplicationPause and OnApplicationQuit reach every awake component.
class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return owner_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return !*life_; }
  const LifeToken& lifeToken() const { return life_; }

  // Routines hosted here run until they finish, are stopped, or this component is
  // destroyed or deactivated. The routine runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  // Calls `fn` after `seconds` of scaled time (cancellable through the handle).
  RoutineHandle Invoke(std::function<void()> fn, float seconds);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  LifeToken life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnabled_ = false;  // OnEnable has run without a matching OnDisable
};

// A component that draws. Renderers are drawn every frame after LateUpdate, sorted by
// (sortingLayer, sortingOrder) and then by hierarchy order.
class Renderable : public Component {
 public:
  virtual void Render(gfx::Renderer& renderer) = 0;
  // Whether what it draws now hides the whole screen, so nothing sorted below it
  // is drawn this frame.
  virtual bool CoversScreen(const gfx::Renderer&) const { return false; }
  int sortingLayer = 0;
  int sortingOrder = 0;
};

// Position, rotation and scale relative to the parent, plus the child list.
// Design space: pixels, origin top-left, y down.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees; z turns in the screen plane
  Vec3 localScale{1, 1, 1};
  // A further turn applied after the Euler angles, for turns about any axis (see
  // RotateAround). Only the 3D matrices see it; the 2D ones keep to the z angle.
  Quat localRotation;

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  // Moves this object under `parent` (null: to the root of its scene). With
  // `keepWorldPosition` the 2D world position stays where it is.
  void SetParent(Transform* parent, bool keepWorldPosition = false);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;  // "a/b/c" below this transform, active or not
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  Matrix2D localMatrix() const;
  Matrix2D worldMatrix() const;
  Vec2 position() const;  // 2D world position
  void SetPosition(Vec2 world);

  // The same placement in 3D: position, Euler angles then localRotation, scale.
  Mat4 localMatrix3D() const;
  Mat4 worldMatrix3D() const;
  Vec3 position3D() const;
  void SetPosition3D(Vec3 world);
  // The world turn of this object (scale left out).
  Quat worldRotation() const;
  // Turns the object by `degrees` about the line through world `point` along world
  // `axis`: its position swings round the line and its orientation turns with it.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
};

class GameObject {
 public:
  // Created in the scene being loaded, else in the active scene, at its root.
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyed() const { return !*life_; }
  const LifeToken& lifeToken() const { return life_; }
  bool persistent() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Engine-style lookups over every loaded scene (persistent objects included).
  static GameObject* Find(std::string_view name);  // active objects only
  static GameObject* FindWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType();
  template <class T>
  static std::vector<T*> FindObjectsOfType();

  // Marks the object (and its subtree) destroyed now; frees it at the end of the frame.
  static void Destroy(GameObject* obj);
  static void Destroy(Component* component);
  // Keeps a root object alive across scene loads (a child's root is moved instead).
  static void DontDestroyOnLoad(GameObject* obj);

  // Depth-first walk of this object and its subtree.
  void Walk(const std::function<void(GameObject&)>& fn);

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string name);
  void AttachComponent(std::unique_ptr<Component> c);

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken life_;
  bool activeSelf_ = true;
  struct SceneData* scene_ = nullptr;  // the scene whose root list holds this object's root
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : transform_.children_)
    if (!child->destroyed())
      if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace platform
