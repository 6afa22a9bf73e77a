// Every puzzle kind starts a level the same way: a level that cannot be played opens
// nothing, says so once, keeps the records and leads back to its stage grid; a good
// one opens its play window, and ENTER_GAME goes out once that window is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "framework/core/message.h"
#include "kinds/probe/probe_kind.h"
#include "kinds/probe/probe_window.h"
#include "lobby/game_kind.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/resources.h"

namespace {

using game::GameDispatch;
using game::GameMode;
using game::GameName;
using game::WindowId;
using game::WindowManager;

// Starts one level per row of a hand-written table and checks the outcome against one shared list
// of expectations. The fixture boots a session and puts a temporary folder ahead of the resource
// roots, so a malformed level file can be served without touching shipped data. The test body then
// seeds the last-played state, starts the level through the lobby, steps a few frames and compares
// windows, messages, log lines and records. A separate test walks the registered kinds to see that
// the table covers them. Resource roots, dispatcher entries and the lobby model are shared by the
// whole process, so what a case changes in the roots and the dispatcher is put back when it ends.
enum class Level { Missing, Malformed, Good };

// One start and all that its checks need. Rows are filled by position, so a new field belongs at
// the end with a default, as the tier has; otherwise every row would have to change.
struct Case {
  // Also the source of the generated test name, so two rows must differ in their letters or
  // digits, not just in spaces or punctuation.
  const char* what;
  GameName game;
  // The window that must be open after a good start and must not be open after a refused one.
  WindowId window;
  Level level;
  const char* file;  // the level file under the resource root, for a malformed level
  // Written to the file byte for byte; used only when the file path is not empty.
  const char* text;
  GameMode tier = GameMode::NORMAL;  // a game with one tier is started in EASY
};

// Shipped levels are stage 1; stages 990 and 991 exist in no pack.
int StageOf(Level level) { return level == Level::Good ? 1 : level == Level::Missing ? 990 : 991; }

// Each malformed row breaks one thing: in "ColorFill, broken path" the pt values run 0, 2, 3 with
// no 1, and in "Escape, two red blocks" both blocks carry escape. The number in a malformed file's
// name has to be the 991 that StageOf gives for Malformed, or the start would look for another
// file and the row would merely repeat the missing case. An empty path means that nothing is
// written, which suits both missing and good rows.
const Case kCases[] = {
    {"Sudoku, missing", GameName::SUDOKU, WindowId::SUDOKU, Level::Missing, "", ""},
    {"Sudoku, no answer", GameName::SUDOKU, WindowId::SUDOKU, Level::Malformed, "bundle/Sudoku/2_991.txt",
     "389.4562..61.28...542.6..1...36...8...4.8.13.1..45.7.........7.........8497.1.56."},
    {"Sudoku, good", GameName::SUDOKU, WindowId::SUDOKU, Level::Good, "", ""},
    {"Plumber, missing", GameName::PLUMBER, WindowId::PLUMBER_MAIN, Level::Missing, "", ""},
    {"Plumber, bad board size", GameName::PLUMBER, WindowId::PLUMBER_MAIN, Level::Malformed,
     "bundle/Plumber/stage2_991.json", R"({"levelData": "{\"mapLength\": \"x\", \"pipeList\": \"[]\"}"})"},
    {"Plumber, not JSON", GameName::PLUMBER, WindowId::PLUMBER_MAIN, Level::Malformed,
     "bundle/Plumber/stage2_991.json", "stage"},
    {"Plumber, good", GameName::PLUMBER, WindowId::PLUMBER_MAIN, Level::Good, "", ""},
    {"ColorFill, missing", GameName::COLOR_FILL, WindowId::COLORFILL_MAIN, Level::Missing, "", ""},
    {"ColorFill, bare list", GameName::COLOR_FILL, WindowId::COLORFILL_MAIN, Level::Malformed,
     "bundle/ColorFill/2_991.json", R"({"maxCol": 2, "maxRow": 1, "gridData": [{"idx": 0, "colorType": 8, "pt": 0}]})"},
    {"ColorFill, broken path", GameName::COLOR_FILL, WindowId::COLORFILL_MAIN, Level::Malformed,
     "bundle/ColorFill/2_991.json",
     R"({"maxCol": "3", "maxRow": "1", "gridData": "[{\"idx\":0,\"colorType\":8,\"pt\":0},{\"idx\":1,\"colorType\":8,\"pt\":2},{\"idx\":2,\"colorType\":8,\"pt\":3}]"})"},
    {"ColorFill, good", GameName::COLOR_FILL, WindowId::COLORFILL_MAIN, Level::Good, "", ""},
    {"FillOneLine, missing", GameName::FILL_ONE_LINE, WindowId::FILL_ONE_LINE, Level::Missing, "", ""},
    {"FillOneLine, good", GameName::FILL_ONE_LINE, WindowId::FILL_ONE_LINE, Level::Good, "", ""},
    {"Escape, missing", GameName::ESCAPE, WindowId::ESCAPE, Level::Missing, "", ""},
    {"Escape, two red blocks", GameName::ESCAPE, WindowId::ESCAPE, Level::Malformed, "bundle/Escape/2_991.json",
     R"({"width": 6, "height": 6, "mapOut": 17, "cellData": [{"idx": 0, "direction": 12, "data": [12, 13], "escape": true},)"
     R"( {"idx": 1, "direction": 3, "data": [9, 15], "escape": true}]})"},
    {"Escape, good", GameName::ESCAPE, WindowId::ESCAPE, Level::Good, "", ""},
    {"Moonie, missing", GameName::MOONIE, WindowId::MOONIE, Level::Missing, "", ""},
    {"Moonie, no wall ring", GameName::MOONIE, WindowId::MOONIE, Level::Malformed, "bundle/Moonie/2_991.json",
     R"({"levelData": [2, 1, 1, 1, 9, 1, 1, 1, 1, 3], "pathInfo": [], "hintType": 1})"},
    {"Moonie, two starts", GameName::MOONIE, WindowId::MOONIE, Level::Malformed, "bundle/Moonie/2_991.json",
     R"({"levelData": [1, 1, 1, 1, 1, 9, 9, 1, 1, 1, 1, 1, 4]})"},
    {"Moonie, good", GameName::MOONIE, WindowId::MOONIE, Level::Good, "", ""},
    {"Block, missing", GameName::BLOCK, WindowId::BLOCK_RECT, Level::Missing, "", ""},
    {"Block, hexagonal cells", GameName::BLOCK, WindowId::BLOCK_RECT, Level::Malformed, "bundle/Block/2_991.json",
     R"({"levelType": 1, "mapWidth": 2, "mapHeight": 1, "lstMapGrid": [1, 1],)"
     R"( "lstShape": [{"width": 2, "height": 1, "lstGrid": [1, 1], "tipPos": 0}]})"},
    {"Block, piece off the board", GameName::BLOCK, WindowId::BLOCK_RECT, Level::Malformed, "bundle/Block/2_991.json",
     R"({"levelType": 0, "mapWidth": 2, "mapHeight": 1, "lstMapGrid": [1, 1],)"
     R"( "lstShape": [{"width": 2, "height": 1, "lstGrid": [1, 1], "tipPos": 1}]})"},
    {"Block, good", GameName::BLOCK, WindowId::BLOCK_RECT, Level::Good, "", ""},
    {"Tangram, missing", GameName::TANGRAM, WindowId::TANGRAM, Level::Missing, "", ""},
    {"Tangram, no container", GameName::TANGRAM, WindowId::TANGRAM, Level::Malformed, "bundle/Tangram/2_991.json",
     R"({"lstPolygon": [{"vertices": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 1}]}],)"
     R"( "lstStandardPos": [{"x": 0, "y": 0}]})"},
    {"Tangram, a piece away from its origin", GameName::TANGRAM, WindowId::TANGRAM, Level::Malformed,
     "bundle/Tangram/2_991.json",
     R"({"canPlaceContainer": {"vertices": [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": 2, "y": 2}]},)"
     R"( "lstPolygon": [{"vertices": [{"x": 1, "y": 1}, {"x": 2, "y": 1}, {"x": 2, "y": 2}]}],)"
     R"( "lstStandardPos": [{"x": 0, "y": 0}]})"},
    {"Tangram, good", GameName::TANGRAM, WindowId::TANGRAM, Level::Good, "", ""},
    {"MazeDash, missing", GameName::MAZE_DASH, WindowId::MAZE_DASH, Level::Missing, "", ""},
    {"MazeDash, good", GameName::MAZE_DASH, WindowId::MAZE_DASH, Level::Good, "", ""},
    {"TangramShapes, missing", GameName::TANGRAM_SHAPES, WindowId::TANGRAM, Level::Missing, "", "",
     GameMode::EASY},
    {"TangramShapes, good", GameName::TANGRAM_SHAPES, WindowId::TANGRAM, Level::Good, "", "",
     GameMode::EASY},
    {"TangramClassic, missing", GameName::TANGRAM_CLASSIC, WindowId::TANGRAM, Level::Missing, "", "",
     GameMode::EASY},
    {"TangramClassic, good", GameName::TANGRAM_CLASSIC, WindowId::TANGRAM, Level::Good, "", "",
     GameMode::EASY},
    {"FoldingBlocks, missing", GameName::FOLDING_BLOCKS, WindowId::FOLDING_BLOCKS_GAME, Level::Missing, "", ""},
    {"FoldingBlocks, not JSON", GameName::FOLDING_BLOCKS, WindowId::FOLDING_BLOCKS_GAME, Level::Malformed,
     "bundle/FoldingBlocks/2_991.json", "{\"width\": 2,"},
    {"FoldingBlocks, a cell named twice", GameName::FOLDING_BLOCKS, WindowId::FOLDING_BLOCKS_GAME, Level::Malformed,
     "bundle/FoldingBlocks/2_991.json",
     R"({"width": 2, "height": 1, "lstStartGrids": [[{"x": 0, "y": 0}]], "lstTipGrids": [[{"x": 0, "y": 0}]]})"},
    {"FoldingBlocks, a colour with no start cell", GameName::FOLDING_BLOCKS, WindowId::FOLDING_BLOCKS_GAME,
     Level::Malformed, "bundle/FoldingBlocks/2_991.json",
     R"({"width": 2, "height": 1, "lstStartGrids": [[{"x": 0, "y": 0}], []],)"
     R"( "lstTipGrids": [[{"x": 1, "y": 0}], []]})"},
    {"FoldingBlocks, good", GameName::FOLDING_BLOCKS, WindowId::FOLDING_BLOCKS_GAME, Level::Good, "", ""},
    // The kind built for the checks alone (tests/kinds/probe).
    {"Probe, missing", game::probe::kProbeGame, game::probe::kProbeWindow, Level::Missing, "", ""},
    {"Probe, no presses", game::probe::kProbeGame, game::probe::kProbeWindow, Level::Malformed,
     "bundle/Probe/2_991.json", R"({"presses": 0})"},
    {"Probe, good", game::probe::kProbeGame, game::probe::kProbeWindow, Level::Good, "", ""},
    // A kind whose check refuses without a word: the dispatcher gives the one line.
    {"silent kind", GameName::FLOW, WindowId::SUDOKU, Level::Missing, "", ""},
};

class LevelStartTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(session.BootToLobby());
    // A clock-seeded random suffix makes it unlikely that two runs meet in the same folder and see
    // each other's level files.
    std::mt19937_64 rng(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    root_ = std::filesystem::temp_directory_path() / ("pc-level-start-" + std::to_string(rng()));
    std::filesystem::create_directories(root_);
    // In front of the roots the kinds registered (a test kind's data folder among them).
    saved_ = platform::Resources::Instance().roots();
    // A copy is changed, so that saved_ still holds the list TearDown has to restore.
    auto roots = saved_;
    roots.insert(roots.begin(), root_);
    platform::Resources::Instance().SetRoots(roots);
  }
  void TearDown() override {
    // Runs after every case, though only the silent kind registers FLOW; left in place, its lambda
    // would stay registered for later tests in the same process.
    GameDispatch::Unregister(GameName::FLOW);
    // The roots go back before the folder is deleted, so the resource list does not keep a path
    // that no longer exists.
    platform::Resources::Instance().SetRoots(saved_);
    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the case.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& file, const std::string& text) {
    // The path includes subfolders such as bundle/Moonie, and an output stream does not create
    // folders itself.
    std::filesystem::create_directories((root_ / file).parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // cache is cleared and the level is read. Binary mode keeps the text free of newline
    // translation.
    std::ofstream(root_ / file, std::ios::binary) << text;
    // Several rows reuse one path with different text, for example both malformed Moonie rows, and
    // Resources is a single shared instance. Clearing the cache keeps a result from an earlier
    // load from standing in for the new file.
    platform::Resources::Instance().ClearCache();
  }
  // What the level may not change: the stored stage records and the pass counts.
  static std::vector<std::string> Records(GameName game) {
    // The fallback text tells a key that was never stored from one stored empty, so a start that
    // merely creates the record also shows up as a change.
    std::vector<std::string> out{platform::Prefs::GetString(game::StageModel::GetGameRecordKey(game), "<none>")};
    for (int tier = 0; tier < 3; ++tier)
      out.push_back(std::to_string(game::LobbyModel::inst().GetPassStageNum(game, static_cast<GameMode>(tier))));
    return out;
  }

  // Members outlive TearDown, so the session still exists while the roots and the dispatcher are
  // being restored.
  e2e::GameSession session;
  std::filesystem::path root_;
  std::vector<std::filesystem::path> saved_;
};

TEST_P(LevelStartTest, OpensTheWindowOrRefusesTheLevelTheSameWayForEveryKind) {
  const Case& c = GetParam();
  // Tests the first character: an empty path starts with the terminator, so missing and good rows
  // write nothing.
  if (*c.file) Write(c.file, c.text);
  // The check passed to OpenLevel returns false and logs nothing, so the single error line
  // expected below has to come from the dispatcher.
  if (c.game == GameName::FLOW)
    GameDispatch::Register(GameName::FLOW, [] { GameDispatch::OpenLevel(WindowId::SUDOKU, [] { return false; }); });
  const bool good = c.level == Level::Good;
  // Taken before the start, so the comparison at the end covers everything the start did to the
  // records.
  const std::vector<std::string> before = Records(c.game);
  game::LobbyModel& model = game::LobbyModel::inst();
  // Values that a start would visibly replace: no row uses HARD or stage 9. Even the Plumber rows,
  // whose game equals the seeded one, can therefore tell an untouched state from an overwritten
  // one.
  model.SaveLastPlayGame(GameName::PLUMBER);
  model.SaveLastPlayMode(GameMode::HARD);
  model.SaveLastPlayStage(9);
  model.SetLastPlayComplete(true);

  int entered = 0;
  bool shownWhenEntered = false;
  // The lambda refers to locals of this test, so it must be removed before they go out of scope.
  auto token = game::Message::AddListener(game::MsgType::ENTER_GAME, [&] {
    ++entered;
    // Asked inside the message, not afterwards: by the end of the steps the window would be open
    // in either order, and a message sent too early would go unnoticed.
    shownWhenEntered = WindowManager::Opened(c.window);
  });
  // Capturing starts only now, so lines logged while booting and preparing are not counted as this
  // start's errors.
  platform::LogCapture log;
  game::LobbyUtils::JoinGame(StageOf(c.level), c.tier, c.game, false);
  // The listener and the log capture stay active through these frames, so a late or repeated
  // message or error is counted too.
  session.driver().Step(3);
  game::Message::RemoveListener(game::MsgType::ENTER_GAME, token);

  std::vector<std::string> errors;
  // Lines below Error are ignored; a start may log those without failing the case.
  for (const auto& line : log.lines())
    if (line.level >= platform::LogLevel::Error) errors.push_back(line.text);
  EXPECT_EQ(errors.size(), good ? 0u : 1u) << testing::PrintToString(errors);
  EXPECT_EQ(WindowManager::Opened(c.window), good);
  EXPECT_EQ(entered, good ? 1 : 0);
  // Stays false when no message arrives, so this also holds for a refused start.
  EXPECT_EQ(shownWhenEntered, good);
  // The stage grid is the place a refused start leads back to; a good start must not leave it
  // open.
  EXPECT_EQ(WindowManager::Opened(WindowId::LB_GAME_STAGE), !good);
  // The current selection names the requested game and tier even after a refusal, unlike the
  // last-played state checked further down.
  EXPECT_EQ(game::GameSltInfo::name, c.game);
  EXPECT_EQ(game::GameSltInfo::mode, c.tier);
  EXPECT_EQ(Records(c.game), before);
  // The last played level is the one started, or stays the one before a refused start.
  EXPECT_EQ(model.GetLastPlayGame(), good ? c.game : GameName::PLUMBER);
  EXPECT_EQ(model.GetLastPlayMode(), good ? c.tier : GameMode::HARD);
  EXPECT_EQ(model.GetLastPlayStage(), good ? StageOf(c.level) : 9);
  // Seeded as true: a good start has to reset it, and a refused one has to leave it alone.
  EXPECT_EQ(model.IsLastPlayComplete(), !good);
}

// The table is written by hand: a kind registered without its rows would go unchecked.
TEST(LevelStartTableTest, EveryRegisteredGameHasAMissingAndAGoodLevelRow) {
  e2e::GameSession session;
  // With no kinds the loops below would run zero times and the test would pass without checking
  // anything.
  ASSERT_FALSE(game::Kinds().empty());
  for (const game::GameKind& kind : game::Kinds())
    for (const game::GameInfo& info : kind.games) {
      // Names the kind and game in a failure, since the expectation inside the loop reads the same
      // for all of them.
      SCOPED_TRACE(kind.key + " " + game::GameNameKey(info.game));
      // Malformed rows are optional, as for FillOneLine and MazeDash; only these two outcomes are
      // demanded for each game.
      for (Level level : {Level::Missing, Level::Good})
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases),
                                [&](const Case& c) { return c.game == info.game && c.level == level; }))
            << (level == Level::Good ? "no good level row" : "no missing level row");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelStartTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           // GoogleTest does not accept spaces or commas in a parameter name and
                           // requires names to be unique, so only letters and digits are kept:
                           // "Sudoku, no answer" becomes "Sudokunoanswer".
                           std::string name;
                           // Each char is cast to unsigned char before the test because isalnum is
                           // undefined for negative values other than EOF.
                           for (char ch : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
