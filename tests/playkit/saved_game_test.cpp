/*
 * Checks how saved games are stored, loaded and dropped, and when a save is due. The storage tests
 * go through SavedGames and the current Preferences, which the fixture empties before and after
 * each test, and load with a small parser that accepts or refuses a text. The save policy is
 * tested apart from storage, from a table.
 */
#include "playkit/saved_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/preferences.h"

namespace {

using game::playkit::SavedGames;
using game::playkit::SavePolicy;

// The keys differ only in their last digit, so a test can show that work on one leaves its
// neighbour alone.
constexpr const char* kKey = "kit_test_save_1_2";
constexpr const char* kOther = "kit_test_save_1_3";

platform::Preferences& Prefs() { return platform::Preferences::Current(); }

// Accepts texts that start with "ok", giving what follows.
std::optional<std::string> ParseOk(const std::string& text) {
  // Matches at position 0 only: "okboard" gives "board", "broken" gives nothing. A bare "ok" is
  // accepted as an empty text.
  if (text.rfind("ok", 0) != 0) return std::nullopt;
  return text.substr(2);
}

class SavedGamesTest : public ::testing::Test {
 protected:
  // Clears all preferences, not just the two keys.
  void SetUp() override { Prefs().DeleteAll(); }
  void TearDown() override { Prefs().DeleteAll(); }
  std::optional<std::string> Load(const char* key) { return SavedGames::Load<std::string>(key, ParseOk); }
};

TEST_F(SavedGamesTest, StoresTheTextAsGivenUnderTheKey) {
  const std::string text = R"({"a":1,"b":"x y"})";
  SavedGames::Save(kKey, text);
  EXPECT_TRUE(SavedGames::Has(kKey));
  EXPECT_EQ(Prefs().GetString(kKey), text);
  EXPECT_FALSE(SavedGames::Has(kOther));
}

TEST_F(SavedGamesTest, SaveReplacesTheEarlierOne) {
  SavedGames::Save(kKey, "okfirst");
  SavedGames::Save(kKey, "oksecond");
  EXPECT_EQ(Load(kKey), "second");
}

TEST_F(SavedGamesTest, MissingSaveIsNotParsed) {
  bool parsed = false;
  // The parser would accept anything, so an empty result means it was never asked.
  auto got = SavedGames::Load<int>(kKey, [&](const std::string&) -> std::optional<int> {
    parsed = true;
    return 1;
  });
  EXPECT_FALSE(got);
  EXPECT_FALSE(parsed);
}

TEST_F(SavedGamesTest, AcceptedSaveStays) {
  SavedGames::Save(kKey, "okboard");
  EXPECT_EQ(Load(kKey), "board");
  EXPECT_TRUE(SavedGames::Has(kKey));
  // Loading does not use the save up; a second load gives the same text.
  EXPECT_EQ(Load(kKey), "board");
}

TEST_F(SavedGamesTest, RefusedSaveIsDroppedAndOnlyIt) {
  SavedGames::Save(kKey, "broken");
  SavedGames::Save(kOther, "okkept");
  // The load itself removes a refused save, so this must run before the Has check.
  EXPECT_FALSE(Load(kKey));
  EXPECT_FALSE(SavedGames::Has(kKey));
  EXPECT_EQ(Load(kOther), "kept");
}

TEST_F(SavedGamesTest, RemoveTakesOnlyItsKey) {
  SavedGames::Save(kKey, "ok1");
  SavedGames::Save(kOther, "ok2");
  SavedGames::Remove(kKey);
  SavedGames::Remove(kKey);  // again: nothing there, nothing happens
  EXPECT_FALSE(SavedGames::Has(kKey));
  EXPECT_TRUE(SavedGames::Has(kOther));
}

struct PolicyCase {
  uint32_t start, seconds;
  bool finished, due;
};

class SavePolicyTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(SavePolicyTest, SavesFromTheStartTimeUntilSolved) {
  const PolicyCase& c = GetParam();
  EXPECT_EQ((SavePolicy{c.start}.Due(c.seconds, c.finished)), c.due);
}

// With start 15, second 14 is too early and 15 is due. Start 0 is due from the first moment. A
// finished game is not saved, however long it ran.
INSTANTIATE_TEST_SUITE_P(Cases, SavePolicyTest,
                         ::testing::Values(PolicyCase{15, 0, false, false}, PolicyCase{15, 14, false, false},
                                           PolicyCase{15, 15, false, true}, PolicyCase{15, 600, false, true},
                                           PolicyCase{15, 600, true, false}, PolicyCase{0, 0, false, true},
                                           PolicyCase{0, 0, true, false}));

}  // namespace
