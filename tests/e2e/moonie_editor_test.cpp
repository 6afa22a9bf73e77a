// The Moonie level editor as a developer starts it ("--editor moonie"): typing the sizes,
// clicking walls and the start with the finger, solving, saving into a folder of the
// test's own, loading the level back, and the saves it refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/showcase.h"
#include "modes/moonie/editor_window.h"
#include "modes/moonie/rules/editor_model.h"
#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/views/editor_views.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"

using game::moonie::CreateMoonieLevel;
using game::moonie::MoonieEditorDisplayText;
using game::moonie::MoonieEditorText;
using game::moonie::UIMoonieEditorFrame;

namespace {

namespace fs = std::filesystem;

class MoonieEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937_64 rng(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    folder_ = fs::temp_directory_path() / ("pc-moonie-editor-e2e-" + std::to_string(rng()));
    fs::create_directories(folder_);
    const game::EditorScene* editor = game::FindEditorScene("moonie");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(game.Boot(editor->scene));
    ASSERT_TRUE(game.StepUntil([] { return Editor() && Editor()->frame(); }, 60));
    Editor()->SetFolder(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  static CreateMoonieLevel* Editor() { return CreateMoonieLevel::Current(); }
  static UIMoonieEditorFrame* Panel() { return Editor()->frame(); }
  static std::string Log() { return Panel()->TextLog->text(); }
  void Tap(gui::GObject* v) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, v));
    game.driver().Step(2);
  }
  void TypeInto(gui::GTextInput* input, const std::string& text) {
    ASSERT_NO_FATAL_FAILURE(e2e::TypeIntoView(game, input, text));
    ASSERT_EQ(input->text(), text);
  }
  // '#' a wall, 'S' the start, '.' walkable: typed, created and clicked as a designer does.
  void Draw(const std::vector<std::string>& rows) {
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->Field_X, std::to_string(rows[0].size())));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->Field_Y, std::to_string(rows.size())));
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->CreateMapBtn));
    ASSERT_EQ(Log(), MoonieEditorDisplayText(MoonieEditorText::MAP_CREATED));
    for (char wanted : {'#', 'S'}) {
      if (wanted == 'S') {
        ASSERT_NO_FATAL_FAILURE(Tap(Panel()->SetPlayerBtn));
      }
      for (size_t y = 1; y + 1 < rows.size(); ++y)
        for (size_t x = 1; x + 1 < rows[y].size(); ++x) {
          if (rows[y][x] != wanted) continue;
          ASSERT_NO_FATAL_FAILURE(Tap(Editor()->CellView(static_cast<int>(x), static_cast<int>(y))));
        }
    }
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->SetPlayerBtn));
  }
  void Solve() {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, Panel()->FindPathBtn));
    game.driver().Step();
    ASSERT_TRUE(game.StepUntil([] { return !Editor()->model().runPending(); }, 10));
  }
  void Save(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->LevelName, name));
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->SaveLevelBtn));
  }
  static std::set<std::string> Files(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file()) files.insert(fs::relative(e.path(), root).generic_string());
    return files;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // The stored solution cut at its turns, each straight run swiped on the board the play
  // window uses: every swipe enters exactly the run's cells, and the board ends full.
  static ::testing::AssertionResult ReplaysToAFullBoard(const game::moonie::MoonieLevelData& level) {
    using game::moonie::MoonieCell;
    using game::moonie::MoveDirection;
    std::optional<game::moonie::MoonieBoard> board = game::moonie::MoonieBoard::FromLevel(level);
    if (!board) return ::testing::AssertionFailure() << "no board";
    const std::vector<MoonieCell> path = level.Solution();
    if (path.size() < 2 || path.front() != board->Start()) return ::testing::AssertionFailure() << "no path from the start";
    size_t at = 0;
    while (at + 1 < path.size()) {
      const MoveDirection dir = game::moonie::StepDirection(path[at], path[at + 1]);
      size_t end = at + 1;
      while (end + 1 < path.size() && game::moonie::StepDirection(path[end], path[end + 1]) == dir) ++end;
      const std::vector<MoonieCell> run(path.begin() + static_cast<long>(at), path.begin() + static_cast<long>(end) + 1);
      if (board->Swipe(dir).cells != run)
        return ::testing::AssertionFailure() << "the slide " << game::moonie::DirectionName(dir) << " from (" << run[0].x
                                             << ", " << run[0].y << ") is not the stored one";
      at = end;
    }
    if (!board->IsFull()) return ::testing::AssertionFailure() << board->PaintedCount() << " of " << board->WalkableCount();
    return ::testing::AssertionSuccess();
  }

  e2e::GameSession game;
  fs::path folder_;
};

TEST_F(MoonieEditorTest, ADrawnLevelIsSolvedSavedAndLoadedBackAndItsSolutionPlays) {
  EXPECT_EQ(Log(), MoonieEditorDisplayText(MoonieEditorText::ENTER_SIZE));
  // Right from the start, down the right arm, left along the bottom, up the left arm.
  const std::vector<std::string> rows = {"######", "#S...#", "#.##.#", "#....#", "######"};
  ASSERT_NO_FATAL_FAILURE(Draw(rows));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ASSERT_EQ(Log(), MoonieEditorDisplayText(MoonieEditorText::PASSABLE));
  ASSERT_NO_FATAL_FAILURE(Save("3_1"));
  ASSERT_EQ(Editor()->lastLog().text, MoonieEditorText::SAVED) << Log();
  EXPECT_EQ(Files(folder_), std::set<std::string>{"bundle/Moonie/3_1.json"});

  // The file is a checked level whose stored solution the slide engine replays to a
  // full board.
  const game::moonie::MoonieParsed parsed = game::moonie::ParseLevel(Read(folder_ / "bundle/Moonie/3_1.json"));
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_TRUE(parsed.warning.empty()) << parsed.warning;
  EXPECT_EQ(parsed.value->Width(), 6);
  EXPECT_EQ(parsed.value->Height(), 5);
  EXPECT_EQ(game::moonie::CheckSolution(*parsed.value), "");
  EXPECT_TRUE(ReplaysToAFullBoard(*parsed.value));

  // Another map, then the saved level by its tier and stage.
  ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->Field_X, "4"));
  ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->Field_Y, "4"));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->CreateMapBtn));
  ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->Field_X, "3"));
  ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->Field_Y, "1"));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->LoadLevelBtn));
  ASSERT_TRUE(Editor()->lastLog().ok) << Log();
  ASSERT_EQ(Editor()->model().width(), 6);
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      const auto* cell = Editor()->CellView(static_cast<int>(x), static_cast<int>(y));
      ASSERT_NE(cell, nullptr);
      const platform::Color want = rows[y][x] == '#'   ? CreateMoonieLevel::NoWalk
                                   : rows[y][x] == 'S' ? CreateMoonieLevel::Player
                                                       : CreateMoonieLevel::CanWalk;
      EXPECT_EQ(cell->bg->color(), want) << x << "," << y;
    }
  // Loaded, not solved: saving asks for a run first and the file stays as it was.
  const std::string before = Read(folder_ / "bundle/Moonie/3_1.json");
  ASSERT_NO_FATAL_FAILURE(Save("3_1"));
  EXPECT_EQ(Log(), MoonieEditorDisplayText(MoonieEditorText::RUN_FIRST));
  EXPECT_EQ(Read(folder_ / "bundle/Moonie/3_1.json"), before);
}

TEST_F(MoonieEditorTest, AnUnsolvableLevelAndAPathLikeNameAreNeverWritten) {
  // (1, 3) and (2, 3) lie under a wall row: no slide reaches them.
  ASSERT_NO_FATAL_FAILURE(Draw({"#####", "#S..#", "#####", "#..##", "#####"}));
  ASSERT_NO_FATAL_FAILURE(Solve());
  EXPECT_EQ(Log().rfind(MoonieEditorDisplayText(MoonieEditorText::NOT_PASSABLE), 0), 0u) << Log();
  EXPECT_EQ(Editor()->CellView(1, 3)->bg->color(), CreateMoonieLevel::HintNoWalk);
  ASSERT_NO_FATAL_FAILURE(Save("1_1"));
  EXPECT_EQ(Editor()->lastLog().text, MoonieEditorText::LAST_RUN_FAILED);
  EXPECT_FALSE(fs::exists(folder_ / "bundle"));

  // Walled in, it solves; a name that climbs out of the folder is refused, a plain one saved.
  ASSERT_NO_FATAL_FAILURE(Tap(Editor()->CellView(1, 3)));
  ASSERT_NO_FATAL_FAILURE(Tap(Editor()->CellView(1, 3)));
  ASSERT_NO_FATAL_FAILURE(Tap(Editor()->CellView(2, 3)));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ASSERT_EQ(Log(), MoonieEditorDisplayText(MoonieEditorText::PASSABLE));
  ASSERT_NO_FATAL_FAILURE(Save("../escaped"));
  EXPECT_EQ(Editor()->lastLog().text, MoonieEditorText::BAD_NAME);
  EXPECT_FALSE(fs::exists(folder_ / "bundle"));
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "escaped.json"));
  ASSERT_NO_FATAL_FAILURE(Save("1_1"));
  EXPECT_EQ(Files(folder_), std::set<std::string>{"bundle/Moonie/1_1.json"});
}

}  // namespace
