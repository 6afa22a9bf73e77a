#pragma once
#include "platform/core/object.h"

namespace game {

// A component that exists once and survives scene loads. The first one created
// registers itself; a later copy (a reloaded scene bringing its own) destroys its
// object. The getter never creates one: an object made on demand would carry none
// of the scene's contents and would then keep the real one from registering, so
// callers check for null instead.
template <class T>
class SingletonDonDestroy : public platform::Component {
 public:
  static T* Instance() { return _instance.get(); }
  static void SetInstance(T* value) { _instance = platform::Ref<T>(value); }

  void Awake() override { OnCreate(); }

 protected:
  virtual void OnCreate() {
    T* self = static_cast<T*>(this);
    T* live = _instance.get();
    if (live && live != self) {
      duplicate_ = true;
      platform::GameObject::Destroy(gameObject());
      return;
    }
    if (!live) {
      _instance = platform::Ref<T>(self);
      platform::GameObject::DontDestroyOnLoad(gameObject());
    }
  }
  // Set when this copy found another registered and removed itself.
  bool duplicate() const { return duplicate_; }

 private:
  // A weak reference, so a destroyed instance reads as none.
  static inline platform::Ref<T> _instance;
  bool duplicate_ = false;
};

}  // namespace game
