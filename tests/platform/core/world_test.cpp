/*
 * Steps an Application frame by frame and checks when engine callbacks, scene changes, destruction
 * and routines take effect. Probe components append their callbacks to one global list, which the
 * tests clear just before the part they examine and then compare in order. The fixture registers
 * two small scenes, A and B; a test boots A and moves time on only through Frame, so the results
 * do not depend on the wall clock. The list and the Keeper pointer outlive a test, so SetUp resets
 * both before it makes the next application.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"

using namespace platform;

namespace {

std::vector<std::string> g_calls;

// Records every engine callback with its name, so tests can check the order.
class Probe : public Component {
 public:
  explicit Probe(std::string id) : id_(std::move(id)) {}
  void Awake() override { g_calls.push_back(id_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(id_ + ".Start"); }
  void Update() override {
    g_calls.push_back(id_ + ".Update");
    // Runs after the entry is logged, so whatever the hook causes appears later in the list than
    // this Update.
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id_ + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { g_calls.push_back(id_ + (p ? ".Pause" : ".Resume")); }
  void OnApplicationQuit() override { g_calls.push_back(id_ + ".Quit"); }
  // Optional extra work for Update; left empty, it is skipped.
  std::function<void()> onUpdate;

 private:
  std::string id_;
};

// A singleton that survives scene loads; a second copy destroys itself in Awake.
class Keeper : public Component {
 public:
  static inline Keeper* inst = nullptr;
  void Awake() override {
    // The duplicate has to return here: going on would replace inst and make the second copy
    // persistent too. Its destruction is deferred, so the object is still valid while Awake
    // finishes.
    if (inst && inst != this) {
      g_calls.push_back("Keeper.duplicate");
      GameObject::Destroy(gameObject());
      return;
    }
    inst = this;
    GameObject::DontDestroyOnLoad(gameObject());
    g_calls.push_back("Keeper.Awake");
  }
  void Start() override { g_calls.push_back("Keeper.Start"); }
  void OnDestroy() override {
    // A duplicate is destroyed as well, and it must not clear the pointer to the surviving copy.
    if (inst == this) inst = nullptr;
  }
};

// Returns the logged calls that contain fragment, in the order they were made.
std::vector<std::string> Only(const std::string& fragment) {
  std::vector<std::string> out;
  for (auto& c : g_calls)
    if (c.find(fragment) != std::string::npos) out.push_back(c);
  return out;
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    // A pointer left from an earlier test would make the first keeper take itself for a duplicate.
    Keeper::inst = nullptr;
    app = std::make_unique<Application>(nullptr);
    auto& w = app->world();
    // The order of registration gives the build index: A is 0 and B is 1.
    w.RegisterScene({"A", [] {
                       GameObject::Create("keeper")->AddComponent<Keeper>();
                       GameObject::Create("a1")->AddComponent<Probe>("a1");
                       GameObject::Create("a2")->AddComponent<Probe>("a2");
                     }, {}});
    w.RegisterScene({"B", [] {
                       GameObject::Create("keeper")->AddComponent<Keeper>();
                       GameObject::Create("b1")->AddComponent<Probe>("b1");
                     }, {}});
  }
  void TearDown() override { app.reset(); }
  void Frame(float dt = 0.1f) { app->Step(dt); }
  std::unique_ptr<Application> app;
};

TEST_F(WorldTest, SceneLoadRunsAllAwakesBeforeAnyStartAndStartBeforeFirstUpdate) {
  ASSERT_TRUE(app->Boot("A"));
  // Awake and OnEnable run in pairs, object by object, within Boot itself; Start waits for the
  // first frame. Keeper does not log OnEnable.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Keeper.Awake", "a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable"}));
  g_calls.clear();
  Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Keeper.Start", "a1.Start", "a2.Start", "a1.Update", "a2.Update"}));

  // Switching scenes: the old scene's objects go at the end of the frame, the
  // persistent keeper stays, and its duplicate in the new scene destroys itself.
  g_calls.clear();
  // This only asks for the switch. The old scene still gets its Update in the next Frame before it
  // is torn down.
  EXPECT_TRUE(SceneManager::LoadScene("B"));
  Frame();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
  EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 1);
  auto expected = std::vector<std::string>{"a1.Update", "a2.Update", "a1.OnDisable", "a1.OnDestroy",
                                           "a2.OnDisable", "a2.OnDestroy", "Keeper.duplicate", "b1.Awake",
                                           "b1.OnEnable"};
  EXPECT_EQ(g_calls, expected);
  g_calls.clear();
  Frame();
  // Keeper.Start is absent: the surviving keeper has already started, and the duplicate was
  // destroyed before it could.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b1.Start", "b1.Update"}));
  ASSERT_NE(Keeper::inst, nullptr);
  EXPECT_TRUE(Keeper::inst->gameObject()->persistent());
  EXPECT_EQ(GameObject::FindObjectsOfType<Keeper>().size(), 1u);
  EXPECT_EQ(GameObject::Find("a1"), nullptr);
}

TEST_F(WorldTest, ActiveSceneChangedEventReportsBothNames) {
  std::vector<std::string> changes;
  // Registered before Boot, so that the first change, from an empty name to A, is seen too.
  app->world().OnActiveSceneChanged([&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
  app->Boot("A");
  SceneManager::LoadScene("B");
  Frame();
  EXPECT_EQ(changes, (std::vector<std::string>{">A", "A>B"}));
  // Has to exist before the failing call to catch its message.
  LogCapture log;
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Error));
}

TEST_F(WorldTest, DestroyDuringUpdateIsDeferredAndTheRestOfTheFrameIsSafe) {
  app->Boot("A");
  Frame();
  GameObject* a1 = GameObject::Find("a1");
  GameObject* a2 = GameObject::Find("a2");
  ASSERT_TRUE(a1 && a2);
  // Unlike the raw pointers, which must not be used once the frame has ended, a Ref turns false
  // when its object is gone.
  Ref<GameObject> ref2(a2);
  // a1 destroys a2 (which updates later this frame) and itself.
  a1->GetComponent<Probe>()->onUpdate = [a1, a2] {
    GameObject::Destroy(a2);
    GameObject::Destroy(a1);
    EXPECT_EQ(GameObject::Find("a2"), nullptr);  // unregistered at once
    EXPECT_EQ(a2->name, "a2");                   // but still valid memory this frame
  };
  g_calls.clear();
  Frame();
  // a2 never updates; teardown follows the order of the Destroy calls.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a1.Update", "a2.OnDisable", "a2.OnDestroy", "a1.OnDisable", "a1.OnDestroy"}));
  EXPECT_FALSE(ref2);
  g_calls.clear();
  Frame();
  EXPECT_TRUE(Only("a1").empty());
  EXPECT_TRUE(Only("a2").empty());
}

TEST_F(WorldTest, InactiveObjectsAreNotFoundAndAwakeWaitsForActivation) {
  app->Boot("A");
  Frame();
  GameObject* hidden = GameObject::Create("hidden");
  // Deactivated before the component is added; on an active object AddComponent would run Awake at
  // once.
  hidden->SetActive(false);
  g_calls.clear();
  auto* probe = hidden->AddComponent<Probe>("h");
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
  Frame();
  EXPECT_TRUE(Only("h.").empty());
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::Find("hidden"), hidden);
  Frame();
  // The list was cleared before AddComponent, so this also shows that nothing ran early and that
  // activation leads to each callback once.
  EXPECT_EQ(Only("h."), (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "h.Update"}));
  g_calls.clear();
  probe->SetEnabled(false);
  Frame();
  // Disabling a component calls OnDisable but does not destroy it, and Update stops.
  EXPECT_EQ(Only("h."), (std::vector<std::string>{"h.OnDisable"}));
}

TEST_F(WorldTest, PauseAndQuitReachEveryAwakeComponent) {
  app->Boot("A");
  Frame();
  g_calls.clear();
  app->SetPaused(true);
  uint64_t frames = app->frameCount();
  Frame();
  EXPECT_EQ(app->frameCount(), frames);  // nothing advances in the background
  app->SetPaused(false);
  // Two, for the probes a1 and a2; Keeper does not log these callbacks.
  EXPECT_EQ(Only("Pause").size(), 2u);
  EXPECT_EQ(Only("Resume").size(), 2u);
  g_calls.clear();
  // Shutdown is called here so that its callbacks can be checked; TearDown still destroys the
  // application afterwards.
  app->Shutdown();
  EXPECT_EQ(Only(".Quit"), (std::vector<std::string>{"a1.Quit", "a2.Quit"}));
  EXPECT_EQ(Only(".OnDestroy").size(), 2u);
}

TEST_F(WorldTest, TransformHierarchyAndSiblingOrder) {
  app->Boot("A");
  GameObject* parent = GameObject::Create("p");
  parent->transform().localPosition = {100, 50};
  parent->transform().localScale = {2, 2, 1};
  GameObject* c1 = GameObject::Create("c1", &parent->transform());
  GameObject* c2 = GameObject::Create("c2", &parent->transform());
  c1->transform().localPosition = {10, 0};
  // The parent's scale applies to the child's offset: 100 + 2 * 10 = 120, and 50 + 2 * 0 = 50.
  EXPECT_EQ(c1->transform().position(), Vec2(120, 50));
  EXPECT_EQ(parent->transform().Find("c2"), &c2->transform());
  // c2 was created second, so it starts out behind c1.
  c2->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &c2->transform());
  // Re-parenting to the root keeps the world position when asked.
  c1->transform().SetParent(nullptr, true);
  EXPECT_EQ(c1->transform().position(), Vec2(120, 50));
  EXPECT_EQ(parent->transform().childCount(), 1);
  // Deactivating a parent hides its children from Find.
  parent->SetActive(false);
  EXPECT_EQ(GameObject::Find("c2"), nullptr);
}

// ----------------------------------------------------------------- routines

class Host : public Component {};

// Logs a word after each kind of wait, so the length of the log tells how far the routine has
// come. The log must outlive the routine, which keeps only the pointer.
Routine Steps(std::vector<std::string>* log) {
  log->push_back("begin");
  co_await NextFrame();
  log->push_back("frame");
  co_await WaitSeconds(0.25f);
  log->push_back("seconds");
  co_await EndOfFrame();
  log->push_back("end-of-frame");
}

TEST_F(WorldTest, RoutinesWaitFramesSecondsAndEndOfFrame) {
  app->Boot("A");
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> log;
  auto h = host->StartRoutine(Steps(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));  // runs at once up to its first wait
  // Ends the NextFrame wait; the 0.25 s are counted from the frames after this one.
  Frame(0.1f);
  EXPECT_EQ(log.size(), 2u);
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_EQ(log.size(), 2u);  // 0.2 s of the 0.25 s passed
  Frame(0.1f);
  // The fourth frame brings the wait to 0.3 s. The end of that same frame then resumes the routine
  // once more, so two entries arrive together.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "seconds", "end-of-frame"}));
  EXPECT_TRUE(h.finished());
}

// Never finishes by itself. The count is 1 as soon as it is started and grows by one each frame
// while it runs.
Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame();
  }
}

TEST_F(WorldTest, ScaledWaitsFreezeAtTimeScaleZeroButRealtimeWaitsDoNot) {
  app->Boot("A");
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  bool scaled = false, real = false;
  host->Invoke([&] { scaled = true; }, 0.1f);
  // The flag is passed as a parameter, not captured: parameters are copied into the coroutine,
  // while captures would live in the lambda, a temporary that is gone before the wait ends.
  host->StartRoutine([](bool* flag) -> Routine {
    co_await WaitSecondsRealtime(0.1f);
    *flag = true;
  }(&real));
  app->SetTimeScale(0);
  // 0.25 s of unscaled time, past both delays of 0.1 s. The scaled clock does not move at all.
  for (int i = 0; i < 5; ++i) Frame(0.05f);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  app->SetTimeScale(1);
  for (int i = 0; i < 3; ++i) Frame(0.05f);
  EXPECT_TRUE(scaled);
}

TEST_F(WorldTest, RoutinesStopWithTheirHostOrOnRequest) {
  app->Boot("A");
  auto* obj = GameObject::Create("host");
  auto* host = obj->AddComponent<Host>();
  int a = 0, b = 0;
  auto ha = host->StartRoutine(Forever(&a));
  auto hb = host->StartRoutine(Forever(&b));
  Frame();
  // One tick from StartRoutine and one from the frame.
  EXPECT_EQ(a, 2);
  host->StopRoutine(ha);
  Frame();
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  GameObject::Destroy(obj);
  Frame();
  Frame();
  // b gets no tick even in the first frame after Destroy, as its host is already marked for
  // removal.
  EXPECT_EQ(b, 3);
  // The handle can still be asked after the host is gone, and a stopped routine counts as
  // finished.
  EXPECT_TRUE(hb.finished());
  EXPECT_EQ(app->world().routineCount(), 0u);

  // Deactivating the host stops its routines too; a new one cannot start on it.
  auto* obj2 = GameObject::Create("host2");
  auto* host2 = obj2->AddComponent<Host>();
  int c = 0;
  host2->StartRoutine(Forever(&c));
  obj2->SetActive(false);
  Frame();
  // Only the tick from StartRoutine; the host was inactive before the first frame.
  EXPECT_EQ(c, 1);
  LogCapture log;
  // The refused routine does not even run up to its first wait, so c stays at 1.
  EXPECT_TRUE(host2->StartRoutine(Forever(&c)).finished());
  EXPECT_EQ(c, 1);
}

TEST_F(WorldTest, AsyncSceneLoadHoldsActivationUntilAllowed) {
  app->Boot("A");
  auto op = SceneManager::LoadSceneAsync("B");
  ASSERT_TRUE(op);
  // Set before the first frame, or the load could activate B before the test looks.
  op->allowSceneActivation = false;
  bool completed = false;
  op->OnCompleted([&] { completed = true; });
  for (int i = 0; i < 3; ++i) Frame();
  // Progress stops at 0.9 while activation is held back, however many frames pass.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");

  // A routine can wait for the load.
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  // Loading A destroys the objects of the current scene. Without this the host would go too, and
  // its routine would stop before it could set seen.
  GameObject::DontDestroyOnLoad(host->gameObject());
  bool seen = false;
  // The pointer is a parameter for the same reason as above: the lambda is gone by the time the
  // routine resumes.
  host->StartRoutine([](bool* s) -> Routine {
    auto load = SceneManager::LoadSceneAsync("A");
    co_await WaitFor(load);
    *s = SceneManager::ActiveSceneName() == "A";
  }(&seen));
  Frame();
  Frame();
  EXPECT_TRUE(seen);
}

}  // namespace
