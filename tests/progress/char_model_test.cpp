/*
 * Checks how the CharModel singleton loads, changes and saves the player's identity, coins, theme,
 * level and rewards. Tests of loading seed the preference store first and only then call
 * CharModel::inst(), because the profile is read from the store when the instance is built;
 * ResetInstance makes the next inst() read again and so plays the part of a relaunch. The effects
 * of a change are watched in the store, in the CharRemoteMirror hooks and through EventLog, while
 * LogCapture holds the warnings. The value tables sit in parameterised suites, one row per case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/template_manager.h"
#include "framework/config/template_tables.h"
#include "lobby/prefs_def.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "progress_fixture.h"

namespace game::test {
namespace {

using platform::LogCapture;
using platform::LogLevel;

using CharModelTest = ProgressTest;

// The 36-character lower-case form of a random (version 4) UUID.
bool IsRandomUuidText(const std::string& s) {
  // 32 hex digits plus 4 dashes. Checking the length first also keeps the fixed indexes 14 and 19
  // below in bounds.
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  // Index 14 opens the third group and holds the version digit. Index 19 opens the fourth, where
  // the variant bits 10xx leave only 8, 9, a or b.
  return s[14] == '4' && std::string_view("89ab").find(s[19]) != std::string_view::npos;
}

TEST_F(CharModelTest, FirstLaunchCreatesAndKeepsTheInstallationId) {
  CharModel& m = CharModel::inst();
  EXPECT_TRUE(IsRandomUuidText(m.uuid)) << m.uuid;
  EXPECT_EQ(Store().GetString(PrefsDef::UUID), m.uuid);
  EXPECT_EQ(m.gold, 0);
  EXPECT_EQ(m.gameTheme, GameTheme::NORMAL);
  EXPECT_FALSE(Store().HasKey(PrefsDef::GAME_THEME));  // an unchanged theme is not rewritten
  // Copied out before the reset, since m refers to the instance that is being replaced.
  const std::string first = m.uuid;

  CharModel::ResetInstance();
  EXPECT_EQ(CharModel::inst().uuid, first);
}

struct BetaCase {
  bool firstAwake;
  // No value means the key is absent from the store, which differs from a stored 0.
  std::optional<int> stored;
  bool expected;  // ignored for a draw
  bool draws;
};

class BetaUserTest : public ProgressTest, public ::testing::WithParamInterface<BetaCase> {};

TEST_P(BetaUserTest, DrawsOnlyOnAFirstLaunchWithoutAStoredGroup) {
  const BetaCase& c = GetParam();
  if (c.stored) Store().SetInt(PrefsDef::BETA_SETTLE_COIN, *c.stored);
  CharModel& m = CharModel::inst();
  // Set to true beforehand, so that the check below proves InitBetaUser clears it.
  m.useBetaData = true;
  // Overwritten after loading, so the case and not the state of the test store decides whether
  // this counts as a first launch.
  m.isFirstAwake = c.firstAwake;
  m.InitBetaUser();
  EXPECT_FALSE(m.useBetaData);
  EXPECT_FALSE(m.showFinishRoulette);
  if (c.draws) {
    ASSERT_TRUE(Store().HasKey(PrefsDef::BETA_SETTLE_COIN));
    // The draw is random, so only the agreement between the flag and the stored number can be
    // checked, not which group came out.
    EXPECT_EQ(m.useSettleCoinBeta, Store().GetInt(PrefsDef::BETA_SETTLE_COIN) == 1);
    const int drawn = Store().GetInt(PrefsDef::BETA_SETTLE_COIN);
    // A later launch reads the group back instead of drawing again.
    CharModel::ResetInstance();
    CharModel::inst().InitBetaUser();
    EXPECT_EQ(CharModel::inst().useSettleCoinBeta, drawn == 1);
  } else {
    EXPECT_EQ(m.useSettleCoinBeta, c.expected);
    // A later launch without a stored group must stay without one: the flag is false and no key is
    // written. A stored group is kept as it was.
    EXPECT_EQ(Store().HasKey(PrefsDef::BETA_SETTLE_COIN), c.stored.has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BetaUserTest,
                         ::testing::Values(BetaCase{true, std::nullopt, false, true},
                                           BetaCase{true, 1, true, false}, BetaCase{true, 0, false, false},
                                           BetaCase{false, std::nullopt, false, false},
                                           BetaCase{false, 1, true, false}));

TEST_F(CharModelTest, BothGroupsAreDrawn) {
  bool seen[2] = {false, false};
  // The seeds are fixed, so the outcome repeats from run to run. The loop ends as soon as both
  // groups have turned up, and 64 seeds without one of them fail the test.
  for (uint64_t seed = 1; seed <= 64 && !(seen[0] && seen[1]); ++seed) {
    platform::Random::Seed(seed);
    // Without this the second round would read back the first group and never draw again.
    Store().DeleteKey(PrefsDef::BETA_SETTLE_COIN);
    CharModel::inst().isFirstAwake = true;
    CharModel::inst().InitBetaUser();
    seen[CharModel::inst().useSettleCoinBeta ? 1 : 0] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

struct LegacyTipsCase {
  int tips;
  int gold;
};

class LegacyTipsTest : public ProgressTest, public ::testing::WithParamInterface<LegacyTipsCase> {};

// Every stored hint ends up either paid as coins or still stored.
TEST_P(LegacyTipsTest, HintsBecomeCoinsOrStayStored) {
  const LegacyTipsCase& c = GetParam();
  Store().SetInt(PrefsDef::TIPS_CNT, c.tips);
  Store().SetInt(PrefsDef::GOLD, c.gold);
  LogCapture log;
  CharModel& m = CharModel::inst();
  // The conversion runs while the profile loads, so the growth over the seeded balance is exactly
  // what was paid for hints.
  const long long paid = m.gold - c.gold;
  const int left = Store().GetInt(PrefsDef::TIPS_CNT, 0);
  // One hint is worth 50 coins. With 3 hints and 10 coins the balance becomes 160: paid is 150,
  // left is 0, and both sides are 150. The sums use long long because 50 times INT_MAX does not
  // fit an int.
  EXPECT_EQ(paid + 50LL * left, 50LL * c.tips);
  EXPECT_EQ(Store().GetInt(PrefsDef::GOLD), m.gold);
  const bool fits = 50LL * c.tips + c.gold <= CharModel::GOLD_CEILING;
  if (fits) {
    EXPECT_FALSE(Store().HasKey(PrefsDef::TIPS_CNT));
  } else {
    // Paying goes on until the balance has passed the ceiling, then stops with the remaining hints
    // still stored. A balance that starts above the ceiling is paid nothing and keeps its one
    // hint.
    EXPECT_GT(left, 0);
    EXPECT_GT(m.gold, CharModel::GOLD_CEILING);
    EXPECT_LE(m.gold, CharModel::MAX_BALANCE);
    EXPECT_TRUE(log.Contains("legacy hints kept", LogLevel::Warning));
  }
}

// 20000 hints make exactly 1000000 coins, an amount AddGold refuses in a single call, and 19999
// make 999950, just under it; both must still be paid in full. 3000000 hints would make 150000000
// and run into the ceiling.
INSTANTIATE_TEST_SUITE_P(Cases, LegacyTipsTest,
                         ::testing::Values(LegacyTipsCase{3, 10}, LegacyTipsCase{20000, 0},
                                           LegacyTipsCase{19999, 5}, LegacyTipsCase{3000000, 0},
                                           LegacyTipsCase{1, CharModel::GOLD_CEILING + 1},
                                           LegacyTipsCase{INT_MAX, 0}));

TEST_F(CharModelTest, NoLegacyHintsLeaveTheBalanceAlone) {
  Store().SetInt(PrefsDef::TIPS_CNT, 0);
  Store().SetInt(PrefsDef::GOLD, 10);
  EXPECT_EQ(CharModel::inst().gold, 10);
}

TEST_F(CharModelTest, StoredBalanceOutsideTheRangeIsClamped) {
  Store().SetInt(PrefsDef::GOLD, -30);
  EXPECT_EQ(CharModel::inst().gold, 0);
  // The range is applied on loading, so the second stored value needs a new instance to be looked
  // at.
  CharModel::ResetInstance();
  Store().SetInt(PrefsDef::GOLD, INT_MAX);
  EXPECT_EQ(CharModel::inst().gold, CharModel::MAX_BALANCE);
}

// One call of AddGold or UseGold. expectedMoved is the amount that really changed hands, which can
// be less than was asked: spending 80 out of 50 moves 50.
struct GoldCase {
  const char* name;
  int balance;
  int amount;
  bool spend;  // UseGold instead of AddGold
  int expectedBalance;
  int expectedMoved;
  const char* log;  // fragment of the refusal line, or null
  LogLevel level;
};

class GoldTest : public ProgressTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldTest, PaysOrRefusesAndSaysWhatReallyMoved) {
  const GoldCase& c = GetParam();
  CharModel& m = CharModel::inst();
  // Direct assignment changes memory only. The refusal branch relies on this when it expects no
  // stored gold.
  m.gold = c.balance;
  std::vector<int> mirrored;
  CharRemoteMirror::saveGold = [&](int g) { mirrored.push_back(g); };
  EventLog events(m, CharEvent::GOLDEN_UPDATE);
  LogCapture log;

  const int moved = c.spend ? m.UseGold(c.amount) : m.AddGold(c.amount);

  EXPECT_EQ(moved, c.expectedMoved);
  EXPECT_EQ(m.gold, c.expectedBalance);
  // A refused call leaves one trace, the log line: no event, no mirror call and no write to the
  // store.
  if (c.log) {
    EXPECT_TRUE(log.Contains(c.log, c.level));
    EXPECT_EQ(events.count(), 0u);
    EXPECT_TRUE(mirrored.empty());
    EXPECT_FALSE(Store().HasKey(PrefsDef::GOLD));
  } else {
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(events.count(), 1u);
    EXPECT_EQ(events.lastInt(), c.expectedBalance);
    EXPECT_EQ(mirrored, std::vector<int>{c.expectedBalance});
    // The default of -1 tells a missing key from a stored 0, which is the result of
    // SpendMoreThanHeld.
    EXPECT_EQ(Store().GetInt(PrefsDef::GOLD, -1), c.expectedBalance);
  }
}

// The ceiling is compared with the balance before the add, so 100000000 still takes 10 more and
// ends at 100000010, where the next add is refused. The level column has no effect in rows whose
// log is null.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoldTest,
    ::testing::Values(
        GoldCase{"NegativeAdd", 40, -5, false, 40, 0, "error add num:-5", LogLevel::Error},
        GoldCase{"LargestSingleAdd", 0, 999999, false, 999999, 999999, nullptr, LogLevel::Info},
        GoldCase{"TooLargeAdd", 0, 1000000, false, 0, 0, "1000000", LogLevel::Warning},
        GoldCase{"AddAtTheCeiling", 100000000, 10, false, 100000010, 10, nullptr, LogLevel::Info},
        GoldCase{"AddAboveTheCeiling", 100000010, 10, false, 100000010, 0, "ceiling", LogLevel::Warning},
        GoldCase{"SpendMoreThanHeld", 50, 80, true, 0, 50, nullptr, LogLevel::Info},
        GoldCase{"SpendPart", 100, 30, true, 70, 30, nullptr, LogLevel::Info},
        GoldCase{"NegativeSpend", 100, -20, true, 100, 0, "negative spend", LogLevel::Warning}),
    [](const auto& info) { return std::string(info.param.name); });

struct RemoteCase {
  int remote;
  int expected;
  bool warns;
};

class RemoteGoldTest : public ProgressTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteGoldTest, OverwritesTheBalanceWithinRangeWithoutMirroringBack) {
  const RemoteCase& c = GetParam();
  CharModel& m = CharModel::inst();
  // Differs from every expected result, so a call that did nothing would fail each row.
  m.gold = 123;
  bool mirrored = false;
  CharRemoteMirror::saveGold = [&](int) { mirrored = true; };
  EventLog events(m, CharEvent::GOLDEN_UPDATE);
  LogCapture log;
  m.InitGoldFromRemote(c.remote);
  EXPECT_EQ(m.gold, c.expected);
  EXPECT_EQ(Store().GetInt(PrefsDef::GOLD, -1), c.expected);
  EXPECT_EQ(events.lastInt(), c.expected);
  // The value came from the remote side, so sending it back would only echo it.
  EXPECT_FALSE(mirrored);
  // A warning belongs to a value that had to be changed: -7 becomes 0 and warns, while MAX_BALANCE
  // itself is in range and stays silent.
  EXPECT_EQ(log.Contains("remote balance", LogLevel::Warning), c.warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteGoldTest,
                         ::testing::Values(RemoteCase{500, 500, false}, RemoteCase{0, 0, false},
                                           RemoteCase{-7, 0, true},
                                           RemoteCase{CharModel::MAX_BALANCE, CharModel::MAX_BALANCE, false},
                                           RemoteCase{INT_MAX, CharModel::MAX_BALANCE, true}));

struct StoredThemeCase {
  int stored;
  GameTheme expected;
  bool warns;
};

class StoredThemeTest : public ProgressTest, public ::testing::WithParamInterface<StoredThemeCase> {};

TEST_P(StoredThemeTest, IsClampedIntoTheThemes) {
  const StoredThemeCase& c = GetParam();
  Store().SetInt(PrefsDef::GAME_THEME, c.stored);
  LogCapture log;
  CharModel& m = CharModel::inst();
  EXPECT_EQ(m.gameTheme, c.expected);
  EXPECT_EQ(ThemeSource::Current(), c.expected);
  // The corrected value is written back. A stored 7 loads as NIGHT and leaves 2 in the store, so
  // the next load finds a valid theme.
  EXPECT_EQ(Store().GetInt(PrefsDef::GAME_THEME), static_cast<int>(c.expected));
  EXPECT_EQ(log.Contains("theme", LogLevel::Warning), c.warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredThemeTest,
                         ::testing::Values(StoredThemeCase{1, GameTheme::CHRISTMAS, false},
                                           StoredThemeCase{2, GameTheme::NIGHT, false},
                                           StoredThemeCase{7, GameTheme::NIGHT, true},
                                           StoredThemeCase{-3, GameTheme::NORMAL, true}));

TEST_F(CharModelTest, ProfileOwnsTheThemeAndReportsOnlyRealChanges) {
  CharModel& m = CharModel::inst();
  ASSERT_TRUE(ThemeSource::Installed());
  ASSERT_EQ(&ThemeSource::Model(), static_cast<ModelBase*>(&m));
  EventLog changes(m, CharEvent::GAME_THEME_CHANGE);

  // Assigning the theme already in use does nothing: no event and no key in the store.
  m.gameTheme = GameTheme::NORMAL;
  EXPECT_EQ(changes.count(), 0u);
  EXPECT_FALSE(Store().HasKey(PrefsDef::GAME_THEME));

  m.gameTheme = GameTheme::NIGHT;
  EXPECT_EQ(changes.count(), 1u);
  EXPECT_EQ(ThemeSource::CurrentName(), "NIGHT");
  EXPECT_EQ(Store().GetInt(PrefsDef::GAME_THEME), 2);

  m.gameTheme = GameTheme::NIGHT;
  EXPECT_EQ(changes.count(), 1u);

  LogCapture log;
  m.gameTheme = static_cast<GameTheme>(9);  // out of range: the last theme
  EXPECT_EQ(m.gameTheme, GameTheme::NIGHT);
  // 9 is clamped to NIGHT before the comparison with the current theme, so it warns but is no
  // change and raises no second event.
  EXPECT_EQ(changes.count(), 1u);
  EXPECT_TRUE(log.Contains("theme 9", LogLevel::Warning));
}

// Level 1 needs 100, level 2 needs 50, level 3 is the last.
struct ExpCase {
  int level, exp, add;
  int wantLevel, wantExp;
};

class AddExpTest : public ProgressTest, public ::testing::WithParamInterface<ExpCase> {};

TEST_P(AddExpTest, GainsAtMostOneLevel) {
  const ExpCase& c = GetParam();
  CharModel& m = CharModel::inst();
  // Replaces the loaded table. The 80 of level 3 is never used up, because maxLevel stops the
  // climb there; maxLevel has to be set by hand to match these rows.
  m.dicLevelData = {{"1", {1, 100, 10}}, {"2", {2, 50, 20}}, {"3", {3, 80, 30}}};
  m.maxLevel = 3;
  m.level = c.level;
  m.exp = c.exp;
  // The logs attach after the assignments above, which raise events of their own and would spoil
  // the counts.
  EventLog levelEvents(m, CharEvent::LEVEL_UPDATE);
  EventLog expEvents(m, CharEvent::EXP_UPDATE);
  m.AddExp(c.add);
  EXPECT_EQ(m.level, c.wantLevel);
  EXPECT_EQ(m.exp, c.wantExp);
  EXPECT_EQ(levelEvents.count(), c.wantLevel != c.level ? 1u : 0u);
  // Experience is reported once per call, even when the call also raises the level.
  EXPECT_EQ(expEvents.count(), 1u);
  EXPECT_FALSE(Store().HasKey(PrefsDef::LEVEL));
  EXPECT_FALSE(Store().HasKey(PrefsDef::EXP));
}

// From level 1 with 90, adding 200 gives 290; taking off 100 leaves 190 at level 2. That is more
// than the 50 level 2 needs, yet the call stops there. Reaching the need exactly is enough: 10 +
// 40 at level 2 gives level 3 with 0.
INSTANTIATE_TEST_SUITE_P(Cases, AddExpTest,
                         ::testing::Values(ExpCase{1, 90, 200, 2, 190},  // one level only
                                           ExpCase{1, 0, 99, 1, 99}, ExpCase{1, 0, 100, 2, 0},
                                           ExpCase{2, 10, 40, 3, 0}, ExpCase{3, 5, 10, 3, 15},
                                           ExpCase{3, 0, 1000, 3, 1000}));

TEST_F(CharModelTest, WithoutALevelTableExperienceOnlyAddsUp) {
  // Empty roots leave nothing to load the table from. This must come before inst(), which does the
  // loading.
  platform::Resources::Instance().SetRoots({});
  LogCapture log;
  CharModel& m = CharModel::inst();
  EXPECT_TRUE(log.Contains("load level data error!!!", LogLevel::Error));
  EXPECT_EQ(m.maxLevel, 0);
  m.level = 1;
  m.AddExp(5000);
  EXPECT_EQ(m.level, 1);
  EXPECT_EQ(m.exp, 5000);
}

// Unlike the theme, level and exp do not compare with the old value: assigning 0 over 0 counts as
// one event each.
TEST_F(CharModelTest, AssigningLevelOrExpReportsEvenTheSameValue) {
  CharModel& m = CharModel::inst();
  EventLog levelEvents(m, CharEvent::LEVEL_UPDATE);
  EventLog expEvents(m, CharEvent::EXP_UPDATE);
  m.level = 0;
  m.exp = 0;
  m.level = 4;
  EXPECT_EQ(levelEvents.count(), 2u);
  EXPECT_EQ(expEvents.count(), 1u);
  int copy = m.level;
  CharField<int> detached = m.level;
  detached = 9;  // a copy does not reach the profile
  EXPECT_EQ(copy, 4);
  EXPECT_EQ(m.level, 4);
  EXPECT_EQ(levelEvents.count(), 2u);
}

TEST_F(CharModelTest, FreeHintsCountUsedOnes) {
  CharModel& m = CharModel::inst();
  // FreeTipCnt gives the number of free hints used, not the number left, so two costs read as 2.
  m.CostFreeTipOnce();
  m.CostFreeTipOnce();
  EXPECT_EQ(m.FreeTipCnt(), 2);
  m.AddFreeTipCnt(5);
  EXPECT_EQ(m.FreeTipCnt(), 1);
  EXPECT_EQ(Store().GetInt(PrefsDef::FREE_TIPS_USED_CNT), 1);
}

TEST_F(CharModelTest, RewardBookkeepingStoresMirrorsAndReports) {
  std::vector<std::string> mirror;
  {
    CharModel& m = CharModel::inst();
    CharRemoteMirror::saveLastRewardDay = [&](int v) { mirror.push_back("day" + std::to_string(v)); };
    CharRemoteMirror::saveRewardDayCount = [&](int v) { mirror.push_back("count" + std::to_string(v)); };
    CharRemoteMirror::saveOnlineRewardTime = [&](uint32_t v) { mirror.push_back("time" + std::to_string(v)); };
    CharRemoteMirror::saveLoginRwd = [&](bool v) { mirror.push_back(v ? "login1" : "login0"); };
    // The logs listen on m, so the enclosing block ends them before ResetInstance replaces that
    // instance.
    EventLog dayEvents(m, CharEvent::LAST_REWARD_UPDATE);
    EventLog countEvents(m, CharEvent::REWARD_DAY_COUNT);
    EventLog loginEvents(m, CharEvent::LOGIN_RWD_UPDATE);

    m.UpdateLastRewardTime(200, true);
    m.UpdateLastRewardTime(200, true);  // acts again on the same value
    m.UpdateRewardDayCount(3, true);
    // Skips the mirror but still stores: count4 is absent from the mirror list, while the reload
    // below reads 4.
    m.InitRewardDayCountFromRemote(4);  // not written back
    // Above INT_MAX (2147483647), so the mirror and the reload both have to keep the value
    // unsigned.
    m.UpdateOnlineRewardTime(4000000000u, true);
    m.SaveLoginRwded(false, true);  // unchanged: nothing
    m.SaveLoginRwded(true, true);

    EXPECT_EQ(mirror, (std::vector<std::string>{"day200", "day200", "count3", "time4000000000", "login1"}));
    EXPECT_EQ(dayEvents.count(), 2u);
    EXPECT_EQ(dayEvents.lastInt(), 200);
    EXPECT_EQ(countEvents.lastInt(), 4);
    EXPECT_EQ(loginEvents.count(), 1u);
  }

  CharModel::ResetInstance();
  CharModel& again = CharModel::inst();
  EXPECT_EQ(again.lastRewardDay, 200);
  EXPECT_EQ(again.rewardDayCount, 4);
  EXPECT_EQ(again.onlineRewardTime, 4000000000u);
  EXPECT_TRUE(again.isLoginRwded);
}

TEST_F(CharModelTest, MakeRichTouchesOnlyMemory) {
  CharModel& m = CharModel::inst();
  EventLog events(m, CharEvent::GOLDEN_UPDATE);
  m.HackMakeRich();
  EXPECT_EQ(m.gold, 9999999);
  EXPECT_EQ(events.count(), 0u);
  EXPECT_FALSE(Store().HasKey(PrefsDef::GOLD));
}

// The shipped level table has every level from 1 to its last, and agrees with the
// design table of player levels.
TEST_F(CharModelTest, ShippedLevelTableIsCompleteAndMatchesTheDesignTable) {
  // Opened before inst() so that it catches what is logged while the level table loads; anything
  // above Info fails the test.
  LogCapture log;
  CharModel& m = CharModel::inst();
  for (const auto& line : log.lines())
    if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;
  ASSERT_GT(m.maxLevel, 1);
  // Together with the loop below, which finds a row for every level from 1 to maxLevel, the equal
  // size rules out gaps and surplus rows.
  EXPECT_EQ(m.dicLevelData.size(), static_cast<size_t>(m.maxLevel));
  TemplateManager::LoadSingleXml("template/", "CharExp", CharLevelTemplateData::Init);
  EXPECT_EQ(CharLevelTemplateData::Data().size(), m.dicLevelData.size());
  for (int lv = 1; lv <= m.maxLevel; ++lv) {
    const CharLevelData* row = m.LevelRow(lv);
    ASSERT_NE(row, nullptr) << lv;
    EXPECT_EQ(row->level, lv);
    // AddExp raises the level once the need is reached, so a need of 0 would hand out a level for
    // any gain.
    EXPECT_GT(row->exp, 0) << lv;
    const CharLevelTemplate* design = CharLevelTemplateData::GetData(lv);
    ASSERT_NE(design, nullptr) << lv;
    EXPECT_EQ(row->exp, design->iNeedExp) << lv;
    EXPECT_EQ(row->rewardCoin, design->iGiveGold) << lv;
  }
}

}  // namespace
}  // namespace game::test
