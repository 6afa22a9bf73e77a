/*
 * Checks how stage passes are recorded for each game, from the call that stores one to the text in
 * the preferences and back through a fresh instance. A write updates the records in memory,
 * rewrites the game's text and may be mirrored to a remote hook, which the fixture replaces with a
 * list. Tests drop the instance and load again to prove that something was really stored. The
 * later tests put text into the preferences by hand and check how damaged or inconsistent data is
 * repaired, or kept under a side key.
 */
#include <optional>
#include <string>
#include <vector>

#include "lobby_test_support.h"

namespace {

using game::GameMode;
using game::GameName;
using game::StageModel;
using game::StageRecord;
using lobby_test::Json;
using platform::Prefs;

// Records each remote save, so a test can tell a real write from one that was skipped as no
// improvement.
class StageModelTest : public lobby_test::LobbyTest {
 protected:
  // Mirror calls seen while a test runs.
  std::vector<StageRecord> mirrored;
  void SetUp() override {
    LobbyTest::SetUp();
    game::LobbyServices::saveStageRecordRemote = [this](GameName, const StageRecord& r) { mirrored.push_back(r); };
  }
  // Dropping the instance forces the next one to load from the preferences. A check made on the
  // result cannot be satisfied by what was only in memory.
  static StageModel& Reloaded() {
    StageModel::ResetInstance();
    return StageModel::inst();
  }
};

// The spelling of these keys follows no single rule, so they are pinned one by one. Changing one
// would leave the records already stored under the old key unread.
TEST_F(StageModelTest, RecordKeysOfGames) {
  const std::pair<GameName, const char*> cases[] = {
      {GameName::FLOW, "FLOW"},       {GameName::SUDOKU, "sudoku"},   {GameName::ONE_LINE, "oneLine"},
      {GameName::COLOR_FILL, "colorFill"}, {GameName::PLUMBER, "Plumber"}, {GameName::WEAVE_LINE, "WEAVE_LINE"},
      {GameName::TANGRAM_SHAPES, "TANGRAM_SHAPES"}, {GameName::ESCAPE, "Escape"},
  };
  auto& s = StageModel::inst();
  for (const auto& [g, key] : cases) {
    SCOPED_TRACE(key);
    s.UpdateRecord(g, 2, 4, 0);
    ASSERT_TRUE(Prefs::HasKey(key));
    auto parsed = game::ParseStageRecords(Prefs::GetString(key));
    ASSERT_TRUE(parsed.has_value());
    // Inside the text a record's key is level and stage joined by an underscore, here 2_4.
    EXPECT_TRUE(parsed->records.contains("2_4"));
  }
}

TEST_F(StageModelTest, StoredTextFormat) {
  StageModel::inst().UpdateRecord(GameName::MOONIE, 1, 3, 12);
  // Two parallel lists hold the keys and the records. Comparing parsed values keeps spacing out of
  // the test.
  EXPECT_EQ(Json::parse(Prefs::GetString("MOONIE")),
            Json::parse(R"({"keys":["1_3"],"values":[{"lv":1,"stg":3,"t":12}]})"));
}

TEST_F(StageModelTest, SamePassTwiceKeepsOneRecordAndWritesOnce) {
  auto& s = StageModel::inst();
  s.UpdateRecord(GameName::FLOW, 1, 3, 0);
  s.UpdateRecord(GameName::FLOW, 1, 3, 0);
  EXPECT_EQ(s.GetAllRecord(GameName::FLOW)->size(), 1u);
  EXPECT_EQ(mirrored.size(), 1u);
  EXPECT_TRUE(s.HasPassed(GameName::FLOW, GameMode::EASY, 3));
  // The pass was stored for level 1, which is EASY, so the same stage number in NORMAL stays open.
  EXPECT_FALSE(s.HasPassed(GameName::FLOW, GameMode::NORMAL, 3));
  EXPECT_TRUE(Reloaded().HasPassed(GameName::FLOW, GameMode::EASY, 3));
}

TEST_F(StageModelTest, OnlyAStrictlyFasterTimeReplaces) {
  // Each pair is the second time and the time kept, after a first pass in 40. An equal 40 changes
  // nothing, a slower 60 is ignored, and 0 counts as faster than 40.
  const std::pair<int, int> cases[] = {{25, 25}, {40, 40}, {60, 40}, {0, 0}};
  for (const auto& [time, kept] : cases) {
    SCOPED_TRACE(time);
    Fresh();
    Prefs::DeleteAll();
    mirrored.clear();
    // The hook is installed again for each round, after Fresh(), since the count below depends on
    // it.
    game::LobbyServices::saveStageRecordRemote = [this](GameName, const StageRecord& r) { mirrored.push_back(r); };
    auto& s = StageModel::inst();
    s.UpdateRecord(GameName::SUDOKU, 1, 3, 40);
    s.UpdateRecord(GameName::SUDOKU, 1, 3, time);
    EXPECT_EQ(s.GetRecord(GameName::SUDOKU, 1, 3)->t, kept);
    EXPECT_EQ(Reloaded().GetRecord(GameName::SUDOKU, 1, 3)->t, kept);
    // The first pass is always mirrored, and the second one only if it improved the time.
    EXPECT_EQ(mirrored.size(), time < 40 ? 2u : 1u);
  }
}

TEST_F(StageModelTest, ClearedRecordsAreGoneAndLaterOnesStillStored) {
  auto& s = StageModel::inst();
  s.UpdateRecord(GameName::BLOCK, 1, 1, 0);
  s.UpdateRecord(GameName::BLOCK, 2, 5, 0);
  s.ClearAllData();
  EXPECT_FALSE(s.GetRecord(GameName::BLOCK, 1, 1).has_value());
  // The false keeps this write local, unlike the two passes above that went through UpdateRecord.
  s.ForceUpdateRecord(GameName::BLOCK, {3, 2, 9}, false);
  EXPECT_EQ(mirrored.size(), 2u);  // the forced copy is not mirrored back
  auto& again = Reloaded();
  // A single record after the reload shows that clearing reached the stored text too, so the two
  // old passes did not come back with the new write.
  EXPECT_EQ(again.GetAllRecord(GameName::BLOCK)->size(), 1u);
  EXPECT_EQ(again.GetRecord(GameName::BLOCK, 3, 2), (StageRecord{3, 2, 9}));
}

TEST_F(StageModelTest, DeleteRewritesAndMirrors) {
  std::vector<std::pair<int, int>> deleted;
  game::LobbyServices::deleteStageRecordRemote = [&](GameName g, int lv, int stg) {
    EXPECT_EQ(g, GameName::ESCAPE);
    deleted.emplace_back(lv, stg);
  };
  auto& s = StageModel::inst();
  s.UpdateRecord(GameName::ESCAPE, 1, 2, 0);
  s.UpdateRecord(GameName::ESCAPE, 1, 3, 0);
  // The final true asks for the remote copy to be deleted as well, and the hook must receive
  // exactly this level and stage.
  s.DeleteRecord(GameName::ESCAPE, 1, 2, true);
  EXPECT_EQ(deleted, (std::vector<std::pair<int, int>>{{1, 2}}));
  auto& again = Reloaded();
  EXPECT_FALSE(again.GetRecord(GameName::ESCAPE, 1, 2).has_value());
  // Deleting rewrites the whole text of the game, so its other record has to survive.
  EXPECT_TRUE(again.GetRecord(GameName::ESCAPE, 1, 3).has_value());
}

TEST_F(StageModelTest, GamesWithoutRecordsIgnoreWrites) {
  auto& s = StageModel::inst();
  for (int g : {0, 17, 21, 23}) {
    SCOPED_TRACE(g);
    s.ForceUpdateRecord(static_cast<GameName>(g), {1, 1, 0}, true);
    // Null means the game keeps no records at all. A game that does, but has none yet, returns an
    // empty map instead.
    EXPECT_EQ(s.GetAllRecord(static_cast<GameName>(g)), nullptr);
    EXPECT_FALSE(s.HasPassed(static_cast<GameName>(g), GameMode::EASY, 1));
  }
  EXPECT_TRUE(mirrored.empty());
}

TEST_F(StageModelTest, RecordsWithoutLevelOrStageAreDropped) {
  auto& s = StageModel::inst();
  // Level and stage both start at 1, so a zero or negative value in either makes the record
  // unusable, whatever its time is.
  for (StageRecord bad : {StageRecord{0, 3, 5}, StageRecord{1, 0, 5}, StageRecord{-2, -1, 0}}) {
    // A new capture for each record, so that every one has to bring its own warning.
    platform::LogCapture log;
    s.ForceUpdateRecord(GameName::FLOW, bad, true);
    EXPECT_TRUE(log.Contains("dropped", platform::LogLevel::Warning));
  }
  s.UpdateRecord(GameName::FLOW, 0, 1, 0);
  EXPECT_TRUE(s.GetAllRecord(GameName::FLOW)->empty());
  // A dropped record must not even cause an empty text to be written for the game.
  EXPECT_FALSE(Prefs::HasKey("FLOW"));
  EXPECT_TRUE(mirrored.empty());
}

struct LoadCase {
  const char* what;
  const char* text;
  std::vector<StageRecord> expected;
};

TEST_F(StageModelTest, LoadingPairsListsAndRebuildsKeys) {
  // The shorter list decides how many pairs are read. The key text is not trusted: 9_9 beside
  // level 2, stage 7 is filed under 2 and 7. A missing time reads as 0, while a level given as
  // text makes the record unusable. Of two records for one stage, the 12 is kept over the 30.
  const LoadCase cases[] = {
      {"more keys than values", R"({"keys":["1_1","1_2","1_3"],"values":[{"lv":1,"stg":1,"t":0},{"lv":1,"stg":2,"t":4}]})",
       {{1, 1, 0}, {1, 2, 4}}},
      {"more values than keys", R"({"keys":["1_1"],"values":[{"lv":1,"stg":1,"t":0},{"lv":1,"stg":2,"t":4}]})",
       {{1, 1, 0}}},
      {"key disagrees with the record", R"({"keys":["9_9"],"values":[{"lv":2,"stg":7,"t":3}]})", {{2, 7, 3}}},
      {"unusable records left out",
       R"({"keys":["a","b","c","d","e"],"values":[{"lv":0,"stg":1},{"lv":1,"stg":-4},5,{"lv":"1","stg":2},{"lv":3,"stg":1}]})",
       {{3, 1, 0}}},
      {"the faster of two for one stage", R"({"keys":["x","y"],"values":[{"lv":1,"stg":5,"t":30},{"lv":1,"stg":5,"t":12}]})",
       {{1, 5, 12}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs::SetString("WEAVE_LINE", c.text);
    auto& s = Reloaded();
    const auto* all = s.GetAllRecord(GameName::WEAVE_LINE);
    ASSERT_NE(all, nullptr);
    // Comparing the size catches additional records that the loop below would not notice.
    EXPECT_EQ(all->size(), c.expected.size());
    for (const auto& r : c.expected) EXPECT_EQ(s.GetRecord(GameName::WEAVE_LINE, r.lv, r.stg), r);
  }
}

TEST_F(StageModelTest, UnreadableTextIsKeptAsideNeverOverwritten) {
  // These include text cut off in the middle, a list where an object belongs, keys that are no
  // list, and keys that are missing.
  const char* texts[] = {"{\"keys\":[\"1_1\"],\"values\":[{\"lv\":1", "[1,2,3]", R"({"keys":5,"values":[]})",
                         R"({"values":[]})", ""};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Fresh();
    Prefs::DeleteAll();
    Prefs::SetString("sudoku", text);
    platform::LogCapture log;
    auto& s = StageModel::inst();
    EXPECT_TRUE(log.Contains("\"sudoku\"", platform::LogLevel::Error));
    EXPECT_TRUE(s.GetAllRecord(GameName::SUDOKU)->empty());
    const std::string aside = StageModel::AsideKey(GameName::SUDOKU, 1);
    // The fallback tells a key that was never written from one that holds the text.
    EXPECT_EQ(Prefs::GetString(aside, "<none>"), text);

    // The game stays usable after the failed load: new passes go to its normal key, and the text
    // set aside is left as it was.
    s.UpdateRecord(GameName::SUDOKU, 1, 1, 50);
    EXPECT_EQ(Prefs::GetString(aside, "<none>"), text);
    EXPECT_TRUE(Reloaded().GetRecord(GameName::SUDOKU, 1, 1).has_value());
  }
}

TEST_F(StageModelTest, EachUnreadableTextGetsItsOwnSideKey) {
  Prefs::SetString("Tangram", "first broken");
  Reloaded();
  Prefs::SetString("Tangram", "second broken");
  Reloaded();
  // The text from the first round returns. It is already kept in slot 1, so no third slot is used,
  // and loading the same broken text again and again cannot fill the preferences.
  Prefs::SetString("Tangram", "first broken");
  Reloaded();
  EXPECT_EQ(Prefs::GetString(StageModel::AsideKey(GameName::TANGRAM, 1)), "first broken");
  EXPECT_EQ(Prefs::GetString(StageModel::AsideKey(GameName::TANGRAM, 2)), "second broken");
  EXPECT_FALSE(Prefs::HasKey(StageModel::AsideKey(GameName::TANGRAM, 3)));
}

}  // namespace
