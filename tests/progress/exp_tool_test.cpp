/*
 * Checks how a total of experience is split into a level and the rest within it, first on small
 * tables made by hand. The same split is then compared with CharModel, which climbs step by step
 * through AddExp, so the two ways of counting cannot drift apart. The last group feeds text to
 * ParseLevelTable, which builds such tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "progress/exp_tool.h"
#include "progress/level_data.h"
#include "progress_fixture.h"

namespace game::test {
namespace {

using platform::LogCapture;
using platform::LogLevel;

// Keyed by the level number as text. Leaving level 1 takes 100 and leaving level 2 takes 50, so
// level 2 begins at a total of 100 and level 3 at 150.
const std::map<std::string, CharLevelData> kTable = {
    {"1", {1, 100, 10}}, {"2", {2, 50, 20}}, {"3", {3, 80, 30}}};

struct TotalCase {
  int total;
  // In order: level, total, experience within the level, need of the level before (0 at level 1),
  // need of this level.
  CharLevelStruct expected;
};

class FromTotalTest : public ::testing::TestWithParam<TotalCase> {};

TEST_P(FromTotalTest, ClimbsWhileTheRestCoversTheNeed) {
  EXPECT_EQ(ExpTool::FromTotalExp(kTable, 3, GetParam().total), GetParam().expected);
}

// A rest equal to the need climbs: 149 leaves 49 of 50 at level 2, while 150 reaches level 3 with
// 0. At the last level the rest grows past the need, 5000 - 150 = 4850, and a negative total
// counts as 0.
INSTANTIATE_TEST_SUITE_P(Cases, FromTotalTest,
                         ::testing::Values(TotalCase{0, {1, 0, 0, 0, 100}}, TotalCase{99, {1, 99, 99, 0, 100}},
                                           TotalCase{100, {2, 100, 0, 100, 50}},
                                           TotalCase{149, {2, 149, 49, 100, 50}},
                                           TotalCase{150, {3, 150, 0, 50, 80}},
                                           // never past the last level
                                           TotalCase{5000, {3, 5000, 4850, 50, 80}},
                                           TotalCase{-4, {1, 0, 0, 0, 100}}));

TEST(ExpToolTest, EmptyTableKeepsEverythingAsExperience) {
  EXPECT_EQ(ExpTool::FromTotalExp({}, 0, 70), (CharLevelStruct{0, 70, 70, 0, 0}));
}

// 100 - 10 leaves 90 at level 2, which has no row and so no need to pay; the climb ends there
// although the maximum is 3.
TEST(ExpToolTest, GapInTheTableStopsTheClimb) {
  const std::map<std::string, CharLevelData> gap = {{"1", {1, 10, 0}}, {"3", {3, 10, 0}}};
  EXPECT_EQ(ExpTool::FromTotalExp(gap, 3, 100).level, 2);
}

using ExpToolProfileTest = ProgressTest;

// Paying experience bit by bit through the profile reaches the place the total gives.
TEST_F(ExpToolProfileTest, SmallGainsOnTheShippedTableAgreeWithTheTotal) {
  CharModel& m = CharModel::inst();
  ASSERT_GT(m.maxLevel, 1);
  // Both counts must start from the same place, level 1 with nothing earned, to match a total of
  // 0.
  m.level = 1;
  m.exp = 0;
  int total = 0;
  int beyondTheTop = 50;  // steps taken at the last level
  for (int step = 0; beyondTheTop > 0; ++step) {
    // Ends the loop if AddExp stops short of the last level.
    ASSERT_LT(step, 100000) << "the last level is never reached";
    if (m.level == m.maxLevel) --beyondTheTop;
    // Gains vary from 7 to 29, so levels are crossed with differing rests.
    const int gain = 7 + step % 23;
    m.AddExp(gain);
    total += gain;
    const CharLevelStruct s = ExpTool::FromTotalExp(m.dicLevelData, m.maxLevel, total);
    ASSERT_EQ(m.level, s.level) << "after " << total;
    ASSERT_EQ(m.exp, s.currLevelExp) << "after " << total;
  }
  EXPECT_EQ(m.level, m.maxLevel);
  EXPECT_EQ(ExpTool::RewardCoin(m.dicLevelData, 1), m.LevelRow(1)->rewardCoin);
  // A level past the table needs 0 instead of failing.
  EXPECT_EQ(ExpTool::NeedExp(m.dicLevelData, m.maxLevel + 1), 0);
}

struct LevelTextCase {
  const char* name;
  const char* text;
  // False only when the text as a whole is refused; a bad row is dropped with a warning and leaves
  // the table valid.
  bool parses;
  size_t rows;
  int maxLevel;
  bool warns;
};

class LevelTableParseTest : public ::testing::TestWithParam<LevelTextCase> {};

TEST_P(LevelTableParseTest, KeepsOnlyWellFormedRows) {
  const LevelTextCase& c = GetParam();
  LogCapture log;
  auto table = ParseLevelTable(c.text);
  ASSERT_EQ(table.has_value(), c.parses);
  if (table) {
    EXPECT_EQ(table->rows.size(), c.rows);
    EXPECT_EQ(table->maxLevel, c.maxLevel);
  }
  EXPECT_EQ(!log.lines().empty(), c.warns);
}

// A dropped row must not raise maxLevel: "x" claims level 9, yet the maximum stays 1. 1.5 is
// refused rather than cut to 1, and 4294967296 is 2^32, too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTableParseTest,
    ::testing::Values(
        LevelTextCase{"Good", R"({"1":{"level":1,"exp":100,"rewardCoin":20},"2":{"level":2,"exp":150,"rewardCoin":20}})",
                      true, 2, 2, false},
        LevelTextCase{"Empty", "{}", true, 0, 0, false},
        LevelTextCase{"NameDiffersFromLevel", R"({"1":{"level":1,"exp":1,"rewardCoin":0},"x":{"level":9,"exp":1,"rewardCoin":0}})",
                      true, 1, 1, true},
        LevelTextCase{"MissingCoins", R"({"1":{"level":1,"exp":1}})", true, 0, 0, true},
        LevelTextCase{"NegativeNeed", R"({"1":{"level":1,"exp":-1,"rewardCoin":0}})", true, 0, 0, true},
        LevelTextCase{"RealNumber", R"({"1":{"level":1,"exp":1.5,"rewardCoin":0}})", true, 0, 0, true},
        LevelTextCase{"TooLarge", R"({"1":{"level":1,"exp":4294967296,"rewardCoin":0}})", true, 0, 0, true},
        LevelTextCase{"RowNotObject", R"({"1":5})", true, 0, 0, true},
        LevelTextCase{"NotAnObject", "[1]", false, 0, 0, true},
        LevelTextCase{"Broken", "{\"1\":", false, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
