/*
 * Checks that ParseScript turns text into typed commands with their source lines, and that a
 * single bad line rejects the whole script with a logged error.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/testing/script.h"

using namespace platform;

TEST(Script, ParsesEveryCommandKind) {
  auto s = ParseScript("tap 320 568\n  drag 1 2 3.5 4 # swipe\n\nkey back\nkey 7\nwait 12\nshot a/b.png\r\n");
  ASSERT_TRUE(s);
  ASSERT_EQ(s->size(), 6u);
  EXPECT_EQ((*s)[0].kind, ScriptCommand::Kind::Tap);
  EXPECT_EQ((*s)[0].a, Vec2(320, 568));
  EXPECT_EQ((*s)[1].b, Vec2(3.5f, 4));
  EXPECT_EQ((*s)[2].key, Key::Escape);
  EXPECT_EQ((*s)[3].key, Key::Alpha7);
  EXPECT_EQ((*s)[4].frames, 12);
  EXPECT_EQ((*s)[5].file, "a/b.png");
  EXPECT_EQ((*s)[5].line, 7);
}

TEST(Script, RefusesTheWholeScriptOnABadLine) {
  for (const char* bad : {"tap 1\n", "tap x y\n", "wait -3\n", "key sideways\n", "fly 1 2\n", "drag 1 2 3\n",
                          "tap 1 2 3\n", "tap nan 2\n"}) {
    // A new capture for each case, so an earlier error cannot satisfy this check.
    LogCapture log;
    std::string text = std::string("wait 1\n") + bad;
    EXPECT_FALSE(ParseScript(text)) << bad;
    EXPECT_TRUE(log.Contains("line 2", LogLevel::Error)) << bad;
  }
}
