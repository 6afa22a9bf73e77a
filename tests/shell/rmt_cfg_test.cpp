/*
 * Checks the remote configuration: built-in defaults, typed reads with fallbacks, key prefixes,
 * parsing of the game order and the merging of fetched JSON. RmtCfg is a singleton, so its fixture
 * resets it before and after each test. Fetched values go in through SetFetchedText, which returns
 * how many it took, and come out through the typed getters; a rejected value leaves the default in
 * force.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/message.h"
#include "platform/core/log.h"
#include "shell/rmt_cfg.h"

namespace game {
namespace {

class RmtCfgTest : public ::testing::Test {
 protected:
  void SetUp() override { cfg.Reset(); }
  void TearDown() override { cfg.Reset(); }
  RmtCfg& cfg = RmtCfg::inst();
};

TEST_F(RmtCfgTest, BuiltInDefaultsLeaveTheLobbyOrderAlone) {
  EXPECT_FALSE(cfg.GameOrder().has_value());
  EXPECT_FALSE(cfg.hasInit());
  EXPECT_EQ(cfg.FbNativeAdTrapCount(), RmtDef::FB_NATIVE_AD_TRAP_COUNT);
  EXPECT_EQ(cfg.ItlCntToNewGiftOpen(), RmtDef::ITL_CNT_TO_NEW_GIFT_OPEN);
  EXPECT_EQ(cfg.GetInt("AD_Interstitial_Rookie_Cd_Sec"), RmtDef::DEF_ITL_ROOKIE_CD_SC);
  EXPECT_DOUBLE_EQ(cfg.GetDouble("Ad_Interstitial_Ratio"), 1.0);
  EXPECT_EQ(cfg.GetString("Ad_Channel_Rmd_Seed"), RmtDef::DEF_AD_RS);
  // The policy defaults are JSON objects holding a "policy" array.
  for (const std::string& text : {cfg.AdIstPolicy(), cfg.AdChPolicy()}) {
    auto j = platform::ParseJson(text);
    // The && chain stops at text that does not parse, so the test fails with that text printed
    // instead of reading an empty result.
    ASSERT_TRUE(j && j->contains("policy") && (*j)["policy"].is_array()) << text;
  }
  // The cd value is a JSON string, so comparing it with the number 120 would fail.
  EXPECT_EQ(platform::ParseJson(cfg.AdIstPolicy())->at("policy").at(0).at("cd"), "120");
  EXPECT_EQ(platform::ParseJson(cfg.AdChPolicy())->at("policy").size(), 4u);
}

TEST_F(RmtCfgTest, ReadingAKeyAsAnotherTypeGivesTheFallbackWithAWarning) {
  platform::LogCapture log;
  // The key exists but holds text, so the caller's -7 comes back together with a warning that
  // names the key.
  EXPECT_EQ(cfg.GetInt("Lb_Game_Order", -7), -7);
  EXPECT_EQ(cfg.GetString("No_Such_Key", "x"), "x");
  EXPECT_TRUE(log.Contains("Lb_Game_Order", platform::LogLevel::Warning));
}

struct FormatCase {
  bool android, store;
  const char* expect;
};
TEST_F(RmtCfgTest, FormatKeyPrefixes) {
  // With both flags set, "and_" comes before "store_".
  for (auto c : {FormatCase{false, false, "x"}, FormatCase{true, false, "and_x"}, FormatCase{false, true, "store_x"},
                 FormatCase{true, true, "and_store_x"}})
    EXPECT_EQ(RmtCfg::FormatKey("x", c.android, c.store), c.expect);
}

struct OrderCase {
  const char* text;
  std::optional<std::vector<int>> expect;
  bool warns;
};
TEST(GameOrderParse, SplitsAtCommasAndDropsNonNumbers) {
  // If no number is left the result is nullopt, not an empty list. In "a,6," the "a" is dropped
  // with a warning and 6 survives; "1.5" is dropped whole rather than cut to 1. Blank text gives
  // nullopt without a warning.
  const OrderCase cases[] = {
      {"3,1,2", std::vector<int>{3, 1, 2}, false},
      {" 4 , 5 ", std::vector<int>{4, 5}, false},
      {"-1,9", std::vector<int>{-1, 9}, false},  // range checks are the lobby's
      {"a,6,", std::vector<int>{6}, true},
      {"1.5", std::nullopt, true},
      {"x", std::nullopt, true},
      {"", std::nullopt, false},
      {"  ", std::nullopt, false},
  };
  for (const auto& c : cases) {
    // Created anew for each case, so a warning from one row cannot satisfy the check of the next.
    platform::LogCapture log;
    EXPECT_EQ(ParseGameOrder(c.text), c.expect) << c.text;
    EXPECT_EQ(log.Contains("game order", platform::LogLevel::Warning), c.warns) << c.text;
  }
}

struct FetchCase {
  const char* name;
  const char* json;
  const char* key;
  // Its type also selects the getter: 3 is read back with GetInt, 2.0 with GetDouble and a string
  // with GetString.
  RmtValue expect;
  bool taken;
};
class RmtFetchTest : public RmtCfgTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(RmtFetchTest, FetchedValuesOfTheWrongTypeKeepTheDefault) {
  const auto& c = GetParam();
  int updates = 0;
  auto token = Message::AddListener(MsgType::FB_RMT_CFG_UPDATE, [&] { ++updates; });
  platform::LogCapture log;
  int n = cfg.SetFetchedText(c.json);
  Message::RemoveListener(MsgType::FB_RMT_CFG_UPDATE, token);
  EXPECT_EQ(n, c.taken ? 1 : 0);
  // The update message goes out only if at least one value was taken.
  EXPECT_EQ(updates, c.taken ? 1 : 0);
  EXPECT_EQ(log.Contains("RmtCfg", platform::LogLevel::Warning), !c.taken);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) {
          EXPECT_EQ(cfg.GetInt(c.key), v);
        }
        if constexpr (std::is_same_v<T, double>) {
          EXPECT_DOUBLE_EQ(cfg.GetDouble(c.key), v);
        }
        if constexpr (std::is_same_v<T, std::string>) {
          EXPECT_EQ(cfg.GetString(c.key), v);
        }
      },
      c.expect);
}

// An integer is accepted for a double key, but a real is not rounded for an int key. 4294967296 is
// 2 to the power of 32 and does not fit an int, so the default 60 stays. Rows whose JSON lacks a
// usable known key check that Ad_Show_Strategy still has its default 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RmtFetchTest,
    ::testing::Values(
        FetchCase{"intTaken", R"({"Fb_Native_Ad_Trap_Count": 3})", "Fb_Native_Ad_Trap_Count", 3, true},
        FetchCase{"intAsText", R"({"Fb_Native_Ad_Trap_Count": "3"})", "Fb_Native_Ad_Trap_Count", 0, false},
        FetchCase{"intAsReal", R"({"Ad_Interstitial_Cd_Sec": 1.5})", "Ad_Interstitial_Cd_Sec", 60, false},
        FetchCase{"intTooBig", R"({"Ad_Interstitial_Cd_Sec": 4294967296})", "Ad_Interstitial_Cd_Sec", 60, false},
        FetchCase{"doubleFromInt", R"({"Ad_Interstitial_Ratio": 2})", "Ad_Interstitial_Ratio", 2.0, true},
        FetchCase{"stringAsNumber", R"({"Ad_Channel_Order": 5})", "Ad_Channel_Order", std::string("0,1"), false},
        FetchCase{"unknownKey", R"({"Not_A_Key": 1})", "Ad_Show_Strategy", 1, false},
        FetchCase{"noObject", R"([1,2])", "Ad_Show_Strategy", 1, false},
        FetchCase{"noJson", R"({"Ad_Show_Strategy": )", "Ad_Show_Strategy", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RmtCfgTest, FetchedOrderIsUsedAndAnEmptyOneFallsBack) {
  ASSERT_EQ(cfg.SetFetchedText(R"({"Lb_Game_Order": "9,2"})"), 1);
  EXPECT_EQ(cfg.GameOrder(), (std::vector<int>{9, 2}));
  ASSERT_EQ(cfg.SetFetchedText(R"({"Lb_Game_Order": ""})"), 1);
  EXPECT_FALSE(cfg.GameOrder().has_value());
  RmtDef::DEF_GAME_ORDER = "4";
  // The default is looked up on each call, so changing it after the fetch takes effect at once.
  EXPECT_EQ(cfg.GameOrder(), (std::vector<int>{4}));
  // This global outlives the test; left at "4" it could give later tests an order they do not
  // expect.
  RmtDef::DEF_GAME_ORDER.clear();
}

}  // namespace
}  // namespace game
