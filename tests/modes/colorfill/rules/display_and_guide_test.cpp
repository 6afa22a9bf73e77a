/*
 * Checks how a cell's place in its path becomes a sprite turn, a mirror and a resource name, and
 * how the guide steps from colour to colour. The display tests call static ColorFillTool
 * functions, on hand-built boards where they need one, so no level is loaded for them. The guide
 * test plays real drags through PlayFixture and calls CheckGuide after each, because the guide
 * moves on only in answer to that call.
 */
#include <gtest/gtest.h>

#include "colorfill_fixture.h"
#include "modes/colorfill/rules/colorfill_play.h"
#include "modes/colorfill/rules/colorfill_tool.h"

namespace game::colorfill {
namespace {

using namespace testfix;

// The window only applies these turns and mirrors to the colour image.
TEST(ColorFillDisplay, OrientationOfEachShape) {
  //   0 1 2 3
  //   4 5 6 7
  //   8 9 10 11
  //  12 13 14 15
  struct Case {
    const char* name;
    // GetOrientation depends on where the path goes next or came from, so the order of these cells
    // matters as much as which ones they are.
    std::vector<int> path;  // drawn from its first cell
    int cell;
    bool mirrorStart;
    SpriteOrientation want;
  };
  // A start is mirrored by the half of the board it lies in. With the next cell below or above,
  // the column decides: cell 1 is in column 1 of 4 and gives 1, cell 3 is in column 3 and gives
  // -1. With the next cell to the side, the row decides: cell 4 in row 1 gives -1, cell 12 in row
  // 3 gives 1.
  const Case cases[] = {
      {"start, next below, left half", {1, 5, 9}, 1, true, {-90, 1}},
      {"start, next below, right half", {3, 7, 11}, 3, true, {-90, -1}},
      {"start, next above, left half", {13, 9, 5}, 13, true, {90, -1}},
      {"start, next above, right half", {15, 11, 7}, 15, true, {90, 1}},
      {"start, next right, top half", {4, 5, 6}, 4, true, {180, -1}},
      {"start, next right, bottom half", {12, 13, 14}, 12, true, {180, 1}},
      {"start, next left, top half", {7, 6, 5}, 7, true, {0, 1}},
      {"start, next left, bottom half", {15, 14, 13}, 15, true, {0, -1}},
      {"start never mirrored", {3, 7, 11}, 3, false, {-90, 1}},
      {"corner below and right", {9, 5, 6}, 5, true, {-90, 1}},
      {"corner above and left", {4, 5, 1}, 5, true, {90, 1}},
      {"corner above and right", {1, 5, 6}, 5, true, {180, 1}},
      {"corner below and left", {4, 5, 9}, 5, true, {0, 1}},
      {"line in a row", {4, 5, 6}, 5, true, {0, 1}},
      {"line in a column", {1, 5, 9}, 5, true, {90, 1}},
      {"end, came from above", {1, 5}, 5, true, {-90, 1}},
      {"end, came from below", {9, 5}, 5, true, {90, 1}},
      {"end, came from the left", {4, 5}, 5, true, {180, 1}},
      {"end, came from the right", {6, 5}, 5, true, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridBoard board;
    for (int i = 0; i < 16; ++i) board.push_back({i, i / 4, i % 4});
    std::vector<int32_t> path(c.path.begin(), c.path.end());
    for (size_t k = 0; k < path.size(); ++k) {
      // The links are set by hand as a loaded level would have them, with -1 for no neighbour at
      // either end of the path.
      board[path[k]].colorType = RD;
      board[path[k]].lastPoint = k ? path[k - 1] : -1;
      board[path[k]].nextPoint = k + 1 < path.size() ? path[k + 1] : -1;
    }
    // The shape has to be stored on the board first, since GetOrientation is handed the board and
    // the cell but no shape.
    board[c.cell].shapeType = ColorFillTool::GetShapeType(board, c.cell, &path);
    EXPECT_EQ(ColorFillTool::GetOrientation(board, c.cell, 4, 4, c.mirrorStart), c.want);
  }
}

TEST(ColorFillDisplay, NamesAndColours) {
  EXPECT_EQ(ColorFillTool::GetGridColorResName(RD, ShapeType::LINE, false), "red_3");
  EXPECT_EQ(ColorFillTool::GetGridColorResName(ColorType::GREEN1, ShapeType::START, false), "green1_1");
  // NONE has one image whatever the shape, and in the next check the lock flag wins over both
  // colour and shape.
  EXPECT_EQ(ColorFillTool::GetGridColorResName(NO, ShapeType::START, false), "bottom");
  EXPECT_EQ(ColorFillTool::GetGridColorResName(RD, ShapeType::END, true), "lock");
  EXPECT_EQ(ColorFillTool::GetArrowUrlName(ArrowType::LEFT), "arrow");
  EXPECT_EQ(ColorFillTool::GetArrowUrlName(ArrowType::RIGHT_UP), "right-up");
  EXPECT_EQ(ColorFillTool::GetColorEffectName(ColorType::YELLOW, 2), "yellow_fps_2");
  EXPECT_EQ(ColorFillTool::GetColorEffectName(NO, 2), "black");
  EXPECT_EQ(ColorFillTool::GetTextColor(ColorType::PINK), 0xEE4288u);
  EXPECT_EQ(ColorFillTool::GetTextColor(NO), 0x666666u);
  EXPECT_EQ(ColorFillTool::GetArrowIconRotation(ArrowType::UP), 180.0f);
  EXPECT_EQ(ColorFillTool::GetArrowIconRotation(ArrowType::RIGHT), -90.0f);
  EXPECT_EQ(ColorFillTool::GetArrowIconRotation(ArrowType::DOWN_LEFT), 0.0f);
}

// The guide shows the first guide colour not yet complete; while one shows, only that
// colour's cells start a drag and only cells of the head's solution colour fill.
TEST(ColorFillGuide, FollowsTheFirstUnfinishedGuideColour) {
  LevelData d = MakeLevel(3, 2, {{BK, {0, 1, 2}}, {BL, {3, 4, 5}}});
  d.lstGuide = std::vector<ColorFillGuideStruct>{{BK, "tzhiying1"}, {BL, "tzhiying2"}};
  PlayFixture f(d);
  GuideChange g = f.play.CheckGuide();
  EXPECT_TRUE(g.start);
  EXPECT_FALSE(g.stopCurrent);
  EXPECT_EQ(g.translation, "tzhiying1");
  EXPECT_EQ(f.play._currGuideIndex, 0);
  // CheckGuide reports changes, not the current state, so a second call with no progress in
  // between must not start the same guide again.
  EXPECT_FALSE(f.play.CheckGuide().start);  // unchanged: nothing to do
  EXPECT_FALSE(f.play.OnGridTouchBegin(3));  // BLUE may not start while BLACK is shown
  // The drag starts at BLACK's head, cell 0, and fills the rest of its path, so the next check
  // both stops this guide and starts BLUE's.
  f.Drag(BK, {1, 2});
  g = f.play.CheckGuide();
  EXPECT_TRUE(g.stopCurrent);
  EXPECT_TRUE(g.start);
  EXPECT_EQ(g.translation, "tzhiying2");
  f.Drag(BL, {4, 5});
  g = f.play.CheckGuide();
  EXPECT_TRUE(g.stopCurrent);
  EXPECT_FALSE(g.start);
  EXPECT_EQ(f.play._currGuideIndex, 1);  // kept
  // Without guide entries there is no guide at all.
  PlayFixture plain(MakeLevel(3, 2, {{BK, {0, 1, 2}}, {BL, {3, 4, 5}}}));
  g = plain.play.CheckGuide();
  EXPECT_FALSE(g.start || g.stopCurrent);
  // -1 means no guide entry was ever shown, unlike the kept index 1 above.
  EXPECT_EQ(plain.play._currGuideIndex, -1);
}

}  // namespace
}  // namespace game::colorfill
