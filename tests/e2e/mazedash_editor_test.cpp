// The MazeDash level editor as a developer starts it ("--editor mazedash"): typed inputs,
// painting, items, a player and a link placed by taps, an answer generated, the level
// saved into the test's folder and loaded back, a save it refuses, and the panel in
// every theme.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/showcase.h"
#include "modes/mazedash/editor_scene.h"
#include "modes/mazedash/editor_window.h"
#include "modes/mazedash/rules/editor_model.h"
#include "modes/mazedash/views/editor_views.h"
#include "platform/core/input.h"
#include "platform/gui/controller.h"
#include "platform/gui/glist.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "progress/char_model.h"

using game::WindowId;
using game::WindowManager;
using game::mazedash::MazeDashDirection;
using game::mazedash::MazeDashEditorManager;
using game::mazedash::MazeDashEditorWindow;
using game::mazedash::MazeDashIOTool;
using game::mazedash::MazeDashMapState;
using game::mazedash::UIMazeDashEditorFrame;

namespace {

namespace fs = std::filesystem;

// Each test gets a freshly booted session and a folder of its own. The static helpers look the
// window up through WindowManager on every call instead of keeping a pointer, so they work on
// whichever editor window is current.
class MazeDashEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random folder name keeps runs that happen side by side from reading or deleting each
    // other's levels.
    std::mt19937_64 rng(std::random_device{}());
    folder_ = fs::temp_directory_path() / ("pc-mdeditor-e2e-" + std::to_string(rng()));
    fs::create_directories(folder_);
    // Set before the boot, so the editor scene starts with the test's folder already in place.
    MazeDashEditorManager::SetFolder(folder_);
    const game::EditorScene* editor = game::FindEditorScene("mazedash");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(game.Boot(editor->scene));
    // Both checks matter: the window can be found before its view exists, and Panel() is used
    // without a null check from here on.
    ASSERT_TRUE(game.StepUntil([] { return Editor() && Editor()->view(); }, 60));
    game.driver().Step(2);
  }
  // The editor lets go of the folder before it is deleted. The error_code form of remove_all
  // reports a failure instead of throwing, so cleanup cannot end the test with an exception.
  void TearDown() override {
    MazeDashEditorManager::SetFolder({});
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // Null while the window is not open, since dynamic_cast passes a null pointer through; SetUp's
  // wait relies on that.
  static MazeDashEditorWindow* Editor() {
    return dynamic_cast<MazeDashEditorWindow*>(WindowManager::Get(WindowId::MAZE_DASH_EDITOR));
  }
  static UIMazeDashEditorFrame* Panel() { return Editor()->view(); }
  static platform::Vec2 Middle(gui::GObject* v) { return v->LocalToGlobal({v->width() / 2, v->height() / 2}); }
  // A fatal assertion only returns from the function it stands in, so the helpers and their
  // callers wrap each call in ASSERT_NO_FATAL_FAILURE to stop the whole test. The two extra frames
  // let the tap's effect reach the panel before it is read.
  void Tap(gui::GObject* v) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, v));
    game.driver().Step(2);
  }
  void TypeInto(gui::GTextInput* input, const std::string& text) {
    ASSERT_NO_FATAL_FAILURE(e2e::TypeIntoView(game, input, text));
  }
  // Fills the five inputs and confirms. Rows, columns and players count only for a level that does
  // not exist yet; for an existing one the stored values win and are written back into the inputs.
  void Open(const std::string& mode, const std::string& level, const std::string& rows, const std::string& cols,
            const std::string& players) {
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtMode, mode));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtLevel, level));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtRowCount, rows));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtColCount, cols));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtPlayerCount, players));
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnConfirm));
  }
  // Takes a position in the list, not an item id or a state value.
  void Entry(gui::GList* list, int index) {
    ASSERT_NE(list, nullptr);
    ASSERT_LT(index, list->numChildren());
    ASSERT_NO_FATAL_FAILURE(Tap(list->GetChildAt(index)));
  }
  // Cells are numbered row by row from zero: with 4 columns, cell 7 is row 1, column 3.
  void Cell(int cell) { ASSERT_NO_FATAL_FAILURE(Tap(Editor()->CellView(cell))); }
  // Turns an item's name into its position among the model's ids, which serves as its index in
  // lstItem. The name must be one the model knows, as the lookup result is dereferenced unchecked.
  int ItemEntry(const char* name) {
    const auto& ids = Editor()->model().itemIds();
    return static_cast<int>(std::find(ids.begin(), ids.end(), *Editor()->model().ItemIdNamed(name)) - ids.begin());
  }
  std::string Tip() const { return Panel()->txtTip->text(); }
  // Paths are relative with forward slashes, and the set sorts them, so the comparison depends on
  // neither the platform's separator nor the directory order.
  static std::set<std::string> Files(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file()) files.insert(fs::relative(e.path(), root).generic_string());
    return files;
  }

  e2e::GameSession game;
  fs::path folder_;
};

TEST_F(MazeDashEditorTest, ALevelMadeByTapsIsSolvedSavedLoadedBackAndABrokenOneRefused) {
  // Typed text that is not a number opens nothing.
  ASSERT_NO_FATAL_FAILURE(Open("8", "x1", "3", "4", "1"));
  EXPECT_FALSE(Editor()->model().HasLevel());
  EXPECT_NE(Tip().find("whole number"), std::string::npos) << Tip();

  // 0 1 2 3 / 4 5 6 7 / 8 9 10 11, the player in the corner:
  //   a . . T
  //   # . . x      a portal pair 3-8, a wall at 4, a hole at 7,
  //   T . B .      a breakable wall at 10.
  ASSERT_NO_FATAL_FAILURE(Open("8", "1", "3", "4", "1"));
  ASSERT_TRUE(Editor()->model().HasLevel());
  EXPECT_EQ(Panel()->txtCurrLevel->text(), "8_1");
  // The second map entry is the impassable state; the reload below checks cell 7 for CANT_PASS.
  ASSERT_NO_FATAL_FAILURE(Entry(Panel()->lstMap, 1));
  ASSERT_NO_FATAL_FAILURE(Cell(7));
  ASSERT_NO_FATAL_FAILURE(Entry(Panel()->lstItem, ItemEntry("NORMAL_WALL")));
  ASSERT_NO_FATAL_FAILURE(Cell(4));
  ASSERT_NO_FATAL_FAILURE(Entry(Panel()->lstItem, ItemEntry("BREAKABLE_WALL")));
  ASSERT_NO_FATAL_FAILURE(Cell(10));
  // A picked entry stays active between taps, so one pick places both portals.
  ASSERT_NO_FATAL_FAILURE(Entry(Panel()->lstItem, ItemEntry("TRANSFER")));
  ASSERT_NO_FATAL_FAILURE(Cell(3));
  ASSERT_NO_FATAL_FAILURE(Cell(8));
  // In link mode two taps make one link: the first picks an end, the second joins it to the other.
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnAddItemRelation));
  ASSERT_NO_FATAL_FAILURE(Cell(3));
  ASSERT_NO_FATAL_FAILURE(Cell(8));
  EXPECT_EQ(Tip(), "Linked: 3-8");
  EXPECT_EQ(Editor()->LinkLineCount(), 1);
  ASSERT_NO_FATAL_FAILURE(Entry(Panel()->lstPlayerColor, 2));
  EXPECT_EQ(Editor()->model().level().playerColorIndex, 2);
  EXPECT_EQ(Editor()->PlayerView(0)->frmBody->GetController("ctrlColor")->selectedPage(), "2");

  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnGenerateAnswer));
  ASSERT_TRUE(Editor()->lastTip().ok) << Editor()->lastTip().detail;
  // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
  // tip is free to vary.
  EXPECT_EQ(Tip().rfind("Answer found!", 0), 0u) << Tip();
  const auto answer = Editor()->model().level().AnswerMoves();
  ASSERT_FALSE(answer.empty());
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  ASSERT_TRUE(Editor()->lastTip().ok) << Editor()->lastTip().detail;
  EXPECT_EQ(Tip().rfind("Level 8_1 saved!", 0), 0u) << Tip();
  EXPECT_EQ(Files(folder_), (std::set<std::string>{"bundle/MazeDash/Config.json", "bundle/MazeDash/8_1.json"}));
  // A copy, not a reference, so it still holds the saved state after the model opens other levels
  // and loses a portal.
  const auto saved = Editor()->model().level();

  // Another new level, then the saved one again from the folder.
  ASSERT_NO_FATAL_FAILURE(Open("8", "2", "2", "2", "1"));
  // Opening 8_2 replaces the model's level, so the next open of 8_1 cannot pass on leftovers in
  // memory.
  EXPECT_EQ(Editor()->model().level().CellCount(), 4);
  // The typed 5, 5 and 2 differ from the saved 3, 4 and 1 on purpose: reading 3 and 1 back shows
  // that the file's values won.
  ASSERT_NO_FATAL_FAILURE(Open("8", "1", "5", "5", "2"));
  EXPECT_EQ(Editor()->model().level(), saved);
  EXPECT_EQ(Panel()->txtRowCount->text(), "3");
  EXPECT_EQ(Panel()->txtPlayerCount->text(), "1");
  EXPECT_NE(Editor()->ItemView(10), nullptr);
  EXPECT_EQ(Editor()->CellView(7)->ctrlCanMove->selectedPage(), "CANT_PASS");

  // The portal's other end deleted: its link goes, the answer goes, the save is refused
  // and the file keeps the level as it was saved.
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnDeleteItem));
  ASSERT_NO_FATAL_FAILURE(Cell(8));
  EXPECT_EQ(Editor()->LinkLineCount(), 0);
  EXPECT_TRUE(Editor()->model().level().dicPosRelation.empty());
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  EXPECT_FALSE(Editor()->lastTip().ok);
  EXPECT_EQ(Tip().rfind("Level 8_1 not saved", 0), 0u) << Tip();
  // Reads the file directly, because the editor's own level has already lost the portal and would
  // not match.
  const auto read = MazeDashIOTool::ReadLevelData(folder_, 8, 1, &Editor()->model().config());
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(*read.level, saved);
}

TEST_F(MazeDashEditorTest, ThePanelReadsInEveryTheme) {
  // The largest shipped level, opened from the pack as the folder has none.
  ASSERT_NO_FATAL_FAILURE(Open("5", "30", "1", "1", "1"));
  ASSERT_TRUE(Editor()->model().HasLevel());
  EXPECT_EQ(Tip().rfind("Opened level 5_30", 0), 0u) << Tip();
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnAddItemRelation));
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
    SCOPED_TRACE(static_cast<int>(theme));
    game::CharModel::inst().gameTheme = theme;
    // Lets the panel redraw in the new theme before the capture.
    game.driver().Step(2);
    auto shot = game.driver().Capture();
    ASSERT_NE(shot, nullptr);
    if (const char* dir = std::getenv("PC_SHOT_DIR"))
      shot->SavePng(fs::path(dir) / ("mazedash-editor_" + game::ThemeSource::CurrentName() + ".png"));
    // A floor cell stands out from the page behind the board.
    int floor = -1;
    // Stops at the first passable cell without an item, since an item's picture could cover the
    // floor colour being sampled.
    for (int c = 0; c < Editor()->model().level().CellCount() && floor < 0; ++c)
      if (Editor()->model().level().lstMapData[static_cast<size_t>(c)] == MazeDashMapState::CAN_PASS &&
          !Editor()->model().level().dicItemData.count(c))
        floor = c;
    ASSERT_GE(floor, 0);
    // Scales a design point to a pixel by the picture's real width: at half the design width, (50,
    // 70) reads pixel (25, 35).
    const auto px = [&](platform::Vec2 p) {
      const float zoom = static_cast<float>(shot->width()) / platform::kDesignWidth;
      return shot->At(static_cast<int>(p.x * zoom), static_cast<int>(p.y * zoom));
    };
    const gfx::Rgba8 cell = px(Editor()->CellView(floor)->LocalToGlobal({50, 70}));
    const gfx::Rgba8 page = px(Panel()->frmContent->LocalToGlobal({2, 2}));
    // Compares the largest channel difference, so one clearly different channel is enough:
    // differences of 20, 10 and 30 give 30 and pass.
    EXPECT_GT(std::max({std::abs(cell.r - page.r), std::abs(cell.g - page.g), std::abs(cell.b - page.b)}), 24);
  }
  // The theme lives in a shared instance, so it is put back after the loop.
  game::CharModel::inst().gameTheme = game::GameTheme::NORMAL;
}

}  // namespace
