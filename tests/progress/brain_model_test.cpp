/*
 * Checks how passed stages become attribute values, a total, a chart limit and a top figure, and
 * how the simulated ranking places the player among invented rivals. The value cases load a
 * catalogue with passes into the lobby model, let InitBrainValue compute from it, then read
 * BrainModel. The ranking cases go on to SimulateBrainRank, which also takes names from NpcModel.
 * BrainModel and NpcModel are shared instances that the fixture resets before and after each test,
 * so one case cannot inherit another's values or names.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "brain_fixture.h"
#include "platform/core/log.h"

namespace brain_test {
namespace {

using platform::LogCapture;
using platform::LogLevel;

using BrainModelTest = BrainTest;

// The name ends up in the test's name, where punctuation and spaces turn into underscores, so two
// cases must differ in more than those characters.
struct ValueCase {
  const char* name;
  std::vector<GamePasses> games;
  std::map<BrainType, int> expected;  // attributes not listed are 0
};

// BrainTest already brings in the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second base of that kind.
class BrainValueTest : public BrainTest, public ::testing::WithParamInterface<ValueCase> {};

// A tier is worth twice its number of full tens, and the rounding down happens per tier before
// adding. Passes of 25 and 9 give 4 + 0 = 4, while pooling the 34 stages first would give 6.
TEST_P(BrainValueTest, EachFullTenOfATierIsWorthTwoForItsGamesAttribute) {
  const ValueCase& c = GetParam();
  auto& model = BrainModel::inst();
  model.InitBrainValue(LoadPasses(c.games));
  int total = 0;
  int greatest = 0;
  for (BrainType t : model.arrBrainType) {
    const auto it = c.expected.find(t);
    // An attribute the case does not list must be 0, so a value credited to the wrong attribute
    // fails too.
    const int want = it == c.expected.end() ? 0 : it->second;
    EXPECT_EQ(model.GetBrainValue(t), want) << BrainModel::GetBrainTypeDesc(t);
    total += want;
    greatest = std::max(greatest, want);
  }
  EXPECT_EQ(model.totalBrainValue, total);
  // The limit follows the greatest single value, not the total. With all five attributes the total
  // is 120, yet the greatest is 100 and so is the limit.
  EXPECT_EQ(model.currBrainValueUpperLimit, BrainModel::UpperLimitFor(greatest));
}

INSTANTIATE_TEST_SUITE_P(
    Passes, BrainValueTest,
    ::testing::Values(
        ValueCase{"nothing passed", {}, {}},
        ValueCase{"25 and 9 in two tiers", {{GameName::FLOW, BrainType::LOGIC, {25, 9}}}, {{BrainType::LOGIC, 4}}},
        ValueCase{"tenth stage", {{GameName::SUDOKU, BrainType::DIGITAL, {10}}}, {{BrainType::DIGITAL, 2}}},
        ValueCase{"nineteenth stage", {{GameName::SUDOKU, BrainType::DIGITAL, {19}}}, {{BrainType::DIGITAL, 2}}},
        ValueCase{"tiers add up", {{GameName::PLUMBER, BrainType::CREATIVE, {10, 20, 30}}}, {{BrainType::CREATIVE, 12}}},
        ValueCase{"two games, one attribute",
                  {{GameName::TANGRAM, BrainType::IMAGINATION, {40}}, {GameName::MOONIE, BrainType::IMAGINATION, {15}}},
                  {{BrainType::IMAGINATION, 10}}},
        ValueCase{"all five",
                  {{GameName::ONE_LINE, BrainType::LOGIC, {10}},
                   {GameName::SUDOKU, BrainType::DIGITAL, {20}},
                   {GameName::PLUMBER, BrainType::CREATIVE, {30}},
                   {GameName::ESCAPE, BrainType::ANALYSIS, {40}},
                   {GameName::TANGRAM, BrainType::IMAGINATION, {500}}},
                  {{BrainType::LOGIC, 2},
                   {BrainType::DIGITAL, 4},
                   {BrainType::CREATIVE, 6},
                   {BrainType::ANALYSIS, 8},
                   {BrainType::IMAGINATION, 100}}}),
    [](const auto& info) {
      // gtest accepts only letters, digits and underscores here: "tenth stage" becomes
      // tenth_stage. The cast below keeps a negative char out of isalnum, which is undefined for
      // it.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(BrainModelTest, NewPlayerHasFiveZerosLimitFiveAndTopHundred) {
  auto& model = BrainModel::inst();
  model.InitBrainValue(LoadPasses({}));
  ASSERT_EQ(model.arrBrainType.size(), 5u);
  for (BrainType t : model.arrBrainType) {
    EXPECT_EQ(model.GetBrainValue(t), 0);
    EXPECT_EQ(BrainModel::GetBrainTop(model.GetBrainValue(t)), 100);
  }
  EXPECT_EQ(model.totalBrainValue, 0);
  EXPECT_EQ(model.currBrainValueUpperLimit, 5);
}

TEST_F(BrainModelTest, PassesAfterTheLobbyStartShowOnlyAtTheNextStart) {
  auto& lobby = LoadPasses({{GameName::FLOW, BrainType::ANALYSIS, {30}}});
  auto& model = BrainModel::inst();
  model.InitBrainValue(lobby);
  EXPECT_EQ(model.GetBrainValue(BrainType::ANALYSIS), 6);
  // This changes the lobby model alone. The brain value stays at 6, from 30 stages, until
  // InitBrainValue reads the passes again.
  lobby.SavePassStageNum(GameName::FLOW, GameMode::EASY, 40, true);
  EXPECT_EQ(model.GetBrainValue(BrainType::ANALYSIS), 6);
  model.InitBrainValue(lobby);
  // The repeated call shows that values are rebuilt from zero. Adding to the old ones would leave
  // 6 + 8 + 8 = 22 instead of 8.
  model.InitBrainValue(lobby);
  EXPECT_EQ(model.GetBrainValue(BrainType::ANALYSIS), 8);
  EXPECT_EQ(model.totalBrainValue, 8);
}

TEST_F(BrainModelTest, RecomputationSendsNoEventButAddingDoes) {
  auto& model = BrainModel::inst();
  int updates = 0;
  model.AddListener(game::BrainEvent::BRAIN_VALUE_UPDATE, [&updates] { ++updates; });
  model.InitBrainValue(LoadPasses({{GameName::FLOW, BrainType::LOGIC, {10}}}));
  EXPECT_EQ(updates, 0);
  // One call gives one event. The total becomes 2 + 99 = 101, but the limit comes from the
  // greatest value, 99, and is therefore 100 and not 120.
  model.AddBrainValue(BrainType::DIGITAL, 99);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(model.GetBrainValue(BrainType::DIGITAL), 99);
  EXPECT_EQ(model.totalBrainValue, 101);
  EXPECT_EQ(model.currBrainValueUpperLimit, 100);
  LogCapture log;
  // A type outside the five attributes must change nothing: no event, the same total, and only a
  // warning in the log.
  model.AddBrainValue(static_cast<BrainType>(0), 5);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(model.totalBrainValue, 101);
  EXPECT_TRUE(log.Contains("no brain type", LogLevel::Warning));
}

// A limit is the first step that is not below the value, so 20 keeps 20 while 21 moves on to 30.
// Above 100 the steps are 20 apart: 101 gives 120 and 121 gives 140. Negative values get the
// smallest step, 5.
TEST(BrainUpperLimitTest, FirstStepNotBelowTheGreatestThenTwenties) {
  const std::vector<std::pair<int, int>> cases{{-3, 5}, {0, 5},   {5, 5},     {6, 10},    {20, 20},  {21, 30},
                                               {51, 70}, {100, 100}, {101, 120}, {120, 120}, {121, 140}, {200, 200}};
  for (const auto& [greatest, limit] : cases) EXPECT_EQ(BrainModel::UpperLimitFor(greatest), limit) << greatest;
}

// The figure falls more slowly the higher the value. It drops by 1 per point up to 50, then by 1
// per two points (53 still gives 49), by 1 per four from 100 (103 gives 25, 104 gives 24), and it
// stays at 1 for the largest values.
TEST(BrainTopTest, FigureByValueBand) {
  const std::vector<std::pair<int, int>> cases{{0, 100},  {50, 50},  {52, 49}, {53, 49}, {100, 25}, {104, 24},
                                               {103, 25}, {160, 10}, {170, 9}, {179, 9}, {250, 1},  {400, 1}};
  for (const auto& [value, top] : cases) EXPECT_EQ(BrainModel::GetBrainTop(value), top) << value;
}

TEST_F(BrainModelTest, AttributeNamesAreTranslatedAndOthersEmpty) {
  const std::vector<std::pair<int, std::string>> cases{
      {1, "Logic"}, {2, "Numbers"}, {3, "Creativity"}, {4, "Analysis"}, {5, "Imagination"}, {0, ""}, {6, ""}};
  for (const auto& [value, name] : cases)
    EXPECT_EQ(BrainModel::GetBrainTypeDesc(static_cast<BrainType>(value)), name) << value;
}

TEST_F(BrainModelTest, GamesWithoutBriefOrBrainTypeAreSkippedWithAWarning) {
  auto& lobby = LoadPasses({{GameName::FLOW, BrainType::LOGIC, {20}},
                            {GameName::SUDOKU, BrainType::DIGITAL, {30}},
                            {GameName::FOLDING_BLOCKS, BrainType::CREATIVE, {40}}});
  // SUDOKU loses its attribute; the catalogue ends before FOLDING_BLOCKS.
  lobby.cfgGame.arrGameBrief[static_cast<size_t>(GameName::SUDOKU)].brainType = static_cast<BrainType>(0);
  // Briefs are indexed by the game's number, so cutting the list to 22 entries leaves 0 to 21 and
  // drops game 22. The passes of both spoiled games are still stored; without the skip they would
  // add 6 for DIGITAL and 8 for CREATIVE.
  lobby.cfgGame.arrGameBrief.resize(static_cast<size_t>(GameName::FOLDING_BLOCKS));
  LogCapture log;
  auto& model = BrainModel::inst();
  model.InitBrainValue(lobby);
  EXPECT_TRUE(log.Contains("game 12 has no brain type", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("game 22 has no brief", LogLevel::Warning));
  EXPECT_EQ(model.GetBrainValue(BrainType::LOGIC), 4);
  EXPECT_EQ(model.GetBrainValue(BrainType::DIGITAL), 0);
  EXPECT_EQ(model.GetBrainValue(BrainType::CREATIVE), 0);
  EXPECT_EQ(model.totalBrainValue, 4);
}

TEST_F(BrainModelTest, NoCatalogueLeavesZerosWithOneWarning) {
  LogCapture log;
  auto& model = BrainModel::inst();
  // Sets a value first, so that the zeros checked below prove a reset and not just a fresh model.
  model.AddBrainValue(BrainType::LOGIC, 8);
  model.InitBrainValue(game::LobbyModel::inst());
  EXPECT_EQ(model.totalBrainValue, 0);
  EXPECT_EQ(model.GetBrainValue(BrainType::LOGIC), 0);
  EXPECT_EQ(model.currBrainValueUpperLimit, 5);
  EXPECT_TRUE(log.Contains("no catalogue", LogLevel::Warning));
}

// ---- simulated ranking

// A game of 11 tiers of 10 stages with `full` tiers passed completely and LOGIC at `value`.
game::LobbyModel& RankGame(int full, int value) {
  // A tier counts as complete here with 10 passes, since LoadPasses gets 10 stages per tier. The
  // argument full must lie between 0 and 11, because the loop writes into this vector without a
  // bounds check.
  std::vector<int> tiers(11, 0);
  for (int i = 0; i < full; ++i) tiers[static_cast<size_t>(i)] = 10;
  auto& lobby = LoadPasses({{GameName::FLOW, BrainType::LOGIC, tiers, 10}});
  auto& model = BrainModel::inst();
  model.InitBrainValue(lobby);
  // Adds the difference to the value the passes already gave. Three full tiers give 6, so reaching
  // 40 adds 34; eleven give 22, so reaching 20 adds -2.
  model.AddBrainValue(BrainType::LOGIC, value - model.GetBrainValue(BrainType::LOGIC));
  return lobby;
}

// The rows come back sorted except for the player, who is in the last row whatever the place. The
// place itself is returned through rank.
TEST_F(BrainModelTest, RankingHasFifteenSortedRowsAroundThePlayer) {
  auto& lobby = RankGame(3, 40);
  GiveNames(20);
  for (int draw = 0; draw < 50; ++draw) {
    int rank = 0;
    auto rows = BrainModel::inst().SimulateBrainRank(lobby, game::NpcModel::inst(), GameName::FLOW, rank);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.back().name, "AAAA");
    EXPECT_EQ(rows.back().brain, 40);
    // Three complete tiers allow place 6 or 8, hence 5 or 7 rivals above the player. Fifty draws
    // give both outcomes a chance to appear.
    EXPECT_TRUE(rank == 6 || rank == 8) << rank;
    std::set<std::string> names;
    for (int i = 0; i < 14; ++i) {
      const auto& row = rows[static_cast<size_t>(i)];
      names.insert(row.name);
      EXPECT_EQ(row.brain % 2, 0) << row.brain;
      if (i > 0) {
        EXPECT_GE(rows[static_cast<size_t>(i - 1)].brain, row.brain);
      }
      // Row i would hold place i + 1, so rows before rank - 1 must beat the player's 40 by at
      // least 2. The others stay at least 2 below it, which rules out ties.
      if (i < rank - 1) {
        EXPECT_GE(row.brain, 42);
        EXPECT_LT(row.brain, 62);
      } else {
        EXPECT_GE(row.brain, 20);
        EXPECT_LT(row.brain, 38);
      }
    }
    // The set drops duplicates, so 14 entries mean that no name was drawn twice from the 20
    // available.
    EXPECT_EQ(names.size(), 14u) << "a name is used twice";
  }
}

struct PlaceCase {
  int fullTiers;
  std::map<int, double> share;  // place → expected share of draws
};

class BrainRankPlaceTest : public BrainTest, public ::testing::WithParamInterface<PlaceCase> {};

// Each case allows two places with given shares. A place outside the case fails by itself, even if
// it was drawn only once.
TEST_P(BrainRankPlaceTest, PlaceFollowsTheTiersPassedCompletely) {
  auto& lobby = RankGame(GetParam().fullTiers, 20);
  GiveNames(14);
  std::map<int, int> seen;
  constexpr int kDraws = 800;
  for (int draw = 0; draw < kDraws; ++draw) {
    int rank = 0;
    BrainModel::inst().SimulateBrainRank(lobby, game::NpcModel::inst(), GameName::FLOW, rank);
    ++seen[rank];
  }
  for (const auto& [place, count] : seen)
    EXPECT_TRUE(GetParam().share.contains(place)) << "unexpected place " << place;
  // The tolerance of 0.06 is 48 of the 800 draws, so a share of 0.5 accepts about 352 to 448 hits.
  // A place never drawn is inserted with count 0 by the subscript and then fails the comparison.
  for (const auto& [place, share] : GetParam().share)
    EXPECT_NEAR(static_cast<double>(seen[place]) / kDraws, share, 0.06) << "place " << place;
}

INSTANTIATE_TEST_SUITE_P(Tiers, BrainRankPlaceTest,
                         ::testing::Values(PlaceCase{0, {{9, 0.5}, {11, 0.5}}}, PlaceCase{9, {{2, 0.75}, {1, 0.25}}},
                                           PlaceCase{10, {{1, 0.75}, {2, 0.25}}},
                                           PlaceCase{11, {{1, 0.5}, {2, 0.5}}}));

struct FewNamesCase {
  int names;  // -1: the list never loaded
};

class BrainRankNamesTest : public BrainTest, public ::testing::WithParamInterface<FewNamesCase> {};

TEST_P(BrainRankNamesTest, FewerThanFourteenNamesLeaveTheRestNameless) {
  auto& lobby = RankGame(0, 0);
  // For -1 NpcModel is left exactly as the reset made it, whereas 0 stores an empty list.
  if (GetParam().names >= 0) GiveNames(GetParam().names);
  LogCapture log;
  int rank = 0;
  auto rows = BrainModel::inst().SimulateBrainRank(lobby, game::NpcModel::inst(), GameName::FLOW, rank);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows.back().name, "AAAA");
  const int given = std::max(GetParam().names, 0);
  std::set<std::string> named;
  int nameless = 0;
  for (int i = 0; i < 14; ++i) {
    const std::string& n = rows[static_cast<size_t>(i)].name;
    if (n.empty())
      ++nameless;
    else
      named.insert(n);
  }
  // With 3 names there must be 3 distinct named rows and 11 nameless ones. A name used twice would
  // shrink the set and fail here.
  EXPECT_EQ(static_cast<int>(named.size()), given);
  EXPECT_EQ(nameless, 14 - given);
  EXPECT_TRUE(log.Contains("SimulateBrainRank", LogLevel::Warning));
}

INSTANTIATE_TEST_SUITE_P(Counts, BrainRankNamesTest,
                         ::testing::Values(FewNamesCase{-1}, FewNamesCase{0}, FewNamesCase{3}, FewNamesCase{13}));

// FLOW gives LOGIC a value of 10, but the requested game has no brief to take an attribute from,
// so the player's row must show 0. Fourteen names are enough for all rivals.
TEST_F(BrainModelTest, RankingForAGameWithoutBriefCountsZeroWithAWarning) {
  auto& lobby = LoadPasses({{GameName::FLOW, BrainType::LOGIC, {50}}});
  BrainModel::inst().InitBrainValue(lobby);
  lobby.cfgGame.arrGameBrief.resize(static_cast<size_t>(GameName::FOLDING_BLOCKS));
  GiveNames(14);
  LogCapture log;
  int rank = 0;
  auto rows = BrainModel::inst().SimulateBrainRank(lobby, game::NpcModel::inst(), GameName::FOLDING_BLOCKS, rank);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows.back().brain, 0);
  EXPECT_TRUE(log.Contains("game 22 has no brief", LogLevel::Warning));
}

}  // namespace
}  // namespace brain_test
