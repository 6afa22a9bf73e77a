// The lobby start: one-time repairs, record clean-up, level from the pass counts.
#include <gtest/gtest.h>

#include "home_fixture.h"
#include "lobby/prefs_def.h"
#include "lobby/stage_record.h"
#include "platform/core/preferences.h"

namespace home_test {
namespace {

using game::GameMode;
using game::GameName;
using game::LobbyStart;
using game::PrefsDef;
using platform::Prefs;

// The accessors ask for the singletons at every call instead of keeping references, because tests
// replace the StageModel halfway with ResetInstance.
class StartTest : public HomeTest {
 protected:
  game::LobbyModel& model() { return game::LobbyModel::inst(); }
  game::StageModel& stages() { return game::StageModel::inst(); }
};

TEST_F(StartTest, AFirstLaunchStartsAtLevelOneAndStoresEveryOneTimeFlag) {
  // Marks a new player before the sequence runs; otherwise the one-time unlock for old players
  // would open the games that are expected to stay locked.
  game::CharModel::inst().isFirstAwake = true;
  LobbyStart start;
  start.RunStartSequence();
  ASSERT_TRUE(model().HasCatalogue());
  EXPECT_EQ(game::CharModel::inst().level.get(), 1);
  EXPECT_EQ(game::CharModel::inst().exp.get(), 0);
  for (const char* key : {PrefsDef::IS_PASS_STAGE_INIT, PrefsDef::REPAIRED_RECORD_BUG_1_6_1_7781,
                          PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK})
    EXPECT_EQ(Prefs::GetInt(key, 0), 1) << key;
  // Counts the games checked, so that a catalogue without a suitable game fails the test instead
  // of passing it with an empty loop.
  int stillLocked = 0;
  // Only games with a price and a level above 1 count: at level 1 a game without a price, or one
  // whose level is reached, is unlocked anyway.
  for (const auto& b : model().cfgGame.arrGameBrief)
    if (game::IsNamedGame(static_cast<int>(b.name)) && b.unlockLevel > 1 && b.unlockCoin > 0) {
      EXPECT_NE(model().GetUnlockState(b.name), game::UnlockState::UNLOCK) << game::GameNameKey(b.name);
      ++stillLocked;
    }
  EXPECT_GT(stillLocked, 0) << "the catalogue has no game to keep locked";
  // A second run of the same object does nothing more.
  game::CharModel::inst().level = 5;
  // Level 5 is a marker: with no stage passed, a second recomputation would put the level back to
  // 1.
  start.RunStartSequence();
  EXPECT_EQ(game::CharModel::inst().level.get(), 5);
}

TEST_F(StartTest, AnUpdatedOldPlayerGetsEveryGameOnceAndOnlyOnce) {
  struct Case {
    bool firstAwake;
    bool doneBefore;
    bool unlocked;
  };
  // Only an old player without the stored flag gets the games. The flag alone blocks the second
  // case, being a first launch alone blocks the third.
  for (const Case c : {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(std::string(c.firstAwake ? "first launch" : "old player") + (c.doneBefore ? ", done before" : ""));
    Load(lobby_test::Catalogue());
    // A stored LOCK makes the outcome independent of SUDOKU's level and price, since a valid
    // stored state wins over both.
    model().SaveUnlockState(GameName::SUDOKU, game::UnlockState::LOCK);
    // The previous round left the flag at 1, which would turn each later round into a "done
    // before" case.
    Prefs::DeleteKey(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK);
    if (c.doneBefore) Prefs::SetInt(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK, 1);
    game::CharModel::inst().isFirstAwake = c.firstAwake;
    LobbyStart::OldPlayerUnlockOnce();
    EXPECT_EQ(model().GetUnlockState(GameName::SUDOKU) == game::UnlockState::UNLOCK, c.unlocked);
    // The flag is stored for a new player too; without it the next launch, no longer the first,
    // would treat that player as an old one and open everything.
    EXPECT_EQ(Prefs::GetInt(PrefsDef::OLD_PLAYER_GAME_FREE_UNLOCK, 0), 1);
  }
}

TEST_F(StartTest, ExperienceBeyondTheWholeTableStopsAtTheTopLevelWithTheRestKept) {
  auto& chr = game::CharModel::inst();
  ASSERT_GT(chr.maxLevel, 1);
  int table = 0;
  // Sums the rows from 1 to maxLevel - 1, which is the experience needed to climb from level 1 to
  // the top. With a maxLevel of 3 that would be rows 1 and 2.
  for (int lv = 1; lv < chr.maxLevel; ++lv) table += chr.LevelRow(lv)->exp;
  const int extra = 7;
  for (int rest : {0, extra}) {
    platform::Json cfg = lobby_test::Catalogue();
    // All other games give nothing, so the single passed FLOW stage is worth the whole total: 1 *
    // (table + rest).
    for (auto& b : cfg["arrGameBrief"]) b["expPerLevel"] = 0;
    lobby_test::BriefOf(cfg, GameName::FLOW)["expPerLevel"] = table + rest;
    Load(cfg);
    model().SavePassStageNum(GameName::FLOW, GameMode::EASY, 1, true);
    LobbyStart::RecomputeLevelAndExp();
    EXPECT_EQ(chr.level.get(), chr.maxLevel);
    // At the top level there is no further row to pay for, so the 7 points left over stay as
    // experience instead of being lost.
    EXPECT_EQ(chr.exp.get(), rest);
  }
  // One short of the top: the level below it, with everything of its row but one.
  platform::Json cfg = lobby_test::Catalogue();
  for (auto& b : cfg["arrGameBrief"]) b["expPerLevel"] = 0;
  // The FLOW stage saved in the loop is still in the store, so only its worth changes. With table
  // - 1 the climb pays for all rows but the last and stops there one point short.
  lobby_test::BriefOf(cfg, GameName::FLOW)["expPerLevel"] = table - 1;
  Load(cfg);
  LobbyStart::RecomputeLevelAndExp();
  EXPECT_EQ(chr.level.get(), chr.maxLevel - 1);
  EXPECT_EQ(chr.exp.get(), chr.LevelRow(chr.maxLevel - 1)->exp - 1);
}

TEST_F(StartTest, RecordsOutsideTheCatalogueGoAndTheirCountsAreCapped) {
  platform::Json cfg = lobby_test::Catalogue();
  auto& tiers = lobby_test::BriefOf(cfg, GameName::SUDOKU)["arrInfos"];
  // Four tiers of 20 stages give the limits: a record is valid for tiers 1 to 4 and stages 1 to
  // 20.
  tiers = platform::Json::array({lobby_test::Tier(0, 20), lobby_test::Tier(1, 20), lobby_test::Tier(2, 20),
                                 lobby_test::Tier(3, 20)});
  Load(cfg);
  // An unusable record stored by an older version (no tier, no stage).
  game::StageRecordMap stored{{"0_3", {0, 3, 9}}, {"2_0", {2, 0, 9}}, {"1_2", {1, 2, 9}}};
  Prefs::SetString(game::StageModel::GetGameRecordKey(GameName::SUDOKU), game::DumpStageRecords(stored));
  // Drops the model in memory so that the next access reads the string just stored.
  game::StageModel::ResetInstance();
  // Record tiers count from 1 while GameMode counts from 0, so tier 3 belongs to HARD. Stage 25
  // lies past the 20 stages, stage 5 within them, and tier 5 does not exist.
  stages().UpdateRecord(GameName::SUDOKU, 3, 25, 10);
  stages().UpdateRecord(GameName::SUDOKU, 3, 5, 10);
  stages().UpdateRecord(GameName::SUDOKU, 5, 1, 10);
  model().SavePassStageNum(GameName::SUDOKU, GameMode::HARD, 25, true);
  model().SavePassStageNum(GameName::SUDOKU, GameMode::ELITE2, 3, true);
  model().SavePassStageNum(GameName::SUDOKU, GameMode::EASY, 2, true);

  LobbyStart::CleanUpRecords();

  EXPECT_FALSE(stages().GetRecord(GameName::SUDOKU, 3, 25));
  EXPECT_TRUE(stages().GetRecord(GameName::SUDOKU, 3, 5));
  // The stored 25 is cut to the tier's 20 stages, not reset to 0; a count for a mode without a
  // tier does become 0.
  EXPECT_EQ(model().GetPassStageNum(GameName::SUDOKU, GameMode::HARD), 20);
  EXPECT_FALSE(stages().GetRecord(GameName::SUDOKU, 5, 1));
  EXPECT_EQ(model().GetPassStageNum(GameName::SUDOKU, GameMode::ELITE2), 0);
  EXPECT_FALSE(stages().GetRecord(GameName::SUDOKU, 0, 3));
  EXPECT_FALSE(stages().GetRecord(GameName::SUDOKU, 2, 0));
  EXPECT_TRUE(stages().GetRecord(GameName::SUDOKU, 1, 2));
  // A count within its limits is left alone.
  EXPECT_EQ(model().GetPassStageNum(GameName::SUDOKU, GameMode::EASY), 2);
  // What went is gone from the store too.
  game::StageModel::ResetInstance();
  EXPECT_FALSE(stages().GetRecord(GameName::SUDOKU, 3, 25));
  EXPECT_TRUE(stages().GetRecord(GameName::SUDOKU, 3, 5));
}

// Derives records from pass counts: 3 EASY stages become records 1 to 3 of tier 1. The NORMAL
// count of 40 is first cut to 10, so record 10 exists and record 11 does not.
TEST_F(StartTest, TheTangramRepairWritesThePassedStagesOnce) {
  Load(lobby_test::Catalogue());
  model().SavePassStageNum(GameName::TANGRAM, GameMode::EASY, 3, true);
  model().SavePassStageNum(GameName::TANGRAM, GameMode::NORMAL, 40, true);  // beyond its 10 stages
  LobbyStart::RepairTangramRecordsOnce();
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(stages().GetRecord(GameName::TANGRAM, 1, s)) << s;
  EXPECT_FALSE(stages().GetRecord(GameName::TANGRAM, 1, 4));
  EXPECT_TRUE(stages().GetRecord(GameName::TANGRAM, 2, 10));
  EXPECT_FALSE(stages().GetRecord(GameName::TANGRAM, 2, 11));
  EXPECT_EQ(model().GetPassStageNum(GameName::TANGRAM, GameMode::NORMAL), 10);
  // Raising the count to 5 makes a second run visible: it would write record 4 of tier 1.
  model().SavePassStageNum(GameName::TANGRAM, GameMode::EASY, 5, true);
  LobbyStart::RepairTangramRecordsOnce();
  EXPECT_FALSE(stages().GetRecord(GameName::TANGRAM, 1, 4)) << "the repair ran twice";
}

TEST_F(StartTest, ReachingAGamesLevelDuringPlayQueuesItsOpenNotice) {
  game::LobbyWindowServices::showMyMenu = [](bool) {};
  // A first launch begins at level 1 and skips the free unlock, which leaves locked games to
  // choose a target from.
  game::CharModel::inst().isFirstAwake = true;
  auto* go = platform::GameObject::Create("InitLobby");
  auto* start = go->AddComponent<LobbyStart>();
  // The component does its start during a frame, so a step is needed before its state can be
  // checked.
  driver_->Step();
  ASSERT_TRUE(start->initlized());
  EXPECT_TRUE(game::WindowManager::Opened(game::WindowId::LOBBY));
  const game::GameBrief* target = nullptr;
  // Keeps the last match, as a pointer into the model's own brief list; it holds only while no
  // other catalogue is loaded.
  for (const auto& b : model().cfgGame.arrGameBrief)
    if (game::IsNamedGame(static_cast<int>(b.name)) && b.unlockLevel > game::CharModel::inst().level &&
        model().GetUnlockState(b.name) != game::UnlockState::UNLOCK)
      target = &b;
  ASSERT_NE(target, nullptr);
  const auto before = game::LobbyUtils::NeedShowGameOpen();
  EXPECT_EQ(std::count(before.begin(), before.end(), target->name), 0);
  // The assignment alone must trigger the unlock and the notice, since no frame is stepped before
  // the check. A count of exactly 1 also rules out a notice queued twice.
  game::CharModel::inst().level = target->unlockLevel;
  const auto after = game::LobbyUtils::NeedShowGameOpen();
  EXPECT_EQ(std::count(after.begin(), after.end(), target->name), 1);
  EXPECT_EQ(model().GetUnlockState(target->name), game::UnlockState::UNLOCK);
  // One more frame runs after Destroy, so that work the removal leaves for it is done while the
  // stage still exists.
  platform::GameObject::Destroy(go);
  driver_->Step();
}

}  // namespace
}  // namespace home_test
