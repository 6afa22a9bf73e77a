// Ordering, identity and removal during dispatch, for the bus and the model base alike.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "framework/core/model_base.h"

namespace game {
namespace {

// CHANGED is 0 on purpose: OtherModelEvent::FIRST further down has the same number, and the two
// must still be different keys.
enum class ProbeEvent { CHANGED = 0, OTHER = 1 };

class ProbeModel : public ModelBase {};

// Uniform access to the two tables so every ordering case runs against both.
struct BusTable {
  // The bus is static, so each test that runs on BusTable uses this one key, and a listener left
  // on it would be called in later tests.
  static constexpr MsgType kKey = MsgType::LB_GAME_INFO_UPDATE;
  template <class C, class M>
  void Add(C* o, M m) { Message::AddListener(kKey, o, m); }
  template <class C, class M>
  void Remove(C* o, M m) { Message::RemoveListener(kKey, o, m); }
  // With the default empty owner a lambda is tied to no object, so the tests keep the returned
  // token to remove it again.
  template <class F>
  ListenerToken AddFn(F&& f, OwnerKey owner = {}) { return Message::AddListener(kKey, std::forward<F>(f), owner); }
  void RemoveToken(ListenerToken t) { Message::RemoveListener(kKey, t); }
  void Send(const std::any& a = {}) { Message::Send(kKey, a); }
  bool Has() const { return Message::HasListeners(kKey); }
  size_t Count() const { return Message::ListenerCount(kKey); }
};

// Holds a model of its own, so its listeners vanish with the fixture, whereas those on the bus
// stay until they are removed.
struct ModelTable {
  ProbeModel model;
  template <class C, class M>
  void Add(C* o, M m) { model.AddListener(ProbeEvent::CHANGED, o, m); }
  template <class C, class M>
  void Remove(C* o, M m) { model.RemoveListener(ProbeEvent::CHANGED, o, m); }
  template <class F>
  ListenerToken AddFn(F&& f, OwnerKey owner = {}) { return model.AddListener(ProbeEvent::CHANGED, std::forward<F>(f), owner); }
  void RemoveToken(ListenerToken t) { model.RemoveListener(ProbeEvent::CHANGED, t); }
  void Send(const std::any& a = {}) { model.SendEvent(ProbeEvent::CHANGED, a); }
  bool Has() const { return model.HasListeners(ProbeEvent::CHANGED); }
  size_t Count() const { return model.ListenerCount(ProbeEvent::CHANGED); }
};

// Names in the order the listeners ran, which is what the ordering tests compare. SetUp clears it
// for the typed tests; the plain tests that use it clear it themselves.
std::vector<std::string> g_calls;

// Writes its name when called. The variant without an argument adds a pair of brackets, so one
// object registered with both methods can be told apart in the record.
struct Listener {
  std::string name;
  explicit Listener(std::string n) : name(std::move(n)) {}
  void On(const std::any&) { g_calls.push_back(name); }
  void OnNoArg() { g_calls.push_back(name + "()"); }
};

template <class T>
class ListenerTableTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  // The listeners are members and die with the fixture, so the static bus must not keep their
  // addresses. Each removal has to tolerate listeners that were never added, since most tests use
  // only some of them. RemoveOwner acts on the bus alone; the two calls through t serve both
  // tables.
  void TearDown() override {
    for (auto* l : {&a, &b, &c}) {
      Message::RemoveOwner(l);
      t.Remove(l, &Listener::On);
      t.Remove(l, &Listener::OnNoArg);
    }
    // Some tokens were already removed by the test itself, so removing a token twice must do
    // nothing.
    for (auto tok : tokens) t.RemoveToken(tok);
    EXPECT_FALSE(t.Has()) << "a test left a listener behind";
  }
  T t;
  Listener a{"A"}, b{"B"}, c{"C"};
  std::vector<ListenerToken> tokens;
};

using Tables = ::testing::Types<BusTable, ModelTable>;
// Each TYPED_TEST below runs once per table type. The fixture is a dependent base class there,
// which is why its members need this-> in front.
TYPED_TEST_SUITE(ListenerTableTest, Tables);

TYPED_TEST(ListenerTableTest, SameListenerAddedTwiceIsCalledOnce) {
  this->t.Add(&this->a, &Listener::On);
  this->t.Add(&this->a, &Listener::On);
  EXPECT_EQ(this->t.Count(), 1u);
  this->t.Send();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A"}));
}

// Adding a known object and method drops the old entry and appends a new one: A, B, A leaves B, A.
// Keeping the old place would give A, B.
TYPED_TEST(ListenerTableTest, ReAddingMovesAListenerToTheEnd) {
  this->t.Add(&this->a, &Listener::On);
  this->t.Add(&this->b, &Listener::On);
  this->t.Add(&this->a, &Listener::On);
  this->t.Send();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B", "A"}));
}

TYPED_TEST(ListenerTableTest, IdentityIsObjectAndMethod) {
  // Same method on two objects, and two methods on one object, are different listeners.
  this->t.Add(&this->a, &Listener::On);
  this->t.Add(&this->b, &Listener::On);
  this->t.Add(&this->a, &Listener::OnNoArg);
  this->t.Send();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B", "A()"}));
  // Only the pair of A and On goes. A's other method stays registered and keeps its place behind
  // B.
  this->t.Remove(&this->a, &Listener::On);
  g_calls.clear();
  this->t.Send();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B", "A()"}));
}

TYPED_TEST(ListenerTableTest, ListenerRemovingItselfIsCalledOnce) {
  // Lives on the stack and is unknown to TearDown, so it has to be off the table before the test
  // ends, which its own removal sees to.
  struct SelfRemover {
    TypeParam* table;
    int calls = 0;
    void On() {
      ++calls;
      table->Remove(this, &SelfRemover::On);
    }
  } self{&this->t};
  this->t.Add(&self, &SelfRemover::On);
  this->t.Add(&this->b, &Listener::On);
  this->t.Send();
  this->t.Send();
  EXPECT_EQ(self.calls, 1);
  // B is reached in both sends: an entry that disappears during the dispatch must not make the
  // loop skip the one after it.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B", "B"}));
}

TYPED_TEST(ListenerTableTest, ListenerRemovedByAnEarlierOneIsNotCalled) {
  // B's owner goes away while A runs: B must not be called from the snapshot.
  auto doomed = std::make_unique<Listener>("B");
  // Kept because the table is searched by address. It dangles once doomed is reset and must not be
  // followed after that.
  Listener* raw = doomed.get();
  // Added first, so it runs while B is still waiting for its turn. It takes B off the table before
  // destroying it; a later call to B would use freed memory. C then shows that the send goes on
  // past the dropped entry.
  this->tokens.push_back(this->t.AddFn([&] {
    g_calls.push_back("killer");
    this->t.Remove(raw, &Listener::On);
    doomed.reset();
  }));
  this->t.Add(raw, &Listener::On);
  this->t.Add(&this->c, &Listener::On);
  this->t.Send();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"killer", "C"}));
}

TYPED_TEST(ListenerTableTest, ListenerAddedDuringASendWaitsForTheNextOne) {
  bool added = false;
  this->tokens.push_back(this->t.AddFn([&] {
    g_calls.push_back("adder");
    // Without the flag the second send would register A again in the middle of the dispatch,
    // replacing the entry that is waiting for its turn.
    if (!added) this->t.Add(&this->a, &Listener::On);
    added = true;
  }));
  this->t.Send();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder"}));
  g_calls.clear();
  this->t.Send();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder", "A"}));
}

TYPED_TEST(ListenerTableTest, KeyDisappearsWithItsLastListener) {
  this->t.Add(&this->a, &Listener::On);
  this->t.Add(&this->b, &Listener::On);
  this->t.Remove(&this->a, &Listener::On);
  EXPECT_TRUE(this->t.Has());
  this->t.Remove(&this->b, &Listener::On);
  EXPECT_FALSE(this->t.Has());
  this->t.Remove(&this->b, &Listener::On);  // not registered: nothing happens
  this->t.Send();
  EXPECT_TRUE(g_calls.empty());
}

// The same lambda added twice makes two entries and is called twice, while an object and method
// added twice make one. The token is the only thing that tells the two entries apart.
TYPED_TEST(ListenerTableTest, LambdasAreKeptApartByTheirTokens) {
  auto fn = [] { g_calls.push_back("fn"); };
  ListenerToken t1 = this->t.AddFn(fn);
  ListenerToken t2 = this->t.AddFn(fn);
  // Stored before the checks so that TearDown cleans up even if one of them fails.
  this->tokens = {t1, t2};
  EXPECT_NE(t1, t2);
  this->t.Send();
  EXPECT_EQ(g_calls.size(), 2u);
  this->t.RemoveToken(t1);
  g_calls.clear();
  this->t.Send();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fn"}));
}

TYPED_TEST(ListenerTableTest, ArgumentReachesEveryListener) {
  std::vector<int> seen;
  this->tokens.push_back(this->t.AddFn([&](const std::any& p) { seen.push_back(AnyArg<int>(p, -1)); }));
  this->tokens.push_back(this->t.AddFn([&](const std::any& p) { seen.push_back(AnyArg<int>(p, -1) * 10); }));
  this->t.Send(std::any(7));
  // Sends an empty std::any, so AnyArg returns its fallback of -1, and the second listener turns
  // that into -10.
  this->t.Send();
  EXPECT_EQ(seen, (std::vector<int>{7, 70, -1, -10}));
}

// A runs, the second listener throws and B is never reached. The exception passes through Send to
// the caller, and the three entries stay registered.
TYPED_TEST(ListenerTableTest, ExceptionStopsTheSendAndReachesTheSender) {
  this->t.Add(&this->a, &Listener::On);
  this->tokens.push_back(this->t.AddFn([] { throw std::runtime_error("boom"); }));
  this->t.Add(&this->b, &Listener::On);
  EXPECT_THROW(this->t.Send(), std::runtime_error);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A"}));
  EXPECT_EQ(this->t.Count(), 3u);  // the table is unharmed
}

// ---- bus only

struct PauseWatcher {
  std::vector<bool> paused;
  std::vector<int> progress;
  void OnPause(const std::any& p) { paused.push_back(AnyArg<bool>(p)); }
  // Falls back to -1 so that an argument of the wrong type cannot be taken for a real progress of
  // 0.
  void OnProgress(const std::any& p) { progress.push_back(AnyArg<int>(p, -1)); }
};

TEST(MessageTest, MessagesCarryTheirTypedArguments) {
  PauseWatcher w;
  Message::AddListener(MsgType::APPLICATION_PAUSE, &w, &PauseWatcher::OnPause);
  Message::AddListener(MsgType::LB_SCENE_PROGRESS, &w, &PauseWatcher::OnProgress);
  std::string text;
  ListenerToken tok = Message::AddListener(MsgType::SHOW_GM_LOG, [&](const std::any& p) {
    text = AnyArg<std::string>(p, "<none>");
  });
  Message::Send(MsgType::APPLICATION_PAUSE, true);
  Message::Send(MsgType::APPLICATION_PAUSE, false);
  Message::Send(MsgType::LB_SCENE_PROGRESS, 42);
  Message::Send(MsgType::LB_SCENE_PROGRESS, 0);  // an int, not a null text
  Message::Send(MsgType::SHOW_GM_LOG, "Sudoku ResetCount:3");  // a literal arrives as std::string
  EXPECT_EQ(w.paused, (std::vector<bool>{true, false}));
  EXPECT_EQ(w.progress, (std::vector<int>{42, 0}));
  EXPECT_EQ(text, "Sudoku ResetCount:3");
  // Counts the entries removed over two keys. The lambda was added without an owner and is not
  // among them, so it needs its token; it refers to the local text and must be gone before that
  // ends.
  EXPECT_EQ(Message::RemoveOwner(&w), 2);
  Message::RemoveListener(MsgType::SHOW_GM_LOG, tok);
  EXPECT_FALSE(Message::HasListeners(MsgType::APPLICATION_PAUSE));
  EXPECT_FALSE(Message::HasListeners(MsgType::SHOW_GM_LOG));
}

TEST(MessageTest, SendingAKeyWithoutListenersDoesNothing) {
  // The bus is shared with the other tests, so first make sure that nobody holds this key. The
  // last check then shows that a send does not create an entry for it.
  ASSERT_FALSE(Message::HasListeners(MsgType::RESET_SUPERSHARE));
  Message::Send(MsgType::RESET_SUPERSHARE, 5);
  EXPECT_FALSE(Message::HasListeners(MsgType::RESET_SUPERSHARE));
}

// An owner with two bases: the base subobject sits at another address than the window.
struct OtherBase {
  // As the first base with data of its own, this pushes WindowLike away from the start of
  // GameWindowLike.
  virtual ~OtherBase() = default;
  int pad = 0;
};
struct WindowLike {
  virtual ~WindowLike() = default;
  // Here this points to the WindowLike part, while the listeners were added with a pointer to the
  // whole window. The virtual destructor makes the class polymorphic, so the address of the
  // complete object can be found from the base pointer.
  void DisposeListeners() { Message::RemoveOwner(this); }
};
struct GameWindowLike : OtherBase, WindowLike {
  int backs = 0;
  void OnBack() { ++backs; }
};

TEST(MessageTest, OwnerRemovalThroughABasePointerFindsTheWindowsListeners) {
  GameWindowLike win;
  // Guards the premise: if both addresses were equal, the test would pass even with a plain
  // comparison of pointers.
  ASSERT_NE(static_cast<const void*>(static_cast<WindowLike*>(&win)), static_cast<const void*>(&win));
  Message::AddListener(MsgType::BACK_MENU_CLICK, &win, &GameWindowLike::OnBack);
  ListenerToken tok = Message::AddListener(MsgType::FREE_USE_TIP, [&] { ++win.backs; }, &win);
  static_cast<WindowLike&>(win).DisposeListeners();
  Message::Send(MsgType::BACK_MENU_CLICK);
  Message::Send(MsgType::FREE_USE_TIP);
  // The lambda was added with the window as its owner, so it goes together with the method
  // listener.
  EXPECT_EQ(win.backs, 0);
  EXPECT_FALSE(Message::HasListeners(MsgType::BACK_MENU_CLICK));
  Message::RemoveListener(MsgType::FREE_USE_TIP, tok);  // already gone: nothing happens
}

// ---- model only

enum class OtherModelEvent { FIRST = 0 };

// Both events have the number 0. A key made of the number alone would call both listeners on the
// first send.
TEST(ModelBaseTest, EventsOfDifferentEnumerationsWithTheSameNumberAreDifferentKeys) {
  ProbeModel m;
  int changed = 0, other = 0;
  m.AddListener(ProbeEvent::CHANGED, [&] { ++changed; });
  m.AddListener(OtherModelEvent::FIRST, [&] { ++other; });
  m.SendEvent(ProbeEvent::CHANGED);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(other, 0);
  m.SendEvent(OtherModelEvent::FIRST);
  EXPECT_EQ(other, 1);
}

TEST(ModelBaseTest, EachModelHasItsOwnTable) {
  ProbeModel m1, m2;
  Listener l("L");
  g_calls.clear();
  m1.AddListener(ProbeEvent::CHANGED, &l, &Listener::On);
  m2.SendEvent(ProbeEvent::CHANGED);
  EXPECT_TRUE(g_calls.empty());
  m1.SendEvent(ProbeEvent::CHANGED);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST(ModelBaseTest, DisposeDuringASendStopsTheRemainingListeners) {
  ProbeModel m;
  Listener a("A"), b("B");
  g_calls.clear();
  m.AddListener(ProbeEvent::CHANGED, &a, &Listener::On);
  // Runs between A and B. Dispose empties the whole table, so B is dropped from the send in
  // progress and also from OTHER, which was not being sent.
  m.AddListener(ProbeEvent::CHANGED, [&] { m.Dispose(); });
  m.AddListener(ProbeEvent::CHANGED, &b, &Listener::On);
  m.AddListener(ProbeEvent::OTHER, &b, &Listener::On);
  m.SendEvent(ProbeEvent::CHANGED);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A"}));
  EXPECT_FALSE(m.HasListeners(ProbeEvent::CHANGED));
  EXPECT_FALSE(m.HasListeners(ProbeEvent::OTHER));
}

TEST(ModelBaseTest, AModelDestroyedByItsListenerEndsTheSendSafely) {
  auto m = std::make_unique<ProbeModel>();
  Listener b("B");
  g_calls.clear();
  // The model goes away inside its own SendEvent, so nothing after this callback may touch its
  // members. B is still waiting and must not be called.
  m->AddListener(ProbeEvent::CHANGED, [&] { m.reset(); });
  m->AddListener(ProbeEvent::CHANGED, &b, &Listener::On);
  m->SendEvent(ProbeEvent::CHANGED);
  EXPECT_EQ(m, nullptr);
  EXPECT_TRUE(g_calls.empty());
}

TEST(ModelBaseTest, RemoveOwnerDropsOnlyThatOwnersListeners) {
  ProbeModel m;
  Listener a("A"), b("B");
  g_calls.clear();
  m.AddListener(ProbeEvent::CHANGED, &a, &Listener::On);
  m.AddListener(ProbeEvent::OTHER, &a, &Listener::OnNoArg);
  m.AddListener(ProbeEvent::CHANGED, [] { g_calls.push_back("A-lambda"); }, &a);
  m.AddListener(ProbeEvent::CHANGED, &b, &Listener::On);
  // Three entries over two events: both methods of A and the lambda that names A as its owner.
  // OTHER loses its last listener and its key with it, while CHANGED keeps B.
  EXPECT_EQ(m.RemoveOwner(&a), 3);
  m.SendEvent(ProbeEvent::CHANGED);
  m.SendEvent(ProbeEvent::OTHER);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"B"}));
  EXPECT_FALSE(m.HasListeners(ProbeEvent::OTHER));
}

}  // namespace
}  // namespace game
