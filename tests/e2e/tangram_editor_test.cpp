// The Tangram level editor as a developer starts it ("--editor tangram"): typed inputs
// refused or taken, a new empty level saved into a folder the editor makes and opened
// back, a shipped level opened from the pack and saved unchanged, a broken file in the
// folder kept as it is, the random-piece button changing nothing, and the panel in every
// theme.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "e2e/game_session.h"
#include "e2e/lobby_flow.h"
#include "framework/core/theme_source.h"
#include "lobby/showcase.h"
#include "modes/tangram/rules/tangram_model.h"
#include "modes/tangram/tangram_editor_scene.h"
#include "modes/tangram/tangram_editor_window.h"
#include "modes/tangram/views/tangram_editor_views.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "progress/char_model.h"
#include "support/temp_files.h"

using game::WindowId;
using game::WindowManager;
using game::tangram::TangramEditorDisplayText;
using game::tangram::TangramEditorManager;
using game::tangram::TangramEditorSource;
using game::tangram::TangramEditorText;
using game::tangram::TangramEditorWindow;
using game::tangram::TangramLevelData;
using game::tangram::TangramModel;
using game::tangram::UITangramEditorFrame;

namespace {

namespace fs = std::filesystem;

using test_support::ReadFile;

class TangramEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test_support::FreshFolder("tangram-editor-e2e");
    // The editor's folder is not there yet: its first save makes it.
    folder_ = root_ / "levels";
    TangramEditorManager::SetFolder(folder_);
    const game::EditorScene* editor = game::FindEditorScene("tangram");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(game.Boot(editor->scene));
    ASSERT_TRUE(game.StepUntil([] { return Editor() && Editor()->view(); }, 60));
    game.driver().Step(2);
  }
  void TearDown() override {
    TangramEditorManager::SetFolder({});
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  static TangramEditorWindow* Editor() {
    return dynamic_cast<TangramEditorWindow*>(WindowManager::Get(WindowId::TANGRAM_EDITOR));
  }
  static UITangramEditorFrame* Panel() { return Editor()->view(); }
  static const std::optional<TangramLevelData>& Level() { return TangramModel::inst().levelData; }
  static std::string State() { return Panel()->txtEditorState->text(); }
  static std::string Tip() { return Panel()->txtTip->text(); }
  void Tap(gui::GObject* v) {
    ASSERT_NO_FATAL_FAILURE(e2e::TapView(game, v));
    game.driver().Step(2);
  }
  void TypeInto(gui::GTextInput* input, const std::string& text) {
    ASSERT_NO_FATAL_FAILURE(e2e::TypeIntoView(game, input, text));
    ASSERT_EQ(input->text(), text);
  }
  void Open(const std::string& mode, const std::string& level, const std::string& rows = "10",
            const std::string& cols = "10") {
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtMode, mode));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtLevel, level));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtRowCount, rows));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtColCount, cols));
    ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnConfirm));
  }
  std::set<std::string> Files() const {
    std::set<std::string> files;
    std::error_code ec;
    if (!fs::exists(root_, ec)) return files;
    for (const auto& e : fs::recursive_directory_iterator(root_))
      if (e.is_regular_file()) files.insert(fs::relative(e.path(), root_).generic_string());
    return files;
  }

  e2e::GameSession game;
  fs::path root_, folder_;
};

TEST_F(TangramEditorTest, ANewLevelIsSavedIntoTheFolderItMakesAndOpensBack) {
  EXPECT_NE(Panel()->txtFolder->text().find((folder_ / "bundle" / "Tangram").string()), std::string::npos)
      << Panel()->txtFolder->text();

  // Nothing open: the save says the level data is empty and writes nothing; the random
  // button does nothing either.
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  EXPECT_EQ(State(), "Save failed! The level data is empty!");
  EXPECT_EQ(State(), TangramEditorDisplayText(TangramEditorText::SAVE_EMPTY));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnRandomShape));
  EXPECT_FALSE(Level().has_value());
  EXPECT_TRUE(Files().empty());

  // Fields that are not whole numbers in range open nothing and say which.
  struct Refused {
    const char *mode, *level, *rows, *cols, *why;
  } refused[] = {
      {"x1", "1", "6", "8", "Mode takes a whole number"},
      {"9", "", "6", "8", "Level takes a whole number"},
      {"0", "1", "6", "8", "Mode takes a whole number from 1"},
      {"9", "1.5", "6", "8", "Level takes a whole number"},
      {"9", "31", "0", "8", "Rows takes a whole number from 1"},
      {"9", "31", "6", "65", "Cols takes a whole number from 1 to 64"},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(std::string(r.mode) + " " + r.level + " " + r.rows + " " + r.cols);
    ASSERT_NO_FATAL_FAILURE(Open(r.mode, r.level, r.rows, r.cols));
    EXPECT_FALSE(Level().has_value());
    EXPECT_FALSE(Editor()->lastTip().ok);
    EXPECT_NE(Tip().find(r.why), std::string::npos) << Tip();
  }

  // No file anywhere for 9_31: a new level of the typed size, with no container and no
  // pieces.
  ASSERT_NO_FATAL_FAILURE(Open("9", "31", "6", "8"));
  ASSERT_TRUE(Level().has_value());
  EXPECT_EQ(Editor()->source(), TangramEditorSource::NEW);
  EXPECT_EQ(Level()->mode, 9);
  EXPECT_EQ(Level()->level, 31);
  EXPECT_EQ(Level()->lineCount, 6);
  EXPECT_EQ(Level()->columnCount, 8);
  EXPECT_FALSE(Level()->canPlaceContainer.has_value());
  EXPECT_TRUE(Level()->lstPolygon.empty());
  EXPECT_TRUE(Level()->lstStandardPos.empty());
  EXPECT_EQ(State(), "");
  EXPECT_EQ(Tip().rfind("New level 9_31", 0), 0u) << Tip();

  // The random-piece button leaves the level as it is and writes nothing.
  const TangramLevelData fresh = *Level();
  ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtShapeCount, "5"));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnRandomShape));
  EXPECT_EQ(*Level(), fresh);
  EXPECT_TRUE(Files().empty());

  // Saved under its numbers into the folder, made for it.
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  EXPECT_EQ(State(), "Level 9_31 saved!");
  EXPECT_EQ(Files(), (std::set<std::string>{"levels/bundle/Tangram/9_31.json"}));
  const std::optional<TangramLevelData> written =
      TangramLevelData::FromJson(ReadFile(folder_ / "bundle" / "Tangram" / "9_31.json"));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, fresh);

  // Another new level, then the saved one again: from the folder, whatever size is typed.
  ASSERT_NO_FATAL_FAILURE(Open("9", "32", "3", "3"));
  EXPECT_EQ(Level()->lineCount, 3);
  ASSERT_NO_FATAL_FAILURE(Open("9", "31", "2", "2"));
  EXPECT_EQ(Editor()->source(), TangramEditorSource::FOLDER);
  EXPECT_EQ(*Level(), fresh);
  EXPECT_EQ(Panel()->txtRowCount->text(), "6");
  EXPECT_EQ(Panel()->txtColCount->text(), "8");
  EXPECT_EQ(Files(), (std::set<std::string>{"levels/bundle/Tangram/9_31.json"}));
}

TEST_F(TangramEditorTest, AShippedLevelIsSavedUnchangedAndABrokenFileInTheFolderIsKept) {
  // The guide level, from the pack as the folder has none.
  const auto shipped = game::tangram::TangramIOManager::inst().LoadLevelData(game::GameName::TANGRAM, 1, 1);
  ASSERT_TRUE(shipped.has_value());
  ASSERT_NO_FATAL_FAILURE(Open("1", "1", "3", "3"));
  ASSERT_TRUE(Level().has_value());
  EXPECT_EQ(Editor()->source(), TangramEditorSource::PACK);
  EXPECT_EQ(*Level(), *shipped);
  EXPECT_EQ(Panel()->txtRowCount->text(), std::to_string(shipped->lineCount));
  EXPECT_EQ(Tip().rfind("Opened level 1_1 from the pack", 0), 0u) << Tip();
  ASSERT_NO_FATAL_FAILURE(TypeInto(Panel()->txtShapeCount, "12"));
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnRandomShape));
  EXPECT_EQ(*Level(), *shipped);
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  EXPECT_EQ(State(), "Level 1_1 saved!");
  const game::tangram::TangramParsed saved = game::tangram::ParseLevel(ReadFile(folder_ / "bundle" / "Tangram" / "1_1.json"));
  ASSERT_TRUE(saved) << saved.error;
  EXPECT_EQ(*saved.value, *shipped);

  // A file of the folder that does not read is kept as it is; the open level stays.
  const fs::path broken = folder_ / "bundle" / "Tangram" / "1_2.json";
  { std::ofstream(broken, std::ios::binary) << "{\"lineCount\": [1"; }
  ASSERT_NO_FATAL_FAILURE(Open("1", "2"));
  EXPECT_FALSE(Editor()->lastTip().ok);
  EXPECT_EQ(Tip().rfind("Level 1_2 not opened: " + broken.string(), 0), 0u) << Tip();
  EXPECT_EQ(*Level(), *shipped);
  EXPECT_EQ(ReadFile(broken), "{\"lineCount\": [1");
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  EXPECT_EQ(State(), "Level 1_1 saved!");
  EXPECT_EQ(ReadFile(broken), "{\"lineCount\": [1");

  // A file whose numbers inside are not its name's is saved back under its name, never
  // over another level.
  TangramLevelData elsewhere = *shipped;
  elsewhere.mode = 1;
  elsewhere.level = 1;
  elsewhere.lineCount = 7;  // told apart from 1_1 by its size
  { std::ofstream(folder_ / "bundle" / "Tangram" / "1_3.json", std::ios::binary) << elsewhere.ToJson(); }
  const std::string before = ReadFile(folder_ / "bundle" / "Tangram" / "1_1.json");
  ASSERT_NO_FATAL_FAILURE(Open("1", "3"));
  EXPECT_EQ(Editor()->source(), TangramEditorSource::FOLDER);
  EXPECT_EQ(Level()->mode, 1);
  EXPECT_EQ(Level()->level, 3);
  EXPECT_EQ(Level()->lineCount, 7);
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  EXPECT_EQ(State(), "Level 1_3 saved!");
  EXPECT_EQ(ReadFile(folder_ / "bundle" / "Tangram" / "1_1.json"), before);
  EXPECT_EQ(Files(), (std::set<std::string>{"levels/bundle/Tangram/1_1.json", "levels/bundle/Tangram/1_2.json",
                                            "levels/bundle/Tangram/1_3.json"}));
}

// The showcase opens the first stage through the panel; every theme keeps the status line
// and the tip readable on their plates (PC_SHOT_DIR keeps the pictures).
TEST_F(TangramEditorTest, TheShowcaseOpensAStageAndThePanelReadsInEveryTheme) {
  const game::Showcase* showcase = nullptr;
  for (const game::Showcase& s : game::Showcases())
    if (s.name == "tangram-editor") showcase = &s;
  ASSERT_NE(showcase, nullptr);
  EXPECT_EQ(showcase->scene, game::tangram::kTangramEditorScene);
  EXPECT_FALSE(showcase->ready());
  showcase->open();
  ASSERT_TRUE(game.StepUntil([&] { return showcase->ready(); }, 10));
  EXPECT_EQ(Editor()->source(), TangramEditorSource::PACK);
  ASSERT_NO_FATAL_FAILURE(Tap(Panel()->btnSaveLevel));
  ASSERT_EQ(State(), "Level 1_1 saved!");
  for (game::GameTheme theme : {game::GameTheme::NORMAL, game::GameTheme::CHRISTMAS, game::GameTheme::NIGHT}) {
    SCOPED_TRACE(static_cast<int>(theme));
    game::CharModel::inst().gameTheme = theme;
    game.driver().Step(2);
    auto shot = game.driver().Capture();
    ASSERT_NE(shot, nullptr);
    if (const char* dir = std::getenv("PC_SHOT_DIR"))
      shot->SavePng(fs::path(dir) / ("tangram-editor_" + game::ThemeSource::CurrentName() + ".png"));
    const float zoom = static_cast<float>(shot->width()) / platform::kDesignWidth;
    // The strongest contrast inside a text's box against the plate behind its corner.
    const auto contrast = [&](gui::GObject* text) {
      const platform::Vec2 corner = text->LocalToGlobal({0, 0});
      const gfx::Rgba8 plate = shot->At(static_cast<int>(corner.x * zoom), static_cast<int>(corner.y * zoom));
      int best = 0;
      for (float y = 0; y < text->height(); y += 1)
        for (float x = 0; x < text->width(); x += 1) {
          const platform::Vec2 p = text->LocalToGlobal({x, y});
          const gfx::Rgba8 c = shot->At(static_cast<int>(p.x * zoom), static_cast<int>(p.y * zoom));
          best = std::max({best, std::abs(c.r - plate.r), std::abs(c.g - plate.g), std::abs(c.b - plate.b)});
        }
      return best;
    };
    EXPECT_GT(contrast(Panel()->txtEditorState), 96);
    EXPECT_GT(contrast(Panel()->txtTip), 96);
    EXPECT_GT(contrast(Panel()->txtFolder), 48);
  }
  game::CharModel::inst().gameTheme = game::GameTheme::NORMAL;
}

}  // namespace
