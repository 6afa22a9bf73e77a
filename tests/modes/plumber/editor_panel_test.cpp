// The level editor: the panel's controls over its folder of level files, and the
// editor scene booted headless with the shipped package.
#include "support/temp_files.h"
#include "support/editor_scene_test.h"
#include "support/window_layer_reset.h"
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/theme_source.h"
#include "lobby/showcase.h"
#include "modes/plumber/editor_panel.h"
#include "modes/plumber/editor_scene.h"
#include "modes/plumber/rules/plumber_fixture.h"
#include "platform/audio/audio_system.h"
#include "platform/core/paths.h"
#include "platform/gfx/assets.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/package.h"
#include "platform/gui/package_checker.h"
#include "platform/testing/driver.h"
#include "modes/plumber/views/editor_views.h"

namespace game::plumber {
namespace {

namespace fs = std::filesystem;
using namespace testfix;

using test_support::FilesUnder;
using test_support::ReadFile;
using test_support::WriteFile;

// A red source at 0 through straights at 1 and 2 (standing upright) to a red sink at 3;
// turning both straights once solves it.
const std::vector<P> kRow = {{0, SRC, R, 270}, {1, S, W, 0}, {2, S, W, 0}, {3, SNK, R, 90}};

// Drives the panel without a scene. Each test gets a fresh folder, which lets the tests compare
// the exact set of files written.
class EditorPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::FreshFolder("plumber-editor-panel");
    panel_.SetFolder(folder_.string());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Places `pipes` through the palette and the cells, as a user does.
  void Place(int length, const std::vector<P>& pipes) {
    // The length has to be in the model before the map is created, because the new board takes its
    // size from it.
    model_.mapLength = length;
    panel_.Apply(EditorControl::CREATE_MAP);
    for (const P& p : pipes) {
      // Sources and sinks draw their colours from separate model values, which must be set before
      // the tap that places the pipe.
      if (p.type == SRC) model_.startColorTemp = static_cast<int>(p.color);
      if (p.type == SNK) model_.endColorTemp = static_cast<int>(p.color);
      model_.Choose(p.type, 1);
      ASSERT_EQ(panel_.TapCell(p.index), EditorTap::PLACED) << p.index;
      // The placing tap leaves the pipe at 0 and each further tap adds a quarter turn, so a
      // rotation of 270 takes three more taps. A failed ASSERT leaves this helper but not the test
      // that called it.
      for (int r = 0; r < p.rot; r += 90) ASSERT_EQ(panel_.TapCell(p.index), EditorTap::ROTATED);
    }
  }

  fs::path folder_;
  PlumberEditorModel model_;
  // Must stay declared after the model, which it is constructed from.
  PlumberEditorPanel panel_{model_};
};

TEST_F(EditorPanelTest, PaletteControlsAndKeysSelectTheirKind) {
  struct Row {
    EditorControl control;
    int key;
    PipeType type;
    int num;
  };
  // Key 0 marks a kind that has no shortcut. A double pipe has the same type as the single one and
  // differs in num alone.
  const Row rows[] = {
      {EditorControl::STRAIGHT_PIPE, 1, PipeType::STRAIGHT, 1},
      {EditorControl::KNEED_PIPE, 2, PipeType::KNEED, 1},
      {EditorControl::TMODE_PIPE, 3, PipeType::TMODE, 1},
      {EditorControl::DOUBLE_STRAIGHT_PIPE, 4, PipeType::STRAIGHT, 2},
      {EditorControl::DOUBLE_KNEED_PIPE, 5, PipeType::KNEED, 2},
      {EditorControl::START_PIPE, 0, PipeType::START, 1},
      {EditorControl::END_PIPE, 0, PipeType::END, 1},
  };
  for (const Row& row : rows) {
    // Clear mode is switched on first so that choosing a pipe has to switch it off.
    model_.isClearMode = true;
    panel_.Apply(EditorControl::CREATE_MAP);
    panel_.Apply(row.control);
    EXPECT_EQ(model_.selectedPipe, row.type) << static_cast<int>(row.control);
    EXPECT_EQ(model_.num, row.num) << static_cast<int>(row.control);
    EXPECT_FALSE(model_.isClearMode);
    if (row.key == 0) continue;
    // Moves the selection away from the row's kind; otherwise a key that did nothing would still
    // pass.
    panel_.Apply(EditorControl::START_PIPE);
    panel_.PressKey(row.key);
    EXPECT_EQ(model_.selectedPipe, row.type) << "key " << row.key;
    EXPECT_EQ(model_.num, row.num) << "key " << row.key;
  }
  const PipeType before = model_.selectedPipe;
  // Keys 1 to 5 are bound, so 6 must leave the last selection, the sink, as it was.
  panel_.PressKey(6);
  EXPECT_EQ(model_.selectedPipe, before);
}

TEST_F(EditorPanelTest, SteppersMoveTheirOwnValueAndStopAtTheirBounds) {
  struct Row {
    EditorControl down, up;
    int32_t PlumberEditorModel::*field;
    int lo, hi;
  };
  const Row rows[] = {
      {EditorControl::LAST_MODE, EditorControl::NEXT_MODE, &PlumberEditorModel::modeNum, 1, 10},
      {EditorControl::LAST_LEVEL, EditorControl::NEXT_LEVEL, &PlumberEditorModel::levelNum, 1, 999},
      {EditorControl::LAST_MAP, EditorControl::NEXT_MAP, &PlumberEditorModel::mapLength, 0, 9},
      {EditorControl::START_LAST_COLOR, EditorControl::START_NEXT_COLOR, &PlumberEditorModel::startColorTemp, 1, 6},
      {EditorControl::END_LAST_COLOR, EditorControl::END_NEXT_COLOR, &PlumberEditorModel::endColorTemp, 1, 6},
  };
  for (const Row& row : rows) {
    // Starts one step inside the bound: the first press lands on it and the second tries to cross
    // it. For the mode this goes 2, 1, 1 and then 9, 10, 10.
    model_.*row.field = row.lo + 1;
    panel_.Apply(row.down);
    EXPECT_EQ(model_.*row.field, row.lo);
    panel_.Apply(row.down);
    EXPECT_EQ(model_.*row.field, row.lo) << "below " << row.lo;
    model_.*row.field = row.hi - 1;
    panel_.Apply(row.up);
    EXPECT_EQ(model_.*row.field, row.hi);
    panel_.Apply(row.up);
    EXPECT_EQ(model_.*row.field, row.hi) << "above " << row.hi;
  }
  // Typed numbers may exceed the stepper's limit of 999. Text with a stray letter is refused whole
  // instead of being read as 12.
  EXPECT_TRUE(panel_.SubmitLevelText("1234"));
  EXPECT_EQ(model_.levelNum, 1234);
  EXPECT_FALSE(panel_.SubmitLevelText("12a"));
  EXPECT_EQ(model_.levelNum, 1234);
}

TEST_F(EditorPanelTest, SavedLevelLoadsBackFromTheFolderWithItsAnswers) {
  Place(4, kRow);
  panel_.Apply(EditorControl::RANDOM);  // any start position; the answers come from the solved board
  for (int cell : {1, 2}) {
    const PipeModel& p = *model_.GetPipeModels(cell)->front();
    // A straight at 0 or 180 stands upright and blocks the row; one tap lays it flat at 90 or 270.
    // This makes the board solved whatever the random turn gave.
    if (static_cast<int>(p.rotation) % 180 == 0) panel_.TapCell(cell);
  }
  // Writes the answer file under the mode and level current at this moment, 1 and 1, which are
  // changed only afterwards.
  panel_.Apply(EditorControl::INIT_ANSWER);
  EXPECT_EQ(panel_.answers(), EditorText::SAVED);
  panel_.TapCell(1);  // one quarter off the answer
  model_.modeNum = 3;
  model_.levelNum = 7;
  panel_.Apply(EditorControl::SAVE_LEVEL);
  EXPECT_EQ(panel_.tip(), EditorText::SAVED);
  EXPECT_EQ(FilesUnder(folder_), (std::set<std::string>{"1_1_answer.json", "3_7.json"}));

  // The level was saved as 3_7 but its answers as 1_1, so the file is renamed to let the load find
  // both.
  fs::rename(folder_ / "1_1_answer.json", folder_ / "3_7_answer.json");
  panel_.Apply(EditorControl::CLEAR_MAP);
  // Proves the board is empty, so the pipes seen after loading must come from the file.
  ASSERT_FALSE(model_.IsContainsPipe(1));
  panel_.Apply(EditorControl::LOAD_MAP);
  ASSERT_TRUE(model_.IsContainsPipe(1));
  EXPECT_EQ(model_.GetPipeModels(0)->front()->pipeType, PipeType::START);
  EXPECT_EQ(model_.GetPipeModels(3)->front()->pipeColor, PipeColor::RED);
  ASSERT_TRUE(model_.storedAnswers.has_value());
  // The straight at cell 1 was tapped once after the answers were taken, which leaves a single
  // step to the solution.
  EXPECT_EQ(panel_.stats().steps, 1);
  panel_.Apply(EditorControl::LOAD_ANSWER);
  EXPECT_EQ(panel_.stats().steps, 0);
  EXPECT_TRUE(model_.solvedByLastTrace());
}

TEST_F(EditorPanelTest, LoadingALevelTheFolderLacksEmptiesTheBoardAndSaysSo) {
  // Fills the board first; on an empty one the check that a failed load clears it would prove
  // nothing.
  Place(4, kRow);
  model_.modeNum = 2;
  model_.levelNum = 9;
  EXPECT_FALSE(panel_.LoadLevel(2, 9));
  EXPECT_EQ(panel_.tip(), EditorText::NO_LEVEL);
  for (int cell = 0; cell < 16; ++cell) EXPECT_FALSE(model_.IsContainsPipe(cell)) << cell;
}

TEST_F(EditorPanelTest, ABoardWithoutASourceIsNeverWritten) {
  Place(4, {{1, S, W, 90}, {2, S, W, 90}, {3, SNK, R, 90}});
  panel_.Apply(EditorControl::SAVE_LEVEL);
  EXPECT_EQ(panel_.tip(), EditorText::NO_START);
  // The same refusal is reported in two places: saving writes to the tip, taking answers writes to
  // the answers text.
  panel_.Apply(EditorControl::INIT_ANSWER);
  EXPECT_EQ(panel_.answers(), EditorText::NO_START);
  EXPECT_TRUE(FilesUnder(folder_).empty());
}

TEST_F(EditorPanelTest, ReSaveAllRewritesExactlyTheLevelsItLoads) {
  // Hand-written records: "mapLength" as a number, which the editor writes as a string.
  nlohmann::ordered_json record;
  // The number is what reveals a rewrite: a file whose length has become a string was saved again,
  // one that still holds a number was left alone.
  record["mapLength"] = 4;
  record["pipeList"] = PipeListText(kRow);
  WriteFile(folder_ / "1_2.json", record.dump());
  WriteFile(folder_ / "3_5.json", record.dump());
  WriteFile(folder_ / "11_1.json", record.dump());  // past the modes the job visits
  // No file carries this mode and level, so values left behind by the walk over the folder would
  // show in the last two checks.
  model_.modeNum = 6;
  model_.levelNum = 8;
  panel_.Apply(EditorControl::RE_CREATE_ALL);

  // The same three names as before: the job creates no files for the levels it finds missing.
  EXPECT_EQ(FilesUnder(folder_), (std::set<std::string>{"1_2.json", "3_5.json", "11_1.json"}));
  for (const char* name : {"1_2.json", "3_5.json"}) {
    const auto saved = nlohmann::json::parse(ReadFile(folder_ / name));
    EXPECT_TRUE(saved["mapLength"].is_string()) << name;
  }
  // The record held no mode, so this value can only have come from the level being visited.
  EXPECT_EQ(nlohmann::json::parse(ReadFile(folder_ / "3_5.json"))["mode"], "3");
  EXPECT_TRUE(nlohmann::json::parse(ReadFile(folder_ / "11_1.json"))["mapLength"].is_number());
  EXPECT_EQ(model_.modeNum, 6);
  EXPECT_EQ(model_.levelNum, 8);
}

TEST_F(EditorPanelTest, StepReportHasALineForEveryLevelInTheFolder) {
  // Both straights lie at 0 here and at 90 in the answers below, one step each. Level 5_40 gets no
  // answer file, which the report shows as -1 steps.
  WriteFile(folder_ / "2_4.json", LevelRecord(4, kRow));
  WriteFile(folder_ / "2_4_answer.json", AnswerRecord({{{0, 270}, {1, 90}, {2, 90}, {3, 90}}}));
  WriteFile(folder_ / "5_40.json", LevelRecord(4, kRow));
  panel_.Apply(EditorControl::CREATE_STEP_DATA);
  std::istringstream report(ReadFile(folder_ / "stepData.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(report, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  // A match at position 0 makes this a starts-with test, leaving the columns after the prefix
  // unchecked.
  EXPECT_EQ(lines[0].rfind("2_4\t2\tS:2\t", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("5_40\t-1\t", 0), 0u) << lines[1];
  // getline removes the line feed, so a carriage return at the end shows that the report's lines
  // end with both characters.
  EXPECT_EQ(lines[0].back(), '\r');
}

TEST_F(EditorPanelTest, BatchAnswersOneLevelFileAStepAndWritesOnlyForLevelsItLoads) {
  const fs::path batch = panel_.batchFolder();
  // Straights already turned: the batch's test finds the path.
  WriteFile(batch / "2_7.json", LevelRecord(4, {{0, SRC, R, 270}, {1, S, W, 90}, {2, S, W, 90}, {3, SNK, R, 90}}));
  // Named like a level but without a pipe list, so it counts as failed. The next two names are not
  // level names and count as neither failed nor answered.
  WriteFile(batch / "4_1.json", "{\"mapLength\":\"4\"}");
  WriteFile(batch / "notes.txt", "not a level");
  WriteFile(batch / "x_y.json", LevelRecord(4, kRow));
  panel_.Apply(EditorControl::ANSWER_BATCH);
  // The control only starts the batch; the work is done by the steps that follow.
  ASSERT_TRUE(panel_.batchRunning());
  panel_.StepBatch();
  EXPECT_EQ(panel_.batchAnswered(), 1);
  EXPECT_TRUE(panel_.batchRunning()) << "one entry per step";
  // The limit of ten keeps a batch that does not finish from hanging the test; four files need
  // fewer steps.
  for (int i = 0; i < 10 && panel_.batchRunning(); ++i) panel_.StepBatch();
  EXPECT_FALSE(panel_.batchRunning());
  EXPECT_EQ(panel_.batchAnswered(), 1);
  EXPECT_EQ(panel_.batchFailed(), 1);
  // Answers are written to the level folder although the level itself was read from the batch
  // folder.
  const auto answers = PlumberLoadTool::ParseLevelAnswerFromJson(ReadFile(folder_ / "2_7_answer.json"), 2, 7);
  ASSERT_TRUE(answers.has_value());
  ASSERT_EQ(answers->pathList.size(), 1u);
  EXPECT_EQ(answers->pathList[0].nodes.back(), PlumberAnswerNodeData(3, 90));
  EXPECT_FALSE(fs::exists(folder_ / "4_1_answer.json"));
}

TEST_F(EditorPanelTest, FolderDefaultsToTheUsersDataFolder) {
  // TearDown deletes the fixture's own folder and not the one the panel points at, so nothing in
  // the user's data folder is removed.
  panel_.SetFolder("");
  EXPECT_EQ(panel_.folder(), platform::UserDataDir() / "PlumberLevels");
  EXPECT_EQ(PlumberEditorPanel::DefaultFolder(), panel_.folder());
}

TEST(EditorDisplayTextTest, EveryModelTextReadsInEnglish) {
  PlumberEditorModel model;
  const std::string texts[] = {
      EditorText::NO_START,  EditorText::NO_NORMAL_PIPE, EditorText::TESTED,          EditorText::SAVED,
      EditorText::SAVE_FAILED, EditorText::NO_LEVEL,     EditorText::MissingPaths(3), model.SelectPipe(PipeType::KNEED, 2),
  };
  std::set<std::string> shown;
  for (const std::string& t : texts) {
    const std::string s = EditorDisplayText(t);
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
    // pass this comparison.
    for (unsigned char c : s) EXPECT_LT(c, 0x80) << s;
    shown.insert(s);
  }
  // The set merges equal strings, so a smaller size means that two different messages became the
  // same English text.
  EXPECT_EQ(shown.size(), std::size(texts)) << "two texts read alike";
  EXPECT_NE(EditorDisplayText(EditorText::MissingPaths(3)).find('3'), std::string::npos);
  EXPECT_NE(EditorDisplayText(model.SelectPipe(PipeType::KNEED, 2)).find("KNEED"), std::string::npos);
  // Text that is no known message passes through unchanged.
  EXPECT_EQ(EditorDisplayText("Loaded 1_1"), "Loaded 1_1");
}

// ---- the scene

class EditorSceneTest : public test_support::EditorSceneTest {
 protected:
  void RegisterEditor() override { RegisterPlumberEditorScene(); }
  void SetUp() override {
    // An ASSERT that fails inside the boot helper returns from that helper alone; this wrapper
    // stops the set-up as well.
    ASSERT_NO_FATAL_FAILURE(BootEditor("plumber"));
    driver_->Step(2);
    auto inits = platform::GameObject::FindObjectsOfType<PlmberEidtorInit>();
    ASSERT_EQ(inits.size(), 1u);
    frame_ = inits.front()->frame();
    ASSERT_NE(frame_, nullptr);
    folder_ = test_support::FreshFolder("plumber-editor-scene");
    // Redirects the panel before a test taps anything, so that saved levels land in the temporary
    // folder.
    frame_->panel().SetFolder(folder_.string());
  }
  void TearDown() override {
    // The frame belongs to the scene that the base class is about to tear down, so the pointer is
    // dropped first.
    frame_ = nullptr;
    test_support::EditorSceneTest::TearDown();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  void Tap(gui::GObject* obj) { TapAt(obj); }
  void TapControl(EditorControl c) { Tap(frame_->Control(c)); }
  // Looks the cell up anew on each call. Do not keep the result across creating or mirroring a
  // map, which rebuilds the cells.
  UIPipeNodeEditor* Cell(int index) { return frame_->comMap->NodeAt(index); }

  UIPlumberEditorFrame* frame_ = nullptr;
  fs::path folder_;
};

TEST_F(EditorSceneTest, ThePanelItemsHoldWhatTheirViewsBind) {
  detail::DeclareEditorViewBindings();
  // The count guards the check below, which would have nothing to compare if no bindings were
  // declared.
  EXPECT_EQ(gui::PackageChecker::declarations().size(), 3u);
  EXPECT_DECLARED_PACKAGES_BIND();
}

TEST_F(EditorSceneTest, ABoardBuiltByTapsShowsItsPipesAndItsWater) {
  // The length starts at 0, so four presses give 4 and a board of 4 by 4, the 16 items expected
  // below.
  for (int i = 0; i < 4; ++i) TapControl(EditorControl::NEXT_MAP);
  EXPECT_EQ(frame_->txtMap->text(), "4");
  TapControl(EditorControl::CREATE_MAP);
  ASSERT_EQ(frame_->comMap->lstMap->numItems(), 16);
  EXPECT_EQ(frame_->comMap->ctrlMapScale->selectedPage(), "4");

  TapControl(EditorControl::START_PIPE);
  EXPECT_TRUE(frame_->Control(EditorControl::START_PIPE)->selected());
  Tap(Cell(0));
  // Three quarter turns after the placing tap bring the source to 270, the rotation it has in
  // kRow.
  for (int i = 0; i < 3; ++i) Tap(Cell(0));  // the source turns to face right
  TapControl(EditorControl::STRAIGHT_PIPE);
  EXPECT_FALSE(frame_->Control(EditorControl::START_PIPE)->selected());
  Tap(Cell(1));
  Tap(Cell(1));
  // A key must move the highlight just as a tap on the palette does. The single straight is chosen
  // again afterwards, as cell 2 needs it.
  driver_->PressKey(platform::Key::Alpha4);
  EXPECT_TRUE(frame_->Control(EditorControl::DOUBLE_STRAIGHT_PIPE)->selected());
  EXPECT_FALSE(frame_->Control(EditorControl::STRAIGHT_PIPE)->selected());
  driver_->PressKey(platform::Key::Alpha1);
  EXPECT_TRUE(frame_->Control(EditorControl::STRAIGHT_PIPE)->selected());
  Tap(Cell(2));
  Tap(Cell(2));
  TapControl(EditorControl::END_PIPE);
  Tap(Cell(3));
  Tap(Cell(3));  // the sink faces left
  driver_->StepSeconds(0.5f);

  // Stops the test here if the list is empty, since its first element is read below.
  ASSERT_EQ(Cell(1)->pipeUIs().size(), 1u);
  EXPECT_EQ(Cell(2)->pipeUIs().size(), 1u);
  EXPECT_TRUE(Cell(5)->pipeUIs().empty());
  EXPECT_EQ(Cell(1)->pipeUIs()[0]->kind(), PipeType::STRAIGHT);
  EXPECT_FLOAT_EQ(Cell(1)->pipeUIs()[0]->rotation(), 90.0f);
  // No colour was chosen for the straight; it shows red because the water from the source reaches
  // it.
  EXPECT_EQ(Cell(1)->pipeUIs()[0]->ctrlColor->selectedIndex(), static_cast<int>(PipeColor::RED));
  EXPECT_EQ(Cell(1)->txtIndex->text(), "1");

  TapControl(EditorControl::TEST);
  EXPECT_EQ(frame_->txtTip->text(), EditorDisplayText(EditorText::TESTED));
  EXPECT_TRUE(frame_->model().solvedByLastTrace());
  EXPECT_EQ(frame_->txtInfo->text(), frame_->panel().stats().InfoText());
  // The straights at cells 1 and 2 make up the 2.
  EXPECT_NE(frame_->txtInfo->text().find("S:2\n"), std::string::npos) << frame_->txtInfo->text();

  TapControl(EditorControl::CLEAR);
  EXPECT_TRUE(frame_->Control(EditorControl::CLEAR)->selected());
  // In clear mode a tap removes the pipe instead of turning it, and both the view and the model
  // must lose it.
  Tap(Cell(2));
  EXPECT_TRUE(Cell(2)->pipeUIs().empty());
  EXPECT_FALSE(frame_->model().IsContainsPipe(2));
}

TEST_F(EditorSceneTest, SavingGoesToTheNamedFolderAndMirroringRebuildsTheCells) {
  frame_->txtFolder->SetText((folder_ / "mine").string());
  // The typed folder takes effect when Return is pressed.
  frame_->txtFolder->PressReturn();
  EXPECT_EQ(frame_->panel().folder(), folder_ / "mine");
  frame_->model().mapLength = 3;
  TapControl(EditorControl::CREATE_MAP);
  TapControl(EditorControl::START_PIPE);
  Tap(Cell(0));
  // A source alone is enough for a level to be saved; no sink is needed.
  TapControl(EditorControl::SAVE_LEVEL);
  EXPECT_TRUE(fs::exists(folder_ / "mine" / "1_1.json"));

  // On a board three cells wide, mirroring moves column 0 to column 2, so the source at cell 0
  // reappears at cell 2.
  TapControl(EditorControl::LEFT_TRANS_RIGHT);
  EXPECT_TRUE(Cell(0)->pipeUIs().empty());
  ASSERT_EQ(Cell(2)->pipeUIs().size(), 1u);
  EXPECT_EQ(Cell(2)->pipeUIs()[0]->kind(), PipeType::START);
}

TEST_F(EditorSceneTest, ThePanelFollowsTheTheme) {
  ASSERT_NE(frame_->ctrlTheme, nullptr);
  EXPECT_EQ(frame_->ctrlTheme->selectedPage(), "NORMAL");
  frame_->model().mapLength = 2;
  // The cells are created before the theme changes, so the check below covers cells that already
  // exist and not just new ones.
  TapControl(EditorControl::CREATE_MAP);
  ThemeSource::SetTheme(GameTheme::NIGHT);
  EXPECT_EQ(frame_->ctrlTheme->selectedPage(), "NIGHT");
  EXPECT_EQ(Cell(0)->ctrlTheme->selectedPage(), "NIGHT");
}

}  // namespace
}  // namespace game::plumber
