#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {

struct SceneData {
  std::string name;
  int buildIndex = -1;
  std::vector<std::unique_ptr<GameObject>> roots;
};

// The progress of an asynchronous scene load. Progress climbs to 0.9 while the
// scene's resources are read; with allowSceneActivation false it holds there.
// Activation happens at the end of a frame; then isDone is true and `completed`
// callbacks run (after the new scene's Awake steps, before its Start steps).
class SceneLoad {
 public:
  std::string sceneName;
  bool allowSceneActivation = true;
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  void OnCompleted(std::function<void()> fn) { completed_.push_back(std::move(fn)); }

 private:
  friend class World;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::vector<std::function<void()>> completed_;
  std::vector<std::string> pendingResources_;
  size_t resourcesTotal_ = 0;
  size_t resourcesLoaded_ = 0;
  bool readsStarted_ = false;
};

struct SceneDefinition {
  std::string name;
  std::function<void()> build;  // creates the scene's objects
  // Resources an asynchronous load reads ahead (progress follows them).
  std::vector<std::pair<std::type_index, std::string>> preload;
};

// Objects, scenes and routines of one running application. The frame loop drives
// it through the phase methods; game code reaches it through GameObject, SceneManager
// and Component.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // ---- scenes
  void RegisterScene(SceneDefinition def);
  bool HasScene(std::string_view name) const;
  bool LoadScene(std::string_view name);  // takes effect at the end of this frame
  bool LoadSceneImmediately(std::string_view name);  // boot: the first scene, now
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  const std::string& activeSceneName() const { return active_->name; }
  int activeSceneBuildIndex() const { return active_->buildIndex; }
  using SceneChanged = std::function<void(const std::string& from, const std::string& to)>;
  uint64_t OnActiveSceneChanged(SceneChanged fn);
  void RemoveActiveSceneChanged(uint64_t token);

  // ---- frame phases (called by the Application in this order)
  void BeginFrame(uint64_t frame, double time, double unscaledTime);
  void RunStarts();
  void RunUpdates();
  void RunRoutines();  // everything but end-of-frame waits
  void RunLateUpdates();
  void CollectRenderables(std::vector<Renderable*>& out);
  void RunEndOfFrame();  // end-of-frame waits, destruction, scene switches
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  void DestroyAll();  // shutdown: every object, persistent ones too

  uint64_t frame() const { return frame_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }

  // ---- objects (used by GameObject)
  void AddRoot(std::unique_ptr<GameObject> obj);
  std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
  void MakePersistent(GameObject* root);
  bool IsPersistent(const GameObject* root) const;
  void MarkDestroyed(GameObject* obj);
  void MarkDestroyed(Component* c);
  void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive);
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  bool batching() const { return batchDepth_ > 0; }
  void OnComponentAttached(Component* c);
  void OnActivationChanged(GameObject* obj, bool nowActive);
  void OnEnabledChanged(Component* c);

  // ---- routines
  RoutineHandle StartRoutine(Component* host, Routine routine);
  void StopRoutine(const RoutineHandle& h);
  void StopRoutinesOf(Component* host);
  size_t routineCount() const;

 private:
  struct RoutineEntry;
  void Awaken(Component* c);
  void ActivateSubtree(GameObject* obj);
  void DeactivateSubtree(GameObject* obj);
  void Resume(RoutineEntry& e);
  void SweepRoutines();
  void SweepDestroyed();
  void ProcessSceneLoads();
  void ActivateScene(const SceneDefinition& def);
  void TearDown(GameObject* obj, bool callbacks);
  bool WaitSatisfied(const RoutineWait& w) const;
  std::vector<Component*> StartedComponents();
  std::vector<Component*> SubtreeComponents(GameObject* root, bool activeOnly);
  void ForEachAwake(const std::function<void(Component&)>& fn);

  std::map<std::string, SceneDefinition, std::less<>> scenes_;
  std::map<std::string, int, std::less<>> buildIndex_;
  std::unique_ptr<SceneData> active_;
  SceneData persistent_;
  SceneData* loading_ = nullptr;  // new roots go here while a scene builds
  std::string pendingSync_;
  std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
  std::map<uint64_t, SceneChanged> sceneChanged_;
  uint64_t nextToken_ = 1;

  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> batchCreated_;
  int batchDepth_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingDestroyComponents_;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t nextRoutineId_ = 1;

  uint64_t frame_ = 0;
  double time_ = 0, unscaledTime_ = 0;
};

// Scene loading for game code.
class SceneManager {
 public:
  static bool LoadScene(std::string_view name) { return World::Current()->LoadScene(name); }
  static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name) {
    return World::Current()->LoadSceneAsync(name);
  }
  static const std::string& ActiveSceneName() { return World::Current()->activeSceneName(); }
  static int ActiveSceneBuildIndex() { return World::Current()->activeSceneBuildIndex(); }
};

template <class T>
T* GameObject::FindObjectOfType() {
  T* found = nullptr;
  World::Current()->ForEachObject(
      [&](GameObject& o) {
        if (!found)
          if (auto* t = o.GetComponent<T>()) found = t;
      },
      false);
  return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
  std::vector<T*> out;
  World::Current()->ForEachObject(
      [&](GameObject& o) {
        for (auto& c : o.components())
          if (!c->destroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      },
      false);
  return out;
}

}  // namespace platform
