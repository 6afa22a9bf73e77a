/*
 * Keeps a running program's objects, scenes and coroutine routines and moves them through each
 * frame. New components are awakened at once or when a batch closes, wait in pendingStart_ for
 * RunStarts, and then join the update passes. Destruction takes two steps: MarkDestroyed clears
 * life flags and queues, and SweepDestroyed later runs the closing callbacks and frees memory.
 * Stopped routines are likewise only flagged until SweepRoutines destroys their frames.
 * RunEndOfFrame does both sweeps and then switches scenes.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace platform {
namespace {
World* g_current = nullptr;
World* g_resuming_world = nullptr;  // the world whose routine is being resumed
}  // namespace

// Held through unique_ptr so its address stays fixed while routines_ grows during a resume.
// running keeps RunRoutines from resuming, and SweepRoutines from destroying, a coroutine whose
// body is executing.
struct World::RoutineEntry {
  Routine::Handle handle;
  Component* host = nullptr;
  std::weak_ptr<bool> hostLife;
  std::shared_ptr<RoutineState> state;
  bool running = false;
};

World::World() : active_(std::make_unique<SceneData>()) {
  persistent_.name = "DontDestroyOnLoad";
  g_current = this;
}

World::~World() {
  // Coroutine frames go before the objects, as their locals may still refer to components. No
  // OnDisable or OnDestroy is called here; DestroyAll delivers those.
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  active_->roots.clear();
  persistent_.roots.clear();
  if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

// ------------------------------------------------------------------ scenes

void World::RegisterScene(SceneDefinition def) {
  std::string name = def.name;
  // Registering a known name replaces its builder and preload list but keeps its build index: with
  // A at 0 and B at 1, registering A again leaves it at 0.
  if (scenes_.count(name)) {
    scenes_[name].build = std::move(def.build);
    scenes_[name].preload = std::move(def.preload);
    return;
  }
  int index = static_cast<int>(buildIndex_.size());
  buildIndex_.emplace(name, index);
  scenes_.emplace(name, std::move(def));
}

bool World::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

bool World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + std::string(name) + "' is not registered");
    return false;
  }
  pendingSync_ = std::string(name);
  return true;
}

bool World::LoadSceneImmediately(std::string_view name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("Scene '" + std::string(name) + "' is not registered");
    return false;
  }
  ActivateScene(it->second);
  return true;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("Scene '" + std::string(name) + "' is not registered");
    return nullptr;
  }
  auto op = std::make_shared<SceneLoad>();
  op->sceneName = std::string(name);
  op->resourcesTotal_ = it->second.preload.size();
  asyncLoads_.push_back(op);
  return op;
}

uint64_t World::OnActiveSceneChanged(SceneChanged fn) {
  uint64_t t = nextToken_++;
  sceneChanged_.emplace(t, std::move(fn));
  return t;
}

void World::RemoveActiveSceneChanged(uint64_t token) { sceneChanged_.erase(token); }

void World::ActivateScene(const SceneDefinition& def) {
  std::string from = active_->name;
  // Unload: every object of the old scene goes, with its callbacks.
  for (auto& root : active_->roots) MarkDestroyed(root.get());
  // Swept before active_ is replaced, so OnDisable and OnDestroy still see the old scene as the
  // active one. Persistent roots are left alone.
  SweepDestroyed();
  active_ = std::make_unique<SceneData>();
  active_->name = def.name;
  active_->buildIndex = buildIndex_.find(def.name)->second;

  loading_ = active_.get();
  // The batch holds back Awake until build has created the whole scene, so an Awake can find
  // objects built after its own. loading_ is cleared before EndBatch; roots created by Awake then
  // go to active_, which is the same scene.
  BeginBatch();
  if (def.build) def.build();
  loading_ = nullptr;
  EndBatch();

  auto listeners = sceneChanged_;
  for (auto& [token, fn] : listeners)
    if (sceneChanged_.count(token)) fn(from, def.name);
}

void World::ProcessSceneLoads() {
  if (!pendingSync_.empty()) {
    std::string name;
    // Emptied before activation, so a LoadScene made from the new scene's Awake is kept for the
    // next frame's end.
    name.swap(pendingSync_);
    auto it = scenes_.find(name);
    if (it != scenes_.end()) ActivateScene(it->second);
  }
  bool activated = false;
  for (size_t i = 0; i < asyncLoads_.size();) {
    auto op = asyncLoads_[i];
    const auto& def = scenes_.find(op->sceneName)->second;
    if (!op->readsStarted_) {
      op->readsStarted_ = true;
      // Weak, so a pending read doesn't keep the operation alive. The asset is ignored: each
      // callback counts as one, whatever it delivers.
      std::weak_ptr<SceneLoad> weak = op;
      for (auto& [type, path] : def.preload) {
        Resources::Instance().LoadAsync(type, path, [weak](std::shared_ptr<Asset>) {
          if (auto o = weak.lock()) ++o->resourcesLoaded_;
        });
      }
    }
    // With 1 of 4 reads back this gives 0.225; an empty preload list goes straight to 0.9 and
    // avoids dividing by zero.
    op->progress_ = op->resourcesTotal_ == 0
                        ? 0.9f
                        : 0.9f * static_cast<float>(op->resourcesLoaded_) / static_cast<float>(op->resourcesTotal_);
    // A front entry with activation held back also holds back the ready loads behind it.
    bool ready = op->resourcesLoaded_ >= op->resourcesTotal_;
    // One activation per frame, in request order.
    if (ready && op->allowSceneActivation && !activated && i == 0) {
      activated = true;
      // Removed before activation because callbacks may request more loads and change asyncLoads_;
      // the local op keeps this one alive. i stays 0, so the next request still gets its reads and
      // progress handled now, but activates in a later frame.
      asyncLoads_.erase(asyncLoads_.begin());
      ActivateScene(def);
      op->progress_ = 1.0f;
      op->done_ = true;
      auto callbacks = std::move(op->completed_);
      for (auto& fn : callbacks) fn();
      continue;
    }
    ++i;
  }
}

// ------------------------------------------------------------------ objects

void World::AddRoot(std::unique_ptr<GameObject> obj) {
  SceneData* scene = loading_ ? loading_ : active_.get();
  obj->scene_ = scene;
  obj->transform_.parent_ = nullptr;
  scene->roots.push_back(std::move(obj));
}

std::unique_ptr<GameObject> World::DetachRoot(GameObject* obj) {
  // Ownership passes to the caller, so dropping the result deletes the object. Null means obj is
  // not a root, for example a child.
  SceneData* scene = obj->scene_;
  if (!scene) return nullptr;
  auto& list = scene->roots;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r.get() == obj; });
  if (it == list.end()) return nullptr;
  auto owned = std::move(*it);
  list.erase(it);
  obj->scene_ = nullptr;
  return owned;
}

void World::MakePersistent(GameObject* root) {
  if (root->scene_ == &persistent_) return;
  auto owned = DetachRoot(root);
  if (!owned) return;
  owned->scene_ = &persistent_;
  persistent_.roots.push_back(std::move(owned));
}

bool World::IsPersistent(const GameObject* root) const { return root->scene_ == &persistent_; }

void World::MarkDestroyed(GameObject* obj) {
  obj->Walk([this](GameObject& o) {
    if (!*o.life_) return;
    *o.life_ = false;
    for (auto& c : o.components_) {
      *c->life_ = false;
      StopRoutinesOf(c.get());
    }
  });
  pendingDestroy_.push_back(obj);
}

void World::MarkDestroyed(Component* c) {
  *c->life_ = false;
  StopRoutinesOf(c);
  pendingDestroyComponents_.push_back(c);
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (o.destroyed()) return;
    if (!includeInactive && !o.activeSelf_) return;
    fn(o);
    // Indexed loops that read the size afresh, since fn may add children or roots and make the
    // vectors reallocate.
    for (size_t i = 0; i < o.transform_.children_.size(); ++i) visit(*o.transform_.children_[i]);
  };
  for (size_t i = 0; i < persistent_.roots.size(); ++i) visit(*persistent_.roots[i]);
  for (size_t i = 0; i < active_->roots.size(); ++i) visit(*active_->roots[i]);
}

void World::EndBatch() {
  // Batches nest: going from depth 2 to 1 does nothing, and only the outermost close awakens.
  // Components on inactive objects are passed over here and awakened later by ActivateSubtree.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  // Taken out first: Awake may attach components, which awaken at once now that the depth is 0, or
  // open a new batch that fills batchCreated_ again.
  auto created = std::move(batchCreated_);
  batchCreated_.clear();
  for (Component* c : created)
    if (!c->destroyed() && c->owner_->activeInHierarchy()) Awaken(c);
}

void World::OnComponentAttached(Component* c) {
  if (batching()) {
    batchCreated_.push_back(c);
    return;
  }
  if (c->owner_->activeInHierarchy()) Awaken(c);
}

void World::Awaken(Component* c) {
  if (c->awoken_ || c->destroyed()) return;
  c->awoken_ = true;
  c->Awake();
  // Awake may have destroyed the component or switched its object off. In the second case
  // ActivateSubtree later finishes the enabling and queues the Start.
  if (c->destroyed() || !c->owner_->activeInHierarchy()) return;
  if (c->enabled_ && !c->onEnabled_) {
    c->onEnabled_ = true;
    c->OnEnable();
  }
  // Queued even while disabled; RunStarts then drops the entry, and OnEnabledChanged queues it
  // again on enabling.
  if (!c->started_) pendingStart_.emplace_back(c);
}

std::vector<Component*> World::SubtreeComponents(GameObject* root, bool activeOnly) {
  // Snapshot first: the callbacks run afterwards may change the hierarchy.
  std::vector<Component*> comps;
  std::function<void(GameObject&)> gather = [&](GameObject& o) {
    // root is exempt from the check, so DeactivateSubtree reaches its components even when its
    // flag is already off. Inactive descendants are cut off with their subtrees, since a change
    // above them does not alter their state.
    if (activeOnly && &o != root && !o.activeSelf_) return;
    for (auto& c : o.components_) comps.push_back(c.get());
    for (auto& ch : o.transform_.children_) gather(*ch);
  };
  gather(*root);
  return comps;
}

void World::ActivateSubtree(GameObject* obj) {
  for (Component* c : SubtreeComponents(obj, true)) {
    if (c->destroyed() || !c->owner_->activeInHierarchy()) continue;
    if (!c->awoken_) {
      // EndBatch will awaken this one in creation order; doing it here would run its Awake before
      // the batch is complete.
      if (batching() && std::find(batchCreated_.begin(), batchCreated_.end(), c) != batchCreated_.end()) continue;
      Awaken(c);
      continue;
    }
    if (c->enabled_ && !c->onEnabled_) {
      c->onEnabled_ = true;
      c->OnEnable();
    }
    if (!c->started_ && !c->destroyed()) pendingStart_.emplace_back(c);
  }
}

void World::DeactivateSubtree(GameObject* obj) {
  for (Component* c : SubtreeComponents(obj, true)) {
    // Switching an object off ends its routines, even those of disabled components. Disabling just
    // a component, as in OnEnabledChanged, leaves them running.
    StopRoutinesOf(c);
    if (c->onEnabled_) {
      c->onEnabled_ = false;
      c->OnDisable();
    }
  }
}

void World::OnActivationChanged(GameObject* obj, bool nowActive) {
  if (nowActive)
    ActivateSubtree(obj);
  else
    DeactivateSubtree(obj);
}

void World::OnEnabledChanged(Component* c) {
  // Nothing is called for a component not yet awakened or on an inactive object; Awaken or
  // ActivateSubtree reads enabled_ when its time comes.
  if (!c->awoken_ || !c->owner_->activeInHierarchy()) return;
  if (c->enabled_) {
    if (!c->onEnabled_) {
      c->onEnabled_ = true;
      c->OnEnable();
    }
    if (!c->started_) pendingStart_.emplace_back(c);
  } else if (c->onEnabled_) {
    c->onEnabled_ = false;
    c->OnDisable();
  }
}

void World::TearDown(GameObject* obj, bool callbacks) {
  if (!callbacks) return;
  // Includes inactive objects, because a component awakened earlier is owed OnDestroy even if its
  // object is off now. One that never had Awake gets no OnDestroy.
  for (Component* c : SubtreeComponents(obj, false)) {
    if (c->onEnabled_) {
      c->onEnabled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) {
      c->awoken_ = false;  // OnDestroy once
      c->OnDestroy();
    }
  }
}

void World::SweepDestroyed() {
  // Callbacks may destroy more objects; repeat until nothing is left.
  while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    auto comps = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();

    auto hasDestroyedAncestor = [](GameObject* o) {
      for (Transform* p = o->transform_.parent_; p; p = p->parent_)
        if (p->owner_->destroyed()) return true;
      return false;
    };
    // Keeps just the topmost marked objects, each once. If P and its child C are both queued, only
    // P stays, as tearing down and freeing P covers C.
    std::vector<GameObject*> tops;
    for (GameObject* o : objects)
      if (!hasDestroyedAncestor(o) && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);

    // The callbacks of this round run before its first deletion, so OnDisable and OnDestroy can
    // still reach the other objects being removed.
    for (Component* c : comps) {
      GameObject* owner = c->owner_;
      if (owner->destroyed()) continue;  // its object's teardown covers it
      if (c->onEnabled_) {
        c->onEnabled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
      }
    }
    for (GameObject* o : tops) TearDown(o, true);

    for (Component* c : comps) {
      GameObject* owner = c->owner_;
      if (owner->destroyed()) continue;
      auto& list = owner->components_;
      std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    for (GameObject* o : tops) {
      if (Transform* p = o->transform_.parent_) {
        std::erase_if(p->children_, [o](auto& ch) { return ch.get() == o; });
      } else {
        DetachRoot(o);  // the returned owner frees it here
      }
    }
  }
}

// ------------------------------------------------------------------ frame phases

void World::BeginFrame(uint64_t frame, double time, double unscaledTime) {
  frame_ = frame;
  time_ = time;
  unscaledTime_ = unscaledTime;
}

void World::RunStarts() {
  // Repeats so that components awakened inside a Start get their own Start in this phase, ahead of
  // their first Update.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

std::vector<Component*> World::StartedComponents() {
  std::vector<Component*> live;
  ForEachObject(
      [&](GameObject& o) {
        for (auto& c : o.components_)
          if (c->started_ && c->enabled_ && !c->destroyed()) live.push_back(c.get());
      },
      false);
  return live;
}

void World::RunUpdates() {
  for (Component* c : StartedComponents())
    if (c->isActiveAndEnabled()) c->Update();  // an earlier Update may have destroyed it
}

void World::RunLateUpdates() {
  for (Component* c : StartedComponents())
    if (c->isActiveAndEnabled()) c->LateUpdate();
}

void World::CollectRenderables(std::vector<Renderable*>& out) {
  out.clear();
  ForEachObject(
      [&](GameObject& o) {
        for (auto& c : o.components_)
          if (c->enabled_ && !c->destroyed() && c->awoken_)
            if (auto* r = dynamic_cast<Renderable*>(c.get())) out.push_back(r);
      },
      false);
  // Layer decides first: layer 0 with order 5 comes before layer 1 with order 0. The sort is
  // stable, so ties keep the walk order, persistent objects first and parents before children.
  std::stable_sort(out.begin(), out.end(), [](const Renderable* a, const Renderable* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    return a->sortingOrder < b->sortingOrder;
  });
}

void World::RunEndOfFrame() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    auto& e = *routines_[i];
    if (e.state->finished) continue;
    auto& w = e.handle.promise().wait;
    // Accepts the frame in which the wait was made, unlike WaitSatisfied. A wait made during the
    // updates of frame 7 ends with frame 7; if the routine then waits again, that wait ends with
    // frame 8.
    if (w.kind == RoutineWait::Kind::EndOfFrame && frame_ >= w.frame) Resume(e);
  }
  SweepRoutines();
  SweepDestroyed();
  ProcessSceneLoads();
  SweepDestroyed();
}

void World::ForEachAwake(const std::function<void(Component&)>& fn) {
  std::vector<Ref<Component>> all;
  ForEachObject(
      [&](GameObject& o) {
        for (auto& c : o.components_)
          if (c->awoken_ && !c->destroyed()) all.emplace_back(c.get());
      },
      true);
  for (auto& r : all)
    if (Component* c = r.get()) fn(*c);
}

void World::BroadcastPause(bool paused) {
  ForEachAwake([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
  ForEachAwake([](Component& c) { c.OnApplicationQuit(); });
}

void World::DestroyAll() {
  for (auto& root : active_->roots) MarkDestroyed(root.get());
  for (auto& root : persistent_.roots) MarkDestroyed(root.get());
  SweepDestroyed();
  SweepRoutines();
}

// ------------------------------------------------------------------ routines

RoutineHandle World::StartRoutine(Component* host, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->id = nextRoutineId_++;
  if (!routine) {
    state->finished = true;
    return RoutineHandle(state);
  }
  if (!host || host->destroyed() || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
    Log::Warning("Routine not started: its host is inactive or destroyed");
    state->finished = state->stopped = true;
    return RoutineHandle(state);
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->handle = routine.Release();
  entry->host = host;
  entry->hostLife = host->lifeToken();
  entry->state = state;
  RoutineEntry& e = *entry;
  routines_.push_back(std::move(entry));
  // Runs the body up to its first wait before returning, so a routine without waits is already
  // finished when the caller gets the handle.
  Resume(e);
  return RoutineHandle(state);
}

void World::Resume(RoutineEntry& e) {
  // The life token tells whether the host is gone without touching the host pointer, which may
  // dangle by now.
  auto host = e.hostLife.lock();
  if (!host || !*host) {
    e.state->finished = e.state->stopped = true;
    return;
  }
  e.running = true;
  // Saved and restored because a body may start another routine, which is resumed inside this one.
  World* prev = g_resuming_world;
  g_resuming_world = this;
  e.handle.promise().wait = {};
  e.handle.resume();
  g_resuming_world = prev;
  e.running = false;
  auto& p = e.handle.promise();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& ex) {
      Log::Error(std::string("Routine failed: ") + ex.what());
    } catch (...) {
      Log::Error("Routine failed with an unknown exception");
    }
    p.error = nullptr;
    e.state->finished = true;
  } else if (e.handle.done()) {
    e.state->finished = true;
  }
}

bool World::WaitSatisfied(const RoutineWait& w) const {
  using K = RoutineWait::Kind;
  // No wait handled here ends in the frame that made it, not even WaitSeconds(0): made in frame 7,
  // it is met in frame 8 at the earliest.
  if (frame_ <= w.frame) return false;
  switch (w.kind) {
    case K::None:
    case K::NextFrame: return true;
    case K::Seconds: return time_ >= w.until;
    case K::RealSeconds: return unscaledTime_ >= w.until;
    case K::EndOfFrame: return false;
    case K::Until: return !w.predicate || w.predicate();
  }
  return true;
}

void World::RunRoutines() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    auto& e = *routines_[i];
    if (e.state->finished || e.running) continue;
    if (WaitSatisfied(e.handle.promise().wait)) Resume(e);
  }
  SweepRoutines();
}

void World::SweepRoutines() {
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
    // A routine that stops itself is finished but still running; its frame must stay until Resume
    // returns.
    if (!e->state->finished || e->running) return false;
    e->handle.destroy();
    return true;
  });
}

void World::StopRoutine(const RoutineHandle& h) {
  if (!h.valid()) return;
  h.state()->stopped = h.state()->finished = true;
}

void World::StopRoutinesOf(Component* host) {
  for (auto& e : routines_)
    if (e->host == host) e->state->stopped = e->state->finished = true;
}

size_t World::routineCount() const {
  size_t n = 0;
  for (auto& e : routines_)
    if (!e->state->finished) ++n;
  return n;
}

// ------------------------------------------------------------------ awaitables

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
  World* w = g_resuming_world ? g_resuming_world : World::Current();
  wait.frame = w ? w->frame() : 0;
  if (w) {
    // Turns the duration from MakeWait into a deadline: WaitSeconds(1.5) awaited at time 2.0 gives
    // 3.5. Time passed between making and awaiting the wait does not count.
    if (wait.kind == RoutineWait::Kind::Seconds) wait.until += w->time();
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until += w->unscaledTime();
  }
  h.promise().wait = std::move(wait);
}

namespace {
detail::WaitAwaiter MakeWait(RoutineWait::Kind kind, double amount = 0, std::function<bool()> predicate = {}) {
  detail::WaitAwaiter a;
  a.wait.kind = kind;
  a.wait.until = amount;
  a.wait.predicate = std::move(predicate);
  return a;
}
}  // namespace

detail::WaitAwaiter NextFrame() { return MakeWait(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter WaitSeconds(float s) { return MakeWait(RoutineWait::Kind::Seconds, s); }
detail::WaitAwaiter WaitSecondsRealtime(float s) { return MakeWait(RoutineWait::Kind::RealSeconds, s); }
detail::WaitAwaiter EndOfFrame() { return MakeWait(RoutineWait::Kind::EndOfFrame); }
detail::WaitAwaiter WaitUntil(std::function<bool()> p) { return MakeWait(RoutineWait::Kind::Until, 0, std::move(p)); }
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncLoad> load) {
  return WaitUntil([load] { return !load || load->isDone(); });
}
// The lambda shares ownership, so the load lives as long as the wait. A null load, as
// LoadSceneAsync returns for an unregistered scene, counts as done.
detail::WaitAwaiter WaitFor(std::shared_ptr<SceneLoad> load) {
  return WaitUntil([load] { return !load || load->isDone(); });
}
// StopRoutine sets finished too, so this wait also ends when the other routine is stopped.
detail::WaitAwaiter WaitFor(RoutineHandle other) {
  return WaitUntil([other] { return other.finished(); });
}

}  // namespace platform
