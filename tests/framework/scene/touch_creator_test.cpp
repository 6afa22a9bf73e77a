#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/scene/touch_creator.h"
#include "platform/core/log.h"

namespace game {
namespace {

using platform::TouchPhase;
using platform::Vec2;

TEST(TouchCreatorTest, CreateCopiesEveryFieldAsSet) {
  TouchCreator tc;
  tc.SetFingerId(3);
  tc.SetPosition({10, 20});
  tc.SetRawPosition({11, 21});
  tc.SetDeltaPosition({-1, 2});
  tc.SetDeltaTime(0.25f);
  tc.SetTapCount(2);
  tc.SetPhase(TouchPhase::Moved);
  platform::Touch t = tc.Create();
  EXPECT_EQ(t.fingerId, 3);
  EXPECT_EQ(t.position, Vec2(10, 20));
  EXPECT_EQ(t.rawPosition, Vec2(11, 21));
  EXPECT_EQ(t.deltaPosition, Vec2(-1, 2));
  EXPECT_FLOAT_EQ(t.deltaTime, 0.25f);
  EXPECT_EQ(t.tapCount, 2);
  EXPECT_EQ(t.phase, TouchPhase::Moved);

  tc.SetPhase(TouchPhase::Ended);
  tc.SetFingerId(4);
  EXPECT_EQ(t.phase, TouchPhase::Moved);  // a copy, not a view
  EXPECT_EQ(tc.Create().phase, TouchPhase::Ended);
  EXPECT_EQ(tc.Create().fingerId, 4);
}

// Exits with 0 when making two creators logged each field name exactly once.
[[noreturn]] void MakeTwoAndCheckTheLog() {
  platform::LogCapture log;
  TouchCreator first;
  TouchCreator second;
  int listed = 0;
  bool eachOnce = true;
  for (const char* field : {"fingerId", "position", "rawPosition", "deltaPosition", "deltaTime", "tapCount", "phase"}) {
    int n = 0;
    for (auto& l : log.lines())
      if (l.text == std::string("name: ") + field) ++n;
    eachOnce = eachOnce && n == 1;
  }
  for (auto& l : log.lines())
    if (l.text.rfind("name: ", 0) == 0) ++listed;
  std::exit(eachOnce && listed == 7 ? 0 : 1);
}

// The field list is logged once per process, so this runs in a fresh one.
TEST(TouchCreatorDeathTest, TheFirstCreatorListsTheFieldsOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(MakeTwoAndCheckTheLog(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace game
