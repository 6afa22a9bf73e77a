// The level editor's scene booted headless with its package: the panel's controls, the
// map's cell views and colours, the solver run a frame after its message, and the log.
#include "support/editor_scene_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "framework/core/theme_source.h"
#include "lobby/showcase.h"
#include "modes/moonie/editor_scene.h"
#include "modes/moonie/editor_window.h"
#include "modes/moonie/rules/editor_model.h"
#include "modes/moonie/rules/moonie_level.h"
#include "modes/moonie/views/editor_views.h"
#include "platform/audio/audio_system.h"
#include "platform/core/resources.h"
#include "platform/gfx/assets.h"
#include "platform/gfx/renderer.h"
#include "platform/gui/controller.h"
#include "platform/gui/ggraph.h"
#include "platform/gui/groot.h"
#include "platform/gui/gtextfield.h"
#include "platform/gui/gtextinput.h"
#include "platform/gui/package_checker.h"
#include "platform/testing/driver.h"

namespace game::moonie {
namespace {

namespace fs = std::filesystem;
using T = MoonieEditorText;

// Boots the editor scene for each test and drives it through the panel as a user would, with saves
// sent to a fresh folder. The editor and frame pointers are borrowed from the running scene, so
// they are valid only between SetUp and TearDown.
class MoonieEditorWindowTest : public test_support::EditorSceneTest {
 protected:
  void RegisterEditor() override { RegisterMoonieEditorScene(); }
  void SetUp() override {
    // A fatal assertion inside a helper leaves just that helper, so the wrapper is needed to stop
    // here as well. The same holds for the taps in the tests.
    ASSERT_NO_FATAL_FAILURE(BootEditor("moonie"));
    driver_->Step(2);
    editor_ = CreateMoonieLevel::Current();
    ASSERT_NE(editor_, nullptr);
    frame_ = editor_->frame();
    ASSERT_NE(frame_, nullptr);
    folder_ = test_support::FreshFolder("moonie-editor-window");
    // Must come before any save, so that levels written by a test land in its own folder.
    editor_->SetFolder(folder_);
  }
  void TearDown() override {
    // The pointers are cleared before the base class takes the scene down, so nothing here can
    // reach a destroyed view.
    editor_ = nullptr;
    frame_ = nullptr;
    test_support::EditorSceneTest::TearDown();
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, so cleanup cannot
    // fail the test.
    fs::remove_all(folder_, ec);
  }
  void Tap(gui::GObject* obj) { TapAt(obj); }
  // The sizes are text on purpose, so a test can enter an empty or non-numeric value just as the
  // panel would receive it.
  void NewMap(const char* w, const char* h) {
    frame_->Field_X->SetText(w);
    frame_->Field_Y->SetText(h);
    ASSERT_NO_FATAL_FAILURE(Tap(frame_->CreateMapBtn));
  }
  platform::Color Colour(int x, int y) const {
    UIMoonieEditorCell* cell = editor_->CellView(x, y);
    // A missing cell or background reads as the clear colour, so a comparison fails with a message
    // instead of a null access.
    return cell && cell->bg ? cell->bg->color() : platform::Color::Clear();
  }
  std::string Log() const { return frame_->TextLog->text(); }

  CreateMoonieLevel* editor_ = nullptr;
  UIMoonieEditorFrame* frame_ = nullptr;
  fs::path folder_;
};

// The binding check works on what has been declared, so the declarations are made first and their
// number is pinned; a view left out would otherwise go unchecked.
TEST_F(MoonieEditorWindowTest, ThePanelItemsHoldWhatTheirViewsBind) {
  MoonieEditorBinder::DeclareBindings();
  EXPECT_EQ(gui::PackageChecker::declarations().size(), 3u);
  EXPECT_DECLARED_PACKAGES_BIND();
}

TEST_F(MoonieEditorWindowTest, ANewMapShowsItsCellsInTheirColoursAndClicksRepaintThem) {
  EXPECT_EQ(Log(), MoonieEditorDisplayText(T::ENTER_SIZE));
  EXPECT_NE(frame_->txtFolder->text().find((folder_ / "bundle" / "Moonie").string()), std::string::npos);
  // The size panel is open until a map exists and is hidden once one has been created.
  ASSERT_TRUE(frame_->SetMapBG->visible());

  // Nothing happens while a field is empty; a bad size is refused in red.
  NewMap("", "9");
  // No cell view at (0, 0) means that no map was built.
  EXPECT_EQ(editor_->CellView(0, 0), nullptr);
  NewMap("7", "zero");
  EXPECT_EQ(editor_->CellView(0, 0), nullptr);
  EXPECT_EQ(Log(), T::BAD_SIZE);
  EXPECT_EQ(frame_->TextLog->color(), platform::Color::Rgb(CreateMoonieLevel::kRefusalColor));

  NewMap("7", "9");
  EXPECT_EQ(Log(), MoonieEditorDisplayText(T::MAP_CREATED));
  EXPECT_FALSE(frame_->SetMapBG->visible());
  int white = 0, grey = 0;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 7; ++x) {
      UIMoonieEditorCell* cell = editor_->CellView(x, y);
      ASSERT_NE(cell, nullptr);
      // The cells share a width of 980 units in the map's own space: 980 / 7 = 140 here, and 980 /
      // 4 = 245 for the four-column map at the end.
      EXPECT_FLOAT_EQ(cell->width(), 140.0f);
      EXPECT_FLOAT_EQ(cell->x(), 140.0f * x);
      EXPECT_FLOAT_EQ(cell->y(), 140.0f * y);
      if (Colour(x, y) == CreateMoonieLevel::NoWalk) ++white;
      if (Colour(x, y) == CreateMoonieLevel::CanWalk) ++grey;
    }
  // A new map starts with a closed wall around open cells. For 7 by 9 the border is 63 - 5 * 7 =
  // 28 cells, which leaves 35 inside.
  EXPECT_EQ(white, 28);
  EXPECT_EQ(grey, 35);
  EXPECT_EQ(frame_->MapPar->numChildren(), 63);
  // The map stays inside the panel's width and below its controls.
  const platform::Vec2 topLeft = frame_->MapPar->LocalToRoot({0, 0});
  // Both corners are converted to root coordinates because the map's own units are larger than the
  // 640 by 1136 screen it has to fit.
  const platform::Vec2 bottomRight = frame_->MapPar->LocalToRoot({frame_->MapPar->width(), frame_->MapPar->height()});
  EXPECT_GE(topLeft.x, 0.0f);
  EXPECT_LE(bottomRight.x, 640.0f);
  EXPECT_GT(topLeft.y, frame_->TextLog->y() + frame_->TextLog->height());
  EXPECT_LE(bottomRight.y, 1136.0f);

  // Outside start mode a click switches an inner cell between open and wall, so two clicks bring
  // it back.
  ASSERT_NO_FATAL_FAILURE(Tap(editor_->CellView(2, 3)));
  EXPECT_EQ(Colour(2, 3), CreateMoonieLevel::NoWalk);
  ASSERT_NO_FATAL_FAILURE(Tap(editor_->CellView(2, 3)));
  EXPECT_EQ(Colour(2, 3), CreateMoonieLevel::CanWalk);
  ASSERT_NO_FATAL_FAILURE(Tap(editor_->CellView(0, 3)));  // the frame takes no click
  EXPECT_EQ(Colour(0, 3), CreateMoonieLevel::NoWalk);
  // The model is checked besides the colour, since a refused click must leave both the stored cell
  // and its picture alone.
  EXPECT_EQ(editor_->model().Cell(0, 3), MoonieEditorCell::NO_WALK);

  // The button is a switch, and its plate shows the mode: white when off, the start's colour while
  // clicks place the start.
  EXPECT_EQ(frame_->SetPlayerBtn->plate->color(), platform::Color::White());
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SetPlayerBtn));
  EXPECT_EQ(frame_->SetPlayerBtn->plate->color(), CreateMoonieLevel::Player);
  ASSERT_NO_FATAL_FAILURE(Tap(editor_->CellView(1, 1)));
  EXPECT_EQ(Colour(1, 1), CreateMoonieLevel::Player);
  // Clicking the start again in this mode removes it and leaves an open cell, not a wall.
  ASSERT_NO_FATAL_FAILURE(Tap(editor_->CellView(1, 1)));
  EXPECT_EQ(Colour(1, 1), CreateMoonieLevel::CanWalk);
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SetPlayerBtn));
  EXPECT_EQ(frame_->SetPlayerBtn->plate->color(), platform::Color::White());

  // A new map replaces the cells.
  NewMap("4", "3");
  EXPECT_EQ(frame_->MapPar->numChildren(), 12);
  // (5, 5) existed on the 7 by 9 map but lies outside 4 by 3, so a view here would be a leftover
  // from the old map.
  EXPECT_EQ(editor_->CellView(5, 5), nullptr);
  EXPECT_FLOAT_EQ(editor_->CellView(3, 2)->width(), 245.0f);
}

TEST_F(MoonieEditorWindowTest, TheRunShowsItsMessageFirstAndAFailedOneDarkensTheCellItCannotReach) {
  NewMap("5", "5");
  // (3, 3) walled off from the start's row: the middle row is all wall.
  for (int x = 1; x <= 3; ++x) ASSERT_NO_FATAL_FAILURE(Tap(editor_->CellView(x, 2)));
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SetPlayerBtn));
  ASSERT_NO_FATAL_FAILURE(Tap(editor_->CellView(1, 1)));
  // Start mode is switched off again, so later clicks on cells would edit walls.
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SetPlayerBtn));

  // Calling the handler directly lets the message and the pending run be checked before the test
  // steps a single frame.
  editor_->OnClickButtonFindPath();
  EXPECT_EQ(Log(), MoonieEditorDisplayText(T::SOLVING));
  EXPECT_TRUE(editor_->model().runPending());
  // Solving blocks the frame it runs in, so the run has to wait until the message has had a frame
  // to appear.
  driver_->Step();  // the frame that draws the message
  EXPECT_EQ(Log(), MoonieEditorDisplayText(T::SOLVING));
  driver_->Step(2);
  EXPECT_FALSE(editor_->model().runPending());
  // lastLog() keeps the model's own text, while the panel shows its display form, possibly
  // followed by a detail. That is why the panel's text is compared by its beginning.
  EXPECT_EQ(editor_->lastLog().text, T::NOT_PASSABLE);
  EXPECT_EQ(Log().rfind(MoonieEditorDisplayText(T::NOT_PASSABLE), 0), 0u) << Log();
  int dark = 0;
  for (int y = 3; y <= 3; ++y)
    for (int x = 1; x <= 3; ++x) dark += Colour(x, y) == CreateMoonieLevel::HintNoWalk;
  // All three cells of row 3 are out of reach, yet exactly one is marked. The count leaves open
  // which of them the solver reports.
  EXPECT_EQ(dark, 1);

  frame_->LevelName->SetText("1_1");
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SaveLevelBtn));
  // With a name given, the failed run is the reason for the refusal, and it has its own text,
  // distinct from the one for a map that was never run.
  EXPECT_EQ(editor_->lastLog().text, T::LAST_RUN_FAILED);
  // The refusal comes before any folder is created.
  EXPECT_FALSE(fs::exists(folder_ / "bundle"));

  // The next run's first step greys the dark cell again.
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->FindPathBtn));
  // Checked before the frames below are stepped, so it sees the start of the run; afterwards the
  // failed run may darken a cell again.
  for (int x = 1; x <= 3; ++x) EXPECT_NE(Colour(x, 3), CreateMoonieLevel::HintNoWalk);
  driver_->Step(3);
  EXPECT_EQ(editor_->lastLog().text, T::NOT_PASSABLE);
}

TEST_F(MoonieEditorWindowTest, ASolvedMapIsSavedUnderItsNameAndLoadedBackByTierAndStage) {
  // A 5 by 3 map has one open row, x from 1 to 3. With the start at its right end, a single slide
  // to the left paints it all.
  NewMap("5", "3");
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SetPlayerBtn));
  ASSERT_NO_FATAL_FAILURE(Tap(editor_->CellView(3, 1)));
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SetPlayerBtn));
  // The two refusals show the order of the checks: the name is tested first, and only a named map
  // is asked for a run.
  frame_->LevelName->SetText("");
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SaveLevelBtn));
  EXPECT_EQ(Log(), MoonieEditorDisplayText(T::NO_NAME));
  frame_->LevelName->SetText("4_2");
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SaveLevelBtn));
  EXPECT_EQ(Log(), MoonieEditorDisplayText(T::RUN_FIRST));

  ASSERT_NO_FATAL_FAILURE(Tap(frame_->FindPathBtn));
  // Gives the message its frame and then lets the delayed run finish.
  driver_->Step(3);
  ASSERT_EQ(editor_->lastLog().text, T::PASSABLE);
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->SaveLevelBtn));
  ASSERT_EQ(editor_->lastLog().text, T::SAVED) << editor_->lastLog().detail;
  EXPECT_EQ(frame_->TextLog->color(), platform::Color::Rgb(CreateMoonieLevel::kLogColor));
  const fs::path file = folder_ / "bundle" / "Moonie" / "4_2.json";
  EXPECT_NE(Log().find(file.string()), std::string::npos) << Log();
  ASSERT_TRUE(fs::exists(file));

  // A map of another size goes in between, so the 15 cells found after loading can only come from
  // the file.
  NewMap("6", "6");
  // The size fields double as tier and stage when loading: 4 and 2 name the level 4_2.
  frame_->Field_X->SetText("4");
  frame_->Field_Y->SetText("2");
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->LoadLevelBtn));
  ASSERT_TRUE(editor_->lastLog().ok) << editor_->lastLog().detail;
  EXPECT_EQ(frame_->MapPar->numChildren(), 15);
  // The start at (3, 1) is the one placed above, which shows that the saved file is preferred to a
  // shipped level of the same name.
  EXPECT_EQ(Colour(3, 1), CreateMoonieLevel::Player);
  EXPECT_EQ(Colour(1, 1), CreateMoonieLevel::CanWalk);

  // Not saved here: the shipped level.
  frame_->Field_Y->SetText("3");
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->LoadLevelBtn));
  ASSERT_TRUE(editor_->lastLog().ok) << Log();
  // The detail names where the level came from: here a resource path, since the test's folder
  // holds no 4_3.
  EXPECT_EQ(editor_->lastLog().detail, "bundle/Moonie/4_3");
  const std::optional<MoonieLevelData> shipped = LoadLevelAt("bundle/Moonie/4_3");
  ASSERT_TRUE(shipped);
  const int cells = shipped->Width() * shipped->Height();
  EXPECT_EQ(frame_->MapPar->numChildren(), cells);
  const std::optional<MoonieCell> start = shipped->Start();
  ASSERT_TRUE(start);
  // The expected start is read from the shipped level itself, so the test does not depend on how
  // that board is laid out.
  EXPECT_EQ(Colour(start->x, start->y), CreateMoonieLevel::Player);

  frame_->Field_Y->SetText("999");
  ASSERT_NO_FATAL_FAILURE(Tap(frame_->LoadLevelBtn));
  EXPECT_EQ(Log().rfind(MoonieEditorDisplayText(T::NO_LEVEL), 0), 0u) << Log();
  // A failed load leaves the board that was there before in place.
  EXPECT_EQ(frame_->MapPar->numChildren(), cells);
}

TEST_F(MoonieEditorWindowTest, EveryModelTextReadsInEnglishAndThePanelFollowsTheTheme) {
  const char* texts[] = {T::ENTER_SIZE, T::MAP_CREATED, T::SOLVING, T::NO_START,       T::PASSABLE, T::NOT_PASSABLE,
                         T::NO_NAME,    T::RUN_FIRST,   T::SAVED,   T::ENTER_TIER_STAGE, T::NO_LEVEL};
  std::set<std::string> shown;
  for (const char* t : texts) {
    const std::string s = MoonieEditorDisplayText(t);
    // The bytes are read as unsigned because a plain char may be signed, and a non-ASCII byte
    // would then be negative and pass the comparison.
    for (unsigned char c : s) EXPECT_LT(c, 0x80) << t << " -> " << s;
    // The set drops duplicates, so two texts with the same display form make its size fall short
    // of the list.
    shown.insert(s);
  }
  EXPECT_EQ(shown.size(), std::size(texts)) << "two texts read alike";
  // A text without a display form of its own passes through unchanged.
  EXPECT_EQ(MoonieEditorDisplayText("Saved in /x"), "Saved in /x");

  ASSERT_NE(frame_->ctrlTheme, nullptr);
  // The theme changes while the panel is already open, so the controller has to follow a live
  // change and not just the theme at creation.
  ThemeSource::SetTheme(GameTheme::NIGHT);
  EXPECT_EQ(frame_->ctrlTheme->selectedPage(), "NIGHT");
}

// The last stage of each tier, loaded from the pack, solved and saved: the same board
// comes out, with a solution that paints it all.
TEST_F(MoonieEditorWindowTest, ShippedLevelsLoadSolveAndSaveAsTheSameBoard) {
  for (int tier = 1; tier <= 5; ++tier) {
    // The name serves three times: as the resource to compare with, as the tier and stage to load,
    // and as the name to save under.
    const std::string name = std::to_string(tier) + "_30";
    SCOPED_TRACE(name);
    // Read separately from the editor, so the comparison below does not rely on the editor's own
    // loading.
    const std::optional<MoonieLevelData> shipped = LoadLevelAt("bundle/Moonie/" + name);
    ASSERT_TRUE(shipped);
    frame_->Field_X->SetText(std::to_string(tier));
    frame_->Field_Y->SetText("30");
    ASSERT_NO_FATAL_FAILURE(Tap(frame_->LoadLevelBtn));
    ASSERT_TRUE(editor_->lastLog().ok) << Log();
    ASSERT_NO_FATAL_FAILURE(Tap(frame_->FindPathBtn));
    driver_->Step(3);
    ASSERT_EQ(editor_->lastLog().text, T::PASSABLE) << Log();
    frame_->LevelName->SetText(name);
    ASSERT_NO_FATAL_FAILURE(Tap(frame_->SaveLevelBtn));
    ASSERT_EQ(editor_->lastLog().text, T::SAVED) << Log();
    // The editor saves in the test's folder, so this reads the new file and not the shipped one.
    std::ifstream in(folder_ / "bundle" / "Moonie" / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const MoonieParsed parsed = ParseLevel(text.str());
    ASSERT_TRUE(parsed) << parsed.error;
    // Solving and saving may replace the stored solution but must leave the grid of cells as it
    // was.
    EXPECT_EQ(parsed.value->levelData, shipped->levelData);
    EXPECT_TRUE(parsed.warning.empty()) << parsed.warning;
    // A path may cross a cell more than once, so distinct cells are counted: their number has to
    // equal the walkable cells, whatever the path's length.
    std::set<MoonieCell> painted;
    for (MoonieCell c : parsed.value->Solution()) painted.insert(c);
    EXPECT_EQ(static_cast<int>(painted.size()), shipped->WalkableCount());
  }
}

// The batch conversion reads the grid texts of the first resource root that has them,
// in name order.
TEST_F(MoonieEditorWindowTest, TheBatchConversionWritesThePackedGridTextsAsTierThreeLevels) {
  platform::Resources& res = platform::Resources::Instance();
  // The resource roots are shared by the whole process, so they are kept here to be put back after
  // the conversion.
  const std::vector<fs::path> roots = res.roots();
  const fs::path extra = folder_ / "res";
  // The grid sits between five leading and four trailing lines. Its rows have four values, each
  // followed by a comma, and a 1 is a walkable cell: "0,1,1,0," gives two.
  const auto grid = [](const std::string& middle) {
    return "a\nb\nc\nd\ne\n0,0,0,0,\n" + middle + "\n0,0,0,0,\nw\nx\ny\nz";
  };
  // The files are created out of name order, and the two good ones differ in walkable cells, so
  // the results reveal the order in which they were read.
  for (auto [name, text] : std::vector<std::pair<std::string, std::string>>{
           {"b.txt", grid("0,1,1,0,")}, {"a.txt", grid("0,1,0,0,")}, {"c.txt", "broken"}}) {
    fs::create_directories(extra / "bundle" / "Moonie" / "TextAsset");
    // The stream is a temporary, so it is closed at the end of the statement and the text is on
    // disk before the conversion reads it.
    std::ofstream(extra / "bundle" / "Moonie" / "TextAsset" / name, std::ios::binary) << text;
  }
  // The extra root goes in front because the first root with grid texts wins; the others stay
  // available behind it.
  std::vector<fs::path> withExtra{extra};
  withExtra.insert(withExtra.end(), roots.begin(), roots.end());
  res.SetRoots(withExtra);
  const MoonieEditorModel::BatchResult result = editor_->CreateLevels();
  // Restored before the first assertion, since a fatal one would return and leave the changed
  // roots to later tests.
  res.SetRoots(roots);
  EXPECT_EQ(result.written, 2);
  ASSERT_EQ(result.refused.size(), 1u);
  // The broken c.txt is third by name and is reported as 3_3, and it does not keep the two good
  // files from being written.
  EXPECT_EQ(result.refused[0].rfind("3_3: ", 0), 0u);
  const auto read = [this](const char* name) {
    std::ifstream in(folder_ / "bundle" / "Moonie" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return ParseLevel(text.str());
  };
  const MoonieParsed first = read("3_1.json"), second = read("3_2.json");
  ASSERT_TRUE(first) << first.error;
  ASSERT_TRUE(second) << second.error;
  // One walkable cell identifies a.txt as the source of 3_1, although b.txt was created first.
  EXPECT_EQ(first.value->WalkableCount(), 1);  // a.txt
  EXPECT_EQ(second.value->WalkableCount(), 2);
}

// The showcase lays out its example through the panel and solves it; every theme draws
// the cells in their colours (PC_SHOT_DIR keeps the pictures).
TEST_F(MoonieEditorWindowTest, TheShowcaseExampleSolvesAndDrawsInEveryTheme) {
  const Showcase* showcase = nullptr;
  for (const Showcase& s : Showcases())
    if (s.name == "moonie-editor") showcase = &s;
  ASSERT_NE(showcase, nullptr);
  EXPECT_EQ(showcase->scene, kMoonieEditorScene);
  showcase->open();
  // The example solves over several frames, so the wait is bounded: an example that never becomes
  // ready fails the assertion below instead of hanging.
  for (int i = 0; i < 10 && !showcase->ready(); ++i) driver_->Step();
  ASSERT_TRUE(showcase->ready());
  // The same editor pointer is read after opening, so the showcase has to work on the scene that
  // is already running.
  EXPECT_EQ(editor_->lastLog().text, T::PASSABLE);
  EXPECT_FALSE(editor_->model().lastPath().empty());
  const char* dir = std::getenv("PC_SHOT_DIR");
  std::map<std::string, gfx::Rgba8> backgrounds;
  for (GameTheme theme : {GameTheme::NORMAL, GameTheme::CHRISTMAS, GameTheme::NIGHT}) {
    ThemeSource::SetTheme(theme);
    // The new theme needs a frame to be drawn before the picture is taken.
    driver_->Step();
    auto shot = driver_->Capture();
    ASSERT_TRUE(shot);
    const auto at = [&](gui::GObject* v) {
      // The middle of the view is sampled, away from its edges, and converted to root coordinates,
      // which are used as pixel positions in the picture.
      const platform::Vec2 p = v->LocalToRoot({v->width() / 2, v->height() / 2});
      return shot->At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const auto cell = [&](int x, int y) { return at(editor_->CellView(x, y)); };
    const int w = editor_->model().width(), h = editor_->model().height();
    // The expected colour comes from the model's cell and not from the view, so this covers the
    // whole way from stored cell to drawn pixel.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        EXPECT_EQ(cell(x, y), gfx::Rgba8::From(CreateMoonieLevel::ColorOf(editor_->model().Cell(x, y)))) << x << "," << y;
    EXPECT_EQ(cell(1, 1), gfx::Rgba8::From(CreateMoonieLevel::Player));
    const std::string name = ThemeSource::CurrentName();
    // A point near the bottom right corner of the 640 by 1136 screen stands for the background.
    backgrounds[name] = shot->At(630, 1120);
    if (dir) driver_->Screenshot(fs::path(dir) / ("MOONIE_EDITOR_" + name + ".png"));
  }
  // The cells had to keep the same colours in all three themes, so these differences show that the
  // theme did reach the picture.
  EXPECT_NE(backgrounds["NORMAL"], backgrounds["NIGHT"]);
  EXPECT_NE(backgrounds["NORMAL"], backgrounds["CHRISTMAS"]);
}

}  // namespace
}  // namespace game::moonie
