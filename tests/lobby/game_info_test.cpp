// The game descriptions answer as the lists they replaced did: names, stage record
// keys, achievement ids, the cloud-save comparison and the older hub's menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/langue/game_text.h"
#include "lobby/game_info.h"
#include "lobby/lobby_utils.h"
#include "lobby/stage_model.h"
#include "platform/core/log.h"
#include "progress/achievement_manager.h"

namespace {

using game::AchievementCheckID1;
using game::GameInfo;
using game::GameName;
using game::GameText;

// One row holds what is expected of one game. The name is a function rather than a string, so the
// text is fetched when the check runs and not while the static table is built.
struct Case {
  GameName game;
  std::string (*name)();  // null: no name, a Warning
  const char* recordKey;
  AchievementCheckID1 achievement;
  bool compared, onMenu;
};

constexpr auto kNone = AchievementCheckID1::Def;
// The rows stand in the order of the GameName values, and AllGamesFollowTheGameNameValues relies
// on that, so a new game has to go in at its own place. Record keys are compared letter by letter,
// and their mixed spelling, such as Plumber beside FLOW, is part of what is checked. Two games may
// share a name, as TANGRAM and TANGRAM_CLASSIC do, but their record keys differ.
const Case kCases[] = {
    {GameName::ONE_LINE, &GameText::GAME_ONE_LINE, "oneLine", AchievementCheckID1::Oneline, true, true},
    {GameName::COLOR_FILL, &GameText::GAME_COLOR_FILL, "colorFill", AchievementCheckID1::ColorFill, true, true},
    {GameName::PLUMBER, &GameText::GAME_PLUMBER, "Plumber", kNone, true, true},
    {GameName::MAZE_DASH, &GameText::GAME_MAZE_DASH, "MazeDash", kNone, true, true},
    {GameName::TANGRAM, &GameText::GAME_TANGRAM, "Tangram", kNone, false, true},
    {GameName::TANGRAM_SHAPES, &GameText::GAME_TANGRAM_SHAPES, "TANGRAM_SHAPES", kNone, false, true},
    {GameName::TANGRAM_CLASSIC, &GameText::GAME_TANGRAM, "TANGRAM_CLASSIC", kNone, false, false},
    {GameName::ONE_LINE_EXTEND, &GameText::GAME_ONE_LINE, "ONE_LINE_EXTEND", kNone, false, false},
    {GameName::FLOW, &GameText::GAME_FLOW, "FLOW", kNone, false, true},
    {GameName::BLOCK, &GameText::GAME_BLOCK, "BLOCK", kNone, false, true},
    {GameName::FLOW_EXTEND, nullptr, "FLOW_EXTEND", kNone, false, false},
    {GameName::SUDOKU, &GameText::GAME_SUDOKU, "sudoku", AchievementCheckID1::Sudoku, true, true},
    {GameName::FILL_ONE_LINE, &GameText::GAME_FILL_ONE_LINE, "FILL_ONE_LINE", kNone, false, true},
    {GameName::ESCAPE, &GameText::GAME_ESCAPE, "Escape", kNone, false, true},
    {GameName::WEAVE_LINE, &GameText::GAME_WEAVE_LINE, "WEAVE_LINE", kNone, false, true},
    {GameName::ONE_LINE_CURVE, &GameText::GAME_ONE_LINE_CURVE, "ONE_LINE_CURVE", kNone, false, true},
    {GameName::MOONIE, &GameText::GAME_MOONIE, "MOONIE", kNone, false, true},
    {GameName::FOLDING_BLOCKS, &GameText::GAME_FOLDING_BLOCKS, "FOLDING_BLOCKS", kNone, false, true},
};

TEST(GameInfoTest, EveryNamedGameAnswersAsBefore) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(game::GameNameKey(c.game));
    const GameInfo* info = game::FindGame(c.game);
    // The checks below read through this pointer, so a game that isn't found ends the test here
    // instead of crashing it.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->game, c.game);
    EXPECT_EQ(game::StageModel::GetGameRecordKey(c.game), c.recordKey);
    EXPECT_EQ(info->achievement, c.achievement);
    EXPECT_EQ(info->cloudCompared, c.compared);
    EXPECT_EQ(info->onHubMenu, c.onMenu);
    // The capture begins just before the name is asked for, so lines logged by the lookups above
    // don't count.
    platform::LogCapture log;
    EXPECT_EQ(game::LobbyUtils::GetGameName(c.game), c.name ? c.name() : std::string());
    // Comparing the two booleans checks both directions: a game with a name must not log the
    // warning, and FLOW_EXTEND, the one row without a name, must log it.
    EXPECT_EQ(log.Contains("un handel game name!", platform::LogLevel::Warning), c.name == nullptr);
  }
}

TEST(GameInfoTest, ValuesWithoutAGameKeepTheFallbacks) {
  // These numbers belong to no described game, and DEF is included because it too has no entry.
  // They are cast straight to the enum, as a stored or received number could be.
  for (int v : {0, 17, 19, 20, 21, static_cast<int>(GameName::DEF)}) {
    const auto g = static_cast<GameName>(v);
    SCOPED_TRACE(v);
    EXPECT_EQ(game::FindGame(g), nullptr);
    // Without a description the record key falls back to the enum's own key, so the lookup still
    // gives a usable answer for such values.
    EXPECT_EQ(game::StageModel::GetGameRecordKey(g), game::GameNameKey(g));
    platform::LogCapture log;
    EXPECT_EQ(game::LobbyUtils::GetGameName(g), "");
    // The warning ends with the key of the value asked for. The whole text is matched, so a
    // message naming the wrong value would fail.
    EXPECT_TRUE(log.Contains("un handel game name!" + game::GameNameKey(g), platform::LogLevel::Warning));
  }
}

// Comparing the two lists as a whole catches a missing game, an extra one, a duplicate and a wrong
// order in one go.
TEST(GameInfoTest, AllGamesFollowTheGameNameValues) {
  std::vector<GameName> listed;
  for (const GameInfo* info : game::AllGames()) listed.push_back(info->game);
  std::vector<GameName> expected;
  for (const Case& c : kCases) expected.push_back(c.game);
  EXPECT_EQ(listed, expected);
}

}  // namespace
