#include "platform/core/json.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Numbers read as integers: the stored kind, digit strings, and values with no
// integer of that size (which must fall back, never wrap or cast undefined).
TEST(JsonTest, IntegersReadFromEveryStoredFormOrFallBack) {
  struct Case {
    const char* json;
    int64_t as64;
    int as32;
  };
  const Case cases[] = {
      {R"({"v": 42})", 42, 42},
      {R"({"v": -7})", -7, -7},
      {R"({"v": 3.9})", 3, 3},
      {R"({"v": "123"})", 123, 123},
      {R"({"v": "12x"})", -1, -1},
      {R"({"v": 4294967296})", 4294967296LL, -1},
      {R"({"v": 18446744073709551615})", -1, -1},
      {R"({"v": 2611111111111111111111500})", -1, -1},
      {R"({"v": -1e300})", -1, -1},
      {R"({"v": true})", -1, -1},
      {R"({"w": 1})", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto j = ParseJson(c.json, "test");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(JsonInt64(*j, "v", -1), c.as64);
    EXPECT_EQ(JsonInt(*j, "v", -1), c.as32);
  }
}

}  // namespace
}  // namespace platform
