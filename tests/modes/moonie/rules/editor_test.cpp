// The level editor's model: the map and its clicks, the solver run, and saving and
// loading through its folder, with every refusal.
#include <gtest/gtest.h>

#include "support/temp_files.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "modes/moonie/rules/editor_io.h"
#include "modes/moonie/rules/editor_model.h"
#include "modes/moonie/rules/moonie_board.h"
#include "modes/moonie/rules/moonie_level.h"

namespace game::moonie {
namespace {

namespace fs = std::filesystem;
using Cell = MoonieEditorCell;
using T = MoonieEditorText;

using test_support::FilesUnder;
using test_support::ReadFile;
using test_support::WriteFile;

// '#' a wall, 'S' the start, '.' walkable; laid out by clicks, as a designer does.
void LayOut(MoonieEditorModel& m, const std::vector<std::string>& rows) {
  // The width comes from the first row alone, so the rows must be non-empty and all of one length.
  // The frame characters in them are for the reader: CreateMap builds the frame itself and the
  // loops below run over inner cells only.
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  ASSERT_TRUE(m.CreateMap(w, h));
  for (int y = 1; y + 1 < h; ++y)
    for (int x = 1; x + 1 < w; ++x) {
      // A new map's inner cells start walkable, so a single click makes a wall. Clicking a cell
      // twice would turn it back.
      if (rows[y][x] == '#') {
        ASSERT_TRUE(m.ClickCell(x, y));
      }
    }
  // Start mode is a toggle and not a setting: it is switched on here and must be switched off
  // again after the loop, or the caller's next plain click would place or remove a start. The 'S'
  // cell is still walkable at this point, and one click in this mode makes it the start.
  m.ToggleSetPlayer();
  for (int y = 1; y + 1 < h; ++y)
    for (int x = 1; x + 1 < w; ++x) {
      if (rows[y][x] == 'S') {
        ASSERT_TRUE(m.ClickCell(x, y));
      }
    }
  m.ToggleSetPlayer();
}

// Takes the model through both halves of a run: RequestRun checks the map and leaves the run
// pending, then RunPending does the solving and gives the verdict. Tests that look at the state
// between the two halves call them directly.
MoonieEditorLog Solve(MoonieEditorModel& m) {
  const MoonieEditorLog asked = m.RequestRun();
  // A refused request, such as one on a map without a start, leaves nothing pending, so its own
  // log is the answer. Calling RunPending then would test something else.
  if (!m.runPending()) return asked;
  EXPECT_EQ(asked.text, T::SOLVING);
  return m.RunPending();
}

// One slide right from the start paints the corridor.
const std::vector<std::string> kCorridor = {"#####", "#S..#", "#####"};
// Two arms meeting at the start's corner: right, then down.
const std::vector<std::string> kCorner = {"#####", "#S..#", "###.#", "###.#", "#####"};
// The cell at (3, 3) is walled in on every side: no slide reaches it.
const std::vector<std::string> kWalledIn = {"######", "#S...#", "######", "###.##", "######"};

// Gives each test an empty folder of its own and a model that saves into it, so a check of
// FilesUnder(folder_) sees exactly what that test wrote. Tests that need a second editor or
// another solver build their own model and point it at the same folder.
class EditorModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::FreshFolder("moonie-editor-model");
    model_.SetFolder(folder_);
  }
  void TearDown() override {
    // The overload with an error code keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // The path a level is expected at, spelled out here and not asked of the model, so a change of
  // the saved layout shows up as a failure.
  fs::path LevelFile(const std::string& name) const { return folder_ / "bundle" / "Moonie" / (name + ".json"); }

  fs::path folder_;
  MoonieEditorModel model_;
};

// ---- the map

TEST_F(EditorModelTest, ANewMapIsAWhiteFrameRoundGreyCellsOfTheUnitWidthOverW) {
  // The size goes in as text, as from two input fields. This overload answers with a log, while
  // the one taking numbers is used as a plain yes or no.
  const MoonieEditorLog log = model_.CreateMap("7", "9");
  EXPECT_TRUE(log.ok);
  EXPECT_EQ(log.text, T::MAP_CREATED);
  ASSERT_EQ(model_.width(), 7);
  ASSERT_EQ(model_.height(), 9);
  // The cell size is 980 divided by the width: 980 / 7 = 140. The height of 9 plays no part;
  // dividing by it would give 108.
  EXPECT_EQ(model_.cellSize(), 140);
  int frame = 0, inner = 0;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 7; ++x) {
      const bool border = x == 0 || y == 0 || x == 6 || y == 8;
      EXPECT_EQ(model_.IsBorder(x, y), border);
      EXPECT_EQ(model_.Cell(x, y), border ? Cell::NO_WALK : Cell::CAN_WALK) << x << "," << y;
      (border ? frame : inner)++;
    }
  // The frame of a 7 by 9 map is 2 * 7 + 2 * 9 - 4 = 28 cells, the corners being counted once, and
  // the inside is 5 * 7 = 35. Together they make the 63 cells of the map.
  EXPECT_EQ(frame, 28);
  EXPECT_EQ(inner, 35);
}

TEST_F(EditorModelTest, BadSizesAreRefusedAndKeepTheMapThatWasThere) {
  ASSERT_TRUE(model_.CreateMap("5", "4").ok);
  // The wall at (2, 2) is the marker for the checks below. A refused size that still rebuilt the
  // map would turn it back to walkable, even if the width and height happened to match.
  ASSERT_TRUE(model_.ClickCell(2, 2));
  struct Case {
    const char* w;
    const char* h;
    const char* text;
  };
  // An empty or blank field asks for a size; anything else that is no plain number from 3 to 16 is
  // a bad size. 2 and 17 sit just outside the limits, "5x" and "7.5" begin with a good digit but
  // must be read to their end, 99999999999 does not fit a 32-bit int, and the last row holds a
  // full-width digit, which is not an ASCII one.
  const Case cases[] = {
      {"", "5", T::ENTER_SIZE},    {"5", "  ", T::ENTER_SIZE}, {"0", "5", T::BAD_SIZE},      {"5", "0", T::BAD_SIZE},
      {"2", "5", T::BAD_SIZE},     {"17", "5", T::BAD_SIZE},   {"-5", "5", T::BAD_SIZE},     {"abc", "5", T::BAD_SIZE},
      {"5x", "5", T::BAD_SIZE},    {"7.5", "5", T::BAD_SIZE},  {"99999999999", "5", T::BAD_SIZE}, {"+5", "5", T::BAD_SIZE},
      {"5", "４", T::BAD_SIZE},
  };
  for (const Case& c : cases) {
    const MoonieEditorLog log = model_.CreateMap(c.w, c.h);
    EXPECT_FALSE(log.ok) << c.w << " x " << c.h;
    EXPECT_EQ(log.text, c.text) << c.w << " x " << c.h;
    EXPECT_EQ(model_.width(), 5);
    EXPECT_EQ(model_.height(), 4);
    EXPECT_EQ(model_.Cell(2, 2), Cell::NO_WALK);
  }
  // Spaces round a number are fine; the limits themselves are in.
  EXPECT_TRUE(model_.CreateMap(" 3 ", "16").ok);
  // Integer division drops the remainder: 980 / 3 is 326, and 980 / 16 below is 61.
  EXPECT_EQ(model_.cellSize(), 980 / 3);
  EXPECT_TRUE(model_.CreateMap("16", "3").ok);
  EXPECT_EQ(model_.cellSize(), 980 / 16);
}

TEST_F(EditorModelTest, ClicksToggleInnerCellsAndTheStartModeAndLeaveTheFrameAlone) {
  ASSERT_TRUE(model_.CreateMap(5, 5));
  EXPECT_TRUE(model_.ClickCell(2, 2));
  EXPECT_EQ(model_.Cell(2, 2), Cell::NO_WALK);
  EXPECT_TRUE(model_.ClickCell(2, 2));
  EXPECT_EQ(model_.Cell(2, 2), Cell::CAN_WALK);

  // In start mode the same click means something else: it sets the start, or clears it to walkable
  // when the cell already is the start.
  model_.ToggleSetPlayer();
  EXPECT_TRUE(model_.setPlayerMode());
  EXPECT_TRUE(model_.ClickCell(1, 1));
  EXPECT_EQ(model_.Cell(1, 1), Cell::PLAYER);
  EXPECT_TRUE(model_.ClickCell(1, 1));
  EXPECT_EQ(model_.Cell(1, 1), Cell::CAN_WALK);
  ASSERT_TRUE(model_.ClickCell(3, 3));  // a wall becomes the start too
  model_.ToggleSetPlayer();
  EXPECT_EQ(model_.Cell(3, 3), Cell::PLAYER);
  EXPECT_TRUE(model_.ClickCell(3, 3));  // and outside the mode, a walkable cell again
  EXPECT_EQ(model_.Cell(3, 3), Cell::CAN_WALK);

  // The first four cells lie on the frame, the rest off the map. Both are refused by ClickCell,
  // and Cell answers NO_WALK for a position off the map, so callers may ask about any coordinate
  // without a range check of their own.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {4, 2}, {2, 0}, {2, 4}, {-1, 2}, {5, 5}, {2, 99}}) {
    EXPECT_FALSE(model_.ClickCell(x, y)) << x << "," << y;
    EXPECT_EQ(model_.Cell(x, y), Cell::NO_WALK);
  }
  // A model without a map has no cell to click and answers a cell size of 0, so there is no width
  // to divide by.
  MoonieEditorModel none;
  EXPECT_FALSE(none.ClickCell(0, 0));  // no map
  EXPECT_EQ(none.cellSize(), 0);
}

// ---- the solver run

TEST_F(EditorModelTest, ARunWithoutAStartSaysSoEvenAfterAPassedOneAndSavingThenAsksForARun) {
  LayOut(model_, kCorner);
  // The passed run comes first on purpose. Its result is what a later Save must not pick up once a
  // new request has been refused.
  ASSERT_EQ(Solve(model_).text, T::PASSABLE);
  model_.ToggleSetPlayer();
  ASSERT_TRUE(model_.ClickCell(1, 1));  // the start off again
  model_.ToggleSetPlayer();
  const MoonieEditorLog log = model_.RequestRun();
  EXPECT_EQ(log.text, T::NO_START);
  EXPECT_FALSE(log.ok);
  EXPECT_FALSE(model_.runPending());
  // The refused request has thrown the earlier pass away: Save asks for a run where it would have
  // accepted the name a moment before.
  EXPECT_EQ(model_.Save("1_1").text, T::RUN_FIRST);
  EXPECT_TRUE(FilesUnder(folder_).empty());
}

TEST_F(EditorModelTest, APassedRunKeepsTheSolutionAndSeveralRedCellsTakeTheLastInColumnOrder) {
  LayOut(model_, kCorner);
  const MoonieEditorLog log = Solve(model_);
  EXPECT_TRUE(log.ok);
  EXPECT_EQ(log.text, T::PASSABLE);
  // The path lists every cell passed and not just where the slides end: right from (1, 1) to (3,
  // 1), then down to (3, 3). Two slides give five cells, the start included.
  const std::vector<MoonieCell> path{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}};
  EXPECT_EQ(model_.lastPath(), path);
  // The start counts as walkable: (1, 1), (2, 1), (3, 1), (3, 2) and (3, 3).
  EXPECT_EQ(model_.lastBoard().walkable, 5);

  // A second red cell at (3, 3): later in column order, so it is the start.
  model_.ToggleSetPlayer();
  ASSERT_TRUE(model_.ClickCell(3, 3));
  ASSERT_EQ(Solve(model_).text, T::PASSABLE);
  // Column order goes through x first and y within it, so (1, 1) comes before (3, 3) and the last
  // one found wins. The map keeps both red cells; just the run's board settles on one.
  EXPECT_EQ(model_.lastBoard().start, (MoonieCell{3, 3}));
  ASSERT_FALSE(model_.lastPath().empty());
  EXPECT_EQ(model_.lastPath().front(), (MoonieCell{3, 3}));
  const std::optional<MoonieLevelData> level = model_.LevelOfLastRun();
  ASSERT_TRUE(level);
  // In the level's codes 9 is the start, 2 a walkable cell and 1 a wall. ValidateLayout accepts
  // exactly one start, so the red cell that lost has to be written as 2.
  EXPECT_EQ(level->Code(3, 3), 9);
  EXPECT_EQ(level->Code(1, 1), 2);  // the other red cell is saved as walkable
}

TEST_F(EditorModelTest, AFailedRunMarksTheUnreachedCellRefusesToSaveAndTheNextRunClearsTheMark) {
  LayOut(model_, kWalledIn);
  const MoonieEditorLog log = Solve(model_);
  EXPECT_FALSE(log.ok);
  EXPECT_EQ(log.text, T::NOT_PASSABLE);
  EXPECT_EQ(model_.runState(), MoonieEditorModel::RunState::FAILED);
  // The mark is put into the map itself, so Cell reports it in place of CAN_WALK until something
  // changes the cell.
  EXPECT_EQ(model_.Cell(3, 3), Cell::HINT_NO_WALK);
  // A failed run yields no level at all, which is why Save below has nothing to write and names
  // the failed run as its reason.
  EXPECT_FALSE(model_.LevelOfLastRun());
  const MoonieEditorLog save = model_.Save("1_1");
  EXPECT_FALSE(save.ok);
  EXPECT_EQ(save.text, T::LAST_RUN_FAILED);
  EXPECT_TRUE(FilesUnder(folder_).empty());

  // Walling the cell in for good: the dark cell is walkable again before the run reads it.
  ASSERT_TRUE(model_.ClickCell(3, 3));
  EXPECT_EQ(model_.Cell(3, 3), Cell::CAN_WALK);  // a click on a dark cell makes it grey
  ASSERT_TRUE(model_.ClickCell(3, 3));
  ASSERT_EQ(model_.Cell(3, 3), Cell::NO_WALK);
  // With (3, 3) a wall, just the four cells from (1, 1) to (4, 1) are left to paint, and a single
  // slide to the right covers them.
  EXPECT_EQ(Solve(model_).text, T::PASSABLE);
  EXPECT_TRUE(model_.Save("1_1").ok);
}

// The model does not take the solver's word. It is given solvers with fixed answers, and each
// answer must be measured against the board: the success flag, the first cell, walls, the map's
// limits and whether every walkable cell is covered.
TEST_F(EditorModelTest, ASolversClaimIsCheckedSoNoPartialPathPassesAsASolution) {
  struct Case {
    const char* name;
    MoonieEditorSolve solve;
  };
  // The board has five walkable cells, and each answer breaks one rule. The second covers all five
  // but begins at (2, 1); the third and fourth cover all five and then add a wall or a cell off
  // the map, so counting covered cells alone would let them pass. The last has a perfect path, but
  // the solver itself said no.
  const Case cases[] = {
      {"a partial path", {true, {{1, 1}, {2, 1}, {3, 1}}, std::nullopt, ""}},
      {"a path off the start", {true, {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {1, 1}}, std::nullopt, ""}},
      {"a path through a wall", {true, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 2}}, std::nullopt, ""}},
      {"a path off the map", {true, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {9, 9}}, std::nullopt, ""}},
      {"no path", {true, {}, std::nullopt, ""}},
      {"a failure with a full path", {false, {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, std::nullopt, ""}},
  };
  for (const Case& c : cases) {
    // The solver is handed over in the constructor. It holds the case by reference, which is sound
    // because the model lives for one turn of the loop and the table outlives it.
    MoonieEditorModel m([&c](const MoonieEditorBoard&) { return c.solve; });
    m.SetFolder(folder_);
    LayOut(m, kCorner);
    EXPECT_EQ(Solve(m).text, T::NOT_PASSABLE) << c.name;
    EXPECT_EQ(m.Save("1_1").text, T::LAST_RUN_FAILED) << c.name;
  }
  EXPECT_TRUE(FilesUnder(folder_).empty());
}

// ---- saving

TEST_F(EditorModelTest, SavingRefusesAnEmptyOrUnplainNameAndAnyRunButAPassedOne) {
  // The name is looked at before the run: without a run both reasons apply, and the missing name
  // is the one reported.
  EXPECT_EQ(model_.Save("").text, T::NO_NAME);
  EXPECT_EQ(model_.Save("1_1").text, T::RUN_FIRST);  // no run yet
  LayOut(model_, kCorridor);
  // RequestRun alone solves nothing. Until RunPending is called there is no result, and Save
  // treats the pending state like no run.
  ASSERT_EQ(model_.RequestRun().text, T::SOLVING);
  EXPECT_EQ(model_.Save("1_1").text, T::RUN_FIRST);  // asked for, not run yet
  ASSERT_EQ(model_.RunPending().text, T::PASSABLE);
  EXPECT_EQ(model_.Save("").text, T::NO_NAME);
  // One character over the limit; the limit itself is accepted further down.
  const std::string longName(MoonieEditorFiles::kMaxNameLength + 1, 'a');
  // The run has passed by now, so the name is the sole reason left to refuse. The names try to
  // climb out of the folder, name a drive or an absolute path, hide the file or bring their own
  // extension. The one with a zero byte needs its length given, or the string would end after "a"
  // and be a good name.
  for (const std::string& name : std::vector<std::string>{"../1_1", "a/b", "a\\b", "..", ".", ".hidden", "1_1.json", "C:1_1", "/tmp/x", "名字",
                                 "a b", std::string("a\0b", 3), longName}) {
    const MoonieEditorLog log = model_.Save(name);
    EXPECT_FALSE(log.ok) << name;
    EXPECT_EQ(log.text, T::BAD_NAME) << name;
  }
  EXPECT_TRUE(FilesUnder(folder_).empty());
  EXPECT_TRUE(FilesUnder(folder_.parent_path() / folder_.filename()).empty());
  EXPECT_TRUE(model_.Save(std::string(MoonieEditorFiles::kMaxNameLength, 'a')).ok);
  EXPECT_TRUE(model_.Save("Tier-2_stage_30").ok);
  // A new map is not the map of that run.
  ASSERT_TRUE(model_.CreateMap(5, 3));
  // The new map has the corridor's own size of 5 by 3, so the run is dropped because a map was
  // created and not because the sizes differ.
  EXPECT_EQ(model_.Save("1_1").text, T::RUN_FIRST);
}

TEST_F(EditorModelTest, ASavedLevelReadsBackAsTheRunsMapWithAReplayableFullSolution) {
  LayOut(model_, kCorner);
  ASSERT_EQ(Solve(model_).text, T::PASSABLE);
  // Edits after the run are not saved: the level is the run's map and solution.
  ASSERT_TRUE(model_.ClickCell(2, 2));
  const MoonieEditorLog log = model_.Save("1_3");
  ASSERT_TRUE(log.ok) << log.detail;
  EXPECT_EQ(log.text, T::SAVED);
  EXPECT_EQ(FilesUnder(folder_), std::set<std::string>{"bundle/Moonie/1_3.json"});

  const std::string text = ReadFile(LevelFile("1_3"));
  // The order of the keys is part of the format, so it is checked in the text itself; once parsed,
  // the order can no longer be seen.
  EXPECT_LT(text.find("\"levelData\""), text.find("\"pathInfo\""));
  EXPECT_LT(text.find("\"pathInfo\""), text.find("\"hintType\""));
  const MoonieParsed parsed = ParseLevel(text);
  ASSERT_TRUE(parsed) << parsed.error;
  EXPECT_TRUE(parsed.warning.empty()) << parsed.warning;
  const MoonieLevelData& level = *parsed.value;
  // Five rows of five codes, then the width as the last element. The start 9 is at index 6, which
  // is 1 * 5 + 1 and so the cell (1, 1). Index 12 is (2, 2), the cell opened after the run, and it
  // is still 1.
  const std::vector<int> codes{1, 1, 1, 1, 1, 1, 9, 2, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 5};
  EXPECT_EQ(level.levelData, codes);
  EXPECT_EQ(level.hintType, 1);
  EXPECT_EQ(level.Solution(), model_.lastPath());
  // Replayed cell by cell, the stored solution paints every walkable cell.
  std::set<MoonieCell> painted;
  // The set drops cells passed more than once, so its size is the number of different cells
  // painted and can be compared with the walkable count.
  for (MoonieCell c : level.Solution()) painted.insert(c);
  EXPECT_EQ(static_cast<int>(painted.size()), level.WalkableCount());

  // Loaded into a fresh editor: the same map, no run (the stored solution is not taken).
  MoonieEditorModel other;
  other.SetFolder(folder_);
  // No reader for packed levels is passed, so the level can come from nowhere but the folder.
  const MoonieEditorLog loaded = other.Load("1", "3", nullptr);
  ASSERT_TRUE(loaded.ok) << loaded.detail;
  EXPECT_EQ(loaded.text, T::MAP_CREATED);
  ASSERT_EQ(other.width(), 5);
  ASSERT_EQ(other.height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(other.Cell(x, y), kCorner[y][x] == '#' ? Cell::NO_WALK : kCorner[y][x] == 'S' ? Cell::PLAYER : Cell::CAN_WALK);
  // Loading gives a map and no result, even though the file holds a full solution. A designer has
  // to run a loaded level again before it can be saved.
  EXPECT_EQ(other.Save("1_3").text, T::RUN_FIRST);
  // Saved again after a run, the file is the same.
  ASSERT_EQ(Solve(other).text, T::PASSABLE);
  ASSERT_TRUE(other.Save("1_3").ok);
  // The whole text is compared: saving, loading, solving and saving again must not alter a byte,
  // or levels would change each time they pass through the editor.
  EXPECT_EQ(ReadFile(LevelFile("1_3")), text);
}

TEST_F(EditorModelTest, WriteFailuresAreReportedAndNothingLandsOutsideTheFolder) {
  LayOut(model_, kCorridor);
  ASSERT_EQ(Solve(model_).text, T::PASSABLE);

  // The target is a folder: reported, nothing replaced.
  fs::create_directories(LevelFile("taken"));
  // A directory already stands where 1_1's neighbour "taken.json" would be written, so the write
  // has to fail at its last step and leave that directory in place.
  MoonieEditorLog log = model_.Save("taken");
  EXPECT_FALSE(log.ok);
  EXPECT_EQ(log.text, T::SAVE_FAILED);
  EXPECT_FALSE(log.detail.empty());
  EXPECT_TRUE(fs::is_directory(LevelFile("taken")));

  // The editor's folder is a file.
  const fs::path plain = folder_ / "plain";
  WriteFile(plain, "x");
  // Changing the folder does not drop the passed run, and the rest of this test leans on that: one
  // run serves every save below. Here "bundle" cannot be made, as its parent is an ordinary file.
  model_.SetFolder(plain);
  log = model_.Save("1_1");
  EXPECT_EQ(log.text, T::SAVE_FAILED);
  EXPECT_EQ(ReadFile(plain), "x");

  // A linked level folder or a linked file that leads outside: refused, the outside untouched.
  const fs::path outside = test_support::FreshFolder("moonie-editor-outside");
  const fs::path linked = folder_ / "linked";
  fs::create_directories(linked / "bundle");
  std::error_code ec;
  // Some systems do not let a process create links. The error code then skips this part, where an
  // exception would fail the test for the wrong reason.
  fs::create_directory_symlink(outside, linked / "bundle" / "Moonie", ec);
  if (!ec) {
    model_.SetFolder(linked);
    log = model_.Save("1_1");
    EXPECT_EQ(log.text, T::SAVE_FAILED);
    // The detail must say why: a plain write error would give the same SAVE_FAILED text, and the
    // test could not tell the check from bad luck.
    EXPECT_NE(log.detail.find("outside"), std::string::npos) << log.detail;
    EXPECT_TRUE(FilesUnder(outside).empty());
  }
  const fs::path target = outside / "victim.json";
  WriteFile(target, "keep");
  const fs::path own = folder_ / "own";
  fs::create_directories(own / "bundle" / "Moonie");
  fs::create_symlink(target, own / "bundle" / "Moonie" / "1_1.json", ec);
  if (!ec) {
    model_.SetFolder(own);
    // This time the folders are real and just the level file is a link. Writing through it would
    // replace the contents of the target, so the check has to cover the file as well as its
    // folder.
    EXPECT_EQ(model_.Save("1_1").text, T::SAVE_FAILED);
    EXPECT_EQ(ReadFile(target), "keep");
  }
  // This folder lies beside the test's own, so TearDown does not remove it.
  fs::remove_all(outside, ec);

  // A good folder again: written, and a second save replaces the file.
  model_.SetFolder(folder_);
  ASSERT_TRUE(model_.Save("1_1").ok);
  // The file is overwritten by hand between the saves. Both saves write the same level, so without
  // this a second save that did nothing would go unnoticed.
  WriteFile(LevelFile("1_1"), "old");
  ASSERT_TRUE(model_.Save("1_1").ok);
  EXPECT_TRUE(ParseLevel(ReadFile(LevelFile("1_1"))));
  // No file with the extra ".part" ending may stay beside the level after a save that went well.
  EXPECT_FALSE(fs::exists(LevelFile("1_1").string() + ".part"));
}

// ---- loading

TEST_F(EditorModelTest, LoadingRefusesBadFieldsMissingAndBrokenLevelsAndKeepsTheMap) {
  ASSERT_TRUE(model_.CreateMap(4, 4));
  // As with the sizes, a wall at (1, 1) marks the old map, so a refused load that had already
  // begun to replace it would show.
  ASSERT_TRUE(model_.ClickCell(1, 1));
  // A reader that finds no packed level whatever the name, so each case rests on the folder alone.
  const auto none = [](const std::string&) { return std::optional<std::string>(); };
  struct Case {
    const char* tier;
    const char* stage;
    const char* file;  // written as 1_2 in the folder when set
    const char* text;
  };
  const Case cases[] = {
      {"", "2", nullptr, T::ENTER_TIER_STAGE},
      {"1", "", nullptr, T::ENTER_TIER_STAGE},
      {"x", "2", nullptr, T::BAD_TIER_STAGE},
      {"0", "2", nullptr, T::BAD_TIER_STAGE},
      {"1", "-2", nullptr, T::BAD_TIER_STAGE},
      {"1", "1000", nullptr, T::BAD_TIER_STAGE},
      {"1", "2", nullptr, T::NO_LEVEL},
      {"1", "2", "not json", T::LEVEL_REFUSED},
      {"1", "2", "", T::LEVEL_REFUSED},
      {"1", "2", R"({"levelData":[1,2,0]})", T::LEVEL_REFUSED},          // width 0
      {"1", "2", R"({"levelData":[0]})", T::LEVEL_REFUSED},              // no cells
      {"1", "2", R"({"levelData":[1,1,1,1,1,1,1,4]})", T::LEVEL_REFUSED},  // 7 cells, W 4
      {"1", "2", R"({"levelData":[1,1,1,1,2,1,1,1,1,3]})", T::LEVEL_REFUSED},  // no start
      {"1", "2", R"({"levelData":[1,1,1,1,9,1,1,1,2,3]})", T::LEVEL_REFUSED},  // a gap in the frame
      {"1", "2", R"({"levelData":[1,1,1,1,7,1,1,1,1,3]})", T::LEVEL_REFUSED},  // an unknown code
      {"1", "2", R"({"levelData":"x"})", T::LEVEL_REFUSED},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    // The level written for the case before must go, or a later case would read that file in place
    // of its own.
    fs::remove_all(folder_ / "bundle", ec);
    // The pointer decides, not the text: a null means no file, while the empty string is written
    // as an empty file and must be refused as a broken level, not reported as missing.
    if (c.file) WriteFile(LevelFile("1_2"), c.file);
    const MoonieEditorLog log = model_.Load(c.tier, c.stage, none);
    EXPECT_FALSE(log.ok) << c.tier << "_" << c.stage << " " << (c.file ? c.file : "");
    EXPECT_EQ(log.text, c.text) << c.tier << "_" << c.stage << " " << (c.file ? c.file : "");
    EXPECT_EQ(model_.width(), 4);
    EXPECT_EQ(model_.Cell(1, 1), Cell::NO_WALK);
  }
  // A good level, but wider than the editor's boards.
  std::vector<int> wide(17 * 3, 1);
  // Index 17 + 1 is row 1, column 1, the only inner cell made walkable.
  wide[17 + 1] = 9;
  WriteFile(LevelFile("1_2"), MoonieLevelData::FromCells(17, 3, wide).ToJson());
  // The format itself accepts 17 columns. Showing that first proves that the refusal below comes
  // from the editor's own limit of 16.
  ASSERT_TRUE(ParseLevel(ReadFile(LevelFile("1_2"))));
  const MoonieEditorLog log = model_.Load("1", "2", none);
  EXPECT_EQ(log.text, T::LEVEL_REFUSED);
  EXPECT_NE(log.detail.find("17 x 3"), std::string::npos) << log.detail;
  EXPECT_EQ(model_.width(), 4);
}

TEST_F(EditorModelTest, ALevelSavedInTheFolderIsLoadedBeforeThePackedOne) {
  const std::string packed = MoonieLevelData::FromCells(3, 3, {1, 1, 1, 1, 9, 1, 1, 1, 1}).ToJson();
  std::vector<std::string> asked;
  const auto pack = [&](const std::string& name) {
    asked.push_back(name);
    return name == "2_7" ? std::optional<std::string>(packed) : std::nullopt;
  };
  // The spaces round both numbers are dropped before the name is put together; the reader must be
  // asked for "2_7" and be asked once.
  MoonieEditorLog log = model_.Load(" 2", "7 ", pack);
  ASSERT_TRUE(log.ok) << log.detail;
  EXPECT_EQ(asked, std::vector<std::string>{"2_7"});
  EXPECT_EQ(model_.width(), 3);
  EXPECT_EQ(model_.Cell(1, 1), Cell::PLAYER);

  LayOut(model_, kCorridor);
  ASSERT_EQ(Solve(model_).text, T::PASSABLE);
  ASSERT_TRUE(model_.Save("2_7").ok);
  asked.clear();
  log = model_.Load("2", "7", pack);
  ASSERT_TRUE(log.ok) << log.detail;
  // The pack would still answer for this name, so an empty list shows that the folder was tried
  // first and the pack left alone. The width of 5 is the corridor's, against 3 for the packed
  // level.
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(model_.width(), 5);
  // The corridor's run had passed just before, and loading clears it: a result belongs to the map
  // it was made on.
  EXPECT_EQ(model_.runState(), MoonieEditorModel::RunState::NONE);
}

// ---- the batch conversion

// Five leading lines, the rows, four trailing lines.
std::string GridText(const std::vector<std::string>& rows) {
  // The filler lines hold no numbers, so a converter that skipped too few of them would meet a row
  // without numbers and not a plausible wall.
  std::string text = "grid\nof\nthe\nlevel\n-\n";
  for (const std::string& row : rows) text += row + "\n";
  return text + "-\nend\nof\ngrid";
}

TEST_F(EditorModelTest, GridTextsConvertToLevelsWithTheirStartAtTheLeftmostLowestCell) {
  std::string why;
  // Four numbers, each followed by a comma: W = 4; the start is column 1's lowest cell.
  std::optional<MoonieLevelData> level =
      MoonieEditorModel::ConvertGridText(GridText({"0,0,0,0,", "0,5,1,0,", "0,3,0,0,", "0,0,0,0,"}), why);
  ASSERT_TRUE(level) << why;
  // Zeros become walls, and 5, 1 and 3 alike become walkable. Column 1 has walkable cells at y = 1
  // and y = 2; the lower one, (1, 2), is the start, at index 2 * 4 + 1 = 9.
  EXPECT_EQ(level->levelData, (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 1, 1, 9, 1, 1, 1, 1, 1, 1, 4}));
  EXPECT_TRUE(level->pathInfo.empty());
  EXPECT_EQ(level->hintType, 1);
  // Line breaks of another platform and fields that are no numbers are passed over.
  level = MoonieEditorModel::ConvertGridText(GridText({"0,0,0,\r", "0, 7 ,0,x,\r", "0,0,0,\r"}), why);
  ASSERT_TRUE(level) << why;
  // The middle row holds 0, 7 and 0 once "x" and the lone carriage return are passed over, so it
  // has three numbers like its neighbours and the width is 3.
  EXPECT_EQ(level->levelData, (std::vector<int>{1, 1, 1, 1, 9, 1, 1, 1, 1, 3}));

  for (const std::string& bad : {std::string(), std::string("a\nb\nc"), GridText({}), GridText({",", "0,"}),
                                 GridText({"0,0,0,", "0,0,0,", "0,0,0,"}),       // no walkable cell
                                 GridText({"1,1,1,", "1,1,1,", "1,1,1,"}),       // no wall ring
                                 GridText({"0,0,", "0,0,"}), GridText({"x,y,z,"})}) {
    // The reason is emptied each time, so one left over from the case before cannot stand in for a
    // missing one.
    why.clear();
    EXPECT_FALSE(MoonieEditorModel::ConvertGridText(bad, why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }

  const MoonieEditorModel::BatchResult batch =
      model_.CreateLevels({GridText({"0,0,0,", "0,1,0,", "0,0,0,"}), "", GridText({"0,0,0,0,", "0,1,1,0,", "0,0,0,0,"})});
  EXPECT_EQ(batch.written, 2);
  ASSERT_EQ(batch.refused.size(), 1u);
  // Searching backwards from position 0 can match at the very start alone, so this asks whether
  // the text begins with "3_2: ". The number after the underscore is the text's place in the list,
  // counted from 1.
  EXPECT_EQ(batch.refused[0].rfind("3_2: ", 0), 0u) << batch.refused[0];
  // The refused text keeps its number: the third is written as 3_3 and does not move up to 3_2, so
  // the file names still match the places in the list.
  EXPECT_EQ(FilesUnder(folder_), (std::set<std::string>{"bundle/Moonie/3_1.json", "bundle/Moonie/3_3.json"}));
  const MoonieParsed third = ParseLevel(ReadFile(LevelFile("3_3")));
  ASSERT_TRUE(third) << third.error;
  // Cells (1, 1) and (2, 1) are both walkable; the leftmost column is taken first, so the start is
  // (1, 1).
  EXPECT_EQ(third.value->Start(), (MoonieCell{1, 1}));
}

}  // namespace
}  // namespace game::moonie
