#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "colorfill_fixture.h"
#include "modes/colorfill/rules/colorfill_editor.h"
#include "platform/core/resources.h"

namespace game::colorfill {
namespace {

using namespace testfix;
namespace fs = std::filesystem;

class ColorFillEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("cf_editor_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
    fs::remove_all(dir_);
  }
  // An empty board of cols × rows for class 2, level 3.
  static ColorFillEditorModel Board(int cols, int rows) {
    ColorFillEditorModel e;
    e.classInput = 2;
    e.levelInput = 3;
    e.colInput = cols;
    e.rowInput = rows;
    e.OnLoadHandle([](int, int) { return std::nullopt; });
    return e;
  }
  static void Stroke(ColorFillEditorModel& e, ColorType c, const std::vector<int>& cells) {
    e.SelectColor(c);
    e.OnGridTouchBegin(cells.front());
    for (size_t i = 1; i < cells.size(); ++i) e.OnGridOver(cells[i]);
    e.OnGridTouchEnd();
  }
  static void Brush(ColorFillEditorModel& e, BrushState b, int cell) {
    e.SelectBrush(b);
    e.OnGridTouchBegin(cell);
  }
  fs::path File() const { return dir_ / "bundle/ColorFill/2_3.json"; }
  std::string Read() const {
    std::ifstream in(File());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

// A save writes nothing unless the level is whole, loads as the game loads it and the
// hints finish it; each refusal names its reason.
TEST_F(ColorFillEditorTest, SaveRefusesLevelsTheGameCouldNotPlay) {
  struct Case {
    const char* name;
    std::function<void(ColorFillEditorModel&)> draw;
    std::string message;
  };
  const Case cases[] = {
      {"a jump", [](ColorFillEditorModel& e) { Stroke(e, BK, {0, 2, 1}); }, EditorText::NOT_CONTINUOUS},
      {"an unpainted cell", [](ColorFillEditorModel& e) { Stroke(e, BK, {0, 1}); }, EditorText::EMPTY_CELL},
      {"a one-cell colour",
       [](ColorFillEditorModel& e) {
         Stroke(e, BK, {0, 1});
         Stroke(e, RD, {2});
       },
       "colour RED has fewer than 2 cells"},
      {"a key on a start",
       [](ColorFillEditorModel& e) {
         Stroke(e, BK, {0, 1, 2});
         Brush(e, BrushState::SET_KEY, 0);
       },
       "key cell 0 is on a path's start"},
      {"an arrow the solution breaks",
       [](ColorFillEditorModel& e) {
         Stroke(e, BK, {0, 1, 2});
         Brush(e, BrushState::SET_ARROW_LEFT, 1);
       },
       EditorText::NOT_SOLVED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColorFillEditorModel e = Board(3, 1);
    c.draw(e);
    const SaveTip tip = e.OnSaveHandle(dir_, 9, 5, 7);
    EXPECT_FALSE(tip.ok);
    EXPECT_EQ(tip.text, std::string(EditorText::ERROR_PREFIX) + c.message);
    EXPECT_FALSE(fs::exists(File()));
  }
  // A write that fails is reported, never claimed.
  ColorFillEditorModel e = Board(3, 1);
  Stroke(e, BK, {0, 1, 2});
  std::ofstream(dir_ / "bundle") << "a file where the folder should be";
  const SaveTip tip = e.OnSaveHandle(dir_, 9, 5, 7);
  EXPECT_FALSE(tip.ok);
  EXPECT_NE(tip.text.find(EditorText::WRITE_FAILED), std::string::npos) << tip.text;
}

TEST_F(ColorFillEditorTest, BrushesPaintCutToggleAndClearRoles) {
  ColorFillEditorModel e = Board(3, 2);
  Stroke(e, BK, {0, 1, 2, 5});
  Stroke(e, BL, {3, 4, 1});  // painting over BLACK cuts it at 1
  EXPECT_EQ(*e.paths().Find(BK), std::vector<int32_t>{0});
  EXPECT_EQ(*e.paths().Find(BL), (std::vector<int32_t>{3, 4, 1}));
  EXPECT_EQ(e.board()[2].colorType, NO);
  EXPECT_EQ(e.GetShapeType(4), ShapeType::CORNER);
  // Arrows toggle with the same brush and are replaced by another.
  Brush(e, BrushState::SET_ARROW_UP, 4);
  Brush(e, BrushState::SET_ARROW_UP, 4);
  EXPECT_EQ(e.ArrowAt(4), nullptr);
  Brush(e, BrushState::SET_ARROW_UP, 4);
  Brush(e, BrushState::SET_RIGHT_UP, 4);
  ASSERT_NE(e.ArrowAt(4), nullptr);
  EXPECT_EQ(e.ArrowAt(4)->dir, ArrowType::RIGHT_UP);
  EXPECT_EQ(e.levelData().lstArrowList->size(), 1u);
  // A cell has one role at a time.
  Brush(e, BrushState::SET_KEY, 4);
  EXPECT_TRUE(e.IsKey(4));
  EXPECT_EQ(e.ArrowAt(4), nullptr);
  Brush(e, BrushState::SET_LOCK, 4);
  EXPECT_TRUE(e.IsLockCell(4));
  EXPECT_FALSE(e.IsKey(4));
  Brush(e, BrushState::SET_LIMIT_NUM, 4);
  EXPECT_TRUE(e.IsLimitNum(4));
  EXPECT_FALSE(e.IsLockCell(4));
  // A special brush ends painting; the pointer passing over cells then paints nothing.
  EXPECT_EQ(e._selectColorType, NO);
  e.OnGridOver(2);
  EXPECT_EQ(e.board()[2].colorType, NO);
  // A hole drops the cell's path tail and every role.
  Brush(e, BrushState::SET_UN_USE, 4);
  EXPECT_TRUE(e.IsHole(4));
  EXPECT_FALSE(e.IsLimitNum(4));
  EXPECT_EQ(*e.paths().Find(BL), std::vector<int32_t>{3});
  // Roles are not set on a hole: the brush erases there and the cell is usable again.
  Brush(e, BrushState::SET_KEY, 4);
  EXPECT_FALSE(e.IsKey(4));
  EXPECT_FALSE(e.IsHole(4));
  // The eraser takes a cell and its tail off; a path left empty disappears.
  Stroke(e, NO, {3});
  EXPECT_FALSE(e.paths().Contains(BL));
}

TEST_F(ColorFillEditorTest, InputsAndLoading) {
  ColorFillEditorModel e = Board(3, 2);
  e.StepCol(+20);
  e.StepRow(-20);
  e.StepClass(-5);
  EXPECT_EQ(e.colInput, 12);
  EXPECT_EQ(e.rowInput, 1);
  EXPECT_EQ(e.classInput, 1);
  EXPECT_FALSE(e.SetInputs("2", "3", "x", "4"));
  EXPECT_TRUE(e.SetInputs("2", "3", "0", "40"));
  EXPECT_EQ(e.colInput, 1);
  EXPECT_EQ(e.rowInput, 12);
  // Only the size changed: the drawing is dropped for an empty board of that size.
  e.SetInputs("2", "3", "4", "2");
  Stroke(e, BK, {0, 1});
  int loads = 0;
  auto loader = [&](int, int) {
    ++loads;
    return std::optional<LevelData>{};
  };
  EXPECT_EQ(e.OnLoadHandle(loader), EditorLoad::CREATED);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(e.board().size(), 8u);
  EXPECT_TRUE(e.paths().empty());
  EXPECT_EQ(e.OnLoadHandle(loader), EditorLoad::NOTHING);
  // Another level that has no file: an empty board of the inputs' size.
  e.StepLevel(+1);
  EXPECT_EQ(e.OnLoadHandle(loader), EditorLoad::CREATED);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(e.levelData().stage, 4);
}

// What the editor saves, the game loads back the same, guide entries included.
TEST_F(ColorFillEditorTest, SavedLevelsLoadBack) {
  ColorFillEditorModel e = Board(3, 2);
  //   0 1 2     BLACK 0 1 2 with a key at 1; BLUE 3 4 with a lock at 4; 5 a hole
  //   3 4 5
  Stroke(e, BK, {0, 1, 2});
  Stroke(e, BL, {3, 4});
  Brush(e, BrushState::SET_KEY, 1);
  Brush(e, BrushState::SET_LOCK, 4);
  Brush(e, BrushState::SET_UN_USE, 5);
  const SaveTip tip = e.OnSaveHandle(dir_, 9, 5, 7);
  ASSERT_TRUE(tip.ok) << tip.text;
  EXPECT_EQ(tip.text, std::string(EditorText::SAVED_PREFIX) + "2-3    ( 9:5:7 )");
  auto parsed = ParseLevelData(Read(), 2, 3);
  ASSERT_TRUE(parsed.level) << parsed.error;
  EXPECT_EQ(*parsed.level, e.levelData());
  EXPECT_EQ(parsed.level->lstGridData[4], (Grid{4, BL, 1}));
  EXPECT_EQ(parsed.level->lstGridData[5], (Grid{5, NO, 0}));
  EXPECT_FALSE(parsed.level->lstGuide);

  // Load it through the resource store as the Load button does, add a guide as an
  // authored level would carry, save again: the guide is written back unchanged.
  platform::Resources::Instance().SetRoots({dir_});
  ColorFillEditorModel again;
  again.classInput = 2;
  again.levelInput = 3;
  ASSERT_EQ(again.OnLoadHandle(), EditorLoad::LOADED);
  EXPECT_EQ(again.indexTip(), std::string(EditorText::SHOWN_PREFIX) + "2_3");
  EXPECT_EQ(again.colInput, 3);
  EXPECT_EQ(*again.paths().Find(BL), (std::vector<int32_t>{3, 4}));
  EXPECT_FALSE(again.paths().Contains(NO));
  again.levelData().lstGuide = std::vector<ColorFillGuideStruct>{{BL, "tzhiying2"}};
  ASSERT_TRUE(again.OnSaveHandle(dir_, 10, 0, 0).ok);
  platform::Resources::Instance().SetRoots(platform::Resources::DefaultRoots());
  auto withGuide = ParseLevelData(Read(), 2, 3);
  ASSERT_TRUE(withGuide.level);
  EXPECT_EQ(withGuide.level->lstGuide, again.levelData().lstGuide);
  EXPECT_EQ(withGuide.level->lstGridData, parsed.level->lstGridData);
}

}  // namespace
}  // namespace game::colorfill
