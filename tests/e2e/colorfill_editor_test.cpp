// The ColorFill level editor as a developer starts it ("--editor colorfill"): typing the
// inputs, painting strokes with the finger, saving into a folder of the test's own,
// loading the level back, and a save it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "lobby/showcase.h"
#include "modes/colorfill/editor_window.h"
#include "modes/colorfill/rules/colorfill_editor.h"
#include "modes/colorfill/views/colorfill_views.h"
#include "modes/colorfill/views/editor_views.h"
#include "platform/core/input.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"

using game::WindowId;
using game::WindowManager;
using game::colorfill::ColorFillEditorWindow;
using game::colorfill::ColorType;
using game::colorfill::UIColorFillEditor;

namespace {

namespace fs = std::filesystem;

// Each test runs in a folder of its own: SetUp makes it and points the editor at it, the helpers
// drive the editor by taps, typing and strokes, and TearDown deletes it. The static helpers read
// whatever window is open, so they hold only once SetUp has passed.
class ColorFillEditorTest : public ::testing::Test {
 protected:
  // The order matters: SetFolder needs the editor window, which stands only after the scene has
  // booted and some frames have run. A fatal failure here skips the test body, but TearDown still
  // runs and removes the folder.
  void SetUp() override {
    std::mt19937_64 rng(std::random_device{}());
    // The random number keeps two runs on one machine out of each other's folder.
    folder_ = fs::temp_directory_path() / ("pc-cfeditor-e2e-" + std::to_string(rng()));
    fs::create_directories(folder_);
    const game::EditorScene* editor = game::FindEditorScene("colorfill");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(game.Boot(editor->scene));
    // Editor() is tested first, so view() is not called through a null pointer while the window is
    // still missing.
    ASSERT_TRUE(game.StepUntil([] { return Editor() && Editor()->view(); }, 60));
    Editor()->SetFolder(folder_);
  }
  void TearDown() override {
    // With an error code remove_all reports a failed delete there instead of throwing out of
    // TearDown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // Null when there is no such window and also when the window is of another type, so callers can
  // poll it.
  static ColorFillEditorWindow* Editor() {
    return dynamic_cast<ColorFillEditorWindow*>(WindowManager::Get(WindowId::COLORFILL_EDIT));
  }
  static UIColorFillEditor* Panel() { return Editor()->view(); }
  static platform::Vec2 Middle(gui::GObject* v) { return v->LocalToGlobal({v->width() / 2, v->height() / 2}); }
  void Tap(gui::GObject* v) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, v));
    game.driver().Step(2);
  }
  // A fatal failure inside a helper returns from that helper only, which is why the callers wrap
  // these calls in ASSERT_NO_FATAL_FAILURE again.
  void TypeInto(gui::GTextInput* input, const std::string& text) {
    ASSERT_NO_FATAL_FAILURE(e2e::TypeIntoView(game, input, text));
  }
  // Columns come before rows: "8", "2", "4", "2" asks for level 8-2 on a board 4 wide and 2 high.
  // All four fields are filled before the button is tapped.
  void Load(const std::string& c, const std::string& l, const std::string& cols, const std::string& rows) {
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->lblClass, c));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->lblLevel, l));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->lblColCount, cols));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->lblRowCount, rows));
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnLoad));
  }
  // Picks the colour, then draws one stroke without lifting the finger. A frame is stepped after
  // each pointer event so that the events do not fall together. The list must not be empty; with a
  // single cell the finger goes down and up on the same spot.
  void Paint(gui::GObject* colour, const std::vector<int>& cells) {
    ASSERT_NO_FATAL_FAILURE(Tap(colour));
    platform::HeadlessDriver& d = game.driver();
    d.PointerDown(Middle(Editor()->CellView(cells.front())));
    d.Step();
    for (size_t i = 1; i < cells.size(); ++i) {
      d.PointerMove(Middle(Editor()->CellView(cells[i])));
      d.Step();
    }
    d.PointerUp(Middle(Editor()->CellView(cells.back())));
    d.Step();
  }
  static std::vector<ColorType> Colours() {
    std::vector<ColorType> out;
    for (const auto& p : Editor()->model().board()) out.push_back(p.colorType);
    return out;
  }
  // Paths are relative to the root and folders are left out. The iteration order is unspecified,
  // so comparing the result with a list is sound only while one file is expected.
  static std::vector<fs::path> Files(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root));
    return files;
  }

  e2e::GameSession game;
  fs::path folder_;
};

TEST_F(ColorFillEditorTest, APaintedLevelIsSavedLoadedBackAndABrokenOneRefused) {
  ASSERT_NO_FATAL_FAILURE(Load("8", "2", "4", "2"));
  ASSERT_EQ(Editor()->model().board().size(), 8u);
  // 0 1 2 3 / 4 5 6 7: green along the top and down, purple back along the bottom.
  ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorGreen, {0, 1, 2, 3, 7}));
  ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorPurple, {6, 5, 4}));
  // Listed by cell index, not in stroke order: green's last cell, 7, comes after purple's 4 to 6.
  const std::vector<ColorType> drawn{ColorType::GREEN, ColorType::GREEN, ColorType::GREEN,  ColorType::GREEN,
                                     ColorType::PURPLE, ColorType::PURPLE, ColorType::PURPLE, ColorType::GREEN};
  ASSERT_EQ(Colours(), drawn);
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnSave));
  EXPECT_TRUE(Editor()->saveTip().ok) << Editor()->saveTip().text;
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // these words.
  EXPECT_EQ(Panel()->lblSaveTip->text().rfind("Saved level 8-2", 0), 0u) << Panel()->lblSaveTip->text();
  EXPECT_EQ(Files(folder_), std::vector<fs::path>{fs::path("bundle/ColorFill/8_2.json")});

  // An empty board of another level, then the saved one again from the folder.
  ASSERT_NO_FATAL_FAILURE(Load("8", "5", "4", "2"));
  // The cleared board proves that the colours compared next come from the file and not from the
  // strokes still standing.
  EXPECT_EQ(Colours(), std::vector<ColorType>(8, ColorType::NONE));
  ASSERT_NO_FATAL_FAILURE(Load("8", "2", "4", "2"));
  EXPECT_EQ(Colours(), drawn);
  EXPECT_EQ(Panel()->lblIndexTip->text(), "Showing level 8_2");

  // Purple painted over green's corner cuts green there; the jump back is refused on save.
  ASSERT_NO_FATAL_FAILURE(Paint(Panel()->BtnColorPurple, {3}));
  EXPECT_EQ(Colours()[3], ColorType::PURPLE);
  // Green ran 0, 1, 2, 3, 7. Losing 3 parts 7 from its start, so 7 is emptied too, though purple
  // did not touch it.
  EXPECT_EQ(Colours()[7], ColorType::NONE);
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->BtnSave));
  EXPECT_FALSE(Editor()->saveTip().ok);
  EXPECT_NE(Editor()->saveTip().text.find(game::colorfill::EditorText::ERROR_PREFIX), std::string::npos);
  EXPECT_EQ(Panel()->lblSaveTip->text().rfind("Level refused!", 0), 0u) << Panel()->lblSaveTip->text();
  // The file keeps the level as it was saved.
  std::ifstream in(folder_ / "bundle/ColorFill/8_2.json");
  std::stringstream text;
  text << in.rdbuf();
  const auto parsed = game::colorfill::ParseLevelData(text.str(), 8, 2);
  ASSERT_TRUE(parsed) << parsed.error;
  // The board shows purple on cell 3 by now, so green here means the refused save did not write
  // over the file.
  EXPECT_EQ(parsed.level->lstGridData[3].colorType, ColorType::GREEN);
}

}  // namespace
