// The wheels' shared model, the prize tables and the weighted draw.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "progress/progress_fixture.h"
#include "progress/roulette_define.h"
#include "progress/roulette_model.h"
#include "progress/roulette_proxy.h"
#include "progress/roulette_windows.h"

namespace game {
namespace {

using Type = RouletteRewardType;

// Drops the shared model on both sides of each test, so counts left by other suites are not seen
// here and none are passed on.
class RouletteModelTest : public ::testing::Test {
 protected:
  void SetUp() override { RouletteModel::ResetInstance(); }
  void TearDown() override { RouletteModel::ResetInstance(); }
};

// The logs are locals of the test body, so they remove their listeners before TearDown drops the
// model they refer to.
TEST_F(RouletteModelTest, TryCountIsStoredAndAnnouncedEveryTime) {
  RouletteModel& m = RouletteModel::inst();
  test::EventLog<RouletteEvent> log(m, RouletteEvent::TRY_COUNT_UPDATE);
  test::EventLog<RouletteEvent> others(m, RouletteEvent::REWARD_UPDATE);
  EXPECT_EQ(m.tryCount(), 0);
  m.AddTryCount();
  m.AddTryCount();
  EXPECT_EQ(m.tryCount(), 2);
  m.SetTryCount(2);  // unchanged, still announced
  EXPECT_EQ(log.count(), 3u);
  ResetRouletteTryCount();
  EXPECT_EQ(m.tryCount(), 0);
  // Two adds, one set to the same value and one reset make four events.
  EXPECT_EQ(log.count(), 4u);
  EXPECT_EQ(others.count(), 0u);
}

// Runs each setter on a fresh model with listeners on all three events, so a wrong or additional
// event shows up in the heard list.
TEST_F(RouletteModelTest, EachSetterSendsItsOwnEvent) {
  struct Case {
    RouletteEvent event;
    std::function<void(RouletteModel&)> set;
    std::function<bool(const RouletteModel&)> stored;
  };
  const std::vector<Case> cases = {
      {RouletteEvent::TRY_COUNT_UPDATE, [](RouletteModel& m) { m.SetTryCount(7); },
       [](const RouletteModel& m) { return m.tryCount() == 7; }},
      {RouletteEvent::REWARD_UPDATE, [](RouletteModel& m) { m.SetRewardIndex(3); },
       [](const RouletteModel& m) { return m.rewardIndex() == 3; }},
      {RouletteEvent::REWARD_ROULETTE_COUNT_UPDATE, [](RouletteModel& m) { m.SetRewardedRouletteCount(true); },
       [](const RouletteModel& m) { return m.rewardedRouletteCount(); }},
  };
  for (const Case& c : cases) {
    // The new instance also leaves behind the listeners of the previous case, which hold a
    // reference to a heard vector that no longer exists. The model must be fetched again after
    // this call.
    RouletteModel::ResetInstance();
    RouletteModel& m = RouletteModel::inst();
    std::vector<RouletteEvent> heard;
    for (RouletteEvent e : {RouletteEvent::TRY_COUNT_UPDATE, RouletteEvent::REWARD_UPDATE,
                            RouletteEvent::REWARD_ROULETTE_COUNT_UPDATE})
      m.AddListener(e, [&heard, e] { heard.push_back(e); });
    c.set(m);
    EXPECT_TRUE(c.stored(m)) << static_cast<int>(c.event);
    // Comparing the whole list checks kind and number together: SetRewardIndex(3) must leave
    // exactly one REWARD_UPDATE.
    EXPECT_EQ(heard, std::vector<RouletteEvent>{c.event});
  }
}

TEST_F(RouletteModelTest, TheWayHomeClearsTheNoVideoCount) {
  // Starts from a nonzero count, so the zero below can only come from the reset.
  RouletteModel::inst().notWatchAdCount = 4;
  ResetRouletteVideoCount();
  EXPECT_EQ(RouletteModel::inst().notWatchAdCount, 0);
}

// The expected content of one slot, written out apart from RouletteDefine so that a changed prize
// or share fails until it is changed here too.
struct Row {
  Type type;
  int count;
  int adCount;
  float probability;
};

// Compares a wheel slot by slot, then checks that its shares add up to one, since a sum that falls
// short sends the remaining values to the last slot.
void ExpectTable(const RouletteDefine::Table& table, const std::array<Row, 6>& rows, const char* name) {
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(std::string(name) + " slot " + std::to_string(i));
    EXPECT_EQ(table[i].rewardType, rows[i].type);
    // The counts of a NOTHING slot are not compared, so the zeros in its expected row are only
    // fillers.
    if (rows[i].type != Type::NOTHING) {
      EXPECT_EQ(table[i].rewardCount, rows[i].count);
      EXPECT_EQ(table[i].adRewardCount, rows[i].adCount);
    }
    EXPECT_FLOAT_EQ(table[i].probability, rows[i].probability);
  }
  // Shares such as 0.3 and 0.05 have no exact float form, so the sum is compared with a small
  // tolerance. For the first wheel it is 0.3 + 0.2 + 0.05 + 0.15 + 0.25 + 0.05 = 1.
  float sum = 0;
  for (const auto& s : table) sum += s.probability;
  EXPECT_NEAR(sum, 1.0f, 1e-6f) << name;
}

// Rows give type, count, ad count and share. Only the first wheel has slots where the two counts
// differ, such as 10 and 40 in slot 0.
TEST(RouletteTables, EachWheelPaysWhatItsSlotsShow) {
  ExpectTable(RouletteDefine::REWARD_LIST,
              {{{Type::ADD_COIN, 10, 40, 0.3f}, {Type::ADD_COIN, 20, 60, 0.2f}, {Type::ADD_COIN, 100, 200, 0.05f},
                {Type::USE_TIP, 1, 1, 0.15f}, {Type::USE_TIP, 0, 1, 0.25f}, {Type::NOTHING, 0, 0, 0.05f}}},
              "first");
  ExpectTable(RouletteDefine::REWARD_LIST2,
              {{{Type::ADD_COIN, 20, 20, 0.3f}, {Type::ADD_COIN, 40, 40, 0.2f}, {Type::USE_TIP, 1, 1, 0.1f},
                {Type::ADD_COIN, 30, 30, 0.25f}, {Type::ADD_COIN, 100, 100, 0.05f}, {Type::USE_TIP, 1, 1, 0.1f}}},
              "second");
  ExpectTable(RouletteDefine::REWARD_LIST3,
              {{{Type::ADD_COIN, 15, 15, 0.1f}, {Type::ADD_COIN, 30, 30, 0.25f}, {Type::ADD_COIN, 50, 50, 0.1f},
                {Type::ADD_COIN, 20, 20, 0.15f}, {Type::ADD_COIN, 25, 25, 0.35f}, {Type::ADD_COIN, 100, 100, 0.05f}}},
              "third");
  // The first spin and the capped spins land on a hint that needs a video.
  EXPECT_EQ(RouletteDefine::REWARD_LIST[RouletteDefine::FIRST_REWARD].rewardType, Type::USE_TIP);
  EXPECT_EQ(RouletteDefine::REWARD_LIST[RouletteDefine::ROULETTE_COIN_NOT_WATCH_AD_REWARD].rewardCount, 0);
}

// Random values across the first wheel's boundaries (0.3, 0.5, 0.55, 0.7, 0.95).
TEST(RouletteDraw, ValuesFallOnTheSlotOfTheirShare) {
  struct Case {
    float r;
    int slot;
  };
  // A boundary value belongs to the slot that ends there: 0.5 is 0.3 + 0.2 and gives slot 1, while
  // 0.51 passes it and gives slot 2, which ends at 0.55.
  const Case cases[] = {{0.0f, 0},  {0.15f, 0}, {0.3f, 0},   {0.31f, 1}, {0.5f, 1},  {0.51f, 2},
                        {0.55f, 2}, {0.56f, 3}, {0.7f, 3},   {0.71f, 4}, {0.95f, 4}, {0.951f, 5},
                        {0.99f, 5}, {1.0f, 5}};
  for (const Case& c : cases) EXPECT_EQ(RouletteDefine::Draw(RouletteDefine::REWARD_LIST, c.r), c.slot) << c.r;
}

// Rounding can leave the added shares slightly under 1, so the value 1 is the one most likely to
// run past the end of a table.
TEST(RouletteDraw, OneLandsOnTheLastSlotOfEveryWheel) {
  for (const auto* table : {&RouletteDefine::REWARD_LIST, &RouletteDefine::REWARD_LIST2, &RouletteDefine::REWARD_LIST3})
    EXPECT_EQ(RouletteDefine::Draw(*table, 1.0f), RouletteDefine::SLOT_COUNT - 1);
}

TEST(RouletteDraw, ShortSharesLandOnTheLastSlotWithAWarning) {
  // The shares add up to 0.6, so 0.9 lies beyond every slot; the draw must still return a valid
  // index, here 2.
  const std::array<RouletteRewardStruct, 3> shortTable = {
      {{Type::ADD_COIN, 1, 1, 0.2f}, {Type::ADD_COIN, 2, 2, 0.2f}, {Type::ADD_COIN, 3, 3, 0.2f}}};
  platform::LogCapture log;
  EXPECT_EQ(RouletteDefine::Draw(shortTable, 0.9f), 2);
  EXPECT_TRUE(log.Contains("fall short"));
}

TEST(RouletteDraw, ASeededSourceRepeatsTheDraw) {
  for (uint64_t seed : {1u, 2u, 99u}) {
    platform::Random::Seed(seed);
    const float r = platform::Random::Value();
    // Seeding again rewinds the source, so a Draw that picks its own value starts from the same
    // first value as r. The check fails if Draw uses up another value before that one.
    platform::Random::Seed(seed);
    EXPECT_EQ(RouletteDefine::Draw(RouletteDefine::REWARD_LIST2), RouletteDefine::Draw(RouletteDefine::REWARD_LIST2, r));
  }
}

// Over many seeded draws each slot comes up about as often as its share says.
TEST(RouletteDraw, SlotsComeUpInProportionToTheirShares) {
  constexpr int kDraws = 40000;
  for (const auto* table : {&RouletteDefine::REWARD_LIST, &RouletteDefine::REWARD_LIST2, &RouletteDefine::REWARD_LIST3}) {
    // A fixed seed makes the result repeatable, and seeding for each table keeps one wheel's
    // outcome independent of the others.
    platform::Random::Seed(2024);
    std::array<int, RouletteDefine::SLOT_COUNT> seen{};
    for (int i = 0; i < kDraws; ++i) ++seen[static_cast<size_t>(RouletteDefine::Draw(*table))];
    // The tolerance leaves room for chance: for the largest share, 0.35, the standard deviation
    // over 40000 draws is about 0.0024, so 0.01 is roughly four of them.
    for (size_t s = 0; s < seen.size(); ++s)
      EXPECT_NEAR(static_cast<double>(seen[s]) / kDraws, (*table)[s].probability, 0.01) << "slot " << s;
  }
}

TEST_F(RouletteModelTest, TheSelfDrawingWheelsStoreTheirDrawInTheModel) {
  struct Case {
    std::function<void()> generate;
    const RouletteDefine::Table* table;
  };
  const Case cases[] = {{[] { Roulette2ModelProxy::inst().GenerateReward(); }, &RouletteDefine::REWARD_LIST2},
                        {[] { Roulette3ModelProxy::inst().GenerateReward(); }, &RouletteDefine::REWARD_LIST3}};
  for (const Case& c : cases) {
    for (uint64_t seed : {3u, 8u, 21u}) {
      platform::Random::Seed(seed);
      // Works out the slot from the seed's first value; the source is then seeded again so that
      // GenerateReward meets the same value.
      const int expected = RouletteDefine::Draw(*c.table, platform::Random::Value());
      // The model is not reset between seeds, so two draws in a row may give the same index. The
      // event count, started anew for each seed, shows that the draw was stored again rather than
      // left over.
      test::EventLog<RouletteEvent> log(RouletteModel::inst(), RouletteEvent::REWARD_UPDATE);
      platform::Random::Seed(seed);
      c.generate();
      EXPECT_EQ(RouletteModel::inst().rewardIndex(), expected);
      EXPECT_EQ(log.count(), 1u);
    }
  }
}

}  // namespace
}  // namespace game
