/*
 * Checks the name list at four points: the shipped resource loaded through NpcModel, a load with
 * no resource roots, one name without a translation, and the parser on literal JSON. The model
 * tests run on the ProgressTest fixture, which drops the NpcModel singleton around each test,
 * while the parser cases compare only the returned list and whether a warning was logged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/langue/langue_model.h"
#include "platform/core/log.h"
#include "progress/npc_names.h"
#include "progress_fixture.h"

namespace game::test {
namespace {

using platform::LogCapture;
using platform::LogLevel;

using NpcModelTest = ProgressTest;

// The bytes are read as unsigned because a signed char would turn 0xE4 into -28, outside the
// range.
bool HasCjk(const std::string& s) {
  // Every CJK ideograph is three bytes in UTF-8 starting with 0xE4..0xE9.
  for (unsigned char c : s)
    if (c >= 0xE4 && c <= 0xE9) return true;
  return false;
}

TEST_F(NpcModelTest, ShippedNamesLoadAndEachHasAnEnglishName) {
  LogCapture log;
  LangueModel::inst().LoadLangueText();  // no stored language: English
  NpcModel::inst().Init();
  for (const auto& line : log.lines())
    if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;
  // Stops here on an empty optional, which the next line would dereference.
  ASSERT_TRUE(NpcModel::inst().arrNpcData.has_value());
  const auto& names = *NpcModel::inst().arrNpcData;
  EXPECT_GE(names.size(), 30u);
  std::set<std::string> distinct;
  for (const NpcData& n : names) {
    distinct.insert(n.name_t);
    const std::string english = n.name();
    // A name without a translation comes back as its source text, so equality here means a missing
    // entry.
    EXPECT_NE(english, n.name_t) << n.name_t;
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(HasCjk(english)) << english;
  }
  // A repeated name_t collapses in the set, leaving it smaller than the list.
  EXPECT_EQ(distinct.size(), names.size());
}

TEST_F(NpcModelTest, MissingNameListStaysAbsent) {
  platform::Resources::Instance().SetRoots({});
  LogCapture log;
  NpcModel::inst().Init();
  EXPECT_TRUE(log.Contains("Load RandomNameData Fail!!!", LogLevel::Error));
  EXPECT_FALSE(NpcModel::inst().arrNpcData.has_value());
}

TEST(NpcDataTest, NameWithoutTranslationIsItsSourceText) {
  EXPECT_EQ(NpcData{"Zzyzx-unknown"}.name(), "Zzyzx-unknown");
}

struct NamesCase {
  const char* text;
  // nullopt is for text that is not a JSON array, an empty list for an array with no entries.
  std::optional<std::vector<std::string>> expected;
  bool warns;
};

class NpcNamesParseTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(NpcNamesParseTest, ReadsTextsAndSkipsBadEntries) {
  LogCapture log;
  EXPECT_EQ(ParseNpcNames(GetParam().text), GetParam().expected);
  EXPECT_EQ(log.Contains("RandomNameData", LogLevel::Warning), GetParam().warns);
}

using Names = std::vector<std::string>;
// Of the six entries in the third case, the number 3, the missing key, the bare 7 and the empty
// text are dropped, which leaves a and c in order plus a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, NpcNamesParseTest,
    ::testing::Values(NamesCase{R"([{"name_t":"a"},{"name_t":"b"}])", Names{"a", "b"}, false},
                      NamesCase{"[]", Names{}, false},
                      NamesCase{R"([{"name_t":"a"},{"name_t":3},{"x":"y"},7,{"name_t":""},{"name_t":"c"}])",
                                Names{"a", "c"}, true},
                      NamesCase{R"({"name_t":"a"})", std::nullopt, true},
                      NamesCase{"[{", std::nullopt, true}));

}  // namespace
}  // namespace game::test
