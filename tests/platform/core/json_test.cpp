#include "platform/core/json.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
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

// Plain integer tokens only: a real, a digit string or a value beyond the type is no value.
TEST(JsonTest, IntegerValuesTakeOnlyIntegerTokensThatFit) {
  struct Case {
    const char* json;
    std::optional<int64_t> as64;
    std::optional<int> as32;
  };
  const Case cases[] = {
      {"42", 42, 42},
      {"-2147483648", -2147483648LL, INT32_MIN},
      {"2147483648", 2147483648LL, std::nullopt},
      {"-9223372036854775808", INT64_MIN, std::nullopt},
      {"18446744073709551615", std::nullopt, std::nullopt},
      {"3.0", std::nullopt, std::nullopt},
      {"\"12\"", std::nullopt, std::nullopt},
      {"true", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto j = ParseJson(c.json, "test");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(JsonInt64Value(*j), c.as64);
    EXPECT_EQ(JsonIntValue(*j), c.as32);
  }
}

}  // namespace
}  // namespace platform
