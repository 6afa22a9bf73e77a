// The ColorFill level editor driven by a finger: painting strokes, brushes, the inputs,
// saving into its folder and loading back, and the saves it refuses.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modes/colorfill/editor_scene.h"
#include "modes/colorfill/editor_window.h"
#include "modes/colorfill/fillone_window_fixture.h"
#include "modes/colorfill/views/colorfill_binder.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "modes/colorfill/views/editor_views.h"
#include "platform/gui/gbutton.h"
#include "platform/gui/gloader.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/package_checker.h"

namespace fillone_test {
namespace {

namespace fs = std::filesystem;

// Drives the ColorFill level editor with simulated touches and checks what comes of them in the
// model, the cell views, the tip and the files on disk. A test opens the window with OpenEditor,
// which points it at this test's own temporary folder, then fills the board through LoadTyped.
// Only then can Stroke find cells to touch, since Spot asks the window for their views. A tapped
// button chooses the brush and the strokes after it apply that brush. Cells are numbered row by
// row from 0, so a 3 by 2 board is 0 1 2 over 3 4 5.
class EditorWindowTest : public FillOneLineWindowTest {
 protected:
  void SetUp() override {
    FillOneLineWindowTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so this check is what
    // stops the rest of the set-up here.
    if (HasFatalFailure()) return;
    // The random name keeps runs apart; tests compare the folder's whole contents, so a shared one
    // would break them.
    std::mt19937_64 rng(std::random_device{}());
    folder_ = fs::temp_directory_path() / ("pc-cfeditor-" + std::to_string(rng()));
    // Made up front because FilesUnder throws on a missing folder, and the refused saves list it
    // with nothing written.
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // With an error code remove_all reports failure instead of throwing, so the base TearDown
    // still runs.
    std::error_code ec;
    fs::remove_all(folder_, ec);
    FillOneLineWindowTest::TearDown();
  }
  // Takes the place of the base's FillOneLine registration, which is not called from here.
  void RegisterWindows() override {
    game::WinTool::AddToPackage("ColorFill", &ColorFillBinder::BindAll, {});
    RegisterColorFillEditor();
  }

  // Returns null when the window did not open. The folder is set before any test can load or save,
  // so no save goes to the editor's default place.
  ColorFillEditorWindow* OpenEditor() {
    WindowManager::Open(WindowId::COLORFILL_EDIT);
    driver_->Step();
    auto* w = Editor();
    if (w) w->SetFolder(folder_);
    return w;
  }
  // Looked up afresh on each call, so no pointer outlives a window that a test closes and opens
  // again.
  static ColorFillEditorWindow* Editor() {
    return dynamic_cast<ColorFillEditorWindow*>(WindowManager::Get(WindowId::COLORFILL_EDIT));
  }
  static UIColorFillEditor* Panel() { return Editor() ? Editor()->view() : nullptr; }

  // Sets the text directly, without key presses; LoadTyped then taps the load button to have the
  // values read.
  void Type(gui::GTextInput* input, const std::string& text) {
    ASSERT_NE(input, nullptr);
    input->SetText(text);
  }
  // Class, level, columns, rows typed and loaded.
  void LoadTyped(const std::string& c, const std::string& l, const std::string& cols, const std::string& rows) {
    Type(Panel()->lblClass, c);
    Type(Panel()->lblLevel, l);
    Type(Panel()->lblColCount, cols);
    Type(Panel()->lblRowCount, rows);
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnLoad));
  }
  void Tap(gui::GObject* view) {
    ASSERT_NE(view, nullptr);
    driver_->Tap(view->LocalToGlobal({view->width() / 2, view->height() / 2}));
    driver_->Step(2);
  }
  // A cell without a view gives a default point, not a failure, so a stroke over it shows up only
  // in later checks.
  static platform::Vec2 Spot(int cell) {
    UIColorGridRender* v = Editor() ? Editor()->CellView(cell) : nullptr;
    return v ? v->LocalToGlobal({v->width() / 2, v->height() / 2}) : platform::Vec2{};
  }
  // One stroke of the finger over the cells, in order.
  void Stroke(const std::vector<int>& cells) {
    // The list must not be empty. A single cell skips the loop and becomes a press and release on
    // one spot, which is how marks and holes are placed. Moves go straight from one listed cell to
    // the next, so {0, 2} never reports a point on cell 1.
    driver_->PointerDown(Spot(cells.front()));
    driver_->Step();
    for (size_t i = 1; i < cells.size(); ++i) {
      driver_->PointerMove(Spot(cells[i]));
      driver_->Step();
    }
    driver_->PointerUp(Spot(cells.back()));
    driver_->Step();
  }
  void Paint(gui::GButton* colour, const std::vector<int>& cells) {
    // If the tap fails, the stroke is skipped rather than drawn with the brush chosen before.
    ASSERT_NO_FATAL_FAILURE(Tap(colour));
    Stroke(cells);
  }
  static std::vector<ColorType> Colours() {
    std::vector<ColorType> out;
    for (const PointStruct& p : Editor()->model().board()) out.push_back(p.colorType);
    return out;
  }
  // Paths are relative to the root and folders are left out. The iteration order is unspecified,
  // so exact comparisons suit a list of at most one file.
  static std::vector<fs::path> FilesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root));
    return files;
  }
  std::string TipShown() const { return Panel()->lblSaveTip->text(); }

  fs::path folder_;
};

TEST_F(EditorWindowTest, ThePanelHoldsWhatItsViewBinds) {
  ASSERT_NE(OpenEditor(), nullptr);
  ColorFillEditorBinder::DeclareBindings();
  std::vector<std::string> problems;
  // Finding the prefix at position 0 means "starts with", so problems in other declared views do
  // not fail this test.
  for (const std::string& p : gui::PackageChecker::CheckDeclared())
    if (p.rfind("ColorFill/ColorFillEditor", 0) == 0) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << gui::PackageChecker::Describe(problems);
}

// Painted, saved into the folder, loaded back from it: the same board, the file the game
// reads, nothing written anywhere else.
TEST_F(EditorWindowTest, APaintedLevelIsSavedIntoItsFolderAndLoadsBack) {
  ASSERT_NE(OpenEditor(), nullptr);
  ASSERT_NO_FATAL_FAILURE(LoadTyped("7", "3", "3", "2"));
  ASSERT_EQ(Editor()->model().board().size(), 6u);
  ASSERT_NE(Editor()->CellView(5), nullptr);
  ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorRed, {0, 1, 2}));
  // Blue starts at 5 and runs back to 4, leaving cell 3 for the hole.
  ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorBlue, {5, 4}));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnLock));
  Stroke({3});
  const std::vector<ColorType> drawn{ColorType::RED, ColorType::RED, ColorType::RED,
                                     ColorType::NONE, ColorType::BLUE, ColorType::BLUE};
  ASSERT_EQ(Colours(), drawn);
  // The painted cells show their colour's pieces, the hole its picture.
  EXPECT_EQ(Editor()->CellView(0)->colorLoader->imgColor->url(), "ui://ColorFill/red_1");
  EXPECT_EQ(Editor()->CellView(2)->colorLoader->imgColor->url(), "ui://ColorFill/red_4");
  EXPECT_EQ(Editor()->CellView(3)->colorLoader->imgColor->url(), "ui://ColorFill/lock");

  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnSave));
  ASSERT_TRUE(Editor()->saveTip().ok) << Editor()->saveTip().text;
  EXPECT_EQ(Editor()->saveTip().text.rfind(EditorText::SAVED_PREFIX, 0), 0u);
  EXPECT_EQ(TipShown().rfind("Saved level 7-3", 0), 0u) << TipShown();
  EXPECT_EQ(FilesUnder(folder_), std::vector<fs::path>{fs::path("bundle/ColorFill/7_3.json")});
  std::ifstream in(folder_ / "bundle/ColorFill/7_3.json");
  std::stringstream text;
  text << in.rdbuf();
  // The saved text goes through the game's own parser, with the class and level that the file name
  // carries.
  const ParsedLevel parsed = ParseLevelData(text.str(), 7, 3);
  ASSERT_TRUE(parsed) << parsed.error;
  // ValidateLevel returns a value only when it objects, so an empty result means a valid level.
  EXPECT_FALSE(ValidateLevel(*parsed.level).has_value());

  // Another level, then this one again: it comes back from the folder.
  ASSERT_NO_FATAL_FAILURE(LoadTyped("7", "4", "3", "2"));
  // The blank board in between proves that the colours seen next were loaded and not left over.
  EXPECT_EQ(Colours(), std::vector<ColorType>(6, ColorType::NONE));
  // The typed 5 by 5 is deliberately wrong: the stored size wins and the column field goes back to
  // 3.
  ASSERT_NO_FATAL_FAILURE(LoadTyped("7", "3", "5", "5"));
  EXPECT_EQ(Colours(), drawn);
  EXPECT_EQ(Panel()->lblColCount->text(), "3");
  EXPECT_EQ(Panel()->lblIndexTip->text(), "Showing level 7_3");
  EXPECT_EQ(Editor()->CellView(3)->colorLoader->imgColor->url(), "ui://ColorFill/lock");

  // A level not saved here comes from the shipped pack, as the game has it.
  ASSERT_NO_FATAL_FAILURE(LoadTyped("1", "1", "3", "2"));
  const auto shipped = ColorFillLoadTool::inst().LoadLevelData(1, 1, static_cast<int>(GridGame::COLOR_FILL));
  ASSERT_TRUE(shipped);
  EXPECT_EQ(Editor()->model().levelData().lstGridData, shipped->lstGridData);
  EXPECT_EQ(Panel()->lblColCount->text(), std::to_string(shipped->maxCol));
}

// A save the checks, the loader's validation or the hint replay refuse writes nothing and
// says why in red.
TEST_F(EditorWindowTest, ARefusedSaveWritesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> red, blue;
    const char* why;  // null: the loader's own reason
    // -1 means the case places no lock and no key.
    int lock = -1, key = -1;
  };
  // Each row is meant to break one rule. The jump draws red as 0, 2, 1 and blue as 3, 4, 5, so all
  // six cells are filled and only the step from 0 to 2 is wrong. The one-cell case likewise fills
  // the board, with red on 0, 1, 2, 5, 4 and blue on 3 alone.
  const Case cases[] = {
      {"a jump in a path", {{0, 2}, {1}}, {{3, 4, 5}}, EditorText::NOT_CONTINUOUS},
      {"a cell left empty", {{0, 1, 2}}, {{3, 4}}, EditorText::EMPTY_CELL},
      {"a one-cell colour", {{0, 1, 2}, {5, 4}}, {{3}}, nullptr},
      // The lock comes before the only key on the same path: no hint can pass it.
      {"a lock the hints cannot open", {{0, 1, 2}}, {{3, 4, 5}}, EditorText::NOT_SOLVED, 1, 2},
  };
  ASSERT_NE(OpenEditor(), nullptr);
  int level = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case takes a new level, 9-1 to 9-4, so it does not start on the strokes of the one
    // before.
    ASSERT_NO_FATAL_FAILURE(LoadTyped("9", std::to_string(level++), "3", "2"));
    // The red strokes in turn (the same colour goes on at its head), then the blue.
    for (const auto& s : c.red) ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorRed, s));
    for (const auto& s : c.blue) ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorBlue, s));
    if (c.lock >= 0) {
      ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnGridLock1));
      Stroke({c.lock});
      ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnGridKey1));
      Stroke({c.key});
    }
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnSave));
    EXPECT_FALSE(Editor()->saveTip().ok);
    EXPECT_EQ(Editor()->saveTip().text.rfind(EditorText::ERROR_PREFIX, 0), 0u) << Editor()->saveTip().text;
    // The guard is needed because searching a string for a null pointer is undefined.
    if (c.why) {
      EXPECT_NE(Editor()->saveTip().text.find(c.why), std::string::npos) << Editor()->saveTip().text;
    }
    EXPECT_EQ(TipShown().rfind("Level refused!", 0), 0u) << TipShown();
    EXPECT_EQ(Panel()->lblSaveTip->color(), platform::Color::Rgb(ColorFillEditorWindow::kErrorColor));
    // The folder is shared by all the cases, so a file from any earlier one would show here too.
    EXPECT_TRUE(FilesUnder(folder_).empty());
  }
}

TEST_F(EditorWindowTest, AFolderThatCannotBeWrittenIsReported) {
  ASSERT_NE(OpenEditor(), nullptr);
  // A plain file as the save folder makes writing below it fail whatever rights the user has.
  const fs::path notADir = folder_ / "plain-file";
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // editor uses its path.
  std::ofstream(notADir) << "x";
  Editor()->SetFolder(notADir);
  ASSERT_NO_FATAL_FAILURE(LoadTyped("9", "1", "3", "1"));
  // One path over the full 3 by 1 board is a good level, which leaves the write as the only thing
  // to fail.
  ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorGreen, {0, 1, 2}));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnSave));
  EXPECT_FALSE(Editor()->saveTip().ok);
  EXPECT_NE(Editor()->saveTip().text.find(EditorText::WRITE_FAILED), std::string::npos) << Editor()->saveTip().text;
  EXPECT_NE(TipShown().find("the level file was not written"), std::string::npos) << TipShown();
  EXPECT_EQ(FilesUnder(folder_), std::vector<fs::path>{fs::path("plain-file")});
}

// Typed values that are no whole numbers load nothing and are put back; sizes stay in
// 1..12 whether typed or stepped; class and level count from 1.
TEST_F(EditorWindowTest, TheInputsTakeWholeNumbersAndKeepSizesInRange) {
  ASSERT_NE(OpenEditor(), nullptr);
  ASSERT_NO_FATAL_FAILURE(LoadTyped("9", "2", "4", "4"));
  ASSERT_EQ(Editor()->model().board().size(), 16u);
  // A parser that stops at the first odd character would take "2x" as 2 and "1.5" as 1; both must
  // be refused whole.
  for (const char* bad : {"", "abc", "2x", "1.5"}) {
    SCOPED_TRACE(std::string("\"") + bad + "\"");
    ASSERT_NO_FATAL_FAILURE(LoadTyped("5", "5", bad, "4"));
    EXPECT_EQ(Editor()->model().board().size(), 16u);
    EXPECT_EQ(Panel()->lblColCount->text(), "4");
    // The class typed was a valid 5, yet it returns to 9 as well: one bad field rejects all four.
    EXPECT_EQ(Panel()->lblClass->text(), "9");
    EXPECT_FALSE(Editor()->saveTip().ok);
    EXPECT_EQ(TipShown(), "Class, level, columns and rows take whole numbers");
  }
  ASSERT_NO_FATAL_FAILURE(LoadTyped("9", "3", "40", "0"));
  EXPECT_EQ(Panel()->lblColCount->text(), "12");
  EXPECT_EQ(Panel()->lblRowCount->text(), "1");
  // 40 columns are cut to 12 and 0 rows raised to 1, so the board has 12 × 1 cells.
  EXPECT_EQ(Editor()->model().board().size(), 12u);
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnNextCol));
  EXPECT_EQ(Panel()->lblColCount->text(), "12");
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnLastRow));
  EXPECT_EQ(Panel()->lblRowCount->text(), "1");
  Type(Panel()->lblLevel, "0");
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnLastLevel));
  EXPECT_EQ(Panel()->lblLevel->text(), "1");
}

TEST_F(EditorWindowTest, TheBrushesMarkCellsAndShowThem) {
  ASSERT_NE(OpenEditor(), nullptr);
  ASSERT_NO_FATAL_FAILURE(LoadTyped("9", "9", "3", "3"));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnGridKey1));
  Stroke({0});
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnGridLock1));
  Stroke({1});
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnArrowUp));
  Stroke({2});
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnLimitNum));
  Stroke({4});
  // Fetches the cell's view on every call, so it shows the state after the latest stroke.
  auto icon = [](int cell) { return Editor()->CellView(cell)->icon_state; };
  EXPECT_TRUE(icon(0)->visible());
  EXPECT_EQ(icon(0)->url(), "ui://ColorFill/icon_key2");
  EXPECT_EQ(icon(1)->url(), "ui://ColorFill/editorLock");
  EXPECT_EQ(icon(2)->url(), "ui://ColorFill/arrow1");
  // The up arrow is the arrow1 picture turned half round, so the address alone does not prove the
  // direction.
  EXPECT_EQ(icon(2)->rotation(), 180.0f);
  EXPECT_TRUE(Editor()->CellView(4)->lblCount->visible());
  // Cell 3 got no brush and serves as the control.
  EXPECT_FALSE(icon(3)->visible());
  // The same arrow again takes it off.
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnArrowUp));
  Stroke({2});
  EXPECT_FALSE(icon(2)->visible());
  // Checks that the arrow has left the model, not just that its icon is hidden.
  EXPECT_EQ(Editor()->model().ArrowAt(2), nullptr);
}

// The editor with a painted board in every theme.
TEST_F(EditorWindowTest, TheEditorInEveryTheme) {
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
    game::CharModel::inst().gameTheme = theme;
    SCOPED_TRACE(game::ThemeSource::CurrentName());
    // Closed after the theme changes, so that OpenEditor builds a new window under it instead of
    // finding the old one.
    WindowManager::Close(WindowId::COLORFILL_EDIT);
    driver_->Step();
    ASSERT_NE(OpenEditor(), nullptr);
    ASSERT_NO_FATAL_FAILURE(LoadTyped("9", "1", "5", "5"));
    ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorRed, {0, 1, 2, 7, 6, 5}));
    ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorBlue, {3, 4, 9, 8}));
    ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorYellow, {10, 15, 20, 21, 16, 11}));
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnLock));
    Stroke({12});
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnGridKey1));
    Stroke({13});
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnRightUp));
    Stroke({18});
    // The result is not checked: cells such as 14 and 24 are still unpainted, and this test is
    // about the picture.
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnSave));
    driver_->StepSeconds(0.3f);
    auto shot = driver_->Capture();
    ASSERT_NE(shot, nullptr);
    // Cell 1 lies on the red path; cell 24, the last of the 25, was touched by no brush.
    const platform::Vec2 red = Spot(1), empty = Spot(24);
    const gfx::Rgba8 a = shot->At(static_cast<int>(red.x), static_cast<int>(red.y - 20));
    const gfx::Rgba8 b = shot->At(static_cast<int>(empty.x), static_cast<int>(empty.y));
    // Sums the differences of the three channels: (200, 40, 40) against (230, 230, 230) gives 30 +
    // 190 + 190 = 410, well over 60, while two near-equal tiles stay below it.
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 60);
    Shot("colorfill_editor");
  }
}

}  // namespace
}  // namespace fillone_test
