/*
 * Checks the text, number and vector helpers, the JSON map conversion and the expression
 * evaluator, mostly through tables of inputs and expected results. The helpers keep no state
 * between tests. For failing input a LogCapture is set up before the call, and both the returned
 * fallback and the level of the log line are checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/core/evaluator.h"
#include "framework/core/json_utlis.h"
#include "framework/core/text_tool.h"
#include "platform/core/log.h"

namespace game {
namespace {

using platform::LogCapture;
using platform::LogLevel;

// Zero and negative numbers have no numeral and give an empty text. 1994 is built as M, CM, XC,
// IV.
TEST(TextToolTest, RomanNumerals) {
  const std::pair<int, const char*> cases[] = {
      {0, ""}, {-3, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {90, "XC"},
      {400, "CD"}, {1994, "MCMXCIV"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"}};
  for (auto [n, roman] : cases) EXPECT_EQ(TextTool::IntToRoman(n), roman) << n;
}

TEST(TextToolTest, UbbColor) {
  EXPECT_EQ(TextTool::FormatUBBColor("100", "#F5A623"), "[color=#F5A623]100[/color]");
}

TEST(TextToolTest, ReplaceAllRepeatsUntilThePatternIsGone) {
  EXPECT_EQ(TextTool::ReplaceAll("a-b-c", "-", "+"), "a+b+c");
  // Removing "ab" from "aaabbb" makes a new "ab" each time.
  EXPECT_EQ(TextTool::ReplaceAll("aaabbb", "ab", ""), "");
  // Three blanks need a second round: the first turns two of them into one, which leaves two
  // again.
  EXPECT_EQ(TextTool::ReplaceAll("x  y   z", "  ", " "), "x y z");
  EXPECT_EQ(TextTool::ReplaceAll("no match", "zz", "y"), "no match");
}

TEST(TextToolTest, ReplaceAllTakesTheTextFormOfAnyValue) {
  EXPECT_EQ(TextTool::ReplaceAll("{n} coins", "{n}", 50), "50 coins");
  EXPECT_EQ(TextTool::ReplaceAll("x=#", "#", 1.5), "x=1.5");
  EXPECT_EQ(TextTool::ReplaceAll("on: #", "#", true), "on: True");
  EXPECT_EQ(TextTool::ReplaceAll("a#", "#", std::string("b")), "ab");
}

// An empty pattern is found in any text and could never be used up, so the text comes back
// unchanged.
TEST(TextToolTest, ReplaceAllWithAnEmptyPatternReturnsTheText) {
  EXPECT_EQ(TextTool::ReplaceAll("abc", "", "x"), "abc");
}

// Each replacement brings the pattern back, so repeating would never end. One pass is made and a
// warning logged.
TEST(TextToolTest, ReplaceAllWhoseReplacementHoldsThePatternReplacesOnce) {
  LogCapture log;
  EXPECT_EQ(TextTool::ReplaceAll("a.b", ".", ".."), "a..b");
  EXPECT_TRUE(log.Contains("@TextTool ReplaceAll", LogLevel::Warning));
}

// Doubled braces stand for literal ones. An index beyond the list, a name that is not a number and
// a lone brace stay as they are.
TEST(TextToolTest, FormatFillsNumberedPlaceholders) {
  EXPECT_EQ(TextTool::Format("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
  EXPECT_EQ(TextTool::Format("{{0}} is {0}", {"x"}), "{0} is x");
  EXPECT_EQ(TextTool::Format("{2} {x} {", {"a"}), "{2} {x} {");
}

// Shortening starts at 10000 and changes to millions at 10000000. The decimal is cut off, not
// rounded: 999999 gives 999.9K, where rounding would show 1,000.0K. The negative cases are only
// grouped.
TEST(NumberToolTest, ShortNumbers) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},           {999, "999"},           {9999, "9,999"},          {10000, "10.0K"},
      {12345, "12.3K"},   {999999, "999.9K"},     {9999999, "9,999.9K"},    {10000000, "10.0M"},
      {12345678, "12.3M"}, {2147483647, "2,147.4M"}, {-50000, "-50,000"},    {-1234567, "-1,234,567"}};
  for (auto [n, text] : cases) EXPECT_EQ(NumberTool::FormatShortNumber(n), text) << n;
}

TEST(MathToolTest, LeastCommonMultiple) {
  const std::tuple<int, int, int> cases[] = {{4, 6, 12}, {6, 4, 12}, {7, 7, 7}, {3, 5, 15},
                                             {1, 9, 9},  {12, 18, 36}, {0, 5, 0}};
  for (auto [a, b, lcm] : cases) EXPECT_EQ(MathTool::CalculateLCM(a, b), lcm) << a << "," << b;
}

TEST(Vector2ExtensionTest, EpsilonEquals) {
  using platform::Vec2;
  EXPECT_TRUE(Vector2Extension::EpsilonEquals(Vec2(1, 2), Vec2(1, 2), 0));
  // Each axis differs by exactly 0.5, while the distance is about 0.71. So the limit applies to
  // each axis by itself and includes its own value.
  EXPECT_TRUE(Vector2Extension::EpsilonEquals(Vec2(1, 2), Vec2(1.5f, 1.5f), 0.5f));
  EXPECT_FALSE(Vector2Extension::EpsilonEquals(Vec2(1, 2), Vec2(1, 2.6f), 0.5f));
  EXPECT_FALSE(Vector2Extension::EpsilonEquals(Vec2(0, 0), Vec2(-0.1f, 0), 0.05f));
}

// ---- JSON maps

TEST(JsonUtlisTest, ReadsIntegerUnsignedAndTextKeys) {
  auto ints = JsonUtlis::JsonToDic<int, int>(R"({"3": 30, "-1": 10})");
  EXPECT_EQ(ints, (std::map<int, int>{{3, 30}, {-1, 10}}));
  auto uns = JsonUtlis::JsonToDic<unsigned, std::string>(R"({"7": "seven"})");
  EXPECT_EQ(uns, (std::map<unsigned, std::string>{{7u, "seven"}}));
  auto texts = JsonUtlis::JsonToDic<std::string, double>(R"({"a": 1.5, "b": 2})");
  EXPECT_EQ(texts, (std::map<std::string, double>{{"a", 1.5}, {"b", 2.0}}));
}

TEST(JsonUtlisTest, ABadMemberKeepsWhatWasReadBefore) {
  LogCapture log;
  // Reading stops at the bad key, so 3 is lost too. Members have to be taken in document order;
  // sorted by key, 3 would come before x and be kept.
  auto got = JsonUtlis::JsonToDic<int, int>(R"({"1": 1, "x": 2, "3": 3})");
  EXPECT_EQ(got, (std::map<int, int>{{1, 1}}));
  EXPECT_TRUE(log.Contains("@JsonUtlis parse json error !@", LogLevel::Error));

  log.Clear();
  // A negative key is an error for an unsigned type and must not wrap round to a huge number.
  auto negative = JsonUtlis::JsonToDic<unsigned, int>(R"({"2": 2, "-2": 0})");
  EXPECT_EQ(negative, (std::map<unsigned, int>{{2u, 2}}));
  EXPECT_TRUE(log.Contains("@JsonUtlis parse json error !@", LogLevel::Error));

  log.Clear();
  auto wrongValue = JsonUtlis::JsonToDic<std::string, int>(R"({"a": 1, "b": "two"})");
  EXPECT_EQ(wrongValue, (std::map<std::string, int>{{"a", 1}}));
  EXPECT_TRUE(log.Contains("@JsonUtlis parse json error !@", LogLevel::Error));
}

TEST(JsonUtlisTest, SyntaxErrorsAndNonObjectsGiveAnEmptyMapAndAnError) {
  for (const char* text : {"{\"1\": ", "[1, 2]", ""}) {
    LogCapture log;
    EXPECT_TRUE((JsonUtlis::JsonToDic<int, int>(text).empty())) << text;
    EXPECT_TRUE(log.Contains("@JsonUtlis parse json error !@", LogLevel::Error)) << text;
  }
}

// Here members are skipped one by one with a warning, whereas a bad key or value ends the reading
// with an error.
TEST(JsonUtlisTest, UnhandledKeyTypeSkipsEveryMemberWithAWarning) {
  LogCapture log;
  auto got = JsonUtlis::JsonToDic<double, int>(R"({"1": 1, "2": 2})");
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(log.Contains("@JsonUtlis JsonToDic un handle type = double!", LogLevel::Warning));
}

TEST(JsonUtlisTest, MapsWriteAndReadBack) {
  std::map<int, std::string> dic{{2, "b"}, {10, "j"}};
  std::string json = JsonUtlis::DicToJson(dic);
  // Numeric keys put 2 before 10; sorted as text, 10 would come first.
  EXPECT_EQ(json, R"({"2":"b","10":"j"})");  // the map's order
  EXPECT_EQ((JsonUtlis::JsonToDic<int, std::string>(json)), dic);
}

TEST(JsonUtlisTest, AValueThatCannotBeWrittenGivesTheEmptyText) {
  LogCapture log;
  std::map<std::string, std::string> dic{{"k", "\xff\xfe"}};  // not UTF-8
  EXPECT_EQ(JsonUtlis::DicToJson(dic), "");
  EXPECT_TRUE(log.Contains("@JsonUtlis DicToJson error !@", LogLevel::Error));
}

// ---- expressions

TEST(EvaluatorTest, Arithmetic) {
  // Powers group from the left: 2^3^2 is 8^2 = 64, not 2^9. A leading minus binds tighter than the
  // power, so -2^2 is 4. Commas and letters are dropped, which makes 1.5*x2 equal to 3.
  const std::pair<const char*, double> cases[] = {
      {"1+2*3", 7},       {"(1+2)*3", 9},   {"-3+5", 2},       {"-(2+3)", -5},  {"2*(-3)", -6},
      {"2^3^2", 64},      {"10%4", 2},      {"7/2", 3.5},      {"1,000+1", 1001}, {" 7 ", 7},
      {"2*(3+4)-5/2", 11.5}, {"-2^2", 4},   {"8-3-2", 3},      {"1.5*x2", 3}};
  for (auto [text, value] : cases) {
    auto got = Evaluator::Eval(text);
    ASSERT_TRUE(got.has_value()) << text;
    EXPECT_DOUBLE_EQ(*got, value) << text;
  }
}

TEST(EvaluatorTest, BadInputGivesNoneWithALogLine) {
  // A minus directly after an operator is refused, although 2*(-3) works. A lone x has nothing
  // left once letters are dropped, but unlike a blank statement it is logged.
  for (const char* text : {"*", "1+", "+", "(1+2", "1+2)", "1..2+1", "2*-3", "()", "x"}) {
    LogCapture log;
    EXPECT_FALSE(Evaluator::Eval(text).has_value()) << text;
    EXPECT_TRUE(log.Contains("@Evaluator", LogLevel::Warning)) << text;
  }
}

TEST(EvaluatorTest, BlankStatementGivesNoneQuietly) {
  for (const char* text : {"", "   "}) {
    LogCapture log;
    EXPECT_FALSE(Evaluator::Eval(text).has_value());
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST(EvaluatorTest, NotationOfTheSteps) {
  // A sign that is not a subtraction becomes an exclamation mark. One already in the input is
  // removed, so it cannot be mistaken for that mark.
  EXPECT_EQ(Evaluator::FormatSpace("-a(1 - 2)!"), "!(1-2)");
  EXPECT_EQ(Evaluator::BuildingRPN("1+2*3"), "1 2 3 * +");
  // The negation comes out before the power, which is the order that gives -2^2 the value 4.
  EXPECT_EQ(Evaluator::BuildingRPN("!(1-2)^2"), "1 2 - ! 2 ^");
}

}  // namespace
}  // namespace game
