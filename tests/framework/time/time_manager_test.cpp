/*
 * Exercises the timers of TimeManager by feeding frame times to Update by hand and recording which
 * callbacks fire, in what order and how often. The manager's state is static, so the fixture
 * clears it around each test. Beyond plain timing, the tests fix what happens when callbacks add,
 * remove or throw during a tick, and how timers are matched by id, method or owner. The last test
 * lets an application drive the manager through its own frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/time/time_manager.h"
#include "platform/core/log.h"
#include "platform/testing/driver.h"

namespace game {
namespace {

// The loop form takes a bool; a repeat count there does not compile.
struct Owner {
  void Tick() {}
};
// Asks at compile time whether Add can be called with a T in the place of the loop flag. An int
// converts to bool silently, so without a restriction in Add a repeat count of 3 would turn into
// an endless loop.
template <class T>
concept LoopFormAccepts = requires(T arg, TimeManager::Callback cb) { TimeManager::Add(1.0f, cb, arg); };
template <class T>
concept MemberLoopFormAccepts = requires(T arg, Owner* o) { TimeManager::Add(1.0f, o, &Owner::Tick, arg); };
// A broken rule stops the build here, before any test runs.
static_assert(LoopFormAccepts<bool>);
static_assert(!LoopFormAccepts<int>);
static_assert(!LoopFormAccepts<unsigned>);
static_assert(MemberLoopFormAccepts<bool>);
static_assert(!MemberLoopFormAccepts<int>);

class TimeManagerTest : public ::testing::Test {
 protected:
  // Cleared before and after: a timer left over from another test would hold pointers to locals
  // that no longer exist.
  void SetUp() override { TimeManager::ClearInvoke(); }
  void TearDown() override { TimeManager::ClearInvoke(); }
  std::vector<std::string> calls;
  // The callback copies the name but refers to the fixture through this, so it must not outlive
  // the test.
  TimeManager::Callback Record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
};

// ---- frame sequences

enum class Form { Once, Loop, Repeat };
struct Sequence {
  const char* what;
  float interval;
  Form form;
  // Zero and negative counts mean without end.
  int repeatCount;  // Repeat only
  std::vector<float> frames;
  std::vector<int> firesAfterFrame;  // cumulative firing count after each frame
  bool aliveAtEnd;
};

class TimerSequenceTest : public TimeManagerTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(TimerSequenceTest, FiresOnTheExpectedFrames) {
  const Sequence& s = GetParam();
  int fired = 0;
  auto cb = [&] { ++fired; };
  // The owner is just an address for the timers to carry; none of these cases removes by it.
  Owner o;
  TimerId id = s.form == Form::Once     ? TimeManager::Add(s.interval, cb, false, &o)
               : s.form == Form::Loop   ? TimeManager::Add(s.interval, cb, true, &o)
                                        : TimeManager::AddRepeat(s.interval, cb, s.repeatCount, &o);
  // An id of 0 would mean that no timer was made.
  ASSERT_NE(id, 0u);
  std::vector<int> seen;
  for (float dt : s.frames) {
    TimeManager::Update(dt);
    seen.push_back(fired);
  }
  EXPECT_EQ(seen, s.firesAfterFrame) << s.what;
  EXPECT_EQ(TimeManager::Exists(id), s.aliveAtEnd) << s.what;
}

// In the clamped loop, the 2.0 s frame fires once and leaves at most one interval, 0.5 s. The next
// frame makes 0.51 and fires again, leaving 0.01, so the third frame has 0.02 and does not fire.
// Without the clamp the 1.5 s left over would fire in the third frame too. In the last case five
// repeats have used up two after two long frames, so the timer is still alive.
INSTANTIATE_TEST_SUITE_P(
    Frames, TimerSequenceTest,
    ::testing::Values(
        Sequence{"one-shot of 1.0 s in frames of 0.4 s fires in the third", 1.0f, Form::Once, 0,
                 {0.4f, 0.4f, 0.4f, 0.4f}, {0, 0, 1, 1}, false},
        Sequence{"loop of 0.5 s after a 2.0 s frame is clamped and fires again next frame", 0.5f, Form::Loop, 0,
                 {2.0f, 0.01f, 0.01f}, {1, 2, 2}, true},
        Sequence{"three repeats then gone", 0.5f, Form::Repeat, 3, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {1, 2, 3, 3, 3},
                 false},
        Sequence{"a frame time of 0 changes nothing", 0.25f, Form::Once, 0, {0.0f, 0.0f, 0.25f}, {0, 0, 1}, false},
        Sequence{"a negative repeat count runs for ever", 0.25f, Form::Repeat, -2, {0.25f, 0.25f, 0.25f},
                 {1, 2, 3}, true},
        Sequence{"a repeat count of 0 runs for ever", 0.25f, Form::Repeat, 0, {0.25f, 0.25f, 0.25f}, {1, 2, 3},
                 true},
        Sequence{"at most once per frame however long the frame", 0.1f, Form::Repeat, 5, {1.0f, 1.0f}, {1, 2},
                 true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// All three are due in the same frame, yet A runs first although its time is the longest: the
// order of adding counts, not the due time. The fourth timer is not due and accounts for the
// remaining count of 1.
TEST_F(TimeManagerTest, DueCallbacksRunInTheOrderTimersWereAdded) {
  TimeManager::Add(0.3f, Record("A"), false);
  TimeManager::Add(0.1f, Record("B"), false);
  TimeManager::Add(0.2f, Record("C"), false);
  TimeManager::Add(0.9f, Record("late"), false);
  TimeManager::Update(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(TimeManager::Count(), 1u);
}

TEST_F(TimeManagerTest, PlayingTimeSumsTheFrameTimes) {
  // Measured as a difference, since the total may already hold time from earlier tests in the same
  // process.
  float before = TimeManager::GetPlayingTime();
  TimeManager::Update(0.25f);
  TimeManager::Update(0.0f);
  TimeManager::Update(0.5f);
  EXPECT_FLOAT_EQ(TimeManager::GetPlayingTime() - before, 0.75f);
}

TEST_F(TimeManagerTest, IdsAreNeverReused) {
  TimerId a = TimeManager::Add(1.0f, [] {}, false);
  TimeManager::Remove(a);
  TimerId b = TimeManager::Add(1.0f, [] {}, false);
  // Ids grow even after a removal, so an old id kept by a caller cannot hit a newer timer.
  EXPECT_GT(b, a);
  EXPECT_FALSE(TimeManager::Exists(a));
}

// ---- removal during a tick

enum class RemoveBy { Id, Owner, Method, Clear };

// Combines four ways of removal with one-shot and loop victims, eight cases in all.
class RemovalInTickTest : public TimeManagerTest, public ::testing::WithParamInterface<std::tuple<RemoveBy, bool>> {};

// Writes through a plain pointer to the fixture's list; a call after the object is freed would
// touch dead memory.
struct Victim {
  std::vector<std::string>* calls;
  void OnTimer() { calls->push_back("victim"); }
};

TEST_P(RemovalInTickTest, TimerRemovedByAnEarlierCallbackOfTheSameTickDoesNotFire) {
  auto [by, loop] = GetParam();
  auto victim = std::make_unique<Victim>(Victim{&calls});
  // Declared before the first timer because its callback refers to it. The real id is filled in
  // further down, before the tick that reads it.
  TimerId victimId = 0;
  TimeManager::Add(0.1f, [&] {
    calls.push_back("first");
    switch (by) {
      case RemoveBy::Id: TimeManager::Remove(victimId); break;
      case RemoveBy::Owner: TimeManager::Remove(victim.get()); break;
      case RemoveBy::Method: TimeManager::Remove(victim.get(), &Victim::OnTimer, true); break;
      case RemoveBy::Clear: TimeManager::ClearInvoke(); break;
    }
    victim.reset();  // the owner is gone: its callback must not run
  }, false);
  victimId = TimeManager::Add(0.1f, victim.get(), &Victim::OnTimer, loop);
  // Both timers are due in this one tick, and the remover was added first, so it runs while the
  // victim is already due but has not been called.
  TimeManager::Update(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(TimeManager::Exists(victimId));
  // A second tick shows that a looping victim was not scheduled again.
  TimeManager::Update(0.2f);
  EXPECT_EQ(calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovalInTickTest,
                         ::testing::Combine(::testing::Values(RemoveBy::Id, RemoveBy::Owner, RemoveBy::Method,
                                                              RemoveBy::Clear),
                                            ::testing::Bool()));

TEST_F(TimeManagerTest, ALoopRemovingItselfStops) {
  TimerId id = 0;
  int fired = 0;
  // The callback reads id by reference, which works because the assignment is finished before the
  // first Update.
  id = TimeManager::Add(0.1f, [&] {
    ++fired;
    TimeManager::Remove(id);
  }, true);
  TimeManager::Update(0.1f);
  TimeManager::Update(0.1f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(TimeManager::Count(), 0u);
}

TEST_F(TimeManagerTest, TimerAddedDuringATickIsFirstCountedInTheNext) {
  // The new timer must not be charged with the frame in which it was made. After 0.1 s it has
  // counted nothing, then 0.05 + 0.05 = 0.1 brings it to its time in the third update.
  TimeManager::Add(0.1f, [&] {
    calls.push_back("outer");
    TimeManager::Add(0.1f, Record("inner"), false);
  }, false);
  TimeManager::Update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
  TimeManager::Update(0.05f);
  EXPECT_EQ(calls.size(), 1u);
  TimeManager::Update(0.05f);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

// The call waits for a tick even though it has no delay of its own, and the timer is gone after
// that one firing.
TEST_F(TimeManagerTest, CallLaterFiresOnTheNextTick) {
  TimeManager::CallLater(Record("later"));
  EXPECT_TRUE(calls.empty());
  TimeManager::Update(1.0f / 45.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
  EXPECT_EQ(TimeManager::Count(), 0u);
}

// The exception leaves Update and the callbacks behind it in that tick are skipped. The one-shot
// is already off the books and is lost, while the loop stays and fires at its next interval; the
// missed firing is not made up, so it is recorded once.
TEST_F(TimeManagerTest, AThrowingCallbackStopsTheTickButTheBookkeepingStands) {
  TimeManager::Add(0.1f, [] { throw std::runtime_error("boom"); }, false);
  TimerId second = TimeManager::Add(0.1f, Record("skipped one-shot"), false);
  TimerId loop = TimeManager::Add(0.1f, Record("loop"), true);
  EXPECT_THROW(TimeManager::Update(0.1f), std::runtime_error);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(TimeManager::Exists(second));  // it had fired its last time
  EXPECT_TRUE(TimeManager::Exists(loop));
  TimeManager::Update(0.1f);  // the manager still ticks
  EXPECT_EQ(calls, (std::vector<std::string>{"loop"}));
}

TEST_F(TimeManagerTest, UpdateFromACallbackIsRefused) {
  platform::LogCapture log;
  int inner = 0;
  // Had the nested call been accepted, the second timer would stand at 0.1 + 0.1 = 0.2 s, past its
  // 0.15, and would have fired. It stays at 0.1, and a warning is logged.
  TimeManager::Add(0.1f, [] { TimeManager::Update(0.1f); }, false);
  TimeManager::Add(0.15f, [&] { ++inner; }, false);
  TimeManager::Update(0.1f);
  EXPECT_EQ(inner, 0);
  EXPECT_TRUE(log.Contains("@TimeManager", platform::LogLevel::Warning));
}

// ---- removal by callback and by owner

struct Blinker {
  int ticks = 0;
  void OnBlink() { ++ticks; }
  void OnOther() {}
};

// With false as the last argument one timer is removed, the newest match, but the result is the
// number of matches found. Two timers match, so it returns 2 while the first still exists and
// fires.
TEST_F(TimeManagerTest, RemoveByCallbackOneRemovesTheLastAddedAndCountsAll) {
  Blinker b;
  TimerId first = TimeManager::Add(0.1f, &b, &Blinker::OnBlink, false);
  TimerId second = TimeManager::Add(0.1f, &b, &Blinker::OnBlink, false);
  EXPECT_EQ(TimeManager::Remove(&b, &Blinker::OnBlink, false), 2);
  EXPECT_TRUE(TimeManager::Exists(first));
  EXPECT_FALSE(TimeManager::Exists(second));
  TimeManager::Update(0.1f);
  EXPECT_EQ(b.ticks, 1);
}

// A match needs both the same object and the same method. The two blink timers of b1 go, while the
// same method on b2 and another method on b1 remain, which gives the count of 2.
TEST_F(TimeManagerTest, RemoveByCallbackMatchesObjectAndMethod) {
  Blinker b1, b2;
  TimeManager::Add(0.1f, &b1, &Blinker::OnBlink, true);
  TimeManager::Add(0.1f, &b1, &Blinker::OnBlink, true);
  TimeManager::Add(0.1f, &b2, &Blinker::OnBlink, true);
  TimeManager::Add(0.1f, &b1, &Blinker::OnOther, true);
  EXPECT_EQ(TimeManager::Remove(&b1, &Blinker::OnBlink, true), 2);
  EXPECT_EQ(TimeManager::Remove(&b1, &Blinker::OnBlink, true), 0);
  EXPECT_EQ(TimeManager::Count(), 2u);
  TimeManager::Update(0.1f);
  EXPECT_EQ(b1.ticks, 0);
  EXPECT_EQ(b2.ticks, 1);
}

struct PanelBase {
  virtual ~PanelBase() = default;
  // Here this is a PanelBase pointer, while the timers were added with a Panel pointer.
  void DisposeTimers() { TimeManager::Remove(this); }
};
// Having virtual functions and data, it takes up the front of Panel and pushes PanelBase to a
// later address.
struct Extra {
  virtual ~Extra() = default;
  int pad = 0;
};
// The order of the bases matters: with PanelBase first, both pointers could be equal and the owner
// test would prove nothing.
struct Panel : Extra, PanelBase {
  int ticks = 0;
  void OnTick() { ++ticks; }
};

TEST_F(TimeManagerTest, RemoveByOwnerTakesEveryTimerOfThatOwnerOnly) {
  // The owner is attached in three ways: through the member form, as an extra argument to Add and
  // as one to AddRepeat.
  Panel p;
  Blinker other;
  TimeManager::Add(0.1f, &p, &Panel::OnTick, true);
  TimeManager::Add(0.1f, [&] { ++p.ticks; }, true, &p);
  TimeManager::AddRepeat(0.1f, [&] { ++p.ticks; }, 3, &p);
  TimeManager::Add(0.1f, &other, &Blinker::OnBlink, true);
  TimeManager::Add(0.1f, [] {}, true);  // no owner

  // Null does not stand for timers without an owner, so the ownerless one above is not taken.
  EXPECT_EQ(TimeManager::Remove(nullptr), 0);
  // Comparing the bare addresses would find nothing here; the owner must be recognised as the same
  // whole object.
  static_cast<PanelBase&>(p).DisposeTimers();  // through a base at another address
  EXPECT_EQ(TimeManager::Count(), 2u);
  TimeManager::Update(0.1f);
  EXPECT_EQ(p.ticks, 0);
  EXPECT_EQ(other.ticks, 1);
}

TEST_F(TimeManagerTest, RemovingWhatDoesNotExistDoesNothing) {
  Blinker b;
  TimeManager::Add(0.1f, Record("kept"), false);
  // Removal by id reports a bool, the other two forms a count, and neither logs a failure as an
  // exception. The timer that was kept still fires.
  EXPECT_FALSE(TimeManager::Remove(TimerId{12345678}));
  EXPECT_EQ(TimeManager::Remove(&b), 0);
  EXPECT_EQ(TimeManager::Remove(&b, &Blinker::OnBlink, true), 0);
  TimeManager::Update(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

// ---- driven by the application's frames

TEST_F(TimeManagerTest, InstalledTimersFollowTheApplicationsScaledFrames) {
  platform::HeadlessDriver::Options opt;
  opt.frameTime = 0.25f;
  auto driver = platform::HeadlessDriver::Create(opt);
  ASSERT_TRUE(driver);
  driver->RegisterScene({"Empty", [] {}, {}});
  ASSERT_TRUE(driver->Boot("Empty"));
  // From here the application's frames call the manager, so the test no longer calls Update
  // itself. The token is needed to take it out again.
  uint64_t token = TimeManager::Install(driver->app());

  int fired = 0;
  TimeManager::Add(0.5f, [&] { ++fired; }, true);
  // Four frames of 0.25 s make 1.0 s, so the 0.5 s loop fires twice.
  driver->Step(4);  // 1.0 s
  EXPECT_EQ(fired, 2);

  driver->app().SetTimeScale(0);  // game time stands still
  driver->Step(4);
  EXPECT_EQ(fired, 2);

  driver->app().SetTimeScale(1);
  driver->app().SetPaused(true);  // in the background no frame advances
  driver->Step(4);
  EXPECT_EQ(fired, 2);
  driver->app().SetPaused(false);
  // Two frames add the 0.5 s for one more firing. Had any stopped or paused time been counted, the
  // number would already have moved in the checks above.
  driver->Step(2);
  EXPECT_EQ(fired, 3);

  // Once taken out, another 1.0 s of frames passes without the two firings it would otherwise
  // bring.
  driver->app().RemoveSystem(token);
  driver->Step(4);
  EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace game
