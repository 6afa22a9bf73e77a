// A player's saved progress survives an update: fixtures/saved_progress.sqlite was
// written by an older build through the game's own saving paths, and this build must
// find every stage record, pass count and the coins in it.
//
// To write the fixture again (only when the stored formats are meant to change), run
// DISABLED_WriteFixture alone with PC_WRITE_PROGRESS_FIXTURE=<file> and
// --gtest_also_run_disabled_tests --gtest_filter=SavedProgressTest.DISABLED_WriteFixture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "e2e/game_session.h"
#include "lobby/test_game.h"
#include "progress/char_model.h"

namespace {

using game::GameMode;
using game::GameName;

constexpr int kCoins = 4321;

struct SavedStage {
  int level, stage, seconds;
};

// Values that differ per game, so a record found under another game's key shows.
std::vector<SavedStage> StagesOf(int g) { return {{1, 1, 10 + g}, {1, 2, 40 + g}, {3, g, 200 + g}}; }
int PassCountOf(int g, GameMode mode) { return mode == GameMode::EASY ? 2 + g : 30 + g; }

std::vector<GameName> NamedGames() {
  std::vector<GameName> out;
  // The older build's save holds the shipped games, not the ones only the tests play.
  for (int g = 0; g < game::kGameCount; ++g)
    if (game::IsNamedGame(g) && !game::FindTestGame(static_cast<GameName>(g))) out.push_back(static_cast<GameName>(g));
  return out;
}

std::filesystem::path FixtureFile() {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "saved_progress.sqlite";
}

TEST(SavedProgressTest, DISABLED_WriteFixture) {
  const char* out = std::getenv("PC_WRITE_PROGRESS_FIXTURE");
  ASSERT_NE(out, nullptr) << "set PC_WRITE_PROGRESS_FIXTURE to the file to write";
  std::filesystem::remove(out);
  {
    e2e::GameSession session({.prefsFile = out});
    ASSERT_TRUE(session.Boot());
    for (GameName game : NamedGames()) {
      const int g = static_cast<int>(game);
      for (const SavedStage& s : StagesOf(g)) game::StageModel::inst().UpdateRecord(game, s.level, s.stage, s.seconds);
      for (GameMode mode : {GameMode::EASY, GameMode::HARD})
        game::LobbyModel::inst().SavePassStageNum(game, mode, PassCountOf(g, mode), true);
    }
    game::CharModel& profile = game::CharModel::inst();
    profile.UseGold(profile.gold);
    profile.AddGold(kCoins);
  }
  EXPECT_FALSE(std::filesystem::exists(std::string(out) + "-wal"));
}

TEST(SavedProgressTest, AnOlderBuildsSaveIsReadWhole) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "saved_progress";
  std::filesystem::create_directories(dir);
  const std::filesystem::path prefs = dir / "prefs.sqlite";
  ASSERT_TRUE(std::filesystem::copy_file(FixtureFile(), prefs, std::filesystem::copy_options::overwrite_existing));

  e2e::GameSession session({.prefsFile = prefs});
  ASSERT_TRUE(session.Boot());
  const game::StageModel& stages = game::StageModel::inst();
  const game::LobbyModel& lobby = game::LobbyModel::inst();
  for (GameName game : NamedGames()) {
    const int g = static_cast<int>(game);
    SCOPED_TRACE(game::GameNameKey(game));
    const game::StageRecordMap* all = stages.GetAllRecord(game);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->size(), StagesOf(g).size());
    for (const SavedStage& s : StagesOf(g)) {
      const auto record = stages.GetRecord(game, s.level, s.stage);
      ASSERT_TRUE(record.has_value()) << s.level << "_" << s.stage;
      EXPECT_EQ(record->t, s.seconds) << s.level << "_" << s.stage;
    }
    for (GameMode mode : {GameMode::EASY, GameMode::HARD})
      EXPECT_EQ(lobby.GetPassStageNum(game, mode), PassCountOf(g, mode)) << game::GameModeKey(mode);
    EXPECT_EQ(lobby.GetPassStageNum(game, GameMode::NORMAL), 0);
  }
  EXPECT_EQ(game::CharModel::inst().gold, kCoins);
}

}  // namespace
