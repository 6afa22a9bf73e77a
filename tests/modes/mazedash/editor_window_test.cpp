// The MazeDash level editor's window in its developer scene, booted headless with the
// shipped package: the panel's items hold what its views bind, and taps on the palettes
// and the board edit, solve and save a level inside the window's folder only.
#include "support/editor_scene_test.h"
#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "framework/window/window_manager.h"
#include "lobby/showcase.h"
#include "modes/mazedash/editor_scene.h"
#include "modes/mazedash/editor_window.h"
#include "modes/mazedash/rules/editor_model.h"
#include "modes/mazedash/views/editor_views.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/gfx/assets.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/package_checker.h"
#include "platform/testing/driver.h"

namespace game::mazedash {
namespace {

namespace fs = std::filesystem;

using test_support::FilesUnder;

// Ties a fresh folder to the life of the developer scene. Helpers that assert are called inside
// ASSERT_NO_FATAL_FAILURE, because a fatal failure leaves just the function it happens in and the
// test would otherwise run on.
class EditorWindowTest : public test_support::EditorSceneTest {
 protected:
  void RegisterEditor() override { RegisterMazeDashEditorScene(); }
  // The folder has to be set before the boot, because the start-up already writes the
  // configuration into it.
  void SetUp() override {
    folder_ = test_support::FreshFolder("mdeditor-window");
    MazeDashEditorManager::SetFolder(folder_);
    ASSERT_NO_FATAL_FAILURE(BootEditor("mazedash"));
    // The window opens some frames after the boot. The loop ends as soon as the window and its
    // view exist, and after 30 frames at the latest, so a window that never comes fails the
    // asserts below instead of hanging.
    for (int i = 0; i < 30 && !(Editor() && Editor()->view()); ++i) driver_->Step();
    ASSERT_NE(Editor(), nullptr);
    ASSERT_NE(Editor()->view(), nullptr);
  }
  // The scene goes down while the folder is still set, then the manager's setting is cleared,
  // since it outlives the fixture, and the files are removed last. The error code keeps a failed
  // removal from throwing out of the teardown.
  void TearDown() override {
    test_support::EditorSceneTest::TearDown();
    MazeDashEditorManager::SetFolder({});
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Looked up on each call, so no pointer is kept across a closed window. Null when the window is
  // not open or is of another type, which SetUp relies on while it waits.
  static MazeDashEditorWindow* Editor() {
    return dynamic_cast<MazeDashEditorWindow*>(WindowManager::Get(WindowId::MAZE_DASH_EDITOR));
  }
  static UIMazeDashEditorFrame* Panel() { return Editor()->view(); }
  // Steps one more frame after the tap, so that a test can read the result right away.
  void Tap(gui::GObject* obj) {
    ASSERT_NO_FATAL_FAILURE(TapAt(obj));
    driver_->Step();
  }
  // The entry must already be in the list. An index past the end fails the assert instead of
  // tapping a null child.
  void TapEntry(gui::GList* list, int index) {
    ASSERT_NE(list, nullptr);
    ASSERT_LT(index, list->numChildren());
    ASSERT_NO_FATAL_FAILURE(Tap(list->GetChildAt(index)));
  }
  void TapCell(int cell) { ASSERT_NO_FATAL_FAILURE(Tap(Editor()->CellView(cell))); }
  // Fills in the inputs as a user would and confirms. The values are text, not numbers, so a test
  // can also enter something that does not parse, such as "four".
  void Open(const std::string& mode, const std::string& level, const std::string& rows, const std::string& cols,
            const std::string& players) {
    Panel()->txtMode->SetText(mode);
    Panel()->txtLevel->SetText(level);
    Panel()->txtRowCount->SetText(rows);
    Panel()->txtColCount->SetText(cols);
    Panel()->txtPlayerCount->SetText(players);
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnConfirm));
  }
  // Turns an item name into its position in the model's list of ids, which the tests use as the
  // entry's position in lstItem. The name must be one the model knows, as the id is dereferenced
  // without a check.
  int ItemIndex(const char* name) {
    const auto id = Editor()->model().ItemIdNamed(name);
    const auto& ids = Editor()->model().itemIds();
    return static_cast<int>(std::find(ids.begin(), ids.end(), *id) - ids.begin());
  }

  // Set in SetUp before the boot and deleted with its contents in TearDown.
  fs::path folder_;
};

TEST_F(EditorWindowTest, TheEditorItemsHoldWhatTheirViewsBind) {
  // Comes before the check, which goes over the packages that have been declared.
  MazeDashEditorBinder::DeclareBindings();
  EXPECT_DECLARED_PACKAGES_BIND();
  // Every child the panel's code reaches is there.
  UIMazeDashEditorFrame* f = Panel();
  // The list names its element type because the children have different classes and meet at
  // GObject. EXPECT, not ASSERT, lets one run report every missing child.
  for (gui::GObject* child :
       std::initializer_list<gui::GObject*>{f->frmContent, f->txtCurrLevel, f->txtMode, f->txtLevel, f->txtRowCount,
                                            f->txtColCount, f->btnConfirm, f->lstMap, f->lstPlayer, f->lstItem,
                                            f->lstPlayerColor, f->btnGenerateAnswer, f->txtEditorState, f->btnSaveLevel,
                                            f->txtPlayerCount, f->btnDeleteItem, f->btnAddItemRelation,
                                            f->btnDeleteItemRelation, f->btnGenerateAllAnswer})
    EXPECT_NE(child, nullptr);
  // The two map entries are the cell states: the tests below use entry 1 to paint a hole.
  EXPECT_EQ(f->lstMap->numItems(), 2);
  EXPECT_EQ(f->lstItem->numItems(), 6);
  EXPECT_EQ(f->lstPlayerColor->numItems(), 5);
  // The start-up wrote the configuration into the folder.
  EXPECT_EQ(FilesUnder(folder_), std::set<std::string>{"bundle/MazeDash/Config.json"});
}

TEST_F(EditorWindowTest, TapsPaintPlaceLinkSolveAndSave) {
  // Mode 9, level 4, one row of six cells, one player. The title and the file name below are both
  // built as mode_level.
  ASSERT_NO_FATAL_FAILURE(Open("9", "4", "1", "6", "1"));
  ASSERT_TRUE(Editor()->model().HasLevel());
  EXPECT_EQ(Panel()->txtCurrLevel->text(), "9_4");
  EXPECT_EQ(Panel()->frmContent->frmPlay->lstMap->numItems(), 6);
  EXPECT_EQ(Panel()->txtEditorState->text(), "Painting the map");

  // x L . K . a: the player slides left over the key, which opens the lock in time.
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstMap, 1));
  // Painting a hole under a player is refused, and the cell keeps its passable state.
  ASSERT_NO_FATAL_FAILURE(TapCell(0));
  EXPECT_FALSE(Editor()->lastTip().ok);  // the player stands there
  EXPECT_EQ(Editor()->CellView(0)->ctrlCanMove->selectedPage(), "CAN_PASS");
  // Moving the player to cell 5 frees cell 0, so the same paint succeeds further down.
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstPlayer, 0));
  ASSERT_NO_FATAL_FAILURE(TapCell(5));
  EXPECT_EQ(Editor()->model().level().lstPlayerData[0].initIndex, 5);
  ASSERT_NE(Editor()->PlayerView(0), nullptr);
  EXPECT_FLOAT_EQ(Editor()->PlayerView(0)->x(), Editor()->CellView(5)->x());
  // The map entry is picked again because the tap on the player palette changed what a cell tap
  // does.
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstMap, 1));
  ASSERT_NO_FATAL_FAILURE(TapCell(0));
  EXPECT_EQ(Editor()->CellView(0)->ctrlCanMove->selectedPage(), "CANT_PASS");
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstItem, ItemIndex("KEY")));
  ASSERT_NO_FATAL_FAILURE(TapCell(3));
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstItem, ItemIndex("LOCK")));
  ASSERT_NO_FATAL_FAILURE(TapCell(1));
  ASSERT_NE(Editor()->ItemView(3), nullptr);
  EXPECT_EQ(Editor()->ItemView(3)->GetController("ctrlItem")->selectedPage(), "KEY");
  EXPECT_EQ(Editor()->ItemView(1)->GetController("ctrlItem")->selectedPage(), "LOCK");

  // The arrow turned once points down, and its entry in the palette shows it.
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstItem, ItemIndex("DIRECTION")));
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstItem, ItemIndex("DIRECTION")));
  EXPECT_EQ(Editor()->model().direction(), MazeDashDirection::DOWN);
  ASSERT_NO_FATAL_FAILURE(TapCell(2));
  // Rotation runs clockwise from right at 0, so down is 90.
  EXPECT_FLOAT_EQ(Editor()->ItemView(2)->rotation(), 90.0f);
  // Delete it again: its view goes.
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnDeleteItem));
  EXPECT_EQ(Panel()->txtEditorState->text(), "Deleting items");
  ASSERT_NO_FATAL_FAILURE(TapCell(2));
  EXPECT_EQ(Editor()->ItemView(2), nullptr);

  // A link drawn by hand, then solved: the lock is linked to the key before solving.
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnAddItemRelation));
  ASSERT_NO_FATAL_FAILURE(TapCell(1));
  EXPECT_EQ(Panel()->txtTip->text(), "Selected cell 1");
  ASSERT_NO_FATAL_FAILURE(TapCell(3));
  EXPECT_EQ(Panel()->txtTip->text(), "Linked: 1-3");
  // The pair is drawn as one line, not one for each direction.
  EXPECT_EQ(Editor()->LinkLineCount(), 1);
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnGenerateAnswer));
  EXPECT_TRUE(Editor()->lastTip().ok) << Editor()->lastTip().detail;
  EXPECT_EQ(Editor()->lastTip().text, MazeDashEditorText::GENERATED);
  // From cell 5 the slide covers 4, 3, 2 and 1 and stops at the hole in 0. That fills the five
  // free cells, so the answer is a single LEFT.
  EXPECT_EQ(Editor()->model().level().AnswerMoves(), std::vector<MazeDashDirection>{MazeDashDirection::LEFT});
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  EXPECT_TRUE(Editor()->lastTip().ok) << Editor()->lastTip().detail;
  // Searching backwards from position 0 can match at the very start alone, so this tests a prefix
  // and leaves the rest of the message open.
  EXPECT_EQ(Panel()->txtTip->text().rfind("Level 9_4 saved!", 0), 0u) << Panel()->txtTip->text();
  EXPECT_EQ(FilesUnder(folder_), (std::set<std::string>{"bundle/MazeDash/Config.json", "bundle/MazeDash/9_4.json"}));
  const MazeDashLevelRead read = MazeDashIOTool::ReadLevelData(folder_, 9, 4, &Editor()->model().config());
  ASSERT_TRUE(read.ok()) << read.error;
  // Compares the complete level read back from disk with the one in the model, so a field lost on
  // the way out or in would show.
  EXPECT_EQ(*read.level, Editor()->model().level());

  // An edit after solving drops the answer: the save is refused and says so in red.
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstMap, 1));
  // Cell 4 becomes a hole next to the player, so the stored LEFT no longer fits the board.
  ASSERT_NO_FATAL_FAILURE(TapCell(4));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  EXPECT_FALSE(Editor()->lastTip().ok);
  EXPECT_NE(Panel()->txtTip->text().find("generate one first"), std::string::npos) << Panel()->txtTip->text();
  EXPECT_EQ(Panel()->txtTip->color(), platform::Color::Rgb(MazeDashEditorWindow::kErrorColor));
}

TEST_F(EditorWindowTest, BadInputsLeaveTheBoardAndBigBoardsStayInTheFrame) {
  // A good level first, so that there is a board for the bad input to leave alone.
  ASSERT_NO_FATAL_FAILURE(Open("9", "1", "3", "3", "1"));
  ASSERT_NO_FATAL_FAILURE(Open("9", "2", "four", "3", "1"));
  EXPECT_FALSE(Editor()->lastTip().ok);
  // Both the level number and the nine cells are still those of 9_1: the refused input was not
  // applied in part.
  EXPECT_EQ(Editor()->model().level().level, 1);
  EXPECT_EQ(Panel()->frmContent->frmPlay->lstMap->numItems(), 9);

  // Sizes past the largest are clamped, and the inputs show what was taken.
  ASSERT_NO_FATAL_FAILURE(Open("9", "3", "30", "20", "1"));
  EXPECT_EQ(Panel()->txtRowCount->text(), std::to_string(kMazeDashEditorMaxSide));
  EXPECT_EQ(Panel()->txtColCount->text(), std::to_string(kMazeDashEditorMaxSide));
  UIMazeDashEditorPlayFrame* play = Panel()->frmContent->frmPlay;
  // Width and height are the unscaled size, so the scale is multiplied in to get the space the
  // board takes up. The half pixel in the checks allows for rounding.
  const float w = play->width() * play->scaleX(), h = play->height() * play->scaleY();
  EXPECT_LE(play->x() + w, Panel()->frmContent->width() + 0.5f);
  EXPECT_LE(play->y() + h, Panel()->frmContent->height() + 0.5f);
  EXPECT_GE(play->x(), -0.5f);
  // The last cell still takes a tap.
  ASSERT_NO_FATAL_FAILURE(TapCell(kMazeDashEditorMaxSide * kMazeDashEditorMaxSide - 1));
  EXPECT_EQ(Editor()->model().level().lstMapData.back(), MazeDashMapState::CAN_PASS);
  // The cell was free before, so painting a hole there and finding it in the model shows that the
  // tap lands on this cell.
  ASSERT_NO_FATAL_FAILURE(TapEntry(Panel()->lstMap, 1));
  ASSERT_NO_FATAL_FAILURE(TapCell(kMazeDashEditorMaxSide * kMazeDashEditorMaxSide - 1));
  EXPECT_EQ(Editor()->model().level().lstMapData.back(), MazeDashMapState::CANT_PASS);
}

TEST_F(EditorWindowTest, SolveAllGoesOverTheCatalogueAndCountsWhatItCannotRead) {
  // One count per entry of the catalogue, added up below to get the number of levels the run goes
  // through.
  const std::vector<int> counts = MazeDashEditorWindow::CatalogueStageCounts();
  ASSERT_FALSE(counts.empty());
  int stages = 0;
  for (int n : counts) stages += n;
  const fs::path dir = folder_ / "bundle" / "MazeDash";
  // The directory exists because the start-up wrote the configuration there; a file stream would
  // not create it. The stream is a temporary, so the file is closed and complete before the tap.
  std::ofstream(dir / "1_1.json") << "{ not json";
  MazeDashLevelData good;
  good.mode = 1;
  good.level = 2;
  good.rowCount = 1;
  good.colCount = 3;
  good.lstMapData.assign(3, MazeDashMapState::CAN_PASS);
  // One player, starting in cell 0. No answer is set, so the one read back below must come from
  // the run.
  good.lstPlayerData = {{0}};
  std::ofstream(dir / "1_2.json") << good.ToJson();
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnGenerateAllAnswer));
  // One unreadable file is enough to make the overall result a failure, though the run still goes
  // on to the next level.
  EXPECT_FALSE(Editor()->lastTip().ok);
  EXPECT_EQ(Panel()->txtTip->text().rfind("Done, 1 levels failed!", 0), 0u) << Panel()->txtTip->text();
  // Two stages have a file, 1_1 and 1_2, and the others count as not found: with 20 stages that
  // would be 18.
  EXPECT_NE(Panel()->txtTip->text().find("1 saved, " + std::to_string(stages - 2) + " not found"), std::string::npos)
      << Panel()->txtTip->text();
  const MazeDashLevelRead read = MazeDashIOTool::ReadLevelData(folder_, 1, 2, &Editor()->model().config());
  ASSERT_TRUE(read.ok()) << read.error;
  // Read back from disk, so it shows that the answer was saved: RIGHT from cell 0 covers cells 1
  // and 2.
  EXPECT_EQ(read.level->AnswerMoves(), std::vector<MazeDashDirection>{MazeDashDirection::RIGHT});
}

}  // namespace
}  // namespace game::mazedash
